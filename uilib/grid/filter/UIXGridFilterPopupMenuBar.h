// The menu bar of a grid filter popup: the popup's menu items above the filter dialog, at least as wide as the
// dialog, and shrinking to nothing without items.
//   CUIXGridFilterPopupMenuBar
#pragma once
#include "UIXPopupMenuBar.h"

class CUIXGridFilterPopupMenuBar : public CUIXPopupMenuBar
{
    DECLARE_DYNCREATE(CUIXGridFilterPopupMenuBar)
public:
    virtual CSize CalcSize(BOOL bVertDock) override;
    virtual CSize GetMinimumSize() const override { return CSize(0, 0); }
};
