// The control bars of a frame: its bar list, showing and hiding bars, dock bars along its sides, docking and
// floating bars.
#include "afxwinimpl_.h"

namespace {

// The dock bars in the order the frame makes and searches them: top, bottom, left, right.
const struct {
    UINT nID;
    DWORD dwStyle;
} kDockBars[] = {
    { AFX_IDW_DOCKBAR_TOP, CBRS_TOP },
    { AFX_IDW_DOCKBAR_BOTTOM, CBRS_BOTTOM },
    { AFX_IDW_DOCKBAR_LEFT, CBRS_LEFT },
    { AFX_IDW_DOCKBAR_RIGHT, CBRS_RIGHT },
};

} // namespace

void CFrameWnd::AddControlBar(CControlBar* pBar)
{
    if (m_listControlBars.Find(pBar) == NULL)
        m_listControlBars.AddTail(pBar);
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar)
{
    POSITION pos = m_listControlBars.Find(pBar);
    if (pos != NULL)
        m_listControlBars.RemoveAt(pos);
}

CControlBar* CFrameWnd::GetControlBar(UINT nID)
{
    if (nID == 0)
        return NULL;
    POSITION pos = m_listControlBars.GetHeadPosition();
    while (pos != NULL) {
        CControlBar* pBar = (CControlBar*)m_listControlBars.GetNext(pos);
        if (pBar->m_hWnd != NULL && (UINT)pBar->GetDlgCtrlID() == nID)
            return pBar;
    }
    return NULL;
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    ASSERT(pBar != NULL);
    CFrameWnd* pParentFrame = pBar->GetDockingFrame();
    if (bDelay) {
        pBar->DelayShow(bShow);
        pParentFrame->DelayRecalcLayout();
    } else {
        pBar->SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE |
                                                 (bShow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
        pBar->DelayShow(bShow);   // nothing left to do later
        pParentFrame->RecalcLayout();
    }
    // A floating bar's mini frame is shown while it holds a visible bar.
    if (pBar->IsFloating() && pParentFrame != this) {
        BOOL bAnyVisible = pBar->m_pDockBar->GetDockedVisibleCount() > 0;
        pParentFrame->ShowWindow(bAnyVisible ? SW_SHOWNA : SW_HIDE);
    }
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    ASSERT((dwDockStyle & ~(CBRS_ALIGN_ANY | CBRS_FLOAT_MULTI)) == 0);
    m_pFloatingFrameClass = RUNTIME_CLASS(CMiniDockFrameWnd);
    for (const auto& side : kDockBars) {
        if (!(dwDockStyle & side.dwStyle & CBRS_ALIGN_ANY) || GetControlBar(side.nID) != NULL)
            continue;
        CDockBar* pDockBar = new CDockBar;
        pDockBar->m_bAutoDelete = TRUE;
        if (!pDockBar->Create(this, WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CHILD | WS_VISIBLE | side.dwStyle, side.nID)) {
            delete pDockBar;
            AfxThrowResourceException();
        }
    }
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    CDockBar* pDockBar = nDockBarID != 0 ? DYNAMIC_DOWNCAST(CDockBar, GetControlBar(nDockBarID)) : NULL;
    if (pDockBar == NULL) {
        // The first dock bar on a side the bar accepts.
        for (const auto& side : kDockBars) {
            if (pBar->m_dwDockStyle & side.dwStyle & CBRS_ALIGN_ANY) {
                pDockBar = DYNAMIC_DOWNCAST(CDockBar, GetControlBar(side.nID));
                if (pDockBar != NULL)
                    break;
            }
        }
    }
    ASSERT(pDockBar != NULL);   // EnableDocking on the frame and on the bar, with a common side
    DockControlBar(pBar, pDockBar, lpRect);
}

void CFrameWnd::DockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect)
{
    if (pDockBar == NULL)
        return;
    pDockBar->DockControlBar(pBar, lpRect);
    RecalcLayout();
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle)
{
    if (pBar->IsFloating()) {
        // Already floating: its frame moves.
        CFrameWnd* pMiniFrame = pBar->GetDockingFrame();
        pMiniFrame->SetWindowPos(NULL, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        pMiniFrame->RecalcLayout();
        return;
    }
    CRuntimeClass* pFrameClass = m_pFloatingFrameClass != NULL ? m_pFloatingFrameClass : RUNTIME_CLASS(CMiniDockFrameWnd);
    CMiniDockFrameWnd* pDockFrame = DYNAMIC_DOWNCAST(CMiniDockFrameWnd, pFrameClass->CreateObject());
    if (pDockFrame == NULL || !pDockFrame->Create(this, dwStyle | (pBar->m_dwStyle & CBRS_SIZE_DYNAMIC)))
        AfxThrowResourceException();
    pDockFrame->SetWindowPos(NULL, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pDockFrame->m_wndDockBar.DockControlBar(pBar);
    pDockFrame->RecalcLayout();
    if (pBar->IsVisible())
        pDockFrame->ShowWindow(SW_SHOWNA);
    RecalcLayout();
}

CDockBar* CFrameWnd::CanDock(CRect rect, DWORD dwDockStyle, CDockBar** ppDockBar)
{
    // The first dock bar of an accepted side that the rectangle touches (an empty one counts by its edge).
    for (const auto& side : kDockBars) {
        if (!(dwDockStyle & side.dwStyle & CBRS_ALIGN_ANY))
            continue;
        CDockBar* pDockBar = DYNAMIC_DOWNCAST(CDockBar, GetControlBar(side.nID));
        if (pDockBar == NULL || !pDockBar->IsWindowVisible())
            continue;
        CRect rectBar;
        pDockBar->GetWindowRect(&rectBar);
        if (rectBar.Width() == 0)
            rectBar.right++;
        if (rectBar.Height() == 0)
            rectBar.bottom++;
        if (CRect().IntersectRect(rectBar, rect)) {
            if (ppDockBar != NULL)
                *ppDockBar = pDockBar;
            return pDockBar;
        }
    }
    return NULL;
}
