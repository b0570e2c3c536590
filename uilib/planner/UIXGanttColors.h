// The Gantt chart's colour record and the set of related colours derived from one base colour.
//   UIX_GANTT_COLORS
//   FillPlannerColorsFromBase
//
// The record is twelve colours, entries 0 to 11. The visual managers fill it (GetGanttColors): first the
// derived set from a base colour, then the entries the look decides itself.
#pragma once
#include <windows.h>

struct UIX_GANTT_COLORS
{
    static const int kCount = 12;
    COLORREF entries[kCount] = {};

    COLORREF& operator[](int nIndex) { return entries[nIndex]; }
    COLORREF operator[](int nIndex) const { return entries[nIndex]; }
};

// Writes entries 1, 2, 3, 5, 6, 7, 8 and 9 from the base colour: entry 1 is the base colour lifted to a
// luminance of at least 0.85, entries 2, 3 and 5 darker tones of it, 6 to 9 entry 1 blended toward greys and
// black. Entries 0, 4, 10 and 11 keep their values.
void FillPlannerColorsFromBase(COLORREF clrBase, UIX_GANTT_COLORS* pColors);
