// The extended tool box: its pages as window tasks of its groups, their heights, the single selection across
// pages and the accessibility of the pages as children.
#include "UIXToolBoxEx.h"

#include "UIXTasksPaneGroup.h"
#include "UIXTasksPaneTask.h"
#include "UIXToolBox.h"
#include "UIXToolBoxPage.h"
#include "UIXVisualManager.h"

IMPLEMENT_DYNCREATE(CUIXToolBoxEx, CUIXTasksPane)

BEGIN_MESSAGE_MAP(CUIXToolBoxEx, CUIXTasksPane)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

CUIXToolBoxEx::CUIXToolBoxEx()
{
    // These values replace the ones set by the tasks pane's constructor. Zero margins and offsets
    // let the groups and their pages fill the pane from edge to edge.
    animationEnabled = TRUE;
    metrics[metricVertMargin] = 0;
    metrics[metricHorzMargin] = 0;
    metrics[metricGroupVertOffset] = 0;
    metrics[metricGroupCaptionHorzOffset] = 0;
    metrics[metricGroupCaptionVertOffset] = 0;
    windowTasksUseMetrics = FALSE;
}

int CUIXToolBoxEx::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXTasksPane::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Set after the base has created the window; the pane then scrolls without the scroll buttons.
    SetUseScrollButtons(FALSE);
    return 0;
}

void CUIXToolBoxEx::OnSize(UINT nType, int cx, int cy)
{
    CUIXTasksPane::OnSize(nType, cx, cy);
    // A new width can change the number of grid columns and so the height a page needs, so the
    // heights are worked out again.
    RecalcLayout();
}

// Asks each page for the height it needs and stores it in the page's task before the pane lays out
// its groups. In the other order the groups would be placed with the old heights.
void CUIXToolBoxEx::RecalcLayout()
{
    for (int i = 0; i < GetGroupCount(); i++) {
        CUIXTasksPaneGroup* pGroup = GetGroup(i);
        if (pGroup->tasks.IsEmpty())
            continue;
        // A group holds its page as the first task; later tasks would be left at their own height.
        CUIXTasksPaneTask* pTask = (CUIXTasksPaneTask*)pGroup->tasks.GetHead();
        // FromHandlePermanent finds only windows already attached to an MFC object, so the cast
        // sees the real page object and not a temporary wrapper.
        if (CUIXToolBoxPage* pPage = DYNAMIC_DOWNCAST(CUIXToolBoxPage, CWnd::FromHandlePermanent(pTask->window)))
            pTask->windowHeight = pPage->GetRequiredHeight();
    }
    UpdateScrollAndLayout();
    if (GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CUIXToolBoxEx::OnFillBackground(CDC* pDC, CRect rectFill)
{
    CUIXVisualManager::GetInstance()->OnFillBarBackground(pDC, this, rectFill, rectFill);
}

// The pane scrolls by pixels, so the hidden height becomes the page's pixel offset. It must be set
// before RecalcLayout, which places the tools from it.
void CUIXToolBoxEx::OnPlaceWindowTask(HWND hwndTask, int nHiddenHeight)
{
    if (CUIXToolBoxPage* pPage = DYNAMIC_DOWNCAST(CUIXToolBoxPage, CWnd::FromHandlePermanent(hwndTask))) {
        pPage->SetPixelOffset(nHiddenHeight);
        pPage->RecalcLayout();
    }
}

// The page index is the group index. An empty group, or a first task whose window is not a tools
// page, gives NULL, so callers that walk the groups must test the result.
CUIXToolBoxPage* CUIXToolBoxEx::GetPage(int nPage) const
{
    CUIXTasksPaneGroup* pGroup = GetGroup(nPage);
    if (pGroup == NULL || pGroup->tasks.IsEmpty())
        return NULL;
    CUIXTasksPaneTask* pTask = (CUIXTasksPaneTask*)pGroup->tasks.GetHead();
    return DYNAMIC_DOWNCAST(CUIXToolBoxPage, CWnd::FromHandlePermanent(pTask->window));
}

int CUIXToolBoxEx::GetPageIndex(CUIXToolBoxPage* pPage) const
{
    // The NULL test in the loop condition matters: without it a NULL page would match the first
    // group that has no tools page.
    for (int i = 0; pPage != NULL && i < GetGroupCount(); i++) {
        if (GetPage(i) == pPage)
            return i;
    }
    return -1;
}

int CUIXToolBoxEx::AddToolsPage(CUIXToolBoxPage* pPage, LPCTSTR lpszCaption)
{
    if (pPage == NULL || pPage->GetSafeHwnd() == NULL)
        return -1;
    // Set first, so that a layout or click of the page can already find this tool box.
    pPage->toolBoxEx = this;
    const int nGroup = AddGroup(0, lpszCaption);
    AddWindow(nGroup, pPage->GetSafeHwnd(), pPage->GetRequiredHeight());
    RecalcLayout();
    return nGroup;
}

// Called by the page after it has selected its own tool. The other pages are cleared with
// SetSelected, which does not call back here, so there is no recursion. An nPage of -1 clears the
// pages of all groups.
void CUIXToolBoxEx::OnClickTool(int nPage, int /*nButton*/)
{
    CUIXToolBox::PostToolCommand(this);
    for (int i = 0; i < GetPageCount(); i++) {
        CUIXToolBoxPage* pPage = GetPage(i);
        if (pPage == NULL || i == nPage)
            continue;
        pPage->SetSelected(-1);
        // The index drives the page's mouse tracking, while HighlightButton clears the flags that
        // are painted; both have to be reset.
        pPage->highlightedButton = -1;
        pPage->HighlightButton(-1);
    }
}

void CUIXToolBoxEx::OnContextMenu(CWnd* pWnd, CPoint point)
{
    CRect rectClient;
    GetClientRect(rectClient);
    ClientToScreen(rectClient);
    // A menu asked for from the keyboard comes with the point (-1, -1), which normally lies
    // outside the pane and so gets the default menu.
    if (rectClient.PtInRect(point) && OnShowToolBoxContextMenu(point, NULL, -1))
        return;
    CUIXDockingControlBar::OnContextMenu(pWnd, point);
}

HRESULT CUIXToolBoxEx::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == NULL)
        return E_INVALIDARG;
    *pcountChildren = GetGroupCount();
    return S_OK;
}

HRESULT CUIXToolBoxEx::get_accChild(VARIANT varChild, IDispatch** ppdispChild)
{
    if (ppdispChild == NULL)
        return E_INVALIDARG;
    *ppdispChild = NULL;
    if (varChild.vt != VT_I4 || varChild.lVal == CHILDID_SELF)
        return S_FALSE;
    // Child ids are group index + 1, in step with the count above. A group without a tools page
    // answers S_FALSE.
    return CUIXToolBox::PageAccessible(GetPage(varChild.lVal - 1), ppdispChild);
}

HRESULT CUIXToolBoxEx::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    return CUIXToolBox::HitTestContainer(this, xLeft, yTop, pvarChild);
}
