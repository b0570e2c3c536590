// CFileFind: a file search over FindFirstFile / FindNextFile. The class reads one match ahead: FindNextFile
// moves to the match read ahead and reports whether there is another one after it.
#include "afx.h"

// Walks a directory search with two WIN32_FIND_DATA records: m_pNextInfo holds the entry fetched
// in advance and m_pFoundInfo the one that the getters describe. FindFile must succeed first; it
// fills the read-ahead record and stores the folder in m_strRoot, so FindNextFile has to run once
// before name, size, attribute and time queries have an entry. FindNextFile swaps the records and
// refills the spare one through m_hContext. When that refill finds nothing more it returns FALSE,
// yet the current record still holds a last match to process.
IMPLEMENT_DYNAMIC(CFileFind, CObject)

namespace {

// A pointer to member lets one helper serve the write, access and creation times; the getters
// below differ just in the field they pass.
typedef FILETIME WIN32_FIND_DATA::*FoundTime;

// One of the times of the current match; FALSE before the first FindNextFile.
BOOL CopyFoundTime(const WIN32_FIND_DATA* pFoundInfo, FoundTime time, FILETIME* pTimeStamp)
{
    if (pFoundInfo == NULL || pTimeStamp == NULL)
        return FALSE;
    *pTimeStamp = pFoundInfo->*time;
    return TRUE;
}

BOOL CopyFoundTime(const WIN32_FIND_DATA* pFoundInfo, FoundTime time, CTime& refTime)
{
    if (pFoundInfo == NULL)
        return FALSE;
    refTime = AfxTimeFromFileTime(pFoundInfo->*time);
    return TRUE;
}

}  // namespace

CFileFind::CFileFind()
    : m_pFoundInfo(NULL), m_pNextInfo(NULL), m_hContext(NULL), m_chDirSeparator(_T('\\'))
{
}

CFileFind::~CFileFind()
{
    Close();
}

void CFileFind::Close()
{
    delete m_pFoundInfo;
    m_pFoundInfo = NULL;
    delete m_pNextInfo;
    m_pNextInfo = NULL;
    // INVALID_HANDLE_VALUE is what a failed FindFirstFile leaves here, and it must not reach
    // FindClose. Resetting to NULL makes a second Close harmless, which the destructor relies on.
    if (m_hContext != NULL) {
        if (m_hContext != INVALID_HANDLE_VALUE)
            CloseContext();
        m_hContext = NULL;
    }
}

void CFileFind::CloseContext()
{
    ::FindClose(m_hContext);
}

BOOL CFileFind::FindFile(LPCTSTR pstrName, DWORD dwUnused)
{
    // Ends any earlier search first, so one object can be reused without leaking its handle or
    // records.
    Close();
    if (pstrName == NULL)
        pstrName = _T("*.*");
    else if (_tcslen(pstrName) >= MAX_PATH) {
        ::SetLastError(ERROR_BAD_ARGUMENTS);
        return FALSE;
    }

    m_pNextInfo = new WIN32_FIND_DATA;
    m_hContext = ::FindFirstFile(pstrName, m_pNextInfo);
    if (m_hContext == INVALID_HANDLE_VALUE) {
        // Saved because the cleanup in Close may change the thread's last error, which callers
        // read to tell "no match" from a real failure.
        DWORD dwTemp = ::GetLastError();
        Close();
        ::SetLastError(dwTemp);
        return FALSE;
    }

    // The root is the folder part of the full search path, without the trailing separator.
    TCHAR szRoot[MAX_PATH];
    LPTSTR pFilePart = NULL;
    DWORD nLen = ::GetFullPathName(pstrName, MAX_PATH, szRoot, &pFilePart);
    // With too small a buffer GetFullPathName returns the size it needs, so a value of MAX_PATH or
    // more means szRoot was not filled.
    if (nLen == 0 || nLen >= MAX_PATH) {
        Close();
        ::SetLastError(ERROR_INVALID_NAME);
        return FALSE;
    }
    LPTSTR pBack = _tcsrchr(szRoot, _T('\\'));
    LPTSTR pFront = _tcsrchr(szRoot, _T('/'));
    if (pFront != NULL || pBack != NULL) {
        // A missing separator is replaced by the start of the array, the lowest position, so the
        // comparison picks the later of the two. "C:\docs\*.txt" is cut to "C:\docs", and "C:\*.*"
        // to "C:".
        if (pFront == NULL)
            pFront = szRoot;
        if (pBack == NULL)
            pBack = szRoot;
        if (pFront >= pBack)
            *pFront = 0;
        else
            *pBack = 0;
    }
    m_strRoot = szRoot;
    return TRUE;
}

BOOL CFileFind::FindNextFile()
{
    if (m_hContext == NULL || m_hContext == INVALID_HANDLE_VALUE || m_pNextInfo == NULL)
        return FALSE;
    if (m_pFoundInfo == NULL)
        m_pFoundInfo = new WIN32_FIND_DATA;
    // The first call allocates the second record; later calls just exchange pointers, and the
    // older record is overwritten by the next read.
    WIN32_FIND_DATA* pTemp = m_pFoundInfo;
    m_pFoundInfo = m_pNextInfo;
    m_pNextInfo = pTemp;
    return ::FindNextFile(m_hContext, m_pNextInfo);
}

BOOL CFileFind::MatchesMask(DWORD dwMask) const
{
    ASSERT(m_hContext != NULL && m_pFoundInfo != NULL);
    if (m_pFoundInfo == NULL)
        return FALSE;
    // One shared bit is enough: a mask of read-only and hidden matches a file that has either
    // attribute.
    return (m_pFoundInfo->dwFileAttributes & dwMask) != 0;
}

BOOL CFileFind::IsDots() const
{
    if (m_pFoundInfo == NULL || !IsDirectory())
        return FALSE;
    LPCTSTR pName = m_pFoundInfo->cFileName;
    return pName[0] == _T('.') && (pName[1] == 0 || (pName[1] == _T('.') && pName[2] == 0));
}

ULONGLONG CFileFind::GetLength() const
{
    ASSERT(m_pFoundInfo != NULL);
    if (m_pFoundInfo == NULL)
        return 0;
    // The cast comes before the shift because nFileSizeHigh is 32 bits wide. High 1 and low 5 give
    // 4294967301.
    return ((ULONGLONG)m_pFoundInfo->nFileSizeHigh << 32) | m_pFoundInfo->nFileSizeLow;
}

CString CFileFind::GetFileName() const
{
    ASSERT(m_hContext != NULL);
    if (m_pFoundInfo == NULL)
        return CString();
    return CString(m_pFoundInfo->cFileName);
}

CString CFileFind::GetFilePath() const
{
    ASSERT(m_hContext != NULL);
    CString strResult = m_strRoot;
    int nLen = strResult.GetLength();
    // m_strRoot normally has no trailing separator, so "C:" and "a.txt" join as "C:\a.txt".
    if (nLen == 0 || (strResult[nLen - 1] != _T('\\') && strResult[nLen - 1] != _T('/')))
        strResult += m_chDirSeparator;
    strResult += GetFileName();
    return strResult;
}

CString CFileFind::GetFileTitle() const
{
    CString strName = GetFileName();
    int iDot = strName.ReverseFind(_T('.'));
    // Only the last extension goes: "a.tar.gz" gives "a.tar". A dot at index 0 does not count, so
    // ".profile" stays whole.
    return iDot > 0 ? strName.Left(iDot) : strName;
}

CString CFileFind::GetFileURL() const
{
    CString strResult(_T("file://"));
    strResult += GetFilePath();
    return strResult;
}

CString CFileFind::GetRoot() const
{
    return m_strRoot;
}

BOOL CFileFind::GetLastWriteTime(FILETIME* pTimeStamp) const
{
    return CopyFoundTime(m_pFoundInfo, &WIN32_FIND_DATA::ftLastWriteTime, pTimeStamp);
}

BOOL CFileFind::GetLastAccessTime(FILETIME* pTimeStamp) const
{
    return CopyFoundTime(m_pFoundInfo, &WIN32_FIND_DATA::ftLastAccessTime, pTimeStamp);
}

BOOL CFileFind::GetCreationTime(FILETIME* pTimeStamp) const
{
    return CopyFoundTime(m_pFoundInfo, &WIN32_FIND_DATA::ftCreationTime, pTimeStamp);
}

BOOL CFileFind::GetLastWriteTime(CTime& refTime) const
{
    return CopyFoundTime(m_pFoundInfo, &WIN32_FIND_DATA::ftLastWriteTime, refTime);
}

BOOL CFileFind::GetLastAccessTime(CTime& refTime) const
{
    return CopyFoundTime(m_pFoundInfo, &WIN32_FIND_DATA::ftLastAccessTime, refTime);
}

BOOL CFileFind::GetCreationTime(CTime& refTime) const
{
    return CopyFoundTime(m_pFoundInfo, &WIN32_FIND_DATA::ftCreationTime, refTime);
}
