// One step of the application's message loop at a time: pumping, pre-translation, idle work, thread
// messages, message boxes.
#include "windows_test_support.h"
#include <afxole.h>

namespace {

// Drives an application's message loop in small steps on the test's own thread. Messages are
// posted to the window or the thread, a call to PumpMessage, OnIdle or Run takes them out, and
// counters in the window and the application show where each one ended up. The fixture empties the
// queue before and after a test, as the tests share the thread and a leftover message would be
// counted by the next. The start-up test does without the fixture and goes through AfxWinMain with
// an application that closes its own window.
const UINT kWorkMessage = WM_APP + 30;
const UINT kEatenMessage = WM_APP + 31;
const UINT kThreadMessage = WM_APP + 32;

// m_preTranslated and m_eaten count the same message at two stages, before dispatch and in the
// mapped handler, so the pair tells how far it got.
class LoopWnd : public CWnd
{
public:
    int m_work = 0;
    int m_eaten = 0;
    int m_idleUpdates = 0;
    int m_preTranslated = 0;
    BOOL m_bQuitOnIdle = FALSE;

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == kEatenMessage) {
            ++m_preTranslated;
            return TRUE;   // handled here: never dispatched
        }
        return CWnd::PreTranslateMessage(pMsg);
    }

protected:
    LRESULT OnWork(WPARAM, LPARAM)
    {
        ++m_work;
        return 0;
    }
    LRESULT OnEaten(WPARAM, LPARAM)
    {
        ++m_eaten;
        return 0;
    }
    LRESULT OnIdleUpdate(WPARAM, LPARAM)
    {
        ++m_idleUpdates;
        // Ends Run from inside its idle phase. Without it Run would wait for ever on the empty
        // queue, since that test posts no quit of its own.
        if (m_bQuitOnIdle)
            ::PostQuitMessage(9);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(LoopWnd, CWnd)
    ON_MESSAGE(kWorkMessage, &LoopWnd::OnWork)
    ON_MESSAGE(kEatenMessage, &LoopWnd::OnEaten)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &LoopWnd::OnIdleUpdate)
END_MESSAGE_MAP()

class ThreadMessageApp : public TestApp
{
public:
    std::vector<std::pair<WPARAM, LPARAM>> m_threadMessages;

protected:
    void OnThreadMessage(WPARAM wParam, LPARAM lParam) { m_threadMessages.push_back({ wParam, lParam }); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ThreadMessageApp, TestApp)
    ON_THREAD_MESSAGE(kThreadMessage, &ThreadMessageApp::OnThreadMessage)
END_MESSAGE_MAP()

class MessageLoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AfxWinInit(::GetModuleHandle(NULL), NULL, const_cast<LPTSTR>(_T("")), SW_SHOWNOACTIVATE);
        ASSERT_TRUE(m_wnd.CreateEx(0, TestWndClass(), _T("loop"), WS_POPUP, 0, 0, 200, 100, NULL, NULL));
        m_wnd.ShowWindow(SW_SHOWNOACTIVATE);
        m_app.m_pMainWnd = &m_wnd;
        // Creating and showing the window can leave messages behind; they are removed so that a
        // test's first PumpMessage gets the message the test posted.
        DrainQueue();
    }
    void TearDown() override
    {
        if (m_wnd.m_hWnd != NULL)
            m_wnd.DestroyWindow();
        // Destroying the main window can post a quit message, which would end the next test's loop
        // at once if it stayed in the queue.
        DrainQueue();
    }

    ThreadMessageApp m_app;
    LoopWnd m_wnd;
};

TEST_F(MessageLoopTest, PumpMessageDispatchesOnePostedMessage)
{
    // Two are posted so that a count of 1 after the first pump proves that a pump takes only one.
    m_wnd.PostMessage(kWorkMessage);
    m_wnd.PostMessage(kWorkMessage);
    ASSERT_TRUE(m_app.PumpMessage());
    EXPECT_EQ(1, m_wnd.m_work);
    EXPECT_EQ(kWorkMessage, m_app.m_msgCur.message);
    ASSERT_TRUE(m_app.PumpMessage());
    EXPECT_EQ(2, m_wnd.m_work);
}

TEST_F(MessageLoopTest, PreTranslatedMessageIsNotDispatched)
{
    m_wnd.PostMessage(kEatenMessage);
    // TRUE although the message was eaten: the result says only whether the loop should go on, not
    // whether the message was dispatched.
    ASSERT_TRUE(m_app.PumpMessage());
    EXPECT_EQ(1, m_wnd.m_preTranslated);
    EXPECT_EQ(0, m_wnd.m_eaten);
}

TEST_F(MessageLoopTest, QuitEndsThePump)
{
    ::PostQuitMessage(3);
    EXPECT_FALSE(m_app.PumpMessage());
    EXPECT_EQ((UINT)WM_QUIT, m_app.m_msgCur.message);
    EXPECT_EQ(3u, m_app.m_msgCur.wParam);
}

TEST_F(MessageLoopTest, RunProcessesMessagesUntilQuitAndAnswersTheExitCode)
{
    m_wnd.PostMessage(kWorkMessage);
    ::PostQuitMessage(5);
    // The quit doesn't overtake the work message: the system delivers WM_QUIT only once no posted
    // message is left.
    EXPECT_EQ(5, m_app.Run());
    EXPECT_EQ(1, m_wnd.m_work);
}

TEST_F(MessageLoopTest, RunDoesIdleWorkOnceTheQueueIsEmpty)
{
    m_wnd.m_bQuitOnIdle = TRUE;   // the first idle update ends the loop
    m_wnd.PostMessage(kWorkMessage);
    EXPECT_EQ(9, m_app.Run());
    EXPECT_EQ(1, m_wnd.m_work);
    EXPECT_EQ(1, m_wnd.m_idleUpdates);
}

TEST_F(MessageLoopTest, IdleUpdatesTheVisibleMainWindowOnly)
{
    EXPECT_TRUE(m_app.OnIdle(0));
    EXPECT_EQ(1, m_wnd.m_idleUpdates);
    // A hidden main window is passed over, so the count stays at 1 after the next idle call.
    m_wnd.ShowWindow(SW_HIDE);
    m_app.OnIdle(0);
    EXPECT_EQ(1, m_wnd.m_idleUpdates);
    // The second idle call frees temporaries and ends the idle work.
    EXPECT_FALSE(m_app.OnIdle(1));
}

TEST_F(MessageLoopTest, ThreadMessagesGoToTheThreadMessageMap)
{
    ::PostThreadMessage(::GetCurrentThreadId(), kThreadMessage, 11, 22);
    // The message belongs to no window, so dispatching would lose it; the pump has to offer it to
    // the application's map first.
    ASSERT_TRUE(m_app.PumpMessage());
    ASSERT_EQ(1u, m_app.m_threadMessages.size());
    EXPECT_EQ(11u, m_app.m_threadMessages[0].first);
    EXPECT_EQ(22, m_app.m_threadMessages[0].second);
}

TEST_F(MessageLoopTest, RepeatedMouseMoveAtTheSamePlaceIsNotIdleWork)
{
    // IsIdleMessage remembers the last mouse position: (10, 20) is new, the same point again is
    // not, and (11, 20) is new once more. Otherwise repeated moves on the spot would keep starting
    // idle work.
    MSG msg = {};
    msg.message = WM_MOUSEMOVE;
    msg.pt.x = 10;
    msg.pt.y = 20;
    EXPECT_TRUE(m_app.IsIdleMessage(&msg));
    EXPECT_FALSE(m_app.IsIdleMessage(&msg));
    msg.pt.x = 11;
    EXPECT_TRUE(m_app.IsIdleMessage(&msg));
    msg.message = WM_PAINT;
    EXPECT_FALSE(m_app.IsIdleMessage(&msg));
    msg.message = kWorkMessage;
    EXPECT_TRUE(m_app.IsIdleMessage(&msg));
}

TEST_F(MessageLoopTest, MessageBoxesGoThroughTheApplication)
{
    EXPECT_EQ(IDOK, AfxMessageBox(_T("plain text")));
    m_app.m_nMessageBoxAnswer = IDNO;
    EXPECT_EQ(IDNO, AfxMessageBox(AFX_IDP_PARSE_INT, MB_YESNO));
    ASSERT_EQ(2u, m_app.m_prompts.size());
    EXPECT_EQ(L"plain text", m_app.m_prompts[0]);
    CString expected;
    expected.LoadString(AFX_IDP_PARSE_INT);
    EXPECT_EQ(std::wstring(expected), m_app.m_prompts[1]);
    // The string's id doubles as the help id.
    EXPECT_EQ((UINT)AFX_IDP_PARSE_INT, m_app.m_promptIds[1]);
}

// The real message box: its caption is the application's name. A timer inside the box's modal loop
// reads the caption and closes the box.
std::wstring g_boxCaption;

// Returns TRUE to go on to the next window and FALSE to stop at the first dialog. The OK command
// is posted, so the box closes from its own loop after the enumeration is done.
BOOL CALLBACK FindMessageBox(HWND hWnd, LPARAM)
{
    TCHAR szClass[32] = {};
    ::GetClassName(hWnd, szClass, 32);
    if (lstrcmp(szClass, _T("#32770")) != 0)
        return TRUE;
    TCHAR szCaption[64] = {};
    ::GetWindowText(hWnd, szCaption, 64);
    g_boxCaption = szCaption;
    ::PostMessage(hWnd, WM_COMMAND, IDOK, 0);
    return FALSE;
}

// The timer would fire again every 50 ms, so it is killed first. It has no window, hence the null
// handle and the id the system handed out.
void CALLBACK CloseMessageBox(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    ::KillTimer(NULL, idEvent);
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindMessageBox, 0);
}

TEST_F(MessageLoopTest, MessageBoxCaptionIsTheApplicationName)
{
    g_boxCaption.clear();
    ::SetTimer(NULL, 0, 50, &CloseMessageBox);
    // The qualified call passes by the test application's version, which records prompts and shows
    // nothing. It blocks until the box closes, so the timer must be running already.
    EXPECT_EQ(IDOK, m_app.CWinApp::DoMessageBox(_T("shown"), MB_OK, 0));
    EXPECT_EQ(L"Window Tests", g_boxCaption);
}

TEST_F(MessageLoopTest, OleStartsWithTheLibrarysMessageFilter)
{
    ASSERT_TRUE(AfxOleInit());
    COleMessageFilter* pFilter = AfxOleGetMessageFilter();
    ASSERT_NE(nullptr, pFilter);
    EXPECT_TRUE(pFilter->IsRegistered());
    pFilter->EnableBusyDialog(FALSE);
    pFilter->EnableNotRespondingDialog(FALSE);
    EXPECT_FALSE(pFilter->IsBusyDialogEnabled());
    EXPECT_FALSE(pFilter->IsNotRespondingDialogEnabled());
    // A second start changes nothing.
    EXPECT_TRUE(AfxOleInit());
    EXPECT_EQ(pFilter, AfxOleGetMessageFilter());
    // Ended by hand so that the filter does not stay registered for the tests that follow.
    AfxOleTerm(FALSE);
    EXPECT_EQ(nullptr, AfxOleGetMessageFilter());
}

// The whole start-up as a program's wWinMain runs it: InitInstance, the loop, ExitInstance.
class StartupApp : public TestApp
{
public:
    int m_initCalls = 0;
    BOOL InitInstance() override
    {
        ++m_initCalls;
        CFrameWnd* pFrame = new CFrameWnd;
        if (!pFrame->Create(NULL, _T("startup"), WS_POPUP))
            return FALSE;
        m_pMainWnd = pFrame;
        // Posted, so it waits until the loop runs; closing the frame then ends the loop. The frame
        // deletes itself, which is why it is made with new and never deleted here.
        pFrame->PostMessage(WM_CLOSE);   // the user closes the window at once
        return TRUE;
    }
    // The base class still does its cleanup, but its result is replaced: the 7 from AfxWinMain
    // proves that ExitInstance, not the loop, has the last word on the exit code.
    int ExitInstance() override
    {
        TestApp::ExitInstance();
        return 7;
    }
};

TEST(AfxWinMainTest, RunsInitInstanceTheLoopAndExitInstance)
{
    StartupApp app;
    EXPECT_EQ(7, AfxWinMain(::GetModuleHandle(NULL), NULL, const_cast<LPTSTR>(_T("")), SW_SHOWNOACTIVATE));
    EXPECT_EQ(1, app.m_initCalls);
    EXPECT_EQ(nullptr, app.m_pMainWnd);
    // The application's name was set before start-up and is kept.
    EXPECT_STREQ(_T("Window Tests"), app.m_pszAppName);
    EXPECT_NE(nullptr, app.m_pszExeName);
}

} // namespace
