#include "LocalFolder.h"

#include <windows.h>

LocalFolderCheck CheckLocalFolder(CString& strFolder)
{
    if (strFolder.IsEmpty())
        return localFolderEmpty;
    if (strFolder.Left(2) == _T("\\\\"))
        return localFolderOnNetwork;
    if (strFolder.Right(1) != _T("\\"))
        strFolder += _T("\\");
    return IsExistingFolder(strFolder) ? localFolderFound : localFolderMissing;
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
