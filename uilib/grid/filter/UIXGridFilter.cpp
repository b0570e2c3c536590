// The column filter's entries.
#include "UIXGridFilter.h"

#include "UIXGridItem.h"
#include "UIXGridRow.h"

// Holds one heap-allocated entry per column in a map that owns them, and tells from an entry
// whether a row is hidden. GetColumnInfo and SetColumnInfo put entries in; removing or replacing a
// column deletes its entry, so a pointer obtained earlier dies with it. FilterRow works on the
// entry its caller passes and asks that entry's value list, which answers from a hash rebuilt
// after changes.
CUIXGridFilter::CUIXGridFilter() : OwnerGrid(NULL), ColumnFilters(10), SingleColumn(FALSE)
{
    ColumnFilters.InitHashTable(17);
}

CUIXGridFilter::~CUIXGridFilter()
{
    RemoveAllColumnInfo();
}

void CUIXGridFilter::RemoveAllColumnInfo()
{
    for (POSITION pos = ColumnFilters.GetStartPosition(); pos != NULL;) {
        int nColumn = 0;
        UIX_FILTER_COLUMN_INFO* pInfo = NULL;
        ColumnFilters.GetNextAssoc(pos, nColumn, pInfo);
        delete pInfo;
    }
    ColumnFilters.RemoveAll();
}

UIX_FILTER_COLUMN_INFO* CUIXGridFilter::GetColumnInfo(int nColumn)
{
    UIX_FILTER_COLUMN_INFO* pInfo = NULL;
    if (ColumnFilters.Lookup(nColumn, pInfo))
        return pInfo;
    // With SingleColumn, merely asking for a column without an entry deletes the others;
    // SetColumnInfo does not do this.
    if (SingleColumn)
        RemoveAllColumnInfo();
    pInfo = new UIX_FILTER_COLUMN_INFO;
    pInfo->Column = nColumn;
    ColumnFilters.SetAt(nColumn, pInfo);
    return pInfo;
}

void CUIXGridFilter::SetColumnInfo(int nColumn, UIX_FILTER_COLUMN_INFO* pInfo)
{
    // The old entry is deleted here, so pInfo must not be the one already stored for this column.
    RemoveColumnInfo(nColumn);
    if (pInfo == NULL) {
        pInfo = new UIX_FILTER_COLUMN_INFO;
        pInfo->Column = nColumn;
    }
    ColumnFilters.SetAt(nColumn, pInfo);
}

void CUIXGridFilter::RemoveColumnInfo(int nColumn)
{
    UIX_FILTER_COLUMN_INFO* pInfo = NULL;
    if (!ColumnFilters.Lookup(nColumn, pInfo))
        return;
    ColumnFilters.RemoveKey(nColumn);
    delete pInfo;
}

BOOL CUIXGridFilter::FilterRow(CUIXGridRow* pRow, const UIX_FILTER_COLUMN_INFO* pInfo)
{
    if (pRow == NULL || pInfo == NULL || pRow->IsGroup() || pInfo->AllSelected)
        return FALSE;
    CUIXGridItem* pItem = pRow->ItemAt(pInfo->Column);
    if (pItem == NULL)
        return FALSE;
    // With AllSelected off and no values listed, this hides every row that has an item in the
    // column.
    return !pInfo->SelectedValues.Contains(pItem->GetDisplayText());
}

BOOL CUIXFilterValueList::Contains(const CString& value) const
{
    if (m_nHashedGeneration != m_nGeneration) {
        // InitHashTable needs an empty map. 100 values give 125 buckets, 10 give 12 | 1 = 13, and
        // none gives 1.
        m_hashed.RemoveAll();
        // A table about the size of the list keeps the chains short; the map wants an odd size.
        m_hashed.InitHashTable((UINT)(GetCount() + GetCount() / 4) | 1);
        for (POSITION pos = GetHeadPosition(); pos != NULL;)
            m_hashed.SetAt(GetNext(pos), NULL);
        m_nHashedGeneration = m_nGeneration;
    }
    void* pUnused = NULL;
    return m_hashed.Lookup(value, pUnused);
}
