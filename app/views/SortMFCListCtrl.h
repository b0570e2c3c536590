// SortMFCListCtrl.h - the record list: a report list sorted by a click on a column header, row texts compared
// ordinally and case-sensitively (an empty text first).
//   CSortMFCListCtrl
#pragma once
#include <afxlistctrl.h>

#include <vector>

class CSortMFCListCtrl : public CMFCListCtrl
{
public:
    virtual void Sort(int iColumn, BOOL bAscending = TRUE, BOOL bAdd = FALSE) override;

protected:
    virtual int OnCompareItems(LPARAM lParam1, LPARAM lParam2, int iColumn) override;

private:
    // While a sort runs: each row's text in the sorted column, by the row's place before the sort, which the
    // rows carry as their item data (the list's filler leaves item data unused).
    std::vector<CString> m_sortTexts;
};
