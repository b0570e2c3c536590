// The 2007 look of bars outside their buttons, drawn into 32-bit DIB sections with the full test style: the
// separators by kind of bar, the backgrounds (menu-bar gradients, the menu gutter, the status bar's image widened
// by the frame's border, gradients of Outlook and tool-box bars) and the gripper's dots.
#include "UIXCalculator.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXMenuBar.h"
#include "UIXOutlookBarToolBar.h"
#include "UIXPopupMenuBar.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXStatusBar.h"
#include "UIXToolBar.h"
#include "UIXToolBoxPage.h"
#include "UIXVisualManager2007.h"

#include "look2007_testing.h"
#include "themes_testing.h"
#include "uilib_testing.h"

#include <gtest/gtest.h>

#include <utility>


namespace {

typedef CUIXVisualManager2007 VM;

// A bar whose look switches (dialog look, glass) the test sets.
template <class BAR> class CSwitchedBar : public BAR
{
public:
    void SetDialogLook()
    {
        this->dialogControl = TRUE;
        this->visualManagerMode = FALSE;
    }
    void SetGlass() { this->aero = TRUE; }
};

// A status bar with an extended area at its right end.
class CExtendedStatusBar : public CUIXStatusBar
{
public:
    BOOL GetExtendedArea(CRect& rect) const override
    {
        rect = extended;
        return !extended.IsRectEmpty();
    }
    CRect extended;
};

} // namespace

IMPLEMENT_DYNCREATE(CFullStyle2007, CUIXVisualManager2007)

class Bars2007 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(VM::SetStyle(VM::VS2007_Blue));
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CFullStyle2007)));
        vm = DYNAMIC_DOWNCAST(CFullStyle2007, CUIXVisualManager::GetInstance());
        ASSERT_TRUE(vm != NULL);
        ASSERT_TRUE(vm->m_bLoaded);
        // A bordered host: the status bar reaches into its frame.
        ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T("Bars"), WS_POPUP | WS_THICKFRAME,
                                  CRect(100, 100, 420, 300), NULL, 0));
    }
    void TearDown() override
    {
        host.DestroyWindow();
        CUIXVisualManager::SetManagerClass(NULL);
        VM::FreeStyleResources();
    }

    // The separators' four pens in colours of the test's own.
    void SetPens(COLORREF bottomLight, COLORREF separatorLight, COLORREF separator1, COLORREF separator2)
    {
        const struct {
            CPen& pen;
            COLORREF color;
        } pens[] = {{vm->m_penBottomLineLight, bottomLight}, {vm->m_penSeparatorLight, separatorLight},
                    {vm->m_penSeparator, separator1}, {vm->m_penSeparator2, separator2}};
        for (const auto& p : pens) {
            p.pen.DeleteObject();
            p.pen.CreatePen(PS_SOLID, 1, p.color);
        }
    }

    CFullStyle2007* vm = NULL;
    CWnd host;
};

// Two lines each: between toolbar buttons a fifth is cut off each end and the light pair is drawn; in a popup
// menu the separator pair runs from beside the image column to the bar's right edge.
TEST_F(Bars2007, SeparatorsByKindOfBar)
{
    const COLORREF bottomLight = RGB(10, 20, 30), white = RGB(250, 251, 252);
    const COLORREF sep1 = RGB(40, 50, 60), sep2 = RGB(70, 80, 90);
    SetPens(bottomLight, white, sep1, sep2);

    // A horizontal toolbar's separator 20 pixels high: two vertical lines of 12 pixels.
    CUIXToolBar toolBar;
    {
        Canvas canvas(30, 20, kCanvas);
        vm->OnDrawSeparator(&canvas.dc, &toolBar, CRect(10, 0, 14, 20), TRUE);
        EXPECT_EQ(kCanvas, canvas.At(11, 3));
        EXPECT_EQ(bottomLight, canvas.At(11, 4));
        EXPECT_EQ(bottomLight, canvas.At(11, 15));
        EXPECT_EQ(kCanvas, canvas.At(11, 16));
        EXPECT_EQ(white, canvas.At(12, 4));
        EXPECT_EQ(white, canvas.At(12, 15));
        EXPECT_EQ(kCanvas, canvas.At(10, 10));
        EXPECT_EQ(kCanvas, canvas.At(13, 10));
    }
    // A vertical toolbar's: two horizontal lines, the first in the middle less one.
    {
        Canvas canvas(20, 30, kCanvas);
        vm->OnDrawSeparator(&canvas.dc, &toolBar, CRect(0, 10, 20, 14), FALSE);
        EXPECT_EQ(kCanvas, canvas.At(3, 11));
        EXPECT_EQ(bottomLight, canvas.At(4, 11));
        EXPECT_EQ(bottomLight, canvas.At(15, 11));
        EXPECT_EQ(kCanvas, canvas.At(16, 11));
        EXPECT_EQ(white, canvas.At(10, 12));
        EXPECT_EQ(kCanvas, canvas.At(10, 10));
    }

    // Popup menus.
    CUIXPopupMenuBar menu;
    ASSERT_TRUE(CreateTestBar(menu, WS_CHILD, CRect(0, 0, 200, 50), &host, 101, CBRS_TOP));
    const int nStart = CUIXToolBar::GetMenuImageSize().cx + 1 + vm->GetMenuImageMargin();
    const struct {
        const char* what;
        BOOL noGutter;
        CRect rect;
        int left, right;   // first and last pixel of both lines
    } cases[] = {
        {"beside the image column, to the bar's edge", FALSE, CRect(0, 10, 170, 14), nStart, 199},
        {"without image column, from the left edge", TRUE, CRect(5, 10, 170, 14), 0, 199},
        {"ending short of the bar's edge", FALSE, CRect(0, 10, 140, 14), nStart, 139},
    };
    for (const auto& c : cases) {
        menu.NoImageGutter = c.noGutter;
        Canvas canvas(200, 20, kCanvas);
        vm->OnDrawSeparator(&canvas.dc, &menu, c.rect, FALSE);
        EXPECT_EQ(sep1, canvas.At(c.left, 11)) << c.what;
        EXPECT_EQ(sep1, canvas.At(c.right, 11)) << c.what;
        EXPECT_EQ(sep2, canvas.At(c.left, 12)) << c.what;
        EXPECT_EQ(kCanvas, canvas.At(c.left, 10)) << c.what;
        if (c.left > 0) {
            EXPECT_EQ(kCanvas, canvas.At(c.left - 1, 11)) << c.what;
        }
        if (c.right < 199) {
            EXPECT_EQ(kCanvas, canvas.At(c.right + 1, 11)) << c.what;
        }
    }
    menu.DestroyWindow();

    // A calculator is a popup-menu bar without menu lines: the short pair between its buttons.
    CUIXCalculator calculator;
    Canvas canvas(20, 30, kCanvas);
    vm->OnDrawSeparator(&canvas.dc, &calculator, CRect(0, 10, 20, 14), FALSE);
    EXPECT_EQ(bottomLight, canvas.At(4, 11));
    EXPECT_EQ(kCanvas, canvas.At(3, 11));
}

TEST_F(Bars2007, BackgroundByKindOfBar)
{
    const COLORREF menuLight = BrushColor(vm->m_brMenuLight), barBack = BrushColor(vm->m_brBarBkgnd);
    ASSERT_EQ(RGB(240, 241, 242), menuLight);
    ASSERT_EQ(RGB(201, 202, 203), barBack);

    // Glass is black whatever the bar; a calculator takes the dialog background; the menu bar's gradient pairs
    // are mirrored around the middle, across a bar docked at the top and along one docked at the left.
    CSwitchedBar<CUIXToolBar> glass;
    glass.SetGlass();
    CUIXCalculator calculator;
    CUIXMenuBar menuBarTop, menuBarLeft;
    menuBarTop.SetBarStyle(CBRS_ALIGN_TOP);
    menuBarLeft.SetBarStyle(CBRS_ALIGN_LEFT);
    CUIXOutlookBarToolBar outlook(NULL);
    CUIXToolBoxPage toolBoxPage;
    const COLORREF dark = vm->m_clrToolBarGradientDark, light = vm->m_clrToolBarGradientLight;
    ASSERT_EQ(RGB(100, 120, 140), dark);
    ASSERT_EQ(RGB(220, 230, 240), light);
    const struct {
        const char* what;
        CUIXBaseControlBar* bar;
        CPoint at;
        COLORREF expected;
    } cases[] = {
        {"glass", &glass, CPoint(50, 10), RGB(0, 0, 0)},
        {"calculator", &calculator, CPoint(50, 10), BrushColor(vm->m_brDlgBackground)},
        {"menu bar at the top, left edge", &menuBarTop, CPoint(0, 10), vm->m_clrMenuBarGradientDark},
        {"menu bar at the top, middle", &menuBarTop, CPoint(49, 10), vm->m_clrMenuBarGradientLight},
        {"menu bar at the top, right edge", &menuBarTop, CPoint(99, 10), vm->m_clrMenuBarGradientDark},
        {"menu bar at the left, top edge", &menuBarLeft, CPoint(50, 0), vm->m_clrMenuBarGradientVertDark},
        {"menu bar at the left, middle", &menuBarLeft, CPoint(50, 20), vm->m_clrMenuBarGradientVertLight},
        {"menu bar at the left, bottom edge", &menuBarLeft, CPoint(50, 39), vm->m_clrMenuBarGradientVertDark},
        {"Outlook bar, top", &outlook, CPoint(50, 0), light},
        {"Outlook bar, bottom", &outlook, CPoint(50, 39), dark},
        {"tool-box page, left", &toolBoxPage, CPoint(0, 20), light},
        {"tool-box page, right", &toolBoxPage, CPoint(99, 20), dark},
    };
    ASSERT_FALSE(NearColor(vm->m_clrMenuBarGradientDark, vm->m_clrMenuBarGradientLight));
    for (const auto& c : cases) {
        Canvas canvas(100, 40, kCanvas);
        vm->OnFillBarBackground(&canvas.dc, c.bar, CRect(0, 0, 100, 40), CRect(0, 0, 100, 40));
        EXPECT_TRUE(NearColor(c.expected, canvas.At(c.at.x, c.at.y))) << c.what;
    }

    // A popup menu: light, with the image gutter in the bar colour one pixel short at both ends and the
    // separator pair just outside it; a full-height gutter holds the pair inside its right edge.
    const COLORREF sep1 = RGB(40, 50, 60), sep2 = RGB(70, 80, 90);
    SetPens(RGB(10, 20, 30), RGB(250, 251, 252), sep1, sep2);
    CUIXPopupMenuBar menu;
    const int nGutter = menu.GetGutterWidth();
    ASSERT_GT(nGutter, 4);
    for (BOOL bFull : {FALSE, TRUE}) {
        menu.GutterBesideLogo = bFull;
        Canvas canvas(100, 40, kCanvas);
        vm->OnFillBarBackground(&canvas.dc, &menu, CRect(0, 0, 100, 40), CRect(0, 0, 100, 40));
        const int xLine = bFull ? nGutter - 2 : nGutter;
        EXPECT_EQ(bFull ? barBack : menuLight, canvas.At(1, 0)) << bFull;
        EXPECT_EQ(barBack, canvas.At(1, 1)) << bFull;
        EXPECT_EQ(barBack, canvas.At(xLine - 1, 20)) << bFull;
        EXPECT_EQ(sep1, canvas.At(xLine, 20)) << bFull;
        EXPECT_EQ(sep2, canvas.At(xLine + 1, 20)) << bFull;
        EXPECT_EQ(menuLight, canvas.At(xLine + 2, 20)) << bFull;
    }
}

// The status bar's image reaches into the frame's border at both sides and below; an extended area gets the
// second image, begun its left corner's width early; an inactive parent takes image 1.
TEST_F(Bars2007, StatusBarReachesIntoTheFrameBorder)
{
    ASSERT_TRUE(vm->m_ctrlStatusBarBack.Create(FaceParams(IDB_TEST_RENDERER32)));
    ASSERT_TRUE(vm->m_ctrlStatusBarBack_Ext.Create(FaceParams(IDB_TEST_RENDERER24)));
    const CSize frame = CUIXGlobalUtils::GetWindowFrameSize(host.GetSafeHwnd());
    ASSERT_GE(frame.cx, 3);
    ASSERT_GE(frame.cy, 3);

    CExtendedStatusBar bar;
    ASSERT_TRUE(CreateTestBar(bar, WS_CHILD, CRect(0, 0, 200, 20), &host, 102, CBRS_BOTTOM));
    const struct {
        const char* what;
        CRect extended;
        BOOL active;
        CPoint at;
        COLORREF expected;
    } cases[] = {
        // Without the border the first column and the last row would be the face's edges.
        {"left edge lies in the border", CRect(), TRUE, CPoint(0, 10), FaceColor(partInterior)},
        {"right edge lies in the border", CRect(), TRUE, CPoint(199, 10), FaceColor(partInterior)},
        {"bottom edge lies in the border", CRect(), TRUE, CPoint(100, 19), FaceColor(partInterior)},
        {"top edge", CRect(), TRUE, CPoint(100, 0), FaceColor(partTop)},
        {"inactive", CRect(), FALSE, CPoint(100, 10), FaceColor(partInterior, 1)},
        {"main image stops at the extended area", CRect(150, 0, 200, 20), TRUE, CPoint(146, 10),
         FaceColor(partInterior)},
        {"extended image begins its corner early", CRect(150, 0, 200, 20), TRUE, CPoint(147, 10),
         FaceColor(partLeft)},
        {"extended image reaches into the border", CRect(150, 0, 200, 20), TRUE, CPoint(199, 19),
         FaceColor(partInterior)},
    };
    for (const auto& c : cases) {
        bar.extended = c.extended;
        vm->SetActive(&host, c.active);
        Canvas canvas(200, 20, kCanvas);
        vm->OnFillBarBackground(&canvas.dc, &bar, CRect(0, 0, 200, 20), CRect(0, 0, 200, 20));
        EXPECT_EQ(c.expected, canvas.At(c.at.x, c.at.y)) << c.what;
    }
    bar.DestroyWindow();
}

// The gripper's dots fill one strip at its far edge, centred along it; a toolbar's strip is shortened to its
// images' span.
TEST_F(Bars2007, GripperDotsCentredAlongTheStrip)
{
    // 4 x 4 dots: the test face's top-left corner (3 x 3, its first pixel clear) and a column of its top side.
    ASSERT_TRUE(vm->m_ToolBarGripper.SetImageSize(CSize(4, 4)));
    ASSERT_TRUE(vm->m_ToolBarGripper.LoadFromResourceId(IDB_TEST_RENDERER32));
    const COLORREF dot = FaceColor(partTopLeft);

    CSwitchedBar<CUIXToolBar> toolBar, dialogBar;
    toolBar.Locked = TRUE;
    toolBar.SetLockedSizes(CSize(30, 24), CSize(16, 16));
    dialogBar.SetDialogLook();
    const struct {
        const char* what;
        CUIXBaseControlBar* bar;
        BOOL horz;
        int length;      // of the gripper rectangle along the strip
        int first, count; // the dots' start along the strip
    } cases[] = {
        // 30 pixels: (30 - 4) / 4 = 6 dots, starting (30 - 24) / 2 = 3 in.
        {"row without bar", NULL, FALSE, 30, 3, 6},
        {"column without bar", NULL, TRUE, 30, 3, 6},
        // Buttons 30 wide with 16-pixel images: 7 cut at each end leave 26, 5 dots from 7 + 3.
        {"toolbar row", &toolBar, FALSE, 40, 10, 5},
        // Buttons 24 high: 4 cut at each end leave 32, 7 dots from 4 + 2.
        {"toolbar column", &toolBar, TRUE, 40, 6, 7},
    };
    for (const auto& c : cases) {
        Canvas canvas(c.horz ? 10 : c.length, c.horz ? c.length : 10, kCanvas);
        const CRect rect(0, 0, canvas.Width(), canvas.Height());
        vm->OnDrawBarGripper(&canvas.dc, rect, c.horz, c.bar);
        // Along the strip at the far edge: the first dot, the last one, and nothing beyond either.
        auto at = [&](int along) { return c.horz ? canvas.At(7, along) : canvas.At(along, 7); };
        EXPECT_EQ(kCanvas, at(c.first - 1)) << c.what;
        EXPECT_EQ(dot, at(c.first + 1)) << c.what;
        EXPECT_EQ(dot, at(c.first + 1 + 4 * (c.count - 1))) << c.what;
        EXPECT_EQ(kCanvas, at(c.first + 4 * c.count)) << c.what;
        // Nothing outside the strip.
        EXPECT_EQ(kCanvas, c.horz ? canvas.At(5, c.first + 1) : canvas.At(c.first + 1, 5)) << c.what;
    }

    // A bar in dialog look keeps the base gripper: no style dots.
    Canvas canvas(30, 10, kCanvas);
    vm->OnDrawBarGripper(&canvas.dc, CRect(0, 0, 30, 10), FALSE, &dialogBar);
    EXPECT_NE(dot, canvas.At(4, 7));
}

// With a shipped style a ribbon bar's separators, and a horizontal panel menu bar's, are the ribbon's panel
// separator image (its right edge kept in a narrow rectangle); a vertical panel menu bar that shows a menu keeps
// the menu lines; the Outlook bar's toolbar is the style's Outlook bar background.
TEST_F(Bars2007, RibbonSeparatorImageAndOutlookBarBack)
{
    CUIXVisualManager::SetManagerClass(NULL);
    ASSERT_TRUE(VM::SetStyle(VM::VS2007_Blue));
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2007)));
    auto* pLook = DYNAMIC_DOWNCAST(CUIXVisualManager2007, CUIXVisualManager::GetInstance());
    ASSERT_TRUE(pLook != NULL && pLook->m_bLoaded);
    ASSERT_TRUE(pLook->m_RibbonPanelSeparator.GetImageWell() != NULL);
    ASSERT_TRUE(pLook->m_ctrlOutlookWndBar.IsValid());

    CUIXRibbonBar ribbon;
    CUIXRibbonPanelMenuBar panelMenu;
    const CSize sizeImage = pLook->m_RibbonPanelSeparator.GetImageSize();
    const struct {
        const char* what;
        CUIXBaseControlBar* bar;
        CRect rect, image;
        BOOL horz;
    } cases[] = {
        {"ribbon bar", &ribbon, CRect(10, 0, 20, 60), CRect(10, 0, 20, 60), FALSE},
        {"ribbon bar, narrow", &ribbon, CRect(10, 0, 11, 60), CRect(11 - sizeImage.cx, 0, 11, 60), FALSE},
        {"horizontal panel menu bar", &panelMenu, CRect(10, 0, 20, 60), CRect(10, 0, 20, 60), TRUE},
    };
    for (const auto& c : cases) {
        Canvas canvas(40, 60, kCanvas), expected(40, 60, kCanvas);
        pLook->OnDrawSeparator(&canvas.dc, c.bar, c.rect, c.horz);
        pLook->m_RibbonPanelSeparator.DrawInRect(&expected.dc, c.image, 0, 1, 1);
        EXPECT_TRUE(SamePixels(expected, canvas)) << c.what;
        EXPECT_LT(expected.Count(kCanvas), 40 * 60) << c.what;
    }

    // A vertical panel menu bar that shows a menu: the menu's pair of lines across the bar (it has no image
    // column), as a popup menu draws them, not the image.
    CUIXRibbonPanelMenuBar menuBar;
    menuBar.menuMode = TRUE;
    ASSERT_TRUE(CreateTestBar(menuBar, WS_CHILD, CRect(0, 0, 200, 50), &host, 102, CBRS_TOP));
    {
        const COLORREF sep1 = RGB(40, 50, 60), sep2 = RGB(70, 80, 90);
        for (auto p : {std::make_pair(&pLook->m_penSeparator, sep1), std::make_pair(&pLook->m_penSeparator2, sep2)}) {
            p.first->DeleteObject();
            p.first->CreatePen(PS_SOLID, 1, p.second);
        }
        Canvas canvas(200, 20, kCanvas);
        pLook->OnDrawSeparator(&canvas.dc, &menuBar, CRect(0, 10, 170, 14), FALSE);
        for (int x : {0, 100, 199}) {
            EXPECT_EQ(sep1, canvas.At(x, 11)) << x;
            EXPECT_EQ(sep2, canvas.At(x, 12)) << x;
            EXPECT_EQ(kCanvas, canvas.At(x, 10)) << x;
            EXPECT_EQ(kCanvas, canvas.At(x, 13)) << x;
        }
    }
    menuBar.DestroyWindow();

    CUIXOutlookBarToolBar outlook(NULL);
    Canvas canvas(100, 40, kCanvas), expected(100, 40, kCanvas);
    pLook->OnFillBarBackground(&canvas.dc, &outlook, CRect(0, 0, 100, 40), CRect(0, 0, 100, 40));
    pLook->m_ctrlOutlookWndBar.Draw(&expected.dc, CRect(0, 0, 100, 40), 0);
    EXPECT_TRUE(SamePixels(expected, canvas));
    EXPECT_EQ(0, canvas.Count(kCanvas));
}
