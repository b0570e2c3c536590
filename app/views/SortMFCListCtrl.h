// SortMFCListCtrl.h - the record list: a report list sorted by a click on a column header, row texts compared
// ordinally and case-sensitively (an empty text first). Its rows live here, not in the control: the list is
// created with LVS_OWNERDATA and shows them through LVN_GETDISPINFO.
//   CSortMFCListCtrl
#pragma once
#include <afxlistctrl.h>

#include <vector>

class CSortMFCListCtrl : public CMFCListCtrl
{
public:
    CSortMFCListCtrl();

    virtual void Sort(int iColumn, BOOL bAscending = TRUE, BOOL bAdd = FALSE) override;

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

    std::vector<std::vector<CString>> m_rows;
    bool m_bCountChanged;
};
