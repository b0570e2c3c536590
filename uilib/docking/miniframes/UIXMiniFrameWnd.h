// The small floating window that holds one undocked bar. It is a plain popup window that draws its own caption
// and borders, hosts a row of caption buttons with tooltips, gives its bar the whole client area, keeps itself on
// the work area and moves the bar back onto the frame when it is dragged there (moving, hover docking, double
// click and Esc), maximizes, rolls up to its caption and casts an optional drop shadow.
//   CUIXMiniFrameWnd
#pragma once
#include <afxwin.h>
#include <afxtempl.h>

#include "UIXDragFrameImpl.h"

class CUIXBaseControlBar;
class CUIXCaptionButton;
class CUIXDockManager;
class CUIXDockingControlBar;
class CUIXPopupMenu;
class CUIXShadowManager;

// Caption button flags of SetCaptionButtons.
enum UIXMiniFrameButtons : DWORD
{
    UIX_CAPTION_BTN_PIN = 0x01,
    UIX_CAPTION_BTN_CLOSE = 0x02,
    UIX_CAPTION_BTN_AUTOHIDE = 0x04,
    UIX_CAPTION_BTN_MAXIMIZE = 0x08,
    UIX_CAPTION_BTN_MENU = 0x10
};

// Hit codes of the mini frame's caption buttons (the pin and hit code 8 share the system's numbers).
enum UIXMiniFrameHitCode : UINT
{
    UIX_MF_HTPIN = 9,
    UIX_MF_HTAUTOHIDE = 8,
    UIX_MF_HTCLOSE = 20,
    UIX_MF_HTMENU = 25,
    UIX_MF_HTMAXIMIZE = 26,
    UIX_MF_HTRESTORE = 27
};

class CUIXMiniFrameWnd : public CWnd
{
    DECLARE_SERIAL(CUIXMiniFrameWnd)
public:
    CUIXMiniFrameWnd();
    virtual ~CUIXMiniFrameWnd();

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

    virtual BOOL CanBeDockedTo(const CUIXBaseControlBar* pDockingBar) const;
    virtual BOOL ShouldRollDown() const;
    virtual BOOL ShouldRollUp() const;
    virtual int GetCaptionHeight() const { return captionHeight; }
    virtual BOOL CanBeAttached() const;
    // Takes the bar in (it is already the frame's child): its text and icons become the frame's, it joins the
    // floating-bar registry and sets the caption buttons.
    virtual void AddControlBar(CUIXBaseControlBar* pBar);
    // Lets the bar go; an empty frame is destroyed at once (bDestroyIfEmpty) or when the check posted to it
    // finds it still empty (hidden instead with bHideWhenEmpty).
    virtual void RemoveControlBar(CUIXBaseControlBar* pBar, BOOL bDestroyIfEmpty = FALSE, BOOL bHideWhenEmpty = FALSE);
    virtual void ReplaceControlBar(CUIXBaseControlBar* pBarOrg, CUIXBaseControlBar* pBarReplaceWith);
    // Docks the held bar where the pending status and target say (immediate mode), or where the cursor is
    // (outline and smart modes); the bar it docked to, else NULL or the held pane.
    virtual CUIXBaseControlBar* DockOnDragEnd(BOOL& bDocked);
    virtual void AdjustBarCaptions() {}
    virtual void SetCaptionButtons(DWORD dwButtons);
    // Docks the held bar into the target (status 1) or onto it as a tab (2); TRUE when nothing docked and the
    // frame keeps moving.
    virtual BOOL DockFrame(int nStatus, CWnd* pTarget, int nDockMethod = 1);
    virtual void OffsetFrame(CWnd* pBar, int dx, int dy);
    // Puts the held bar back where it was docked last.
    virtual void DockToRecentPos();
    virtual BOOL IsDockingAllowed() const;
    virtual int GetControlBarCount() const;
    virtual int GetVisibleBarCount() const;
    // The held bar, looked up from its window handle: a destroyed bar reads as none.
    virtual CUIXBaseControlBar* GetControlBar() const;
    virtual CUIXBaseControlBar* GetFirstVisibleBar() const;
    // The pane whose drag frame shows a smart drag's feedback and keeps the target it showed for the drop: the held
    // pane here; the same pane from the first move to the drop, though the placeholder tab it shows hides it.
    virtual CUIXDockingControlBar* GetSmartDragPane() const;
    // A smart drag ended without a drop (Escape, a cancel): takes the feedback of the pane that carried it away.
    void EndSmartDragFeedback();
    virtual DWORD GetDockingMode() const;
    // The window takes the size that puts the bar's fixed layout in its client area.
    virtual void SizeToContent();
    virtual CString GetCaptionText();
    // 3 pixels on every side for a toolbar (or nothing held yet), 4 for any other bar.
    virtual void CalcBorderSize(CRect& rectBorderSize) const;
    // Where the dragged window would dock in this frame at the point.
    virtual void GetExpectedDockedRect(CWnd* /*pWndToDock*/, CPoint /*ptMouse*/, CRect& rectResult, BOOL& bDrawTab,
                                       CUIXDockingControlBar*& pTargetBar)
    {
        rectResult.SetRectEmpty();
        bDrawTab = FALSE;
        pTargetBar = NULL;
    }
    // The held bar when the screen point lies in it (widened by the sensitivity); NULL otherwise.
    virtual CUIXBaseControlBar* ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bCheckVisibility) const;
    // Window coordinates: (border.left, border.top, width - border.right, border.top + caption height).
    virtual void GetCaptionRect(CRect& rectCaption) const;
    // The bar covers the client area.
    virtual void RecalcLayout();
    // The bar lays itself out, then the frame takes its size.
    virtual void SizeToBarLayout();
    // The held bar's state; a maximized frame is restored first.
    virtual BOOL SaveState(LPCTSTR lpszProfileName = NULL, int nIndex = -1);
    virtual BOOL LoadState(LPCTSTR lpszProfileName = NULL, int nIndex = -1);
    virtual void StoreRecentDockInfo(CUIXBaseControlBar* /*pBar*/) {}
    virtual void StoreRecentTabRelatedInfo() {}
    virtual void OnShowControlBar(CUIXBaseControlBar* /*pBar*/, BOOL /*bShow*/) {}
    // The hit code at the screen point; the caption answers HTCLIENT (or HTCAPTION when asked to detect it).
    virtual LRESULT HitTest(CPoint point, BOOL bDetectCaption);
    // Forgets the held bar when it has no window, no control id and is no tabbed bar with tabs.
    virtual void CloseIfEmpty();
    virtual void SetRollUpTimer();
    virtual void KillRollUpTimer();
    virtual void RefreshBarFrames() {}
    virtual void ConvertToTabbedDocument();
    virtual BOOL Create(LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                        CCreateContext* pContext = NULL);
    // Creates the popup window owned by the parent frame and joins its dock manager; FALSE (with no window
    // left) when the window cannot be made, the parent is no frame or no dock manager serves it.
    virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                          CCreateContext* pContext = NULL);
    using CWnd::CreateEx;
    // Tells the held bar that a drag starts or ends; at the end the outline windows go.
    virtual void SetDragMode(BOOL bStart);
    // Takes the mouse for a move from the cursor's place (tracking window: an outline window the drag keeps).
    virtual void EnterDragMode(HWND hWndTracking = NULL);
    virtual void DrawBorders(CDC* pDC);
    virtual void DrawCaptionButtons(CDC* pDC);
    virtual void SaveRecentFloatingRect();
    virtual BOOL CanCloseMiniFrame();
    // Hides the frame with its bar.
    virtual void CloseMiniFrame();
    virtual void OnPressButtons(UINT nHit);
    virtual CUIXBaseControlBar* GetDockTargetBar(BOOL& bDocked);
    virtual void AddButton(UINT nHit);
    virtual void TrackCaptionButtons(CPoint point);
    virtual void StopCaptionButtonsTracking();
    virtual void GetMinTrackSize(CSize sizeBarMin, MINMAXINFO* pMMI);
    virtual void CheckRollState();
    virtual void RecalcCaptionHeight();

    // Caption buttons.
    CUIXCaptionButton* FindButton(UINT nHit) const;
    CUIXCaptionButton* FindButton(CPoint point) const;
    void RemoveAllCaptionButtons();
    void ArrangeCaptionButtons();
    void UpdateTooltips();
    void RedrawCaptionButton(CUIXCaptionButton* pButton);
    int GetCaptionButtonTotalWidth() const;
    const CObList& GetCaptionButtons() const { return captionButtons; }
    DWORD GetCaptionButtonFlags() const { return captionButtonFlags; }
    CToolTipCtrl* GetToolTip() const { return toolTip; }
    int GetHotButton() const { return hotButton; }
    int GetPressedButton() const { return pressedButton; }

    // Maximize and restore (the restore button, hit code 27, marks a maximized frame).
    void Maximize();
    void Restore();
    BOOL IsMaximized() const { return FindButton(UIX_MF_HTRESTORE) != NULL; }
    BOOL IsRolledUp() const { return rolledUp; }
    BOOL IsPinned() const { return pinned; }
    void SetPinned(BOOL bPinned) { pinned = bPinned; }
    BOOL IsActive() const { return active; }
    BOOL HoldsToolBar() const { return holdsToolBar; }
    CUIXShadowManager* GetShadow() const { return shadow; }

    // The window the mini frame was created for (its owner while it floats).
    HWND GetParentWndHandle() const { return parentWnd; }
    void SetParentWndHandle(HWND hParentWnd) { parentWnd = hParentWnd; }
    CUIXDockManager* GetDockManager() const { return dockManager; }
    // The dock manager the frame joins when its window is created; NULL: the one of its parent frame.
    void SetDockManager(CUIXDockManager* pDockManager) { dockManager = pDockManager; }
    // The explicit dock manager, else the one found from this window.
    CUIXDockManager* FindDockManager() const;

    BOOL IsMoving() const { return moving; }
    // The cursor position the next move is measured from (screen).
    void SetDragOrigin(CPoint point) { dragFrame.lastPoint = point; }
    // The outline of a move in drag-frame mode, and its start point and rectangle in every mode.
    CUIXDragFrameImpl& GetDragFrame() { return dragFrame; }
    // The outline follows the cursor at once, even before the drag distance was passed (a tab just torn off
    // into this frame).
    void MoveDragFrame() { dragFrame.UpdateDragFrame(TRUE); }
    // The hover timer (4) that lets a resting cursor dock the bar; the dock manager starts and stops it.
    void SetDockingTimer(UINT nPeriod);
    void KillDockingTimer();
    BOOL IsDockingTimerRunning() const { return dockingTimer != 0; }
    BOOL IsRollUpTimerRunning() const { return rollUpTimer != 0; }
    void SetRecentFloatingRect(const CRect& rect) { recentFloatingRect = rect; }
    CRect GetRecentFloatingRect() const { return recentFloatingRect; }
    int GetPinState() const { return pinned; }
    void SetPinState(int nState) { pinned = nState != 0; }

    // Follows the mouse with a toolbar torn off the menu until the button goes up (TRUE) or the tear-off is
    // cancelled by Esc or the right button (FALSE: the bar is destroyed).
    BOOL MoveTearOffFrame(CUIXPopupMenu* pMenu);

    // The registry of floating bars by control id: a bar that enters a mini frame joins it (the tabs of a
    // floating tabbed bar without an id under their own ids) and leaves it when it leaves the frame or its window
    // goes. FALSE for a bar without an id that is no tabbed bar.
    static BOOL AddRemoveFloatingBar(CUIXBaseControlBar* pBar, BOOL bAdd);
    // The registered bars (the filter is the exact class; expanded tabbed bars give their tabs), and the one with
    // the id; a bar that floats no more reads as none.
    static void GetFloatingBars(CObList& lstBars, CRuntimeClass* pRTCFilter, BOOL bExpandTabbed = FALSE);
    static CUIXBaseControlBar* FindFloatingBarByID(UINT nID);

    // The frame's record in the docking layout: style, rectangle (before maximize and roll-up), visibility, the
    // held bar's id, caption buttons and pin, every field 32 bits wide. A loaded frame is created at once and
    // holds no bar until SetDockState gives it back the bar with the stored id.
    virtual void Serialize(CArchive& ar) override;
    virtual void SetDockState(CUIXDockManager* pDockManager);
    UINT GetBarIdFromArchive() const { return barIdFromArchive; }
    // The parent of the frames an archive creates; the dock manager sets it before it reads each one.
    static CWnd* loadingParent;

    // The next mouse move of a drag is ignored (the drag was handed over from the bar in the same step).
    BOOL skipNextMouseMove;
    // What DockFrame asked DockOnDragEnd to do: 0 nothing, 1 dock into the pending target, 2 attach to it as a
    // tab. The base look colours the border by it (1 dark red, 2 dark blue).
    int pendingDockStatus;

    // Class-wide: the roll-up check period (ms), the gap between caption buttons and the margin of their row.
    static UINT rollUpPeriod;
    static int buttonGap;
    static int buttonMargin;
    // Set when system colours change; mini frames rebuild their colours when they see it.
    static BOOL sysColorsChanged;
    static void MarkSysColorsChanged() { sysColorsChanged = TRUE; }
    // Redraws every mini frame window, frame included.
    static void RedrawAll();
    // TRUE for a mini frame, with the window it floats for (NULL when that has no permanent window object): a
    // walk up to the owning frame passes through it to there.
    static BOOL FindFloatingOwner(CWnd* pWnd, CWnd*& pOwner);
    // The windows of all mini frames: one adds itself when its window is created and removes itself when it is
    // destroyed.
    static CList<HWND, HWND> allMiniFrames;

protected:
    virtual void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnNcDestroy();
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSizing(UINT fwSide, LPRECT pRect);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnClose();
    afx_msg void OnExitSizeMove();
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFloatStatus(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnNeedTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCheckEmptyMiniFrame(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMoving(UINT fwSide, LPRECT pRect);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnCancelMode();
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

    // The shadow goes and comes back at the frame's new look.
    void CreateShadow();
    void DeleteShadow();
    void UpdateShadowColor();
    void RebuildToolTipTools(BOOL bForce);
    void UpdateToolTipRects();
    // The frame's parent frame moves it: TRUE when nothing docked and the frame keeps moving.
    BOOL NotifyMove();
    // Capture released, moving cleared and the drag mode ended.
    void EndMove();
    // The end of a smart move: TRUE when the pane was dropped to become a tabbed document.
    BOOL DropAsTabbedDocument(CUIXDockManager* pManager);
    // The outline of a drag-frame move goes from the screen; the drag frame keeps the target it showed last.
    void EndDragOutline();
    // The outline of a drag-frame move goes from the screen and the drag frame is ready for the next move.
    void EraseDragFrame();
    // The cursor moved while the frame holds the mouse.
    void MoveWithCursor(CPoint ptCursor);
    void SetActiveLook(BOOL bActive);
    // Moves the rectangle onto the work area; during a move the work area of the monitor the move started on is
    // known already.
    void AdjustToWorkArea(CRect& rect, const CRect* pMargins) const;

    BOOL active;
    int captionHeight;
    CObList captionButtons;
    DWORD captionButtonFlags;
    CToolTipCtrl* toolTip;
    CUIXBaseControlBar* pendingTarget;
    HWND heldBar;
    BOOL moving;
    BOOL moveStarted;
    CPoint lastCursor;
    int minWidth;
    int minHeight;
    int pressedButton;
    int hotButton;
    CRect buttonRepaintRect;
    CRect rectBeforeMaximize;
    UINT_PTR dockingTimer;
    UINT_PTR rollUpTimer;
    BOOL rolledUp;
    int heightBeforeRollUp;
    BOOL pinned;
    // The drag's start point and the rectangle the frame would take (screen), and the outline in drag-frame mode.
    CUIXDragFrameImpl dragFrame;
    // The monitor and work area under the cursor when the move started (screen).
    CRect moveMonitor;
    CRect moveWorkArea;
    BOOL hideWhenEmpty;
    HWND parentWnd;
    HWND trackingWnd;
    HWND focusToRestore;
    BOOL holdsToolBar;
    CUIXDockManager* dockManager;
    UINT barIdFromArchive;
    // The caption buttons a loaded record asks for, given to the frame when it takes its bar back.
    DWORD captionButtonsFromArchive = 0;
    CRect recentFloatingRect;
    CUIXShadowManager* shadow;
    // The window goes without the object (a failed creation: the creator deletes it).
    BOOL keepObject;
};
