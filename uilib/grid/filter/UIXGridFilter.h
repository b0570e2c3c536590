// The grid's column filter: per column, which of its display texts pass, and whether a row is filtered out.
//   UIX_FILTER_COLUMN_INFO - one column's entry
//   CUIXGridFilter         - the entries by column, owned
//   UIX_GRID_FILTER_PARAM  - one column's text of the grid's filter bar
#pragma once
#include <afxcoll.h>
#include <afxtempl.h>

class CUIXGridCtrl;
class CUIXGridRow;

struct UIX_FILTER_COLUMN_INFO
{
    UIX_FILTER_COLUMN_INFO() : SelectedValues(10) {}

    int Column = -1;
    CString Text;
    // Every value passes; SelectedValues is then ignored.
    BOOL AllSelected = TRUE;
    // The display texts that pass, compared exactly.
    CStringList SelectedValues;
};

struct UIX_GRID_FILTER_PARAM
{
    int Column = -1;
    // Lower-cased when the grid matches without case.
    CString Text;

    BOOL IsEmpty() const { return Column == -1 || Text.IsEmpty(); }
};

class CUIXGridFilter : public CObject
{
public:
    CUIXGridFilter();
    virtual ~CUIXGridFilter();

    // The column's entry, made when missing (with SingleColumn, after every other entry is dropped).
    virtual UIX_FILTER_COLUMN_INFO* GetColumnInfo(int nColumn);
    // TRUE when the row must be hidden: its item's display text is not among the entry's values (exactly, case
    // included). A group row, a row without an item in the column and an all-selected entry hide nothing.
    virtual BOOL FilterRow(CUIXGridRow* pRow, const UIX_FILTER_COLUMN_INFO* pInfo);
    // Replaces the column's entry by the given one (taken over), or by a new default one for NULL.
    void SetColumnInfo(int nColumn, UIX_FILTER_COLUMN_INFO* pInfo);
    void RemoveColumnInfo(int nColumn);
    void RemoveAllColumnInfo();

    CUIXGridCtrl* OwnerGrid;
    CMap<int, int, UIX_FILTER_COLUMN_INFO*, UIX_FILTER_COLUMN_INFO*> ColumnFilters;
    BOOL SingleColumn;
};
