// The column filter's entries.
#include "UIXGridFilter.h"

CUIXGridFilter::CUIXGridFilter() : OwnerGrid(NULL), ColumnFilters(10), SingleColumn(FALSE)
{
    ColumnFilters.InitHashTable(17);
}

CUIXGridFilter::~CUIXGridFilter()
{
    RemoveAll();
}

void CUIXGridFilter::RemoveAll()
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
    if (SingleColumn)
        RemoveAll();
    pInfo = new UIX_FILTER_COLUMN_INFO;
    pInfo->Column = nColumn;
    ColumnFilters.SetAt(nColumn, pInfo);
    return pInfo;
}
