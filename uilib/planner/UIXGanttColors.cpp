#include "UIXGanttColors.h"

#include "UIXDrawManager.h"

namespace {

const double kMinFillLuminance = 0.85;
// Luminance steps below the fill of entries 2, 3 and 5.
const double kStep2 = 0.05;
const double kStep3 = 0.5;
const double kStep5 = 0.2;
// The blend fractions of entries 8 and 9 are the single-precision 0.85 and 0.8 widened to double: colours
// computed elsewhere with these values must come out the same to the last channel.
const double kFraction8 = (double)0.85f;
const double kFraction9 = (double)0.8f;

} // namespace

void FillPlannerColorsFromBase(COLORREF clrBase, UIX_GANTT_COLORS* pColors)
{
    if (pColors == NULL)
        return;
    UIX_GANTT_COLORS& colors = *pColors;
    double dblHue, dblSaturation, dblLuminance;
    CUIXDrawManager::ColorToHSL(clrBase, &dblHue, &dblSaturation, &dblLuminance);
    const double dblFill = dblLuminance > kMinFillLuminance ? dblLuminance : kMinFillLuminance;

    colors[1] = CUIXDrawManager::ColorFromHLS(dblHue, dblFill, dblSaturation);
    colors[2] = CUIXDrawManager::ColorFromHLS(dblHue, dblFill - kStep2, dblSaturation);
    colors[3] = CUIXDrawManager::ColorFromHLS(dblHue, dblFill - kStep3, dblSaturation);
    colors[5] = CUIXDrawManager::ColorFromHLS(dblHue, dblFill - kStep5, dblSaturation);
    colors[8] = CUIXDrawManager::InterpolateColor(colors[1], RGB(0, 0, 0), kFraction8);
    colors[6] = CUIXDrawManager::InterpolateColor(colors[1], RGB(0xC0, 0xC0, 0xC0), 0.75);
    colors[7] = CUIXDrawManager::InterpolateColor(colors[1], RGB(0x40, 0x40, 0x40), 0.75);
    colors[9] = CUIXDrawManager::InterpolateColor(colors[1], RGB(0x20, 0x20, 0x20), kFraction9);
}
