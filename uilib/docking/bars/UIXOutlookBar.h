// The Outlook-style navigation bar: a tabbed docking pane whose tab window is an Outlook window of large page
// buttons. This first cut is what the property sheet's pane look needs: creation, the tab window, the
// column-and-toolbar switch, the font and the hooks the Outlook window calls.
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

    virtual BOOL Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, UINT nID, DWORD dwStyle,
                        DWORD dwControlBarStyle = 0, CCreateContext* pContext = NULL);
    // The name given at creation (the window text follows the active page in the column look).
    void GetBarNameText(CString& strName) const override { strName = barName; }
    // In the column-and-toolbar look the caption names the active page.
    BOOL IsCaptionFromActiveTab() const override
    {
        return mode2003 ? TRUE : CUIXBaseTabbedBar::IsCaptionFromActiveTab();
    }
    // Fills the default page order with the tab ids of the current tabs.
    void DefaultPageOrder();

    // ---- What the Outlook window calls ----
    virtual void OnScroll(BOOL /*bDown*/) {}
    virtual BOOL OnBeforeAnimation(int /*iPage*/) { return TRUE; }
    virtual void OnAfterAnimation(int /*iPage*/) {}

    // The Outlook window made with the bar's window.
    CUIXOutlookWnd& GetOutlookWnd() { return *static_cast<CUIXOutlookWnd*>(m_pTabWindow); }
    // A floating bar takes tabs on its page buttons; a fixed one on the whole of it.
    void GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const override;

    // The column-and-toolbar look of the Outlook window; FALSE from construction.
    BOOL mode2003;
    // NULL: the library font.
    HFONT font;
    CArray<int, int> defaultPageOrder;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()

    CString barName;
};
