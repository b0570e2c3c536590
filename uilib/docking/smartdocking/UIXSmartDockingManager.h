// The guides shown while a floating frame is dragged over its dock site: four side markers near the edges of the
// dock site's client area, the central group of five markers over the pane under the cursor, and the translucent
// placement window showing where the dragged window would go. The dock manager owns one; the mini frame and the
// drag frame drive it during a drag and the dock manager reads the highlighted marker to decide the docking.
//   CUIXSmartDockingManager
#pragma once
#include "UIXSDPlaceMarkerWnd.h"

class CUIXMiniFrameWnd;
class CUIXSDCentralGroup;
class CUIXSmartDockingMarker;

// Marker numbers: 0-3 the side markers left, right, top, bottom (dock at the frame edge); 4-7 the central group's
// left, right, top, bottom (dock beside the pane under it); 8 its middle (dock as a tab); -1 none.
enum UIXSmartDockingMarkerNumber
{
    UIX_SDMARKER_NONE = -1,
    UIX_SDMARKER_LEFT = 0,
    UIX_SDMARKER_RIGHT = 1,
    UIX_SDMARKER_TOP = 2,
    UIX_SDMARKER_BOTTOM = 3,
    UIX_SDMARKER_CENTRAL_LEFT = 4,
    UIX_SDMARKER_CENTRAL_RIGHT = 5,
    UIX_SDMARKER_CENTRAL_TOP = 6,
    UIX_SDMARKER_CENTRAL_BOTTOM = 7,
    UIX_SDMARKER_MIDDLE = 8,
    UIX_SDMARKER_COUNT = 9
};

class CUIXSmartDockingManager : public CObject
{
public:
    CUIXSmartDockingManager();
    virtual ~CUIXSmartDockingManager();

    // Builds the markers (default classes when NULL), the central group and the placement window for the frame.
    // Built again, for a new look, it keeps the windows whose kind the look leaves as they are.
    void Create(CWnd* pOwnerFrame, CRuntimeClass* pMarkerRTC = NULL, CRuntimeClass* pCentralGroupRTC = NULL);
    void Destroy();

    // The area whose edges carry the side markers, in the owner's client coordinates.
    void SetFrameRect(const CRect& rectClient);
    void BeginDrag(CWnd* pDraggedWnd);
    void EndDrag();
    // Esc during a drag: the dragged window cancels its mode.
    void CancelDrag();

    // Highlights the marker under the screen point (central markers first) and answers its number, or -1.
    int HitTestMarkers(CPoint ptScreen);
    void ShowMarkers(BOOL bShow);
    void PlaceCentralGroup(CRect rectPane, BOOL bMiddle, DWORD dwAlignment);
    void ShowCentralGroup(BOOL bShow, DWORD dwAlignment);
    void ShowPlacement(const CRect& rectScreen);
    void ShowTabbedPlacement(const CRect& rectPane, int nTabOffset, int nTabWidth, int nTabHeight);
    void HidePlacement();

    BOOL IsStarted() const { return shown; }
    BOOL IsCreated() const { return created; }
    int GetHighlightedMarker() const { return highlightedMarker; }
    CUIXSmartDockingMarker* GetMarker(int nMarker) const;
    CUIXSDCentralGroup* GetCentralGroup() const { return centralGroup; }
    CUIXSDPlaceMarkerWnd& GetPlacementWnd() { return placement; }
    DWORD GetAllowedAlignment() const { return allowedAlignment; }
    BOOL AreSideMarkersShown() const { return sideMarkersShown; }
    BOOL IsCentralGroupShown() const { return centralGroupShown; }

    // The steps of a mini frame's move in smart mode, called from its mouse handling. The first move sets the
    // frame rectangle and starts the guides; every move hit-tests the markers, shows the central group over the
    // pane under the cursor and, with a marker highlighted, shows where the frame would go. TRUE: a marker is
    // highlighted, so the frame stays where it is.
    static BOOL TrackMiniFrameMove(CUIXMiniFrameWnd* pMiniFrame, CPoint ptCursor, BOOL bFirstMove);

    BOOL shown;
    BOOL created;
    BOOL sideMarkersShown;
    BOOL centralGroupShown;
    // The marker under the cursor, -1 for none.
    int highlightedMarker;
    CWnd* ownerFrame;
    CWnd* draggedWindow;
    DWORD allowedAlignment;
    CRect frameRect;

protected:
    void DestroyCentralGroup();

    CUIXSDPlaceMarkerWnd placement;
    CUIXSmartDockingMarker* markers[UIX_SDMARKER_COUNT];
    CUIXSDCentralGroup* centralGroup;
};
