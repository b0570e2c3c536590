/*
 * Registers menus by name, optionally by resource id as well, and runs them as popups that report
 * the choice as a return value. Both ways of adding end in the same map insert, and a lookup by
 * name can trace a menu back to its id. Each handle in the id map is also in the name map, so
 * walking the name map alone is enough to destroy them. Showing a menu is independent of the maps:
 * it takes a handle, kept or not.
 */
#include "UIXContextMenuManager.h"

CUIXContextMenuManager* g_pContextMenuMgr = NULL;

CUIXContextMenuManager::~CUIXContextMenuManager()
{
    for (POSITION pos = menusByName.GetStartPosition(); pos != NULL;) {
        CString strName;
        HMENU hMenu = NULL;
        menusByName.GetNextAssoc(pos, strName, hMenu);
        ::DestroyMenu(hMenu);
    }
}

BOOL CUIXContextMenuManager::AddMenu(LPCTSTR lpszName, UINT uiMenuResId)
{
    HMENU hMenu = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(uiMenuResId));
    if (hMenu == NULL)
        return FALSE;
    // The maps did not take the menu, so it is still owned here and has to be destroyed.
    if (!AddMenu(lpszName, hMenu, uiMenuResId)) {
        ::DestroyMenu(hMenu);
        return FALSE;
    }
    return TRUE;
}

BOOL CUIXContextMenuManager::AddMenu(LPCTSTR lpszName, HMENU hMenu, UINT uiMenuResId)
{
    HMENU hExisting = NULL;
    if (lpszName == NULL || hMenu == NULL || menusByName.Lookup(lpszName, hExisting))
        return FALSE;
    menusByName[lpszName] = hMenu;
    if (uiMenuResId != 0)
        menusById[uiMenuResId] = hMenu;
    return TRUE;
}

void CUIXContextMenuManager::ListMenuNames(CStringList& listOfNames) const
{
    listOfNames.RemoveAll();
    for (POSITION pos = menusByName.GetStartPosition(); pos != NULL;) {
        CString strName;
        HMENU hMenu = NULL;
        menusByName.GetNextAssoc(pos, strName, hMenu);
        listOfNames.AddTail(strName);
    }
}

HMENU CUIXContextMenuManager::FindMenuByName(LPCTSTR lpszName, UINT* puiOrigResID) const
{
    HMENU hMenu = NULL;
    if (lpszName == NULL || !menusByName.Lookup(lpszName, hMenu))
        return NULL;
    if (puiOrigResID != NULL) {
        *puiOrigResID = 0;
        // There is no reverse map, so the ids are walked until one holds the same handle.
        for (POSITION pos = menusById.GetStartPosition(); pos != NULL;) {
            UINT uiId = 0;
            HMENU hById = NULL;
            menusById.GetNextAssoc(pos, uiId, hById);
            if (hById == hMenu) {
                *puiOrigResID = uiId;
                break;
            }
        }
    }
    return hMenu;
}

UINT CUIXContextMenuManager::TrackPopupMenu(HMENU hMenu, int x, int y, CWnd* pWndOwner, BOOL bRightAlign)
{
    // TPM_RETURNCMD makes the choice come back as the result and TPM_NONOTIFY keeps menu
    // notifications from the owner, so ShowPopupMenu has to pass the command on itself.
    const UINT nFlags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON | (bRightAlign ? TPM_RIGHTALIGN : 0);
    return (UINT)::TrackPopupMenu(hMenu, nFlags, x, y, 0, pWndOwner->GetSafeHwnd(), NULL);
}

BOOL CUIXContextMenuManager::ShowPopupMenu(HMENU hMenu, int x, int y, CWnd* pWndOwner, BOOL /*bOwnMessage*/,
                                           BOOL /*bPopupMenu*/, BOOL bRightAlign)
{
    const UINT nCommand = TrackPopupMenu(hMenu, x, y, pWndOwner, bRightAlign);
    // Posted, not sent: the owner runs the command after this call has returned.
    if (nCommand != 0 && pWndOwner->GetSafeHwnd() != NULL)
        pWndOwner->PostMessage(WM_COMMAND, nCommand);
    return TRUE;
}
