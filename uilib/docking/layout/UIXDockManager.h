// The docking manager of a frame (the dock site): the registry of the frame's dock bars, bars and floating mini
// frames with its lookups, the frame's dock bars (one per enabled side, ahead of every other bar), the sharing
// of the frame's client area (dock bars first, then the bars that stand in the frame, the rest for the view),
// hiding and showing all bars or all floating frames, the menu of bars, print preview, messages to every bar
// and floating frame, and the class-wide docking settings.
//   CUIXDockManager
#pragma once
#include <afxwin.h>
#include <afxtempl.h>

#include <vector>

class CUIXAutoHideDockBar;
class CUIXAutoHideToolBar;
class CUIXBarContainer;
class CUIXBaseControlBar;
class CUIXControlBar;
class CUIXDockBar;
class CUIXDockingControlBar;
class CUIXMiniFrameWnd;
class CUIXMultiMiniFrameWnd;
class CUIXSlider;
class CUIXSmartDockingManager;
class CUIXTrackingWnd;
class CPrintPreviewState;
class CUIXDockingControlBar;

// One auto-hidden pane group in the saved docking layout. Copies carry every field but the live pane.
struct UIX_AUTOHIDEBAR_SAVE_INFO
{
    UIX_AUTOHIDEBAR_SAVE_INFO();
    UIX_AUTOHIDEBAR_SAVE_INFO(const UIX_AUTOHIDEBAR_SAVE_INFO& other);
    UIX_AUTOHIDEBAR_SAVE_INFO& operator=(const UIX_AUTOHIDEBAR_SAVE_INFO& other);
    // Bar id, alignment, visible, the sibling ids, the rectangle (16 bytes) and the three group flags, each
    // 32 bits wide.
    void Serialize(CArchive& ar);

    int m_nBarID;
    DWORD m_dwBarAlignment;
    BOOL m_bIsVisible;
    CRect m_rectBar;
    CList<UINT, UINT> m_lstSiblingBars;
    BOOL m_bFirstInGroup;
    BOOL m_bLastInGroup;
    BOOL m_bActiveInGroup;
    CUIXDockingControlBar* m_pSavedBar;
};

class CUIXDockManager : public CObject
{
public:
    CUIXDockManager();
    virtual ~CUIXDockManager();
    CUIXDockManager(const CUIXDockManager&) = delete;
    CUIXDockManager& operator=(const CUIXDockManager&) = delete;

    // Stores the frame whose docking is managed; TRUE.
    BOOL Create(CFrameWnd* pFrame);
    CFrameWnd* GetDockSiteFrameWnd() const { return m_pDockSite; }

    // Lookups (the docking decisions fill in the aligned search and the docking status).
    virtual CUIXBaseControlBar* ControlBarFromPoint(CPoint point, int nSensitivity, bool bExactBar,
                                                    CRuntimeClass* pRTCBarType, BOOL bCheckVisibility = FALSE,
                                                    const CUIXBaseControlBar* pBarToIgnore = NULL) const;
    // The first visible mini frame under the screen point, other than the one to ignore (with the flag, only a
    // frame of several panes).
    virtual CUIXMiniFrameWnd* MiniFrameFromPoint(CPoint point, CUIXMiniFrameWnd* pFrameToIgnore,
                                                 BOOL bMultiMiniFrameOnly) const;
    virtual BOOL AddMiniFrame(CUIXMiniFrameWnd* pWnd);
    virtual BOOL RemoveMiniFrame(CUIXMiniFrameWnd* pWnd);
    // With repeated ids: an auto-hidden bar first, then a docked one, then a floating one.
    virtual CUIXBaseControlBar* FindBarByID(UINT uCtrlID, BOOL bSearchMiniFrames = FALSE);
    // The first dock bar of the side, from the head or from the tail of the list.
    virtual CUIXDockBar* FindDockBar(DWORD dwAlignment, BOOL bOuter);
    virtual CUIXDockBar* FindDockBarByControlBar(CUIXBaseControlBar* pTargetBar);
    virtual void FixupVirtualRects();
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    virtual void AdjustDockingLayout(HDWP hdwp = NULL);
    virtual BOOL OnMoveMiniFrame(CWnd* pFrame);
    virtual void RefreshBarFrames();
    virtual BOOL ShowControlBars(BOOL bShow);
    virtual void OnActivateFrame(BOOL bActivate);

    // Registry. A bar is refused when it is registered already.
    BOOL AddControlBar(CUIXBaseControlBar* pWnd, BOOL bTail = TRUE, BOOL bAutoHide = FALSE, BOOL bInsertForOuterEdge = FALSE);
    BOOL InsertControlBar(CUIXBaseControlBar* pControlBar, CUIXBaseControlBar* pTarget, BOOL bAfter = TRUE);
    void RemoveControlBar(CUIXBaseControlBar* pWnd, BOOL bDestroy = FALSE, BOOL bAdjustLayout = FALSE,
                          BOOL bAutoHide = FALSE, CUIXBaseControlBar* pBarReplacement = NULL);
    // Every bar of the frame, of its dock bars and of the floating frames; the filter is the exact class.
    void GetControlBarList(CObList& lstBars, BOOL bIncludeAutohide = FALSE, CRuntimeClass* pRTCFilter = NULL,
                           BOOL bIncludeTabs = FALSE) const;
    // Takes or gives back the window-update lock of the dock site (and of every bar and floating frame).
    void LockUpdate(BOOL bLock);
    // The floating frames in z-order, topmost first.
    void ResortMiniFramesForZOrder();
    void BringBarsToTop(DWORD dwAlignment = 0, BOOL bExcludeDockedBars = TRUE);
    // Creates a dock bar for every side of the alignment that has none; FALSE when one cannot be created.
    BOOL EnableDocking(DWORD dwDockStyle);
    DWORD GetEnabledAlignment() const { return m_dwEnabledDockBars; }
    // Docks the bar at the frame edge that the dock bar id names (the bar's current side for 0).
    void DockControlBar(CUIXBaseControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = NULL);
    // Whether the screen point lies in a docking band of the outer edges (bOuterEdge) or, failing that, of the
    // inner dock area, on a side docking is enabled for.
    BOOL IsPointNearDockSite(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge) const;
    // The bar under the point and the edge band of it the point lies in; NULL when none.
    CUIXBaseControlBar* ControlBarFromPointAligned(CPoint point, int nSensitivity, DWORD& dwAlignment,
                                                   CRuntimeClass* pRTCBarType,
                                                   const CUIXBaseControlBar* pBarToIgnore) const;
    // What the dragged bar would do at the point (a UIX_DOCKSTATUS_ value) and the bar it would dock to.
    int GetDockingStatus(CPoint point, int nSensitivity, DWORD dwEnabledAlignment, CUIXBaseControlBar*& pTargetBar,
                         const CUIXBaseControlBar* pBarToIgnore, const CUIXBaseControlBar* pBarToDock) const;
    // The screen rectangle a window dragged to the point would dock into; empty when none.
    void CalcExpectedDockedRect(CWnd* pWndToDock, CPoint ptMouse, CRect& rectResult, BOOL& bDrawTab,
                                CUIXBaseControlBar*& pTargetBar);
    // Cuts a rectangle docked at the side to the largest share of the inner dock area; TRUE when cut.
    BOOL AdjustRectToClientArea(CRect& rectResult, DWORD dwAlignment) const;
    // Places the rectangle against the reference's side (CBRS_ALIGN_*), keeping its thickness.
    static void AlignByRect(const CRect& rectToAlignBy, CRect& rectResult, DWORD dwAlignment, BOOL bHorizontal,
                            BOOL bResizable);
    // The room the auto-hide strip leaves in its corners for the strips of the perpendicular sides.
    void CalcCornerOffsets(CUIXAutoHideDockBar* pAutoHideDockBar);
    // Hides every floating frame (remembered) or shows the remembered ones again.
    void ShowMiniFrames(BOOL bShow);
    // While set (a window that covers the frame, as the ribbon's backstage view, has hidden the frame's bars), a
    // hidden dock bar keeps no room in the layout: what stood below it moves up.
    void SetHiddenDockBarsTakeNoRoom(BOOL bNoRoom) { m_bHiddenDockBarsTakeNoRoom = bNoRoom; }

    // The saved layout: each bar's and floating frame's own state, then the archive of the structure, as the
    // binary value "DockingCBAndSliders" of the key "%sUIXDockManager-%d". Loading only collects; SetDockState
    // applies what was loaded (nothing after a failed load).
    virtual BOOL SaveState(LPCTSTR lpszProfileName = NULL, int nIndex = 0);
    virtual BOOL LoadState(LPCTSTR lpszProfileName = NULL, int nIndex = 0);
    virtual void SetDockState();
    virtual void Serialize(CArchive& ar) override;
    BOOL IsLoadFailed() const { return m_bLoadFailed; }
    // Whether the user can show the bar again once it is hidden: a pane (the program's commands show panes), a bar
    // of the frame's menu of bars, a bar whose id is a command of the frame's menu (the frame's command that shows
    // and hides it), a menu bar that Alt reveals. A saved state never hides a bar without one of these.
    BOOL CanUserShowBarAgain(CUIXBaseControlBar* pBar) const;
    // The ranges a saved layout's values must lie in to be applied: a rectangle not inverted, no larger than
    // 32767 pixels either way and within a million pixels of the origin (one off every screen is brought onto a
    // monitor, BringOntoMonitor); a side is exactly one of the four frame edges.
    static BOOL IsSavedRectInRange(const CRect& rect);
    static BOOL IsSavedSide(DWORD dwAlignment);
    // Moves a top-level window whose caption lies on no monitor's work area onto the nearest monitor, inside its
    // work area (shrunk to fit when larger).
    static void BringOntoMonitor(CWnd* pWnd);
    // Where BringOntoMonitor puts a window at the rectangle (screen): the rectangle itself when the mouse reaches
    // its caption (the caption's strip on a work area over 32 px, or the window's width when narrower, and not
    // above it).
    static CRect OntoMonitor(const CRect& rect);
    // Whether the layout loaded last puts the bar somewhere: any bar but a pane; a pane among the loaded bars, in
    // an auto-hide record, held by a loaded floating frame or named in a loaded tree.
    BOOL IsPlacedByLoadedLayout(CUIXControlBar* pBar) const;
    // After a layout was applied, moves the frame's own sliders that still hold panes (ones the layout does not
    // name) after the loaded sliders, nearest the client area.
    void KeepUnnamedPanesInside(const CObList& lstLoadedSliders);

    // Auto-hide. One auto-hide strip per side of the alignment, registered after the dock bars and ahead of the
    // panes; the sides join the set at which panes may auto-hide. FALSE when a strip cannot be created.
    BOOL EnableAutoHideBars(DWORD dwAlignment);
    DWORD GetEnabledAutoHideAlignment() const { return m_dwEnabledAutoHideBars; }
    // Panes slide out when their button is clicked instead of when it is hovered.
    void SetShowAutoHideOnClick(BOOL bOnClick) { m_bShowAutoHideOnClick = bOnClick; }
    BOOL IsShowAutoHideOnClick() const { return m_bShowAutoHideOnClick; }
    // Puts the pane's button on the toolbar (a new one docked into the side's strip for NULL) and registers the
    // pane's auto-hide slider; the toolbar, NULL without a strip on that side.
    CUIXAutoHideToolBar* AutoHideBar(CUIXDockingControlBar* pBar, CUIXAutoHideToolBar* pCurrAutoHideToolBar = NULL);
    // Every slid-out auto-hidden pane but the given one slides in (at once with bImmediately).
    void HideAutoHideBars(CUIXDockingControlBar* pBarToExclude = NULL, BOOL bImmediately = FALSE);
    // Places an auto-hide slider and its pane at the outer edge: out (visible) or behind the strip.
    void AlignAutoHideBar(CUIXSlider* pDefaultSlider, BOOL bIsVisible = TRUE);
    // The frame's client area that the bars leave, and the one the dock bars leave (frame client coordinates).
    CRect GetClientAreaBounds() const { return m_rectClientAreaBounds; }
    CRect GetOuterEdgeBounds() const { return m_rectOuterEdgeBounds; }
    const CObList& GetBarList() const { return m_lstControlBars; }
    const CObList& GetMiniFrameList() const { return m_lstMiniFrames; }

    // The menu of bars, print preview and messages to all bars.
    // The menu of bars a right click on a bar or dock area opens (off at first): toolbars only, or every bar;
    // with a command, an extra last item of the text.
    void EnableControlBarsMenu(BOOL bEnable = TRUE, BOOL bToolbarsOnly = FALSE, UINT uiCustomizeCmd = 0,
                               LPCTSTR lpszCustomizeText = NULL);
    void BuildControlBarsMenu(CMenu& menu, BOOL bToolbarsOnly);
    // Opens the menu of bars at the screen point; TRUE when a menu was shown.
    BOOL OnShowControlBarsMenu(CPoint point);
    BOOL ProcessControlBarsCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
    // A pane whose MDI tabbed document was closed: the menu of bars still lists it.
    void AddHiddenMDITabbedBar(CUIXDockingControlBar* pBar);
    // The pane is a tabbed document again (or destroyed).
    void RemoveHiddenMDITabbedBar(CUIXDockingControlBar* pBar);
    void OnClosePopupMenu() { m_bControlBarsMenuActive = FALSE; }
    void SetPrintPreviewMode(BOOL bPreview, CPrintPreviewState* pState);
    BOOL IsPrintPreviewValid() const { return m_bPrintPreview; }
    BOOL SendMessageToBars(UINT uMessage, WPARAM wParam, LPARAM lParam);
    BOOL SendMessageToMiniFrames(UINT uMessage, WPARAM wParam, LPARAM lParam);
    void RedrawAllMiniFrames();
    // A smart-docking drag shows its guides now.
    BOOL IsSmartDockingDrag() const;
    // The smart docking manager, built for the dock site on first need and again after the look changed.
    CUIXSmartDockingManager* GetSmartDockingManager();
    // Floating frames that hold no toolbar offer a maximize button; with bOnDblClick a caption double click
    // maximizes and restores them instead of docking them back. The floating frames take the change at once.
    void SetMaximizeFloatingFrames(BOOL bMaximize);
    void SetMaximizeOnDblClick(BOOL bOnDblClick);

    // The class-wide default docking mode: smart mode (0x80) is kept with the immediate bit (0x81) and takes
    // the smart-docking look; other modes leave the look.
    static void SetDockingMode(int nMode, int nSmartDockingLook = 0);
    // Every visual manager that becomes current resets the docking look: the mini frames rebuild their colours,
    // the panes hide their window-position menu buttons, grouped auto-hide buttons overlap.
    static void ResetLook();
    // A switch of look puts every frame back to standard docking.
    static void OnChangeVisualManager();

    // FALSE makes the layout return at once (cleared when the frame goes).
    BOOL m_bEnableLayout;
    BOOL m_bUpdateLocked;
    // TRUE makes the frame's docking layout return at once.
    BOOL m_bLayoutHeld;
    // When not empty, the area the layout shares out instead of the frame's client area.
    CRect m_rectClientOverride;
    CObList m_lstControlBars;
    CObList m_lstAutoHideBars;
    CObList m_lstMiniFrames;
    CFrameWnd* m_pDockSite;
    CRect m_rectClientAreaBounds;
    CRect m_rectOuterEdgeBounds;
    // The position of the last dock bar (or status bar) at the head of the bar list (NULL when it starts with
    // neither).
    POSITION LastDockBarPosition() const;
    // Lays out and repaints the captions of the docked panes at the sides just enabled for auto-hide (their pins).
    void ShowPinsOfDockedPanes(DWORD dwNewSides);
    DWORD m_dwEnabledDockBars;
    DWORD m_dwEnabledAutoHideBars;
    BOOL m_bShowAutoHideOnClick;
    // GetControlBarList also lists the bars in the bands of rebars.
    BOOL m_bListRebarBars;
    BOOL m_bPrintPreview;
    CObList m_lstHiddenForPreview;
    BOOL m_bAdjustingLayout;
    BOOL m_bRecalcingLayout;
    CList<HWND, HWND> m_lstHiddenMiniFrames;
    CList<HWND, HWND> m_lstHiddenBars;
    CList<HWND, HWND> m_lstMiniFramesHiddenByShow;
    // What a loaded layout collected for SetDockState.
    CObList m_lstLoadedBars;
    CObList m_lstLoadedTabbedBars;
    CObList m_lstLoadedMiniFrames;
    CList<UIX_AUTOHIDEBAR_SAVE_INFO, UIX_AUTOHIDEBAR_SAVE_INFO&> m_lstLoadedAutoHideRecords;
    BOOL m_bLoadFailed = FALSE;
    BOOL m_bSkipDockState = FALSE;
    CUIXSmartDockingManager* m_pSDManager; // owned
    CMap<UINT, UINT, CUIXControlBar*, CUIXControlBar*> m_mapControlBarsInMenu;
    BOOL m_bControlBarsMenuActive;
    BOOL m_bControlBarsContextMenu;
    BOOL m_bControlBarsMenuToolbarsOnly;
    UINT m_uiCustomizeCmd;
    CString m_strCustomizeText;
    CList<HWND, HWND> m_lstHiddenMDITabbedBars;
    BOOL m_bBarsHidden;
    BOOL m_bHiddenDockBarsTakeNoRoom = FALSE;
    // The frame is being sized: its own layout waits for the docking layout that follows.
    BOOL m_bSizeFrame;
    BOOL m_bMaximizeFloatingFrames;
    BOOL m_bMaximizeOnDblClick;
    // Hover docking: what a moved floating frame hovered over last, and since when (ms).
    CUIXBaseControlBar* m_pLastTargetBar;
    CUIXMiniFrameWnd* m_pLastMultiMiniFrame;
    DWORD m_clkLastTime;
    int m_nLastStatus;
    // The monitor and work area a moved floating frame was kept on, for the rest of its drag: asking for the
    // monitor is a round trip to the window server under Wine. Asked again when another frame moves, the point
    // leaves the monitor or no move came for a while (a new drag).
    struct DragWorkArea
    {
        HWND frame;
        CRect monitor;
        CRect work;
        DWORD lastUse;
    };
    DragWorkArea m_dragWorkArea;

    // The window that shows where a dragged slider would go, at the screen rectangle: one per dock site, made on
    // first need and only hidden between drags (making and destroying a top-level window costs more than the
    // rest of a slider drag). NULL when it cannot be made.
    CUIXTrackingWnd* ShowTrackingWnd(const CRect& rect);
    void HideTrackingWnd();

    // Class-wide settings: the default docking mode of bars, the width of the docking bands, the hover delays
    // (ms) over a dock bar and over a pane or edge, every frame's layout suspended, a loaded layout being
    // applied, and the look of the smart-docking markers.
    static int m_nDefaultDockingMode;
    static int m_nDockSensitivity;
    static int m_nDockBarHoverDelay;
    static int m_nPaneHoverDelay;
    static BOOL m_bLayoutSuspended;
    // The frames whose layout was asked for while every layout was suspended, laid out by
    // RunLayoutsAskedWhileSuspended once the suspension ends.
    static CList<HWND, HWND> m_lstLayoutsAskedWhileSuspended;
    static void RunLayoutsAskedWhileSuspended();
    static BOOL m_bRestoringLayout;
    static int m_nSmartDockingLook;
    // The length (pixels) the view keeps across and along while a frame too small for the docked sides' rows makes
    // them give up room.
    static int m_nMinClientAreaLength;
    // The class of the auto-hide toolbars the dock managers make.
    static CRuntimeClass* m_pAutoHideToolbarRTC;

private:
    void UndoFailedLoad();
    BOOL MergeAfterHover(CUIXMiniFrameWnd* pMiniFrame, CUIXMultiMiniFrameWnd* pOther);
    // The auto-hidden panes are already those of the loaded records: applying the layout leaves them hidden.
    BOOL AutoHideStandsAsLoaded() const;
    // The docked places the bars remember in a tree the loaded layout replaces (the frame's tree as it was saved,
    // read back as a new one) move to the same places in the loaded tree, so that the old tree goes with the bars
    // it held. Answers the old nodes, each once for every record it lost, and the old trees' sliders: the caller
    // releases the nodes still in those trees once the loaded layout stands.
    void MoveRecentPlacesToLoadedTrees(CList<CUIXBarContainer*, CUIXBarContainer*>& lstReleased,
                                       CList<HWND, HWND>& lstOldSliders);
    void HideBarsForPrintPreview(const CObList& lstBars);
    void HideMiniFramesForPrintPreview();
    // The frame shows an OLE object active in place.
    BOOL IsInPlaceActive() const;
    // The work area at the point for the moved frame, from m_dragWorkArea while it holds.
    CRect GetDragWorkArea(HWND hFrame, CPoint point);
    // Lays one registered bar out against the working rectangle (screen), which it shrinks.
    // The frame's status bar when it is the platform class library's (ours is a bar of the list): placed below
    // everything, it takes its height off the bottom of the work rectangle.
    HDWP LayoutPlatformStatusBar(CRect& rectWork, HDWP hdwp);
    HDWP LayoutBar(CUIXBaseControlBar* pBar, CRect& rectWork, HDWP hdwp);
    // The size the bar asks the layout for: a side that a frame too small for it squeezed asks for its depth again.
    CSize AskedSize(CUIXBaseControlBar* pBar);
    // Whether the layout gives the registered bar a place of its own (a pane in a side's tree is placed by its
    // side's slider).
    BOOL TakesPlaceInLayout(CUIXBaseControlBar* pBar, BOOL bInPlace) const;
    // The size each bar the layout places asks for, and the depth the rows of the dock sides get when the work
    // rectangle (screen) cannot hold them beside the view's minimum: the shortage is shared over the rows of both
    // sides along that axis.
    void PlanDepths(const CRect& rectWork, BOOL bInPlace);
    // Along a short axis, after the user dragged a row's slider, the rows keep the depths the drag left them (see
    // CUIXSlider::GetDepthBeforeDrag) while the rows stay, whenever the room is the drag's: sets their planned depths
    // and answers TRUE.
    BOOL KeepDraggedDepths(int nAxis, int nRoom, BOOL bShort);

    // What PlanDepths found for one bar: the size it asks for (a squeezed row's depth before the squeeze), the
    // depth it gets at most (-1: what it asks), and for a row the part of its depth its sliders take.
    struct PlannedBar
    {
        CUIXBaseControlBar* bar;
        CSize size;
        int maxDepth;
        int sliders;
    };
    std::vector<PlannedBar> m_plannedBars;

    // Owned; see ShowTrackingWnd.
    CUIXTrackingWnd* m_pTrackingWnd = NULL;
};
