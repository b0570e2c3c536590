// The Outlook-style navigation bar: a tabbed docking pane whose tab window is an Outlook window of large page
// buttons. Pages of buttons the bar made itself (ids from 0xF000) are kept with its state and made again when the
// state is loaded; the bar decides which bars may join it and keeps a name of its own for the menu of bars.
//   CUIXOutlookBar
#pragma once
#include "UIXBaseTabbedBar.h"
#include "UIXOutlookWnd.h"

#include <afxtempl.h>

class CUIXOutlookBar : public CUIXBaseTabbedBar
{
    DECLARE_SERIAL(CUIXOutlookBar)
public:
    CUIXOutlookBar();
    virtual ~CUIXOutlookBar();

    // ---- New virtual operations, in slot order ----
    // One of the Outlook window's scroll buttons was pressed (TRUE: the lower one); nothing here.
    virtual void ScrollPageButtons(BOOL /*bDown*/) {}
    // Without the resize bit the bar is only listed with its frame's dock manager, not docked.
    virtual BOOL Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, UINT nID, DWORD dwStyle,
                        DWORD dwControlBarStyle = 0, CCreateContext* pContext = NULL);
    // Asked before the Outlook window animates a switch to the page; FALSE switches at once.
    virtual BOOL CanAnimatePageSwitch(int /*iPage*/) { return TRUE; }
    virtual void OnPageSwitchAnimated(int /*iPage*/) {}

    // ---- Overrides ----
    // The name given at creation (the window text follows the active page in the column look).
    void GetBarNameText(CString& strName) const override { strName = barName; }
    BOOL AllowsInsertBefore() const override { return FALSE; }
    BOOL CanAcceptBar(const CUIXBaseControlBar* pBar) const override;
    BOOL LoadState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1) override;
    // FALSE when the pages could not be written to the registry.
    BOOL SaveState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1) override;
    // A floating bar takes tabs on its page buttons; a fixed one on the whole of it.
    void GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const override;
    // A fixed bar never lets a dragged bar dock beside it.
    int GetDockingStatus(CPoint point, int nSensitivity) override;
    // A fixed bar stays when its last page goes.
    BOOL CanRemoveWhenEmpty() const override { return CanFloat(); }
    // The last page stays.
    BOOL TearOffTab(CWnd* pBar, int iTab, int nDockMethod, BOOL bHide) override;
    // In the column-and-toolbar look the caption names the active page.
    BOOL IsCaptionFromActiveTab() const override
    {
        return mode2003 ? TRUE : CUIXBaseTabbedBar::IsCaptionFromActiveTab();
    }

    // Fills the default page order with the tab ids of the current tabs.
    void DefaultPageOrder();
    // The Outlook window made with the bar's window.
    CUIXOutlookWnd& GetOutlookWnd() { return *static_cast<CUIXOutlookWnd*>(m_pTabWindow); }
    // The pages of buttons the bar made while loading its state; owned.
    const CObList& GetCustomPages() const { return m_lstCustomPages; }

    // The first id of the pages of buttons the bar makes itself.
    static const UINT m_nFirstCustomPageID = 0xF000;
    enum { m_nCustomPageIDs = 256 };
    // Which custom page ids were made again from a saved state.
    static BOOL m_arCustomPageLoaded[m_nCustomPageIDs];

    // The column-and-toolbar look of the Outlook window; FALSE from construction.
    BOOL mode2003;
    // NULL: the library font.
    HFONT font;
    CArray<int, int> defaultPageOrder;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnNcDestroy();
    DECLARE_MESSAGE_MAP()

    // Key of the custom pages' value (the letter s follows the path when a second id is given).
    CString CustomPagesKey(LPCTSTR lpszProfileName, int nIndex, UINT uiID) const;
    void DeleteCustomPages();
    // The custom-pages record: each page made again as a tab (loading its own state) or written.
    void LoadCustomPages(CArchive& ar, LPCTSTR lpszProfileName);
    void StoreCustomPages(CArchive& ar);
    friend class CUIXOutlookCustomPagesRecord;

    CObList m_lstCustomPages;
    CString barName;
};
