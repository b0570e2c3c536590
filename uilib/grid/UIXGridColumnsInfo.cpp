#include "UIXGridColumnsInfo.h"

CUIXGridColumnsInfo::CUIXGridColumnsInfo() = default;

CUIXGridColumnsInfo::~CUIXGridColumnsInfo()
{
    RemoveAll();
}

int CUIXGridColumnsInfo::InsertColumn(int nPos, LPCTSTR lpszName, int nWidth, int iImage, BOOL bHideable)
{
    if (nPos < 0 || nPos > GetColumnCount())
        return -1;
    CUIXGridColumnsItem* pColumn = new CUIXGridColumnsItem;
    pColumn->m_strName = lpszName != NULL ? lpszName : _T("");
    pColumn->m_nWidth = nWidth;
    pColumn->m_iImage = iImage;
    pColumn->m_bHideable = bHideable;
    m_arrColumns.InsertAt(nPos, pColumn);
    for (INT_PTR i = 0; i < m_arrSortColumns.GetSize(); i++) {
        if (m_arrSortColumns[i] >= nPos)
            m_arrSortColumns[i]++;
    }
    return nPos;
}

void CUIXGridColumnsInfo::RemoveAll()
{
    for (INT_PTR i = 0; i < m_arrColumns.GetSize(); i++)
        delete m_arrColumns[i];
    m_arrColumns.RemoveAll();
    RemoveSortColumns();
}

CString CUIXGridColumnsInfo::GetColumnName(int nColumn) const
{
    return IsValidColumn(nColumn) ? m_arrColumns[nColumn]->m_strName : CString();
}

int CUIXGridColumnsInfo::GetColumnWidth(int nColumn) const
{
    return IsValidColumn(nColumn) ? m_arrColumns[nColumn]->m_nWidth : 0;
}

BOOL CUIXGridColumnsInfo::GetColumnVisible(int nColumn) const
{
    return IsValidColumn(nColumn) && m_arrColumns[nColumn]->m_bVisible;
}

void CUIXGridColumnsInfo::SetColumnVisible(int nColumn, BOOL bVisible)
{
    if (IsValidColumn(nColumn))
        m_arrColumns[nColumn]->m_bVisible = bVisible;
}

BOOL CUIXGridColumnsInfo::IsColumnHideable(int nColumn) const
{
    return IsValidColumn(nColumn) && m_arrColumns[nColumn]->m_bHideable;
}

void CUIXGridColumnsInfo::GetVisibleColumns(CArray<int, int>& columns) const
{
    columns.RemoveAll();
    for (int i = 0; i < GetColumnCount(); i++) {
        if (m_arrColumns[i]->m_bVisible)
            columns.Add(i);
    }
}

int CUIXGridColumnsInfo::SortIndexOf(int nColumn) const
{
    for (INT_PTR i = 0; i < m_arrSortColumns.GetSize(); i++) {
        if (m_arrSortColumns[i] == nColumn)
            return (int)i;
    }
    return -1;
}

void CUIXGridColumnsInfo::SetSortColumn(int nColumn, BOOL bAscending, BOOL bAdd)
{
    if (!IsValidColumn(nColumn))
        return;
    if (!bAdd)
        RemoveSortColumns();
    const int nIndex = SortIndexOf(nColumn);
    if (nIndex >= 0) {
        m_arrSortAscending[nIndex] = bAscending;
        return;
    }
    m_arrSortColumns.Add(nColumn);
    m_arrSortAscending.Add(bAscending);
}

void CUIXGridColumnsInfo::RemoveSortColumns()
{
    m_arrSortColumns.RemoveAll();
    m_arrSortAscending.RemoveAll();
}

int CUIXGridColumnsInfo::GetSortColumn(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_arrSortColumns.GetSize() ? m_arrSortColumns[nIndex] : -1;
}

BOOL CUIXGridColumnsInfo::IsSortedColumn(int nColumn) const
{
    return SortIndexOf(nColumn) >= 0;
}

int CUIXGridColumnsInfo::GetColumnState(int nColumn) const
{
    const int nIndex = SortIndexOf(nColumn);
    if (nIndex < 0)
        return 0;
    return m_arrSortAscending[nIndex] ? 1 : -1;
}
