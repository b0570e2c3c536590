// One header cell of a Gantt chart as the chart hands it to the visual manager for its text.
//   UIX_GANTT_CHART_HEADER_CELL_INFO
#pragma once
#include <windows.h>

struct UIX_GANTT_CHART_HEADER_CELL_INFO
{
    RECT rectCell;      // the whole cell
    RECT rectClip;      // the part of the cell that is visible
    DWORD dwTextFormat; // DrawText format of the cell's text
};
