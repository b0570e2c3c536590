#include "LocalFolder.h"

#include <windows.h>

#include <vector>

namespace {

// Wine's own translation of a Unix path into the path of the same place on one of its drives (absent on Windows):
// a heap string of the process heap, or null.
typedef LPWSTR(CDECL* PFN_DOS_FILE_NAME)(LPCSTR pszUnixPath);

PFN_DOS_FILE_NAME DosFileNameFunction()
{
    return reinterpret_cast<PFN_DOS_FILE_NAME>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name")));
}

bool IsNetworkPath(const CString& strPath)
{
    return strPath.Left(2) == _T("\\\\");
}

bool IsUnixPath(const CString& strTyped)
{
    return strTyped.GetLength() > 1 && strTyped[0] == _T('/') && strTyped[1] != _T('/');
}

// Wine's translation of the whole Unix path; false when it has none for it.
bool TranslateUnixPath(PFN_DOS_FILE_NAME pfnDosFileName, const CString& strUnix, CString& strDos)
{
    const int nBytes = ::WideCharToMultiByte(CP_UTF8, 0, strUnix, -1, NULL, 0, NULL, NULL);
    if (nBytes <= 0)
        return false;
    std::vector<char> unixPath(nBytes, '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, strUnix, -1, unixPath.data(), nBytes, NULL, NULL);
    LPWSTR pszDos = pfnDosFileName(unixPath.data());
    if (pszDos == NULL)
        return false;
    strDos = pszDos;
    ::HeapFree(::GetProcessHeap(), 0, pszDos);
    return true;
}

// The Unix path on Wine's drive: the longest leading part that Wine translates (Wine may want all but the last
// name to exist), and the names after it as they are, each after a backslash.
bool DosPathOfUnixPath(const CString& strTyped, CString& strDos)
{
    PFN_DOS_FILE_NAME pfnDosFileName = DosFileNameFunction();
    if (pfnDosFileName == NULL)
        return false;
    CString strHead = strTyped;
    strHead.TrimRight(_T('/'));
    CString strTail;
    while (!strHead.IsEmpty()) {
        if (TranslateUnixPath(pfnDosFileName, strHead, strDos)) {
            strDos.TrimRight(_T('\\'));
            strDos += strTail;
            return true;
        }
        const int nSlash = strHead.ReverseFind(_T('/'));
        if (nSlash <= 0)
            break;
        strTail = _T("\\") + strHead.Mid(nSlash + 1) + strTail;
        strHead = strHead.Left(nSlash);
        strHead.TrimRight(_T('/'));
    }
    return false;
}

}  // namespace

CString WindowsPathOf(const CString& strTyped)
{
    CString strPath = strTyped;
    CString strDos;
    if (IsUnixPath(strTyped) && DosPathOfUnixPath(strTyped, strDos))
        strPath = strDos;
    // The full path: every separator a backslash, "." and ".." resolved, a relative path made whole.
    CString strFull;
    const DWORD nLength = ::GetFullPathName(strPath, 0, NULL, NULL);
    if (nLength == 0)
        return strPath;
    const DWORD nWritten = ::GetFullPathName(strPath, nLength, strFull.GetBuffer(static_cast<int>(nLength)), NULL);
    strFull.ReleaseBuffer(nWritten < nLength ? static_cast<int>(nWritten) : 0);
    return strFull.IsEmpty() ? strPath : strFull;
}

LocalFolderCheck CheckLocalFolder(CString& strFolder)
{
    if (strFolder.IsEmpty())
        return localFolderEmpty;
    if (IsNetworkPath(strFolder))
        return localFolderOnNetwork;
    // A folder's path ends with its separator before it is made whole: "C:" is the drive's root, not the folder
    // the program last used on it.
    if (strFolder.Right(1) != _T("\\") && strFolder.Right(1) != _T("/"))
        strFolder += IsUnixPath(strFolder) ? _T('/') : _T('\\');
    strFolder = WindowsPathOf(strFolder);
    if (strFolder.Right(1) != _T("\\"))
        strFolder += _T("\\");
    // Typed with slashes ("//server/share"), a network path shows itself only now.
    if (IsNetworkPath(strFolder))
        return localFolderOnNetwork;
    return IsExistingFolder(strFolder) ? localFolderFound : localFolderMissing;
}

DWORD FolderWriteError(const CString& strFolder)
{
    CString strProbe = strFolder;
    if (strProbe.Right(1) != _T("\\"))
        strProbe += _T("\\");
    strProbe.AppendFormat(_T("~write-check-%lu-%lu.tmp"), ::GetCurrentProcessId(), ::GetTickCount());
    // Deleted by the system as the handle closes: nothing stays behind, whatever the folder holds.
    HANDLE hProbe = ::CreateFileW(strProbe, GENERIC_WRITE, 0, NULL, CREATE_NEW,
                                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, NULL);
    if (hProbe == INVALID_HANDLE_VALUE)
        return ::GetLastError();
    const BYTE probe = 0;
    DWORD nWritten = 0;
    const BOOL bWritten = ::WriteFile(hProbe, &probe, 1, &nWritten, NULL) && nWritten == 1;
    const DWORD nError = bWritten ? ERROR_SUCCESS : ::GetLastError();
    ::CloseHandle(hProbe);
    return nError;
}

BOOL IsExistingFile(const CString& strPath)
{
    DWORD dwAttributes = ::GetFileAttributes(strPath);
    return dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

BOOL IsExistingFolder(const CString& strPath)
{
    DWORD dwAttributes = ::GetFileAttributes(strPath);
    return dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}
