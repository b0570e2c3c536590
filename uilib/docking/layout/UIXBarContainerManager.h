// The owner of one layout tree of container nodes: the tree of a dock side (owned through that side's default
// slider) or the tree inside a multi mini frame. Besides the root it keeps the flat list of the tree's panes in
// docking order (a pane docked before a target comes before it) and the list of the inner sliders. It docks
// panes next to others or back into remembered places, removes and replaces them, moves whole trees between a
// mini frame and a dock side, gives sliders their drag limits, lays the tree out and stores it in archives.
//   CUIXBarContainerManager
#pragma once
#include <afxwin.h>
#include <afxtempl.h>

class CUIXBarContainer;
class CUIXBaseTabbedBar;
class CUIXDockingControlBar;
class CUIXSlider;

class CUIXBarContainerManager : public CObject
{
    DECLARE_DYNCREATE(CUIXBarContainerManager)
public:
    CUIXBarContainerManager();
    virtual ~CUIXBarContainerManager();

    virtual void Serialize(CArchive& ar) override;

    virtual BOOL Create(CWnd* pDockSite, CUIXSlider* pDefaultSlider, CRuntimeClass* pContainerRTC = NULL);
    virtual BOOL AddContainerManagerNextTo(CUIXDockingControlBar* pTarget, DWORD dwAlignment,
                                           CUIXBarContainerManager* pManager, BOOL bCopy);
    virtual BOOL AddContainerManager(CUIXBarContainerManager* pManager, BOOL bOuterEdge);
    virtual BOOL AddContainerManagerToTabWnd(CUIXDockingControlBar* pTarget, CUIXBarContainerManager* pManager);
    virtual void AddControlBar(CUIXDockingControlBar* pBar);
    virtual CUIXDockingControlBar* AddControlBarToRecentContainer(CUIXDockingControlBar* pBar,
                                                                  CUIXBarContainer* pRecentContainer);
    virtual BOOL InsertControlBar(CUIXDockingControlBar* pBar, CUIXDockingControlBar* pTarget, DWORD dwAlignment,
                                  LPCRECT lpRect = NULL, int nDockMethod = 0);
    virtual int OnSliderMove(CUIXSlider* pSlider, UINT uFlags, int nOffset, HDWP& hdwp);
    virtual void GetWindowRect(CRect& rect) const;
    // The tree's rectangle (screen) with its depth across a row of the frame as its shown panes take it.
    void GetRowRect(CRect& rect) const;
    virtual void GetAvailableSpace(CRect& rect) const;
    virtual BOOL RemoveControlBar(CUIXDockingControlBar* pBar);
    virtual void ResizeBarContainers(CRect rect, HDWP& hdwp);
    virtual void StretchBarContainers(int nSide, BOOL bGrow, int nOffset, HDWP& hdwp);
    virtual BOOL ReplaceControlBar(CUIXDockingControlBar* pBarOld, CUIXDockingControlBar* pBarNew);
    virtual void GetMinMaxOffset(CUIXSlider* pSlider, int& nMinOffset, int& nMaxOffset, int& nStep);
    virtual BOOL OnShowControlBar(CUIXDockingControlBar* pBar, BOOL bShow);
    virtual BOOL IsRootContainerVisible() const;
    virtual void GetMinSize(CSize& size) const;
    virtual int GetVisibleBarCount() const;
    virtual void EnableGrippers(BOOL bEnable);
    virtual void HideAll();
    virtual BOOL CanFloat() const;
    virtual BOOL AllowsInsertBefore() const;
    virtual CUIXDockingControlBar* ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bExactBar,
                                                       BOOL& bIsTabArea, BOOL& bCaption);
    virtual BOOL HitTestMiniFrameCaption(CPoint point, CUIXDockingControlBar*& pTarget);
    virtual CUIXDockingControlBar* GetFirstControlBar() const;
    virtual CWnd* GetDockSite() const { return dockSite; }
    virtual CUIXDockingControlBar* GetFirstVisibleBar() const;
    virtual BOOL CanBeAttached() const;
    virtual void SetResizeMode(BOOL bResize);
    virtual void RemoveSlider(CUIXSlider* pSlider);
    virtual void StoreRecentDockSiteInfo(CUIXDockingControlBar* pBar);
    virtual CUIXBarContainer* FindContainer(CUIXDockingControlBar* pBar, BOOL& bLeftBar);

    // A shown inner slider of this manager (DefaultThickness across), NULL when its window cannot be made. An id
    // of -1, or one an inner slider has already, takes the next free id.
    CUIXSlider* CreateSlider(CRect rectSlider, DWORD dwSliderStyle, int nSliderID = -1);
    // Splits the target's rectangle for a new part along the side: the new part takes at most half of the
    // target and never more than it had (raised to its minimum), the slider lies between.
    static void CalcRects(CRect& rectTarget, CRect& rectNewPart, CRect& rectSlider, DWORD& dwSliderStyle,
                          DWORD dwAlignment, CSize sizeMinTarget, CSize sizeMinNewPart);
    BOOL DockContainerNextTo(CUIXDockingControlBar* pTarget, CUIXBarContainer* pContainer, DWORD dwAlignment);
    BOOL DockBarNextTo(CUIXDockingControlBar* pTarget, CUIXDockingControlBar* pBar, POSITION posTarget,
                       DWORD dwAlignment);
    CUIXBaseTabbedBar* FindTabbedBar(UINT nID);
    int GetNodeCount() const;
    BOOL IsEmpty() const { return bars.IsEmpty(); }
    int GetTotalRefCount() const;
    void GetControlBars(CObList* pBars, CObList* pSliders) const;
    void RemoveVisibleBarsAndSliders();
    void AddControlBarToList(CUIXDockingControlBar* pBar);
    void CheckDefaultSlider();
    void RemoveNonValidBars();
    // A live window with a control id other than -1, or a tabbed bar with a tab; any other pane leaves the
    // list.
    BOOL IsValidControlBar(CUIXDockingControlBar* pBar);

    CUIXBarContainer* GetRoot() const { return root; }
    CUIXSlider* GetDefaultSlider() const { return defaultSlider; }
    const CObList& GetBarList() const { return bars; }
    const CObList& GetSliderList() const { return sliders; }
    // A new node of the node class, bound to this manager.
    CUIXBarContainer* CreateNode();
    // An inner slider read with a node joins the list.
    void AddSlider(CUIXSlider* pSlider);
    // The new pane takes the old one's list position (appended when the old one is not listed).
    void ReplaceControlBarInList(CUIXDockingControlBar* pBarOld, CUIXDockingControlBar* pBarNew);

    // Class-wide: the next inner slider id and the room kept free beside the frame's centre while a default
    // slider is dragged.
    static int NextSliderID;
    static int DockAreaMargin;

protected:
    CObList bars;
    CObList sliders;
    CUIXBarContainer* root;
    CRuntimeClass* nodeClass;
    CUIXSlider* defaultSlider;
    BOOL ownsRoot;
    CWnd* dockSite;

    BOOL IsRTLDockSite() const;
    // The dock site's record of the recent dock information (the mini frame's in a mini frame).
    BOOL IsDockSiteRecord() const;
};
