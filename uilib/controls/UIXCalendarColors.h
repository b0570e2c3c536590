// The colours of the calendar and date-time controls, in the order the looks fill them; -1 keeps the control's
// own colour.
//   UIX_CALENDAR_COLORS
#pragma once
#include <afxwin.h>

struct UIX_CALENDAR_COLORS
{
    COLORREF clrCaption;
    COLORREF clrCaptionText;
    COLORREF clrSelected;
    COLORREF clrSelectedText;
    COLORREF clrTodayBorder;
    COLORREF clrLine;
    COLORREF clrText;
    COLORREF clrWeekend;
    COLORREF clrBackground;
    COLORREF clrInactiveText;

    UIX_CALENDAR_COLORS()
        : clrCaption((COLORREF)-1), clrCaptionText((COLORREF)-1), clrSelected((COLORREF)-1),
          clrSelectedText((COLORREF)-1), clrTodayBorder((COLORREF)-1), clrLine((COLORREF)-1),
          clrText((COLORREF)-1), clrWeekend((COLORREF)-1), clrBackground((COLORREF)-1),
          clrInactiveText((COLORREF)-1)
    {
    }
};
