/*
 * Remembers the first valid cell a paint pass meets in a merged area, and ends the shared record's
 * life by its count.
 */
#include "GridMergedCells.h"

GridMergedCells::GridMergedCells(const CUIXGridRange& rangeIn, BOOL bAutoDelete)
    : range(rangeIn), painted(FALSE), changed(FALSE), refCount(0), autoDelete(bAutoDelete),
      paintPass(-1), rectVersion(-1), mainItem(NULL), mainVersion(-1)
{
}

GridMergedCells::~GridMergedCells() = default;

void GridMergedCells::MarkPainted(const CRect& rect, const CUIXGridCellId& id)
{
    if (rect.IsRectEmpty() || !id.IsValidOrAll())
        return;
    // Later cells keep the first id until BeginPaintPass clears the flag.
    if (!painted)
        firstPainted = id;
    painted = TRUE;
    changed = TRUE;
}

void GridMergedCells::Release()
{
    // The count starts at 0, so holders call AddRef first; after the last Release the pointer may
    // dangle.
    if (--refCount <= 0 && autoDelete)
        delete this;
}
