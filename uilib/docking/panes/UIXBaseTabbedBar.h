// A docking pane that holds other panes as the tabs of a tab window. Panes join it when they are dropped onto
// another pane's caption or tabs, and leave it when they are torn off, closed, broken up by a double click or
// turned into tabbed documents. Every question about its tabs goes to the tab window: it keeps no list of its
// own. It creates no tab window itself: each derived bar makes its own when its window is created, and this bar
// owns it from then on.
//   CUIXBaseTabbedBar
#pragma once
#include "UIXDockingControlBar.h"

#include <afxtempl.h>

class CUIXBaseTabWnd;

class CUIXBaseTabbedBar : public CUIXDockingControlBar
{
    DECLARE_DYNAMIC(CUIXBaseTabbedBar)
public:
    explicit CUIXBaseTabbedBar(BOOL bAutoDestroy = FALSE);
    virtual ~CUIXBaseTabbedBar();

    // ---- Virtual operations, in slot order ----
    virtual CUIXBaseTabWnd* GetTabWnd() const { return m_pTabWindow; }
    virtual int GetTabsNum() const;
    virtual int GetVisibleTabsNum() const;
    virtual BOOL IsHideSingleTab() const;
    // TRUE: when the last tab goes, the bar leaves its place and destroys itself.
    virtual BOOL CanRemoveWhenEmpty() const { return TRUE; }
    // TRUE: loading the bar's state loads the state of each tab's bar too.
    virtual BOOL SavesTabBarsState() const { return TRUE; }
    // A tabbed bar given here hands its tabs over and is destroyed (FALSE); any other window becomes a tab.
    virtual BOOL AddTab(CWnd* pNewBar, BOOL bVisible = TRUE, BOOL bSetActive = TRUE, BOOL bDetachable = TRUE);
    // The tab window's answer to a tab torn off or double-clicked: the tab goes and its bar floats, or returns to
    // the place it last had; TRUE when it went somewhere.
    virtual BOOL TearOffTab(CWnd* pBar, int iTab, int nDockMethod, BOOL bHide);
    virtual BOOL DetachControlBar(CWnd* pBar, BOOL bHide = FALSE);
    // FALSE when the bar is no tab here, or when the bar's removal emptied this bar and destroyed it.
    virtual BOOL RemoveControlBar(CWnd* pBar);
    // Called as the bar goes: the references its record held to the places it lay in are given back, so a tree or
    // floating frame that waited only for it goes too, unless a pane's own record still waits there.
    void ReleaseRecentPlaces();
    // Shows or hides the bar's tab; this bar follows: shown while a tab is visible, hidden when none is.
    virtual BOOL ShowTab(CWnd* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate);
    virtual CWnd* FindBarByID(UINT uBarID);
    // NULL for an index out of range; bGetWrappedBar unwraps a wrapped window.
    virtual CWnd* FindBarByTabNumber(int nTabNum, BOOL bGetWrappedBar = FALSE);
    virtual CWnd* GetFirstVisibleTab(int& iTabNum);
    virtual void ApplyRestoredTabInfo(BOOL bUseTabIndexes = FALSE);
    // The tab window's records inside the docking layout's archive.
    virtual void SerializeTabWnd(CArchive& ar);
    // The tab count and each tab's control id, read back by ReadSiblingBarIDs.
    virtual void SaveSiblingBarIDs(CArchive& ar);
    virtual void SetCaptionFromActiveTab(BOOL bSet) { m_bCaptionFollowsTab = bSet; }
    virtual BOOL IsCaptionFromActiveTab() const { return m_bCaptionFollowsTab; }
    // Appends the tabs that are docking panes (of exactly that class when one is given); answers the tab count.
    virtual int GetBars(CObList& lstBars, CRuntimeClass* pRTCFilter = NULL);
    virtual void OnActivateTab(int /*iTab*/) {}

    // ---- Overrides ----
    void GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const override = 0;
    void Serialize(CArchive& ar) override;
    HICON GetBarIcon(BOOL bBig) override;
    BOOL CanFloat() const override;
    BOOL FloatBar(CRect rectFloat, int nDockMethod, BOOL bShow = TRUE) override;
    void AdjustLayout() override;
    BOOL LoadState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1) override;
    BOOL SaveState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1) override;
    void GetMinSize(CSize& size) const override;
    void ConvertToTabbedDocument(BOOL bActiveTabOnly = TRUE) override;
    BOOL DoDock(CUIXBaseControlBar* pTarget, LPCRECT lpRect, int nDockMethod) override;
    void StoreRecentDockInfo() override;
    void OnFocusStateChanged() override;
    // Each visible, detachable tab auto-hides as a pane of its own, the toolbars forming one group (the active
    // tab's toolbar the active one); the bar itself auto-hides with the tabs that stay.
    CUIXAutoHideToolBar* SetAutoHideMode(BOOL bMode, DWORD dwAlignment, CUIXAutoHideToolBar* pCurrAutoHideBar = NULL,
                                         BOOL bUseTimer = TRUE) override;

    // Records the ids of the tabs in tab order, as they stand before a saved state is loaded.
    void FillDefaultTabOrder();
    const CArray<int, int>& GetDefaultTabOrder() const { return m_arDefaultTabOrder; }
    // Reads what SaveSiblingBarIDs wrote, appending the ids to the list.
    static void ReadSiblingBarIDs(CArchive& ar, CList<UINT, UINT>& lstBarIDs);

    // Deletes the object once its window is gone; the pane that makes a tabbed bar for a drop sets it.
    BOOL m_bDeleteSelf;

protected:
    // A bar leaving as a tab lives on elsewhere: its window survives even a tab window that destroys the windows
    // of the tabs it removes.
    void RemoveTabKeepingWindow(int iTab, BOOL bRecalcLayout);
    // The tab's bar records its place relative to this bar, so that it can come back to it later.
    void StoreTabRelatedInfo(CWnd* pTabBar);
    // The bar of each visible, detachable tab that is a docking pane leaves the tab window, gets its caption back
    // and records its place here, last tab first; the bars come back in tab order. Answers how many tabs stay.
    int TakeOutDetachableTabs(CList<CUIXDockingControlBar*, CUIXDockingControlBar*>& lstBars);
    // The first visible tab becomes active when none is; the tab window is laid out again.
    void ActivateRemainingTab();

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnNcDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg LRESULT OnChangeActiveTab(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The tab window, made by the derived bar; owned.
    CUIXBaseTabWnd* m_pTabWindow;
    BOOL m_bCaptionFollowsTab;
    CArray<int, int> m_arDefaultTabOrder;
};
