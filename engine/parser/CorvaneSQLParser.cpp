/*
 * Sets up and tears down the engine object, keeps its last failure, polls the caller's pump and
 * writes damage reports to the error log. A failure is held as a code and a text, and both are set
 * together in SetLastFailure; SetLastErrorText goes through it as well, so the two stay in step. A
 * table read is bracketed by BeginTableRead, which empties the table damage and the row tally, and
 * EndTableRead, which logs what was counted in between. The fixed texts and format strings stand
 * at the top, and their placeholders must match the arguments SetLastFailure passes.
 */
#include "CorvaneSQLParser.h"

#include "FileManager.h"

namespace {
// Node block size of the engine's lists; the hash table size of its maps.
const INT_PTR kListBlockSize = 10;
// The page map holds an entry for most pages of the file: its nodes come a block of many at a time.
const UINT kMapHashSize = 17;
const TCHAR kParserErrorLogName[] = _T("ErrorLog.txt");

// The texts of the engine's failures (SetLastFailure).
const TCHAR kChunkSizeText[] = _T("The chunk size should me in multiple of 8192");
const TCHAR kNoChunkBufferText[] = _T("Not enough memory to read the source file");
const TCHAR kUnreadableFileText[] = _T("Unable to read source file, no page of it could be read");
const TCHAR kNoCatalogOfChosenVersionText[] =
    _T("No system catalog of the selected SQL Server version was found in the file. \r\n")
    _T("Please select another SQL version and click recover.");
const TCHAR kNoCatalogText[] = _T("No system catalog was found in the file: it is damaged beyond recovery or it is ")
                               _T("no SQL Server database file.");
const TCHAR kFileTooSmallText[] = _T("The file %s is too small to be a SQL Server database: it holds %I64u byte(s), ")
                                  _T("less than one page.");
// A file another program holds open without sharing it: the case the general text was written for, followed by the
// file's name as every other failure to open gives it.
const TCHAR kFileHeldText[] = _T("Unable to open source file, Make sure that file is not shared");
const TCHAR kFileHeldNamedText[] = _T("Unable to open source file, Make sure that file is not shared: %s");
// Any other failure to open: the file's name and the cause the system gives.
const TCHAR kOpenFailedText[] = _T("Unable to open source file %s: %s");
const TCHAR kOpenFailedUnnamedText[] = _T("Unable to open source file: %s");
const TCHAR kSystemErrorText[] = _T("system error %lu.");
const TCHAR kVersionNotIdentifiedText[] =
    _T("SQL database version was not identified using \"Auto detect\" process. \r\n")
    _T("Please select the correct SQL version manually and click recover.");
const TCHAR kBootPageDamagedText[] =
    _T("The boot page of the file is damaged: its SQL Server version was found from its system catalog.");
const TCHAR kNoRowSinkText[] = _T("No record list or export is attached to the record pass");
// The system's own words for an error code, without the line break they end with.
CString SystemErrorText(DWORD nError)
{
    CString strText;
    LPWSTR pszMessage = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the function allocates the text itself and stores its
    // address through the cast pointer, so the buffer must go back through LocalFree.
    // FORMAT_MESSAGE_IGNORE_INSERTS is needed because no arguments are passed: a message
    // containing %1 could not be expanded.
    DWORD nLength = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                         FORMAT_MESSAGE_IGNORE_INSERTS,
                                     nullptr, nError, 0, reinterpret_cast<LPWSTR>(&pszMessage), 0, nullptr);
    if (nLength != 0 && pszMessage != nullptr)
        strText = pszMessage;
    if (pszMessage != nullptr)
        ::LocalFree(pszMessage);
    // TrimRight comes before the empty test, so a message made up of white space also falls back
    // to the number.
    strText.TrimRight();
    if (strText.IsEmpty())
        strText.Format(kSystemErrorText, nError);
    return strText;
}

}  // namespace

// The initialisers follow the declaration order in the class. Members missing here, such as
// m_eLastFailure and m_pColumnInfo, get their values from initialisers in the class or from their
// own constructors. The default chunk of 0x10000 bytes is 65,536 / 8,192 = 8 pages.
CCorvaneSQLParser::CCorvaneSQLParser()
    : m_pRowSink(nullptr),
      m_nSqlVersion(kSqlVersion2000),
      m_bRecordPageMap(false),
      m_pfnPump(nullptr),
      m_pPumpData(nullptr),
      m_nFileSize(0),
      m_nChunkSize(kDefaultChunkSize),
      m_nDatabaseCollation(0),
      m_nScanMode(kScanModeStandard),
      m_ObjectIds(kListBlockSize),
      m_ObjectSchemaIds(kListBlockSize),
      m_ObjectParentIds(kListBlockSize),
      m_bExportMode(false),
      m_pTargetDb(nullptr),
      m_nCursorPage(0),
      m_nCursorSlot(0),
      m_nListPage(0),
      m_bMorePages(false),
      m_PageHistory(kListBlockSize),
      m_posPageHistory(nullptr),
      m_bScriptMode(false),
      m_bSystemPageSeen(false),
      m_nCurrentObjectId(0),
      m_nCurrentAllocUnit(0),
      m_pCurrentTable(nullptr),
      m_bSkipPageIdCheck(true),
      m_nDataFileIndex(0),
      m_bWithoutIdentity(false),
      m_nLargestInlineValue(kDefaultLargestInlineValue),
      m_nLongestStatement(kLongestBatchChars)
{
    // InitHashTable may only be called while a map is empty, so the sizes are set before anything
    // can be added.
    m_RowCounts.InitHashTable(kMapHashSize);
    m_SchemaNames.InitHashTable(kMapHashSize);
    memset(m_PageBuffer, 0, sizeof(m_PageBuffer));
}

// Neither the target connection nor the temporary files belong to the engine object: the caller
// deletes the temporary folders.
CCorvaneSQLParser::~CCorvaneSQLParser()
{
    // Frees the gathered column information, which the object owns through a raw pointer.
    ForgetColumnInfo();
    if (m_File.IsOpen())
        m_File.Close();
    delete m_pCurrentTable;
    m_pCurrentTable = nullptr;
}

// The open, held-file, write and other failures take their particulars from strDetail. The rest
// ignore it.
void CCorvaneSQLParser::SetLastFailure(EEngineFailure eFailure, const CString& strDetail)
{
    m_eLastFailure = eFailure;
    // There is no default case: a new failure code needs its own case, or the text of the previous
    // failure stays beside the new code.
    switch (eFailure) {
    case kFailureNone:
        m_strLastError.Empty();
        break;
    case kFailureOpen:
        // m_nOpenError must be stored before this call, since the cause is looked up from it here.
        if (strDetail.IsEmpty())
            m_strLastError.Format(kOpenFailedUnnamedText, (LPCTSTR)SystemErrorText(m_nOpenError));
        else
            m_strLastError.Format(kOpenFailedText, (LPCTSTR)strDetail, (LPCTSTR)SystemErrorText(m_nOpenError));
        break;
    case kFailureFileHeld:
        if (strDetail.IsEmpty())
            m_strLastError = kFileHeldText;
        else
            m_strLastError.Format(kFileHeldNamedText, (LPCTSTR)strDetail);
        break;
    case kFailureUnreadable:
        m_strLastError = kUnreadableFileText;
        break;
    case kFailureChunkSize:
        m_strLastError = kChunkSizeText;
        break;
    case kFailureNoChunkBuffer:
        m_strLastError = kNoChunkBufferText;
        break;
    case kFailureFileTooSmall:
        // Reads the path and size from the members, so both must be set before this failure is
        // reported. The %I64u in the format needs the 64-bit m_nFileSize.
        m_strLastError.Format(kFileTooSmallText, (LPCTSTR)m_strSourcePath, m_nFileSize);
        break;
    case kFailureVersionNotIdentified:
        m_strLastError = kVersionNotIdentifiedText;
        break;
    case kFailureBootPageDamaged:
        m_strLastError = kBootPageDamagedText;
        break;
    case kFailureNoCatalog:
        m_strLastError = kNoCatalogText;
        break;
    case kFailureNoCatalogOfChosenVersion:
        m_strLastError = kNoCatalogOfChosenVersionText;
        break;
    case kFailureNoTempFolder:
        m_strLastError = kNoTempFolderText;
        break;
    case kFailureNoRowSink:
        m_strLastError = kNoRowSinkText;
        break;
    case kFailureFileWrite:
    case kFailureOther:
        // The detail is the whole text, so an empty one leaves a failure code with no text. Test
        // the code, not the text, to learn whether something failed.
        m_strLastError = strDetail;
        break;
    }
}

void CCorvaneSQLParser::SetLastErrorText(const CString& strText)
{
    SetLastFailure(strText.IsEmpty() ? kFailureNone : kFailureOther, strText);
}

CString CCorvaneSQLParser::GetLastErrorText() const
{
    return m_strLastError;
}

// False means only "carry on": it does not tell a user who has not aborted from an engine without
// a pump.
bool CCorvaneSQLParser::PollPump()
{
    if (m_pfnPump == nullptr)
        return false;
    return m_pfnPump(0, m_pPumpData);
}

void CCorvaneSQLParser::BeginTableRead()
{
    m_TableDamage.Clear();
    // Assigning a fresh tally also drops the pages still pending from a table read that was left
    // unfinished.
    m_RowTally = ST_RowTally();
}

void CCorvaneSQLParser::EndTableRead()
{
    // The damage is not cleared here, so GetTableDamage still answers after the read has ended.
    // m_strCurrentObject must still name the table that was read.
    LogDamage(m_TableDamage, m_strCurrentObject);
}

void CCorvaneSQLParser::LogDamage(const CDamageReport& report, const CString& strWhere)
{
    if (report.IsEmpty())
        return;
    CString strLog = CFileManager().GetColumnInfoPath(kParserErrorLogName);
    // Without a path for the log the report is dropped silently, and the last failure stays as it
    // was.
    if (strLog.IsEmpty())
        return;
    CStringArray lines;
    report.FormatLogLines(strWhere, lines);
    CLogManager log;
    for (INT_PTR i = 0; i < lines.GetSize(); i++)
        log.AppendLine(strLog, lines[i]);
}
