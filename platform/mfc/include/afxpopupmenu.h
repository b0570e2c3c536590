// afxpopupmenu.h - settings of the popup menus that the menu bar opens.
//   CMFCPopupMenu
// The popups themselves are the system's menus; this class holds what the application chooses about them.
#pragma once

#include "afxwin.h"

class CMFCPopupMenu
{
public:
    // With TRUE (the default) the menu bar takes the keyboard focus while one of its popups is open; with
    // FALSE the focus stays where it was.
    static void SetForceMenuFocus(BOOL bValue) { m_bForceMenuFocus = bValue; }
    static BOOL GetForceMenuFocus() { return m_bForceMenuFocus; }

private:
    static BOOL m_bForceMenuFocus;
};
