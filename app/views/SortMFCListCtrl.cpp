#include "SortMFCListCtrl.h"

void CSortMFCListCtrl::Sort(int iColumn, BOOL bAscending, BOOL bAdd)
{
    const int nCount = GetItemCount();
    m_sortTexts.assign(static_cast<size_t>(nCount), CString());
    for (int i = 0; i < nCount; i++) {
        m_sortTexts[static_cast<size_t>(i)] = GetItemText(i, iColumn);
        SetItemData(i, static_cast<DWORD_PTR>(i));
    }
    CMFCListCtrl::Sort(iColumn, bAscending, bAdd);
    m_sortTexts.clear();
}

int CSortMFCListCtrl::OnCompareItems(LPARAM lParam1, LPARAM lParam2, int /*iColumn*/)
{
    const size_t n1 = static_cast<size_t>(lParam1);
    const size_t n2 = static_cast<size_t>(lParam2);
    if (n1 >= m_sortTexts.size() || n2 >= m_sortTexts.size())
        return 0;
    return m_sortTexts[n1].Compare(m_sortTexts[n2]);
}
