// What the looks' button, menu, bar and control drawing files share: flat fills and frames that respect glass,
// which items are menu items, which bars keep the base look and which bars draw menu lines between their items.
#pragma once
#include "UIXBaseControlBar.h"
#include "UIXDrawManager.h"
#include "UIXPopupMenuBar.h"
#include "UIXToolbarMenuButton.h"
#include "UIXVisualManager.h"

namespace uixtheme {

// A flat fill (NULL brush: none) and a one-pixel frame (-1: none): on glass through the draw manager, which keeps
// the alpha channel (the fill colour stands for the brush there), else with plain GDI.
inline void FillAndFrame(CDC* pDC, const CRect& rect, CBrush* pFill, COLORREF clrFill, COLORREF clrFrame)
{
    if (CUIXVisualManager::drawingOnGlass) {
        CUIXDrawManager(*pDC).FillAndFrameRect(rect, pFill != NULL ? clrFill : (COLORREF)-1, clrFrame);
        return;
    }
    if (pFill != NULL)
        pDC->FillRect(rect, pFill);
    if (clrFrame != (COLORREF)-1)
        pDC->Draw3dRect(rect, clrFrame, clrFrame);
}

inline void FrameRect(CDC* pDC, const CRect& rect, COLORREF color)
{
    FillAndFrame(pDC, rect, NULL, (COLORREF)-1, color);
}

// A bar on a dialog that does not follow the visual manager keeps the base look.
inline BOOL IsBarInDialogLook(const CUIXBaseControlBar* pBar)
{
    return pBar != NULL && pBar->IsDialogControl() && !pBar->IsVisualManagerMode();
}

// An item of a popup menu: a menu button placed on a popup-menu bar.
inline BOOL IsPopupMenuItem(const CUIXToolbarButton* pButton)
{
    return pButton != NULL && pButton->IsKindOf(RUNTIME_CLASS(CUIXToolbarMenuButton)) &&
           pButton->ParentWnd != NULL && pButton->ParentWnd->IsKindOf(RUNTIME_CLASS(CUIXPopupMenuBar));
}

// Popup-menu bars whose separators are menu lines: not the colour, calculator and calendar bars, and a ribbon
// panel's bar only while it shows a menu.
BOOL HasMenuLines(CUIXBaseControlBar* pBar);

// Where a menu line of such a bar runs: from beside the image column (the left edge without a gutter; past two
// image columns in a popup menu of gutter style 0) to the item's right end, or the bar's right edge when that is
// less than 50 pixels further. nMargin is the look's menu image margin.
CRect MenuLineRect(CUIXBaseControlBar* pBar, const CRect& rectItem, int nMargin);

// The colour of a pen's logical description (black when there is no pen).
COLORREF PenColor(CPen& pen);

} // namespace uixtheme
