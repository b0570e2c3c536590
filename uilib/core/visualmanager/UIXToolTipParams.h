// The look of the library's owner-drawn tooltips, filled by the visual manager or read from a style; read by the
// tooltip control. Nineteen 32-bit words; -1 in a colour or in the gradient angle means the default.
//   UIX_TOOLTIP_PARAMS
#pragma once
#include <windows.h>

struct UIX_TOOLTIP_PARAMS
{
    BOOL balloon = FALSE;
    BOOL drawIcon = TRUE;
    BOOL drawDescription = TRUE;
    int maxDescriptionWidth = 200;
    BOOL roundedCorners = FALSE;
    BOOL boldLabel = TRUE;
    COLORREF colorFill = (COLORREF)-1;
    COLORREF colorFillGradient = (COLORREF)-1;
    // -1 = unset, read as 90.
    int gradientAngle = -1;
    COLORREF colorText = (COLORREF)-1;
    COLORREF colorBorder = (COLORREF)-1;
    BOOL drawSeparator = FALSE;
    // Refill the record from the visual manager before each show.
    BOOL paramsFromManager = FALSE;
    // Added to the control's own horizontal and vertical margins.
    int extraHorzMargin = 0;
    int extraVertMargin = 0;
    // Milliseconds; 0 leaves the common control's value.
    DWORD delayAutoPop = 0;
    DWORD delayInitial = 0;
    DWORD delayReshow = 0;
    DWORD delayAutomatic = 0;
};
