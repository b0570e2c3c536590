// CMFCListCtrl: a report list whose header sorts it: a click on a column sorts by it, a second click on the
// same column reverses the order.
#include "afxlistctrl.h"

IMPLEMENT_DYNAMIC(CMFCListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CMFCListCtrl, CListCtrl)
    ON_WM_CREATE()
    ON_WM_STYLECHANGED()
END_MESSAGE_MAP()

CMFCListCtrl::CMFCListCtrl()
    : m_iSortedColumn(-1), m_bAscending(TRUE)
{
}

CMFCListCtrl::~CMFCListCtrl()
{
}

void CMFCListCtrl::InitHeader()
{
    if (m_wndHeader.GetSafeHwnd() != NULL || m_hWnd == NULL)
        return;
    HWND hWndHeader = (HWND)::SendMessage(m_hWnd, LVM_GETHEADER, 0, 0);
    if (hWndHeader != NULL)
        m_wndHeader.SubclassWindow(hWndHeader);
}

void CMFCListCtrl::PreSubclassWindow()
{
    CListCtrl::PreSubclassWindow();
    // A list attached after its creation already has its header; a list being created gets it in WM_CREATE.
    InitHeader();
}

int CMFCListCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CListCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    InitHeader();
    return 0;
}

void CMFCListCtrl::OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct)
{
    // A list switched to the report view gets its header now.
    CListCtrl::OnStyleChanged(nStyleType, lpStyleStruct);
    InitHeader();
}

BOOL CMFCListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pNMHDR = (NMHDR*)lParam;
    const bool bFromHeader = pNMHDR->hwndFrom == (HWND)::SendMessage(m_hWnd, LVM_GETHEADER, 0, 0);
    if ((pNMHDR->code == HDN_ITEMCLICKW || pNMHDR->code == HDN_ITEMCLICKA) && bFromHeader) {
        InitHeader();
        OnHeaderItemClick(((NMHEADER*)pNMHDR)->iItem);
    }
    // The list itself still hears of the click (it tells its parent with LVN_COLUMNCLICK); CListCtrl paints a
    // column whose width changed again whole.
    return CListCtrl::OnNotify(wParam, lParam, pResult);
}

void CMFCListCtrl::OnHeaderItemClick(int iColumn)
{
    BOOL bAscending = !(iColumn == m_iSortedColumn && m_bAscending);
    BOOL bAdd = IsMultipleSort() && ::GetKeyState(VK_CONTROL) < 0;
    Sort(iColumn, bAscending, bAdd);
}

void CMFCListCtrl::Sort(int iColumn, BOOL bAscending, BOOL bAdd)
{
    CWaitCursor wait;
    InitHeader();
    m_wndHeader.SetSortColumn(iColumn, bAscending, bAdd);
    m_iSortedColumn = iColumn;
    m_bAscending = bAscending;
    SortItems(CompareProc, (DWORD_PTR)this);
}

int CALLBACK CMFCListCtrl::CompareProc(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    CMFCListCtrl* pList = (CMFCListCtrl*)lParamSort;
    int nResult = pList->OnCompareItems(lParam1, lParam2, pList->m_iSortedColumn);
    return pList->m_bAscending ? nResult : -nResult;
}

int CMFCListCtrl::OnCompareItems(LPARAM, LPARAM, int)
{
    return 0;
}

void CMFCListCtrl::EnableMultipleSort(BOOL bEnable)
{
    InitHeader();
    m_wndHeader.EnableMultipleSort(bEnable);
}

void CMFCListCtrl::RemoveSortColumn(int iColumn)
{
    m_wndHeader.RemoveSortColumn(iColumn);
    if (iColumn == m_iSortedColumn)
        m_iSortedColumn = m_wndHeader.GetSortColumn();
}
