// The grid's column filter: per column, which of its display texts pass. This first cut keeps the entries the
// header's filter menu edits; deciding which rows they filter out comes with the filter popup's dialog.
//   UIX_FILTER_COLUMN_INFO - one column's entry
//   CUIXGridFilter         - the entries by column, owned
//   UIX_GRID_FILTER_PARAM  - one column's text of the grid's filter bar
#pragma once
#include <afxcoll.h>
#include <afxtempl.h>

class CUIXGridCtrl;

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

    CUIXGridCtrl* OwnerGrid;
    CMap<int, int, UIX_FILTER_COLUMN_INFO*, UIX_FILTER_COLUMN_INFO*> ColumnFilters;
    BOOL SingleColumn;

private:
    void RemoveAll();
};
