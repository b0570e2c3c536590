// An application shell built the way the application's main frame is built, for the tests of the extended
// classes:
//   SampleApp            CWinAppEx with the start-up's managers, tooltip parameters and document template
//   SampleVisualManager  the Office 2007 manager with the application's bar background (white, and a banner
//                        at the right of the main toolbar)
//   SampleFrame          CFrameWndEx with menu bar, toolbar, status bar and a splitter of a tree and a list view
//   SampleListView       a sorting CMFCListCtrl and four CMFCButtons in a band below it
//   FrameLog             what reached the frame, and the keys to post into popup menus as they open
//   SampleShell          fixture: one application and one frame for a whole test suite
#pragma once
#include <afxcontrolbars.h>
#include <afxext.h>
#include <afxpriv.h>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

#include "ext_test_res.h"
#include "windows_test_support.h"

struct FrameLog
{
    std::vector<UINT> commands;              // commands the frame carried out, in order
    std::vector<HMENU> popupsOpened;         // popups as they opened (WM_INITMENUPOPUP)
    std::vector<std::vector<UINT>> popupStates;   // each opened popup's item states after the command updates
    std::vector<std::vector<CString>> popupTexts; // and its item texts
    std::vector<HWND> focusAtOpen;           // the focus window as each popup opened
    std::deque<std::vector<UINT>> keyScripts;     // keys posted into the next popups, one list per popup
    BOOL bBusy = FALSE;                      // Open and Save are disabled while set
    std::function<void()> onMenuIdle;        // called once when an open menu first waits for input
};
extern FrameLog g_frameLog;

class SampleApp : public CWinAppEx
{
public:
    SampleApp();

    // Start-up steps of the application: the managers, the tooltip parameters and the document template.
    void InitShell();
    virtual void PreLoadState() override;
    virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt) override;

    CMFCToolTipInfo m_tooltipInfo;
    int m_nPreLoadStateCalls = 0;
    std::vector<CString> m_prompts;
};

class SampleVisualManager : public CMFCVisualManagerOffice2007
{
    DECLARE_DYNCREATE(SampleVisualManager)
public:
    virtual void OnFillBarBackground(CDC* pDC, CBasePane* pBar, CRect rectClient, CRect rectClip,
                                     BOOL bNCArea = FALSE) override;

    static constexpr COLORREF kBarColor = 0xFFFFFD;
    static CBasePane* s_pMainToolBar;        // the frame's toolbar, which shows the banner
    static CBasePane* s_pLastBar;            // the last call's bar and client rectangle
    static CRect s_rectLastClient;
};

class SampleSortList : public CMFCListCtrl
{
public:
    // Fills the list with the rows (the first row is the column titles); item data is the row's number.
    void Fill(const std::vector<std::vector<CString>>& rows);
    // Column 0 of every row, top to bottom.
    std::vector<CString> FirstColumn() const;

protected:
    // An ordinal, case-sensitive comparison of the two rows' texts in the column.
    virtual int OnCompareItems(LPARAM lParam1, LPARAM lParam2, int iColumn) override;

    std::vector<std::vector<CString>> m_rows;
};

class SampleListView : public CView
{
    DECLARE_DYNCREATE(SampleListView)
public:
    virtual void OnDraw(CDC* pDC) override;

    SampleSortList m_list;
    CMFCButton m_buttons[4];   // Previous Records, Next Records, Stop, Refresh

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnRefresh();
    DECLARE_MESSAGE_MAP()
};

class SampleTreeView : public CView
{
    DECLARE_DYNCREATE(SampleTreeView)
public:
    virtual void OnDraw(CDC* pDC) override;

    CTreeCtrl m_tree;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};

class SampleFrame : public CFrameWndEx
{
    DECLARE_DYNCREATE(SampleFrame)
public:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

    SampleListView* GetListView() const { return (SampleListView*)m_wndSplitter.GetPane(0, 1); }

    CSplitterWnd m_wndSplitter;
    CMFCMenuBar m_wndMenuBar;
    CMFCToolBar m_wndToolBar;
    CMFCStatusBar m_wndStatusBar;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnEnterIdle(UINT nWhy, CWnd* pWho);
    afx_msg LRESULT OnToolbarCreateNew(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnLoggedCommand(UINT nID);
    afx_msg void OnUpdateOpenSave(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};

// Pumps the thread's messages for up to nMilliseconds, until done() answers true; answers done().
template <class Done>
bool PumpUntil(CWinThread* pThread, DWORD nMilliseconds, Done done)
{
    DWORD dwStart = ::GetTickCount();
    while (!done()) {
        if (::GetTickCount() - dwStart > nMilliseconds)
            return done();
        if (!PumpPending(pThread))
            return done();
        ::MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

class SampleShell : public ::testing::Test
{
protected:
    // The frame at its place on the screen, kept above other windows when asked: tests that point the real
    // mouse at it need it to be the window under the cursor.
    static void SetUpShell(CPoint ptFrame, CSize sizeFrame, BOOL bTopMost);
    static void SetUpTestSuite() { SetUpShell(CPoint(0, 0), CSize(1000, 700), FALSE); }
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Runs the idle command updates of the frame and its bars.
    static void IdleUpdate();
    // A bar's picture as it paints itself.
    static void PrintClient(CWnd* pWnd, CDC* pDC);
    // Alt, as a user presses or lets it go: its message through the frame's loop and the thread's key state.
    static void PressAlt(bool bDown);
    static CRect ChildRect(CWnd* pWnd);   // in the frame's client coordinates

    static SampleApp* s_pApp;
    static SampleFrame* s_pFrame;
};
