/*
 * Keeps a grid's columns in an array it owns, beside a sort-state map, a group list and a display
 * order that all refer to columns by index, so inserting a column renumbers all three. Whatever
 * follows the visible sequence (position lookups, widths, header rectangles, hit tests) walks it
 * through GetNextColumn and shares its rules. RecalcColumnsWidth fills the stretched widths, the
 * total and the frozen width that the width queries and the resizing code then read, so in stretch
 * mode it has to run before them. The owning grid supplies scale, indents, minimum widths and
 * header area; without one, neutral values stand in.
 */
#include "UIXGridColumnsInfo.h"

#include "UIXGridCtrl.h"

#include <algorithm>
#include <cmath>

namespace {

// The hash table of the sort states.
const UINT kSortHashSize = 10;

// Rounds up, so a scaled width never falls short of the exact product: 101 at a scale of 1.25 is
// 126.25 and gives 127. A scale of exactly 1.0 skips the floating-point step and returns the value
// unchanged.
int ScaleUp(double dblScale, int nValue)
{
    return dblScale != 1.0 ? (int)ceil(dblScale * nValue) : nValue;
}

} // namespace

CUIXGridColumnsInfo::CUIXGridColumnsInfo()
    : stretchMode(FALSE), totalWidth(0), multiSort(FALSE), frozenCount(-1), frozenWidth(0), imagesInDragCells(FALSE),
      hotColumn(-1), hotButtonColumn(-1), grid(NULL), drawing(TRUE)
{
    // CMap takes a new table size only while it is empty, so this belongs here, before the first
    // state is stored. The size is a number of buckets and does not limit how many columns can be
    // sorted.
    sortStates.InitHashTable(kSortHashSize);
}

CUIXGridColumnsInfo::~CUIXGridColumnsInfo()
{
    // The array holds bare pointers and frees nothing itself; the items made in InsertColumn are
    // deleted here or in RemoveAllColumns.
    for (INT_PTR i = columns.GetSize() - 1; i >= 0; i--)
        delete columns[i];
}

void CUIXGridColumnsInfo::GetColumnTooltip(int nColumn, CString& strText) const
{
    // IsHeaderTextTruncated answers FALSE for an invalid number, so the array is indexed only with
    // a valid one.
    strText = IsHeaderTextTruncated(nColumn) ? columns[nColumn]->text : CString();
}

double CUIXGridColumnsInfo::GetScale() const
{
    return grid != NULL ? grid->GetScale() : 1.0;
}

int CUIXGridColumnsInfo::GetIndent() const
{
    return grid != NULL ? grid->GetGroupIndent() + grid->GetExpandBoxIndent() : 0;
}

//////////////////////////////////////////////////////////////////////////////
// Columns

int CUIXGridColumnsInfo::InsertColumn(int nPos, LPCTSTR lpszText, int nWidth, int iImage, BOOL bImageOnly)
{
    if (nPos < 0 || nPos > columns.GetSize())
        return -1;
    // The array takes ownership of the new item. Nothing here recomputes widths, so totalWidth and
    // the new column's stretched width wait for the next RecalcColumnsWidth.
    columns.InsertAt(nPos, new CUIXGridColumnsItem(lpszText, nWidth, iImage, bImageOnly));
    OnColumnInserted(nPos);
    return nPos;
}

void CUIXGridColumnsInfo::OnColumnInserted(int nPos)
{
    // From the top down, so that a moved state never lands on one still to be moved.
    for (int nColumn = (int)columns.GetSize() - 1; nColumn >= nPos; nColumn--) {
        // With columns 1 and 2 sorted and an insertion at 1, the state of 2 goes to 3 first and
        // then that of 1 to 2. Going upwards, the state of 1 would overwrite that of 2 and then be
        // carried along again.
        int nState = 0;
        if (sortStates.Lookup(nColumn, nState)) {
            sortStates.RemoveKey(nColumn);
            sortStates[nColumn + 1] = nState;
        }
    }
    for (POSITION pos = grouping.GetHeadPosition(); pos != NULL;) {
        // GetNext returns a reference into the list, so the increment below changes the stored
        // entry itself.
        int& nColumn = grouping.GetNext(pos);
        if (nColumn >= nPos)
            nColumn++;
    }
    // An empty display order means index order, in which GetNextColumn finds the new column
    // unaided. Adding an entry here would turn it into an explicit order of that one column and
    // drop the others from the walk.
    if (displayOrder.IsEmpty())
        return;
    for (INT_PTR i = 0; i < displayOrder.GetSize(); i++) {
        if (displayOrder[i] >= nPos)
            displayOrder[i]++;
    }
    displayOrder.Add(nPos);
}

void CUIXGridColumnsInfo::RemoveAllColumns()
{
    for (INT_PTR i = columns.GetSize() - 1; i >= 0; i--)
        delete columns[i];
    // The three collections cleared after this hold column numbers, which would point at nothing
    // once the array is empty. OnChanged comes last so that an override sees the model already
    // emptied.
    columns.RemoveAll();
    sortStates.RemoveAll();
    grouping.RemoveAll();
    displayOrder.RemoveAll();
    OnChanged();
}

int CUIXGridColumnsInfo::GetColumnCount(BOOL bVisibleOnly) const
{
    if (!bVisibleOnly)
        return (int)columns.GetSize();
    int nCount = 0;
    for (INT_PTR i = 0; i < columns.GetSize(); i++) {
        if (columns[i]->visible)
            nCount++;
    }
    return nCount;
}

LPCTSTR CUIXGridColumnsInfo::GetColumnName(int nColumn) const
{
    // The pointer leads into the column's own string: it is good only while the column exists and
    // its text stays unchanged.
    return IsValidColumn(nColumn) ? (LPCTSTR)columns[nColumn]->text : NULL;
}

BOOL CUIXGridColumnsInfo::GetColumnTextHidden(int nColumn) const
{
    return IsValidColumn(nColumn) && columns[nColumn]->imageOnly;
}

int CUIXGridColumnsInfo::GetColumnAlign(int nColumn) const
{
    return IsValidColumn(nColumn) ? columns[nColumn]->cellAlign : 0;
}

int CUIXGridColumnsInfo::GetHeaderAlign(int nColumn) const
{
    return IsValidColumn(nColumn) ? columns[nColumn]->headerAlign : 0;
}

BOOL CUIXGridColumnsInfo::GetHeaderMultiLine(int nColumn) const
{
    return IsValidColumn(nColumn) && columns[nColumn]->multiLineHeader;
}

BOOL CUIXGridColumnsInfo::IsHeaderTextTruncated(int nColumn) const
{
    return IsValidColumn(nColumn) && columns[nColumn]->headerTextCut;
}

void CUIXGridColumnsInfo::SetHeaderTextTruncated(int nColumn, BOOL bTruncated)
{
    if (IsValidColumn(nColumn))
        columns[nColumn]->headerTextCut = bTruncated;
}

int CUIXGridColumnsInfo::GetColumnImage(int nColumn) const
{
    return IsValidColumn(nColumn) ? columns[nColumn]->image : -1;
}

BOOL CUIXGridColumnsInfo::GetColumnVisible(int nColumn) const
{
    return IsValidColumn(nColumn) && columns[nColumn]->visible;
}

BOOL CUIXGridColumnsInfo::IsColumnFixedWidth(int nColumn) const
{
    // An invalid number counts as fixed, which makes IsColumnStretchable answer FALSE for it, so
    // no width code tries to stretch it.
    return !IsValidColumn(nColumn) || columns[nColumn]->fixedWidth;
}

BOOL CUIXGridColumnsInfo::IsColumnPreviewAnchor(int nColumn) const
{
    return IsValidColumn(nColumn) && columns[nColumn]->previewAnchor;
}

CWnd* CUIXGridColumnsInfo::GetColumnFilterEdit(int nColumn) const
{
    return IsValidColumn(nColumn) ? columns[nColumn]->filterEdit : NULL;
}

BOOL CUIXGridColumnsInfo::SetColumnVisible(int nColumn, BOOL bShow)
{
    if (!IsValidColumn(nColumn))
        return FALSE;
    CUIXGridColumnsItem* pColumn = columns[nColumn];
    // The test below compares with the stored flag by value. Without this, showing an already
    // visible column with a BOOL of 2 would look like a change and append the column to the
    // display order a second time.
    bShow = bShow ? TRUE : FALSE;
    if (pColumn->visible != bShow) {
        pColumn->visible = bShow;
        // Only an explicit order needs upkeep. When hiding takes out its last entry, the array is
        // empty and the walk is back to index order.
        if (!displayOrder.IsEmpty()) {
            if (bShow) {
                displayOrder.Add(nColumn);
            } else {
                for (INT_PTR i = displayOrder.GetSize() - 1; i >= 0; i--) {
                    if (displayOrder[i] == nColumn)
                        displayOrder.RemoveAt(i);
                }
            }
        }
    }
    OnChanged();
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Display order

int CUIXGridColumnsInfo::GetOrderEnd() const
{
    return displayOrder.IsEmpty() ? (int)columns.GetSize() : (int)displayOrder.GetSize();
}

int CUIXGridColumnsInfo::GetNextColumn(int& nPos) const
{
    // Entries of an explicit order are returned without looking at the visible flag, so whoever
    // changes that flag must keep the order in step, as SetColumnVisible does.
    if (!displayOrder.IsEmpty())
        return nPos >= 0 && nPos < displayOrder.GetSize() ? displayOrder[nPos++] : -1;
    // Hidden columns are stepped over, so nPos is a cursor and not a display position: with column
    // 0 hidden, the first call returns 1 and leaves nPos at 2, though column 1 is displayed at
    // position 0. Callers that need the position count it themselves. Hidden columns at the end
    // give -1 while nPos is still below GetOrderEnd, which is why the walks test both.
    while (nPos >= 0 && nPos < columns.GetSize()) {
        const int nColumn = nPos++;
        if (columns[nColumn]->visible)
            return nColumn;
    }
    return -1;
}

int CUIXGridColumnsInfo::IndexToOrder(int nColumn) const
{
    if (!GetColumnVisible(nColumn))
        return -1;
    int nOrder = 0;
    for (int nPos = 0; nPos < GetOrderEnd();) {
        const int n = GetNextColumn(nPos);
        if (n == -1)
            break;
        if (n == nColumn)
            return nOrder;
        nOrder++;
    }
    return -1;
}

int CUIXGridColumnsInfo::OrderToIndex(int nOrder) const
{
    if (nOrder < 0)
        return -1;
    for (int nPos = 0; nPos < GetOrderEnd();) {
        const int n = GetNextColumn(nPos);
        if (n == -1)
            break;
        // Counts down over the displayed columns: for nOrder 2, two columns are passed and the
        // third is returned.
        if (nOrder-- == 0)
            return n;
    }
    return -1;
}

int CUIXGridColumnsInfo::GetFirstVisibleColumn() const
{
    return OrderToIndex(0);
}

int CUIXGridColumnsInfo::GetLastVisibleColumn() const
{
    int nLast = -1;
    for (int nPos = 0; nPos < GetOrderEnd();) {
        const int n = GetNextColumn(nPos);
        if (n == -1)
            break;
        nLast = n;
    }
    return nLast;
}

int CUIXGridColumnsInfo::GetColumnOrderArray(LPINT piArray, int nCount) const
{
    int nFilled = 0;
    // With a negative nCount nothing bounds the writes but the walk itself, so the caller's array
    // must have room for every displayed column.
    for (int nPos = 0; nPos < GetOrderEnd() && (nCount < 0 || nFilled < nCount);) {
        const int n = GetNextColumn(nPos);
        if (n == -1)
            break;
        piArray[nFilled++] = n;
    }
    return nFilled;
}

BOOL CUIXGridColumnsInfo::SetColumnPos(int nPos, int nColumn)
{
    if (!GetColumnVisible(nColumn))
        return FALSE;
    const int nVisible = GetColumnCount(TRUE);
    if (nVisible == 0)
        return FALSE;
    CArray<int, int> order;
    order.SetSize(nVisible);
    order.SetSize(GetColumnOrderArray(order.GetData()));
    // The column leaves the list before it is put back, so nPos counts among the other columns.
    // Moving column 0 to position 2 in 0, 1, 2, 3 leaves 1, 2, 3 and then gives 1, 2, 0, 3.
    for (INT_PTR i = order.GetSize() - 1; i >= 0; i--) {
        if (order[i] == nColumn)
            order.RemoveAt(i);
    }
    // The position is clamped, not refused: a negative one puts the column first, one past the end
    // puts it last. Copying the result makes the display order explicit from here on, even if it
    // equals index order.
    order.InsertAt(std::max(0, std::min(nPos, (int)order.GetSize())), nColumn);
    displayOrder.Copy(order);
    OnChanged();
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Sorting

void CUIXGridColumnsInfo::SetSortColumn(int nColumn, BOOL bAscending, BOOL bAdd)
{
    if (!IsValidColumn(nColumn))
        return;
    if (!bAdd || !multiSort)
        sortStates.RemoveAll();
    sortStates[nColumn] = bAscending ? 1 : -1;
}

void CUIXGridColumnsInfo::RemoveSortColumn(int nColumn)
{
    sortStates.RemoveKey(nColumn);
}

int CUIXGridColumnsInfo::GetColumnState(int nColumn) const
{
    int nState = 0;
    // Lookup leaves the map as it is, whereas operator[] would insert an entry for each unsorted
    // column asked about. A stored 0 and a missing entry mean the same.
    return sortStates.Lookup(nColumn, nState) ? nState : 0;
}

int CUIXGridColumnsInfo::GetSortColumnCount() const
{
    int nCount = 0;
    for (POSITION pos = sortStates.GetStartPosition(); pos != NULL;) {
        int nColumn, nState;
        sortStates.GetNextAssoc(pos, nColumn, nState);
        if (nState != 0)
            nCount++;
    }
    return nCount;
}

int CUIXGridColumnsInfo::GetSortColumn() const
{
    // The map's iteration order says nothing about sort priority, so its first entry is an answer
    // only outside multi-sort mode, where SetSortColumn clears the map before it stores a column.
    if (multiSort)
        return -1;
    POSITION pos = sortStates.GetStartPosition();
    if (pos == NULL)
        return -1;
    int nColumn, nState;
    sortStates.GetNextAssoc(pos, nColumn, nState);
    return nState != 0 ? nColumn : -1;
}

//////////////////////////////////////////////////////////////////////////////
// Grouping

int CUIXGridColumnsInfo::InsertGroupColumn(int nPos, int nColumn)
{
    if (!IsValidColumn(nColumn))
        return -1;
    // The old entry is looked up before the insertion, while it is the only one, and removed after
    // it. So nPos counts in the list with the old entry still there, and a position without an
    // entry returns -1 with the grouping untouched. Moving 3 to position 2 in 3, 5, 7 passes
    // through 3, 5, 3, 7 and ends as 5, 3, 7.
    POSITION posOld = grouping.Find(nColumn);
    POSITION posNew;
    if (nPos == grouping.GetCount()) {
        posNew = grouping.AddTail(nColumn);
    } else {
        POSITION posAt = nPos >= 0 ? grouping.FindIndex(nPos) : NULL;
        if (posAt == NULL)
            return -1;
        posNew = grouping.InsertBefore(posAt, nColumn);
    }
    if (posOld != NULL && posOld != posNew)
        grouping.RemoveAt(posOld);
    return nPos;
}

BOOL CUIXGridColumnsInfo::RemoveGroupColumn(int nColumn)
{
    POSITION pos = grouping.Find(nColumn);
    if (pos == NULL)
        return FALSE;
    grouping.RemoveAt(pos);
    return TRUE;
}

int CUIXGridColumnsInfo::GetGroupColumn(int nPos) const
{
    POSITION pos = nPos >= 0 ? grouping.FindIndex(nPos) : NULL;
    return pos != NULL ? grouping.GetAt(pos) : -1;
}

int CUIXGridColumnsInfo::GetGroupColumnPos(int nColumn) const
{
    int nIndex = 0;
    for (POSITION pos = grouping.GetHeadPosition(); pos != NULL; nIndex++) {
        if (grouping.GetNext(pos) == nColumn)
            return nIndex;
    }
    return -1;
}

int CUIXGridColumnsInfo::GetGroupAndSortColumns(LPINT piArray, int nCount) const
{
    // A column both grouped and sorted is counted in both numbers and also written twice, so a
    // caller's array needs room for the sum.
    if (nCount < 0)
        nCount = GetGroupColumnCount() + GetSortColumnCount();
    int nFilled = 0;
    auto add = [&](int nColumn) {
        if (nFilled < nCount)
            piArray[nFilled++] = nColumn;
    };
    for (POSITION pos = grouping.GetHeadPosition(); pos != NULL;)
        add(grouping.GetNext(pos));
    // The sorted columns in the order the user sees them, then those the display order does not show.
    CArray<BOOL, BOOL> met;
    // SetSize zeroes the new elements, so each column starts as not met. The marks keep the last
    // loop from adding a sorted column again that the display order already gave: sorted 0 and 2
    // with display order 2, 1 give 2, then 0.
    met.SetSize(columns.GetSize());
    if (!displayOrder.IsEmpty()) {
        for (INT_PTR i = 0; i < displayOrder.GetSize(); i++) {
            const int nColumn = displayOrder[i];
            if (GetColumnState(nColumn) != 0) {
                add(nColumn);
                if (IsValidColumn(nColumn))
                    met[nColumn] = TRUE;
            }
        }
    }
    for (int nColumn = 0; nColumn < columns.GetSize(); nColumn++) {
        if (!met[nColumn] && GetColumnState(nColumn) != 0)
            add(nColumn);
    }
    return nFilled;
}

//////////////////////////////////////////////////////////////////////////////
// Widths

int CUIXGridColumnsInfo::GetBaseWidth(int nColumn) const
{
    // Indexes the array without a check, so callers must pass a valid column.
    return columns[nColumn]->explicitWidth ? columns[nColumn]->width : GetDefaultColumnWidth(nColumn);
}

int CUIXGridColumnsInfo::GetColumnWidth(int nColumn) const
{
    if (!GetColumnVisible(nColumn))
        return 0;
    // This width is the one the last RecalcColumnsWidth worked out, already in display pixels; the
    // scale is not applied again.
    if (stretchMode)
        return columns[nColumn]->stretchedWidth;
    return ScaleUp(GetScale(), GetBaseWidth(nColumn));
}

int CUIXGridColumnsInfo::GetDefaultColumnWidth(int nColumn) const
{
    if (!IsValidColumn(nColumn))
        return 0;
    const int nDefault = grid != NULL ? grid->GetDefaultColumnWidth(nColumn) : -1;
    return nDefault >= 0 ? nDefault : columns[nColumn]->width;
}

int CUIXGridColumnsInfo::GetMinColumnWidth(int nColumn) const
{
    return grid != NULL ? grid->GetMinColumnWidth(nColumn) : 0;
}

BOOL CUIXGridColumnsInfo::SetColumnWidth(int nColumn, int nWidth)
{
    if (!IsValidColumn(nColumn))
        return FALSE;
    const double dblScale = GetScale();
    if (dblScale != 1.0)
        nWidth = (int)ceil(nWidth / dblScale);
    if (!stretchMode) {
        columns[nColumn]->width = nWidth;
        return TRUE;
    }
    // The visible columns keep the widths they show; the resized one and those after it share the rest.
    auto storeStretched = [this]() {
        for (INT_PTR i = 0; i < columns.GetSize(); i++) {
            if (columns[i]->visible)
                columns[i]->width = columns[i]->stretchedWidth;
        }
    };
    // RecalcColumnsWidth takes the resized column and those before it from their stored widths, so
    // what is on screen must be stored first or the columns in front would jump. The second call
    // stores the new distribution as the start for the next resize. Passing totalWidth as the
    // available width keeps the row as wide as it was.
    storeStretched();
    columns[nColumn]->width = nWidth;
    if (columns[nColumn]->visible) {
        RecalcColumnsWidth(totalWidth, nColumn);
        storeStretched();
    }
    return TRUE;
}

BOOL CUIXGridColumnsInfo::ClampColumnWidth(int nColumn, int& nWidth) const
{
    if (!stretchMode) {
        nWidth = std::max(nWidth, GetMinColumnWidth(nColumn));
        return TRUE;
    }
    int nMin, nMax;
    // On FALSE the caller's width is left as it came, and the two bounds may not have been set.
    if (!GetStretchRange(nColumn, nMin, nMax))
        return FALSE;
    nWidth = std::max(nMin, std::min(nWidth, nMax));
    return TRUE;
}

BOOL CUIXGridColumnsInfo::GetStretchRange(int nColumn, int& nMin, int& nMax) const
{
    if (!stretchMode || !IsValidColumn(nColumn))
        return FALSE;
    if (IsColumnFixedWidth(nColumn)) {
        nMin = nMax = GetColumnWidth(nColumn);
        return FALSE;
    }
    // What the others need: the stretchable ones after it at least their minimums, the rest what they have.
    const int nOrder = IndexToOrder(nColumn);
    int nOthers = 0;
    int nIndex = 0;
    for (int nPos = 0; nPos < GetOrderEnd(); nIndex++) {
        const int n = GetNextColumn(nPos);
        if (n == -1)
            break;
        if (n == nColumn)
            continue;
        // Uses the same split as RecalcColumnsWidth: only stretchable columns displayed after this
        // one can give way. In a total of 500, a column of 100 in front and a stretchable one
        // behind with a minimum of 30 leave this one at most 370.
        nOthers += IsColumnStretchable(n) && nIndex > nOrder ? GetMinColumnWidth(n) : GetColumnWidth(n);
    }
    nMin = GetMinColumnWidth(nColumn);
    nMax = totalWidth - nOthers;
    if (nMin < nMax)
        return TRUE;
    nMax = nMin;
    return FALSE;
}

void CUIXGridColumnsInfo::RecalcColumnsWidth(int nAvailable, int nResizedColumn)
{
    const double dblScale = GetScale();
    // Without a resized column this is -1, which each display position exceeds, so all stretchable
    // columns are flexible.
    const int nResizedOrder = nResizedColumn >= 0 ? IndexToOrder(nResizedColumn) : -1;
    // Flexible columns are the stretchable ones displayed after the resized one; the others keep theirs.
    int nTotal = 0, nMinTotal = 0, nFixed = 0;
    int nFirstFlexible = -1, nLastFlexible = -1;
    int nIndex = 0;
    for (int nPos = 0; nPos < GetOrderEnd(); nIndex++) {
        const int n = GetNextColumn(nPos);
        if (n == -1)
            break;
        nTotal += GetBaseWidth(n);
        if (IsColumnStretchable(n) && nIndex > nResizedOrder) {
            nMinTotal += GetMinColumnWidth(n);
            if (nFirstFlexible == -1)
                nFirstFlexible = n;
            nLastFlexible = n;
        } else {
            nMinTotal += columns[n]->width;
            nFixed += columns[n]->width;
        }
    }
    const int nIndent = GetIndent();
    nTotal = ScaleUp(dblScale, nTotal);
    nMinTotal = ScaleUp(dblScale, nMinTotal);
    nFixed = ScaleUp(dblScale, nFixed);
    if (!stretchMode) {
        totalWidth = nTotal + nIndent;
        RecalcFrozenWidth();
        return;
    }

    const int nRoom = nAvailable - nIndent;
    // Minimums are used when the room allows no more, or when the columns ask for no more than
    // them. The second test also protects the division: the minimum total includes the fixed part,
    // so with minimums of 0 or more, a total above it is above nFixed too.
    const BOOL bMinimums = nMinTotal >= nRoom || nMinTotal >= nTotal;
    // The room left beside the fixed columns, relative to what the flexible ones ask for. With
    // room 500, a fixed column of 100 and flexible ones of 100 and 200, it is 400 / 300; they get
    // 133 and 266, and the one pixel left goes to the last, making 267.
    const double dblRatio = bMinimums ? 0.0 : (double)(nRoom - nFixed) / (nTotal - nFixed);
    int nSum = 0;
    nIndex = 0;
    for (int nPos = 0; nPos < GetOrderEnd(); nIndex++) {
        const int n = GetNextColumn(nPos);
        if (n == -1)
            break;
        CUIXGridColumnsItem* pColumn = columns[n];
        const int nMin = GetMinColumnWidth(n);
        if (IsColumnStretchable(n) && nIndex > nResizedOrder)
            pColumn->stretchedWidth =
                bMinimums ? nMin : std::max(nMin, (int)(std::max(GetBaseWidth(n), nMin) * dblRatio));
        else
            pColumn->stretchedWidth = pColumn->width;
        nSum += pColumn->stretchedWidth;
    }
    // What truncation left over goes to one flexible column: the last when growing, the first when shrinking.
    const int nRest = nRoom - nSum;
    const int nTaker = nRoom >= nTotal ? nLastFlexible : nFirstFlexible;
    if (!bMinimums && nRest > 0 && nTaker != -1)
        columns[nTaker]->stretchedWidth += nRest;
    totalWidth = nRoom + nIndent;
    // Comes after the stretched widths are set, because it adds them up through GetColumnWidth.
    RecalcFrozenWidth();
}

void CUIXGridColumnsInfo::RecalcFrozenWidth()
{
    frozenWidth = 0;
    if (grid == NULL || frozenCount <= 0)
        return;
    int nIndex = 0;
    for (int nPos = 0; nPos < GetOrderEnd() && nIndex < frozenCount; nIndex++) {
        const int n = GetNextColumn(nPos);
        if (n == -1)
            break;
        // The first displayed column carries the indents, as in WalkHeaderCells; leaving them out
        // here would put the frozen edge to the left of where the header draws it.
        frozenWidth += GetColumnWidth(n) + (nIndex == 0 ? GetIndent() : 0);
    }
}

BOOL CUIXGridColumnsInfo::IsColumnFrozen(int nColumn) const
{
    const int nOrder = IndexToOrder(nColumn);
    return nOrder >= 0 && nOrder < frozenCount;
}

int CUIXGridColumnsInfo::GetPreviewAnchorOffset() const
{
    int nOffset = 0;
    for (int nPos = 0; nPos < GetOrderEnd();) {
        const int n = GetNextColumn(nPos);
        if (n == -1)
            break;
        if (columns[n]->previewAnchor)
            return nOffset;
        nOffset += GetColumnWidth(n);
    }
    // No displayed column is an anchor: the sum gathered so far is dropped, and the answer equals
    // that for an anchor in first place.
    return 0;
}

//////////////////////////////////////////////////////////////////////////////
// Header geometry

BOOL CUIXGridColumnsInfo::GetColumnRect(int nColumn, CRect& rect) const
{
    rect.SetRectEmpty();
    if (grid == NULL)
        return FALSE;
    // Only a valid but hidden column is refused. An out-of-range number such as -1 passes, is not
    // met in the walk and gets the area after the last column.
    if (IsValidColumn(nColumn) && !columns[nColumn]->visible)
        return FALSE;
    const CRect rectHeader = grid->GetHeaderArea();
    BOOL bFound = FALSE;
    const int nEnd = WalkHeaderCells(rectHeader, grid->GetHorzScrollOffset(), [&](int n, int nLeft, int nRight) {
        bFound = n == nColumn;
        if (bFound)
            rect.SetRect(nLeft, rectHeader.top, nRight, rectHeader.bottom);
        return bFound;
    });
    // A column the walk did not meet: the rest of the header, after the last column.
    if (!bFound)
        rect.SetRect(nEnd, rectHeader.top, rectHeader.right + 2, rectHeader.bottom);
    return TRUE;
}

int CUIXGridColumnsInfo::HitTestColumn(CPoint point, BOOL bBordersOnly, int nTolerance, int* pnArea) const
{
    if (grid == NULL)
        return -1;
    const CRect rectHeader = grid->GetHeaderArea();
    if (!rectHeader.PtInRect(point))
        return -1;
    int nHit = -1;
    WalkHeaderCells(rectHeader, grid->GetHorzScrollOffset(), [&](int n, int nLeft, int nRight) {
        // Cells come in display order, so the first one not wholly left of the point decides.
        // Frozen columns are walked first and so win over scrolled ones that lie beneath them.
        if (nRight + nTolerance < point.x)
            return false;
        int nArea = hitBorder;
        // The border zone reaches into the next cell. With a right edge at 100 and a tolerance of
        // 2, points 98 to 102 are on this column's border, and 103 goes on to the next column.
        if (abs(point.x - nRight) > nTolerance) {
            if (bBordersOnly)
                return true;
            const CRect rectCell(nLeft, rectHeader.top, nRight, rectHeader.bottom);
            nArea = grid->GetHeaderButtonRect(rectCell, n).PtInRect(point) ? hitButton : hitColumn;
        }
        nHit = n;
        if (pnArea != NULL)
            *pnArea = nArea;
        return true;
    });
    return nHit;
}
