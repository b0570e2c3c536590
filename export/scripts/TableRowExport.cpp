#include "TableRowExport.h"

#include <algorithm>

#include "BulkDataFile.h"
#include "CorvaneSQLParser.h"
#include "DamageReport.h"
#include "DataConversion.h"
#include "ExportOutput.h"
#include "File64.h"
#include "SqlNames.h"
#include "SqlTypes.h"

namespace {

const TCHAR kNull[] = _T("NULL");
const TCHAR kLostValueFormat[] =
    _T("row %u, column %s: value lost, saved as NULL: its large value or its place in the record is damaged (the ")
    _T("line of its column says how)");
const TCHAR kValueCutShortFormat[] =
    _T("row %u: a value of it could be read only in part, and what was read is saved (the line of its column says how)");
const TCHAR kRowBatchEnd[] = _T("\r\nGO\r\n");
// A large value whose literal would take more memory than this many times its text (in halves), and more than
// kLiteralMemoryFloor, goes to a bulk file, which holds it as it is: a value of scattered control characters
// has an operand for every character or two, each costing dozens of bytes beside its characters. The text itself is
// held while its literal is built, and what the literal takes is only estimated: 3.5 times keeps the whole save of
// the value within 4 times its text (bench_export measures it, with a control character every 64th to 256th
// character).
const size_t kMostLiteralMemoryPerTextHalfByte = 7;
const size_t kLiteralMemoryFloor = 1024 * 1024;

// Types whose values are text: a bulk file holds them as UTF-16.
bool IsTextType(UINT nType)
{
    switch (nType) {
    case kSqlTypeText:
    case kSqlTypeNText:
    case kSqlTypeVarChar:
    case kSqlTypeNVarChar:
    case kSqlTypeXml:
        return true;
    default:
        return false;
    }
}

// Types whose values stand in the variable part of a record or on pages of their own: a damaged record or chain loses
// them (the engine counts them, with their column).
bool IsLosableType(UINT nType)
{
    switch (nType) {
    case kSqlTypeImage: case kSqlTypeText: case kSqlTypeNText: case kSqlTypeVarChar: case kSqlTypeNVarChar:
    case kSqlTypeVarBinary: case kSqlTypeXml: case kSqlTypeSqlVariant: case kSqlTypeHierarchyId:
    case kSqlTypeGeometry: case kSqlTypeGeography: case kSqlTypeSysName: case kSqlTypeBinaryAlias:
        return true;
    default:
        return false;
    }
}

// Whether the literal of a value with this text costs too much memory to be built (see
// kMostLiteralMemoryPerTextHalfByte): its tokens, and the statement built from them, which holds their characters and
// is copied once as a whole.
bool CostsTooMuchAsLiteral(const ST_SqlLiteralSize& size, const CString& strText)
{
    const size_t nStatementBytes = 2 * size.nChars * sizeof(WCHAR);
    const size_t nMemory = size.nTokenBytes + nStatementBytes;
    const size_t nTextBytes = static_cast<size_t>(strText.GetLength()) * sizeof(WCHAR);
    return nMemory > kLiteralMemoryFloor && 2 * nMemory > kMostLiteralMemoryPerTextHalfByte * nTextBytes;
}

CString SpillPathOf(const ITEM& cell)
{
    if (cell.pData == nullptr || cell.nLength < sizeof(WCHAR))
        return CString();
    CString strPath(reinterpret_cast<LPCWSTR>(cell.pData), static_cast<int>(cell.nLength / sizeof(WCHAR)));
    const int nZero = strPath.Find(_T('\0'));
    return nZero >= 0 ? strPath.Left(nZero) : strPath;
}

// The size of a spill file; false when it is gone.
bool SpillFileSize(const CString& strPath, ULONGLONG& nSize)
{
    CFile64 file;
    if (strPath.IsEmpty() || !file.Open(strPath, CFile64::modeReadShared))
        return false;
    nSize = file.GetLength();
    return true;
}

}  // namespace

CTableRowExport::CTableRowExport(CCorvaneSQLParser& engine, CExportOutput& output,
                                 const std::vector<ST_ScriptColumn>& columns, const CString& strSchema,
                                 const CString& strName, bool bWithoutIdentity)
    : m_Engine(engine),
      m_Output(output),
      m_Columns(columns),
      m_strTarget(QualifiedName(strSchema, strName)),
      m_bIdentityInsert(false),
      m_bUncuttable(false),
      m_nRow(0),
      m_nValuesLost(engine.GetTableDamage().GetTotal(kDamageKindValue))
{
    if (!bWithoutIdentity) {
        for (const ST_ScriptColumn& column : m_Columns)
            m_bIdentityInsert = m_bIdentityInsert || column.bIdentity;
    }
    // The names are the same in every row's statements: when a tool would cut them (a line GO or EXIT inside a
    // bracketed name), every statement of the table goes as a string the server runs. A bulk table is named after
    // its column.
    m_bUncuttable = IsCutByTools(IdentitySwitch(_T("ON")) + _T("\r\nINSERT INTO ") + m_strTarget + _T("(") +
                                 InsertColumnList(m_Columns) + _T(")"));
}

CString CTableRowExport::ScriptBatch(const CString& strStatement) const
{
    return (m_bUncuttable ? UncuttableStatement(strStatement) : strStatement) + kRowBatchEnd;
}

CString CTableRowExport::IdentitySwitch(LPCTSTR pszState) const
{
    return _T("SET IDENTITY_INSERT ") + m_strTarget + _T(" ") + pszState;
}

bool CTableRowExport::GoesThroughBulkFile(const ITEM& cell, bool bScript) const
{
    if (!bScript || cell.nInFile == 0 || IsNullItem(&cell))
        return false;
    ULONGLONG nSize = 0;
    // A spill file that is gone goes the bulk way too, which logs it.
    return !SpillFileSize(SpillPathOf(cell), nSize) ||
           nSize > std::min(m_Engine.m_nLargestInlineValue, kLargestInlineValueBound);
}

void CTableRowExport::LogDamagedValue(const ST_ScriptColumn& column, const CString& strDamage) const
{
    if (strDamage.IsEmpty())
        return;
    CString strLine;
    strLine.Format(_T("row %u, column %s: value not read, saved as NULL: %s"), m_nRow,
                   static_cast<LPCTSTR>(BracketName(column.strName)), static_cast<LPCTSTR>(strDamage));
    m_Output.LogFailure(strLine);
}

void CTableRowExport::LogLostValues(const ROWS& row)
{
    // The engine counted the values lost while it decoded this row, with their columns but not their row.
    const UINT nValuesLost = m_Engine.GetTableDamage().GetTotal(kDamageKindValue);
    if (nValuesLost <= m_nValuesLost)
        return;
    m_nValuesLost = nValuesLost;
    bool bNamed = false;
    POSITION pos = row.GetHeadPosition();
    for (const ST_ScriptColumn& column : m_Columns) {
        if (pos == nullptr)
            break;
        const ITEM* pCell = row.GetNext(pos);
        if (pCell == nullptr || pCell->bEngineFlag == 0 || !IsNullItem(pCell) || !IsLosableType(column.nType))
            continue;
        CString strLine;
        strLine.Format(kLostValueFormat, m_nRow, static_cast<LPCTSTR>(BracketName(column.strName)));
        m_Output.LogFailure(strLine);
        bNamed = true;
    }
    // A value kept in part holds what could be read: its row is named all the same.
    if (!bNamed) {
        CString strLine;
        strLine.Format(kValueCutShortFormat, m_nRow);
        m_Output.LogFailure(strLine);
    }
}

bool CTableRowExport::RowStatement(const ROWS& row, bool bScript, CString& strStatement, CString& strBulkLoads,
                                   CStringArray& bulkTables)
{
    m_nRow++;
    LogLostValues(row);
    CStatementText insert;
    if (m_bIdentityInsert)
        insert.Raw(IdentitySwitch(_T("ON")));
    insert.Raw(_T("\r\nINSERT INTO "));
    insert.Add(m_strTarget, false);
    const CString strColumns = InsertColumnList(m_Columns);
    if (strColumns.IsEmpty()) {
        // A table whose only columns are made by the server.
        insert.Add(_T("DEFAULT VALUES"));
        strStatement = insert.Text();
        return true;
    }
    insert.Add(_T("("), false);
    AddInsertColumnList(m_Columns, insert);
    insert.Add(_T(")"));
    insert.Raw(_T("\r\nSELECT"));

    bool bFirst = true;
    POSITION pos = row.GetHeadPosition();
    for (const ST_ScriptColumn& column : m_Columns) {
        if (pos == nullptr)
            break;
        const ITEM* pCell = row.GetNext(pos);
        if (m_Engine.PollPump())
            return false;
        if (IsServerMadeColumn(column))
            continue;
        if (!bFirst)
            insert.Add(_T(","), false);
        bFirst = false;
        if (pCell == nullptr || pCell->bEngineFlag != 0) {
            insert.Add(kNull);   // a text or NULL of the engine's own, never a value of the column's type
        } else if (GoesThroughBulkFile(*pCell, bScript)) {
            insert.Add(BulkValue(*pCell, column, strBulkLoads, bulkTables));
        } else if (bScript && pCell->nInFile != 0 && column.nType != kSqlTypeSqlVariant) {
            // A script's statement must fit in one batch, and its literal must not cost many times the value's
            // memory: a large value whose literal would make the statement longer, or would cost that much, goes to
            // a bulk file after all. The literal is sized, its characters and its operands, before it is built.
            CDataConversion conversion(false, column.nCodePage != 0 ? column.nCodePage : g_textCodePage);
            const CString strText = conversion.Convert(pCell, static_cast<int>(column.nType), column.nScale);
            const ST_SqlLiteralSize size =
                conversion.IsNull() ? ST_SqlLiteralSize() : SqlLiteralSize(strText, static_cast<int>(column.nType));
            if (conversion.IsNull()) {
                LogDamagedValue(column, conversion.GetDamage());
                insert.Add(kNull);
            } else if (insert.Length() + size.nChars > m_Engine.m_nLongestStatement ||
                       CostsTooMuchAsLiteral(size, strText)) {
                insert.Add(BulkValue(*pCell, column, strBulkLoads, bulkTables, &strText));
            } else {
                CSqlTokens tokens;
                SqlLiteralTokens(strText, static_cast<int>(column.nType), false, tokens);
                insert.Add(tokens);
            }
        } else {
            CSqlTokens tokens;
            CString strDamage;
            ItemLiteralTokens(pCell, static_cast<int>(column.nType), column.nScale, column.nCodePage, tokens,
                              &strDamage, column.nPrecision);
            LogDamagedValue(column, strDamage);
            insert.Add(tokens);
        }
    }
    if (bulkTables.GetSize() > 0) {
        insert.Add(_T("FROM"));
        for (INT_PTR i = 0; i < bulkTables.GetSize(); i++) {
            insert.Add(QualifiedName(_T("dbo"), bulkTables[i]) + (i + 1 < bulkTables.GetSize() ? _T(",") : _T("")));
        }
    }
    strStatement = insert.Text();
    return true;
}

CString CTableRowExport::BulkValue(const ITEM& cell, const ST_ScriptColumn& column, CString& strBulkLoads,
                                   CStringArray& bulkTables, const CString* pText)
{
    const CString strSpillPath = SpillPathOf(cell);
    const CString strBulkPath = m_Output.OutputFilePath(BulkFileNameOf(strSpillPath));
    CString strError;
    bool bWritten;
    if (IsTextType(column.nType)) {
        // Text goes as UTF-16, whatever the code page it was stored in.
        CDataConversion conversion(false, column.nCodePage);
        const CString strText =
            pText != nullptr ? *pText : conversion.Convert(&cell, static_cast<int>(column.nType), column.nScale);
        if (pText == nullptr && conversion.IsNull()) {
            bWritten = false;
            strError = _T("Unable to read the large value in ") + strSpillPath;
        } else {
            bWritten = WriteBulkDataBytes(reinterpret_cast<const BYTE*>(static_cast<LPCWSTR>(strText)),
                                          static_cast<ULONGLONG>(strText.GetLength()) * sizeof(WCHAR), strBulkPath,
                                          strError);
        }
    } else {
        bWritten = WriteBulkDataFile(strSpillPath, strBulkPath, strError);
    }
    if (!bWritten) {
        m_Output.LogFailure(BracketName(column.strName) + _T(": ") + strError);
        return kNull;
    }
    const CString strTable = BulkTableName(column.strName);
    strBulkLoads += BulkLoadStatements(column.nType, strTable, strBulkPath);
    bulkTables.Add(strTable);
    m_Output.NoteBulkFile();
    return BracketName(strTable) + _T(".BulkData");
}

bool CTableRowExport::AppendRowToScript(const ROWS& row)
{
    CString strStatement, strBulkLoads;
    CStringArray bulkTables;
    if (!RowStatement(row, true, strStatement, strBulkLoads, bulkTables))
        return true;
    CString strText = ScriptBatch(strBulkLoads + strStatement);
    if (m_bIdentityInsert)
        strText += ScriptBatch(IdentitySwitch(_T("OFF")));
    if (bulkTables.GetSize() > 0)
        strText += _T("\r\n") + ScriptBatch(BulkDropStatement(bulkTables));
    // One append per row: a row and its bulk tables always land in one data script.
    return m_Output.AppendDataStatement(strText);
}

bool CTableRowExport::ExecuteRow(const ROWS& row)
{
    if (m_Engine.m_pTargetDb == nullptr)
        return false;
    CString strStatement, strBulkLoads;
    CStringArray bulkTables;
    if (!RowStatement(row, false, strStatement, strBulkLoads, bulkTables))
        return true;
    m_Output.Execute(strStatement, true);
    // On its own: a failed INSERT may have ended the batch it stood in.
    if (m_bIdentityInsert)
        m_Output.Execute(IdentitySwitch(_T("OFF")), false);
    return true;
}
