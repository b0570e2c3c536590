// The ribbon's backstage view: the full-window page area that the application button opens over the frame.
// This first cut is the window that a backstage-mode dialog finds among its ancestors: Escape closes it and
// Home gives it the focus.
//   CUIXRibbonBackstageView
#pragma once
#include <afxwin.h>

class CUIXRibbonBackstageView : public CWnd
{
    DECLARE_DYNAMIC(CUIXRibbonBackstageView)
public:
    // The view over the parent's client area.
    BOOL Create(CWnd* pParentWnd, UINT nID = 0);
    // The nearest ancestor of the window that is a backstage view, NULL when none.
    static CUIXRibbonBackstageView* FindAncestor(CWnd* pWnd);

protected:
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()
};
