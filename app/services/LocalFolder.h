// LocalFolder.h - the checks of a folder that the program writes to, typed or chosen by the user.
//   WindowsPathOf, CheckLocalFolder, IsExistingFile, IsExistingFolder
#pragma once
#include <afx.h>

enum LocalFolderCheck
{
    localFolderEmpty,
    localFolderOnNetwork,  // "\\server\share\..."
    localFolderMissing,
    localFolderFound,
};

// The typed path as Windows writes it, whole and every separator a backslash, so that what is built from it later
// (a folder made under it, the save's folder name, its messages) reads it alike. A path from the root with forward
// slashes ("/home/me/x") is a Unix path: under Wine it names that place on Wine's drive for it, whatever drive the
// current folder is on, whether it exists yet or not.
CString WindowsPathOf(const CString& strTyped);

// Checks the folder in this order: not empty, not a network path ("\\server\share", also typed with slashes),
// existing. Once it is not empty and not on the
// network it is a Windows path (WindowsPathOf) ending with a backslash, whether it exists or not.
LocalFolderCheck CheckLocalFolder(CString& strFolder);

// Whether the program can make files in an existing folder: a file made there and deleted again. ERROR_SUCCESS, or
// the system's error code (ERROR_ACCESS_DENIED for a folder made read-only).
DWORD FolderWriteError(const CString& strFolder);

BOOL IsExistingFile(const CString& strPath);
BOOL IsExistingFolder(const CString& strPath);
