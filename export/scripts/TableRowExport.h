// TableRowExport.h - the INSERT statement of each exported row of one table.
// Classes: CTableRowExport.
//
// One row gives one statement (T the target table, C the column list, V the values, F the bulk tables):
//   SET IDENTITY_INSERT T ON                        only for a table with an identity column, unless the save
//   INSERT INTO T( C )                              is made without identity properties; T, C bracketed
//   SELECT V [FROM F]                               literals quoted (ItemToSqlLiteral)
//   SET IDENTITY_INSERT T OFF
// Timestamp columns are left out (the server makes their values); a cell the engine filled with a text of its
// own (a computed column's "Formula based data") is NULL. A large binary value (image, varbinary(max) ...)
// spilled by the decoder goes, in script mode, into a native bulk file beside the scripts: the statements that
// load it into a bulk table come first, the INSERT selects it from there, and the bulk tables are dropped after
// it. On the live target every value is written inline, as a literal: a bulk file on this machine is out of the
// server's reach.
#pragma once
#include <afx.h>
#include <afxcoll.h>

#include <vector>

#include "Cell.h"
#include "TableScript.h"

class CCorvaneSQLParser;
class CExportOutput;

class CTableRowExport
{
public:
    // columns: the table's columns (ScriptColumnsOf); strSchema and strName: where the rows go. The engine's
    // pump is polled before every value: an abort gives up the row.
    CTableRowExport(CCorvaneSQLParser& engine, CExportOutput& output, const std::vector<ST_ScriptColumn>& columns, const CString& strSchema,
                    const CString& strName, bool bWithoutIdentity);

    CTableRowExport(const CTableRowExport&) = delete;
    CTableRowExport& operator=(const CTableRowExport&) = delete;

    // Script mode: appends the row's statements to the current data script. False when the script could not be
    // written (the save is halted then).
    bool AppendRowToScript(const ROWS& row);
    // Live mode: executes the row's statement; a failure is logged and the next row goes on. False when there is
    // no target.
    bool ExecuteRow(const ROWS& row);

    // The statement for the value list and bulk-table list given.
    CString InsertStatement(const CString& strValues, const CString& strBulkTables) const;

private:
    // The values of the row; in script mode with large binary values through bulk files (their load statements
    // in strBulkLoads, their tables in bulkTables).
    // False when the user aborted.
    bool RowValues(const ROWS& row, bool bThroughBulkFiles, CString& strValues, CString& strBulkLoads,
                   CStringArray& bulkTables);
    // A spilled binary value through a bulk file: its value text, or NULL (logged) when the file fails.
    CString BulkValue(const ITEM& cell, const ST_ScriptColumn& column, CString& strBulkLoads,
                      CStringArray& bulkTables);

    CCorvaneSQLParser& m_Engine;
    CExportOutput& m_Output;
    std::vector<ST_ScriptColumn> m_Columns;
    CString m_strTarget;            // [schema].[name]
    CString m_strColumnList;        // C
    bool m_bIdentityInsert;
};
