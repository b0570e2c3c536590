// The ribbon's backstage view: the full-window page area that the application button opens over the frame.
// This first cut is the window that a backstage-mode dialog finds among its ancestors: Escape closes it and
// Home gives it the focus. It covers its frame's client area from the ribbon's top downwards.
//   CUIXRibbonBackstageView
#pragma once
#include <afxwin.h>

class CUIXRibbonBar;

class CUIXRibbonBackstageView : public CWnd
{
    DECLARE_DYNAMIC(CUIXRibbonBackstageView)
public:
    // The view over the parent's client area.
    BOOL Create(CWnd* pParentWnd, UINT nID = 0);
    // The nearest ancestor of the window that is a backstage view, NULL when none.
    static CUIXRibbonBackstageView* FindAncestor(CWnd* pWnd);
    // Where the view lies in its frame's client area: from the ribbon's top down.
    CRect GetBackstageRect(CUIXRibbonBar* pRibbonBar) const;
    // A key while the view is open: Escape closes it, Home gives it the focus; FALSE for any other key.
    BOOL OnKey(UINT nChar);

protected:
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()
};
