// The state icons of one grid column: a strip of images a cell picks from by its state-icon percentage (the
// first image for the lowest quarter, and so on), drawn from the first or, reversed, from the last, at the
// cell's left or right edge. The grid owns its sets and deletes them through the virtual destructor.
//   CUIXGridDataStateIconSet
#pragma once
#include "UIXToolBarImages.h"

class CUIXGridDataStateIconSet
{
public:
    CUIXGridDataStateIconSet() = default;
    virtual ~CUIXGridDataStateIconSet() = default;

    // The image a percentage picks among nCount: nCount x percent / 100, within the strip, counted from the end
    // when reversed; -1 without images.
    static int IconIndex(int nCount, int nPercent, BOOL bReversed);

    CUIXToolBarImages images;
    BOOL reversedOrder = FALSE;
    BOOL alignRight = FALSE;
};
