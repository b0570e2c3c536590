// Tables exported row by row: CREATE TABLE in Schema.sql and INSERT statements in the data scripts, or the same
// statements on a live target (through a recording connection behind CADODatabase); names from the file that
// hold brackets or blanks, two owners with one table name, identity columns, the rotation of the data scripts
// at 2 MiB, large values through bulk files or inline, and the failures that end up in the error log.
#include "sample_export.h"
#include "synthetic_tables.h"
#include "target_testing.h"

#include <psapi.h>

#include "BulkDataFile.h"
#include "ScriptFiles.h"
#include "TableRowExport.h"

#include <algorithm>

namespace {

const std::wstring kSchemaSeparator = L"GO\r\n\r\n";
const std::wstring kDataSeparator = L"\r\nGO\r\n";

// Three tables of SQL Server 2000: dbo.T with an identity column and a column named a]b, and two tables of the
// owner sales, one with a blank in its name and one that shares dbo.T's name.
class TableExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AddTables();
        ASSERT_TRUE(m_Database.Open(m_Engine));
        m_strLog = W(CCorvaneExporter::GetErrorLogPath());
        DeleteFileW(m_strLog.c_str());
    }

    virtual void AddTables()
    {
        m_Database.AddSchema(1, L"dbo");
        m_Database.AddSchema(5, L"sales");
        SyntheticTable t{100, 1, L"T", {{L"n", 56, 4, 1, 1}, {L"a]b", 56, 4}, {L"code", 175, 4}}, {}};
        t.rows = {{Int32Value(1), {}, CharValue("c1", 4)},
                  {Int32Value(2), Int32Value(-7), CharValue("it's", 4)},
                  {Int32Value(3), Int32Value(9), CharValue("c3", 4)}};
        SyntheticTable details{200, 5, L"Order Details", {{L"OrderID", 56, 4}, {L"Qty", 56, 4}}, {}};
        details.rows = {{Int32Value(10248), Int32Value(12)}, {Int32Value(10249), Int32Value(9)}};
        SyntheticTable salesT{300, 5, L"T", {{L"x", 56, 4}}, {{Int32Value(42)}}};
        m_Database.AddTable(t);
        m_Database.AddTable(details);
        m_Database.AddTable(salesT);
    }

    void TearDown() override
    {
        m_Engine.m_pTargetDb = nullptr;
        m_Engine.m_File.Close();
    }

    void ExportTables(const std::vector<const wchar_t*>& tables)
    {
        for (const wchar_t* pszTable : tables)
            m_Exporter.ShowOrExportObject(ObjectIdOf(m_Engine, pszTable), nullptr, nullptr, kObjectTable, 0, true);
    }

    // A save into a new folder below the scratch folder; the output folder.
    std::wstring SaveToFolder(const std::vector<const wchar_t*>& tables, const wchar_t* pszParent = L"saves")
    {
        std::wstring parent = m_Database.Dir() + L"\\" + pszParent;
        CreateDirectoryW(parent.c_str(), nullptr);
        m_Engine.m_bScriptMode = true;
        m_Engine.m_nDataFileIndex = 0;
        EXPECT_TRUE(m_Exporter.SetOutputFolder(parent.c_str()));
        ExportTables(tables);
        return W(m_Engine.m_strOutputFolder);
    }

    // A save onto a recording target; the statements it received.
    std::vector<std::wstring> SaveToTarget(const std::vector<const wchar_t*>& tables,
                                           const std::vector<std::wstring>& failing = {})
    {
        std::vector<std::wstring> statements;
        auto* pConnection = new RecordingConnection(statements);
        pConnection->failWhenContaining = failing;
        CADODatabase target(pConnection);
        m_Engine.m_pTargetDb = &target;
        m_Engine.m_bScriptMode = false;
        ExportTables(tables);
        m_Engine.m_pTargetDb = nullptr;
        return statements;
    }

    SyntheticDatabase m_Database;
    CCorvaneSQLParser m_Engine;
    CCorvaneExporter m_Exporter{m_Engine};
    std::wstring m_strLog;
    const std::vector<const wchar_t*> m_AllTables = {L"dbo.T", L"sales.Order Details", L"sales.T"};
};

TEST_F(TableExport, ScriptsKeepOwnersApartAndNamesWhole)
{
    std::wstring folder = SaveToFolder(m_AllTables);
    EXPECT_EQ(L"", LogText(m_strLog));
    const std::wstring createSales =
        L"IF NOT EXISTS(SELECT [name] FROM sys.schemas WHERE [name] = N'sales') "
        L"EXEC(N'CREATE SCHEMA [sales] AUTHORIZATION [dbo]')\r\n";
    EXPECT_EQ((std::vector<std::wstring>{
                  L" CREATE TABLE [dbo].[T]( [n] [int] IDENTITY(1,1) , [a]]b] [int] , [code] [nchar](4) , )\r\n",
                  createSales + L" CREATE TABLE [sales].[Order Details]( [OrderID] [int] , [Qty] [int] , )\r\n",
                  createSales + L" CREATE TABLE [sales].[T]( [x] [int] , )\r\n"}),
              SplitScript(Utf16FileText(folder + L"\\Schema.sql"), kSchemaSeparator));

    // The switch goes off in a batch of its own: a row that fails ends its batch, never the next one.
    const std::wstring identityOn = L"SET IDENTITY_INSERT [dbo].[T] ON";
    const std::wstring identityOff = L"SET IDENTITY_INSERT [dbo].[T] OFF";
    const std::wstring insertT = L"\r\nINSERT INTO [dbo].[T]( [n], [a]]b], [code] )\r\nSELECT ";
    EXPECT_EQ((std::vector<std::wstring>{
                  identityOn + insertT + L"1, NULL, N'c1  '", identityOff,
                  identityOn + insertT + L"2, -7, N'it''s'", identityOff,
                  identityOn + insertT + L"3, 9, N'c3  '", identityOff,
                  L"\r\nINSERT INTO [sales].[Order Details]( [OrderID], [Qty] )\r\nSELECT 10248, 12",
                  L"\r\nINSERT INTO [sales].[Order Details]( [OrderID], [Qty] )\r\nSELECT 10249, 9",
                  L"\r\nINSERT INTO [sales].[T]( [x] )\r\nSELECT 42"}),
              SplitScript(Utf16FileText(folder + L"\\Data0.sql"), kDataSeparator));
}

TEST_F(TableExport, WithoutIdentityPropertiesNoIdentityClauseOrInsertSwitch)
{
    m_Engine.m_bWithoutIdentity = true;
    std::wstring folder = SaveToFolder({L"dbo.T"});
    EXPECT_EQ(L" CREATE TABLE [dbo].[T]( [n] [int] , [a]]b] [int] , [code] [nchar](4) , )\r\nGO\r\n\r\n",
              Utf16FileText(folder + L"\\Schema.sql"));
    EXPECT_EQ(std::wstring::npos, Utf16FileText(folder + L"\\Data0.sql").find(L"IDENTITY_INSERT"));
}

TEST_F(TableExport, TheLiveTargetGetsTheScriptsStatementsInOrder)
{
    std::wstring folder = SaveToFolder(m_AllTables);
    std::vector<std::wstring> schema = SplitScript(Utf16FileText(folder + L"\\Schema.sql"), kSchemaSeparator);
    std::vector<std::wstring> data = SplitScript(Utf16FileText(folder + L"\\Data0.sql"), kDataSeparator);
    // Table by table: its CREATE TABLE, then its rows, the identity switch's OFF after each of dbo.T's.
    std::vector<std::wstring> expected = {schema[0], data[0], data[1], data[2], data[3], data[4], data[5],
                                          schema[1], data[6], data[7], schema[2], data[8]};
    EXPECT_EQ(expected, SaveToTarget(m_AllTables));
    EXPECT_EQ(L"", LogText(m_strLog));
}

TEST_F(TableExport, AFailedInsertIsLoggedAndTheNextRowGoesOn)
{
    std::vector<std::wstring> statements = SaveToTarget({L"dbo.T"}, {L"SELECT 2, "});
    ASSERT_EQ(7u, statements.size());
    // The failed row's batch ended at its error; the switch goes off on its own after it all the same.
    EXPECT_NE(std::wstring::npos, statements[3].find(L"SELECT 2, "));
    EXPECT_EQ(L"SET IDENTITY_INSERT [dbo].[T] OFF", statements[4]);
    EXPECT_NE(std::wstring::npos, statements[5].find(L"SELECT 3, "));
    EXPECT_EQ(L"dbo.T:  Violation of PRIMARY KEY constraint 'PK_T'.\r\n", LogText(m_strLog));
}

TEST_F(TableExport, AFailedCreateTableIsLoggedAndItsRowsAreNotSent)
{
    std::vector<std::wstring> statements =
        SaveToTarget({L"sales.Order Details", L"sales.T"}, {L"CREATE TABLE [sales].[Order Details]"});
    ASSERT_EQ(3u, statements.size());
    EXPECT_NE(std::wstring::npos, statements[1].find(L"CREATE TABLE [sales].[T]"));
    EXPECT_EQ(L"sales.Order Details:  Violation of PRIMARY KEY constraint 'PK_T'.\r\n", LogText(m_strLog));
}

TEST_F(TableExport, ATableWithoutColumnInformationIsLogged)
{
    m_Engine.m_ObjectNames.Add(L"Lost");
    m_Engine.m_ObjectTypes.Add(L"U ");
    m_Engine.m_ObjectIds.AddTail(400u);
    m_Engine.m_ObjectSchemaIds.AddTail(1u);
    m_Engine.m_ObjectParentIds.AddTail(0u);
    std::wstring folder = SaveToFolder({L"dbo.Lost"});
    EXPECT_EQ(L"dbo.Lost:  No column is present there in the table.\r\n", LogText(m_strLog));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW((folder + L"\\Schema.sql").c_str()));
}

TEST_F(TableExport, AnOutputFolderThatCannotBeMadeFailsTheSave)
{
    m_Engine.m_bScriptMode = true;
    // The object shown before the save is no part of the save's failure.
    m_Engine.m_strCurrentObject = L"dbo.T";
    std::wstring parent = m_Database.Dir() + L"\\missing";
    EXPECT_FALSE(m_Exporter.SetOutputFolder(parent.c_str()));
    EXPECT_TRUE(m_Exporter.IsSaveHalted());
    std::wstring log = LogText(m_strLog);
    EXPECT_EQ(0u, log.find(L"Unable to create the output folder")) << Narrow(log);
    const size_t nLines = CountOccurrences(log, L"\r\n");
    ExportTables(m_AllTables);
    EXPECT_FALSE(m_Exporter.WriteCommitBatch());
    // Nothing more was tried, and so nothing more was logged.
    EXPECT_EQ(nLines, CountOccurrences(LogText(m_strLog), L"\r\n"));
    EXPECT_TRUE(ListFiles(m_Database.Dir()).size() == 2u);   // the file and the temporary root
}

// commit.bat cannot be written (a folder holds its name): the line names the save's failure, not the last table.
TEST_F(TableExport, ACommitBatchThatCannotBeWrittenIsLoggedWithoutTheLastObjectsName)
{
    const std::wstring folder = SaveToFolder({L"dbo.T"});
    ASSERT_TRUE(CreateDirectoryW((folder + L"\\commit.bat").c_str(), nullptr));
    EXPECT_FALSE(m_Exporter.WriteCommitBatch());
    const std::wstring log = LogText(m_strLog);
    EXPECT_EQ(std::wstring::npos, log.find(L"dbo.T")) << Narrow(log);
    EXPECT_EQ(0u, log.find(L"Unable to create")) << Narrow(log);
    EXPECT_NE(std::wstring::npos, log.find(L"commit.bat")) << Narrow(log);
}

// A synthetic database opened with an exporter, saved into a new folder or onto a target that records its
// statements, each save starting with an empty error log.
class SyntheticExport
{
public:
    explicit SyntheticExport(SyntheticDatabase& database) : m_Database(database)
    {
        m_bOpened = database.Open(m_Engine);
        DeleteFileW(LogPath().c_str());
    }
    ~SyntheticExport() { m_Engine.m_File.Close(); }

    bool Opened() const { return m_bOpened; }
    static std::wstring LogPath() { return W(CCorvaneExporter::GetErrorLogPath()); }
    static std::wstring Log() { return LogText(LogPath()); }

    // The tables saved into a new output folder below the database's folder "saves"; the output folder.
    std::wstring SaveIntoFolder(const std::vector<int>& tableIds)
    {
        DeleteFileW(LogPath().c_str());
        const std::wstring parent = m_Database.Dir() + L"\\saves";
        CreateDirectoryW(parent.c_str(), nullptr);
        m_Engine.m_bScriptMode = true;
        m_Engine.m_nDataFileIndex = 0;
        EXPECT_TRUE(m_Exporter.SetOutputFolder(parent.c_str()));
        Export(tableIds);
        return W(m_Engine.m_strOutputFolder);
    }
    // The tables saved onto a target that records them; its statements.
    std::vector<std::wstring> SaveOntoTarget(const std::vector<int>& tableIds)
    {
        DeleteFileW(LogPath().c_str());
        std::vector<std::wstring> statements;
        CADODatabase target(new RecordingConnection(statements));
        m_Engine.m_pTargetDb = &target;
        m_Engine.m_bScriptMode = false;
        Export(tableIds);
        m_Engine.m_pTargetDb = nullptr;
        return statements;
    }

private:
    void Export(const std::vector<int>& tableIds)
    {
        for (int nId : tableIds)
            m_Exporter.ShowOrExportObject(nId, nullptr, nullptr, kObjectTable, 0, true);
    }

    SyntheticDatabase& m_Database;
    CCorvaneSQLParser m_Engine;
    CCorvaneExporter m_Exporter{m_Engine};
    bool m_bOpened = false;
};

// A zero character inside a table's name: the whole name arrives, with U+2400 in the character's
// place, in the scripts and on a server alike (a statement's text would end at the zero), and the log says so once.
TEST(ZeroCharacterNames, AreKeptWholeWithTheSymbolInThePlaceOfTheZero)
{
    const std::wstring table(L"nul\0table", 9);
    SyntheticDatabase database;
    database.AddTable(SyntheticTable{100, 1, table, {{L"id", 56, 4}, {L"c", 56, 4}}, {}});
    SyntheticExport save(database);
    ASSERT_TRUE(save.Opened());
    const std::wstring expectedLog =
        L"dbo.nul\x2400table:  A name holds a zero character (U+0000), which no name on the server can hold: it is "
        L"written with the symbol \x2400 (U+2400) in its place.\r\n";

    const std::wstring schema = Utf16FileText(save.SaveIntoFolder({100}) + L"\\Schema.sql");
    EXPECT_NE(std::wstring::npos, schema.find(L"CREATE TABLE [dbo].[nul\x2400table]")) << Narrow(schema);
    EXPECT_EQ(std::wstring::npos, schema.find(L'\0'));
    EXPECT_EQ(expectedLog, save.Log());

    const std::vector<std::wstring> statements = save.SaveOntoTarget({100});
    ASSERT_EQ(1u, statements.size());
    EXPECT_NE(std::wstring::npos, statements[0].find(L"CREATE TABLE [dbo].[nul\x2400table]")) << Narrow(statements[0]);
    EXPECT_EQ(expectedLog, save.Log());
}

// A damaged table name z<NUL>x and a real table z<U+2400>x would both be written [dbo].[z<U+2400>x], and both tables'
// rows would go into it: the damaged one is saved under a name of its own, in the scripts and on a server alike, and
// the log says which. Likewise a column whose name the file lost (Rec_Column##0) beside a column of that name.
TEST(NamesAlikeOnTheServer, StayTwoAndTheLogSaysWhich)
{
    const std::wstring damaged(L"z\0x", 3);
    SyntheticDatabase database;
    database.AddTable(SyntheticTable{100, 1, damaged, {{L"n", 56, 4}}, {{Int32Value(1)}}});
    database.AddTable(SyntheticTable{101, 1, L"z\x2400x", {{L"n", 56, 4}}, {{Int32Value(2)}}});
    database.AddTable(SyntheticTable{102, 1, L"cols", {{L"", 56, 4}, {L"Rec_Column##0", 56, 4}},
                                     {{Int32Value(3), Int32Value(4)}}});
    SyntheticExport save(database);
    ASSERT_TRUE(save.Opened());
    const std::wstring expectedLog =
        L"dbo.z\x2400x:  its rows are saved into the table [dbo].[z\x2400x_100]: [dbo].[z\x2400x], its own name as "
        L"the server takes it (a zero character written as \x2400), is another table's.\r\n"
        L"dbo.z\x2400x:  A name holds a zero character (U+0000), which no name on the server can hold: it is written "
        L"with the symbol \x2400 (U+2400) in its place.\r\n"
        L"dbo.cols:  column [Rec_Column##0] is written [Rec_Column##0_2]: its own name, as the server takes it (a "
        L"zero character written as \x2400, a lost name as Rec_Column##), is another column's.\r\n";

    const std::wstring folder = save.SaveIntoFolder({100, 101, 102});
    const std::wstring schema = Utf16FileText(folder + L"\\Schema.sql");
    EXPECT_EQ(1u, CountOccurrences(schema, L"CREATE TABLE [dbo].[z\x2400x_100]")) << Narrow(schema);
    EXPECT_EQ(1u, CountOccurrences(schema, L"CREATE TABLE [dbo].[z\x2400x](")) << Narrow(schema);
    EXPECT_NE(std::wstring::npos, schema.find(L"[Rec_Column##0] [int] , [Rec_Column##0_2] [int] ,")) << Narrow(schema);
    const std::wstring data = Utf16FileText(folder + L"\\Data0.sql");
    EXPECT_NE(std::wstring::npos, data.find(L"INSERT INTO [dbo].[z\x2400x_100]( [n] )\r\nSELECT 1")) << Narrow(data);
    EXPECT_NE(std::wstring::npos, data.find(L"INSERT INTO [dbo].[z\x2400x]( [n] )\r\nSELECT 2")) << Narrow(data);
    EXPECT_NE(std::wstring::npos, data.find(L"( [Rec_Column##0], [Rec_Column##0_2] )")) << Narrow(data);
    EXPECT_EQ(expectedLog, save.Log());

    const std::vector<std::wstring> statements = save.SaveOntoTarget({100, 101, 102});
    ASSERT_EQ(6u, statements.size());
    EXPECT_NE(std::wstring::npos, statements[0].find(L"CREATE TABLE [dbo].[z\x2400x_100]")) << Narrow(statements[0]);
    EXPECT_NE(std::wstring::npos, statements[1].find(L"INSERT INTO [dbo].[z\x2400x_100]")) << Narrow(statements[1]);
    EXPECT_NE(std::wstring::npos, statements[3].find(L"INSERT INTO [dbo].[z\x2400x]( [n] )")) << Narrow(statements[3]);
    EXPECT_EQ(expectedLog, save.Log());
}

// A save stopped by the user while its second table is written: the log names what was written before the stop and
// the table the stop cut short, the folder's commit.bat refuses to run (no osql is started) and says why, and the log
// lies beside it. A save that logged nothing leaves no log in its folder.
bool StopInOrderDetails(int, void* pData)
{
    static bool s_bStopped = false;
    const CCorvaneSQLParser& engine = *static_cast<const CCorvaneSQLParser*>(pData);
    if (engine.m_pfnPump == nullptr)
        s_bStopped = false;
    else if (engine.m_bExportMode && W(engine.m_strCurrentObject) == L"sales.Order Details")
        s_bStopped = true;
    return s_bStopped;
}

TEST_F(TableExport, AStoppedSaveSaysWhatItWroteAndItsCommitBatchRefusesToRun)
{
    const std::wstring clean = SaveToFolder({L"dbo.T"}, L"clean");
    EXPECT_TRUE(m_Exporter.EndSave(false));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW((clean + L"\\ErrorLog.txt").c_str()));

    m_Exporter.BeginSave();
    m_Engine.m_pfnPump = StopInOrderDetails;
    m_Engine.m_pPumpData = &m_Engine;
    const std::wstring folder = SaveToFolder(m_AllTables, L"stopped");
    EXPECT_TRUE(m_Exporter.EndSave(true));
    m_Engine.m_pfnPump = nullptr;
    StopInOrderDetails(0, &m_Engine);
    ASSERT_EQ(1u, m_Exporter.SavedObjects().size());
    EXPECT_EQ(L"dbo.T", W(m_Exporter.SavedObjects()[0]));
    EXPECT_EQ(L"sales.Order Details", W(m_Exporter.CutShortObject()));
    const std::wstring expected =
        L"Saving stopped before its end. Written before the stop: dbo.T.\r\n"
        L"Written in part, cut short by the stop: sales.Order Details.\r\n"
        L"Left out by the stop, not written: sales.T.\r\n"
        L"No other object was written; commit.bat in the folder refuses to run these scripts: save the objects "
        L"again.\r\n";
    EXPECT_EQ(expected, LogText(m_strLog));
    EXPECT_EQ(expected, LogText(folder + L"\\ErrorLog.txt"));
    const std::vector<unsigned char> batch = ReadWholeFile(folder + L"\\commit.bat");
    const std::string text(batch.begin(), batch.end());
    EXPECT_EQ(Narrow(W(StoppedCommitBatchText())), text);
    EXPECT_EQ(std::string::npos, text.find("osql")) << text;
    EXPECT_NE(std::string::npos, text.find("stopped before its end")) << text;
    EXPECT_NE(std::string::npos, text.find("exit /b 3")) << text;
}

// Dates that are no value of their type: a datetime a day before 1753-01-01, a datetime with a whole day of ticks,
// a smalldatetime of 1440 minutes. Each is saved as NULL (the server refuses such a literal, and osql's -b would stop
// the data script there) and named in the error log with its table, row and column, in a script and on a server
// alike; the rows around them and every later table load.
class DamagedDates : public TableExport
{
protected:
    static SyntheticValue Bytes(std::vector<BYTE> bytes) { return bytes; }

    void AddTables() override
    {
        SyntheticTable dates{100, 1, L"Dates", {{L"id", 56, 4}, {L"when", 61, 8}, {L"small", 58, 4}}, {}};
        dates.rows = {
            {Int32Value(1), Bytes({0, 0, 0, 0, 0x46, 0x2e, 0xff, 0xff}), Bytes({0x5a, 0, 0, 0})},
            {Int32Value(2), Bytes({0, 0, 0, 0, 0x45, 0x2e, 0xff, 0xff}), Bytes({0x5a, 0, 0, 0})},
            {Int32Value(3), Bytes({0x00, 0x82, 0x8b, 0x01, 0, 0, 0, 0}), Bytes({0xa0, 0x05, 0, 0})},
        };
        m_Database.AddTable(dates);
        m_Database.AddTable(SyntheticTable{200, 1, L"Later", {{L"x", 56, 4}}, {{Int32Value(42)}}});
    }

    const std::vector<const wchar_t*> m_DateTables = {L"dbo.Dates", L"dbo.Later"};
    const std::string m_strExpectedLog =
        "dbo.Dates:  row 2, column [when]: value not read, saved as NULL: its day 1752-12-31 lies before 1753-01-01, "
        "the first day of datetime\r\n"
        "dbo.Dates:  row 3, column [when]: value not read, saved as NULL: its time of day is 25920000 ticks of 1/300 "
        "s, outside one day\r\n"
        "dbo.Dates:  row 3, column [small]: value not read, saved as NULL: its time of day is 1440 minutes, a whole "
        "day or more\r\n";
};

TEST_F(DamagedDates, AreSavedAsNullAndNamedWithTableRowAndColumn)
{
    const std::wstring data = Utf16FileText(SaveToFolder(m_DateTables) + L"\\Data0.sql");
    EXPECT_NE(std::wstring::npos, data.find(L"SELECT 1, N'1753-01-01T00:00:00.000', N'1900-01-01T01:30:00'"))
        << Narrow(data);
    EXPECT_NE(std::wstring::npos, data.find(L"SELECT 2, NULL, N'1900-01-01T01:30:00'")) << Narrow(data);
    EXPECT_NE(std::wstring::npos, data.find(L"SELECT 3, NULL, NULL")) << Narrow(data);
    EXPECT_EQ(std::wstring::npos, data.find(L"1752")) << Narrow(data);
    EXPECT_NE(std::wstring::npos, data.find(L"INSERT INTO [dbo].[Later]")) << Narrow(data);
    EXPECT_EQ(m_strExpectedLog, FailureLines(m_strLog));

    DeleteFileW(m_strLog.c_str());
    const std::vector<std::wstring> statements = SaveToTarget(m_DateTables);
    ASSERT_EQ(6u, statements.size());
    EXPECT_NE(std::wstring::npos, statements[2].find(L"SELECT 2, NULL, N'1900-01-01T01:30:00'")) << Narrow(statements[2]);
    EXPECT_EQ(m_strExpectedLog, FailureLines(m_strLog));
}

// Numbers that are no value of their type: a decimal(5, 2) holding 10^9 (ten digits), a float that is not a number
// and a real that is infinite. A server (and the project's PostgreSQL) refuses such a literal and osql's -b would stop
// the data script there: each is saved as NULL and named in the error log with its table, row and column, in a
// script and on a server alike.
class DamagedNumbers : public TableExport
{
protected:
    static SyntheticValue Bytes(std::vector<BYTE> bytes) { return bytes; }

    void AddTables() override
    {
        SyntheticColumn amount{L"amount", kSqlTypeDecimal, 5};
        amount.nPrecision = 5;
        amount.nScale = 2;
        SyntheticTable numbers{100, 1, L"Numbers", {{L"id", 56, 4}, amount, {L"f", 62, 8}, {L"r", 59, 4}}, {}};
        numbers.rows = {
            {Int32Value(1), Bytes({1, 0x39, 0x30, 0, 0}), Bytes({0, 0, 0, 0, 0, 0, 0xf8, 0x3f}),
             Bytes({0, 0, 0x20, 0x40})},
            {Int32Value(2), Bytes({1, 0x00, 0xca, 0x9a, 0x3b}), Bytes({0, 0, 0, 0, 0, 0, 0xf8, 0x7f}),
             Bytes({0, 0, 0x80, 0x7f})},
        };
        m_Database.AddTable(numbers);
        m_Database.AddTable(SyntheticTable{200, 1, L"Later", {{L"x", 56, 4}}, {{Int32Value(42)}}});
    }

    const std::vector<const wchar_t*> m_NumberTables = {L"dbo.Numbers", L"dbo.Later"};
    const std::string m_strExpectedLog =
        "dbo.Numbers:  row 2, column [amount]: value not read, saved as NULL: its value has 10 digits, more than the "
        "precision of its type (5)\r\n"
        "dbo.Numbers:  row 2, column [f]: value not read, saved as NULL: it is not a number (NaN), which no column "
        "of its type holds\r\n"
        "dbo.Numbers:  row 2, column [r]: value not read, saved as NULL: it is infinite, which no column of its type "
        "holds\r\n";
};

TEST_F(DamagedNumbers, AreSavedAsNullAndNamedWithTableRowAndColumn)
{
    const std::wstring folder = SaveToFolder(m_NumberTables);
    // The save is complete, and its log lies beside the scripts: commit.bat says so before and after the scripts.
    EXPECT_TRUE(m_Exporter.WriteCommitBatch());
    const std::vector<unsigned char> batch = ReadWholeFile(folder + L"\\commit.bat");
    EXPECT_EQ(2u, CountOccurrences(std::wstring(batch.begin(), batch.end()), L"ErrorLog.txt in this folder lists"));
    EXPECT_NE(std::wstring::npos, W(ReadLogText((folder + L"\\ErrorLog.txt").c_str())).find(L"[amount]"));
    const std::wstring data = Utf16FileText(folder + L"\\Data0.sql");
    EXPECT_NE(std::wstring::npos, data.find(L"SELECT 1, 123.45, 1.5e0, 2.5e0")) << Narrow(data);
    EXPECT_NE(std::wstring::npos, data.find(L"SELECT 2, NULL, NULL, NULL")) << Narrow(data);
    EXPECT_EQ(std::wstring::npos, data.find(L"10000000.00")) << Narrow(data);
    EXPECT_NE(std::wstring::npos, data.find(L"INSERT INTO [dbo].[Later]")) << Narrow(data);
    EXPECT_EQ(m_strExpectedLog, FailureLines(m_strLog));

    DeleteFileW(m_strLog.c_str());
    const std::vector<std::wstring> statements = SaveToTarget(m_NumberTables);
    ASSERT_EQ(5u, statements.size());
    EXPECT_NE(std::wstring::npos, statements[2].find(L"SELECT 2, NULL, NULL, NULL")) << Narrow(statements[2]);
    EXPECT_EQ(m_strExpectedLog, FailureLines(m_strLog));
}

// A picture whose large-value page is destroyed: the engine counts the value lost in its column, and the log names
// its row as well, in a script and on a server alike; the other rows' pictures are saved.
TEST(LostPictures, AreNamedWithTheirRow)
{
    const std::vector<BYTE> kept(300, 0x11), lost(300, 0x5A);
    SyntheticDatabase database;
    database.AddTable(SyntheticTable{100, 1, L"Pictures", {{L"id", 56, 4}, {L"picture", 34, 16}},
                                     {{Int32Value(1), kept}, {Int32Value(2), lost}, {Int32Value(3), kept}}});
    database.damage = [&](std::vector<BYTE>& file) {
        // The text page that holds the lost picture's bytes.
        for (size_t nPage = 16 * kPageSize; nPage + kPageSize <= file.size(); nPage += kPageSize) {
            const auto at = file.begin() + static_cast<std::ptrdiff_t>(nPage);
            if (at[kPageTypeOffset] == kPageTypeTextMix && std::search(at, at + kPageSize, lost.begin(), lost.end()) !=
                                                                at + kPageSize)
                std::fill(at, at + kPageSize, 0);
        }
    };
    SyntheticExport save(database);
    ASSERT_TRUE(save.Opened());
    const std::wstring rowLine =
        L"dbo.Pictures:  row 2, column [picture]: value lost, saved as NULL: its large value or its place in the "
        L"record is damaged (the line of its column says how)\r\n";

    const std::wstring data = Utf16FileText(save.SaveIntoFolder({100}) + L"\\Data0.sql");
    EXPECT_NE(std::wstring::npos, data.find(L"SELECT 2, NULL")) << Narrow(data);
    EXPECT_EQ(2u, CountOccurrences(data, L"0x1111")) << Narrow(data);
    const std::wstring text = save.Log();
    EXPECT_EQ(0u, text.find(rowLine)) << Narrow(text);
    EXPECT_NE(std::wstring::npos, text.find(L"dbo.Pictures:  value lost in column picture: ")) << Narrow(text);

    save.SaveOntoTarget({100});
    EXPECT_EQ(0u, save.Log().find(rowLine)) << Narrow(save.Log());
}

// Two tables whose "schema.name" texts are alike, [a].[b.c] and [a.b].[c]: found by their ids, each is created
// under its own schema and gets its own rows.
TEST(TablesAlike, AreTwoTablesFoundByTheirIds)
{
    SyntheticDatabase database;
    database.AddSchema(7, L"a");
    database.AddSchema(8, L"a.b");
    database.AddTable({500, 7, L"b.c", {{L"x", 56, 4}}, {{Int32Value(1)}}});
    database.AddTable({501, 8, L"c", {{L"y", 56, 4}}, {{Int32Value(2)}}});
    SyntheticExport save(database);
    ASSERT_TRUE(save.Opened());
    const std::wstring folder = save.SaveIntoFolder({500, 501});
    EXPECT_TRUE(ReadWholeFile(SyntheticExport::LogPath()).empty());
    const std::wstring schema = Utf16FileText(folder + L"\\Schema.sql");
    EXPECT_NE(std::wstring::npos, schema.find(L" CREATE TABLE [a].[b.c]( [x] [int] , )"));
    EXPECT_NE(std::wstring::npos, schema.find(L" CREATE TABLE [a.b].[c]( [y] [int] , )"));
    EXPECT_EQ((std::vector<std::wstring>{L"\r\nINSERT INTO [a].[b.c]( [x] )\r\nSELECT 1",
                                         L"\r\nINSERT INTO [a.b].[c]( [y] )\r\nSELECT 2"}),
              SplitScript(Utf16FileText(folder + L"\\Data0.sql"), kDataSeparator));
}

// ---- The rotation of the data scripts -------------------------------------------------------------------

class DataScriptRotation : public TableExport
{
protected:
    // The bytes each row of dbo.T adds to a data script: its INSERT batch and the batch that turns the identity
    // switch off.
    std::vector<size_t> RowBytes()
    {
        std::wstring folder = SaveToFolder({L"dbo.T"}, L"measure");
        std::vector<std::wstring> batches = SplitScript(Utf16FileText(folder + L"\\Data0.sql"), kDataSeparator);
        std::vector<size_t> sizes;
        for (size_t i = 0; i + 1 < batches.size(); i += 2)
            sizes.push_back((batches[i].size() + batches[i + 1].size() + 2 * kDataSeparator.size()) * 2);
        EXPECT_EQ(3u, sizes.size());
        return sizes;
    }

    // A data script that already holds nBytes bytes (the start mark, then filler).
    static void Prefill(const std::wstring& path, size_t nBytes)
    {
        std::vector<unsigned char> bytes = {0xFF, 0xFE, 0x20, 0x00};
        bytes.resize(nBytes, '-');
        WriteWholeFile(path, bytes);
    }

    // A save of dbo.T with Data0.sql (and Data1.sql when nData1 is not 0) filled up beforehand.
    std::wstring SaveWithPrefilledScripts(size_t nData0, size_t nData1)
    {
        std::wstring parent = m_Database.Dir() + L"\\rotation";
        CreateDirectoryW(parent.c_str(), nullptr);
        m_Engine.m_bScriptMode = true;
        m_Engine.m_nDataFileIndex = 0;
        EXPECT_TRUE(m_Exporter.SetOutputFolder(parent.c_str()));
        std::wstring folder = W(m_Engine.m_strOutputFolder);
        Prefill(folder + L"\\Data0.sql", nData0);
        if (nData1 != 0)
            Prefill(folder + L"\\Data1.sql", nData1);
        ExportTables({L"dbo.T"});
        return folder;
    }
};

TEST_F(DataScriptRotation, AScriptOfExactly2MiBIsKept)
{
    const std::vector<size_t> rows = RowBytes();
    std::wstring folder = SaveWithPrefilledScripts(2097152 - rows[0] - rows[1] - rows[2], 0);
    EXPECT_EQ(2097152u, ReadWholeFile(folder + L"\\Data0.sql").size());
    EXPECT_EQ(0u, m_Engine.m_nDataFileIndex);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW((folder + L"\\Data1.sql").c_str()));
}

TEST_F(DataScriptRotation, CommitBatchNamesOnlyTheScriptsThatWereWritten)
{
    const std::vector<size_t> rows = RowBytes();
    // The last row takes Data0.sql past 2 MiB: the index moves on to a script that no statement comes to.
    std::wstring folder = SaveWithPrefilledScripts(2097153 - rows[0] - rows[1] - rows[2], 0);
    EXPECT_EQ(1u, m_Engine.m_nDataFileIndex);
    ASSERT_TRUE(m_Exporter.WriteCommitBatch());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW((folder + L"\\Data1.sql").c_str()));
    std::vector<unsigned char> batch = ReadWholeFile(folder + L"\\commit.bat");
    EXPECT_EQ(W(CommitBatchText({0})), std::wstring(batch.begin(), batch.end()));
}

TEST_F(DataScriptRotation, OneByteMoreMovesTheNextStatementToTheNextScript)
{
    const std::vector<size_t> rows = RowBytes();
    // After the second row Data0.sql holds 2,097,153 bytes: the third row opens Data1.sql.
    std::wstring folder = SaveWithPrefilledScripts(2097153 - rows[0] - rows[1], 0);
    EXPECT_EQ(2097153u, ReadWholeFile(folder + L"\\Data0.sql").size());
    EXPECT_EQ(1u, m_Engine.m_nDataFileIndex);
    bool bStart = false;
    std::vector<std::wstring> moved = SplitScript(Utf16FileText(folder + L"\\Data1.sql", &bStart), kDataSeparator);
    EXPECT_TRUE(bStart);
    ASSERT_EQ(2u, moved.size());
    EXPECT_NE(std::wstring::npos, moved[0].find(L"SELECT 3, 9, N'c3  '"));
}

TEST_F(DataScriptRotation, ThreeDataScriptsAreReplayedByCommitBatch)
{
    const std::vector<size_t> rows = RowBytes();
    // The first row fills Data0.sql past the limit, the second Data1.sql; the third lands in Data2.sql.
    std::wstring folder = SaveWithPrefilledScripts(2097152 - rows[0] + 2, 2097152 - rows[1] + 2);
    EXPECT_EQ(2u, m_Engine.m_nDataFileIndex);
    ASSERT_TRUE(m_Exporter.WriteCommitBatch());
    std::vector<unsigned char> batch = ReadWholeFile(folder + L"\\commit.bat");
    EXPECT_EQ(W(CommitBatchText({0, 1, 2})), std::wstring(batch.begin(), batch.end()));
    auto endsWithGo = [&](const wchar_t* pszName) {
        std::wstring text = Utf16FileText(folder + L"\\" + pszName);
        return text.size() >= 4 && text.compare(text.size() - 4, 4, L"\r\nGO") == 0;
    };
    EXPECT_TRUE(endsWithGo(L"Schema.sql"));
    EXPECT_TRUE(endsWithGo(L"Data0.sql"));
    EXPECT_FALSE(endsWithGo(L"Data1.sql"));
    EXPECT_FALSE(endsWithGo(L"Data2.sql"));
    EXPECT_TRUE(endsWithGo(L"Object.sql"));
}

// ---- Large values -----------------------------------------------------------------------------------------

// A row of a table (id int, [a]b] image) whose image value the decoder spilled into a file.
class LargeValueRow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::wstring root = m_Dir.Path() + L"\\CorvaneTempData\\";
        CreateDirectoryW(root.c_str(), nullptr);
        CFileManager::SetTempRoot(CString(root.c_str()));
        m_Value.resize(3 * 1024 * 1024);
        SeededRandom random(11);
        for (unsigned char& b : m_Value)
            b = static_cast<unsigned char>(random.Next());
        m_strSpill = W(CFileManager().GetSpillFilePath(CString()));
        WriteWholeFile(m_strSpill, m_Value);

        m_Columns.resize(2);
        m_Columns[0].nType = 56;
        m_Columns[0].strName = L"id";
        m_Columns[1].nType = 34;
        m_Columns[1].strName = L"a]b";
        ITEM* pId = new ITEM;
        int nId = 7;
        SetItemBytes(pId, reinterpret_cast<const BYTE*>(&nId), 4, 0);
        ITEM* pImage = new ITEM;
        SetItemText(pImage, m_strSpill.c_str());
        pImage->nInFile = 1;
        m_Row.AddTail(pId);
        m_Row.AddTail(pImage);
        m_strLog = W(CCorvaneExporter::GetErrorLogPath());
    }

    void TearDown() override { CFileManager::SetTempRoot(CString()); }

    // The row written into the data script of a new script save; the output folder.
    std::wstring SaveRowToScript()
    {
        m_Engine.m_bScriptMode = true;
        m_Engine.m_strSourcePath = L"C:\\data\\Big.mdf";
        // A new save starts at Data0.sql, as the save command starts it.
        m_Engine.m_nDataFileIndex = 0;
        CreateDirectoryW((m_Dir.Path() + L"\\out").c_str(), nullptr);
        EXPECT_TRUE(m_Output.SetOutputFolder((m_Dir.Path() + L"\\out").c_str()));
        CTableRowExport rows(m_Engine, m_Output, m_Columns, L"dbo", L"Pictures", false);
        EXPECT_TRUE(rows.AppendRowToScript(m_Row));
        return W(m_Engine.m_strOutputFolder);
    }

    std::string Hex() const
    {
        static const char kDigits[] = "0123456789ABCDEF";
        std::string hex;
        hex.reserve(m_Value.size() * 2);
        for (unsigned char b : m_Value) {
            hex.push_back(kDigits[b >> 4]);
            hex.push_back(kDigits[b & 15]);
        }
        return hex;
    }

    ScratchDir m_Dir{L"lob"};
    std::vector<unsigned char> m_Value;
    std::wstring m_strSpill;
    std::vector<ST_ScriptColumn> m_Columns;
    ROWS m_Row;
    CCorvaneSQLParser m_Engine;
    CExportOutput m_Output{m_Engine};
    std::wstring m_strLog;
};

TEST_F(LargeValueRow, InScriptsBeyondTheInlineLimitTravelsThroughABulkFileBesideThem)
{
    m_Engine.m_nLargestInlineValue = 3 * 1024 * 1024 - 1;
    const std::wstring folder = SaveRowToScript();
    const std::wstring bulkName = W(BulkFileNameOf(m_strSpill.c_str()));
    std::vector<unsigned char> bulk = ReadWholeFile(folder + L"\\" + bulkName);
    ASSERT_EQ(4u + m_Value.size(), bulk.size());
    EXPECT_EQ((std::vector<unsigned char>{0x00, 0x00, 0x30, 0x00}), std::vector<unsigned char>(bulk.begin(), bulk.begin() + 4));
    EXPECT_TRUE(std::equal(m_Value.begin(), m_Value.end(), bulk.begin() + 4));

    const std::wstring bulkPath = folder + L"\\" + bulkName;
    EXPECT_EQ((std::vector<std::wstring>{
                  W(BulkLoadStatements(34, L"_a]b_BulkTemp", bulkPath.c_str())) +
                      L"\r\nINSERT INTO [dbo].[Pictures]( [id], [a]]b] )\r\nSELECT 7, [_a]]b_BulkTemp].BulkData "
                      L"FROM [dbo].[_a]]b_BulkTemp]",
                  L"\r\nDROP TABLE [dbo].[_a]]b_BulkTemp]"}),
              SplitScript(Utf16FileText(folder + L"\\Data0.sql"), kDataSeparator));
    EXPECT_TRUE(ReadWholeFile(m_strLog).empty());
}

// The value read back from a statement: its hexadecimal digits, joined from the pieces of the literal.
std::string HexDigitsOf(const std::wstring& statement)
{
    std::string hex;
    for (size_t at = statement.find(L"0x"); at != std::wstring::npos; at = statement.find(L"0x", at)) {
        for (at += 2; at < statement.size() && iswxdigit(statement[at]); at++)
            hex.push_back(static_cast<char>(statement[at]));
    }
    return hex;
}

TEST_F(LargeValueRow, UpToTheInlineLimitTravelsInlineInScripts)
{
    const std::wstring folder = SaveRowToScript();
    EXPECT_EQ((std::vector<std::wstring>{L"Data0.sql"}), ListFiles(folder));
    std::vector<std::wstring> batches = SplitScript(Utf16FileText(folder + L"\\Data0.sql"), kDataSeparator);
    ASSERT_EQ(1u, batches.size());
    EXPECT_EQ(0u, batches[0].find(L"\r\nINSERT INTO [dbo].[Pictures]( [id], [a]]b] )\r\nSELECT 7, CAST("));
    EXPECT_EQ(Hex(), HexDigitsOf(batches[0]));
}

TEST_F(LargeValueRow, OnTheLiveTargetTravelsInline)
{
    // Whatever the limit: a bulk file on this machine is out of the server's reach.
    m_Engine.m_nLargestInlineValue = 1;
    std::vector<std::wstring> statements;
    CADODatabase target(new RecordingConnection(statements));
    m_Engine.m_pTargetDb = &target;
    CTableRowExport rows(m_Engine, m_Output, m_Columns, L"dbo", L"Pictures", false);
    ASSERT_TRUE(rows.ExecuteRow(m_Row));
    m_Engine.m_pTargetDb = nullptr;
    ASSERT_EQ(1u, statements.size());
    EXPECT_EQ(0u, statements[0].find(L"\r\nINSERT INTO [dbo].[Pictures]( [id], [a]]b] )\r\nSELECT 7, CAST("));
    EXPECT_EQ(Hex(), HexDigitsOf(statements[0]));
}

TEST_F(LargeValueRow, ASpillFileThatIsGoneIsLoggedAndWrittenAsNull)
{
    DeleteFileW(m_strSpill.c_str());
    m_Engine.m_bScriptMode = true;
    CreateDirectoryW((m_Dir.Path() + L"\\out").c_str(), nullptr);
    ASSERT_TRUE(m_Output.SetOutputFolder((m_Dir.Path() + L"\\out").c_str()));
    m_Engine.m_strCurrentObject = L"dbo.Pictures";
    CTableRowExport rows(m_Engine, m_Output, m_Columns, L"dbo", L"Pictures", false);
    ASSERT_TRUE(rows.AppendRowToScript(m_Row));
    EXPECT_EQ((std::vector<std::wstring>{L"\r\nINSERT INTO [dbo].[Pictures]( [id], [a]]b] )\r\nSELECT 7, NULL"}),
              SplitScript(Utf16FileText(W(m_Engine.m_strOutputFolder) + L"\\Data0.sql"), kDataSeparator));
    EXPECT_EQ(0u, LogText(m_strLog).find(L"dbo.Pictures:  [a]]b]: Unable to read the large value"));
}

// The process's working set now and at its peak so far.
void WorkingSet(size_t& nNow, size_t& nPeak)
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof(counters);
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    nNow = counters.WorkingSetSize;
    nPeak = counters.PeakWorkingSetSize;
}

// A large text made of line breaks or zeros costs about what its size costs: its literal is a REPLICATE of the
// pattern however long the value, and the save's peak working set stays within a few times the value's size. A
// value of control characters in no such pattern, whose literal would not fit in its statement, is known to be too
// long before the literal is built and goes to a bulk file; so does one whose literal would fit but whose tokens and
// statement together would cost more than four times its size (an operand for every character or two, or for every
// few dozen): its save costs at most four times its size.
TEST_F(LargeValueRow, ControlCharacterValuesCostLittleMoreThanTheirSize)
{
    m_Columns[1].nType = 99;     // ntext
    const size_t nSize = 16 * 1024 * 1024;
    std::vector<unsigned char> scattered(4 * 1024 * 1024);
    for (size_t i = 0; i < scattered.size(); i += 4)
        scattered[i] = 'a';
    std::vector<unsigned char> soup(4 * 1024 * 1024);
    SeededRandom random(5);
    for (size_t i = 0; i < soup.size(); i += 2)
        soup[i] = static_cast<unsigned char>(random.Next() % 9);    // below the tab: each one a code
    struct Case
    {
        const char* pszWhat;
        std::vector<unsigned char> value;
        ULONGLONG nLongestStatement;
        std::wstring select;
        size_t nMostTimesSize = 5;  // the save's peak beside what was in use before, in sizes of the value
    };
    std::vector<Case> cases;
    // First, before a larger case has raised the process's peak.
    cases.push_back({"every other character a zero", scattered, kLongestBatchChars,
                     L"SELECT 7, [_a]]b_BulkTemp].BulkData FROM [dbo].[_a]]b_BulkTemp]", 4});
    cases.push_back({"zeros", std::vector<unsigned char>(nSize, 0), kLongestBatchChars,
                     L"SELECT 7, REPLICATE(CAST(NCHAR(0) AS nvarchar(max)), 8388608)"});
    std::vector<unsigned char> breaks(nSize);
    for (size_t i = 0; i < nSize; i += 4) {
        breaks[i] = 13;
        breaks[i + 2] = 10;
    }
    cases.push_back({"CR LF", breaks, kLongestBatchChars,
                     L"SELECT 7, REPLICATE(CAST(NCHAR(13) + NCHAR(10) AS nvarchar(max)), 4194304)"});
    cases.push_back({"control characters", soup, 8 * 1024 * 1024,
                     L"SELECT 7, [_a]]b_BulkTemp].BulkData FROM [dbo].[_a]]b_BulkTemp]"});
    // A control character every 16 to 64 characters: the literal's tokens and the statement built from them
    // together cost more than four times the text, so it goes to a bulk file too.
    std::vector<unsigned char> sprinkled(nSize);
    for (size_t i = 0, nNext = 0; i < nSize; i += 2) {
        if (i / 2 == nNext) {
            sprinkled[i] = static_cast<unsigned char>(1 + random.Next() % 8);
            nNext += 16 + random.Next() % 49;
        } else {
            sprinkled[i] = static_cast<unsigned char>('a' + random.Next() % 26);
        }
    }
    cases.push_back({"a control character every 16 to 64 characters", sprinkled, kLongestBatchChars,
                     L"SELECT 7, [_a]]b_BulkTemp].BulkData FROM [dbo].[_a]]b_BulkTemp]", 4});
    for (Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        WriteWholeFile(m_strSpill, c.value);
        m_Engine.m_nLongestStatement = c.nLongestStatement;
        size_t nBefore = 0, nPeakBefore = 0;
        WorkingSet(nBefore, nPeakBefore);
        const std::wstring folder = SaveRowToScript();
        size_t nAfter = 0, nPeak = 0;
        WorkingSet(nAfter, nPeak);
        EXPECT_LE(nPeak, std::max(nPeakBefore, nBefore + c.nMostTimesSize * c.value.size()))
            << nPeak / 1048576 << " MiB at the peak, " << nBefore / 1048576 << " MiB before";
        std::vector<std::wstring> batches = SplitScript(Utf16FileText(folder + L"\\Data0.sql"), kDataSeparator);
        ASSERT_FALSE(batches.empty());
        // After the statements that load the bulk table, if any.
        const std::wstring insert = L"\r\nINSERT INTO [dbo].[Pictures]( [id], [a]]b] )\r\n" + c.select;
        ASSERT_GE(batches[0].size(), insert.size());
        EXPECT_EQ(insert, batches[0].substr(batches[0].size() - insert.size()));
        EXPECT_TRUE(ReadWholeFile(m_strLog).empty());
    }
}

}  // namespace
