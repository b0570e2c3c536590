// The Active Accessibility answers about one element (a window's child item or a windowless element), filled by
// the element's owner just before they are read.
//   UIX_ACCESSIBILITY_DATA
#pragma once
#include <afx.h>

struct UIX_ACCESSIBILITY_DATA
{
    UIX_ACCESSIBILITY_DATA() { Clear(); }

    // Empties the strings and zeroes the flags, the role, the state, the location and the two values; fillers
    // call it before they fill.
    void Clear()
    {
        name.Empty();
        value.Empty();
        valid = FALSE;
        description.Empty();
        role = 0;
        state = 0;
        keyboardShortcut.Empty();
        help.Empty();
        defaultAction.Empty();
        SetRectEmpty(&location);
        data1 = 0;
        data2 = 0;
    }

    CString name;
    CString value;
    // Set by the filler: hit testing answers the child only when set.
    BOOL valid;
    CString description;
    int role;   // ROLE_SYSTEM_*
    int state;  // STATE_SYSTEM_* bits
    CString keyboardShortcut;
    CString help;
    CString defaultAction;
    RECT location; // screen coordinates
    int data1;
    int data2;
};
