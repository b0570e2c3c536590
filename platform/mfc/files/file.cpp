// CFile and CFileException: a file handle of the Windows API, with every failure turned into a
// CFileException that carries the Windows error code and the cause it maps to.
#include "afx.h"

#include <errno.h>

namespace {

// Seconds between 1601-01-01 (FILETIME) and 1970-01-01 (CTime), in 100-ns units.
const ULONGLONG kFileTimeToUnixEpoch = 116444736000000000ull;

FILETIME CTimeToFileTime(const CTime& time)
{
    // Whole seconds become 100-ns units before the epoch shift: time 1 gives 10000000 +
    // 116444736000000000 = 116444736010000000. The product is formed in 64 bits, as it would not
    // fit in 32.
    ULONGLONG ticks = (ULONGLONG)time.GetTime() * 10000000ull + kFileTimeToUnixEpoch;
    FILETIME ft;
    ft.dwLowDateTime = (DWORD)ticks;
    ft.dwHighDateTime = (DWORD)(ticks >> 32);
    return ft;
}

// The full path of a file name; FALSE (with a badPath cause) when it cannot be formed.
BOOL FullPath(LPCTSTR lpszFileName, CString& strFull)
{
    // An empty name is refused here along with NULL, so both callers can pass their argument on
    // unchecked.
    if (lpszFileName == NULL || *lpszFileName == 0)
        return FALSE;
    TCHAR szFull[_MAX_PATH];
    LPTSTR pFilePart = NULL;
    DWORD nLen = GetFullPathName(lpszFileName, _MAX_PATH, szFull, &pFilePart);
    // GetFullPathName returns 0 on failure and the size it needs when the buffer is too small, so
    // a result of _MAX_PATH or more means szFull holds no usable path. strFull is assigned only
    // after this test and keeps its old value on failure.
    if (nLen == 0 || nLen >= _MAX_PATH)
        return FALSE;
    strFull = szFull;
    return TRUE;
}

// The part of a path after the last separator.
CString FileNamePart(const CString& strPath)
{
    // Scans back from the end and stops just behind a separator: "C:\dir\a.txt" gives "a.txt" and
    // "C:a.txt" gives "a.txt" because the colon counts too. A path that ends in a separator gives
    // an empty string, and one without a separator comes back whole.
    int i = strPath.GetLength();
    while (i > 0) {
        TCHAR ch = strPath[i - 1];
        if (ch == _T('\\') || ch == _T('/') || ch == _T(':'))
            break;
        i--;
    }
    return strPath.Mid(i);
}

CString TitlePart(const CString& strName)
{
    int iDot = strName.ReverseFind(_T('.'));
    // A dot at index 0 does not start an extension, so ".profile" stays whole, as does a name
    // without a dot (index -1). Only the last extension goes: "a.tar.gz" becomes "a.tar".
    return iDot > 0 ? strName.Left(iDot) : strName;
}

// The status fields of either Windows file information structure (by handle, or by name).
template <class INFO>
void FillStatus(CFileStatus& rStatus, const INFO& info)
{
    rStatus.m_ctime = AfxTimeFromFileTime(info.ftCreationTime);
    rStatus.m_atime = AfxTimeFromFileTime(info.ftLastAccessTime);
    rStatus.m_mtime = AfxTimeFromFileTime(info.ftLastWriteTime);
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    // High 1 and low 5 give 4294967301.
    rStatus.m_size = ((ULONGLONG)info.nFileSizeHigh << 32) | info.nFileSizeLow;
    // The normal attribute only says that no other is set, so such a file reports 0. The cast
    // keeps the low eight attribute bits.
    rStatus.m_attribute = (BYTE)(info.dwFileAttributes & ~FILE_ATTRIBUTE_NORMAL);
}

// Throws for a failed Windows call: the cause mapped from its error code, the generic cause when it left none.
[[noreturn]] void ThrowFileError(DWORD dwError, LPCTSTR lpszFileName)
{
    AfxThrowFileException(dwError != 0 ? CFileException::OsErrorToException((LONG)dwError)
                                        : CFileException::genericException,
                          (LONG)dwError, lpszFileName);
}

}  // namespace

// Converts to whole seconds; the fraction of a second is cut off, not rounded.
CTime AFXAPI AfxTimeFromFileTime(const FILETIME& ft)
{
    ULONGLONG ticks = ((ULONGLONG)ft.dwHighDateTime << 32) | ft.dwLowDateTime;
    // Tested before the subtraction below, which is unsigned and would wrap to a huge time for an
    // earlier date.
    if (ticks < kFileTimeToUnixEpoch)
        return CTime();  // before 1970 (or not set): CTime cannot hold it
    return CTime((__time64_t)((ticks - kFileTimeToUnixEpoch) / 10000000ull));
}

/////////////////////////////////////////////////////////////////////////////
// CFileException

IMPLEMENT_DYNAMIC(CFileException, CException)

CFileException::CFileException(int cause, LONG lOsError, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszArchiveName)
{
}

void AFXAPI AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName)
{
    // The exception is made on the heap, so whoever catches it and does not pass it on must
    // release it with Delete().
    THROW(new CFileException(cause, lOsError, lpszFileName));
}

// Returns normally when the code is 0, so it can be called straight after an operation without
// testing the result first.
void PASCAL CFileException::ThrowOsError(LONG lOsError, LPCTSTR lpszFileName)
{
    if (lOsError != 0)
        AfxThrowFileException(CFileException::OsErrorToException(lOsError), lOsError, lpszFileName);
}

void PASCAL CFileException::ThrowErrno(int nErrno, LPCTSTR lpszFileName)
{
    // The exception carries two codes: its cause comes from nErrno, while the system error stored
    // with it is _doserrno, the Windows code the C runtime kept for the same failure. Zero returns
    // without throwing.
    if (nErrno != 0)
        AfxThrowFileException(CFileException::ErrnoToException(nErrno), _doserrno, lpszFileName);
}

// Many Windows codes share one cause, so the mapping cannot be reversed; code that needs the exact
// reason must look at m_lOsError, which the throwing functions store beside the cause.
int PASCAL CFileException::OsErrorToException(LONG lOsErr)
{
    switch ((UINT)lOsErr) {
    case NO_ERROR: return none;
    case ERROR_FILE_NOT_FOUND: return fileNotFound;
    case ERROR_PATH_NOT_FOUND: return badPath;
    case ERROR_TOO_MANY_OPEN_FILES: return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED: return accessDenied;
    // A bad handle reported by Windows maps to fileNotFound, whereas EBADF from the C runtime maps
    // to invalidFile in ErrnoToException.
    case ERROR_INVALID_HANDLE: return fileNotFound;
    case ERROR_BAD_FORMAT: return invalidFile;
    case ERROR_INVALID_ACCESS: return accessDenied;
    case ERROR_INVALID_DRIVE: return badPath;
    case ERROR_CURRENT_DIRECTORY: return removeCurrentDir;
    case ERROR_NOT_SAME_DEVICE: return badPath;
    case ERROR_NO_MORE_FILES: return fileNotFound;
    case ERROR_WRITE_PROTECT: return accessDenied;
    case ERROR_BAD_UNIT: return hardIO;
    case ERROR_NOT_READY: return hardIO;
    case ERROR_BAD_COMMAND: return hardIO;
    case ERROR_CRC: return hardIO;
    case ERROR_BAD_LENGTH: return badSeek;
    case ERROR_SEEK: return badSeek;
    case ERROR_NOT_DOS_DISK: return invalidFile;
    case ERROR_SECTOR_NOT_FOUND: return badSeek;
    case ERROR_WRITE_FAULT: return accessDenied;
    case ERROR_READ_FAULT: return badSeek;
    case ERROR_SHARING_VIOLATION: return sharingViolation;
    case ERROR_LOCK_VIOLATION: return lockViolation;
    case ERROR_WRONG_DISK: return badPath;
    case ERROR_SHARING_BUFFER_EXCEEDED: return tooManyOpenFiles;
    case ERROR_HANDLE_EOF: return endOfFile;
    case ERROR_HANDLE_DISK_FULL: return diskFull;
    case ERROR_DUP_NAME: return badPath;
    case ERROR_BAD_NETPATH: return badPath;
    case ERROR_NETWORK_BUSY: return accessDenied;
    case ERROR_DEV_NOT_EXIST: return badPath;
    case ERROR_ADAP_HDW_ERR: return hardIO;
    case ERROR_BAD_NET_RESP: return accessDenied;
    case ERROR_UNEXP_NET_ERR: return hardIO;
    case ERROR_BAD_REM_ADAP: return invalidFile;
    case ERROR_NO_SPOOL_SPACE: return directoryFull;
    case ERROR_NETNAME_DELETED: return accessDenied;
    case ERROR_NETWORK_ACCESS_DENIED: return accessDenied;
    case ERROR_BAD_DEV_TYPE: return invalidFile;
    case ERROR_BAD_NET_NAME: return badPath;
    case ERROR_TOO_MANY_NAMES: return tooManyOpenFiles;
    case ERROR_SHARING_PAUSED: return badPath;
    case ERROR_REQ_NOT_ACCEP: return accessDenied;
    case ERROR_FILE_EXISTS: return accessDenied;
    case ERROR_CANNOT_MAKE: return accessDenied;
    case ERROR_ALREADY_ASSIGNED: return badPath;
    case ERROR_INVALID_PASSWORD: return accessDenied;
    case ERROR_NET_WRITE_FAULT: return hardIO;
    case ERROR_DISK_CHANGE: return fileNotFound;
    case ERROR_DRIVE_LOCKED: return lockViolation;
    case ERROR_BUFFER_OVERFLOW: return badPath;
    case ERROR_DISK_FULL: return diskFull;
    case ERROR_NO_MORE_SEARCH_HANDLES: return tooManyOpenFiles;
    case ERROR_INVALID_TARGET_HANDLE: return invalidFile;
    case ERROR_INVALID_CATEGORY: return hardIO;
    case ERROR_INVALID_NAME: return badPath;
    case ERROR_INVALID_LEVEL: return badPath;
    case ERROR_NO_VOLUME_LABEL: return badPath;
    case ERROR_NEGATIVE_SEEK: return badSeek;
    case ERROR_SEEK_ON_DEVICE: return badSeek;
    case ERROR_DIR_NOT_ROOT: return badPath;
    case ERROR_DIR_NOT_EMPTY: return removeCurrentDir;
    case ERROR_LABEL_TOO_LONG: return badPath;
    case ERROR_BAD_PATHNAME: return badPath;
    case ERROR_LOCK_FAILED: return lockViolation;
    case ERROR_BUSY: return accessDenied;
    case ERROR_INVALID_ORDINAL: return invalidFile;
    case ERROR_ALREADY_EXISTS: return accessDenied;
    case ERROR_INVALID_EXE_SIGNATURE: return invalidFile;
    case ERROR_BAD_EXE_FORMAT: return invalidFile;
    case ERROR_FILENAME_EXCED_RANGE: return badPath;
    case ERROR_META_EXPANSION_TOO_LONG: return badPath;
    case ERROR_DIRECTORY: return badPath;
    case ERROR_OPERATION_ABORTED: return hardIO;
    case ERROR_IO_INCOMPLETE: return hardIO;
    case ERROR_IO_PENDING: return hardIO;
    case ERROR_SWAPERROR: return accessDenied;
    // A code without a case is still reported as an error; only NO_ERROR gives none.
    default: return genericException;
    }
}

// There is no case for 0, which would come out as genericException; ThrowErrno filters it out
// before calling.
int PASCAL CFileException::ErrnoToException(int nErrno)
{
    switch (nErrno) {
    case EPERM:
    case EACCES: return accessDenied;
    case EBADF: return invalidFile;
    case EDEADLOCK: return sharingViolation;
    case EMFILE: return tooManyOpenFiles;
    case ENOENT:
    case ENFILE: return fileNotFound;
    case ENOSPC: return diskFull;
    case EINVAL:
    case EIO: return hardIO;
    default: return genericException;
    }
}

BOOL CFileException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    // Indexed directly by the cause, so the entries must stay in the order of the cause constants;
    // a new cause needs its text at the matching position.
    static const LPCTSTR kMessages[] = {
        _T("An unknown error occurred while accessing %1."),                         // none
        _T("An unknown error occurred while accessing %1."),                         // genericException
        _T("%1 was not found."),                                                     // fileNotFound
        _T("%1 contains an invalid path."),                                          // badPath
        _T("%1 could not be opened because there are too many open files."),         // tooManyOpenFiles
        _T("Access to %1 was denied."),                                              // accessDenied
        _T("An invalid file handle was associated with %1."),                        // invalidFile
        _T("%1 could not be removed because it is the current directory."),          // removeCurrentDir
        _T("%1 could not be created because the directory is full."),                // directoryFull
        _T("Seek failed on %1"),                                                     // badSeek
        _T("A hardware I/O error was reported while accessing %1."),                 // hardIO
        _T("A sharing violation occurred while accessing %1."),                      // sharingViolation
        _T("A locking violation occurred while accessing %1."),                      // lockViolation
        _T("Disk full while accessing %1."),                                         // diskFull
        _T("An attempt was made to access %1 past its end."),                        // endOfFile
    };
    // A cause outside the table falls back to the generic text instead of reading past the array.
    int cause = (m_cause >= 0 && m_cause < (int)_countof(kMessages)) ? m_cause : genericException;
    return AfxCopyErrorMessage(AfxFileErrorMessage(kMessages[cause], m_strFileName), lpszError, nMaxError,
                               pnHelpContext);
}

/////////////////////////////////////////////////////////////////////////////
// CFile

IMPLEMENT_DYNAMIC(CFile, CObject)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

// Starts with no file attached; Open or an assignment of m_hFile has to come before the reading
// and writing methods.
CFile::CFile()
    : m_hFile(INVALID_HANDLE_VALUE), m_bCloseOnDelete(FALSE)
{
}

// The handle is borrowed: the destructor leaves it open because m_bCloseOnDelete is FALSE. An
// explicit Close or Abort closes it all the same, and the path stays empty until SetFilePath gives
// one for error messages.
CFile::CFile(HANDLE hFile)
    : m_hFile(hFile), m_bCloseOnDelete(FALSE)
{
}

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags)
    : m_hFile(INVALID_HANDLE_VALUE), m_bCloseOnDelete(FALSE)
{
    // Open reports into a local exception, and its contents are copied into a heap one for the
    // throw, since the local object ends with this constructor. After a failed Open no handle is
    // held, so nothing is left to close.
    CFileException e;
    if (!Open(lpszFileName, nOpenFlags, &e))
        AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CFile::~CFile()
{
    // Abort ignores a failing CloseHandle, where Close would throw.
    if (m_hFile != INVALID_HANDLE_VALUE && m_bCloseOnDelete)
        Abort();  // no exception may leave a destructor
}

void CFile::ThrowLastError() const
{
    // Has to be read before anything else runs, because another Windows call may replace the
    // thread's last error. Callers therefore invoke this method directly after the call that
    // failed.
    DWORD dwError = ::GetLastError();
    // Windows left no reason: the exception gets the generic cause and -1 as its system error.
    if (dwError == 0)
        AfxThrowFileException(CFileException::genericException, -1, m_strFileName);
    ThrowFileError(dwError, m_strFileName);
}

// Failure is reported by FALSE and, if the caller passed an exception object, by filling it in;
// nothing is thrown for a file that cannot be opened. On success the object owns the handle and
// holds the full path.
BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pException)
{
    // The object must be closed before it is opened again: the lines below overwrite the handle
    // without closing it.
    ASSERT(m_hFile == INVALID_HANDLE_VALUE);
    // The text, binary and Unicode flags have no meaning for a raw handle and are dropped.
    nOpenFlags &= ~(UINT)(typeText | typeBinary | typeUnicode);
    m_bCloseOnDelete = FALSE;
    m_hFile = INVALID_HANDLE_VALUE;
    m_strFileName.Empty();

    CString strFull;
    if (!FullPath(lpszFileName, strFull)) {
        if (pException != NULL) {
            pException->m_cause = CFileException::badPath;
            pException->m_lOsError = (LONG)ERROR_BAD_PATHNAME;
            // Both failure paths give the name as the caller wrote it, not the expanded path.
            pException->m_strFileName = lpszFileName;
        }
        return FALSE;
    }
    // Stored in full, so that later messages and path queries do not depend on the current
    // directory, which may change while the file is open.
    m_strFileName = strFull;

    DWORD dwAccess = 0;
    switch (nOpenFlags & 3) {
    case modeRead: dwAccess = GENERIC_READ; break;
    case modeWrite: dwAccess = GENERIC_WRITE; break;
    case modeReadWrite: dwAccess = GENERIC_READ | GENERIC_WRITE; break;
    // The two access bits can also hold 3, which is no valid mode: a debug build asserts, a
    // release build opens for reading.
    default: ASSERT(FALSE); dwAccess = GENERIC_READ; break;
    }

    // shareCompat means exclusive.
    DWORD dwShareMode = 0;
    // The sharing mode is a value in a three-bit field, not a set of flags, so it is masked out
    // and compared whole. Denying writes means sharing reads, and the reverse.
    switch (nOpenFlags & 0x70) {
    case shareDenyWrite: dwShareMode = FILE_SHARE_READ; break;
    case shareDenyRead: dwShareMode = FILE_SHARE_WRITE; break;
    case shareDenyNone: dwShareMode = FILE_SHARE_WRITE | FILE_SHARE_READ; break;
    default: dwShareMode = 0; break;
    }

    SECURITY_ATTRIBUTES sa;
    sa.nLength = sizeof(sa);
    sa.lpSecurityDescriptor = NULL;
    // The handle is inheritable by child processes unless modeNoInherit is given.
    sa.bInheritHandle = (nOpenFlags & modeNoInherit) == 0;

    DWORD dwCreateFlag;
    // With modeCreate an existing file is emptied, unless modeNoTruncate asks to keep its
    // contents; in both cases a missing file is made. Without modeCreate the file must exist, and
    // modeNoTruncate has no effect.
    if (nOpenFlags & modeCreate)
        dwCreateFlag = (nOpenFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
    else
        dwCreateFlag = OPEN_EXISTING;

    DWORD dwFlags = FILE_ATTRIBUTE_NORMAL;
    // Unbuffered access obliges the caller to use sector-aligned offsets, sizes and buffers in
    // later reads and writes.
    if (nOpenFlags & osNoBuffer)
        dwFlags |= FILE_FLAG_NO_BUFFERING;
    if (nOpenFlags & osWriteThrough)
        dwFlags |= FILE_FLAG_WRITE_THROUGH;
    if (nOpenFlags & osRandomAccess)
        dwFlags |= FILE_FLAG_RANDOM_ACCESS;
    if (nOpenFlags & osSequentialScan)
        dwFlags |= FILE_FLAG_SEQUENTIAL_SCAN;

    HANDLE hFile = ::CreateFile(m_strFileName, dwAccess, dwShareMode, &sa, dwCreateFlag, dwFlags, NULL);
    if (hFile == INVALID_HANDLE_VALUE) {
        if (pException != NULL) {
            // The error is fetched first, ahead of the string work below that could disturb it;
            // the cause is then derived from the stored code.
            pException->m_lOsError = (LONG)::GetLastError();
            pException->m_cause = CFileException::OsErrorToException(pException->m_lOsError);
            pException->m_strFileName = lpszFileName;
        }
        // A failed open leaves the object as if it had never been opened, with no path and no
        // handle.
        m_strFileName.Empty();
        return FALSE;
    }
    m_hFile = hFile;
    // The handle was made here, so the destructor may close it.
    m_bCloseOnDelete = TRUE;
    return TRUE;
}

// Returns the number of bytes read, which may be less than nCount; 0 for a nonzero request means
// the end of the file and is not an error. CArchive relies on this and repeats its reads until it
// gets 0.
UINT CFile::Read(void* lpBuf, UINT nCount)
{
    ASSERT(m_hFile != INVALID_HANDLE_VALUE);
    if (nCount == 0)
        return 0;
    ASSERT(lpBuf != NULL);
    if (lpBuf == NULL)
        AfxThrowInvalidArgException();
    DWORD dwRead = 0;
    if (!::ReadFile(m_hFile, lpBuf, nCount, &dwRead, NULL))
        ThrowLastError();
    return (UINT)dwRead;
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    ASSERT(m_hFile != INVALID_HANDLE_VALUE);
    if (nCount == 0)
        return;
    ASSERT(lpBuf != NULL);
    if (lpBuf == NULL)
        AfxThrowInvalidArgException();
    DWORD nWritten = 0;
    if (!::WriteFile(m_hFile, lpBuf, nCount, &nWritten, NULL))
        ThrowLastError();
    // Fewer bytes written than asked, without an error from Windows, is treated as a full disk.
    // There is no system code to pass on, hence -1. The bytes that did get written stay in the
    // file.
    if (nWritten != nCount)
        AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
}

// Returns the new position from the start of the file. The offset is signed: CArchive, with 4096
// bytes buffered and 1000 of them used, seeks by -3096 from the current position to give the rest
// back. A target before the start fails and throws, while one beyond the end is accepted and does
// not lengthen the file by itself.
ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom)
{
    ASSERT(m_hFile != INVALID_HANDLE_VALUE);
    ASSERT(nFrom == begin || nFrom == end || nFrom == current);
    if (nFrom != begin && nFrom != end && nFrom != current)
        AfxThrowInvalidArgException();
    LARGE_INTEGER liOff;
    liOff.QuadPart = lOff;
    LARGE_INTEGER liNew;
    // nFrom goes to Windows unchanged, so begin, current and end must keep the values of
    // FILE_BEGIN, FILE_CURRENT and FILE_END.
    if (!::SetFilePointerEx(m_hFile, liOff, &liNew, (DWORD)nFrom))
        ThrowLastError();
    return (ULONGLONG)liNew.QuadPart;
}

ULONGLONG CFile::GetPosition() const
{
    ASSERT(m_hFile != INVALID_HANDLE_VALUE);
    LARGE_INTEGER liZero;
    liZero.QuadPart = 0;
    LARGE_INTEGER liPos;
    // Moving by 0 from the current place changes nothing and reports where the pointer is.
    if (!::SetFilePointerEx(m_hFile, liZero, &liPos, FILE_CURRENT))
        ThrowLastError();
    return (ULONGLONG)liPos.QuadPart;
}

// Asks Windows to write its cached data for this file to the device, which can be slow. Write
// already hands bytes to Windows at once, so this class has no buffer of its own to empty.
void CFile::Flush()
{
    if (m_hFile == INVALID_HANDLE_VALUE)
        return;
    if (!::FlushFileBuffers(m_hFile))
        ThrowLastError();
}

void CFile::Close()
{
    BOOL bError = FALSE;
    DWORD dwError = 0;
    if (m_hFile != INVALID_HANDLE_VALUE) {
        bError = !::CloseHandle(m_hFile);
        // Saved at once, since the string work below may change the last error before it is
        // thrown.
        if (bError)
            dwError = ::GetLastError();
    }
    // The path is copied because the member is emptied before the throw, and the message still
    // needs it.
    CString strName = m_strFileName;
    // All fields are reset before any exception goes out, so after a failed close the object
    // counts as closed and its destructor does not close the same handle again. Calling Close
    // without an open file only resets the fields.
    m_hFile = INVALID_HANDLE_VALUE;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
    if (bError)
        ThrowFileError(dwError, strName);
}

// Closes without reporting a failure and can be called repeatedly. It does not undo anything:
// bytes already written stay in the file.
void CFile::Abort()
{
    if (m_hFile != INVALID_HANDLE_VALUE) {
        ::CloseHandle(m_hFile);
        m_hFile = INVALID_HANDLE_VALUE;
    }
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
}

// The caller owns the returned object and must delete it. Both handles refer to the same open file
// and share one file pointer, so a read or seek through one moves the position of the other.
CFile* CFile::Duplicate() const
{
    ASSERT(m_hFile != INVALID_HANDLE_VALUE);
    HANDLE hDup = INVALID_HANDLE_VALUE;
    // With DUPLICATE_SAME_ACCESS the access argument of 0 is ignored and the original rights are
    // copied. FALSE makes the new handle non-inheritable, whatever the original was.
    if (!::DuplicateHandle(::GetCurrentProcess(), m_hFile, ::GetCurrentProcess(), &hDup, 0, FALSE,
                           DUPLICATE_SAME_ACCESS))
        ThrowLastError();
    CFile* pFile = new CFile(hDup);
    pFile->m_bCloseOnDelete = TRUE;  // the duplicate is ours
    pFile->m_strFileName = m_strFileName;
    return pFile;
}

void CFile::LockRange(ULONGLONG dwPos, ULONGLONG dwCount)
{
    ASSERT(m_hFile != INVALID_HANDLE_VALUE);
    // The 64-bit values are passed as low and high halves: position 0x100000005 goes as 5 and 1.
    // LockFile does not wait, so a range held by someone else throws immediately.
    if (!::LockFile(m_hFile, (DWORD)dwPos, (DWORD)(dwPos >> 32), (DWORD)dwCount, (DWORD)(dwCount >> 32)))
        ThrowLastError();
}

// The range must be the same as one passed to LockRange; a part of a locked range, or two adjacent
// ones together, cannot be released in one call.
void CFile::UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount)
{
    ASSERT(m_hFile != INVALID_HANDLE_VALUE);
    if (!::UnlockFile(m_hFile, (DWORD)dwPos, (DWORD)(dwPos >> 32), (DWORD)dwCount, (DWORD)(dwCount >> 32)))
        ThrowLastError();
}

void CFile::SetLength(ULONGLONG dwNewLen)
{
    ASSERT(m_hFile != INVALID_HANDLE_VALUE);
    // SetEndOfFile cuts or extends at the file pointer, so the pointer has to move first, and it
    // stays there: SetLength(40) on a file of 100 bytes leaves 40 bytes and the position at 40.
    // When the file grows, the contents of the added part are not defined.
    Seek((LONGLONG)dwNewLen, CFile::begin);
    if (!::SetEndOfFile(m_hFile))
        ThrowLastError();
}

ULONGLONG CFile::GetLength() const
{
    ASSERT(m_hFile != INVALID_HANDLE_VALUE);
    LARGE_INTEGER liSize;
    if (!::GetFileSizeEx(m_hFile, &liSize))
        ThrowLastError();
    return (ULONGLONG)liSize.QuadPart;
}

// Returns 0 for every command and leaves both output pointers untouched.
UINT CFile::GetBufferPtr(UINT nCommand, UINT nCount, void** ppBufStart, void** ppBufMax)
{
    return 0;
}

BOOL CFile::GetStatus(CFileStatus& rStatus) const
{
    rStatus = CFileStatus();
    // The name is filled in before the handle is tested, so it remains in rStatus even when FALSE
    // is returned. A path longer than the field is cut to fit.
    lstrcpyn(rStatus.m_szFullName, m_strFileName, _countof(rStatus.m_szFullName));
    if (m_hFile == INVALID_HANDLE_VALUE)
        return FALSE;
    BY_HANDLE_FILE_INFORMATION info;
    if (!::GetFileInformationByHandle(m_hFile, &info))
        return FALSE;
    FillStatus(rStatus, info);
    return TRUE;
}

// Queries by name without opening the file, so it needs no CFile object. A missing file gives
// FALSE rather than an exception.
BOOL PASCAL CFile::GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus)
{
    rStatus = CFileStatus();
    CString strFull;
    if (!FullPath(lpszFileName, strFull))
        return FALSE;
    lstrcpyn(rStatus.m_szFullName, strFull, _countof(rStatus.m_szFullName));
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesEx(strFull, GetFileExInfoStandard, &data)) {
        // On failure the name is cleared, so here, unlike in the member version, an empty name
        // marks an unfilled status.
        rStatus.m_szFullName[0] = 0;
        return FALSE;
    }
    FillStatus(rStatus, data);
    return TRUE;
}

void PASCAL CFile::SetStatus(LPCTSTR lpszFileName, const CFileStatus& status)
{
    DWORD wAttr = ::GetFileAttributes(lpszFileName);
    if (wAttr == INVALID_FILE_ATTRIBUTES)
        ThrowFileError(::GetLastError(), lpszFileName);

    // A read-only file would refuse the new times: clear the attribute first, set the final one last.
    if ((DWORD)status.m_attribute != wAttr && (wAttr & readOnly)) {
        if (!::SetFileAttributes(lpszFileName, (DWORD)status.m_attribute))
            ThrowFileError(::GetLastError(), lpszFileName);
    }
    // A zero modification time means that no times are to be changed. Otherwise an access or
    // creation time of zero takes the modification time. AfxTimeFromFileTime gives zero for a date
    // before 1970.
    if (status.m_mtime.GetTime() != 0) {
        FILETIME ftWrite = CTimeToFileTime(status.m_mtime);
        FILETIME ftAccess = status.m_atime.GetTime() != 0 ? CTimeToFileTime(status.m_atime) : ftWrite;
        FILETIME ftCreate = status.m_ctime.GetTime() != 0 ? CTimeToFileTime(status.m_ctime) : ftWrite;
        HANDLE hFile = ::CreateFile(lpszFileName, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, NULL);
        if (hFile == INVALID_HANDLE_VALUE)
            ThrowFileError(::GetLastError(), lpszFileName);
        BOOL bOk = ::SetFileTime(hFile, &ftCreate, &ftAccess, &ftWrite);
        // Taken before CloseHandle, which could replace the error; the handle is closed before the
        // throw so that it does not leak.
        DWORD dwError = ::GetLastError();
        ::CloseHandle(hFile);
        if (!bOk)
            ThrowFileError(dwError, lpszFileName);
    }
    // For a file that was writable the attributes come last, because setting read-only earlier
    // would make the open for writing above fail.
    if ((DWORD)status.m_attribute != wAttr && !(wAttr & readOnly)) {
        if (!::SetFileAttributes(lpszFileName, (DWORD)status.m_attribute))
            ThrowFileError(::GetLastError(), lpszFileName);
    }
}

// MoveFile does not replace an existing file, so an occupied new name throws. The exception names
// the old file even when the new name is the cause.
void PASCAL CFile::Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName)
{
    if (!::MoveFile(lpszOldName, lpszNewName))
        ThrowFileError(::GetLastError(), lpszOldName);
}

// A read-only file is refused by DeleteFile and comes out as accessDenied.
void PASCAL CFile::Remove(LPCTSTR lpszFileName)
{
    if (!::DeleteFile(lpszFileName))
        ThrowFileError(::GetLastError(), lpszFileName);
}

CString CFile::GetFileName() const
{
    return FileNamePart(m_strFileName);
}

CString CFile::GetFileTitle() const
{
    // The directory is removed first, so a dot in a folder name is not taken for an extension:
    // "C:\v1.2\readme" gives "readme".
    return TitlePart(FileNamePart(m_strFileName));
}

// Empty when no file is open or the object wraps a bare handle. CArchive reads it once in its
// constructor, so a later SetFilePath does not reach the archive's messages.
CString CFile::GetFilePath() const
{
    return m_strFileName;
}

// Changes only the stored text, which the name queries and error messages use; neither the open
// handle nor the file on disk is renamed.
void CFile::SetFilePath(LPCTSTR lpszNewName)
{
    m_strFileName = lpszNewName;
}
