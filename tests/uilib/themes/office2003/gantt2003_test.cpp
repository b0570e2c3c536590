// The 2003 look's Gantt areas drawn into 32-bit DIB sections: split at a fraction of the height (clamped to the
// area) into a lightened gradient above and a darkened one below; a solid fill at 8 bits per pixel.
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"

#include "themes_testing.h"

#include <gtest/gtest.h>

namespace {

// The two colours, in either order, of a gradient's first and last rows.
::testing::AssertionResult EndsAre(COLORREF a, COLORREF b, COLORREF first, COLORREF last)
{
    if ((NearColor(a, first, 12) && NearColor(b, last, 12)) || (NearColor(b, first, 12) && NearColor(a, last, 12)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hex << first << " and " << last << " are not " << a << " and " << b;
}

} // namespace

class GanttArea2003 : public FullColorTest
{
};

TEST_F(GanttArea2003, SplitAtTheFraction)
{
    CThemeSeam2003 look(FALSE);
    const COLORREF clr = RGB(100, 140, 60);
    const COLORREF light30 = CUIXDrawManager::InterpolateColor(clr, RGB(255, 255, 255), 0.3);
    const COLORREF light15 = CUIXDrawManager::InterpolateColor(clr, RGB(255, 255, 255), 0.15);
    const COLORREF dark20 = CUIXDrawManager::InterpolateColor(clr, RGB(0, 0, 0), 0.2);
    const struct {
        double fraction;
        int split;   // the first row of the lower gradient
    } cases[] = {{0.5, 16}, {0.25, 9}, {1.5, 30}, {-0.5, 2}, {0.0, 2}, {1.0, 30}};
    const CRect rect(3, 2, 23, 30);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fraction);
        Canvas canvas(26, 34, kCanvas);
        look.OnFillGanttArea(nullptr, &canvas.dc, &rect, clr, c.fraction);
        EXPECT_EQ(kCanvas, canvas.At(10, 1));
        EXPECT_EQ(kCanvas, canvas.At(10, 30));
        EXPECT_EQ(kCanvas, canvas.At(2, 10));
        if (c.split > rect.top) {
            EXPECT_TRUE(EndsAre(light30, light15, canvas.At(10, rect.top), canvas.At(22, c.split - 1)));
        }
        if (c.split < rect.bottom) {
            EXPECT_TRUE(EndsAre(dark20, clr, canvas.At(3, c.split), canvas.At(10, rect.bottom - 1)));
        }
    }

    // At 8 bits per pixel the base look's solid fill.
    ScopedValue<int> depth(g_uixGlobalData.bitsPerPixel, 8);
    Canvas canvas(26, 34, kCanvas);
    look.OnFillGanttArea(nullptr, &canvas.dc, &rect, clr, 0.5);
    EXPECT_EQ(clr, canvas.At(3, 2));
    EXPECT_EQ(clr, canvas.At(22, 29));
}
