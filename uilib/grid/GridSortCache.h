// What one sort of a grid's rows needs of each key column, taken once before the sort instead of at each of
// its comparisons: the column's sort state and grouping, and, where every item of the column compares by one
// rule (all of one numeric, date or boolean type, or all texts), each item's rank in that order, equal items
// sharing a rank. Two ranked items then compare by two integers, with the result the item comparison gives.
//   GridSortCache
#pragma once
#include <afxwin.h>

#include <vector>

class CUIXGridColumnsInfo;
class CUIXGridItem;
class CUIXGridRow;

class GridSortCache
{
public:
    // pRows: the rows to sort, each one's id its index in the array; pKeys: the key columns.
    GridSortCache(CUIXGridRow* const* pRows, int nRows, const int* pKeys, int nKeys,
                  const CUIXGridColumnsInfo& columns);

    // A key column's sort state (1, -1 or 0) and whether it is grouped; FALSE for a column that is no key.
    BOOL GetColumnState(int nColumn, int& nState, BOOL& bGroup) const;
    // -1, 0 or 1 for two items of one ranked column in nResult; FALSE when either item has no rank.
    BOOL CompareItems(const CUIXGridItem* pItem1, const CUIXGridItem* pItem2, int& nResult) const;
    // Puts the rows (those of the constructor, in the same order) in the order the grid's own row comparison
    // gives them, by their ranks in the key columns in turn and then by id, without calling it. FALSE, leaving
    // them as they were, when some row has no rank in a key column that counts.
    BOOL SortRows(CUIXGridRow** pRows, int nRows) const;

private:
    struct Key
    {
        int column;
        int state;
        BOOL group;
        // By row id: the item ranked and its rank; empty when the column's items follow no single rule.
        std::vector<const CUIXGridItem*> items;
        std::vector<int> ranks;
    };

    const Key* FindKey(int nColumn) const;
    static void RankColumn(Key& key, CUIXGridRow* const* pRows, int nRows);

    std::vector<Key> keys;
};
