#include "CorvaneLeftTreeView.h"

#include "CorvaneMessages.h"
#include "ViewBand.h"
#include "resource.h"

#include <windowsx.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(CCorvaneLeftTreeView, CView)

BEGIN_MESSAGE_MAP(CCorvaneLeftTreeView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_NOTIFY(NM_CLICK, IDC_OBJECT_TREE, OnTreeClick)
    ON_NOTIFY(TVN_KEYDOWN, IDC_OBJECT_TREE, OnTreeKeyDown)
    ON_NOTIFY(NM_RCLICK, IDC_OBJECT_TREE, OnTreeRightClick)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_OBJECT_TREE, OnTreeCustomDraw)
    ON_COMMAND(ID_TREE_REFRESH, OnTreeRefresh)
    ON_MESSAGE(UWM_GET_TREE_CTRL, OnGetTreeCtrl)
END_MESSAGE_MAP()

namespace {
// WS_CHILD, WS_VISIBLE, WS_TABSTOP, buttons, lines, lines at the root, no dragging, selection always shown,
// check boxes.
const DWORD kTreeStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                         TVS_DISABLEDRAGDROP | TVS_SHOWSELALWAYS | TVS_CHECKBOXES;
const COLORREF kImageMaskColor = RGB(255, 0, 255);
const int kImageGrowth = 20;
// The least difference of brightness (0 to 255) between the window and a selection without the focus that the eye
// still sees at a glance.
const int kLeastSelectionContrast = 24;

int Brightness(COLORREF clr)
{
    return (GetRValue(clr) * 30 + GetGValue(clr) * 59 + GetBValue(clr) * 11) / 100;
}

COLORREF Midway(COLORREF a, COLORREF b)
{
    return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2, (GetBValue(a) + GetBValue(b)) / 2);
}

// The selection without the focus: the system's face colour, as list views show theirs. Some colour schemes make
// the face all but white; the selection then takes the face's shadow halfway, so that it never vanishes into the
// window.
COLORREF InactiveSelectionBack()
{
    const COLORREF clrFace = ::GetSysColor(COLOR_BTNFACE);
    const COLORREF clrWindow = ::GetSysColor(COLOR_WINDOW);
    if (abs(Brightness(clrFace) - Brightness(clrWindow)) >= kLeastSelectionContrast)
        return clrFace;
    return Midway(clrFace, ::GetSysColor(COLOR_BTNSHADOW));
}
} // namespace

CCorvaneLeftTreeView::CCorvaneLeftTreeView() : m_bTreeFocused(false)
{
}

CCorvaneLeftTreeView::~CCorvaneLeftTreeView() = default;

int CCorvaneLeftTreeView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The check boxes are switched on once the tree exists: the control makes its check-box images when the style
    // changes, and a tree created with the style may have none.
    if (!m_tree.Create(kTreeStyle & ~TVS_CHECKBOXES, CRect(10, 10, 300, 100), this, IDC_OBJECT_TREE))
        return -1;
    m_tree.ModifyStyle(0, TVS_CHECKBOXES);
    if (m_images.Create(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), ILC_COLOR32 | ILC_MASK, 0,
                        kImageGrowth)) {
        m_images.SetBkColor(CLR_NONE);
        if (m_bitmap.LoadBitmap(IDB_TREE_IMAGES))
            m_images.Add(&m_bitmap, kImageMaskColor);
        m_tree.SetImageList(&m_images, TVSIL_NORMAL);
    }
    return 0;
}

void CCorvaneLeftTreeView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (m_tree.GetSafeHwnd() != NULL)
        m_tree.MoveWindow(0, kBandHeight, cx, cy - kBandHeight);
}

BOOL CCorvaneLeftTreeView::OnEraseBkgnd(CDC* /*pDC*/)
{
    return TRUE;
}

void CCorvaneLeftTreeView::OnDraw(CDC* pDC)
{
    CRect rect;
    GetClientRect(rect);
    DrawViewTitleBand(pDC, rect.right, kBandHeight, IDS_TREE_BAND);
}

LRESULT CCorvaneLeftTreeView::OnGetTreeCtrl(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(&m_tree);
}

// ---- Check boxes --------------------------------------------------------------------------------------------

void CCorvaneLeftTreeView::SetDescendantChecks(HTREEITEM hItem, BOOL bCheck)
{
    for (HTREEITEM hChild = m_tree.GetChildItem(hItem); hChild != NULL; hChild = m_tree.GetNextSiblingItem(hChild)) {
        SetDescendantChecks(hChild, bCheck);
        m_tree.SetCheck(hChild, bCheck);
    }
}

void CCorvaneLeftTreeView::ToggleSubtreeChecks(HTREEITEM hItem)
{
    if (hItem == NULL)
        return;
    SetDescendantChecks(hItem, !m_tree.GetCheck(hItem));
    // The partial marks of the items above change with it.
    m_tree.Invalidate(FALSE);
}

bool CCorvaneLeftTreeView::HasCheckedDescendant(HTREEITEM hItem)
{
    for (HTREEITEM hChild = m_tree.GetChildItem(hItem); hChild != NULL; hChild = m_tree.GetNextSiblingItem(hChild)) {
        if (m_tree.GetCheck(hChild) || HasCheckedDescendant(hChild))
            return true;
    }
    return false;
}

bool CCorvaneLeftTreeView::IsPartlyChecked(HTREEITEM hItem)
{
    return hItem != NULL && !m_tree.GetCheck(hItem) && HasCheckedDescendant(hItem);
}

void CCorvaneLeftTreeView::DrawPartialMark(CDC* pDC, HTREEITEM hItem)
{
    // The check box is where the tree places its state icon: the run of points left of the label that it hits
    // as such.
    CRect rectLabel;
    if (!m_tree.GetItemRect(hItem, rectLabel, TRUE))
        return;
    const int y = rectLabel.CenterPoint().y;
    int nRight = -1, nLeft = -1;
    for (int x = rectLabel.left - 1; x >= 0; x--) {
        UINT nFlags = 0;
        const bool bOnBox = m_tree.HitTest(CPoint(x, y), &nFlags) == hItem && (nFlags & TVHT_ONITEMSTATEICON) != 0;
        if (bOnBox && nRight < 0)
            nRight = x;
        else if (!bOnBox && nRight >= 0)
            break;
        if (bOnBox)
            nLeft = x;
    }
    if (nRight < 0)
        return;
    // A filled square in the middle of the empty box: some of what lies below is checked.
    const int nSide = std::max(4, (nRight - nLeft + 1) * 3 / 8);
    const CPoint center((nLeft + nRight + 1) / 2, y);
    CRect rectMark(center.x - nSide / 2, center.y - nSide / 2, center.x - nSide / 2 + nSide, center.y - nSide / 2 + nSide);
    pDC->FillSolidRect(rectMark, ::GetSysColor(m_tree.IsWindowEnabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
}

// ---- Preview requests ---------------------------------------------------------------------------------------

void CCorvaneLeftTreeView::ShowTreeObject(HTREEITEM hItem)
{
    if (CWnd* pMainWnd = AfxGetMainWnd())
        pMainWnd->SendMessage(UWM_SHOW_TREE_OBJECT, reinterpret_cast<WPARAM>(hItem), 0);
    m_tree.SetFocus();
}

HTREEITEM CCorvaneLeftTreeView::ItemAtMessagePos(UINT* pFlags, CPoint* pScreenPoint)
{
    const DWORD dwPos = ::GetMessagePos();
    CPoint point(GET_X_LPARAM(dwPos), GET_Y_LPARAM(dwPos));
    if (pScreenPoint != NULL)
        *pScreenPoint = point;
    m_tree.ScreenToClient(&point);
    return m_tree.HitTest(point, pFlags);
}

void CCorvaneLeftTreeView::OnTreeClick(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    *pResult = 0;
    UINT nFlags = 0;
    HTREEITEM hItem = ItemAtMessagePos(&nFlags);
    if (hItem != NULL && (nFlags & TVHT_ONITEMSTATEICON) != 0)
        ToggleSubtreeChecks(hItem);
    else if (hItem != NULL && (nFlags & (TVHT_ONITEMICON | TVHT_ONITEMLABEL)) != 0 && hItem != m_tree.GetSelectedItem())
        ShowTreeObject(hItem);
    m_tree.SetFocus();
}

void CCorvaneLeftTreeView::OnTreeKeyDown(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const NMTVKEYDOWN* pKey = reinterpret_cast<const NMTVKEYDOWN*>(pNMHDR);
    HTREEITEM hSelected = m_tree.GetSelectedItem();
    if (pKey->wVKey == VK_SPACE) {
        ToggleSubtreeChecks(hSelected);
    } else if (pKey->wVKey == VK_RETURN && hSelected != NULL) {
        ShowTreeObject(hSelected);
    }
}

void CCorvaneLeftTreeView::OnTreeRightClick(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    *pResult = 0;
    CPoint ptScreen;
    HTREEITEM hItem = ItemAtMessagePos(NULL, &ptScreen);
    if (hItem == NULL || hItem != m_tree.GetSelectedItem())
        return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_TREE_CONTEXT))
        return;
    if (CMenu* pPopup = menu.GetSubMenu(0))
        pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, ptScreen.x, ptScreen.y, this);
}

void CCorvaneLeftTreeView::OnTreeCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    NMTVCUSTOMDRAW* pDraw = reinterpret_cast<NMTVCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    if (pDraw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        // Asked once a paint: under Wine each look at the focus is a request to its server.
        m_bTreeFocused = ::GetFocus() == m_tree.GetSafeHwnd();
        *pResult = CDRF_NOTIFYITEMDRAW;
        return;
    }
    const HTREEITEM hItem = reinterpret_cast<HTREEITEM>(pDraw->nmcd.dwItemSpec);
    if (pDraw->nmcd.dwDrawStage == CDDS_ITEMPOSTPAINT) {
        DrawPartialMark(CDC::FromHandle(pDraw->nmcd.hdc), hItem);
        return;
    }
    if (pDraw->nmcd.dwDrawStage != CDDS_ITEMPREPAINT)
        return;
    if (IsPartlyChecked(hItem))
        *pResult = CDRF_NOTIFYPOSTPAINT;
    // A disabled tree, and an item under a drag, keep the control's own colours.
    if (!m_tree.IsWindowEnabled() || (m_tree.GetItemState(hItem, TVIS_DROPHILITED) & TVIS_DROPHILITED) != 0)
        return;
    if (hItem == m_tree.GetSelectedItem()) {
        // Highlighted while the tree has the focus; without it the item whose object is shown stays marked.
        pDraw->clrTextBk = m_bTreeFocused ? ::GetSysColor(COLOR_HIGHLIGHT) : InactiveSelectionBack();
        pDraw->clrText = ::GetSysColor(m_bTreeFocused ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
    } else {
        const COLORREF clrText = m_tree.GetTextColor();
        const COLORREF clrBack = m_tree.GetBkColor();
        pDraw->clrText = clrText != CLR_NONE ? clrText : ::GetSysColor(COLOR_WINDOWTEXT);
        pDraw->clrTextBk = clrBack != CLR_NONE ? clrBack : ::GetSysColor(COLOR_WINDOW);
    }
}

void CCorvaneLeftTreeView::OnTreeRefresh()
{
    ShowTreeObject(m_tree.GetSelectedItem());
}
