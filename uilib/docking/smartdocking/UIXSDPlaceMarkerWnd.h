// The placement window of smart docking: a translucent blue area (an inverted one without layered windows) that
// shows where the dragged window would dock, as a plain rectangle or as a pane with a tab.
//   CUIXSDPlaceMarkerWnd
#pragma once
#include <afxwin.h>

class CUIXSDPlaceMarkerWnd : public CWnd
{
public:
    CUIXSDPlaceMarkerWnd();
    virtual ~CUIXSDPlaceMarkerWnd();

    // The colour the window shows, scaled to 105 percent in a layered window.
    static constexpr COLORREF kPlacementColor = RGB(47, 103, 190);

    // Made hidden; a window made already is kept while its kind stays and takes the present colour setting.
    BOOL Create(CWnd* pOwnerFrame);
    void ShowAt(CRect rectScreen);
    // The pane-with-tab shape: a tab below the pane is given in window coordinates, one above it horizontally in
    // window and vertically in screen coordinates.
    void ShowTabbedAt(CRect rectPane, CRect rectTab, BOOL bTabOnTop = FALSE);
    void Hide();

    void SetDraggedWnd(CWnd* pWnd) { draggedWnd = pWnd; }
    BOOL IsShown() const { return visible; }
    BOOL IsTabbedShape() const { return tabbedShape; }
    CRect GetShownRect() const { return shownRect; }
    BOOL IsLayered() const { return (GetExStyle() & WS_EX_LAYERED) != 0; }

protected:
    afx_msg void OnPaint();
    afx_msg void OnClose();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

    void ShowOnTop(const CRect& rectWindow);

    CWnd* ownerFrame;
    CWnd* draggedWnd;
    CRect shownRect;
    CRect tabRect;
    BOOL tabbedShape;
    BOOL visible;
    BOOL themeColor;
};
