// The small scroll button of an Outlook window: a button whose face and frame the visual manager draws as it
// draws the page buttons.
//   CUIXOutlookSrcrollButton
#pragma once
#include "UIXButton.h"

class CUIXOutlookSrcrollButton : public CUIXButton
{
public:
    // The menu glyphs of the up and down buttons of Outlook windows and panes.
    static constexpr int glyphUp = 24;
    static constexpr int glyphDown = 13;

    void OnFillBackground(CDC* pDC, const CRect& rect) override;
    void OnDrawBorder(CDC* pDC, CRect& rect, UINT nState) override;
};
