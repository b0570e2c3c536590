// The column chooser and its list of hidden columns.
#include "UIXGridColumnChooser.h"

#include "UIXGlobalData.h"
#include "UIXGridColumnsInfo.h"
#include "UIXGridCtrl.h"
#include "UIXLocalResource.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include <algorithm>

namespace {

// Room above and below an item's text, and beside it.
const int kItemExtraHeight = 6;
const int kItemTextInset = 5;
// The list shows at most this many rows at once.
const int kMaxVisibleRows = 10;
// Room around the list and beside the caption's text.
const int kFramePadding = 20;
const UINT kListId = 1;

// A string id that is not found gives an empty result, since the outcome of LoadString is not
// looked at.
CString LibraryString(UINT nId)
{
    // Declared ahead of the load so that it is alive while LoadString runs; it goes when the
    // function returns.
    CUIXLocalResource local;
    CString strText;
    strText.LoadString(nId);
    return strText;
}

// The class of the chooser's frame: no redraw of what it covers, the arrow, the button face.
CString ChooserWindowClass()
{
    // The 1 is added because a system colour passed as a class brush must be offset by one: index
    // 0 is a real colour, and a zero brush would mean none. Equal arguments give the same class
    // name again, so repeated calls are fine.
    return AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1), NULL);
}

} // namespace

// ---- The list -------------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CUIXGridColumnListBox, CListBox)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CUIXGridColumnListBox::CUIXGridColumnListBox(CUIXGridColumnsInfo& columns)
    : Columns(columns), Themed(FALSE), TextColor((COLORREF)-1)
{
}

CUIXGridCtrl* CUIXGridColumnListBox::GetGrid() const
{
    return Columns.GetOwner();
}

// OnCreate and MeasureItem both take the height from here, so the list's size and its rows agree.
// The window must exist, as the text is measured on its own client DC. A text height of 13 gives
// rows of 13 + 6 = 19.
int CUIXGridColumnListBox::GetItemHeightForFont()
{
    CUIXGridCtrl* pGrid = GetGrid();
    CClientDC dc(this);
    CFont* pOldFont = pGrid != NULL ? pGrid->SelectGridFont(&dc) : dc.SelectObject(&g_uixGlobalData.fontRegular);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    dc.SelectObject(pOldFont);
    return tm.tmHeight + kItemExtraHeight;
}

// Row numbers and column ids differ, hence the item data: with columns 0 to 3 and 1 and 3 hidden,
// rows 0 and 1 carry 1 and 3. The list is created without LBS_HASSTRINGS, so it keeps no copy of
// the names; DrawItem asks Columns for them through the id.
int CUIXGridColumnListBox::FillHiddenColumns()
{
    ResetContent();
    for (int nColumn = 0; nColumn < Columns.GetColumnCount(); nColumn++) {
        if (Columns.GetColumnVisible(nColumn))
            continue;
        const int nItem = AddString(Columns.GetColumnName(nColumn));
        // AddString reports failure with a negative value; such a column is left out of the list.
        if (nItem >= 0)
            SetItemData(nItem, (DWORD_PTR)nColumn);
    }
    return GetCount();
}

// Runs inside ListBox.Create, called from the frame's OnCreate. It measures the texts, fills the
// list and resizes the frame around it, so the frame has its final size and the list its items
// when Create returns.
int CUIXGridColumnListBox::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CListBox::OnCreate(lpCreateStruct) == -1)
        return -1;
    const int nItemHeight = GetItemHeightForFont();
    // In an owner-drawn list of fixed height, index 0 sets the height of all rows.
    SetItemHeight(0, nItemHeight);
    // Hidden and visible columns both count, so the frame has room for columns hidden later. With
    // rows of 19, 4 columns give a list height of 76; 25 columns stop at 10 rows, 190, and the
    // list scrolls.
    const int nRows = std::min(Columns.GetColumnCount(), kMaxVisibleRows);
    const int nListHeight = nRows * nItemHeight;

    // As wide as the caption or the widest column name, whichever is wider.
    CWnd* pFrame = GetParent();
    int nWidth = 0;
    {
        CClientDC dc(this);
        CFont* pOldFont = dc.SelectObject(&g_uixGlobalData.fontRegular);
        CString strCaption;
        if (pFrame != NULL)
            pFrame->GetWindowText(strCaption);
        nWidth = dc.GetTextExtent(strCaption).cx + kFramePadding;
        // The caption was measured in the regular font, the names are measured in the grid's. The
        // font this call replaces is not kept: pOldFont already holds the DC's original one, which
        // is put back at the end.
        if (GetGrid() != NULL)
            GetGrid()->SelectGridFont(&dc);
        for (int nColumn = 0; nColumn < Columns.GetColumnCount(); nColumn++)
            nWidth = std::max(nWidth, (int)dc.GetTextExtent(Columns.GetColumnName(nColumn)).cx);
        dc.SelectObject(pOldFont);
    }
    const int nItems = FillHiddenColumns();
    // The frame's OnSize answers this resize and stretches the list over the new client area.
    if (pFrame != NULL)
        pFrame->SetWindowPos(NULL, 0, 0, nWidth + ::GetSystemMetrics(SM_CXHSCROLL) + kFramePadding,
                             nListHeight + kFramePadding, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The list is created without WS_VISIBLE, so it has to be shown here when it has items.
    ShowWindow(nItems > 0 ? SW_SHOWNOACTIVATE : SW_HIDE);
    return 0;
}

void CUIXGridColumnListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMIS)
{
    lpMIS->itemHeight = GetItemHeightForFont();
}

void CUIXGridColumnListBox::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    // An empty list can ask for drawing with item -1, which has no column behind it.
    if ((int)lpDIS->itemID < 0)
        return;
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    CUIXGridCtrl* pGrid = GetGrid();
    CRect rect = lpDIS->rcItem;
    const BOOL bSelected = (lpDIS->itemState & ODS_SELECTED) != 0;
    CFont* pOldFont = pGrid != NULL ? pGrid->SelectGridFont(pDC) : pDC->SelectObject(&g_uixGlobalData.fontRegular);
    const int nColumn = (int)lpDIS->itemData;
    const CString strName = Columns.GetColumnName(nColumn);
    pDC->SetBkMode(TRANSPARENT);
    // OnEraseBkgnd leaves the theme's text colour in TextColor; -1 falls back to the library's.
    pDC->SetTextColor(TextColor != (COLORREF)-1 ? TextColor : g_uixGlobalData.colorWindowText);
    if (Themed) {
        const COLORREF clrText = CUIXVisualManager::GetInstance()->OnDrawGridColumnChooserItem(pGrid, pDC, rect,
                                                                                               bSelected);
        // An answer of -1 keeps the colour chosen above.
        if (clrText != (COLORREF)-1)
            pDC->SetTextColor(clrText);
    } else {
        pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
        CRect rectFrame = rect;
        pDC->Draw3dRect(rectFrame, g_uixGlobalData.color3DLight, g_uixGlobalData.colorDarkShadow);
        rectFrame.DeflateRect(1, 1);
        // The second edge lies one pixel inside the first; together they give the raised look of a
        // header button.
        pDC->Draw3dRect(rectFrame, g_uixGlobalData.colorButtonHighlight, g_uixGlobalData.colorButtonShadow);
    }
    CRect rectText = rect;
    rectText.DeflateRect(1, 1);
    // One pixel for the edge and 5 for the inset go from each side: an item 120 wide leaves 108
    // for its text, and a longer name ends in an ellipsis.
    rectText.DeflateRect(kItemTextInset, 0);
    pDC->DrawText(strName, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    // Done last so that edges, face and text are reversed together. The visual manager was told of
    // the selection and needs no inversion.
    if (!Themed && bSelected)
        pDC->InvertRect(rect);
    pDC->SelectObject(pOldFont);
}

// Besides filling the background this sets TextColor for the items drawn after it, so a change of
// Themed needs a redraw that erases.
BOOL CUIXGridColumnListBox::OnEraseBkgnd(CDC* pDC)
{
    if (!Themed) {
        TextColor = (COLORREF)-1;
        return CListBox::OnEraseBkgnd(pDC);
    }
    CRect rect;
    GetClientRect(rect);
    TextColor = CUIXVisualManager::GetInstance()->OnFillGridGroupByBoxBackground(pDC, rect);
    return TRUE;
}

// Turns a press on an item into a column drag run by the grid. The item is looked up before the
// base class handles the press; a point below the last item still yields the nearest one, which
// bOutside rules out.
void CUIXGridColumnListBox::OnLButtonDown(UINT nFlags, CPoint point)
{
    BOOL bOutside = TRUE;
    const int nItem = (int)ItemFromPoint(point, bOutside);
    const int nColumn = !bOutside && nItem >= 0 ? (int)GetItemData(nItem) : -1;
    CListBox::OnLButtonDown(nFlags, point);
    CUIXGridCtrl* pGrid = GetGrid();
    // The list tracks the press with the capture until its release: a release it has already taken left no drag
    // to start.
    if (nColumn < 0 || pGrid == NULL || pGrid->GetSafeHwnd() == NULL || GetCapture() != this)
        return;
    CRect rect;
    GetItemRect(nItem, rect);
    MapWindowPoints(pGrid, rect);
    // DragColumn measures movement from this point, here the grid's client origin, because the
    // press was not made in the grid. StartDragColumn then moves the capture from the list to the
    // grid.
    pGrid->columnPressPoint = CPoint(0, 0);
    pGrid->StartDragColumn(nColumn, rect, FALSE, TRUE);
}

// The focus can stay in the list while the grid holds the capture, so Escape has to cancel the
// drag from here. The point passed is not used when nothing is dropped.
void CUIXGridColumnListBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CUIXGridCtrl* pGrid = GetGrid();
    if (nChar == VK_ESCAPE && pGrid != NULL && pGrid->draggedColumn >= 0) {
        pGrid->StopDragColumn(CPoint(-1, -1), FALSE);
        return;
    }
    CListBox::OnKeyDown(nChar, nRepCnt, nFlags);
}

// ---- The frame ------------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CUIXGridColumnChooser, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CUIXGridColumnChooser, CMiniFrameWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CUIXGridColumnChooser::CUIXGridColumnChooser(CUIXGridColumnsInfo& columns)
    : ListBox(columns), OwnerGrid(NULL), IsEmpty(TRUE)
{
}

CUIXGridColumnChooser::~CUIXGridColumnChooser()
{
    // The comparison leaves the pointer alone when the grid already refers to another chooser.
    if (OwnerGrid != NULL && OwnerGrid->columnChooser == this)
        OwnerGrid->columnChooser = NULL;
}

BOOL CUIXGridColumnChooser::Create(CUIXGridCtrl* pGrid, const RECT& rect, CWnd* pParentWnd)
{
    ASSERT_VALID(pGrid);
    // Set before the window is made, because OnWindowPosChanged can run during creation and the
    // destructor needs it if creation fails.
    OwnerGrid = pGrid;
    EmptyText = pGrid->chooserEmptyText;
    const CString strCaption = LibraryString(IDS_UIX_GRID_CHOOSER_CAPTION);
    DWORD dwExStyle = 0;
    if (pParentWnd != NULL && (pParentWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        dwExStyle |= WS_EX_LAYOUTRTL;
    const DWORD dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | MFS_BLOCKSYSMENU | MFS_MOVEFRAME | MFS_SYNCACTIVE;
    if (!CMiniFrameWnd::CreateEx(dwExStyle, ChooserWindowClass(), strCaption, dwStyle, rect, pParentWnd))
        return FALSE;
    // The Close item is replaced by one reading Hide with the same command, so it still arrives in
    // OnClose. If the text cannot be loaded, the Close item stays.
    if (CMenu* pSysMenu = GetSystemMenu(FALSE)) {
        pSysMenu->DeleteMenu(SC_SIZE, MF_BYCOMMAND);
        pSysMenu->DeleteMenu(SC_MINIMIZE, MF_BYCOMMAND);
        pSysMenu->DeleteMenu(SC_MAXIMIZE, MF_BYCOMMAND);
        pSysMenu->DeleteMenu(SC_RESTORE, MF_BYCOMMAND);
        CString strHide;
        if (strHide.LoadString(AFX_IDS_HIDE)) {
            pSysMenu->DeleteMenu(SC_CLOSE, MF_BYCOMMAND);
            pSysMenu->AppendMenu(MF_STRING, SC_CLOSE, strHide);
        }
    }
    return TRUE;
}

int CUIXGridColumnChooser::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CRect rectClient;
    GetClientRect(rectClient);
    if (!ListBox.Create(WS_CHILD | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT, rectClient, this,
                        kListId))
        return -1;
    // Valid only after the list's creation, which fills it.
    IsEmpty = ListBox.GetCount() == 0;

    // Kept inside the work area of its monitor, once.
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CRect rectWork;
    MONITORINFO mi = {sizeof(MONITORINFO)};
    HMONITOR hMonitor = ::MonitorFromPoint(rectWindow.TopLeft(), MONITOR_DEFAULTTONEAREST);
    if (hMonitor != NULL && ::GetMonitorInfo(hMonitor, &mi))
        rectWork = mi.rcWork;
    else
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
    // Each axis is corrected by itself, the left and top edges first. With a work area from 0 to
    // 1920, a frame from 1850 to 2000 is 150 wide and moves to 1770.
    CPoint ptTopLeft = rectWindow.TopLeft();
    if (rectWindow.left < rectWork.left)
        ptTopLeft.x = rectWork.left;
    else if (rectWindow.right > rectWork.right)
        ptTopLeft.x = rectWork.right - rectWindow.Width();
    if (rectWindow.top < rectWork.top)
        ptTopLeft.y = rectWork.top;
    else if (rectWindow.bottom > rectWork.bottom)
        ptTopLeft.y = rectWork.bottom - rectWindow.Height();
    if (ptTopLeft != rectWindow.TopLeft()) {
        CWnd* pOwner = GetParent();
        // SetWindowPos takes parent coordinates for a child window but screen coordinates for a
        // popup, which is what Create makes.
        if ((GetStyle() & WS_CHILD) != 0 && pOwner != NULL)
            pOwner->ScreenToClient(&ptTopLeft);
        SetWindowPos(NULL, ptTopLeft.x, ptTopLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return 0;
}

void CUIXGridColumnChooser::UpdateList()
{
    if (GetSafeHwnd() == NULL || ListBox.GetSafeHwnd() == NULL)
        return;
    if (ListBox.FillHiddenColumns() > 0) {
        if (!ListBox.IsWindowVisible()) {
            // If the frame itself is hidden, the list also counts as not visible; showing it then
            // only marks it, and it appears with the frame.
            IsEmpty = FALSE;
            ListBox.ShowWindow(SW_SHOWNOACTIVATE);
        }
    } else {
        // Set before the redraw, which paints at once: OnPaint reads it to decide whether to draw
        // the message.
        IsEmpty = TRUE;
        ListBox.ShowWindow(SW_HIDE);
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

int CUIXGridColumnChooser::GetItemWidth() const
{
    if (GetSafeHwnd() == NULL)
        return 0;
    CRect rect;
    GetWindowRect(rect);
    return rect.Width() - ::GetSystemMetrics(SM_CXHSCROLL);
}

void CUIXGridColumnChooser::OnSize(UINT nType, int cx, int cy)
{
    CMiniFrameWnd::OnSize(nType, cx, cy);
    // Sizes can arrive before the list has been created.
    if (ListBox.GetSafeHwnd() != NULL)
        ListBox.SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The base class is not called, as it would destroy the window. The hidden frame keeps its list
// and place, and ShowColumnsChooser can show it again.
void CUIXGridColumnChooser::OnClose()
{
    ShowWindow(SW_HIDE);
    if (OwnerGrid != NULL) {
        OwnerGrid->chooserVisible = FALSE;
        OwnerGrid->OnHideColumnChooser();
    }
}

void CUIXGridColumnChooser::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CMiniFrameWnd::OnWindowPosChanged(lpwndpos);
    // Keeps the last place and size with the grid, which outlives this frame and uses them when it
    // makes another.
    if (OwnerGrid != NULL)
        GetWindowRect(OwnerGrid->chooserRect);
}

void CUIXGridColumnChooser::OnPaint()
{
    // Needed even when nothing is drawn: it validates the window, without which paint messages
    // would keep coming.
    CPaintDC dc(this);
    if (!IsEmpty)
        return;
    CRect rect;
    GetClientRect(rect);
    COLORREF clrText = g_uixGlobalData.colorGrayText;
    if (ListBox.Themed) {
        CUIXVisualManager::GetInstance()->OnFillGridGroupByBoxBackground(&dc, rect);
        clrText = CUIXVisualManager::GetInstance()->GetToolbarDisabledTextColor();
    } else {
        dc.FillRect(rect, &g_uixGlobalData.brushButtonFace);
    }
    CFont* pOldFont = dc.SelectObject(&g_uixGlobalData.fontRegular);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(clrText);
    const CString strText = !EmptyText.IsEmpty() ? EmptyText : LibraryString(IDS_UIX_GRID_CHOOSER_EMPTY);
    // DT_VCENTER works only for a single line, so the first line is centred by hand and further
    // lines run below it. A client height of 96 and a text height of 14 give a top of 48 - 7 = 41.
    rect.top = std::max((int)rect.top, (int)(rect.CenterPoint().y - g_uixGlobalData.textHeight / 2));
    dc.DrawText(strText, rect, DT_CENTER | DT_WORDBREAK);
    dc.SelectObject(pOldFont);
}
