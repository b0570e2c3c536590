// The floating frame that holds several docking panes at once, split side by side or tabbed, in a container tree
// of its own. Every operation of the single-bar frame works here on the whole tree; panes come in at the cursor,
// from another such frame or back to their recent place, and the group docks as one. With one visible pane that
// pane lends the frame its caption; with more, the frame shows the application's name.
//   CUIXMultiMiniFrameWnd
#pragma once
#include "UIXBarContainerManager.h"
#include "UIXMiniFrameWnd.h"

class CUIXMultiMiniFrameWnd : public CUIXMiniFrameWnd
{
    DECLARE_SERIAL(CUIXMultiMiniFrameWnd)
public:
    CUIXMultiMiniFrameWnd();
    virtual ~CUIXMultiMiniFrameWnd();

    virtual BOOL CanBeDockedTo(const CUIXBaseControlBar* pDockingBar) const override;
    virtual BOOL CanBeAttached() const override;
    virtual void AddControlBar(CUIXBaseControlBar* pBar) override;
    virtual void RemoveControlBar(CUIXBaseControlBar* pBar, BOOL bDestroyIfEmpty = FALSE,
                                  BOOL bHideWhenEmpty = FALSE) override;
    virtual void ReplaceControlBar(CUIXBaseControlBar* pBarOrg, CUIXBaseControlBar* pBarReplaceWith) override;
    virtual void AdjustBarCaptions() override;
    // Docks the whole group beside the target (dock type 1), as tabs of it (2) or, without a target, at the frame
    // edge under the cursor: 0 when done, 1 when refused (tabs: 1 although the panes moved, and the frame goes).
    virtual BOOL DockFrame(int nDockType, CWnd* pTarget, int nDockMethod = 1) override;
    virtual void DockToRecentPos() override;
    virtual int GetControlBarCount() const override;
    virtual int GetVisibleBarCount() const override;
    virtual CUIXBaseControlBar* GetControlBar() const override;
    virtual CUIXBaseControlBar* GetFirstVisibleBar() const override;
    // The first visible pane, a pane hidden by the placeholder tab its own drag frame shows counted as visible (else
    // the next move would take the pane after it, which would show a placeholder of its own); else the held bar.
    virtual CUIXDockingControlBar* GetSmartDragPane() const override;
    virtual CString GetCaptionText() override;
    virtual void GetExpectedDockedRect(CWnd* pWndToDock, CPoint ptMouse, CRect& rectResult, BOOL& bDrawTab,
                                       CUIXDockingControlBar*& pTargetBar) override;
    virtual CUIXBaseControlBar* ControlBarFromPoint(CPoint point, int nSensitivity,
                                                    BOOL bCheckVisibility) const override;
    virtual void RecalcLayout() override;
    virtual void SizeToBarLayout() override {}
    // The frame's own record, then its tree of containers and the ids of its panes.
    virtual void Serialize(CArchive& ar) override;
    virtual BOOL SaveState(LPCTSTR lpszProfileName = NULL, int nIndex = -1) override;
    virtual BOOL LoadState(LPCTSTR lpszProfileName = NULL, int nIndex = -1) override;
    virtual void StoreRecentDockInfo(CUIXBaseControlBar* pBar) override;
    virtual void OnShowControlBar(CUIXBaseControlBar* pBar, BOOL bShow) override;
    virtual void CloseIfEmpty() override;
    virtual void SetRollUpTimer() override;
    virtual void KillRollUpTimer() override;
    virtual void RefreshBarFrames() override;
    virtual void ConvertToTabbedDocument() override;
    virtual void SaveRecentFloatingRect() override;
    virtual void CloseMiniFrame() override;
    virtual CUIXBaseControlBar* GetDockTargetBar(BOOL& bDocked) override;

    // The pane's recent dock information remembers the container of the tabbed bar it was a tab of.
    void StoreRecentTabRelatedInfo(CUIXDockingControlBar* pBar, CUIXDockingControlBar* pTabbedBar);
    // Re-applies a loaded layout: panes float into this frame, tabbed bars take their tabs back, empty ones go.
    virtual void SetDockState(CUIXDockManager* pDockManager);

    // Takes the panes of another multi frame: 0 when done, 1 when refused.
    virtual BOOL MergeMiniFrame(CUIXMultiMiniFrameWnd* pMiniFrame, int nDockMethod);
    // Puts the pane beside the pane under the cursor: 0 when done, 1 otherwise.
    virtual BOOL AddBarAtCursor(CUIXBaseControlBar* pBar);
    // Returns the pane to its recent place in this frame; FALSE when it has none here.
    virtual BOOL AddRecentControlBar(CUIXBaseControlBar* pBar);
    // The pane leaves the frame and docks back where it was docked last.
    virtual BOOL DockBarToRecentPos(CUIXBaseControlBar* pBar);
    virtual BOOL InsertControlBar(CUIXBaseControlBar* pBar, CUIXBaseControlBar* pTarget, BOOL bAfter);

    CUIXBarContainerManager& GetContainerManager() { return containerManager; }
    HWND GetLastFocusedBar() const { return lastFocusedBar; }
    // A pane of this frame that takes the focus records itself here.
    void SetLastFocusedBar(HWND hBar) { lastFocusedBar = hBar; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMove(int x, int y);
    afx_msg void OnSizing(UINT fwSide, LPRECT pRect);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg LRESULT OnCheckEmptyMiniFrame(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The panes of the tree in list order.
    const CObList& Panes() const { return containerManager.GetBarList(); }
    CUIXDockManager* ServingDockManager() const;
    // Drag continues on the pane that now holds the cursor (docking panes enter their drag mode).
    static void ContinueDrag(CWnd* pWnd, BOOL bChangeHotPoint);
    void MoveToRecentFloatingRect();

    CUIXBarContainerManager containerManager;
    HWND lastFocusedBar;
};
