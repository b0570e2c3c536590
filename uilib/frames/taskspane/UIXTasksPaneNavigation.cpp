// The tasks pane's navigation toolbar and its pages menu.
#include "UIXTasksPane.h"

#include "UIXGlobalData.h"
#include "UIXTasksPaneMenuButton.h"
#include "UIXTasksPaneNavigateButton.h"
#include "UIXTasksPanePage.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

namespace {

// Images of the toolbar strips: back, forward, home, close.
enum { kImageBack = 0, kImageForward = 1, kImageHome = 2, kImageClose = 3 };
const DWORD kToolbarStyle = WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM |
                            CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_HIDE_INPLACE;

} // namespace

BOOL CUIXTasksPane::CreateNavigationToolbar()
{
    if (GetSafeHwnd() == NULL || !navigationToolbar.Create(this, kToolbarStyle, 1))
        return FALSE;
    navigationToolbar.SetBarStyle(navigationToolbar.GetBarStyle() & ~CBRS_GRIPPER);
    navigationToolbar.SetOwner(this);
    navigationToolbar.RouteCommandsViaFrame = FALSE;

    const BOOL bLarge = g_uixGlobalData.useHighColorImages && g_uixGlobalData.bitsPerPixel >= 16 &&
                        !CUIXVisualManager::IsHighContrastMode();
    const CSize sizeImage = bLarge ? CSize(16, 16) : CSize(12, 12);
    CSize sizeButton = sizeImage + CSize(4, 4);
    const double dblScale = g_uixGlobalData.dpiScalingOn ? g_uixGlobalData.dpiScale : 1.0;
    if (dblScale != 1.0)
        sizeButton = CSize((int)(sizeButton.cx * dblScale + 0.5), (int)(sizeButton.cy * dblScale + 0.5));
    navigationToolbar.SetLockedSizes(sizeButton, sizeImage);
    navigationToolbar.LoadBitmap(bLarge ? IDB_UIX_TASKSPANE_TOOLS_LARGE : IDB_UIX_TASKSPANE_TOOLS, 0, 0, TRUE);

    CString strBack, strForward, strHome, strClose, strCaption;
    strBack.LoadString(IDS_UIX_BACK);
    strForward.LoadString(IDS_UIX_TASKSPANE_FORWARD);
    strHome.LoadString(IDS_UIX_TASKSPANE_HOME);
    strClose.LoadString(IDS_UIX_TASKSPANE_CLOSE);
    strCaption.LoadString(IDS_UIX_TASKSPANE_CAPTION);
    navigationToolbar.RemoveAllButtons();
    navigationToolbar.InsertButton(new CUIXTasksPaneNavigateButton(IDS_UIX_BACK, kImageBack, strBack));
    navigationToolbar.InsertButton(new CUIXTasksPaneNavigateButton(IDS_UIX_TASKSPANE_FORWARD, kImageForward,
                                                                    strForward));
    navigationToolbar.InsertButton(new CUIXTasksPaneNavigateButton(IDS_UIX_TASKSPANE_HOME, kImageHome, strHome));
    navigationToolbar.InsertSeparator();
    // The button names the page shown; the pages menu it drops is made when it opens (the pane rebuilds its
    // menu whenever the pages change).
    navigationToolbar.InsertButton(new CUIXTasksPaneMenuButton(NULL, strCaption));
    navigationToolbar.InsertButton(new CUIXTasksPaneNavigateButton(IDS_UIX_TASKSPANE_CLOSE, kImageClose, strClose));
    return TRUE;
}

HMENU CUIXTasksPane::CreatePagesMenu()
{
    HMENU hMenu = ::CreatePopupMenu();
    int nPage = 0;
    for (POSITION pos = pages.GetHeadPosition(); pos != NULL; nPage++) {
        const CUIXTasksPanePage* pPage = (const CUIXTasksPanePage*)pages.GetNext(pos);
        UINT nFlags = MF_STRING;
        if (nPage == GetActivePage())
            nFlags |= MF_CHECKED;
        ::AppendMenu(hMenu, nFlags, IDS_UIX_TASKSPANE_OTHER, pPage->name);
    }
    return hMenu;
}

BOOL CUIXTasksPane::IsNavigationToolbarShown() const
{
    return (useNavigationToolbar || IsCaptionHidden()) && GetPageCount() >= 2;
}

// As the caption's close button: the pane is hidden and its dock site laid out without it.
void CUIXTasksPane::OnClose()
{
    ShowBar(FALSE, FALSE, FALSE);
}
