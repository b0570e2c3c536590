// A docking pane whose client area is a tab window holding other bars as its tabs. This first cut holds the tab
// window, adds bars to it and keeps the switch that makes the pane's caption follow the active tab.
//   CUIXBaseTabbedBar
#pragma once
#include "UIXDockingControlBar.h"

class CUIXBaseTabWnd;

class CUIXBaseTabbedBar : public CUIXDockingControlBar
{
    DECLARE_DYNAMIC(CUIXBaseTabbedBar)
public:
    CUIXBaseTabbedBar();
    virtual ~CUIXBaseTabbedBar();

    // Adds the bar as a tab labelled with its window text; FALSE without a tab window.
    virtual BOOL AddTab(CWnd* pNewBar, BOOL bVisible = TRUE, BOOL bSetActive = TRUE, BOOL bDetachable = TRUE);
    virtual CUIXBaseTabWnd* GetTabWnd() const { return tabWnd; }
    virtual BOOL IsCaptionFromActiveTab() const { return captionFromActiveTab; }
    virtual void SetCaptionFromActiveTab(BOOL bSet) { captionFromActiveTab = bSet; }
    virtual void OnActivateTab(int /*iTab*/) {}
    virtual BOOL CanRemoveWhenEmpty() const { return TRUE; }
    // Takes the bar's tab out and floats the bar at its recent floating rectangle (where it stands when it has
    // none); TRUE when it floats.
    virtual BOOL FloatTab(CWnd* pBar, int iTab, int nDockMethod, BOOL bHide);
    // The archive of the tab window inside the docking layout, and applying it once the layout is loaded.
    virtual void SerializeTabWnd(CArchive& ar);
    virtual void ApplyRestoredTabInfo(BOOL bUseTabIndexes = FALSE);

    // The pane docking made this bar: it deletes itself when its window is destroyed.
    BOOL m_bDeleteSelf;
    virtual void PostNcDestroy() override;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    // The tab window; the derived bar creates it in its own creation.
    CUIXBaseTabWnd* tabWnd;
    BOOL captionFromActiveTab;
};
