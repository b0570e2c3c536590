/*
 * Keeps a tab window filling the pane's client area and moves bars in and out of it. AddTab makes
 * a bar a child of the tab window, and FloatTab sends one off to a mini frame and then removes its
 * tab. The work goes through tabWnd, which starts as NULL, so the methods test it before use.
 */
#include "UIXBaseTabbedBar.h"

#include "UIXBaseTabWnd.h"

IMPLEMENT_DYNAMIC(CUIXBaseTabbedBar, CUIXDockingControlBar)

BEGIN_MESSAGE_MAP(CUIXBaseTabbedBar, CUIXDockingControlBar)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CUIXBaseTabbedBar::CUIXBaseTabbedBar() : m_bDeleteSelf(FALSE), tabWnd(NULL), captionFromActiveTab(FALSE)
{
}

void CUIXBaseTabbedBar::PostNcDestroy()
{
    CUIXDockingControlBar::PostNcDestroy();
    // Deleting comes last, since no member may be touched afterwards; the flag may be set only on
    // a bar made with new.
    if (m_bDeleteSelf)
        delete this;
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
    // Takes the new tab to be the last one: with three tabs after the call its index is 2.
    const int iTab = tabWnd->GetTabsNum() - 1;
    // A tab added hidden is not activated, even when bSetActive is set.
    if (!bVisible)
        tabWnd->ShowTab(iTab, FALSE);
    else if (bSetActive)
        tabWnd->SetActiveTab(iTab);
    return TRUE;
}

BOOL CUIXBaseTabbedBar::FloatTab(CWnd* pBar, int iTab, int nDockMethod, BOOL bHide)
{
    CUIXControlBar* pControlBar = DYNAMIC_DOWNCAST(CUIXControlBar, pBar);
    // The index and the bar must belong together, or the wrong tab would be removed below.
    if (pControlBar == NULL || tabWnd == NULL || tabWnd->GetTabWnd(iTab) != pBar)
        return FALSE;
    CString strText;
    pBar->GetWindowText(strText);
    if (strText.IsEmpty()) {
        tabWnd->GetTabLabel(iTab, strText);
        pBar->SetWindowText(strText);
    }
    CRect rectFloat = pControlBar->GetRecentFloatingRect();
    if (rectFloat.IsRectEmpty())
        pBar->GetWindowRect(rectFloat);
    // The bar leaves the strip first, as a tab that closes: its window lives on in the mini frame.
    if (!pControlBar->FloatBar(rectFloat, nDockMethod, !bHide))
        return FALSE;
    // Auto-destroy is off just for this removal, then returns to its former value.
    const BOOL bAutoDestroy = tabWnd->IsAutoDestroy();
    tabWnd->SetAutoDestroy(FALSE);
    tabWnd->RemoveTab(iTab, TRUE);
    tabWnd->SetAutoDestroy(bAutoDestroy);
    return pControlBar->GetParentMiniFrame(TRUE) != NULL;
}

void CUIXBaseTabbedBar::SerializeTabWnd(CArchive& ar)
{
    if (tabWnd != NULL)
        tabWnd->Serialize(ar);
}

void CUIXBaseTabbedBar::ApplyRestoredTabInfo(BOOL bUseTabIndexes)
{
    if (tabWnd != NULL)
        tabWnd->ApplyRestoredTabInfo(bUseTabIndexes);
}

void CUIXBaseTabbedBar::OnSize(UINT nType, int cx, int cy)
{
    CUIXDockingControlBar::OnSize(nType, cx, cy);
    // WM_SIZE can arrive while the pane is being created, before there is a tab window.
    if (tabWnd != NULL && tabWnd->GetSafeHwnd() != NULL) {
        CRect rect;
        GetClientRect(rect);
        tabWnd->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
}
