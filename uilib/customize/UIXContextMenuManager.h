// The library's context-menu manager: shows popup menus on a right click for the library's windows. The library
// reaches it through one process-wide pointer, NULL until the application (or a test) installs a manager; every
// caller tests the pointer first. This first cut tracks a menu handle and shows one for an owner.
//   CUIXContextMenuManager, g_pContextMenuMgr
#pragma once
#include <afxwin.h>

class CUIXContextMenuManager : public CObject
{
public:
    CUIXContextMenuManager() = default;
    virtual ~CUIXContextMenuManager() = default;

    // Shows the menu at the screen point and waits for the choice: the chosen command, 0 when none.
    virtual UINT TrackPopupMenu(HMENU hMenu, int x, int y, CWnd* pWndOwner, BOOL bRightAlign = FALSE);
    // Shows the menu at the screen point; the chosen command goes to the owner as WM_COMMAND. FALSE when the
    // menu could not be shown.
    virtual BOOL ShowPopupMenu(HMENU hMenu, int x, int y, CWnd* pWndOwner, BOOL bOwnMessage = FALSE,
                               BOOL bPopupMenu = TRUE, BOOL bRightAlign = FALSE);
};

extern CUIXContextMenuManager* g_pContextMenuMgr;
