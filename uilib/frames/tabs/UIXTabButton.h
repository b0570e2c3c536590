// A button of a tab window's strip (scrolling, first and last tab, tab list, close): a library button whose face
// and border the visual manager draws in the look of the tab window around it.
//   CUIXTabButton
#pragma once
#include "UIXButton.h"

class CUIXTabButton : public CUIXButton
{
public:
    void OnFillBackground(CDC* pDC, const CRect& rect) override;
    void OnDrawBorder(CDC* pDC, CRect& rect, UINT nState) override;

protected:
    afx_msg void OnEnable(BOOL bEnable);
    DECLARE_MESSAGE_MAP()
};
