// Tear-off ids of popup menus: a submenu that can be torn off into a floating bar carries its id in its item
// text (character 1, the id in decimal, character 1), and each id of the manager's range counts how many menu
// buttons use it. Only a host creates the manager and gives it its range; the library reaches it through
// g_pTearOffIdManager and skips every use while it is NULL.
//   CUIXTearOffIdManager
#pragma once
#include <afxwin.h>
#include <afxtempl.h>

class CUIXTearOffIdManager : public CObject
{
public:
    CUIXTearOffIdManager() {}
    virtual ~CUIXTearOffIdManager() {}

    // The ids from uiFirst to uiLast (both included) are handed out; every one is free. FALSE for an empty or
    // reversed range, which leaves the manager without ids.
    BOOL Initialize(UINT uiFirst, UINT uiLast);

    // The text with the id in front of it.
    static void BuildItemText(UINT uiId, CString& strText);
    // The id at the start of the text; the text keeps what follows its last id mark. 0 when the text carries
    // none.
    static UINT ParseItemText(CString& strText);
    // The lowest free id, now counted once; 0 when there is no range or no free id.
    UINT GetFreeId();
    // Counts an id of the range into or out of use, never below zero; ids outside the range are ignored.
    void SetInUse(UINT uiId, BOOL bInUse);
    // With a menu frees the ids its items and submenus carry, whatever their counts; without one frees every id.
    void Reset(HMENU hMenu);
    // Gives every tear-off popup item (a popup with the menu-bar break flag) that has no id yet a free id in its
    // text, submenus included.
    void SetupMenu(HMENU hMenu);
    int GetUseCount(UINT uiId) const;

    UINT FirstId = 0;
    UINT LastId = 0;

private:
    BOOL IsInRange(UINT uiId) const { return FirstId != 0 && LastId != 0 && uiId >= FirstId && uiId <= LastId; }
    // FALSE when the ids ran out: the rest of the menu is left as it is.
    BOOL SetupItems(HMENU hMenu);

    // Entry i counts the users of FirstId + i.
    CArray<int, int> useCounts;
};

extern CUIXTearOffIdManager* g_pTearOffIdManager;
