// The grid's column model: each column's header text, width, image and flags, the display order of the
// visible columns and the sorted columns.
//   CUIXGridColumnsItem, CUIXGridColumnsInfo
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

class CUIXGridColumnsItem
{
public:
    CString m_strName;
    int m_nWidth = 0;
    int m_iImage = -1;
    BOOL m_bVisible = TRUE;
    // The user may hide the column (through the column chooser).
    BOOL m_bHideable = TRUE;
};

class CUIXGridColumnsInfo
{
public:
    CUIXGridColumnsInfo();
    ~CUIXGridColumnsInfo();
    CUIXGridColumnsInfo(const CUIXGridColumnsInfo&) = delete;
    CUIXGridColumnsInfo& operator=(const CUIXGridColumnsInfo&) = delete;

    // Inserts a column at nPos (the end when nPos is the count) and answers nPos; -1 for a position out of
    // range. Sort marks of later columns move with them.
    int InsertColumn(int nPos, LPCTSTR lpszName, int nWidth, int iImage, BOOL bHideable);
    void RemoveAll();

    int GetColumnCount() const { return (int)m_arrColumns.GetSize(); }
    CString GetColumnName(int nColumn) const;
    int GetColumnWidth(int nColumn) const;
    BOOL GetColumnVisible(int nColumn) const;
    void SetColumnVisible(int nColumn, BOOL bVisible);
    BOOL IsColumnHideable(int nColumn) const;

    // The visible columns in display order (column indices).
    void GetVisibleColumns(CArray<int, int>& columns) const;

    // Sort state: the sorted columns in the order they were added, each ascending or descending.
    void SetSortColumn(int nColumn, BOOL bAscending, BOOL bAdd);
    void RemoveSortColumns();
    int GetSortColumnCount() const { return (int)m_arrSortColumns.GetSize(); }
    int GetSortColumn(int nIndex = 0) const;
    BOOL IsSortedColumn(int nColumn) const;
    // 1 ascending, -1 descending, 0 not sorted.
    int GetColumnState(int nColumn) const;

private:
    BOOL IsValidColumn(int nColumn) const { return nColumn >= 0 && nColumn < GetColumnCount(); }
    int SortIndexOf(int nColumn) const;

    CArray<CUIXGridColumnsItem*, CUIXGridColumnsItem*> m_arrColumns;
    CArray<int, int> m_arrSortColumns;
    CArray<BOOL, BOOL> m_arrSortAscending;
};
