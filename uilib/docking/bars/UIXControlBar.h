// The root of every bar that can float, dock in the rows of a dock bar and be resized: toolbars and menu bars,
// docking panes, the caption bar. It moves itself by mouse (the bar itself in immediate mode), floats in a new
// mini frame and docks into a dock bar, goes back to its remembered place on a double click, offers the options
// menu, carries the borders and gripper around its content, keeps its virtual rectangle (the place and full
// length it wants) apart from its window, and saves its places in the registry.
//   CUIXControlBar
#pragma once
#include "UIXBaseControlBar.h"
#include "UIXDragFrameImpl.h"
#include "UIXRecentDockInfo.h"

class CUIXControlBar : public CUIXBaseControlBar
{
    DECLARE_DYNAMIC(CUIXControlBar)
public:
    CUIXControlBar();
    virtual ~CUIXControlBar();

    // Overrides of the base bar.
    virtual void OnRTLChanged(BOOL bIsRTL) override;
    virtual BOOL IsTabbed() const override;
    // Bars in rows keep their own size: the row shrinks and grows them.
    virtual BOOL IsResizable() const override { return FALSE; }
    virtual BOOL CanBeDocked(CUIXBaseControlBar* pDockBar) const override;
    virtual BOOL CanBeTabbedDocument() const override;
    virtual BOOL DockToBar(CUIXBaseControlBar* pTarget, LPCRECT lpRect, int nDockMethod) override;
    // Floats the bar in a new mini frame at the screen rectangle; TRUE without doing anything when the bar
    // already floats alone, cannot float, is no child window or refuses; FALSE when no mini frame can be made.
    virtual BOOL FloatBar(CRect rectFloat, int nDockMethod, BOOL bShow = TRUE) override;
    virtual void AdjustLayout() override;
    virtual CUIXMiniFrameWnd* CreateMiniFrame(CRect rectFloat) override;
    virtual void OnBeforeChangeParent(CWnd* pWndNewParent, BOOL bDelay = FALSE) override;
    virtual void OnAfterChangeParent(CWnd* pWndOldParent) override;
    virtual BOOL LoadState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1) override;
    virtual BOOL SaveState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1) override;
    virtual void UndockBar(BOOL bDelay = FALSE) override;
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

    // New operations, in the order derived bars override them.
    virtual BOOL IsDragMode() const { return dragMode; }
    virtual void GetMinSize(CSize& size) const { size = minSize; }
    // Room left between two bars of a dock row (10 for every bar).
    virtual int GetBarGap() const;
    // -1: resizing is free.
    virtual int GetResizeStep() const { return -1; }
    // How much longer the bar may grow (up to its virtual length) and how much shorter it may get.
    virtual int GetAvailableExpandSize() const;
    virtual int GetAvailableStretchSize() const;
    virtual BOOL DoesAllowSiblingBars() const { return !exclusiveRowMode; }
    virtual void CopyControlBarState(CUIXControlBar* pOrgBar);
    // TRUE: the bar is listed in the frame's menu of bars.
    virtual BOOL AppearsInControlBarsMenu() const { return TRUE; }
    virtual void SetBarText(LPCTSTR lpszText);
    virtual void SetActiveInGroup(BOOL bActive) { activeInGroup = bActive; }
    virtual void SetExclusiveRowMode(BOOL bExclusive) { exclusiveRowMode = bExclusive; }
    virtual BOOL GetExclusiveRowMode() const { return exclusiveRowMode; }
    // Makes the dock bar the bar's parent and takes its side.
    virtual void AttachToDockBar(CUIXDockBar* pDockBar, int nDockMethod);
    // Docks into the target at the cursor, the mouse drag going on there: a toolbar into a dock bar at its
    // window rectangle, a pane beside the target pane (or at the frame's edge without one).
    virtual BOOL DockToBarDirect(CUIXBaseControlBar* pTarget);
    // The size the bar's content needs; (0, 0) here.
    virtual CSize CalcSize(BOOL bVertDock);
    virtual CSize ResizeToRect(const CRect& rectNew, BOOL bNoMinimum = FALSE, HDWP hdwp = NULL);
    // Moves the end edge along the bar by the offset, limited by the two sizes above; the offset applied.
    virtual int StretchBy(int nOffset, HDWP hdwp = NULL);
    virtual CUIXBaseControlBar* DockAtCursor(BOOL& bDocked);
    // TRUE when the bar should change state now: leave its dock bar, or dock into the dock bar returned.
    virtual BOOL CheckDockingState(int nSensitivity, CUIXDockBar*& pDockBar);

    // The cursor (screen) read once for the mouse message being handled: while a scope lives, the docking
    // checks, floating and row placements of its drag step take its point instead of reading the cursor again
    // (under Wine each read is a round trip to the window server). A scope opened inside another takes the
    // outer one's point.
    class CursorOfMessage
    {
    public:
        CursorOfMessage();
        ~CursorOfMessage();
        const CPoint point;

    private:
        CursorOfMessage(const CursorOfMessage&) = delete;
        CursorOfMessage& operator=(const CursorOfMessage&) = delete;
        const CursorOfMessage* m_pOuter;
    };
    // The point of the innermost scope, or the cursor read now when no scope lives.
    static CPoint GetCursorOfMessage();
    virtual void DockToRecentPos(CUIXDockManager* pDockManager);
    virtual void CancelDragMode();
    virtual BOOL OnBeforeFloat(CRect& /*rectFloat*/, int /*nDockMethod*/) { return TRUE; }
    virtual void OnAfterFloat();
    virtual BOOL Create(LPCTSTR lpszClassName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                        DWORD dwControlBarStyle = 0, CCreateContext* pContext = NULL);
    virtual BOOL CreateEx(DWORD dwStyleEx, LPCTSTR lpszClassName, DWORD dwStyle, const RECT& rect,
                          CWnd* pParentWnd, UINT nID, DWORD dwControlBarStyle = 0,
                          CCreateContext* pContext = NULL);
    using CUIXBaseControlBar::CreateEx;
    virtual CSize CalcRectChange(const CRect& rect) const;
    // Resizes the window to its fixed layout size at once.
    virtual void AdjustSizeImmediate(BOOL bRecalcLayout = TRUE);
    virtual void ToggleAutoHide() {}
    virtual void OnPressCloseButton();
    virtual void ConvertToTabbedDocument(BOOL /*bActivate*/ = TRUE) {}
    // The options menu at the screen point; FALSE when none is shown.
    virtual BOOL ShowOptionsMenu(CPoint point);
    virtual BOOL OnBeforeShowOptionsMenu(CMenu& /*menu*/) { return TRUE; }
    virtual BOOL OnAfterShowOptionsMenu(int /*nCommand*/) { return TRUE; }
    virtual BOOL GetOptionsMenuText(UINT nStringID, CString& strText);
    virtual void StartDragging() { EnterDragMode(FALSE); }
    virtual void DrawDragFrame() {}
    virtual BOOL OnBeforeDock(CUIXBaseControlBar*& pTarget, LPCRECT lpRect, int nDockMethod);
    virtual void OnAfterDock(CUIXBaseControlBar* /*pTarget*/, LPCRECT /*lpRect*/, int /*nDockMethod*/) {}
    virtual void OnBeforeStretch(int& /*nOffset*/) {}
    virtual void OnAfterStretch(int /*nOffset*/) {}
    virtual void ChangeParent(CWnd* pWndNewParent, int nDockMethod);
    virtual void SetDragMode(BOOL bOnOff) { dragMode = bOnOff; }
    // Docks into the dock bar (the target); FALSE for a target that is no dock bar.
    virtual BOOL DoDock(CUIXBaseControlBar* pTarget, LPCRECT lpRect, int nDockMethod);
    virtual void EnterDragMode(BOOL bChangeHotPoint);
    virtual void StoreRecentDockInfo();

    // Stores the four borders and whether the non-client area shows the parent's background.
    void SetBorders(int cxLeft = 0, int cyTop = 0, int cxRight = 0, int cyBottom = 0, BOOL bTransparent = FALSE);
    void SetBorders(LPCRECT lpRect, BOOL bTransparent = FALSE);
    // Shrinks the rectangle by the border lines of a docked bar, the borders (turned with a vertical bar) and,
    // for a bar with a gripper that does not float, by the gripper.
    void CalcInsideRect(CRect& rect, BOOL bHorz) const;

    // The virtual rectangle: from the window rectangle with the fixed layout size (or the given size).
    void UpdateVirtualRect();
    void UpdateVirtualRect(CSize sizeNew);
    void OffsetVirtualRect(int dx, int dy);
    // The virtual rectangle in screen coordinates.
    void GetVirtualRect(CRect& rect) const;
    // Moves the bar across its dock bar by the offset (x for a left or right side, y for top or bottom).
    void MoveByAlignment(DWORD dwAlignment, int nOffset);
    // Whether the rectangle (screen coordinates, or the dock bar's client coordinates) starts before the bar
    // along its dock bar; TRUE for a bar in no dock bar.
    BOOL IsLeftOf(CRect rect, BOOL bScreen = TRUE) const;
    // The dock-site record's rectangle becomes the window rectangle in the dock bar's (or dock site's) client
    // coordinates.
    void StoreRecentDockedRect();

    // The outline that follows a drag in drag-frame mode.
    CUIXDragFrameImpl& GetDragFrame() { return dragFrame; }
    BOOL IsDragFrameMode() const
    {
        return (GetDockingMode() & (UIX_DOCKMODE_IMMEDIATE | UIX_DOCKMODE_STANDARD)) == UIX_DOCKMODE_STANDARD;
    }
    // The cursor in the bar's client coordinates when a drag began.
    CPoint GetDragHotPoint() const { return dragHotPoint; }
    void SetDragHotPoint(CPoint point) { dragHotPoint = point; }
    // Where the bar was docked last: its row index and its rectangle in dock-bar client coordinates.
    int GetRecentRowIndex() const { return recentDockInfo.recentRowIndex; }
    void SetRecentRowIndex(int nIndex) { recentDockInfo.recentRowIndex = nIndex; }
    CRect GetRecentDockedRect() const { return recentDockInfo.dockedInfo.rect; }
    void SetRecentDockedRect(const CRect& rect) { recentDockInfo.dockedInfo.rect = rect; }
    CRect GetRecentFloatingRect() const { return recentDockInfo.recentFloatingRect; }
    void SetRecentFloatingRect(const CRect& rect) { recentDockInfo.recentFloatingRect = rect; }
    // Whether the recent floating rectangle comes from a float (or a saved layout), not from creation.
    BOOL HasRecentFloatingRect() const { return recentDockInfo.recentFloatingRect != creationFloatingRect; }
    // Where a double click floats the bar (screen): its recent floating rectangle.
    virtual CRect GetFloatRectForDoubleClick() const { return recentDockInfo.recentFloatingRect; }
    CUIXRecentDockInfo& GetRecentDockInfo() { return recentDockInfo; }
    UINT GetControlID() const { return controlID; }
    HWND GetPendingMiniFrame() const { return pendingMiniFrame; }
    BOOL IsCaptured() const { return captured; }
    int GetPinState() const { return pinState; }
    void SetPinState(int nState) { pinState = nState; }
    BOOL IsRecentFloating() const { return recentFloating; }
    BOOL IsFirstInGroup() const { return firstInGroup; }
    BOOL IsLastInGroup() const { return lastInGroup; }
    BOOL IsActiveInGroup() const { return activeInGroup; }
    void SetFirstInGroup(BOOL bFirst) { firstInGroup = bFirst; }
    void SetLastInGroup(BOOL bLast) { lastInGroup = bLast; }
    void SetMinSize(const CSize& size) { minSize = size; }

    int leftBorder;
    int rightBorder;
    int topBorder;
    int bottomBorder;
    // The non-client area shows the parent's background instead of border and bar background.
    BOOL transparent;
    // The most recently used width of a toolbar when it wraps.
    int MRUWidth;
    // The run-time class of the mini frame made for floating.
    CRuntimeClass* miniFrameClass;

    // Options-menu entries that do not apply are removed instead of disabled.
    static BOOL m_bHideDisabledMenuItems;

protected:
    // The drag ends: capture released, the mini frame the bar left during the drag destroyed (bKeepPending: it
    // stays for the mini frame that carries on).
    void EndDrag(BOOL bKeepPending);
    void DestroyPendingMiniFrame();
    // The release that ends a drag-frame drag: the outline goes, and the bar docks at the cursor or floats at
    // the outline.
    void EndDragFrameDrag();
    // Moves the new mini frame so that the grabbed point of the bar lies under the cursor again.
    void PutUnderCursor(CUIXMiniFrameWnd* pMiniFrame, CPoint ptCursor);
    BOOL IsImmediateMode() const { return (GetDockingMode() & UIX_DOCKMODE_IMMEDIATE) != 0; }
    // The options menu's command, run.
    BOOL RunOptionsCommand(int nCommand);
    // The options menu's Floating for tabbed panes: the active tab leaves its tabbed bar and floats; FALSE when
    // there is no tab to detach.
    BOOL FloatActiveTab();

    BOOL firstInGroup;
    BOOL lastInGroup;
    BOOL activeInGroup;
    // Parent client coordinates.
    CRect virtualRect;
    // Screen coordinates.
    CRect dragRect;
    BOOL captured;
    UINT controlID;
    CPoint dragHotPoint;
    BOOL dragCancelled;
    BOOL dragMode;
    // The previous cursor position of an immediate-mode drag (screen).
    CPoint lastCursor;
    CUIXDragFrameImpl dragFrame;
    static const CursorOfMessage* currentCursorOfMessage;
    HWND pendingMiniFrame;
    BOOL exclusiveRowMode;
    int pinState;
    CSize minSize;
    CUIXRecentDockInfo recentDockInfo;
    // The recent floating rectangle creation left.
    CRect creationFloatingRect;
    CRect recentDockedRectLoaded;
    BOOL recentFloating;
    BOOL forwardedToMiniFrame;

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnNcDestroy();
    DECLARE_MESSAGE_MAP()

private:
    int BarLength(const CRect& rect) const { return IsHorizontal() ? rect.Width() : rect.Height(); }
};
