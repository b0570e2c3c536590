// The grid window: construction and defaults, creation and destruction, fonts, colours, zoom, editing reasons
// and the owner notifications.
#include "UIXGridCtrl.h"

#include "UIXCursorResource.h"
#include "UIXGestureConfig.h"
#include "UIXGestureManager.h"
#include "UIXGridColumnChooser.h"
#include "UIXGridDataStateIconSet.h"
#include "UIXGlobalData.h"
#include "UIXGridItem.h"
#include "UIXGridRow.h"
#include "UIXGridSerializeManager.h"
#include "UIXLocalResource.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolBar.h"
#include "UIXToolTipFactory.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include <cmath>
#include <vector>

// Runs the life of a grid window, from default state through window creation, fonts, colours and
// zoom to teardown, and keeps the icon sets and data bars set per column. A new window and a
// subclassed one reach InitControl by different routes, with creatingWindow telling them apart.
// Changes of font, system settings or scale rebuild the derived fonts, measure the editor's
// margins again and lay the grid out. Events reach the owner window through SendToOwner, which
// sends synchronously. WM_DESTROY drops the rows and GDI objects; the destructor frees what may
// outlive the window.
IMPLEMENT_DYNCREATE(CUIXGridCtrl, CUIXWnd)

BEGIN_MESSAGE_MAP(CUIXGridCtrl, CUIXWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_KILLFOCUS()
    ON_WM_SETFOCUS()
    ON_WM_DESTROY()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_SETTINGCHANGE()
    ON_MESSAGE(WM_SETFONT, &CUIXGridCtrl::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CUIXGridCtrl::OnGetFont)
    ON_WM_STYLECHANGED()
    ON_REGISTERED_MESSAGE(UIXM_GRID_ADJUST_LAYOUT, &CUIXGridCtrl::OnAdjustLayoutMessage)
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLVMMODE, &CUIXGridCtrl::OnSetControlVMMode)
    ON_MESSAGE(WM_PRINTCLIENT, &CUIXGridCtrl::OnPrintClient)
    ON_REGISTERED_MESSAGE(UIXM_FINDREPLACE, &CUIXGridCtrl::OnFindReplace)
    ON_WM_MOUSEMOVE()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSELEAVE()
    ON_WM_SETCURSOR()
    ON_WM_CANCELMODE()
    ON_WM_TIMER()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CUIXGridCtrl::OnNeedHeaderToolTip)
    ON_COMMAND(kApplyFilterCommand, &CUIXGridCtrl::OnApplyFilterCommand)
    ON_COMMAND(kClearFilterCommand, &CUIXGridCtrl::OnClearFilterCommand)
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_GETDLGCODE()
    ON_WM_CTLCOLOR()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
END_MESSAGE_MAP()

HCURSOR CUIXGridCtrl::removeColumnCursor = NULL;
// Both cursors are static, so all grids share the handles that LoadSharedResources fetches on
// first need.
HCURSOR CUIXGridCtrl::noDropCursor = NULL;

namespace {

const TCHAR kClassPrefix[] = _T("UIXGridCtrl");
// Pan with one finger both ways, with gutter and inertia.
const DWORD kPanFlags = 0x1E;
const CSize kStateIconSize(14, 14);

// Takes back the notices of an edit's end that carry a grid's record and still wait in its owner's queue; the other
// grids' notices there are posted again in their order. Only a queue of this thread can be read.
void WithdrawEndEditNotices(HWND hOwner, LPARAM record)
{
    if (hOwner == NULL || ::GetWindowThreadProcessId(hOwner, NULL) != ::GetCurrentThreadId())
        return;
    // The notices to keep are posted only after the queue has been drained: posted inside the
    // loop, they would be found again by the next PeekMessage and the loop would not end.
    std::vector<MSG> kept;
    MSG msg;
    // A window filter also lets through messages of that window's children, which is why each kept
    // notice goes back to its own m.hwnd and not to hOwner.
    while (::PeekMessage(&msg, hOwner, UIXM_GRID_ITEM_ENDINPLACEEDIT, UIXM_GRID_ITEM_ENDINPLACEEDIT,
                         PM_REMOVE | PM_NOYIELD)) {
        if (msg.lParam != record)
            kept.push_back(msg);
    }
    // Posting puts these at the end of the queue, so they keep their order among themselves but
    // now come after other messages that were already waiting.
    for (const MSG& m : kept)
        ::PostMessage(m.hwnd, m.message, m.wParam, m.lParam);
}

} // namespace

// The shown list is emptied and filled again by every sort: its nodes come in blocks of 1024, so that a sort of
// many rows frees and takes a few blocks rather than one for every ten rows.
CUIXGridCtrl::CUIXGridCtrl()
    : extraLines(0), countedExtraLines(0), shownRowCounts(), headerToolTip(NULL), editNotifyInfo(), rows(10), shownRows(1024),
      groupRows(10), oldGroupRows(10), sortKeys(NULL), sortKeyCount(0), sortGroupKeyCount(0), sortCache(NULL),
      selectedRanges(10), serializer(NULL), findDialog(NULL), printFont(NULL), printBoldFont(NULL), printFontOwned(FALSE),
      printBoldFontOwned(FALSE), creatingWindow(FALSE)
{
    currentItemId.SetNull();
    selectionEndId.SetNull();
    runningRowId = -1;
    itemArrayGrowth = 10;
    // InitDefaults also nulls pointers such as filter and columnChooser without freeing anything,
    // so it suits only a newly built object.
    InitDefaults();
}

CUIXGridCtrl::~CUIXGridCtrl()
{
    // A grid deleted with its window alive lets the window go first, while it is a whole grid: its WM_DESTROY
    // takes the rows away in order, where the base class would destroy the window only after they were deleted
    // under the cells' editors.
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
    // The serializer outlives the window: OnDestroy leaves it alone, so an object given a second
    // window goes on with the same one until it is deleted here.
    delete serializer;
    serializer = NULL;
    delete filter;
    filter = NULL;
    DeletePrintPages();
    DeletePrintFonts();
    DestroyDragWindows();
    if (columnChooser != NULL)
        columnChooser->OwnerGrid = NULL;
    RemoveAllStateIconSets();
    RemoveAllDataBarSettings();
    // WM_DESTROY frees the rows of a grid that had a window; these belong to one that never had one.
    DeleteSelectedRanges();
    // After a WM_DESTROY the row list is already empty and this finds no rows to delete.
    DeleteAllRows();
}

// Sets the state of a grid that has no window yet. A colour of (COLORREF)-1 stands for "not set":
// RGB() leaves the top byte zero, so it can't produce that value. UpdateColors tests for it before
// it makes a brush or chooses a pen's colour.
void CUIXGridCtrl::InitDefaults()
{
    headerShown = TRUE;
    headerClickFlags = 0xFFFFFFFF;
    selectAllTriangle = TRUE;
    rowHeaderShown = FALSE;
    rowHeaderClickFlags = 0xFFFFFFFF;
    groupByBoxShown = FALSE;
    virtualMode = FALSE;
    virtualRowCount = 0;
    virtualDataCallback = NULL;
    virtualDataUser = 0;
    lastVirtualRow = -1;
    trueText = _T("True");
    falseText = _T("False");
    listDelimiter = _T(',');
    vertScrollBar.SetVisualStyle(CUIXScrollBar::styleSystem, FALSE);
    horzScrollBar.SetVisualStyle(CUIXScrollBar::styleSystem, FALSE);
    vertScrollWanted = TRUE;
    horzScrollWanted = TRUE;
    horzScrollAlways = FALSE;
    fullRepaintOnHorzScroll = FALSE;
    wheelRemainder = 0;
    wheelLineLimit = 50;
    fixedGroupCaptions = FALSE;
    // With both limits at 1.0 zooming is off: SetScale(2.0) is clamped to 1.0, finds the scale
    // unchanged and returns. SetScaleRange has to widen the range first.
    scale = minScale = maxScale = 1.0;
    editLeftMargin = editRightMargin = editTopOffset = 0;
    trimHeaderTexts = TRUE;
    previousLeadingEdge = 0;
    headerImageList = NULL;
    itemImageList = NULL;
    groupByBoxHeight = 0;
    // The heights are zero until a layout has worked them out, and GetMinColumnWidth returns
    // rowHeight, so columns inserted before that have no minimum width.
    baseRowHeight = rowHeight = tallRowHeight = 0;
    rowHeaderWidth = 0;
    cellButtonWidth = 0;
    topBand = bottomBand = 0;
    treeColumn = -1;
    vertOffset = vertTotal = vertPage = 0;
    horzOffset = horzTotal = horzPage = 0;
    firstVisibleRow = -1;
    rowsShiftY = 0;
    mergedPaintPass = 0;
    rowPlacementVersion = 0;
    rowIdsVersion = 0;
    commitOnEnd = TRUE;
    editOnTyping = TRUE;
    beginEditReason = endEditReason = 0;
    defaultItemClass = NULL;
    currentRow = NULL;
    currentItem = NULL;
    endRow = NULL;
    endItem = NULL;
    lastClickedItem = NULL;
    deferUpdate = FALSE;
    rowPositionsDirty = TRUE;
    selecting = FALSE;
    inLayout = FALSE;
    layoutPosted = FALSE;
    noShift = noCtrl = FALSE;
    heldModifiers = -1;
    gatheredInvalid = NULL;
    enterReplacesText = TRUE;
    editCursorOnAnyCell = TRUE;
    editOnClick = TRUE;
    dragSelectedCells = FALSE;
    dragSelectionBorder = FALSE;
    resizing = FALSE;
    resizedColumn = -1;
    trackLineX = -1;
    startLineX = -1;
    columnWidthsOnly = FALSE;
    cellsLayoutVersion = 0;
    placedRowsOrigin = placedRowHeight = placedTallRowHeight = 0;
    rowsExtentHeight = -1;
    rowsExtentRowHeight = rowsExtentTallHeight = 0;
    selectionTracking = rowHeaderTracking = headerTracking = FALSE;
    clickEditPending = FALSE;
    clickPoint = CPoint(0, 0);
    clickEndChanged = clickOnButton = FALSE;
    dragArmed = FALSE;
    dragArmPoint = CPoint(0, 0);
    leaveTracked = FALSE;
    hasFocus = FALSE;
    leftOffsetColor = (COLORREF)-1;
    backgroundColor = (COLORREF)-1;
    readOnly = FALSE;
    selectionBorder = TRUE;
    plainGroupRows = FALSE;
    notInDialog = FALSE;
    liveColumnResize = TRUE;
    singleSelection = FALSE;
    wholeRowSelection = FALSE;
    ctrlToggles = FALSE;
    highlightSortedColumn = FALSE;
    focusRect = FALSE;
    inPlaceToolTips = TRUE;
    activeRowMarker = TRUE;
    rowNumbers = FALSE;
    evenOddColors = FALSE;
    alternateColors = TRUE;
    cellGridLines = TRUE;
    variableRowHeights = FALSE;
    quickSort = TRUE;
    gridLines = TRUE;
    printing = FALSE;
    columnFilter = FALSE;
    filterCallback = NULL;
    filterCallbackUser = 0;
    filterBarShown = FALSE;
    filterBarIgnoreCase = FALSE;
    activeFilterColumn = -1;
    clearingFilterBar = FALSE;
    filterMenu = FALSE;
    filterMenuResId = 0;
    filterMenuCommandId = 0;
    filter = NULL;
    customHeaderImages = NULL;
    textSeparator = _T(";");
    moveOnPaste = FALSE;
    acceptValueUpdates = TRUE;
    colorScaleLow = colorScaleMiddle = colorScaleHigh = (COLORREF)-1;
    visualManagerStyle = FALSE;
    currentCellAsSelected = FALSE;
    currentCellFrame = TRUE;
    topLineLimit = 0;
    pressedHeaderColumn = -1;
    draggedColumn = -1;
    columnDragging = TRUE;
    dragFromGroupBox = FALSE;
    dragFromChooser = FALSE;
    headerDragWnd = NULL;
    headerDropWnd = NULL;
    selectAllPressed = FALSE;
    dropMarkerRect.SetRectEmpty();
    dropFrameRect.SetRectEmpty();
    dragging = FALSE;
    dragSource = dragFromRowHeader = FALSE;
    dropEffect = DROPEFFECT_NONE;
    dropSide = 2;
    selectionBorderRect.SetRectEmpty();
    printRowHeight = 0;
    printArea.SetRectEmpty();
    printFirstColumnPos = 0;
    printLastColumnPos = -1;
    printTextColor = (COLORREF)-1;
    printLineColor = (COLORREF)-1;
    printFirstColor = printFrameColor = printBandColor = printGroupLineColor = printGroupFillColor = (COLORREF)-1;
    printIndentColor = printRowFillColor = (COLORREF)-1;
    printerDC = NULL;
    splitColumnsOnPrint = TRUE;
    chooserRect.SetRectEmpty();
    chooserVisible = chooserThemed = FALSE;
    columnChooser = NULL;
    accRow = NULL;
    accItem = NULL;
}

//////////////////////////////////////////////////////////////////////////////
// Creation

BOOL CUIXGridCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    const CString strClass = g_uixGlobalData.RegisterWindowClass(kClassPrefix);
    // CreateEx calls PreCreateWindow, which raises creatingWindow, and then sends WM_CREATE before
    // it returns.
    const BOOL bCreated = CWnd::CreateEx(0, strClass, _T(""), dwStyle, rect, pParentWnd, nID);
    // A creation that failed before WM_CREATE leaves the object ready to subclass a window later.
    creatingWindow = FALSE;
    return bCreated;
}

// The flag raised here stays up through PreSubclassWindow and is lowered by OnCreate, or by Create
// when WM_CREATE is never reached.
BOOL CUIXGridCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    // The class library clears its creation hook before PreSubclassWindow runs, so creation is told from
    // subclassing here.
    creatingWindow = TRUE;
    return CUIXWnd::PreCreateWindow(cs);
}

void CUIXGridCtrl::PreSubclassWindow()
{
    CUIXWnd::PreSubclassWindow();
    // For a window being created this runs before WM_CREATE, so the set-up is left to OnCreate. A
    // window that already exists gets no WM_CREATE through this object, so its set-up has to
    // happen here.
    if (!creatingWindow)
        InitControl();
}

int CUIXGridCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXWnd::OnCreate(lpCreateStruct) == -1) {
        // Returning -1 makes Windows destroy the window and fail the creation. The flag is lowered
        // first, or a later subclassing with the same object would skip InitControl.
        creatingWindow = FALSE;
        return -1;
    }
    dropTarget.Register(this);
    CreateHeaderToolTip();
    InitControl();
    creatingWindow = FALSE;
    return 0;
}

void CUIXGridCtrl::CreateHeaderToolTip()
{
    if (!CUIXToolTipFactory::CreateToolTip(headerToolTip, this, kToolTipKind) || headerToolTip == NULL ||
        headerToolTip->GetSafeHwnd() == NULL)
        return;
    // LPSTR_TEXTCALLBACK makes the tool tip ask for its text when it is about to show; the request
    // arrives as TTN_NEEDTEXTW and the message map hands it to OnNeedHeaderToolTip. The empty
    // rectangle covers no point, so the tool stays silent until it is given a real one.
    headerToolTip->AddTool(this, LPSTR_TEXTCALLBACK, CRect(0, 0, 0, 0), 1);
}

// Each resource is tested before it is loaded, so the first grid pays for the loading and later
// grids find the shared handles and icons in place. A load that failed leaves the handle NULL and
// is tried again by the next grid.
void CUIXGridCtrl::LoadSharedResources()
{
    HINSTANCE hInstance = AfxGetResourceHandle();
    if (g_uixGlobalData.cursorHorzSplit == NULL)
        g_uixGlobalData.cursorHorzSplit = ::LoadCursor(hInstance, MAKEINTRESOURCE(AFX_IDC_HSPLITBAR));
    if (g_uixGlobalData.cursorVertSplit == NULL)
        g_uixGlobalData.cursorVertSplit = ::LoadCursor(hInstance, MAKEINTRESOURCE(AFX_IDC_VSPLITBAR));
    if (removeColumnCursor == NULL) {
        CUIXLocalResource scope;
        removeColumnCursor = UIXLoadCursorFromData(hInstance, IDC_UIX_GRID_REMOVE_COLUMN);
    }
    if (noDropCursor == NULL)
        noDropCursor = ::LoadCursor(hInstance, MAKEINTRESOURCE(AFX_IDC_NODROPCRSR));
    if (defaultStateIcons.GetCount() == 0) {
        CUIXLocalResource scope;
        defaultStateIcons.SetImageSize(kStateIconSize);
        defaultStateIcons.LoadFromResourceId(IDB_UIX_GRID_STATE_ICONS);
        // The icons are drawn on magenta.
        defaultStateIcons.SetTransparentColor(RGB(255, 0, 255));
    }
}

// Does the set-up common to created and subclassed windows; it needs a live window handle, because
// the scroll bars are made as its children. CalcEditMargins comes after CreateScaledFonts because
// it measures with the scaled font when there is one.
void CUIXGridCtrl::InitControl()
{
    CUIXGestureConfig config;
    config.EnablePan(TRUE, kPanFlags);
    CUIXGestureManager::Instance().SetGestureConfig(GetSafeHwnd(), config);
    LoadSharedResources();
    UpdateColors();
    columnsInfo.SetOwner(this);
    vertScrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 0, 0), this, kVertScrollBarId);
    horzScrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 0, 0, 0), this, kHorzScrollBarId);
    inPlaceToolTip.CreateForOwner(this);
    // A serializer left from an earlier window of this object is kept; making another would leak
    // it.
    if (serializer == NULL)
        serializer = CreateSerializeManager();
    // DYNAMIC_DOWNCAST gives NULL both for a parent that is not a CDialog and for no parent at
    // all, so either case counts as not in a dialog.
    notInDialog = DYNAMIC_DOWNCAST(CDialog, GetParent()) == NULL;
    AdjustLayout();
    CreateFonts();
    CreateScaledFonts();
    CalcEditMargins();
}

// The caller owns the new object: InitControl keeps it in serializer and the destructor deletes
// it.
CUIXGridSerializeManager* CUIXGridCtrl::CreateSerializeManager()
{
    return new CUIXGridSerializeManager(this);
}

// Takes the grid apart while its window handle is still valid. Helper windows, the timer and the
// mouse capture go first, then the pointers into the rows, then the rows themselves, and the base
// class handler runs last.
void CUIXGridCtrl::OnDestroy()
{
    // The links are cut in both directions before the dialog's window is destroyed, so nothing
    // that runs during its destruction can get back to this grid through them. The dialog object
    // itself is not deleted here.
    if (findDialog != NULL) {
        CUIXGridFindDlg* pDialog = findDialog;
        findDialog = NULL;
        pDialog->grid = NULL;
        if (pDialog->GetSafeHwnd() != NULL)
            pDialog->DestroyWindow();
    }
    // Only the chooser's window goes here. The object stays, and the destructor later clears its
    // pointer back to the grid.
    if (columnChooser != NULL && columnChooser->GetSafeHwnd() != NULL)
        columnChooser->DestroyWindow();
    // A click may have left the timer running to open an editor later; it must not fire once the
    // rows are gone.
    KillTimer(kClickEditTimer);
    clickEditPending = FALSE;
    if (GetCapture() == this)
        ReleaseCapture();
    // The rows go with their cells' editors, and an editor that has the focus still tells this window that it
    // loses it as it goes, with the rows half deleted: nothing may lead to them by then. Such an edit ends
    // without its value and without a word to the owner, whose notice would name a cell that is gone.
    currentRow = endRow = NULL;
    currentItem = endItem = NULL;
    lastClickedItem = NULL;
    // A notice of an edit's end that the owner has not read yet names a cell of this grid and points at its record:
    // it goes with them.
    CWnd* pOwner = GetOwner();
    // The address of editNotifyInfo tells this grid's notices from those of other grids with the
    // same owner.
    WithdrawEndEditNotices(pOwner != NULL ? pOwner->GetSafeHwnd() : NULL, (LPARAM)&editNotifyInfo);
    DeleteSelectedRanges();
    DeleteAllRows();
    rowCache.RemoveAll();
    printRowCache.RemoveAll();
    CleanUpFonts();
    CleanUpColors();
    backBuffer.Free();
    CUIXToolTipFactory::DeleteToolTip(headerToolTip);
    if (inPlaceToolTip.GetSafeHwnd() != NULL)
        inPlaceToolTip.DestroyWindow();
    CUIXWnd::OnDestroy();
}

// The list owns its ranges. Each is unlinked before it is deleted, so the list never holds a
// pointer to a deleted range.
void CUIXGridCtrl::DeleteSelectedRanges()
{
    while (!selectedRanges.IsEmpty())
        delete selectedRanges.RemoveHead();
}

// Can be called again on an empty grid, as happens when the destructor follows WM_DESTROY.
void CUIXGridCtrl::DeleteAllRows()
{
    // The shown list only refers to rows, so it is emptied without deleting any, and before the
    // rows it points to are gone.
    shownRows.RemoveAll();
    CleanUpGroupRows(0);
    // The list's nodes go first, so that the rows' memory comes back to the heap in one piece: freed between
    // nodes still in use, it would lie in as many fragments as there are rows (and Wine's heap files each one
    // by walking the others). A parent lets its sub-rows go before it goes.
    std::vector<CUIXGridRow*> doomed;
    // Reserving the full count takes the vector's memory in one allocation, however many rows
    // there are.
    doomed.reserve((size_t)rows.GetCount());
    for (POSITION pos = rows.GetHeadPosition(); pos != NULL;)
        doomed.push_back(rows.GetNext(pos));
    rows.RemoveAll();
    for (CUIXGridRow* pRow : doomed)
        delete pRow;
}

//////////////////////////////////////////////////////////////////////////////
// Colours and fonts

void CUIXGridCtrl::UpdateColors()
{
    // The old objects must go first, because a CBrush or CPen that still holds a handle can't take
    // a new one.
    CleanUpColors();
    backgroundColor = CUIXVisualManager::GetInstance()->GetGridBackgroundColor(this);
    // A fill colour that is not set leaves its brush without a handle, so code that paints has to
    // check for that. The pens below always get a colour: a colorHorzLine of -1, for example,
    // gives a line in the button face colour, or black in high contrast.
    if (colors.colorBackground != (COLORREF)-1)
        backgroundBrush.CreateSolidBrush(colors.colorBackground);
    if (colors.groupColors.colorFill != (COLORREF)-1)
        groupBrush.CreateSolidBrush(colors.groupColors.colorFill);
    if (colors.selectedColors.colorFill != (COLORREF)-1)
        selectionBrush.CreateSolidBrush(colors.selectedColors.colorFill);
    const BOOL bHighContrast = g_uixGlobalData.isHighContrastBlack || g_uixGlobalData.isHighContrastWhite;
    const COLORREF clrLineDefault = bHighContrast ? RGB(0, 0, 0) : g_uixGlobalData.colorButtonFace;
    horzLinePen.CreatePen(PS_SOLID, 1, colors.colorHorzLine != (COLORREF)-1 ? colors.colorHorzLine : clrLineDefault);
    vertLinePen.CreatePen(PS_SOLID, 1, colors.colorVertLine != (COLORREF)-1 ? colors.colorVertLine : clrLineDefault);
    dropMarkerPen.CreatePen(PS_SOLID, 1, g_uixGlobalData.colorButtonText);
}

// Skips objects that have no handle, so it can run before the first UpdateColors and more than
// once in a row.
void CUIXGridCtrl::CleanUpColors()
{
    CGdiObject* objects[] = {&backgroundBrush, &groupBrush, &selectionBrush, &horzLinePen, &vertLinePen, &dropMarkerPen};
    for (CGdiObject* pObject : objects) {
        if (pObject->GetSafeHandle() != NULL)
            pObject->DeleteObject();
    }
}

// Returns a stock font that belongs to the system, so callers have no need to delete it. It uses
// no state of a grid, which lets GetFontDescription call it without one.
HFONT CUIXGridCtrl::GetDefaultFont()
{
    // The library prefers the GUI font and nothing turns that off.
    return (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
}

namespace {

// The font's description, from the handle or, without one, from the grid's default font.
LOGFONT GetFontDescription(HFONT hFont)
{
    // If GetObject fails, for instance on a handle that is no longer valid, the description stays
    // all zeros.
    LOGFONT lf = {};
    ::GetObject(hFont != NULL ? hFont : CUIXGridCtrl::GetDefaultFont(), sizeof(lf), &lf);
    return lf;
}

// Leaves the CFont empty, as CreateFontIndirect needs it to be before it can attach a new font.
void DeleteIfCreated(CFont& font)
{
    if (font.GetSafeHandle() != NULL)
        font.DeleteObject();
}

} // namespace

// CleanUpFonts drops the scaled fonts along with the bold one, so a caller has to follow this with
// CreateScaledFonts, or a zoomed grid would fall back to unscaled text.
void CUIXGridCtrl::CreateFonts()
{
    CleanUpFonts();
    LOGFONT lf = GetFontDescription(font);
    lf.lfWeight = FW_BOLD;
    boldFont.CreateFontIndirect(&lf);
}

void CUIXGridCtrl::CreateScaledFonts()
{
    DeleteIfCreated(scaledFont);
    DeleteIfCreated(scaledBoldFont);
    DeleteIfCreated(scaledUnderlineFont);
    // At a scale of 1.0 no scaled fonts exist, and their missing handles are what makes
    // GetBoldFont, GetUnderlineFont and SelectGridFont use the plain ones.
    if (scale == 1.0)
        return;
    LOGFONT lf = GetFontDescription(font);
    // The sign of lfHeight carries meaning and survives the product, while the cast cuts toward
    // zero: -12 at 1.5 gives -18, and -11 at 1.25 gives -13.75 and so -13.
    lf.lfHeight = (LONG)(lf.lfHeight * scale);
    scaledFont.CreateFontIndirect(&lf);
    lf.lfWeight = FW_BOLD;
    scaledBoldFont.CreateFontIndirect(&lf);
    // The underlined font is derived from the library's shared one, not from the grid's own, so it
    // keeps that font's face even when the grid was given another by WM_SETFONT.
    LOGFONT lfUnderline = GetFontDescription((HFONT)GetUnderlineFont(FALSE)->GetSafeHandle());
    lfUnderline.lfHeight = (LONG)(lfUnderline.lfHeight * scale);
    scaledUnderlineFont.CreateFontIndirect(&lfUnderline);
}

void CUIXGridCtrl::CleanUpFonts()
{
    DeleteIfCreated(boldFont);
    DeleteIfCreated(scaledFont);
    DeleteIfCreated(scaledBoldFont);
    DeleteIfCreated(scaledUnderlineFont);
}

// The returned object belongs to the grid and loses its font at the next CreateFonts, so a caller
// should ask again each time and not keep the pointer.
CFont* CUIXGridCtrl::GetBoldFont(BOOL bScaled)
{
    return bScaled && scaledBoldFont.GetSafeHandle() != NULL ? &scaledBoldFont : &boldFont;
}

CFont* CUIXGridCtrl::GetUnderlineFont(BOOL bScaled)
{
    if (bScaled && scaledUnderlineFont.GetSafeHandle() != NULL)
        return &scaledUnderlineFont;
    // This font is shared across the library and must not be deleted or changed by a caller.
    return &g_uixGlobalData.fontGuiUnderline;
}

// Returns the font that was selected before, which the caller needs in order to restore the DC.
CFont* CUIXGridCtrl::SelectGridFont(CDC* pDC)
{
    // The DC is compared as well as the flag, so a screen paint that happens during printing still
    // gets the screen font.
    if (printing && pDC == printerDC && printFont != NULL)
        return pDC->SelectObject(CFont::FromHandle(printFont));
    HFONT hFont = scaledFont.GetSafeHandle() != NULL ? (HFONT)scaledFont.GetSafeHandle()
                  : font != NULL                     ? font
                                                     : GetDefaultFont();
    return pDC->SelectObject(CFont::FromHandle(hFont));
}

// A selected row gets -1, the "not set" value, in place of the preview colour.
COLORREF CUIXGridCtrl::GetPreviewTextColor(BOOL bSelected) const
{
    return bSelected ? (COLORREF)-1 : colors.colorPreviewText;
}

// Measures by experiment: a hidden edit control is made as a child, given the grid's font, asked
// for its margins and destroyed again. If it can't be created, the values from the last
// measurement stay.
void CUIXGridCtrl::CalcEditMargins()
{
    CEdit edit;
    if (!edit.Create(WS_CHILD, CRect(0, 0, 100, baseRowHeight + 2), this, (UINT)-1))
        return;
    // The WM_GETFONT message comes back to OnGetFont, which falls back to the default font when
    // none was set.
    HFONT hFont = scaledFont.GetSafeHandle() != NULL ? (HFONT)scaledFont.GetSafeHandle() : (HFONT)SendMessage(WM_GETFONT);
    edit.SendMessage(WM_SETFONT, (WPARAM)hFont);
    const DWORD dwMargins = (DWORD)edit.SendMessage(EM_GETMARGINS);
    // EM_GETMARGINS packs the left margin into the low word and the right one into the high word.
    editLeftMargin = LOWORD(dwMargins);
    editRightMargin = HIWORD(dwMargins);
    CRect rectEdit;
    edit.GetClientRect(rectEdit);
    // The edit is borderless, so its client height is baseRowHeight + 2 and the sum is half the
    // row's extra height, with halves rounded up. With a base of 18 and a row of 23, (23 - 20 + 2)
    // * 0.5 + 0.5 gives 3. A row lower than the base would give a negative offset, which is held
    // at 0.
    editTopOffset = std::max(0, (int)((rowHeight - rectEdit.Height() + 2) * 0.5 + 0.5));
    edit.DestroyWindow();
}

LRESULT CUIXGridCtrl::OnSetFont(WPARAM wParam, LPARAM /*lParam*/)
{
    // Only the handle is kept, as is usual for WM_SETFONT: the sender still owns the font and must
    // keep it alive while the grid uses it. NULL brings back the default font.
    font = (HFONT)wParam;
    CreateFonts();
    CreateScaledFonts();
    CalcEditMargins();
    AdjustLayout();
    return 0;
}

// In a zoomed grid the answer is the scaled font, so it can differ from the handle last passed
// with WM_SETFONT.
LRESULT CUIXGridCtrl::OnGetFont(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    if (scaledFont.GetSafeHandle() != NULL)
        return (LRESULT)scaledFont.GetSafeHandle();
    return (LRESULT)(font != NULL ? font : GetDefaultFont());
}

void CUIXGridCtrl::OnSysColorChange()
{
    CUIXWnd::OnSysColorChange();
    UpdateColors();
    RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CUIXGridCtrl::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CUIXWnd::OnSettingChange(uFlags, lpszSection);
    if (uFlags != SPI_SETNONCLIENTMETRICS && uFlags != SPI_SETWORKAREA && uFlags != SPI_SETICONTITLELOGFONT)
        return;
    // The toolbars rebuild the library's fonts when there are any.
    if (CUIXToolBar::AllToolbars.IsEmpty())
        g_uixGlobalData.UpdateFonts();
    CreateFonts();
    CreateScaledFonts();
    CalcEditMargins();
    AdjustLayout();
}

void CUIXGridCtrl::OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct)
{
    CUIXWnd::OnStyleChanged(nStyleType, lpStyleStruct);
    // The flag must be set before the layout runs, so that the row positions are not taken as
    // still valid.
    rowPositionsDirty = TRUE;
    AdjustLayout();
}

void CUIXGridCtrl::OnSize(UINT nType, int cx, int cy)
{
    CUIXWnd::OnSize(nType, cx, cy);
    // The reason is recorded before the edit is ended, because EndEditItem does not take it as an
    // argument.
    SetEndEditReason(kEndEditResize);
    EndEditItem(FALSE);
    AdjustLayout();
}

//////////////////////////////////////////////////////////////////////////////
// Zoom

void CUIXGridCtrl::SetScaleRange(double dblMin, double dblMax)
{
    // A maximum below the minimum is raised to it: (2.0, 0.5) becomes 2.0 to 2.0. The current
    // scale is not touched, so it may lie outside the new range until the next SetScale.
    minScale = dblMin;
    maxScale = std::max(dblMin, dblMax);
}

void CUIXGridCtrl::SetScale(double dblScale, BOOL bNotify, int nAnchorX, int nAnchorY)
{
    // The comparison uses the clamped value, so asking for more zoom at the limit ends here, with
    // no layout, no end of the edit and no notice.
    dblScale = std::max(minScale, std::min(dblScale, maxScale));
    if (dblScale == scale)
        return;
    SetEndEditReason(kEndEditResize);
    EndEditItem(FALSE);
    // The anchor point keeps its place on the screen.
    const double dblRatio = scale != 0 ? dblScale / scale : 1.0;
    // An anchor of (0, 0) means that there is none, and the offsets stay as they are. If either
    // coordinate is set, both offsets are moved.
    if ((nAnchorX != 0 || nAnchorY != 0) && scale != 0 && dblRatio != 1.0) {
        // Going from 1.0 to 1.5 with the anchor at 100 and an offset of 40 gives 150 + 60 - 100 =
        // 110. The content point under the anchor was 140 and is now 210, which again lands at 210
        // - 110 = 100.
        horzOffset = (int)ceil(dblRatio * nAnchorX) + (int)ceil(dblRatio * horzOffset) - nAnchorX;
        vertOffset = (int)ceil(dblRatio * nAnchorY) + (int)ceil(dblRatio * vertOffset) - nAnchorY;
    }
    // The new scale must be stored before the fonts are made, since CreateScaledFonts reads it
    // from the member.
    scale = dblScale;
    CreateScaledFonts();
    AdjustLayout();
    CalcEditMargins();
    if (bNotify && GetSafeHwnd() != NULL)
        SendToOwner(UIXM_GRID_SCALE_CHANGED, 0, (LPARAM)this);
}

//////////////////////////////////////////////////////////////////////////////
// Editing reasons and notifications

LRESULT CUIXGridCtrl::SendToOwner(UINT message, WPARAM wParam, LPARAM lParam)
{
    // GetOwner gives the parent when no owner was set. Without a window or an owner the result is
    // 0, the same as an owner that does not handle the message, so callers can't tell these cases
    // apart.
    CWnd* pOwner = GetSafeHwnd() != NULL ? GetOwner() : NULL;
    return pOwner != NULL ? pOwner->SendMessage(message, wParam, lParam) : 0;
}

LRESULT CUIXGridCtrl::OnItemChanged(CUIXGridItem* pItem, int nRow, int nColumn)
{
    // The record lives on the stack. That works because SendMessage returns only after the owner
    // has handled it; an owner that wants the data later must copy it.
    UIX_GRID_ITEM_INFO info = {pItem, nRow, nColumn, 0};
    return SendToOwner(UIXM_GRID_ITEM_CHANGED, GetSafeHwnd() != NULL ? GetDlgCtrlID() : 0, (LPARAM)&info);
}

BOOL CUIXGridCtrl::OnBeginDrag(int x, int y)
{
    // The drag is confirmed only by a nonzero answer, so a grid without an owner gets FALSE.
    // MAKELPARAM keeps 16 bits of each coordinate, and a receiver has to read them as signed to
    // get negative positions right.
    return SendToOwner(UIXM_GRID_BEGINDRAG, GetDlgCtrlID(), MAKELPARAM(x, y)) != 0;
}

//////////////////////////////////////////////////////////////////////////////
// Columns

int CUIXGridCtrl::InsertColumn(int nPos, LPCTSTR lpszColumn, int nWidth, int iImage, BOOL bImageOnly)
{
    // Only positive widths are raised to the minimum: with a row height of 18 a width of 10
    // becomes 18, while zero and negative widths are passed on unchanged.
    const int nMin = GetMinColumnWidth(nPos);
    if (nWidth > 0 && nWidth < nMin)
        nWidth = nMin;
    rowPositionsDirty = TRUE;
    return columnsInfo.InsertColumn(nPos, lpszColumn, nWidth, iImage, bImageOnly);
}

CString CUIXGridCtrl::GetColumnName(int nColumn) const
{
    LPCTSTR lpszName = columnsInfo.GetColumnName(nColumn);
    // A NULL name becomes an empty string, so the caller never has to check for it.
    return lpszName != NULL ? lpszName : _T("");
}

BOOL CUIXGridCtrl::GetColumnImageFlag(int nColumn) const
{
    return columnsInfo.GetColumnTextHidden(nColumn);
}

int CUIXGridCtrl::GetMinColumnWidth(int /*nColumn*/) const
{
    // The minimum is the same for all columns: a column is at least as wide as a row is high.
    return rowHeight;
}

void CUIXGridCtrl::SetHighlightSortedColumn(BOOL bSet, BOOL bRedraw)
{
    highlightSortedColumn = bSet;
    if (bRedraw && GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

//////////////////////////////////////////////////////////////////////////////
// Per-column state icons and data bars

CUIXToolBarImages* CUIXGridCtrl::GetColumnStateIconSet(int nColumn, CUIXGridDataStateIconSet*& pSet) const
{
    pSet = NULL;
    // A column's own entry wins, and the entry under key -1 serves the columns that have none. The
    // returned images lie inside the set, so they last only until that set is replaced or removed.
    if (!stateIconSets.Lookup(nColumn, pSet) && !stateIconSets.Lookup(-1, pSet))
        return NULL;
    return pSet != NULL ? &pSet->images : NULL;
}

UIX_GRID_COLOR_DATA::ColorData* CUIXGridCtrl::GetColumnDataBarSettings(int nColumn) const
{
    UIX_GRID_COLOR_DATA::ColorData* pColors = NULL;
    // Uses the same fallback to key -1 as the icon sets; with neither entry present the result is
    // NULL.
    if (!dataBarSettings.Lookup(nColumn, pColors))
        dataBarSettings.Lookup(-1, pColors);
    return pColors;
}

// The grid takes ownership of the set and deletes the one it replaces. NULL removes the column's
// entry, after which the column uses the set under key -1 again, if there is one.
void CUIXGridCtrl::SetColumnStateIconSet(int nColumn, CUIXGridDataStateIconSet* pSet)
{
    CUIXGridDataStateIconSet* pOld = NULL;
    if (stateIconSets.Lookup(nColumn, pOld))
        delete pOld;
    if (pSet != NULL)
        stateIconSets.SetAt(nColumn, pSet);
    else
        stateIconSets.RemoveKey(nColumn);
}

void CUIXGridCtrl::SetColumnDataBarSettings(int nColumn, const UIX_GRID_COLOR_DATA::ColorData& colorsIn)
{
    UIX_GRID_COLOR_DATA::ColorData* pColors = NULL;
    // The settings are copied into an object the grid owns. An existing object is overwritten in
    // place, so a pointer obtained earlier from GetColumnDataBarSettings stays valid and shows the
    // new values.
    if (!dataBarSettings.Lookup(nColumn, pColors)) {
        pColors = new UIX_GRID_COLOR_DATA::ColorData;
        dataBarSettings.SetAt(nColumn, pColors);
    }
    *pColors = colorsIn;
}

void CUIXGridCtrl::RemoveAllStateIconSets()
{
    for (POSITION pos = stateIconSets.GetStartPosition(); pos != NULL;) {
        int nColumn;
        CUIXGridDataStateIconSet* pSet;
        stateIconSets.GetNextAssoc(pos, nColumn, pSet);
        // Only the set is deleted during the walk. The map's entries stay until RemoveAll, so the
        // position remains usable.
        delete pSet;
    }
    stateIconSets.RemoveAll();
}

void CUIXGridCtrl::RemoveAllDataBarSettings()
{
    for (POSITION pos = dataBarSettings.GetStartPosition(); pos != NULL;) {
        int nColumn;
        UIX_GRID_COLOR_DATA::ColorData* pColors;
        dataBarSettings.GetNextAssoc(pos, nColumn, pColors);
        delete pColors;
    }
    dataBarSettings.RemoveAll();
}

LRESULT CUIXGridCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM /*lParam*/)
{
    // Just stores the mode; the sender has to ask for a repaint if it wants the change to show at
    // once.
    visualManagerStyle = (BOOL)wParam;
    return 0;
}
