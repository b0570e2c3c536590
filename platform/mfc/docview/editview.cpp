// CEditView: a view that is a multi-line edit control holding the document's text, with the edit commands,
// text search and raw serialization.
#include "afxwinimpl_.h"
#include "afxext.h"

// The edit control owns the text: searching, saving and reading the selection each fetch a fresh
// copy of the window text, while loading and clearing replace it whole. The update handlers derive
// command states from the control or the clipboard, and the command handlers forward to the
// control. A search leaves its match selected, and that selection is where the next search starts.
// User edits come back as a reflected EN_CHANGE, which marks the document modified.
IMPLEMENT_DYNCREATE(CEditView, CCtrlView)

const DWORD CEditView::dwStyleDefault = AFX_WS_DEFAULT_VIEW | WS_HSCROLL | WS_VSCROLL | ES_AUTOHSCROLL |
                                        ES_AUTOVSCROLL | ES_MULTILINE | ES_NOHIDESEL;

BEGIN_MESSAGE_MAP(CEditView, CCtrlView)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, &CEditView::OnUpdateNeedSel)
    ON_COMMAND(ID_EDIT_CUT, &CEditView::OnEditCut)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, &CEditView::OnUpdateNeedSel)
    ON_COMMAND(ID_EDIT_COPY, &CEditView::OnEditCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CLEAR, &CEditView::OnUpdateNeedSel)
    ON_COMMAND(ID_EDIT_CLEAR, &CEditView::OnEditClear)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, &CEditView::OnUpdateNeedClip)
    ON_COMMAND(ID_EDIT_PASTE, &CEditView::OnEditPaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL, &CEditView::OnUpdateNeedText)
    ON_COMMAND(ID_EDIT_SELECT_ALL, &CEditView::OnEditSelectAll)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, &CEditView::OnUpdateEditUndo)
    ON_COMMAND(ID_EDIT_UNDO, &CEditView::OnEditUndo)
    ON_CONTROL_REFLECT_EX(EN_CHANGE, &CEditView::OnEditChange)
END_MESSAGE_MAP()

CEditView::CEditView()
    : CCtrlView(_T("EDIT"), dwStyleDefault)
{
}

CEditView::~CEditView()
{
}

// The pointer refers to a copy in m_strBuffer, so writing through it doesn't change the control,
// and the next call may invalidate it.
LPCTSTR CEditView::LockBuffer() const
{
    GetWindowText(m_strBuffer);
    return m_strBuffer;
}

// Nothing to release, since LockBuffer hands out a copy.
void CEditView::UnlockBuffer() const
{
}

UINT CEditView::GetBufferLength() const
{
    return (UINT)GetWindowTextLength();
}

void CEditView::GetSelectedText(CString& strResult) const
{
    int nStart = 0;
    int nEnd = 0;
    GetEditCtrl().GetSel(nStart, nEnd);
    CString strText;
    GetWindowText(strText);
    strResult = strText.Mid(nStart, nEnd - nStart);
}

void CEditView::SetTabStops(int nTabStops)
{
    GetEditCtrl().SetTabStops(nTabStops);
    // The control doesn't redraw itself when its tab stops change.
    Invalidate(TRUE);
}

BOOL CEditView::FindText(LPCTSTR lpszFind, BOOL bNext, BOOL bCase)
{
    int nStart = 0;
    int nEnd = 0;
    GetEditCtrl().GetSel(nStart, nEnd);
    CString strText;
    GetWindowText(strText);
    // Forward starts at the selection's end and backward looks before its start, so the current
    // match isn't found again. With "ab ab" and 0 to 2 selected, searching "ab" forward finds 3
    // and selects 3 to 5; the next search wraps to 0.
    int nFound = AfxFindInText(strText, lpszFind, bNext ? nEnd : nStart, bNext, bCase);
    if (nFound < 0)
        return FALSE;
    GetEditCtrl().SetSel(nFound, nFound + lstrlen(lpszFind));
    return TRUE;
}

void CEditView::OnTextNotFound(LPCTSTR)
{
    ::MessageBeep(MB_ICONHAND);
}

void CEditView::SerializeRaw(CArchive& ar)
{
    if (ar.IsStoring()) {
        CString strText;
        GetWindowText(strText);
        // Neither a length nor a terminator is written, so loading must take its size from the
        // file.
        ar.Write((LPCTSTR)strText, (UINT)(strText.GetLength() * sizeof(TCHAR)));
        return;
    }
    // The rest of the file is the text.
    CFile* pFile = ar.GetFile();
    ULONGLONG nLength = pFile->GetLength() - pFile->GetPosition();
    // The limit keeps the character count within int and the byte count within UINT for two-byte
    // characters.
    if (nLength / sizeof(TCHAR) > (ULONGLONG)INT_MAX / 2)
        AfxThrowArchiveException(CArchiveException::badIndex);
    int nChars = (int)(nLength / sizeof(TCHAR));
    CString strText;
    LPTSTR lpszBuffer = strText.GetBuffer(nChars);
    UINT nRead = ar.Read(lpszBuffer, (UINT)(nChars * sizeof(TCHAR)));
    // The read adds no terminator; the count actually read sets the length, so a short read gives
    // a shorter text.
    strText.ReleaseBuffer((int)(nRead / sizeof(TCHAR)));
    // A multi-line edit control sends no EN_CHANGE for WM_SETTEXT, so loading doesn't mark the
    // document modified.
    SetWindowText(strText);
}

void CEditView::Serialize(CArchive& ar)
{
    SerializeRaw(ar);
}

void CEditView::DeleteContents()
{
    SetWindowText(_T(""));
}

void CEditView::OnUpdateNeedSel(CCmdUI* pCmdUI)
{
    AfxUpdateEditNeedSel(pCmdUI, m_hWnd);
}

void CEditView::OnUpdateNeedClip(CCmdUI* pCmdUI)
{
    AfxUpdateEditNeedClip(pCmdUI);
}

void CEditView::OnUpdateNeedText(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetWindowTextLength() != 0);
}

void CEditView::OnUpdateEditUndo(CCmdUI* pCmdUI)
{
    AfxUpdateEditUndo(pCmdUI, m_hWnd);
}

void CEditView::OnEditCut() { GetEditCtrl().Cut(); }
void CEditView::OnEditCopy() { GetEditCtrl().Copy(); }
void CEditView::OnEditPaste() { GetEditCtrl().Paste(); }
void CEditView::OnEditClear() { GetEditCtrl().Clear(); }
void CEditView::OnEditUndo() { GetEditCtrl().Undo(); }
// 0 to -1 selects the whole text.
void CEditView::OnEditSelectAll() { GetEditCtrl().SetSel(0, -1); }

BOOL CEditView::OnEditChange()
{
    if (m_pDocument != NULL)
        m_pDocument->SetModifiedFlag();
    return FALSE;   // the parent may want the notification too
}
