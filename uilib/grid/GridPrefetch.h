// Walks over a long grid's rows read each row far from the one before it in memory: a walk that waits for every
// row in turn spends most of its time waiting. These ask the processor to bring rows into its cache a few steps
// ahead of the walk, so that it waits for several at once.
//   PrefetchMemory - one cache line, on its way
//   RowLookahead   - a second position in a row list, some rows ahead of a walk, whose rows it prefetches
//   RowItemLookahead - as RowLookahead for one column's items of the rows: nearer to the walk, it reads each row
//                    (on its way from RowLookahead) for its item array, and nearer still the array for the item
#pragma once
#include <afxtempl.h>

#include "UIXGridItem.h"
#include "UIXGridRow.h"

inline void PrefetchMemory(const void* p)
{
#if defined(__GNUC__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

class RowLookahead
{
public:
    // Ahead of a walk that starts at posStart: the first rows are asked for at once; with bItems, with the line
    // of their item arrays.
    RowLookahead(const CList<CUIXGridRow*, CUIXGridRow*>& lst, POSITION posStart, BOOL bItems = FALSE)
        : list(lst), pos(posStart), items(bItems)
    {
        for (int i = 0; i < kDistance; i++)
            Next();
    }
    // The walk took one row: the row that many steps after it is asked for.
    void Next()
    {
        if (pos == NULL)
            return;
        const CUIXGridRow* pRow = list.GetNext(pos);
        // The row's start (its table of virtual functions), its placement with its id and lines, and its items.
        PrefetchMemory(pRow);
        PrefetchMemory(&pRow->rect);
        if (items)
            PrefetchMemory(&pRow->items);
    }

    // How many rows ahead of the walk the rows are asked for.
    static const int kDistance = 12;

private:
    const CList<CUIXGridRow*, CUIXGridRow*>& list;
    POSITION pos;
    BOOL items;
};

class RowItemLookahead
{
public:
    RowItemLookahead(const CList<CUIXGridRow*, CUIXGridRow*>& lst, POSITION posStart, int nColumnIndex)
        : list(lst), posArray(posStart), posItem(posStart), column(nColumnIndex)
    {
        for (int i = 0; i < kArrayDistance; i++)
            NextArray();
        for (int i = 0; i < kItemDistance; i++)
            NextItem();
    }
    void Next()
    {
        NextArray();
        NextItem();
    }

private:
    static const int kArrayDistance = RowLookahead::kDistance * 2 / 3;
    static const int kItemDistance = RowLookahead::kDistance / 3;

    void NextArray()
    {
        if (posArray == NULL)
            return;
        const CUIXGridRow* pRow = list.GetNext(posArray);
        if (column >= 0 && column < pRow->items.GetSize())
            PrefetchMemory(pRow->items.GetData() + column);
    }
    void NextItem()
    {
        if (posItem == NULL)
            return;
        const CUIXGridRow* pRow = list.GetNext(posItem);
        const CUIXGridItem* pItem = column >= 0 && column < pRow->items.GetSize() ? pRow->items[column] : NULL;
        if (pItem != NULL)
            PrefetchMemory(&pItem->GetValue());
    }

    const CList<CUIXGridRow*, CUIXGridRow*>& list;
    POSITION posArray;
    POSITION posItem;
    int column;
};
