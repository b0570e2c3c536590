// Update rules of the edit commands shared by the edit and rich edit views, and their text search.
#include "afxwinimpl_.h"

void AFXAPI AfxUpdateEditNeedSel(CCmdUI* pCmdUI, HWND hWndEdit)
{
    DWORD dwStart = 0;
    DWORD dwEnd = 0;
    ::SendMessage(hWndEdit, EM_GETSEL, (WPARAM)&dwStart, (LPARAM)&dwEnd);
    pCmdUI->Enable(dwStart != dwEnd);
}

void AFXAPI AfxUpdateEditNeedClip(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(::IsClipboardFormatAvailable(CF_UNICODETEXT) || ::IsClipboardFormatAvailable(CF_TEXT));
}

void AFXAPI AfxUpdateEditUndo(CCmdUI* pCmdUI, HWND hWndEdit)
{
    pCmdUI->Enable(::SendMessage(hWndEdit, EM_CANUNDO, 0, 0) != 0);
}

int AFXAPI AfxFindInText(const CString& strText, LPCTSTR lpszFind, int nFrom, BOOL bNext, BOOL bCase)
{
    CString strFind = lpszFind;
    if (strFind.IsEmpty())
        return -1;
    CString strIn = strText;
    if (!bCase) {
        strIn.MakeLower();
        strFind.MakeLower();
    }
    if (bNext) {
        // Forward from nFrom, then from the start.
        int nFound = strIn.Find(strFind, nFrom);
        return nFound >= 0 ? nFound : strIn.Find(strFind);
    }
    // Backward: the last match that starts before nFrom, else the last one of all.
    int nLast = -1;
    int nLastBefore = -1;
    for (int nPos = strIn.Find(strFind); nPos >= 0; nPos = strIn.Find(strFind, nPos + 1)) {
        if (nPos < nFrom)
            nLastBefore = nPos;
        nLast = nPos;
    }
    return nLastBefore >= 0 ? nLastBefore : nLast;
}
