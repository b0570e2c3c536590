/*
 * Turns a table's column information into the script text that creates its schema and table and
 * names its INSERT columns. ScriptColumnsOf gathers the parallel lists of the column block into
 * one ST_ScriptColumn per column, and the table and list builders work from that vector. Handing
 * them the same vector keeps the placeholder names alike in CREATE TABLE and INSERT, while
 * IsServerMadeColumn decides which columns the INSERT side drops.
 */
#include "TableScript.h"

#include "CollationCodePage.h"
#include "SqlNames.h"
#include "SqlTypeText.h"
#include "SqlTypes.h"

namespace {

const TCHAR kPlaceholderNameFormat[] = _T("Rec_Column##%d");

// Returns the entry at pos and moves pos on. Once pos is null it gives a zero value, so a list
// shorter than the type list leaves the remaining columns with 0 instead of reading past its end.
template <class TYPE>
TYPE ListEntryAt(const CList<TYPE, TYPE>& list, POSITION& pos)
{
    return pos != nullptr ? list.GetNext(pos) : TYPE();
}

}  // namespace

std::vector<ST_ScriptColumn> ScriptColumnsOf(const ST_TableDefinition& table)
{
    const ST_ColumnBlock& block = table.m_Columns;
    std::vector<ST_ScriptColumn> columns;
    POSITION posType = block.m_Types.GetHeadPosition();
    POSITION posLength = block.m_Lengths.GetHeadPosition();
    POSITION posPrecision = block.m_Precisions.GetHeadPosition();
    POSITION posScale = block.m_Scales.GetHeadPosition();
    POSITION posColumnId = block.m_ColumnIds.GetHeadPosition();
    int nNameless = 0;
    // The type list alone decides how many columns there are. The other positions advance in step
    // with it, so each list must be read exactly once per pass or its values shift to the wrong
    // column.
    for (INT_PTR i = 0; posType != nullptr; i++) {
        ST_ScriptColumn column;
        column.nType = block.m_Types.GetNext(posType);
        column.nLength = ListEntryAt(block.m_Lengths, posLength);
        column.nPrecision = ListEntryAt(block.m_Precisions, posPrecision);
        column.nScale = ListEntryAt(block.m_Scales, posScale);
        column.strName = i < block.m_Names.GetSize() ? block.m_Names[i] : CString();
        // The number counts nameless columns, not positions: with a named first and third column
        // and nameless second and fourth, those two become Rec_Column##0 and Rec_Column##1.
        if (column.strName.IsEmpty())
            column.strName.Format(kPlaceholderNameFormat, nNameless++);
        column.bIdentity = table.IsIdentityColumn(i, &column.nSeed, &column.nIncrement);
        column.nColumnId = ListEntryAt(block.m_ColumnIds, posColumnId);
        column.nCodePage = SelectCodePageForCollation(static_cast<int>(table.GetCollationId(i)));
        if (column.nCodePage == 0)
            column.nCodePage = g_textCodePage;
        columns.push_back(column);
    }
    return columns;
}

bool IsServerMadeColumn(const ST_ScriptColumn& column)
{
    return column.nType == kSqlTypeTimestamp || column.bComputed;
}

CString CreateSchemaStatement(const CString& strSchema)
{
    if (strSchema.IsEmpty() || IsBuiltInSchema(strSchema))
        return CString();
    // CREATE SCHEMA must open its batch, so it runs through EXEC: the name is bracketed inside the inner
    // statement, and the inner statement is quoted as a whole.
    const CString strCreate = _T("CREATE SCHEMA ") + BracketName(strSchema) + _T(" AUTHORIZATION [dbo]");
    return _T("IF NOT EXISTS(SELECT [name] FROM sys.schemas WHERE [name] = ") +
           UnicodeLiteralExpression(ServerName(strSchema)) +
           _T(") EXEC(") + UnicodeLiteralExpression(strCreate) + _T(")\r\n");
}

CString CreateTableStatement(const std::vector<ST_ScriptColumn>& columns, const CString& strSchema,
                             const CString& strName, bool bWithoutIdentity)
{
    if (columns.empty())
        return CString();
    CStatementText statement;
    statement.Raw(_T(" CREATE TABLE "));
    statement.Add(QualifiedName(strSchema, strName) + _T("("), false);
    for (const ST_ScriptColumn& column : columns) {
        statement.Add(BracketName(column.strName));
        // The server derives a computed column's type from its expression, so neither a type nor
        // an identity clause is written for it.
        if (column.bComputed) {
            statement.Add(_T("AS"));
            statement.Add(_T("(") + column.strDefinition + _T(")"));
            if (column.bPersisted)
                statement.Add(_T("PERSISTED"));
        } else {
            CString strType = SqlColumnTypeText(static_cast<int>(column.nType), column.nPrecision, column.nScale,
                                                static_cast<int>(column.nLength));
            strType.TrimRight();
            statement.Add(strType);
            if (column.bIdentity && !bWithoutIdentity) {
                CString strIdentity;
                strIdentity.Format(_T("IDENTITY(%I64d,%I64d)"), column.nSeed, column.nIncrement);
                statement.Add(strIdentity);
            }
        }
        statement.Add(_T(","));
    }
    statement.Add(_T(")"));
    statement.Raw(_T("\r\n"));
    return statement.Text();
}

CString InsertColumnList(const std::vector<ST_ScriptColumn>& columns)
{
    CString strList;
    for (const ST_ScriptColumn& column : columns) {
        if (IsServerMadeColumn(column))
            continue;
        // Tests the text built so far rather than the position, so a skipped first column leaves
        // no leading comma: timestamp, a, b gives "[a], [b]".
        if (!strList.IsEmpty())
            strList += _T(", ");
        strList += BracketName(column.strName);
    }
    return strList;
}

void AddInsertColumnList(const std::vector<ST_ScriptColumn>& columns, CStatementText& statement)
{
    // Stays true until a name has really been added; skipped columns must not clear it, or the
    // list would begin with a comma.
    bool bFirst = true;
    for (const ST_ScriptColumn& column : columns) {
        if (IsServerMadeColumn(column))
            continue;
        if (!bFirst)
            statement.Add(_T(","), false);
        statement.Add(BracketName(column.strName));
        bFirst = false;
    }
}
