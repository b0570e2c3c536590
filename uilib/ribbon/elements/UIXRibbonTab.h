// The tab of a ribbon category in the ribbon's tab row.
//   CUIXRibbonTab
#pragma once
#include "UIXBaseRibbonElement.h"

class CUIXRibbonTab : public CUIXBaseRibbonElement
{
    DECLARE_DYNCREATE(CUIXRibbonTab)
public:
    CUIXRibbonTab();
    virtual ~CUIXRibbonTab();

    // Measured and drawn by the host that lays it out.
    virtual CSize GetRegularSize(CDC* /*pDC*/) override { return rect.Size(); }
    virtual void OnDraw(CDC* /*pDC*/) override {}

    int contextColor; // 0 for an ordinary tab, 1 to 7 for the context colours
};
