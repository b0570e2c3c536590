// The colours of a scroll bar that draws itself with its own colours (the grid's scroll bars take theirs from
// the grid's colour record). Thirteen 32-bit values; -1 means not set (the visual manager's colour).
//   UIX_SCROLLBAR_COLOR_DATA
#pragma once
#include <windows.h>

struct UIX_SCROLLBAR_COLOR_DATA
{
    COLORREF colorBackground = (COLORREF)-1;        // the channel; also the face of disabled parts
    COLORREF colorPressedBackground = (COLORREF)-1; // the channel while pressed
    COLORREF colorBorder = (COLORREF)-1;            // the channel's frame
    COLORREF colorButton = (COLORREF)-1;            // face of the thumb and the arrow buttons
    COLORREF colorPressedButton = (COLORREF)-1;
    COLORREF colorButtonBorder = (COLORREF)-1;
    COLORREF colorPressedButtonBorder = (COLORREF)-1;
    // Two switches of the style descriptions that no scroll bar reads.
    BOOL flag1 = FALSE;
    BOOL flag2 = FALSE;
    COLORREF colorHighlightedButton = (COLORREF)-1;
    COLORREF colorButtonGradient = (COLORREF)-1;
    COLORREF colorHighlightedButtonGradient = (COLORREF)-1;
    COLORREF colorPressedButtonGradient = (COLORREF)-1;
};
