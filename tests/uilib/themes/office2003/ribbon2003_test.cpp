// The 2003 look's own ribbon pieces by direct calls into 32-bit DIB sections: category tabs (context colours,
// the selected and hot outlines), panel captions, the buttons group's rounded frame at any depth, context
// captions, the etched separator, the zoom button colours and the tooltip parameters.
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonButtonsGroup.h"
#include "UIXRibbonQuickAccessToolbar.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonContextCaption.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonTab.h"
#include "UIXToolTipParams.h"
#include "UIXVisualManager2003.h"

#include "themes_testing.h"

#include <gtest/gtest.h>

namespace {

// These colours differ clearly from one another, so a probed pixel tells which of the manager's
// fields painted it. The tests use the constants both to set the fields and as expected values.
const COLORREF kHighlightDark = RGB(230, 140, 20), kHighlightLight = RGB(255, 240, 180),
               kToolBarDark = RGB(40, 70, 140), kFrameStart = RGB(120, 150, 200);

// Calls go straight to a manager held by value, with its colour fields overwritten before each
// test. The expected pixels therefore rest on these values and not on the colours the manager
// would pick for itself.
class Ribbon2003 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vm.m_clrHighlightGradientDark = kHighlightDark;
        vm.m_clrHighlightGradientLight = kHighlightLight;
        // The pressed pair gets tiny values that no other field here has.
        // EtchedSeparatorAndZoomColours expects them back unchanged as the zoom button's fill:
        // dark when highlighted, light when pressed.
        vm.m_clrHighlightDnGradientDark = RGB(1, 2, 3);
        vm.m_clrHighlightDnGradientLight = RGB(4, 5, 6);
        vm.m_clrToolBarGradientDark = kToolBarDark;
        vm.m_clrFrameGradientStart = kFrameStart;
    }

    CUIXVisualManager2003 vm;
    // Members are built in order, so vm is constructed before the depth becomes 32, while SetUp
    // and the test bodies run after it. Tests that need 8 bits nest a second ScopedValue in a
    // smaller scope.
    ScopedValue<int> depth{g_uixGlobalData.bitsPerPixel, 32};
};

} // namespace

TEST_F(Ribbon2003, CategoryTabs)
{
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    CUIXRibbonCategory category(NULL, _T("Context"));
    CUIXRibbonTab& tab = category.GetTab();
    // The tab is drawn without a ribbon bar around it, so its link to the category and its
    // rectangle are set by hand.
    tab.parentCategory = &category;
    tab.rect.SetRect(0, 0, 60, 27);
    const COLORREF clrContext = vm.GetRibbonContextCategoryColor(3);
    // The first case derives both of its expected ends from this colour, so the test stops here if
    // index 3 yields the "no colour" value.
    ASSERT_NE((COLORREF)-1, clrContext);
    const struct {
        const char* name;
        int context;
        BOOL active, hot;
        COLORREF end1, end2;   // the fill near the top and near the bottom, either way round
        COLORREF inner;        // the second outline at (2, 15), or the fill there
    } cases[] = {
        {"context tab, hot: its colour to 120 %", 3, FALSE, TRUE, clrContext,
         CUIXDrawManager::ScaleColor(clrContext, 120), (COLORREF)-2},
        {"plain tab, hot", 0, FALSE, TRUE, kHighlightDark, kHighlightLight, (COLORREF)-2},
        {"plain tab, selected", 0, TRUE, FALSE, g.colorBarFace, CUIXDrawManager::ScaleColor(g.colorBarFace, 120),
         (COLORREF)-2},
        {"plain tab, selected and hot: a second outline", 0, TRUE, TRUE, g.colorBarFace, kHighlightLight,
         kHighlightDark},
    };
    for (const auto& c : cases) {
        tab.contextColor = c.context;
        tab.highlighted = c.hot;
        Canvas canvas(60, 27, kCanvas);
        EXPECT_EQ(g.colorBarText, vm.OnDrawRibbonCategoryTab(&canvas.dc, &tab, c.active)) << c.name;
        // Rows 5 and 25 lie just inside the ends of a fill that starts at row 3 of a 27-row
        // canvas. The gradient has already moved a little there, so the ends are compared with
        // NearColor and not exactly.
        const COLORREF top = canvas.At(30, 5), bottom = canvas.At(30, 25);
        EXPECT_TRUE((NearColor(c.end1, top) && NearColor(c.end2, bottom)) ||
                    (NearColor(c.end2, top) && NearColor(c.end1, bottom)))
            << c.name << ": " << std::hex << top << " " << bottom;
        EXPECT_EQ(g.colorBarShadow, canvas.At(1, 15)) << c.name;   // the outline's left side
        EXPECT_EQ(kCanvas, canvas.At(30, 2)) << c.name;            // the tab starts three rows down
        // (COLORREF)-2 is 0xFFFFFFFE. Its high byte is set, which RGB() never produces, so it can
        // mark "no second outline" without clashing with a real colour. Such cases only check that
        // the highlight outline is absent at this pixel.
        if (c.inner != (COLORREF)-2) {
            EXPECT_EQ(c.inner, canvas.At(2, 15)) << c.name;
        } else {
            EXPECT_NE(kHighlightDark, canvas.At(2, 15)) << c.name;
        }
    }
    // Neither selected nor hot: nothing drawn.
    tab.highlighted = FALSE;
    // The tab still has contextColor 0 from the last table row, so this covers a plain tab only. A
    // row added at the end with another context would change what is checked here.
    Canvas canvas(60, 27, kCanvas);
    vm.OnDrawRibbonCategoryTab(&canvas.dc, &tab, FALSE);
    EXPECT_EQ(60 * 27, canvas.Count(kCanvas));
}

TEST_F(Ribbon2003, PanelCaptionAndContextCaption)
{
    CUIXRibbonPanel panel(_T("Panel"));
    for (BOOL bHot : {FALSE, TRUE}) {
        panel.highlighted = bHot;
        Canvas canvas(40, 20, kCanvas);
        EXPECT_EQ(g_uixGlobalData.colorBarText, vm.OnFillRibbonPanelCaption(&canvas.dc, &panel, CRect(0, 0, 40, 20)));
        // The centre pixel must match exactly: the frame start colour as it is, or scaled to 108
        // percent when the panel is highlighted.
        EXPECT_EQ(bHot ? CUIXDrawManager::ScaleColor(kFrameStart, 108) : kFrameStart, canvas.At(20, 10)) << bHot;
    }
    CUIXRibbonContextCaption caption;
    caption.rect.SetRect(0, 0, 40, 20);
    for (int nColor : {0, 2}) {
        caption.color = nColor;
        Canvas canvas(40, 20, kCanvas);
        EXPECT_EQ(g_uixGlobalData.colorBarText, vm.OnDrawRibbonContextCaption(&canvas.dc, &caption));
        // Both sides are truth values: colour 0 must leave all 800 pixels untouched, and colour 2
        // must change at least one.
        EXPECT_EQ(nColor == 0, canvas.Count(kCanvas) == 40 * 20) << nColor;
    }
}

TEST_F(Ribbon2003, ButtonsGroupFrameAtEveryDepth)
{
    CUIXRibbonButtonsGroup group;
    Canvas empty(40, 20, kCanvas);
    // A group without buttons returns -1 as its text colour and paints nothing.
    EXPECT_EQ((COLORREF)-1, vm.OnDrawRibbonButtonsGroup(&empty.dc, &group, CRect(0, 0, 40, 20), FALSE, FALSE,
                                                        FALSE));
    EXPECT_EQ(40 * 20, empty.Count(kCanvas));
    // The pointer is kept after AddButton so that the loop can switch groupFrame on the button
    // already in the group. The test itself never deletes the button.
    CUIXRibbonButton* pButton = new CUIXRibbonButton(1, _T("B"));
    group.AddButton(pButton);
    for (int nDepth : {32, 8}) {
        ScopedValue<int> bits(g_uixGlobalData.bitsPerPixel, nDepth);
        for (BOOL bFrame : {FALSE, TRUE}) {
            pButton->groupFrame = bFrame;
            Canvas canvas(40, 20, kCanvas);
            vm.OnDrawRibbonButtonsGroup(&canvas.dc, &group, CRect(0, 0, 40, 20), FALSE, FALSE, FALSE);
            // The frame lies one pixel inside the rectangle: (20, 1) probes its top side and (1,
            // 10) its left side. The centre must keep the canvas colour with or without the frame.
            EXPECT_EQ(bFrame ? kToolBarDark : kCanvas, canvas.At(20, 1)) << nDepth << " " << bFrame;
            EXPECT_EQ(bFrame ? kToolBarDark : kCanvas, canvas.At(1, 10)) << nDepth << " " << bFrame;
            EXPECT_EQ(kCanvas, canvas.At(20, 10)) << "hollow";
        }
    }
    // The quick access toolbar is a buttons group that gets no frame.
    CUIXRibbonQuickAccessToolbar toolbar;
    CUIXRibbonButton* pCommand = new CUIXRibbonButton(2, _T("C"));
    // With the flag set, an ordinary group would get its frame, so an untouched canvas shows that
    // the kind of group decides here.
    pCommand->groupFrame = TRUE;
    toolbar.AddButton(pCommand);
    Canvas plain(40, 20, kCanvas);
    EXPECT_EQ((COLORREF)-1, vm.OnDrawRibbonButtonsGroup(&plain.dc, &toolbar, CRect(0, 0, 40, 20), FALSE, FALSE,
                                                        FALSE));
    EXPECT_EQ(40 * 20, plain.Count(kCanvas));
}

TEST_F(Ribbon2003, EtchedSeparatorAndZoomColours)
{
    ResetPen(vm.m_penSeparator, RGB(11, 22, 33));
    ResetPen(vm.m_penSeparatorLight, RGB(250, 240, 230));
    Canvas canvas(20, 20, kCanvas);
    // In a rectangle 20 wide the pair stands at columns 10 and 11. The dark line covers row 0 but
    // not row 19, the light one row 19 but not row 0; this shift by one row gives the etched look.
    vm.OnDrawRibbonSeparator(&canvas.dc, NULL, CRect(0, 0, 20, 20));
    EXPECT_EQ(RGB(11, 22, 33), canvas.At(10, 0));
    EXPECT_EQ(kCanvas, canvas.At(10, 19));
    EXPECT_EQ(kCanvas, canvas.At(11, 0));
    EXPECT_EQ(RGB(250, 240, 230), canvas.At(11, 19));

    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    const struct {
        BOOL highlighted, pressed;
        COLORREF line, fill;
    } cases[] = {
        {FALSE, FALSE, g.colorDarkShadow, g.colorBarFace},
        {TRUE, FALSE, g.colorBarDarkShadow, RGB(1, 2, 3)},
        {TRUE, TRUE, g.colorBarDarkShadow, RGB(4, 5, 6)},
    };
    for (const auto& c : cases) {
        // Both outputs are reset for each case, so a value left from the previous case cannot
        // satisfy the checks.
        COLORREF line = 0, fill = 0;
        vm.GetRibbonSliderZoomButtonColors(NULL, c.highlighted, c.pressed, FALSE, line, fill);
        EXPECT_EQ(c.line, line) << c.highlighted << c.pressed;
        EXPECT_EQ(c.fill, fill) << c.highlighted << c.pressed;
    }
}

TEST_F(Ribbon2003, ToolTipParameters)
{
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    UIX_TOOLTIP_PARAMS params;
    params.balloon = TRUE;
    params.maxDescriptionWidth = 321;
    params.gradientAngle = 45;
    // The icon and separator flags start opposite to what is expected, so the call has to change
    // both. Balloon, width and angle get values that must survive it.
    params.drawIcon = FALSE;
    params.drawSeparator = TRUE;
    ASSERT_TRUE(vm.GetToolTipParams(params));
    EXPECT_TRUE(params.drawIcon && params.drawDescription && params.roundedCorners && params.boldLabel);
    EXPECT_FALSE(params.drawSeparator);
    EXPECT_EQ(g.colorBarHighlight, params.colorFill);
    EXPECT_EQ(g.colorBarFace, params.colorFillGradient);
    EXPECT_EQ(g.colorBarText, params.colorText);
    EXPECT_EQ(g.colorBarShadow, params.colorBorder);
    // The caller's balloon, width and angle stay.
    EXPECT_TRUE(params.balloon);
    EXPECT_EQ(321, params.maxDescriptionWidth);
    EXPECT_EQ(45, params.gradientAngle);

    // At 8 bits per pixel the base look answers.
    ScopedValue<int> bits(g_uixGlobalData.bitsPerPixel, 8);
    UIX_TOOLTIP_PARAMS plain, base;
    // The qualified name bypasses the override and calls the base class directly. The virtual call
    // below runs at the same depth, so its result, corners and fill must agree with this one.
    const BOOL bBase = vm.CUIXVisualManager::GetToolTipParams(base);
    EXPECT_EQ(bBase, vm.GetToolTipParams(plain));
    EXPECT_EQ(base.roundedCorners, plain.roundedCorners);
    EXPECT_EQ(base.colorFill, plain.colorFill);
}
