// The themed list view: header sorting, cell colours and fonts, the tinted sorted column and the border.
#include "UIXListCtrl.h"

#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXRegisteredMessages.h"
#include "UIXVisualManager.h"

IMPLEMENT_DYNAMIC(CUIXListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CUIXListCtrl, CListCtrl)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_SIZE()
    ON_WM_STYLECHANGED()
    ON_WM_NCPAINT()
    ON_MESSAGE(WM_PRINT, &CUIXListCtrl::OnPrint)
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLVMMODE, &CUIXListCtrl::OnSetControlVMMode)
    ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, &CUIXListCtrl::OnColumnClick)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &CUIXListCtrl::OnCustomDraw)
END_MESSAGE_MAP()

namespace {
// Applied to the red, green and blue channels alike: a channel of 255 comes out at about 247, a
// tint slightly darker than the background.
const double kMarkedFactor = 0.97;

BOOL HasBorder(CWnd* pWnd)
{
    return (pWnd->GetStyle() & WS_BORDER) || (pWnd->GetExStyle() & WS_EX_CLIENTEDGE);
}
} // namespace

CUIXListCtrl::CUIXListCtrl()
    : visualManagerMode(FALSE), sortColumn(-1), ascending(TRUE), markSortedColumn(FALSE),
      markedColor((COLORREF)-1), savedFont(NULL), creating(FALSE)
{
}

CUIXListCtrl::~CUIXListCtrl() {}

// ---- Set-up ----

void CUIXListCtrl::InitHeader()
{
    // A list view's header is its child window with ID 0, and a list that has not been in report
    // view may have none yet. The test on the member's handle keeps a second call from subclassing
    // the same header again.
    HWND hHeader = ::GetDlgItem(m_hWnd, 0);
    if (hHeader != NULL && header.GetSafeHwnd() == NULL)
        header.SubclassWindow(hHeader);
}

// Both ways of getting a window end here: PreSubclassWindow calls it for an existing window that
// is being attached, OnCreate for one the class creates itself. The header has to be subclassed
// before the mode is sent, since the message goes to the member object's window.
BOOL CUIXListCtrl::InitList()
{
    InitHeader();
    InitColors();
    if (header.GetSafeHwnd() != NULL)
        header.SendMessage(UIXM_ONSETCONTROLVMMODE, visualManagerMode);
    return TRUE;
}

void CUIXListCtrl::InitColors()
{
    // The base class call is deliberate: the tint is taken from the control's own background, not
    // the visual manager's. The result is a snapshot, so a later change of the background colour
    // needs another call.
    markedColor = CUIXDrawManager::ScaleColorChannels(CListCtrl::GetBkColor(), kMarkedFactor, kMarkedFactor,
                                                      kMarkedFactor);
}

BOOL CUIXListCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    // MFC calls PreSubclassWindow during creation too, before the control has handled WM_CREATE.
    // This flag makes PreSubclassWindow leave the set-up to OnCreate in that case.
    creating = TRUE;
    return CListCtrl::PreCreateWindow(cs);
}

void CUIXListCtrl::PreSubclassWindow()
{
    CListCtrl::PreSubclassWindow();
    if (!creating)
        InitList();
}

int CUIXListCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    creating = FALSE;
    if (CListCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    return InitList() ? 0 : -1;
}

void CUIXListCtrl::OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct)
{
    CListCtrl::OnStyleChanged(nStyleType, lpStyleStruct);
    // Only a switch into report view matters, for example from LVS_ICON: that is when a list
    // without a header gets one to subclass.
    if (nStyleType == GWL_STYLE && (lpStyleStruct->styleNew & LVS_TYPEMASK) == LVS_REPORT &&
        (lpStyleStruct->styleOld & LVS_TYPEMASK) != LVS_REPORT && header.GetSafeHwnd() == NULL)
        InitHeader();
}

LRESULT CUIXListCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    // The flag is stored and handed on to the header; no redraw of the list is requested here.
    visualManagerMode = (BOOL)wParam;
    if (header.GetSafeHwnd() != NULL)
        header.SendMessage(UIXM_ONSETCONTROLVMMODE, wParam);
    return 0;
}

// ---- Colours ----

COLORREF CUIXListCtrl::GetBkColor() const
{
    // This hides the CListCtrl function rather than overriding it, so a call through a CListCtrl
    // pointer still answers the control's own colour.
    if (!visualManagerMode)
        return CListCtrl::GetBkColor();
    LOGBRUSH logBrush = {};
    ::GetObject(CUIXVisualManager::GetInstance()->GetListControlFillBrush(const_cast<CUIXListCtrl*>(this)),
                sizeof(logBrush), &logBrush);
    return logBrush.lbColor;
}

COLORREF CUIXListCtrl::GetMarkedColor() const
{
    if (visualManagerMode)
        return CUIXVisualManager::GetInstance()->GetListControlSortColumnColor(const_cast<CUIXListCtrl*>(this));
    return markedColor;
}

void CUIXListCtrl::EnableMarkSortedColumn(BOOL bMark, BOOL bRedraw)
{
    markSortedColumn = bMark;
    if (bRedraw && GetSafeHwnd() != NULL)
        RedrawWindow();
}

COLORREF CUIXListCtrl::OnGetCellTextColor(int /*nRow*/, int /*nColumn*/)
{
    if (visualManagerMode)
        return CUIXVisualManager::GetInstance()->GetListControlTextColor(this);
    return GetTextColor();
}

COLORREF CUIXListCtrl::OnGetCellBkColor(int /*nRow*/, int /*nColumn*/)
{
    return GetBkColor();
}

HFONT CUIXListCtrl::OnGetCellFont(int /*nRow*/, int /*nColumn*/, DWORD_PTR /*dwData*/)
{
    // NULL keeps the list's current font, and OnCustomDraw then asks for no post-paint step.
    return NULL;
}

// ---- Sorting ----

int CUIXListCtrl::OnCompareItems(LPARAM /*lParam1*/, LPARAM /*lParam2*/, int /*iColumn*/)
{
    // All items compare equal until a derived class overrides this. An override gets the two
    // items' data values, not their rows, and answers in ascending order; CompareProc handles the
    // direction.
    return 0;
}

// The list view calls this plain callback with the list object as its sort parameter. In
// descending order the sign is turned, so a result of 1 becomes -1 and 0 stays 0.
int CALLBACK CUIXListCtrl::CompareProc(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    CUIXListCtrl* pList = (CUIXListCtrl*)lParamSort;
    const int nResult = pList->OnCompareItems(lParam1, lParam2, pList->sortColumn);
    return pList->ascending ? nResult : -nResult;
}

void CUIXListCtrl::Sort(int iColumn, BOOL bAscending, BOOL bAdd)
{
    CWaitCursor wait;
    header.SetSortColumn(iColumn, bAscending, bAdd);
    // Both fields must be set before the message is sent: the sort runs inside SendMessage, and
    // CompareProc reads them for each comparison.
    sortColumn = iColumn;
    ascending = bAscending;
    SendMessage(LVM_SORTITEMS, (WPARAM)this, (LPARAM)&CUIXListCtrl::CompareProc);
}

void CUIXListCtrl::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    const int nColumn = ((NMLISTVIEW*)pNMHDR)->iSubItem;
    // A header state of 1 means the column is sorted ascending already, so this click turns it to
    // descending; any other state starts ascending.
    const BOOL bAscending = header.GetColumnState(nColumn) != 1;
    const BOOL bAdd = (::GetAsyncKeyState(VK_SHIFT) & 0x8000) && header.IsMultipleSort();
    Sort(nColumn, bAscending, bAdd);
    *pResult = 0;
}

// ---- Drawing ----

void CUIXListCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    NMLVCUSTOMDRAW* pDraw = (NMLVCUSTOMDRAW*)pNMHDR;
    *pResult = CDRF_DODEFAULT;
    // The stages depend on each other: the answer to one decides whether the next arrives.
    // PREPAINT asks for items, an item in report view asks for its cells, and a cell asks for a
    // post-paint call only when it changed the font. In the other views the item stage itself goes
    // on to the colouring below.
    switch (pDraw->nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
        *pResult = CDRF_NOTIFYITEMDRAW;
        return;
    case CDDS_ITEMPREPAINT:
        if ((GetStyle() & LVS_TYPEMASK) == LVS_REPORT) {
            *pResult = CDRF_NOTIFYSUBITEMDRAW;
            return;
        }
        break;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
        break;
    case CDDS_ITEMPOSTPAINT | CDDS_SUBITEM:
        // Puts back the font that the cell's pre-paint stage replaced, so the next cell starts
        // with the list's own.
        if (savedFont != NULL) {
            ::SelectObject(pDraw->nmcd.hdc, savedFont);
            savedFont = NULL;
        }
        *pResult = 0;
        return;
    default:
        return;
    }
    const int nRow = (int)pDraw->nmcd.dwItemSpec;
    const int nColumn = pDraw->iSubItem;
    COLORREF clrBack = OnGetCellBkColor(nRow, nColumn);
    pDraw->clrText = OnGetCellTextColor(nRow, nColumn);
    // The tint replaces only the ordinary background. A cell to which an OnGetCellBkColor override
    // gave a different colour keeps it, even in the sorted column.
    if (nColumn == sortColumn && markSortedColumn && clrBack == GetBkColor())
        clrBack = GetMarkedColor();
    pDraw->clrTextBk = clrBack;
    HFONT hFont = OnGetCellFont(nRow, nColumn, pDraw->nmcd.lItemlParam);
    if (hFont == NULL)
        return;
    // CDRF_NEWFONT tells the control that the DC holds another font, and CDRF_NOTIFYPOSTPAINT
    // brings the call that restores the saved one.
    savedFont = (HFONT)::SelectObject(pDraw->nmcd.hdc, hFont);
    *pResult = CDRF_NEWFONT | CDRF_NOTIFYPOSTPAINT;
}

BOOL CUIXListCtrl::OnEraseBkgnd(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    BOOL bResult = TRUE;
    if (visualManagerMode)
        ::FillRect(pDC->GetSafeHdc(), rectClient, CUIXVisualManager::GetInstance()->GetListControlFillBrush(this));
    else
        bResult = CListCtrl::OnEraseBkgnd(pDC);
    // The cells cover only the rows, so the strip below the last row is tinted here, over the full
    // client height. Mapping from header to list coordinates keeps the strip under its column when
    // the list is scrolled sideways.
    if (sortColumn >= 0 && markSortedColumn && header.GetSafeHwnd() != NULL) {
        CRect rectColumn;
        header.GetItemRect(sortColumn, rectColumn);
        header.MapWindowPoints(this, rectColumn);
        pDC->FillSolidRect(CRect(rectColumn.left, rectClient.top, rectColumn.right, rectClient.bottom),
                           GetMarkedColor());
    }
    return bResult;
}

void CUIXListCtrl::OnSysColorChange()
{
    CListCtrl::OnSysColorChange();
    // The tint derives from the background colour, so it is recomputed before the redraw uses it.
    InitColors();
    RedrawWindow();
}

void CUIXListCtrl::OnSize(UINT nType, int cx, int cy)
{
    CListCtrl::OnSize(nType, cx, cy);
    if (header.GetSafeHwnd() != NULL)
        header.RedrawWindow();
}

void CUIXListCtrl::DrawManagerBorderNC(CWnd* pWnd)
{
    if (HasBorder(pWnd))
        CUIXVisualManager::GetInstance()->OnDrawControlBorderNC(pWnd);
}

BOOL CUIXListCtrl::PrintManagerBorder(CWnd* pWnd, CDC* pDC, LPARAM lPrintFlags)
{
    // FALSE tells the caller that nothing was drawn, so OnPrint passes on the control's own
    // result.
    if (!(lPrintFlags & PRF_NONCLIENT) || !HasBorder(pWnd))
        return FALSE;
    CRect rect;
    pWnd->GetWindowRect(rect);
    // Moves the screen rectangle to the origin, as the DC of WM_PRINT starts at the window's top
    // left corner: (100, 50, 300, 250) becomes (0, 0, 200, 200).
    rect.OffsetRect(-rect.left, -rect.top);
    CUIXVisualManager::GetInstance()->OnDrawControlBorder(pDC, rect, pWnd, FALSE);
    return TRUE;
}

void CUIXListCtrl::OnNcPaint()
{
    // The control paints its scroll bars and system border first; the visual manager's border must
    // come after, or it would be painted over.
    Default();
    if (visualManagerMode)
        DrawManagerBorderNC(this);
}

LRESULT CUIXListCtrl::OnPrint(WPARAM wParam, LPARAM lParam)
{
    const LRESULT lResult = Default();
    if (!visualManagerMode || !PrintManagerBorder(this, CDC::FromHandle((HDC)wParam), lParam))
        return lResult;
    return 0;
}
