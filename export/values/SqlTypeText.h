// The words of generated statements for SQL Server types (the values' literals are SqlLiteral.h's).
//   SqlColumnTypeText - the bracketed column type of CREATE TABLE and ALTER COLUMN
//   SqlBaseTypeText   - the plain base type of a user data type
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
