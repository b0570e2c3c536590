// The 2003 look of a Gantt chart's areas: split at a fraction of the height into a gradient lightened towards
// white above and one darkened towards black below.
#include "UIXVisualManager2003.h"
#include "UIXDrawManager.h"
#include "UIXVisualManagerShared.h"

#include <algorithm>

namespace {

// The blend amounts are single-precision values widened to double.
const double kUpperLight = (double)0.3f;
const double kUpperMid = (double)0.15f;
const double kLowerDark = (double)0.2f;

} // namespace

void CUIXVisualManager2003::OnFillGanttArea(CUIXGanttChart* pChart, CDC* pDC, const RECT* pRect, COLORREF clr,
                                            double dblFraction)
{
    if (!uixvm::IsFullColor()) {
        CUIXVisualManagerXP::OnFillGanttArea(pChart, pDC, pRect, clr, dblFraction);
        return;
    }
    const CRect rect(pRect);
    const double p = std::min(1.0, std::max(0.0, dblFraction));
    const int ySplit = rect.top + (int)(rect.Height() * p);
    CUIXDrawManager dm(*pDC);
    dm.FillGradient(CRect(rect.left, rect.top, rect.right, ySplit),
                    CUIXDrawManager::InterpolateColor(clr, RGB(255, 255, 255), kUpperLight),
                    CUIXDrawManager::InterpolateColor(clr, RGB(255, 255, 255), kUpperMid), TRUE);
    dm.FillGradient(CRect(rect.left, ySplit, rect.right, rect.bottom),
                    CUIXDrawManager::InterpolateColor(clr, RGB(0, 0, 0), kLowerDark), clr, TRUE);
}
