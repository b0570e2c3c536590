/*
 * Builds the T-SQL of one object from the catalog and shows it in an edit control, appends it to a
 * script file or runs it on a target database. WriteObjectScript drives this: ScriptText picks the
 * builder for the kind, and the engine's mode flags then choose the way out. An export has up to
 * three statements, which must go out in order: the schema, the NOT NULL changes a primary key
 * needs, then the object itself. Text bound for a file first passes through ForScript, which
 * guards it against what osql and sqlcmd do with single lines.
 */
#include "ObjectScripter.h"

#include <afxwin.h>

#include <algorithm>

#include "CorvaneSQLParser.h"
#include "ExportOutput.h"
#include "SqlNames.h"
#include "SqlTypeText.h"
#include "StatementText.h"
#include "TableScript.h"

namespace {

const TCHAR kIndexScriptText[] = _T("Under Processing");
// The tools take GO for a batch end only on a line of its own, hence the line break before it.
const TCHAR kBatchEnd[] = _T("\r\nGO\r\n");
// A comment line holding one quote ends every object script, so that a quote the text leaves open is closed
// before the batch ends.
const TCHAR kObjectScriptEnd[] = _T("\r\n--'\r\nGO\r\n");
const TCHAR kRuleType[] = _T("R ");
// Index id of the clustered index.
const int kClusteredIndexId = 1;

const TCHAR kSqlcmdVariableInText[] =
    _T("The script holds $( in a name or a definition, which sqlcmd reads as a variable: run it with osql or ")
    _T("with sqlcmd -x.");
const TCHAR kCutByToolsText[] =
    _T("A name or the definition holds a line that osql and sqlcmd would take for a command or a batch end of ")
    _T("their own (GO, EXIT, QUIT, :r ...): its statement is written as a string the server runs (EXEC), which ")
    _T("the tools cannot cut, and loads as it is; look at the object after loading it.");
const TCHAR kUnbreakableLineText[] =
    _T("A line of the definition is longer than osql reads (1000 characters) and has no place to break outside a ")
    _T("literal or comment: run the script with sqlcmd or a query editor.");

// Drops only CR and LF: a text of two line breaks, two blanks and CREATE keeps its blanks. A text
// of nothing but line breaks becomes empty.
CString WithoutLeadingLineBreaks(const CString& strText)
{
    int nStart = 0;
    while (nStart < strText.GetLength() && (strText[nStart] == _T('\n') || strText[nStart] == _T('\r')))
        nStart++;
    return strText.Mid(nStart);
}

}  // namespace

// Engine and output are held by reference and have to outlive this object.
CObjectScripter::CObjectScripter(CCorvaneSQLParser& engine, CExportOutput& output)
    : m_Engine(engine), m_Output(output), m_Catalog(engine)
{
}

CString CObjectScripter::GetObjectText(int nObjectId)
{
    return WithoutLeadingLineBreaks(m_Catalog.DefinitionText(nObjectId));
}

// The expression follows CHECK as it is stored, with no parentheses added. WITH NOCHECK lets the
// constraint be added without testing the rows already in the table.
CString CObjectScripter::WriteCheckScript(const CString& strName, const CString& strExpression,
                                          const ST_ObjectRef& table)
{
    return _T("ALTER TABLE ") + QualifiedName(table.strSchema, table.strName) + _T(" WITH NOCHECK ADD CONSTRAINT ") +
           BracketName(strName) + _T(" CHECK ") + strExpression;
}

CString CObjectScripter::WriteDefaultScript(int nDefaultId, const CString& strName, const CString& strExpression,
                                            const ST_ObjectRef& table)
{
    // The default's own text does not say which column it belongs to; the catalog finds the column
    // that names this default's id.
    const CCatalogIndex::Column* pColumn = m_Catalog.ColumnWithDefault(nDefaultId);
    if (pColumn == nullptr)
        return CString();
    return _T("ALTER TABLE ") + QualifiedName(table.strSchema, table.strName) + _T(" WITH NOCHECK ADD CONSTRAINT ") +
           BracketName(strName) + _T(" default ") + strExpression + _T(" FOR ") + BracketName(pColumn->strName);
}

// Walks the key columns once and fills two texts: the column list of the constraint and, for a
// primary key, one ALTER COLUMN per key column. Key columns a ascending and b descending give the
// list [a] ASC, [b] DESC. The index is looked up by the constraint's name, since a key's index
// bears the same name.
CString CObjectScripter::WriteKeyScript(const CString& strKeyName, const ST_ObjectRef& table, BYTE nKind,
                                        CString& strColumnStatements)
{
    strColumnStatements.Empty();
    const CString strTable = QualifiedName(table.strSchema, table.strName);
    const CCatalogIndex::Index* pIndex = m_Catalog.FindIndex(table.nId, strKeyName);
    const std::vector<CCatalogIndex::Column>& columns = m_Catalog.ColumnsOf(table.nId);

    CString strColumnList;
    if (pIndex != nullptr) {
        for (const CCatalogIndex::KeyColumn& key : pIndex->keyColumns) {
            auto column = std::find_if(columns.begin(), columns.end(), [&](const CCatalogIndex::Column& c) {
                return c.nColumnId == key.nColumnId;
            });
            // A key entry whose id matches no column of the table is left out of both texts.
            if (column == columns.end())
                continue;
            if (!strColumnList.IsEmpty())
                strColumnList += _T(", ");
            strColumnList += BracketName(column->strName) + (key.bDescending ? _T(" DESC") : _T(" ASC"));
            // A primary key's columns must not allow NULL.
            if (nKind == 1) {
                // ALTER COLUMN has to state the full type again, even where only the nullability
                // changes. No blank is added before NOT NULL, so the type text has to end with
                // one.
                strColumnStatements += _T("ALTER TABLE ") + strTable + _T(" ALTER COLUMN ") +
                                       BracketName(column->strName) + _T(" ") +
                                       SqlColumnTypeText(column->nType, column->nPrecision, column->nScale,
                                                         column->nLength) +
                                       _T("NOT NULL\r\n");
            }
        }
    }
    const bool bClustered = pIndex != nullptr && pIndex->nIndexId == kClusteredIndexId;
    return _T("ALTER TABLE ") + strTable + _T(" WITH NOCHECK ADD CONSTRAINT ") + BracketName(strKeyName) +
           (nKind == 1 ? _T(" PRIMARY KEY ") : _T(" UNIQUE ")) + (bClustered ? _T("CLUSTERED") : _T("NONCLUSTERED")) +
           _T(" \r\n(\r\n\t") + strColumnList + _T(" \r\n)\r\n");
}

CString CObjectScripter::WriteUserTypeScript(UINT nTypeId)
{
    const CCatalogIndex::UserType* pType = m_Catalog.FindUserType(nTypeId);
    if (pType == nullptr)
        return CString();
    const CString& strTypeName = pType->strName;
    CString strBase = SqlBaseTypeText(pType->nType, pType->nLength, pType->nPrecision, pType->nScale);
    // A trailing blank would otherwise stand inside the quoted type argument of sp_addtype.
    strBase.TrimRight();
    // SQL Server 2000 has no CREATE TYPE. The procedure takes name and type as string literals,
    // while CREATE TYPE takes a bracketed name.
    if (m_Engine.m_nSqlVersion == kSqlVersion2000)
        return _T("EXEC sp_addtype ") + QuoteUnicodeLiteral(strTypeName) + _T(", ") + QuoteUnicodeLiteral(strBase);
    return _T("CREATE TYPE ") + BracketName(strTypeName) + _T(" FROM ") + strBase;
}

// ---- One object ------------------------------------------------------------------------------------------

CString CObjectScripter::ScriptText(BYTE nKind, const ST_ObjectRef& object, const ST_ObjectRef& table,
                                    CString& strColumnStatements)
{
    // Only a primary key fills this; emptying it here keeps statements of an earlier object from
    // being returned with another kind.
    strColumnStatements.Empty();
    switch (nKind) {
    case 1:
    case 2:
        return WriteKeyScript(object.strName, table, nKind, strColumnStatements);
    case 3:
        // A rule bound to the table is scripted by its own text (CREATE RULE).
        if (object.strType == kRuleType)
            return GetObjectText(object.nId);
        return WriteCheckScript(object.strName, GetObjectText(object.nId), table);
    case 4:
        return WriteDefaultScript(object.nId, object.strName, GetObjectText(object.nId), table);
    case 5:
        return kIndexScriptText;
    // For this kind nId holds a type id, not an object id, so it must not be used to look up a
    // definition text.
    case 7:
        return WriteUserTypeScript(static_cast<UINT>(object.nId));
    // Objects that are defined by a stored statement of their own need nothing added: the text is
    // the script.
    default:
        return GetObjectText(object.nId);
    }
}

void CObjectScripter::WriteObjectScript(BYTE nKind, const ST_ObjectRef& object, CEdit* pEdit,
                                        const ST_ObjectRef& table)
{
    CString strColumnStatements;
    CString strScript = ScriptText(nKind, object, table, strColumnStatements);
    // The preview shows the object's own statement alone, without the schema and NOT NULL
    // statements that an export puts before it. Without a live edit control nothing happens.
    if (!m_Engine.m_bExportMode) {
        if (pEdit != nullptr && pEdit->GetSafeHwnd() != nullptr) {
            pEdit->SetWindowText(strScript);
            pEdit->SetFocus();
        }
        return;
    }
    // An index is shown but has no script of its own to save.
    if (nKind == 5)
        return;
    m_Output.LogZeroCharacterNames({object.strSchema, object.strName, table.strSchema, table.strName});
    CString strSchemaStatement = CreateSchemaStatement(object.strSchema);
    // Only a file is read by osql or sqlcmd. Statements run on the target directly do not pass
    // through these tools and go unchanged.
    if (m_Engine.m_bScriptMode) {
        // One flag for all three calls, so that the message about cut statements appears once per
        // object.
        bool bCutLogged = false;
        strSchemaStatement = ForScript(strSchemaStatement, bCutLogged);
        strColumnStatements = ForScript(strColumnStatements, bCutLogged);
        strScript = ForScript(strScript, bCutLogged);
    }
    ExportScript(strSchemaStatement, strColumnStatements, strScript);
}

CString CObjectScripter::ForScript(const CString& strStatement, bool& bCutLogged)
{
    if (HoldsSqlcmdVariable(strStatement))
        m_Output.LogFailure(kSqlcmdVariableInText);
    // A line that a tool would run, stop at or end the batch at, inside a literal or a quoted name, cannot be
    // mended there without changing the object: the whole statement goes as a string without line breaks.
    if (IsCutByTools(strStatement)) {
        if (!bCutLogged)
            m_Output.LogFailure(kCutByToolsText);
        bCutLogged = true;
        // Returned without BreakLongLines: UncuttableStatement lays out the literal's tokens
        // within the line limit itself.
        return UncuttableStatement(strStatement);
    }
    // The flag is not looked at afterwards: IsCutByTools has already returned false, which it does
    // only when every command could be masked.
    bool bAllMended = true;
    const CString strMended = WithoutLineCommands(strStatement, bAllMended);
    bool bFits = true;
    const CString strBroken = BreakLongLines(strMended, bFits);
    // The text is still returned and written; the line that does not fit simply stays long.
    if (!bFits)
        m_Output.LogFailure(kUnbreakableLineText);
    return strBroken;
}

void CObjectScripter::ExportScript(const CString& strSchemaStatement, const CString& strColumnStatements,
                                   const CString& strScript)
{
    if (m_Engine.m_bScriptMode) {
        // Each statement gets a batch of its own, since CREATE VIEW, CREATE PROCEDURE and their
        // like must be the first statement of a batch. If an append fails, the rest is not
        // written, so the object's statement never follows without those it depends on.
        const CString strPath = m_Output.OutputFilePath(kObjectScriptName);
        if (!strSchemaStatement.IsEmpty() &&
            !m_Output.AppendScriptText(strSchemaStatement + kBatchEnd, strPath, true).Succeeded())
            return;
        if (!strColumnStatements.IsEmpty() &&
            !m_Output.AppendScriptText(strColumnStatements + kBatchEnd, strPath, true).Succeeded())
            return;
        m_Output.AppendScriptText(strScript + kObjectScriptEnd, strPath, true);
        return;
    }
    if (m_Engine.m_pTargetDb == nullptr)
        return;
    // The schema and the NOT NULL columns may exist already; only the object's own statement decides.
    if (!strSchemaStatement.IsEmpty())
        m_Output.Execute(strSchemaStatement, false);
    // All the column changes go to the server in one call, separated by line breaks. No GO is
    // added on this path: it is a word of the tools, not of T-SQL.
    if (!strColumnStatements.IsEmpty())
        m_Output.Execute(strColumnStatements, false);
    // An empty script, such as that of a default no column names, is not run here.
    if (!strScript.IsEmpty())
        m_Output.Execute(strScript, true);
}
