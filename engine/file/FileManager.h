// FileManager.h - the temporary folder tree of the engine and the names of its files.
// Classes: CFileManager. Functions: GetSqlFileFolder, GetCatalogSpoolPath, GetSpillFolder,
//          GetColumnInfoFolder, GetErrorLogPath, CreateFolderTree, DeleteFolderTree, RecreateSqlFileFolder.
//
// Layout below the temporary root (the folder the user chose, followed by "CorvaneTempData\"):
//   SQLFile\      one record store per system table, "<table name>.Dat" (Advanced scan)
//   COLUMNINFO\   "ColumnInfo_%d_Temp" per object id of the column catalog, and "ErrorLog.txt"
//   TELVASQL\     spill files of large values, named by a GUID, no extension
//
// Every path is formed from the root current at the time of the call. While no root is set, the
// path functions answer an empty text, so nothing is created or deleted in the current folder.
#pragma once
#include <afx.h>

// The reason given by whatever needs the temporary folder while no root is set.
const TCHAR kNoTempFolderText[] = _T("No temporary folder is set");

class CFileManager
{
public:
    // The temporary root, ending with a backslash. The main frame sets it whenever the user's
    // choice changes; an empty text means "no root".
    static void SetTempRoot(const CString& strRoot);
    static CString GetTempRoot();

    // Root + "TELVASQL\" + name; an empty name becomes a new GUID name, and the path then names a
    // freshly created empty file (never an old file of the same name). Creates the folder when it
    // is missing. Empty when no root is set.
    CString GetSpillFilePath(CString strName);

    // Root + "COLUMNINFO\" + name; creates the folder when it is missing. Empty when no root is set.
    CString GetColumnInfoPath(CString strName);

    // A new GUID as upper-case hexadecimal with every digit kept:
    // 8-4-4-4-12 digits, e.g. "0A1B2C3D-0004-0E05-0F06-0708090A0B0C".
    CString NewGuidName();

    // The same text for a given GUID.
    static CString FormatGuidName(const GUID& guid);
};

// Root + "SQLFile\" (empty when no root is set).
CString GetSqlFileFolder();
// GetSqlFileFolder() + table name + ".Dat"; creates nothing.
CString GetCatalogSpoolPath(const CString& strTableName);
// Root + "TELVASQL\" (empty when no root is set).
CString GetSpillFolder();
// Root + "COLUMNINFO\" (empty when no root is set).
CString GetColumnInfoFolder();
// GetColumnInfoFolder() + "ErrorLog.txt", the log of a save; creates the folder when it is missing. Empty when no
// root is set.
CString GetErrorLogPath();

// Creates every level of the path. False for an empty path or one without a backslash.
bool CreateFolderTree(const CString& strPath);

// Deletes the folder with everything below it. False for an empty or relative path, a drive or
// share root, or when something could not be deleted (a read-only file stays, and so does its
// folder). Links and junctions inside the tree are removed as entries; their targets are never
// entered.
bool DeleteFolderTree(const CString& strPath);

// The full, normalised form of a folder path that DeleteFolderTree may delete, or an empty text for
// a relative or device path or the root of a drive or share.
CString DeletableFolderPath(const CString& strPath);

// Deletes the "SQLFile\" folder and creates it again (start of every Advanced scan).
// Does nothing while no root is set.
void RecreateSqlFileFolder();
