// StatementText.h - a statement put together from tokens, in lines no longer than a script may hold; text copied
// from the database broken into such lines.
// Classes: CStatementText. Functions: BreakLongLines, WithoutLineCommands, IsBatchSeparatorLine, HoldsBatchSeparator,
//          IsCutByTools, UncuttableStatement.
//
// A blank or a line break stands between two tokens (a line break where the next token would make the line
// longer than kMaxScriptLine), never inside one: a token is a name, a keyword, a piece of a literal
// (SqlLiteral.h), a parenthesis. Text added as it is (Raw) may hold line breaks of its own.
#pragma once
#include <afx.h>

#include <string>

#include "SqlLiteral.h"

class CStatementText
{
public:
    CStatementText();

    // Adds a token after a blank (bBlank) or right after the text before it, or at the start of the next line when
    // it does not fit on this one.
    void Add(const CString& strToken, bool bBlank = true);
    // Adds the tokens of a literal, each after a blank or a line break.
    void Add(const CSqlTokens& tokens);
    // Adds text as it is; a line break in it starts a new line.
    void Raw(LPCTSTR pszText);
    void NewLine();

    CString Text() const;
    bool IsEmpty() const { return m_text.empty(); }
    size_t Length() const { return m_text.size(); }

    // The most characters the tokens can add: each with the blank or line break before it.
    static size_t LongestText(const CSqlTokens& tokens);

private:
    std::wstring m_text;
    size_t m_nColumn;       // characters on the current line
};

// Text copied from the database (a definition, a computed column's expression, in the statement that holds it)
// with every line longer than kMaxScriptLine broken where the meaning stays: a line break takes the place of a
// blank, or stands before or after a parenthesis or a comma, never inside a literal, a quoted or bracketed name or a
// comment, and never where the new line would start with what sqlcmd reads as a command of its own (GO, EXIT,
// QUIT, RESET, ED, ":" or "!!"). bFits: whether every line fits now; a line that has no such place stays longer.
CString BreakLongLines(const CString& strText, bool& bFits);

// Text copied from the database with no line that osql or sqlcmd would take for a command of its own (":r",
// ":setvar", ":connect", "!!", "EXIT", "QUIT", "RESET", "ED" or "GO" at the start of a line, after blanks, in any
// case): such a line in code gets "/**/" before the command, one in a block comment "* ", which changes nothing the
// server does with the text. One that starts inside a literal or a quoted or bracketed name cannot be changed
// without changing the object: it stays, and bAllMended is false, except for a "GO" line, which ends the batch
// there rather than stopping the tool (HoldsBatchSeparator finds it).
CString WithoutLineCommands(const CString& strText, bool& bAllMended);

// Whether the line is one that osql and sqlcmd take for the end of a batch: "GO" in any case, with blanks around
// it, and a repeat count after a blank.
bool IsBatchSeparatorLine(CString strLine);
// Whether a line of the text is one.
bool HoldsBatchSeparator(const CString& strText);

// Whether a tool reading the statement line by line would cut it or act on a line of it: a line that starts, inside a
// literal or a quoted or bracketed name, with a command of osql or sqlcmd (WithoutLineCommands mends the others), or
// a line "GO" there.
bool IsCutByTools(const CString& strStatement);

// The statement as the text of a string that the server runs: the string is written as a literal expression
// (SqlLiteral.h), which holds no line break and no line a tool would read as its own, so no tool cuts the statement
// whatever its names and copied text hold:
//   DECLARE @statement nvarchar(max)
//   SET @statement = N'CREATE TABLE [a' + NCHAR(13) + NCHAR(10) + N'GO] (...)'
//   EXEC (@statement)
// The statement runs as a batch of its own, as the one batch it would have been.
CString UncuttableStatement(const CString& strStatement);
