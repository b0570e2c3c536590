// Tear-off ids of popup menus: a submenu that can be torn off into a floating bar carries its id in its item
// text (character 1, the id in decimal, character 1), and each id counts how many menu buttons use it. Only a
// host creates the manager; the library reaches it through g_pTearOffIdManager and skips every use while it is
// NULL.
//   CUIXTearOffIdManager
#pragma once
#include <afxwin.h>
#include <afxtempl.h>

class CUIXTearOffIdManager : public CObject
{
public:
    CUIXTearOffIdManager() {}
    virtual ~CUIXTearOffIdManager() {}

    // The text with the id in front of it.
    static void BuildItemText(UINT uiId, CString& strText);
    // The id at the start of the text, taken out of it; 0 when the text carries none.
    static UINT ParseItemText(CString& strText);
    // Counts the id into or out of use, never below zero.
    void SetInUse(UINT uiId, BOOL bInUse);
    // With a menu frees the ids its items and submenus carry; without one frees every id.
    void Reset(HMENU hMenu);
    int GetUseCount(UINT uiId) const;

private:
    CMap<UINT, UINT, int, int> useCounts;
};

extern CUIXTearOffIdManager* g_pTearOffIdManager;
