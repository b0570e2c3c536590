// The grid's colour record: background, text and header colours, the colour sets of rows, group rows, the
// selection, the header and the left offset, the grid-line colours, the inactive selection sets, spare sets, and
// the colours of the grid's scroll bars. -1 means the default colour everywhere (the visual manager's or the
// system's); no brush is made for it.
//   UIX_GRID_COLOR_DATA
#pragma once
#include "UIXScrollBarColorData.h"

#include <windows.h>

class CDC;
class CRect;

struct UIX_GRID_COLOR_DATA
{
    // One colour set: five 32-bit values. A gradient angle of 90 runs top to bottom.
    struct ColorData
    {
        COLORREF colorFill = (COLORREF)-1;
        COLORREF colorText = (COLORREF)-1;
        COLORREF colorGradient = (COLORREF)-1;
        int gradientAngle = 90;
        COLORREF colorBorder = (COLORREF)-1;

        void Reset() { *this = ColorData(); }
        // Fills the rectangle (a gradient when the gradient colour is set) and frames it in the border colour
        // unless bNoBorder; FALSE, drawing nothing, without a background colour.
        BOOL Draw(CDC* pDC, const CRect& rect, BOOL bNoBorder = FALSE) const;
    };

    COLORREF colorBackground = (COLORREF)-1;
    COLORREF colorText = (COLORREF)-1;
    // Read by no grid code.
    COLORREF colorHeader = (COLORREF)-1;
    ColorData evenColors;
    ColorData oddColors;
    ColorData groupColors;
    ColorData groupSelectedColors;
    ColorData selectedColors;
    // The header band, then its cells (the column and row header cells, the select-all corner).
    ColorData headerColors;
    ColorData headerSelectedColors;
    ColorData leftOffsetColors;
    COLORREF colorHorzLine = (COLORREF)-1;
    COLORREF colorVertLine = (COLORREF)-1;
    // The third line colour; the report control draws its preview text in it.
    COLORREF colorPreviewText = (COLORREF)-1;
    // The selection and the selected group rows while the grid has no focus.
    ColorData inactiveSelectedColors;
    ColorData inactiveGroupSelectedColors;
    ColorData spareColors[6];
    // A set of its own with a leading flag; read by no grid code.
    int flaggedSetFlag = 1;
    COLORREF flaggedSetColors[4] = {(COLORREF)-1, (COLORREF)-1, (COLORREF)-1, (COLORREF)-1};
    UIX_SCROLLBAR_COLOR_DATA scrollBarColors;
};
