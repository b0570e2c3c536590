// The display of the calculator keypad: the number (or "Error"), and "M" while the memory holds a value.
//   CCalculatorDisplay
#pragma once
#include "UIXToolbarButton.h"

class CUIXCalculator;

class CCalculatorDisplay : public CUIXToolbarButton
{
    DECLARE_SERIAL(CCalculatorDisplay)
public:
    explicit CCalculatorDisplay(LPCTSTR lpszText = NULL);

    virtual void OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz = TRUE,
                        BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                        BOOL bGrayDisabledButtons = TRUE) override;
    virtual void OnChangeParentWnd(CWnd* pWndParent) override;

    // The memory holds a non-zero value.
    BOOL memory;
    CUIXCalculator* owner;
};
