// One node of the layout tree of docked panes on a dock side (or in a multi mini frame). A node splits its
// rectangle in two parts separated by one inner slider; each part is a single pane or another node. A node with a
// horizontal slider stacks its parts (the left part is the upper one) and works on heights, a node with a
// vertical slider places them side by side and works on widths. The root holds one part and no slider (its
// slider is the default slider outside the tree).
//   CUIXBarContainer
#pragma once
#include <afxwin.h>
#include <afxtempl.h>

class CUIXBarContainerManager;
class CUIXBaseTabbedBar;
class CUIXDockingControlBar;
class CUIXSlider;

class CUIXBarContainer : public CObject
{
    DECLARE_DYNCREATE(CUIXBarContainer)
public:
    // What FindSubContainer looks for.
    enum SearchKind
    {
        BC_FIND_BY_LEFT_BAR = 0,
        BC_FIND_BY_RIGHT_BAR = 1,
        BC_FIND_BY_SLIDER = 2,
        BC_FIND_BY_CONTAINER = 3
    };

    CUIXBarContainer(CUIXBarContainerManager* pManager = NULL, CUIXDockingControlBar* pLeftBar = NULL,
                     CUIXDockingControlBar* pRightBar = NULL, CUIXSlider* pSlider = NULL);
    virtual ~CUIXBarContainer();

    virtual void Serialize(CArchive& ar) override;

    // The union of the parts' screen rectangles (hidden parts only with bIncludeHidden or under auto-hide).
    virtual void GetWindowRect(CRect& rect, BOOL bIncludeHidden = FALSE) const;
    virtual void GetMinSize(CSize& size) const;
    // The room the tree's shown sliders take with every pane shown 0 px: what a squeezed tree keeps so that no
    // slider lies over another.
    CSize GetSlidersSize() const;
    virtual void GetMinSizeLeft(CSize& size) const;
    virtual void GetMinSizeRight(CSize& size) const;
    virtual int GetResizeStep() const;
    virtual void OnShowControlBar(CUIXDockingControlBar* pBar, BOOL bShow);
    virtual void RemoveControlBar(CUIXDockingControlBar* pBar);
    virtual void DeleteControlBar(CUIXDockingControlBar* pBar, int nSide);
    virtual void StoreRecentDockSiteInfo(CUIXDockingControlBar* pBar);
    virtual void Move(int x, int y);
    virtual int StretchContainer(int nOffset, BOOL bAlongX, BOOL bBottomRightEdge, BOOL bMoveSlider, HDWP& hdwp);
    virtual int OnMoveInternalSlider(int nOffset, HDWP& hdwp);
    virtual void ApplyStretch(int nOffset, CUIXDockingControlBar* pBar, CUIXBarContainer* pContainer, BOOL bAlongX,
                              BOOL bBottomRightEdge, HDWP& hdwp);
    virtual int CalcPartStretch(int nOffset, CUIXDockingControlBar* pBar, CUIXBarContainer* pContainer,
                                BOOL bBottomRightEdge);
    virtual void CalcAvailableStretch(CSize& size, int dx, int dy, BOOL bBottomRightEdge);
    // Lays the node out in the rectangle (the dock site's client coordinates).
    virtual void ResizeContainer(CRect rect, HDWP& hdwp, BOOL bRepaint = FALSE);
    virtual void ResizePartOfContainer(int nOffset, BOOL bLeftPart, HDWP& hdwp);
    virtual CUIXBarContainer* Copy(CUIXBarContainer* pParentContainer);

    void SetBar(CUIXDockingControlBar* pBar, BOOL bLeft);
    void SetContainer(CUIXBarContainer* pContainer, BOOL bLeft);
    void SetSlider(CUIXSlider* pSlider) { slider = pSlider; }
    void SetParentContainer(CUIXBarContainer* pParent) { parent = pParent; }
    CUIXBarContainer* FindSubContainer(const CObject* pObject, int nKind);
    BOOL InsertContainer(CUIXBarContainer* pContainer, BOOL bTargetIsLeft);
    BOOL ReplaceBarByContainer(CUIXBarContainer* pContainer);
    void AddRef() { refCount++; }
    // At 0 references the node collapses when it holds one part.
    void Release();
    void RemoveIfEmpty();
    void RemoveEmptyNodes();
    BOOL IsLeftBar(const CUIXDockingControlBar* pBar) const { return pBar != NULL && pBar == leftBar; }
    BOOL IsEmpty() const;
    BOOL IsLeftPartEmpty(BOOL bCheckVisibility = FALSE) const;
    BOOL IsRightPartEmpty(BOOL bCheckVisibility = FALSE) const;
    BOOL IsVisible() const;
    void CheckVisibility();
    BOOL SetUpByID(UINT nID, CUIXDockingControlBar* pBar);
    CUIXDockingControlBar* FindTabbedBar(UINT nID);
    CList<UINT, UINT>* GetTabbedBarIDList(CUIXDockingControlBar* pBar);
    void SetContainerManager(CUIXBarContainerManager* pManager, BOOL bRecursive = FALSE);
    int GetNodeCount() const;
    BOOL IsHorizontal() const;
    int GetTotalRefCount() const;
    void RemoveNonValidBars();
    CUIXDockingControlBar* AddRecentControlBar(CUIXDockingControlBar* pBar);
    void StoreProportions();
    void CleanUp();
    // A load that broke off: the tabbed bars this tree made for it go, with their windows.
    void DestroyLoadedTabbedBars();

    CUIXDockingControlBar* GetLeftBar() const { return leftBar; }
    CUIXDockingControlBar* GetRightBar() const { return rightBar; }
    CUIXSlider* GetSlider() const { return slider; }
    CUIXBarContainer* GetLeftContainer() const { return leftContainer; }
    CUIXBarContainer* GetRightContainer() const { return rightContainer; }
    CUIXBarContainer* GetParentContainer() const { return parent; }
    CUIXBarContainerManager* GetManager() const { return manager; }
    int GetRefCount() const { return refCount; }
    int GetPercent() const { return percent; }
    void SetPercent(int nPercent) { percent = nPercent; }
    BOOL IsMarkedForDeletion() const { return markedForDeletion; }

    // Nodes collapsed out of their trees: recent-dock records may still point at them, so they live until the
    // program ends.
    class CPendingList : public CObList
    {
    public:
        ~CPendingList();
    };
    static CPendingList PendingDeletion;
    // Layout modes of ResizeContainer; with both off the default mode applies.
    static BOOL ProportionalResizing;
    static BOOL FixedInternalSliders;

protected:
    // The manager re-creates a node's slider from what the node remembered of it.
    friend class CUIXBarContainerManager;

    CUIXDockingControlBar* leftBar;
    CUIXDockingControlBar* rightBar;
    CUIXSlider* slider;
    CUIXBarContainer* leftContainer;
    CUIXBarContainer* rightContainer;
    CUIXBarContainer* parent;
    CUIXBarContainerManager* manager;
    int percent;
    BOOL rememberedHorz;
    int refCount;
    DWORD rememberedSliderStyle;
    CRect rememberedSliderRect;
    int leftBarID;
    int rightBarID;
    int sliderID;
    CList<UINT, UINT> leftTabIDs;
    CList<UINT, UINT> rightTabIDs;
    BOOL markedForDeletion;
    // The node's length and its left part's length before the frame resized it (0: none), the parts they belong
    // to, and what the last layout from them gave (lengths, and whether a part got less than its minimum).
    int baseLength = 0;
    int baseLeftLength = 0;
    CUIXDockingControlBar* baseLeftBar = NULL;
    CUIXDockingControlBar* baseRightBar = NULL;
    CUIXBarContainer* baseLeftContainer = NULL;
    CUIXBarContainer* baseRightContainer = NULL;
    int laidLength = -1;
    int laidLeftLength = -1;
    BOOL laidSqueezed = FALSE;

    // The panes of an auto-hidden dock side are laid out although they are hidden.
    BOOL IsAutoHideLayout() const;
    // The part's rectangle (screen) and minimum size when it counts (visible or under auto-hide), else empty.
    void MeasurePart(BOOL bLeft, CRect& rect, CSize& sizeMin) const;
    BOOL IsPartShown(BOOL bLeft) const;
    // The minimum size (see GetMinSize), the panes counted at 0 px when bSlidersOnly.
    void MinSize(CSize& size, BOOL bSlidersOnly) const;
    // The larger of the part's bar and sub-tree minimums, each while it counts.
    CSize MinSizeOfPart(BOOL bLeft) const;
    CWnd* GetDockSite() const;
    void ScreenToDockSite(CRect& rect) const;
    void LayOutPart(BOOL bLeft, const CRect& rect, HDWP& hdwp, BOOL bRepaint, int nShare);
    // A layout made otherwise (a slider dragged, a stretch, a part alone) ends the resizes' base split.
    void ForgetBaseSplit();
    void SerializeSide(CArchive& ar, BOOL bLeft);
    void SerializeTabbedBar(CArchive& ar, CUIXBaseTabbedBar* pTabbedBar);
    void LoadTabbedBar(CArchive& ar, BOOL bLeft);
};
