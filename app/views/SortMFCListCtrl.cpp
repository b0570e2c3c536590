#include "SortMFCListCtrl.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CSortMFCListCtrl, CMFCListCtrl)
    ON_NOTIFY_REFLECT(LVN_GETDISPINFOW, OnGetDispInfo)
    ON_NOTIFY_REFLECT(LVN_ODFINDITEMW, OnFindItem)
END_MESSAGE_MAP()

CSortMFCListCtrl::CSortMFCListCtrl() : m_bCountChanged(false)
{
}

void CSortMFCListCtrl::Sort(int iColumn, BOOL bAscending, BOOL bAdd)
{
    CWaitCursor wait;
    InitHeader();
    m_wndHeader.SetSortColumn(iColumn, bAscending, bAdd);
    m_iSortedColumn = iColumn;
    m_bAscending = bAscending;
    const size_t nColumn = iColumn < 0 ? 0 : static_cast<size_t>(iColumn);
    auto text = [&](size_t nRow) -> LPCTSTR {
        const std::vector<CString>& row = m_rows[nRow];
        return nColumn < row.size() ? static_cast<LPCTSTR>(row[nColumn]) : _T("");
    };
    std::vector<size_t> order(m_rows.size());
    for (size_t i = 0; i < order.size(); i++)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int nOrder = _tcscmp(text(a), text(b));
        return bAscending ? nOrder < 0 : nOrder > 0;
    });
    // The control keeps the selection and focus by place: they go with their rows.
    const UINT kMoved = LVIS_SELECTED | LVIS_FOCUSED;
    std::vector<UINT> states(m_rows.size(), 0);
    for (int nItem = GetNextItem(-1, LVNI_SELECTED); nItem >= 0 && static_cast<size_t>(nItem) < states.size();
         nItem = GetNextItem(nItem, LVNI_SELECTED))
        states[static_cast<size_t>(nItem)] |= LVIS_SELECTED;
    const int nFocused = GetNextItem(-1, LVNI_FOCUSED);
    if (nFocused >= 0 && static_cast<size_t>(nFocused) < states.size())
        states[static_cast<size_t>(nFocused)] |= LVIS_FOCUSED;
    std::vector<std::vector<CString>> sorted;
    sorted.reserve(m_rows.size());
    for (size_t nRow : order)
        sorted.push_back(std::move(m_rows[nRow]));
    m_rows.swap(sorted);
    SetItemState(-1, 0, kMoved);
    for (size_t i = 0; i < order.size(); i++) {
        if (states[order[i]] != 0)
            SetItemState(static_cast<int>(i), states[order[i]], kMoved);
    }
    Invalidate();
}

LRESULT CSortMFCListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT nResult = 0;
    if (AnswerRowMessage(message, wParam, lParam, nResult))
        return nResult;
    SyncItemCount();
    return CMFCListCtrl::WindowProc(message, wParam, lParam);
}

bool CSortMFCListCtrl::AnswerRowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& nResult)
{
    const LVITEMW* pItem = reinterpret_cast<const LVITEMW*>(lParam);
    switch (message) {
    case LVM_INSERTITEMW:
        nResult = pItem != NULL ? InsertRow(*pItem) : -1;
        return true;
    case LVM_SETITEMTEXTW:
        nResult = pItem != NULL ? SetCellText(static_cast<int>(wParam), pItem->iSubItem, pItem->pszText) : FALSE;
        return true;
    case LVM_GETITEMTEXTW:
        nResult = pItem != NULL ? CopyCellText(static_cast<int>(wParam), pItem->iSubItem, pItem->pszText,
                                               pItem->cchTextMax)
                                : 0;
        return true;
    case LVM_SETITEMW:
        // Only a text is kept for a row; states go to the control.
        if (pItem == NULL || pItem->mask != LVIF_TEXT)
            return false;
        nResult = SetCellText(pItem->iItem, pItem->iSubItem, pItem->pszText);
        return true;
    case LVM_GETITEMCOUNT:
        nResult = static_cast<LRESULT>(m_rows.size());
        return true;
    case LVM_DELETEALLITEMS:
        m_rows.clear();
        m_bCountChanged = false;
        nResult = CMFCListCtrl::WindowProc(message, wParam, lParam);
        return true;
    case LVM_DELETEITEM:
        if (wParam >= m_rows.size()) {
            nResult = FALSE;
            return true;
        }
        SyncItemCount();
        m_rows.erase(m_rows.begin() + static_cast<ptrdiff_t>(wParam));
        nResult = CMFCListCtrl::WindowProc(message, wParam, lParam);
        return true;
    default:
        return false;
    }
}

LRESULT CSortMFCListCtrl::InsertRow(const LVITEMW& item)
{
    if (item.iSubItem != 0 || item.iItem < 0)
        return -1;
    const size_t nAt = std::min(static_cast<size_t>(item.iItem), m_rows.size());
    std::vector<CString> row(1);
    if ((item.mask & LVIF_TEXT) != 0 && item.pszText != NULL && item.pszText != LPSTR_TEXTCALLBACKW)
        row[0] = item.pszText;
    m_rows.insert(m_rows.begin() + static_cast<ptrdiff_t>(nAt), std::move(row));
    m_bCountChanged = true;
    return static_cast<LRESULT>(nAt);
}

BOOL CSortMFCListCtrl::SetCellText(int nItem, int nSubItem, LPCWSTR lpszText)
{
    if (nItem < 0 || static_cast<size_t>(nItem) >= m_rows.size() || nSubItem < 0)
        return FALSE;
    std::vector<CString>& row = m_rows[static_cast<size_t>(nItem)];
    if (static_cast<size_t>(nSubItem) >= row.size())
        row.resize(static_cast<size_t>(nSubItem) + 1);
    row[static_cast<size_t>(nSubItem)] = lpszText != NULL && lpszText != LPSTR_TEXTCALLBACKW ? lpszText : L"";
    if (!m_bCountChanged && GetSafeHwnd() != NULL) {
        CRect rect;
        if (GetItemRect(nItem, rect, LVIR_BOUNDS))
            InvalidateRect(rect);
    }
    return TRUE;
}

int CSortMFCListCtrl::CopyCellText(int nItem, int nSubItem, LPWSTR lpszBuffer, int nMax) const
{
    if (lpszBuffer == NULL || nMax <= 0)
        return 0;
    lpszBuffer[0] = L'\0';
    if (nItem < 0 || static_cast<size_t>(nItem) >= m_rows.size() || nSubItem < 0)
        return 0;
    const std::vector<CString>& row = m_rows[static_cast<size_t>(nItem)];
    if (static_cast<size_t>(nSubItem) >= row.size())
        return 0;
    lstrcpynW(lpszBuffer, row[static_cast<size_t>(nSubItem)], nMax);
    return lstrlenW(lpszBuffer);
}

void CSortMFCListCtrl::SyncItemCount()
{
    if (!m_bCountChanged || GetSafeHwnd() == NULL)
        return;
    m_bCountChanged = false;
    CMFCListCtrl::WindowProc(LVM_SETITEMCOUNT, static_cast<WPARAM>(m_rows.size()), LVSICF_NOSCROLL);
}

void CSortMFCListCtrl::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    NMLVDISPINFOW* pInfo = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR);
    if ((pInfo->item.mask & LVIF_TEXT) != 0)
        CopyCellText(pInfo->item.iItem, pInfo->item.iSubItem, pInfo->item.pszText, pInfo->item.cchTextMax);
    *pResult = 0;
}

void CSortMFCListCtrl::OnFindItem(NMHDR* pNMHDR, LRESULT* pResult)
{
    // Typing in the list looks for the next row whose first cell starts with what was typed.
    const NMLVFINDITEMW* pFind = reinterpret_cast<const NMLVFINDITEMW*>(pNMHDR);
    *pResult = -1;
    if ((pFind->lvfi.flags & (LVFI_STRING | LVFI_PARTIAL)) == 0 || pFind->lvfi.psz == NULL || m_rows.empty())
        return;
    const CString strWanted(pFind->lvfi.psz);
    const size_t nCount = m_rows.size();
    const size_t nStart = pFind->iStart >= 0 ? static_cast<size_t>(pFind->iStart) % nCount : 0;
    for (size_t i = 0; i < nCount; i++) {
        const size_t nRow = (nStart + i) % nCount;
        const CString& strFirst = m_rows[nRow].empty() ? CString() : m_rows[nRow][0];
        const bool bPartial = (pFind->lvfi.flags & LVFI_PARTIAL) != 0;
        if (bPartial ? strFirst.Left(strWanted.GetLength()).CompareNoCase(strWanted) == 0
                     : strFirst.CompareNoCase(strWanted) == 0) {
            *pResult = static_cast<LRESULT>(nRow);
            return;
        }
        if ((pFind->lvfi.flags & LVFI_WRAP) == 0 && nStart + i + 1 >= nCount)
            return;
    }
}
