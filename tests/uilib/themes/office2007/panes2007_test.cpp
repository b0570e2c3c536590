// The 2007 look of docking-pane and mini-frame captions, the caption bar, the Outlook pane's scroll buttons,
// splitter strip and caption, floating frames and tab-window colours, drawn into 32-bit DIB sections with the full
// test style.
#include "UIXCaptionBar.h"
#include "UIXDockingControlBar.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXPropSheetTab.h"
#include "UIXTabWnd.h"
#include "UIXTaskPaneMiniFrameWnd.h"
#include "UIXToolBar.h"
#include "UIXVisualManager2007.h"

#include "look2007_testing.h"
#include "themes_testing.h"

#include <gtest/gtest.h>

namespace {

const COLORREF kCaption = RGB(100, 140, 200);
const COLORREF kInactiveCaption = RGB(120, 120, 160);
const COLORREF kBarFace = RGB(210, 220, 230);
const COLORREF kFloatBorder = RGB(40, 50, 60);

class CHeldBarMiniFrame : public CUIXMiniFrameWnd
{
public:
    explicit CHeldBarMiniFrame(HWND hwndBar) { heldBar = hwndBar; }
    ~CHeldBarMiniFrame() override { heldBar = NULL; }
};

class CStyledTabWnd : public CUIXTabWnd
{
public:
    explicit CStyledTabWnd(BOOL bFlat) { style1or2 = bFlat; }
};

} // namespace

class Panes2007 : public FullStyle2007Test
{
protected:
    void SetUp() override
    {
        FullStyle2007Test::SetUp();
        ASSERT_TRUE(vm != NULL);
        ResetPen(vm->m_penBottomLine, RGB(5, 6, 7));
        vm->m_clrToolBarBottomLine = RGB(5, 6, 7);
        vm->m_brFloatToolBarBorder.DeleteObject();
        vm->m_brFloatToolBarBorder.CreateSolidBrush(kFloatBorder);
        // The style's load wrote these global colours; the tests' own stand in until the style is dropped.
        UIX_GLOBAL_DATA& g = g_uixGlobalData;
        m_colors.emplace_back(new ScopedValue<COLORREF>(g.colorActiveCaption, kCaption));
        m_colors.emplace_back(new ScopedValue<COLORREF>(g.colorInactiveCaption, kInactiveCaption));
        m_colors.emplace_back(new ScopedValue<COLORREF>(g.colorBarFace, kBarFace));
    }
    void TearDown() override
    {
        m_colors.clear();
        FullStyle2007Test::TearDown();
    }

    std::vector<std::unique_ptr<ScopedValue<COLORREF>>> m_colors;
};

// A docking pane's caption of (0, 0, 100, 20): bar-face lines at the left, top and right down to y = 22 around a
// gradient over (1, 1, 99, 22), the caption colour at the bottom to 95 per cent of it when active, 115 per cent of
// the inactive colour at the bottom to it when inactive. Without a pane the 2003 caption stands.
TEST_F(Panes2007, DockingBarCaption)
{
    CUIXDockingControlBar pane;
    const struct {
        BOOL active;
        COLORREF bottom, top, text;
    } cases[] = {
        {TRUE, kCaption, CUIXDrawManager::ScaleColor(kCaption, 95), g_uixGlobalData.colorCaptionText},
        {FALSE, CUIXDrawManager::ScaleColor(kInactiveCaption, 115), kInactiveCaption,
         g_uixGlobalData.colorInactiveCaptionText},
    };
    for (const auto& c : cases) {
        Canvas canvas(100, 30, kCanvas);
        EXPECT_EQ(c.text, vm->OnFillBarCaption(&canvas.dc, &pane, c.active, CRect(0, 0, 100, 20))) << c.active;
        for (const CPoint& pt : {CPoint(0, 1), CPoint(0, 22), CPoint(1, 0), CPoint(98, 0), CPoint(99, 1),
                                 CPoint(99, 21)})
            EXPECT_EQ(kBarFace, canvas.At(pt.x, pt.y)) << c.active << ": " << pt.x << ", " << pt.y;
        // The lines run up to the corners without taking them (the right one stops above the gradient's end).
        EXPECT_EQ(kCanvas, canvas.At(0, 0)) << c.active;
        EXPECT_EQ(kCanvas, canvas.At(99, 0)) << c.active;
        EXPECT_EQ(kCanvas, canvas.At(99, 22)) << c.active;
        EXPECT_EQ(kCanvas, canvas.At(50, 22)) << c.active;
        EXPECT_TRUE(NearColor(c.bottom, canvas.At(50, 21), 6)) << c.active;
        EXPECT_TRUE(NearColor(c.top, canvas.At(50, 1), 6)) << c.active;
    }
    Canvas drawn(100, 30, kCanvas), expected(100, 30, kCanvas);
    EXPECT_EQ(vm->CUIXVisualManager2003::OnFillBarCaption(&expected.dc, NULL, TRUE, CRect(0, 0, 100, 20)),
              vm->OnFillBarCaption(&drawn.dc, NULL, TRUE, CRect(0, 0, 100, 20)));
    EXPECT_EQ(expected.At(50, 10), drawn.At(50, 10));
    EXPECT_EQ(expected.At(50, 21), drawn.At(50, 21));
}

// Mini-frame captions: a floating toolbar's is the inactive caption brush even while active; others the caption
// gradient.
TEST_F(Panes2007, MiniFrameCaptions)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T("Host"), WS_POPUP, CRect(0, 0, 300, 200), NULL, 0));
    CUIXToolBar toolBar;
    ASSERT_TRUE(toolBar.Create(&host, WS_CHILD | CBRS_TOP, AFX_IDW_TOOLBAR));
    {
        CHeldBarMiniFrame frame(toolBar.GetSafeHwnd());
        Canvas canvas(60, 20, kCanvas);
        EXPECT_EQ(g_uixGlobalData.colorInactiveCaptionText,
                  vm->OnFillMiniFrameCaption(&canvas.dc, CRect(0, 0, 60, 20), &frame, TRUE));
        EXPECT_EQ(BrushColor(g_uixGlobalData.brushInactiveCaption), canvas.At(30, 10));
    }
    CHeldBarMiniFrame frame(NULL);
    Canvas canvas(60, 20, kCanvas);
    EXPECT_EQ(g_uixGlobalData.colorCaptionText, vm->OnFillMiniFrameCaption(&canvas.dc, CRect(0, 0, 60, 20), &frame, TRUE));
    EXPECT_TRUE(NearColor(kCaption, canvas.At(30, 19), 6));
    EXPECT_TRUE(NearColor(CUIXDrawManager::ScaleColor(kCaption, 95), canvas.At(30, 0), 6));
    toolBar.DestroyWindow();
    host.DestroyWindow();
}

// The caption bar: text by mode; the background from its own colour to 150 per cent of it (clamped) framed at 80
// per cent, or from the bar face to white framed in the bar's dark shadow.
TEST_F(Panes2007, CaptionBar)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T("Host"), WS_POPUP, CRect(0, 0, 300, 200), NULL, 0));
    CUIXCaptionBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD, &host, 102, 30, FALSE));
    vm->m_clrCaptionBarText = RGB(1, 1, 1);
    vm->m_clrCaptionBarTextMessage = RGB(2, 2, 2);
    EXPECT_EQ(RGB(1, 1, 1), vm->GetCaptionBarTextColor(&bar));
    bar.SetMessageBarMode(TRUE);
    EXPECT_EQ(RGB(2, 2, 2), vm->GetCaptionBarTextColor(&bar));

    const struct {
        COLORREF own, bottom, top, border;
    } cases[] = {
        {(COLORREF)-1, kBarFace, RGB(255, 255, 255), g_uixGlobalData.colorBarDarkShadow},
        {RGB(100, 100, 100), RGB(100, 100, 100), RGB(150, 150, 150), RGB(80, 80, 80)},
        {RGB(200, 200, 200), RGB(200, 200, 200), RGB(255, 255, 255), RGB(160, 160, 160)},
    };
    for (const auto& c : cases) {
        bar.SetBackgroundColor(c.own);
        Canvas canvas(60, 40, kCanvas);
        vm->OnFillCaptionBarBackground(&canvas.dc, &bar, CRect(0, 0, 60, 40));
        EXPECT_EQ(c.border, canvas.At(0, 20)) << std::hex << c.own;
        EXPECT_EQ(c.border, canvas.At(59, 39)) << std::hex << c.own;
        EXPECT_TRUE(NearColor(c.bottom, canvas.At(30, 38), 12)) << std::hex << c.own;
        EXPECT_TRUE(NearColor(c.top, canvas.At(30, 1), 12)) << std::hex << c.own;
    }
    bar.DestroyWindow();
    host.DestroyWindow();
}

// Outlook scroll buttons: gradient pairs by state without OUTLOOK/PAGEBUTTON/BACK (a pressed button that is not hot
// takes the checked pair, light at the bottom), its images 0 to 3 with it; texts by state; the border in the button
// highlight and the toolbar's bottom line.
TEST_F(Panes2007, OutlookScrollButtons)
{
    vm->m_clrFrameGradientStart = RGB(10, 10, 100);
    vm->m_clrFrameGradientFinish = RGB(10, 10, 250);
    vm->m_clrHighlightGradientDark = RGB(100, 10, 10);
    vm->m_clrHighlightGradientLight = RGB(250, 10, 10);
    vm->m_clrHighlightDnGradientDark = RGB(10, 100, 10);
    vm->m_clrHighlightDnGradientLight = RGB(10, 250, 10);
    vm->m_clrHighlightCheckedGradientDark = RGB(100, 100, 10);
    vm->m_clrHighlightCheckedGradientLight = RGB(250, 250, 10);
    vm->m_clrOutlookPageTextNormal = RGB(1, 0, 0);
    vm->m_clrOutlookPageTextHighlighted = RGB(2, 0, 0);
    vm->m_clrOutlookPageTextPressed = RGB(3, 0, 0);
    const struct {
        BOOL hot, pressed;
        COLORREF bottom, top, text;
        int image;
    } cases[] = {
        {FALSE, FALSE, RGB(10, 10, 100), RGB(10, 10, 250), RGB(1, 0, 0), 0},
        {TRUE, FALSE, RGB(100, 10, 10), RGB(250, 10, 10), RGB(2, 0, 0), 1},
        {FALSE, TRUE, RGB(250, 250, 10), RGB(100, 100, 10), RGB(3, 0, 0), 2},
        {TRUE, TRUE, RGB(10, 100, 10), RGB(10, 250, 10), RGB(3, 0, 0), 3},
    };
    vm->m_ctrlOutlookWndPageBtn.CleanUp();
    for (const auto& c : cases) {
        Canvas canvas(30, 40, kCanvas);
        COLORREF clrText = 0;
        vm->OnFillOutlookScrollButton(&canvas.dc, CRect(0, 0, 30, 40), c.hot, c.pressed, clrText);
        EXPECT_EQ(c.text, clrText) << c.image;
        EXPECT_TRUE(NearColor(c.bottom, canvas.At(15, 39))) << c.image;
        EXPECT_TRUE(NearColor(c.top, canvas.At(15, 0))) << c.image;
        CRect rect(0, 0, 30, 40);
        vm->OnDrawOutlookScrollButtonBorder(&canvas.dc, rect, c.hot, c.pressed);
        EXPECT_EQ(g_uixGlobalData.colorButtonHighlight, canvas.At(0, 20));
        EXPECT_EQ(RGB(5, 6, 7), canvas.At(29, 20));
    }
    ASSERT_TRUE(vm->m_ctrlOutlookWndPageBtn.Create(FaceParams(IDB_TEST_STACKED24)));
    for (const auto& c : cases) {
        Canvas canvas(30, 40, kCanvas);
        COLORREF clrText = 0;
        vm->OnFillOutlookScrollButton(&canvas.dc, CRect(0, 0, 30, 40), c.hot, c.pressed, clrText);
        EXPECT_EQ(FaceColor(partInterior, c.image), canvas.At(15, 20)) << c.image;
    }
}

// The splitter strip: OUTLOOK/SPLITTER/BACK when the style has it, else the caption-bar gradient closed by the
// bottom-line pen at its top and bottom rows. The caption's text is OUTLOOK/CAPTION/TextNormal over the 2003 fill.
TEST_F(Panes2007, OutlookSplitterAndCaption)
{
    vm->m_ctrlOutlookSplitter.CleanUp();
    vm->m_ToolBarTear.Clear();
    vm->m_clrCaptionBarGradientDark = vm->m_clrCaptionBarGradientLight = RGB(90, 110, 130);
    COLORREF clrText = 0;
    {
        Canvas canvas(80, 12, kCanvas);
        vm->OnFillOutlookPageButton(&canvas.dc, CRect(0, 0, 80, 12), FALSE, FALSE, clrText);
        EXPECT_EQ(RGB(5, 6, 7), canvas.At(40, 0));
        EXPECT_EQ(RGB(5, 6, 7), canvas.At(40, 11));
        EXPECT_EQ(RGB(90, 110, 130), canvas.At(40, 5));
    }
    ASSERT_TRUE(vm->m_ctrlOutlookSplitter.Create(FaceParams(IDB_TEST_STACKED24)));
    {
        Canvas canvas(80, 12, kCanvas);
        vm->OnFillOutlookPageButton(&canvas.dc, CRect(0, 0, 80, 12), FALSE, FALSE, clrText);
        EXPECT_EQ(FaceColor(partInterior, 0), canvas.At(40, 6));
        EXPECT_EQ(FaceColor(partTop, 0), canvas.At(40, 0));
    }
    vm->m_clrOutlookCaptionTextNormal = RGB(9, 8, 7);
    Canvas drawn(60, 20, kCanvas), expected(60, 20, kCanvas);
    COLORREF clrExpected = 0;
    vm->CUIXVisualManager2003::OnDrawOutlookBarCaption(&expected.dc, CRect(0, 0, 60, 20), clrExpected);
    vm->OnDrawOutlookBarCaption(&drawn.dc, CRect(0, 0, 60, 20), clrText);
    EXPECT_EQ(RGB(9, 8, 7), clrText);
    EXPECT_EQ(expected.At(30, 10), drawn.At(30, 10));
}

// Floating toolbars and task-pane mini frames: an outer ring in the float border, an inner one in the bar face
// whose side strips reach the inner rectangle's bottom row; other mini frames keep the XP border.
TEST_F(Panes2007, FloatingFrames)
{
    const CRect rect(0, 0, 40, 30), sizes(4, 4, 4, 4);
    const COLORREF clrFace = BrushColor(g_uixGlobalData.brushBarFace);
    auto check = [&](const Canvas& canvas, const char* what) {
        EXPECT_EQ(kFloatBorder, canvas.At(0, 15)) << what;
        EXPECT_EQ(kFloatBorder, canvas.At(2, 2)) << what << ": the inner ring's corner stays";
        EXPECT_EQ(clrFace, canvas.At(2, 27)) << what << ": the side strip reaches the bottom row";
        EXPECT_EQ(clrFace, canvas.At(5, 15)) << what;
        EXPECT_EQ(clrFace, canvas.At(20, 3)) << what;
        EXPECT_EQ(kCanvas, canvas.At(20, 15)) << what;
    };
    {
        Canvas canvas(40, 30, kCanvas);
        vm->OnDrawFloatingToolbarBorder(&canvas.dc, NULL, rect, sizes);
        check(canvas, "toolbar");
    }
    {
        CUIXTaskPaneMiniFrameWnd frame;
        Canvas canvas(40, 30, kCanvas);
        vm->OnDrawMiniFrameBorder(&canvas.dc, &frame, rect, sizes);
        check(canvas, "task-pane mini frame");
    }
    CHeldBarMiniFrame frame(NULL);
    Canvas drawn(40, 30, kCanvas), expected(40, 30, kCanvas);
    vm->OnDrawMiniFrameBorder(&drawn.dc, &frame, rect, sizes);
    vm->CUIXVisualManagerXP::OnDrawMiniFrameBorder(&expected.dc, &frame, rect, sizes);
    for (int y = 0; y < 30; y++)
        for (int x = 0; x < 40; x++)
            ASSERT_EQ(expected.At(x, y), drawn.At(x, y)) << x << ", " << y;
}

// Tab colours: TABS/FLAT for flat tab windows, TABS/3D otherwise; an unset value keeps the 2003 colour, and a
// property sheet's tabs keep all the 2003 colours.
TEST_F(Panes2007, TabFrameColors)
{
    vm->m_Tab3D.clrFace = 0xFF000000;
    vm->m_Tab3D.clrBlack = RGB(1, 1, 1);
    vm->m_Tab3D.clrDark = RGB(2, 2, 2);
    vm->m_Tab3D.clrDarkShadow = RGB(3, 3, 3);
    vm->m_Tab3D.clrLight = RGB(4, 4, 4);
    vm->m_Tab3D.clrHighlight = RGB(5, 5, 5);
    vm->m_TabFlat.clrFace = RGB(11, 11, 11);
    vm->m_TabFlat.clrBlack = RGB(12, 12, 12);
    vm->m_TabFlat.clrDark = vm->m_TabFlat.clrDarkShadow = vm->m_TabFlat.clrLight = vm->m_TabFlat.clrHighlight =
        0xFF000000;
    struct Colors
    {
        COLORREF dark, black, highlight, face, darkShadow, light;
        CBrush *faceBrush, *blackBrush;
    };
    auto read = [this](const CUIXBaseTabWnd& tabs, BOOL bBase) {
        Colors c = {};
        if (bBase)
            vm->CUIXVisualManager2003::GetTabFrameColors(&tabs, c.dark, c.black, c.highlight, c.face, c.darkShadow,
                                                         c.light, c.faceBrush, c.blackBrush);
        else
            vm->GetTabFrameColors(&tabs, c.dark, c.black, c.highlight, c.face, c.darkShadow, c.light, c.faceBrush,
                                  c.blackBrush);
        return c;
    };
    {
        CStyledTabWnd tabs(FALSE);
        const Colors base = read(tabs, TRUE), styled = read(tabs, FALSE);
        EXPECT_EQ(base.face, styled.face);
        EXPECT_EQ(RGB(1, 1, 1), styled.black);
        EXPECT_EQ(RGB(2, 2, 2), styled.dark);
        EXPECT_EQ(RGB(3, 3, 3), styled.darkShadow);
        EXPECT_EQ(RGB(4, 4, 4), styled.light);
        EXPECT_EQ(RGB(5, 5, 5), styled.highlight);
        EXPECT_EQ(base.faceBrush, styled.faceBrush);
        EXPECT_EQ(base.blackBrush, styled.blackBrush);
    }
    {
        CStyledTabWnd tabs(TRUE);
        const Colors base = read(tabs, TRUE), styled = read(tabs, FALSE);
        EXPECT_EQ(RGB(11, 11, 11), styled.face);
        EXPECT_EQ(RGB(12, 12, 12), styled.black);
        EXPECT_EQ(base.dark, styled.dark);
        EXPECT_EQ(base.light, styled.light);
    }
    CUIXPropSheetTab sheetTabs;
    const Colors base = read(sheetTabs, TRUE), styled = read(sheetTabs, FALSE);
    EXPECT_EQ(base.black, styled.black);
    EXPECT_EQ(base.dark, styled.dark);
    EXPECT_EQ(base.highlight, styled.highlight);
}

// A picture of these parts in the shipped blue style, for a person to look at: docking-pane captions active and
// inactive, a caption bar with and without its own colour, the Outlook pane's caption, scroll buttons by state and
// splitter strip, a floating toolbar's frame. Written only when UIX_SCREENSHOT_DIR names a folder.
TEST(Panes2007Picture, BlueStyle)
{
    TCHAR szFolder[MAX_PATH] = {};
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), szFolder, MAX_PATH) == 0)
        GTEST_SKIP() << "set UIX_SCREENSHOT_DIR to write the picture";
    ASSERT_TRUE(CUIXVisualManager2007::SetStyle(CUIXVisualManager2007::VS2007_Blue));
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2007)));
    auto* vm = DYNAMIC_DOWNCAST(CUIXVisualManager2007, CUIXVisualManager::GetInstance());
    ASSERT_TRUE(vm != NULL && vm->CanDrawImage());
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T("Host"), WS_POPUP, CRect(0, 0, 300, 200), NULL, 0));
    CUIXCaptionBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD, &host, 102, 30, TRUE));
    CUIXDockingControlBar pane;
    Canvas sheet(320, 260, RGB(255, 255, 255));
    CDC* pDC = &sheet.dc;
    vm->OnFillBarCaption(pDC, &pane, TRUE, CRect(10, 10, 150, 28));
    vm->OnFillBarCaption(pDC, &pane, FALSE, CRect(160, 10, 300, 28));
    vm->OnFillCaptionBarBackground(pDC, &bar, CRect(10, 40, 150, 70));
    bar.SetBackgroundColor(RGB(100, 140, 60));
    vm->OnFillCaptionBarBackground(pDC, &bar, CRect(160, 40, 300, 70));
    COLORREF clrText = 0;
    vm->OnDrawOutlookBarCaption(pDC, CRect(10, 80, 300, 100), clrText);
    const BOOL states[4][2] = {{FALSE, FALSE}, {TRUE, FALSE}, {FALSE, TRUE}, {TRUE, TRUE}};
    for (int i = 0; i < 4; i++) {
        CRect rect(10 + 72 * i, 110, 76 + 72 * i, 140);
        vm->OnFillOutlookScrollButton(pDC, rect, states[i][0], states[i][1], clrText);
        vm->OnDrawOutlookScrollButtonBorder(pDC, rect, states[i][0], states[i][1]);
    }
    vm->OnFillOutlookPageButton(pDC, CRect(10, 150, 300, 158), FALSE, FALSE, clrText);
    vm->OnDrawFloatingToolbarBorder(pDC, NULL, CRect(10, 170, 150, 250), CRect(4, 4, 4, 4));
    sheet.Save(CString(szFolder) + _T("\\panes_2007_blue.bmp"));
    bar.DestroyWindow();
    host.DestroyWindow();
    CUIXVisualManager::SetManagerClass(NULL);
    CUIXVisualManager2007::FreeStyleResources();
}
