// A control bar's options menu, its non-client insets and painting, the base toolbar's answers, its geometry
// (stretching, resizing, the virtual rectangle under a right-to-left parent) and its remembered places in the
// registry.
#include "docking_testing.h"

#include "UIXBaseToolBar.h"
#include "UIXContextMenuManager.h"
#include "UIXControlBarImpl.h"
#include "UIXDockBar.h"
#include "UIXGlobalData.h"
#include "UIXMiniFrameWnd.h"
#include "UIXRegistry.h"
#include "UIXRegistrySections.h"
#include "uilib_res.h"

#include <memory>
#include <string>

namespace {

// A context-menu manager that records the menu it was asked to track and answers a chosen command.
class CRecordingMenuManager : public CUIXContextMenuManager
{
public:
    // A copy of one menu entry as it stood during tracking, so a test can examine it without the
    // menu handle once ShowOptionsMenu has returned.
    struct Item
    {
        std::wstring text;
        int command;
        BOOL disabled;
        BOOL checked;
    };
    // No menu opens. The call copies the entries and returns at once, and the bar treats the
    // result as the command the user picked. An answer of 0 picks nothing, so tests that look at
    // the entries leave the bar as it is.
    UINT TrackPopupMenu(HMENU hMenu, int /*x*/, int /*y*/, CWnd* /*pWndOwner*/, BOOL /*bRightAlign*/) override
    {
        // The list describes the latest menu alone. If a call never reaches this manager, the
        // entries of the one before stay in place.
        items.clear();
        for (int i = 0; i < ::GetMenuItemCount(hMenu); i++) {
            TCHAR szText[64] = {};
            ::GetMenuString(hMenu, i, szText, 64, MF_BYPOSITION);
            const UINT nState = ::GetMenuState(hMenu, i, MF_BYPOSITION);
            // Command ids are negative numbers held as UINT, so the cast to int is needed to get
            // -102 back instead of 4294967194.
            items.push_back({szText, (int)::GetMenuItemID(hMenu, i), (nState & MF_GRAYED) != 0,
                             (nState & MF_CHECKED) != 0});
        }
        return (UINT)answer;
    }
    std::vector<Item> items;
    int answer = 0;
};

// A bar whose auto-hide and MDI-tabbed states the test sets, recording the commands that reach it.
class COptionsBar : public CTestBar
{
public:
    BOOL IsAutoHideMode() const override { return autoHide; }
    // Counts the call and leaves autoHide alone, so choosing the command does not change what the
    // next menu shows.
    void ToggleAutoHide() override { toggled++; }
    void ConvertToTabbedDocument(BOOL /*bActivate*/) override { converted++; }
    // Writes a flag inherited from a base class, whereas autoHide is this class's own field and
    // reaches the bar through the IsAutoHideMode override.
    void SetMDITabbed(BOOL bTabbed) { mdiTabbed = bTabbed; }
    BOOL autoHide = FALSE;
    int toggled = 0;
    int converted = 0;
};

// Each test starts with a bar docked at the top of a fresh frame, with floating, auto-hide and
// closing allowed and the recording manager in place of the real one. Tests take abilities away by
// setting a new style or alignment.
class BarOptions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(CSize(640, 480)));
        ASSERT_TRUE(frame.EnableDocking(CBRS_ALIGN_ANY));
        top = Manager().FindDockBar(CBRS_ALIGN_TOP, TRUE);
        ASSERT_TRUE(bar.CreateIn(&frame, 3, CSize(100, 26)));
        bar.SetWindowText(_T("Bar"));
        bar.SetControlBarStyle(UIX_BARSTYLE_FLOAT | UIX_BARSTYLE_AUTOHIDE | UIX_BARSTYLE_CLOSE);
        Manager().DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP, NULL);
        // The global points at a member of this fixture, so it must not outlive the test. TearDown
        // clears it before the members are destroyed.
        g_pContextMenuMgr = &menus;
        CUIXControlBar::m_bHideDisabledMenuItems = FALSE;
    }
    void TearDown() override
    {
        g_pContextMenuMgr = NULL;
        // This flag is static and one test turns it on. Resetting it here keeps later tests from
        // seeing menus with entries missing.
        CUIXControlBar::m_bHideDisabledMenuItems = FALSE;
    }
    CUIXDockManager& Manager() { return frame.Docking(); }
    // "F" floating, "D" docking, "T" tabbed document, "A" auto hide, "H" hide: "-" disabled, "*" checked.
    std::string Shown()
    {
        std::string shown;
        for (const auto& item : menus.items) {
            const char* letters = "FDTAH";
            // Maps the commands -102 to -106 to 0 to 4. Anything else, including the -1 that
            // GetMenuItemID gives for a submenu, falls outside and prints as '?'.
            const int index = -102 - item.command;
            // Command order differs from letter order. For example -104 gives index 2, then letter
            // 3, 'A', while -106 gives index 4, then letter 2, 'T'.
            const int order[] = {0, 1, 3, 4, 2};
            shown += index >= 0 && index < 5 ? letters[order[index]] : '?';
            if (item.disabled)
                shown += '-';
            // The check mark follows the disabled mark, so an entry that is both reads "T-*".
            // Expected strings must keep this order and the blank after each entry.
            if (item.checked)
                shown += '*';
            shown += ' ';
        }
        return shown;
    }

    // Declared before the bar, so it is destroyed after it and the bar's C++ object never outlives
    // its frame's.
    CDockTestFrame frame;
    CUIXDockBar* top = NULL;
    COptionsBar bar;
    CRecordingMenuManager menus;
};

TEST_F(BarOptions, TheMenuShowsItsItemsByTheBarsState)
{
    EXPECT_TRUE(bar.ShowOptionsMenu(CPoint(10, 10)));
    ASSERT_EQ(5u, menus.items.size());
    EXPECT_EQ(L"&Floating", menus.items[0].text);
    EXPECT_EQ(L"&Docking", menus.items[1].text);
    EXPECT_EQ(L"&Tabbed Document", menus.items[2].text);
    EXPECT_EQ(L"&Auto Hide", menus.items[3].text);
    EXPECT_EQ(L"&Hide", menus.items[4].text);
    EXPECT_EQ("F D* T- A H ", Shown()) << "docked; no MDI frame takes tabbed documents";

    // Each row changes the state in one respect from the docked bar above, apart from "no
    // alignment", which also drops the auto-hide style, and "cannot close", which does the same. A
    // disabled entry can still carry its check mark, as in "D-*".
    const struct
    {
        const char* name;
        BOOL autoHide;
        BOOL mdiTabbed;
        DWORD alignment;
        DWORD barStyle;
        const char* shown;
    } cases[] = {
        {"auto-hide", TRUE, FALSE, CBRS_ALIGN_ANY, UIX_BARSTYLE_FLOAT | UIX_BARSTYLE_AUTOHIDE | UIX_BARSTYLE_CLOSE,
         "F- D- T- A* H- "},
        {"MDI-tabbed", FALSE, TRUE, CBRS_ALIGN_ANY, UIX_BARSTYLE_FLOAT | UIX_BARSTYLE_AUTOHIDE | UIX_BARSTYLE_CLOSE,
         "F- D- T-* A H "},
        {"no alignment", FALSE, FALSE, 0, UIX_BARSTYLE_FLOAT | UIX_BARSTYLE_CLOSE, "F D-* T- A- H "},
        {"cannot close", FALSE, FALSE, CBRS_ALIGN_ANY, UIX_BARSTYLE_FLOAT, "F D* T- A- H- "},
    };
    // All four inputs are set again for each row, so no row depends on what the one before it left
    // behind.
    for (const auto& c : cases) {
        bar.autoHide = c.autoHide;
        bar.SetMDITabbed(c.mdiTabbed);
        bar.EnableDocking(c.alignment);
        bar.SetControlBarStyle(c.barStyle);
        EXPECT_TRUE(bar.ShowOptionsMenu(CPoint(10, 10))) << c.name;
        EXPECT_EQ(c.shown, Shown()) << c.name;
    }

    // Removed instead of disabled: a bar that cannot close has no Hide entry.
    CUIXControlBar::m_bHideDisabledMenuItems = TRUE;
    // The bar still has the state of the last row, "F D* T- A- H- ". Dropping the three disabled
    // entries leaves "F D* ".
    EXPECT_TRUE(bar.ShowOptionsMenu(CPoint(10, 10)));
    EXPECT_EQ("F D* ", Shown());
}

// Auto Hide is still listed here but disabled, because disabled entries are not being removed.
// Docking becomes available and loses its check mark.
TEST_F(BarOptions, FloatingInAMiniFrameChecksFloatingAndLeavesOutAutoHide)
{
    ASSERT_TRUE(bar.FloatBar(CRect(200, 200, 300, 240), UIX_DOCKMETHOD_UNKNOWN, TRUE));
    EXPECT_TRUE(bar.ShowOptionsMenu(CPoint(10, 10)));
    EXPECT_EQ("F* D T- A- H ", Shown());
}

// The steps build on one another: the bar must float before Docking can put it back, and must
// float again before Hide has a frame to close.
TEST_F(BarOptions, EachCommandTakesEffect)
{
    menus.answer = -102;
    EXPECT_TRUE(bar.ShowOptionsMenu(CPoint(10, 10)));
    CUIXMiniFrameWnd* pMiniFrame = bar.GetParentMiniFrame();
    ASSERT_TRUE(pMiniFrame != NULL) << "Floating floats the bar";

    menus.answer = -103;
    EXPECT_TRUE(bar.ShowOptionsMenu(CPoint(10, 10)));
    // The bar returns to the very dock bar that SetUp put it in, not merely to some dock bar on
    // the same side.
    EXPECT_EQ(top, bar.GetParentDockBar()) << "Docking puts it back";
    EXPECT_TRUE(bar.GetParentMiniFrame() == NULL);

    // The overrides for this command and for -106 just count, so the bar stays docked through both
    // and can be floated again afterwards.
    menus.answer = -104;
    EXPECT_TRUE(bar.ShowOptionsMenu(CPoint(10, 10)));
    EXPECT_EQ(1, bar.toggled);
    menus.answer = -106;
    EXPECT_TRUE(bar.ShowOptionsMenu(CPoint(10, 10)));
    EXPECT_EQ(1, bar.converted);

    menus.answer = -102;
    bar.ShowOptionsMenu(CPoint(10, 10));
    pMiniFrame = bar.GetParentMiniFrame();
    ASSERT_TRUE(pMiniFrame != NULL);
    menus.answer = -105;
    EXPECT_TRUE(bar.ShowOptionsMenu(CPoint(10, 10)));
    EXPECT_FALSE(pMiniFrame->IsWindowVisible()) << "Hide closes the floating frame";

    // Without a manager there is nothing to track the menu with, and the call reports FALSE.
    g_pContextMenuMgr = NULL;
    EXPECT_FALSE(bar.ShowOptionsMenu(CPoint(10, 10)));
}

TEST_F(BarOptions, TheBaseToolBarDragsItselfHasAMinimumAndNoOptionsMenu)
{
    // The default is set to a different mode on purpose, so the immediate mode checked below must
    // be the toolbar's own answer.
    CUIXDockManager::m_nDefaultDockingMode = UIX_DOCKMODE_STANDARD;
    CUIXBaseToolBar toolBar;
    ASSERT_TRUE(toolBar.CreateEx(0, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), &frame, 9,
                                 UIX_BARSTYLE_FLOAT));
    EXPECT_EQ((DWORD)UIX_DOCKMODE_IMMEDIATE, toolBar.GetDockingMode());
    CSize size;
    // The minimum turns with the bar: 40 along its length and 16 across, which gives 40 x 16 at
    // the top and 16 x 40 at the left.
    toolBar.SetBarStyle(CBRS_ALIGN_TOP);
    toolBar.GetMinSize(size);
    EXPECT_EQ(CSize(40, 16), size);
    toolBar.SetBarStyle(CBRS_ALIGN_LEFT);
    toolBar.GetMinSize(size);
    EXPECT_EQ(CSize(16, 40), size);
    EXPECT_FALSE(toolBar.ShowOptionsMenu(CPoint(10, 10)));
    // The manager was in place but was never asked, so the refusal came from the toolbar itself.
    EXPECT_TRUE(menus.items.empty());
}

//////////////////////////////////////////////////////////////////////////////
// Non-client area

TEST_F(BarOptions, TheInsetsComeFromBordersGripperAndBorderLinesOfADockedBar)
{
    // A second implementation object around the same bar lets the test call the calculation
    // directly, without sending window messages.
    CUIXControlBarImpl impl(&bar);
    // Passes in a proposed window of 200 x 100 and returns how far each side moved inwards, as
    // left, top, right, bottom. A result of 113, 102, 294, 198 becomes 13, 2, 6, 2.
    auto insets = [&]() {
        NCCALCSIZE_PARAMS params = {};
        params.rgrc[0] = CRect(100, 100, 300, 200);
        impl.CalcNcSize(&params);
        const RECT& r = params.rgrc[0];
        return CRect(r.left - 100, r.top - 100, 300 - r.right, 200 - r.bottom);
    };
    // The borders are 6 at the ends and 2 along the sides, and they swap for a vertical bar. The
    // gripper adds 7 at the left of a horizontal bar or the top of a vertical one, and border
    // lines add 1 on each side: 6 + 7 + 1 = 14 at the left.
    const struct
    {
        DWORD style;
        CRect insets;
    } cases[] = {
        {CBRS_ALIGN_TOP | CBRS_GRIPPER, CRect(6 + 7, 2, 6, 2)},
        {CBRS_ALIGN_LEFT | CBRS_GRIPPER, CRect(2, 6 + 7, 2, 6)},
        {CBRS_ALIGN_TOP | CBRS_GRIPPER | CBRS_BORDER_ANY, CRect(6 + 7 + 1, 3, 7, 3)},
        {CBRS_ALIGN_TOP, CRect(6, 2, 6, 2)},
    };
    for (const auto& c : cases) {
        bar.SetBarStyle(c.style);
        EXPECT_EQ(c.insets, insets()) << std::hex << c.style;
    }
    // Floating: no border lines, no gripper.
    ASSERT_TRUE(bar.FloatBar(CRect(200, 200, 300, 240), UIX_DOCKMETHOD_UNKNOWN, TRUE));
    // The style still asks for a gripper and lines, so the plain 6, 2, 6, 2 shows that floating
    // overrides both.
    bar.SetBarStyle(CBRS_ALIGN_TOP | CBRS_GRIPPER | CBRS_BORDER_ANY | CBRS_FLOATING);
    EXPECT_EQ(CRect(6, 2, 6, 2), insets());
    // Starts as a non-empty rectangle, so finding it empty proves that GetGripperRect cleared it.
    CRect rectGripper(1, 1, 2, 2);
    impl.GetGripperRect(rectGripper);
    EXPECT_TRUE(rectGripper.IsRectEmpty());
}

// A parent that paints itself pure green, holding a bar with wide borders that paints its non-client area.
class CGreenParent : public CWnd
{
public:
    // Not a virtual override: the message map entry below is what connects it to WM_ERASEBKGND.
    BOOL OnEraseBkgnd(CDC* pDC)
    {
        CRect rect;
        GetClientRect(rect);
        pDC->FillSolidRect(rect, RGB(0, 255, 0));
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CGreenParent, CWnd)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

class CNcBar : public CTestBar
{
public:
    // The base part is already built when impl receives the pointer, because bases are constructed
    // before members.
    CNcBar() : impl(this) {}
    void OnNcCalcSize(BOOL /*bCalcValidRects*/, NCCALCSIZE_PARAMS* lpncsp) { impl.CalcNcSize(lpncsp); }
    // The default handler is not called, so what appears in the borders comes from the
    // implementation object.
    void OnNcPaint() { impl.DrawNcArea(); }
    CUIXControlBarImpl impl;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CNcBar, CTestBar)
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
END_MESSAGE_MAP()

TEST_F(BarOptions, ATransparentBarShowsItsParentsBackgroundInItsBorders)
{
    CGreenParent parent;
    // The registered class has no background brush, so green can only come from OnEraseBkgnd.
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_POPUP | WS_VISIBLE, CRect(500, 300, 800, 400),
                                NULL, 0));
    for (BOOL bTransparent : {TRUE, FALSE}) {
        CNcBar ncBar;
        ncBar.SetBorders(20, 10, 20, 10, bTransparent);
        ASSERT_TRUE(ncBar.CreateIn(&parent, 4, CSize(200, 60)));
        // SWP_FRAMECHANGED makes Windows send WM_NCCALCSIZE, so the client area is worked out
        // again with the borders set above.
        ncBar.SetWindowPos(NULL, 10, 10, 200, 60, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        parent.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
        ncBar.RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        // A window DC starts at the window's corner and covers the borders, which a client DC
        // would leave out. The pixel at 5, 30 lies within the left border of 20 and halfway down
        // the 60 rows.
        CWindowDC dc(&ncBar);
        const COLORREF color = dc.GetPixel(5, 30);
        // The opaque pass must give a colour other than green. This shows that the green comes
        // from the transparency flag and not from the bar being left unpainted.
        EXPECT_EQ(bTransparent, color == RGB(0, 255, 0)) << std::hex << color;
    }
    parent.DestroyWindow();
}

//////////////////////////////////////////////////////////////////////////////
// Geometry

TEST_F(BarOptions, StretchingKeepsTheMinimumAndNeverGrowsABarAskedToShrink)
{
    // A shrink stops at the minimum: 120 with a minimum of 90, asked for -50, goes down by 30. The
    // last row would need to grow by 10 to reach its minimum, but stays as it is.
    const struct
    {
        int width;
        int minimum;
        int offset;
        int applied;
    } cases[] = {
        {120, 40, -50, -50},
        {120, 90, -50, -30},
        {100, 40, 30, 0},  // as long as it wants
        {30, 40, -10, 0},  // already below its minimum
    };
    for (const auto& c : cases) {
        bar.wantedSize = CSize(100, 26);
        bar.minLength = c.minimum;
        bar.SetWindowPos(NULL, 0, 0, 100, 26, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // The virtual rectangle is taken while the bar has its wanted 100 pixels. The row's actual
        // width is set after that.
        bar.UpdateVirtualRect();
        bar.SetWindowPos(NULL, 0, 0, c.width, 26, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        EXPECT_EQ(c.applied, bar.StretchBy(c.offset)) << c.width << " min " << c.minimum << " by " << c.offset;
        CRect rect;
        bar.GetWindowRect(rect);
        // The window must agree with the returned value, so an offset that is reported but not
        // applied would fail here.
        EXPECT_EQ(c.width + c.applied, rect.Width());
    }
}

TEST_F(BarOptions, ResizingToANarrowRectangleKeepsItsRightEdgeAtTheMinimumWidth)
{
    bar.minLength = 40;
    CRect rectWindow;
    bar.GetWindowRect(rectWindow);
    // The request is 10 wide against a minimum of 40, so the left edge has to give way. With the
    // right edge at 140, asking for 130 to 140 yields 100 to 140.
    const CSize change = bar.ResizeToRect(CRect(rectWindow.right - 10, rectWindow.top, rectWindow.right,
                                                rectWindow.bottom));
    CRect rect;
    bar.GetWindowRect(rect);
    EXPECT_EQ(rectWindow.right, rect.right);
    EXPECT_EQ(40, rect.Width());
    // The returned change is measured from the old size, not from the requested one: a bar 100
    // wide would report -60.
    EXPECT_EQ(40 - rectWindow.Width(), change.cx);
}

TEST_F(BarOptions, UnderARightToLeftParentADragToTheRightMovesTheVirtualRectangleLeft)
{
    for (BOOL bRTL : {FALSE, TRUE}) {
        CWnd parent;
        // A mirrored parent counts x from its right edge leftwards, so a move of 5 to the right on
        // the screen lowers the bar's left coordinate by 5.
        ASSERT_TRUE(parent.CreateEx(bRTL ? WS_EX_LAYOUTRTL : 0, AfxRegisterWndClass(0), _T(""),
                                    WS_POPUP | WS_VISIBLE, CRect(500, 300, 800, 400), NULL, 0));
        CTestBar rtlBar;
        ASSERT_TRUE(rtlBar.CreateIn(&parent, 5, CSize(100, 26)));
        // Set on the bar itself, because the static default that would otherwise apply is changed
        // by other tests.
        rtlBar.SetDockingMode(UIX_DOCKMODE_IMMEDIATE);
        const CRect rectBefore = rtlBar.VirtualRectInParent();
        CPoint pt(20, 10);
        // The mouse works in screen coordinates, so adding 5 to x means the same physical
        // direction in both passes.
        rtlBar.ClientToScreen(&pt);
        MouseAt(rtlBar.GetSafeHwnd(), WM_LBUTTONDOWN, pt, MK_LBUTTON);
        MouseAt(rtlBar.GetSafeHwnd(), WM_MOUSEMOVE, pt + CSize(5, 0), MK_LBUTTON);
        MouseAt(rtlBar.GetSafeHwnd(), WM_LBUTTONUP, pt + CSize(5, 0));
        EXPECT_EQ(rectBefore.left + (bRTL ? -5 : 5), rtlBar.VirtualRectInParent().left) << (bRTL ? "RTL" : "LTR");
        rtlBar.DestroyWindow();
        parent.DestroyWindow();
    }
}

//////////////////////////////////////////////////////////////////////////////
// Remembered places

const TCHAR kPlacesKey[] = _T("Software\\UIXDockingPlacesTest");

// Adds a registry key of its own to the docked-bar fixture and removes it with its subkeys after
// each test, so no saved state reaches the next one.
class BarPlaces : public BarOptions
{
protected:
    void TearDown() override
    {
        BarOptions::TearDown();
        ::RegDeleteTree(HKEY_CURRENT_USER, kPlacesKey);
    }
    // Ends in a backslash because the bar appends its section name directly, as in
    // "UIXControlBar-59393".
    CString Profile() const { return CString(kPlacesKey) + _T("\\"); }
    // Answers -1 when the key or value is missing or the value is not a DWORD, so a stored -1
    // could not be told apart from a failure.
    static int StoredInt(LPCTSTR lpszKey, LPCTSTR lpszValue)
    {
        DWORD dwValue = 0, cbValue = sizeof(dwValue);
        LONG nResult =
            ::RegGetValue(HKEY_CURRENT_USER, lpszKey, lpszValue, RRF_RT_REG_DWORD, NULL, &dwValue, &cbValue);
        return nResult == ERROR_SUCCESS ? (int)dwValue : -1;
    }
};

TEST_F(BarPlaces, ABarStartsWithItsCreationRectangleAsItsFloatingPlace)
{
    CTestBar placed;
    ASSERT_TRUE(placed.CreateEx(0, NULL, WS_CHILD, CRect(20, 30, 220, 60), &frame, 8, UIX_BARSTYLE_FLOAT));
    CRect rectExpected(20, 30, 220, 60);
    // The creation rectangle is in the frame's client coordinates, while the floating place is
    // kept in screen coordinates.
    frame.ClientToScreen(rectExpected);
    EXPECT_EQ(rectExpected, placed.GetRecentFloatingRect());
    // Both docked rectangles start at 30 x 30, whatever size the bar was created with.
    EXPECT_EQ(CRect(0, 0, 30, 30), *placed.GetRecentDockInfo().GetRecentDockedRect(TRUE));
    EXPECT_EQ(CRect(0, 0, 30, 30), *placed.GetRecentDockInfo().GetRecentDockedRect(FALSE));
}

TEST_F(BarPlaces, AFloatingBarSavesItsFrameAndLoadsBackToShowOnly)
{
    CTestBar saved;
    ASSERT_TRUE(saved.CreateEx(0, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 90, 24), &frame, 59393,
                               UIX_BARSTYLE_FLOAT));
    saved.wantedSize = CSize(90, 24);
    saved.SetBarStyle(CBRS_ALIGN_TOP);
    saved.EnableDocking(CBRS_ALIGN_ANY);
    Manager().DockControlBar(&saved, AFX_IDW_DOCKBAR_TOP, NULL);
    ASSERT_TRUE(saved.FloatBar(CRect(300, 250, 400, 300), UIX_DOCKMETHOD_UNKNOWN, TRUE));
    CRect rectFrame;
    // The mini frame's rectangle is what gets remembered, not that of the bar inside it.
    saved.GetParentMiniFrame()->GetWindowRect(rectFrame);

    // An index of -1 stands for the control id, which is why the key name ends in 59393, and an id
    // of -1 adds nothing to that name.
    EXPECT_TRUE(saved.SaveState(Profile(), -1, (UINT)-1));
    const CString strKey = CString(kPlacesKey) + _T("\\UIXControlBar-59393");
    EXPECT_EQ(1, StoredInt(strKey, _T("IsFloating")));
    EXPECT_EQ(59393, StoredInt(strKey, _T("ID")));
    EXPECT_EQ(32767, StoredInt(strKey, _T("MRUWidth")));

    COptionsBar loaded;
    // It needs the same control id to find the saved key. It is created without WS_VISIBLE, so
    // being visible at the end is the work of DockToRecentPos.
    ASSERT_TRUE(loaded.CreateEx(0, NULL, WS_CHILD, CRect(0, 0, 90, 24), &frame, 59393, UIX_BARSTYLE_FLOAT));
    ASSERT_TRUE(loaded.LoadState(Profile(), -1, (UINT)-1));
    EXPECT_TRUE(loaded.IsRecentFloating());
    EXPECT_EQ(rectFrame, loaded.GetRecentFloatingRect());
    loaded.SetBarStyle(CBRS_ALIGN_TOP);
    // Docking is allowed on all sides, so staying out of a dock bar is not caused by a missing
    // alignment.
    loaded.EnableDocking(CBRS_ALIGN_ANY);
    loaded.DockToRecentPos(&Manager());
    EXPECT_TRUE(loaded.GetParentDockBar() == NULL) << "a bar saved floating is only shown";
    EXPECT_TRUE(loaded.IsWindowVisible());
}

} // namespace
