/*
 * Maps a percentage to an image index: of four images 25 gives 1, and 100 gives 4, clamped to 3.
 */
#include "UIXGridDataStateIconSet.h"

#include <algorithm>

int CUIXGridDataStateIconSet::IconIndex(int nCount, int nPercent, BOOL bReversed)
{
    if (nCount <= 0)
        return -1;
    const int nIndex = std::min(std::max(nCount * nPercent / 100, 0), nCount - 1);
    return bReversed ? nCount - nIndex - 1 : nIndex;
}
