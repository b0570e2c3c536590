// The nine colours of the month calendar and the date-time picker, in the order the visual managers fill them
// (themes number the entries from 0 in this order); -1 means the control's default.
//   UIX_CALENDAR_COLORS
#pragma once
#include <afxwin.h>

struct UIX_CALENDAR_COLORS
{
    COLORREF clrCaption;         // 0 month captions (always set by the manager)
    COLORREF clrCaptionText;     // 1 month titles
    COLORREF clrSelected;        // 2 background of selected days
    COLORREF clrSelectedText;    // 3 text of selected days
    COLORREF clrTodayBorder;     // 4 the frame round today
    COLORREF clrBackground;      // 5 default: the global window brush
    COLORREF clrText;            // 6 day numbers; default: window text
    COLORREF clrInactiveText;    // 7 days of adjacent months, day names, week numbers; default: gray text
    COLORREF clrLine;            // 8 separator lines; default: button shadow

    UIX_CALENDAR_COLORS() { Reset(); }

    void Reset()
    {
        clrCaption = clrCaptionText = clrSelected = clrSelectedText = clrTodayBorder = clrBackground = clrText =
            clrInactiveText = clrLine = (COLORREF)-1;
    }
};
