// Exceptions: the base class, the simple exceptions with string-table messages, the throw helpers and the
// TRY/CATCH link that frees an exception nobody passed on.
#include "afx.h"
#include "afxres.h"

// Errors are thrown by pointer, as heap objects or one static object, and a per-thread stack of
// links decides who frees them. A link joins the stack when built and, when destroyed, calls
// Delete() on the exception it still holds. Delete() clears the pointer from the open links first,
// so a handler may also delete an exception itself. Passing an exception on needs
// AfxThrowLastCleanup beforehand, or the link would free an object still in flight. For display,
// ReportError asks GetErrorMessage for the text, which simple exceptions load by string ID.
IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CSimpleException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CSimpleException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CSimpleException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CSimpleException)
IMPLEMENT_DYNAMIC(CResourceException, CSimpleException)
IMPLEMENT_DYNAMIC(CUserException, CSimpleException)

/////////////////////////////////////////////////////////////////////////////
// The open TRY blocks of each thread, innermost first.

static thread_local AFX_EXCEPTION_LINK* t_pLinkTop = NULL;

AFX_EXCEPTION_LINK::AFX_EXCEPTION_LINK() : m_pLinkPrev(t_pLinkTop), m_pException(NULL)
{
    t_pLinkTop = this;
}

// Links must be destroyed in the reverse order of construction, as stack objects are, because the
// destructor simply restores the previous top.
AFX_EXCEPTION_LINK::~AFX_EXCEPTION_LINK()
{
    t_pLinkTop = m_pLinkPrev;
    // The link is popped and its pointer cleared before Delete() runs, so the list that Delete()
    // walks no longer contains this dying link.
    CException* pException = m_pException;
    m_pException = NULL;
    if (pException != NULL)
        pException->Delete();
}

void AFXAPI AfxUnhookException(CException* pException)
{
    // The whole list is walked, not just the top, because nested TRY blocks can hold the same
    // exception. A pointer left in an outer link would be deleted a second time.
    for (AFX_EXCEPTION_LINK* p = t_pLinkTop; p != NULL; p = p->m_pLinkPrev)
        if (p->m_pException == pException)
            p->m_pException = NULL;
}

void AFXAPI AfxThrowLastCleanup()
{
    // Only the innermost link gives up its exception; outer links keep theirs.
    if (t_pLinkTop != NULL)
        t_pLinkTop->m_pException = NULL;
}

/////////////////////////////////////////////////////////////////////////////
// CException

CException::CException(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete)
{
}

void CException::Delete()
{
    // This must come before the delete, since the links are searched by this object's address.
    AfxUnhookException(this);
    if (m_bAutoDelete > 0)
        delete this;
}

BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    if (lpszError != NULL && nMaxError > 0)
        *lpszError = 0;
    return FALSE;
}

BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    // The cast picks the const overload; without it this method would call itself without end.
    return static_cast<const CException*>(this)->GetErrorMessage(lpszError, nMaxError, pnHelpContext);
}

int CException::ReportError(UINT nType, UINT nMessageID)
{
    TCHAR szMessage[512];
    CString strMessage;
    if (GetErrorMessage(szMessage, _countof(szMessage)))
        strMessage = szMessage;
    else if (nMessageID != 0)
        strMessage.LoadString(nMessageID);
    // Reached when neither the exception nor nMessageID gave any text, so the box is not blank.
    if (strMessage.IsEmpty())
        strMessage = _T("No error message is available.");
    CString strTitle;
    if (!strTitle.LoadString(AFX_IDS_APP_TITLE)) {
        // Without a title string the program's file name is used: "C:\App\Demo.exe" becomes
        // "Demo.exe". The zeroed buffer keeps the title a valid string if the path lookup fails.
        TCHAR szPath[MAX_PATH] = {};
        GetModuleFileName(NULL, szPath, MAX_PATH);
        strTitle = szPath;
        int iSlash = strTitle.ReverseFind(_T('\\'));
        if (iSlash >= 0)
            strTitle = strTitle.Mid(iSlash + 1);
    }
    return ::MessageBox(GetActiveWindow(), strMessage, strTitle, nType);
}

BOOL AFXAPI AfxCopyErrorMessage(LPCTSTR lpszMessage, LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    if (lpszError == NULL || nMaxError == 0)
        return FALSE;
    // lstrcpyn cuts the text to fit and still terminates it: with nMaxError 8, "Out of memory"
    // becomes "Out of ", seven characters and the zero.
    lstrcpyn(lpszError, lpszMessage, (int)nMaxError);
    return TRUE;
}

CString AFXAPI AfxFileErrorMessage(LPCTSTR lpszPattern, const CString& strFileName)
{
    CString strMessage(lpszPattern);
    strMessage.Replace(_T("%1"), strFileName.IsEmpty() ? CString(_T("an unnamed file")) : strFileName);
    return strMessage;
}

/////////////////////////////////////////////////////////////////////////////
// CSimpleException and its kinds

void CSimpleException::InitString()
{
    // The message is loaded when asked for; nothing to prepare.
}

BOOL CSimpleException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    CString strMessage;
    // An ID of 0 means there is no string to load; a missing resource also falls back to the
    // built-in text.
    if (MessageId() == 0 || !strMessage.LoadString(MessageId()))
        strMessage = DefaultMessage();
    return AfxCopyErrorMessage(strMessage, lpszError, nMaxError, pnHelpContext);
}

UINT CMemoryException::MessageId() const { return AFX_IDS_MEMORY_EXCEPTION; }
UINT CNotSupportedException::MessageId() const { return AFX_IDS_NOT_SUPPORTED_EXCEPTION; }
UINT CInvalidArgException::MessageId() const { return AFX_IDS_INVALID_ARG_EXCEPTION; }
UINT CResourceException::MessageId() const { return AFX_IDS_RESOURCE_EXCEPTION; }
UINT CUserException::MessageId() const { return AFX_IDS_USER_EXCEPTION; }

/////////////////////////////////////////////////////////////////////////////
// Throwing

void AFXAPI AfxThrowMemoryException()
{
    // Static: throwing must not need memory. Delete() leaves it alone (m_bAutoDelete FALSE).
    static CMemoryException s_memoryException(FALSE);
    // Every throw, on any thread, hands out this same object, so handlers must call Delete()
    // rather than use the delete operator on what they catch.
    throw &s_memoryException;
}

void AFXAPI AfxThrowNotSupportedException()
{
    throw new CNotSupportedException;
}

void AFXAPI AfxThrowInvalidArgException()
{
    throw new CInvalidArgException;
}

void AFXAPI AfxThrowResourceException()
{
    throw new CResourceException;
}

void AFXAPI AfxThrowUserException()
{
    throw new CUserException;
}

void AFXAPI AtlThrowImpl(HRESULT hr)
{
    // The helpers do not return, so no else is needed. A code not tested here, such as E_FAIL,
    // becomes a CNotSupportedException and the HRESULT is not carried along.
    if (hr == E_OUTOFMEMORY)
        AfxThrowMemoryException();
    if (hr == E_INVALIDARG || hr == E_POINTER)
        AfxThrowInvalidArgException();
    AfxThrowNotSupportedException();
}
