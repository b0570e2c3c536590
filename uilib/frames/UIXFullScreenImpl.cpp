// The full-screen state.
#include "UIXFullScreenImpl.h"

#include "UIXFrameImpl.h"
#include "UIXFrameWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMenuBar.h"
#include "UIXMiniFrameWnd.h"
#include "UIXRibbonBar.h"
#include "UIXToolBar.h"
#include "UIXWorkspace.h"

CUIXFullScreenImpl::CUIXFullScreenImpl(CUIXFrameImpl* pFrameImpl)
    : fullScreenRect(0, 0, 0, 0), fullScreenBar(NULL), fullScreen(FALSE), showMenuBar(TRUE), menuBarWasVisible(FALSE),
      normalRect(0, 0, 0, 0), frameImpl(pFrameImpl), commandId((UINT)-1)
{
}

CUIXFullScreenImpl::~CUIXFullScreenImpl()
{
    delete fullScreenBar;
}

void CUIXFullScreenImpl::OnGetMinMaxInfo(MINMAXINFO* lpMMI) const
{
    if (!fullScreen)
        return;
    // The track size is raised with the maximum size, as it would otherwise still cap the frame. A
    // rectangle from (-8, -31) to (1928, 1088) allows 1936 by 1119.
    lpMMI->ptMaxTrackSize = lpMMI->ptMaxSize = CPoint(fullScreenRect.Width(), fullScreenRect.Height());
}

void CUIXFullScreenImpl::RestoreState(CFrameWnd* pFrame)
{
    if (commandId == (UINT)-1 || pFrame == NULL)
        return;

    if (fullScreenBar != NULL) {
        // A floating bar goes with its mini frame, whose destruction takes the child windows
        // along; a bar without one destroys its own window.
        CUIXMiniFrameWnd* pMiniFrame = fullScreenBar->GetParentMiniFrame(TRUE);
        if (pMiniFrame != NULL)
            pMiniFrame->DestroyWindow();
        else if (fullScreenBar->GetSafeHwnd() != NULL)
            fullScreenBar->DestroyWindow();
        delete fullScreenBar;
        // Cleared so that the destructor does not delete the bar a second time.
        fullScreenBar = NULL;
    }
    // The flag must fall before the frame is resized, or OnGetMinMaxInfo would still apply the
    // full-screen limits.
    fullScreen = FALSE;

    pFrame->SetWindowPos(NULL, normalRect.left, normalRect.top, normalRect.Width(), normalRect.Height(),
                         SWP_NOZORDER);

    CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pFrame);
    CUIXFrameWnd* pSDIFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pFrame);
    // The bars come back from the saved state in one repaint.
    pFrame->SendMessage(WM_SETREDRAW, FALSE);
    if (CUIXWorkspace::GetInstance() != NULL) {
        if (pMDIFrame != NULL)
            UIXLoadFrameStateThroughWorkspace(pMDIFrame, regSection);
        else if (pSDIFrame != NULL)
            UIXLoadFrameStateThroughWorkspace(pSDIFrame, regSection);
    }
    // Turning redraw on again paints nothing by itself, hence the explicit redraw of the frame and
    // its children.
    pFrame->SendMessage(WM_SETREDRAW, TRUE);
    pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);

    CUIXMenuBar* pMenuBar = frameImpl != NULL ? frameImpl->GetMenuBar() : NULL;
    // The menu bar is shown again only when the mode hid it and it was visible before.
    if (pMenuBar != NULL && !showMenuBar && menuBarWasVisible) {
        if (pSDIFrame != NULL)
            pSDIFrame->ShowControlBar(pMenuBar, TRUE, FALSE, FALSE);
        else
            pMenuBar->ShowBar(TRUE, FALSE, FALSE);
        if (pMenuBar->IsFloating())
            pFrame->SetFocus();
    }
    // Runs after the step above, so a menu bar in this mode ends up hidden even if it was just
    // shown.
    if (pMenuBar != NULL && pMenuBar->IsAltRevealMode())
        pMenuBar->ShowBar(FALSE, FALSE, FALSE);

    if (pMDIFrame != NULL && pMDIFrame->AreMDITabs())
        pMDIFrame->GetClientArea().UpdateTabs();

    CUIXRibbonBar* pRibbon = frameImpl != NULL ? frameImpl->ribbonBar : NULL;
    if (pRibbon != NULL && pRibbon->GetSafeHwnd() != NULL && pRibbon->IsVisible() &&
        pRibbon->IsReplaceFrameCaption()) {
        frameImpl->OnChangeVisualManager();
        pRibbon->DWMCompositionChanged();
        return;
    }
    // SWP_FRAMECHANGED makes the system recalculate the non-client area while size, place and
    // order stay.
    if (pRibbon != NULL && !pRibbon->IsVisible() && pFrame->IsZoomed())
        pFrame->SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
    if (frameImpl != NULL)
        frameImpl->OnChangeVisualManager();
}
