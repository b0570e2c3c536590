// Every sample file saved whole into a folder: each table's INSERT statements are as many as the rows the
// record pass reads from it, every object the tree offers is scripted, and nothing is logged as failed.
#include "sample_export.h"

#include "SqlNames.h"
#include "preview_window.h"
#include "target_testing.h"

namespace {

class SampleSave : public ::testing::TestWithParam<const wchar_t*>
{
};

TEST_P(SampleSave, WritesOneInsertPerRowAndEveryObject)
{
    SampleExport save(GetParam());
    ASSERT_TRUE(save.Opened());
    std::vector<SaveItem> items;
    std::wstring folder = save.SaveEverything(items);

    std::wstring data = AllDataScripts(folder);
    size_t nScripted = 0;
    size_t nRows = 0;
    for (const SaveItem& item : items) {
        if (item.nKind != kObjectTable) {
            nScripted++;
            continue;
        }
        ST_ObjectRef table;
        ASSERT_TRUE(FindObjectByName(save.Engine(), item.strName.c_str(), table)) << Narrow(item.strName);
        size_t nRead = RowsTheEngineReads(save.Engine(), table.nId);
        std::wstring insert = L"\r\nINSERT INTO " + W(QualifiedName(table.strSchema, table.strName)) + L"( ";
        EXPECT_EQ(nRead, CountOccurrences(data, insert)) << Narrow(item.strName);
        nRows += nRead;
    }
    EXPECT_EQ(nRows, CountOccurrences(data, L"\r\nINSERT INTO "));
    EXPECT_EQ(nScripted, CountOccurrences(Utf16FileText(folder + L"\\Object.sql"), L"\r\n--'\r\nGO\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleSave,
                         ::testing::Values(L"2000_northwnd.mdf", L"2000_model.mdf", L"2005_pubs.mdf",
                                           L"2005_aspnetdb.mdf", L"2005_pubs_upgraded_from2000.mdf",
                                           L"2005ctp_ProSSEAppsCh07.mdf", L"2008_northwnd.mdf",
                                           L"2008R2_Bookshop.mdf", L"2012_MvcMusicStore.mdf",
                                           L"2012_pubs_upgraded_from2000.mdf",
                                           L"2016_db_Examination_upgraded_from2000.mdf",
                                           L"2017_dnn_Database_upgraded_from2005.mdf",
                                           L"2019_Alloy_upgraded_from2012.mdf"));

// A file upgraded from SQL Server 2000 keeps the database designers' 31 dt_* procedures, which its later catalog
// marks as shipped with the server: the tree does not offer them and a save writes none, while the tables and
// every other object stay.
TEST(UpgradedSample, LeavesOutTheProceduresShippedWithTheServer)
{
    for (const wchar_t* pszFile : {L"2012_pubs_upgraded_from2000.mdf", L"2016_db_Examination_upgraded_from2000.mdf"}) {
        SCOPED_TRACE(Narrow(pszFile));
        SampleExport save(pszFile);
        ASSERT_TRUE(save.Opened());
        CCorvaneSQLParser& engine = save.Engine();
        size_t nDesignerProcedures = 0;
        POSITION posId = engine.m_ObjectIds.GetHeadPosition();
        for (INT_PTR i = 0; i < engine.m_ObjectNames.GetSize() && posId != nullptr; i++) {
            const UINT nId = engine.m_ObjectIds.GetNext(posId);
            if (engine.m_ObjectNames[i].Left(3) != _T("dt_") || engine.m_ObjectTypes[i] != _T("P "))
                continue;
            nDesignerProcedures++;
            EXPECT_FALSE(engine.IsUserObject(nId, engine.m_ObjectTypes[i], _T("dbo"), engine.m_ObjectNames[i]))
                << Narrow(W(engine.m_ObjectNames[i]));
        }
        EXPECT_EQ(31u, nDesignerProcedures);
        std::vector<SaveItem> items;
        const std::wstring folder = save.SaveEverything(items);
        EXPECT_EQ(0u, CountOccurrences(Utf16FileText(folder + L"\\Object.sql"), L"dt_"));
        EXPECT_NE(items.end(), std::find_if(items.begin(), items.end(), [](const SaveItem& item) {
                      return item.nKind == kObjectTable;
                  }));
    }
}

}  // namespace

namespace {

// A computed column of SQL Server 2005 and later (2005ctp's Students.FullName, 2016's tb_StuResult.res_total,
// marked computed in their catalog status) shows the engine's "Formula based data" in the record list, is declared
// by the expression its catalog keeps, and gets no value in the rows: the server computes it.
TEST(ComputedColumn, IsDeclaredByItsExpressionAndLeftOutOfTheRows)
{
    SampleExport save(L"2005ctp_ProSSEAppsCh07.mdf");
    ASSERT_TRUE(save.Opened());
    PreviewWindow window;
    const int nStudents = ObjectIdOf(save.Engine(), L"dbo.Students");
    save.Exporter().ShowOrExportObject(nStudents, &window.List(), &window.Edit(), kObjectTable, 0, false);
    ASSERT_EQ(4, window.List().GetHeaderCtrl()->GetItemCount());
    ASSERT_EQ(2, window.List().GetItemCount());
    for (int i = 0; i < 2; i++) {
        EXPECT_NE(L"", window.ItemText(i, 1));
        EXPECT_EQ(L"Formula based data", window.ItemText(i, 3));
    }

    std::wstring folder = save.SaveToFolder({{L"dbo.Students", kObjectTable, nStudents}});
    EXPECT_EQ("", FailureLines(save.ErrorLog()));
    EXPECT_NE(std::wstring::npos,
              Utf16FileText(folder + L"\\Schema.sql").find(L"[LastName] [nvarchar](50) , [FullName] AS "
                                                            L"((([FirstName]+' ')+[LastName])) , )"));
    std::vector<std::wstring> rows;
    for (const std::wstring& statement : SplitScript(AllDataScripts(folder), L"\r\nGO\r\n")) {
        if (statement.find(L"INSERT INTO [dbo].[Students]") != std::wstring::npos)
            rows.push_back(statement);
    }
    ASSERT_EQ(2u, rows.size());
    for (int i = 0; i < 2; i++) {
        EXPECT_NE(std::wstring::npos, rows[i].find(L"( [StudentID], [FirstName], [LastName] )")) << Narrow(rows[i]);
        const std::wstring tail = L"N'" + window.ItemText(i, 2) + L"'";
        EXPECT_EQ(tail, rows[i].substr(rows[i].size() - tail.size())) << Narrow(rows[i]);
    }

    SampleExport exams(L"2016_db_Examination_upgraded_from2000.mdf");
    ASSERT_TRUE(exams.Opened());
    folder = exams.SaveToFolder({{L"dbo.tb_StuResult", kObjectTable, ObjectIdOf(exams.Engine(), L"dbo.tb_StuResult")}});
    const std::wstring schema = Utf16FileText(folder + L"\\Schema.sql");
    EXPECT_NE(std::wstring::npos, schema.find(L"[res_total] AS (([res_single] + [res_more])) ,")) << Narrow(schema);
    const std::wstring data = AllDataScripts(folder);
    EXPECT_EQ(4u, CountOccurrences(data, L"[res_more], [res_subdate] )"));
    EXPECT_EQ(0u, CountOccurrences(data, L"[res_total]"));
}

// Non-Unicode text is read with the code page of the collation the file names, never with the machine's: a 2000
// and a 2014 sample shown and saved under a Western and then a Chinese thread locale give the same text. (2000_pubs
// was made on a server whose collation was Chinese_PRC_CI_AS: its publishers' "M\xFCnchen" reads, as that server
// reads it, with code page 936; 2014_pubs holds the byte 0x81 there, which code page 1252 reads as U+0081.)
TEST(TextCodePage, IsTheFilesOwnWhateverTheThreadLocale)
{
    struct Locale
    {
        LCID nLocale;
        int nCodePage;
    };
    const Locale locales[] = {{MAKELCID(0x0409, SORT_DEFAULT), 1252}, {MAKELCID(0x0804, SORT_DEFAULT), 936}};
    struct Sample
    {
        const wchar_t* pszFile;
        const wchar_t* pszCity;
    };
    const Sample samples[] = {{L"2000_pubs.mdf", L"M\u9ef1chen"}, {L"2014_pubs.mdf", L"M\u0081nchen"}};
    const LCID nLocaleBefore = GetThreadLocale();
    for (const Sample& sample : samples) {
        SCOPED_TRACE(Narrow(sample.pszFile));
        std::vector<std::wstring> shown[2], saved[2];
        for (int n = 0; n < 2; n++) {
            ASSERT_TRUE(SetThreadLocale(locales[n].nLocale));
            // The thread's ANSI code page is the locale's: two bytes of code page 936 make one character there.
            EXPECT_EQ(locales[n].nCodePage == 936 ? 1 : 2, MultiByteToWideChar(CP_THREAD_ACP, 0, "\xC4\xE3", 2, nullptr, 0));
            SampleExport save(sample.pszFile);
            ASSERT_TRUE(save.Opened());
            const int nPublishers = ObjectIdOf(save.Engine(), L"dbo.publishers");
            PreviewWindow window;
            save.Exporter().ShowOrExportObject(nPublishers, &window.List(), &window.Edit(), kObjectTable, 0, false);
            for (int i = 0; i < window.List().GetItemCount(); i++) {
                for (int c = 0; c < 5; c++)
                    shown[n].push_back(window.ItemText(i, c));
            }
            std::wstring folder = save.SaveToFolder({{L"dbo.publishers", kObjectTable, nPublishers}});
            saved[n] = SplitScript(AllDataScripts(folder), L"\r\nGO\r\n");
        }
        SetThreadLocale(nLocaleBefore);
        EXPECT_EQ(shown[0], shown[1]);
        EXPECT_EQ(saved[0], saved[1]);
        EXPECT_NE(shown[0].end(), std::find(shown[0].begin(), shown[0].end(), sample.pszCity));
    }
}

}  // namespace
