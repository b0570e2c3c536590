// The program end to end with folders that take no file (run by unwritable_folder.sh, which makes them read-only on
// the Linux side, or immutable for a user whom that does not stop): the source selection refuses such a temporary
// folder with the reason; an open whose temporary files cannot be written there fails, saying why, and shows no
// database of empty tables; and a save whose working files and log cannot be written is never told as a success.
#include "CorvaneExporter.h"
#include "FileManager.h"
#include "LocalFolder.h"
#include "ScriptFiles.h"
#include "e2e_testing.h"
#include "resource.h"
#include "target_testing.h"

#include <gtest/gtest.h>

namespace {

// The services with the live target replaced by one that records the statements it runs.
class RecordingTargetServices : public RecordingServices
{
public:
    ITargetConnection* NewTargetConnection() override { return new RecordingConnection(statements); }

    std::vector<std::wstring> statements;
};

// A folder the wrapper made, as a Windows path; empty (with the test skipped) when it could make none.
std::wstring FolderFromWrapper(const wchar_t* pszVariable)
{
    const wchar_t* pszFolder = _wgetenv(pszVariable);
    if (pszFolder == nullptr)
        return std::wstring();
    std::wstring folder = pszFolder;
    for (wchar_t& c : folder)
        if (c == L'/')
            c = L'\\';
    return folder;
}

class ProgramUnwritable : public ProgramSuite<RecordingTargetServices>
{
protected:
    static void SetUpTestSuite()
    {
        BeginSuite();
        s_bStarted = ProgramHarness::StartCancelled();
    }

    void SetUp() override
    {
        ProgramSuite<RecordingTargetServices>::SetUp();
        ASSERT_NE(nullptr, _wgetenv(L"MDF_UNWRITABLE_HOW")) << "run through unwritable_folder.sh, as root or not";
        m_strUnwritable = FolderFromWrapper(L"MDF_UNWRITABLE_FOLDER");
        m_strLockedParent = FolderFromWrapper(L"MDF_LOCKED_TEMP_PARENT");
        // The folders are what the test is about: they take no file, for this user too.
        ASSERT_NE(ERROR_SUCCESS, FolderWriteError(m_strUnwritable.c_str()));
        ASSERT_NE(ERROR_SUCCESS, FolderWriteError((m_strLockedParent + L"\\CorvaneTempData").c_str()));
        ASSERT_EQ(ERROR_SUCCESS, FolderWriteError(m_strLockedParent.c_str()));
    }

    static std::wstring Reason(DWORD nError) { return Wide(SystemMessageText(nError)); }

    std::wstring m_strUnwritable;
    std::wstring m_strLockedParent;
};

TEST_F(ProgramUnwritable, TheSourceSelectionRefusesAFolderItCannotWriteInWithTheReason)
{
    SourceChoice choice = SampleChoice(L"2000_pubs.mdf");
    bool bStayedOpen = false;
    choice.onShown = [&](CWnd& page) {
        page.SetDlgItemText(IDC_MDF_PATH, choice.mdfPath.c_str());
        page.SetDlgItemText(IDC_TEMP_FOLDER, m_strUnwritable.c_str());
        ClickButton(page, IDOK);
        bStayedOpen = ::IsWindow(page.GetSafeHwnd()) && page.IsWindowVisible();
        SaveScreenshot(page.GetSafeHwnd(), L"e2e_unwritable_temp_folder_refused");
    };
    choice.bCancel = true;
    ProgramHarness::Open(choice);
    EXPECT_TRUE(bStayedOpen);
    EXPECT_EQ((std::vector<std::wstring>{L"The program cannot write in this temporary folder:\r\n" + m_strUnwritable +
                                         L"\\\r\n" + Reason(ERROR_ACCESS_DENIED) +
                                         L"\r\nPlease, provide a temp file path the program can write to."}),
              s_pServices->Texts());
    EXPECT_EQ(0u, ProgramHarness::Tree().GetCount());
}

TEST_F(ProgramUnwritable, AnOpenWhoseTemporaryFilesCannotBeWrittenFailsSayingWhy)
{
    // The folder itself takes files, so the page lets it pass; the temporary root the open makes in it is an
    // earlier run's that cannot be written or deleted.
    SourceChoice choice = SampleChoice(L"2000_pubs.mdf");
    choice.tempFolder = m_strLockedParent;
    ProgramHarness::Open(choice);
    EXPECT_EQ((std::vector<std::wstring>{L"The database was not opened: its temporary files cannot be written in\r\n" +
                                         m_strLockedParent + L"\\CorvaneTempData\\\r\n" +
                                         Reason(ERROR_ACCESS_DENIED) +
                                         L"\r\nPlease, choose another folder for temporary files and open it again."}),
              s_pServices->Texts());
    // No database of tables without columns: nothing to save.
    EXPECT_EQ(0u, ProgramHarness::Tree().GetCount());
    s_pServices->messages.clear();
    ProgramHarness::Save(SaveChoice());
    EXPECT_EQ((std::vector<std::wstring>{L"No database is opened."}), s_pServices->Texts());
}

TEST_F(ProgramUnwritable, ASaveWhoseWorkingFilesCannotBeWrittenIsNoSuccess)
{
    ProgramHarness::Open(SampleChoice(L"2000_pubs.mdf"));
    ASSERT_NE(nullptr, ProgramHarness::Item({L"Tables", L"dbo.authors"}));
    ASSERT_TRUE(s_pServices->Texts().empty());
    // The folder of the column information and the log becomes a file after the open: neither can be written.
    const std::wstring columnInfo = W(GetColumnInfoFolder());
    ASSERT_TRUE(DeleteFolderTree(GetColumnInfoFolder()));
    WriteWholeFile(columnInfo.substr(0, columnInfo.size() - 1), AsciiBytes("no folder"));

    // Every table checked and saved onto the server: the window lists what failed, not a success.
    ProgramHarness::UncheckAll();
    ProgramHarness::ClickCheckBox(ProgramHarness::Item({L"Tables"}));
    const std::wstring completion = ProgramHarness::Save(SaveChoice());
    EXPECT_EQ(std::wstring::npos, completion.find(L"Saving done successfully")) << Narrow(completion);
    EXPECT_NE(std::wstring::npos, completion.find(L"dbo.authors:  No column is present there in the table."))
        << Narrow(completion);
    EXPECT_NE(std::wstring::npos, completion.find(L"These lines could not be kept in " + columnInfo + L"ErrorLog.txt"))
        << Narrow(completion);

    // Into a folder: the lines are kept beside the scripts.
    const std::wstring saves = s_pDir->Path() + L"\\saves";
    ::CreateDirectoryW(saves.c_str(), nullptr);
    SaveChoice intoFolder;
    intoFolder.batchFolder = saves;
    const std::wstring folderCompletion = ProgramHarness::Save(intoFolder);
    EXPECT_EQ(std::wstring::npos, folderCompletion.find(L"Saving done successfully")) << Narrow(folderCompletion);
    const std::wstring output = OnlySubfolder(saves);
    EXPECT_NE(std::wstring::npos,
              Wide(ReadLogText((output + L"\\ErrorLog.txt").c_str())).find(L"dbo.authors:  No column is present"));
}

}  // namespace
