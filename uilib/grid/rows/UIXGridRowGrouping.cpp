// A row placing itself into the grid's shown list while the grid rebuilds it row by row: into a sorted list
// by the sort keys, or into a grouped list under group rows made on the way, one per grouped column and value.
// In a grouped list a group's header rows stand right in front of its first row, outer level first.
#include "UIXGridColumnsInfo.h"
#include "UIXGridCtrl.h"
#include "UIXGridRow.h"

#include <algorithm>
#include <vector>

namespace {

typedef CList<CUIXGridRow*, CUIXGridRow*> RowList;

// The key columns of the grid: the grouped ones, then the sorted ones.
std::vector<int> KeyColumnsOf(const CUIXGridColumnsInfo& columns)
{
    std::vector<int> keys((size_t)(columns.GetGroupColumnCount() + columns.GetSortColumnCount()));
    keys.resize((size_t)std::max(0, columns.GetGroupAndSortColumns(keys.data(), (int)keys.size())));
    return keys;
}

// The place of pRow's group row nLevels above it, walking back from pRow's place at pos; NULL when the chain of
// grid-made group rows ends before. Group headers stand right in front of their first row, so the walk is short
// from a group's first row.
POSITION FindEnclosingGroup(const RowList& lst, POSITION pos, int nLevels)
{
    CUIXGridRow* pCurrent = lst.GetAt(pos);
    for (int i = 0; i < nLevels && pos != NULL; i++) {
        CUIXGridRow* pParent = pCurrent->GetParent();
        if (pParent == NULL || !pParent->IsGroupByValueRow())
            return NULL;
        while (pos != NULL && lst.GetAt(pos) != pParent)
            lst.GetPrev(pos);
        pCurrent = pParent;
    }
    return pos;
}

// The grid-made group of pRow nLevels up its parent chain; NULL when the chain ends before.
CUIXGridRow* GroupAbove(CUIXGridRow* pRow, int nLevels)
{
    for (int i = 0; i < nLevels && pRow != NULL; i++) {
        pRow = pRow->GetParent();
        if (pRow != NULL && !pRow->IsGroupByValueRow())
            return NULL;
    }
    return pRow;
}

} // namespace

void CUIXGridRow::InsertSorted(RowList& lst)
{
    if (group && !HasValueItems()) {
        rect.SetRectEmpty();
        return;
    }
    const CUIXGridColumnsInfo& columns = grid->GetColumnsInfo();
    if (!columns.IsMultipleSort()) {
        const int nColumn = columns.GetSortColumn();
        for (POSITION pos = lst.GetHeadPosition(); pos != NULL;) {
            POSITION posAt = pos;
            if (grid->CompareRows(lst.GetNext(pos), this, nColumn) > 0) {
                lst.InsertBefore(posAt, this);
                return;
            }
        }
        lst.AddTail(this);
        return;
    }
    const std::vector<int> keys = KeyColumnsOf(columns);
    for (POSITION pos = keys.empty() ? NULL : lst.GetHeadPosition(); pos != NULL;) {
        POSITION posAt = pos;
        CUIXGridRow* pRow = lst.GetNext(pos);
        for (int nColumn : keys) {
            const int nResult = grid->CompareRows(pRow, this, nColumn);
            if (nResult > 0) {
                lst.InsertBefore(posAt, this);
                return;
            }
            if (nResult < 0)
                break;
        }
    }
    lst.AddTail(this);
}

void CUIXGridRow::InsertGrouped(RowList& lst)
{
    if (group && !HasValueItems()) {
        rect.SetRectEmpty();
        return;
    }
    const CUIXGridColumnsInfo& columns = grid->GetColumnsInfo();
    const int nGroups = columns.GetGroupColumnCount();
    const std::vector<int> keys = KeyColumnsOf(columns);
    if (keys.empty()) {
        lst.AddTail(this);
        return;
    }
    // For each level, the first row with the same group values as this one on the levels up to it.
    std::vector<POSITION> lastMatch((size_t)nGroups, NULL);
    auto deepestMatch = [&lastMatch]() {
        int nLevel = -1;
        while (nLevel + 1 < (int)lastMatch.size() && lastMatch[(size_t)nLevel + 1] != NULL)
            nLevel++;
        return nLevel;
    };
    POSITION posGroup = NULL;
    BOOL bInserted = FALSE;
    for (POSITION pos = lst.GetHeadPosition(); pos != NULL && !bInserted;) {
        POSITION posAt = pos;
        CUIXGridRow* pRow = lst.GetNext(pos);
        if (pRow->IsGroupByValueRow())
            continue;
        int nResult = 0;
        size_t k = 0;
        for (; k < keys.size(); k++) {
            nResult = (int)k < nGroups ? grid->CompareGroup(pRow, this, keys[k]) : grid->CompareRows(pRow, this, keys[k]);
            if (nResult != 0)
                break;
            if ((int)k < nGroups && lastMatch[k] == NULL)
                lastMatch[k] = posAt;
        }
        if (nResult <= 0)
            continue;
        POSITION posInsert = posAt;
        if ((int)k < nGroups) {
            const int nMatched = deepestMatch();
            posGroup = CreateGroupRows(lst, posInsert, nMatched >= 0 ? lastMatch[(size_t)nMatched] : NULL, nMatched,
                                       this);
        } else {
            posGroup = CreateGroupRows(lst, posInsert, lastMatch[(size_t)nGroups - 1], nGroups - 1, this);
        }
        lst.InsertBefore(posInsert, this);
        bInserted = TRUE;
    }
    if (!bInserted) {
        const int nMatched = deepestMatch();
        POSITION posInsert = NULL;
        posGroup = CreateGroupRows(lst, posInsert, nMatched >= 0 ? lastMatch[(size_t)nMatched] : NULL, nMatched, this);
        lst.AddTail(this);
    }
    CUIXGridRow* pGroup = posGroup != NULL ? lst.GetAt(posGroup) : NULL;
    if (pGroup != NULL && pGroup->IsGroupByValueRow()) {
        pGroup->subRows.AddTail(this);
        SetParent(pGroup);
    }
}

POSITION CUIXGridRow::CreateGroupRows(RowList& lst, POSITION& posInsert, POSITION posMatched, int nMatchedLevel,
                                      CUIXGridRow* pRow)
{
    const CUIXGridColumnsInfo& columns = grid->GetColumnsInfo();
    const int nGroups = columns.GetGroupColumnCount();
    // The group row of the matched level that the new groups go under; rows carry G levels of groups.
    POSITION posExisting = NULL;
    if (posMatched != NULL && nMatchedLevel >= 0)
        posExisting = FindEnclosingGroup(lst, posMatched, nGroups - nMatchedLevel);
    CUIXGridRow* pExisting = posExisting != NULL ? lst.GetAt(posExisting) : NULL;

    // In front of the row that follows, the new rows go before every header of a group they do not share.
    if (posInsert != NULL) {
        CUIXGridRow* pFollowing = lst.GetAt(posInsert);
        for (int nLevel = nGroups - 1; nLevel >= 0; nLevel--) {
            CUIXGridRow* pEnclosing = GroupAbove(pFollowing, nGroups - nLevel);
            if (pEnclosing == NULL)
                break;
            if (nLevel <= nMatchedLevel) {
                if (pExisting == NULL && nLevel == nMatchedLevel) {
                    pExisting = pEnclosing;
                    for (posExisting = posInsert; posExisting != NULL && lst.GetAt(posExisting) != pExisting;)
                        lst.GetPrev(posExisting);
                    break;
                }
                if (pEnclosing == GroupAbove(pExisting, nMatchedLevel - nLevel))
                    break;
            }
            while (posInsert != NULL && lst.GetAt(posInsert) != pEnclosing)
                lst.GetPrev(posInsert);
            if (posInsert == NULL)
                break;
        }
    }

    POSITION posResult = posExisting;
    CUIXGridRow* pAbove = pExisting;
    for (int nLevel = pExisting != NULL ? nMatchedLevel + 1 : 0; nLevel < nGroups; nLevel++) {
        const int nColumn = columns.GetGroupColumn(nLevel);
        CString strCaption;
        if (grid->GetCustomGroupNumber(pRow, nColumn) == -1) {
            CUIXGridItem* pItem = pRow->ItemAt(nColumn);
            if (pItem != NULL)
                strCaption = grid->GetGroupCaption(nColumn, pItem);
        } else {
            strCaption = grid->GetCustomGroupCaption(pRow, nColumn);
        }
        CUIXGridRow* pGroup = grid->CreateGroupRow(strCaption);
        pGroup->flags |= kGroupByValueRow;
        pGroup->expanded = GetPreviousGroupExpanded(pRow, nGroups - (nLevel + 1));
        grid->groupRows.AddTail(pGroup);
        posResult = posInsert != NULL ? lst.InsertBefore(posInsert, pGroup) : lst.AddTail(pGroup);
        pGroup->SetOwnerGrid(grid);
        if (pAbove != NULL) {
            pAbove->subRows.AddTail(pGroup);
            pGroup->SetParent(pAbove);
        }
        pAbove = pGroup;
    }
    return posResult;
}

BOOL CUIXGridRow::GetPreviousGroupExpanded(CUIXGridRow* pRow, int nLevelsUp) const
{
    CUIXGridRow* pGroup = NULL;
    for (POSITION pos = grid->oldGroupRows.GetHeadPosition(); pos != NULL && pGroup == NULL;) {
        CUIXGridRow* pOld = grid->oldGroupRows.GetNext(pos);
        if (pOld->subRows.Find(pRow) != NULL)
            pGroup = pOld;
    }
    if (pGroup == NULL)
        return TRUE;
    pGroup = GroupAbove(pGroup, nLevelsUp);
    return pGroup != NULL ? pGroup->expanded : TRUE;
}
