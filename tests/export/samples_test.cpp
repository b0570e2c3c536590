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
    std::vector<SaveItem> items = save.SaveList();
    std::wstring folder = save.SaveToFolder(items);
    EXPECT_EQ("", FailureLines(save.ErrorLog()));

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

}  // namespace

namespace {

// A computed column of SQL Server 2005 and later (2005ctp's Students.FullName, marked computed in its catalog
// status) shows the engine's "Formula based data" in the record list and is saved as NULL, its value being the
// server's to compute.
TEST(ComputedColumn, ShowsFormulaBasedDataAndIsSavedAsNull)
{
    SampleExport save(L"2005ctp_ProSSEAppsCh07.mdf");
    ASSERT_TRUE(save.Opened());
    PreviewWindow window;
    save.Exporter().ShowOrExportObject(L"dbo.Students", &window.List(), &window.Edit(), kObjectTable, L"", false);
    ASSERT_EQ(4, window.List().GetHeaderCtrl()->GetItemCount());
    ASSERT_EQ(2, window.List().GetItemCount());
    for (int i = 0; i < 2; i++) {
        EXPECT_NE(L"", window.ItemText(i, 1));
        EXPECT_EQ(L"Formula based data", window.ItemText(i, 3));
    }

    std::wstring folder = save.SaveToFolder({{L"dbo.Students", kObjectTable, L""}});
    std::vector<std::wstring> rows;
    for (const std::wstring& statement : SplitScript(AllDataScripts(folder), L"\r\nGO\r\n")) {
        if (statement.find(L"INSERT INTO [dbo].[Students]") != std::wstring::npos)
            rows.push_back(statement);
    }
    ASSERT_EQ(2u, rows.size());
    for (int i = 0; i < 2; i++) {
        const std::wstring tail = L"N'" + window.ItemText(i, 2) + L"', NULL";
        EXPECT_EQ(tail, rows[i].substr(rows[i].size() - tail.size())) << Narrow(rows[i]);
    }
}

}  // namespace
