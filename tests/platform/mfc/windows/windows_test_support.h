// Helpers of the window tests: an application object per test and a way to run the queue dry.
//   TestApp      - CWinApp that records message boxes instead of showing them
//   AppFixture   - gtest fixture: a TestApp for the test's duration, the queue drained afterwards
//   PumpPending  - dispatches every queued message through the application's PumpMessage
#pragma once
#include <afxwin.h>
#include <afxpriv.h>
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

class TestApp : public CWinApp
{
public:
    TestApp() : CWinApp(_T("Window Tests")) {}

    // Message boxes would stop the test: record them and answer as told.
    int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt) override
    {
        m_prompts.push_back(lpszPrompt != NULL ? lpszPrompt : _T(""));
        m_promptIds.push_back(nIDPrompt);
        if (m_onMessageBox)
            m_onMessageBox();
        return m_nMessageBoxAnswer;
    }

    std::vector<std::wstring> m_prompts;
    std::vector<UINT> m_promptIds;
    int m_nMessageBoxAnswer = IDOK;
    // Called as each message box would show (what the screen shows then, say).
    std::function<void()> m_onMessageBox;
};

// Runs every message already queued (posted or sent) through the application's loop step, which
// includes pre-translation. Answers FALSE when WM_QUIT was seen.
inline BOOL PumpPending(CWinThread* pThread)
{
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE)) {
        if (!pThread->PumpMessage())
            return FALSE;
    }
    return TRUE;
}

// Removes whatever is left in the queue (a WM_QUIT from a destroyed main window included).
inline void DrainQueue()
{
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
        if (msg.message != WM_QUIT) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }
}

class AppFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Frames show without activation: under Wine without a window manager, destroying an activated
        // window waits two seconds for the X server.
        AfxWinInit(::GetModuleHandle(NULL), NULL, const_cast<LPTSTR>(_T("")), SW_SHOWNOACTIVATE);
    }
    void TearDown() override
    {
        if (m_app.m_pMainWnd != NULL && m_app.m_pMainWnd->m_hWnd != NULL)
            m_app.m_pMainWnd->DestroyWindow();
        m_app.m_pMainWnd = NULL;
        DrainQueue();
        AfxLockTempMaps();
        AfxUnlockTempMaps(TRUE);
    }

    TestApp m_app;
};

// A plain top-level window class for test windows.
inline LPCTSTR TestWndClass()
{
    return AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_WINDOW + 1));
}
