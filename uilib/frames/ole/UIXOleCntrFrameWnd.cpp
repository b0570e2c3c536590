/*
 * Gives the container's frame window a dock manager of its own for the server's bars, and keeps
 * the border space the server holds there in step with those bars. Calls that manage bars are
 * handed on to the dock manager. Showing, docking, removing and resizing then go through
 * AdjustDockingLayout, which reaches the server document by way of the in-place frame.
 * RecalcLayout ties the negotiation, the dock manager's layout and the in-place frame's layout
 * together, under a flag that stops it from re-entering itself.
 */
#include "UIXOleCntrFrameWnd.h"

#include "UIXBaseControlBar.h"
#include "UIXMiniFrameWnd.h"
#include "UIXOleIPFrameWnd.h"
#include "UIXToolBar.h"

#include <afxpriv.h>

#include <vector>

IMPLEMENT_DYNAMIC(CUIXOleCntrFrameWnd, COleCntrFrameWnd)

BEGIN_MESSAGE_MAP(CUIXOleCntrFrameWnd, COleCntrFrameWnd)
    ON_WM_SIZE()
    ON_WM_SIZING()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CUIXOleCntrFrameWnd::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CUIXOleCntrFrameWnd::CUIXOleCntrFrameWnd(COleIPFrameWnd* pInPlaceFrame) : COleCntrFrameWnd(pInPlaceFrame)
{
}

CUIXOleCntrFrameWnd::~CUIXOleCntrFrameWnd()
{
    for (POSITION pos = m_dockManager.m_lstMiniFrames.GetHeadPosition(); pos != NULL;) {
        CUIXMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, m_dockManager.m_lstMiniFrames.GetNext(pos));
        if (pMiniFrame != NULL && pMiniFrame->GetSafeHwnd() != NULL)
            pMiniFrame->DestroyWindow();
    }
    if (m_hWnd != NULL) {
        // The handles are copied first because destroying a window breaks a walk along its
        // siblings. Each is tested again before its turn, since destroying an earlier one may have
        // taken it along or given it another parent.
        std::vector<HWND> children;
        for (HWND hChild = ::GetTopWindow(m_hWnd); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
            children.push_back(hChild);
        for (HWND hChild : children)
            if (::IsWindow(hChild) && ::GetParent(hChild) == m_hWnd)
                ::DestroyWindow(hChild);
    }
    // A toolbar whose window went with the container keeps no place in the list of toolbars.
    CObList& toolbars = CUIXToolBar::AllToolbars;
    for (POSITION pos = toolbars.GetHeadPosition(); pos != NULL;) {
        // GetNext moves pos on before the entry is removed, so the walk never steps from a freed
        // node. A toolbar with a null handle finds no window either and is dropped too.
        POSITION posCurrent = pos;
        CUIXToolBar* pToolBar = (CUIXToolBar*)toolbars.GetNext(pos);
        if (CWnd::FromHandlePermanent(pToolBar->GetSafeHwnd()) == NULL)
            toolbars.RemoveAt(posCurrent);
    }
}

BOOL CUIXOleCntrFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // The dock manager gets its frame here, before the window exists, so m_hWnd is still null
    // during this call.
    m_dockManager.Create(this);
    return CFrameWnd::PreCreateWindow(cs);
}

void CUIXOleCntrFrameWnd::RecalcLayout(BOOL bNotify)
{
    // The in-place frame's layout lays its container's frame out again: one pass at a time.
    if (m_bInRecalcLayout)
        return;
    m_bInRecalcLayout = TRUE;
    // Border space is negotiated before the dock manager lays out its bars, and the in-place frame
    // follows last. A nested call made meanwhile returns at once and is not queued.
    AdjustDockingLayout();
    m_dockManager.AdjustDockingLayout();
    m_dockManager.RecalcLayout(bNotify);
    CUIXOleIPFrameWnd::PlacePreviewView(this, m_dockManager);
    if (m_pInPlaceFrame != NULL)
        m_pInPlaceFrame->RecalcLayout(bNotify);
    m_bInRecalcLayout = FALSE;
}

BOOL CUIXOleCntrFrameWnd::ShowControlBars(BOOL bShow)
{
    BOOL bResult = m_dockManager.ShowControlBars(bShow);
    AdjustDockingLayout();
    return bResult;
}

// Does nothing without an in-place frame or when its active document is not a COleServerDoc. TRUE
// tells OnResizeBorder that the frame window is meant, not a document window.
void CUIXOleCntrFrameWnd::AdjustDockingLayout(HDWP /*hdwp*/)
{
    COleServerDoc* pDoc =
        m_pInPlaceFrame != NULL ? DYNAMIC_DOWNCAST(COleServerDoc, m_pInPlaceFrame->GetActiveDocument()) : NULL;
    if (pDoc != NULL)
        pDoc->OnResizeBorder(NULL, NULL, TRUE);
}

BOOL CUIXOleCntrFrameWnd::OnMoveMiniFrame(CWnd* pFrame)
{
    return m_dockManager.OnMoveMiniFrame(pFrame);
}

// Only registers the bar: unlike DockControlBar, it does not ask for border space.
BOOL CUIXOleCntrFrameWnd::AddControlBar(CUIXBaseControlBar* pControlBar, BOOL bTail)
{
    return m_dockManager.AddControlBar(pControlBar, bTail, FALSE, FALSE);
}

BOOL CUIXOleCntrFrameWnd::InsertControlBar(CUIXBaseControlBar* pControlBar, CUIXBaseControlBar* pTarget, BOOL bAfter)
{
    return m_dockManager.InsertControlBar(pControlBar, pTarget, bAfter);
}

void CUIXOleCntrFrameWnd::RemoveControlBarFromDockManager(CUIXBaseControlBar* pControlBar, BOOL bDestroy,
                                                          BOOL bAdjustLayout, BOOL bAutoHide,
                                                          CUIXBaseControlBar* pBarReplacement)
{
    m_dockManager.RemoveControlBar(pControlBar, bDestroy, bAdjustLayout, bAutoHide, pBarReplacement);
    // Runs after the removal and does not touch pControlBar, which bDestroy may have ended.
    AdjustDockingLayout();
}

void CUIXOleCntrFrameWnd::DockControlBar(CUIXBaseControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    m_dockManager.DockControlBar(pBar, nDockBarID, lpRect);
    AdjustDockingLayout();
}

CUIXBaseControlBar* CUIXOleCntrFrameWnd::ControlBarFromPoint(CPoint point, int nSensitivity, bool bExactBar,
                                                             CRuntimeClass* pRTCBarType) const
{
    return m_dockManager.ControlBarFromPoint(point, nSensitivity, bExactBar, pRTCBarType, FALSE, NULL);
}

BOOL CUIXOleCntrFrameWnd::IsPointNearDockBar(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge) const
{
    return m_dockManager.IsPointNearDockSite(point, dwBarAlignment, bOuterEdge);
}

void CUIXOleCntrFrameWnd::UpdateBarsCmdUI()
{
    m_dockManager.SendMessageToMiniFrames(WM_IDLEUPDATECMDUI, 0, 0);
    for (POSITION pos = m_dockManager.m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CWnd* pBar = (CWnd*)m_dockManager.m_lstControlBars.GetNext(pos);
        // Only the bar's descendants get the message, not the bar itself; TRUE disables commands
        // that have no handler.
        if (pBar->GetSafeHwnd() != NULL)
            pBar->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, FALSE);
    }
}

void CUIXOleCntrFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CFrameWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED)
        AdjustDockingLayout();
}

void CUIXOleCntrFrameWnd::OnSizing(UINT fwSide, LPRECT pRect)
{
    CFrameWnd::OnSizing(fwSide, pRect);
    // The window still has its old size during WM_SIZING, so the proposed rectangle can be
    // compared with it: 400x300 becoming 420x300 negotiates again, an unchanged size does not.
    CRect rectWindow;
    GetWindowRect(rectWindow);
    const CRect rectNew(pRect);
    if (rectNew.Width() != rectWindow.Width() || rectNew.Height() != rectWindow.Height())
        AdjustDockingLayout();
}

LRESULT CUIXOleCntrFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    COleCntrFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
    UpdateBarsCmdUI();
    return 0;
}
