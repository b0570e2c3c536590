// The texts of generated statements: bracketed names and quoted literals, CREATE SCHEMA, CREATE TABLE, the INSERT
// column list and the statements that load a large value from a bulk file.
#include "export_test_support.h"

#include "BulkDataFile.h"
#include "SqlNames.h"
#include "TableScript.h"

TEST(SqlNames, BracketsDoubleEveryClosingBracketAndQuotesDoubleEveryQuote)
{
    struct Case {
        const wchar_t* pszIn;
        const wchar_t* pszBracketed;
        const wchar_t* pszLiteral;
    };
    const Case cases[] = {
        {L"T", L"[T]", L"N'T'"},
        {L"a]b", L"[a]]b]", L"N'a]b'"},
        {L"Order Details", L"[Order Details]", L"N'Order Details'"},
        {L"x]; DROP TABLE y --", L"[x]]; DROP TABLE y --]", L"N'x]; DROP TABLE y --'"},
        {L"it's", L"[it's]", L"N'it''s'"},
        {L"a.b", L"[a.b]", L"N'a.b'"},
        {L"", L"[]", L"N''"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.pszBracketed, W(BracketName(c.pszIn))) << Narrow(c.pszIn);
        EXPECT_EQ(c.pszLiteral, W(QuoteUnicodeLiteral(c.pszIn))) << Narrow(c.pszIn);
    }
    EXPECT_EQ(L"'it''s'", W(QuoteLiteral(L"it's")));
    EXPECT_EQ(L"[dbo].[Order Details]", W(QualifiedName(L"dbo", L"Order Details")));
    EXPECT_EQ(L"[sales.eu].[T]", W(QualifiedName(L"sales.eu", L"T")));
    EXPECT_EQ(L"[T]", W(QualifiedName(L"", L"T")));
}

TEST(SqlNames, TheBuiltInSchemasAreExactNames)
{
    EXPECT_TRUE(IsBuiltInSchema(L"dbo"));
    EXPECT_TRUE(IsBuiltInSchema(L"guest"));
    EXPECT_TRUE(IsBuiltInSchema(L"sys"));
    EXPECT_TRUE(IsBuiltInSchema(L"INFORMATION_SCHEMA"));
    EXPECT_FALSE(IsBuiltInSchema(L"DBO"));
    EXPECT_FALSE(IsBuiltInSchema(L"sales"));
    EXPECT_FALSE(IsBuiltInSchema(L""));
}

TEST(CreateSchema, IsGuardedAndQuotedForOtherSchemasOnly)
{
    EXPECT_TRUE(CreateSchemaStatement(L"dbo").IsEmpty());
    EXPECT_TRUE(CreateSchemaStatement(L"INFORMATION_SCHEMA").IsEmpty());
    EXPECT_TRUE(CreateSchemaStatement(L"").IsEmpty());
    EXPECT_EQ(L"IF NOT EXISTS(SELECT [name] FROM sys.schemas WHERE [name] = N'sales') "
              L"EXEC(N'CREATE SCHEMA [sales] AUTHORIZATION [dbo]')\r\n",
              W(CreateSchemaStatement(L"sales")));
    // A quote is doubled in both literals; a bracket is doubled inside the bracketed name that EXEC runs.
    EXPECT_EQ(L"IF NOT EXISTS(SELECT [name] FROM sys.schemas WHERE [name] = N'o''b]x') "
              L"EXEC(N'CREATE SCHEMA [o''b]]x] AUTHORIZATION [dbo]')\r\n",
              W(CreateSchemaStatement(L"o'b]x")));
    // sqlcmd would read "$(" as a variable: it never stands in the script, the literals are joined around it.
    EXPECT_EQ(L"IF NOT EXISTS(SELECT [name] FROM sys.schemas WHERE [name] = N'a$' + N'(b)') "
              L"EXEC(N'CREATE SCHEMA [a$' + N'(b)] AUTHORIZATION [dbo]')\r\n",
              W(CreateSchemaStatement(L"a$(b)")));
}

TEST(CreateTable, DeclaresEachColumnWithItsUnicodeTypeAndIdentity)
{
    auto table = MakeUserTable({
        {L"id", 56, 4, 10, 0, 1, 1},
        {L"note", 231, 65535},
        {L"code", 175, 10},
        {L"short", 167, 5},
        {L"price", 106, 9, 18, 2},
        {L"big", 127, 8, 19, 0, -9000000000LL, -5},
    });
    std::vector<ST_ScriptColumn> columns = ScriptColumnsOf(*table);
    EXPECT_EQ(L" CREATE TABLE [sales].[Orders]( [id] [int] IDENTITY(1,1) , [note] [nvarchar](max) , "
              L"[code] [nchar](10) , [short] [nvarchar](5) , [price] [decimal](18, 2) , "
              L"[big] [bigint] IDENTITY(-9000000000,-5) , )\r\n",
              W(CreateTableStatement(columns, L"sales", L"Orders", false)));
    EXPECT_EQ(L" CREATE TABLE [sales].[Orders]( [id] [int] , [note] [nvarchar](max) , [code] [nchar](10) , "
              L"[short] [nvarchar](5) , [price] [decimal](18, 2) , [big] [bigint] , )\r\n",
              W(CreateTableStatement(columns, L"sales", L"Orders", true)));
}

TEST(CreateTable, NamesFromTheFileStayNames)
{
    auto table = MakeUserTable({{L"a]b", 56, 4}, {L"it's", 239, 20}});
    EXPECT_EQ(L" CREATE TABLE [dbo].[Order Details]( [a]]b] [int] , [it's] [nchar](10) , )\r\n",
              W(CreateTableStatement(ScriptColumnsOf(*table), L"dbo", L"Order Details", false)));
    EXPECT_EQ(L" CREATE TABLE [x]]; DROP TABLE y --]( [a]]b] [int] , [it's] [nchar](10) , )\r\n",
              W(CreateTableStatement(ScriptColumnsOf(*table), L"", L"x]; DROP TABLE y --", false)));
}

TEST(CreateTable, ATableWithoutColumnsHasNoStatement)
{
    ST_TableDefinition table;
    EXPECT_TRUE(CreateTableStatement(ScriptColumnsOf(table), L"dbo", L"T", false).IsEmpty());
    EXPECT_TRUE(InsertColumnList(ScriptColumnsOf(table)).IsEmpty());
}

TEST(InsertColumnList, LeavesOutTimestampAndNamesNamelessColumnsAsCreateTableDoes)
{
    auto table = MakeUserTable({{L"a", 56, 4}, {L"", 189, 8}, {L"", 56, 4}, {L"b", 167, 10}, {L"", 231, 20}});
    std::vector<ST_ScriptColumn> columns = ScriptColumnsOf(*table);
    EXPECT_EQ(L" CREATE TABLE [dbo].[T]( [a] [int] , [Rec_Column##0] [timestamp] , [Rec_Column##1] [int] , "
              L"[b] [nvarchar](10) , [Rec_Column##2] [nvarchar](10) , )\r\n",
              W(CreateTableStatement(columns, L"dbo", L"T", false)));
    EXPECT_EQ(L"[a], [Rec_Column##1], [b], [Rec_Column##2]", W(InsertColumnList(columns)));

    auto plain = MakeUserTable({{L"a", 56, 4}, {L"b", 56, 4}, {L"c", 56, 4}});
    EXPECT_EQ(L"[a], [b], [c]", W(InsertColumnList(ScriptColumnsOf(*plain))));
}

TEST(CreateTable, ComputedColumnsAreDeclaredByTheirExpressionAndGetNoValue)
{
    auto table = MakeUserTable({{L"a", 56, 4}, {L"b", 56, 4}, {L"total", 56, 4}, {L"kept", 56, 4}});
    std::vector<ST_ScriptColumn> columns = ScriptColumnsOf(*table);
    columns[2].bComputed = true;
    columns[2].strDefinition = L"([a]+[b])";
    columns[3].bComputed = true;
    columns[3].bPersisted = true;
    columns[3].strDefinition = L"([a]*(2))";
    EXPECT_EQ(L" CREATE TABLE [dbo].[T]( [a] [int] , [b] [int] , [total] AS (([a]+[b])) , "
              L"[kept] AS (([a]*(2))) PERSISTED , )\r\n",
              W(CreateTableStatement(columns, L"dbo", L"T", false)));
    EXPECT_EQ(L"[a], [b]", W(InsertColumnList(columns)));
}

namespace {

// The number of lines of a text, each checked to be no longer than a script line.
size_t LinesWithinAScriptLine(const std::wstring& text)
{
    size_t nLines = 0;
    for (size_t nStart = 0; nStart < text.size(); nLines++) {
        size_t nEnd = text.find(L"\r\n", nStart);
        if (nEnd == std::wstring::npos)
            nEnd = text.size();
        EXPECT_LE(nEnd - nStart, 1000u);
        nStart = nEnd + 2;
    }
    return nLines;
}

}  // namespace

// A table of many columns: CREATE TABLE and the INSERT column list break between words, no line longer than osql
// reads.
TEST(CreateTable, ManyColumnsMakeLinesNoLongerThanAScriptHolds)
{
    std::vector<std::wstring> names;
    std::vector<ColumnSpec> specs;
    for (int i = 0; i < 300; i++)
        names.push_back(L"a rather long column name number " + std::to_wstring(i));
    for (const std::wstring& name : names)
        specs.push_back({name.c_str(), 231, 100});
    auto table = MakeUserTable(specs);
    std::vector<ST_ScriptColumn> columns = ScriptColumnsOf(*table);
    CStatementText insert;
    AddInsertColumnList(columns, insert);
    for (const std::wstring& text : {W(CreateTableStatement(columns, L"dbo", L"T", false)), W(insert.Text())}) {
        EXPECT_GT(LinesWithinAScriptLine(text), 10u);
        EXPECT_NE(std::wstring::npos, text.find(L"[a rather long column name number 299]"));
    }
}

TEST(BulkStatements, LoadTheValueIntoAOneRowTableAndFailLoudlyWhenItIsNotThere)
{
    EXPECT_EQ(L"_a]b_BulkTemp", W(BulkTableName(L"a]b")));
    EXPECT_EQ(L"image", W(BulkColumnTypeWord(34)));
    EXPECT_EQ(L"image", W(BulkColumnTypeWord(165)));
    // Character values go into their bulk files as UTF-16, whatever their column's code page.
    EXPECT_EQ(L"ntext", W(BulkColumnTypeWord(35)));
    EXPECT_EQ(L"ntext", W(BulkColumnTypeWord(167)));
    EXPECT_EQ(L"ntext", W(BulkColumnTypeWord(241)));
    EXPECT_EQ(L"ntext", W(BulkColumnTypeWord(99)));
    EXPECT_EQ(L"ntext", W(BulkColumnTypeWord(231)));

    EXPECT_EQ(L"\r\nCREATE TABLE [dbo].[_a]]b_BulkTemp]( BulkData image )\r\n"
              L"BULK INSERT [dbo].[_a]]b_BulkTemp] FROM N'C:\\out\\it''s 100%\\X_Bulk' "
              L"WITH (DATAFILETYPE  = 'native')\r\n"
              L"IF (SELECT COUNT(*) FROM [dbo].[_a]]b_BulkTemp]) <> 1 "
              L"RAISERROR(N'The large value was not loaded from C:\\out\\it''s 100%%\\X_Bulk', 16, 1)",
              W(BulkLoadStatements(34, BulkTableName(L"a]b"), L"C:\\out\\it's 100%\\X_Bulk")));

    CStringArray tables;
    tables.Add(L"_a]b_BulkTemp");
    tables.Add(L"_c_BulkTemp");
    EXPECT_EQ(L"DROP TABLE [dbo].[_a]]b_BulkTemp], [dbo].[_c_BulkTemp]", W(BulkDropStatement(tables)));
}

// Copied text is broken where the meaning stays: at a blank or beside a parenthesis or a comma, in code only, and
// never so that a line starts with a command of sqlcmd; what has no such place stays as it is, and says so.
TEST(BreakLongLines, BreaksBetweenTokensOutsideLiteralsAndComments)
{
    const std::wstring a999(999, L'a'), a995(995, L'a');
    struct Case
    {
        std::wstring text;
        std::wstring broken;
        bool bFits;
    };
    const Case cases[] = {
        {L"short line", L"short line", true},
        {a999 + L" b", a999 + L"\r\nb", true},
        {a995 + L"(x,y)bbbbbbbbbb", a995 + L"(x,y)\r\nbbbbbbbbbb", true},
        {L"SELECT " + a995 + L" -- c\r\nSELECT 2", L"SELECT\r\n" + a995 + L" -- c\r\nSELECT 2", true},
        // Three lines' worth on one line: two breaks, each as late as the line allows.
        {a999 + L" " + a999 + L" " + a999, a999 + L"\r\n" + a999 + L"\r\n" + a999, true},
        // The new line would start with GO (a batch end) or EXIT: the break goes past the limit instead.
        {a999 + L" GO x", a999 + L" GO\r\nx", false},
        {a999 + L" exit", a999 + L" exit", false},
        {a999 + L" :r x", a999 + L" :r\r\nx", false},
        // Literals, names and comments are never broken.
        {L"N'" + a999 + L" b'", L"N'" + a999 + L" b'", false},
        {L"[" + a999 + L" b]", L"[" + a999 + L" b]", false},
        {L"/* " + a999 + L" */", L"/* " + a999 + L" */", false},
        {L"-- " + a999 + L" b", L"-- " + a999 + L" b", false},
        // A literal longer than a line: the lines around it are as short as the places allow.
        {L"x = N'it''s " + a995 + L"' + y", L"x =\r\nN'it''s " + a995 + L"'\r\n+ y", false},
    };
    for (const Case& c : cases) {
        bool bFits = false;
        EXPECT_EQ(c.broken, W(BreakLongLines(c.text.c_str(), bFits))) << Narrow(c.text.substr(0, 20));
        EXPECT_EQ(c.bFits, bFits) << Narrow(c.text.substr(0, 20));
    }
}

// A command is masked wherever its line starts, the text's first line included.
TEST(WithoutLineCommands, MasksACommandOnAnyLineTheFirstIncluded)
{
    struct Case
    {
        std::wstring text;
        std::wstring mended;
        bool bAllMended;
    };
    const Case cases[] = {
        {L"exit\r\nSELECT 1", L"/**/exit\r\nSELECT 1", true},
        {L":r x.sql", L"/**/:r x.sql", true},
        {L"SELECT 1\r\n  QUIT", L"SELECT 1\r\n  /**/QUIT", true},
        {L"exit\r\n:r y", L"/**/exit\r\n/**/:r y", true},
        {L"SELECT 'a\r\nexit'", L"SELECT 'a\r\nexit'", false},
        {L"SELECT exited", L"SELECT exited", true},
    };
    for (const Case& c : cases) {
        bool bAllMended = false;
        EXPECT_EQ(c.mended, W(WithoutLineCommands(c.text.c_str(), bAllMended))) << Narrow(c.text);
        EXPECT_EQ(c.bAllMended, bAllMended) << Narrow(c.text);
    }
}

// A computed column's expression longer than a line is broken with the statement that declares it.
TEST(CreateTable, ALongComputedExpressionIsBrokenInTheScript)
{
    auto table = MakeUserTable({{L"a", 56, 4}, {L"b", 56, 4}});
    std::vector<ST_ScriptColumn> columns = ScriptColumnsOf(*table);
    std::wstring expression = L"[a]";
    for (int i = 0; i < 400; i++)
        expression += L" + [b]";
    columns[1].bComputed = true;
    columns[1].strDefinition = expression.c_str();
    bool bFits = false;
    const std::wstring text = W(BreakLongLines(CreateTableStatement(columns, L"dbo", L"T", false), bFits));
    EXPECT_TRUE(bFits);
    EXPECT_GE(LinesWithinAScriptLine(text), 3u);
}
