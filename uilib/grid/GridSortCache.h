// What one sort of a grid's rows needs of each key column, taken in one walk of the rows before the sort instead
// of at each of its comparisons: the column's sort state and grouping, and, where every item of the column
// compares by one rule (all of one numeric, date or boolean type, or all texts), each item's rank in that order,
// equal items sharing a rank. Two ranked items then compare by two integers, with the result the item comparison
// gives; rows ranked in every key column are put in order by their keys alone.
//
// A sort of many rows works in a few large blocks of memory, and a large block taken fresh from the system costs
// far more to write the first time than the sort itself (each of its pages is a fault on first touch). So the
// cache of a sort keeps its blocks for the next sort on the same thread (ForThisThread): Begin takes them as they
// are, End gives back those of a sort beyond kKeptRows rows.
//   GridSortKeyedId
//   GridSortCache
#pragma once
#include <afxwin.h>

#include <string_view>
#include <utility>
#include <vector>

#include "UIXSortableArray.h"

class CUIXGridColumnsInfo;
class CUIXGridItem;
class CUIXGridRow;

// A numeric key in an unsigned form that keeps its order, and the id of the row it is of.
struct GridSortKeyedId
{
    unsigned long long key;
    int id;
};

class GridSortCache
{
public:
    // The sorts of more rows give their memory back when they end.
    static const int kKeptRows = 250000;

    // The thread's cache, when no sort holds it; NULL while one does (a comparison that sorts another grid).
    static GridSortCache* TakeForThisThread();

    GridSortCache();

    // pKeys: the key columns; nRows: the rows the sort takes, each one's id its place in the walk (AddRow);
    // bKeepItems: remember each ranked item, so that CompareItems can answer for it (for a sort or a grouping
    // that compares single items).
    void Begin(const int* pKeys, int nKeys, const CUIXGridColumnsInfo& columns, int nRows, BOOL bKeepItems);
    // The sort has ended: the cache answers nothing more and is free for the next one.
    void End();

    // The array the rows are walked into and sorted in (sized by Begin).
    CUIXSortableArray& GetRows() { return rows; }
    // The next row of the walk: what its items in the key columns hold.
    void AddRow(const CUIXGridRow* pRow);
    // Once every row is added: the ranks of each key column's items.
    void Rank();

    // A key column's sort state (1, -1 or 0) and whether it is grouped; FALSE for a column that is no key.
    BOOL GetColumnState(int nColumn, int& nState, BOOL& bGroup) const;
    // -1, 0 or 1 for two items of one ranked column in nResult; FALSE when either item has no rank.
    BOOL CompareItems(const CUIXGridItem* pItem1, const CUIXGridItem* pItem2, int& nResult) const;
    // The ids of the walk's rows in the order the grid's own row comparison gives them, by their keys in the key
    // columns in turn and then by id, without calling it; NULL when some row has no rank in a key column that
    // counts.
    const std::vector<int>* OrderRows();

private:
    // How a column's items compare: by number (integers, or reals and dates), by text, or by no single rule.
    enum Rule { kRuleNotYet, kRuleIntegers, kRuleReals, kRuleTexts, kRuleNone };
    struct Key
    {
        int column = -1;
        int state = 0;
        BOOL group = FALSE;
        Rule rule = kRuleNone;
        VARTYPE vt = VT_EMPTY;
        // The keys taken in the walk: numbers in the column's own order (the greatest first in a descending
        // column), which the ranking sorts and keeps for a sort by this key alone; texts until the ranking.
        std::vector<GridSortKeyedId> numbers;
        std::vector<std::pair<std::wstring_view, int>> texts;
        // By row id: the item ranked (when kept) and its rank in the items' ascending order, -1 for a row without
        // an item there; empty when the column is not ranked, or when its sorted numbers alone order the rows.
        std::vector<const CUIXGridItem*> items;
        std::vector<int> ranks;
    };

    const Key* FindKey(int nColumn) const;
    static BOOL IsUsed(const Key& key);
    static void Unrank(Key& key);
    void RadixSort(std::vector<GridSortKeyedId>& entries);

    // The first keyCount are this sort's; the others keep their memory for a later sort.
    std::vector<Key> keys;
    int keyCount;
    int rowCount;
    int added;
    BOOL keepItems;
    BOOL busy;
    CUIXSortableArray rows;
    // Room for the radix sort's passes, and for the order and the counting passes of OrderRows.
    std::vector<GridSortKeyedId> radixBuffer;
    std::vector<size_t> radixStarts;
    std::vector<int> order;
    std::vector<int> orderBuffer;
    std::vector<int> orderStarts;
};
