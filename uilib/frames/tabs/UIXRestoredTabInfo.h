// One tab read from a tab window's archive, kept until the window applies it to its tabs.
//   CUIXRestoredTabInfo
#pragma once
#include <afx.h>

class CUIXRestoredTabInfo
{
public:
    CUIXRestoredTabInfo()
        : visible(FALSE), barID(0), detachable(FALSE), textColor((COLORREF)-1), bkColor((COLORREF)-1)
    {
    }

    CString label;
    BOOL visible;
    UINT barID; // control id of the tab's window; 0 matches no bar
    BOOL detachable;
    COLORREF textColor; // -1: default
    COLORREF bkColor;   // -1: default
};
