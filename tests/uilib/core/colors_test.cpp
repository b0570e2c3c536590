// Colour arithmetic of the draw manager, at its edges.
#include "UIXDrawManager.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorArithmetic, ScalingClampsEachChannel)
{
    EXPECT_EQ(RGB(96, 96, 96), CUIXDrawManager::ScaleColor(RGB(64, 64, 64), 150));
    // 200 percent of 192 is 384, which is held at 255 instead of running over.
    EXPECT_EQ(RGB(255, 255, 255), CUIXDrawManager::ScaleColor(RGB(192, 192, 192), 200));
    EXPECT_EQ(RGB(0, 0, 0), CUIXDrawManager::ScaleColor(RGB(10, 20, 30), 0));
    // Factors above 1 lift a black channel too: 0 at 1.2 becomes 0.2 * 255 = 51, while 0 at 0.8
    // stays 0. The last two rows pin the rounding: 0.4 goes down to 0 and 1.5 goes up to 2, so
    // plain truncation would fail here.
    const struct
    {
        int channel;
        double factor;
        int expected;
    } channels[] = {{0, 1.2, 51}, {0, 0.8, 0}, {100, 0.5, 50}, {200, 2.0, 255}, {1, 0.4, 0}, {3, 0.5, 2}};
    for (const auto& c : channels)
        EXPECT_EQ(c.expected, CUIXDrawManager::ScaleChannel(c.channel, c.factor)) << c.channel << " x " << c.factor;
    // The factors go red, green, blue: 0 at 1.2 gives 51, 200 at 0.5 gives 100, and 200 at 2.0 is
    // cut from 400 to 255.
    EXPECT_EQ(RGB(51, 100, 255), CUIXDrawManager::ScaleColorChannels(RGB(0, 200, 200), 1.2, 0.5, 2.0));
}

TEST(ColorArithmetic, BlendsAtZeroAndHundredPercent)
{
    COLORREF a = RGB(10, 200, 30), b = RGB(250, 0, 130);
    // The percentage is the share of the first colour, so 0 gives b. InterpolateColor below runs
    // the other way: its 0.0 gives a.
    EXPECT_EQ(b, CUIXDrawManager::BlendColors(a, b, 0));
    EXPECT_EQ(a, CUIXDrawManager::BlendColors(a, b, 100));
    EXPECT_EQ(RGB(130, 100, 80), CUIXDrawManager::BlendColors(a, b, 50));
    EXPECT_EQ(a, CUIXDrawManager::InterpolateColor(a, b, 0.0));
    EXPECT_EQ(b, CUIXDrawManager::InterpolateColor(a, b, 1.0));
    // The weights are not scaled up to a total of 1: with both at zero nothing is added and the
    // result is black.
    EXPECT_EQ(RGB(0, 0, 0), CUIXDrawManager::BlendColorsWeighted(a, b, 1.0, 0, 0));
    // All weight on the second colour gives the second colour back.
    EXPECT_EQ(b, CUIXDrawManager::BlendColorsWeighted(a, b, 1.0, 0, 1));
}

TEST(ColorArithmetic, HslRoundTripsPrimariesAndGreys)
{
    const COLORREF exact[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(0, 0, 0), RGB(255, 255, 255),
                              RGB(128, 128, 128)};
    for (COLORREF color : exact) {
        double h, s, l;
        CUIXDrawManager::ColorToHSL(color, &h, &s, &l);
        // ColorToHSL hands out h, s, l but ColorFromHLS takes h, l, s; the same order in both
        // calls would swap saturation and lightness.
        EXPECT_EQ(color, CUIXDrawManager::ColorFromHLS(h, l, s)) << std::hex << color;
    }
    // Channels are truncated on the way back: a secondary colour's full channels may come back one lower.
    const COLORREF secondary[] = {RGB(255, 255, 0), RGB(0, 255, 255), RGB(255, 0, 255), RGB(200, 100, 50)};
    for (COLORREF color : secondary) {
        double h, s, l;
        CUIXDrawManager::ColorToHSL(color, &h, &s, &l);
        COLORREF back = CUIXDrawManager::ColorFromHLS(h, l, s);
        EXPECT_NEAR(GetRValue(color), GetRValue(back), 1) << std::hex << color;
        EXPECT_NEAR(GetGValue(color), GetGValue(back), 1) << std::hex << color;
        EXPECT_NEAR(GetBValue(color), GetBValue(back), 1) << std::hex << color;
    }
    double h, s, l;
    CUIXDrawManager::ColorToHSL(RGB(0, 0, 255), &h, &s, &l);
    // Hue is a fraction of the full circle here, so blue is 240 / 360; two thirds has no exact
    // binary form, hence the tolerance.
    EXPECT_NEAR(2.0 / 3.0, h, 1e-9);
    EXPECT_DOUBLE_EQ(1.0, s);
    EXPECT_DOUBLE_EQ(0.5, l);
    EXPECT_EQ(RGB(255, 0, 0), CUIXDrawManager::ColorFromHLSDegrees(0, 0.5, 1.0));
    EXPECT_EQ(RGB(0, 0, 255), CUIXDrawManager::ColorFromHLSDegrees(240, 0.5, 1.0));
    // Without saturation the hue of 77 plays no part; 0.5 * 255 = 127.5 is truncated to 127.
    EXPECT_EQ(RGB(127, 127, 127), CUIXDrawManager::ColorFromHLSDegrees(77, 0.5, 0.0));
}

TEST(ColorArithmetic, HsvEdges)
{
    double h, s, v;
    CUIXDrawManager::ColorToHSV(RGB(0, 0, 0), &h, &s, &v);
    EXPECT_EQ(-1.0, h);
    CUIXDrawManager::ColorToHSV(RGB(128, 128, 128), &h, &s, &v);
    EXPECT_EQ(60.0, h);
    EXPECT_EQ(0.0, s);
    EXPECT_EQ(RGB(255, 0, 255), CUIXDrawManager::ColorFromHSV(360, 1, 1));
    const COLORREF colors[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(200, 100, 50), RGB(10, 20, 30)};
    for (COLORREF color : colors) {
        CUIXDrawManager::ColorToHSV(color, &h, &s, &v);
        EXPECT_EQ(color, CUIXDrawManager::ColorFromHSV(h, s, v)) << std::hex << color;
    }
}

TEST(ColorArithmetic, LightDarkAndWrap)
{
    // A tenth of 255 would be about 25, yet black comes out at 50; at 0.2 the result is 51 = 0.2 *
    // 255.
    EXPECT_EQ(RGB(0x32, 0x32, 0x32), CUIXDrawManager::LightenColor(0, 0.1));
    EXPECT_EQ(RGB(0x33, 0x33, 0x33), CUIXDrawManager::LightenColor(0, 0.2));
    EXPECT_TRUE(CUIXDrawManager::IsDarkColor(0));
    EXPECT_FALSE(CUIXDrawManager::IsLightColor(0));
    EXPECT_TRUE(CUIXDrawManager::IsLightColor(RGB(255, 255, 255)));
    EXPECT_FALSE(CUIXDrawManager::IsDarkColor(RGB(128, 128, 128)));
    EXPECT_EQ(RGB(0, 0, 0), CUIXDrawManager::DarkenColor(RGB(200, 100, 50), 1.5));
    // Results wrap into 0..1: 1.25 - 1 = 0.25 and -0.25 + 1 = 0.75.
    EXPECT_DOUBLE_EQ(0.25, CUIXDrawManager::WrapUnit(1.25));
    EXPECT_DOUBLE_EQ(0.75, CUIXDrawManager::WrapUnit(-0.25));
}

} // namespace
