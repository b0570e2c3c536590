// SqlNames.h - names and string values written into generated T-SQL.
// Functions: BracketName, QualifiedName, QuoteLiteral, QuoteUnicodeLiteral, IsBuiltInSchema.
//
// Every name that comes from the database file is data: a table called  a]; DROP TABLE x --  must stay one
// name. A bracketed identifier ends at the first single "]", so every "]" inside it is doubled; a string literal
// ends at the first single "'", so every "'" inside it is doubled. Schema and name always travel apart and are
// bracketed one by one: a dot inside a name is part of the name.
#pragma once
#include <afx.h>

// "[" + name with every "]" doubled + "]".
CString BracketName(const CString& strName);

// "[schema].[name]", or "[name]" when the schema is empty.
CString QualifiedName(const CString& strSchema, const CString& strName);

// "'" + text with every "'" doubled + "'".
CString QuoteLiteral(const CString& strText);

// "N'" + text with every "'" doubled + "'".
CString QuoteUnicodeLiteral(const CString& strText);

// The schemas every database has and no script may create: dbo, guest, sys and INFORMATION_SCHEMA (exact,
// case-sensitive comparison, as the server's catalog spells them).
bool IsBuiltInSchema(const CString& strSchema);
