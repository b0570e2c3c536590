// afxcontextmenumanager.h - the application's context menus, registered by name.
//   CContextMenuManager
#pragma once

#include "afxwin.h"

#include <map>

class CContextMenuManager : public CObject
{
public:
    CContextMenuManager();
    virtual ~CContextMenuManager();   // destroys the menus it loaded

    // Loads menu resource uiMenuResId and keeps its first popup under the name. FALSE when the resource
    // has no popup or the id is taken.
    BOOL AddMenu(LPCTSTR lpszName, UINT uiMenuResId);
    BOOL AddMenu(UINT uiMenuNameResId, UINT uiMenuResId);

    HMENU GetMenuById(UINT nMenuResId) const;
    HMENU GetMenuByName(LPCTSTR lpszName, UINT* puiOrigResID = NULL) const;

protected:
    struct MenuEntry
    {
        HMENU hResourceMenu;   // the loaded resource; its first popup is the context menu
        CString strName;
    };
    std::map<UINT, MenuEntry> m_menus;
};

extern CContextMenuManager* afxContextMenuManager;
