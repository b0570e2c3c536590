// TableScript.h - the statements that make a table on the target: CREATE SCHEMA, CREATE TABLE and the column
// list of its INSERT statements.
// Classes: ST_ScriptColumn. Functions: ScriptColumnsOf, CreateSchemaStatement, CreateTableStatement,
//          InsertColumnList.
//
// The columns come from the table's column information (the column block of its ST_TableDefinition). Every
// character column is declared with a Unicode type (SqlTypeText.h). A column without a name gets the name
// "Rec_Column##%d", numbered over all nameless columns of the table, so that CREATE TABLE and the INSERT column
// list (which leaves out timestamp columns, whose values the server makes) name the same columns.
#pragma once
#include <afx.h>

#include <vector>

#include "StatementText.h"
#include "TableDefinition.h"

// One column as the scripts name and declare it.
struct ST_ScriptColumn
{
    UINT nType = 0;             // SQL Server type id (xtype)
    CString strName;            // the catalog's name, or the Rec_Column##%d placeholder
    UINT nLength = 0;           // catalog byte length (65535: a (max) type)
    BYTE nPrecision = 0;
    BYTE nScale = 0;
    bool bIdentity = false;
    LONGLONG nSeed = 0;
    LONGLONG nIncrement = 0;
    UINT nColumnId = 0;         // the catalog's column id
    int nCodePage = 0;          // the code page of its non-Unicode text: its collation's, else the database's
    // A computed column is declared by its expression (AS (...), PERSISTED when the table stores its values) and
    // gets no value in an INSERT: the server computes it.
    bool bComputed = false;
    bool bPersisted = false;
    CString strDefinition;      // the expression as the catalog keeps it
};

// The columns of the table in column order (computed columns are not known from the table alone).
std::vector<ST_ScriptColumn> ScriptColumnsOf(const ST_TableDefinition& table);

// True for a column whose values the server makes itself and INSERT must leave out: a timestamp column, a
// computed column.
bool IsServerMadeColumn(const ST_ScriptColumn& column);

// The guarded statement that creates a schema other than the built-in ones:
//   IF NOT EXISTS(SELECT [name] FROM sys.schemas WHERE [name] = N'<schema>') EXEC(N'CREATE SCHEMA [<schema>]
//   AUTHORIZATION [dbo]') and CR LF
// Empty for an empty or built-in schema (dbo, guest, sys, INFORMATION_SCHEMA).
CString CreateSchemaStatement(const CString& strSchema);

// " CREATE TABLE [schema].[name]( [c1] <type> , [c2] <type> IDENTITY(seed,increment) , [c3] AS (<expression>)
// PERSISTED , )" and CR LF, each column introduced by a blank and followed by a comma (the server accepts the last
// one), broken into lines of at most kMaxScriptLine characters between words. The identity clause is left out when
// bWithoutIdentity is set. Empty when the table has no columns.
CString CreateTableStatement(const std::vector<ST_ScriptColumn>& columns, const CString& strSchema,
                             const CString& strName, bool bWithoutIdentity);

// "[a], [b], [c]": the bracketed names of the columns an INSERT gives values for (IsServerMadeColumn left out).
CString InsertColumnList(const std::vector<ST_ScriptColumn>& columns);
// The same names as tokens, each but the last followed by a comma token.
void AddInsertColumnList(const std::vector<ST_ScriptColumn>& columns, CStatementText& statement);
