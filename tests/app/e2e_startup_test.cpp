// The program's start-up and what stands beside the main window: the built program started as a user starts it
// (the source selection first, the look written under "Workspace", the named mutex held, and a second copy with a
// temporary folder of its own), the OLE failure, the About box and its links, and the accelerators.
#include "CorvaneMessages.h"
#include "InstanceMarker.h"
#include "ProductInfo.h"
#include "e2e_testing.h"
#include "export_test_support.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <algorithm>

// The file's own names, apart from those of the sources compiled beside it.
namespace e2e_startup_test {

namespace {

const wchar_t kSourceCaption[] = L"Select SQL Database";

// ---- The built program, run in a process of its own -------------------------------------------------------------

struct WindowSearch
{
    DWORD dwProcessId;
    const wchar_t* pszCaption;
    HWND hFound;
};

BOOL CALLBACK MatchWindow(HWND hWnd, LPARAM lParam)
{
    WindowSearch& search = *reinterpret_cast<WindowSearch*>(lParam);
    DWORD dwProcessId = 0;
    ::GetWindowThreadProcessId(hWnd, &dwProcessId);
    if (dwProcessId != search.dwProcessId || !::IsWindowVisible(hWnd) || !::IsWindowEnabled(hWnd))
        return TRUE;
    if (Wide(WindowText(hWnd)) != search.pszCaption)
        return TRUE;
    search.hFound = hWnd;
    return FALSE;
}

// The same among dialog windows only (message boxes).
BOOL CALLBACK MatchDialog(HWND hWnd, LPARAM lParam)
{
    wchar_t szClass[16] = {};
    ::GetClassNameW(hWnd, szClass, 16);
    return std::wstring(szClass) != L"#32770" || MatchWindow(hWnd, lParam);
}

BOOL CALLBACK FindTree(HWND hWnd, LPARAM lParam)
{
    wchar_t szClass[64] = {};
    ::GetClassNameW(hWnd, szClass, 64);
    if (std::wstring(szClass) != WC_TREEVIEWW)
        return TRUE;
    *reinterpret_cast<HWND*>(lParam) = hWnd;
    return FALSE;
}

class RunningProgram
{
public:
    RunningProgram()
    {
        std::wstring exe = HALVERGATE_EXE;
        for (wchar_t& c : exe)
            if (c == L'/')
                c = L'\\';
        std::wstring line = L"\"" + exe + L"\"";
        std::vector<wchar_t> buffer(line.begin(), line.end());
        buffer.push_back(0);
        STARTUPINFOW si = {sizeof(si)};
        // Wine now and then refuses a process while the one the previous test closed is still being torn down:
        // a refused start is tried again for a while.
        const DWORD dwStart = ::GetTickCount();
        do {
            std::vector<wchar_t> line(buffer);
            m_bStarted = ::CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                                          &m_process) != FALSE;
            if (!m_bStarted) {
                m_dwStartError = ::GetLastError();
                ::Sleep(50);
            }
        } while (!m_bStarted && ::GetTickCount() - dwStart < 5000);
    }
    ~RunningProgram()
    {
        if (!m_bStarted)
            return;
        if (::WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT)
            ::TerminateProcess(m_process.hProcess, 99);
        ::CloseHandle(m_process.hThread);
        ::CloseHandle(m_process.hProcess);
    }

    bool Started() const { return m_bStarted; }
    // The error of the last refused start, 0 when none was refused.
    DWORD StartError() const { return m_dwStartError; }
    DWORD ProcessId() const { return m_process.dwProcessId; }

    // The program's enabled, visible top-level window with this caption, waited for up to the time given.
    HWND WaitForWindow(const wchar_t* pszCaption, DWORD dwMilliseconds = 20000)
    {
        WindowSearch search = {m_process.dwProcessId, pszCaption, NULL};
        PumpUntil(
            [&] {
                search.hFound = NULL;
                ::EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
                return search.hFound != NULL;
            },
            dwMilliseconds);
        return search.hFound;
    }

    // Types the file and the folder into the source selection and presses Recover; waits until the open has ended
    // with the tree filled.
    bool Recover(HWND hPage, const std::wstring& mdfPath, const std::wstring& tempFolder)
    {
        ::SendMessageW(::GetDlgItem(hPage, IDC_MDF_PATH), WM_SETTEXT, 0, (LPARAM)mdfPath.c_str());
        ::SendMessageW(::GetDlgItem(hPage, IDC_TEMP_FOLDER), WM_SETTEXT, 0, (LPARAM)tempFolder.c_str());
        ::PostMessageW(hPage, WM_COMMAND, IDOK, 0);
        HWND hMain = WaitForWindow(kProductName);
        HWND hTree = NULL;
        if (hMain != NULL)
            ::EnumChildWindows(hMain, FindTree, reinterpret_cast<LPARAM>(&hTree));
        // The tree is disabled while the open runs and enabled again as it ends.
        return hTree != NULL && PumpUntil(
                                    [&] {
                                        return ::SendMessageW(hTree, TVM_GETCOUNT, 0, 0) > 0 &&
                                               ::IsWindowEnabled(hTree);
                                    },
                                    30000);
    }

    // Closes the main window and confirms; the program's exit code, or 0xFFFFFFFF when it did not end.
    DWORD Close()
    {
        HWND hMain = WaitForWindow(kProductName);
        if (hMain == NULL)
            return 0xFFFFFFFF;
        ::PostMessageW(hMain, WM_CLOSE, 0, 0);
        // The confirmation is a message box captioned with the product name, like the main window.
        WindowSearch search = {m_process.dwProcessId, kProductName, NULL};
        PumpUntil(
            [&] {
                search.hFound = NULL;
                ::EnumWindows(MatchDialog, reinterpret_cast<LPARAM>(&search));
                return search.hFound != NULL;
            },
            20000);
        if (search.hFound == NULL)
            return 0xFFFFFFFF;
        ::PostMessageW(search.hFound, WM_COMMAND, IDYES, 0);
        DWORD dwCode = 0xFFFFFFFF;
        if (::WaitForSingleObject(m_process.hProcess, 30000) == WAIT_OBJECT_0)
            ::GetExitCodeProcess(m_process.hProcess, &dwCode);
        return dwCode;
    }

private:
    PROCESS_INFORMATION m_process = {};
    bool m_bStarted = false;
    DWORD m_dwStartError = 0;
};

DWORD WorkspaceLook()
{
    DWORD dwValue = 0, dwSize = sizeof(dwValue);
    if (::RegGetValueW(HKEY_CURRENT_USER, L"Software\\Halvergate\\Halvergate\\Workspace", L"ApplicationLook",
                       RRF_RT_REG_DWORD, nullptr, &dwValue, &dwSize) != ERROR_SUCCESS)
        return 0;
    return dwValue;
}

bool Exists(const std::wstring& path)
{
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

TEST(BuiltProgram, StartsWithTheSourceSelectionWritesItsLookAndHoldsTheMutex)
{
    ::RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Halvergate\\Halvergate\\Workspace", L"ApplicationLook");
    RunningProgram program;
    ASSERT_TRUE(program.Started()) << "error " << program.StartError();
    HWND hPage = program.WaitForWindow(kSourceCaption);
    ASSERT_NE(nullptr, hPage);
    EXPECT_EQ(215u, WorkspaceLook());
    HANDLE hMutex = ::OpenMutexW(SYNCHRONIZE, FALSE, CInstanceMarker::kMutexName);
    EXPECT_NE(nullptr, hMutex);
    if (hMutex != NULL)
        ::CloseHandle(hMutex);
    ::PostMessageW(hPage, WM_COMMAND, IDCANCEL, 0);
    HWND hMain = program.WaitForWindow(kProductName);
    ASSERT_NE(nullptr, hMain);
    EXPECT_TRUE(::IsZoomed(hMain));
    EXPECT_EQ(0u, program.Close());
}

TEST(BuiltProgram, ASecondCopyKeepsItsTemporaryFilesApartFromTheFirst)
{
    ScratchDir dir(L"e2i");
    const std::wstring mdf = CopyTestMdf(L"2000_pubs.mdf", dir.Path());
    RunningProgram first;
    ASSERT_TRUE(first.Started()) << "error " << first.StartError();
    HWND hFirstPage = first.WaitForWindow(kSourceCaption);
    ASSERT_NE(nullptr, hFirstPage);
    ASSERT_TRUE(first.Recover(hFirstPage, mdf, dir.Path()));
    const std::wstring firstInfo = dir.Path() + L"\\CorvaneTempData\\COLUMNINFO";
    ASSERT_TRUE(Exists(firstInfo));

    RunningProgram second;
    ASSERT_TRUE(second.Started()) << "error " << second.StartError();
    HWND hSecondPage = second.WaitForWindow(kSourceCaption);
    ASSERT_NE(nullptr, hSecondPage);
    ASSERT_TRUE(second.Recover(hSecondPage, mdf, dir.Path()));
    // The second copy's open made a root of its own and left the first's column information alone.
    EXPECT_TRUE(Exists(dir.Path() + L"\\CorvaneTempData_" + std::to_wstring(second.ProcessId()) + L"\\COLUMNINFO"));
    EXPECT_TRUE(Exists(firstInfo));

    EXPECT_EQ(0u, second.Close());
    EXPECT_EQ(0u, first.Close());
}

// ---- The application object in this process -----------------------------------------------------------------------

TEST(InstanceMarker, ASecondMarkerOfTheNameFindsTheFirstAndNamesAFolderOfItsOwn)
{
    const wchar_t* pszName = L"Halvergate_tests_{9E3B1A2C-5D4F-4E6A-8B7C-0D1E2F3A4B5C}";
    CInstanceMarker first(pszName);
    EXPECT_FALSE(first.IsAnotherInstanceRunning());
    EXPECT_EQ(L"CorvaneTempData\\", Wide(CInstanceMarker::TempFolderName()));
    {
        CInstanceMarker second(pszName);
        EXPECT_TRUE(second.IsAnotherInstanceRunning());
        EXPECT_EQ(L"CorvaneTempData_" + std::to_wstring(::GetCurrentProcessId()) + L"\\",
                  Wide(CInstanceMarker::TempFolderName()));
    }
    EXPECT_EQ(nullptr, CInstanceMarker::Current());
    EXPECT_EQ(L"CorvaneTempData\\", Wide(CInstanceMarker::TempFolderName()));
}

class ApplicationObject : public ::testing::Test
{
protected:
    RecordingServices services;
    ServicesScope scope{services};
};

// Runs first: a start-up that fails leaves nothing behind for the next.
TEST_F(ApplicationObject, AnOleFailureEndsTheStartUpWithItsMessage)
{
    ProgramHarness::App().bFailOle = true;
    SourceChoice cancel;
    cancel.bCancel = true;
    EXPECT_FALSE(ProgramHarness::Start(cancel));
    ProgramHarness::App().bFailOle = false;
    EXPECT_EQ((std::vector<std::wstring>{
                  L"OLE initialization failed.  Make sure that the OLE libraries are the correct version."}),
              services.Texts());
    EXPECT_EQ(nullptr, ProgramHarness::Frame());
}

// Each link of the About box lies on the dialog's own background, and nothing is drawn right of its text: its
// underline ends with the text.
void ExpectLinksOnTheBackgroundUnderlinedUnderTheirText(HWND hAbout)
{
    const ScreenImage image(hAbout);
    CRect rectClient;
    ::GetClientRect(hAbout, rectClient);
    const COLORREF clrDialog = image.At(rectClient.right - 3, rectClient.bottom / 2);
    for (int nID : {IDC_ABOUT_HOMEPAGE, IDC_ABOUT_SALES, IDC_ABOUT_SUPPORT}) {
        SCOPED_TRACE(nID);
        HWND hLink = ::GetDlgItem(hAbout, nID);
        CRect rectLink;
        ::GetWindowRect(hLink, rectLink);
        ::ScreenToClient(hAbout, &rectLink.TopLeft());
        ::ScreenToClient(hAbout, &rectLink.BottomRight());
        HDC hDC = ::GetDC(hLink);
        HGDIOBJ hOld = ::SelectObject(hDC, reinterpret_cast<HFONT>(::SendMessage(hLink, WM_GETFONT, 0, 0)));
        const std::wstring linkText = Wide(WindowText(hLink));
        SIZE size = {};
        ::GetTextExtentPoint32W(hDC, linkText.c_str(), static_cast<int>(linkText.size()), &size);
        ::SelectObject(hDC, hOld);
        ::ReleaseDC(hLink, hDC);
        ASSERT_LT(size.cx, rectLink.Width());
        EXPECT_EQ(image.At(rectLink.right - 2, rectLink.top + 1), clrDialog);
        EXPECT_EQ(image.At(rectLink.left + 1, rectLink.bottom - 1), clrDialog);
        // The text itself is there, and nothing beyond it; its lowest row of ink, the underline, reaches no further
        // right than the letters above it.
        EXPECT_FALSE(image.Any(CRect(rectLink.left + size.cx + 1, rectLink.top, rectLink.right, rectLink.bottom),
                               [&](COLORREF clr) { return clr != clrDialog; }));
        // The underline is the row with the most ink.
        int nUnderlineRow = -1, nMostInk = 0, nLettersRight = -1, nUnderlineRight = -1;
        for (int y = rectLink.top; y < rectLink.bottom; y++) {
            int nInk = 0;
            for (int x = rectLink.left; x < rectLink.right; x++)
                nInk += image.At(x, y) != clrDialog ? 1 : 0;
            if (nInk > nMostInk) {
                nMostInk = nInk;
                nUnderlineRow = y;
            }
        }
        ASSERT_GE(nUnderlineRow, 0) << "no text";
        for (int y = rectLink.top; y < rectLink.bottom; y++) {
            for (int x = rectLink.left; x < rectLink.right; x++) {
                if (image.At(x, y) == clrDialog)
                    continue;
                int& nRight = y == nUnderlineRow ? nUnderlineRight : nLettersRight;
                nRight = std::max(nRight, x);
            }
        }
        EXPECT_GT(nUnderlineRight - rectLink.left, size.cx / 2) << "no underline";
        EXPECT_LE(nUnderlineRight, nLettersRight + 1);
    }
}

TEST_F(ApplicationObject, TheAboutBoxOpensItsThreeLinks)
{
    SourceChoice cancel;
    cancel.bCancel = true;
    ASSERT_TRUE(ProgramHarness::Start(cancel));
    ASSERT_NE(nullptr, ProgramHarness::Frame());
    std::wstring text;
    WhenWindowShows(L"About Halvergate", [&](HWND hAbout) {
        SaveScreenshot(hAbout, L"e2e_about_box");
        text = Wide(WindowText(::GetDlgItem(hAbout, IDC_ABOUT_TEXT)));
        CWnd& about = *CWnd::FromHandle(hAbout);
        ExpectLinksOnTheBackgroundUnderlinedUnderTheirText(hAbout);
        for (int nID : {IDC_ABOUT_HOMEPAGE, IDC_ABOUT_SALES, IDC_ABOUT_SUPPORT})
            ClickButton(about, nID);
        ClickButton(about, IDOK);
    });
    ProgramHarness::Frame()->SendMessage(WM_COMMAND, ID_APP_ABOUT);
    StopWatching();
    EXPECT_EQ(0u, text.find(L"Halvergate ")) << Narrow(text);
    EXPECT_EQ((std::vector<std::wstring>{kHomePageUrl, kSalesMailUrl, kSupportMailUrl}), services.links);
}

TEST_F(ApplicationObject, TheAcceleratorsAreTheTemplatesWithF1AndCtrlOAndCtrlSRunTheCommands)
{
    ASSERT_NE(nullptr, ProgramHarness::Frame());
    HACCEL hAccel = ProgramHarness::Frame()->m_hAccelTable;
    ASSERT_NE(nullptr, hAccel);
    std::vector<ACCEL> table(::CopyAcceleratorTableW(hAccel, nullptr, 0));
    ::CopyAcceleratorTableW(hAccel, table.data(), static_cast<int>(table.size()));
    struct Key
    {
        BYTE fVirt;
        WORD key;
        WORD cmd;
    };
    const Key expected[] = {
        {FCONTROL, 'C', ID_EDIT_COPY},       {FCONTROL, VK_INSERT, ID_EDIT_COPY},  {FSHIFT, VK_DELETE, ID_EDIT_CUT},
        {FCONTROL, 'X', ID_EDIT_CUT},        {FCONTROL, 'V', ID_EDIT_PASTE},       {FSHIFT, VK_INSERT, ID_EDIT_PASTE},
        {FALT, VK_BACK, ID_EDIT_UNDO},       {FCONTROL, 'Z', ID_EDIT_UNDO},        {FCONTROL, 'N', ID_FILE_NEW},
        {FCONTROL, 'O', ID_SELECT_DATABASE}, {FCONTROL, 'P', ID_FILE_PRINT},       {FCONTROL, 'S', ID_SAVE_OBJECTS},
        {0, VK_F1, ID_SHOW_HELP},            {0, VK_F6, ID_NEXT_PANE},             {FSHIFT, VK_F6, ID_PREV_PANE},
    };
    ASSERT_EQ(_countof(expected), table.size());
    for (size_t i = 0; i < table.size(); i++) {
        EXPECT_EQ(expected[i].fVirt | FVIRTKEY, table[i].fVirt & ~FNOINVERT) << i;
        EXPECT_EQ(expected[i].key, table[i].key) << i;
        EXPECT_EQ(expected[i].cmd, table[i].cmd) << i;
    }

    // Ctrl+O brings the source selection; Ctrl+S without a database says so.
    bool bPageShown = false;
    WhenWindowShows(kSourceCaption, [&](HWND hPage) {
        bPageShown = true;
        ::PostMessageW(hPage, WM_COMMAND, IDCANCEL, 0);
    });
    PressChord(ProgramHarness::Tree().GetSafeHwnd(), VK_CONTROL, 'O');
    PumpUntil([&] { return bPageShown; });
    StopWatching();
    EXPECT_TRUE(bPageShown);
    PressChord(ProgramHarness::Tree().GetSafeHwnd(), VK_CONTROL, 'S');
    EXPECT_EQ((std::vector<std::wstring>{L"No database is opened."}), services.Texts());

    services.answers.push_back(IDYES);
    ProgramHarness::Close();
}

} // namespace

} // namespace e2e_startup_test
