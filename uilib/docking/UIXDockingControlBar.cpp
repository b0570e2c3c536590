#include "UIXDockingControlBar.h"

#include "UIXDockManager.h"
#include "UIXGlobalUtils.h"

IMPLEMENT_DYNCREATE(CUIXDockingControlBar, CUIXControlBar)

BOOL CUIXDockingControlBar::drawNonClientCaption = TRUE;

CUIXDockingControlBar::CUIXDockingControlBar() : mdiTabbed(FALSE)
{
}

void CUIXDockingControlBar::DockToRecentContainer()
{
    CUIXDockManager* pManager = CUIXGlobalUtils::FindDockManager(GetDockSiteFrameWnd());
    if (pManager != NULL) {
        pManager->AddControlBar(this, TRUE);
        pManager->DockControlBar(this, 0, NULL);
    }
    ShowWindow(SW_SHOW);
    if (pManager != NULL)
        pManager->AdjustDockingLayout();
}
