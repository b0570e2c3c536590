// The modeless windows of long operations: the scan progress (stage texts, Stop and its question, the timer that
// hides it), the saving animation window (its clip, Stop and its timer) and the temp-cleaning notice.
#include "DlgListFillProgress.h"
#include "DlgProgress.h"
#include "DlgTempClean.h"
#include "ProcessState.h"
#include "afx_testing.h"
#include "app_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>

static CWinApp s_progressApp(_T("AppProgressTests"));
DECLARE_TEST_APPLICATION(s_progressApp);

namespace {

const wchar_t kStopQuestion[] = L"Do you really want to stop the current process?";

class ProgressTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateFrame(CRect(0, 0, 640, 480)));
        g_processState = ST_ProcessState();
    }
    void TearDown() override { g_processState = ST_ProcessState(); }

    RecordingServices services;
    ServicesScope servicesScope{services};
    TestMainWindow frame;
    MainWindowScope mainScope{frame};
};

TEST_F(ProgressTest, ScanProgressStartsHiddenWithItsCaptionAndShowsTheStagesInTurn)
{
    CDlgProgress dialog;
    ASSERT_TRUE(dialog.CreateHidden(&frame));
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_EQ(dialog.GetParent(), &frame);
    EXPECT_EQ(Wide(WindowText(dialog.m_hWnd)), L" Please wait while the current process finishes\x2026");

    dialog.GetProgressBar().SetRange32(0, 10);
    dialog.GetProgressBar().SetPos(7);
    dialog.BeginStages();
    EXPECT_EQ(dialog.GetProgressBar().GetPos(), 0);
    EXPECT_EQ(Wide(ItemText(dialog, IDC_PROGRESS_TEXT)), L"Retrieving database objects");
    const wchar_t* expected[] = {L"Retrieving database objects", L"Retrieving columns information",
                                 L"Retrieving database objects"};
    for (const wchar_t* text : expected) {
        dialog.ShowNextStage();
        EXPECT_EQ(Wide(ItemText(dialog, IDC_PROGRESS_TEXT)), text);
    }

    dialog.ShowWindow(SW_SHOWNOACTIVATE);
    PumpFor(50);
    SaveScreenshot(dialog.m_hWnd, L"progress");
    dialog.DestroyWindow();
}

HWND g_hBar;
int g_nBarMoves;

LRESULT CALLBACK CountBarMoves(int nCode, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT* pCall = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pCall->hwnd == g_hBar &&
        (pCall->message == PBM_DELTAPOS || pCall->message == PBM_SETPOS || pCall->message == PBM_STEPIT))
        g_nBarMoves++;
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

// The scan steps once per catalog row, thousands of times a second: the bar gathers the steps and moves at most once
// an interval, and none is lost.
TEST_F(ProgressTest, ScanProgressGathersQuickStepsAndCatchesUpWithThem)
{
    CDlgProgress dialog;
    ASSERT_TRUE(dialog.CreateHidden(&frame));
    dialog.ShowWindow(SW_SHOWNOACTIVATE);
    CProgressCtrl& bar = dialog.GetProgressBar();
    dialog.BeginStages();
    dialog.BeginStage(0, 100000);
    EXPECT_EQ(Wide(ItemText(dialog, IDC_PROGRESS_TEXT)), L"Retrieving database objects");
    int nLow = -1, nHigh = -1;
    bar.GetRange(nLow, nHigh);
    EXPECT_EQ(nHigh, 100000);
    EXPECT_EQ(bar.GetPos(), 0);

    g_hBar = bar.GetSafeHwnd();
    g_nBarMoves = 0;
    HHOOK hHook = ::SetWindowsHookEx(WH_CALLWNDPROC, CountBarMoves, NULL, ::GetCurrentThreadId());
    const DWORD dwStart = ::GetTickCount();
    int nSteps = 0;
    for (; nSteps < 5000; nSteps++)
        dialog.Step();
    const DWORD dwElapsed = ::GetTickCount() - dwStart;
    ::UnhookWindowsHookEx(hHook);
    EXPECT_LE(g_nBarMoves, static_cast<int>(dwElapsed / CDlgProgress::kBarMoveInterval) + 1) << dwElapsed << " ms";
    EXPECT_LE(bar.GetPos(), nSteps);

    // Steps that keep coming move the bar to all of them once the interval has passed.
    const DWORD dwLimit = ::GetTickCount() + 5000;
    while (bar.GetPos() != nSteps && ::GetTickCount() < dwLimit) {
        ::Sleep(1);
        dialog.Step();
        nSteps++;
    }
    EXPECT_EQ(bar.GetPos(), nSteps);

    // The next stage starts from its low end with nothing carried over.
    dialog.Step();
    dialog.BeginStage(5, 9);
    EXPECT_EQ(Wide(ItemText(dialog, IDC_PROGRESS_TEXT)), L"Retrieving columns information");
    EXPECT_EQ(bar.GetPos(), 5);
    dialog.DestroyWindow();
}

// Stop asks first; only Yes asks the frame to abort, and the window closes when the frame agreed.
struct StopCase
{
    const char* name;
    int answer;
    LRESULT frameAnswer;
    int expectedAborts;
    bool expectedVisible;
};

class StopTest : public ProgressTest, public ::testing::WithParamInterface<StopCase>
{
};

template <class Dialog>
void CheckStop(Dialog& dialog, TestMainWindow& frame, RecordingServices& services, const StopCase& c, int nButton)
{
    ASSERT_TRUE(dialog.CreateHidden(&frame));
    dialog.ShowWindow(SW_SHOWNOACTIVATE);
    services.answers = {c.answer};
    frame.abortAnswer = c.frameAnswer;
    ClickButton(dialog, nButton);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, kStopQuestion);
    EXPECT_EQ(services.messages[0].nType & MB_TYPEMASK, (UINT)MB_YESNO);
    EXPECT_EQ(frame.abortRequests, c.expectedAborts);
    EXPECT_EQ(dialog.IsWindowVisible() != FALSE, c.expectedVisible);
    dialog.DestroyWindow();
}

TEST_P(StopTest, ScanProgress)
{
    CDlgProgress dialog;
    CheckStop(dialog, frame, services, GetParam(), IDCANCEL);
}

TEST_P(StopTest, SavingAnimation)
{
    CDlgListFillProgress dialog;
    CheckStop(dialog, frame, services, GetParam(), IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(Answers, StopTest,
                         ::testing::Values(StopCase{"No", IDNO, 1, 0, true}, StopCase{"Yes", IDYES, 1, 1, false},
                                           StopCase{"YesRefusedByFrame", IDYES, 0, 1, true}),
                         [](const ::testing::TestParamInfo<StopCase>& info) { return info.param.name; });

TEST_F(ProgressTest, EnterAndEscapeInTheScanProgressAreStopToo)
{
    CDlgProgress dialog;
    ASSERT_TRUE(dialog.CreateHidden(&frame));
    dialog.ShowWindow(SW_SHOW);
    services.answers = {IDNO, IDYES};
    PressKey(dialog.GetDlgItem(IDCANCEL)->m_hWnd, VK_RETURN);
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(dialog.IsWindowVisible());
    PressKey(dialog.GetDlgItem(IDCANCEL)->m_hWnd, VK_ESCAPE);
    EXPECT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(frame.abortRequests, 1);
    EXPECT_FALSE(dialog.IsWindowVisible());
    dialog.DestroyWindow();
}

// One tick of the hiding timer, by the state of the operation and the frame.
struct TickCase
{
    BYTE bBusy, bSaving, bPreviewing;
    bool frameVisible;
    bool dialogVisible;
    bool expectedVisible;
};

void Tick(CDialog& dialog, UINT_PTR nTimer, TestMainWindow& frame, const TickCase& c)
{
    g_processState.bBusy = c.bBusy;
    g_processState.bSaving = c.bSaving;
    g_processState.bPreviewing = c.bPreviewing;
    frame.ShowWindow(c.frameVisible ? SW_SHOWNOACTIVATE : SW_HIDE);
    dialog.ShowWindow(c.dialogVisible ? SW_SHOWNOACTIVATE : SW_HIDE);
    dialog.SendMessage(WM_TIMER, nTimer);
}

TEST_F(ProgressTest, ScanProgressHidesOnATickOnceNothingRunsOrTheFrameIsOutOfSight)
{
    const TickCase cases[] = {
        {1, 0, 0, true, true, true},    // a scan runs in a visible frame
        {0, 0, 0, true, true, false},   // left over after the scan
        {1, 0, 0, false, true, false},  // the frame is minimised during a scan
        {1, 1, 0, false, true, true},   // saving: the other window's business
        {1, 0, 1, false, true, true},   // previewing: the list view shows the progress
        {0, 1, 0, true, true, true},
    };
    CDlgProgress dialog;
    ASSERT_TRUE(dialog.CreateHidden(&frame));
    for (const TickCase& c : cases) {
        Tick(dialog, CDlgProgress::kHideTimer, frame, c);
        EXPECT_EQ(dialog.IsWindowVisible() != FALSE, c.expectedVisible)
            << "busy " << (int)c.bBusy << " saving " << (int)c.bSaving << " previewing " << (int)c.bPreviewing
            << " frame visible " << c.frameVisible;
    }
    // The timer runs from the start with its period: killing it finds it.
    EXPECT_TRUE(::KillTimer(dialog.m_hWnd, CDlgProgress::kHideTimer));
    dialog.DestroyWindow();
}

TEST_F(ProgressTest, SavingAnimationHidesOnATickOnlyWhileSavingOutOfSight)
{
    const TickCase cases[] = {
        {1, 1, 0, true, true, true},   // saving in a visible frame
        {1, 1, 0, false, true, false}, // the frame is minimised during a save
        {1, 0, 0, false, true, true},  // not saving: left alone
        {0, 0, 0, true, true, true},
        {1, 1, 0, false, false, false},
    };
    CDlgListFillProgress dialog;
    ASSERT_TRUE(dialog.CreateHidden(&frame));
    for (const TickCase& c : cases) {
        Tick(dialog, CDlgListFillProgress::kHideTimer, frame, c);
        EXPECT_EQ(dialog.IsWindowVisible() != FALSE, c.expectedVisible)
            << "saving " << (int)c.bSaving << " frame visible " << c.frameVisible;
    }
    EXPECT_TRUE(::KillTimer(dialog.m_hWnd, CDlgListFillProgress::kHideTimer));
    dialog.DestroyWindow();
}

// A pixel whose colour is near the given one: the clip's left database drum is drawn in this blue family.
bool IsDrumBlue(COLORREF c)
{
    return GetBValue(c) > 150 && GetBValue(c) > GetRValue(c) + 60;
}

TEST_F(ProgressTest, SavingAnimationPlaysItsClip)
{
    CDlgListFillProgress dialog;
    ASSERT_TRUE(dialog.CreateHidden(&frame));
    EXPECT_EQ(Wide(WindowText(dialog.m_hWnd)), L"Please wait while the current process finishes\x2026");
    EXPECT_EQ(Wide(ItemText(dialog, IDC_SAVING_TEXT)), L"Saving database objects");
    EXPECT_TRUE(dialog.GetAnimation().GetStyle() & ACS_TRANSPARENT);
    // The clip is an RLE clip the control can open.
    EXPECT_TRUE(dialog.GetAnimation().Open(IDR_AVI_SAVING));
    dialog.ShowWindow(SW_SHOWNOACTIVATE);

    // The control plays on its own timer: the test waits, within a bound, for the clip to reach the screen.
    CRect rect;
    dialog.GetAnimation().GetClientRect(rect);
    rect.right = rect.CenterPoint().x;
    EXPECT_TRUE(PumpUntil([&] { return ScreenImage(dialog.GetAnimation().m_hWnd).Any(rect, IsDrumBlue); }))
        << "the clip's left database is not on the screen";
    SaveScreenshot(dialog.m_hWnd, L"list_fill_progress");
    dialog.DestroyWindow();
}

TEST_F(ProgressTest, TempCleaningNoticeStartsHidden)
{
    CDlgTempClean dialog;
    ASSERT_TRUE(dialog.CreateHidden(&frame));
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_EQ(Wide(WindowText(dialog.m_hWnd)), L"Cleaning Temp...");
    dialog.ShowWindow(SW_SHOWNOACTIVATE);
    PumpFor(50);
    SaveScreenshot(dialog.m_hWnd, L"temp_clean");
    dialog.DestroyWindow();
}

} // namespace
