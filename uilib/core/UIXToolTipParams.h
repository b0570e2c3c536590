// UIXToolTipParams.h - the look of the library's owner-drawn tooltips.
// Classes: UIX_TOOLTIP_PARAMS.
//
// Filled by the visual manager (its tooltip look slot) and by the style tag parser; read by the tooltip control.
// Nineteen 32-bit words; -1 in a colour or in the gradient angle means the default (an unset angle reads as 90).
#pragma once
#include <windows.h>

struct UIX_TOOLTIP_PARAMS
{
    BOOL balloonTooltip = FALSE;
    BOOL drawIcon = TRUE;
    BOOL drawDescription = TRUE;
    int maxDescriptionWidth = 200;
    BOOL roundedCorners = FALSE;
    BOOL boldLabel = TRUE;
    COLORREF fillColor = (COLORREF)-1;
    COLORREF fillGradientColor = (COLORREF)-1;
    int gradientAngle = -1;
    COLORREF textColor = (COLORREF)-1;
    COLORREF borderColor = (COLORREF)-1;
    BOOL drawSeparator = FALSE;
    DWORD reserved[7] = {};
};
