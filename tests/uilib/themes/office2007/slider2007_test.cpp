// The 2007 look's slider drawn into 32-bit DIB sections: the channel as a separator or, with a selection range,
// filled, framed and with its selection; the thumb from the renderer its ticks choose, or the plain thumb when
// the renderer's sides do not fit.
#include "UIXGlobalData.h"
#include "UIXSliderCtrl.h"
#include "UIXVisualManager2007.h"

#include "themes_testing.h"

#include <gtest/gtest.h>

namespace {

const COLORREF kChannelFill = RGB(210, 220, 230);
const COLORREF kPenLine = RGB(40, 50, 60);
const COLORREF kPenLine2 = RGB(70, 80, 90);

class Slider2007 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vm.m_bLoaded = TRUE;
        vm.m_clrToolBarGradientLight = kChannelFill;
        vm.m_penBottomLineLight.DeleteObject();
        vm.m_penBottomLineLight.CreatePen(PS_SOLID, 1, kPenLine);
        vm.m_penSeparator2.DeleteObject();
        vm.m_penSeparator2.CreatePen(PS_SOLID, 1, kPenLine2);
    }

    CUIXVisualManager2007 vm;
    ScopedValue<int> depth{g_uixGlobalData.bitsPerPixel, 32};
};

} // namespace

TEST_F(Slider2007, ChannelWithAndWithoutSelectionRange)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T("host"), WS_POPUP, 0, 0, 300, 100, NULL, NULL));
    CUIXSliderCtrl plain, ranged;
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE | TBS_HORZ, CRect(0, 0, 240, 40), &host, 1));
    ASSERT_TRUE(ranged.Create(WS_CHILD | WS_VISIBLE | TBS_HORZ | TBS_ENABLESELRANGE, CRect(0, 50, 240, 90), &host, 2));
    ranged.SetRange(0, 100);
    ranged.SetSelection(20, 60);
    const CRect rectSel = CUIXSliderCtrl::GetSelectionRectOf(&ranged);
    ASSERT_FALSE(rectSel.IsRectEmpty());
    // The channel the selection lies in, a few pixels wider and higher than the selection.
    const CRect rectChannel(4, rectSel.top - 3, 236, rectSel.bottom + 3);
    const int ySel = rectSel.CenterPoint().y;
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;

    const struct {
        const char* name;
        CWnd* slider;
        BOOL glass;
        COLORREF beside, inside, top, bottom;   // channel beside and in the selection, its top and bottom rows
    } cases[] = {
        {"selection range", &ranged, FALSE, kChannelFill, g.colorHighlight, g.colorBarShadow, g.colorBarHighlight},
        {"selection range on glass", &ranged, TRUE, kChannelFill, g.colorHighlight, g.colorBarShadow,
         g.colorBarShadow},
    };
    for (const auto& c : cases) {
        ScopedValue<BOOL> glass(CUIXVisualManager::drawingOnGlass, c.glass);
        Canvas canvas(240, 100, kCanvas);
        vm.OnDrawSliderChannel(&canvas.dc, c.slider, FALSE, rectChannel, c.glass);
        EXPECT_EQ(c.beside, canvas.At(rectSel.right + 4, ySel)) << c.name;
        EXPECT_EQ(c.inside, canvas.At(rectSel.CenterPoint().x, ySel)) << c.name;
        // The selection is one pixel shallower than its rectangle.
        EXPECT_EQ(kChannelFill, canvas.At(rectSel.CenterPoint().x, rectSel.top)) << c.name;
        EXPECT_EQ(c.top, canvas.At(rectSel.CenterPoint().x, rectChannel.top)) << c.name;
        EXPECT_EQ(c.bottom, canvas.At(rectSel.CenterPoint().x, rectChannel.bottom - 1)) << c.name;
    }

    // Without a selection range, or without a slider, the channel is a separator of two lines across its middle.
    for (CWnd* pSlider : {(CWnd*)&plain, (CWnd*)NULL}) {
        for (BOOL bVert : {FALSE, TRUE}) {
            Canvas canvas(60, 60, kCanvas);
            vm.OnDrawSliderChannel(&canvas.dc, pSlider, bVert, CRect(10, 10, 50, 50), FALSE);
            // The middle of 10..50 less one: lines at 29 and 30.
            EXPECT_EQ(kPenLine, bVert ? canvas.At(29, 20) : canvas.At(20, 29)) << bVert;
            EXPECT_EQ(kPenLine2, bVert ? canvas.At(30, 20) : canvas.At(20, 30)) << bVert;
            EXPECT_EQ(kCanvas, bVert ? canvas.At(31, 20) : canvas.At(20, 31)) << bVert;
        }
    }

    // Outside the styled mode the base look draws the channel.
    vm.m_bLoaded = FALSE;
    Canvas canvas(240, 100, kCanvas), base(240, 100, kCanvas);
    vm.OnDrawSliderChannel(&canvas.dc, &ranged, FALSE, rectChannel, FALSE);
    vm.CUIXVisualManager::OnDrawSliderChannel(&base.dc, &ranged, FALSE, rectChannel, FALSE);
    EXPECT_EQ(0, DifferentPixels(canvas, base));
    EXPECT_NE(kChannelFill, canvas.At(rectSel.right + 4, ySel));
    host.DestroyWindow();
}

TEST_F(Slider2007, ThumbRendererByTicksAndImageByState)
{
    const struct {
        const char* name;
        BOOL vert, leftTop, rightBottom;
        int renderer;
    } renderers[] = {
        {"horizontal, ticks below", FALSE, FALSE, TRUE, 0}, {"horizontal, both", FALSE, TRUE, TRUE, 1},
        {"horizontal, ticks above", FALSE, TRUE, FALSE, 2}, {"vertical, ticks right", TRUE, FALSE, TRUE, 3},
        {"vertical, both", TRUE, TRUE, TRUE, 4},           {"vertical, ticks left", TRUE, TRUE, FALSE, 5},
    };
    const struct {
        BOOL highlighted, pressed, disabled;
        int image;
    } states[] = {{FALSE, FALSE, FALSE, 0}, {TRUE, FALSE, FALSE, 1}, {TRUE, TRUE, FALSE, 2}, {TRUE, TRUE, TRUE, 3}};
    for (const auto& r : renderers) {
        // Only the renderer expected holds images: any other leaves the canvas.
        for (CUIXControlRenderer& thumb : vm.m_ctrlSliderThumb)
            thumb.CleanUp();
        ASSERT_TRUE(CreateSolidStates(vm.m_ctrlSliderThumb[r.renderer], 4));
        for (const auto& s : states) {
            Canvas canvas(30, 30, kCanvas);
            vm.OnDrawSliderThumb(&canvas.dc, NULL, CRect(2, 2, 22, 26), s.highlighted, s.pressed, s.disabled, r.vert,
                                 r.leftTop, r.rightBottom, FALSE);
            EXPECT_EQ(SolidStateColor(s.image), canvas.At(12, 14)) << r.name << ", image " << s.image;
        }
    }
}

TEST_F(Slider2007, ThumbTooSmallForTheSidesIsThePlainOne)
{
    // Sides of 8 + 8 across and 5 + 5 down fit a thumb of 17 x 11 and no smaller one.
    for (CUIXControlRenderer& thumb : vm.m_ctrlSliderThumb)
        thumb.CleanUp();
    ASSERT_TRUE(vm.m_ctrlSliderThumb[0].Create(FaceParams(IDB_TEST_RENDERER32, CRect(8, 5, 8, 5))));
    const struct {
        const char* name;
        CSize size;
        BOOL styled;
    } cases[] = {
        {"17 x 11: fits", CSize(17, 11), TRUE},
        {"16 wide: too narrow", CSize(16, 20), FALSE},
        {"10 high: too low", CSize(20, 10), FALSE},
    };
    for (const auto& c : cases) {
        Canvas canvas(30, 30, kCanvas);
        const CRect rect(CPoint(2, 2), c.size);
        vm.OnDrawSliderThumb(&canvas.dc, NULL, rect, FALSE, FALSE, FALSE, FALSE, FALSE, TRUE, FALSE);
        Canvas plain(30, 30, kCanvas);
        vm.CUIXVisualManager::OnDrawSliderThumb(&plain.dc, NULL, rect, FALSE, FALSE, FALSE, FALSE, FALSE, TRUE,
                                                FALSE);
        EXPECT_EQ(c.styled, DifferentPixels(canvas, plain) > 0) << c.name;
        EXPECT_EQ(c.styled, canvas.Count(FaceColor(partInterior, 0)) > 0) << c.name;
    }
}
