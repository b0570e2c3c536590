// SqlLiteral.h - values written as T-SQL literals that every tool reading a script passes to the server unchanged.
// Contents: kMaxScriptLine, CSqlTokens, SqlLiteralTokens, ItemLiteralTokens, ST_SqlLiteralSize, SqlLiteralSize,
//           SqlLiteralLengthBound, JoinTokens, ItemToSqlLiteral.
//
// The tools that run a script read it line by line (osql, sqlcmd, the query editors), and three of their habits
// would change a value standing in a literal:
//   - a line that holds only "GO" ends the batch, wherever it stands, inside a literal too;
//   - a backslash at the end of a line inside a literal joins the next line to it, dropping both;
//   - osql reads lines of at most kMaxScriptLine characters;
//   - sqlcmd (and the query tools in its mode) replaces $(name) by a variable, inside a literal too, and stops the
//     script when no such variable is set.
// So no line break ever stands inside a literal, no "$(" stands in one, and no literal is longer than a line:
//   - the characters below U+0020 other than the tab (CR, LF and NUL among them) are written as NCHAR(n), joined
//     with "+" to the text around them: N'a' + NCHAR(13) + NCHAR(10) + N'GO'; a short pattern of them repeated
//     four times or more is written once and repeated by the server: REPLICATE(NCHAR(13) + NCHAR(10), 40);
//   - a long value is written in pieces of at most kLiteralPieceChars characters, joined the same way; a piece
//     never ends between the two quotes of a doubled quote or the two halves of a surrogate pair;
//   - a piece ends after a "$" that a "(" follows, so that the two stand in two literals: N'a$' + N'(b)'.
// A literal is a list of tokens; a statement puts a blank or a line break between two tokens, never inside one,
// so every line starts with a token of its own (a literal, NCHAR(n), "+", a parenthesis, a keyword) and never
// with a part of a value.
//
// The pieces of a value go into groups of at most kLiteralGroupSize, in parentheses, and the groups into groups
// again: the expression nests only a few levels however long the value is (a 16 MiB value: four), and the server
// copies the value only once per level. Where an expression is longer than what the server keeps of a
// concatenation of shorter types (4000 characters, 8000 bytes), its first operand is cast to the (max) type.
#pragma once
#include <afx.h>

#include <vector>

#include "CellStore.h"

// The longest line a script holds (osql's limit), not counting its line break.
const int kMaxScriptLine = 1000;

typedef std::vector<CString> CSqlTokens;

// The tokens of the literal of one value. strText is the script-form text of the value (ValueToText), quotes not
// yet doubled; bIsNull the null result of ValueToText. SQL NULL gives NULL; binary types 0x and their digits; CLR
// types (hierarchyid, geometry, geography) keep the 0x their text starts with; character, date and time,
// uniqueidentifier and sql_variant values are quoted as N'...'; numbers stay bare. An empty string is the value N''
// (0x for binary), never NULL; the display text of a binary value ("<Binary data>") is NULL.
void SqlLiteralTokens(const CString& strText, int nType, bool bIsNull, CSqlTokens& tokens);

// The tokens of the literal of a cell of type nType (scale as for ValueToText), its non-Unicode text read with
// nCodePage (0: the database's, g_textCodePage). A sql_variant keeps the type of the value it holds:
// CAST(5 AS int). pDamage, when given, receives why a stored value that is no value of its type became NULL
// (CDataConversion::GetDamage; empty for a value or a NULL cell).
// nPrecision: the declared precision of a decimal or numeric column (CDataConversion::SetPrecision).
void ItemLiteralTokens(const ITEM* pItem, int nType, BYTE nScale, int nCodePage, CSqlTokens& tokens,
                       CString* pDamage = nullptr, BYTE nPrecision = 0);

// What the literal of a value costs, found without building it, so that a value whose literal would not fit in its
// statement, or would take far more memory than the value, is known before it costs that memory.
struct ST_SqlLiteralSize
{
    // The most characters the tokens of SqlLiteralTokens(strText, nType, false, ...) take in a statement, each with
    // the blank or line break before it (as CStatementText::LongestText counts).
    size_t nChars = 0;
    // The operands its expression joins: pieces of text or digits, codes, repeated codes.
    size_t nOperands = 0;
    // The memory its tokens take while they are built: each piece a string of its own, and per operand its place
    // among the tokens with the "+" before it and its length kept for the casts (the "+" and the codes are strings
    // shared by every literal).
    size_t nTokenBytes = 0;
};
ST_SqlLiteralSize SqlLiteralSize(const CString& strText, int nType);
// SqlLiteralSize(strText, nType).nChars.
size_t SqlLiteralLengthBound(const CString& strText, int nType);

// Whether a blank stands between two tokens of a literal: not after an opening parenthesis, nor before a closing one.
bool BlankBetweenTokens(const CString& strBefore, const CString& strAfter);

// The tokens joined on one line.
CString JoinTokens(const CSqlTokens& tokens);

// A short string (a name, a statement for EXEC) as Unicode literals joined with "+" on one line, parted where a
// "$(" would stand: EXEC takes literals and their concatenation, nothing else, so the characters below U+0020 stay
// in the literal. Never where a statement takes only a constant.
CString UnicodeLiteralExpression(const CString& strText);

// Whether the text holds "$(", which sqlcmd would read as a variable.
bool HoldsSqlcmdVariable(const CString& strText);

// The literal of a cell on one line (ItemLiteralTokens joined), with the database's code page.
CString ItemToSqlLiteral(const ITEM* pItem, int nType, BYTE nScale);
