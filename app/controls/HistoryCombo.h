// HistoryCombo.h - a combo box that keeps a recently-used list: the newest text on top, no duplicates, at most
// ten entries, stored in an archive, and completing typed text from its entries.
//   CHistoryCombo
#pragma once
#include <afxwin.h>

class CHistoryCombo : public CComboBox
{
    DECLARE_DYNCREATE(CHistoryCombo)
public:
    static const int kDefaultMaxEntries = 10;

    CHistoryCombo();

    // Puts the text, trimmed, on top and selects it; an equal entry further down goes, and so do entries beyond
    // the maximum. Answers the index (0), or -1 for a text that is empty once trimmed.
    int AddString(LPCTSTR lpszString);
    // Storing adds the current text first, then writes the entry count (16 bits), the entries and the current
    // text; loading reads the same back and shows the current text.
    virtual void Serialize(CArchive& ar) override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

    void SetMaxEntries(int nMaxEntries) { m_nMaxEntries = nMaxEntries; }
    void SetAutoComplete(BOOL bAutoComplete) { m_bAutoComplete = bAutoComplete; }
    // With keep-sort the combo keeps a sorted style it is created with; without it the newest text stays on top.
    void SetKeepSort(BOOL bKeepSort) { m_bKeepSort = bKeepSort; }

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg void OnEditUpdate();
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bAutoComplete;
    // Cleared by Delete and Backspace, so that deleting does not complete the text again at once.
    BOOL m_bCompleteNow;
    BOOL m_bKeepSort;
    int m_nMaxEntries;
};
