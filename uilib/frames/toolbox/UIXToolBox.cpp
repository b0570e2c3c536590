// The tool box and its bar of pages: creation, layout, row scrolling of the active page, the command a tool
// sends and the accessibility of the pages as children.
#include "UIXToolBox.h"

#include "UIXToolBoxPage.h"

#include <oleacc.h>

//////////////////////////////////////////////////////////////////////////////
// The bar of pages

BEGIN_MESSAGE_MAP(CUIXToolBoxBar, CUIXOutlookBar)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

void CUIXToolBoxBar::OnActivateTab(int iTab)
{
    // The tool box refreshes the scroll buttons for the new page; without this they would still
    // show the state of the page left behind.
    if (CUIXToolBox* pToolBox = DYNAMIC_DOWNCAST(CUIXToolBox, GetParent()))
        pToolBox->OnActivatePage(iTab);
}

void CUIXToolBoxBar::ScrollPageButtons(BOOL bDown)
{
    if (CUIXToolBox* pToolBox = DYNAMIC_DOWNCAST(CUIXToolBox, GetParent()))
        pToolBox->ScrollPage(bDown);
}

void CUIXToolBoxBar::OnContextMenu(CWnd* pWnd, CPoint point)
{
    // The cast is tested first because the rest of the handler needs the tool box to offer its own
    // menu.
    CUIXToolBox* pToolBox = DYNAMIC_DOWNCAST(CUIXToolBox, GetParent());
    if (pToolBox == NULL)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    ClientToScreen(rectClient);
    // The tool box is asked with no page and button -1, which marks a click on the bar itself
    // rather than on a tool. A point outside the client area, or an answer of FALSE, leads to the
    // default menu.
    if (rectClient.PtInRect(point) && pToolBox->OnShowToolBoxContextMenu(point, NULL, -1))
        return;
    CUIXDockingControlBar::OnContextMenu(pWnd, point);
}

//////////////////////////////////////////////////////////////////////////////
// The tool box

IMPLEMENT_DYNCREATE(CUIXToolBox, CUIXDockingControlBar)

BEGIN_MESSAGE_MAP(CUIXToolBox, CUIXDockingControlBar)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CUIXToolBox::CUIXToolBox() {}

CUIXToolBox::~CUIXToolBox() {}

// The bar of pages is created as a child here, so pages can be added only once the tool box has a
// window. Returning -1 makes the creation of the tool box fail as well.
int CUIXToolBox::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXDockingControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!toolBoxBar.Create(_T(""), this, CRect(0, 0, 0, 0), 0, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 0, NULL))
        return -1;
    toolBoxBar.SetBarStyle(CBRS_ALIGN_LEFT | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    toolBoxBar.SetCaptionFromActiveTab(FALSE);
    return 0;
}

void CUIXToolBox::OnSize(UINT nType, int cx, int cy)
{
    CUIXDockingControlBar::OnSize(nType, cx, cy);
    RecalcLayout();
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Stretches the bar over the whole client area, then refreshes the scroll buttons, since a new
// height changes how many rows of the active page fit.
void CUIXToolBox::RecalcLayout()
{
    // A size message can arrive while the window is still being created, before the bar exists.
    if (GetSafeHwnd() == NULL || toolBoxBar.GetSafeHwnd() == NULL)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    toolBoxBar.SetBarWindowPos(NULL, 0, 0, rectClient.Width(), rectClient.Height(),
                               SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    const int nActive = GetActivePage();
    if (nActive >= 0)
        OnActivatePage(nActive);
}

// Answers -1 while the bar has no tab window. GetPage turns that -1 into NULL, so callers can
// chain the two without a check of their own.
int CUIXToolBox::GetActivePage() const
{
    CUIXBaseTabWnd* pTabWnd = toolBoxBar.GetTabWnd();
    return pTabWnd != NULL && pTabWnd->GetSafeHwnd() != NULL ? pTabWnd->GetActiveTab() : -1;
}

CUIXToolBoxPage* CUIXToolBox::GetPage(int nPage) const
{
    CUIXBaseTabWnd* pTabWnd = toolBoxBar.GetTabWnd();
    if (pTabWnd == NULL || nPage < 0 || nPage >= pTabWnd->GetTabsNum())
        return NULL;
    // The NoWrapper lookup matches the one in GetPageIndex, so both methods compare the same
    // windows. A tab that is not a tools page gives NULL.
    return DYNAMIC_DOWNCAST(CUIXToolBoxPage, pTabWnd->GetTabWndNoWrapper(nPage));
}

int CUIXToolBox::GetPageIndex(CUIXToolBoxPage* pPage) const
{
    CUIXBaseTabWnd* pTabWnd = toolBoxBar.GetTabWnd();
    if (pTabWnd == NULL || pPage == NULL)
        return -1;
    for (int i = 0; i < pTabWnd->GetTabsNum(); i++) {
        if (pTabWnd->GetTabWndNoWrapper(i) == pPage)
            return i;
    }
    return -1;
}

// The page's window must already exist. The back pointer is set before the tab is added, so a
// layout of the page during AddTab can already reach this tool box.
BOOL CUIXToolBox::AddToolsPage(CUIXToolBoxPage* pPage, LPCTSTR lpszName)
{
    if (pPage == NULL || pPage->GetSafeHwnd() == NULL)
        return FALSE;
    pPage->toolBox = this;
    // The window text is also the name that the page gives to accessibility clients.
    pPage->SetWindowText(lpszName);
    if (!toolBoxBar.AddTab(pPage))
        return FALSE;
    RecalcLayout();
    return TRUE;
}

void CUIXToolBox::PostToolCommand(CWnd* pPane)
{
    // A child window has no owner, so for a docked tool box the lookup falls through to the
    // parent.
    HWND hwndOwner = ::GetWindow(pPane->GetSafeHwnd(), GW_OWNER);
    if (hwndOwner == NULL)
        hwndOwner = ::GetParent(pPane->GetSafeHwnd());
    // The command is posted, not sent, so the page finishes its click handling before the receiver
    // acts on it. The notification code is 0 and lParam carries the pane's window.
    if (hwndOwner != NULL)
        ::PostMessage(hwndOwner, WM_COMMAND, MAKEWPARAM(pPane->GetDlgCtrlID(), 0), (LPARAM)pPane->GetSafeHwnd());
}

// The command does not say which tool was clicked; an override gets the page and button indexes
// here.
void CUIXToolBox::OnClickTool(int /*nPage*/, int /*nButton*/)
{
    PostToolCommand(this);
}

// The argument is ignored and the active page is asked for again, so the scroll buttons match the
// page that the tab window reports as active.
void CUIXToolBox::OnActivatePage(int /*nPage*/)
{
    if (CUIXToolBoxPage* pPage = GetPage(GetActivePage()))
        toolBoxBar.GetOutlookWnd().EnableScrollButtons(TRUE, pPage->firstVisibleRow > 0, pPage->rowsBelow > 0);
}

// Moves the first visible row by one, then places the buttons again. With rows 20 pixels high,
// going from row 0 to row 1 puts the first tool's top at -16, out of view, and the second at 4.
void CUIXToolBox::ScrollPage(BOOL bDown)
{
    CUIXToolBoxPage* pPage = GetPage(GetActivePage());
    if (pPage == NULL)
        return;
    // Past the last or the first row there is nothing to show.
    if (bDown ? pPage->rowsBelow <= 0 : pPage->firstVisibleRow <= 0)
        return;
    pPage->firstVisibleRow += bDown ? 1 : -1;
    // PlaceButtons is called rather than the page's RecalcLayout, which would set the first
    // visible row back to 0 and undo the scroll.
    pPage->PlaceButtons();
    OnActivatePage(GetActivePage());
}

//////////////////////////////////////////////////////////////////////////////
// Accessibility

HRESULT CUIXToolBox::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == NULL)
        return E_INVALIDARG;
    CUIXBaseTabWnd* pTabWnd = toolBoxBar.GetTabWnd();
    *pcountChildren = pTabWnd != NULL ? pTabWnd->GetTabsNum() : 0;
    return S_OK;
}

// Shared with the extended tool box. A missing page gives S_FALSE and leaves the output as the
// caller set it, which is why get_accChild clears it first.
HRESULT CUIXToolBox::PageAccessible(CWnd* pPage, IDispatch** ppdispChild)
{
    if (pPage == NULL || pPage->GetSafeHwnd() == NULL)
        return S_FALSE;
    return ::AccessibleObjectFromWindow(pPage->GetSafeHwnd(), (DWORD)OBJID_CLIENT, IID_IAccessible,
                                        (void**)ppdispChild);
}

HRESULT CUIXToolBox::get_accChild(VARIANT varChild, IDispatch** ppdispChild)
{
    if (ppdispChild == NULL)
        return E_INVALIDARG;
    *ppdispChild = NULL;
    if (varChild.vt != VT_I4 || varChild.lVal == CHILDID_SELF)
        return S_FALSE;
    // Child ids start at 1 because 0 is the container itself, so id 1 is page 0. An id out of
    // range becomes NULL in GetPage and ends as S_FALSE.
    return PageAccessible(GetPage(varChild.lVal - 1), ppdispChild);
}

HRESULT CUIXToolBox::HitTestContainer(CWnd* pContainer, long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == NULL)
        return E_INVALIDARG;
    ::VariantInit(pvarChild);
    // The lookup covers the whole screen, so the window found may be a page, the bar or a window
    // lying over the container.
    HWND hwnd = ::WindowFromPoint(CPoint(xLeft, yTop));
    if (hwnd == NULL)
        return S_FALSE;
    if (hwnd == pContainer->GetSafeHwnd()) {
        pvarChild->vt = VT_I4;
        pvarChild->lVal = CHILDID_SELF;
        return S_OK;
    }
    // The reference obtained here passes to the caller inside the variant, and the caller must
    // release it.
    IDispatch* pDispatch = NULL;
    if (FAILED(::AccessibleObjectFromWindow(hwnd, (DWORD)OBJID_CLIENT, IID_IAccessible, (void**)&pDispatch)) ||
        pDispatch == NULL)
        return S_FALSE;
    pvarChild->vt = VT_DISPATCH;
    pvarChild->pdispVal = pDispatch;
    return S_OK;
}

HRESULT CUIXToolBox::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    return HitTestContainer(this, xLeft, yTop, pvarChild);
}
