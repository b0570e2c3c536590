#include "ExportOutput.h"

#include <afxwin.h>

#include <algorithm>

#include "ADODatabase.h"
#include "CorvaneMessages.h"
#include "CorvaneSQLParser.h"
#include "File64.h"
#include "FileManager.h"
#include "LogManager.h"
#include "SqlNames.h"

const TCHAR kErrorLogFileName[] = _T("ErrorLog.txt");

namespace {

const TCHAR kLogSeparator[] = _T(":  ");
const TCHAR kNoTargetText[] = _T("No connection to the target database");
const TCHAR kZeroCharacterNameText[] =
    _T("A name holds a zero character (U+0000), which no name on the server can hold: it is written with the symbol ")
    _T("\x2400 (U+2400) in its place.");
// Each of these ends with a last batch that no "GO" line closes yet.
const LPCTSTR kScriptsClosedAtTheEnd[] = {kSchemaScriptName, _T("Data0.sql"), kObjectScriptName};

}  // namespace

CExportOutput::CExportOutput(CCorvaneSQLParser& engine)
    : m_Engine(engine), m_bHalted(false), m_bBulkFiles(false), m_bFolderMade(false), m_nFailures(0)
{
}

void CExportOutput::BeginSave()
{
    m_UnwrittenLines.clear();
    m_nFailures = 0;
}

CString CExportOutput::GetErrorLogPath()
{
    return CFileManager().GetColumnInfoPath(kErrorLogFileName);
}

void CExportOutput::LogFailure(const CString& strError) const
{
    // A failure of the save as a whole (its folder, commit.bat) has no object to name: the text alone.
    // A zero character in the object's name is shown as its symbol, as the statements write it.
    const CString strObject = ServerName(m_Engine.m_strCurrentObject);
    const CString strLine = strObject.IsEmpty() ? strError : strObject + kLogSeparator + strError;
    m_nFailures++;
    if (!CLogManager().AppendLine(GetErrorLogPath(), strLine))
        m_UnwrittenLines.push_back(strLine);
}

void CExportOutput::EndObject()
{
    m_Engine.m_strCurrentObject.Empty();
}

void CExportOutput::Halt(const CString& strError)
{
    m_Engine.SetLastErrorText(strError);
    LogFailure(strError);
    m_bHalted = true;
}

bool CExportOutput::SetOutputFolder(const CString& strFolder)
{
    m_Engine.m_strOutputFolder = strFolder;
    m_bHalted = false;
    m_bBulkFiles = false;
    m_bFolderMade = false;
    // The object shown before the save is none of the save's.
    EndObject();
    return MakeOutputFolder();
}

bool CExportOutput::MakeOutputFolder()
{
    const CString strName = OutputFolderName(m_Engine.m_strSourcePath, CTime::GetCurrentTime());
    CString strFolder, strError;
    if (!CreateOutputFolder(m_Engine.m_strOutputFolder, strName, strFolder, strError)) {
        Halt(strError);
        return false;
    }
    m_Engine.m_strOutputFolder = strFolder;
    m_bFolderMade = true;
    return true;
}

CString CExportOutput::OutputFilePath(const CString& strName) const
{
    return m_Engine.m_strOutputFolder + _T("\\") + strName;
}

CString CExportOutput::CurrentDataScriptPath() const
{
    return OutputFilePath(DataScriptName(m_Engine.m_nDataFileIndex));
}

void CExportOutput::LogZeroCharacterNames(const std::vector<CString>& names) const
{
    for (const CString& strName : names) {
        if (HoldsZeroCharacter(strName)) {
            LogFailure(kZeroCharacterNameText);
            return;
        }
    }
}

void CExportOutput::LogSaveLine(const CString& strLine)
{
    EndObject();
    LogFailure(strLine);
}

bool CExportOutput::LogHoldsAnything() const
{
    if (!m_UnwrittenLines.empty())
        return true;
    const CString strLog = GetErrorLogPath();
    CFile64 file;
    if (strLog.IsEmpty() || !file.Open(strLog, CFile64::modeReadShared))
        return false;
    const bool bEmpty = file.GetLength() == 0;
    file.Close();
    return !bEmpty;
}

void CExportOutput::KeepLogBesideScripts()
{
    // Without an output folder the chosen folder is no place of the save's.
    if (!m_bFolderMade)
        return;
    // A save that logged nothing leaves its folder as it was: the scripts and commit.bat alone.
    const CString strLog = GetErrorLogPath();
    CFile64 file;
    bool bEmpty = true;
    if (!strLog.IsEmpty() && file.Open(strLog, CFile64::modeReadShared)) {
        bEmpty = file.GetLength() == 0;
        file.Close();
    }
    if (!bEmpty)
        ::CopyFileW(strLog, FolderErrorLogPath(), FALSE);
    // What the temporary log could not take goes beside the scripts all the same.
    for (const CString& strLine : m_UnwrittenLines)
        CLogManager().AppendLine(FolderErrorLogPath(), strLine);
}

bool CExportOutput::WriteCommitBatch(bool bStopped)
{
    if (!m_Engine.m_bScriptMode)
        return !m_bHalted;
    if (m_bHalted) {
        // The scripts hold only what was written before the halt: a commit.bat that refuses to run them, when the
        // small file fits where the scripts did not.
        CString strError;
        if (m_bFolderMade)
            WriteStoppedCommitBatchFile(m_Engine.m_strOutputFolder, strError);
        KeepLogBesideScripts();
        return false;
    }
    // The scripts' ends and commit.bat belong to no object: the last one saved is not named.
    EndObject();
    if (bStopped) {
        CString strError;
        const bool bWritten = WriteStoppedCommitBatchFile(m_Engine.m_strOutputFolder, strError);
        if (!bWritten)
            Halt(strError);
        KeepLogBesideScripts();
        return bWritten;
    }
    for (LPCTSTR pszScript : kScriptsClosedAtTheEnd) {
        if (!AppendScriptText(_T("\r\nGO"), OutputFilePath(pszScript), true).Succeeded())
            return false;
    }
    std::vector<UINT> dataScripts;
    for (UINT nIndex = 0; nIndex <= m_Engine.m_nDataFileIndex; nIndex++) {
        if (::GetFileAttributesW(OutputFilePath(DataScriptName(nIndex))) != INVALID_FILE_ATTRIBUTES)
            dataScripts.push_back(nIndex);
    }
    CString strError;
    const CString strBulkFolder = m_bBulkFiles ? m_Engine.m_strOutputFolder : CString();
    if (!WriteCommitBatchFile(m_Engine.m_strOutputFolder, dataScripts, strBulkFolder, strError, LogHoldsAnything())) {
        Halt(strError);
        KeepLogBesideScripts();
        return false;
    }
    KeepLogBesideScripts();
    return true;
}

ST_ScriptAppendResult CExportOutput::AppendScriptText(const CString& strText, const CString& strPath,
                                                      bool bByteOrderMark)
{
    if (m_bHalted) {
        ST_ScriptAppendResult refused;
        refused.nStatus = kScriptNotWritten;
        refused.strError = m_Engine.GetLastErrorText();
        return refused;
    }
    ST_ScriptAppendResult result = AppendScriptFileText(strPath, strText, bByteOrderMark);
    if (!result.Succeeded()) {
        Halt(result.strError);
        CWnd* pMainWnd = AfxGetMainWnd();
        if (result.nStatus == kScriptDiskFull && pMainWnd != nullptr && pMainWnd->GetSafeHwnd() != nullptr)
            pMainWnd->SendMessage(UWM_ABORT_PROCESS, 0, 0);
    }
    return result;
}

bool CExportOutput::AppendDataStatement(const CString& strText)
{
    ST_ScriptAppendResult result = AppendScriptText(strText, CurrentDataScriptPath(), true);
    if (!result.Succeeded())
        return false;
    if (result.nLength > kDataScriptRotationSize)
        m_Engine.m_nDataFileIndex++;
    return true;
}

bool CExportOutput::Execute(const CString& strStatement, bool bLogFailure)
{
    CADODatabase* pTarget = m_Engine.m_pTargetDb;
    if (pTarget == nullptr) {
        if (bLogFailure)
            LogFailure(kNoTargetText);
        return false;
    }
    if (pTarget->Execute(strStatement))
        return true;
    if (bLogFailure)
        LogFailure(pTarget->GetErrorDescription());
    return false;
}
