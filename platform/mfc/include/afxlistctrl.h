// afxlistctrl.h - a report list whose column headers sort it.
//   CMFCListCtrl
#pragma once

#include "afxheaderctrl.h"

class CMFCListCtrl : public CListCtrl
{
    DECLARE_DYNAMIC(CMFCListCtrl)
public:
    CMFCListCtrl();
    virtual ~CMFCListCtrl();

    // The list's header (subclassed when the list is created or attached).
    virtual CMFCHeaderCtrl& GetHeaderCtrl() { return m_wndHeader; }

    // Sorts the rows by a column: OnCompareItems compares two rows (by their item data) and the result is
    // turned round for a descending sort. The header shows the mark.
    virtual void Sort(int iColumn, BOOL bAscending = TRUE, BOOL bAdd = FALSE);
    virtual int OnCompareItems(LPARAM lParam1, LPARAM lParam2, int iColumn);
    int GetSortColumn() const { return m_iSortedColumn; }
    BOOL IsAscending() const { return m_bAscending; }
    void EnableMultipleSort(BOOL bEnable = TRUE);
    BOOL IsMultipleSort() const { return m_wndHeader.IsMultipleSort(); }
    void RemoveSortColumn(int iColumn);

protected:
    virtual void PreSubclassWindow() override;
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // A click on a column header: the first click sorts ascending, a second click on the same column
    // reverses the order.
    virtual void OnHeaderItemClick(int iColumn);
    void InitHeader();
    static int CALLBACK CompareProc(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);

    CMFCHeaderCtrl m_wndHeader;
    int m_iSortedColumn;
    BOOL m_bAscending;

    DECLARE_MESSAGE_MAP()
};
