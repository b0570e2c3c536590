// The one record of smart-docking settings the markers and the central group read when they are built: the group's
// size and inset, the colours and the application's own marker bitmaps. The application may change it before the
// markers are created.
//   CUIXSmartDockingParams
#pragma once
#include <afxwin.h>

class CUIXSmartDockingParams : public CObject
{
public:
    CUIXSmartDockingParams();

    // The one instance, built with the library's static objects.
    static CUIXSmartDockingParams& Get();

    // Marker images: 0 left, 1 right, 2 top, 3 bottom, 4 middle.
    static constexpr int kImageCount = 5;

    int centralGroupWidth;
    int centralGroupHeight;
    int centralGroupInset;
    COLORREF transparentColor;
    COLORREF toneSourceColor;
    COLORREF toneDestinationColor;
    UINT markerBitmapIds[kImageCount];
    UINT highlightedMarkerBitmapIds[kImageCount];
    UINT centralGroupBaseBitmapId;
    COLORREF centralGroupBackgroundColor;
    COLORREF centralGroupBorderColor;
    BOOL placementInThemeColor;
    BOOL alphaMarkers;
};

extern CUIXSmartDockingParams g_uixSmartDockingParams;
