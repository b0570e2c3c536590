// The XP look of bars outside their buttons, drawn into 32-bit DIB sections: backgrounds by kind of bar,
// grippers (pattern brushes, the docking bar's turn), borders per flag, separators with the menu rules, the menu
// frame's joint to its parent button, and menu shadows that spare the excluded rectangle.
#include "UIXAutoHideDockBar.h"
#include "UIXCalendarBar.h"
#include "UIXCaptionButton.h"
#include "UIXColorBar.h"
#include "UIXDockingControlBar.h"
#include "UIXGlobalData.h"
#include "UIXMenuBar.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXToolBar.h"
#include "UIXToolbarMenuButton.h"
#include "UIXVisualManager2003.h"
#include "UIXVisualManagerXP.h"

#include "themes_testing.h"
#include "uilib_testing.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// A bar whose dialog-look switches the test sets.
template <class BAR> class CTestBar : public BAR
{
public:
    void SetDialogLook(BOOL bDialog)
    {
        this->dialogControl = bDialog;
        this->visualManagerMode = FALSE;
    }
};

class XPBars : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManagerXP)));
        vm = DYNAMIC_DOWNCAST(CUIXVisualManagerXP, CUIXVisualManager::GetInstance());
        ASSERT_TRUE(vm != NULL);
        ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T("Bars"), WS_POPUP, CRect(100, 100, 400, 300), NULL,
                                  0));
    }
    void TearDown() override
    {
        host.DestroyWindow();
        CUIXVisualManager::SetManagerClass(NULL);
    }

    CUIXVisualManagerXP* vm = NULL;
    CWnd host;
};

} // namespace

TEST_F(XPBars, BackgroundByKindOfBar)
{
    CTestBar<CUIXToolBar> toolBar, dialogToolBar;
    dialogToolBar.SetDialogLook(TRUE);
    CUIXCalendarBar calendar;
    CUIXAutoHideDockBar autoHide;
    CUIXColorBar colorBar, tornOff;
    colorBar.IsTearOff = FALSE;
    tornOff.IsTearOff = TRUE;
    CUIXMenuBar menuBar;
    const struct {
        const char* name;
        CUIXBaseControlBar* bar;
        COLORREF fill;
    } cases[] = {
        {"toolbar", &toolBar, BrushColor(vm->m_brBarBkgnd)},
        {"toolbar in dialog look", &dialogToolBar, g_uixGlobalData.colorButtonFace},
        {"calendar", &calendar, BrushColor(vm->m_brMenuLight)},
        {"auto-hide bar", &autoHide, BrushColor(vm->m_brTabBack)},
        {"colour bar in a popup", &colorBar, BrushColor(vm->m_brMenuLight)},
        {"torn-off colour bar", &tornOff, BrushColor(vm->m_brBarBkgnd)},
        {"menu bar", &menuBar, g_uixGlobalData.colorBarFace},
    };
    ASSERT_NE(BrushColor(vm->m_brBarBkgnd), BrushColor(vm->m_brMenuLight));
    for (const auto& c : cases) {
        Canvas canvas(40, 20, kCanvas);
        // The clip rectangle is filled; an empty one stands for the client rectangle.
        vm->OnFillBarBackground(&canvas.dc, c.bar, CRect(0, 0, 40, 20), CRect(0, 0, 30, 20));
        EXPECT_EQ(c.fill, canvas.At(15, 10)) << c.name;
        EXPECT_EQ(kCanvas, canvas.At(35, 10)) << c.name;
    }

    // A popup menu bar: the light menu colour with the image gutter in the bar colour, one pixel short at both
    // ends; without gutter the light colour alone.
    CUIXPopupMenuBar menu;
    const int nGutter = menu.GetGutterWidth();
    ASSERT_GT(nGutter, 2);
    Canvas canvas(60, 20, kCanvas);
    vm->OnFillBarBackground(&canvas.dc, &menu, CRect(0, 0, 60, 20), CRect(0, 0, 0, 0));
    EXPECT_EQ(BrushColor(vm->m_brBarBkgnd), canvas.At(nGutter - 1, 10));
    EXPECT_EQ(BrushColor(vm->m_brMenuLight), canvas.At(nGutter, 10));
    EXPECT_EQ(BrushColor(vm->m_brMenuLight), canvas.At(1, 0));
    menu.NoImageGutter = TRUE;
    vm->OnFillBarBackground(&canvas.dc, &menu, CRect(0, 0, 60, 20), CRect(0, 0, 0, 0));
    EXPECT_EQ(BrushColor(vm->m_brMenuLight), canvas.At(1, 10));
}

// Beside a menu's logo the gutter runs the menu's whole height, in both the XP and the 2003 look; elsewhere it
// stops one pixel short of each end.
TEST_F(XPBars, MenuGutterRunsTheWholeHeightBesideALogo)
{
    for (CRuntimeClass* pLook : {RUNTIME_CLASS(CUIXVisualManagerXP), RUNTIME_CLASS(CUIXVisualManager2003)}) {
        SCOPED_TRACE(pLook->m_lpszClassName);
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(pLook));
        auto* pVM = DYNAMIC_DOWNCAST(CUIXVisualManagerXP, CUIXVisualManager::GetInstance());
        ASSERT_TRUE(pVM != NULL);
        const COLORREF light = BrushColor(pVM->m_brMenuLight);
        for (BOOL bLogo : {FALSE, TRUE}) {
            SCOPED_TRACE(bLogo ? "beside a logo" : "no logo");
            CUIXPopupMenuBar menu;
            menu.GutterBesideLogo = bLogo;
            const int x = menu.GetGutterWidth() / 2;
            Canvas canvas(60, 20, kCanvas);
            pVM->OnFillBarBackground(&canvas.dc, &menu, CRect(0, 0, 60, 20), CRect(0, 0, 0, 0));
            EXPECT_NE(light, canvas.At(x, 1));
            EXPECT_NE(light, canvas.At(x, 18));
            EXPECT_EQ(bLogo, canvas.At(x, 0) != light);
            EXPECT_EQ(bLogo, canvas.At(x, 19) != light);
        }
    }
}

TEST_F(XPBars, GrippersArePatternBrushesAndTheDockingBarTurnsIt)
{
    CUIXToolBar toolBar;
    Canvas canvas(10, 30, kCanvas);
    vm->OnDrawBarGripper(&canvas.dc, CRect(0, 0, 10, 30), TRUE, &toolBar);
    // Three pixels around the centre column, five short at both ends; rows alternate dots and background.
    EXPECT_EQ(vm->m_clrGripper, canvas.At(5, 7));
    EXPECT_EQ(vm->m_clrBarBkgnd, canvas.At(5, 8));
    EXPECT_EQ(vm->m_clrGripper, canvas.At(4, 7));
    EXPECT_EQ(vm->m_clrGripper, canvas.At(6, 7));
    EXPECT_EQ(kCanvas, canvas.At(3, 7));
    EXPECT_EQ(kCanvas, canvas.At(7, 7));
    EXPECT_EQ(kCanvas, canvas.At(5, 4));
    EXPECT_EQ(kCanvas, canvas.At(5, 25));

    // A docking bar's horizontal gripper takes the vertical pattern (dots every other column) on the bar face.
    CUIXDockingControlBar dockingBar;
    ASSERT_TRUE(CreateTestBar(dockingBar, WS_CHILD, CRect(0, 0, 60, 10), &host, 101, CBRS_TOP));
    Canvas dock(60, 10, kCanvas);
    vm->OnDrawBarGripper(&dock.dc, CRect(0, 0, 60, 10), TRUE, &dockingBar);
    EXPECT_EQ(vm->m_clrGripper, dock.At(9, 2));
    EXPECT_EQ(g_uixGlobalData.colorBarFace, dock.At(10, 2));
    EXPECT_EQ(vm->m_clrGripper, dock.At(9, 3));
    EXPECT_EQ(kCanvas, dock.At(2, 2));
    dockingBar.DestroyWindow();
}

TEST_F(XPBars, BordersPerFlag)
{
    const COLORREF face = g_uixGlobalData.colorBarFace;
    const struct {
        DWORD style;
        CPoint on, off;
        CRect after;
    } cases[] = {
        {CBRS_BORDER_LEFT, CPoint(0, 5), CPoint(1, 5), CRect(1, 0, 20, 10)},
        {CBRS_BORDER_TOP, CPoint(5, 0), CPoint(5, 1), CRect(0, 1, 20, 10)},
        {CBRS_BORDER_RIGHT, CPoint(19, 5), CPoint(18, 5), CRect(0, 0, 19, 10)},
        {CBRS_BORDER_BOTTOM, CPoint(5, 9), CPoint(5, 8), CRect(0, 0, 20, 9)},
        {0, CPoint(0, 0), CPoint(19, 9), CRect(0, 0, 20, 10)},
    };
    for (const auto& c : cases) {
        CUIXToolBar bar;
        bar.SetBarStyle(c.style);
        Canvas canvas(20, 10, kCanvas);
        CRect rect(0, 0, 20, 10);
        vm->OnDrawBarBorder(&canvas.dc, &bar, rect);
        EXPECT_EQ(c.style != 0 ? face : kCanvas, canvas.At(c.on.x, c.on.y)) << c.style;
        EXPECT_EQ(kCanvas, canvas.At(c.off.x, c.off.y)) << c.style;
        EXPECT_TRUE(c.after == rect) << c.style;
    }
}

TEST_F(XPBars, SeparatorsAndTheMenuRules)
{
    CUIXToolBar toolBar;
    Canvas canvas(10, 20, kCanvas);
    vm->OnDrawSeparator(&canvas.dc, &toolBar, CRect(0, 0, 10, 20), TRUE);
    EXPECT_EQ(vm->m_clrSeparator, canvas.At(5, 0));
    EXPECT_EQ(vm->m_clrSeparator, canvas.At(5, 18));
    EXPECT_EQ(kCanvas, canvas.At(5, 19));
    EXPECT_EQ(kCanvas, canvas.At(4, 10));

    // In a popup menu the line starts beside the image margin and stops five pixels short of the bar's edge.
    CUIXPopupMenuBar menu;
    ASSERT_TRUE(CreateTestBar(menu, WS_CHILD, CRect(0, 0, 200, 50), &host, 102, CBRS_TOP));
    const int nStart = CUIXToolBar::GetMenuImageSize().cx + vm->GetMenuImageMargin() + 1;
    Canvas strip(200, 30, kCanvas);
    vm->OnDrawSeparator(&strip.dc, &menu, CRect(0, 10, 200, 20), FALSE);
    EXPECT_EQ(kCanvas, strip.At(nStart - 1, 15));
    EXPECT_EQ(vm->m_clrSeparator, strip.At(nStart, 15));
    EXPECT_EQ(vm->m_clrSeparator, strip.At(194, 15));
    EXPECT_EQ(kCanvas, strip.At(195, 15));
    // Without the image gutter the line starts at the left edge; a menu colour of its own draws it.
    menu.NoImageGutter = TRUE;
    ScopedValue<COLORREF> color(vm->m_clrMenuSeparator, RGB(1, 2, 3));
    vm->OnDrawSeparator(&strip.dc, &menu, CRect(0, 10, 200, 20), FALSE);
    EXPECT_EQ(RGB(1, 2, 3), strip.At(0, 15));
    menu.DestroyWindow();
}

TEST_F(XPBars, MenuFrameJoinsTheParentButton)
{
    // The button's bar and the menu are borderless popups, the menu right below (or right of) the button.
    CWnd barWnd;
    ASSERT_TRUE(barWnd.CreateEx(0, AfxRegisterWndClass(0), NULL, WS_POPUP, CRect(100, 100, 300, 200), NULL, 0));
    CUIXToolbarMenuButton button;
    button.ParentWnd = &barWnd;
    CWnd menuWnd;
    CUIXPopupMenu menu;
    const COLORREF joint = BrushColor(vm->m_brMenuJoint), border = vm->m_clrMenuBorder;
    ASSERT_NE(joint, border);
    const struct {
        const char* name;
        int direction;
        CRect button;    // in the bar
        CPoint menuAt;   // screen
        CPoint jointPixel, framePixel;
    } cases[] = {
        {"below", 1, CRect(20, 60, 80, 90), CPoint(120, 190), CPoint(30, 0), CPoint(70, 0)},
        {"right", 3, CRect(20, 10, 80, 40), CPoint(180, 110), CPoint(0, 20), CPoint(0, 50)},
        {"below a wider button", 1, CRect(0, 60, 120, 90), CPoint(100, 190), CPoint(30, 0), CPoint(30, 0)},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(menuWnd.CreateEx(0, AfxRegisterWndClass(0), NULL, WS_POPUP,
                                     CRect(c.menuAt, CSize(100, 80)), NULL, 0));
        menu.Attach(menuWnd.Detach());
        menu.ParentButton = &button;
        menu.DropDirection = c.direction;
        button.Rect = c.button;
        Canvas canvas(100, 80, kCanvas);
        vm->OnDrawMenuBorder(&canvas.dc, &menu, CRect(0, 0, 100, 80));
        const BOOL bJoined = c.jointPixel != c.framePixel;
        EXPECT_EQ(bJoined ? joint : border, canvas.At(c.jointPixel.x, c.jointPixel.y)) << c.name;
        EXPECT_EQ(border, canvas.At(c.framePixel.x, c.framePixel.y)) << c.name;
        EXPECT_EQ(vm->m_clrMenuLight, canvas.At(50, 1)) << c.name;
        EXPECT_EQ(vm->m_clrBarBkgnd, canvas.At(1, 40)) << c.name;
        menu.ParentButton = NULL;
        ::DestroyWindow(menu.Detach());
    }
    button.ParentWnd = NULL;
    barWnd.DestroyWindow();
}

TEST_F(XPBars, MenuShadowSparesTheExcludedRectangle)
{
    const COLORREF kBack = RGB(200, 200, 200);
    const CRect client(10, 10, 50, 50), button(30, 46, 60, 56);
    Canvas plain(80, 80, kBack), spared(80, 80, kBack);
    vm->OnDrawMenuShadow(&plain.dc, client, CRect(0, 0, 0, 0), 4, 100, 75, NULL, NULL, FALSE);
    vm->OnDrawMenuShadow(&spared.dc, client, button, 4, 100, 75, NULL, NULL, FALSE);
    // The bottom shadow strip darkens under the menu, except where the button lies.
    EXPECT_NE(kBack, plain.At(40, 52));
    EXPECT_EQ(kBack, spared.At(40, 52));
    EXPECT_EQ(plain.At(20, 52), spared.At(20, 52));
    EXPECT_NE(kBack, spared.At(20, 52));
    EXPECT_EQ(plain.At(52, 30), spared.At(52, 30));
}

TEST_F(XPBars, CaptionsAndCaptionButtons)
{
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    Canvas canvas(40, 20, kCanvas);
    EXPECT_EQ(g.colorCaptionText, vm->OnFillBarCaption(&canvas.dc, NULL, TRUE, CRect(2, 2, 38, 18)));
    EXPECT_EQ(BrushColor(g_uixGlobalData.brushActiveCaption), canvas.At(20, 10));
    EXPECT_EQ(g.colorBarText, vm->OnFillBarCaption(&canvas.dc, NULL, FALSE, CRect(2, 2, 38, 18)));
    EXPECT_EQ(g.colorBarFace, canvas.At(20, 10));
    EXPECT_EQ(g.colorBarShadow, canvas.At(2, 10));

    // A button pushed but neither hot nor dropped gets the hot fill and its frame; pressed takes the pressed fill.
    const struct {
        const char* name;
        BOOL pushed, hot;
        COLORREF fill;
    } cases[] = {{"pushed only", TRUE, FALSE, vm->m_clrHighlight},
                 {"pushed and hot", TRUE, TRUE, vm->m_clrHighlightDn},
                 {"idle", FALSE, FALSE, kCanvas}};
    for (const auto& c : cases) {
        CUIXCaptionButton button(UIX_HTCLOSE, FALSE);
        button.pushed = c.pushed;
        button.focused = c.hot;
        const CRect rect = button.GetRect();
        Canvas face(rect.right + 2, rect.bottom + 2, kCanvas);
        vm->OnDrawCaptionButton(&face.dc, &button, FALSE, FALSE, FALSE, FALSE);
        EXPECT_EQ(c.fill, face.At(rect.left + 1, rect.top + 1)) << c.name;
        EXPECT_EQ(c.pushed || c.hot ? g.colorBarDarkShadow : kCanvas, face.At(rect.left, rect.top)) << c.name;
    }
}

TEST_F(XPBars, FloatingFramesAndStatusPanes)
{
    const COLORREF outer = BrushColor(vm->m_brFloatToolBarBorder), face = g_uixGlobalData.colorBarFace;
    ASSERT_NE(outer, face);
    Canvas canvas(40, 30, kCanvas);
    vm->OnDrawFloatingToolbarBorder(&canvas.dc, NULL, CRect(0, 0, 40, 30), CRect(3, 3, 3, 3));
    EXPECT_EQ(outer, canvas.At(0, 10));
    EXPECT_EQ(outer, canvas.At(2, 2));      // the inner ring leaves its corner pixel
    EXPECT_EQ(face, canvas.At(3, 10));
    EXPECT_EQ(face, canvas.At(37, 10));
    EXPECT_EQ(outer, canvas.At(38, 10));
    EXPECT_EQ(kCanvas, canvas.At(20, 15));

    Canvas panes(40, 20, kCanvas);
    vm->OnDrawStatusBarPaneBorder(&panes.dc, NULL, CRect(0, 0, 20, 20), 0, SBPS_NOBORDERS);
    EXPECT_EQ(40 * 20, panes.Count(kCanvas));
    vm->OnDrawStatusBarPaneBorder(&panes.dc, NULL, CRect(20, 0, 40, 20), 0, 0);
    EXPECT_EQ(vm->m_clrPaneBorder, panes.At(20, 10));
    EXPECT_EQ(kCanvas, panes.At(30, 10));
}

// A toolbar on a dialog that does not follow the visual manager keeps the base look's gripper, border and
// separator in both themed looks.
TEST_F(XPBars, DialogBarsKeepTheBaseLook)
{
    CTestBar<CUIXToolBar> bar;
    bar.SetDialogLook(TRUE);
    bar.SetBarStyle(CBRS_ALIGN_TOP | CBRS_BORDER_ANY);
    CUIXVisualManager base(TRUE);
    for (CRuntimeClass* pLook : {RUNTIME_CLASS(CUIXVisualManagerXP), RUNTIME_CLASS(CUIXVisualManager2003)}) {
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(pLook));
        CUIXVisualManager* pThemed = CUIXVisualManager::GetInstance();
        // The base operations run with the themed manager's look settings.
        base.flatLook = pThemed->flatLook;
        for (int nPart = 0; nPart < 3; nPart++) {
            Canvas themed(24, 24, kCanvas), plain(24, 24, kCanvas);
            for (const auto& pair : {std::make_pair(pThemed, &themed), std::make_pair(&base, &plain)}) {
                CRect rect(0, 0, 24, 24);
                CDC* pDC = &pair.second->dc;
                if (nPart == 0)
                    pair.first->OnDrawBarGripper(pDC, rect, TRUE, &bar);
                else if (nPart == 1)
                    pair.first->OnDrawBarBorder(pDC, &bar, rect);
                else
                    pair.first->OnDrawSeparator(pDC, &bar, rect, TRUE);
            }
            EXPECT_EQ(0, DifferentPixels(themed, plain)) << pLook->m_lpszClassName << " part " << nPart;
            EXPECT_LT(themed.Count(kCanvas), 24 * 24) << pLook->m_lpszClassName << " part " << nPart;
        }
    }
}
