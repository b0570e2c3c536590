// Mini frames: styles, self-deletion, the floating-status protocol and a caption that stays active with
// its owner frame.
#include "windows_test_support.h"

namespace {

// A frame window deletes its C++ object once its window is destroyed, so a test cannot ask the
// object afterwards. This class reports that moment through a flag kept outside it.
class TrackedMiniFrame : public CMiniFrameWnd
{
public:
    explicit TrackedMiniFrame(bool* pDeleted) : m_pDeleted(pDeleted) {}
    // Writes through the pointer, so the bool must outlive the frame.
    ~TrackedMiniFrame() override { *m_pDeleted = true; }

private:
    bool* m_pDeleted;
};

const DWORD kPaletteStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | MFS_SYNCACTIVE | MFS_THICKFRAME;

// Gives each test a visible owner frame. Palettes come from CreatePalette and are destroyed by the
// test, after which their pointers must not be used.
class MiniFrameTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        m_pOwner = new CFrameWnd;
        ASSERT_TRUE(m_pOwner->Create(NULL, _T("owner"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
        m_app.m_pMainWnd = m_pOwner;
        // Shown without activation, so that setting up windows does not move the activation by
        // itself.
        m_pOwner->ShowWindow(SW_SHOWNOACTIVATE);
    }

    // The default position starts at x = 420, to the right of the owner, which ends at 400. All
    // frames made here share m_deleted, so with several of them the flag only tells that at least
    // one is gone.
    TrackedMiniFrame* CreatePalette(DWORD dwStyle = kPaletteStyle, CRect rect = CRect(420, 20, 620, 170))
    {
        TrackedMiniFrame* pMini = new TrackedMiniFrame(&m_deleted);
        // EXPECT rather than ASSERT: gtest's fatal assertions return without a value and do not
        // compile in a function that returns a pointer.
        EXPECT_TRUE(pMini->Create(NULL, _T("palette"), dwStyle, rect, m_pOwner));
        pMini->ShowWindow(SW_SHOWNOACTIVATE);
        return pMini;
    }

    // Test programs running beside this one share the display and may take the foreground for a moment:
    // ask again until the window is in front.
    static void Activate(HWND hWnd)
    {
        // Windows may refuse a foreground request. After five attempts the loop gives up silently,
        // and it is the caller's expectations that notice.
        for (int attempt = 0; attempt < 5 && ::GetForegroundWindow() != hWnd; attempt++) {
            ::SetForegroundWindow(hWnd);
            ::SetActiveWindow(hWnd);
            DrainQueue();
        }
    }

    // WF_STAYACTIVE marks a frame that keeps its active look while the activation is on one of its
    // palettes.
    BOOL OwnerStaysActive() const { return (m_pOwner->m_nFlags & WF_STAYACTIVE) != 0; }

    CFrameWnd* m_pOwner = nullptr;
    bool m_deleted = false;
};

TEST_F(MiniFrameTest, CreatesAToolWindowPopupOwnedByTheFrame)
{
    EXPECT_TRUE(RUNTIME_CLASS(CMiniFrameWnd)->IsDerivedFrom(RUNTIME_CLASS(CFrameWnd)));
    // No window is attached to this object, so nothing triggers self-deletion and the test must
    // delete it.
    CObject* pMade = RUNTIME_CLASS(CMiniFrameWnd)->CreateObject();
    EXPECT_TRUE(pMade != NULL && pMade->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd)));
    delete pMade;

    TrackedMiniFrame* pMini = CreatePalette();
    EXPECT_EQ(m_pOwner->m_hWnd, ::GetWindow(pMini->m_hWnd, GW_OWNER));
    EXPECT_TRUE(pMini->GetStyle() & WS_THICKFRAME);
    EXPECT_TRUE(pMini->GetStyle() & MFS_SYNCACTIVE);
    EXPECT_TRUE(pMini->GetExStyle() & WS_EX_TOOLWINDOW);
    EXPECT_FALSE(pMini->GetExStyle() & WS_EX_CLIENTEDGE);
    // The caption held by the frame has to follow a later SetWindowText, not just the title given
    // at creation.
    EXPECT_EQ(CString(_T("palette")), pMini->m_strCaption);
    pMini->SetWindowText(_T("renamed"));
    EXPECT_EQ(CString(_T("renamed")), pMini->m_strCaption);
    EXPECT_EQ(m_pOwner, pMini->GetTopLevelFrame());

    // The window rectangle is the client rectangle grown by CalcBorders.
    CRect client;
    // GetClientRect answers in client coordinates. They are converted to screen coordinates first,
    // since GetWindowRect, the other side of the comparison, uses those.
    pMini->GetClientRect(&client);
    pMini->ClientToScreen(&client);
    CMiniFrameWnd::CalcBorders(&client, pMini->GetStyle(), pMini->GetExStyle());
    CRect window;
    pMini->GetWindowRect(&window);
    EXPECT_EQ(window, client);

    pMini->DestroyWindow();
    // DestroyWindow has already freed pMini here; only the fixture's flag may still be read.
    EXPECT_TRUE(m_deleted);
}

TEST_F(MiniFrameTest, FloatStatusShowsHidesEnablesAndAnswersSyncActive)
{
    TrackedMiniFrame* pMini = CreatePalette();
    // SendMessage returns after the handler has run, so each state can be checked at once without
    // pumping messages.
    pMini->SendMessage(WM_FLOATSTATUS, FS_HIDE);
    EXPECT_FALSE(pMini->IsWindowVisible());
    pMini->SendMessage(WM_FLOATSTATUS, FS_SHOW);
    EXPECT_TRUE(pMini->IsWindowVisible());
    pMini->SendMessage(WM_FLOATSTATUS, FS_DISABLE);
    EXPECT_FALSE(pMini->IsWindowEnabled());
    pMini->SendMessage(WM_FLOATSTATUS, FS_ENABLE);
    EXPECT_TRUE(pMini->IsWindowEnabled());

    // FS_SYNCACTIVE is a question, not a command: the answer is nonzero for a frame with
    // MFS_SYNCACTIVE and 0 for one without, as pPlain shows below.
    EXPECT_NE(0, pMini->SendMessage(WM_FLOATSTATUS, FS_SYNCACTIVE));
    // The two commands switch m_bActive directly, without a request to move the real activation.
    pMini->SendMessage(WM_FLOATSTATUS, FS_ACTIVATE);
    EXPECT_TRUE(pMini->m_bActive);
    pMini->SendMessage(WM_FLOATSTATUS, FS_DEACTIVATE);
    EXPECT_FALSE(pMini->m_bActive);
    EXPECT_TRUE(pMini->GetStyle() & MFS_SYNCACTIVE);   // restored after the call

    TrackedMiniFrame* pPlain = CreatePalette(WS_POPUP | WS_CAPTION);
    EXPECT_EQ(0, pPlain->SendMessage(WM_FLOATSTATUS, FS_SYNCACTIVE));
    pPlain->DestroyWindow();
    pMini->DestroyWindow();
}

// Windows does not disable owned popups together with their owner, so the owner frame has to pass
// the change on.
TEST_F(MiniFrameTest, DisablingTheOwnerDisablesItsPalettes)
{
    TrackedMiniFrame* pMini = CreatePalette();
    m_pOwner->EnableWindow(FALSE);
    EXPECT_FALSE(pMini->IsWindowEnabled());
    m_pOwner->EnableWindow(TRUE);
    EXPECT_TRUE(pMini->IsWindowEnabled());
    pMini->DestroyWindow();
}

TEST_F(MiniFrameTest, BorderHitsFollowTheFrameStyles)
{
    // A point 1 pixel in and 60 down lies on the left border, clear of the corners; MFS_MOVEFRAME
    // turns that hit into a caption hit. At (1, 1) a normal thick frame reports the corner, while
    // MFS_4THICKFRAME reports a plain edge.
    struct Case {
        DWORD dwStyle;
        int xFromLeft;      // point relative to the window's top-left corner
        int yFromTop;
        LRESULT expected;
    } cases[] = {
        { WS_POPUP | WS_CAPTION | WS_THICKFRAME, 1, 60, HTLEFT },
        { WS_POPUP | WS_CAPTION | WS_THICKFRAME | MFS_MOVEFRAME, 1, 60, HTCAPTION },
        { WS_POPUP | WS_CAPTION | WS_THICKFRAME, 1, 1, HTTOPLEFT },
        { WS_POPUP | WS_CAPTION | MFS_4THICKFRAME, 1, 1, HTTOP },
    };
    for (const Case& c : cases) {
        TrackedMiniFrame* pMini = CreatePalette(c.dwStyle);
        CRect window;
        pMini->GetWindowRect(&window);
        // WM_NCHITTEST carries screen coordinates: with the window at (420, 20), the offsets (1,
        // 60) become (421, 80). The real mouse position plays no part.
        LRESULT nHit = pMini->SendMessage(WM_NCHITTEST, 0,
                                          MAKELPARAM(window.left + c.xFromLeft, window.top + c.yFromTop));
        EXPECT_EQ(c.expected, nHit) << "style " << std::hex << c.dwStyle;
        pMini->DestroyWindow();
    }
}

TEST_F(MiniFrameTest, CaptionStaysActiveWithItsOwner)
{
    // Has no owner, so it stands outside the owner's group. A plain CWnd does not delete itself,
    // so it can live on the stack.
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, TestWndClass(), _T("other"), WS_POPUP | WS_CAPTION | WS_VISIBLE,
                               CRect(700, 400, 900, 500), NULL, 0));
    TrackedMiniFrame* pMini = CreatePalette();
    // Also owned by m_pOwner, so ownership alone cannot explain a difference from pMini.
    TrackedMiniFrame* pPlain = CreatePalette(WS_POPUP | WS_CAPTION, CRect(420, 200, 620, 300));

    Activate(m_pOwner->m_hWnd);
    EXPECT_TRUE(OwnerStaysActive());
    EXPECT_TRUE(pMini->m_bActive);

    // The palette takes the activation: the owner keeps its active look, and so does the palette.
    Activate(pMini->m_hWnd);
    // Proves that the palette really holds the activation; otherwise the next two checks could
    // pass merely because the owner was still active.
    EXPECT_EQ(pMini->m_hWnd, ::GetActiveWindow());
    EXPECT_TRUE(OwnerStaysActive());
    EXPECT_TRUE(pMini->m_bActive);

    // A frame without MFS_SYNCACTIVE is a window of its own: the owner and its palette go inactive.
    Activate(pPlain->m_hWnd);
    EXPECT_FALSE(OwnerStaysActive());
    EXPECT_FALSE(pMini->m_bActive);
    EXPECT_TRUE(pPlain->m_bActive);

    Activate(pMini->m_hWnd);
    EXPECT_TRUE(pMini->m_bActive);
    EXPECT_FALSE(pPlain->m_bActive);

    // Another application window: everything of the owner's goes inactive.
    Activate(other.m_hWnd);
    EXPECT_FALSE(OwnerStaysActive());
    EXPECT_FALSE(pMini->m_bActive);

    // A palette made while its owner is the foreground window starts active.
    Activate(m_pOwner->m_hWnd);
    // Activate can fail, so the actual foreground state is read before the palette is made and
    // serves as the expected value.
    bool bOwnerInFront = ::GetForegroundWindow() == m_pOwner->m_hWnd;
    TrackedMiniFrame* pLate = CreatePalette(kPaletteStyle, CRect(420, 320, 620, 420));
    EXPECT_EQ(bOwnerInFront, (bool)pLate->m_bActive);

    pLate->DestroyWindow();
    pPlain->DestroyWindow();
    pMini->DestroyWindow();
    other.DestroyWindow();
}

} // namespace
