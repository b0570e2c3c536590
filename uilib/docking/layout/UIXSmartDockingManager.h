// The guides shown while a floating frame is dragged over its dock site: side markers, the central group and
// the placement window. This first cut holds the drag state that the frames read (the guides are shown and
// built) and ends a drag on request.
//   CUIXSmartDockingManager
#pragma once
#include <afxwin.h>

class CUIXSmartDockingManager : public CObject
{
public:
    CUIXSmartDockingManager();
    virtual ~CUIXSmartDockingManager();

    // A drag shows the guides.
    BOOL IsStarted() const { return shown; }
    BOOL IsCreated() const { return created; }
    // Ends the drag: the dragged window cancels its mode.
    void CancelDrag();
    // The drag is over: the guides go.
    void EndDrag() { shown = FALSE; highlightedMarker = -1; }

    BOOL shown;
    BOOL created;
    // The marker under the cursor, -1 for none.
    int highlightedMarker;
    CWnd* ownerFrame;
    CWnd* draggedWindow;
};
