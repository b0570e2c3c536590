// TableRowExport.h - the INSERT statement of each exported row of one table.
// Classes: CTableRowExport.
//
// One row gives one INSERT (T the target table, C the column list, V the values, F the bulk tables):
//   SET IDENTITY_INSERT T ON                 only for a table with an identity column, unless the save is made
//   INSERT INTO T( C )                       without identity properties; T, C bracketed
//   SELECT V [FROM F]                        literals as SqlLiteral.h writes them
// and, in a batch of its own, always sent after it whatever became of the INSERT:
//   SET IDENTITY_INSERT T OFF
// so that a row that fails (in a batch the error ends) never leaves the switch on for the next table. The
// statement is broken into lines of at most kMaxScriptLine characters between values. In a script, the statements of
// a table whose names hold a line that a tool would cut go as strings the server runs (UncuttableStatement).
// Timestamp and computed columns are left out (the server makes their values); a cell the engine filled with a
// text of its own (a computed column's "Formula based data") or a NULL of its own is NULL.
// Large values (text, ntext, image, the (max) types, xml) that the decoder spilled into files are written inline
// like any other value, on the live target always, in scripts up to the engine's m_nLargestInlineValue bytes (at
// most kLargestInlineValueBound), while the statement stays within m_nLongestStatement characters, so that it fits
// in one batch of the server, and while its literal takes at most a few times the memory of the value's text (a
// value of scattered control characters is an operand per character or two). Any other goes, in scripts, into a
// native bulk file beside them: the statements that load it into a bulk table
// come first, the INSERT selects it from there, and the bulk tables are dropped after it. Character values go into
// their bulk file as UTF-16, converted with their column's code page.
#pragma once
#include <afx.h>
#include <afxcoll.h>

#include <vector>

#include "Cell.h"
#include "StatementText.h"
#include "TableScript.h"

class CCorvaneSQLParser;
class CExportOutput;

class CTableRowExport
{
public:
    // columns: the table's columns (ScriptColumnsOf, computed columns marked); strSchema and strName: where the rows
    // go. The engine's pump is polled before every value: an abort gives up the row.
    CTableRowExport(CCorvaneSQLParser& engine, CExportOutput& output, const std::vector<ST_ScriptColumn>& columns,
                    const CString& strSchema, const CString& strName, bool bWithoutIdentity);

    CTableRowExport(const CTableRowExport&) = delete;
    CTableRowExport& operator=(const CTableRowExport&) = delete;

    // Script mode: appends the row's statements to the current data script. False when the script could not be
    // written (the save is halted then).
    bool AppendRowToScript(const ROWS& row);
    // Live mode: executes the row's INSERT and then the identity switch's OFF on its own; a failure is logged and
    // the next row goes on. False when there is no target.
    bool ExecuteRow(const ROWS& row);
    // The rows handed to it so far.
    UINT RowCount() const { return m_nRow; }

private:
    // The INSERT of the row (with the identity switch's ON before it); in script mode with values beyond the inline
    // limit through bulk files (their load statements in strBulkLoads, their tables in bulkTables). False when the
    // user aborted.
    bool RowStatement(const ROWS& row, bool bScript, CString& strStatement, CString& strBulkLoads,
                      CStringArray& bulkTables);
    // Whether a spilled value goes through a bulk file: in scripts, when it is larger than the inline limit.
    bool GoesThroughBulkFile(const ITEM& cell, bool bScript) const;
    // A spilled value through a bulk file: its value expression, or NULL (logged) when the file fails. pText: the
    // value's text when the caller has it already.
    CString BulkValue(const ITEM& cell, const ST_ScriptColumn& column, CString& strBulkLoads,
                      CStringArray& bulkTables, const CString* pText = nullptr);
    CString IdentitySwitch(LPCTSTR pszState) const;
    // A stored value that is no value of its column's type was saved as NULL: the log names its row and column and
    // says why (strDamage; nothing when empty).
    void LogDamagedValue(const ST_ScriptColumn& column, const CString& strDamage) const;
    // The engine counts a value it loses with its column; the log names its row too: each lost value's column, or
    // the row alone for a value kept in part.
    void LogLostValues(const ROWS& row);
    // One batch of a script, with the GO line that ends it: as a string the server runs when the table's names
    // hold a line a tool would cut (UncuttableStatement).
    CString ScriptBatch(const CString& strStatement) const;

    CCorvaneSQLParser& m_Engine;
    CExportOutput& m_Output;
    std::vector<ST_ScriptColumn> m_Columns;
    CString m_strTarget;            // [schema].[name]
    bool m_bIdentityInsert;
    bool m_bUncuttable;
    UINT m_nRow;                    // the row being written, counted from 1 in the order of the pages
    UINT m_nValuesLost;             // the values the table's read had lost by the row before
};
