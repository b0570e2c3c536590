// ScriptFiles.h - the files of a save into a folder: names, the UTF-16 script writer, the output folder and
// the replay batch.
// Classes: ST_ScriptAppendResult. Functions: DataScriptName, AppendScriptFileText, OutputFolderName,
//          CreateOutputFolder, CommitBatchText, WriteCommitBatchFile, StoppedCommitBatchText,
//          WriteStoppedCommitBatchFile, SystemMessageText, SystemErrorText.
//
// Output folder (one per save, below the folder the user chose):
//   "Recovered <file name> <d-Mon-yy H.M.S>" and, while that exists, the same name with "_1", "_2" ...
//   Schema.sql     CREATE SCHEMA and CREATE TABLE statements
//   Data0.sql ...  INSERT statements; the next number once a file has grown past kDataScriptRotationSize
//   Object.sql     user types, keys, constraints, defaults, views, procedures, functions, triggers, rules
//   <GUID>_Bulk    native bulk files of large values (BulkDataFile.h)
//   commit.bat     replays the scripts with osql; after a stopped save, refuses to run and says why
//   ErrorLog.txt   what failed, when anything did (a copy of the save's error log)
//
// Script file format: UTF-16LE text, no terminator. A file that is empty when text is first appended starts
// with FF FE 20 00 (the byte-order mark and one space). Lines end with CR LF; statements are separated by "GO"
// lines that their writers append.
#pragma once
#include <afx.h>

#include <vector>

extern const TCHAR kSchemaScriptName[];     // "Schema.sql"
extern const TCHAR kObjectScriptName[];     // "Object.sql"
extern const TCHAR kCommitBatchName[];      // "commit.bat"

// A data script is left for the next one once it is longer than this after a statement (2 MiB); a statement is
// never split between two files.
const ULONGLONG kDataScriptRotationSize = 0x200000;

// "Data%d.sql".
CString DataScriptName(UINT nIndex);

// What became of one append.
enum EScriptAppendStatus
{
    kScriptAppended,        // the whole text is in the file
    kScriptNotOpened,       // the file could not be opened or created; nothing written
    kScriptDiskFull,        // the disk is full; the file keeps the length it had before
    kScriptNotWritten,      // another write failure; the file keeps the length it had before
};

struct ST_ScriptAppendResult
{
    EScriptAppendStatus nStatus = kScriptNotOpened;
    ULONGLONG nLength = 0;  // the file's length afterwards (0 when it could not be opened)
    CString strError;       // why it failed: the path and the system's text; empty on success

    bool Succeeded() const { return nStatus == kScriptAppended; }
};

// Appends the text to the file at strPath, creating the file when missing and never truncating it; with
// bByteOrderMark an empty file first gets FF FE 20 00. The file is opened without sharing and closed again
// before the function returns. A write that fails leaves the file as it was before the call (a half statement
// would break the batch it lands in).
ST_ScriptAppendResult AppendScriptFileText(const CString& strPath, const CString& strText, bool bByteOrderMark);

// "Recovered " + the file name of strSourcePath (after its last backslash) + " " + the time as
// "%d-%b-%y %#H.%#M.%#S": 9:05:31 on 7 March 2011 for Sales.mdf gives "Recovered Sales.mdf 07-Mar-11 9.5.31".
// A "$(" of the file name becomes "$_(", so that the folder's path never holds what sqlcmd reads as a variable.
CString OutputFolderName(const CString& strSourcePath, const CTime& time);

// Creates strParent + "\" + strName, or with "_1", "_2" ... appended when that already exists (each candidate
// is the base plus one suffix). The parent must exist. True with the folder's path in strFolder; false with the
// reason in strError.
bool CreateOutputFolder(const CString& strParent, const CString& strName, CString& strFolder, CString& strError);

// The text of commit.bat for the data scripts numbered in dataScripts, in that order. It takes server, database,
// user and password as its four arguments; each is handed to osql in quotes, so blanks and the characters
// & | ^ < > in them stay data. osql runs with -I (quoted identifiers, as the server's own tools write names) and
// -b, and the batch stops with a failure line and exit code 1 at the first script that fails; called without its
// four arguments it says how to call it and ends with exit code 2. When the data scripts load bulk
// files (strBulkFolder not empty), the batch first says that the server must be able to read that folder.
// No script holds a line osql reads as a command of its own: a statement that would hold one goes as a string the
// server runs (UncuttableStatement).
// With bLogBeside (the save logged what it could not save whole, ErrorLog.txt lies beside), the batch says so before
// the scripts run and again when they are done.
CString CommitBatchText(const std::vector<UINT>& dataScripts, const CString& strBulkFolder = CString(),
                        bool bLogBeside = false);

// Writes the batch text as commit.bat into the folder, replacing an older file: ASCII, or UTF-8 when the bulk
// folder's name goes beyond ASCII (the batch then switches the console to UTF-8 while it shows that name).
// False with the reason in strError.
bool WriteCommitBatchFile(const CString& strFolder, const std::vector<UINT>& dataScripts, const CString& strBulkFolder,
                          CString& strError, bool bLogBeside = false);

// The text of commit.bat for a save that was stopped before its end: it runs no script (they hold only what was
// written before the stop), says why, points to ErrorLog.txt beside it, and ends with exit code 3.
CString StoppedCommitBatchText();
// Writes it as commit.bat into the folder. False with the reason in strError.
bool WriteStoppedCommitBatchFile(const CString& strFolder, CString& strError);

// The system's message for the error code, without its line break ("system error <n>" when it has none).
CString SystemMessageText(DWORD nError);
// "<what> <path>: <the system's message for nError>", at most 255 characters.
CString SystemErrorText(LPCTSTR pszWhat, const CString& strPath, DWORD nError);
