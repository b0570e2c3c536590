#include "TableRowExport.h"

#include "BulkDataFile.h"
#include "CorvaneSQLParser.h"
#include "ExportOutput.h"
#include "SqlNames.h"
#include "SqlTypeText.h"
#include "SqlTypes.h"

namespace {

const TCHAR kNull[] = _T("NULL");
const TCHAR kValueSeparator[] = _T(", ");
const TCHAR kRowBatchEnd[] = _T("\r\nGO\r\n");

// Types whose spilled values are text: written inline as N'...' literals in both modes.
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

CString SpillPathOf(const ITEM& cell)
{
    if (cell.pData == nullptr || cell.nLength < sizeof(WCHAR))
        return CString();
    return CString(reinterpret_cast<LPCWSTR>(cell.pData), static_cast<int>(cell.nLength / sizeof(WCHAR)));
}

void AppendListEntry(CString& strList, const CString& strEntry)
{
    if (!strList.IsEmpty())
        strList += kValueSeparator;
    strList += strEntry;
}

}  // namespace

CTableRowExport::CTableRowExport(CCorvaneSQLParser& engine, CExportOutput& output,
                                 const std::vector<ST_ScriptColumn>& columns, const CString& strSchema,
                                 const CString& strName, bool bWithoutIdentity)
    : m_Engine(engine),
      m_Output(output),
      m_Columns(columns),
      m_strTarget(QualifiedName(strSchema, strName)),
      m_strColumnList(InsertColumnList(columns)),
      m_bIdentityInsert(false)
{
    if (!bWithoutIdentity) {
        for (const ST_ScriptColumn& column : m_Columns)
            m_bIdentityInsert = m_bIdentityInsert || column.bIdentity;
    }
}

CString CTableRowExport::InsertStatement(const CString& strValues, const CString& strBulkTables) const
{
    CString strStatement;
    if (m_bIdentityInsert)
        strStatement += _T("SET IDENTITY_INSERT ") + m_strTarget + _T(" ON");
    if (m_strColumnList.IsEmpty()) {
        // A table whose only column is made by the server.
        strStatement += _T("\r\nINSERT INTO ") + m_strTarget + _T(" DEFAULT VALUES");
    } else {
        strStatement += _T("\r\nINSERT INTO ") + m_strTarget + _T("( ") + m_strColumnList + _T(" )\r\nSELECT ") +
                        strValues;
        if (!strBulkTables.IsEmpty())
            strStatement += _T(" FROM ") + strBulkTables;
    }
    if (m_bIdentityInsert)
        strStatement += _T("\r\nSET IDENTITY_INSERT ") + m_strTarget + _T(" OFF");
    return strStatement;
}

bool CTableRowExport::RowValues(const ROWS& row, bool bThroughBulkFiles, CString& strValues, CString& strBulkLoads,
                                CStringArray& bulkTables)
{
    strValues.Empty();
    POSITION pos = row.GetHeadPosition();
    for (const ST_ScriptColumn& column : m_Columns) {
        if (pos == nullptr)
            break;
        const ITEM* pCell = row.GetNext(pos);
        if (m_Engine.PollPump())
            return false;
        if (IsServerMadeColumn(column.nType))
            continue;
        CString strValue;
        if (pCell == nullptr || pCell->bEngineFlag != 0)
            strValue = kNull;   // a text or NULL of the engine's own, never a value of the column's type
        else if (bThroughBulkFiles && pCell->nInFile != 0 && !IsNullItem(pCell) && !IsTextType(column.nType))
            strValue = BulkValue(*pCell, column, strBulkLoads, bulkTables);
        else
            strValue = ItemToSqlLiteral(pCell, static_cast<int>(column.nType), column.nScale);
        AppendListEntry(strValues, strValue);
    }
    return true;
}

CString CTableRowExport::BulkValue(const ITEM& cell, const ST_ScriptColumn& column, CString& strBulkLoads,
                                   CStringArray& bulkTables)
{
    const CString strSpillPath = SpillPathOf(cell);
    if (strSpillPath.IsEmpty())
        return kNull;
    const CString strBulkPath = m_Output.OutputFilePath(BulkFileNameOf(strSpillPath));
    CString strError;
    if (!WriteBulkDataFile(strSpillPath, strBulkPath, strError)) {
        m_Output.LogFailure(BracketName(column.strName) + _T(": ") + strError);
        return kNull;
    }
    const CString strTable = BulkTableName(column.strName);
    strBulkLoads += BulkLoadStatements(column.nType, strTable, strBulkPath);
    bulkTables.Add(strTable);
    return BracketName(strTable) + _T(".BulkData");
}

bool CTableRowExport::AppendRowToScript(const ROWS& row)
{
    CString strValues, strBulkLoads;
    CStringArray bulkTables;
    if (!RowValues(row, true, strValues, strBulkLoads, bulkTables))
        return true;
    CString strBulkTables;
    for (INT_PTR i = 0; i < bulkTables.GetSize(); i++)
        AppendListEntry(strBulkTables, QualifiedName(_T("dbo"), bulkTables[i]));

    CString strText = strBulkLoads + InsertStatement(strValues, strBulkTables) + kRowBatchEnd;
    if (bulkTables.GetSize() > 0)
        strText += _T("\r\n") + BulkDropStatement(bulkTables) + kRowBatchEnd;
    // One append per row: a row and its bulk tables always land in one data script.
    return m_Output.AppendDataStatement(strText);
}

bool CTableRowExport::ExecuteRow(const ROWS& row)
{
    if (m_Engine.m_pTargetDb == nullptr)
        return false;
    CString strValues, strBulkLoads;
    CStringArray bulkTables;
    if (!RowValues(row, false, strValues, strBulkLoads, bulkTables))
        return true;
    m_Output.Execute(InsertStatement(strValues, CString()), true);
    return true;
}
