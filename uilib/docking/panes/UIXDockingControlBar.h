// The docking pane: a resizable bar with its own caption (drawn in its non-client area, with close, pin and
// window-position buttons) that docks at a frame edge in the container tree of a default slider, docks beside
// other panes in that tree, floats, becomes a tab or an MDI tabbed document. Every pane of the library derives
// from it. The caption band exists only while the pane is docked and was created with a caption.
//   CUIXDockingControlBar
#pragma once
#include "UIXControlBar.h"

class CUIXAutoHideButton;
class CUIXAutoHideDockBar;
class CUIXAutoHideToolBar;
class CUIXBarContainerManager;
class CUIXBaseTabbedBar;
class CUIXCaptionButton;
class CUIXDockingBarScrollButton;
class CUIXSlider;

// Tab styles given at creation: the kind of tabbed bar made when another pane joins this one.
enum UIXPaneTabStyle : DWORD
{
    UIX_CBRS_REGULAR_TABS = 0x20,
    UIX_CBRS_OUTLOOK_TABS = 0x40
};

// The library bar style panes are created with unless told otherwise: float, auto-hide, resize, close.
const DWORD UIX_DEFAULT_PANE_STYLE = 0x0F;

class CUIXDockingControlBar : public CUIXControlBar
{
    DECLARE_SERIAL(CUIXDockingControlBar)
public:
    CUIXDockingControlBar();
    virtual ~CUIXDockingControlBar();

    // Creation: the pane takes the WS_CAPTION bits (or the caption flag) as its own caption and removes them
    // from the window style.
    virtual BOOL CreateWithSize(LPCTSTR lpszCaption, CWnd* pParentWnd, CSize sizeDefault, BOOL bHasGripper,
                                UINT nID, DWORD dwStyle, DWORD dwTabbedStyle = UIX_CBRS_REGULAR_TABS,
                                DWORD dwControlBarStyle = UIX_DEFAULT_PANE_STYLE);
    virtual BOOL Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper, UINT nID,
                        DWORD dwStyle, DWORD dwTabbedStyle = UIX_CBRS_REGULAR_TABS,
                        DWORD dwControlBarStyle = UIX_DEFAULT_PANE_STYLE, CCreateContext* pContext = NULL);
    virtual BOOL CreateEx(DWORD dwStyleEx, LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect,
                          BOOL bHasGripper, UINT nID, DWORD dwStyle, DWORD dwTabbedStyle = UIX_CBRS_REGULAR_TABS,
                          DWORD dwControlBarStyle = UIX_DEFAULT_PANE_STYLE, CCreateContext* pContext = NULL);
    // The tab strips of a tabbed bar (screen); both empty for a plain pane.
    virtual void GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const;
    virtual BOOL IsTabLocationBottom() const { return TRUE; }
    // What the screen point hits: 0 nothing, 1 client, 2 caption (bDetectCaption, else 1), a button's hit
    // code, -2 elsewhere in the non-client area.
    virtual int HitTest(CPoint point, BOOL bDetectCaption = FALSE);
    virtual BOOL IsSimplePane() const { return TRUE; }
    // Whether the mini frame may dock onto this pane (the mini frame decides).
    virtual BOOL CanAcceptMiniFrame(CUIXMiniFrameWnd* pMiniFrame) const;
    // What a bar dragged to the screen point would do with this pane: become a tab (on the caption or a tab
    // area), dock beside it (within nSensitivity of the docking area's edges or outside it; anywhere inside it
    // with -1), or nothing.
    virtual int GetDockingStatus(CPoint point, int nSensitivity);
    virtual BOOL CanAutoHideAll() const { return canAutoHideAll; }
    // Joins the target as a tab: of the target itself when it is a tabbed bar, of the tabbed bar that holds it
    // when it is a tab, else of a new tabbed bar made at the target's place (the target becomes its first tab).
    // The tabbed bar comes back in the out argument. The result is this pane when it became a tab, the tabbed
    // bar when it did not, NULL when nothing could be done.
    virtual CUIXDockingControlBar* AttachToTabWnd(CUIXDockingControlBar* pTarget, int nDockMethod,
                                                  BOOL bSetActive, CUIXDockingControlBar*& pTabbedBar);
    CUIXDockingControlBar* AttachToTabWnd(CUIXDockingControlBar* pTarget, int nDockMethod, BOOL bSetActive = TRUE)
    {
        CUIXDockingControlBar* pTabbedBar = NULL;
        return AttachToTabWnd(pTarget, nDockMethod, bSetActive, pTabbedBar);
    }
    // A new tabbed bar of the tabbed-bar class with this pane's parent, rectangle and recent places; it deletes
    // itself with its window. NULL when its window cannot be made.
    virtual CUIXDockingControlBar* CreateTabbedControlBar();
    // Docks into the target's container tree beside it (the alignment picks the side).
    virtual BOOL DockNextTo(CUIXDockingControlBar* pTargetBar, DWORD dwAlignment, LPCRECT lpRect = NULL);
    // Docks every pane of the manager's tree beside this pane.
    virtual BOOL DockBarContainer(CUIXBarContainerManager* pManager, DWORD dwAlignment, int nDockMethod);
    virtual void CallOnAfterDock() { OnAfterDock(this, NULL, UIX_DOCKMETHOD_UNKNOWN); }
    // Back to the recent place in the dock site.
    virtual BOOL DockToRecentContainer() { return DoDock(NULL, NULL, UIX_DOCKMETHOD_LAYOUT); }
    virtual void OnFocusStateChanged() {}
    // For a tab: records where its tabbed bar stands, so that the pane can become its tab again.
    virtual void StoreRecentTabRelatedInfo();
    // Records the docked place the pane (with its tabs, for a tabbed bar) has come to from a floating frame.
    void StoreDockedPlace();
    virtual void OnPressButtons(UINT /*nHit*/) {}
    virtual void DrawBarBackground(CDC* pDC, CRect rect);
    virtual void DrawCaption(CDC* pDC, CRect rectCaption);
    // A pane lying outside the slider's root container is put back into it.
    virtual void RestoreSizeInContainer(CUIXSlider* pSlider);
    virtual void OnAfterResize() {}
    virtual BOOL CanScrollHorz(BOOL /*bLeft*/) const { return FALSE; }
    virtual BOOL CanScrollVert(BOOL /*bUp*/) const { return FALSE; }
    virtual void ScrollContent(WORD /*wScrollCode*/) {}
    virtual CSize GetScrollOffset() const { return CSize(0, 0); }
    virtual void SetCaptionButtons();

    // Overrides of the bar bases.
    virtual BOOL IsAccessibilitySupported() override { return FALSE; }
    virtual BOOL IsResizable() const override { return TRUE; }
    virtual BOOL CanBeAttached() const override { return TRUE; }
    virtual int GetCaptionHeight() const override;
    virtual void RecalcCaptionHeight() override { RecalcCaptionHeight(TRUE); }
    virtual void RecalcCaptionHeight(BOOL bHasCaption);
    virtual BOOL DockToFrameWindow(DWORD dwAlignment, LPCRECT lpRect, int nDockMethod,
                                   CUIXBaseControlBar* pTargetBar, int nPosition, BOOL bOuterEdge) override;
    virtual void UndockBar(BOOL bDelay = FALSE) override;
    virtual BOOL CanAcceptBar(const CUIXBaseControlBar* pBar) const override;
    virtual BOOL IsInMultiMiniFrame() const override;
    virtual void ShowBar(BOOL bShow, BOOL bDelay, BOOL bActivate) override;
    virtual void OnBeforeChangeParent(CWnd* pWndNewParent, BOOL bDelay = FALSE) override;
    virtual void OnAfterChangeParent(CWnd* pWndOldParent) override;
    virtual void OnAfterDock(CUIXBaseControlBar* pTarget, LPCRECT lpRect, int nDockMethod) override;
    // The pane's docking entry: at a frame edge, beside or onto a target pane, or back to its recent place
    // (double click, loaded layout).
    virtual BOOL DoDock(CUIXBaseControlBar* pTarget, LPCRECT lpRect, int nDockMethod) override;
    virtual void StoreRecentDockInfo() override;
    virtual void ConvertToTabbedDocument(BOOL bActiveTabOnly = TRUE) override;
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    virtual void DoNcPaint(CDC* pDC) override;
    // The pane's record: the base bar's part, the recent floating and docked rectangles (16 bytes each) and the
    // recent floating flag; every field 32 bits wide in both builds.
    virtual void Serialize(CArchive& ar) override;
    // Takes over another pane's places, full rectangle, slide mode, container share and auto-hide-all answer.
    virtual void CopyDockingBarState(CUIXDockingControlBar* pOrgBar);

    // The pane is shown as an MDI tabbed document.
    void SetMDITabbed(BOOL bTabbed) { mdiTabbed = bTabbed; }
    // Puts the tabbed bar in this pane's place: in its mini frame, or in its default slider's tree and the dock
    // manager's list (there as the pane's replacement only with bReplace).
    BOOL InsertTabbedBarInPlace(CUIXBaseTabbedBar* pTabbedBar, int nDockMethod, BOOL bReplace);
    // The dock manager's answer for the cursor and this pane as the bar to dock: a docking status and target.
    int CheckDockingState(int nSensitivity, CUIXBaseControlBar*& pTargetBar);
    using CUIXControlBar::CheckDockingState;

    // The default slider: the slider whose container tree holds the pane while it is docked (looked up from
    // its window each time; NULL when there is none or its window is gone).
    CUIXSlider* GetDefaultSlider() const;
    HWND GetDefaultSliderHwnd() const { return defaultSlider; }
    // A different slider first takes the pane out of the tree of the current one.
    void SetDefaultSlider(HWND hSlider);
    void RemoveFromDefaultSlider();
    // A default slider for the side (style 2 for left and right, 1 for top and bottom), DefaultThickness square,
    // created visible under the parent with id -1; NULL on failure.
    static CUIXSlider* CreateDefaultSlider(DWORD dwAlignment, CWnd* pParent, CRuntimeClass* pSliderRTC = NULL);

    // Auto-hide: the pane hides behind a button on the strip of its side and slides out over the client area.
    // Entering makes a toolbar for the button unless one is given and answers the toolbar (NULL when the pane
    // cannot auto-hide there); leaving takes the pane's group out and answers the given toolbar.
    virtual CUIXAutoHideToolBar* SetAutoHideMode(BOOL bMode, DWORD dwAlignment,
                                                 CUIXAutoHideToolBar* pCurrAutoHideBar = NULL, BOOL bUseTimer = TRUE);
    // Back to the recent place (NULL), or a tab of the group's first pane.
    virtual void UnSetAutoHideMode(CUIXDockingControlBar* pFirstBarInGroup);
    virtual void ToggleAutoHide() override;
    // A docked pane with the auto-hide style, on a side where its dock manager lets panes auto-hide.
    virtual BOOL CanAutoHide() const override;
    virtual BOOL IsAutoHideMode() const override { return autoHideMode; }
    virtual BOOL IsVisible() const override;
    // Slides out (or in) with the slide timers, or in at once without bUseTimer.
    virtual void Slide(BOOL bSlideOut, BOOL bUseTimer = TRUE);
    // One step of a slide; the result of moving the slider's window.
    virtual BOOL OnSlide(BOOL bSlideOut);
    virtual BOOL CheckStopSlideCondition(BOOL bDirection);
    // The 700 ms check: TRUE when the pane was made to slide in (the cursor and the focus are elsewhere).
    virtual BOOL CheckAutoHideCondition();
    void SetAutoHideParents(CUIXAutoHideToolBar* pToolBar, CUIXAutoHideButton* pButton);
    void SetResizeMode(BOOL bResize) { resizedBySlider = bResize; }
    // One step's arithmetic (in the dock site's client coordinates): moving with the pane's side, growing within
    // the full rectangle, and the offset that keeps a sliding-out pane from passing the strip's inner edge.
    void OffsetRectForSlide(CRect& rect, BOOL bSlideOut, BOOL bRTL) const;
    void GrowRectForSlide(CRect& rectPane, CRect& rectSlider, BOOL bSlideOut) const;
    CSize GetSlideEdgeCorrection(const CRect& rectPane, BOOL bRTL) const;
    BOOL IsNotSlidingIn() const { return !(sliding && lastSlideIn); }
    int GetSlideMode() const { return slideMode; }
    BOOL IsSliding() const { return sliding; }
    int GetSlideStep() const { return slideStep; }
    CUIXAutoHideToolBar* GetAutoHideToolBar() const { return autoHideToolBar; }
    CUIXAutoHideButton* GetAutoHideButton() const { return autoHideButton; }
    static BOOL IsHideInAutoHideMode() { return hideInAutoHideMode; }
    // The timers of the pane: slide in, slide out, the auto-hide check.
    static constexpr UINT_PTR SLIDE_IN_TIMER = 1;
    static constexpr UINT_PTR SLIDE_OUT_TIMER = 2;
    static constexpr UINT_PTR AUTOHIDE_TIMER = 3;

    // Working the caption buttons: the button under the screen point becomes hot (the pane holds the mouse
    // while one is hot and none pressed); releasing drops the pressed and the hot button.
    virtual void UpdateCaptionButtonsHot(CPoint point);
    virtual void ReleasePressedCaptionButton();
    // Dragging, docking at the end of a drag and closing.
    virtual CUIXBaseControlBar* DockAtCursor(BOOL& bDocked) override;
    // A pane with no recent floating rectangle floats where it stands: creation's lies at the frame's corner,
    // over its menu bar.
    virtual CRect GetFloatRectForDoubleClick() const override;
    virtual BOOL OnBeforeFloat(CRect& rectFloat, int nDockMethod) override;
    virtual void EnterDragMode(BOOL bChangeHotPoint) override;
    virtual void StartDragging() override {}
    // The previous drag rectangle erased and the new one drawn on the desktop, 1-pixel edges.
    void DrawDragFrame(LPCRECT lpRectNew, LPCRECT lpRectOld);
    using CUIXControlBar::DrawDragFrame;
    // Asks the frame (UIXM_ON_PRESS_CLOSE_BUTTON) and hides the pane; it is never destroyed here.
    virtual void OnPressCloseButton() override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

    // Caption and scroll buttons.
    CUIXCaptionButton* FindCaptionButton(CPoint point) const;
    CUIXCaptionButton* FindButtonByHitCode(UINT nHit) const;
    void EnableCaptionButton(UINT nHit, BOOL bEnable);
    void RedrawCaptionButton(CUIXCaptionButton* pButton);
    void RemoveCaptionButtons();
    void RepositionScrollButtons();
    static int GetScrollButtonSize();
    void UpdateTooltipRects();
    const CArray<CUIXCaptionButton*, CUIXCaptionButton*>& GetCaptionButtons() const { return captionButtons; }
    CUIXDockingBarScrollButton* GetScrollButton(int nIndex) const { return scrollButtons[nIndex]; }

    BOOL IsActive() const { return active; }
    // Active while the focus is in the pane: the idle time's command update asks, and a pinned pane as it hides
    // (hidden, it is left out of those updates).
    void UpdateActiveState();
    BOOL HasCaption() const { return hasCaption; }
    BOOL IsResizedBySlider() const { return resizedBySlider; }
    void SetResizedBySlider(BOOL bResized) { resizedBySlider = bResized; }
    CRuntimeClass* GetTabbedControlBarRTC() const { return tabbedBarClass; }
    void SetTabbedControlBarRTC(CRuntimeClass* pRTC) { tabbedBarClass = pRTC; }
    CToolTipCtrl* GetToolTip() const { return toolTip; }

    BOOL dragPending;
    BOOL cursorSeenInside;
    int captionHeight;
    BOOL hasCaption;
    BOOL active;
    // While not empty, the non-client paint is clipped to it (one caption button repainted).
    CRect repaintClip;
    // The pane's share of its container node, in percent.
    int containerShare;
    BOOL canAutoHideAll;
    BOOL autoHideMode;
    UINT autoHideTimer;
    UINT slideTimer;
    int slideStep;
    CRect fullRect;
    BOOL sliding;
    BOOL resizedBySlider;
    BOOL lastSlideIn;
    int slideMode;
    CUIXAutoHideButton* autoHideButton;
    CUIXAutoHideToolBar* autoHideToolBar;
    CRuntimeClass* tabbedBarClass;
    HWND defaultSlider;
    HWND loadedSlider;
    UINT hotButton;
    UINT pressedButton;
    BOOL trackingCapture;

    // Class-wide settings.
    static int autoHideCheckInterval;
    static int slideInterval;
    static int slideSteps;
    static int buttonRepeatInterval;
    static int captionButtonBorder;
    static int captionMargin;
    static BOOL hideUnavailableButtons;
    static int defaultSlideMode;
    static BOOL slideAnimationOff;
    static BOOL hideInAutoHideMode;
    // The window-position menu button is hidden unless this is set; every visual manager that becomes current
    // clears it.
    static BOOL menuButtonShown;

protected:
    // A double click on a docked pane: the acting bar goes back into the multi mini frame it last floated in;
    // FALSE when that frame is gone or holds no place for it.
    BOOL ReturnToRecentMultiMiniFrame(CUIXDockingControlBar* pActing);
    // Posted to recompute and redraw the frame once after a burst of size changes.
    static constexpr UINT WM_REDRAWFRAME = 2025;
    // The kind bit of the pane's tooltip, and the timer that repeats a held scroll button.
    static constexpr UINT TOOLTIP_KIND = 0x10;
    static constexpr UINT_PTR SCROLL_REPEAT_TIMER = 6;

    CArray<CUIXCaptionButton*, CUIXCaptionButton*> captionButtons;
    CArray<CUIXDockingBarScrollButton*, CUIXDockingBarScrollButton*> scrollButtons;
    CToolTipCtrl* toolTip;

    // Lays the caption buttons out on one line of the caption of a window rectangle R (window coordinates).
    void PlaceCaptionButtons(const CRect& rectWindow, int nCaptionHeight);
    // The client rectangle shrunk by the shown scroll buttons.
    void ExcludeScrollButtons(CRect& rect) const;
    void RecalcFrame();
    // Double click and loaded layouts: back into the recent tabbed bar, the recent slider's tree or, without
    // one, at the recent frame edge.
    BOOL DockToRecentPlace(LPCRECT lpRect);
    // The tooltip and one tool per caption button (text on demand).
    void CreateCaptionButtonTips();
    // Scrolls the content by the scroll button's line (or to its end); FALSE for no shown scroll button. The
    // frame is recomputed when the scroll availability on that axis changed (always with bAlwaysRecalc).
    BOOL ScrollByButton(UINT nHit, BOOL bToEnd, BOOL bAlwaysRecalc);
    // The action of a caption button released over itself; FALSE when the pane is gone.
    BOOL OnCaptionButtonReleased(UINT nHit);
    // Whether the frame may close the pane (the library frames are asked).
    BOOL FrameAllowsClose();
    // Ctrl with the pin: every pane of the tree auto-hides at once, or every group of the strip comes back.
    void AutoHideAll();
    // The auto-hide strip that holds the pane's toolbar, NULL when there is none.
    CUIXAutoHideDockBar* GetAutoHideStrip() const;
    // The strip's window in the dock site's client coordinates; empty when there is none.
    CRect GetStripRectInSite() const;
    // One tick of a slide timer.
    void OnSlideTimer(BOOL bSlideOut);
    void KillAutoHideTimers();
    // Lays the dock site out again (the view included) and paints it, after the pane entered or left auto-hide.
    static void RelayoutDockSite(CFrameWnd* pSite);
    // Takes the tab out of its group and makes it a pane of the dock site; FALSE when it is in no tabbed bar.
    BOOL LeaveTabGroup(CFrameWnd* pSite);
    // The window whose drag Esc cancels: the pane in a drag-frame drag, a tab's tabbed bar or its mini frame,
    // the mini frame of a smart-docking move; NULL for none.
    CWnd* FindDragToCancel();
    // One mouse move of an immediate-mode drag: abandons a drag whose button went up or whose capture was
    // lost, tears the pane off beyond the drag distance. FALSE when no drag is pending (hot tracking follows).
    BOOL MoveImmediateDrag();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg void OnPaint();
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnClose();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRedrawFrame(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnNeedTipTextEx(UINT nID, NMHDR* pNMH, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};
