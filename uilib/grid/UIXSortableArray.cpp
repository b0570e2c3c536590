/*
 * Orders rows for qsort, whose elements are row pointers, hence the double indirection; the ids
 * break ties because qsort does not keep equal elements in order.
 */
#include "UIXSortableArray.h"

#include "UIXGridCtrl.h"
#include "UIXGridRow.h"

int __cdecl CUIXSortableArray::Compare(const void* p1, const void* p2)
{
    CUIXGridRow* pRow1 = *static_cast<CUIXGridRow* const*>(p1);
    CUIXGridRow* pRow2 = *static_cast<CUIXGridRow* const*>(p2);
    CUIXGridCtrl* pGrid = pRow1->GetOwnerGrid();
    if (pGrid == NULL)
        return 0;
    const int nResult = pGrid->CompareSortKeys(pRow1, pRow2);
    if (nResult != 0)
        return nResult;
    return pRow1->GetRowId() < pRow2->GetRowId() ? -1 : (pRow1->GetRowId() > pRow2->GetRowId() ? 1 : 0);
}
