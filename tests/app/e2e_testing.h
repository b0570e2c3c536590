// Helpers of the program's end-to-end tests: the real application object started as the program starts it, with
// the source selection, the migration dialog and the completion window answered as a user answers them once they
// show. Message boxes, choosers and links go through a RecordingServices that the harness puts in place.
//   E2EApp            - the program's application object, with OLE's start-up replaceable
//   SourceChoice      - what the user types and picks in "Select SQL Database"
//   ProgramHarness    - one running program per test program: started once, closed at the end
//   SaveChoice        - the destination picked in "Migration Options"
//   ProgramSuite      - a test suite around one running program, with the services of its choice in place
#pragma once
#include "MainFrame.h"
#include "TarnwickApp.h"
#include "afx_testing.h"
#include "app_testing.h"
#include "frame_testing.h"
#include "testing_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class E2EApp : public CTarnwickApp
{
public:
    bool bFailOle = false;

protected:
    BOOL InitializeOle() override { return bFailOle ? FALSE : CTarnwickApp::InitializeOle(); }
};

struct SourceChoice
{
    // Empty: what the page shows is kept.
    std::wstring mdfPath;
    std::wstring tempFolder;
    // -1 automatic detection; else the radio of the version chosen by hand.
    int nVersionRadio = -1;
    bool bAdvancedScan = false;
    bool bCancel = false;
    // Runs first, as the user looks at the page.
    std::function<void(CWnd&)> onShown;
};

struct SaveChoice
{
    // A folder: the batch-file destination, chosen with the mouse and the folder browsed to; empty: the live target,
    // reached through the recording seam.
    std::wstring batchFolder;
    // The folder typed into its box instead of browsed to.
    bool bTypeFolder = false;
    bool bCancel = false;
    // Runs once the dialog has closed with OK, before the save begins.
    std::function<void()> afterConfirm;
};

// The completion text of a save into script files without a failure: the success and the folder that holds them.
std::wstring SavedIntoText(const std::wstring& outputFolder);

class ProgramHarness
{
public:
    // The program's application object; AfxWinInit once.
    static E2EApp& App();
    // The main frame, once started.
    static CMainFrame* Frame();

    // Answers the next "Select SQL Database" as the choice says, once it shows.
    static void AnswerSourceSelection(const SourceChoice& choice);
    // The whole start-up, the source selection answered inside it. The result of the application's start-up.
    static BOOL Start(const SourceChoice& choice);
    // The start-up with the source selection cancelled: the empty main window.
    static BOOL StartCancelled();
    // File > Open with the source selection answered.
    static void Open(const SourceChoice& choice);

    // The save command (Ctrl+S) with the migration dialog and then the completion window answered; the text the
    // completion window showed (empty when it did not show).
    static std::wstring Save(const SaveChoice& choice);
    // A save into script files under the folder that ends with the success text; the output folder it made (empty,
    // with the test failed, otherwise).
    static std::wstring SaveIntoFolder(const std::wstring& folder);

    // Closes the program as the user does, confirming, and forgets the quit message the closing posts.
    static void Close();

    // The tree of the frame, and an item by the texts from the category down ("Tables", "dbo.authors").
    static CTreeCtrl& Tree();
    static HTREEITEM Item(const std::vector<std::wstring>& fromCategory);
    // A click on the item's check box or label, as the mouse makes it.
    static void ClickCheckBox(HTREEITEM hItem);
    // Nothing checked, through the root's check box (which sets the whole tree to the opposite of its own state).
    static void UncheckAll();
    static void ClickLabel(HTREEITEM hItem);
};

// A suite of tests around one running program: the derived suite's SetUpTestSuite calls BeginSuite and starts the
// program as it likes (setting s_bStarted); the program is closed, confirming, when the suite ends.
template <class Services = RecordingServices>
class ProgramSuite : public ::testing::Test
{
protected:
    static void BeginSuite()
    {
        s_pServices = new Services;
        s_pPrevious = SetAppServices(s_pServices);
        s_pDir = new ScratchDir(L"e2e");
    }
    static void TearDownTestSuite()
    {
        s_pServices->answers.assign(1, IDYES);
        ProgramHarness::Close();
        SetAppServices(s_pPrevious);
        delete s_pServices;
        delete s_pDir;
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_bStarted);
        ASSERT_NE(nullptr, ProgramHarness::Frame());
        s_pServices->messages.clear();
        s_pServices->answers.clear();
    }
    // A copy of a sample in the suite's folder, and the choice that opens it with temporary files there.
    static SourceChoice SampleChoice(const wchar_t* fileName)
    {
        const std::wstring source = s_pDir->Path() + L"\\source";
        ::CreateDirectoryW(source.c_str(), nullptr);
        SourceChoice choice;
        choice.mdfPath = CopyTestMdf(fileName, source);
        choice.tempFolder = s_pDir->Path();
        return choice;
    }

    static Services* s_pServices;
    static CAppServices* s_pPrevious;
    static ScratchDir* s_pDir;
    static BOOL s_bStarted;
};

template <class Services> Services* ProgramSuite<Services>::s_pServices = nullptr;
template <class Services> CAppServices* ProgramSuite<Services>::s_pPrevious = nullptr;
template <class Services> ScratchDir* ProgramSuite<Services>::s_pDir = nullptr;
template <class Services> BOOL ProgramSuite<Services>::s_bStarted = FALSE;

// The only output folder made under a saving folder.
std::wstring OnlySubfolder(const std::wstring& folder);
// The texts of a report list's column (found by its header text), sorted.
std::vector<std::wstring> SortedColumnTexts(CListCtrl& list, const std::wstring& column);
