#include "UIXDockingControlBar.h"

#include "UIXDockManager.h"

IMPLEMENT_DYNCREATE(CUIXDockingControlBar, CUIXControlBar)

BOOL CUIXDockingControlBar::drawNonClientCaption = TRUE;

CUIXDockingControlBar::CUIXDockingControlBar() : mdiTabbed(FALSE)
{
}

void CUIXDockingControlBar::DockToRecentContainer()
{
    CUIXDockManager* pManager = CUIXDockManager::FromFrame(GetDockSiteFrameWnd());
    if (pManager != NULL) {
        pManager->AddControlBar(this, TRUE);
        pManager->DockControlBar(this, 0, NULL);
    }
    ShowWindow(SW_SHOW);
    if (pManager != NULL)
        pManager->AdjustDockingLayout();
}
