// A library property page. This first cut answers whether the page uses the visual manager's look, which its
// child controls inherit.
//   CUIXPropertyPage
#pragma once
#include <afxdlgs.h>

class CUIXPropertyPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CUIXPropertyPage)
public:
    explicit CUIXPropertyPage(UINT nIDTemplate = 0, UINT nIDCaption = 0);

    virtual BOOL IsVisualManagerStyle() const { return visualManagerStyle; }
    // TRUE when the window is a library page, with its look: what a library control inherits from its parent.
    static BOOL QueryVisualManagerLook(CWnd* pWnd, BOOL& bLook);

    BOOL visualManagerStyle;
};
