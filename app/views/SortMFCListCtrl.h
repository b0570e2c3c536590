// SortMFCListCtrl.h - the record list: a report list sorted by a click on a column header. A column of a number,
// money, decimal, date or time type sorts by the value its text shows (a cell that shows no value, such as NULL,
// first); any other column by its text, compared ordinally and case-sensitively (an empty text first). Its rows
// live here, not in the control: the list is created with LVS_OWNERDATA and shows them through LVN_GETDISPINFO.
//   CSortMFCListCtrl
#pragma once
#include <afxlistctrl.h>

#include <vector>

class CSortMFCListCtrl : public CMFCListCtrl
{
public:
    CSortMFCListCtrl();

    virtual void Sort(int iColumn, BOOL bAscending = TRUE, BOOL bAdd = FALSE) override;

    // The SQL Server type id of each column, in column order, which chooses how a column sorts. A list whose
    // columns are rebuilt forgets them (and its sort), so they are given after the columns are in place.
    void SetColumnTypes(std::vector<int> types);
    const std::vector<int>& GetColumnTypes() const { return m_columnTypes; }
    // The rows sorted again as the header's mark says, when it marks a column: a new page of the same table keeps
    // the order the user chose, and the mark never stands over rows that are not in its order.
    void SortAgain();

protected:
    // The list is filled a row and a cell at a time (an insert and a text a cell, a thousand rows a page). Each would
    // cost the control a layout and its parent two notifications; the rows' messages are answered here instead,
    // and the control hears of the new row count once, before any other message reaches it.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnFindItem(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // The answer to a row message of the list (insert, texts, count, deletes); false for any other message.
    bool AnswerRowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& nResult);
    LRESULT InsertRow(const LVITEMW& item);
    BOOL SetCellText(int nItem, int nSubItem, LPCWSTR lpszText);
    int CopyCellText(int nItem, int nSubItem, LPWSTR lpszBuffer, int nMax) const;
    // The control's row count made the rows' count, when rows came or went since it was last told.
    void SyncItemCount();
    // New or removed columns: the sort mark, the sorted column and the column types belong to the old ones.
    void ForgetSort();
    // The row order that sorts the rows by a column, stable.
    std::vector<size_t> SortedOrder(size_t nColumn, bool bAscending) const;

    std::vector<std::vector<CString>> m_rows;
    std::vector<int> m_columnTypes;
    bool m_bCountChanged;
};
