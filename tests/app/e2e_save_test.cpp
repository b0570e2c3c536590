// The program end to end, saving into a folder: started as a user starts it, the source selection answered with
// a SQL Server 2000 sample, the tree checked after the scan, a table previewed, everything checked and saved with
// Ctrl+S into script files, which equal the golden folder of the export; commit.bat of that save run under cmd
// against a stand-in osql.exe; the paging buttons back after the save; and the save's refusals.
#include "CorvaneExporter.h"
#include "DlgListFillProgress.h"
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

// Stop pressed in the save's progress window, and Yes answered, once two tables are written: the completion window
// says which objects were written and where the log is kept; the folder's commit.bat refuses to run and its
// ErrorLog.txt says the same. The next save, where nothing fails, writes no log beside its scripts.
// Stands in the engine's pump while a save runs: once two objects are written, Stop is pressed in the save's
// progress window; the frame's own pump goes on dispatching.
class StopAfterTwoObjects
{
public:
    static void Install()
    {
        CCorvaneSQLParser* pEngine = ProgramHarness::Frame()->GetEngine();
        s_pfnPump = pEngine->m_pfnPump;
        s_pPumpData = pEngine->m_pPumpData;
        pEngine->m_pfnPump = Pump;
        s_bPressed = false;
    }
    static void Remove() { ProgramHarness::Frame()->GetEngine()->m_pfnPump = s_pfnPump; }

    static bool s_bPressed;

private:
    static bool Pump(int nReserved, void*)
    {
        CCorvaneExporter* pExporter = ProgramHarness::Frame()->GetExporter();
        if (!s_bPressed && pExporter != nullptr && pExporter->SavedObjects().size() >= 2) {
            s_bPressed = true;
            // At once, while the save is sure to run yet: the pump looks into the queue only every few milliseconds.
            ::SendMessage(ProgramHarness::Frame()->GetListFillProgressDialog()->GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
        }
        return s_pfnPump(nReserved, s_pPumpData);
    }

    static CORVANE_PUMP_FN s_pfnPump;
    static void* s_pPumpData;
};

bool StopAfterTwoObjects::s_bPressed = false;
CORVANE_PUMP_FN StopAfterTwoObjects::s_pfnPump = nullptr;
void* StopAfterTwoObjects::s_pPumpData = nullptr;

TEST_F(ProgramSave, AStoppedSaveSaysWhatItWroteAndItsFolderSaysSoToo)
{
    SetAllChecks(TRUE);
    ScratchDir saves(L"e2s");
    SaveChoice choice;
    choice.batchFolder = saves.Path();
    s_pServices->messages.clear();
    // Yes to "Do you really want to stop the current process?"
    choice.afterConfirm = [] {
        s_pServices->answers = {IDYES};
        StopAfterTwoObjects::Install();
    };
    const std::wstring completion = ProgramHarness::Save(choice);
    StopAfterTwoObjects::Remove();
    ASSERT_TRUE(StopAfterTwoObjects::s_bPressed);
    EXPECT_EQ((std::vector<std::wstring>{L"Do you really want to stop the current process?"}), s_pServices->Texts());
    const std::wstring folder = OnlySubfolder(saves.Path());
    ASSERT_NE(L"", folder);
    const std::vector<CString>& saved = ProgramHarness::Frame()->GetExporter()->SavedObjects();
    ASSERT_GE(saved.size(), 2u);
    EXPECT_NE(std::wstring::npos, completion.find(L"Process aborted.")) << Narrow(completion);
    std::wstring written = L"Saving stopped before its end. Written before the stop: " + Wide(saved[0]) + L", " +
                           Wide(saved[1]);
    EXPECT_NE(std::wstring::npos, completion.find(written)) << Narrow(completion);
    EXPECT_NE(std::wstring::npos, completion.find(L"commit.bat in the folder refuses to run")) << Narrow(completion);
    EXPECT_NE(std::wstring::npos, completion.find(L"This list is kept in " + folder + L"\\ErrorLog.txt"))
        << Narrow(completion);
    EXPECT_EQ(std::wstring::npos, completion.find(L"Saving done successfully")) << Narrow(completion);
    const std::vector<unsigned char> batch = ReadWholeFile(folder + L"\\commit.bat");
    const std::string text(batch.begin(), batch.end());
    EXPECT_EQ(std::string::npos, text.find("osql")) << text;
    EXPECT_NE(std::string::npos, text.find("stopped before its end")) << text;
    const std::vector<unsigned char> log = ReadWholeFile(folder + L"\\ErrorLog.txt");
    EXPECT_NE(std::string::npos, std::string(log.begin(), log.end()).find(Narrow(written))) << Narrow(folder);

    SetAllChecks(FALSE);
    ProgramHarness::ClickCheckBox(ProgramHarness::Item({L"Tables", L"dbo.jobs"}));
    ScratchDir clean(L"e2c");
    const std::wstring cleanFolder = ProgramHarness::SaveIntoFolder(clean.Path());
    ASSERT_NE(L"", cleanFolder);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW((cleanFolder + L"\\ErrorLog.txt").c_str()));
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
