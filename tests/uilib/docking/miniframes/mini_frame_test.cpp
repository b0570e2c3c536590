// Floating frames on a real dock site: the caption menu button, the non-client geometry of a frame holding a
// toolbar, a pane or nothing, the caption's painting and tooltips, moving by the mouse with docking by hover,
// double click and Esc, emptying, rolling up, maximizing, a torn-off menu's move, sizing, activation and the drop
// shadow.
#include "docking_testing.h"

#include "UIXCaptionMenuButton.h"
#include "UIXContextMenuManager.h"
#include "UIXDockBar.h"
#include "UIXDockingControlBar.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXHeldButtonLoop.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMiniFrameWnd.h"
#include "UIXPopupMenu.h"
#include "UIXRegisteredMessages.h"
#include "UIXShadowManager.h"
#include "UIXShadowSideWnd.h"
#include "UIXTaskPaneMiniFrameWnd.h"
#include "UIXTasksPane.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"

#include "canvas_testing.h"

#include <afxpriv.h>

#include <map>
#include <memory>
#include <string>

// The file's own names, apart from those of the sources compiled beside it.
namespace mini_frame_test {

namespace {

// A pane of a fixed size that floats and closes.
class CTestPane : public CUIXDockingControlBar
{
public:
    // The size is stored before CreateEx, so CalcFixedLayout has its answer before the window
    // exists. Only docking is enabled here; the caller still has to dock or float the pane.
    BOOL CreateIn(CWnd* pParent, UINT nID, CSize size, BOOL bCaption = FALSE)
    {
        wantedSize = size;
        if (!CreateEx(0, _T("Pane"), pParent, CRect(CPoint(0, 0), size), bCaption, nID, WS_CHILD | WS_VISIBLE,
                      UIX_CBRS_REGULAR_TABS, UIX_BARSTYLE_FLOAT | UIX_BARSTYLE_CLOSE))
            return FALSE;
        SetBarStyle(CBRS_ALIGN_LEFT);
        EnableDocking(CBRS_ALIGN_ANY);
        return TRUE;
    }
    // Both arguments are ignored, so the wanted size is the whole answer however the pane lies. A
    // test can therefore change wantedSize, ask the frame to size itself to its content and know
    // the client size in advance.
    CSize CalcFixedLayout(BOOL, BOOL) override { return wantedSize; }
    // The size test builds on these numbers: a frame with 4-pixel borders must refuse to be
    // narrower than 60 + 2 * 4 = 68 pixels, or lower than 50 + 8 plus its caption.
    void GetMinSize(CSize& size) const override { size = CSize(60, 50); }
    BOOL CanFocus() const override { return focusable; }

    CSize wantedSize;
    // Cleared by the activation test, which wants the focus to stay on the frame itself instead of
    // going on to the pane.
    BOOL focusable = TRUE;
};

// The look the frames are painted in: it records the caption fills and borders and the clip of each fill, paints
// them in colours of its own, and answers the frame-shadow query as asked.
class CMiniFrameLook : public CUIXVisualManager
{
    // The look is handed to the library as a runtime class and not as an object, so it has to be
    // creatable dynamically. That is also why the recorded values below are static: the tests hold
    // no pointer to the instance and reach them through the class.
    DECLARE_DYNCREATE(CMiniFrameLook)
public:
    // The caption and border colours differ clearly, so one pixel read back tells which of the two
    // hooks painted it.
    static constexpr COLORREF captionColor = RGB(20, 160, 60);
    static constexpr COLORREF borderColor = RGB(170, 30, 40);
    // What IsThinFrameBorder answers. ScopedMiniFrameLook clears it, so a test that wants shadows
    // sets it after the scope object is made and before it floats anything.
    static BOOL shadows;
    static int fills;
    static int borders;
    // The clip box at the latest caption fill, which tells a repaint of the whole caption from one
    // limited to a single button.
    static CRect lastClip;
    static BOOL lastActive;

    // The clip box is read at each fill because the caption rectangle passed in does not show how
    // much of it is really being repainted.
    COLORREF OnFillMiniFrameCaption(CDC* pDC, CRect rectCaption, CUIXMiniFrameWnd*, BOOL bActive) override
    {
        fills++;
        lastActive = bActive;
        pDC->GetClipBox(lastClip);
        pDC->FillSolidRect(rectCaption, captionColor);
        return RGB(255, 255, 255);
    }
    // Draws as many nested one-pixel rectangles as the left border is wide, and uses that
    // thickness on all four sides. With a left border of 4, rings 0 to 3 are coloured, so both the
    // pixel at the left edge and the bottom right corner pixel show the border colour; with a
    // border of 0 nothing is drawn.
    void OnDrawMiniFrameBorder(CDC* pDC, CUIXMiniFrameWnd*, CRect rectBorder, CRect rectSize) override
    {
        borders++;
        CRect rectInner = rectBorder;
        rectInner.DeflateRect(rectSize);
        for (int i = 0; i < rectSize.left; i++) {
            pDC->Draw3dRect(rectBorder, borderColor, borderColor);
            rectBorder.DeflateRect(1, 1);
        }
    }
    BOOL IsThinFrameBorder() const override { return shadows; }
};
IMPLEMENT_DYNCREATE(CMiniFrameLook, CUIXVisualManager)
BOOL CMiniFrameLook::shadows = FALSE;
int CMiniFrameLook::fills = 0;
int CMiniFrameLook::borders = 0;
CRect CMiniFrameLook::lastClip;
BOOL CMiniFrameLook::lastActive = FALSE;

// The same look with the caption buttons filled in one colour for the active look and another for the inactive.
class CCaptionButtonLook : public CMiniFrameLook
{
    DECLARE_DYNCREATE(CCaptionButtonLook)
public:
    // Neither button colour equals the caption fill of the base look, so a pixel has three
    // readable outcomes: active button, inactive button, or plain caption where no button was
    // drawn.
    static constexpr COLORREF activeButton = RGB(250, 200, 0);
    static constexpr COLORREF inactiveButton = RGB(0, 60, 220);

    // The whole button is filled and no glyph is drawn, so a test can read a pixel near any
    // corner. Of all the state passed in, only the active flag matters here; hover, press and
    // disabled states look the same.
    void OnDrawCaptionButton(CDC* pDC, CUIXCaptionButton* pButton, BOOL bActive, BOOL, BOOL, BOOL, int) override
    {
        pDC->FillSolidRect(pButton->GetRect(), bActive ? activeButton : inactiveButton);
    }
};
IMPLEMENT_DYNCREATE(CCaptionButtonLook, CMiniFrameLook)

class ScopedMiniFrameLook
{
public:
    // The shadow flag and the counters are cleared first, so nothing a former test left behind
    // shows up in this one, and the paints that installing the look may cause are counted from
    // zero.
    explicit ScopedMiniFrameLook(CRuntimeClass* pLook = RUNTIME_CLASS(CMiniFrameLook))
    {
        CMiniFrameLook::shadows = FALSE;
        CMiniFrameLook::fills = CMiniFrameLook::borders = 0;
        EXPECT_TRUE(CUIXVisualManager::SetManagerClass(pLook));
        CUIXVisualManager::GetInstance();
    }
    // The scope object is a local of the test body, so the look is taken away while the fixture's
    // frame, bars and panes are still alive.
    ~ScopedMiniFrameLook() { CUIXVisualManager::SetManagerClass(NULL); }
};

// The layered updates of the shadow strips, with the size of each; the real update still runs.
class LayeredUpdates
{
public:
    // The shadow code reaches the layered update through a pointer in the global data, so swapping
    // that pointer is enough to listen in. The replacement is a plain static function without a
    // context argument and finds its recorder through the static instance; hence only one recorder
    // may exist at a time.
    LayeredUpdates() : saved(g_uixGlobalData.pfnUpdateLayeredWindow)
    {
        instance = this;
        g_uixGlobalData.pfnUpdateLayeredWindow = Record;
    }
    // The pointer goes back before the instance is cleared, so Record is not reachable through the
    // global data without a recorder to write to.
    ~LayeredUpdates()
    {
        g_uixGlobalData.pfnUpdateLayeredWindow = saved;
        instance = NULL;
    }
    std::vector<std::pair<HWND, CSize>> updates;

private:
    // Notes the call, then passes it on unchanged, so the strips really appear. A call without a
    // size is noted as 0 by 0, and when there was no real function to begin with the call reports
    // success.
    static BOOL WINAPI Record(HWND hWnd, HDC hdcDst, POINT* pptDst, SIZE* psize, HDC hdcSrc, POINT* pptSrc,
                             COLORREF crKey, BLENDFUNCTION* pBlend, DWORD dwFlags)
    {
        instance->updates.emplace_back(hWnd, psize != NULL ? CSize(*psize) : CSize(0, 0));
        return instance->saved == NULL ||
               instance->saved(hWnd, hdcDst, pptDst, psize, hdcSrc, pptSrc, crKey, pBlend, dwFlags);
    }
    UIX_UPDATELAYEREDWINDOW saved;
    static LayeredUpdates* instance;
};
LayeredUpdates* LayeredUpdates::instance = NULL;

// Pixels of a window as the screen shows them, window coordinates.
class WindowPixels : public Canvas
{
public:
    // The window DC spans the non-client area and has its origin at the window's top left corner,
    // so caption and button rectangles can be used as pixel positions directly. The pixels come
    // from the screen, where a window lying over the frame would be copied too; the tests that
    // read them make the frame topmost first.
    explicit WindowPixels(CWnd* pWnd) : Canvas(Size(pWnd).cx, Size(pWnd).cy)
    {
        CWindowDC dcWindow(pWnd);
        dc.BitBlt(0, 0, Width(), Height(), &dcWindow, 0, 0, SRCCOPY);
    }

private:
    // Static, because it runs in the base class initializer, before this object exists.
    static CSize Size(CWnd* pWnd)
    {
        CRect rect;
        pWnd->GetWindowRect(rect);
        return rect.Size();
    }
};

// Types keys into the system's popup menu once it shows, noting whether the menu button looked pushed then.
struct MenuKeys
{
    // A timer procedure gets no context pointer, so the script and the button to watch are handed
    // over in statics, set anew before each menu is opened.
    static std::vector<WPARAM> keys;
    static CUIXCaptionMenuButton* button;
    static BOOL sawPushed;

    // Runs inside the menu's own message loop, since opening the menu does not return until it
    // closes. Ticks that come before the menu window, of the system class #32768, is visible do
    // nothing; the first one that finds it stops the timer, so the keys are typed once.
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR nID, DWORD)
    {
        HWND hMenu = ::FindWindow(_T("#32768"), NULL);
        if (hMenu == NULL || !::IsWindowVisible(hMenu))
            return;
        ::KillTimer(NULL, nID);
        // Read before the keys are posted, as the last of them closes the menu and lets the button
        // up.
        sawPushed = button->pushed && button->m_bMenuShown;
        for (WPARAM key : keys)
            ::PostMessage(hMenu, WM_KEYDOWN, key, 0);
    }
};
std::vector<WPARAM> MenuKeys::keys;
CUIXCaptionMenuButton* MenuKeys::button = NULL;
BOOL MenuKeys::sawPushed = FALSE;

class MiniFrames : public ::testing::Test
{
protected:
    // The docking tests compare against the top dock bar that is looked up here, so a missing one
    // ends the test before its body runs.
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateDockSite(CSize(800, 600), CPoint(100, 100)));
        top = Manager().FindDockBar(CBRS_ALIGN_TOP, TRUE);
        ASSERT_TRUE(top != NULL);
    }
    // A test that fails in the middle of a drag leaves the body early, with the mouse captured or
    // Ctrl marked as down. Both are undone here because they belong to the thread and would reach
    // into the next test.
    void TearDown() override
    {
        if (::GetCapture() != NULL)
            ::ReleaseCapture();
        BYTE keys[256];
        ::GetKeyboardState(keys);
        keys[VK_CONTROL] = 0;
        ::SetKeyboardState(keys);
    }

    CUIXDockManager& Manager() { return frame.Docking(); }

    // A toolbar of three text buttons docked at the top, then floated at the rectangle.
    // With quick customizing, the toolbar has a customize button and its floating frame a menu button.
    CUIXToolBar* FloatingToolBar(CRect rect = CRect(300, 300, 450, 360), UINT nID = 201, BOOL bQuickCustomize = FALSE)
    {
        // The fixture owns the bar; the pointer returned stays good until the test ends.
        toolBars.emplace_back(new CUIXToolBar);
        CUIXToolBar* pBar = toolBars.back().get();
        EXPECT_TRUE(pBar->Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, nID));
        pBar->SetWindowText(_T("Tools"));
        // Three buttons with text instead of images (-1) make the bar wide enough that halving its
        // width has to wrap it into more rows, which the sizing test needs.
        for (UINT nCmd = 1001; nCmd <= 1003; nCmd++) {
            auto* pButton = new CUIXToolbarButton(nCmd, -1, _T("Button"));
            pButton->ShowText = TRUE;
            pBar->InsertButton(pButton);
        }
        if (bQuickCustomize)
            pBar->EnableCustomizeButton(TRUE, 4999, _T("Customize..."), TRUE);
        pBar->EnableDocking(CBRS_ALIGN_ANY);
        // In immediate mode the frame itself follows the mouse and docks by resting over a target.
        // The drag-frame tests switch their pane to the standard mode, where an outline moves
        // instead.
        pBar->SetDockingMode(UIX_DOCKMODE_IMMEDIATE);
        // Docked before it is floated, so that the bar has a place in the top dock bar to return
        // to on a double click or Esc.
        Manager().DockControlBar(pBar, AFX_IDW_DOCKBAR_TOP);
        pBar->FloatBar(rect, UIX_DOCKMETHOD_UNKNOWN, TRUE);
        Pump();
        return pBar;
    }
    // A bar torn off the popup of the given menu: floating in its mini frame, registered as torn off, with the
    // popup it came from open, and the first move of the held button (40, 25) on its way.
    struct TearOff {
        CUIXToolBar* pBar = NULL;
        CUIXMiniFrameWnd* pMiniFrame = NULL;
        CUIXPopupMenu* pPopup = NULL;
        CRect rectStart;
        CPoint ptTo; // in the bar's client coordinates
    };
    // The bar is a plain allocation and not one of the fixture's, because Esc destroys its window
    // during the move; after a release the caller unregisters, destroys and deletes it. The
    // assertions in here only leave this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    void TearOffBar(CMenu& menu, TearOff& t)
    {
        t.pBar = new CUIXToolBar;
        ASSERT_TRUE(t.pBar->Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 250));
        t.pBar->InsertButton(new CUIXToolbarButton(1001, -1, _T("One")));
        t.pBar->EnableDocking(CBRS_ALIGN_ANY);
        Manager().DockControlBar(t.pBar, AFX_IDW_DOCKBAR_TOP);
        t.pBar->FloatBar(CRect(300, 300, 420, 350), UIX_DOCKMETHOD_UNKNOWN, TRUE);
        frame.GetFrameImpl().AddTearOffToolbar(t.pBar);
        t.pMiniFrame = t.pBar->GetParentMiniFrame();
        ASSERT_TRUE(t.pMiniFrame != NULL);
        t.pPopup = new CUIXPopupMenu;
        // The menu belongs to the caller, who uses it for a second popup in the next pass of its
        // loop, so the popup must not destroy it.
        t.pPopup->OwnsMenu = FALSE;
        ASSERT_TRUE(t.pPopup->Create(&frame, 200, 200, menu.GetSafeHmenu()));
        Pump();

        t.rectStart = WindowRect(t.pMiniFrame);
        // The frame is taken as held at the middle of its width, 5 pixels below its top. Moving
        // the mouse from there by (40, 25) must therefore move the frame by just (40, 25), which
        // is what the tests check.
        const CPoint ptHold(t.rectStart.CenterPoint().x, t.rectStart.top + 5);
        t.ptTo = ptHold + CSize(40, 25);
        // The move is addressed to the bar, and WM_MOUSEMOVE carries client coordinates of the
        // window it goes to.
        t.pBar->ScreenToClient(&t.ptTo);
        // Posted and not sent: the message waits in the queue until MoveTearOffFrame runs its own
        // loop. What a test posts afterwards, such as a release or Esc, is read after it.
        t.pBar->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(t.ptTo.x, t.ptTo.y));
    }

    // A pane docked at the left, then floated at the rectangle.
    CTestPane* FloatingPane(CRect rect = CRect(300, 300, 500, 450), UINT nID = 301)
    {
        // As with the toolbar, the fixture owns the pane and docks it before floating it, so it
        // has a docked place to go back to.
        panes.emplace_back(new CTestPane);
        CTestPane* pPane = panes.back().get();
        EXPECT_TRUE(pPane->CreateIn(&frame, nID, CSize(150, 120)));
        pPane->SetDockingMode(UIX_DOCKMODE_IMMEDIATE);
        Manager().DockControlBar(pPane, AFX_IDW_DOCKBAR_LEFT);
        pPane->FloatBar(rect, UIX_DOCKMETHOD_UNKNOWN, TRUE);
        Pump();
        return pPane;
    }
    // An empty frame over the dock site.
    CUIXMiniFrameWnd* EmptyFrame(CRect rect = CRect(300, 300, 450, 400))
    {
        // Its dock manager is set before the window is created. No bar will ever leave this frame
        // and so empty it, so the test that asks for one destroys its window itself; the object is
        // not deleted by hand.
        auto* pMiniFrame = new CUIXMiniFrameWnd;
        pMiniFrame->SetDockManager(&Manager());
        EXPECT_TRUE(pMiniFrame->CreateEx(0, NULL, WS_POPUP, rect, &frame));
        pMiniFrame->ShowWindow(SW_SHOWNA);
        return pMiniFrame;
    }
    static CRect WindowRect(CWnd* pWnd)
    {
        CRect rect;
        pWnd->GetWindowRect(rect);
        return rect;
    }
    // The client rectangle in window coordinates.
    static CRect ClientInWindow(CWnd* pWnd)
    {
        // The client rectangle goes to screen coordinates and back by the window's corner, which
        // leaves the borders and caption as its offset. A frame with 4-pixel borders and a
        // 20-pixel caption gives a top left corner of (4, 24).
        CRect rect;
        pWnd->GetClientRect(rect);
        pWnd->ClientToScreen(rect);
        rect.OffsetRect(-WindowRect(pWnd).TopLeft());
        return rect;
    }
    // A screen point on the caption, clear of the buttons, which are lined up from the right. The
    // 4 is the wider of the two border widths, so with a 3-pixel border the point is one pixel
    // below the caption's middle and still on it.
    static CPoint CaptionPoint(CUIXMiniFrameWnd* pMiniFrame)
    {
        CRect rect = WindowRect(pMiniFrame);
        return CPoint(rect.left + 12, rect.top + 4 + pMiniFrame->GetCaptionHeight() / 2);
    }
    // Button rectangles are kept in window coordinates, so the window's corner is added to get the
    // screen point the mouse helpers take.
    static CPoint ButtonCentre(CUIXMiniFrameWnd* pMiniFrame, UINT nHit)
    {
        CUIXCaptionButton* pButton = pMiniFrame->FindButton(nHit);
        EXPECT_TRUE(pButton != NULL);
        return pButton->GetRect().CenterPoint() + WindowRect(pMiniFrame).TopLeft();
    }
    // Changes only this thread's keyboard table, where the high bit 0x80 means the key is down.
    // That is what GetKeyState reads; the real keyboard is left alone.
    static void SetCtrl(BOOL bDown)
    {
        BYTE keys[256];
        ::GetKeyboardState(keys);
        keys[VK_CONTROL] = bDown ? 0x80 : 0;
        ::SetKeyboardState(keys);
    }

    // Members are destroyed in reverse order, so the panes and toolbars go before the frame they
    // are children of. Keep the frame first.
    CDockTestFrame frame;
    CUIXDockBar* top = NULL;
    std::vector<std::unique_ptr<CUIXToolBar>> toolBars;
    std::vector<std::unique_ptr<CTestPane>> panes;
};

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Creation

TEST_F(MiniFrames, CreationOverAParentThatServesNoDockSiteFailsAndLeavesNoWindow)
{
    // A frame of the class library deletes itself with its window.
    CFrameWnd* pPlainFrame = new CFrameWnd;
    ASSERT_TRUE(pPlainFrame->Create(NULL, _T("Plain"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100)));
    CWnd popup;
    ASSERT_TRUE(popup.CreateEx(0, AfxRegisterWndClass(0), _T("Popup"), WS_POPUP, CRect(0, 0, 50, 50), NULL, 0));
    // Neither parent belongs to a dock site: one is a frame window of the class library, the other
    // not a frame at all. No dock manager is set on the mini frame either, so it has nothing to
    // serve it.
    for (CWnd* pParent : {(CWnd*)pPlainFrame, &popup}) {
        // The count is compared after the attempt, as a failed creation must not leave the frame
        // in the list of all mini frames, where it would be a dangling entry after the delete.
        const INT_PTR nFrames = CUIXMiniFrameWnd::allMiniFrames.GetCount();
        auto* pMiniFrame = new CUIXMiniFrameWnd;
        EXPECT_FALSE(pMiniFrame->CreateEx(0, NULL, WS_POPUP, CRect(10, 10, 100, 100), pParent));
        EXPECT_EQ(NULL, pMiniFrame->GetSafeHwnd());
        EXPECT_EQ(nFrames, CUIXMiniFrameWnd::allMiniFrames.GetCount());
        // Deleted by hand because no window was created whose destruction could do it.
        delete pMiniFrame;
    }
    popup.DestroyWindow();
    pPlainFrame->DestroyWindow();
}

//////////////////////////////////////////////////////////////////////////////
// The caption menu button

TEST_F(MiniFrames, TheMenuButtonKeepsTheChosenCommandLooksPushedWhileOpenAndEscGivesZero)
{
    CUIXMiniFrameWnd* pMiniFrame = EmptyFrame();
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 101, _T("One"));
    menu.AppendMenu(MF_STRING, 102, _T("Two"));
    // The button stands alone and is not added to the frame, which only serves as the menu's
    // owner.
    CUIXCaptionMenuButton button(UIX_MF_HTMENU);

    // In the first case the first Down selects One, the second selects Two, and Return chooses it:
    // 102. In the second Esc leaves without a choice.
    struct Case
    {
        std::vector<WPARAM> keys;
        UINT chosen;
    } cases[] = {{{VK_DOWN, VK_DOWN, VK_RETURN}, 102}, {{VK_ESCAPE}, 0}};
    for (Case& c : cases) {
        MenuKeys::keys = c.keys;
        MenuKeys::button = &button;
        MenuKeys::sawPushed = FALSE;
        // A marker that is neither 102 nor 0, so a result of 0 after Esc proves that the button
        // wrote it and did not just keep an old value.
        button.m_uiChosenCommand = 77;
        // The timer has to be started first, because DropDownMenu returns only after the menu has
        // closed. Killing it again afterwards matters when the menu did not show and the timer is
        // still running.
        const UINT_PTR nTimer = ::SetTimer(NULL, 0, 50, MenuKeys::OnTimer);
        button.DropDownMenu(menu.GetSafeHmenu(), pMiniFrame);
        ::KillTimer(NULL, nTimer);
        EXPECT_EQ(c.chosen, button.m_uiChosenCommand);
        EXPECT_TRUE(MenuKeys::sawPushed);
        EXPECT_FALSE(button.pushed);
        EXPECT_FALSE(button.m_bMenuShown);
    }
    pMiniFrame->DestroyWindow();
}

namespace {

// The library popup menu shown on the screen, if any.
BOOL CALLBACK FindShownPopup(HWND hWnd, LPARAM lParam)
{
    // FromHandlePermanent finds only windows that already have a library object and makes no
    // temporary one, so foreign windows give NULL and the enumeration goes on. Returning FALSE
    // further down stops it at the first visible popup.
    CUIXPopupMenu* pPopup = DYNAMIC_DOWNCAST(CUIXPopupMenu, CWnd::FromHandlePermanent(hWnd));
    if (pPopup == NULL || !pPopup->IsWindowVisible())
        return TRUE;
    *(CUIXPopupMenu**)lParam = pPopup;
    return FALSE;
}

CUIXPopupMenu* ShownPopup()
{
    CUIXPopupMenu* pPopup = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindShownPopup, (LPARAM)&pPopup);
    return pPopup;
}

// The frame's caption band as its window DC shows it (no repaint first).
std::unique_ptr<Canvas> CaptionBand(CUIXMiniFrameWnd* pMiniFrame)
{
    // The band is 6 rows higher than the caption, so with the 3-pixel border of a toolbar frame it
    // holds the border above, the caption and 3 rows below. Since nothing is repainted first, a
    // button left in its old look on the screen stays visible to the comparison.
    CRect rect;
    pMiniFrame->GetWindowRect(rect);
    auto canvas = std::make_unique<Canvas>(rect.Width(), pMiniFrame->GetCaptionHeight() + 6);
    CWindowDC dc(pMiniFrame);
    ::BitBlt(canvas->dc.GetSafeHdc(), 0, 0, canvas->Width(), canvas->Height(), dc.GetSafeHdc(), 0, 0, SRCCOPY);
    return canvas;
}

} // namespace

// The floating toolbar's menu button, clicked by the real mouse, opens the toolbar's options menu in show-all mode
// and stays pushed while the menu is open; when the menu closes the button comes up again and the caption shows it
// as it did before the click.
TEST_F(MiniFrames, TheToolbarMenuButtonComesUpAgainWhenItsMenuCloses)
{
    // Quick customizing is on because that gives the floating frame its menu button.
    CUIXToolBar* pBar = FloatingToolBar(CRect(300, 300, 450, 360), 201, TRUE);
    CUIXMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame();
    ASSERT_TRUE(pMiniFrame != NULL);
    pMiniFrame->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    CUIXCaptionButton* pButton = pMiniFrame->FindButton(UIX_MF_HTMENU);
    ASSERT_TRUE(pButton != NULL) << "no menu button";
    const CRect rectFrame = WindowRect(pMiniFrame);
    const CPoint ptAway(rectFrame.left - 40, rectFrame.bottom + 40);
    // The first picture is taken with the cursor off the frame, and the cursor returns there
    // before the menu is closed. Otherwise a hover highlight would count as a difference between
    // the two pictures.
    MoveTo(ptAway);
    Pump();
    const std::unique_ptr<Canvas> before = CaptionBand(pMiniFrame);

    const CPoint ptButton = ButtonCentre(pMiniFrame, UIX_MF_HTMENU);
    // Arrives in two steps, one pixel beside the centre and then on it, so that the frame sees the
    // mouse move over the button before it is pressed.
    MoveTo(ptButton + CPoint(1, 0));
    MoveTo(ptButton);
    LeftButton(TRUE);
    LeftButton(FALSE);
    ASSERT_TRUE(PumpUntil([] { return ShownPopup() != NULL; }, 2000)) << "the menu did not open";
    CUIXPopupMenu* pPopup = ShownPopup();
    EXPECT_TRUE(pPopup->ShowAllMode);
    EXPECT_EQ(1, pPopup->GutterStyle);
    EXPECT_TRUE(pButton->pushed) << "the button is not pushed while its menu is open";
    SaveScreenShot(*pMiniFrame, _T("mini_frame_toolbar_menu_open"));

    // Closed as a click elsewhere closes it.
    MoveTo(ptAway);
    // Posted, so the popup closes from the message loop that PumpUntil runs.
    pPopup->PostMessage(WM_CLOSE);
    ASSERT_TRUE(PumpUntil([] { return ShownPopup() == NULL; }, 2000));
    Pump();
    EXPECT_FALSE(pButton->pushed) << "the button stayed pushed";
    EXPECT_EQ(0, DifferentPixels(*before, *CaptionBand(pMiniFrame))) << "the caption still shows the button pushed";
    SaveWindowShot(*pMiniFrame, _T("mini_frame_toolbar_menu_closed"));
}

// The pushed and focused states are both set, so there is as much to draw as possible. The visible
// pass is the control: it must change at least one of the 40 * 40 pixels, otherwise an untouched
// canvas in the hidden pass would prove nothing.
TEST_F(MiniFrames, AHiddenMenuButtonDrawsNothing)
{
    CUIXCaptionMenuButton button(UIX_MF_HTMENU);
    button.origin = CPoint(2, 2);
    for (BOOL bHidden : {FALSE, TRUE}) {
        Canvas canvas(40, 40, RGB(1, 2, 3));
        button.hidden = bHidden;
        button.pushed = TRUE;
        button.focused = TRUE;
        button.OnDraw(&canvas.dc, TRUE);
        EXPECT_EQ(bHidden, canvas.Count(RGB(1, 2, 3)) == 40 * 40) << bHidden;
    }
}

//////////////////////////////////////////////////////////////////////////////
// Geometry

TEST_F(MiniFrames, BordersCaptionCornersAndButtonsFollowWhatTheFrameHolds)
{
    // Set before the frames are made. With it on, the pane's frame must offer the maximize button
    // while the toolbar's and the empty frame still must not.
    Manager().SetMaximizeFloatingFrames(TRUE);
    // The corner zone is half a cursor high. With a 32-pixel cursor the half is 16 and the point
    // tested below lies 15 pixels down the left edge: still the corner for a pane, but plain left
    // edge for the frames without corners.
    const int cyCorner = ::GetSystemMetrics(SM_CYCURSOR) / 2;
    struct Case
    {
        const char* name;
        CUIXMiniFrameWnd* frame;
        int border;
        BOOL corners;
        BOOL maximizeButton;
    };
    CUIXToolBar* pToolBar = FloatingToolBar();
    CTestPane* pPane = FloatingPane(CRect(520, 300, 720, 450));
    // Only a pane gets the 4-pixel border, corner zones and a maximize button. An empty frame is
    // treated like one holding a toolbar.
    const Case cases[] = {
        {"toolbar", pToolBar->GetParentMiniFrame(), 3, FALSE, FALSE},
        {"pane", pPane->GetParentMiniFrame(), 4, TRUE, TRUE},
        {"nothing", EmptyFrame(CRect(300, 500, 450, 600)), 3, FALSE, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUIXMiniFrameWnd* pMiniFrame = c.frame;
        ASSERT_TRUE(pMiniFrame != NULL);
        const CRect rectWindow = WindowRect(pMiniFrame);
        const int nCaption = pMiniFrame->GetCaptionHeight();
        // For a window of 200 by 150 with 4-pixel borders and a 20-pixel caption this expects (4,
        // 24, 196, 146).
        EXPECT_EQ(CRect(c.border, c.border + nCaption, rectWindow.Width() - c.border, rectWindow.Height() - c.border),
                  ClientInWindow(pMiniFrame));
        CRect rectCaption;
        pMiniFrame->GetCaptionRect(rectCaption);
        EXPECT_EQ(CRect(c.border, c.border, rectWindow.Width() - c.border, c.border + nCaption), rectCaption);
        EXPECT_EQ(c.maximizeButton, pMiniFrame->FindButton(UIX_MF_HTMAXIMIZE) != NULL);

        const CPoint ptCaption(rectWindow.left + c.border + 3, rectWindow.top + c.border + nCaption / 2);
        // The system is told that the caption is client area, so mouse messages over it arrive as
        // ordinary client messages; that is why the tests press with WM_LBUTTONDOWN and not its
        // non-client twin. HitTest with TRUE is the way to ask for the caption itself.
        EXPECT_EQ(HTCLIENT, pMiniFrame->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptCaption.x, ptCaption.y)));
        EXPECT_EQ(HTCAPTION, pMiniFrame->HitTest(ptCaption, TRUE));
        const CPoint ptCorner(rectWindow.left + 1, rectWindow.top + cyCorner - 1);
        EXPECT_EQ(c.corners ? HTTOPLEFT : HTLEFT, pMiniFrame->HitTest(ptCorner, FALSE));
        const CPoint ptRight(rectWindow.right - 1, rectWindow.CenterPoint().y);
        EXPECT_EQ(HTRIGHT, pMiniFrame->HitTest(ptRight, FALSE));
        // The centre of each button must give that button's own hit code, even when the caption is
        // not asked for.
        for (POSITION pos = pMiniFrame->GetCaptionButtons().GetHeadPosition(); pos != NULL;) {
            auto* pButton = (CUIXCaptionButton*)pMiniFrame->GetCaptionButtons().GetNext(pos);
            const CPoint pt = pButton->GetRect().CenterPoint() + rectWindow.TopLeft();
            EXPECT_EQ((LRESULT)pButton->GetHitCode(), pMiniFrame->HitTest(pt, FALSE));
        }
    }

    // Maximized, the pane's frame has no borders and so no sizing zones.
    CUIXMiniFrameWnd* pPaneFrame = pPane->GetParentMiniFrame();
    // The bottom left pixel of the maximized frame is the check that matters: on a frame with
    // borders it would start a sizing, here it must be client area.
    pPaneFrame->Maximize();
    const CRect rectMax = WindowRect(pPaneFrame);
    EXPECT_EQ(CRect(0, pPaneFrame->GetCaptionHeight(), rectMax.Width(), rectMax.Height()), ClientInWindow(pPaneFrame));
    EXPECT_EQ(HTCLIENT, pPaneFrame->HitTest(CPoint(rectMax.left, rectMax.bottom - 1), FALSE));
    pPaneFrame->Restore();
    // The two frames that hold a bar are left to the fixture's clean-up.
    cases[2].frame->DestroyWindow();
}

TEST_F(MiniFrames, ButtonsRunFromTheRightAndSizingCodesGetSizingCursors)
{
    Manager().SetMaximizeFloatingFrames(TRUE);
    CTestPane* pPane = FloatingPane();
    CUIXMiniFrameWnd* pMiniFrame = pPane->GetParentMiniFrame();
    // Five low bits for the five caption buttons that the next loop looks up; each of them must
    // exist, as its rectangle is read at once.
    pMiniFrame->SetCaptionButtons(0x1F);
    std::vector<int> order;
    for (UINT nHit : {UIX_MF_HTCLOSE, UIX_MF_HTMAXIMIZE, UIX_MF_HTPIN, UIX_MF_HTAUTOHIDE, UIX_MF_HTMENU})
        order.push_back(pMiniFrame->FindButton(nHit)->GetRect().left);
    // Each button starts one button width and one gap to the left of the one before. With 16-pixel
    // buttons and a gap of 2, a close button at 180 puts the next one at 162.
    for (size_t i = 1; i < order.size(); i++)
        EXPECT_EQ(order[i - 1] - CUIXCaptionButton::GetSize().cx - CUIXMiniFrameWnd::buttonGap, order[i]);
    CRect rectCaption;
    pMiniFrame->GetCaptionRect(rectCaption);
    EXPECT_EQ(rectCaption.right, order[0] + CUIXCaptionButton::GetSize().cx);

    const struct
    {
        UINT hit;
        LPCTSTR cursor;
    } cursors[] = {{HTLEFT, IDC_SIZEWE}, {HTBOTTOM, IDC_SIZENS}, {HTTOPLEFT, IDC_SIZENWSE}, {HTBOTTOMLEFT, IDC_SIZENESW}};
    // WM_SETCURSOR carries the hit code in the low word of its last parameter, so each sizing zone
    // can be asked for without moving the mouse there.
    for (const auto& c : cursors) {
        EXPECT_TRUE(pMiniFrame->SendMessage(WM_SETCURSOR, (WPARAM)pMiniFrame->GetSafeHwnd(),
                                            MAKELPARAM(c.hit, WM_MOUSEMOVE)));
        EXPECT_EQ(::LoadCursor(NULL, c.cursor), ::GetCursor()) << c.hit;
    }
}

//////////////////////////////////////////////////////////////////////////////
// Painting and tooltips

TEST_F(MiniFrames, TheLookFillsTheCaptionAndBorderExceptUnderTheUpdateLockAndHoverRepaintsOneButton)
{
    ScopedMiniFrameLook look;
    CTestPane* pPane = FloatingPane();
    CUIXMiniFrameWnd* pMiniFrame = pPane->GetParentMiniFrame();
    // Topmost, so that the pixels read back from the screen are the frame's own.
    pMiniFrame->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    pMiniFrame->SendMessage(WM_NCPAINT);
    EXPECT_GT(CMiniFrameLook::fills, 0);
    EXPECT_GT(CMiniFrameLook::borders, 0);
    {
        WindowPixels pixels(pMiniFrame);
        CRect rectCaption;
        pMiniFrame->GetCaptionRect(rectCaption);
        // One pixel inside the caption's top left corner there is no button and no text yet, only
        // the fill.
        EXPECT_EQ(CMiniFrameLook::captionColor, pixels.At(rectCaption.left + 1, rectCaption.top + 1));
        EXPECT_EQ(CMiniFrameLook::borderColor, pixels.At(0, pixels.Height() / 2));
        EXPECT_EQ(CMiniFrameLook::borderColor, pixels.At(pixels.Width() - 1, pixels.Height() - 1));
    }

    // Under the lock a paint request must not reach the look at all, so the fill count has to stay
    // where it was. The lock is taken off again because the hover check below depends on painting.
    Manager().m_bUpdateLocked = TRUE;
    const int nFills = CMiniFrameLook::fills;
    pMiniFrame->SendMessage(WM_NCPAINT);
    EXPECT_EQ(nFills, CMiniFrameLook::fills);
    Manager().m_bUpdateLocked = FALSE;

    // Moving onto the close button must repaint that button and not the whole caption. The clip
    // recorded at the fill is the evidence: nothing of it lies outside the button, and its width
    // is the button's.
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_MOUSEMOVE, ButtonCentre(pMiniFrame, UIX_MF_HTCLOSE));
    EXPECT_EQ(UIX_MF_HTCLOSE, pMiniFrame->GetHotButton());
    const CRect rectButton = pMiniFrame->FindButton(UIX_MF_HTCLOSE)->GetRect();
    CRect rectOutside;
    // SubtractRect returns FALSE when nothing remains, that is when the clip lies wholly within
    // the button.
    EXPECT_FALSE(rectOutside.SubtractRect(CMiniFrameLook::lastClip, rectButton)) << "painting stays in the button";
    EXPECT_EQ(rectButton.Width(), CMiniFrameLook::lastClip.Width());
    // This point is off the frame, which floats at (300, 300). The mouse is captured while a
    // button is hot, so the frame still learns that it left and has to let the capture go.
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_MOUSEMOVE, CPoint(50, 50));
    EXPECT_EQ(0, pMiniFrame->GetHotButton());
    EXPECT_EQ(NULL, ::GetCapture());
}

TEST_F(MiniFrames, TooltipTextsGoByHitCodeAndTheUpdateMessageRebuildsOneToolPerButton)
{
    Manager().SetMaximizeFloatingFrames(TRUE);
    CTestPane* pPane = FloatingPane();
    CUIXMiniFrameWnd* pMiniFrame = pPane->GetParentMiniFrame();
    pMiniFrame->SetCaptionButtons(0x1F);
    const std::map<UINT, CString> texts = {{UIX_MF_HTCLOSE, _T("Close")},       {UIX_MF_HTMAXIMIZE, _T("Maximize")},
                                           {UIX_MF_HTPIN, _T("Auto Hide")},     {UIX_MF_HTAUTOHIDE, _T("Auto Hide")},
                                           {UIX_MF_HTMENU, _T("Toolbar Options")}};
    // Asks the frame as the tooltip control would, with the tool's number as the id. The text is
    // copied at once, and a missing text comes back as an empty string.
    auto TipOf = [&](UINT_PTR nID) {
        NMTTDISPINFO info = {};
        info.hdr.hwndFrom = pMiniFrame->GetToolTip()->GetSafeHwnd();
        info.hdr.idFrom = nID;
        info.hdr.code = TTN_NEEDTEXT;
        pMiniFrame->SendMessage(WM_NOTIFY, nID, (LPARAM)&info);
        return CString(info.lpszText != NULL ? info.lpszText : _T(""));
    };
    // Tools are numbered from 1 in the order of the button list, not by hit code.
    int nIndex = 1;
    for (POSITION pos = pMiniFrame->GetCaptionButtons().GetHeadPosition(); pos != NULL; nIndex++) {
        auto* pButton = (CUIXCaptionButton*)pMiniFrame->GetCaptionButtons().GetNext(pos);
        EXPECT_EQ(texts.at(pButton->GetHitCode()), TipOf(nIndex));
    }
    // A number beyond the five buttons must give no text instead of some button's.
    EXPECT_EQ(CString(), TipOf(99));
    pMiniFrame->Maximize();
    // The maximize button is the fourth in the list. Its text depends on the state of the frame,
    // so the same tool now offers the way back.
    EXPECT_EQ(CString(_T("Restore Down")), TipOf(4));

    pMiniFrame->SendMessage(UIXM_UPDATETOOLTIPS, 8);
    ASSERT_TRUE(pMiniFrame->GetToolTip() != NULL);
    EXPECT_EQ(5, pMiniFrame->GetToolTip()->GetToolCount());
    pMiniFrame->Restore();
}

//////////////////////////////////////////////////////////////////////////////
// Moving

TEST_F(MiniFrames, APressWithoutMovingNeitherMovesNorDocksAndCtrlKeepsTheFrameFloating)
{
    CUIXToolBar* pBar = FloatingToolBar();
    CUIXMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame();
    // The starting place is compared after a press, a move to the same point and a release: a
    // click on the caption must not shift the frame by even a pixel.
    const CRect rectStart = WindowRect(pMiniFrame);
    const CPoint pt = CaptionPoint(pMiniFrame);
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_LBUTTONDOWN, pt, MK_LBUTTON);
    EXPECT_TRUE(pMiniFrame->IsMoving());
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_MOUSEMOVE, pt, MK_LBUTTON);
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_LBUTTONUP, pt);
    EXPECT_FALSE(pMiniFrame->IsMoving());
    EXPECT_EQ(rectStart, WindowRect(pMiniFrame));
    EXPECT_EQ(pMiniFrame, pBar->GetParentMiniFrame());

    // Held over the top dock bar with Ctrl, for longer than the hover delay: it only moves.
    SetCtrl(TRUE);
    CRect rectTop;
    top->GetWindowRect(rectTop);
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_LBUTTONDOWN, pt, MK_LBUTTON);
    // Two pixels inside the top dock bar, where the same move without Ctrl would be a docking
    // candidate.
    const CPoint ptOver(rectTop.left + 200, rectTop.top + 2);
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_MOUSEMOVE, ptOver, MK_LBUTTON | MK_CONTROL);
    // The frame moves by exactly as much as the cursor did, from the press to the point over the
    // dock bar.
    EXPECT_EQ(ptOver - pt, WindowRect(pMiniFrame).TopLeft() - rectStart.TopLeft());
    ::Sleep(CUIXDockManager::m_nDockBarHoverDelay + 20);
    // The hover delay has passed by now. The docking timer's tick (4) is sent by hand, and one
    // more move follows, so that both paths that could dock the bar are tried while Ctrl is down.
    pMiniFrame->SendMessage(WM_TIMER, 4);
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_MOUSEMOVE, ptOver + CSize(1, 0), MK_LBUTTON | MK_CONTROL);
    EXPECT_EQ(pMiniFrame, pBar->GetParentMiniFrame());
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_LBUTTONUP, ptOver);
    SetCtrl(FALSE);
}

// Immediate mode: the first move over the dock bar starts the docking timer and leaves the bar
// floating; docking is left to the timer, for which no further mouse message is needed.
TEST_F(MiniFrames, RestingOverADockBarDocksAfterTheHoverDelay)
{
    CTestBar bar;
    ASSERT_TRUE(bar.CreateIn(&frame, 7, CSize(120, 30), 20));
    bar.SetDockingMode(UIX_DOCKMODE_IMMEDIATE);
    Manager().DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
    bar.FloatBar(CRect(300, 300, 420, 360), UIX_DOCKMETHOD_UNKNOWN, TRUE);
    CUIXMiniFrameWnd* pMiniFrame = bar.GetParentMiniFrame();
    ASSERT_TRUE(pMiniFrame != NULL);
    CRect rectTop;
    top->GetWindowRect(rectTop);
    const CPoint pt = CaptionPoint(pMiniFrame);
    const CPoint ptOver(rectTop.left + 200, rectTop.top);
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_LBUTTONDOWN, pt, MK_LBUTTON);
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_MOUSEMOVE, ptOver, MK_LBUTTON);
    EXPECT_EQ(pMiniFrame, bar.GetParentMiniFrame());
    EXPECT_TRUE(pMiniFrame->IsDockingTimerRunning());
    const DWORD dwStart = ::GetTickCount();
    // The timer, not another move, docks the resting bar.
    ASSERT_TRUE(PumpUntil([&] { return bar.GetParentDockBar() == top; }, 3000));
    // The tick count advances in coarse steps, so 20 milliseconds are allowed for before the delay
    // counts as cut short.
    EXPECT_GE(::GetTickCount() - dwStart + 20, (DWORD)CUIXDockManager::m_nDockBarHoverDelay);
    // The release goes to the bar and not to its mini frame, which the docking has emptied.
    MouseAt(bar.GetSafeHwnd(), WM_LBUTTONUP, ptOver);
    Pump();
}

namespace {

// Pixels the outline inverted inside the band (a white canvas stands in for the screen).
int InvertedPixels(const Canvas& screen, const CRect& band)
{
    // The outline is drawn by inverting, so drawing it a second time in the same place restores
    // the white. A count of zero therefore means untouched or properly erased.
    int nInverted = 0;
    for (int y = band.top; y < band.bottom; y++) {
        for (int x = band.left; x < band.right; x++)
            nInverted += screen.At(x, y) != RGB(255, 255, 255);
    }
    return nInverted;
}

} // namespace

// Standard mode: the frame stays put during the drag and only an outline moves, drawn here on a
// canvas instead of the screen, so that its pixels can be counted.
TEST_F(MiniFrames, InDragFrameModeAnOutlineFollowsTheCursorAndTheFrameGoesWhereItIsDropped)
{
    CTestPane* pPane = FloatingPane();
    pPane->SetDockingMode(UIX_DOCKMODE_STANDARD);
    CUIXMiniFrameWnd* pMiniFrame = pPane->GetParentMiniFrame();
    // As large as the primary screen, so screen coordinates of the outline are canvas coordinates
    // as they stand.
    Canvas screen(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    pMiniFrame->GetDragFrame().SetDrawingDC(&screen.dc);
    const CRect rectStart = WindowRect(pMiniFrame);
    const CPoint pt = CaptionPoint(pMiniFrame);
    const CSize step(120, 60);
    const int nWidth = g_uixGlobalData.dragFrameWidthOuter;
    // The outline's left side without its upper and lower 10 pixels, so the horizontal sides do
    // not count towards it.
    auto leftEdge = [nWidth](const CRect& rect) {
        return CRect(rect.left, rect.top + 10, rect.left + nWidth, rect.bottom - 10);
    };
    auto inside = [nWidth](const CRect& rect) {
        CRect rectInside = rect;
        rectInside.DeflateRect(nWidth, nWidth);
        return rectInside;
    };

    // Below the drag distance nothing shows, unless the outline is made to follow at once.
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_LBUTTONDOWN, pt, MK_LBUTTON);
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_MOUSEMOVE, pt + CSize(1, 0), MK_LBUTTON);
    // One pixel is below the drag distance, so there is no outline yet. Calling MoveDragFrame
    // directly passes over that threshold and shows the outline one pixel to the right of the
    // frame.
    EXPECT_TRUE(pMiniFrame->GetDragFrame().dragRect.IsRectEmpty());
    pMiniFrame->MoveDragFrame();
    EXPECT_EQ(rectStart + CSize(1, 0), pMiniFrame->GetDragFrame().dragRect);

    // The outline moves, the frame stays; Esc erases the outline and leaves the frame where it was.
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_MOUSEMOVE, pt + step, MK_LBUTTON);
    const CRect rectOutline = rectStart + step;
    EXPECT_EQ(rectOutline, pMiniFrame->GetDragFrame().dragRect);
    EXPECT_EQ(rectStart, WindowRect(pMiniFrame));
    // The outline need not be solid: more than one inverted pixel per row on average is enough.
    // The next two checks want the former outline gone and the inside of the new one empty.
    EXPECT_GT(InvertedPixels(screen, leftEdge(rectOutline)), leftEdge(rectOutline).Height());
    EXPECT_EQ(0, InvertedPixels(screen, leftEdge(rectStart + CSize(1, 0))));
    EXPECT_EQ(0, InvertedPixels(screen, inside(rectOutline)));
    // Ends the drag without a drop, so the outline has to be erased and the frame must not have
    // moved. The press below starts from the same point for that reason.
    pMiniFrame->SendMessage(WM_CHAR, VK_ESCAPE);
    EXPECT_FALSE(pMiniFrame->IsMoving());
    EXPECT_EQ(0, InvertedPixels(screen, leftEdge(rectOutline)));
    EXPECT_EQ(rectStart, WindowRect(pMiniFrame));

    // Dropped where nothing docks, the frame takes the outline's place.
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_LBUTTONDOWN, pt, MK_LBUTTON);
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_MOUSEMOVE, pt + step, MK_LBUTTON);
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_LBUTTONUP, pt + step);
    EXPECT_FALSE(pMiniFrame->IsMoving());
    EXPECT_EQ(NULL, ::GetCapture());
    EXPECT_EQ(rectOutline, WindowRect(pMiniFrame));
    EXPECT_EQ(pMiniFrame, pPane->GetParentMiniFrame());
    EXPECT_EQ(0, InvertedPixels(screen, leftEdge(rectOutline)));
}

namespace {

// Where a floating pane docks when it is dragged over a target: by resting there in immediate mode (after the
// pane hover delay, the docking timer doing the rest), or by being dropped there in drag-frame mode.
enum class Place
{
    FrameEdge,
    BesidePane,
    PaneCaption
};
struct HoverCase
{
    const char* name;
    DWORD mode;
    Place place;
};
// Found by the test library when it prints a parameter, so a failure shows the case's name instead
// of the bytes of the structure.
void PrintTo(const HoverCase& c, std::ostream* os)
{
    *os << c.name;
}

class MiniFrameDocking : public MiniFrames, public ::testing::WithParamInterface<HoverCase>
{
protected:
    // A pane with a caption docked at the left edge, laid out.
    CTestPane* DockedPane()
    {
        // Created with a caption, unlike the floating panes, because one of the places to dock at
        // is that caption. The layout is brought up to date so that the target's rectangle is
        // final when a point is taken from it.
        panes.emplace_back(new CTestPane);
        CTestPane* pPane = panes.back().get();
        EXPECT_TRUE(pPane->CreateIn(&frame, 401, CSize(200, 300), TRUE));
        Manager().DockControlBar(pPane, AFX_IDW_DOCKBAR_LEFT);
        frame.RecalcLayout();
        return pPane;
    }
    // The frame edge is approached from inside at the right, since the target pane fills the left.
    // Beside the pane means 4 pixels above its bottom edge. For the caption the column 20 pixels
    // in from the left is scanned downwards until the target itself reports a caption, so the test
    // needs no knowledge of its height.
    CPoint PointAt(Place place, CTestPane* pTarget)
    {
        const CRect rectTarget = WindowRect(pTarget);
        switch (place) {
        case Place::FrameEdge: {
            CRect rectInner = Manager().GetClientAreaBounds();
            frame.ClientToScreen(rectInner);
            return CPoint(rectInner.right - 3, rectInner.CenterPoint().y);
        }
        case Place::BesidePane:
            return CPoint(rectTarget.CenterPoint().x, rectTarget.bottom - 4);
        default:
            for (CPoint pt(rectTarget.left + 20, rectTarget.top); pt.y < rectTarget.CenterPoint().y; pt.y++) {
                if (pTarget->HitTest(pt, TRUE) == HTCAPTION)
                    return pt;
            }
            ADD_FAILURE() << "the target shows no caption";
            return rectTarget.CenterPoint();
        }
    }
    // Whether the pane went where the case expects.
    static BOOL DockedAt(Place place, CTestPane* pPane, CTestPane* pTarget)
    {
        // While the pane is still in a mini frame nothing else is looked at, so this can be polled
        // during the whole hover.
        if (pPane->GetParentMiniFrame() != NULL)
            return FALSE;
        switch (place) {
        case Place::FrameEdge:
            // At the frame's edge the pane gets a slider of its own, aligned right, and not the
            // target's.
            return pPane->GetDefaultSlider() != NULL && pPane->GetDefaultSlider() != pTarget->GetDefaultSlider() &&
                   pPane->GetCurrentAlignment() == CBRS_ALIGN_RIGHT;
        case Place::BesidePane:
            // Beside the target the two share one slider.
            return pPane->GetDefaultSlider() != NULL && pPane->GetDefaultSlider() == pTarget->GetDefaultSlider();
        default:
            // Dropped on the caption, the two become tabs of the same tabbed bar.
            return pPane->GetParentTabbedBar() != NULL && pPane->GetParentTabbedBar() == pTarget->GetParentTabbedBar();
        }
    }
};

} // namespace

// Both modes share one drag. In immediate mode the pane docks while the button is still held and
// the release only ends the drag; in standard mode nothing docks before the release.
TEST_P(MiniFrameDocking, TheFloatingPaneDocksAtTheTarget)
{
    const HoverCase& c = GetParam();
    CTestPane* pTarget = DockedPane();
    CTestPane* pPane = FloatingPane(CRect(420, 300, 620, 450));
    pPane->SetDockingMode(c.mode);
    CUIXMiniFrameWnd* pMiniFrame = pPane->GetParentMiniFrame();
    ASSERT_TRUE(pMiniFrame != NULL);
    Canvas screen(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    pMiniFrame->GetDragFrame().SetDrawingDC(&screen.dc);
    // Kept as a handle because the frame is destroyed once its pane has docked, and the checks at
    // the end still ask about the window.
    const HWND hMiniFrame = pMiniFrame->GetSafeHwnd();
    const CPoint ptTarget = PointAt(c.place, pTarget);
    const CPoint pt = CaptionPoint(pMiniFrame);

    MouseAt(hMiniFrame, WM_LBUTTONDOWN, pt, MK_LBUTTON);
    // A first move within open space gets the drag going, so that the next one arrives at the
    // target as part of a move already under way.
    MouseAt(hMiniFrame, WM_MOUSEMOVE, pt + CSize(0, 40), MK_LBUTTON);
    // Taken before the move to the target, so it can only be earlier than the start of the hover.
    // The time since then is thus an upper limit for how long the hover has lasted.
    const DWORD dwBeforeHover = ::GetTickCount();
    MouseAt(hMiniFrame, WM_MOUSEMOVE, ptTarget, MK_LBUTTON);
    EXPECT_EQ(pMiniFrame, pPane->GetParentMiniFrame());
    if (c.mode == UIX_DOCKMODE_IMMEDIATE) {
        EXPECT_TRUE(pMiniFrame->IsDockingTimerRunning());
        const DWORD dwStart = ::GetTickCount();
        // A tick before the delay has passed keeps the frame floating. A machine busy enough to hold this
        // thread for the whole delay has let it pass, and then the tick rightly docks: nothing to check.
        if (dwStart - dwBeforeHover + 16 < (DWORD)CUIXDockManager::m_nPaneHoverDelay) {
            pMiniFrame->SendMessage(WM_TIMER, 4);
            EXPECT_EQ(pMiniFrame, pPane->GetParentMiniFrame());
        }
        ASSERT_TRUE(PumpUntil([&] { return DockedAt(c.place, pPane, pTarget); }, 3000));
        // The start was read after the hover began, so the measured time can come out a little
        // short; 16 milliseconds, about one step of the tick count, are allowed for.
        EXPECT_GE(::GetTickCount() - dwStart + 16, (DWORD)CUIXDockManager::m_nPaneHoverDelay);
    } else {
        // No timer runs in standard mode; the outline is what shows that the drag is on.
        EXPECT_FALSE(pMiniFrame->IsDockingTimerRunning());
        EXPECT_FALSE(pMiniFrame->GetDragFrame().dragRect.IsRectEmpty());
    }
    MouseAt(hMiniFrame, WM_LBUTTONUP, ptTarget);
    Pump();
    EXPECT_TRUE(DockedAt(c.place, pPane, pTarget));
    EXPECT_EQ(NULL, ::GetCapture());
    // The emptied frame goes through its posted check.
    EXPECT_FALSE(::IsWindow(hMiniFrame));
    // Nowhere on the screen may a piece of an outline be left, including the steps between the
    // start and the target.
    EXPECT_EQ(0, InvertedPixels(screen, CRect(0, 0, screen.Width(), screen.Height())));
}

// Two modes times three places. The lambda turns each case's name into the last part of the test's
// name, for which only letters, digits and underscores will do; keep the names free of spaces.
INSTANTIATE_TEST_SUITE_P(
    RestingOrDropped, MiniFrameDocking,
    ::testing::Values(HoverCase{"RestingAtAFrameEdge", UIX_DOCKMODE_IMMEDIATE, Place::FrameEdge},
                      HoverCase{"RestingBesideAPane", UIX_DOCKMODE_IMMEDIATE, Place::BesidePane},
                      HoverCase{"RestingOnAPanesCaption", UIX_DOCKMODE_IMMEDIATE, Place::PaneCaption},
                      HoverCase{"DroppedAtAFrameEdge", UIX_DOCKMODE_STANDARD, Place::FrameEdge},
                      HoverCase{"DroppedBesideAPane", UIX_DOCKMODE_STANDARD, Place::BesidePane},
                      HoverCase{"DroppedOnAPanesCaption", UIX_DOCKMODE_STANDARD, Place::PaneCaption}),
    [](const ::testing::TestParamInfo<HoverCase>& info) { return std::string(info.param.name); });

// The normal frame is narrower than the maximized one, so restoring it at its old place could
// leave the cursor outside. It must instead come back with the cursor at the middle of its
// caption.
TEST_F(MiniFrames, AMaximizedFrameRestoresUnderTheCursorBeforeItMoves)
{
    Manager().SetMaximizeFloatingFrames(TRUE);
    CTestPane* pPane = FloatingPane();
    CUIXMiniFrameWnd* pMiniFrame = pPane->GetParentMiniFrame();
    const CRect rectNormal = WindowRect(pMiniFrame);
    pMiniFrame->Maximize();
    ASSERT_TRUE(pMiniFrame->IsMaximized());
    const CPoint pt(600, WindowRect(pMiniFrame).top + 8);
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_LBUTTONDOWN, pt, MK_LBUTTON);
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_MOUSEMOVE, pt + CSize(5, 5), MK_LBUTTON);
    EXPECT_FALSE(pMiniFrame->IsMaximized());
    const CRect rectRestored = WindowRect(pMiniFrame);
    EXPECT_EQ(rectNormal.Size(), rectRestored.Size());
    // The cursor is at x = 605 after the move, and the restored frame has to be centred on it.
    EXPECT_EQ(pt.x + 5, rectRestored.CenterPoint().x);
    EXPECT_EQ(pt.y + 5, rectRestored.top + pMiniFrame->GetCaptionHeight() / 2);
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_LBUTTONUP, pt + CSize(5, 5));
}

// Both ways back rest on the bar having been docked at the top before it was floated. The second
// half floats it anew, which gives it another mini frame.
TEST_F(MiniFrames, DoubleClickAndEscDockTheBarBack)
{
    CUIXToolBar* pBar = FloatingToolBar();
    CUIXMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame();
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_LBUTTONDBLCLK, CaptionPoint(pMiniFrame), MK_LBUTTON);
    EXPECT_EQ(top, pBar->GetParentDockBar());
    Pump();

    pBar->FloatBar(CRect(300, 300, 450, 360), UIX_DOCKMETHOD_UNKNOWN, TRUE);
    pMiniFrame = pBar->GetParentMiniFrame();
    ASSERT_TRUE(pMiniFrame != NULL);
    const CPoint pt = CaptionPoint(pMiniFrame);
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_LBUTTONDOWN, pt, MK_LBUTTON);
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_MOUSEMOVE, pt + CSize(30, 30), MK_LBUTTON);
    pMiniFrame->SendMessage(WM_CHAR, VK_ESCAPE);
    EXPECT_EQ(top, pBar->GetParentDockBar());
    // The frame is empty now, but its destruction waits for a posted check and nothing has been
    // pumped since, so the pointer may still be used here.
    EXPECT_NE(pMiniFrame->GetSafeHwnd(), ::GetCapture());
}

TEST_F(MiniFrames, EscAndCancelModeEndTheMoveEvenWhenTheBarCannotGoBack)
{
    CTestPane* pPane = FloatingPane();
    CUIXMiniFrameWnd* pMiniFrame = pPane->GetParentMiniFrame();
    // With no side allowed the pane has no place to dock, so Esc cannot send it back. The move
    // still has to end completely: no capture, no drag mode, and the pane in the same frame.
    pPane->EnableDocking(0);
    // Both modes and both ways of cancelling run on the same frame, so anything left over from one
    // pass would show up in the next.
    for (DWORD dwMode : {UIX_DOCKMODE_IMMEDIATE, UIX_DOCKMODE_STANDARD}) {
        pPane->SetDockingMode(dwMode);
        for (BOOL bCancelMode : {FALSE, TRUE}) {
            SCOPED_TRACE(testing::Message() << dwMode << " " << bCancelMode);
            const CPoint pt = CaptionPoint(pMiniFrame);
            MouseAt(pMiniFrame->GetSafeHwnd(), WM_LBUTTONDOWN, pt, MK_LBUTTON);
            ASSERT_TRUE(pMiniFrame->IsMoving());
            if (bCancelMode)
                pMiniFrame->SendMessage(WM_CANCELMODE);
            else
                pMiniFrame->SendMessage(WM_CHAR, VK_ESCAPE);
            ASSERT_TRUE(::IsWindow(pMiniFrame->GetSafeHwnd()));
            EXPECT_FALSE(pMiniFrame->IsMoving());
            EXPECT_EQ(NULL, ::GetCapture());
            EXPECT_FALSE(pPane->IsDragMode());
            EXPECT_EQ(pMiniFrame, pPane->GetParentMiniFrame());
        }
    }
}

//////////////////////////////////////////////////////////////////////////////
// Emptying, closing and deactivation

TEST_F(MiniFrames, AnEmptiedFrameIsDestroyedOrHiddenByThePostedCheckAndCloseOnlyHides)
{
    CTestPane* pPane = FloatingPane();
    CUIXMiniFrameWnd* pMiniFrame = pPane->GetParentMiniFrame();
    // The handle outlives the object, so it can still be asked about after the frame is gone.
    const HWND hFrame = pMiniFrame->GetSafeHwnd();
    pMiniFrame->SendMessage(WM_CLOSE);
    EXPECT_TRUE(::IsWindow(hFrame));
    EXPECT_FALSE(pMiniFrame->IsWindowVisible());
    EXPECT_FALSE(pPane->IsWindowVisible());
    // Shows both again, so that the hiding checked next is the work of ShowBar and not left over
    // from the close.
    pPane->ShowWindow(SW_SHOW);
    pMiniFrame->ShowWindow(SW_SHOWNA);

    // Hiding the floating bar hides its frame; the frame still holds the bar and lives on.
    pPane->ShowBar(FALSE, FALSE, FALSE);
    EXPECT_FALSE(pMiniFrame->IsWindowVisible());
    Pump();
    EXPECT_TRUE(::IsWindow(hFrame));

    // With the last argument TRUE the emptied frame is only to be hidden. It is shown again before
    // the queue runs, so finding it hidden afterwards is the doing of the posted check.
    pMiniFrame->RemoveControlBar(pPane, FALSE, TRUE);
    pMiniFrame->ShowWindow(SW_SHOWNA);
    Pump();
    EXPECT_TRUE(::IsWindow(hFrame));
    EXPECT_FALSE(::IsWindowVisible(hFrame));

    // With the last argument FALSE the frame is to be destroyed, but not during the call: the
    // window is still there right after it and gone only once the queue has run.
    pMiniFrame->RemoveControlBar(pPane, FALSE, FALSE);
    EXPECT_TRUE(::IsWindow(hFrame));
    Pump();
    EXPECT_FALSE(::IsWindow(hFrame));
}

// A floating toolbar is of no use while its main frame is inactive and disappears with it; a
// floating pane stays in view. Activation brings the toolbar back.
TEST_F(MiniFrames, DeactivatingTheFrameHidesFloatingToolbarsNotPanes)
{
    CUIXToolBar* pBar = FloatingToolBar();
    CTestPane* pPane = FloatingPane(CRect(520, 300, 720, 450));
    Manager().OnActivateFrame(FALSE);
    EXPECT_FALSE(pBar->GetParentMiniFrame()->IsWindowVisible());
    EXPECT_TRUE(pPane->GetParentMiniFrame()->IsWindowVisible());
    Manager().OnActivateFrame(TRUE);
    EXPECT_TRUE(pBar->GetParentMiniFrame()->IsWindowVisible());
}

TEST_F(MiniFrames, AnMDIChildHidesItsFloatingPanesWhileAnotherChildIsActive)
{
    class CTestMDIFrame : public CUIXMDIFrameWnd
    {
    public:
        // The frame lives on the stack, and the base class would delete it together with its
        // window.
        void PostNcDestroy() override {}
    } mdiFrame;
    ASSERT_TRUE(mdiFrame.Create(NULL, _T("MDI"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600)));
    // The children are allocated because MDI child windows, unlike the frame above, delete
    // themselves with their windows.
    CUIXMDIChildWnd* children[2] = {new CUIXMDIChildWnd, new CUIXMDIChildWnd};
    for (CUIXMDIChildWnd* pChild : children)
        ASSERT_TRUE(pChild->Create(NULL, _T("Document"), WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                   CRect(10, 10, 310, 210), &mdiFrame));
    Pump();
    CTestPane pane;
    // The pane is created in the first child, so its floating frame goes by that child and not by
    // the MDI frame.
    ASSERT_TRUE(pane.CreateIn(children[0], 302, CSize(150, 120)));
    ASSERT_TRUE(pane.FloatBar(CRect(500, 300, 650, 420), UIX_DOCKMETHOD_UNKNOWN, TRUE));
    CUIXMiniFrameWnd* pMiniFrame = pane.GetParentMiniFrame();
    ASSERT_TRUE(pMiniFrame != NULL);
    const HWND hMiniFrame = pMiniFrame->GetSafeHwnd();

    mdiFrame.MDIActivate(children[0]);
    Pump();
    EXPECT_TRUE(::IsWindowVisible(hMiniFrame));
    mdiFrame.MDIActivate(children[1]);
    Pump();
    EXPECT_FALSE(::IsWindowVisible(hMiniFrame));
    mdiFrame.MDIActivate(children[0]);
    Pump();
    EXPECT_TRUE(::IsWindowVisible(hMiniFrame));
    // Destroyed while its parent child window still exists; the pane is a local object and its
    // window must be gone before the MDI frame takes the children down.
    pane.DestroyWindow();
    mdiFrame.DestroyWindow();
    Pump();
}

//////////////////////////////////////////////////////////////////////////////
// Rolling up and maximizing

TEST_F(MiniFrames, AnAutoRollUpFrameRollsUpWithTheCursorAwayUnrollsOnItsCaptionAndStaysOpenPinned)
{
    CTestPane* pPane = FloatingPane();
    CUIXMiniFrameWnd* pMiniFrame = pPane->GetParentMiniFrame();
    EXPECT_FALSE(pMiniFrame->IsRollUpTimerRunning());
    EXPECT_EQ(NULL, pMiniFrame->FindButton(UIX_MF_HTPIN));
    // Bit 0x10 of the bar's style turns rolling up on. Setting it is not enough: the frame takes
    // notice when SetRollUpTimer is called, and then also shows the pin button.
    pPane->SetControlBarStyle(pPane->GetControlBarStyle() | 0x10);
    pMiniFrame->SetRollUpTimer();
    EXPECT_TRUE(pMiniFrame->IsRollUpTimerRunning());
    ASSERT_TRUE(pMiniFrame->FindButton(UIX_MF_HTPIN) != NULL);
    pMiniFrame->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    const CRect rectOpen = WindowRect(pMiniFrame);
    // The window's height less its client height, that is caption and borders together. This is
    // all that is left of a rolled-up frame.
    const int nFrameHeight = rectOpen.Height() - ClientInWindow(pMiniFrame).Height();
    ::SetCursorPos(rectOpen.right + 60, rectOpen.bottom + 60);
    // The roll-up timer's tick (5) is sent by hand after the real cursor has been put off the
    // frame, so the test need not wait for it. The tick decides by the cursor's position.
    pMiniFrame->SendMessage(WM_TIMER, 5);
    EXPECT_TRUE(pMiniFrame->IsRolledUp());
    EXPECT_EQ(nFrameHeight, WindowRect(pMiniFrame).Height());

    ::SetCursorPos(CaptionPoint(pMiniFrame).x, CaptionPoint(pMiniFrame).y);
    pMiniFrame->SendMessage(WM_TIMER, 5);
    EXPECT_FALSE(pMiniFrame->IsRolledUp());
    // Unrolling must give back the whole former rectangle, not just the height.
    EXPECT_EQ(rectOpen, WindowRect(pMiniFrame));

    MouseAt(pMiniFrame->GetSafeHwnd(), WM_MOUSEMOVE, ButtonCentre(pMiniFrame, UIX_MF_HTPIN));
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_LBUTTONDOWN, ButtonCentre(pMiniFrame, UIX_MF_HTPIN), MK_LBUTTON);
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_LBUTTONUP, ButtonCentre(pMiniFrame, UIX_MF_HTPIN));
    EXPECT_TRUE(pMiniFrame->IsPinned());
    ::SetCursorPos(rectOpen.right + 60, rectOpen.bottom + 60);
    // The same tick with the cursor in the same place rolled the frame up before; the pin is the
    // only difference.
    pMiniFrame->SendMessage(WM_TIMER, 5);
    EXPECT_FALSE(pMiniFrame->IsRolledUp());

    pPane->SetControlBarStyle(pPane->GetControlBarStyle() & ~0x10);
    pMiniFrame->KillRollUpTimer();
    EXPECT_FALSE(pMiniFrame->IsRollUpTimerRunning());
    EXPECT_EQ(NULL, pMiniFrame->FindButton(UIX_MF_HTPIN));
}

// Two settings take part: one allows maximizing at all, the other makes the double click do it
// instead of docking the pane back.
TEST_F(MiniFrames, ADoubleClickMaximizesOnlyWhenBothSettingsAreOnAndSavingRestoresFirst)
{
    CTestPane* pPane = FloatingPane();
    CUIXMiniFrameWnd* pMiniFrame = pPane->GetParentMiniFrame();
    const CRect rectNormal = WindowRect(pMiniFrame);
    Manager().SetMaximizeFloatingFrames(TRUE);
    Manager().SetMaximizeOnDblClick(TRUE);
    ASSERT_TRUE(pMiniFrame->FindButton(UIX_MF_HTMAXIMIZE) != NULL);
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_LBUTTONDBLCLK, CaptionPoint(pMiniFrame), MK_LBUTTON);
    EXPECT_TRUE(pMiniFrame->IsMaximized());
    // Maximized means the work area of the monitor the frame was on, which leaves the taskbar
    // free.
    EXPECT_EQ(CUIXGlobalUtils::GetWorkAreaAt(rectNormal.TopLeft()), WindowRect(pMiniFrame));
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_LBUTTONDBLCLK, CaptionPoint(pMiniFrame), MK_LBUTTON);
    EXPECT_FALSE(pMiniFrame->IsMaximized());
    EXPECT_EQ(rectNormal, WindowRect(pMiniFrame));

    pMiniFrame->Maximize();
    // Saving a maximized frame must first bring back its normal rectangle, otherwise the maximized
    // one would be stored as the place to reopen at.
    EXPECT_TRUE(pMiniFrame->SaveState(_T("MiniFrameTests"), 0));
    EXPECT_FALSE(pMiniFrame->IsMaximized());
    EXPECT_EQ(rectNormal, WindowRect(pMiniFrame));

    // With the double-click setting off, the double click docks the pane back.
    Manager().SetMaximizeOnDblClick(FALSE);
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_LBUTTONDBLCLK, CaptionPoint(pMiniFrame), MK_LBUTTON);
    EXPECT_EQ(NULL, pPane->GetParentMiniFrame());
}

//////////////////////////////////////////////////////////////////////////////
// A torn-off menu

TEST_F(MiniFrames, ATornOffFrameFollowsTheMouseUntilReleasedAndEscDestroysTheBar)
{
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 101, _T("One"));
    for (BOOL bCancel : {FALSE, TRUE}) {
        SCOPED_TRACE(bCancel);
        TearOff t;
        ASSERT_NO_FATAL_FAILURE(TearOffBar(menu, t));
        CUIXToolBar* pBar = t.pBar;
        CUIXMiniFrameWnd* pMiniFrame = t.pMiniFrame;
        CUIXPopupMenu* pPopup = t.pPopup;
        const HWND hPopup = pPopup->GetSafeHwnd();
        const CRect rectStart = t.rectStart;
        const CPoint ptTo = t.ptTo;
        // Queued behind the held move from TearOffBar, so the loop in MoveTearOffFrame first
        // follows the mouse and then meets the release or Esc.
        if (bCancel)
            pBar->PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
        else
            pBar->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptTo.x, ptTo.y));
        // Read before the move, because with Esc the bar's window is destroyed within the call
        // below.
        const HWND hBar = pBar->GetSafeHwnd();
        EXPECT_EQ(!bCancel, pMiniFrame->MoveTearOffFrame(pPopup));
        EXPECT_EQ(NULL, ::GetCapture());
        if (!bCancel) {
            // A released frame stays where the held move put it and its bar stays registered as
            // torn off, so the test has to unregister it before deleting it.
            EXPECT_EQ(rectStart.TopLeft() + CSize(40, 25), WindowRect(pMiniFrame).TopLeft());
            EXPECT_TRUE(frame.GetFrameImpl().tearOffToolbars.Find(pBar) != NULL);
            frame.GetFrameImpl().RemoveTearOffToolbar(pBar);
            pBar->DestroyWindow();
            delete pBar;
        } else {
            EXPECT_FALSE(::IsWindow(hBar));
            EXPECT_TRUE(frame.GetFrameImpl().tearOffToolbars.IsEmpty());
            // Esc undoes the tearing off: the bar is gone and unregistered, while the popup it
            // came from stays open.
            EXPECT_TRUE(::IsWindowVisible(hPopup));
        }
        if (::IsWindow(hPopup))
            ::SendMessage(hPopup, WM_CLOSE, 0, 0);
        Pump();
    }
}

// The release of the button may never reach the move: it went to another window or program, or came before the
// move began. The frame then stops following the mouse as soon as the button is seen up (a mouse message made
// without it, or its state while nothing else comes) and stays torn off where it was.
TEST_F(MiniFrames, ATornOffFrameStopsFollowingOnceTheButtonIsUpWithoutARelease)
{
    // The move also looks at the real state of the button when no message comes. If someone held
    // it during the test, the second case would rightly go on waiting.
    ASSERT_FALSE(CUIXHeldButtonLoop::IsButtonDown(VK_LBUTTON)) << "the test needs the real button up";
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 101, _T("One"));
    for (BOOL bMoveWithoutButton : {TRUE, FALSE}) {
        SCOPED_TRACE(bMoveWithoutButton ? "a move made with the button up" : "nothing after the move");
        TearOff t;
        ASSERT_NO_FATAL_FAILURE(TearOffBar(menu, t));
        CUIXToolBar* pBar = t.pBar;
        CUIXMiniFrameWnd* pMiniFrame = t.pMiniFrame;
        CUIXPopupMenu* pPopup = t.pPopup;
        const HWND hPopup = pPopup->GetSafeHwnd();
        const CRect rectStart = t.rectStart;
        const CPoint ptTo = t.ptTo;
        // A move with no button flag in its first parameter, 50 pixels further on. It has to end
        // the following without being followed itself.
        if (bMoveWithoutButton)
            pBar->PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptTo.x + 50, ptTo.y + 50));
        BOOL bTornOff = FALSE;
        {
            // Watches over a loop that might not end on its own; it must not have had to step in.
            // The block limits it to the move, so it is gone before the bar's window is destroyed.
            const LoopDeadline deadline(pBar->GetSafeHwnd(), WM_LBUTTONUP);
            bTornOff = pMiniFrame->MoveTearOffFrame(pPopup);
            EXPECT_FALSE(deadline.Fired()) << "the move waited for a release that could not come";
        }
        EXPECT_TRUE(bTornOff);
        EXPECT_EQ(NULL, ::GetCapture());
        // Only the first move, made with the button held, counts. Had the second been followed
        // too, the offset would be (90, 75).
        EXPECT_EQ(rectStart.TopLeft() + CSize(40, 25), WindowRect(pMiniFrame).TopLeft()) << "placed by the held move";
        frame.GetFrameImpl().RemoveTearOffToolbar(pBar);
        pBar->DestroyWindow();
        delete pBar;
        if (::IsWindow(hPopup))
            ::SendMessage(hPopup, WM_CLOSE, 0, 0);
        Pump();
    }
}

//////////////////////////////////////////////////////////////////////////////
// Size

TEST_F(MiniFrames, TheFrameSizesToItsBarKeepsItsMinimumAndStaysOnTheWorkArea)
{
    CTestPane* pPane = FloatingPane();
    CUIXMiniFrameWnd* pMiniFrame = pPane->GetParentMiniFrame();
    // The pane reports its new size at the next layout query, and SizeToContent has to wrap the
    // frame around it.
    pPane->wantedSize = CSize(170, 90);
    pMiniFrame->SizeToContent();
    CRect rectClient;
    pMiniFrame->GetClientRect(rectClient);
    EXPECT_EQ(CSize(170, 90), rectClient.Size());

    MINMAXINFO info = {};
    pMiniFrame->SendMessage(WM_GETMINMAXINFO, 0, (LPARAM)&info);
    const int nCaption = pMiniFrame->GetCaptionHeight();
    // The pane's minimum plus two 4-pixel borders: 60 + 8 = 68 across, and 50 + 8 plus the caption
    // down.
    EXPECT_EQ(60 + 8, info.ptMinTrackSize.x);
    EXPECT_EQ(50 + nCaption + 8, info.ptMinTrackSize.y);

    // A move far off the screen keeps the caption height of the frame on it, and never activates.
    const CRect rectWork = CUIXGlobalUtils::GetWorkAreaAt(WindowRect(pMiniFrame).TopLeft());
    // The message is sent with a structure of the test's own, so the handler's corrections can be
    // read from it and the window does not move.
    WINDOWPOS pos = {pMiniFrame->GetSafeHwnd(), NULL, rectWork.right + 500, rectWork.bottom + 500, 0, 0, SWP_NOSIZE};
    pMiniFrame->SendMessage(WM_WINDOWPOSCHANGING, 0, (LPARAM)&pos);
    EXPECT_TRUE(pos.flags & SWP_NOACTIVATE);
    // On a work area ending at 1920 with a 20-pixel caption, x becomes 1900: that much of the
    // frame stays within reach of the mouse.
    EXPECT_EQ(rectWork.right - nCaption, pos.x);
    EXPECT_EQ(rectWork.bottom - nCaption, pos.y);
    frame.SetActiveWindow();
    const HWND hActive = ::GetActiveWindow();
    // This time a real move, the other way and without asking to stay inactive. The right edge
    // must stop one caption height inside the work area, and the active window must still be the
    // main frame.
    pMiniFrame->SetWindowPos(NULL, -2000, -2000, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(rectWork.left + nCaption, WindowRect(pMiniFrame).right);
    EXPECT_EQ(hActive, ::GetActiveWindow());
}

// WM_SIZING hands over the rectangle the user is dragging, and the frame corrects it in place to
// one that the toolbar's rows can fill.
TEST_F(MiniFrames, SizingAFloatingToolbarStretchesItInRowsAndColumns)
{
    CUIXToolBar* pBar = FloatingToolBar();
    CUIXMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame();
    const CRect rectWide = WindowRect(pMiniFrame);
    CRect rect = rectWide;
    rect.right = rect.left + rect.Width() / 2;
    pMiniFrame->SendMessage(WM_SIZING, WMSZ_RIGHT, (LPARAM)(LPRECT)&rect);
    // Fewer buttons fit a row: the frame gets narrower and taller, its left and top edges stay.
    EXPECT_EQ(rectWide.left, rect.left);
    EXPECT_EQ(rectWide.top, rect.top);
    EXPECT_LT(rect.Width(), rectWide.Width());
    EXPECT_GT(rect.Height(), rectWide.Height());

    // The same width proposed again changes nothing.
    CRect rectSame = rectWide;
    // The left edge is dragged with the width unchanged, only 7 pixels are added below. The
    // buttons wrap as before, so the width has to come back as it was.
    rectSame.bottom += 7;
    pMiniFrame->SendMessage(WM_SIZING, WMSZ_LEFT, (LPARAM)(LPRECT)&rectSame);
    EXPECT_EQ(rectWide.Width(), rectSame.Width());
}

//////////////////////////////////////////////////////////////////////////////
// Activation and the shadow

TEST_F(MiniFrames, TheMainFramesActivationAndTheFocusSetTheCaptionsLook)
{
    CTestPane* pPane = FloatingPane();
    CUIXMiniFrameWnd* pMiniFrame = pPane->GetParentMiniFrame();
    // The frame keeps the focus it is given.
    pPane->focusable = FALSE;
    // This style is how the frame asks to have its look kept in step with the main frame's; the
    // float status query below gives the same answer as a message.
    EXPECT_TRUE(pMiniFrame->GetStyle() & MFS_SYNCACTIVE);
    EXPECT_EQ(TRUE, pMiniFrame->SendMessage(WM_FLOATSTATUS, FS_SYNCACTIVE));

    // First way to set the look: the main frame notifies its floating windows. The focus is moved
    // along each time so that it agrees with the notice.
    pMiniFrame->SetFocus();
    frame.NotifyFloatingWindows(FS_ACTIVATE);
    EXPECT_TRUE(pMiniFrame->IsActive());
    frame.SetFocus();
    frame.NotifyFloatingWindows(FS_DEACTIVATE);
    EXPECT_FALSE(pMiniFrame->IsActive());
    EXPECT_TRUE(pMiniFrame->GetStyle() & MFS_SYNCACTIVE);

    // Second way: without any notice, the idle update finds the focus inside the frame or outside
    // it and sets the look accordingly.
    pPane->SetFocus();
    pMiniFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_TRUE(pMiniFrame->IsActive());
    frame.SetFocus();
    pMiniFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_FALSE(pMiniFrame->IsActive());
}

TEST_F(MiniFrames, AClickOnAToolbarFramesCaptionDoesNotActivateIt)
{
    CUIXToolBar* pBar = FloatingToolBar();
    CUIXMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame();
    // The message below tells the hit code but no position, so the real cursor is put on the
    // caption for a handler that asks where the click was.
    const CPoint pt = CaptionPoint(pMiniFrame);
    ::SetCursorPos(pt.x, pt.y);
    // The click is still to be handled, only without making the frame the active window, so work
    // in the main window is not interrupted.
    EXPECT_EQ(MA_NOACTIVATE, pMiniFrame->SendMessage(WM_MOUSEACTIVATE, (WPARAM)frame.GetSafeHwnd(),
                                                     MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)));
}

TEST_F(MiniFrames, UnderALookThatAsksForShadowsTheFrameCastsOneAndRebuildsItOnALookChange)
{
    ScopedMiniFrameLook look;
    // Set after the look is installed, as installing clears it, and before the frames are floated.
    // The recorder also has to be there first, to catch the first painting of the strips.
    CMiniFrameLook::shadows = TRUE;
    LayeredUpdates updates;
    CTestPane* pPane = FloatingPane();
    CUIXToolBar* pBar = FloatingToolBar(CRect(520, 300, 670, 360));
    struct Case
    {
        CUIXMiniFrameWnd* frame;
        int size;
    } cases[] = {{pPane->GetParentMiniFrame(), 6}, {pBar->GetParentMiniFrame(), 4}};
    for (const Case& c : cases) {
        CUIXShadowManager* pShadow = c.frame->GetShadow();
        ASSERT_TRUE(pShadow != NULL);
        EXPECT_EQ(CSize(c.size, c.size), pShadow->GetShadowSize());
        // The left strip must have been drawn at least once at the width expected for its frame: 6
        // for the pane, 4 for the toolbar. Other strips and other sizes are not counted.
        const HWND hLeft = pShadow->GetSide(CUIXShadowManager::sideLeft)->GetSafeHwnd();
        int nLeft = 0;
        for (const auto& update : updates.updates)
            nLeft += update.first == hLeft && update.second.cx == c.size;
        EXPECT_GT(nLeft, 0);
    }
    CUIXMiniFrameWnd* pMiniFrame = cases[0].frame;
    // Only updates made after this point show that the shadow was built again for the new look.
    // Hiding the frame then has to drop its shadow altogether.
    const size_t nBefore = updates.updates.size();
    pMiniFrame->SendMessage(UIXM_CHANGEVISUALMANAGER);
    ASSERT_TRUE(pMiniFrame->GetShadow() != NULL);
    EXPECT_GT(updates.updates.size(), nBefore);
    pMiniFrame->ShowWindow(SW_HIDE);
    EXPECT_EQ(NULL, pMiniFrame->GetShadow());
}

//////////////////////////////////////////////////////////////////////////////
// The tasks pane's own floating frame

namespace {

// Stands for the menu of the other pages: while it would be open, the mouse moves over the frame's close button
// and the caption's tracking stops, as the menu's own mouse handling does; the frame's state is noted then.
class CMenuOverCaption : public CUIXContextMenuManager
{
public:
    // Shows no menu and returns 0, as if nothing had been chosen. All readings are taken in here,
    // because this call stands for the whole time the menu is open.
    UINT TrackPopupMenu(HMENU, int, int, CWnd*, BOOL) override
    {
        menuOpen = frame->IsMenuOpen();
        const CPoint ptClose = frame->FindButton(UIX_MF_HTCLOSE)->GetRect().CenterPoint() +
                               CRect(WindowRect()).TopLeft();
        frame->SendMessage(WM_NCMOUSEMOVE, HTCAPTION, MAKELPARAM(ptClose.x, ptClose.y));
        frame->StopCaptionButtonsTracking();
        hotDuringMenu = frame->GetHotButton();
        pushedDuringMenu = dynamic_cast<CUIXCaptionMenuButton*>(frame->FindButton(25))->pushed;
        return 0;
    }
    CRect WindowRect() const
    {
        CRect rect;
        frame->GetWindowRect(rect);
        return rect;
    }
    CUIXTaskPaneMiniFrameWnd* frame = NULL;
    BOOL menuOpen = FALSE;
    // Starts at a value that is no hit code, so the expected 0 can only come from a call that
    // really took place.
    int hotDuringMenu = -1;
    BOOL pushedDuringMenu = FALSE;
};

} // namespace

// A tasks pane floated alone gets the task-pane frame: 3-pixel borders, the caption buttons always in the inactive
// look, and the navigation only while the pane has two pages; while the pages menu is open the caption's buttons
// do not follow the mouse. Read from the frame's pixels under a look that paints the active and inactive button
// looks in different colours.
TEST_F(MiniFrames, ATaskPaneFrameHasThinBordersInactiveButtonsAndNavigationOnlyForTwoPages)
{
    // Installed before the frame exists, so the first painting already uses the button colours.
    ScopedMiniFrameLook look(RUNTIME_CLASS(CCaptionButtonLook));
    CUIXTasksPane pane;
    ASSERT_TRUE(pane.CreateEx(0, _T("Tasks"), &frame, CRect(0, 0, 200, 300), TRUE, 401,
                              WS_CHILD | WS_VISIBLE | WS_CAPTION | CBRS_LEFT));
    pane.EnableDocking(CBRS_ALIGN_ANY);
    // Docked first and then floated as by a double click; floating it alone is what gives it the
    // task-pane frame that the cast below asks for.
    ASSERT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT, NULL, UIX_DOCKMETHOD_UNKNOWN, NULL, -1, FALSE));
    ASSERT_TRUE(pane.FloatBar(CRect(300, 300, 520, 560), UIX_DOCKMETHOD_DBLCLICK, TRUE));
    Pump();
    auto* pMiniFrame = DYNAMIC_DOWNCAST(CUIXTaskPaneMiniFrameWnd, pane.GetParent());
    ASSERT_TRUE(pMiniFrame != NULL);
    pMiniFrame->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(CUIXTaskPaneMiniFrameWnd::navigationButtons,
              pMiniFrame->GetCaptionButtonFlags() & CUIXTaskPaneMiniFrameWnd::navigationButtons);
    // The frame is made active on purpose. Only then do buttons in the inactive look show a rule
    // of this frame and not just its state.
    pMiniFrame->SetFocus();
    pMiniFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    ASSERT_TRUE(pMiniFrame->IsActive()) << ::GetFocus();

    const int nCaption = pMiniFrame->GetCaptionHeight();
    const CRect rectWindow = WindowRect(pMiniFrame);
    EXPECT_EQ(CRect(3, 3 + nCaption, rectWindow.Width() - 3, rectWindow.Height() - 3), ClientInWindow(pMiniFrame));
    CRect rectCaption;
    pMiniFrame->GetCaptionRect(rectCaption);
    const UINT navigation[] = {CUIXTasksPane::hitBack, CUIXTasksPane::hitForward, CUIXTasksPane::hitPagesMenu};
    for (const int nPages : {1, 2}) {
        SCOPED_TRACE(nPages);
        if (nPages == 2)
            pane.AddPage(_T("Second"));
        // Painted anew for each number of pages, so the pixels taken next show the present
        // buttons.
        pMiniFrame->SendMessage(WM_NCPAINT);
        WindowPixels pixels(pMiniFrame);
        // The border is three pixels of the look's border, then the caption starts.
        for (int x = 0; x < 3; x++)
            EXPECT_EQ(CMiniFrameLook::borderColor, pixels.At(x, rectCaption.CenterPoint().y)) << x;
        EXPECT_NE(CMiniFrameLook::borderColor, pixels.At(3, rectCaption.CenterPoint().y));
        // Every button shown is in the inactive look, though the frame is active.
        int nShown = 0;
        for (POSITION pos = pMiniFrame->GetCaptionButtons().GetHeadPosition(); pos != NULL;) {
            auto* pButton = (CUIXCaptionButton*)pMiniFrame->GetCaptionButtons().GetNext(pos);
            if (pButton->hidden)
                continue;
            nShown++;
            const CRect rectButton = pButton->GetRect();
            // A pixel near each of two opposite corners, so a button painted only in part would be
            // noticed.
            EXPECT_EQ(CCaptionButtonLook::inactiveButton, pixels.At(rectButton.left + 1, rectButton.top + 1))
                << pButton->GetHitCode();
            EXPECT_EQ(CCaptionButtonLook::inactiveButton, pixels.At(rectButton.right - 2, rectButton.bottom - 2))
                << pButton->GetHitCode();
        }
        // One page leaves only the close button; the second adds Back, Forward and the pages menu.
        EXPECT_EQ(nPages == 2 ? 4 : 1, nShown);
        // The navigation at the caption's left: drawn only with two pages, the caption's own fill otherwise.
        const CPoint ptLeft(rectCaption.left + CUIXMiniFrameWnd::buttonMargin + 2, rectCaption.CenterPoint().y);
        // The same spot at the left end of the caption shows the caption's fill with one page and
        // a button with two.
        EXPECT_EQ(nPages == 2 ? CCaptionButtonLook::inactiveButton : CMiniFrameLook::captionColor,
                  pixels.At(ptLeft.x, ptLeft.y));
        for (UINT nHit : navigation)
            EXPECT_EQ(nPages < 2, pMiniFrame->FindButton(nHit)->hidden) << nHit;
    }
    // With only the first page in the history neither way is open; once the second page was shown Back is.
    EXPECT_FALSE(pMiniFrame->FindButton(CUIXTasksPane::hitBack)->enabled);
    EXPECT_FALSE(pMiniFrame->FindButton(CUIXTasksPane::hitForward)->enabled);
    // Showing the second page puts the first one behind it in the history, which is what Back
    // needs.
    pane.SetActivePage(1);
    EXPECT_TRUE(pMiniFrame->FindButton(CUIXTasksPane::hitBack)->enabled);

    // A click on the pages button opens the menu: while it is open the frame says so, and the mouse over the
    // close button neither makes it hot nor releases the menu button.
    CMenuOverCaption menu;
    menu.frame = pMiniFrame;
    CUIXContextMenuManager* pSaved = g_pContextMenuMgr;
    g_pContextMenuMgr = &menu;
    const CPoint ptMenuButton = ButtonCentre(pMiniFrame, CUIXTasksPane::hitPagesMenu);
    // The button has to be hot before it is pressed, as it would be under a real mouse.
    pMiniFrame->SendMessage(WM_NCMOUSEMOVE, HTCAPTION, MAKELPARAM(ptMenuButton.x, ptMenuButton.y));
    EXPECT_EQ((int)CUIXTasksPane::hitPagesMenu, pMiniFrame->GetHotButton());
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_LBUTTONDOWN, ptMenuButton, MK_LBUTTON);
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_LBUTTONUP, ptMenuButton, 0);
    g_pContextMenuMgr = pSaved;
    EXPECT_TRUE(menu.menuOpen);
    EXPECT_EQ(0, menu.hotDuringMenu);
    EXPECT_TRUE(menu.pushedDuringMenu);
    EXPECT_FALSE(pMiniFrame->IsMenuOpen());
    SaveWindowShot(*pMiniFrame, _T("task_pane_frame"));
    // The pane is a local, so its window is destroyed before it goes out of scope; the pump then
    // lets the emptied frame go through its posted check.
    pane.DestroyWindow();
    Pump();
}

} // namespace mini_frame_test
