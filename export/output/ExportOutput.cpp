#include "ExportOutput.h"

#include <afxwin.h>

#include <algorithm>

#include "ADODatabase.h"
#include "CorvaneMessages.h"
#include "CorvaneSQLParser.h"
#include "FileManager.h"
#include "LogManager.h"

namespace {

const TCHAR kErrorLogName[] = _T("ErrorLog.txt");
const TCHAR kLogSeparator[] = _T(":  ");
const TCHAR kNoTargetText[] = _T("No connection to the target database");
// Each of these ends with a last batch that no "GO" line closes yet.
const LPCTSTR kScriptsClosedAtTheEnd[] = {kSchemaScriptName, _T("Data0.sql"), kObjectScriptName};

}  // namespace

CExportOutput::CExportOutput(CCorvaneSQLParser& engine) : m_Engine(engine), m_bHalted(false), m_bBulkFiles(false)
{
}

CString CExportOutput::GetErrorLogPath()
{
    return CFileManager().GetColumnInfoPath(kErrorLogName);
}

void CExportOutput::LogFailure(const CString& strError) const
{
    // A failure of the save as a whole (its folder, commit.bat) has no object to name: the text alone.
    const CString& strObject = m_Engine.m_strCurrentObject;
    CLogManager().AppendLine(GetErrorLogPath(), strObject.IsEmpty() ? strError : strObject + kLogSeparator + strError);
}

void CExportOutput::EndObject()
{
    m_Engine.m_strCurrentObject.Empty();
}

void CExportOutput::NoteLineCommand(const CString& strScriptName)
{
    if (std::find(m_CheckedScripts.begin(), m_CheckedScripts.end(), strScriptName) == m_CheckedScripts.end())
        m_CheckedScripts.push_back(strScriptName);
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
    m_CheckedScripts.clear();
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

bool CExportOutput::WriteCommitBatch()
{
    if (!m_Engine.m_bScriptMode || m_bHalted)
        return !m_bHalted;
    // The scripts' ends and commit.bat belong to no object: the last one saved is not named.
    EndObject();
    for (LPCTSTR pszScript : kScriptsClosedAtTheEnd) {
        CString strEnd = _T("\r\nGO");
        // A script whose run osql may end early proves that it ran to its end.
        if (std::find(m_CheckedScripts.begin(), m_CheckedScripts.end(), pszScript) != m_CheckedScripts.end())
            strEnd += _T("\r\n") + ScriptEndStatement(pszScript) + _T("\r\nGO");
        if (!AppendScriptText(strEnd, OutputFilePath(pszScript), true).Succeeded())
            return false;
    }
    std::vector<UINT> dataScripts;
    for (UINT nIndex = 0; nIndex <= m_Engine.m_nDataFileIndex; nIndex++) {
        if (::GetFileAttributesW(OutputFilePath(DataScriptName(nIndex))) != INVALID_FILE_ATTRIBUTES)
            dataScripts.push_back(nIndex);
    }
    CString strError;
    const CString strBulkFolder = m_bBulkFiles ? m_Engine.m_strOutputFolder : CString();
    if (!WriteCommitBatchFile(m_Engine.m_strOutputFolder, dataScripts, strBulkFolder, strError, m_CheckedScripts)) {
        Halt(strError);
        return false;
    }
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
