// The program end to end, opening files: Stop during a scan, a file whose version automatic detection refuses,
// a catalog without any object the tool lists, files that are not databases or are cut short, a damaged file whose
// skipped parts are counted for the user, tables whose rows cannot be found, and a second open that replaces the first
// database's temporary folder.
// After each the program stays usable.
#include "CorvaneMessages.h"
#include "CorvaneRightListView.h"
#include "FileManager.h"
#include "ProcessState.h"
#include "ScriptFiles.h"
#include "e2e_testing.h"
#include "export_test_support.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>

namespace {

const wchar_t kAborted[] = L"User has aborted the process.";
const wchar_t kNoDatabase[] = L"No database is opened.";
// The message for a file that holds no catalog, with the file's path.
std::wstring NoCatalog(const std::wstring& path)
{
    return L"No system catalog was found in the file " + path +
           L": it is damaged beyond recovery or it is no SQL Server database file.";
}

// What a reopened source selection shows.
struct ST_ShownPage
{
    std::wstring mdfPath;
    std::wstring tempFolder;
    bool bAdvancedScan = false;
    bool bAutoDetect = true;
    bool bVersionRadiosEnabled = false;
    int nVersionRadio = 0;
};

ST_ShownPage ReadPage(CWnd& page)
{
    ST_ShownPage shown;
    shown.mdfPath = Wide(ItemText(page, IDC_MDF_PATH));
    shown.tempFolder = Wide(ItemText(page, IDC_TEMP_FOLDER));
    shown.bAdvancedScan = IsItemChecked(page, IDC_ADVANCED_SCAN);
    shown.bAutoDetect = IsItemChecked(page, IDC_AUTO_DETECT_VERSION);
    shown.bVersionRadiosEnabled = true;
    for (int nID : {IDC_VERSION_2000, IDC_VERSION_2005, IDC_VERSION_2008, IDC_VERSION_2012}) {
        shown.bVersionRadiosEnabled = shown.bVersionRadiosEnabled && IsItemEnabled(page, nID);
        if (IsItemChecked(page, nID))
            shown.nVersionRadio = nID;
    }
    SaveScreenshot(page.GetSafeHwnd(), L"e2e_source_selection_again");
    return shown;
}

// Presses Stop in the progress window (and confirms it) as soon as the scan reports its first progress range, or (with
// the flag) as soon as the window says that the tables are read.
class StopOnFirstProgress
{
public:
    explicit StopOnFirstProgress(bool bWhileTablesAreRead = false)
    {
        s_bWhileTablesAreRead = bWhileTablesAreRead;
        s_hHook = ::SetWindowsHookExW(WH_CALLWNDPROC, OnCall, NULL, ::GetCurrentThreadId());
    }
    ~StopOnFirstProgress() { ::UnhookWindowsHookEx(s_hHook); }

private:
    static bool IsMoment(const CWPSTRUCT& call)
    {
        if (!s_bWhileTablesAreRead)
            return call.message == UWM_PROGRESS_RANGE;
        return call.message == WM_SETTEXT && call.lParam != 0 &&
               std::wstring(reinterpret_cast<LPCWSTR>(call.lParam)) == L"Reading the tables' records";
    }

    static LRESULT CALLBACK OnCall(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const CWPSTRUCT* pCall = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (nCode == HC_ACTION && IsMoment(*pCall) && !s_bPressed) {
            s_bPressed = true;
            CWnd* pProgress = ProgramHarness::Frame()->GetProgressDialog();
            SaveScreenshot(pProgress->GetSafeHwnd(), L"e2e_progress");
            ::PostMessage(pProgress->GetSafeHwnd(), WM_COMMAND, IDOK, 0);
        }
        return ::CallNextHookEx(s_hHook, nCode, wParam, lParam);
    }

    static HHOOK s_hHook;
    static bool s_bWhileTablesAreRead;

public:
    static bool s_bPressed;
};

HHOOK StopOnFirstProgress::s_hHook = NULL;
bool StopOnFirstProgress::s_bWhileTablesAreRead = false;
bool StopOnFirstProgress::s_bPressed = false;

// What the progress window looked like when the scan went on after the refused close.
struct ST_ProgressSeen
{
    bool bLooked = false;
    bool bVisible = false;
    bool bStopEnabled = false;
    // The Stop button is what lies under its own middle: nothing covers it.
    bool bStopOnTop = false;
    // It takes the keys.
    bool bActive = false;
    // While the refusal was shown, it lay above the main window, not hidden behind it, and owned the refusal.
    bool bAboveFrameDuringRefusal = false;
    bool bOwnsRefusal = false;
    bool bPainted = false;
};

// Closes the main window as the user does in the middle of a scan, with a click on the caption's close box, and
// answers the refusal, a real message box, with a click on its OK. At the next step of the scan it looks at the
// progress window and clicks its Stop.
class CloseDuringScan
{
public:
    explicit CloseDuringScan(ST_ProgressSeen& seen)
    {
        s_pSeen = &seen;
        s_nStep = 0;
        s_bRefused = false;
        s_hHook = ::SetWindowsHookExW(WH_CALLWNDPROC, OnCall, NULL, ::GetCurrentThreadId());
    }
    ~CloseDuringScan() { ::UnhookWindowsHookEx(s_hHook); }

private:
    static LRESULT CALLBACK OnCall(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const CWPSTRUCT* pCall = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (nCode == HC_ACTION && pCall->message == UWM_PROGRESS_STEP)
            OnStep();
        return ::CallNextHookEx(s_hHook, nCode, wParam, lParam);
    }

    static void OnStep()
    {
        CMainFrame* pFrame = ProgramHarness::Frame();
        if (++s_nStep == 2) {
            WhenMessageBoxShows([](HWND hBox) {
                SaveScreenshot(hBox, L"e2e_close_refused");
                CMainFrame* pShown = ProgramHarness::Frame();
                SaveScreenshot(pShown->GetSafeHwnd(), L"e2e_close_refused_main_window");
                HWND hProgress = pShown->GetProgressDialog()->GetSafeHwnd();
                s_pSeen->bAboveFrameDuringRefusal = IsAbove(hProgress, pShown->GetSafeHwnd());
                s_pSeen->bOwnsRefusal = ::GetWindow(hBox, GW_OWNER) == hProgress;
                HWND hOk = ::GetDlgItem(hBox, IDOK);
                CRect rect;
                ::GetClientRect(hOk, rect);
                PostClick(hOk, rect.CenterPoint());
                s_bRefused = true;
            });
            ClickCloseBox(pFrame);
            return;
        }
        if (!s_bRefused || s_pSeen->bLooked)
            return;
        // The scan goes on after the refusal: the progress window is there to stop it.
        s_pSeen->bLooked = true;
        CWnd* pProgress = pFrame->GetProgressDialog();
        CWnd* pStop = pProgress->GetDlgItem(IDCANCEL);
        pProgress->UpdateWindow();
        SaveScreenshot(pFrame->GetSafeHwnd(), L"e2e_progress_after_close_refused");
        s_pSeen->bVisible = pProgress->IsWindowVisible() != FALSE;
        s_pSeen->bStopEnabled = pStop->IsWindowEnabled() && pProgress->IsWindowEnabled();
        CRect rectStop;
        pStop->GetWindowRect(rectStop);
        s_pSeen->bStopOnTop = ::WindowFromPoint(rectStop.CenterPoint()) == pStop->GetSafeHwnd();
        s_pSeen->bActive = ::GetActiveWindow() == pProgress->GetSafeHwnd();
        // The window's own pixels: the white of its face around the controls.
        CRect rectClient;
        pProgress->GetClientRect(rectClient);
        s_pSeen->bPainted = ScreenImage(pProgress->GetSafeHwnd()).At(2, rectClient.bottom - 3) == RGB(255, 255, 255);
        CRect rect;
        pStop->GetClientRect(rect);
        PostClick(pStop->GetSafeHwnd(), rect.CenterPoint());
    }

    // Whether the first window lies above the second in the z-order (both shown).
    static bool IsAbove(HWND hWnd, HWND hOther)
    {
        if (!::IsWindowVisible(hWnd))
            return false;
        for (HWND hBelow = ::GetWindow(hWnd, GW_HWNDNEXT); hBelow != NULL; hBelow = ::GetWindow(hBelow, GW_HWNDNEXT)) {
            if (hBelow == hOther)
                return true;
        }
        return false;
    }

    // A click of the mouse on the caption's close box, as the user makes it: real input, which activates the frame
    // the way a posted close command does not.
    static void ClickCloseBox(CWnd* pFrame)
    {
        CRect rectFrame;
        pFrame->GetWindowRect(rectFrame);
        const int y = rectFrame.top + ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYCAPTION) / 2;
        for (int x = rectFrame.right - 1; x > rectFrame.right - 100; x--) {
            if (pFrame->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) {
                ::SetCursorPos(x - 3, y);
                INPUT click[2] = {};
                click[0].type = click[1].type = INPUT_MOUSE;
                click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
                click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
                ::SendInput(2, click, sizeof(INPUT));
                return;
            }
        }
        ADD_FAILURE() << "no close box in the caption";
    }

    static HHOOK s_hHook;
    static ST_ProgressSeen* s_pSeen;
    static int s_nStep;
    static bool s_bRefused;
};

HHOOK CloseDuringScan::s_hHook = NULL;
ST_ProgressSeen* CloseDuringScan::s_pSeen = nullptr;
int CloseDuringScan::s_nStep = 0;
bool CloseDuringScan::s_bRefused = false;

class ProgramOpen : public ProgramSuite<>
{
protected:
    static void SetUpTestSuite()
    {
        BeginSuite();
        s_bStarted = ProgramHarness::StartCancelled();
    }

    SourceChoice Choice(const std::wstring& mdfPath)
    {
        SourceChoice choice;
        choice.mdfPath = mdfPath;
        choice.tempFolder = m_dir.Path();
        return choice;
    }
    std::wstring Sample(const wchar_t* fileName) { return SampleChoice(fileName).mdfPath; }
    // A sample's first bytes, under a name of its own.
    std::wstring CutSample(const wchar_t* fileName, size_t nBytes)
    {
        std::vector<unsigned char> bytes = ReadWholeFile(TestMdfPath(fileName));
        bytes.resize(nBytes);
        const std::wstring path = m_dir.Path() + L"\\cut.mdf";
        WriteWholeFile(path, bytes);
        return path;
    }
    static bool TreeIsEmpty() { return ProgramHarness::Tree().GetCount() == 0; }
    // What the tree shows: the root and its categories with their counts.
    static std::vector<std::wstring> TreeShown()
    {
        CTreeCtrl& tree = ProgramHarness::Tree();
        std::vector<std::wstring> shown = ChildTexts(tree, NULL);
        if (tree.GetRootItem() != NULL) {
            const std::vector<std::wstring> categories = ChildTexts(tree, tree.GetRootItem());
            shown.insert(shown.end(), categories.begin(), categories.end());
        }
        return shown;
    }
    static std::wstring RootText()
    {
        CTreeCtrl& tree = ProgramHarness::Tree();
        return tree.GetRootItem() != NULL ? Wide(tree.GetItemText(tree.GetRootItem())) : L"";
    }
    // The program still opens a good file and lists its tables.
    void ExpectUsable()
    {
        ProgramHarness::Open(Choice(Sample(L"2000_pubs.mdf")));
        EXPECT_NE(nullptr, ProgramHarness::Item({L"Tables", L"dbo.authors"}));
        EXPECT_FALSE(g_processState.bBusy);
    }

    ScratchDir m_dir{L"e2p"};
};

TEST_F(ProgramOpen, CancelledAtStartTheWindowIsEmptyAndSaveFindsNoDatabase)
{
    EXPECT_TRUE(ProgramHarness::Frame()->IsZoomed());
    EXPECT_TRUE(TreeIsEmpty());
    ProgramHarness::Save(SaveChoice());
    EXPECT_EQ((std::vector<std::wstring>{kNoDatabase}), s_pServices->Texts());
}

TEST_F(ProgramOpen, StopDuringTheScanEmptiesTheWindowAndSaveFindsNoDatabase)
{
    s_pServices->answers = {IDYES};
    StopOnFirstProgress::s_bPressed = false;
    {
        StopOnFirstProgress stop;
        ProgramHarness::Open(Choice(Sample(L"2000_northwnd.mdf")));
    }
    EXPECT_TRUE(StopOnFirstProgress::s_bPressed);
    EXPECT_EQ((std::vector<std::wstring>{L"Do you really want to stop the current process?", kAborted}),
              s_pServices->Texts());
    EXPECT_TRUE(TreeIsEmpty());
    EXPECT_FALSE(g_processState.bBusy);
    s_pServices->messages.clear();
    ProgramHarness::Save(SaveChoice());
    EXPECT_EQ((std::vector<std::wstring>{kNoDatabase}), s_pServices->Texts());
    ExpectUsable();
}

// Stop while the tables are read after the scan ends that reading only: the database shows, and the open says that
// the tables it did not read are told when they are saved.
TEST_F(ProgramOpen, StopWhileTheTablesAreReadKeepsTheDatabase)
{
    s_pServices->answers = {IDYES};
    StopOnFirstProgress::s_bPressed = false;
    {
        StopOnFirstProgress stop(true);
        ProgramHarness::Open(Choice(Sample(L"2000_northwnd.mdf")));
    }
    EXPECT_TRUE(StopOnFirstProgress::s_bPressed);
    EXPECT_EQ((std::vector<std::wstring>{L"Do you really want to stop the current process?",
                                         L"Stop ended the reading of the tables before the last: what the others "
                                         L"lost is told when they are saved, in ErrorLog.txt."}),
              s_pServices->Texts());
    EXPECT_NE(nullptr, ProgramHarness::Item({L"Tables", L"dbo.Orders"}));
    EXPECT_FALSE(g_processState.bBusy);
}

TEST_F(ProgramOpen, ClosingDuringTheScanIsRefusedAndTheProgressWindowStaysToStopIt)
{
    // The refusal is the real message box; Stop's question is answered Yes.
    s_pServices->realBoxes = 1;
    s_pServices->answers = {IDYES};
    const std::vector<std::wstring> before = TreeShown();
    ST_ProgressSeen seen;
    {
        CloseDuringScan close(seen);
        ProgramHarness::Open(Choice(Sample(L"2000_northwnd.mdf")));
    }
    StopWatching();
    s_pServices->realBoxes = 0;
    EXPECT_EQ((std::vector<std::wstring>{L"Please, stop the current process.",
                                         L"Do you really want to stop the current process?", kAborted}),
              s_pServices->Texts());
    ASSERT_TRUE(seen.bLooked) << "the scan did not go on after the refusal";
    EXPECT_TRUE(seen.bAboveFrameDuringRefusal);
    EXPECT_TRUE(seen.bOwnsRefusal);
    EXPECT_TRUE(seen.bVisible);
    EXPECT_TRUE(seen.bStopEnabled);
    EXPECT_TRUE(seen.bStopOnTop);
    EXPECT_TRUE(seen.bActive);
    EXPECT_TRUE(seen.bPainted);
    EXPECT_TRUE(::IsWindow(ProgramHarness::Frame()->GetSafeHwnd()));
    EXPECT_EQ(before, TreeShown()) << "the database open before stays";
    ExpectUsable();
}

TEST_F(ProgramOpen, AVersionAutomaticDetectionRefusesIsChosenByHandOnThePageThatComesBackWithTheChoice)
{
    SourceChoice automatic = Choice(Sample(L"2019_Alloy_upgraded_from2012.mdf"));
    automatic.bAdvancedScan = true;
    const std::vector<std::wstring> before = TreeShown();
    ProgramHarness::Open(automatic);
    ASSERT_EQ(1u, s_pServices->Texts().size());
    EXPECT_EQ(0u, s_pServices->Texts()[0].find(L"SQL database version was not identified"));
    EXPECT_EQ(before, TreeShown());
    // The page comes back by itself once the command has returned, as the user left it, with the version to be
    // chosen by hand; this time it is.
    ST_ShownPage shown;
    SourceChoice byHand;
    byHand.nVersionRadio = 2;
    byHand.onShown = [&shown](CWnd& page) { shown = ReadPage(page); };
    ProgramHarness::AnswerSourceSelection(byHand);
    EXPECT_TRUE(PumpUntil([&before] { return !TreeIsEmpty() && TreeShown() != before; }, 20000));
    StopWatching();
    EXPECT_EQ(automatic.mdfPath, shown.mdfPath);
    EXPECT_EQ(automatic.tempFolder, shown.tempFolder);
    EXPECT_TRUE(shown.bAdvancedScan);
    EXPECT_FALSE(shown.bAutoDetect);
    EXPECT_TRUE(shown.bVersionRadiosEnabled);
    EXPECT_EQ(0, shown.nVersionRadio);
    EXPECT_EQ(0u, RootText().find(L"Sql MDF File("));
    EXPECT_NE(nullptr, ProgramHarness::Item({L"Tables"}));
}

TEST_F(ProgramOpen, AVersionChosenByHandWithoutItsCatalogBringsThePageBackForAnother)
{
    SourceChoice wrong = Choice(Sample(L"2008_northwnd.mdf"));
    wrong.nVersionRadio = 0;
    const std::vector<std::wstring> before = TreeShown();
    ProgramHarness::Open(wrong);
    ASSERT_EQ(1u, s_pServices->Texts().size());
    EXPECT_EQ(0u, s_pServices->Texts()[0].find(L"No system catalog of the selected SQL Server version was found"));
    EXPECT_EQ(before, TreeShown());
    ST_ShownPage shown;
    SourceChoice other;
    other.nVersionRadio = 2;
    other.onShown = [&shown](CWnd& page) { shown = ReadPage(page); };
    ProgramHarness::AnswerSourceSelection(other);
    EXPECT_TRUE(PumpUntil([] { return ProgramHarness::Item({L"Tables", L"dbo.Orders"}) != nullptr; }, 20000));
    StopWatching();
    EXPECT_EQ(wrong.mdfPath, shown.mdfPath);
    EXPECT_EQ(wrong.tempFolder, shown.tempFolder);
    EXPECT_FALSE(shown.bAdvancedScan);
    EXPECT_FALSE(shown.bAutoDetect);
    EXPECT_EQ(IDC_VERSION_2000, shown.nVersionRadio) << "the version that failed is shown";
    EXPECT_NE(nullptr, ProgramHarness::Item({L"Tables", L"dbo.Orders"}));
}

TEST_F(ProgramOpen, ACatalogWithoutObjectsOfAnyListedTypeFindsNoObject)
{
    // SQL Server 2000: every sysobjects record, wherever a copy of it lies (a record starts with status bytes
    // 0x30 0x00 and the fixed part's length, 42, whose high byte may be a sector's torn bits; it holds its two-letter
    // type at bytes 8 and 9) gets a type the tool does not list. The catalog is still found, and holds nothing to
    // show.
    const size_t kTypeOffset = 8;
    const unsigned char kRecordStart[] = {0x30, 0x00, 42};
    std::vector<unsigned char> bytes = ReadWholeFile(TestMdfPath(L"2000_pubs.mdf"));
    for (size_t at = 0; at + kTypeOffset + 2 < bytes.size(); at++) {
        unsigned char* p = &bytes[at];
        const bool bTypeText = isupper(p[kTypeOffset]) && (isupper(p[kTypeOffset + 1]) || p[kTypeOffset + 1] == ' ');
        if (bTypeText && std::equal(std::begin(kRecordStart), std::end(kRecordStart), p))
            p[kTypeOffset] = p[kTypeOffset + 1] = 'Z';
    }
    const std::wstring path = m_dir.Path() + L"\\typeless.mdf";
    WriteWholeFile(path, bytes);
    const std::vector<std::wstring> before = TreeShown();
    ProgramHarness::Open(Choice(path));
    EXPECT_EQ((std::vector<std::wstring>{L"No object(s) is found.\r\nEither the database is highly corrupted or you "
                                         L"have selected the \r\nwrong SQL version."}),
              s_pServices->Texts());
    EXPECT_EQ(before, TreeShown());
    ExpectUsable();
}

TEST_F(ProgramOpen, FilesThatAreNoDatabaseOrCutBeforeTheCatalogSaySoWhateverTheVersion)
{
    // Random bytes hold no version's catalog: neither the automatic detection nor a version chosen by hand sends
    // the user on to choose another version.
    std::vector<unsigned char> noise(40 * 8192);
    std::mt19937 random(34);
    for (unsigned char& byte : noise)
        byte = static_cast<unsigned char>(random());
    const std::wstring noisePath = m_dir.Path() + L"\\noise.mdf";
    WriteWholeFile(noisePath, noise);
    const std::wstring cutPath = CutSample(L"2000_pubs.mdf", 8 * 8192 + 100);
    const std::vector<std::wstring> before = TreeShown();
    for (const std::wstring& path : {noisePath, cutPath}) {
        for (int nVersionRadio : {-1, 0, 2}) {
            SCOPED_TRACE(Narrow(path) + " version radio " + std::to_string(nVersionRadio));
            s_pServices->messages.clear();
            SourceChoice choice = Choice(path);
            choice.nVersionRadio = nVersionRadio;
            ProgramHarness::Open(choice);
            EXPECT_EQ((std::vector<std::wstring>{NoCatalog(path)}), s_pServices->Texts());
            EXPECT_EQ(before, TreeShown());
            MSG msg;
            EXPECT_FALSE(::PeekMessage(&msg, ProgramHarness::Frame()->GetSafeHwnd(), UWM_OPEN_DATABASE,
                                       UWM_OPEN_DATABASE, PM_NOREMOVE))
                << "the page would come back";
        }
    }
    ExpectUsable();
}

// After an open that shows no database the next Open offers the same file, folder, scan mode and version choice,
// to be tried again or changed; after one that shows a database the page starts afresh.
TEST_F(ProgramOpen, AFailedOpenIsOfferedAgainWithThePathAndTheVersionChoice)
{
    const std::wstring cutPath = CutSample(L"2000_pubs.mdf", 8 * 8192 + 100);
    const struct
    {
        int nVersionRadio;
        bool bAdvancedScan;
        int nShownRadio;
    } cases[] = {{0, true, IDC_VERSION_2000},
                 // The radio checked before stays as the user left it, unused under automatic detection.
                 {-1, false, IDC_VERSION_2000},
                 {1, false, IDC_VERSION_2005}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.nVersionRadio);
        s_pServices->messages.clear();
        SourceChoice choice = Choice(cutPath);
        choice.nVersionRadio = test.nVersionRadio;
        choice.bAdvancedScan = test.bAdvancedScan;
        ProgramHarness::Open(choice);
        EXPECT_EQ((std::vector<std::wstring>{NoCatalog(cutPath)}), s_pServices->Texts());
        ST_ShownPage shown;
        SourceChoice look;
        look.bCancel = true;
        look.onShown = [&shown](CWnd& page) { shown = ReadPage(page); };
        ProgramHarness::Open(look);
        EXPECT_EQ(cutPath, shown.mdfPath);
        EXPECT_EQ(choice.tempFolder, shown.tempFolder);
        EXPECT_EQ(test.bAdvancedScan, shown.bAdvancedScan);
        EXPECT_EQ(test.nVersionRadio < 0, shown.bAutoDetect);
        EXPECT_EQ(test.nVersionRadio >= 0, shown.bVersionRadiosEnabled);
        EXPECT_EQ(test.nShownRadio, shown.nVersionRadio);
    }
    ExpectUsable();
    ST_ShownPage shown;
    SourceChoice look;
    look.bCancel = true;
    look.onShown = [&shown](CWnd& page) { shown = ReadPage(page); };
    ProgramHarness::Open(look);
    EXPECT_EQ(L"", shown.mdfPath);
    EXPECT_TRUE(shown.bAutoDetect);
    EXPECT_NE(nullptr, ProgramHarness::Item({L"Tables", L"dbo.authors"}));
}

TEST_F(ProgramOpen, WhatCouldNotBeReadIsCountedForTheUser)
{
    // The first page of SQL Server 2000's syscomments (object id 6) claims more slots than a page holds: the scan
    // skips it, reads everything else, and says so.
    const size_t kPage = 8192, kSlotCountOffset = 22, kObjectIdOffset = 24;
    std::vector<unsigned char> bytes = ReadWholeFile(TestMdfPath(L"2000_pubs.mdf"));
    for (size_t page = 0; page + kPage <= bytes.size(); page += kPage) {
        unsigned char* p = &bytes[page];
        if (p[1] == 1 && p[kObjectIdOffset] == 6 && p[kObjectIdOffset + 1] == 0 && p[kObjectIdOffset + 2] == 0 &&
            p[kObjectIdOffset + 3] == 0) {
            p[kSlotCountOffset] = p[kSlotCountOffset + 1] = 0xFF;
            break;
        }
    }
    const std::wstring path = m_dir.Path() + L"\\damaged.mdf";
    WriteWholeFile(path, bytes);
    ProgramHarness::Open(Choice(path));
    ASSERT_EQ(1u, s_pServices->Texts().size());
    EXPECT_EQ(L"Some parts of the file could not be read:\r\n"
              L"damaged.mdf:  1 page skipped (page 53): its slot count is damaged\r\n"
              L"Everything else was recovered.",
              s_pServices->Texts()[0]);
    EXPECT_NE(nullptr, ProgramHarness::Item({L"Tables", L"dbo.authors"}));
}

// The first data page of 2008_northwnd's Order Details (261 of its 2,155 rows) overwritten whole, or only its
// header randomised, in Standard and Advanced Scan, with "Consider all pages as corrupted" on and off: the open says
// what the table lost with the very lines its save then logs, and the table's record count line says it too.
struct ST_DamagedPageCase
{
    bool bHeaderOnly;
    bool bAdvancedScan;
    bool bAllPagesCorrupted;
};

std::vector<std::wstring> LinesAbout(const std::wstring& text, const std::wstring& table)
{
    std::vector<std::wstring> lines;
    for (size_t nStart = 0; nStart < text.size();) {
        size_t nEnd = text.find(L"\r\n", nStart);
        if (nEnd == std::wstring::npos)
            nEnd = text.size();
        const std::wstring line = text.substr(nStart, nEnd - nStart);
        if (line.compare(0, table.size() + 3, table + L":  ") == 0)
            lines.push_back(line);
        nStart = nEnd + 2;
    }
    return lines;
}

// Where in 2008_northwnd the first data page of Order Details starts: the page that holds its first record (OrderID
// 10248, ProductID 11, UnitPrice 14.0000, Quantity 12); 0 when there is none.
size_t FirstOrderDetailsPage(const std::vector<unsigned char>& bytes)
{
    const size_t kPage = 8192;
    const unsigned char kFirstRecord[] = {0x08, 0x28, 0, 0, 0x0b, 0, 0, 0, 0xe0, 0x22, 0x02, 0, 0, 0, 0, 0, 0x0c, 0};
    const auto found = std::search(bytes.begin(), bytes.end(), std::begin(kFirstRecord), std::end(kFirstRecord));
    return found == bytes.end() ? 0 : static_cast<size_t>(found - bytes.begin()) / kPage * kPage;
}

TEST_F(ProgramOpen, AnOverwrittenDataPageIsToldAtTheOpenWithTheFiguresItsSaveLogs)
{
    const size_t kPage = 8192;
    std::vector<unsigned char> sample = ReadWholeFile(TestMdfPath(L"2008_northwnd.mdf"));
    const size_t nPageStart = FirstOrderDetailsPage(sample);
    ASSERT_NE(0u, nPageStart);
    const bool bOptionBefore = ProgramHarness::Frame()->GetAllPagesCorruptedOption() != 0;
    const std::wstring table = L"dbo.Order Details";
    bool bAnyLoss = false;
    int nCase = 0;
    for (const ST_DamagedPageCase c : {ST_DamagedPageCase{false, false, true}, ST_DamagedPageCase{false, true, true},
                                       ST_DamagedPageCase{false, false, false}, ST_DamagedPageCase{false, true, false},
                                       ST_DamagedPageCase{true, false, true}, ST_DamagedPageCase{true, true, true},
                                       ST_DamagedPageCase{true, false, false}, ST_DamagedPageCase{true, true, false}}) {
        SCOPED_TRACE(std::string(c.bHeaderOnly ? "header randomised" : "page overwritten") +
                     (c.bAdvancedScan ? ", Advanced Scan" : ", Standard Scan") +
                     (c.bAllPagesCorrupted ? ", all pages as corrupted" : ", page ids checked"));
        std::vector<unsigned char> bytes = sample;
        std::mt19937 random(c.bHeaderOnly ? 96 : 8192);
        for (size_t i = 0; i < (c.bHeaderOnly ? 96 : kPage); i++)
            bytes[nPageStart + i] = static_cast<unsigned char>(random());
        // A file of its own each time: the database open holds the one before.
        const std::wstring path =
            m_dir.Path() + L"\\damaged_order_details_" + std::to_wstring(nCase++) + L".mdf";
        WriteWholeFile(path, bytes);
        if ((ProgramHarness::Frame()->GetAllPagesCorruptedOption() != 0) != c.bAllPagesCorrupted) {
            WhenWindowShows(L"Options", [](HWND hDialog) {
                ::SendMessage(::GetDlgItem(hDialog, IDC_ALL_PAGES_CORRUPTED), BM_CLICK, 0, 0);
                ::SendMessage(hDialog, WM_COMMAND, IDOK, 0);
            });
            ProgramHarness::Frame()->SendMessage(WM_COMMAND, ID_TOOLS_OPTIONS);
            ASSERT_EQ(c.bAllPagesCorrupted, ProgramHarness::Frame()->GetAllPagesCorruptedOption() != 0);
        }
        s_pServices->messages.clear();
        SourceChoice choice = Choice(path);
        choice.bAdvancedScan = c.bAdvancedScan;
        ProgramHarness::Open(choice);
        const std::vector<std::wstring> texts = s_pServices->Texts();
        const std::vector<std::wstring> opened = texts.empty() ? std::vector<std::wstring>() : LinesAbout(texts[0], table);
        bAnyLoss = bAnyLoss || !opened.empty();
        if (!c.bHeaderOnly) {
            // A page of garbage: its rows are lost, and the open says so, naming the table.
            ASSERT_EQ(1u, texts.size());
            EXPECT_FALSE(opened.empty()) << Narrow(texts[0]);
        }

        // The table's record count line tells its loss, in the figures of those lines.
        HTREEITEM hTable = ProgramHarness::Item({L"Tables", table});
        ASSERT_NE(nullptr, hTable);
        ProgramHarness::ClickLabel(hTable);
        CCorvaneRightListView& view = *ProgramHarness::Frame()->GetListView();
        EXPECT_TRUE(PumpUntil([&] { return view.GetListCtrl().GetItemCount() == 1000; }));
        const std::wstring label = Wide(view.GetRecordLabel());
        EXPECT_EQ(0u, label.find(L"1000 (1 - 1000) Records")) << Narrow(label);
        EXPECT_EQ(!opened.empty(), label.find(L"; lost in the file: ") != std::wstring::npos) << Narrow(label);
        for (const std::wstring& line : opened) {
            // "dbo.Order Details:  261 row(s) lost: ..."
            const size_t nLost = line.find(L" row(s) lost");
            if (nLost == std::wstring::npos)
                continue;
            const size_t nCount = line.rfind(L' ', nLost - 1) + 1;
            const std::wstring rows = line.substr(nCount, nLost - nCount);
            EXPECT_NE(std::wstring::npos, label.find(rows + (rows == L"1" ? L" row lost" : L" rows lost")))
                << Narrow(label) << " / " << Narrow(line);
        }
        // A page of garbage loses its 261 rows, no more and no fewer.
        if (!c.bHeaderOnly) {
            EXPECT_NE(std::wstring::npos, label.find(L"261 rows lost")) << Narrow(label);
        }
        SaveScreenshot(ProgramHarness::Frame()->GetSafeHwnd(), L"e2e_damaged_order_details");

        // The save of the table logs the very lines the open showed.
        ProgramHarness::UncheckAll();
        ProgramHarness::ClickCheckBox(hTable);
        ScratchDir saves(L"e2d");
        SaveChoice intoFolder;
        intoFolder.batchFolder = saves.Path();
        const std::wstring completion = ProgramHarness::Save(intoFolder);
        EXPECT_EQ(opened, LinesAbout(completion, table)) << Narrow(completion);
    }
    EXPECT_TRUE(bAnyLoss);
    if ((ProgramHarness::Frame()->GetAllPagesCorruptedOption() != 0) != bOptionBefore) {
        WhenWindowShows(L"Options", [](HWND hDialog) {
            ::SendMessage(::GetDlgItem(hDialog, IDC_ALL_PAGES_CORRUPTED), BM_CLICK, 0, 0);
            ::SendMessage(hDialog, WM_COMMAND, IDOK, 0);
        });
        ProgramHarness::Frame()->SendMessage(WM_COMMAND, ID_TOOLS_OPTIONS);
    }
}

// A file another program holds open without sharing it: the message names the file and gives the system's reason.
TEST_F(ProgramOpen, AFileHeldByAnotherProgramIsRefusedWithTheSystemsReason)
{
    const std::wstring path = Sample(L"2000_pubs.mdf");
    HANDLE hHeld = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hHeld);
    ProgramHarness::Open(Choice(path));
    ::CloseHandle(hHeld);
    EXPECT_EQ((std::vector<std::wstring>{L"Unable to open source file, Make sure that file is not shared: " + path +
                                         L"\r\n" + Wide(SystemMessageText(ERROR_SHARING_VIOLATION))}),
              s_pServices->Texts());
}

// With the boot page zeroed the version comes from the catalog: the open says that, in words, and not "0 page(s)".
TEST_F(ProgramOpen, AZeroedBootPageIsNamedAtTheOpen)
{
    const size_t kPage = 8192, kBootPage = 9;
    std::vector<unsigned char> bytes = ReadWholeFile(TestMdfPath(L"2008_northwnd.mdf"));
    std::fill(bytes.begin() + kBootPage * kPage, bytes.begin() + (kBootPage + 1) * kPage, 0);
    const std::wstring path = m_dir.Path() + L"\\zeroed_boot_page.mdf";
    WriteWholeFile(path, bytes);
    ProgramHarness::Open(Choice(path));
    ASSERT_EQ(1u, s_pServices->Texts().size());
    const std::wstring text = s_pServices->Texts()[0];
    EXPECT_NE(std::wstring::npos, text.find(L"zeroed_boot_page.mdf:  the boot page is damaged")) << Narrow(text);
    EXPECT_EQ(std::wstring::npos, text.find(L"0 page(s)")) << Narrow(text);
    EXPECT_NE(nullptr, ProgramHarness::Item({L"Tables", L"dbo.Orders"}));
}

// Every page of Order Details destroyed: the open names the table whose rows could not be found.
TEST_F(ProgramOpen, ATableWithoutAnyPageLeftIsNamedAtTheOpen)
{
    const size_t kPage = 8192;
    std::vector<unsigned char> bytes = ReadWholeFile(TestMdfPath(L"2008_northwnd.mdf"));
    const size_t nFirst = FirstOrderDetailsPage(bytes);
    ASSERT_NE(0u, nFirst);
    // Its pages carry the first page's allocation unit in their headers (object id at 24, index id at 6).
    const std::vector<unsigned char> unit(bytes.begin() + nFirst + 24, bytes.begin() + nFirst + 28);
    const std::vector<unsigned char> index(bytes.begin() + nFirst + 6, bytes.begin() + nFirst + 8);
    size_t nDestroyed = 0;
    for (size_t page = 0; page + kPage <= bytes.size(); page += kPage) {
        if (bytes[page + 1] == 1 && std::equal(unit.begin(), unit.end(), bytes.begin() + page + 24) &&
            std::equal(index.begin(), index.end(), bytes.begin() + page + 6)) {
            std::fill(bytes.begin() + page, bytes.begin() + page + kPage, 0xA5);
            nDestroyed++;
        }
    }
    EXPECT_EQ(9u, nDestroyed);
    const std::wstring path = m_dir.Path() + L"\\no_order_details.mdf";
    WriteWholeFile(path, bytes);
    ProgramHarness::Open(Choice(path));
    ASSERT_EQ(1u, s_pServices->Texts().size());
    const std::wstring text = s_pServices->Texts()[0];
    EXPECT_NE(std::wstring::npos, text.find(L"Order Details")) << Narrow(text);
    EXPECT_EQ(std::wstring::npos, text.find(L"rows of 1 table(s)")) << Narrow(text);
}

// The pages of 2008_northwnd's allocation catalog (sysallocunits, object 7) zeroed: the catalog still lists the
// tables with their row counts, but no catalog row places a page in a table. The 11 tables with rows are placed by
// the shape of their records, and the message names them as tables whose rows may belong to another table; the 2
// the catalog counts without rows lost nothing and are not counted.
TEST_F(ProgramOpen, TablesPlacedByTheirRecordsAreNamedForTheUser)
{
    const size_t kPage = 8192, kObjectIdOffset = 24;
    std::vector<unsigned char> bytes = ReadWholeFile(TestMdfPath(L"2008_northwnd.mdf"));
    for (size_t page = 0; page + kPage <= bytes.size(); page += kPage) {
        const unsigned char* p = &bytes[page];
        if (p[1] == 1 && p[kObjectIdOffset] == 7 && p[kObjectIdOffset + 1] == 0 && p[kObjectIdOffset + 2] == 0 &&
            p[kObjectIdOffset + 3] == 0)
            memset(&bytes[page], 0, kPage);
    }
    const std::wstring path = m_dir.Path() + L"\\no_allocation_catalog.mdf";
    WriteWholeFile(path, bytes);
    ProgramHarness::Open(Choice(path));
    ASSERT_EQ(1u, s_pServices->Texts().size());
    const std::wstring text = s_pServices->Texts()[0];
    // Named once, together: no line of their own, and none of them lost rows.
    EXPECT_EQ(0u, text.find(L"Some parts of the file could not be read:\r\nEverything else was recovered.\r\n"))
        << Narrow(text);
    EXPECT_NE(std::wstring::npos, text.find(L"they were found by the shape of their records and may belong to another "
                                            L"table: dbo."))
        << Narrow(text);
    for (const wchar_t* pszTable : {L"dbo.Orders", L"dbo.Categories", L"dbo.Territories"})
        EXPECT_NE(std::wstring::npos, text.find(pszTable)) << Narrow(text);
    EXPECT_EQ(std::wstring::npos, text.find(L"CustomerDemographics")) << Narrow(text);
    EXPECT_NE(nullptr, ProgramHarness::Item({L"Tables", L"dbo.Orders"}));
}

// The database open stays, tree, engine and temporary files, when the next open shows none: a file that is no
// database, then a scan the user stops, both with their temporary files in the same place. A good open there then
// replaces it, and its folder goes.
TEST_F(ProgramOpen, AFailedOrStoppedOpenKeepsTheOpenDatabaseUsable)
{
    ScratchDir place(L"e2k");
    auto choiceIn = [&](const std::wstring& path) {
        SourceChoice choice = Choice(path);
        choice.tempFolder = place.Path();
        return choice;
    };
    ProgramHarness::Open(choiceIn(Sample(L"2000_pubs.mdf")));
    ASSERT_NE(nullptr, ProgramHarness::Item({L"Tables", L"dbo.authors"}));
    const std::wstring root = place.Path() + L"\\CorvaneTempData";
    ASSERT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW((root + L"\\COLUMNINFO").c_str()));
    const std::vector<std::wstring> before = TreeShown();
    CMainFrame* pFrame = ProgramHarness::Frame();
    const CCorvaneSQLParser* pEngine = pFrame->GetEngine();

    std::vector<unsigned char> noise(40 * 8192);
    std::mt19937 random(35);
    for (unsigned char& byte : noise)
        byte = static_cast<unsigned char>(random());
    const std::wstring noisePath = m_dir.Path() + L"\\noise.mdf";
    WriteWholeFile(noisePath, noise);
    s_pServices->messages.clear();
    ProgramHarness::Open(choiceIn(noisePath));
    EXPECT_EQ((std::vector<std::wstring>{NoCatalog(noisePath)}), s_pServices->Texts());
    EXPECT_EQ(before, TreeShown());

    s_pServices->messages.clear();
    s_pServices->answers = {IDYES};
    StopOnFirstProgress::s_bPressed = false;
    {
        StopOnFirstProgress stop;
        ProgramHarness::Open(choiceIn(Sample(L"2000_northwnd.mdf")));
    }
    EXPECT_TRUE(StopOnFirstProgress::s_bPressed);
    EXPECT_EQ((std::vector<std::wstring>{L"Do you really want to stop the current process?", kAborted}),
              s_pServices->Texts());

    EXPECT_EQ(before, TreeShown());
    EXPECT_EQ(pEngine, pFrame->GetEngine());
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW((root + L"\\COLUMNINFO").c_str()));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW((root + L"_next").c_str())) << "the refused scan's folder";
    // Its tables are still shown when clicked, and it is still saved.
    ProgramHarness::ClickLabel(ProgramHarness::Item({L"Tables", L"dbo.authors"}));
    EXPECT_TRUE(PumpUntil([pFrame] { return pFrame->GetListCtrl()->GetItemCount() == 23 && !g_processState.bBusy; }));
    ProgramHarness::UncheckAll();
    ProgramHarness::ClickCheckBox(ProgramHarness::Item({L"Tables", L"dbo.jobs"}));
    ScratchDir saves(L"e2j");
    s_pServices->messages.clear();
    EXPECT_NE(L"", ProgramHarness::SaveIntoFolder(saves.Path()));

    s_pServices->messages.clear();
    ProgramHarness::Open(choiceIn(Sample(L"2005_pubs.mdf")));
    EXPECT_TRUE(s_pServices->Texts().empty());
    EXPECT_NE(nullptr, ProgramHarness::Item({L"Tables", L"dbo.authors"}));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(root.c_str()));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW((root + L"_next\\COLUMNINFO").c_str()));
}

TEST_F(ProgramOpen, ASecondOpenDeletesTheFirstDatabasesTemporaryFolder)
{
    ScratchDir first(L"e2a");
    SourceChoice choice = Choice(Sample(L"2000_pubs.mdf"));
    choice.tempFolder = first.Path();
    ProgramHarness::Open(choice);
    const std::wstring firstRoot = first.Path() + L"\\CorvaneTempData";
    ASSERT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW((firstRoot + L"\\COLUMNINFO").c_str()));
    ProgramHarness::Open(Choice(Sample(L"2005_pubs.mdf")));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW((firstRoot + L"\\COLUMNINFO").c_str()));
    EXPECT_NE(nullptr, ProgramHarness::Item({L"Tables", L"dbo.authors"}));
    // SQL Server 2005: the user types are the rows of sys.sysscalartypes, the built-in types left out.
    CListCtrl& list = *ProgramHarness::Frame()->GetListCtrl();
    EXPECT_EQ((std::vector<std::wstring>{L"empid", L"id", L"tid"}), SortedColumnTexts(list, L"name"));
}

} // namespace
