// The auto-hide strip: docking its toolbars into its single row, lining them up and taking groups out of
// auto-hide mode.
#include "UIXAutoHideDockBar.h"

#include "UIXAutoHideToolBar.h"
#include "UIXDockBarRow.h"
#include "UIXDockingControlBar.h"
#include "UIXGlobalData.h"
#include "UIXMemDC.h"
#include "UIXVisualManager.h"

// Keeps auto-hide toolbars in a single row, the head of m_lstDockBarRows, and spaces them evenly
// along the strip. DockControlBar makes that row when the first toolbar arrives, enters the
// toolbar in both the row and m_lstControlBars, and ends in RepositionBars, which toolbars also
// call on their strip when their buttons or their active state change. UnSetAutoHideMode goes the
// other way: it splits the strip into groups and has each toolbar give its panes back, and
// toolbars can leave the lists and be destroyed while it runs.
IMPLEMENT_DYNCREATE(CUIXAutoHideDockBar, CUIXDockBar)

int CUIXAutoHideDockBar::gap = 2;

BEGIN_MESSAGE_MAP(CUIXAutoHideDockBar, CUIXDockBar)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CUIXAutoHideDockBar::CanAcceptBar(const CUIXBaseControlBar* pBar) const
{
    return pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CUIXAutoHideToolBar));
}

void CUIXAutoHideDockBar::DockControlBar(CUIXControlBar* pWnd, int /*nDockMethod*/, LPCRECT lpRect)
{
    const BOOL bHorz = IsHorizontal();
    const CSize size = pWnd->CalcFixedLayout(FALSE, bHorz);
    // Used only when the row is made: a toolbar 22 high on a horizontal strip with a gap of 2
    // gives a row of 24.
    const int nRowHeight = (bHorz ? size.cy : size.cx) + gap;
    // A toolbar that is already docked stays where it is, so m_lstControlBars holds no duplicates.
    if (m_lstControlBars.Find(pWnd) != NULL)
        return;
    CUIXDockBarRow* pRow = m_lstDockBarRows.IsEmpty() ? NULL : (CUIXDockBarRow*)m_lstDockBarRows.GetHead();
    if (pRow == NULL) {
        pRow = AddRow(NULL, nRowHeight);
        if (pRow == NULL)
            return;
        // On the right and bottom sides the gap lies before the toolbars, toward the client area.
        const DWORD dwAlignment = GetCurrentAlignment();
        const BOOL bGapFirst = dwAlignment == CBRS_ALIGN_RIGHT || dwAlignment == CBRS_ALIGN_BOTTOM;
        pRow->SetExtra(gap, bGapFirst ? 1 : 0);
    }
    pRow->AddControlBar(pWnd, UIX_DOCKMETHOD_RECT, lpRect, TRUE);
    pWnd->ShowWindow(SW_SHOW);
    m_lstControlBars.AddTail(pWnd);
    AdjustDockSiteLayout();
    CRect rectClient;
    GetClientRect(rectClient);
    RepositionBars(rectClient);
}

void CUIXAutoHideDockBar::RepositionBars(CRect& /*rectNewClientArea*/)
{
    if (m_lstDockBarRows.IsEmpty())
        return;
    CUIXDockBarRow* pRow = (CUIXDockBarRow*)m_lstDockBarRows.GetHead();
    // With a start offset of 24 and a margin of 4 the row receives 28 as its start.
    pRow->ArrangeBarsWithSpacing(m_nOffsetStart + g_uixGlobalData.autoHideBarMargin,
                                 g_uixGlobalData.autoHideBarSize);
    // Grouped buttons overlap: the neighbours of a moved one paint again.
    if (CUIXVisualManager::GetInstance()->IsAutoHideButtonThemed())
        pRow->RedrawAllBars();
}

void CUIXAutoHideDockBar::UnSetAutoHideMode(CUIXAutoHideToolBar* pAutoHideToolbar)
{
    // The first toolbars are gathered before any group is undone, because each recursive call can
    // change m_lstControlBars. A pointer in lstFirsts may outlive its toolbar, so Find compares
    // its address before it is used.
    if (pAutoHideToolbar == NULL) {
        CObList lstFirsts;
        for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
            CUIXAutoHideToolBar* pToolBar = DYNAMIC_DOWNCAST(CUIXAutoHideToolBar, m_lstControlBars.GetNext(pos));
            if (pToolBar != NULL && pToolBar->IsFirstInGroup())
                lstFirsts.AddTail(pToolBar);
        }
        for (POSITION pos = lstFirsts.GetHeadPosition(); pos != NULL;) {
            CUIXAutoHideToolBar* pToolBar = (CUIXAutoHideToolBar*)lstFirsts.GetNext(pos);
            // An earlier group's panes may have taken this toolbar with them.
            if (m_lstControlBars.Find(pToolBar) != NULL)
                UnSetAutoHideMode(pToolBar);
        }
        return;
    }
    CObList lstGroup;
    if (CUIXDockBarRow* pRow = FindRowByBar(pAutoHideToolbar))
        pRow->GetGroupBars(pAutoHideToolbar, lstGroup);
    // Without a row or a group the toolbar is handled alone, with no first pane to join.
    if (lstGroup.IsEmpty()) {
        pAutoHideToolbar->UnSetAutoHideMode(NULL);
        return;
    }
    // Each member's toolbar goes away with its pane: the group is walked on a copy, by window handle.
    CList<HWND, HWND> lstHandles;
    for (POSITION pos = lstGroup.GetHeadPosition(); pos != NULL;) {
        CUIXAutoHideToolBar* pMember = DYNAMIC_DOWNCAST(CUIXAutoHideToolBar, lstGroup.GetNext(pos));
        if (pMember != NULL)
            lstHandles.AddTail(pMember->GetSafeHwnd());
    }
    CUIXDockingControlBar* pFirstPane = NULL;
    BOOL bFirst = TRUE;
    for (POSITION pos = lstHandles.GetHeadPosition(); pos != NULL;) {
        CUIXAutoHideToolBar* pMember =
            DYNAMIC_DOWNCAST(CUIXAutoHideToolBar, CWnd::FromHandlePermanent(lstHandles.GetNext(pos)));
        // A toolbar destroyed meanwhile is no longer in MFC's permanent handle map, and its handle
        // gives NULL.
        if (pMember == NULL)
            continue;
        // The first pane is read before its toolbar acts, since that toolbar may be gone
        // afterwards. For toolbars A, B and C, A receives NULL, while B and C receive A's first
        // pane.
        if (bFirst) {
            pFirstPane = pMember->GetFirstPane();
            pMember->UnSetAutoHideMode(NULL);
            bFirst = FALSE;
        } else {
            pMember->UnSetAutoHideMode(pFirstPane);
        }
    }
}

void CUIXAutoHideDockBar::OnPaint()
{
    CPaintDC dc(this);
    CUIXMemDC memDC(dc, this);
    CRect rectClient;
    GetClientRect(rectClient);
    CUIXVisualManager::GetInstance()->OnFillBarBackground(&memDC.GetDC(), this, rectClient, rectClient, FALSE);
}
