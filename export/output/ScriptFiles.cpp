#include "ScriptFiles.h"

#include "File64.h"
#include "LogManager.h"

#include <algorithm>
#include <string>

const TCHAR kSchemaScriptName[] = _T("Schema.sql");
const TCHAR kObjectScriptName[] = _T("Object.sql");
const TCHAR kCommitBatchName[] = _T("commit.bat");

namespace {

// The byte-order mark of UTF-16LE and one space: the first four bytes of every script file.
const BYTE kScriptFileStart[] = {0xFF, 0xFE, 0x20, 0x00};

const TCHAR kOutputFolderPrefix[] = _T("Recovered ");
const int kMaxErrorTextLength = 255;

bool IsDiskFullError(DWORD nError)
{
    return nError == ERROR_DISK_FULL || nError == ERROR_HANDLE_DISK_FULL;
}

// Writes all nCount bytes; false with the system's error code when the file took fewer.
bool WriteAll(CFile64& file, const BYTE* pBytes, size_t nCount, DWORD& nError)
{
    // WriteFile takes at most 4 GiB - 1 per call; a statement never comes near, but a count of that size must
    // not wrap.
    const size_t kMaxChunk = 0x40000000;
    while (nCount > 0) {
        DWORD nChunk = static_cast<DWORD>(nCount < kMaxChunk ? nCount : kMaxChunk);
        ::SetLastError(ERROR_SUCCESS);
        DWORD nWritten = file.Write(pBytes, nChunk);
        if (nWritten == 0) {
            nError = ::GetLastError();
            if (nError == ERROR_SUCCESS)
                nError = ERROR_WRITE_FAULT;
            return false;
        }
        pBytes += nWritten;
        nCount -= nWritten;
    }
    return true;
}

// Cuts the file back to nLength bytes.
void TruncateTo(CFile64& file, ULONGLONG nLength)
{
    if (file.Seek(nLength))
        ::SetEndOfFile(file.GetHandle());
}

}  // namespace

CString DataScriptName(UINT nIndex)
{
    CString strName;
    strName.Format(_T("Data%u.sql"), nIndex);
    return strName;
}

CString SystemMessageText(DWORD nError)
{
    LPWSTR pszMessage = nullptr;
    DWORD nChars = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                        FORMAT_MESSAGE_IGNORE_INSERTS,
                                    nullptr, nError, 0, reinterpret_cast<LPWSTR>(&pszMessage), 0, nullptr);
    CString strMessage;
    if (nChars != 0 && pszMessage != nullptr)
        strMessage = pszMessage;
    if (pszMessage != nullptr)
        ::LocalFree(pszMessage);
    strMessage.TrimRight();
    if (strMessage.IsEmpty())
        strMessage.Format(_T("system error %lu"), nError);
    return strMessage;
}

CString SystemErrorText(LPCTSTR pszWhat, const CString& strPath, DWORD nError)
{
    CString strText = CString(pszWhat) + _T(" ") + strPath + _T(": ") + SystemMessageText(nError);
    return strText.Left(kMaxErrorTextLength);
}

ST_ScriptAppendResult AppendScriptFileText(const CString& strPath, const CString& strText, bool bByteOrderMark)
{
    ST_ScriptAppendResult result;
    CFile64 file;
    if (!file.Open(strPath, CFile64::modeWriteAppend)) {
        result.nStatus = kScriptNotOpened;
        result.strError = SystemErrorText(_T("Unable to open"), strPath, ::GetLastError());
        return result;
    }

    const ULONGLONG nLengthBefore = file.GetLength();
    DWORD nError = ERROR_SUCCESS;
    bool bWritten = file.SeekToEnd();
    if (!bWritten)
        nError = ::GetLastError();
    if (bWritten && bByteOrderMark && nLengthBefore == 0)
        bWritten = WriteAll(file, kScriptFileStart, sizeof(kScriptFileStart), nError);
    if (bWritten) {
        const BYTE* pBytes = reinterpret_cast<const BYTE*>(static_cast<LPCWSTR>(strText));
        bWritten = WriteAll(file, pBytes, static_cast<size_t>(strText.GetLength()) * sizeof(WCHAR), nError);
    }

    if (bWritten) {
        result.nStatus = kScriptAppended;
    } else {
        TruncateTo(file, nLengthBefore);
        result.nStatus = IsDiskFullError(nError) ? kScriptDiskFull : kScriptNotWritten;
        result.strError = SystemErrorText(_T("Unable to write"), strPath, nError);
    }
    result.nLength = file.GetLength();
    file.Close();
    return result;
}

CString OutputFolderName(const CString& strSourcePath, const CTime& time)
{
    // The path may be typed the Linux way, or mixed: either separator ends a folder's name.
    const int nSlash = std::max(strSourcePath.ReverseFind(_T('\\')), strSourcePath.ReverseFind(_T('/')));
    CString strFileName = nSlash >= 0 ? strSourcePath.Mid(nSlash + 1) : strSourcePath;
    // The folder's path stands in the BULK INSERT and RAISERROR literals of the scripts, where sqlcmd would read
    // "$(" as a variable: a file named "shop $(1).mdf" gives the folder "Recovered shop $_(1).mdf ...".
    strFileName.Replace(_T("$("), _T("$_("));
    return kOutputFolderPrefix + strFileName + _T(" ") + FormatTimestamp(time);
}

bool CreateOutputFolder(const CString& strParent, const CString& strName, CString& strFolder, CString& strError)
{
    CString strBase = strParent;
    if (!strBase.IsEmpty() && strBase.Right(1) != _T("\\"))
        strBase += _T("\\");
    strBase += strName;

    CString strCandidate = strBase;
    for (UINT nSuffix = 1;; nSuffix++) {
        if (::CreateDirectoryW(strCandidate, nullptr)) {
            strFolder = strCandidate;
            strError.Empty();
            return true;
        }
        DWORD nError = ::GetLastError();
        // Only a name that is taken moves on to the next suffix; a missing parent, a read-only or full disk would
        // fail the same way for every name.
        if (nError != ERROR_ALREADY_EXISTS && nError != ERROR_FILE_EXISTS) {
            strFolder.Empty();
            strError = SystemErrorText(_T("Unable to create the output folder"), strCandidate, nError);
            return false;
        }
        strCandidate.Format(_T("%s_%u"), static_cast<LPCTSTR>(strBase), nSuffix);
    }
}

namespace {

bool IsAscii(const CString& strText)
{
    for (int i = 0; i < strText.GetLength(); i++) {
        if (strText[i] > 0x7F)
            return false;
    }
    return true;
}

// Text shown by an echo line of a batch file as it stands: cmd would read % as a variable and & | < > ^ as its own.
CString EchoText(const CString& strText)
{
    CString strEcho;
    for (int i = 0; i < strText.GetLength(); i++) {
        const TCHAR c = strText[i];
        if (c == _T('%'))
            strEcho += _T('%');
        else if (c == _T('&') || c == _T('|') || c == _T('<') || c == _T('>') || c == _T('^'))
            strEcho += _T('^');
        strEcho += c;
    }
    return strEcho;
}

}  // namespace

namespace {

// What commit.bat says, before the scripts run and after they did, of a save that logged what it could not save.
const TCHAR kLogBesideEcho[] =
    _T("echo   Not everything could be saved whole: ErrorLog.txt in this folder lists what was left out or changed.\r\n");

}  // namespace

CString CommitBatchText(const std::vector<UINT>& dataScripts, const CString& strBulkFolder, bool bLogBeside)
{
    // %~1 ... %~4 are the arguments without the quotes a caller may have put around them; the batch quotes them
    // itself, so a password holding & | ^ stays one argument of osql and runs nothing, and a server name with
    // blanks stays one argument. %~dp0 is the batch's own folder: the scripts are found wherever it is started.
    const CString strOsql = _T("osql -S \"%~1\" -d \"%~2\" -U \"%~3\" -P \"%~4\" -I -b -i \"%~dp0");
    CString strText = _T("@echo off\r\n")
                      _T("\r\n")
                      _T("if \"%~1\" == \"\" Goto Usage\r\n")
                      _T("if \"%~2\" == \"\" Goto Usage\r\n")
                      _T("if \"%~3\" == \"\" Goto Usage\r\n")
                      _T("if \"%~4\" == \"\" Goto Usage\r\n")
                      _T("\r\n");
    if (bLogBeside)
        strText += CString(kLogBesideEcho) + _T("\r\n");
    if (!strBulkFolder.IsEmpty()) {
        // A folder name beyond ASCII reads as it is only in UTF-8 (the batch is written so then): cmd reads each
        // line of the batch in the console's code page, which the batch sets for these lines and sets back after.
        const bool bUtf8 = !IsAscii(strBulkFolder);
        if (bUtf8) {
            strText += _T("setlocal\r\n")
                       _T("for /f \"tokens=2 delims=:.\" %%c in ('chcp') do set commit_codepage=%%c\r\n")
                       _T("chcp 65001 >nul\r\n");
        }
        strText += _T("echo   The data scripts load large values from the bulk files in the folder\r\n");
        strText += _T("echo   ") + EchoText(strBulkFolder) + _T("\r\n");
        strText += _T("echo   The server must be able to read that folder by this path.\r\n");
        if (bUtf8)
            strText += _T("if defined commit_codepage chcp %commit_codepage% >nul\r\n");
        strText += _T("\r\n");
    }
    auto addScript = [&](const CString& strScript) {
        strText += strOsql + strScript + _T("\"\r\n");
        strText += _T("if errorlevel 1 echo   Saving failed in ") + strScript + _T("\r\n");
        strText += _T("if errorlevel 1 Goto Failed\r\n");
    };
    addScript(kSchemaScriptName);
    for (UINT nIndex : dataScripts)
        addScript(DataScriptName(nIndex));
    addScript(kObjectScriptName);
    if (bLogBeside)
        strText += kLogBesideEcho;
    strText += _T("echo   Saving Done.....\r\n")
               _T("\r\n")
               _T("Goto Exit\r\n")
               _T("\r\n")
               _T(":Failed\r\n")
               _T("exit /b 1\r\n")
               _T("\r\n")
               _T(":Usage\r\n")
               _T("echo Usage\r\n")
               _T("echo   commit.bat Server_Name Database_Name User_Name Password\r\n")
               _T("exit /b 2\r\n")
               _T("\r\n")
               _T(":Exit");
    return strText;
}

namespace {

// Writes the batch text as commit.bat into the folder, replacing an older file: ASCII, or UTF-8 when the text goes
// beyond ASCII. False with the reason in strError.
bool WriteBatchText(const CString& strFolder, const CString& strText, CString& strError)
{
    const CString strPath = strFolder + _T("\\") + kCommitBatchName;
    // ASCII, which reads the same in every code page; else UTF-8 (without a byte-order mark, which cmd would read
    // as part of the first command), for the lines that switch the console to it.
    const UINT nCodePage = IsAscii(strText) ? CP_ACP : CP_UTF8;
    std::string bytes;
    int nBytes = ::WideCharToMultiByte(nCodePage, 0, strText, strText.GetLength(), nullptr, 0, nullptr, nullptr);
    if (nBytes > 0) {
        bytes.resize(static_cast<size_t>(nBytes));
        ::WideCharToMultiByte(nCodePage, 0, strText, strText.GetLength(), &bytes[0], nBytes, nullptr, nullptr);
    }

    CFile64 file;
    if (!file.Open(strPath, CFile64::modeCreateFresh)) {
        strError = SystemErrorText(_T("Unable to create"), strPath, ::GetLastError());
        return false;
    }
    DWORD nError = ERROR_SUCCESS;
    bool bWritten = WriteAll(file, reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), nError);
    file.Close();
    if (!bWritten) {
        strError = SystemErrorText(_T("Unable to write"), strPath, nError);
        return false;
    }
    strError.Empty();
    return true;
}

}  // namespace

bool WriteCommitBatchFile(const CString& strFolder, const std::vector<UINT>& dataScripts, const CString& strBulkFolder,
                          CString& strError, bool bLogBeside)
{
    return WriteBatchText(strFolder, CommitBatchText(dataScripts, strBulkFolder, bLogBeside), strError);
}

CString StoppedCommitBatchText()
{
    return _T("@echo off\r\n")
           _T("\r\n")
           _T("echo   This save was stopped before its end: the scripts in this folder hold only the objects written\r\n")
           _T("echo   before the stop, some of them in part (ErrorLog.txt beside commit.bat names them).\r\n")
           _T("echo   commit.bat runs none of them: save the objects again for scripts that load.\r\n")
           _T("exit /b 3");
}

bool WriteStoppedCommitBatchFile(const CString& strFolder, CString& strError)
{
    return WriteBatchText(strFolder, StoppedCommitBatchText(), strError);
}
