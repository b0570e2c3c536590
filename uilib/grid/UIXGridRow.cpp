/*
 * Stores the cells of one row in an array indexed by column number and deletes them with the row.
 */
#include "UIXGridRow.h"

#include "UIXGridItem.h"

IMPLEMENT_DYNAMIC(CUIXGridRow, CObject)

CUIXGridRow::CUIXGridRow(int nBlockSize) : m_pWndList(NULL), m_dwData(0)
{
    m_arrItems.SetSize(0, nBlockSize);
}

CUIXGridRow::~CUIXGridRow()
{
    for (INT_PTR i = 0; i < m_arrItems.GetSize(); i++)
        delete m_arrItems[i];
}

void CUIXGridRow::AddItem(CUIXGridItem* pItem)
{
    ASSERT_VALID(pItem);
    pItem->m_pRow = this;
    // Read before the Add, so the first item gets column 0 and the next 1.
    pItem->m_nColumn = (int)m_arrItems.GetSize();
    m_arrItems.Add(pItem);
}

CUIXGridItem* CUIXGridRow::GetItem(int nColumn) const
{
    if (nColumn < 0 || nColumn >= m_arrItems.GetSize())
        return NULL;
    return m_arrItems[nColumn];
}
