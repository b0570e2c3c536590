// What every row of one layout pass reads of its grid, taken once per pass: the visible columns in display
// order with their widths, the indents and the frozen count.
//   UIX_GRID_ROW_LAYOUT
#pragma once
#include <vector>

struct UIX_GRID_ROW_LAYOUT
{
    struct Column
    {
        int column;
        int width;
    };

    // The grid is sorted but not grouped: no hierarchy shows.
    bool flat = false;
    int levelIndent = 0;
    int expandBoxIndent = 0;
    // What the first displayed column (the tree column) adds in front of its cells: group and expand-box indents.
    int firstColumnExtra = 0;
    int frozenCount = 0;
    int treeColumn = -1;
    int rowsLeft = 0;
    int scrollOffset = 0;
    int totalWidth = 0;
    // A row line's and a group row's height (printer units while printing).
    int rowHeight = 0;
    int groupRowHeight = 0;
    // Kept between passes so that a pass allocates nothing once the grid has its columns.
    std::vector<Column> columns;
};
