#include "CorvaneSQLParser.h"

#include "FileManager.h"

namespace {
// Node block size of the engine's lists; the hash table size of its maps.
const INT_PTR kListBlockSize = 10;
// The page map holds an entry for most pages of the file: its nodes come a block of many at a time.
const UINT kMapHashSize = 17;
const TCHAR kParserErrorLogName[] = _T("ErrorLog.txt");
}  // namespace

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
    m_RowCounts.InitHashTable(kMapHashSize);
    m_SchemaNames.InitHashTable(kMapHashSize);
    memset(m_PageBuffer, 0, sizeof(m_PageBuffer));
}

// Neither the target connection nor the temporary files belong to the engine object: the caller
// deletes the temporary folders.
CCorvaneSQLParser::~CCorvaneSQLParser()
{
    ForgetColumnInfo();
    if (m_File.IsOpen())
        m_File.Close();
    delete m_pCurrentTable;
    m_pCurrentTable = nullptr;
}

void CCorvaneSQLParser::SetLastErrorText(const CString& strText)
{
    m_strLastError = strText;
}

CString CCorvaneSQLParser::GetLastErrorText() const
{
    return m_strLastError;
}

bool CCorvaneSQLParser::PollPump()
{
    if (m_pfnPump == nullptr)
        return false;
    return m_pfnPump(0, m_pPumpData);
}

void CCorvaneSQLParser::BeginTableRead()
{
    m_TableDamage.Clear();
}

void CCorvaneSQLParser::EndTableRead()
{
    LogDamage(m_TableDamage, m_strCurrentObject);
}

void CCorvaneSQLParser::LogDamage(const CDamageReport& report, const CString& strWhere)
{
    if (report.IsEmpty())
        return;
    CString strLog = CFileManager().GetColumnInfoPath(kParserErrorLogName);
    if (strLog.IsEmpty())
        return;
    CStringArray lines;
    report.FormatLogLines(strWhere, lines);
    CLogManager log;
    for (INT_PTR i = 0; i < lines.GetSize(); i++)
        log.AppendLine(strLog, lines[i]);
}
