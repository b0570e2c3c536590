#include "UIXBaseTabbedBar.h"

#include "UIXBaseTabWnd.h"

IMPLEMENT_DYNAMIC(CUIXBaseTabbedBar, CUIXDockingControlBar)

BEGIN_MESSAGE_MAP(CUIXBaseTabbedBar, CUIXDockingControlBar)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CUIXBaseTabbedBar::CUIXBaseTabbedBar() : tabWnd(NULL), captionFromActiveTab(FALSE)
{
}

CUIXBaseTabbedBar::~CUIXBaseTabbedBar()
{
}

BOOL CUIXBaseTabbedBar::AddTab(CWnd* pNewBar, BOOL bVisible, BOOL bSetActive, BOOL bDetachable)
{
    if (tabWnd == NULL || tabWnd->GetSafeHwnd() == NULL || pNewBar == NULL)
        return FALSE;
    CString strLabel;
    if (pNewBar->GetSafeHwnd() != NULL) {
        pNewBar->GetWindowText(strLabel);
        if (pNewBar->GetParent() != tabWnd)
            pNewBar->SetParent(tabWnd);
    }
    tabWnd->AddTab(pNewBar, strLabel, (UINT)-1, bDetachable);
    const int iTab = tabWnd->GetTabsNum() - 1;
    if (!bVisible)
        tabWnd->ShowTab(iTab, FALSE);
    else if (bSetActive)
        tabWnd->SetActiveTab(iTab);
    return TRUE;
}

void CUIXBaseTabbedBar::OnSize(UINT nType, int cx, int cy)
{
    CUIXDockingControlBar::OnSize(nType, cx, cy);
    if (tabWnd != NULL && tabWnd->GetSafeHwnd() != NULL) {
        CRect rect;
        GetClientRect(rect);
        tabWnd->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
}
