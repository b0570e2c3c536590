// afxheaderctrl.h - the header of an extended list control: drawn by the visual manager, with sort marks.
//   CMFCHeaderCtrl
#pragma once

#include "afxcmn.h"

#include <map>

class CMFCHeaderCtrl : public CHeaderCtrl
{
    DECLARE_DYNAMIC(CMFCHeaderCtrl)
public:
    CMFCHeaderCtrl();
    virtual ~CMFCHeaderCtrl();

    // The column shows the mark of an ascending or descending sort. Without bAdd it becomes the only
    // sorted column.
    void SetSortColumn(int iColumn, BOOL bIsAscending = TRUE, BOOL bAdd = FALSE);
    void RemoveSortColumn(int iColumn);
    void RemoveAllSortColumns();
    // The first sorted column, -1 when none.
    int GetSortColumn() const;
    BOOL IsAscending() const;
    // 1 ascending, -1 descending, 0 not sorted.
    int GetColumnState(int iColumn) const;
    void EnableMultipleSort(BOOL bEnable = TRUE);
    BOOL IsMultipleSort() const { return m_bMultipleSort; }

    // The width of the sort mark's area at the right of a sorted column.
    static const int kSortArrowArea = 16;

protected:
    virtual void OnDrawItem(CDC* pDC, int iItem, CRect rect, BOOL bIsPressed, BOOL bIsHighlighted);
    void Draw(CDC* pDC);

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnPrintClient(CDC* pDC, UINT nFlags);

    std::map<int, BOOL> m_sortColumns;   // column -> ascending
    int m_iFirstSorted;
    BOOL m_bMultipleSort;

    DECLARE_MESSAGE_MAP()
};
