// LocalFolder.h - the checks of a folder that the program writes to, typed or chosen by the user.
//   CheckLocalFolder, IsExistingFile, IsExistingFolder
#pragma once
#include <afx.h>

enum LocalFolderCheck
{
    localFolderEmpty,
    localFolderOnNetwork,  // "\\server\share\..."
    localFolderMissing,
    localFolderFound,
};

// Checks the folder in this order: not empty, not a network path, existing. Once it is not empty and not on the
// network it ends with a backslash, whether it exists or not.
LocalFolderCheck CheckLocalFolder(CString& strFolder);

BOOL IsExistingFile(const CString& strPath);
BOOL IsExistingFolder(const CString& strPath);
