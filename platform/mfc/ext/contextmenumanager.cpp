// CContextMenuManager: context menus loaded from resources and kept under a name.
#include "afxcontextmenumanager.h"

// Keeps loaded menu resources in m_menus by resource id, each with a name, and answers the first
// popup inside a resource to lookups by either. The manager owns the loaded menus, so a popup it
// handed out is valid only as long as the manager lives.
CContextMenuManager* afxContextMenuManager = NULL;

CContextMenuManager::CContextMenuManager()
{
}

CContextMenuManager::~CContextMenuManager()
{
    // Destroying the loaded menu destroys its popups with it.
    for (auto& item : m_menus)
        ::DestroyMenu(item.second.hResourceMenu);
}

BOOL CContextMenuManager::AddMenu(LPCTSTR lpszName, UINT uiMenuResId)
{
    ASSERT(lpszName != NULL);
    // A second menu under the same id is refused and the first stays. Names are not compared, so
    // two ids may share one.
    if (lpszName == NULL || m_menus.count(uiMenuResId) != 0)
        return FALSE;
    HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCE(uiMenuResId), RT_MENU);
    HMENU hMenu = ::LoadMenu(hInst, MAKEINTRESOURCE(uiMenuResId));
    if (hMenu == NULL)
        return FALSE;
    // Lookups answer the first popup, so a resource without one is of no use and is freed at once.
    if (::GetSubMenu(hMenu, 0) == NULL) {
        ::DestroyMenu(hMenu);
        return FALSE;
    }
    m_menus[uiMenuResId] = MenuEntry{ hMenu, lpszName };
    return TRUE;
}

BOOL CContextMenuManager::AddMenu(UINT uiMenuNameResId, UINT uiMenuResId)
{
    CString strName;
    return strName.LoadString(uiMenuNameResId) && AddMenu(strName, uiMenuResId);
}

HMENU CContextMenuManager::GetMenuById(UINT nMenuResId) const
{
    auto it = m_menus.find(nMenuResId);
    return it != m_menus.end() ? ::GetSubMenu(it->second.hResourceMenu, 0) : NULL;
}

HMENU CContextMenuManager::GetMenuByName(LPCTSTR lpszName, UINT* puiOrigResID) const
{
    for (const auto& item : m_menus) {
        if (item.second.strName.CompareNoCase(lpszName) == 0) {
            if (puiOrigResID != NULL)
                *puiOrigResID = item.first;
            return ::GetSubMenu(item.second.hResourceMenu, 0);
        }
    }
    return NULL;
}
