// A frame loaded from resources: its menu, its accelerators (through the loop's pre-translation) and its
// clean-up when loading fails.
#include "windows_test_support.h"
#include "windows_test_res.h"

namespace {

// Global, because the frame deletes itself and a test can learn of that only from something that
// outlives it.
struct AccelLog {
    std::vector<UINT> commands;
    BOOL bSaveEnabled = TRUE;
    int destroyedFrames = 0;
} g_accel;

// The least a view needs: OnDraw is pure virtual in CView and must be supplied.
class AccelView : public CView
{
    DECLARE_DYNCREATE(AccelView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(AccelView, CView)

class AccelFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(AccelFrame)
public:
    // Shows that the object was deleted, not merely that its window was destroyed.
    ~AccelFrame() override { ++g_accel.destroyedFrames; }

protected:
    // One handler for all ids from ID_TEST_OPEN to ID_TEST_F6; ON_COMMAND_RANGE passes the id
    // along, so the log tells which command arrived.
    void OnCommandId(UINT nID) { g_accel.commands.push_back(nID); }
    void OnUpdateSave(CCmdUI* pCmdUI) { pCmdUI->Enable(g_accel.bSaveEnabled); }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(AccelFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(AccelFrame, CFrameWnd)
    ON_COMMAND_RANGE(ID_TEST_OPEN, ID_TEST_F6, &AccelFrame::OnCommandId)
    ON_UPDATE_COMMAND_UI(ID_TEST_SAVE, &AccelFrame::OnUpdateSave)
END_MESSAGE_MAP()

class FrameResourceTest : public AppFixture
{
protected:
    // Builds the frame directly, without a document template. The context names only the view
    // class, which is enough for LoadFrame to create the view inside the frame.
    void SetUp() override
    {
        AppFixture::SetUp();
        g_accel = AccelLog();
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(AccelView);
        m_pFrame = new AccelFrame;
        ASSERT_TRUE(m_pFrame->LoadFrame(IDR_TESTFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, NULL, &context));
        // Pre-translation walks from the window that gets a key up to the main window. With the
        // frame in this role, its accelerator table is consulted for keys posted to the view.
        m_app.m_pMainWnd = m_pFrame;
        // There is no document, so NULL is passed.
        m_pFrame->InitialUpdateFrame(NULL, TRUE);
        m_pView = m_pFrame->GetActiveView();
        ASSERT_NE(nullptr, m_pView);
    }

    // A key pressed in the view, run through the application's loop.
    void PressKey(UINT vk, bool bControl)
    {
        // Posted key messages do not change the keyboard state, yet accelerator translation reads
        // Ctrl from it. The state is therefore set by hand, with 0x80 as the "down" bit.
        BYTE keys[256];
        ::GetKeyboardState(keys);
        BYTE saved = keys[VK_CONTROL];
        keys[VK_CONTROL] = bControl ? 0x80 : 0;
        ::SetKeyboardState(keys);
        UINT scan = ::MapVirtualKey(vk, MAPVK_VK_TO_VSC);
        m_pView->PostMessage(WM_KEYDOWN, vk, MAKELPARAM(1, scan));
        // The flags in the high word mark a key that was down and is now released.
        m_pView->PostMessage(WM_KEYUP, vk, MAKELPARAM(1, scan | KF_REPEAT | KF_UP));
        // Has to run before Ctrl is restored, because the accelerator is looked up while the
        // messages are pumped.
        PumpPending(&m_app);
        keys[VK_CONTROL] = saved;
        ::SetKeyboardState(keys);
    }

    AccelFrame* m_pFrame = nullptr;
    CView* m_pView = nullptr;
};

TEST_F(FrameResourceTest, MenuTitleAndAcceleratorsComeFromTheResourceId)
{
    HMENU hMenu = ::GetMenu(m_pFrame->m_hWnd);
    ASSERT_NE(nullptr, hMenu);
    // The frame also keeps the loaded menu as its default one.
    EXPECT_EQ(hMenu, m_pFrame->m_hMenuDefault);
    EXPECT_EQ(3, ::GetMenuItemCount(hMenu));
    EXPECT_EQ((UINT)ID_TEST_OPEN, ::GetMenuItemID(::GetSubMenu(hMenu, 0), 0));
    EXPECT_NE(nullptr, m_pFrame->m_hAccelTable);
    EXPECT_STREQ(_T("Resource Frame"), (LPCTSTR)m_pFrame->GetTitle());
    EXPECT_EQ(IDR_TESTFRAME, (int)m_pFrame->m_nIDHelp);
}

TEST_F(FrameResourceTest, AcceleratorKeystrokeReachesTheCommandHandler)
{
    PressKey(VK_F6, false);
    PressKey('S', true);
    // Works only with Ctrl down; the same key without it is tried in a test of its own.
    EXPECT_EQ((std::vector<UINT>{ ID_TEST_F6, ID_TEST_SAVE }), g_accel.commands);
}

TEST_F(FrameResourceTest, AcceleratorOfADisabledCommandDoesNothing)
{
    g_accel.bSaveEnabled = FALSE;
    // The key still matches the table, but OnUpdateSave answers "disabled" and the command is not
    // run.
    PressKey('S', true);
    EXPECT_TRUE(g_accel.commands.empty());
}

TEST_F(FrameResourceTest, KeyWithoutAcceleratorIsDispatchedNormally)
{
    PressKey('S', false);   // no Ctrl: not an accelerator
    EXPECT_TRUE(g_accel.commands.empty());
}

TEST_F(FrameResourceTest, FrameWithoutMenuResourceFailsAndDeletesItself)
{
    AccelFrame* pFrame = new AccelFrame;
    // SetUp's own frame shares this counter, so the test looks at the difference.
    int before = g_accel.destroyedFrames;
    EXPECT_FALSE(pFrame->LoadFrame(IDR_NOACCEL_FRAME));
    // LoadFrame has already deleted the object, so pFrame must be neither used nor deleted here.
    EXPECT_EQ(before + 1, g_accel.destroyedFrames);
}

// A bar that takes 30 pixels at the top of its frame through WM_SIZEPARENT.
class TopBar : public CWnd
{
protected:
    LRESULT OnSizeParent(WPARAM, LPARAM lParam)
    {
        // The structure holds the part of the client area still free, and each bar cuts off its
        // share. The bar's rectangle is taken before the top moves: a free area starting at 0
        // gives the bar 0 to 30 and leaves the rest from 30 down.
        AFX_SIZEPARENTPARAMS* pLayout = (AFX_SIZEPARENTPARAMS*)lParam;
        CRect rect(pLayout->rect.left, pLayout->rect.top, pLayout->rect.right, pLayout->rect.top + 30);
        pLayout->rect.top += 30;
        // Hands the move to the layout in progress, which places the windows together.
        AfxRepositionWindow(pLayout, m_hWnd, &rect);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TopBar, CWnd)
    ON_MESSAGE(WM_SIZEPARENT, &TopBar::OnSizeParent)
END_MESSAGE_MAP()

TEST_F(FrameResourceTest, LayoutGivesTheViewTheClientAreaLessTheBars)
{
    TopBar bar;
    // Created at 1 by 1, so the size found later can only come from the layout.
    ASSERT_TRUE(bar.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), m_pFrame, AFX_IDW_TOOLBAR));
    m_pFrame->SetWindowPos(NULL, 0, 0, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE);
    m_pFrame->RecalcLayout();

    CRect client;
    m_pFrame->GetClientRect(&client);
    CRect barRect;
    bar.GetWindowRect(&barRect);
    // GetWindowRect answers in screen coordinates, while the expected rectangles are relative to
    // the frame.
    m_pFrame->ScreenToClient(&barRect);
    EXPECT_EQ(CRect(0, 0, client.right, 30), barRect);
    CRect viewRect;
    m_pView->GetWindowRect(&viewRect);
    m_pFrame->ScreenToClient(&viewRect);
    // The view starts where the bar ends and fills the rest.
    EXPECT_EQ(CRect(0, 30, client.right, client.bottom), viewRect);
    bar.DestroyWindow();
}

} // namespace
