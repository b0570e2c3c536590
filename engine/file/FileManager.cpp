/*
 * Builds the paths of the engine's temporary files from one process-wide root, and creates or
 * deletes the folders below it. The path functions read the root afresh through FolderUnderRoot
 * and hand an empty result on, so a root has to be set before they give a usable path. Spill and
 * column-info paths create their folder on the way, while RecreateSqlFileFolder prepares the SQL
 * file folder. Deletion is a recursion between DeleteFolderTree and DeleteFolderContents, with
 * DeletableFolderPath deciding at each level whether the folder may go.
 */
#include "FileManager.h"

#include <objbase.h>

namespace {

const wchar_t kSqlFileFolder[] = L"SQLFile\\";
const wchar_t kColumnInfoFolder[] = L"COLUMNINFO\\";
const wchar_t kSpillFolder[] = L"TELVASQL\\";
const wchar_t kErrorLogName[] = L"ErrorLog.txt";

// A new GUID could in principle name a file that is already there; a few fresh tries settle it.
const int kSpillNameAttempts = 8;

// A function-local static is constructed on first use, so the root can be set or read whatever the
// order in which other static objects are initialised.
CString& TempRootStorage()
{
    static CString root;
    return root;
}

CString FolderUnderRoot(const wchar_t* pszFolder)
{
    CString root = CFileManager::GetTempRoot();
    if (root.IsEmpty())
        return CString();
    // Plain concatenation: the root must already end with a backslash, and the folder constants
    // end with one so that callers can append a file name directly.
    return root + pszFolder;
}

void EnsureFolder(const CString& strFolder)
{
    // Makes a single level only. When the root itself is missing the creation fails silently, and
    // the failure surfaces when a file is opened there.
    if (GetFileAttributesW(strFolder) == INVALID_FILE_ATTRIBUTES)
        CreateDirectoryW(strFolder, nullptr);
}

bool IsDirectorySeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

// Deletes everything inside a folder; false when something stayed.
bool DeleteFolderContents(const CString& strFolder)
{
    WIN32_FIND_DATAW found;
    HANDLE hFind = FindFirstFileW(strFolder + L"\\*.*", &found);
    // Nothing could be listed. Answering true hides no leftover from DeleteFolderTree, whose
    // result comes from RemoveDirectoryW, and that refuses a folder that still has entries.
    if (hFind == INVALID_HANDLE_VALUE)
        return true;
    bool allDeleted = true;
    do {
        CString name(found.cFileName);
        if (name == L"." || name == L"..")
            continue;
        CString child = strFolder + L"\\" + name;
        bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        bool isLink = (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        // The &= operator does not short-circuit, so one entry that cannot be deleted does not
        // stop the remaining ones from being tried.
        if (isFolder && isLink)
            allDeleted &= RemoveDirectoryW(child) != FALSE;     // the link, never what it points to
        else if (isFolder)
            allDeleted &= DeleteFolderTree(child);
        else
            allDeleted &= DeleteFileW(child) != FALSE;
    } while (FindNextFileW(hFind, &found));
    FindClose(hFind);
    return allDeleted;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// CFileManager

void CFileManager::SetTempRoot(const CString& strRoot)
{
    TempRootStorage() = strRoot;
}

CString CFileManager::GetTempRoot()
{
    return TempRootStorage();
}

CString CFileManager::FormatGuidName(const GUID& guid)
{
    CString name;
    name.Format(L"%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X", static_cast<unsigned long>(guid.Data1),
                guid.Data2, guid.Data3, guid.Data4[0], guid.Data4[1], guid.Data4[2], guid.Data4[3], guid.Data4[4],
                guid.Data4[5], guid.Data4[6], guid.Data4[7]);
    return name;
}

CString CFileManager::NewGuidName()
{
    GUID guid = {};
    CoCreateGuid(&guid);
    return FormatGuidName(guid);
}

CString CFileManager::GetSpillFilePath(CString strName)
{
    CString folder = GetSpillFolder();
    if (folder.IsEmpty())
        return CString();
    EnsureFolder(folder);
    // A name given by the caller is only joined to the folder; no file is created or checked for.
    if (!strName.IsEmpty())
        return folder + strName;

    // A new spill file starts empty: create it here, so an old file can never be appended to.
    CString path;
    for (int attempt = 0; attempt < kSpillNameAttempts; ++attempt) {
        path = folder + NewGuidName();
        // CREATE_NEW tests and creates in one step, so two callers can never both take the same
        // name. The handle is closed at once because callers get only the path.
        HANDLE hFile = CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_ARCHIVE, nullptr);
        if (hFile != INVALID_HANDLE_VALUE) {
            CloseHandle(hFile);
            break;
        }
        if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS)
            break;      // the caller's own open fails and reports it
    }
    return path;
}

CString CFileManager::GetColumnInfoPath(CString strName)
{
    CString folder = GetColumnInfoFolder();
    if (folder.IsEmpty())
        return CString();
    EnsureFolder(folder);
    return folder + strName;
}

// ---------------------------------------------------------------------------------------------
// Folder names

CString GetSqlFileFolder()
{
    return FolderUnderRoot(kSqlFileFolder);
}

CString GetCatalogSpoolPath(const CString& strTableName)
{
    CString folder = GetSqlFileFolder();
    if (folder.IsEmpty())
        return CString();
    return folder + strTableName + L".Dat";
}

CString GetSpillFolder()
{
    return FolderUnderRoot(kSpillFolder);
}

CString GetColumnInfoFolder()
{
    return FolderUnderRoot(kColumnInfoFolder);
}

CString GetErrorLogPath()
{
    return CFileManager().GetColumnInfoPath(kErrorLogName);
}

// ---------------------------------------------------------------------------------------------
// Folder trees

CString DeletableFolderPath(const CString& strPath)
{
    if (strPath.GetLength() < 3)
        return CString();
    bool driveAbsolute = iswalpha(strPath[0]) && strPath[1] == L':' && IsDirectorySeparator(strPath[2]);
    bool unc = IsDirectorySeparator(strPath[0]) && IsDirectorySeparator(strPath[1]);
    if (!driveAbsolute && !unc)
        return CString();
    // Device paths such as "\\?\" also begin with two separators and would otherwise pass for a
    // network share.
    if (unc && (strPath[2] == L'?' || strPath[2] == L'.'))
        return CString();

    wchar_t full[MAX_PATH + 1];
    // Normalising comes before the root checks because it resolves dots: "C:\a\.." becomes "C:\",
    // which is then refused. A result above MAX_PATH is the size needed, not a length written, and
    // the buffer holds no usable path.
    DWORD length = GetFullPathNameW(strPath, MAX_PATH + 1, full, nullptr);
    if (length == 0 || length > MAX_PATH)
        return CString();
    CString path(full);
    while (path.GetLength() > 0 && IsDirectorySeparator(path[path.GetLength() - 1]))
        path.Truncate(path.GetLength() - 1);

    if (driveAbsolute) {
        if (path.GetLength() <= 2)      // "X:"
            return CString();
    } else {
        // "\\server\share" is a root; a deletable folder has a third component.
        int separators = 0;
        // Starts after the two leading separators: "\\srv\share" counts one and is refused,
        // "\\srv\share\dir" counts two and passes. Trailing separators are already gone, so they
        // cannot raise the count.
        for (int i = 2; i < path.GetLength(); ++i)
            if (IsDirectorySeparator(path[i]))
                ++separators;
        if (separators < 2)
            return CString();
    }
    return path;
}


bool CreateFolderTree(const CString& strPath)
{
    if (strPath.IsEmpty() || strPath.Find(L'\\') < 0)
        return false;

    // Every prefix that ends before a backslash, and then the whole path; failures (a drive, a
    // folder that exists already, no rights) show up later when a file cannot be opened.
    for (int i = 0; i < strPath.GetLength(); ++i) {
        if (strPath[i] == L'\\' && i > 0)
            CreateDirectoryW(strPath.Left(i), nullptr);
    }
    CreateDirectoryW(strPath, nullptr);
    // True means only that the path had an acceptable form, not that the folders now exist.
    return true;
}

bool DeleteFolderTree(const CString& strPath)
{
    CString folder = DeletableFolderPath(strPath);
    if (folder.IsEmpty())
        return false;
    DWORD attributes = GetFileAttributesW(folder);
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    // For a link only the entry itself is removed below; listing it would delete files in its
    // target.
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        DeleteFolderContents(folder);
    return RemoveDirectoryW(folder) != FALSE;
}

void RecreateSqlFileFolder()
{
    CString folder = GetSqlFileFolder();
    if (folder.IsEmpty())
        return;
    // The result is not needed: if a file in use keeps the folder alive, CreateFolderTree accepts
    // the existing folder. Unlike EnsureFolder, it also creates missing levels of the root.
    DeleteFolderTree(folder);
    CreateFolderTree(folder);
}
