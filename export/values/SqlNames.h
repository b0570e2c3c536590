// SqlNames.h - names and string values written into generated T-SQL.
// Functions: ServerName, HoldsZeroCharacter, BracketName, QualifiedName, QuoteLiteral, QuoteUnicodeLiteral,
//            IsBuiltInSchema.
//
// Every name that comes from the database file is data: a table called  a]; DROP TABLE x --  must stay one
// name. A bracketed identifier ends at the first single "]", so every "]" inside it is doubled; a string literal
// ends at the first single "'", so every "'" inside it is doubled. Schema and name always travel apart and are
// bracketed one by one: a dot inside a name is part of the name.
// A zero character (U+0000) ends a statement's text for the server's client libraries and the tools: a name that
// holds one is written with U+2400 (the symbol for it) in its place, so the whole name arrives.
#pragma once
#include <afx.h>

// The name as the server can take it: every U+0000 replaced by U+2400.
CString ServerName(const CString& strName);
// Whether the name holds a U+0000, which ServerName replaces.
bool HoldsZeroCharacter(const CString& strName);

// "[" + ServerName(name) with every "]" doubled + "]".
CString BracketName(const CString& strName);

// "[schema].[name]", or "[name]" when the schema is empty.
CString QualifiedName(const CString& strSchema, const CString& strName);

// "'" + ServerName(text) with every "'" doubled + "'".
CString QuoteLiteral(const CString& strText);

// "N'" + text with every "'" doubled + "'".
CString QuoteUnicodeLiteral(const CString& strText);

// The schemas every database has and no script may create: dbo, guest, sys and INFORMATION_SCHEMA (exact,
// case-sensitive comparison, as the server's catalog spells them).
bool IsBuiltInSchema(const CString& strSchema);
