// The splitter bar of the docking framework. A default slider lies along the inner edge of one dock side (or of
// one auto-hidden pane), is registered with the dock manager like a bar and owns the container manager whose
// tree holds that side's panes: dragging it makes the side wider or narrower. An inner slider sits between the
// two parts of a container node and moves space between them. During a drag only a small tracking window moves;
// the panes are laid out once, when the button is released. Its docking side (CBRS_ALIGN_*) also tells the
// visual manager on which side to draw its edge line.
//   CUIXSlider
#pragma once
#include "UIXBaseControlBar.h"

class CUIXBarContainer;
class CUIXBarContainerManager;
class CUIXBaseTabbedBar;
class CUIXDockManager;
class CUIXDockingControlBar;
class CUIXTrackingWnd;

class CUIXSlider : public CUIXBaseControlBar
{
    DECLARE_DYNCREATE(CUIXSlider)
public:
    // Orientation bits of the slider style: a horizontal bar moves up and down, a vertical one left and right.
    enum : DWORD
    {
        SS_HORZ = 0x1,
        SS_VERT = 0x2
    };

    CUIXSlider();
    virtual ~CUIXSlider();

    virtual void Serialize(CArchive& ar) override;
    virtual BOOL IsHorizontal() const override { return (style & SS_HORZ) != 0; }
    virtual BOOL AllowsInsertBefore() const override;
    virtual BOOL IsAutoHideMode() const override { return autoHide; }
    // The slider's window size plus the size of its tree.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

    // Moves the slider by the offset (x for a vertical slider, y for a horizontal one) and lays the panes out.
    virtual void MoveSlider(CSize& sizeOffset, BOOL bAdjustLayout = TRUE);
    virtual void AddControlBar(CUIXDockingControlBar* pBar);
    // Docks the pane back into its recent node; the bar that holds the place then (the pane, or a tabbed bar
    // made because the place was taken), NULL when there is no recent node.
    virtual CUIXDockingControlBar* AddRecentControlBar(CUIXDockingControlBar* pBar);
    virtual CUIXDockingControlBar* InsertControlBar(CUIXDockingControlBar* pBar, CUIXDockingControlBar* pTarget,
                                                    DWORD dwAlignment, LPCRECT lpRect = NULL);
    virtual void ReplaceControlBar(CUIXDockingControlBar* pBarOld, CUIXDockingControlBar* pBarNew);
    virtual void RemoveControlBar(CUIXDockingControlBar* pBar);
    // Lays the slider and its tree out in the side's docked area (screen in, the parent's client coordinates
    // out).
    virtual void RepositionBars(CRect& rectNew, HDWP& hdwp);
    virtual BOOL AddContainerManagerNextTo(CUIXDockingControlBar* pTarget, CUIXBarContainerManager* pManager,
                                           DWORD dwAlignment);
    virtual BOOL AddContainerManager(CUIXBarContainerManager* pManager, BOOL bOuterEdge);
    // A default slider out of auto-hide mode shows itself while its tree has something visible.
    virtual BOOL CheckVisibility();
    virtual void ShowControlBar(CUIXDockingControlBar* pBar, BOOL bShow);
    virtual BOOL HasFloatableBar() const;
    virtual CUIXDockingControlBar* FindDockTarget(CWnd* pDraggedWnd, int x, int y, CRect& rectResult,
                                                  BOOL& bTabbed, CUIXDockingControlBar*& pTarget);
    // A default slider with an empty tree that nothing refers to leaves the dock site and is destroyed.
    virtual void DestroyIfEmpty();
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                        CCreateContext* pContext = NULL);
    virtual BOOL CreateEx(DWORD dwStyleEx, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                          CCreateContext* pContext = NULL);
    using CUIXBaseControlBar::CreateEx;
    virtual void StopTracking(BOOL bMove);

    // The visual manager fills a slider from the work area's left, so its picture depends on where it lies on the
    // screen: a frame that moved on the screen (the system moving its pictures along) has its sliders painted again.
    // Paints the sliders among the bars, and those in the trees of the default sliders among them.
    static void RedrawSliders(const CObList& lstBars);

    void Init(BOOL bDefaultSlider = FALSE, CWnd* pParentWnd = NULL);
    CUIXBaseTabbedBar* FindTabbedBar(UINT nID);
    CUIXDockingControlBar* GetFirstControlBar() const;
    void StoreRecentDockSiteInfo(CUIXDockingControlBar* pBar);
    void StoreRecentTabRelatedInfo(CUIXDockingControlBar* pBar, CUIXDockingControlBar* pTabbedBar);
    CUIXBarContainer* FindContainer(CUIXDockingControlBar* pBar, BOOL& bLeftBar);
    void GetControlBars(CObList& lstBars);
    void GetRootContainerRect(CRect& rect);

    int GetSliderID() const { return id; }
    DWORD GetSliderStyle() const { return style; }
    int GetThickness() const { return thickness; }
    // A side's row: the depth its sliders take across the row, its own and those between panes stacked across it.
    // A frame too short for the rows squeezes none below it while the room holds every row's sliders.
    int GetSlidersDepth() const;
    BOOL IsDefault() const { return defaultSlider; }
    BOOL IsDragging() const { return dragging; }
    void SetAutoHideMode(BOOL bMode) { autoHide = bMode; }
    CUIXBarContainerManager* GetContainerManager() const { return containerManager; }
    void SetContainerManager(CUIXBarContainerManager* pManager) { containerManager = pManager; }
    // Screen coordinates; empty while no drag runs.
    CRect GetDragRect() const { return dragRect; }
    CRect GetDragBounds() const { return dragBounds; }
    CUIXTrackingWnd* GetTrackingWnd() const { return trackingWnd; }
    // The depth (slider and tree) the side had before a frame too small for it squeezed it; 0 while the side has
    // the depth it was given. The dock manager's layout gives it back as the frame grows again; the user's drag of
    // the slider and a change of the side's panes settle a new depth.
    int GetSqueezedDepth() const { return squeezedDepth; }
    void SetSqueezedDepth(int nDepth) { squeezedDepth = nDepth; }
    // The user's drag of a side's row slider while the rows along its axis have too little room for what they ask:
    // every row along the axis then keeps the depth it shows, the dragged one and the next row inside it (toward
    // the view) changed by the drag, while the rows along the axis stay and whenever they have the room they had;
    // so the slider stays where it was released, and comes back there when the frame is resized and back. The
    // depth (slider and tree) before the drag, until the layout after it reads it (0: none).
    int GetDepthBeforeDrag() const { return depthBeforeDrag; }
    void SetDepthBeforeDrag(int nDepth) { depthBeforeDrag = nDepth; }
    // The depth kept, and the room and number of rows along the axis it holds for (0: none kept).
    struct KeptDepth
    {
        int room = 0;
        int rows = 0;
        int depth = 0;
    };
    KeptDepth& GetKeptDepth() { return keptDepth; }

    // Class-wide: the classes made for new managers and sliders, and the thickness of new sliders.
    static CRuntimeClass* ContainerManagerClass;
    static CRuntimeClass* SliderClass;
    static int DefaultThickness;

protected:
    int id;
    DWORD style;
    int thickness;
    BOOL dragging;
    BOOL defaultSlider;
    BOOL autoHide;
    int minOffset;
    int maxOffset;
    int step;
    CRect dragRect;
    CRect dragBounds;
    // The dock site's tracking window while a drag runs, and the dock manager that keeps it.
    CUIXTrackingWnd* trackingWnd;
    CUIXDockManager* trackingManager = NULL;
    CUIXBarContainerManager* containerManager;
    CWnd* recreationParent;
    int squeezedDepth = 0;
    int depthBeforeDrag = 0;
    KeptDepth keptDepth;

    static HCURSOR cursorHorz;
    static HCURSOR cursorVert;

    // The slider's window rectangle in its parent's client coordinates.
    CRect RectInParent() const;
    // Hides the dock site's tracking window and forgets it.
    void ReleaseTrackingWnd();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDestroy();
    afx_msg void OnNcDestroy();
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    DECLARE_MESSAGE_MAP()
};
