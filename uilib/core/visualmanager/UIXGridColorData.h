// The grid's colour record: background, text and header colours, eight colour sets (even rows, odd rows,
// group rows, selected group rows, selection, header, selected header, left offset) and the line and
// preview-text colours. -1 means the default colour everywhere.
//   UIX_GRID_COLOR_DATA
#pragma once
#include <windows.h>

struct UIX_GRID_COLOR_DATA
{
    // One colour set; a gradient angle of 90 runs top to bottom.
    struct ColorData
    {
        COLORREF colorFill = (COLORREF)-1;
        COLORREF colorText = (COLORREF)-1;
        COLORREF colorGradient = (COLORREF)-1;
        int gradientAngle = 90;
        COLORREF colorBorder = (COLORREF)-1;

        void Reset() { *this = ColorData(); }
    };

    COLORREF colorBackground = (COLORREF)-1;
    COLORREF colorText = (COLORREF)-1;
    COLORREF colorHeader = (COLORREF)-1;
    ColorData evenColors;
    ColorData oddColors;
    ColorData groupColors;
    ColorData groupSelectedColors;
    ColorData selectedColors;
    ColorData headerColors;
    ColorData headerSelectedColors;
    ColorData leftOffsetColors;
    COLORREF colorHorzLine = (COLORREF)-1;
    COLORREF colorVertLine = (COLORREF)-1;
    COLORREF colorPreviewText = (COLORREF)-1;
};
