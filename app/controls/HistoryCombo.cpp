/*
 * Keeps a list of recent texts in a combo box and completes what the user types from it.
 * PreTranslateMessage sees each key before the edit changes and decides whether the following
 * OnEditUpdate may complete.
 */
#include "HistoryCombo.h"

IMPLEMENT_DYNCREATE(CHistoryCombo, CComboBox)

BEGIN_MESSAGE_MAP(CHistoryCombo, CComboBox)
    ON_CONTROL_REFLECT(CBN_EDITUPDATE, OnEditUpdate)
END_MESSAGE_MAP()

CHistoryCombo::CHistoryCombo()
    : m_bAutoComplete(TRUE), m_bCompleteNow(TRUE), m_bKeepSort(FALSE), m_nMaxEntries(kDefaultMaxEntries)
{
}

BOOL CHistoryCombo::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!m_bKeepSort)
        cs.style &= ~CBS_SORT;
    return CComboBox::PreCreateWindow(cs);
}

int CHistoryCombo::AddString(LPCTSTR lpszString)
{
    CString strText(lpszString);
    strText.Trim();
    if (strText.IsEmpty())
        return -1;
    int nIndex = InsertString(0, strText);
    if (nIndex < 0)
        return nIndex;
    // The search starts after index 0 and wraps round, so it answers 0 once only the new entry
    // matches. Case is ignored: adding "b" to A, B, C gives b, A, B, C, and the old B at 2 is
    // deleted.
    for (int nFound = FindStringExact(0, strText); nFound > 0; nFound = FindStringExact(0, strText))
        DeleteString(nFound);
    while (GetCount() > m_nMaxEntries)
        DeleteString(GetCount() - 1);
    SetCurSel(0);
    return 0;
}

void CHistoryCombo::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        CString strCurrent;
        GetWindowText(strCurrent);
        AddString(strCurrent);
        int nCount = GetCount();
        ar << (WORD)nCount;
        for (int i = 0; i < nCount; ++i) {
            CString strEntry;
            GetLBText(i, strEntry);
            ar << strEntry;
        }
        // Read again because AddString may have trimmed and selected the text: " abc " is now
        // "abc".
        GetWindowText(strCurrent);
        ar << strCurrent;
        return;
    }
    ResetContent();
    WORD nCount = 0;
    ar >> nCount;
    for (WORD i = 0; i < nCount; ++i) {
        CString strEntry;
        ar >> strEntry;
        // The base method appends and so keeps the stored order in an unsorted list; this class's
        // AddString would reverse it.
        CComboBox::AddString(strEntry);
    }
    CString strCurrent;
    ar >> strCurrent;
    int nIndex = FindStringExact(-1, strCurrent);
    if (nIndex >= 0)
        SetCurSel(nIndex);
    else if ((GetStyle() & (CBS_DROPDOWN | CBS_DROPDOWNLIST)) == CBS_DROPDOWN)
        SetWindowText(strCurrent);
}

BOOL CHistoryCombo::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN)
        m_bCompleteNow = pMsg->wParam != VK_DELETE && pMsg->wParam != VK_BACK;
    return CComboBox::PreTranslateMessage(pMsg);
}

void CHistoryCombo::OnEditUpdate()
{
    if (!m_bAutoComplete || !m_bCompleteNow)
        return;
    CString strTyped;
    GetWindowText(strTyped);
    int nTyped = strTyped.GetLength();
    int nIndex = nTyped > 0 ? FindString(-1, strTyped) : CB_ERR;
    if (nIndex < 0)
        return;
    SetCurSel(nIndex);
    // Selects only the completed part, so the next key replaces it: "ab" completed to "abcd"
    // leaves "cd" selected.
    SetEditSel(nTyped, -1);
}
