// Menus worked by real input, as a user works them:
//   ClickInOneBatch   - the cursor put at a screen point, then a move, a press and a release of the left button
//                       sent together (nothing is pumped: a menu's own loop, from inside a timer, can use it)
//   ShownMenuWindow   - the window of the system's popup menu that shows; WaitForMenuWindow, the same from a
//                       timer that gives up after a while
//   ClickMenuItem     - a click on an item of the system's popup menu that shows
//   OpenMenuOfBar     - the menu bar's item with the text clicked; answers the popup menu it opens
//   ChooseFromMenuBar - that menu opened and its item with the command clicked
#pragma once
#include "UIXMenuBar.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXToolbarButton.h"

#include "pump_testing.h"

inline void ClickInOneBatch(CPoint ptScreen)
{
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    INPUT inputs[3] = {};
    const DWORD flags[3] = {MOUSEEVENTF_MOVE, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
    for (int n = 0; n < 3; n++) {
        inputs[n].type = INPUT_MOUSE;
        inputs[n].mi.dwFlags = flags[n];
    }
    ::SendInput(3, inputs, sizeof(INPUT));
}

// NULL while none shows.
inline HWND ShownMenuWindow()
{
    const HWND hMenuWnd = ::FindWindow(_T("#32768"), NULL);
    return hMenuWnd != NULL && ::IsWindowVisible(hMenuWnd) ? hMenuWnd : NULL;
}

// For a thread timer that waits for the menu: NULL while none shows, and after 500 ticks without one (counted in
// nTicks) the timer is killed.
inline HWND WaitForMenuWindow(UINT_PTR idEvent, int& nTicks)
{
    const HWND hMenuWnd = ShownMenuWindow();
    if (hMenuWnd == NULL && ++nTicks > 500)
        ::KillTimer(NULL, idEvent);
    return hMenuWnd;
}

// The item at the position; false when the menu gives no rectangle for it.
inline bool ClickMenuItem(HWND hMenuWnd, HMENU hMenu, int iItem)
{
    CRect rectItem;
    if (!::GetMenuItemRect(hMenuWnd, hMenu, iItem, rectItem))
        return false;
    ClickInOneBatch(rectItem.CenterPoint());
    return true;
}

// NULL when no item has the text or no menu opens.
inline CUIXPopupMenu* OpenMenuOfBar(CUIXMenuBar& menuBar, LPCTSTR lpszItem)
{
    for (int i = 0; i < menuBar.GetCount(); i++) {
        if (menuBar.GetButton(i)->Text != lpszItem)
            continue;
        CRect rectItem;
        menuBar.GetItemRect(i, rectItem);
        menuBar.ClientToScreen(rectItem);
        ClickInOneBatch(rectItem.CenterPoint());
        Pump();
        PumpUntil([] { return CUIXPopupMenu::GetActivePopupMenu() != NULL; }, 3000);
        return CUIXPopupMenu::GetActivePopupMenu();
    }
    return NULL;
}

// True once the menu has closed after the click.
inline bool ChooseFromMenuBar(CUIXMenuBar& menuBar, LPCTSTR lpszMenu, UINT nCommand)
{
    CUIXPopupMenu* pMenu = OpenMenuOfBar(menuBar, lpszMenu);
    if (pMenu == NULL)
        return false;
    CUIXPopupMenuBar* pItems = pMenu->GetMenuBar();
    for (int i = 0; i < pItems->GetCount(); i++) {
        if (pItems->GetButton(i)->CommandId != nCommand)
            continue;
        CRect rectItem;
        pItems->GetItemRect(i, rectItem);
        pItems->ClientToScreen(rectItem);
        ClickInOneBatch(rectItem.CenterPoint());
        Pump();
        return PumpUntil([] { return CUIXPopupMenu::GetActivePopupMenu() == NULL; }, 3000);
    }
    return false;
}
