// The library's context-menu manager: shows popup menus on a right click for the library's windows. The library
// reaches it through one process-wide pointer, NULL until the application (or a test) installs a manager; every
// caller tests the pointer first. It keeps the application's context menus under their names and resource ids,
// tracks a menu handle and shows one for an owner.
//   CUIXContextMenuManager, g_pContextMenuMgr
#pragma once
#include <afxwin.h>
#include <afxtempl.h>

class CUIXContextMenuManager : public CObject
{
public:
    CUIXContextMenuManager() = default;
    // Destroys the menus it keeps.
    virtual ~CUIXContextMenuManager();

    // Loads the menu resource and keeps it under the name and the id; FALSE when it cannot be loaded or the
    // name is taken.
    BOOL AddMenu(LPCTSTR lpszName, UINT uiMenuResId);
    // Keeps a menu the caller made under the name, and under the id when it is not 0; the manager destroys it.
    BOOL AddMenu(LPCTSTR lpszName, HMENU hMenu, UINT uiMenuResId = 0);
    // Empties the list, then appends every name kept, in the map's order.
    void ListMenuNames(CStringList& listOfNames) const;
    // The menu kept under the name (case-sensitive), NULL when there is none (the id is then left as it was);
    // the id becomes the resource id it was loaded from, 0 when it was kept by name only.
    HMENU FindMenuByName(LPCTSTR lpszName, UINT* puiOrigResID = NULL) const;

    // Shows the menu at the screen point and waits for the choice: the chosen command, 0 when none.
    virtual UINT TrackPopupMenu(HMENU hMenu, int x, int y, CWnd* pWndOwner, BOOL bRightAlign = FALSE);
    // Shows the menu at the screen point; the chosen command goes to the owner as WM_COMMAND. FALSE when the
    // menu could not be shown.
    virtual BOOL ShowPopupMenu(HMENU hMenu, int x, int y, CWnd* pWndOwner, BOOL bOwnMessage = FALSE,
                               BOOL bPopupMenu = TRUE, BOOL bRightAlign = FALSE);

private:
    CMap<UINT, UINT, HMENU, HMENU> menusById;
    CMap<CString, LPCTSTR, HMENU, HMENU> menusByName;
};

extern CUIXContextMenuManager* g_pContextMenuMgr;
