// What the guide's ribbon program keeps of its ribbon across a restart, with the calls the library has: the library
// saves none of the ribbon's state itself. Kept under a registry path of the current user: the quick access
// toolbar's commands (read one by one, added again at the next start), the ribbon minimised or not, shown or
// hidden, and the tabs the user hid (the customization state's list; a program that lets the user hide panels or
// rename tabs and panels keeps the state's other lists the same way). The frame saves when it closes and loads at
// the end of OnCreate, once every element the saved state names is made.
#pragma once

#include "UIXRegistryScope.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonQuickAccessToolbar.h"

#include <afxwin.h>

inline void SaveRibbonState(CUIXRibbonBar& ribbon, LPCTSTR lpszProfile)
{
    CUIXRegistryScope scope;
    CUIXRegistry& reg = scope.CreateRegistry(FALSE, FALSE);
    if (!reg.CreateKey(lpszProfile))
        return;
    CDWordArray commands;
    for (int i = 0; i < ribbon.quickAccessToolbar.GetCommandCount(); i++)
        commands.Add(ribbon.quickAccessToolbar.GetButton(i)->GetID());
    reg.WriteCollection(_T("QuickAccess"), commands);
    CDWordArray hiddenTabs;
    for (int i = 0; i < ribbon.customizationState.hiddenCategories.GetSize(); i++)
        hiddenTabs.Add((DWORD)ribbon.customizationState.hiddenCategories[i]);
    reg.WriteCollection(_T("HiddenTabs"), hiddenTabs);
    reg.WriteInt(_T("Minimized"), (ribbon.hideFlags & CUIXRibbonBar::hideElements) != 0);
    reg.WriteInt(_T("Shown"), (ribbon.GetStyle() & WS_VISIBLE) != 0);
}

// The frame is a library frame (CUIXFrameWnd or CUIXMDIFrameWnd), which shows and hides its bars.
template <class FRAME>
void LoadRibbonState(FRAME& frame, CUIXRibbonBar& ribbon, LPCTSTR lpszProfile)
{
    CUIXRegistryScope scope;
    CUIXRegistry& reg = scope.CreateRegistry(FALSE, TRUE);
    if (!reg.Open(lpszProfile))
        return;
    CDWordArray commands;
    if (reg.ReadDWordArray(_T("QuickAccess"), commands)) {
        while (ribbon.quickAccessToolbar.GetCommandCount() > 0)
            ribbon.quickAccessToolbar.RemoveCommand(0);
        // A command this version no longer has is left out.
        for (INT_PTR i = 0; i < commands.GetSize(); i++)
            if (CUIXBaseRibbonElement* pElement = ribbon.FindByID(commands[i], FALSE, TRUE))
                ribbon.quickAccessToolbar.Add(pElement);
    }
    CDWordArray hiddenTabs;
    if (reg.ReadDWordArray(_T("HiddenTabs"), hiddenTabs)) {
        ribbon.customizationState.hiddenCategories.RemoveAll();
        for (INT_PTR i = 0; i < hiddenTabs.GetSize(); i++)
            ribbon.customizationState.hiddenCategories.Add((int)hiddenTabs[i]);
    }
    int nMinimized = 0;
    if (reg.ReadNumber(_T("Minimized"), nMinimized) && nMinimized != 0 &&
        (ribbon.hideFlags & CUIXRibbonBar::hideElements) == 0)
        ribbon.ToggleMinimizeState();
    int nShown = 1;
    if (reg.ReadNumber(_T("Shown"), nShown) && nShown == 0)
        frame.ShowControlBar(&ribbon, FALSE, FALSE, FALSE);
    ribbon.LayOutAgain();
}
