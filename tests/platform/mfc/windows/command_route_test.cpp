// The command route of a single-document frame (view, document, frame, application) and the command-UI
// updates of its menu.
#include "windows_test_support.h"
#include "windows_test_res.h"
#include <afxext.h>

namespace {

// What the handlers saw, and the switches that steer them. It is global because the framework
// creates the document, view and frame from their runtime classes, which leaves a test no chance
// to pass them anything. SetUp resets it for each test.
struct RouteLog {
    std::vector<std::string> calls;
    BOOL bViewContinues = FALSE;   // the view's update handler passes the item on
    // Matters only when the routing gets as far as the frame's update handler.
    BOOL bFrameEnablesOpen = TRUE;
    std::vector<std::pair<BOOL, BOOL>> printPreparations;   // (direct, preview)
} g_route;

// Third stop of a command that neither the view nor an earlier target took is not needed here: the
// document has one command of its own and logs it, which shows that the view hands on what it does
// not handle.
class RouteDoc : public CDocument
{
    DECLARE_DYNCREATE(RouteDoc)
protected:
    void OnDocCmd() { g_route.calls.push_back("doc"); }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(RouteDoc, CDocument)
BEGIN_MESSAGE_MAP(RouteDoc, CDocument)
    ON_COMMAND(ID_TEST_DOCCMD, &RouteDoc::OnDocCmd)
END_MESSAGE_MAP()

class RouteView : public CView
{
    DECLARE_DYNCREATE(RouteView)
public:
    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        // Noted before the refusal below, so a test can tell the three print commands apart
        // although nothing is printed.
        g_route.printPreparations.push_back({ pInfo->m_bDirect, pInfo->m_bPreview });
        return FALSE;   // as if the user cancelled the print dialog
    }

protected:
    void OnViewCmd() { g_route.calls.push_back("view"); }
    // The frame maps the same command id, so the log shows which of the two was asked first.
    void OnSaveInView() { g_route.calls.push_back("view-save"); }
    // Answers for an item whose command handler is in the frame. Enable settles the state here;
    // ContinueRouting marks the item as not handled, so the search goes on to the frame's
    // OnUpdateOpen.
    void OnUpdateOpen(CCmdUI* pCmdUI)
    {
        g_route.calls.push_back("view-update-open");
        if (g_route.bViewContinues)
            pCmdUI->ContinueRouting();
        else
            pCmdUI->Enable(TRUE);
    }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(RouteView, CView)
BEGIN_MESSAGE_MAP(RouteView, CView)
    ON_COMMAND(ID_TEST_VIEWCMD, &RouteView::OnViewCmd)
    ON_COMMAND(ID_TEST_SAVE, &RouteView::OnSaveInView)
    ON_UPDATE_COMMAND_UI(ID_TEST_OPEN, &RouteView::OnUpdateOpen)
    ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, &CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
END_MESSAGE_MAP()

class RouteFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(RouteFrame)
protected:
    void OnOpen() { g_route.calls.push_back("frame-open"); }
    void OnSave() { g_route.calls.push_back("frame-save"); }
    // An entry from this handler in the log would mean that a disabled command had run.
    void OnDisabled() { g_route.calls.push_back("frame-disabled"); }
    // Empty, but its map entry is needed: automatic menu enabling greys an item that has no
    // command handler, unless its update handler sets the enabled state itself.
    void OnChecked() {}
    void OnUpdateOpen(CCmdUI* pCmdUI) { pCmdUI->Enable(g_route.bFrameEnablesOpen); }
    void OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    void OnUpdateChecked(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    // One handler for a range of items, which tells them apart by the id the command-UI object carries.
    void OnUpdateRange(CCmdUI* pCmdUI) { pCmdUI->SetCheck(pCmdUI->m_nID == ID_TEST_RANGE_FIRST + 1); }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(RouteFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(RouteFrame, CFrameWnd)
    ON_COMMAND(ID_TEST_OPEN, &RouteFrame::OnOpen)
    ON_UPDATE_COMMAND_UI(ID_TEST_OPEN, &RouteFrame::OnUpdateOpen)
    ON_COMMAND(ID_TEST_SAVE, &RouteFrame::OnSave)
    ON_COMMAND(ID_TEST_DISABLED, &RouteFrame::OnDisabled)
    ON_UPDATE_COMMAND_UI(ID_TEST_DISABLED, &RouteFrame::OnUpdateDisabled)
    ON_COMMAND(ID_TEST_CHECKED, &RouteFrame::OnChecked)
    ON_UPDATE_COMMAND_UI(ID_TEST_CHECKED, &RouteFrame::OnUpdateChecked)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TEST_RANGE_FIRST, ID_TEST_RANGE_LAST, &RouteFrame::OnUpdateRange)
END_MESSAGE_MAP()

class RouteApp : public TestApp
{
protected:
    void OnAppCmd() { g_route.calls.push_back("app"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RouteApp, TestApp)
    ON_COMMAND(ID_TEST_APPCMD, &RouteApp::OnAppCmd)
END_MESSAGE_MAP()

class CommandRouteTest : public ::testing::Test
{
protected:
    // Builds the application as a program start would. The log is reset first, because handlers
    // may write to it as soon as windows exist. The template must be registered before OnFileNew,
    // which uses it to create the document, frame and view and to set the main window.
    void SetUp() override
    {
        g_route = RouteLog();
        AfxWinInit(::GetModuleHandle(NULL), NULL, const_cast<LPTSTR>(_T("")), SW_SHOWNOACTIVATE);
        // The application takes over the template, so the fixture does not delete it. The three
        // classes are created by name of their runtime class, which is why each declares
        // DYNCREATE.
        m_app.AddDocTemplate(new CSingleDocTemplate(IDR_TESTFRAME, RUNTIME_CLASS(RouteDoc), RUNTIME_CLASS(RouteFrame),
                                                    RUNTIME_CLASS(RouteView)));
        m_app.OnFileNew();
        m_pFrame = dynamic_cast<RouteFrame*>(m_app.m_pMainWnd);
        ASSERT_NE(nullptr, m_pFrame);
    }
    void TearDown() override
    {
        // A test that closes the main window leaves this pointer NULL.
        if (m_app.m_pMainWnd != NULL)
            m_app.m_pMainWnd->DestroyWindow();
        // Destroying the main window asks the message loop to end, and that request would
        // otherwise still be queued when the next test runs.
        DrainQueue();
    }

    // Runs the frame's menu update for a popup (File by default) and answers the item states.
    UINT MenuState(UINT nID, int nPopup = 0)
    {
        // Positions count from 0 along the menu bar.
        HMENU hFile = ::GetSubMenu(::GetMenu(m_pFrame->m_hWnd), nPopup);
        // Windows sends this message before it shows a popup. Sending it by hand runs the update
        // handlers without opening a menu, and they are done when the call returns. The FALSE says
        // that this is not the window menu.
        m_pFrame->SendMessage(WM_INITMENUPOPUP, (WPARAM)hFile, MAKELPARAM(0, FALSE));
        return ::GetMenuState(hFile, nID, MF_BYCOMMAND);
    }

    // A zero high word and a zero lParam make this look like a menu choice rather than a control
    // notification. SendMessage returns after the handler has run, so the log can be read at once.
    void Command(UINT nID) { m_pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(nID, 0), 0); }

    RouteApp m_app;
    // Not owned: the frame object deletes itself when its window is destroyed, so the pointer must
    // not be used after that.
    RouteFrame* m_pFrame = nullptr;
};

TEST_F(CommandRouteTest, TemplateBuildsFrameViewAndDocument)
{
    RouteView* pView = dynamic_cast<RouteView*>(m_pFrame->GetActiveView());
    ASSERT_NE(nullptr, pView);
    RouteDoc* pDoc = dynamic_cast<RouteDoc*>(m_pFrame->GetActiveDocument());
    ASSERT_NE(nullptr, pDoc);
    EXPECT_EQ(pDoc, pView->GetDocument());
    EXPECT_EQ(m_pFrame, pView->GetParentFrame());
    // The frame's layout finds the view by this id and gives it the space the bars leave.
    EXPECT_EQ(AFX_IDW_PANE_FIRST, pView->GetDlgCtrlID());
    EXPECT_STREQ(_T("TestDoc"), (LPCTSTR)pDoc->GetTitle());
    CString strTitle;
    m_pFrame->GetWindowText(strTitle);
    // The document's title comes first, then the title from the frame's resource.
    EXPECT_STREQ(_T("TestDoc - Resource Frame"), (LPCTSTR)strTitle);
}

TEST_F(CommandRouteTest, CommandsTravelViewDocumentFrameApplication)
{
    struct Case {
        UINT nID;
        const char* handler;
    } cases[] = {
        { ID_TEST_VIEWCMD, "view" },
        { ID_TEST_DOCCMD, "doc" },
        { ID_TEST_OPEN, "frame-open" },
        { ID_TEST_APPCMD, "app" },
        { ID_TEST_SAVE, "view-save" },   // the view comes before the frame
    };
    for (const Case& c : cases) {
        // Each case reads the last entry, so entries from the case before must be gone.
        g_route.calls.clear();
        Command(c.nID);
        ASSERT_FALSE(g_route.calls.empty()) << c.nID;
        // The last entry is compared, not the whole log, because the framework asks the update
        // handlers before it runs a command. For ID_TEST_OPEN the log holds "view-update-open" and
        // then "frame-open".
        EXPECT_EQ(c.handler, g_route.calls.back()) << c.nID;
    }
}

TEST_F(CommandRouteTest, PrintCommandsReachTheViewsPrintPreparation)
{
    Command(ID_FILE_PRINT);
    // CView::OnFilePrint serves both this id and ID_FILE_PRINT and tells them apart by the id in
    // the current message, so the command has to arrive as a real WM_COMMAND.
    Command(ID_FILE_PRINT_DIRECT);
    Command(ID_FILE_PRINT_PREVIEW);
    // The outer parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ((std::vector<std::pair<BOOL, BOOL>>{ { FALSE, FALSE }, { TRUE, FALSE }, { FALSE, TRUE } }),
              g_route.printPreparations);
}

TEST_F(CommandRouteTest, DisabledCommandDoesNotRun)
{
    // No menu has been updated before this. The command itself asks OnUpdateDisabled first and is
    // dropped when the answer is no.
    Command(ID_TEST_DISABLED);
    EXPECT_TRUE(g_route.calls.empty());
}

TEST_F(CommandRouteTest, MenuItemsFollowTheirUpdateHandlers)
{
    // Handled by the view's update handler, which enables the item while bViewContinues is FALSE.
    EXPECT_EQ(0u, MenuState(ID_TEST_OPEN) & (MF_GRAYED | MF_DISABLED));
    EXPECT_NE(0u, MenuState(ID_TEST_DISABLED) & MF_GRAYED);
    EXPECT_NE(0u, MenuState(ID_TEST_CHECKED) & MF_CHECKED);
    // Exit is handled by the application object.
    EXPECT_EQ(0u, MenuState(ID_APP_EXIT) & MF_GRAYED);
}

TEST_F(CommandRouteTest, ARangeUpdateHandlerTakesTheCommandUIAndReadsTheIdFromIt)
{
    // The third popup holds the range items. Their shared handler checks only FIRST + 1, so the
    // items on both sides of it show that the id is read afresh for each one.
    const int nRangePopup = 2;
    EXPECT_EQ(0u, MenuState(ID_TEST_RANGE_FIRST, nRangePopup) & MF_CHECKED);
    EXPECT_NE(0u, MenuState(ID_TEST_RANGE_FIRST + 1, nRangePopup) & MF_CHECKED);
    EXPECT_EQ(0u, MenuState(ID_TEST_RANGE_LAST, nRangePopup) & MF_CHECKED);
}

TEST_F(CommandRouteTest, AutoMenuEnableGreysItemsWithoutHandler)
{
    // Without automatic enabling an item keeps its state; with it, no handler means greyed.
    m_pFrame->m_bAutoMenuEnable = FALSE;
    // This half has to come first. An item that the second half had greyed would keep that state
    // once automatic enabling was off.
    EXPECT_EQ(0u, MenuState(ID_TEST_NOHANDLER) & MF_GRAYED);
    m_pFrame->m_bAutoMenuEnable = TRUE;
    EXPECT_NE(0u, MenuState(ID_TEST_NOHANDLER) & MF_GRAYED);
}

TEST_F(CommandRouteTest, ContinueRoutingLetsTheNextTargetDecide)
{
    // Makes the frame's answer differ from the view's, so the item's state shows which of them
    // decided.
    g_route.bFrameEnablesOpen = FALSE;
    // The view's update handler answers first: enabled.
    EXPECT_EQ(0u, MenuState(ID_TEST_OPEN) & MF_GRAYED);
    // When it passes the item on, the frame's handler disables it.
    g_route.bViewContinues = TRUE;
    EXPECT_NE(0u, MenuState(ID_TEST_OPEN) & MF_GRAYED);
}

TEST_F(CommandRouteTest, MenuPromptReachesTheMessageBarAtIdle)
{
    CWnd bar;
    // A plain static control is enough, because the frame finds its message bar by the child id
    // and sets its text.
    ASSERT_TRUE(bar.Create(_T("STATIC"), _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), m_pFrame,
                           AFX_IDW_STATUS_BAR));
    // Idle updates skip a hidden main window.
    m_pFrame->ShowWindow(SW_SHOWNOACTIVATE);

    HMENU hFile = ::GetSubMenu(::GetMenu(m_pFrame->m_hWnd), 0);
    // Selecting the item only makes the frame remember its id; the text reaches the bar in the
    // idle call below.
    m_pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_TEST_OPEN, MF_STRING), (LPARAM)hFile);
    m_app.OnIdle(0);
    CString text;
    bar.GetWindowText(text);
    EXPECT_STREQ(_T("Select a database"), (LPCTSTR)text);   // the prompt's first line

    // The menu closes: back to the idle message at once.
    m_pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    CString idle;
    // Loaded from the resources, so the test holds whatever the idle text says.
    idle.LoadString(AFX_IDS_IDLEMESSAGE);
    bar.GetWindowText(text);
    EXPECT_STREQ((LPCTSTR)idle, (LPCTSTR)text);
    // The bar lives on the stack, so its window is destroyed here while both the object and the
    // parent frame still exist.
    bar.DestroyWindow();
}

TEST_F(CommandRouteTest, IdleUpdateReachesTheFrameAndItsBars)
{
    // Counts idle updates ahead of the message map and then passes each message on, so the window
    // otherwise behaves like a plain CWnd.
    class UpdateCounter : public CWnd
    {
    public:
        int m_updates = 0;
        BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
        {
            if (message == WM_IDLEUPDATECMDUI)
                ++m_updates;
            return CWnd::OnWndMsg(message, wParam, lParam, pResult);
        }
    } bar;
    ASSERT_TRUE(bar.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), m_pFrame, AFX_IDW_TOOLBAR));
    m_pFrame->ShowWindow(SW_SHOWNOACTIVATE);
    // The first idle call updates the user interface and answers TRUE, because the clean-up of
    // temporary objects is left for the next one.
    EXPECT_TRUE(m_app.OnIdle(0));
    EXPECT_EQ(1, bar.m_updates);
    // A hidden main window gets no updates.
    m_pFrame->ShowWindow(SW_HIDE);
    m_app.OnIdle(0);
    // Still 1: the second idle call added nothing.
    EXPECT_EQ(1, bar.m_updates);
    bar.DestroyWindow();
}

TEST_F(CommandRouteTest, ClosingTheMainFrameEndsTheLoopAndTheDocument)
{
    // The close is finished when this returns, and the frame object is gone with its window. From
    // here on the test goes through m_app and leaves m_pFrame alone.
    m_app.m_pMainWnd->SendMessage(WM_CLOSE);
    EXPECT_EQ(nullptr, m_app.m_pMainWnd);
    // The destroyed main window asked the loop to end.
    MSG msg;
    BOOL bQuit = FALSE;
    // Empties the queue rather than stopping at the first message, since others may be waiting
    // ahead of WM_QUIT.
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT)
            bQuit = TRUE;
    }
    EXPECT_TRUE(bQuit);
    POSITION pos = m_app.GetFirstDocTemplatePosition();
    CDocTemplate* pTemplate = m_app.GetNextDocTemplate(pos);
    ASSERT_NE(nullptr, pTemplate);
    // The template outlives the frame, but the document was closed along with its last frame.
    EXPECT_EQ(nullptr, pTemplate->GetFirstDocPosition());
}

} // namespace
