// CRichEditCtrl over the rich edit 2.0 control, and the rich edit library loading.
#include <afxcmn.h>

// Drives a rich edit window through messages, most of them carrying a structure on the stack or
// one from the caller. The control's window class exists only once its library is loaded, so
// creation goes through the loader first and fails if that fails. Selections travel as 32-bit
// character ranges, and the format methods stamp the structure size before sending.
IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

BOOL AFXAPI AfxInitRichEdit2()
{
    // Loaded once and kept for the life of the process: windows of its classes may exist until the end.
    static const HMODULE s_hModule = ::LoadLibrary(_T("riched20.dll"));
    // The static is set by the first call only, so a failed load is remembered too and later calls
    // return FALSE without trying again.
    return s_hModule != NULL;
}

BOOL AFXAPI AfxInitRichEdit()
{
    // Loads the older library as well as the 2.0 one. If the older one fails, the second is not
    // attempted by this call.
    static const HMODULE s_hModule = ::LoadLibrary(_T("riched32.dll"));
    return s_hModule != NULL && AfxInitRichEdit2();
}

CRichEditCtrl::~CRichEditCtrl()
{
    DestroyWindow();
}

BOOL CRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateEx(0, dwStyle, rect, pParentWnd, nID);
}

BOOL CRichEditCtrl::CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // The library registers RICHEDIT_CLASS when it loads; creating the window before that would
    // fail for an unknown class.
    if (!AfxInitRichEdit2())
        return FALSE;
    return CWnd::CreateEx(dwExStyle, RICHEDIT_CLASS, NULL, dwStyle, rect, pParentWnd, nID);
}

// Rich edit 2.0 answers EM_POSFROMCHAR through a POINTL passed in wParam.
CPoint CRichEditCtrl::GetCharPos(long lChar) const
{
    POINTL pt = { 0, 0 };
    SendMessage(EM_POSFROMCHAR, (WPARAM)&pt, lChar);
    return CPoint((int)pt.x, (int)pt.y);
}

int CRichEditCtrl::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const
{
    // The first word of the buffer tells the control its size, capped at what a WORD can hold. The
    // text comes back without a terminating null, so the returned count is its length.
    if (lpszBuffer == NULL || nMaxLength < 1)
        return 0;
    *(LPWORD)lpszBuffer = (WORD)(nMaxLength > 0xFFFF ? 0xFFFF : nMaxLength);
    return (int)SendMessage(EM_GETLINE, nIndex, (LPARAM)lpszBuffer);
}

void CRichEditCtrl::GetSel(long& nStartChar, long& nEndChar) const
{
    // The EX message is used because it fills 32-bit positions, while the return value of
    // EM_GETSEL has only 16 bits for each.
    CHARRANGE cr = { 0, 0 };
    SendMessage(EM_EXGETSEL, 0, (LPARAM)&cr);
    nStartChar = cr.cpMin;
    nEndChar = cr.cpMax;
}

void CRichEditCtrl::SetSel(long nStartChar, long nEndChar)
{
    // A range of 0 to -1 selects everything.
    CHARRANGE cr = { nStartChar, nEndChar };
    SendMessage(EM_EXSETSEL, 0, (LPARAM)&cr);
}

DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMAT& cf) const
{
    // The control tells versions of the structure apart by cbSize, so it must be set before
    // sending; the caller need not do it.
    cf.cbSize = sizeof(CHARFORMAT);
    return (DWORD)SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, (LPARAM)&cf);
}

DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT& cf) const
{
    // On return dwMask marks the attributes that are the same throughout the selection; the others
    // are mixed.
    cf.cbSize = sizeof(CHARFORMAT);
    return (DWORD)SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, (LPARAM)&cf);
}

DWORD CRichEditCtrl::GetParaFormat(PARAFORMAT& pf) const
{
    pf.cbSize = sizeof(PARAFORMAT);
    return (DWORD)SendMessage(EM_GETPARAFORMAT, 0, (LPARAM)&pf);
}

CString CRichEditCtrl::GetSelText() const
{
    // EM_GETSELTEXT takes no buffer size, so the buffer must be measured from the selection
    // beforehand. A selection from 3 to 8 has 5 characters and gets room for 6 with the null.
    CHARRANGE cr = { 0, 0 };
    SendMessage(EM_EXGETSEL, 0, (LPARAM)&cr);
    CString text;
    long length = cr.cpMax - cr.cpMin;
    if (length <= 0)
        return text;
    LPTSTR buffer = text.GetBuffer(length + 1);
    buffer[0] = 0;
    long copied = (long)SendMessage(EM_GETSELTEXT, 0, (LPARAM)buffer);
    // A count outside the measured length is not believed and gives an empty string.
    text.ReleaseBuffer(copied >= 0 && copied <= length ? copied : 0);
    return text;
}

BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMAT& cf)
{
    // Only the attributes named in the caller's dwMask are changed; this holds for the other
    // setters too.
    cf.cbSize = sizeof(CHARFORMAT);
    return (BOOL)SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, (LPARAM)&cf);
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT& cf)
{
    cf.cbSize = sizeof(CHARFORMAT);
    return (BOOL)SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, (LPARAM)&cf);
}

BOOL CRichEditCtrl::SetWordCharFormat(CHARFORMAT& cf)
{
    cf.cbSize = sizeof(CHARFORMAT);
    // SCF_WORD widens the change to whole words; with an empty selection inside a word, that word
    // is formatted.
    return (BOOL)SendMessage(EM_SETCHARFORMAT, SCF_SELECTION | SCF_WORD, (LPARAM)&cf);
}

BOOL CRichEditCtrl::SetParaFormat(PARAFORMAT& pf)
{
    pf.cbSize = sizeof(PARAFORMAT);
    return (BOOL)SendMessage(EM_SETPARAFORMAT, 0, (LPARAM)&pf);
}

long CRichEditCtrl::GetTextLengthEx(DWORD dwFlags, UINT uCodePage) const
{
    // dwFlags decides what is counted, such as characters or bytes, and whether the result is
    // exact. The code page must suit it; -1 picks the default.
    GETTEXTLENGTHEX length;
    length.flags = dwFlags;
    length.codepage = uCodePage == (UINT)-1 ? 1200 : uCodePage;   // 1200: UTF-16, the control's own text
    return (long)SendMessage(EM_GETTEXTLENGTHEX, (WPARAM)&length, 0);
}

void CRichEditCtrl::PasteSpecial(UINT nClipFormat, DWORD dvAspect, HMETAFILE hMF)
{
    REPASTESPECIAL reps;
    reps.dwAspect = dvAspect;
    // The metafile is of use when dvAspect asks for an icon, as it holds the icon's picture.
    reps.dwParam = (DWORD_PTR)hMF;
    SendMessage(EM_PASTESPECIAL, nClipFormat, (LPARAM)&reps);
}
