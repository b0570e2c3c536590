// ExportOutput.h - where the statements of a save go, and what becomes of a failure.
// Classes: CExportOutput.
//
// Script mode (the engine's m_bScriptMode): statements are appended to the UTF-16 scripts of the output folder
// (ScriptFiles.h); the data scripts rotate once one has grown past 2 MiB. Live mode: each statement is executed
// on the engine's target connection (m_pTargetDb). Every failure is one line of "ErrorLog.txt" in the
// COLUMNINFO folder: the object being exported (m_strCurrentObject), ":  " and the reason; a non-empty log is
// what tells the user that the save failed. A script file or output folder that cannot be written halts the save:
// every later write is refused, so the save ends at once instead of logging one failure per row; a full disk
// also asks the main window to abort (UWM_ABORT_PROCESS), which stops the running loops.
#pragma once
#include <afx.h>

#include <vector>

#include "ScriptFiles.h"

class CCorvaneSQLParser;

// The error log's file name, in the temporary folder and beside the scripts of a save into a folder.
extern const TCHAR kErrorLogFileName[];     // "ErrorLog.txt"

class CExportOutput
{
public:
    explicit CExportOutput(CCorvaneSQLParser& engine);

    CExportOutput(const CExportOutput&) = delete;
    CExportOutput& operator=(const CExportOutput&) = delete;

    // ---- The output folder ------------------------------------------------------------------------
    // Starts a save into a folder: takes strFolder (the folder the user chose) as the engine's m_strOutputFolder
    // and makes the output folder below it; the save is no longer halted. False, logged and halted when the
    // folder cannot be made.
    bool SetOutputFolder(const CString& strFolder);
    // Makes "Recovered <file> <time>" (with "_%d" while taken) below m_strOutputFolder and leaves its path
    // there.
    bool MakeOutputFolder();
    // strName in the output folder.
    CString OutputFilePath(const CString& strName) const;
    // The path of the current data script, "Data%d.sql" with the engine's m_nDataFileIndex.
    CString CurrentDataScriptPath() const;
    // Script mode, at the end of a save: appends the closing "\r\nGO" to Schema.sql, Data0.sql and Object.sql and
    // writes commit.bat for the data scripts that exist (the last rotation may have named one that no statement
    // came to); after a stopped save (bStopped), a commit.bat that refuses to run (StoppedCommitBatchText). Then,
    // when anything was logged, the error log goes beside the scripts as ErrorLog.txt. Nothing outside script mode.
    // False when a file could not be written (logged).
    bool WriteCommitBatch(bool bStopped = false);
    // Logs once for the object being exported when one of the names holds a zero character, which the statements
    // write as U+2400 (ServerName).
    void LogZeroCharacterNames(const std::vector<CString>& names) const;
    // A line of the error log that belongs to the save as a whole, naming no object.
    void LogSaveLine(const CString& strLine);
    // A bulk file was written into the output folder: commit.bat says that the server must read that folder.
    void NoteBulkFile() { m_bBulkFiles = true; }

    // ---- Writing and executing --------------------------------------------------------------------
    // Appends the text to the file at strPath (AppendScriptFileText). A failure is logged for the current object,
    // kept as the engine's last error and halts the save; a full disk also sends UWM_ABORT_PROCESS to the main
    // window. A halted save writes nothing more.
    ST_ScriptAppendResult AppendScriptText(const CString& strText, const CString& strPath, bool bByteOrderMark);
    // Appends one statement (with its GO lines) to the current data script, then moves on to the next data
    // script when this one has grown past kDataScriptRotationSize. False when it was not written.
    bool AppendDataStatement(const CString& strText);
    // Runs the statement on the target. False when there is no target or the statement failed; a failure is
    // logged with the connection's error description when bLogFailure is set.
    bool Execute(const CString& strStatement, bool bLogFailure);

    // One line of the error log for the object being exported: its name, ":  " and strError; strError alone
    // when no object is being exported. A line the log file does not take is kept (UnwrittenLines).
    void LogFailure(const CString& strError) const;
    // The lines of this save that the error log could not take (its folder cannot be written), in order: the
    // completion window shows them, so that such a save is never taken for a success. Emptied by
    // BeginSave.
    const std::vector<CString>& UnwrittenLines() const { return m_UnwrittenLines; }
    // The failures logged since BeginSave, written or not.
    UINT FailureCount() const { return m_nFailures; }
    void BeginSave();
    static CString GetErrorLogPath();
    // Where a save into a folder keeps its error log beside the scripts: ErrorLog.txt in the output folder.
    CString FolderErrorLogPath() const { return OutputFilePath(kErrorLogFileName); }

    bool IsHalted() const { return m_bHalted; }

private:
    void Halt(const CString& strError);
    // Copies the error log into the output folder, when it holds anything.
    void KeepLogBesideScripts();
    // Whether the save logged anything (in the log file, or kept because the file did not take it).
    bool LogHoldsAnything() const;
    // No object is in hand (before the first object of a save, after the last): failures are the save's.
    void EndObject();

    CCorvaneSQLParser& m_Engine;
    bool m_bHalted;
    bool m_bBulkFiles;
    bool m_bFolderMade;     // the output folder of this save was made
    mutable std::vector<CString> m_UnwrittenLines;
    mutable UINT m_nFailures;
};
