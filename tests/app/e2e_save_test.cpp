// The program end to end, saving into a folder: started as a user starts it, the source selection answered with
// a SQL Server 2000 sample, the tree checked after the scan, a table previewed, everything checked and saved with
// Ctrl+S into script files, which equal the golden folder of the export; commit.bat of that save run under cmd
// against a stand-in osql.exe; the paging buttons back after the save; and the save's refusals.
#include "CorvaneRightListView.h"
#include "e2e_testing.h"
#include "CorvaneMessages.h"
#include "resource.h"
#include "sample_export.h"

#include <gtest/gtest.h>

namespace {

const wchar_t kSample[] = L"2000_pubs.mdf";

class ProgramSave : public ProgramSuite<>
{
protected:
    static void SetUpTestSuite()
    {
        BeginSuite();
        s_bStarted = ProgramHarness::Start(SampleChoice(kSample));
    }

    static CTreeCtrl& Tree() { return ProgramHarness::Tree(); }
    static CCorvaneRightListView& View() { return *ProgramHarness::Frame()->GetListView(); }
    // Nothing checked, or every category but the system tables checked by its check box, as a user checks
    // everything.
    static void SetAllChecks(BOOL bCheck)
    {
        ProgramHarness::UncheckAll();
        CTreeCtrl& tree = Tree();
        for (HTREEITEM h = tree.GetChildItem(tree.GetRootItem()); bCheck && h != NULL; h = tree.GetNextSiblingItem(h)) {
            if (Wide(tree.GetItemText(h)) == L"System Tables")
                continue;
            ProgramHarness::ClickCheckBox(h);
            ASSERT_TRUE(tree.GetCheck(h));
        }
    }
};

TEST_F(ProgramSave, StartsMaximisedWithTheScannedTreeAndTheUserTypesListed)
{
    EXPECT_TRUE(ProgramHarness::Frame()->IsZoomed());
    EXPECT_TRUE(s_pServices->Texts().empty());
    const std::wstring root = Wide(Tree().GetItemText(Tree().GetRootItem()));
    EXPECT_EQ(0u, root.find(L"Sql MDF File(")) << Narrow(root);
    // Views(1): titleview; the views sysconstraints and syssegments are the server's own.
    EXPECT_EQ((std::vector<std::wstring>{L"Tables(11)", L"User Data Types(3)", L"Views(1)", L"Stored Procedures(4)",
                                         L"Defaults(0)", L"Rules(0)", L"Triggers(1)", L"Functions(0)",
                                         L"System Tables"}),
              ChildTexts(Tree(), Tree().GetRootItem()));
    // SQL Server 2000: the user types are the rows of dbo.systypes, listed in the record list without the built-in
    // types, as many as the tree counts.
    EXPECT_TRUE(View().GetListCtrl().IsWindowVisible());
    EXPECT_EQ((std::vector<std::wstring>{L"empid", L"id", L"tid"}), SortedColumnTexts(View().GetListCtrl(), L"name"));
    EXPECT_EQ(L"3 (1 - 3) Records", Wide(View().GetRecordLabel()));
    SaveScreenshot(ProgramHarness::Frame()->GetSafeHwnd(), L"e2e_main_window_after_scan");
}

TEST_F(ProgramSave, APreviewedTableListsItsRecords)
{
    HTREEITEM hAuthors = ProgramHarness::Item({L"Tables", L"dbo.authors"});
    ASSERT_NE(nullptr, hAuthors);
    ProgramHarness::ClickLabel(hAuthors);
    EXPECT_TRUE(PumpUntil([] { return View().GetListCtrl().GetItemCount() == 23; }));
    EXPECT_EQ(L"23 (1 - 23) Records", Wide(View().GetRecordLabel()));
    SaveScreenshot(ProgramHarness::Frame()->GetSafeHwnd(), L"e2e_main_window_table_preview");
}

TEST_F(ProgramSave, NothingCheckedAsksForASelection)
{
    SetAllChecks(FALSE);
    // A key checked under an unchecked table is no selection.
    HTREEITEM hKey = Tree().GetChildItem(ProgramHarness::Item({L"Tables", L"dbo.jobs", L"Primary Keys"}));
    ASSERT_NE(nullptr, hKey);
    ProgramHarness::ClickCheckBox(hKey);
    ASSERT_TRUE(Tree().GetCheck(hKey));
    EXPECT_EQ(L"", ProgramHarness::Save(SaveChoice()));
    EXPECT_EQ((std::vector<std::wstring>{L"Please, select object(s) to save."}), s_pServices->Texts());
    ProgramHarness::ClickCheckBox(hKey);
}

TEST_F(ProgramSave, EverythingCheckedSavesTheGoldenFolderAndRestoresThePagingButtons)
{
    // A table of more than a page would leave Next on; authors leaves both off, so Next is set by hand as a page
    // load would have left it.
    View().SendMessage(UWM_SET_PAGE_BUTTONS, 1, 1);
    ASSERT_TRUE(View().GetNextButton().IsWindowEnabled());
    SetAllChecks(TRUE);
    ScratchDir saves(L"e2o");
    SaveChoice choice;
    choice.batchFolder = saves.Path();
    const std::wstring completion = ProgramHarness::Save(choice);
    EXPECT_TRUE(View().GetNextButton().IsWindowEnabled());
    EXPECT_FALSE(View().GetPreviousButton().IsWindowEnabled());

    // The completion window says where the scripts are: the whole path of the folder the save made.
    const std::wstring folder = OnlySubfolder(saves.Path());
    ASSERT_NE(L"", folder);
    EXPECT_EQ(SavedIntoText(folder), completion);
    ExpectGoldenFolder(GoldenDir(GOLDEN_DIR, kSample), NormalisedOutput(folder));
}

TEST_F(ProgramSave, AFolderThatCannotBeMadeEndsWithoutSuccess)
{
    SetAllChecks(FALSE);
    ProgramHarness::ClickCheckBox(ProgramHarness::Item({L"Tables", L"dbo.jobs"}));
    ScratchDir saves(L"e2r");
    const std::wstring gone = saves.Path() + L"\\gone";
    ::CreateDirectoryW(gone.c_str(), nullptr);
    SaveChoice choice;
    choice.batchFolder = gone;
    // Between the dialog's check and the save the folder goes and a file takes its name, as when a removable
    // drive is swapped: no output folder can be made under it.
    choice.afterConfirm = [&] {
        ::RemoveDirectoryW(gone.c_str());
        WriteWholeFile(gone, std::vector<unsigned char>{'x'});
    };
    const std::wstring completion = ProgramHarness::Save(choice);
    EXPECT_EQ(std::wstring::npos, completion.find(L"Saving done successfully")) << Narrow(completion);
    EXPECT_NE(L"", completion);
    // The program goes on: the next save into a good folder succeeds.
    ScratchDir good(L"e2g");
    choice = SaveChoice();
    choice.batchFolder = good.Path();
    const std::wstring completion2 = ProgramHarness::Save(choice);
    EXPECT_EQ(SavedIntoText(OnlySubfolder(good.Path())), completion2);
}

TEST_F(ProgramSave, CommitBatchOfTheSaveRunsUnderCmd)
{
    SetAllChecks(FALSE);
    ProgramHarness::ClickCheckBox(ProgramHarness::Item({L"Tables", L"dbo.jobs"}));
    ScratchDir saves(L"e2b");
    const std::wstring folder = ProgramHarness::SaveIntoFolder(saves.Path());
    ASSERT_NE(L"", folder);

    const std::wstring bin = saves.Path() + L"\\bin";
    ::CreateDirectoryW(bin.c_str(), nullptr);
    std::wstring stub = OSQL_STUB_EXE;
    for (wchar_t& c : stub)
        if (c == L'/')
            c = L'\\';
    ASSERT_TRUE(::CopyFileW(stub.c_str(), (bin + L"\\osql.exe").c_str(), FALSE));
    const std::wstring log = saves.Path() + L"\\osql.log";
    ::SetEnvironmentVariableW(L"OSQL_STUB_LOG", log.c_str());
    ::SetEnvironmentVariableW(L"OSQL_STUB_FAIL", L"");
    wchar_t path[8192] = {};
    ::GetEnvironmentVariableW(L"PATH", path, 8192);
    const std::wstring oldPath = path;
    ::SetEnvironmentVariableW(L"PATH", (bin + L";" + oldPath).c_str());
    wchar_t system[MAX_PATH] = {};
    ::GetSystemDirectoryW(system, MAX_PATH);
    const std::wstring cmd = std::wstring(system) + L"\\cmd.exe";
    std::wstring line = L"cmd.exe /s /c \"\"" + folder + L"\\commit.bat\" srv pubs sa pw < NUL\"";
    std::vector<wchar_t> buffer(line.begin(), line.end());
    buffer.push_back(0);
    STARTUPINFOW si = {sizeof(si)};
    PROCESS_INFORMATION pi = {};
    DWORD code = 0xFFFFFFFF;
    ASSERT_TRUE(::CreateProcessW(cmd.c_str(), buffer.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                                 saves.Path().c_str(), &si, &pi));
    EXPECT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(pi.hProcess, 60000));
    ::GetExitCodeProcess(pi.hProcess, &code);
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    ::SetEnvironmentVariableW(L"PATH", oldPath.c_str());
    EXPECT_EQ(0u, code);

    std::vector<unsigned char> bytes = ReadWholeFile(log);
    std::string calls(bytes.begin(), bytes.end());
    std::string expected;
    for (const char* script : {"Schema.sql", "Data0.sql", "Object.sql"})
        expected += "-S\tsrv\t-d\tpubs\t-U\tsa\t-P\tpw\t-I\t-b\t-i\t" + Narrow(folder) + "\\" + script + "\n";
    EXPECT_EQ(expected, calls);
}

// A file named as Linux names it ("/home/me/2000_pubs.mdf", typed into the page) is opened and saved under a folder
// named after the file alone.
TEST_F(ProgramSave, AFileOpenedByItsLinuxPathIsSavedUnderItsOwnName)
{
    typedef char*(CDECL * PFN_UNIX_FILE_NAME)(LPCWSTR);
    PFN_UNIX_FILE_NAME pfnUnixFileName = reinterpret_cast<PFN_UNIX_FILE_NAME>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    ASSERT_NE(nullptr, pfnUnixFileName) << "the tests run under Wine";
    const std::wstring copies = s_pDir->Path() + L"\\unix";
    ::CreateDirectoryW(copies.c_str(), nullptr);
    SourceChoice choice;
    choice.tempFolder = s_pDir->Path();
    char* pszUnix = pfnUnixFileName(CopyTestMdf(kSample, copies).c_str());
    ASSERT_NE(nullptr, pszUnix);
    wchar_t szUnix[MAX_PATH * 4] = {};
    ::MultiByteToWideChar(CP_UTF8, 0, pszUnix, -1, szUnix, MAX_PATH * 4);
    choice.mdfPath = szUnix;
    ::HeapFree(::GetProcessHeap(), 0, pszUnix);
    ASSERT_EQ(L'/', choice.mdfPath[0]);
    ProgramHarness::Open(choice);
    EXPECT_TRUE(s_pServices->Texts().empty());
    ASSERT_NE(nullptr, ProgramHarness::Item({L"Tables", L"dbo.jobs"}));

    SetAllChecks(FALSE);
    ProgramHarness::ClickCheckBox(ProgramHarness::Item({L"Tables", L"dbo.jobs"}));
    ScratchDir saves(L"e2l");
    const std::wstring folder = ProgramHarness::SaveIntoFolder(saves.Path());
    ASSERT_NE(L"", folder);
    EXPECT_EQ(0u, folder.find(saves.Path() + L"\\Recovered 2000_pubs.mdf ")) << Narrow(folder);
}

// A folder typed the Linux way, two levels of it missing: made when the user agrees, and from then on written one
// way, the Windows way: in the completion window and in the folder box of the next save.
TEST_F(ProgramSave, AFolderTypedTheLinuxWayIsMadeAndNamedOneWay)
{
    SetAllChecks(FALSE);
    ProgramHarness::ClickCheckBox(ProgramHarness::Item({L"Tables", L"dbo.jobs"}));
    ScratchDir saves(L"e2u");
    const std::wstring made = saves.Path() + L"\\notyet\\deeper";
    SaveChoice choice;
    choice.batchFolder = UnixPathOf(saves.Path()) + L"/notyet/deeper";
    ASSERT_EQ(L'/', choice.batchFolder[0]) << "the tests run under Wine";
    choice.bTypeFolder = true;
    s_pServices->messages.clear();
    s_pServices->answers = {IDYES};
    const std::wstring completion = ProgramHarness::Save(choice);
    EXPECT_EQ((std::vector<std::wstring>{L"The folder " + made + L"\\ does not exist.\r\nDo you want to create it?"}),
              s_pServices->Texts());
    const std::wstring folder = OnlySubfolder(made);
    ASSERT_NE(L"", folder);
    EXPECT_EQ(0u, folder.find(made + L"\\Recovered 2000_pubs.mdf ")) << Narrow(folder);
    EXPECT_EQ(SavedIntoText(folder), completion);
    EXPECT_EQ(std::wstring::npos, completion.find(L'/')) << Narrow(completion);
    EXPECT_EQ(made + L"\\", Wide(ProgramHarness::Frame()->GetSavingModeDialog().GetSaveFolder()));
}

} // namespace
