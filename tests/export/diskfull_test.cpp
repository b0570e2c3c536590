// A save into a folder on a disk that fills up (run by small_disk.sh, which provides the folder): the write that
// does not fit is reported in the error log with its reason, the log names what was written, cut short and left out,
// the data script keeps only whole statements, and the save stops instead of ending as a success.
#include "sample_export.h"
#include "synthetic_tables.h"

namespace {

TEST(DiskFull, StopsTheSaveWithTheReasonInTheLog)
{
    const wchar_t* pszDisk = _wgetenv(L"MDF_SMALL_DISK");
    ASSERT_NE(nullptr, pszDisk) << "run through small_disk.sh";
    std::wstring disk = pszDisk;
    for (wchar_t& c : disk)
        if (c == L'/')
            c = L'\\';
    const wchar_t* pszKind = _wgetenv(L"MDF_SMALL_DISK_KIND");
    const bool bFileSystem = pszKind != nullptr && std::wstring(pszKind) == L"filesystem";

    // 6000 rows of about 200 bytes each in the data script: well past 256 KiB.
    SyntheticDatabase database;
    database.AddSchema(1, L"dbo");
    SyntheticTable table{100, 1, L"Big", {{L"n", 56, 4}, {L"text", 175, 60}}, {}, 100};
    for (int i = 0; i < 6000; i++)
        table.rows.push_back({Int32Value(i), CharValue("a fairly long text that fills the data script", 60)});
    database.AddTable(table);
    SyntheticTable later{101, 1, L"Later", {{L"n", 56, 4}}, {{Int32Value(1)}}};
    database.AddTable(later);
    CCorvaneSQLParser engine;
    ASSERT_TRUE(database.Open(engine));
    CCorvaneExporter exporter(engine);
    const std::wstring log = W(CCorvaneExporter::GetErrorLogPath());

    engine.m_bScriptMode = true;
    ASSERT_TRUE(exporter.SetOutputFolder(disk.c_str()));
    exporter.BeginSave();
    exporter.ShowOrExportObject(ObjectIdOf(engine, L"dbo.Big"), nullptr, nullptr, kObjectTable, 0, true);
    EXPECT_TRUE(exporter.IsSaveHalted());
    exporter.ShowOrExportObject(ObjectIdOf(engine, L"dbo.Later"), nullptr, nullptr, kObjectTable, 0, true);
    EXPECT_FALSE(exporter.EndSave(false));

    // The reason first, then what the save wrote, cut short and left out.
    const std::string logText = Narrow(LogText(log));
    EXPECT_EQ(0u, logText.find("dbo.Big:  Unable to write ")) << logText;
    EXPECT_NE(std::string::npos, logText.find("Data0.sql")) << logText;
    const size_t nReasonEnd = logText.find("\r\n") + 2;
    EXPECT_EQ("Saving stopped before its end. Written before the stop: nothing.\r\n"
              "Written in part, cut short by the stop: dbo.Big.\r\n"
              "Left out by the stop, not written: dbo.Later.\r\n"
              "No other object was written; commit.bat in the folder refuses to run these scripts: save the objects "
              "again.\r\n",
              logText.substr(nReasonEnd))
        << logText;
    // On a file system of its own the reason is the system's text for a full disk.
    auto reason = [](const CString& text) { return W(text).substr(W(text).rfind(L": ") + 2); };
    if (bFileSystem) {
        EXPECT_EQ(reason(SystemErrorText(L"x", L"y", ERROR_DISK_FULL)), reason(engine.GetLastErrorText()));
    }

    // What the data script holds are whole statements, the last one the last that fitted; the later table was
    // not tried.
    const std::wstring folder = W(engine.m_strOutputFolder);
    std::wstring data = Utf16FileText(folder + L"\\Data0.sql");
    ASSERT_GT(data.size(), 6u);
    EXPECT_EQ(L"\r\nGO\r\n", data.substr(data.size() - 6));
    EXPECT_LT(CountOccurrences(data, L"INSERT INTO [dbo].[Big]"), 6000u);
    EXPECT_EQ(0u, CountOccurrences(Utf16FileText(folder + L"\\Schema.sql"), L"[Later]"));
    engine.m_File.Close();
}

}  // namespace
