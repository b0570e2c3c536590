// The 2007 look's scroll bars drawn into 32-bit DIB sections from the test renderer faces: the renderer set by
// the bar's visual style, image indices by state, the one-pixel inset of newer styles and the thumb icon's room.
#include "UIXGlobalData.h"
#include "UIXScrollBar.h"
#include "UIXVisualManager2007.h"

#include "themes_testing.h"

#include <gtest/gtest.h>

namespace {

class ScrollBar2007 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vm.m_bLoaded = TRUE;
        bar.visualStyle = 1;
    }

    CUIXVisualManager2007 vm;
    CUIXScrollBar bar;
    ScopedValue<int> depth{g_uixGlobalData.bitsPerPixel, 32};
};

} // namespace

TEST_F(ScrollBar2007, VisualStyleChoosesTheRendererSet)
{
    // Only the second set exists: style 1 (the default) draws, style 2 reads the empty first set.
    ASSERT_TRUE(vm.m_ctrlScrollBar_Back[1][1].Create(FaceParams(IDB_TEST_RENDERER32)));
    const struct {
        const char* name;
        int style;
        BOOL pressed;
        COLORREF interior;
    } cases[] = {
        {"style 1", 1, FALSE, FaceColor(partInterior, 0)},
        {"style 1, pressed", 1, TRUE, FaceColor(partInterior, 1)},
        {"style 2", 2, FALSE, kCanvas},
    };
    for (const auto& c : cases) {
        bar.visualStyle = c.style;
        Canvas canvas(16, 60, kCanvas);
        vm.OnScrollBarFillBackground(&canvas.dc, &bar, CRect(0, 0, 16, 60), FALSE, FALSE, c.pressed, FALSE, FALSE);
        EXPECT_EQ(c.interior, canvas.At(8, 30)) << c.name;
    }
    // Outside the styled mode nothing is drawn.
    vm.m_bLoaded = FALSE;
    Canvas canvas(16, 60, kCanvas);
    vm.OnScrollBarFillBackground(&canvas.dc, &bar, CRect(0, 0, 16, 60), FALSE, FALSE, FALSE, FALSE, FALSE);
    EXPECT_EQ(kCanvas, canvas.At(8, 30));
}

TEST_F(ScrollBar2007, ButtonImageAndInsetByType)
{
    ASSERT_TRUE(vm.m_ctrlScrollBar_Back[0][1].Create(FaceParams(IDB_TEST_RENDERER32)));
    ASSERT_TRUE(vm.m_ctrlScrollBar_Item[0][1].Create(FaceParams(IDB_TEST_RENDERER32)));
    const struct {
        const char* name;
        int type;
        BOOL mouseOver, disabled;
        COLORREF row0, row1;   // at the middle of the button, rows 0 and 1
    } cases[] = {
        {"type 20: inset one pixel", 20, TRUE, FALSE, FaceColor(partTop, 0), FaceColor(partTop, 1)},
        {"type 10: no inset", 10, TRUE, FALSE, FaceColor(partTop, 1), FaceColor(partTop, 1)},
        {"mouse elsewhere: image 0", 10, FALSE, FALSE, FaceColor(partTop, 0), FaceColor(partTop, 0)},
        {"disabled: background only", 20, TRUE, TRUE, FaceColor(partTop, 0), FaceColor(partTop, 0)},
    };
    for (const auto& c : cases) {
        vm.m_nType = c.type;
        bar.trackingMouse = c.mouseOver;
        Canvas canvas(40, 16, kCanvas);
        vm.OnScrollBarDrawButton(&canvas.dc, &bar, CRect(0, 0, 40, 16), TRUE, FALSE, FALSE, TRUE, c.disabled);
        EXPECT_EQ(c.row0, canvas.At(20, 0)) << c.name;
        EXPECT_EQ(c.row1, canvas.At(20, 1)) << c.name;
    }
    bar.trackingMouse = FALSE;
}

TEST_F(ScrollBar2007, ThumbIconNeedsFourPixelsOfRoom)
{
    // No thumb face: the icon (16 x 12) shows over the bar's background, in the thumb's image.
    ASSERT_TRUE(vm.m_ctrlScrollBar_Back[0][1].Create(FaceParams(IDB_TEST_RENDERER32)));
    ASSERT_TRUE(vm.m_ctrlScrollBar_ThumbIcon[0][1].Create(FaceParams(IDB_TEST_RENDERER32)));
    vm.m_nType = 10;
    const struct {
        const char* name;
        CSize thumb;
        BOOL icon;
    } cases[] = {
        {"room to spare", CSize(40, 30), TRUE},
        {"width 21, height 17: just enough", CSize(21, 17), TRUE},
        {"width 20: too narrow", CSize(20, 30), FALSE},
        {"height 16: too low", CSize(40, 16), FALSE},
    };
    for (const auto& c : cases) {
        Canvas canvas(c.thumb.cx, c.thumb.cy, kCanvas);
        vm.OnScrollBarDrawThumb(&canvas.dc, &bar, CRect(CPoint(0, 0), c.thumb), TRUE, TRUE, FALSE, FALSE);
        const COLORREF center = canvas.At(c.thumb.cx / 2 + 1, c.thumb.cy / 2 + 1);
        EXPECT_EQ(c.icon ? FaceColor(partInterior, 1) : FaceColor(partInterior, 0), center) << c.name;
    }
}
