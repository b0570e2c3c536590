// The grid's order of rows: the comparisons of items, rows and groups, the rebuild of the shown list with the
// group rows grouping makes, the sort states set from code and from the header, group captions, the distinct
// values of a column and the group-by box buttons.
#include "UIXGridCtrl.h"

#include "GridPrefetch.h"
#include "GridSortCache.h"
#include "UIXGridItem.h"
#include "UIXGridRow.h"
#include "UIXSortableArray.h"

#include <oleauto.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <typeinfo>
#include <vector>

namespace {

template <typename T>
int CompareValues(T a, T b)
{
    // An unordered pair (a NaN) answers 1, like every "not less, not equal".
    return a < b ? -1 : (a == b ? 0 : 1);
}

// The typed comparison of two values of one type; FALSE for the types compared by their texts.
BOOL CompareSameTyped(const VARIANT& v1, const VARIANT& v2, int& nResult)
{
    // Unsigned values compare through the signed type of their width: beyond the signed range they wrap,
    // which still orders them consistently.
    switch (V_VT(&v1)) {
    case VT_I2: nResult = CompareValues(V_I2(&v1), V_I2(&v2)); return TRUE;
    case VT_UI2: nResult = CompareValues((SHORT)V_UI2(&v1), (SHORT)V_UI2(&v2)); return TRUE;
    case VT_I4: nResult = CompareValues(V_I4(&v1), V_I4(&v2)); return TRUE;
    case VT_UI4: nResult = CompareValues((LONG)V_UI4(&v1), (LONG)V_UI4(&v2)); return TRUE;
    case VT_INT: nResult = CompareValues(V_INT(&v1), V_INT(&v2)); return TRUE;
    case VT_UINT: nResult = CompareValues((INT)V_UINT(&v1), (INT)V_UINT(&v2)); return TRUE;
    case VT_I8: nResult = CompareValues(V_I8(&v1), V_I8(&v2)); return TRUE;
    case VT_UI8: nResult = CompareValues((LONGLONG)V_UI8(&v1), (LONGLONG)V_UI8(&v2)); return TRUE;
    case VT_UI1: nResult = CompareValues(V_UI1(&v1), V_UI1(&v2)); return TRUE;
    case VT_R4: nResult = CompareValues(V_R4(&v1), V_R4(&v2)); return TRUE;
    case VT_R8: nResult = CompareValues(V_R8(&v1), V_R8(&v2)); return TRUE;
    case VT_DATE: nResult = CompareValues(V_DATE(&v1), V_DATE(&v2)); return TRUE;
    case VT_BOOL: nResult = CompareValues(V_BOOL(&v1) != VARIANT_FALSE, V_BOOL(&v2) != VARIANT_FALSE); return TRUE;
    case VT_BSTR: {
        const HRESULT hr = ::VarBstrCmp(V_BSTR(&v1), V_BSTR(&v2), LOCALE_USER_DEFAULT, 0);
        nResult = hr == VARCMP_LT ? -1 : (hr == VARCMP_EQ ? 0 : 1);
        return TRUE;
    }
    default: return FALSE;
    }
}

// The column's sort state and whether it is grouped: from the running sort's cache, else from the columns.
int SortStateOf(const CUIXGridColumnsInfo& columns, const GridSortCache* pCache, int nColumn, BOOL& bGroup)
{
    int nState = 0;
    if (pCache != NULL && pCache->GetColumnState(nColumn, nState, bGroup))
        return nState;
    nState = columns.GetColumnState(nColumn);
    bGroup = nState == 0 && columns.IsGroupColumn(nColumn);
    return nState;
}

// Whether the grid orders rows by the library's own comparisons: then the one sort may order them by the keys of
// their items instead of calling the comparisons. The GNU compilers name the function that a virtual call on
// the grid reaches (a bound member function pointer taken as a plain one); with another compiler only the
// library's grid class itself is known to compare as the library does.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
BOOL ComparesAsTheLibrary(CUIXGridCtrl* pGrid)
{
    typedef int (*ItemsFn)(CUIXGridCtrl*, CUIXGridItem*, CUIXGridItem*);
    typedef int (*ColumnFn)(CUIXGridCtrl*, CUIXGridRow*, CUIXGridRow*, int);
    typedef int (*KeysFn)(CUIXGridCtrl*, CUIXGridRow*, CUIXGridRow*);
    typedef int (*GroupNumberFn)(CUIXGridCtrl*, CUIXGridRow*, int);
    return (ItemsFn)(pGrid->*(&CUIXGridCtrl::CompareItems)) == (ItemsFn)(&CUIXGridCtrl::CompareItems) &&
           (ColumnFn)(pGrid->*(&CUIXGridCtrl::CompareRows)) == (ColumnFn)(&CUIXGridCtrl::CompareRows) &&
           (ColumnFn)(pGrid->*(&CUIXGridCtrl::CompareGroup)) == (ColumnFn)(&CUIXGridCtrl::CompareGroup) &&
           (KeysFn)(pGrid->*(&CUIXGridCtrl::CompareSortKeys)) == (KeysFn)(&CUIXGridCtrl::CompareSortKeys) &&
           (GroupNumberFn)(pGrid->*(&CUIXGridCtrl::GetCustomGroupNumber)) ==
               (GroupNumberFn)(&CUIXGridCtrl::GetCustomGroupNumber);
}
#pragma GCC diagnostic pop
#else
BOOL ComparesAsTheLibrary(CUIXGridCtrl* pGrid)
{
    return typeid(*pGrid) == typeid(CUIXGridCtrl);
}
#endif

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Comparisons

int CUIXGridCtrl::CompareItems(CUIXGridItem* pItem1, CUIXGridItem* pItem2)
{
    int nRanked = 0;
    if (sortCache != NULL && sortCache->CompareItems(pItem1, pItem2, nRanked))
        return nRanked;
    const VARIANT& v1 = pItem1->GetValue();
    const VARIANT& v2 = pItem2->GetValue();
    int nResult = 0;
    if (V_VT(&v1) == V_VT(&v2) && CompareSameTyped(v1, v2, nResult))
        return nResult;
    const CString& str1 = pItem1->GetDisplayText();
    const CString& str2 = pItem2->GetDisplayText();
    if (str1.IsEmpty() && str2.IsEmpty())
        return CompareValues(pItem1->image, pItem2->image);
    // Ordinal, by UTF-16 code units; the empty text first.
    const int nCompare = wcscmp(str1, str2);
    return nCompare < 0 ? -1 : (nCompare == 0 ? 0 : 1);
}

int CUIXGridCtrl::CompareRows(CUIXGridRow* pRow1, CUIXGridRow* pRow2, int nColumn)
{
    if (!pRow1->HasValueItems() || !pRow2->HasValueItems())
        return 0;
    BOOL bGroup = FALSE;
    const int nState = SortStateOf(columnsInfo, sortCache, nColumn, bGroup);
    if (nState == 0 && !bGroup)
        return 0;
    if (nColumn < 0 || nColumn >= pRow1->GetItemCount() || nColumn >= pRow2->GetItemCount())
        return 0;
    const int nResult = CompareItems(pRow1->ItemAt(nColumn), pRow2->ItemAt(nColumn));
    return nState < 0 ? -nResult : nResult;
}

int CUIXGridCtrl::CompareGroup(CUIXGridRow* pRow1, CUIXGridRow* pRow2, int nColumn)
{
    const int nGroup1 = GetCustomGroupNumber(pRow1, nColumn);
    const int nGroup2 = GetCustomGroupNumber(pRow2, nColumn);
    if (nGroup1 == -1 && nGroup2 == -1)
        return CompareRows(pRow1, pRow2, nColumn);
    BOOL bGroup = FALSE;
    const int nState = SortStateOf(columnsInfo, sortCache, nColumn, bGroup);
    if (nState == 0 && !bGroup)
        return 0;
    return nState < 0 ? nGroup2 - nGroup1 : nGroup1 - nGroup2;
}

int CUIXGridCtrl::CompareSortKeys(CUIXGridRow* pRow1, CUIXGridRow* pRow2)
{
    if (sortKeys == NULL)
        return 0;
    for (int i = 0; i < sortKeyCount; i++) {
        const int nResult = i < sortGroupKeyCount ? CompareGroup(pRow1, pRow2, sortKeys[i])
                                                  : CompareRows(pRow1, pRow2, sortKeys[i]);
        if (nResult != 0)
            return nResult;
    }
    return 0;
}

void CUIXGridCtrl::SetSortKeys(const int* pKeys, int nCount, int nGroupCount)
{
    sortKeys = pKeys;
    sortKeyCount = pKeys != NULL ? nCount : 0;
    sortGroupKeyCount = pKeys != NULL ? nGroupCount : 0;
}

BOOL CUIXGridCtrl::GetSortKeys(const int*& pKeys, int& nCount, int& nGroupCount) const
{
    pKeys = sortKeys;
    nCount = sortKeyCount;
    nGroupCount = sortGroupKeyCount;
    return sortKeys != NULL;
}

//////////////////////////////////////////////////////////////////////////////
// The shown list

BOOL CUIXGridCtrl::SortsOverShownNodes()
{
    if (!quickSort || !IsSorted() || IsGrouped() || !ComparesAsTheLibrary(this))
        return FALSE;
    // The library's own rebuild, not a program's (which is given the list empty).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
    typedef void (*RebuildFn)(CUIXGridCtrl*);
    return (RebuildFn)(this->*(&CUIXGridCtrl::RebuildSortedRows)) == (RebuildFn)(&CUIXGridCtrl::RebuildSortedRows);
#pragma GCC diagnostic pop
#else
    return typeid(*this) == typeid(CUIXGridCtrl);
#endif
}

void CUIXGridCtrl::RebuildSortedRows()
{
    // The shown list holds the previous order only for the one sort that writes over it (SortsOverShownNodes);
    // every other way builds the list from empty.
    const int nGroups = columnsInfo.GetGroupColumnCount();
    const int nKeys = nGroups + columnsInfo.GetSortColumnCount();
    if (nKeys < 1 || !quickSort || nGroups > 0)
        shownRows.RemoveAll();
    if (nKeys < 1)
        return;
    if (!quickSort) {
        const BOOL bGrouped = IsGrouped();
        for (POSITION pos = rows.GetHeadPosition(); pos != NULL;) {
            CUIXGridRow* pRow = rows.GetNext(pos);
            pRow->rowId = -1;
            if (bGrouped)
                pRow->InsertGrouped(shownRows);
            else
                pRow->InsertSorted(shownRows);
        }
        CleanUpGroupRows(2);
        return;
    }

    std::vector<int> keys((size_t)nKeys);
    const int nBuilt = columnsInfo.GetGroupAndSortColumns(keys.data(), nKeys);
    if (nBuilt < 1) {
        shownRows.RemoveAll();
        return;
    }
    // A grid that compares as the library does is ordered by the keys of its items alone; the group rows' making,
    // and the comparisons of a derived grid, ask about single items.
    const BOOL bByKeys = ComparesAsTheLibrary(this);
    const int nRows = (int)rows.GetCount();
    // The thread's cache keeps its memory from one sort to the next; a sort inside a sort has its own.
    GridSortCache* pThreadCache = GridSortCache::TakeForThisThread();
    std::unique_ptr<GridSortCache> ownCache(pThreadCache == NULL ? new GridSortCache : NULL);
    GridSortCache& cache = pThreadCache != NULL ? *pThreadCache : *ownCache;
    // The sort buffer and the cache serve this sort only, whatever a comparison or a group row's making throws.
    struct SortInProgress
    {
        SortInProgress(CUIXGridCtrl& grid, const int* pKeys, int nCount, int nGroupCount, GridSortCache& running)
            : owner(grid), cache(running)
        {
            owner.SetSortKeys(pKeys, nCount, nGroupCount);
            owner.sortCache = &cache;
        }
        ~SortInProgress() { End(); }
        void End()
        {
            if (owner.sortCache == NULL)
                return;
            owner.sortCache = NULL;
            owner.SetSortKeys(NULL, 0, 0);
            cache.End();
        }
        CUIXGridCtrl& owner;
        GridSortCache& cache;
    };
    cache.Begin(keys.data(), nBuilt, columnsInfo, nRows, !bByKeys || nGroups > 0);
    SortInProgress running(*this, keys.data(), nBuilt, nGroups, cache);
    CUIXSortableArray& sorted = cache.GetRows();
    // One walk of the row list: each row's id (its arrival order, which orders equal rows: the layout after the
    // rebuild numbers them anew) and what its items hold in the key columns. Each row, then its item array, then
    // its first key item are asked for ahead of the walk, each once the one before it has come.
    RowLookahead rowsAhead(rows, rows.GetHeadPosition(), TRUE);
    RowItemLookahead itemsAhead(rows, rows.GetHeadPosition(), keys[0]);
    // Without grouping the shown list holds these rows alone: the walk counts them as the layout's count of the
    // shown list would (CountVisibleRows).
    ShownRowCounts counts = {nGroups == 0, 0, 0, 0};
    int nIndex = 0;
    for (POSITION pos = rows.GetHeadPosition(); pos != NULL && nIndex < nRows; nIndex++) {
        rowsAhead.Next();
        itemsAhead.Next();
        CUIXGridRow* pRow = rows.GetNext(pos);
        pRow->rowId = nIndex;
        sorted[nIndex] = pRow;
        cache.AddRow(pRow);
        if (counts.valid) {
            if (pRow->IsGroup() && pRow->IsVisible())
                counts.groups++;
            if (!IsRowFilteredOut(pRow)) {
                counts.shown++;
                counts.extraLines += pRow->GetLinesNumber() - 1;
            }
        }
    }
    cache.Rank();
    // The rows' ids in the new order; after a sort of the array itself, its own order.
    const std::vector<int>* pOrder = bByKeys ? cache.OrderRows() : NULL;
    std::vector<int> identity;
    if (pOrder == NULL) {
        std::qsort(sorted.GetData(), (size_t)sorted.GetSize(), sizeof(CUIXGridRow*), CUIXSortableArray::Compare);
        identity.resize((size_t)sorted.GetSize());
        std::iota(identity.begin(), identity.end(), 0);
        pOrder = &identity;
    }
    const std::vector<int>& order = *pOrder;

    if (nGroups == 0) {
        // Over the nodes of the previous order first, as far as they go.
        POSITION posShown = shownRows.GetHeadPosition();
        for (int nId : order) {
            if (posShown == NULL) {
                shownRows.AddTail(sorted[nId]);
                continue;
            }
            shownRows.SetAt(posShown, sorted[nId]);
            shownRows.GetNext(posShown);
        }
        while (shownRows.GetCount() > (INT_PTR)order.size())
            shownRows.RemoveTail();
    } else {
        // One pass makes the group rows: a row that differs from the one before it at level m + 1 starts new
        // groups from there on.
        std::vector<POSITION> groupStarts((size_t)nGroups, NULL);
        for (int nId : order) {
            CUIXGridRow* pRow = sorted[nId];
            CUIXGridRow* pPrevious = shownRows.IsEmpty() ? NULL : shownRows.GetTail();
            POSITION posRow = shownRows.AddTail(pRow);
            int nMatched = -1;
            if (pPrevious != NULL) {
                while (nMatched + 1 < nGroups && CompareGroup(pPrevious, pRow, keys[(size_t)nMatched + 1]) == 0)
                    nMatched++;
            }
            for (int k = nMatched + 1; k < nGroups; k++)
                groupStarts[(size_t)k] = posRow;
            POSITION posMatched = nMatched >= 0 ? groupStarts[(size_t)nMatched] : NULL;
            POSITION posGroup = pRow->CreateGroupRows(shownRows, posRow, posMatched, nMatched, pRow);
            CUIXGridRow* pGroup = posGroup != NULL ? shownRows.GetAt(posGroup) : NULL;
            if (pGroup != NULL && pGroup->IsGroupByValueRow()) {
                pGroup->subRows.AddTail(pRow);
                pRow->SetParent(pGroup);
            }
        }
    }
    running.End();
    CleanUpGroupRows(2);
    shownRowCounts = counts;
    shownRowCounts.valid = counts.valid && shownRows.GetCount() == nRows;
}

void CUIXGridCtrl::CleanUpGroupRows(int nKind)
{
    if (nKind == 1) {
        for (POSITION pos = groupRows.GetHeadPosition(); pos != NULL;) {
            CUIXGridRow* pGroup = groupRows.GetNext(pos);
            for (POSITION posSub = pGroup->subRows.GetHeadPosition(); posSub != NULL;) {
                CUIXGridRow* pSubRow = pGroup->subRows.GetNext(posSub);
                if (!pSubRow->IsGroupByValueRow())
                    pSubRow->SetParent(NULL);
            }
        }
        oldGroupRows.AddTail(&groupRows);
        groupRows.RemoveAll();
        return;
    }
    // The sub-row lists go first: a group row's destructor would otherwise touch rows deleted before it.
    for (POSITION pos = oldGroupRows.GetHeadPosition(); pos != NULL;)
        oldGroupRows.GetNext(pos)->subRows.RemoveAll();
    while (!oldGroupRows.IsEmpty())
        DeleteGroupRow(oldGroupRows.RemoveHead());
    if (nKind != 0)
        return;
    for (POSITION pos = groupRows.GetHeadPosition(); pos != NULL;) {
        CUIXGridRow* pGroup = groupRows.GetNext(pos);
        while (!pGroup->subRows.IsEmpty())
            pGroup->subRows.RemoveHead()->SetParent(NULL);
    }
    while (!groupRows.IsEmpty())
        DeleteGroupRow(groupRows.RemoveHead());
}

void CUIXGridCtrl::DeleteGroupRow(CUIXGridRow* pGroup)
{
    // A click on a group row's caption leaves its item behind as the last clicked one.
    if (lastClickedItem != NULL && lastClickedItem->GetOwnerRow() == pGroup)
        lastClickedItem = NULL;
    delete pGroup;
}

//////////////////////////////////////////////////////////////////////////////
// Sort states

void CUIXGridCtrl::SetSortColumn(int nColumn, BOOL bAscending, BOOL bAdd)
{
    CWaitCursor wait;
    SetCurRow(NULL, TRUE);
    columnsInfo.SetSortColumn(nColumn, bAscending, bAdd);
    rowPositionsDirty = TRUE;
    // The layout re-sorts the dirty rows and lays them out once, in its own geometry.
    AdjustLayout();
}

void CUIXGridCtrl::ToggleColumnSort(int nColumn)
{
    if ((headerClickFlags & 4) == 0)
        return;
    const int nState = columnsInfo.GetColumnState(nColumn);
    const BOOL bSeveral = IsMultipleSort();
    if (!bSeveral || nState >= 0) {
        SetSortColumn(nColumn, nState < 1, bSeveral);
        return;
    }
    RemoveSortColumn(nColumn);
    AdjustLayout();
}

BOOL CUIXGridCtrl::RemoveSortColumn(int nColumn)
{
    const BOOL bSorted = columnsInfo.GetColumnState(nColumn) != 0;
    columnsInfo.RemoveSortColumn(nColumn);
    rowPositionsDirty = TRUE;
    return bSorted;
}

//////////////////////////////////////////////////////////////////////////////
// Grouping

CString CUIXGridCtrl::GetGroupCaption(int nColumn, CUIXGridItem* pItem)
{
    CString strCaption;
    strCaption.Format(_T("%s: %s"), (LPCTSTR)GetColumnName(nColumn),
                      pItem != NULL ? (LPCTSTR)pItem->GetDisplayText() : _T(""));
    return strCaption;
}

BOOL CUIXGridCtrl::GetGroupValueText(CUIXGridRow* pRow, CString& strText)
{
    if (pRow == NULL || !pRow->IsGroupByValueRow())
        return FALSE;
    CUIXGridItem* pItem = pRow->ItemAt(0);
    if (pItem == NULL)
        return FALSE;
    strText = pItem->FormatValue();
    return !strText.IsEmpty();
}

int CUIXGridCtrl::CollectColumnValues(int nColumn, CStringList& lstValues, BOOL bSorted, BOOL bVisibleOnly)
{
    lstValues.RemoveAll();
    if (virtualMode)
        return 0;
    // Each distinct text once, in the order first met; a column of many rows and values stays linear.
    CMap<CString, LPCTSTR, BOOL, BOOL> seen;
    seen.InitHashTable(4099);
    std::vector<const CString*> distinct;
    // The rows are walked in their list, not fetched by index one at a time.
    for (POSITION pos = rows.GetHeadPosition(); pos != NULL;) {
        CUIXGridRow* pRow = rows.GetNext(pos);
        if (pRow == NULL || pRow->IsGroup() || (bVisibleOnly && !pRow->IsVisible()))
            continue;
        CUIXGridItem* pItem = pRow->ItemAt(nColumn);
        if (pItem == NULL)
            continue;
        const CString& strText = pItem->GetDisplayText();
        BOOL bSeen = FALSE;
        if (seen.Lookup(strText, bSeen))
            continue;
        seen.SetAt(strText, TRUE);
        distinct.push_back(&strText);
    }
    if (bSorted)
        std::stable_sort(distinct.begin(), distinct.end(),
                         [](const CString* a, const CString* b) { return wcscmp(*a, *b) < 0; });
    for (const CString* pText : distinct)
        lstValues.AddTail(*pText);
    return (int)lstValues.GetCount();
}

int CUIXGridCtrl::InsertGroupColumn(int nPos, int nColumn)
{
    const int nResult = columnsInfo.InsertGroupColumn(nPos, nColumn);
    if (nResult >= 0) {
        rowPositionsDirty = TRUE;
        AdjustLayout();
    }
    return nResult;
}

BOOL CUIXGridCtrl::RemoveGroupColumn(int nColumn)
{
    if (columnsInfo.RemoveGroupColumn(nColumn)) {
        rowPositionsDirty = TRUE;
        AdjustLayout();
    }
    return TRUE;
}

int CUIXGridCtrl::GetGroupByBoxItemRect(int nPos, CRect& rect, CDC* pDC)
{
    CRect rectBox;
    GetClientRect(rectBox);
    rectBox.bottom = std::min(rectBox.bottom, rectBox.top + groupByBoxHeight);
    return CalcGroupByBoxItemRect(nPos, rect, pDC, rectBox, FALSE);
}

int CUIXGridCtrl::CalcGroupByBoxItemRect(int nPos, CRect& rect, CDC* pDC, const CRect& rectBox, BOOL bPrinter)
{
    // The buttons climb down like stairs: 4 pixels right and 10 down from one grouping place to the next. On a
    // page every measure is the printer's for as many screen pixels.
    const auto kx = [&](int v) { return bPrinter ? PrinterX(v) : v; };
    const auto ky = [&](int v) { return bPrinter ? PrinterY(v) : v; };
    const int kTextPadding = 52;
    CRect rectArea = rectBox;
    rectArea.left += kx(9);
    rectArea.top += ky(7);
    const int nItemHeight = (bPrinter ? printData.RowHeight : rowHeight) + ky(3);
    int x = rectArea.left;
    int y = rectArea.top;
    int nNamed = 0;
    for (int i = 0; i < columnsInfo.GetGroupColumnCount(); i++) {
        const int nColumn = columnsInfo.GetGroupColumn(i);
        if (nColumn >= 0) {
            const int nWidth = pDC->GetTextExtent(GetColumnName(nColumn)).cx + kx(kTextPadding);
            if (nNamed++ == nPos) {
                rect.SetRect(x, y, x + nWidth, y + nItemHeight);
                rect.IntersectRect(rect, rectArea);
                return nColumn;
            }
            x += nWidth;
        }
        x += kx(4);
        y += ky(10);
    }
    rect.SetRectEmpty();
    return -1;
}
