// The desktop application bar against a shell that a recorder plays through the global data's SHAppBarMessage
// entry: docking at the edges with their extents, the sides the allowed bits permit, floating, auto hide (with
// an edge another bar holds), sliding out after the timer with the cursor away and back on a move, real drags
// with the capture, the hit test of docked and floating bars, the saved state, and the border and caption drawn
// through the visual manager.
#include "UIXAppBarWnd.h"
#include "UIXRegistry.h"
#include "UIXRegistryScope.h"

#include "frames_testing.h"

#include <algorithm>
#include <array>
#include <vector>

// A visual manager that records what the bar asks it to draw.
class CAppBarLook : public CUIXVisualManager
{
    // The visual manager is handed over as a runtime class and created by the library, so this
    // class must support dynamic creation.
    DECLARE_DYNCREATE(CAppBarLook)
public:
    void OnDrawAppBarBorder(CDC* pDC, CUIXAppBarWnd* pBar, CRect rectBorder, CRect rectBorderSize) override
    {
        // The record is taken before the base class draws, so the normal drawing still happens and
        // the test only listens in.
        borders.push_back({rectBorder, rectBorderSize});
        CUIXVisualManager::OnDrawAppBarBorder(pDC, pBar, rectBorder, rectBorderSize);
    }
    void OnDrawAppBarCaption(CDC* pDC, CUIXAppBarWnd* pBar, CRect rectCaption, CString strCaption) override
    {
        captions.push_back({rectCaption, strCaption});
        CUIXVisualManager::OnDrawAppBarCaption(pDC, pBar, rectCaption, strCaption);
    }
    // These are static because the test names only the class and never holds the instance. They
    // outlive a single test, so a test clears them before the drawing it wants to examine.
    static std::vector<std::pair<CRect, CRect>> borders;
    static std::vector<std::pair<CRect, CString>> captions;
};
IMPLEMENT_DYNCREATE(CAppBarLook, CUIXVisualManager)
std::vector<std::pair<CRect, CRect>> CAppBarLook::borders;
std::vector<std::pair<CRect, CString>> CAppBarLook::captions;

namespace {

// Answers application-bar messages as the shell does, for the bars of this process, and records them.
class ShellRecorder
{
public:
    // Saves the current entry and puts Answer in its place; the destructor restores it. Only one
    // recorder may live at a time, because there is a single current pointer and the destructor
    // sets it to null.
    ShellRecorder() : saved(g_uixGlobalData.pfnSHAppBarMessage)
    {
        current = this;
        g_uixGlobalData.pfnSHAppBarMessage = Answer;
    }
    ~ShellRecorder()
    {
        g_uixGlobalData.pfnSHAppBarMessage = saved;
        current = nullptr;
    }
    ShellRecorder(const ShellRecorder&) = delete;
    ShellRecorder& operator=(const ShellRecorder&) = delete;

    int Count(DWORD dwMessage) const
    {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& call : calls)
            n += call.first == dwMessage;
        return n;
    }
    // Searches from the newest call back and gives null when the message was never sent. The
    // pointer leads into the calls vector, so it is good only until the next message is recorded.
    const APPBARDATA* Last(DWORD dwMessage) const
    {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->first == dwMessage)
                return &it->second;
        return nullptr;
    }

    // Each entry is a copy of the data as it arrived, so what the bar later does with its own
    // structure does not change the record.
    std::vector<std::pair<DWORD, APPBARDATA>> calls;
    std::vector<HWND> registered;
    // Indexed by the ABE_ edge values, left 0, top 1, right 2 and bottom 3. NULL means that no
    // auto hide bar holds the edge. A test may write a handle here to make an edge taken.
    std::array<HWND, 4> autoHideBars = {};
    UINT state = 0;

private:
    // The entry is a plain function pointer without an object, so the recorder is reached through
    // current. Every message is recorded before it is answered, including those that are refused.
    static UINT_PTR WINAPI Answer(DWORD dwMessage, PAPPBARDATA pData)
    {
        ShellRecorder& shell = *current;
        shell.calls.emplace_back(dwMessage, *pData);
        auto found = std::find(shell.registered.begin(), shell.registered.end(), pData->hWnd);
        switch (dwMessage) {
        case ABM_NEW:
            // A window that is already registered is refused, as the shell does, so a bar that
            // registers twice shows up both in the answer and in the count of ABM_NEW.
            if (found != shell.registered.end())
                return FALSE;
            shell.registered.push_back(pData->hWnd);
            return TRUE;
        case ABM_REMOVE:
            if (found != shell.registered.end())
                shell.registered.erase(found);
            return TRUE;
        case ABM_GETSTATE:
            return shell.state;
        case ABM_GETAUTOHIDEBAR:
            return (UINT_PTR)shell.autoHideBars[pData->uEdge];
        // A nonzero lParam claims the edge and zero gives it up. Claiming again by the holder
        // succeeds, while a claim on an edge held by another window, or a release by a window that
        // does not hold it, returns FALSE.
        case ABM_SETAUTOHIDEBAR: {
            HWND& holder = shell.autoHideBars[pData->uEdge];
            if (pData->lParam) {
                if (holder != NULL && holder != pData->hWnd)
                    return FALSE;
                holder = pData->hWnd;
                return TRUE;
            }
            if (holder != pData->hWnd)
                return FALSE;
            holder = NULL;
            return TRUE;
        }
        // Position queries and settings land here with their rectangle untouched. The bar thus
        // gets exactly the place it proposes, which lets the tests expect exact coordinates.
        default:
            return TRUE;
        }
    }

    UIX_SHAPPBARMESSAGE saved;
    static ShellRecorder* current;
};
ShellRecorder* ShellRecorder::current = nullptr;


// Holds Ctrl down for this thread while it lives.
class ScopedCtrl
{
public:
    ScopedCtrl()
    {
        ::GetKeyboardState(saved);
        BYTE keys[256];
        memcpy(keys, saved, sizeof(keys));
        // The high bit of a key's byte marks it as down. SetKeyboardState changes only the calling
        // thread's table, which GetKeyState reads, so the destructor has to put the saved table
        // back.
        keys[VK_CONTROL] = 0x80;
        ::SetKeyboardState(keys);
    }
    ~ScopedCtrl() { ::SetKeyboardState(saved); }

private:
    BYTE saved[256];
};

class AppBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Docked rectangles are expected to span the whole primary screen, since the recorder
        // reserves no space for other bars.
        screen.SetRect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
        // This 220 by 160 rectangle is also the place a bar returns to when it floats, and later
        // tests count on both its position and its size.
        bar.floatRect.SetRect(200, 200, 420, 360);
        ASSERT_TRUE(bar.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), _T("Bar"), WS_POPUP | WS_VISIBLE,
                                 bar.floatRect, NULL, 0));
    }
    void TearDown() override
    {
        if (bar.GetSafeHwnd() != NULL)
            bar.DestroyWindow();
        // Destroying a registered bar leaves the shell.
        EXPECT_TRUE(shell.registered.empty());
    }

    CRect BarRect()
    {
        CRect rect;
        bar.GetWindowRect(rect);
        return rect;
    }

    // Presses on the bar's client area, moves to each screen point with the capture, releases at the last.
    void Drag(CPoint ptGrab, std::initializer_list<CPoint> screenPoints)
    {
        // The conversion runs anew for each point because the bar itself moves during the drag, so
        // the same screen point has other client coordinates after every step.
        auto toClient = [this](CPoint pt) {
            bar.ScreenToClient(&pt);
            return MAKELPARAM(pt.x, pt.y);
        };
        // ptGrab is already in client coordinates, unlike the points that follow.
        DispatchAsLoop(bar.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptGrab.x, ptGrab.y));
        EXPECT_EQ(bar.m_hWnd, ::GetCapture());
        CPoint ptLast;
        for (CPoint pt : screenPoints) {
            DispatchAsLoop(bar.m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, toClient(pt));
            ptLast = pt;
        }
        DispatchAsLoop(bar.m_hWnd, WM_LBUTTONUP, 0, toClient(ptLast));
        EXPECT_EQ(NULL, ::GetCapture());
        EXPECT_FALSE(bar.dragging);
    }

    // Declared before the bar, so the recorder is in place when the bar is constructed and is
    // still there when the bar is destroyed.
    ShellRecorder shell;
    CRect screen;
    CUIXAppBarWnd bar;
};

TEST_F(AppBarTest, ANewBarDocks60HighAtTheTopAnd80WideAtASide)
{
    // On a 1920 by 1080 screen, for example, the right side gives (1840, 0, 1920, 1080) and the
    // bottom gives (0, 1020, 1920, 1080).
    const struct
    {
        int side;
        CRect expected;
    } cases[] = {
        {ABE_TOP, CRect(0, 0, screen.right, 60)},
        {ABE_LEFT, CRect(0, 0, 80, screen.bottom)},
        {ABE_RIGHT, CRect(screen.right - 80, 0, screen.right, screen.bottom)},
        {ABE_BOTTOM, CRect(0, screen.bottom - 60, screen.right, screen.bottom)},
    };
    for (const auto& c : cases) {
        // The bar goes from one side straight to the next without floating, which is why a single
        // registration has to serve all four.
        ASSERT_TRUE(bar.SetSide(c.side)) << "side " << c.side;
        EXPECT_EQ(c.expected, BarRect()) << "side " << c.side;
        const APPBARDATA* pSetPos = shell.Last(ABM_SETPOS);
        ASSERT_NE(nullptr, pSetPos);
        EXPECT_EQ((UINT)c.side, pSetPos->uEdge);
        EXPECT_EQ(c.expected, CRect(pSetPos->rc));
        EXPECT_EQ(c.expected, bar.dockedRect);
    }
    // One registration, with the library's callback message.
    EXPECT_EQ(1, shell.Count(ABM_NEW));
    EXPECT_EQ(UIXM_APPBAR_CALLBACK, shell.Last(ABM_NEW)->uCallbackMessage);
    EXPECT_EQ(sizeof(APPBARDATA), shell.Last(ABM_NEW)->cbSize);
    EXPECT_FALSE(bar.IsFloating());

    ASSERT_TRUE(bar.SetSide(CUIXAppBarWnd::SideFloat));
    EXPECT_TRUE(bar.IsFloating());
    EXPECT_EQ(1, shell.Count(ABM_REMOVE));
    EXPECT_EQ(CRect(200, 200, 420, 360), BarRect());
}

TEST_F(AppBarTest, SetSideFollowsTheAllowedBits)
{
    // The cases show 0x01 permitting left and right, 0x02 top and bottom, and 0x04 floating, whose
    // side value is -2. Sides 4 and -1 are refused even with the wide mask, as they name no side.
    const struct
    {
        DWORD allowed;
        int side;
        BOOL result;
    } cases[] = {
        {0x01, ABE_LEFT, TRUE},    {0x01, ABE_RIGHT, TRUE}, {0x01, ABE_TOP, FALSE}, {0x01, ABE_BOTTOM, FALSE},
        {0x02, ABE_TOP, TRUE},     {0x02, ABE_LEFT, FALSE}, {0x02, -2, FALSE},      {0x04, -2, TRUE},
        {0x04, ABE_TOP, FALSE},    {0x37, 4, FALSE},        {0x37, -1, FALSE},
    };
    for (const auto& c : cases) {
        // The wide mask is set first so that the bar can float; each case then starts from a
        // floating bar, whatever the one before it did.
        bar.allowed = 0x37;
        bar.Float();
        bar.allowed = c.allowed;
        const int sideBefore = bar.GetSide();
        EXPECT_EQ(c.result, bar.SetSide(c.side)) << "allowed " << c.allowed << " side " << c.side;
        // A refused call must leave the side as it was.
        EXPECT_EQ(c.result ? c.side : sideBefore, bar.GetSide());
    }
    bar.allowed = 0x37;
    bar.Float();
}

TEST_F(AppBarTest, AutoHideSlidesOutAfterATickWithTheCursorAwayAndBackOnAMove)
{
    ASSERT_TRUE(bar.SetSide(ABE_TOP));
    ASSERT_TRUE(bar.SetAutoHide(TRUE));
    EXPECT_TRUE(bar.IsAutoHideActive());
    EXPECT_EQ(bar.m_hWnd, shell.autoHideBars[ABE_TOP]);
    // The shell keeps a 2-pixel strip; the bar shows in full until the timer finds the cursor away.
    EXPECT_EQ(CRect(0, 0, screen.right, 2), CRect(shell.Last(ABM_SETPOS)->rc));
    EXPECT_EQ(CRect(0, 0, screen.right, 60), BarRect());

    ::SetCursorPos(screen.CenterPoint().x, screen.CenterPoint().y);
    // Sending the timer message directly spares the wait for a real tick, and the handler has
    // finished when SendMessage returns.
    bar.SendMessage(WM_TIMER, CUIXAppBarWnd::TimerSlideOut);
    EXPECT_TRUE(bar.IsHidden());
    EXPECT_EQ(CRect(0, 0, screen.right, 2), BarRect());

    ::SetCursorPos(screen.CenterPoint().x, 1);
    bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(screen.CenterPoint().x, 0));
    EXPECT_FALSE(bar.IsHidden());
    EXPECT_EQ(CRect(0, 0, screen.right, 60), BarRect());

    // With the cursor on the bar the tick leaves it shown.
    ::SetCursorPos(screen.CenterPoint().x, 30);
    bar.SendMessage(WM_TIMER, CUIXAppBarWnd::TimerSlideOut);
    EXPECT_FALSE(bar.IsHidden());

    // Turning auto hide off must both release the edge and ask the shell for the full 60 pixels
    // again in place of the strip.
    EXPECT_TRUE(bar.SetAutoHide(FALSE));
    EXPECT_FALSE(bar.IsAutoHideActive());
    EXPECT_EQ(NULL, shell.autoHideBars[ABE_TOP]);
    EXPECT_EQ(CRect(0, 0, screen.right, 60), CRect(shell.Last(ABM_SETPOS)->rc));
}

TEST_F(AppBarTest, AnEdgeHeldByAnotherAutoHideBarKeepsTheBarDockedNormally)
{
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, AfxRegisterWndClass(0), _T("Other"), WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
    shell.autoHideBars[ABE_TOP] = other.m_hWnd;
    // The field is set directly, before docking, so the edge is first wanted inside SetSide.
    // Docking must still succeed when the edge is not to be had.
    bar.autoHide = TRUE;
    ASSERT_TRUE(bar.SetSide(ABE_TOP));
    EXPECT_FALSE(bar.IsAutoHideActive());
    EXPECT_EQ(other.m_hWnd, shell.autoHideBars[ABE_TOP]);
    EXPECT_EQ(CRect(0, 0, screen.right, 60), BarRect());
    EXPECT_EQ(CRect(0, 0, screen.right, 60), CRect(shell.Last(ABM_SETPOS)->rc));
    EXPECT_FALSE(bar.SetAutoHide(TRUE));
    other.DestroyWindow();
}

TEST_F(AppBarTest, DraggingToAnEdgeDocksAndToTheMiddleOrWithCtrlFloats)
{
    // From floating to the top edge.
    Drag(CPoint(10, 10), {CPoint(300, 250), CPoint(screen.CenterPoint().x, 3)});
    EXPECT_FALSE(bar.IsFloating());
    EXPECT_EQ(ABE_TOP, bar.GetSide());
    EXPECT_EQ(CRect(0, 0, screen.right, 60), BarRect());

    // To the left edge, across the middle of its height.
    Drag(CPoint(10, 10), {CPoint(4, screen.CenterPoint().y)});
    EXPECT_EQ(ABE_LEFT, bar.GetSide());
    EXPECT_EQ(CRect(0, 0, 80, screen.bottom), BarRect());

    // To the middle: it floats where the cursor took it.
    Drag(CPoint(10, 10), {screen.CenterPoint()});
    EXPECT_TRUE(bar.IsFloating());
    EXPECT_EQ(CUIXAppBarWnd::SideFloat, bar.GetSide());
    EXPECT_TRUE(BarRect().PtInRect(screen.CenterPoint()));
    // The size comes from the floating rectangle of SetUp, not from the 80 pixel wide docked bar
    // that was dragged.
    EXPECT_EQ(CSize(220, 160), BarRect().Size());

    // Near an edge but with Ctrl held it stays floating.
    {
        ScopedCtrl ctrl;
        Drag(CPoint(10, 10), {CPoint(screen.CenterPoint().x, 3)});
    }
    EXPECT_TRUE(bar.IsFloating());
    // Each registration made while docking must have been matched by a removal once the bar floats
    // again.
    EXPECT_EQ(0, shell.Count(ABM_NEW) - shell.Count(ABM_REMOVE));
}

TEST_F(AppBarTest, ADockedBarHitTestsOnlyItsInnerEdge)
{
    ASSERT_TRUE(bar.SetSide(ABE_TOP));
    const int cy = ::GetSystemMetrics(SM_CYFRAME);
    // WM_NCHITTEST carries screen coordinates, so the points need no conversion here.
    auto hit = [this](int x, int y) { return (UINT)bar.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(x, y)); };
    EXPECT_EQ((UINT)HTBOTTOM, hit(300, 60 - cy));
    // Even in the corner the answer is the bottom edge alone, because a bar docked at the top can
    // change only its height.
    EXPECT_EQ((UINT)HTBOTTOM, hit(0, 59));
    EXPECT_EQ((UINT)HTCLIENT, hit(300, 2));      // the caption starts no system move
    EXPECT_EQ((UINT)HTCLIENT, hit(300, 40));

    ASSERT_TRUE(bar.SetSide(ABE_RIGHT));
    const int cx = ::GetSystemMetrics(SM_CXFRAME);
    EXPECT_EQ((UINT)HTLEFT, hit(screen.right - 80, 300));
    // The sizing border covers cx pixels from the left edge, so this is the first pixel past it.
    EXPECT_EQ((UINT)HTCLIENT, hit(screen.right - 80 + cx, 300));

    // Floating, every edge and corner sizes and the caption moves.
    ASSERT_TRUE(bar.Float());
    const CRect r = BarRect();
    EXPECT_EQ((UINT)HTTOPLEFT, hit(r.left, r.top));
    // The right and bottom of a rectangle lie just outside it, so the last pixel inside is one
    // less.
    EXPECT_EQ((UINT)HTBOTTOMRIGHT, hit(r.right - 1, r.bottom - 1));
    EXPECT_EQ((UINT)HTLEFT, hit(r.left, r.CenterPoint().y));
    EXPECT_EQ((UINT)HTBOTTOM, hit(r.CenterPoint().x, r.bottom - 1));
    EXPECT_EQ((UINT)HTCAPTION, hit(r.CenterPoint().x, r.top + ::GetSystemMetrics(SM_CYFRAME) + 2));
    EXPECT_EQ((UINT)HTNOWHERE, bar.HitTest(CPoint(r.right + 5, r.top), TRUE));
}

TEST_F(AppBarTest, TheEightValuesMakeTheRegistryRoundTrip)
{
    const CString strProfile = _T("Software\\UIXTests\\AppBar\\");
    bar.autoHide = TRUE;
    bar.alwaysOnTop = TRUE;
    bar.side = ABE_RIGHT;
    bar.floatRect.SetRect(11, 22, 333, 444);
    // All four values differ, so an extent stored under the wrong edge would be noticed.
    const int extents[4] = {91, 62, 93, 64};
    for (int i = 0; i < 4; i++)
        bar.dockExtents[i] = extents[i];
    ASSERT_TRUE(bar.SaveState(strProfile, 3));

    // This bar has no window, so loading has to work on the fields alone.
    CUIXAppBarWnd loaded;
    ASSERT_TRUE(loaded.LoadState(strProfile, 3));
    EXPECT_TRUE(loaded.autoHide);
    EXPECT_TRUE(loaded.alwaysOnTop);
    EXPECT_EQ(ABE_RIGHT, loaded.side);
    EXPECT_EQ(CRect(11, 22, 333, 444), loaded.floatRect);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(extents[i], loaded.dockExtents[i]);
    // Nothing was saved under index 4, so the load must report failure.
    EXPECT_FALSE(loaded.LoadState(strProfile, 4));

    // "Side" -2 floats a bar that has a window at "RectFloat".
    bar.side = CUIXAppBarWnd::SideFloat;
    bar.autoHide = FALSE;
    ASSERT_TRUE(bar.SaveState(strProfile, 3));
    // Docking first gives the load something to undo; otherwise the bar would already be floating.
    ASSERT_TRUE(bar.SetSide(ABE_TOP));
    ASSERT_TRUE(bar.LoadState(strProfile, 3));
    EXPECT_TRUE(bar.IsFloating());
    EXPECT_EQ(CRect(11, 22, 333, 444), BarRect());

    CUIXRegistryScope scope;
    scope.CreateRegistry(FALSE, FALSE).DeleteKey(_T("Software\\UIXTests\\AppBar"));
}

TEST_F(AppBarTest, BorderAndCaptionAreDrawnThroughTheVisualManager)
{
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CAppBarLook)));
    CUIXVisualManager::GetInstance();
    ASSERT_TRUE(bar.SetSide(ABE_TOP));
    // Docking may already have drawn the bar, so the records are emptied just before the redraw
    // under test.
    CAppBarLook::borders.clear();
    CAppBarLook::captions.clear();
    // RDW_FRAME includes the nonclient area and RDW_UPDATENOW paints before the call returns, so
    // the records can be read at once.
    bar.RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_FALSE(CAppBarLook::borders.empty());
    EXPECT_EQ(CRect(0, 0, screen.right, 60), CAppBarLook::borders.back().first);
    // Only the bottom has a border width, since that is the one edge by which a bar docked at the
    // top is sized.
    EXPECT_EQ(CRect(0, 0, 0, ::GetSystemMetrics(SM_CYFRAME)), CAppBarLook::borders.back().second);
    ASSERT_FALSE(CAppBarLook::captions.empty());
    EXPECT_EQ(CRect(0, 0, screen.right, bar.captionHeight), CAppBarLook::captions.back().first);
    // Without a caption source the text is this one, not the window's own title "Bar".
    EXPECT_EQ(CString(_T("SideBar")), CAppBarLook::captions.back().second);

    // The client area lies below the caption, above the inner border.
    CRect rectClient;
    bar.GetClientRect(rectClient);
    // With a caption of 18 and a frame of 4, for example, 60 - 18 - 4 leaves 38 pixels.
    EXPECT_EQ(60 - bar.captionHeight - ::GetSystemMetrics(SM_CYFRAME), rectClient.Height());

    CWnd source;
    ASSERT_TRUE(source.CreateEx(0, AfxRegisterWndClass(0), _T("Tools"), WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
    bar.captionSource = source.m_hWnd;
    bar.RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(CString(_T("Tools")), CAppBarLook::captions.back().second);
    // The bar keeps only a handle, so it is cleared before the window behind it goes away.
    bar.captionSource = NULL;
    source.DestroyWindow();
    CUIXVisualManager::SetManagerClass(NULL);
}

TEST_F(AppBarTest, TheShellsNotificationsReachTheBar)
{
    ASSERT_TRUE(bar.SetSide(ABE_TOP));
    // The notification does not carry the new state; the bar can learn it only by asking with
    // ABM_GETSTATE, so the answer must be ready first.
    shell.state = ABS_ALWAYSONTOP;
    bar.SendMessage(UIXM_APPBAR_CALLBACK, ABN_STATECHANGE, 0);
    EXPECT_TRUE(bar.alwaysOnTop);
    EXPECT_TRUE((bar.GetExStyle() & WS_EX_TOPMOST) != 0);

    // A new height is the bar's new docked extent, which the shell is asked for.
    const int nQueries = shell.Count(ABM_QUERYPOS);
    bar.SetWindowPos(NULL, 0, 0, screen.right, 70, SWP_NOZORDER | SWP_NOACTIVATE);
    bar.SendMessage(UIXM_APPBAR_CALLBACK, ABN_POSCHANGED, 0);
    EXPECT_GT(shell.Count(ABM_QUERYPOS), nQueries);
    EXPECT_EQ(70, bar.dockExtents[ABE_TOP]);

    // The last parameter tells whether a full screen application opens or closes: the bar gives up
    // its topmost place for the first and takes it back after the second.
    bar.SendMessage(UIXM_APPBAR_CALLBACK, ABN_FULLSCREENAPP, TRUE);
    EXPECT_FALSE((bar.GetExStyle() & WS_EX_TOPMOST) != 0);
    bar.SendMessage(UIXM_APPBAR_CALLBACK, ABN_FULLSCREENAPP, FALSE);
    EXPECT_TRUE((bar.GetExStyle() & WS_EX_TOPMOST) != 0);
}

} // namespace
