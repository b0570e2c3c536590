// The tabbed pane made when one pane joins another as a tab: a base tabbed bar whose tab window is a tab strip
// below (or above) the panes. One set of class-wide settings styles the strips of every such pane, and a switch
// of the visual manager applies its docking-tab look to all of them.
//   CUIXTabbedControlBar
#pragma once
#include "UIXBaseTabbedBar.h"

#include <afxtempl.h>

class CUIXTabWnd;

class CUIXTabbedControlBar : public CUIXBaseTabbedBar
{
    DECLARE_SERIAL(CUIXTabbedControlBar)
public:
    explicit CUIXTabbedControlBar(BOOL bAutoDestroy = FALSE);
    virtual ~CUIXTabbedControlBar();

    // The tab strip's rectangle (screen), reported on the side the strip lies; the other is empty.
    void GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const override;
    BOOL IsTabLocationBottom() const override;
    // Closes the active tab, or the whole bar when it is the only visible one; the frame may refuse.
    void OnPressCloseButton() override;
    // The last tab stays: with fewer than two tabs nothing is torn off.
    BOOL TearOffTab(CWnd* pBar, int iTab, int nDockMethod, BOOL bHide) override;
    BOOL DetachControlBar(CWnd* pBar, BOOL bHide = FALSE) override;

    CUIXTabWnd* GetTabStrip() const;

    // Gives the strip of every live tabbed pane the visual manager's docking-tab look and the settings below.
    static void ApplyTabSettingsToAll();

    // Class-wide settings of the strips; the class of the strip made for each pane must be a CUIXTabWnd.
    static CRuntimeClass* m_pTabWindowClass;
    static int m_nTabWindowStyle;
    static BOOL m_bTabStripOnTop;
    static BOOL m_bAutoColorTabs;
    static CArray<COLORREF, COLORREF> m_arAutoTabColorList;
    // Every tabbed pane whose window exists, in the order they were created.
    static CList<HWND, HWND> m_lstLiveTabbedBars;

protected:
    // The strip's id among the pane's children.
    static constexpr UINT kTabStripID = 101;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
