// Every sample file saved whole into a folder: each table's INSERT statements are as many as the rows the
// record pass reads from it, every object the tree offers is scripted, and nothing is logged as failed.
#include "sample_export.h"

#include "SqlNames.h"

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
    std::wstring log;
    for (unsigned char c : ReadWholeFile(save.ErrorLog()))
        log.push_back(static_cast<wchar_t>(c));
    EXPECT_EQ(L"", log);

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
