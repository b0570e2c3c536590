// The program's calls to the world outside its windows, as the real services make them: the message box with the
// product name as caption, the file and folder choosers, links and drive kinds; and what is built on them (the
// folder choice that refuses CD-ROM drives, the checks of a local folder, the wiping of a password).
#include "AppServices.h"
#include "LocalFolder.h"
#include "afx_testing.h"
#include "app_testing.h"
#include "resource.h"
#include "testing_support.h"
#include "test_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <shlobj.h>

static CWinApp s_servicesApp(_T("AppServicesTests"));
DECLARE_TEST_APPLICATION(s_servicesApp);

namespace {

// Watches the windows this thread creates while it lives; the first dialog box that is shown is handed to the
// answer, which runs once the box is up (posted, so the box's own loop runs it).
class DialogWatch
{
public:
    explicit DialogWatch(std::function<void(HWND)> answer) : m_answer(std::move(answer))
    {
        s_pWatch = this;
        m_hHook = ::SetWindowsHookEx(WH_CBT, Hook, NULL, ::GetCurrentThreadId());
    }
    ~DialogWatch()
    {
        ::UnhookWindowsHookEx(m_hHook);
        s_pWatch = nullptr;
    }
    DialogWatch(const DialogWatch&) = delete;
    DialogWatch& operator=(const DialogWatch&) = delete;

    HWND Dialog() const { return m_hDialog; }

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam)
    {
        DialogWatch* pWatch = s_pWatch;
        if (nCode == HCBT_ACTIVATE && pWatch != nullptr && pWatch->m_hDialog == NULL) {
            HWND hWnd = (HWND)wParam;
            TCHAR szClass[16] = {};
            ::GetClassName(hWnd, szClass, _countof(szClass));
            if (lstrcmp(szClass, _T("#32770")) == 0) {
                pWatch->m_hDialog = hWnd;
                pWatch->m_nTimer = ::SetTimer(NULL, 0, 50, Answer);
            }
        }
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }
    static void CALLBACK Answer(HWND, UINT, UINT_PTR nTimer, DWORD)
    {
        ::KillTimer(NULL, nTimer);
        if (DialogWatch* pWatch = s_pWatch)
            pWatch->m_answer(pWatch->m_hDialog);
    }

    static inline DialogWatch* s_pWatch = nullptr;
    std::function<void(HWND)> m_answer;
    HHOOK m_hHook = NULL;
    HWND m_hDialog = NULL;
    UINT_PTR m_nTimer = 0;
};

// The text of the message box's static with the message.
CString MessageText(HWND hBox)
{
    return WindowText(::GetDlgItem(hBox, 0xFFFF));
}

TEST(RealServices, MessageBoxIsCaptionedWithTheProductNameAndOwnedByTheMainWindow)
{
    TestMainWindow frame;
    ASSERT_TRUE(frame.CreateFrame());
    MainWindowScope mainScope(frame);
    CString strCaption, strText;
    HWND hOwner = NULL;
    DialogWatch watch([&](HWND hBox) {
        strCaption = WindowText(hBox);
        strText = MessageText(hBox);
        hOwner = ::GetWindow(hBox, GW_OWNER);
        ::PostMessage(hBox, WM_COMMAND, IDNO, 0);
    });
    int nAnswer = AppMessageBox(IDS_MSG_CONFIRM_STOP, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(nAnswer, IDNO);
    EXPECT_EQ(Wide(strCaption), L"Halvergate");
    EXPECT_EQ(Wide(strText), L"Do you really want to stop the current process?");
    EXPECT_EQ(hOwner, frame.m_hWnd);
    // The frame is usable again once the box is gone.
    EXPECT_TRUE(frame.IsWindowEnabled());
}

TEST(RealServices, FileChooserShowsItsTitleAndAnswersFalseWhenCancelled)
{
    CString strTitle;
    DialogWatch watch([&](HWND hDialog) {
        strTitle = WindowText(hDialog);
        ::PostMessage(hDialog, WM_COMMAND, IDCANCEL, 0);
    });
    CString strPath = _T("unchanged");
    EXPECT_FALSE(AppServices().ChooseFileToOpen(NULL, _T("Select Database to Recover"), _T("mdf"),
                                                _T("SQL Files (*.mdf)|*.mdf||"), OFN_HIDEREADONLY, strPath));
    EXPECT_NE(watch.Dialog(), (HWND)NULL);
    EXPECT_EQ(Wide(strTitle), L"Select Database to Recover");
    EXPECT_EQ(Wide(strPath), L"unchanged");
}

TEST(RealServices, FolderBrowserAnswersFalseWhenCancelledAndLeavesOleAsItFoundIt)
{
    HRESULT hrBefore = ::OleInitialize(NULL);
    ::OleUninitialize();
    DialogWatch watch([&](HWND hDialog) { ::PostMessage(hDialog, WM_COMMAND, IDCANCEL, 0); });
    CString strPath = _T("unchanged");
    EXPECT_FALSE(AppServices().ChooseFolder(NULL, _T("Select location for temporary file(s)"), 0, strPath));
    EXPECT_NE(watch.Dialog(), (HWND)NULL);
    EXPECT_EQ(Wide(strPath), L"unchanged");
    // OLE is initialised for the browser and uninitialised after it when the browser's call was the first.
    EXPECT_EQ(::OleInitialize(NULL), hrBefore);
    ::OleUninitialize();
}

TEST(RealServices, DriveKindsAndLinksComeFromTheSystem)
{
    EXPECT_EQ(AppServices().DriveTypeOf(_T("C:\\")), (UINT)DRIVE_FIXED);
    // The shell cannot open what does not exist.
    ScratchDir scratch;
    EXPECT_FALSE(AppServices().OpenLink(scratch.File(L"missing.html").c_str()));
}

// Under Wine the shell hands a web address to a program that passes it on to the system's browser, and ends with a
// failure where there is none: the link counts as not opened then (the help says where its pages are), as opened
// where a browser is there to take it.
TEST(RealServices, AWebAddressIsOpenedOnlyWhereABrowserTakesIt)
{
    bool bBrowser = false;
    for (const wchar_t* pszFolder : {L"Z:\\usr\\bin\\", L"Z:\\bin\\", L"Z:\\usr\\local\\bin\\"}) {
        for (const wchar_t* pszBrowser : {L"xdg-open", L"firefox", L"konqueror", L"mozilla", L"netscape", L"galeon",
                                          L"opera", L"dillo"})
            bBrowser = bBrowser || ::GetFileAttributesW((std::wstring(pszFolder) + pszBrowser).c_str()) !=
                                       INVALID_FILE_ATTRIBUTES;
    }
    if (bBrowser || _wgetenv(L"BROWSER") != nullptr)
        GTEST_SKIP() << "a web browser is installed here: the address would open in it";
    EXPECT_FALSE(AppServices().OpenLink(_T("https://www.halvergate.example/help/")));
}

// The folder choice for a folder the program writes to, through a stand-in for the browser and drive kinds.
struct FolderChoiceCase
{
    const char* name;
    const wchar_t* chosen;   // empty: the browser was cancelled
    FolderChoice expected;
    const wchar_t* expectedFolder;
    bool expectedRefusal;
};

class FolderChoiceTest : public ::testing::TestWithParam<FolderChoiceCase>
{
};

TEST_P(FolderChoiceTest, RefusesCdRomDrives)
{
    const FolderChoiceCase& c = GetParam();
    RecordingServices services;
    ServicesScope scope(services);
    services.driveTypes[L"E:\\"] = DRIVE_CDROM;
    services.folderAnswer = c.chosen;
    CString strFolder = _T("before");
    EXPECT_EQ(ChooseFolderOffCdRom(NULL, IDS_TITLE_SELECT_TEMP, BIF_RETURNONLYFSDIRS, IDS_MSG_TEMP_PATH_ON_CDROM,
                                   strFolder),
              c.expected);
    EXPECT_EQ(Wide(strFolder), c.expectedFolder);
    EXPECT_EQ(services.folderTitle, L"Select location for temporary file(s)");
    EXPECT_EQ(services.folderFlags, (UINT)BIF_RETURNONLYFSDIRS);
    std::vector<std::wstring> expectedMessages;
    if (c.expectedRefusal)
        expectedMessages.push_back(L"Please select an appropriate path for temporary file(s).");
    EXPECT_EQ(services.Texts(), expectedMessages);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, FolderChoiceTest,
    ::testing::Values(FolderChoiceCase{"Cancelled", L"", folderCancelled, L"before", false},
                      FolderChoiceCase{"CdRom", L"E:\\setup", folderRefused, L"", true},
                      FolderChoiceCase{"CdRomLowerCase", L"e:\\setup", folderRefused, L"", true},
                      FolderChoiceCase{"FixedDrive", L"C:\\work", folderChosen, L"C:\\work", false},
                      FolderChoiceCase{"Share", L"\\\\server\\share", folderChosen, L"\\\\server\\share", false}),
    [](const ::testing::TestParamInfo<FolderChoiceCase>& info) { return info.param.name; });

TEST(LocalFolder, ChecksInOrderAndEndsTheFolderWithABackslash)
{
    ScratchDir scratch;
    struct Case
    {
        std::wstring folder;
        LocalFolderCheck expected;
        std::wstring expectedFolder;
    } cases[] = {
        {L"", localFolderEmpty, L""},
        {L"\\\\server\\share", localFolderOnNetwork, L"\\\\server\\share"},
        {scratch.Path(), localFolderFound, scratch.Path() + L"\\"},
        {scratch.Path() + L"\\", localFolderFound, scratch.Path() + L"\\"},
        {scratch.File(L"missing"), localFolderMissing, scratch.File(L"missing") + L"\\"},
    };
    for (const Case& c : cases) {
        CString strFolder = c.folder.c_str();
        EXPECT_EQ(CheckLocalFolder(strFolder), c.expected) << Wide(c.folder.c_str());
        EXPECT_EQ(Wide(strFolder), c.expectedFolder);
    }
    // Typed the Linux way, or with slashes, it is the same folder written the Windows way, whether the folders it
    // names exist yet or not.
    const std::wstring unixScratch = UnixPathOf(scratch.Path());
    ASSERT_EQ(L'/', unixScratch[0]) << "the tests run under Wine";
    std::wstring slashed = scratch.Path();
    std::replace(slashed.begin(), slashed.end(), L'\\', L'/');
    const Case typed[] = {
        {unixScratch, localFolderFound, scratch.Path() + L"\\"},
        {unixScratch + L"/", localFolderFound, scratch.Path() + L"\\"},
        {unixScratch + L"/notyet", localFolderMissing, scratch.Path() + L"\\notyet\\"},
        {unixScratch + L"/notyet/deeper", localFolderMissing, scratch.Path() + L"\\notyet\\deeper\\"},
        {unixScratch + L"//notyet/./deeper/../deepest/", localFolderMissing, scratch.Path() + L"\\notyet\\deepest\\"},
        {slashed + L"/notyet/deeper", localFolderMissing, scratch.Path() + L"\\notyet\\deeper\\"},
        {L"//server/share", localFolderOnNetwork, L"\\\\server\\share\\"},
        // A drive alone is its root.
        {scratch.Path().substr(0, 2), localFolderFound, scratch.Path().substr(0, 2) + L"\\"},
    };
    for (const Case& c : typed) {
        CString strFolder = c.folder.c_str();
        EXPECT_EQ(CheckLocalFolder(strFolder), c.expected) << Wide(c.folder.c_str());
        EXPECT_EQ(Wide(strFolder), c.expectedFolder) << Wide(c.folder.c_str());
    }
    WriteWholeFile(scratch.File(L"file.mdf"), AsciiBytes("x"));
    EXPECT_TRUE(IsExistingFile(scratch.File(L"file.mdf").c_str()));
    EXPECT_FALSE(IsExistingFolder(scratch.File(L"file.mdf").c_str()));
    EXPECT_FALSE(IsExistingFile(scratch.Path().c_str()));
    EXPECT_TRUE(IsExistingFolder(scratch.Path().c_str()));
}

TEST(WipeSecret, EmptiesThePasswordAndLeavesACopyAlone)
{
    CString strPassword = _T("s3cr;et");
    CString strCopy = strPassword;
    WipeSecret(strPassword);
    EXPECT_TRUE(strPassword.IsEmpty());
    EXPECT_EQ(Wide(strCopy), L"s3cr;et");
    WipeSecret(strCopy);
    EXPECT_TRUE(strCopy.IsEmpty());
}

} // namespace
