// The words of generated statements for SQL Server types and values.
//   SqlColumnTypeText - the bracketed column type of CREATE TABLE and ALTER COLUMN
//   SqlBaseTypeText   - the plain base type of a user data type
//   FormatSqlLiteral  - one value's script text as a literal of an INSERT statement
//   ItemToSqlLiteral  - a decoded cell straight to its literal
//
// Every character column is declared with a Unicode type, so that text of any code page survives. Type ids are
// the catalog's xtype; lengths are the catalog's byte lengths, where -1 (or 0xFFFF read unsigned) marks the
// (max) types. Every type text ends with one space.
#pragma once

#include <afx.h>
#include "CellStore.h"

// "[int] ", "[nvarchar](50) ", "[decimal](18, 2) ", "[varbinary](max) " ...
CString SqlColumnTypeText(int nType, BYTE nPrecision, BYTE nScale, int nLength);

// "int ", "varchar(11) ", "nvarchar(20) " (from the byte length 40), "varchar(max) " ...
CString SqlBaseTypeText(int nType, int nLength, BYTE nPrecision, BYTE nScale);

// strText is the script-form text of a value (ValueToText) with every "'" already doubled; bIsNull is the null
// result of ValueToText. SQL NULL gives NULL; binary types get "0x" before their digits; character, date and
// time, uniqueidentifier and sql_variant values are quoted as N'...'; numbers stay bare. An empty string is
// the value N'' (0x for binary), never NULL.
CString FormatSqlLiteral(const CString& strText, int nType, bool bIsNull);

// The literal of a cell of type nType (scale as for ValueToText): converted in script form, quotes doubled,
// formatted by FormatSqlLiteral. A sql_variant keeps the type of the value it holds: CAST(5 AS int).
CString ItemToSqlLiteral(const ITEM* pItem, int nType, BYTE nScale);
