// The row pointers of a grid while one sort orders them; the array owns no rows.
//   CUIXSortableArray
#pragma once
#include <afxtempl.h>

class CUIXGridRow;

class CUIXSortableArray : public CArray<CUIXGridRow*, CUIXGridRow*>
{
public:
    virtual ~CUIXSortableArray() {}

    // The qsort comparison of two elements (row pointers): the first row's grid compares them on its sort
    // keys; 0 for a row without a grid. Rows equal on every key compare by their ids, which the grid's rebuild
    // sets to the arrival order, so the one sort keeps equal rows in that order.
    static int __cdecl Compare(const void* p1, const void* p2);
};
