// The defaults of the smart-docking settings.
#include "UIXSmartDockingParams.h"

// Sets bitmap ids to zero and both flags off. The colours given as -1 hold a value RGB() cannot
// produce, so it stays distinct from any real colour.
CUIXSmartDockingParams::CUIXSmartDockingParams()
    : centralGroupWidth(93), centralGroupHeight(93), centralGroupInset(5), transparentColor(RGB(255, 0, 255)),
      toneSourceColor((COLORREF)-1), toneDestinationColor((COLORREF)-1), markerBitmapIds{},
      highlightedMarkerBitmapIds{}, centralGroupBaseBitmapId(0), centralGroupBackgroundColor((COLORREF)-1),
      centralGroupBorderColor((COLORREF)-1), placementInThemeColor(FALSE), alphaMarkers(FALSE)
{
}

CUIXSmartDockingParams& CUIXSmartDockingParams::Get()
{
    return g_uixSmartDockingParams;
}
