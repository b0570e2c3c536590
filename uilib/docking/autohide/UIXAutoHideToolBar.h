// The bar on an auto-hide strip that holds the buttons of auto-hidden panes (normally one), paints them, tracks
// the mouse over them and slides a pane out when the cursor rests on its button (or, when the dock manager says
// so, when the button is clicked). The toolbars of the panes of one former tabbed bar form a group: they overlap
// and only the active one shows its caption. It deletes itself with its window.
//   CUIXAutoHideToolBar
#pragma once
#include "UIXControlBar.h"

class CUIXAutoHideButton;
class CUIXDockingControlBar;

class CUIXAutoHideToolBar : public CUIXControlBar
{
    DECLARE_DYNCREATE(CUIXAutoHideToolBar)
public:
    CUIXAutoHideToolBar();
    virtual ~CUIXAutoHideToolBar();

    virtual CSize StretchBar(int nLength, BOOL bVert) override;
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    virtual void DoPaint(CDC* pDC) override;
    virtual BOOL AppearsInControlBarsMenu() const override { return FALSE; }
    // The toolbar deletes itself with its window, but not while it is being made: when Create fails the window
    // is gone and the caller deletes the object.
    virtual BOOL Create(LPCTSTR lpszClassName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                        DWORD dwControlBarStyle = 0, CCreateContext* pContext = NULL) override;
    virtual void SetActiveInGroup(BOOL bActive) override;

    // A button for the pane at the edge; NULL (nothing made) for a window that is not a docking pane or a button
    // class that makes no auto-hide button, or when the button refuses.
    CUIXAutoHideButton* AddAutoHideWindow(CUIXDockingControlBar* pAutoHideWnd, DWORD dwAlignment);
    // Removes and deletes the pane's button; the toolbar leaves its strip when no button is left and destroys
    // itself in any case (the caller must not use it afterwards). FALSE when no button belongs to the pane.
    BOOL RemoveAutoHideWindow(CUIXDockingControlBar* pAutoHideWnd);
    BOOL ShowAutoHideWindow(CUIXDockingControlBar* pAutoHideWnd, BOOL bShow);
    // Shown in its row while it has a visible button, hidden there when it has none.
    void UpdateVisibleState();
    void UnSetAutoHideMode(CUIXDockingControlBar* pFirstBarInGroup);
    CUIXDockingControlBar* GetFirstPane() const;
    CUIXAutoHideButton* FindButton(CUIXDockingControlBar* pPane) const;
    // The first visible button whose rectangle holds the client point.
    CUIXAutoHideButton* ButtonFromPoint(CPoint pt) const;
    int GetButtonCount() const { return (int)buttons.GetCount(); }
    const CObList& GetButtons() const { return buttons; }
    CUIXAutoHideButton* GetHighlightedButton() const { return highlightedButton; }
    BOOL IsShowPending() const { return showPending; }
    // A loaded layout gives the toolbar the visibility its record saved.
    void SetRecentVisibleState(BOOL bVisible) { recentVisible = bVisible; }

    // Class settings: the show delay (ms, the interval of timer 1) and the class buttons are made from.
    static int showDelay;
    static CRuntimeClass* buttonClass;
    static constexpr UINT_PTR SHOW_TIMER = 1;

protected:
    void KillShowTimer();
    // The parent strip (an auto-hide dock bar), NULL when the toolbar is not docked.
    CUIXDockBar* GetStrip() const;
    // Forgets and repaints the highlighted button.
    void SetHighlighted(CUIXAutoHideButton* pButton);
    BOOL ShowOnClick() const;

    CObList buttons;
    CUIXAutoHideButton* highlightedButton;
    BOOL showPending;
    UINT_PTR showTimer;
    BOOL recalcSize;
    BOOL mouseTracked;
    BOOL creating = FALSE;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnNcDestroy();
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
