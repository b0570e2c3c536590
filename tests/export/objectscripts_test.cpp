// Object scripts: keys in their own column order with each column's direction, definition texts joined from
// their pieces in order, the check constraints and defaults of Northwind's [Order Details], and every kind of
// object shown in a real edit control under Wine - in both scan modes, the catalog rows being read wherever the
// scan left them.
#include "catalog_rows_support.h"
#include "preview_window.h"
#include "sample_export.h"
#include "script_reader.h"
#include "target_testing.h"

#include "ObjectScripter.h"

// The file's own names, apart from those of the sources compiled beside it.
namespace objectscripts_test {

using catalog_rows::AddCatalogRow;
using catalog_rows::Ansi;
using catalog_rows::Bytes;
using catalog_rows::Cells;
using catalog_rows::Concat;
using catalog_rows::I16;
using catalog_rows::I32;
using catalog_rows::I8;
using catalog_rows::TempRoot;
using catalog_rows::Wide;

namespace {

const int kScanModes[] = {kScanModeStandard, kScanModeAdvanced};

// An engine whose catalog holds what a test adds to it (in memory or in the spools, by scan mode), with the
// object lists of a table T (id 50, columns a and b) and its key PK_T (id 51).
class ScriptCatalog
{
public:
    ScriptCatalog(int nSqlVersion, int nScanMode)
    {
        m_Engine.m_nSqlVersion = nSqlVersion;
        m_Engine.m_nScanMode = nScanMode;
        m_Engine.m_SchemaNames.SetAt(1, L"dbo");
        AddObject(50, L"T", L"U ", 0);
        AddObject(51, L"PK_T", L"PK", 50);
        AddObject(52, L"Report", L"P ", 0);
    }

    void AddObject(UINT nId, const wchar_t* pszName, const wchar_t* pszType, UINT nParent)
    {
        m_Engine.m_ObjectNames.Add(pszName);
        m_Engine.m_ObjectTypes.Add(pszType);
        m_Engine.m_ObjectIds.AddTail(nId);
        m_Engine.m_ObjectSchemaIds.AddTail(1u);
        m_Engine.m_ObjectParentIds.AddTail(nParent);
    }

    void AddRow(const wchar_t* pszTable, const Cells& cells)
    {
        ST_TableDefinition* pTable = CatalogTableByName(m_Engine, pszTable);
        ASSERT_NE(nullptr, pTable) << Narrow(pszTable);
        AddCatalogRow(*pTable, m_Engine.m_nScanMode, cells);
    }

    ST_ObjectRef Object(const wchar_t* pszName)
    {
        ST_ObjectRef ref;
        EXPECT_TRUE(FindObjectByName(m_Engine, pszName, ref)) << Narrow(pszName);
        return ref;
    }

    CCorvaneSQLParser& Engine() { return m_Engine; }
    CCorvaneExporter& Exporter() { return m_Exporter; }

private:
    TempRoot m_Root;
    CCorvaneSQLParser m_Engine;
    CCorvaneExporter m_Exporter{m_Engine};
};

// SysIndexes keys entry of SQL Server 2000: column id at byte 16, the row-locator mark at byte 30.
Bytes KeyEntry2000(UINT nColumnId, WORD nLocator)
{
    Bytes entry(32, 0);
    entry[16] = static_cast<BYTE>(nColumnId);
    entry[30] = static_cast<BYTE>(nLocator);
    return entry;
}

// The catalog rows of SQL Server 2005 and later for T's clustered primary key PK_T on (b ASC, a DESC), whose
// SysIsCols rows come column a first, as the columns are numbered.
void AddKeyOnBThenA(ScriptCatalog& catalog)
{
    catalog.AddRow(L"SysColPars", {{L"id", I32(50)}, {L"colid", I32(1)}, {L"name", Wide(L"a")}, {L"xtype", I8(231)},
                                   {L"length", I16(20)}});
    catalog.AddRow(L"SysColPars", {{L"id", I32(50)}, {L"colid", I32(2)}, {L"name", Wide(L"b")}, {L"xtype", I8(56)},
                                   {L"length", I16(4)}});
    catalog.AddRow(L"SysIdxStats", {{L"id", I32(50)}, {L"indid", I32(1)}, {L"name", Wide(L"PK_T")}});
    catalog.AddRow(L"SysIsCols", {{L"idmajor", I32(50)}, {L"idminor", I32(1)}, {L"subid", I32(1)}, {L"intprop", I32(1)},
                                  {L"tinyprop1", I8(2)}, {L"status", I32(3 | 4)}});
    catalog.AddRow(L"SysIsCols", {{L"idmajor", I32(50)}, {L"idminor", I32(1)}, {L"subid", I32(2)}, {L"intprop", I32(2)},
                                  {L"tinyprop1", I8(1)}, {L"status", I32(3)}});
}

const std::wstring kKeyOnBThenA = L"ALTER TABLE [dbo].[T] WITH NOCHECK ADD CONSTRAINT [PK_T] PRIMARY KEY CLUSTERED "
                                  L"\r\n(\r\n\t[b] ASC, [a] DESC \r\n)\r\n";
const std::wstring kNotNullBThenA = L"ALTER TABLE [dbo].[T] ALTER COLUMN [b] [int] NOT NULL\r\n"
                                    L"ALTER TABLE [dbo].[T] ALTER COLUMN [a] [nvarchar](10) NOT NULL\r\n";

TEST(KeyScript, KeepsTheKeysOwnColumnOrderAndEachDirection)
{
    for (int nScanMode : kScanModes) {
        SCOPED_TRACE(nScanMode);
        ScriptCatalog catalog(kSqlVersion2008, nScanMode);
        AddKeyOnBThenA(catalog);
        CString columnStatements;
        CString key = catalog.Exporter().Scripter().WriteKeyScript(L"PK_T", catalog.Object(L"dbo.T"), 1, columnStatements);
        EXPECT_EQ(kKeyOnBThenA, W(key));
        EXPECT_EQ(kNotNullBThenA, W(columnStatements));
    }
}

TEST(KeyScript, OfSqlServer2000LeavesOutTheRowLocator)
{
    for (int nScanMode : kScanModes) {
        SCOPED_TRACE(nScanMode);
        ScriptCatalog catalog(kSqlVersion2000, nScanMode);
        catalog.AddRow(L"SysColumns", {{L"id", I32(50)}, {L"colid", I16(1)}, {L"name", Wide(L"a")}, {L"xtype", I8(167)},
                                       {L"length", I16(10)}});
        catalog.AddRow(L"SysColumns", {{L"id", I32(50)}, {L"colid", I16(2)}, {L"name", Wide(L"b")}, {L"xtype", I8(56)},
                                       {L"length", I16(4)}});
        // A nonclustered unique key on (b, a) of a table clustered on a: the clustered key follows, marked.
        catalog.AddRow(L"SysIndexes", {{L"id", I32(50)}, {L"indid", I16(2)}, {L"name", Wide(L"UQ_T")}, {L"keycnt", I16(3)},
                                       {L"keys", Concat({KeyEntry2000(2, 0), KeyEntry2000(1, 0), KeyEntry2000(1, 3)})}});
        CString columnStatements;
        CString key = catalog.Exporter().Scripter().WriteKeyScript(L"UQ_T", catalog.Object(L"dbo.T"), 2, columnStatements);
        EXPECT_EQ(L"ALTER TABLE [dbo].[T] WITH NOCHECK ADD CONSTRAINT [UQ_T] UNIQUE NONCLUSTERED "
                  L"\r\n(\r\n\t[b] ASC, [a] ASC \r\n)\r\n",
                  W(key));
        EXPECT_EQ(L"", W(columnStatements));
    }
}

TEST(KeyScript, GoesToObjectSqlAfterItsColumnStatements)
{
    ScriptCatalog catalog(kSqlVersion2008, kScanModeAdvanced);
    AddKeyOnBThenA(catalog);
    ScratchDir out;
    catalog.Engine().m_bScriptMode = true;
    ASSERT_TRUE(catalog.Exporter().SetOutputFolder(out.Path().c_str()));
    catalog.Exporter().ShowOrExportObject(51, nullptr, nullptr, kObjectPrimaryKey, 50, true);
    EXPECT_EQ(kNotNullBThenA + L"\r\nGO\r\n" + kKeyOnBThenA + L"\r\n--'\r\nGO\r\n",
              Utf16FileText(W(catalog.Engine().m_strOutputFolder) + L"\\Object.sql"));
}

TEST(DefinitionText, JoinsThePiecesInTheirOrderNotInScanOrder)
{
    for (int nScanMode : kScanModes) {
        SCOPED_TRACE(nScanMode);
        ScriptCatalog catalog(kSqlVersion2000, nScanMode);
        // Three pieces met in the order 2, 3, 1; the second stored one byte per character (status bit 2).
        catalog.AddRow(L"SysComments", {{L"id", I32(52)}, {L"number", I16(1)}, {L"colid", I16(2)}, {L"status", I16(2)},
                                        {L"ctext", Ansi("SELECT 1\r\n")}});
        catalog.AddRow(L"SysComments", {{L"id", I32(52)}, {L"number", I16(1)}, {L"colid", I16(3)}, {L"status", I16(0)},
                                        {L"ctext", Wide(L"-- \x00e9nd")}});
        catalog.AddRow(L"SysComments", {{L"id", I32(52)}, {L"number", I16(1)}, {L"colid", I16(1)}, {L"status", I16(0)},
                                        {L"ctext", Wide(L"\r\n\nCREATE PROCEDURE Report AS\r\n")}});
        catalog.AddRow(L"SysComments", {{L"id", I32(99)}, {L"number", I16(1)}, {L"colid", I16(1)}, {L"status", I16(0)},
                                        {L"ctext", Wide(L"another object")}});
        EXPECT_EQ(L"CREATE PROCEDURE Report AS\r\nSELECT 1\r\n-- \x00e9nd",
                  W(catalog.Exporter().Scripter().GetObjectText(52)));
    }
}

TEST(DefinitionText, OfLaterVersionsIsReadInBothForms)
{
    for (int nScanMode : kScanModes) {
        SCOPED_TRACE(nScanMode);
        ScriptCatalog catalog(kSqlVersion2008, nScanMode);
        catalog.AddRow(L"SysObjValues", {{L"valclass", I8(1)}, {L"objid", I32(52)}, {L"valnum", I32(0)},
                                         {L"imageval", Wide(L"CREATE PROCEDURE Report AS SELECT N'\x4e2d'")}});
        catalog.AddRow(L"SysObjValues", {{L"valclass", I8(1)}, {L"objid", I32(51)}, {L"imageval", Ansi("([a]>(0))")}});
        // A value of another class of the same object is no part of its definition.
        catalog.AddRow(L"SysObjValues", {{L"valclass", I8(2)}, {L"objid", I32(52)}, {L"imageval", Wide(L"other")}});
        EXPECT_EQ(L"CREATE PROCEDURE Report AS SELECT N'\x4e2d'", W(catalog.Exporter().Scripter().GetObjectText(52)));
        EXPECT_EQ(L"([a]>(0))", W(catalog.Exporter().Scripter().GetObjectText(51)));
    }
}

// A computed column: marked in its column row, its expression kept as its table's text under the column's id.
TEST(ComputedColumnText, IsFoundByTableAndColumn)
{
    for (int nVersion : {kSqlVersion2000, kSqlVersion2008}) {
        SCOPED_TRACE(nVersion);
        ScriptCatalog catalog(nVersion, kScanModeStandard);
        if (nVersion == kSqlVersion2000) {
            catalog.AddRow(L"SysColumns", {{L"id", I32(50)}, {L"colid", I16(3)}, {L"name", Wide(L"total")},
                                           {L"xtype", I8(56)}, {L"colstat", I16(4)}});
            catalog.AddRow(L"SysColumns", {{L"id", I32(50)}, {L"colid", I16(1)}, {L"name", Wide(L"a")}, {L"xtype", I8(56)}});
            catalog.AddRow(L"SysComments", {{L"id", I32(50)}, {L"number", I16(3)}, {L"colid", I16(1)},
                                            {L"status", I16(0)}, {L"ctext", Wide(L"([a]+[b])")}});
        } else {
            catalog.AddRow(L"SysColPars", {{L"id", I32(50)}, {L"colid", I32(3)}, {L"name", Wide(L"total")},
                                           {L"xtype", I8(56)}, {L"status", I32(0x90)}});
            catalog.AddRow(L"SysColPars", {{L"id", I32(50)}, {L"colid", I32(1)}, {L"name", Wide(L"a")}, {L"xtype", I8(56)}});
            catalog.AddRow(L"SysObjValues", {{L"valclass", I8(2)}, {L"objid", I32(50)}, {L"subobjid", I32(3)},
                                             {L"imageval", Ansi("([a]+[b])")}});
        }
        CCatalogIndex& index = catalog.Exporter().Scripter().Catalog();
        ASSERT_NE(nullptr, index.FindColumn(50, 3));
        EXPECT_TRUE(index.FindColumn(50, 3)->bComputed);
        EXPECT_FALSE(index.FindColumn(50, 1)->bComputed);
        EXPECT_EQ(L"([a]+[b])", W(index.ComputedColumnText(50, 3)));
        EXPECT_EQ(L"", W(index.ComputedColumnText(50, 1)));
    }
}

// A copied definition's line "GO" would end its batch there: in code or in a block comment (nested or not) it gets
// the same mark as the tools' other commands and the definition stays one batch; inside a literal or a quoted name
// it cannot change, so the save writes the definition as a string the server runs, which no tool cuts, and logs the
// object. A preview logs nothing, nor does a save onto a server, which takes the definition as one batch.
TEST(DefinitionText, ALineGoIsMaskedWhereItChangesNothingAndRunAsAStringWhereItStays)
{
    const std::wstring head = L"CREATE PROCEDURE P AS\r\n";
    struct Case
    {
        std::wstring text;      // the definition
        std::wstring saved;     // what Object.sql holds of it
        bool bLogged;
    } cases[] = {
        {head + L"/* the old batch:\r\nGO\r\n*/ SELECT 1", head + L"/* the old batch:\r\n* GO\r\n*/ SELECT 1", false},
        {head + L"/* a /* b */\r\n  go 2\r\n*/ SELECT 1", head + L"/* a /* b */\r\n  * go 2\r\n*/ SELECT 1", false},
        {head + L"SELECT 1\r\n  go \r\nSELECT 2", head + L"SELECT 1\r\n  /**/go \r\nSELECT 2", false},
        {head + L"SELECT N'it\r\nGO\r\n'", head + L"SELECT N'it\r\nGO\r\n'", true},
        {head + L"SELECT [it\r\ngo\r\n]", head + L"SELECT [it\r\ngo\r\n]", true},
        // A line that starts with GO and more is no batch end, and is no command in a literal.
        {head + L"SELECT N'it\r\nGO ON'", head + L"SELECT N'it\r\nGO ON'", false},
    };
    ScriptCatalog catalog(kSqlVersion2000, kScanModeStandard);
    const size_t nCases = sizeof(cases) / sizeof(cases[0]);
    for (size_t i = 0; i < nCases; i++) {
        const int nId = 100 + static_cast<int>(i);
        catalog.AddObject(nId, (L"P" + std::to_wstring(nId)).c_str(), L"P ", 0);
        catalog.AddRow(L"SysComments", {{L"id", I32(nId)}, {L"number", I16(1)}, {L"colid", I16(1)}, {L"status", I16(0)},
                                        {L"ctext", Wide(cases[i].text)}});
    }
    const std::wstring log = W(CCorvaneExporter::GetErrorLogPath());
    DeleteFileW(log.c_str());
    PreviewWindow window;
    std::vector<std::wstring> statements;
    CADODatabase target(new RecordingConnection(statements));
    catalog.Engine().m_pTargetDb = &target;
    for (size_t i = 0; i < nCases; i++) {
        catalog.Exporter().ShowOrExportObject(100 + static_cast<int>(i), &window.List(), &window.Edit(),
                                              kObjectScripted, 0, false);
        EXPECT_EQ(cases[i].text, window.EditText()) << i;
        catalog.Exporter().ShowOrExportObject(100 + static_cast<int>(i), nullptr, nullptr, kObjectScripted, 0, true);
    }
    catalog.Engine().m_pTargetDb = nullptr;
    EXPECT_EQ("", FailureLines(log));
    ASSERT_EQ(nCases, statements.size());
    for (size_t i = 0; i < nCases; i++)
        EXPECT_EQ(cases[i].text, statements[i]) << i;

    ScratchDir out;
    catalog.Engine().m_bScriptMode = true;
    ASSERT_TRUE(catalog.Exporter().SetOutputFolder(out.Path().c_str()));
    for (size_t i = 0; i < nCases; i++)
        catalog.Exporter().ShowOrExportObject(100 + static_cast<int>(i), nullptr, nullptr, kObjectScripted, 0, true);
    std::string expectedLog;
    for (size_t i = 0; i < nCases; i++) {
        if (cases[i].bLogged)
            expectedLog += "dbo.P" + std::to_string(100 + i) +
                           ":  A name or the definition holds a line that osql and sqlcmd would take for a command or a batch end of "
                           "their own (GO, EXIT, QUIT, :r ...): its statement is written as a string the server runs "
                           "(EXEC), which the tools cannot cut, and loads as it is; look at the object after loading "
                           "it.\r\n";
    }
    EXPECT_EQ(expectedLog, FailureLines(log));
    const std::wstring script = Utf16FileText(W(catalog.Engine().m_strOutputFolder) + L"\\Object.sql");
    // Read back as the tools cut it: one batch per object, no line GO in a comment, a literal or a name, and each
    // batch runs the whole definition.
    EXPECT_EQ(std::vector<std::string>(), ScriptLineProblems(script));
    const std::vector<std::wstring> batches = ScriptBatches(script);
    ASSERT_EQ(nCases, batches.size());
    for (size_t i = 0; i < nCases; i++) {
        bool bExecuted = false;
        const std::wstring run = ExecutedBatch(batches[i], &bExecuted);
        EXPECT_EQ(cases[i].bLogged, bExecuted) << i;
        if (bExecuted)
            EXPECT_EQ(cases[i].text, run) << i;
        else
            EXPECT_NE(std::wstring::npos, run.find(cases[i].saved + L"\r\n--'\r\n")) << i;
    }
}

// osql and sqlcmd read a line that starts (after blanks, in any case) with ":", "!!", EXIT, QUIT, RESET or ED as a
// command of their own, wherever it stands. A copied definition's line that starts so in code or in a block comment
// gets a mark before the command, which the server reads as a blank or as more comment; one that starts inside a
// literal or a quoted name cannot change: the definition goes as a string the server runs, and its object is named in
// the error log. Read back batch by batch, Object.sql holds no line a tool would take for a command.
TEST(DefinitionText, NoLineOfItIsReadAsAToolsCommand)
{
    const std::wstring commands[] = {L":r other.sql", L":setvar x 1", L":connect srv", L"!! del c:\\x", L"exit",
                                     L"QUIT", L"  Exit(SELECT 1)", L"\t:On Error exit", L"reset", L"Ed"};
    struct Case
    {
        std::wstring text;      // the definition
        std::wstring saved;     // what Object.sql holds of it
        bool bLogged;
    };
    std::vector<Case> cases;
    for (const std::wstring& command : commands) {
        const size_t nBlanks = command.find_first_not_of(L" \t");
        const std::wstring lead = command.substr(0, nBlanks), word = command.substr(nBlanks);
        const std::wstring head = L"CREATE PROCEDURE P AS\r\n";
        // In a block comment, nested or not.
        cases.push_back({head + L"/* a /* b */\r\n" + command + L"\r\n*/ SELECT 1",
                         head + L"/* a /* b */\r\n" + lead + L"* " + word + L"\r\n*/ SELECT 1", false});
        // In code, after a line comment that ends with the line before.
        cases.push_back({head + L"SELECT 1 -- c '\r\n" + command + L"\r\nSELECT 2",
                         head + L"SELECT 1 -- c '\r\n" + lead + L"/**/" + word + L"\r\nSELECT 2", false});
        // In a literal, and in a bracketed and a quoted name.
        for (const std::wstring& quotes : {std::wstring(L"''"), std::wstring(L"[]"), std::wstring(L"\"\"")}) {
            const std::wstring text = head + L"SELECT " + quotes[0] + L"it\r\n" + command + L"\r\n" + quotes[1];
            cases.push_back({text, text, true});
        }
    }
    // A line that merely starts with such a word, or a command in the middle of a line, is none.
    cases.push_back({L"CREATE VIEW V AS\r\nSELECT exited, [a:r]\r\n  EDGE\r\nFROM t -- exit\r\n",
                     L"CREATE VIEW V AS\r\nSELECT exited, [a:r]\r\n  EDGE\r\nFROM t -- exit\r\n", false});

    ScriptCatalog catalog(kSqlVersion2000, kScanModeStandard);
    for (size_t i = 0; i < cases.size(); i++) {
        const int nId = 100 + static_cast<int>(i);
        catalog.AddObject(nId, (L"P" + std::to_wstring(nId)).c_str(), L"P ", 0);
        catalog.AddRow(L"SysComments", {{L"id", I32(nId)}, {L"number", I16(1)}, {L"colid", I16(1)}, {L"status", I16(0)},
                                        {L"ctext", Wide(cases[i].text)}});
    }
    const std::wstring log = W(CCorvaneExporter::GetErrorLogPath());
    DeleteFileW(log.c_str());
    ScratchDir out;
    catalog.Engine().m_bScriptMode = true;
    ASSERT_TRUE(catalog.Exporter().SetOutputFolder(out.Path().c_str()));
    for (size_t i = 0; i < cases.size(); i++)
        catalog.Exporter().ShowOrExportObject(100 + static_cast<int>(i), nullptr, nullptr, kObjectScripted, 0, true);

    std::string expectedLog;
    for (size_t i = 0; i < cases.size(); i++) {
        if (cases[i].bLogged)
            expectedLog += "dbo.P" + std::to_string(100 + i) +
                           ":  A name or the definition holds a line that osql and sqlcmd would take for a command or a batch end of "
                           "their own (GO, EXIT, QUIT, :r ...): its statement is written as a string the server runs "
                           "(EXEC), which the tools cannot cut, and loads as it is; look at the object after loading "
                           "it.\r\n";
    }
    EXPECT_EQ(expectedLog, FailureLines(log));
    const std::wstring script = Utf16FileText(W(catalog.Engine().m_strOutputFolder) + L"\\Object.sql");
    EXPECT_EQ(std::vector<std::string>(), ScriptLineProblems(script));

    // Batch by batch: each runs its whole definition, the logged ones as a string.
    const std::vector<std::wstring> batches = ScriptBatches(script);
    ASSERT_EQ(cases.size(), batches.size());
    for (size_t i = 0; i < cases.size(); i++) {
        bool bExecuted = false;
        const std::wstring run = ExecutedBatch(batches[i], &bExecuted);
        EXPECT_EQ(cases[i].bLogged, bExecuted) << Narrow(cases[i].text);
        if (bExecuted)
            EXPECT_EQ(cases[i].text, run) << Narrow(cases[i].text);
        else
            EXPECT_NE(std::wstring::npos, run.find(cases[i].saved + L"\r\n--'\r\n")) << Narrow(cases[i].text);
    }
}

// The lines of a text, without their line breaks.
std::vector<std::wstring> TextLines(const std::wstring& text)
{
    std::vector<std::wstring> lines;
    for (size_t nStart = 0; nStart <= text.size();) {
        size_t nEnd = text.find(L'\n', nStart);
        if (nEnd == std::wstring::npos)
            nEnd = text.size();
        std::wstring line = text.substr(nStart, nEnd - nStart);
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        lines.push_back(line);
        nStart = nEnd + 1;
    }
    return lines;
}

// A definition copied from the file goes into the script as it is, but osql reads lines of at most 1000 characters
// and sqlcmd reads "$(" as a variable: a long line is broken between tokens outside literals and comments; a line
// that has no such place, and a "$(" (here in a literal of the copied text), are logged under the object's name.
TEST(DefinitionText, LongLinesAreBrokenAndWhatStaysIsLogged)
{
    ScriptCatalog catalog(kSqlVersion2000, kScanModeStandard);
    catalog.AddObject(53, L"Unbreakable", L"P ", 0);
    catalog.AddObject(54, L"Variable", L"P ", 0);
    std::wstring longLine = L"CREATE PROCEDURE Report AS SELECT";
    for (int i = 0; i < 120; i++)
        longLine += L" [c" + std::to_wstring(i) + L"] + N'a b, (c)' + /* x y */ LEN([d]),";
    longLine += L"1 -- a comment of its own\r\nSELECT 2";
    const std::wstring unbreakable = L"CREATE PROCEDURE Unbreakable AS SELECT N'" + std::wstring(1200, L'x') + L"'";
    const std::wstring variable = L"CREATE PROCEDURE Variable AS SELECT N'$(name)'";
    const std::pair<int, std::wstring> texts[] = {{52, longLine}, {53, unbreakable}, {54, variable}};
    for (const auto& text : texts) {
        catalog.AddRow(L"SysComments", {{L"id", I32(text.first)}, {L"number", I16(1)}, {L"colid", I16(1)},
                                        {L"status", I16(0)}, {L"ctext", Wide(text.second)}});
    }
    const std::wstring log = W(CCorvaneExporter::GetErrorLogPath());
    DeleteFileW(log.c_str());
    ScratchDir out;
    catalog.Engine().m_bScriptMode = true;
    ASSERT_TRUE(catalog.Exporter().SetOutputFolder(out.Path().c_str()));
    for (const auto& text : texts)
        catalog.Exporter().ShowOrExportObject(text.first, nullptr, nullptr, kObjectScripted, 0, true);

    EXPECT_EQ("dbo.Unbreakable:  A line of the definition is longer than osql reads (1000 characters) and has no "
              "place to break outside a literal or comment: run the script with sqlcmd or a query editor.\r\n"
              "dbo.Variable:  The script holds $( in a name or a definition, which sqlcmd reads as a variable: run it "
              "with osql or with sqlcmd -x.\r\n",
              FailureLines(log));
    const std::wstring script = Utf16FileText(W(catalog.Engine().m_strOutputFolder) + L"\\Object.sql");
    const std::vector<std::wstring> lines = TextLines(script);
    size_t nLongLines = 0;
    std::wstring joined;
    for (const std::wstring& line : lines) {
        nLongLines += line.size() > 1000 ? 1 : 0;
        joined += line + L" ";
    }
    EXPECT_EQ(1u, nLongLines);      // the unbreakable one
    // The report's text comes back when every line break reads as the blank it stands for (or as nothing beside a
    // parenthesis or comma), and its literals and comments are whole.
    EXPECT_NE(std::wstring::npos, joined.find(L"N'a b, (c)' + /* x y */"));
    std::wstring compact, expected;
    for (wchar_t c : joined.substr(0, joined.find(L"SELECT 2")))
        if (c != L' ')
            compact += c;
    for (wchar_t c : longLine.substr(0, longLine.find(L"\r\n")))
        if (c != L' ')
            expected += c;
    EXPECT_NE(std::wstring::npos, compact.find(expected));
    EXPECT_GT(lines.size(), 8u);
}

TEST(UserTypeScript, QuotesTheNameAndNeedsNoSchema)
{
    ScriptCatalog catalog(kSqlVersion2000, kScanModeStandard);
    catalog.AddRow(L"SysTypes", {{L"name", Wide(L"it's")}, {L"xusertype", I16(257)}, {L"xtype", I8(231)},
                                 {L"length", I16(40)}});
    EXPECT_EQ(L"EXEC sp_addtype N'it''s', N'nvarchar(20)'", W(catalog.Exporter().Scripter().WriteUserTypeScript(257)));
    ScriptCatalog later(kSqlVersion2008, kScanModeAdvanced);
    later.AddRow(L"SysScalarTypes", {{L"name", Wide(L"a]b")}, {L"id", I32(260)}, {L"xtype", I8(106)}, {L"prec", I8(18)},
                                     {L"scale", I8(2)}, {L"length", I16(9)}});
    EXPECT_EQ(L"CREATE TYPE [a]]b] FROM decimal(18, 2)", W(later.Exporter().Scripter().WriteUserTypeScript(260)));

    ScratchDir out;
    later.Engine().m_bScriptMode = true;
    later.Engine().m_UserTypeNames.Add(L"a]b");
    later.Engine().m_UserTypeIds.AddTail(260u);
    ASSERT_TRUE(later.Exporter().SetOutputFolder(out.Path().c_str()));
    later.Exporter().ShowOrExportObject(260, nullptr, nullptr, kObjectUserType, 0, true);
    EXPECT_EQ(L"CREATE TYPE [a]]b] FROM decimal(18, 2)\r\n--'\r\nGO\r\n",
              Utf16FileText(W(later.Engine().m_strOutputFolder) + L"\\Object.sql"));
}

// ---- The sample files -------------------------------------------------------------------------------------

TEST(NorthwindOrderDetails, ChecksAndDefaultsOnATableNameWithABlank)
{
    for (int nScanMode : kScanModes) {
        SCOPED_TRACE(nScanMode);
        SampleExport sample(L"2000_northwnd.mdf", nScanMode);
        ASSERT_TRUE(sample.Opened());
        CObjectScripter& scripter = sample.Exporter().Scripter();
        auto script = [&](const wchar_t* pszName, BYTE nKind) {
            ST_ObjectRef object;
            EXPECT_TRUE(FindObjectByName(sample.Engine(), pszName, object)) << Narrow(pszName);
            CString columns;
            ST_ObjectRef table;
            EXPECT_TRUE(FindObjectByName(sample.Engine(), L"dbo.Order Details", table));
            return W(scripter.ScriptText(nKind, object, table, columns));
        };
        const std::wstring alter = L"ALTER TABLE [dbo].[Order Details] WITH NOCHECK ADD CONSTRAINT ";
        EXPECT_EQ(alter + L"[CK_Discount] CHECK ([Discount] >= 0 and [Discount] <= 1)",
                  script(L"dbo.CK_Discount", kObjectConstraint));
        EXPECT_EQ(alter + L"[CK_Quantity] CHECK ([Quantity] > 0)", script(L"dbo.CK_Quantity", kObjectConstraint));
        EXPECT_EQ(alter + L"[DF_Order_Details_Quantity] default (1) FOR [Quantity]",
                  script(L"dbo.DF_Order_Details_Quantity", kObjectTableDefault));
        EXPECT_EQ(alter + L"[PK_Order_Details] PRIMARY KEY CLUSTERED \r\n(\r\n\t[OrderID] ASC, [ProductID] ASC \r\n)\r\n",
                  script(L"dbo.PK_Order_Details", kObjectPrimaryKey));
    }
}

// One object of every kind shown in the script pane: the pane holds the object's script and is shown while the
// record list is hidden.
TEST(ScriptPane, ShowsEveryKindOfObject)
{
    struct Case
    {
        const wchar_t* pszName;
        BYTE nKind;
        const wchar_t* pszTable;
        const wchar_t* pszStart;
    };
    const Case cases[] = {
        {L"dbo.UPKCL_auidind", kObjectPrimaryKey, L"dbo.authors",
         L"ALTER TABLE [dbo].[authors] WITH NOCHECK ADD CONSTRAINT [UPKCL_auidind] PRIMARY KEY CLUSTERED"},
        {L"dbo.CK_emp_id", kObjectConstraint, L"dbo.employee",
         L"ALTER TABLE [dbo].[employee] WITH NOCHECK ADD CONSTRAINT [CK_emp_id] CHECK ([emp_id] like"},
        {L"dbo.DF__authors__phone__78B3EFCA", kObjectTableDefault, L"dbo.authors",
         L"ALTER TABLE [dbo].[authors] WITH NOCHECK ADD CONSTRAINT [DF__authors__phone__78B3EFCA] default ('UNKNOWN') "
         L"FOR [phone]"},
        {L"dbo.titleidind", kObjectIndex, L"dbo.titles", L"Under Processing"},
        {L"empid", kObjectUserType, L"", L"EXEC sp_addtype N'empid', N'char(9)'"},
        {L"dbo.titleview", kObjectScripted, L"", L"CREATE VIEW titleview\r\nAS\r\nselect title, au_ord, au_lname"},
        {L"dbo.byroyalty", kObjectScripted, L"", L"CREATE PROCEDURE byroyalty @percentage int\r\nAS\r\n"},
        {L"dbo.employee_insupd", kObjectScripted, L"", L"CREATE TRIGGER employee_insupd\r\nON employee\r\n"},
    };
    for (int nScanMode : kScanModes) {
        SCOPED_TRACE(nScanMode);
        SampleExport sample(L"2000_pubs.mdf", nScanMode);
        ASSERT_TRUE(sample.Opened());
        PreviewWindow window;
        for (const Case& c : cases) {
            SCOPED_TRACE(Narrow(c.pszName));
            window.Edit().SetWindowText(L"");
            const int nId = c.nKind == kObjectUserType ? UserTypeIdOf(sample.Engine(), c.pszName)
                                                       : ObjectIdOf(sample.Engine(), c.pszName);
            const int nTableId = *c.pszTable != 0 ? ObjectIdOf(sample.Engine(), c.pszTable) : 0;
            sample.Exporter().ShowOrExportObject(nId, &window.List(), &window.Edit(), c.nKind, nTableId, false);
            EXPECT_TRUE(window.Edit().IsWindowVisible());
            EXPECT_FALSE(window.List().IsWindowVisible());
            std::wstring text = window.EditText();
            EXPECT_EQ(c.pszStart, text.substr(0, wcslen(c.pszStart)));
        }
    }
}

}  // namespace

namespace {

// Every object of 2000_pubs saved onto a recording target gets the statements Object.sql holds, in the same
// order; a statement the server refuses is logged for its object and the next object goes on.
TEST(ObjectScriptsOnTarget, AreTheStatementsOfObjectSql)
{
    SampleExport sample(L"2000_pubs.mdf");
    ASSERT_TRUE(sample.Opened());
    std::vector<SaveItem> objects;
    for (const SaveItem& item : sample.SaveList()) {
        if (item.nKind != kObjectTable)
            objects.push_back(item);
    }
    std::wstring folder = sample.SaveToFolder(objects);
    std::vector<std::wstring> expected = ObjectScriptStatements(Utf16FileText(folder + L"\\Object.sql"));

    DeleteFileW(sample.ErrorLog().c_str());
    std::vector<std::wstring> statements;
    auto* pConnection = new RecordingConnection(statements);
    pConnection->failWhenContaining = {L"CREATE VIEW titleview"};
    pConnection->failureDescription = L"There is already an object named 'titleview' in the database.";
    CADODatabase target(pConnection);
    sample.Engine().m_pTargetDb = &target;
    sample.Engine().m_bScriptMode = false;
    sample.SaveAll(objects);
    sample.Engine().m_pTargetDb = nullptr;
    EXPECT_EQ(expected, statements);
    EXPECT_EQ(L"dbo.titleview:  There is already an object named 'titleview' in the database.\r\n",
              LogText(sample.ErrorLog()));
}

}  // namespace

} // namespace objectscripts_test
