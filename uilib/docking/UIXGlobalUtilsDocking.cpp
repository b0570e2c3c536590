// The global utilities that know the docking framework: finding the dock manager of a window, moving bars to a
// new parent and forcing a frame's layout.
#include "UIXGlobalUtils.h"

#include "UIXBaseControlBar.h"
#include "UIXDockManager.h"
#include "UIXFrameWnd.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMiniFrameWnd.h"
#include "UIXSlider.h"

#include <afxdlgs.h>

// Climbs from a window to the frame whose dock manager serves it. Only mini frames are passed
// through; a dialog, property sheet or other kind of window ends the search with NULL, so callers
// start from a frame and not from a pane inside it.
CUIXDockManager* CUIXGlobalUtils::FindDockManager(CWnd* pWnd)
{
    while (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) {
        if (CUIXFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pWnd))
            return pFrame->GetDockManager();
        if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pWnd))
            return pMDIFrame->GetDockManager();
        if (CUIXMDIChildWnd* pMDIChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, pWnd))
            return pMDIChild->GetDockManager();
        if (pWnd->IsKindOf(RUNTIME_CLASS(CDialog)) || pWnd->IsKindOf(RUNTIME_CLASS(CPropertySheet))) {
            // A side effect of the search: meeting a dialog or property sheet that is the main
            // window marks the application as dialog based.
            if (pWnd == AfxGetMainWnd())
                g_uixGlobalUtils.isDialogApp = TRUE;
            return NULL;
        }
        CUIXMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, pWnd);
        if (pMiniFrame == NULL)
            return NULL;
        if (pMiniFrame->GetDockManager() != NULL)
            return pMiniFrame->GetDockManager();
        // A mini frame that stores none is served by the window it was created for.
        CWnd* pNext = g_uixGlobalUtils.useRecordedParent ? CWnd::FromHandle(pMiniFrame->GetParentWndHandle())
                                                         : pMiniFrame->GetParent();
        // A mini frame that names itself as parent would otherwise keep the loop running forever.
        if (pNext == pWnd)
            return NULL;
        pWnd = pNext;
    }
    return NULL;
}

void CUIXGlobalUtils::ReparentBars(const CObList& lstBars, CWnd* pWndNewParent, BOOL bVisibleOnly)
{
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
        CWnd* pBar = DYNAMIC_DOWNCAST(CWnd, lstBars.GetNext(pos));
        if (pBar == NULL || pBar->GetSafeHwnd() == NULL || (bVisibleOnly && !pBar->IsWindowVisible()))
            continue;
        // Sliders only change parent; their position and visibility are left alone.
        if (pBar->IsKindOf(RUNTIME_CLASS(CUIXSlider))) {
            pBar->SetParent(pWndNewParent);
            continue;
        }
        // The bar keeps its place on the screen in the new parent.
        CRect rect;
        // The rectangle is taken in screen coordinates before the move and converted with the new
        // parent afterwards. A bar at screen (300, 200) whose new parent's client area starts at
        // (250, 180) lands at (50, 20).
        pBar->GetWindowRect(rect);
        pBar->ShowWindow(SW_HIDE);
        pBar->SetParent(pWndNewParent);
        pWndNewParent->ScreenToClient(rect);
        pBar->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE);
        pBar->ShowWindow(SW_SHOWNOACTIVATE);
    }
}

void CUIXGlobalUtils::ForceAdjustLayout(CUIXDockManager* pDockManager, BOOL bForce, BOOL bForceInvisible,
                                        BOOL bFrameChanged)
{
    // Unless forced, the layout runs only while g_uixKeepPaneMinimumSize is set.
    if (pDockManager == NULL || (!bForce && !g_uixKeepPaneMinimumSize))
        return;
    CFrameWnd* pFrame = pDockManager->GetDockSiteFrameWnd();
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL || (!pFrame->IsWindowVisible() && !bForceInvisible))
        return;
    g_uixGlobalUtils.frameWasMaximized = (pFrame->GetStyle() & WS_MAXIMIZE) != 0;
    CRect rect;
    pFrame->GetWindowRect(rect);
    const UINT nFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    pFrame->SendMessage(WM_SETREDRAW, FALSE);
    // Setting an unchanged size would bring no WM_SIZE, so the frame grows by one pixel and
    // shrinks back, for example 800 x 600 to 801 x 601 and back. Both steps happen with redrawing
    // off, so the detour isn't painted.
    pFrame->SetWindowPos(NULL, 0, 0, rect.Width() + 1, rect.Height() + 1, nFlags);
    pFrame->SetWindowPos(NULL, 0, 0, rect.Width(), rect.Height(), nFlags);
    pFrame->SendMessage(WM_SETREDRAW, TRUE);
    if (bFrameChanged)
        pFrame->SetWindowPos(NULL, 0, 0, 0, 0, nFlags | SWP_NOSIZE | SWP_FRAMECHANGED);
    // Turning redraw back on doesn't repaint what changed meanwhile, so the frame and all its
    // children are redrawn here at once.
    pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
}
