// The ribbon panel as a gallery's drop-down: menu items above and below a grid of icons with group captions, the
// grid's scroll bar and scrolling, the size the drop-down wants, and its painting.
#include "UIXRibbonPanel.h"

#include "UIXGlobalData.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonGallery.h"
#include "UIXRibbonLabel.h"
#include "UIXRibbonPaletteIcon.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXRibbonUndoButton.h"
#include "UIXToolBar.h"
#include "UIXVisualManager.h"

#include <algorithm>

namespace {

// Room kept between the grid and the menu items above and below it.
constexpr int kGalleryItemsGap = 4;
// The height a gallery drop-down measured without bound may reach.
constexpr int kUnboundedGalleryHeight = 32676;
// Added to a menu item's width beside its image column.
constexpr int kGalleryMenuItemExtra = 12;

// IsKindOf also accepts derived classes. The methods below sort the panel's elements with this
// test and IsGalleryCaption, and whatever passes neither is handled as a menu item, so a new kind
// of element put into a gallery ends up among the menu items.
BOOL IsGalleryIcon(const CUIXBaseRibbonElement* pElement)
{
    return pElement->IsKindOf(RUNTIME_CLASS(CUIXRibbonPaletteIcon));
}

// A label is a caption wherever it stands in the list, so a label cannot serve as a menu item
// here: it is laid out, scrolled and clipped together with the icons.
BOOL IsGalleryCaption(const CUIXBaseRibbonElement* pElement)
{
    return pElement->IsKindOf(RUNTIME_CLASS(CUIXRibbonLabel));
}

// The first tab stop of the elements that pass the test, in list order or from the end.
template <class Array, class Test>
CUIXBaseRibbonElement* FirstTabStopOf(const Array& elements, BOOL bFromEnd, Test test)
{
    const int nCount = (int)elements.GetSize();
    // An element that passes the test but offers no tab stop is passed over and the search goes
    // on. An empty list, or one without a match, gives NULL.
    for (int k = 0; k < nCount; k++) {
        CUIXBaseRibbonElement* pElement = elements[bFromEnd ? nCount - 1 - k : k];
        if (test(pElement))
            if (CUIXBaseRibbonElement* pStop = pElement->GetFirstTabStop())
                return pStop;
    }
    return NULL;
}

// A menu item of the drop-down measures its text and shows its small image, or its large one when it has one.
void PrepareGalleryMenuItem(CDC* pDC, CUIXBaseRibbonElement* pItem)
{
    pItem->OnCalcTextSize(pDC);
    pItem->StepSize(TRUE);
    if (pItem->GetImageSize(CUIXBaseRibbonElement::imageLarge) == CSize(0, 0))
        pItem->StepSize(FALSE);
    pItem->SetTextOnRight(TRUE);
}

} // namespace

// Places the menu items, then the grid, then marks the icons at the grid's border and sets up the
// scroll bar; each stage uses edges left by the one before. With itemsAboveAndBelow the lower
// items are placed before the grid, otherwise after it. The panel must have a paletteButton, which
// is used without a check. The result is left in rect, usedWidth, the two item rectangles and the
// elements' own rectangles.
void CUIXRibbonPanel::RepositionPalette(CDC* pDC, const CRect& rectGiven)
{
    if (rectGiven == CRect(0, 0, 0, 0))
        return;
    // Every rectangle is computed anew for an unscrolled grid, so the position has to return to 0
    // with them; otherwise the next ScrollGallery would work out its offset from a stale position.
    vertScrollPos = 0;
    horzSpacing = vertMargin = 0;
    defaultButton.rect.SetRectEmpty();
    // The test is on the bottom coordinate, not on the height: (0, 0, 200, 0) measures without
    // bound, while (0, 0, 200, 300) is a real layout. Only a real layout gives up width to the
    // scroll bar and positions it.
    const BOOL bBounded = rectGiven.bottom >= 1;
    CRect rectGrid = rectGiven;
    if (!bBounded)
        rectGrid.bottom = rectGiven.top + kUnboundedGalleryHeight;
    const int cxScroll = bBounded ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
    // The grid leaves room for the scroll bar inside the panel, so that the bar lies in the popup's client area.
    rect = rectGrid;
    rectGrid.right -= cxScroll;

    const BOOL bModeB = itemsAboveAndBelow;
    int x = rectGrid.left;
    int y = rectGrid.top;
    BOOL bAbove = FALSE;
    BOOL bBelow = FALSE;
    int nItemHeight = 0;
    int nImageColumn = 0;
    // Taken from rect, not from the narrowed grid, so menu items run the full width of the panel,
    // while the scroll bar takes room from the grid only.
    const int nPanelWidth = rect.Width();

    // In this mode the items flow from the top and share one height, the tallest, so a first pass
    // must see them all before any is placed: items 20 and 24 high both get 24. The image column
    // is shared in the same way, so that the texts line up.
    if (!bModeB) {
        topItemsRect = rect;
        for (int i = 0; i < elements.GetSize(); i++) {
            CUIXBaseRibbonElement* pItem = elements[i];
            if (IsGalleryIcon(pItem) || IsGalleryCaption(pItem))
                continue;
            PrepareGalleryMenuItem(pDC, pItem);
            nItemHeight = std::max(nItemHeight, (int)pItem->GetSize(pDC).cy);
            nImageColumn = std::max(nImageColumn, (int)pItem->GetImageSize(CUIXBaseRibbonElement::imageSmall).cx);
        }
        // No item has a small image, so a column width is made up: the category's small image
        // width when there is a category, else the menu image with its margins. An undo button's
        // list keeps a column of 0.
        if (nImageColumn == 0 && !paletteButton->IsKindOf(RUNTIME_CLASS(CUIXRibbonUndoButton))) {
            nImageColumn = CUIXToolBar::GetMenuImageSize().cx + 2 * CUIXVisualManager::GetInstance()->GetMenuImageMargin();
            if (parentCategory != NULL)
                nImageColumn = parentCategory->GetImageSize(FALSE).cx;
        }
        for (int i = 0; i < elements.GetSize(); i++) {
            CUIXBaseRibbonElement* pItem = elements[i];
            if (IsGalleryIcon(pItem) || IsGalleryCaption(pItem) || !pItem->aboveGallery)
                continue;
            // An item without a size gets an empty rectangle, which DoPaintGallery skips, and does
            // not count as present. If no item in an area has a size, that area is emptied further
            // down.
            if (pItem->GetSize(pDC) == CSize(0, 0)) {
                pItem->rect.SetRectEmpty();
                continue;
            }
            bAbove = TRUE;
            pItem->imageColumnWidth = nImageColumn;
            pItem->rect.SetRect(rectGrid.left, y, rectGrid.left + nPanelWidth, y + nItemHeight);
            y += nItemHeight;
        }
        topItemsRect.bottom = y;
    } else {
        // In this mode the lower items are anchored to the bottom of the given rectangle and each
        // item keeps its own height, so their total is needed before the grid's bottom is known.
        // Two items of 22 in a rectangle ending at 300 start at 256, and the grid ends at 252.
        int nBelowHeight = 0;
        for (int i = 0; i < elements.GetSize(); i++) {
            CUIXBaseRibbonElement* pItem = elements[i];
            if (IsGalleryIcon(pItem) || IsGalleryCaption(pItem))
                continue;
            PrepareGalleryMenuItem(pDC, pItem);
            if (!pItem->aboveGallery)
                nBelowHeight += pItem->GetSize(pDC).cy;
        }
        int yBelow = rectGrid.bottom - nBelowHeight;
        rectGrid.bottom = yBelow - kGalleryItemsGap;
        int yAbove = rectGrid.top;
        topItemsRect = rect;
        bottomItemsRect = rect;
        bottomItemsRect.top = yBelow;
        for (int i = 0; i < elements.GetSize(); i++) {
            CUIXBaseRibbonElement* pItem = elements[i];
            if (IsGalleryIcon(pItem) || IsGalleryCaption(pItem))
                continue;
            const CSize size = pItem->GetSize(pDC);
            if (size == CSize(0, 0)) {
                pItem->rect.SetRectEmpty();
                continue;
            }
            if (!pItem->aboveGallery) {
                bBelow = TRUE;
                pItem->rect.SetRect(rectGrid.left, yBelow, rectGrid.left + nPanelWidth, yBelow + size.cy);
                yBelow += size.cy;
            } else {
                bAbove = TRUE;
                pItem->rect.SetRect(rectGrid.left, yAbove, rectGrid.left + nPanelWidth, yAbove + size.cy);
                yAbove += size.cy;
                topItemsRect.bottom = yAbove;
                rectGrid.top = yAbove + kGalleryItemsGap;
                y += size.cy;
            }
        }
    }

    // The grid: icons in rows, a group caption below the row before it.
    if (!bModeB)
        rect.bottom = y;
    int nBottom = rect.bottom;
    int nGridBottom = y;
    BOOL bFirst = TRUE;
    // Icons with the menu look take the panel's whole width, so after the first one each of them
    // wraps to a row of its own.
    const BOOL bMenuLook = paletteButton->IsMenuLookIcons();
    const int nPadding = paletteButton->GetIconPadding();
    for (int i = 0; i < elements.GetSize(); i++) {
        CUIXBaseRibbonElement* pElement = elements[i];
        if (IsGalleryIcon(pElement)) {
            pElement->StepSize(FALSE);
            CSize size = pElement->GetSize(pDC);
            if (bMenuLook)
                size.cx = nPanelWidth;
            // A row always takes its first icon, however wide.
            if (x + size.cx > rectGrid.right && x != rectGrid.left) {
                // In a grid from 0 to 100, icons 40 wide stand at 0 and 40; the third would end at
                // 120 and wraps. The step down is the height of the icon that wraps, which relies
                // on icons of equal height.
                x = rectGrid.left;
                y += size.cy;
            }
            pElement->rect.SetRect(x, y, x + size.cx, y + size.cy);
            x += size.cx;
            nBottom = nGridBottom = pElement->rect.bottom;
            if (!bModeB)
                rect.bottom = nBottom;
            bFirst = FALSE;
        } else if (IsGalleryCaption(pElement)) {
            // A caption always starts a new line. If icons stand on the current row, y is still
            // that row's top and must first move to its bottom; after another caption y has
            // already moved on. For a row ending at 48, a caption 16 high and a padding of 3, the
            // caption takes 49 to 65 and the next icons start at 68.
            if (x > rectGrid.left)
                y = nBottom;
            if (!bFirst)
                y += 1;
            x = rectGrid.left;
            // A caption without text still ends the row and adds the padding, so it separates two
            // groups without drawing anything.
            if (pElement->GetText().IsEmpty()) {
                pElement->rect.SetRectEmpty();
                if (!bFirst)
                    y += nPadding;
                continue;
            }
            pElement->OnCalcTextSize(pDC);
            const CSize size = pElement->GetSize(pDC);
            pElement->rect.SetRect(rectGrid.left, y, rectGrid.right, y + size.cy);
            y += size.cy + nPadding;
            nBottom = nGridBottom = pElement->rect.bottom;
            if (!bModeB)
                rect.bottom = nBottom;
            bFirst = FALSE;
        }
    }

    if (!bModeB) {
        // A grid taller than the room given is cut here and the rest is reached by scrolling. The
        // lower items are placed after the cut, so they never depend on the full length of the
        // grid: with the cut at 200 the first one starts at 204.
        rect.bottom = std::min(rect.bottom, rectGrid.bottom);
        int yItems = rect.bottom + kGalleryItemsGap;
        bottomItemsRect = rect;
        bottomItemsRect.top = yItems;
        for (int i = 0; i < elements.GetSize(); i++) {
            CUIXBaseRibbonElement* pItem = elements[i];
            if (IsGalleryIcon(pItem) || IsGalleryCaption(pItem) || pItem->aboveGallery)
                continue;
            if (pItem->GetSize(pDC) == CSize(0, 0)) {
                pItem->rect.SetRectEmpty();
                continue;
            }
            bBelow = TRUE;
            pItem->imageColumnWidth = nImageColumn;
            pItem->rect.SetRect(rectGrid.left, yItems, rectGrid.left + nPanelWidth, yItems + nItemHeight);
            rect.bottom = pItem->rect.bottom;
            yItems += nItemHeight;
        }
        bottomItemsRect.bottom = yItems;
    }
    usedWidth = rect.Width();
    // An empty rectangle is the sign for "no items on this side" that GetGalleryRect and
    // DoPaintGallery test, so an area that was only prepared must be cleared. This also makes its
    // height 0 in the scroll range below.
    if (!bAbove)
        topItemsRect.SetRectEmpty();
    if (!bBelow)
        bottomItemsRect.SetRectEmpty();

    // Each icon learns on which sides it borders the outside of the grid.
    for (int i = 0; i < elements.GetSize(); i++) {
        CUIXRibbonPaletteIcon* pIcon = DYNAMIC_DOWNCAST(CUIXRibbonPaletteIcon, elements[i]);
        if (pIcon == NULL || pIcon->rect.IsRectEmpty())
            continue;
        const CRect& r = pIcon->rect;
        const CPoint ptCentre = r.CenterPoint();
        // Probes two pixels beyond the middle of each side. Hitting nothing, a caption or a menu
        // item counts as outside, so an icon just under a group caption is in a first row. All
        // rectangles must be final by now, because HitTest works on them.
        auto outside = [&](CPoint pt) {
            CUIXBaseRibbonElement* pHit = HitTest(pt, FALSE);
            return pHit == NULL || !IsGalleryIcon(pHit);
        };
        pIcon->firstColumn = outside(CPoint(r.left - 2, ptCentre.y));
        pIcon->lastColumn = outside(CPoint(r.right + 2, ptCentre.y));
        pIcon->firstRow = outside(CPoint(ptCentre.x, r.top - 2));
        pIcon->lastRow = outside(CPoint(ptCentre.x, r.bottom + 2));
    }

    if (!bBounded || vertScrollBar == NULL || vertScrollBar->GetSafeHwnd() == NULL)
        return;
    // The bar covers only the stretch between the item areas, since the menu items use the panel's
    // full width and would otherwise lie under it.
    const int nBarTop = bAbove ? topItemsRect.bottom + 1 : rectGrid.top;
    const int nBarBottom = bBelow ? bottomItemsRect.top - 1 : rect.bottom;
    vertScrollBar->SetWindowPos(NULL, rect.right - cxScroll, nBarTop, cxScroll, nBarBottom - nBarTop - 1,
                                SWP_NOZORDER | SWP_NOACTIVATE);
    const int nMax = nGridBottom - topItemsRect.Height();
    if (rectGrid.Height() < nMax) {
        // With a page set, Windows lets the position run to nMax - page + 1: for an nMax of 460
        // and a grid 200 high the last position is 261. ScrollGalleryToKey reads this limit back
        // from the bar.
        SCROLLINFO info = {sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, nMax, (UINT)rectGrid.Height(), 0};
        vertScrollBar->SetScrollInfo(&info, TRUE);
        vertScrollBar->EnableScrollBar(ESB_ENABLE_BOTH);
        vertScrollBar->EnableWindow(TRUE);
    } else {
        // A range left from a taller layout would still let the wheel scroll content that now fits.
        SCROLLINFO info = {sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0};
        vertScrollBar->SetScrollInfo(&info, TRUE);
        vertScrollBar->EnableScrollBar(ESB_DISABLE_BOTH);
    }
}

// The scrolling methods use this both to decide whether an icon is shown and as the area to
// repaint. It still includes the strip taken by the scroll bar.
CRect CUIXRibbonPanel::GetGalleryRect() const
{
    CRect rectGallery = rect;
    if (!topItemsRect.IsRectEmpty())
        rectGallery.top = topItemsRect.bottom;
    if (!bottomItemsRect.IsRectEmpty())
        rectGallery.bottom = bottomItemsRect.top;
    return rectGallery;
}

// Only shifts rectangles and records the position: the caller repaints, moves the scroll bar's
// thumb and keeps the value in range, as nothing is clamped here.
void CUIXRibbonPanel::ScrollGallery(int nValue, BOOL bRelative)
{
    // Positions and offsets run in opposite directions. Going from position 30 to 50 gives -20,
    // which moves the icons up by 20; a relative call with -20 likewise takes the position from 30
    // to 50.
    const int nDelta = bRelative ? nValue : vertScrollPos - nValue;
    if (nDelta == 0)
        return;
    vertScrollPos = bRelative ? vertScrollPos - nDelta : nValue;
    for (int i = 0; i < elements.GetSize(); i++) {
        CUIXBaseRibbonElement* pElement = elements[i];
        if (CUIXRibbonPaletteIcon* pIcon = DYNAMIC_DOWNCAST(CUIXRibbonPaletteIcon, pElement)) {
            pIcon->rect.OffsetRect(0, nDelta);
            // Has to follow the shift of the icon's rectangle, so that the check box is placed for
            // the new position.
            pIcon->RepositionCheckBox();
        } else if (IsGalleryCaption(pElement) && !pElement->rect.IsRectEmpty()) {
            pElement->rect.OffsetRect(0, nDelta);
        }
    }
}

void CUIXRibbonPanel::EnsureGalleryItemVisible(CUIXBaseRibbonElement* pElement, BOOL bUpdateScrollBar)
{
    if (pElement == NULL || !IsGalleryIcon(pElement))
        return;
    const CRect rectGallery = GetGalleryRect();
    // Going to position 0, rather than just far enough to show the icon, also brings back a group
    // caption standing above it.
    if (pElement == GetFirstTabStop()) {
        ScrollGallery(0, FALSE);
    } else {
        // The smallest shift that shows the icon: in a grid from 40 to 200, an icon at 190 to 214
        // gives -14. The top edge is tested first, so an icon that passes both edges is aligned to
        // the top.
        int nDelta = 0;
        if (pElement->rect.top < rectGallery.top)
            nDelta = rectGallery.top - pElement->rect.top;
        else if (pElement->rect.bottom > rectGallery.bottom)
            nDelta = rectGallery.bottom - pElement->rect.bottom;
        if (nDelta == 0)
            return;
        ScrollGallery(nDelta, TRUE);
    }
    CWnd* pOwner = GetOwnerWnd();
    // The rectangles have already moved, so this immediate repaint draws the grid at its new
    // position; the thumb is set afterwards from the same vertScrollPos.
    if (pOwner != NULL && pOwner->GetSafeHwnd() != NULL)
        pOwner->RedrawWindow(rectGallery, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    if (bUpdateScrollBar && vertScrollBar != NULL && vertScrollBar->GetSafeHwnd() != NULL)
        vertScrollBar->SetScrollPos(vertScrollPos, TRUE);
}

CUIXBaseRibbonElement* CUIXRibbonPanel::GetGalleryEndTabStop(BOOL bLast)
{
    // The drop-down starts with the menu items above the grid and ends with those below it, the icons between.
    auto isEndItem = [bLast](CUIXBaseRibbonElement* p) {
        return (bLast ? !p->aboveGallery : p->aboveGallery) && !IsGalleryIcon(p) && !IsGalleryCaption(p);
    };
    if (CUIXBaseRibbonElement* pStop = FirstTabStopOf(elements, bLast, isEndItem))
        return pStop;
    return FirstTabStopOf(elements, bLast, IsGalleryIcon);
}

// Must run while highlightedElement is still the icon the key moves away from, since the row
// height and the test for the next row come from its rectangle.
void CUIXRibbonPanel::ScrollGalleryToKey(UINT nChar)
{
    CUIXBaseRibbonElement* pIcon = highlightedElement;
    CUIXRibbonPanelMenuBar* pMenuBar = parentMenuBar;
    if (paletteButton == NULL || pIcon == NULL || !IsGalleryIcon(pIcon) ||
        pMenuBar == NULL || pMenuBar->GetSafeHwnd() == NULL || vertScrollBar == NULL ||
        vertScrollBar->GetSafeHwnd() == NULL)
        return;
    // One icon row towards the key, when the next row lies beyond the shown part of the grid.
    const CRect rectGallery = GetGalleryRect();
    const int cyRow = pIcon->rect.Height();
    int nDelta = 0;
    // Scrolls only when a whole row can still be scrolled, which keeps the position between 0 and
    // the bar's limit. With the grid ending at 200 and rows of 24, an icon ending at 184 scrolls,
    // because the next row would end at 208; one ending at 174 does not.
    if (nChar == VK_DOWN && rectGallery.bottom < pIcon->rect.bottom + cyRow &&
        vertScrollPos <= vertScrollBar->GetScrollLimit() - cyRow)
        nDelta = -cyRow;
    else if (nChar == VK_UP && pIcon->rect.top - cyRow < rectGallery.top && vertScrollPos >= cyRow)
        nDelta = cyRow;
    if (nDelta == 0)
        return;
    ScrollGallery(nDelta, TRUE);
    pMenuBar->RedrawWindow(rectGallery, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    vertScrollBar->SetScrollPos(vertScrollPos, TRUE);
}

// Measures with a device context and font of its own, so it needs no layout beforehand, but it
// resets each element's size mode on the way. The height covers one icon row, all menu items and
// one caption.
CSize CUIXRibbonPanel::GetGalleryPopupSize()
{
    if (paletteButton == NULL)
        return CSize(-1, -1);
    CWnd* pHost = paletteButton->hostWnd != NULL ? paletteButton->hostWnd : paletteButton->GetParentWnd();
    const HWND hHost = pHost != NULL ? pHost->GetSafeHwnd() : NULL;
    CDC dc;
    // Without a host window this is the screen's context. It is detached again before ReleaseDC,
    // because the CDC destructor would delete a context that came from GetDC and must be released
    // instead.
    dc.Attach(::GetDC(hHost));
    HFONT hFont = hHost != NULL ? (HFONT)::SendMessage(hHost, WM_GETFONT, 0, 0) : NULL;
    // A window that was never given a font answers WM_GETFONT with NULL, and the text would then
    // be measured in the context's default font.
    if (hFont == NULL)
        hFont = (HFONT)g_uixGlobalData.fontRegular.GetSafeHandle();
    HFONT hOldFont = (HFONT)::SelectObject(dc.GetSafeHdc(), hFont);

    const int cxScroll = ::GetSystemMetrics(SM_CXVSCROLL);
    const CSize sizeItem = paletteButton->GetItemSize();
    const BOOL bUndo = paletteButton->IsKindOf(RUNTIME_CLASS(CUIXRibbonUndoButton));
    const int nImageColumn = CUIXToolBar::GetMenuImageSize().cx + kGalleryMenuItemExtra +
                             2 * CUIXVisualManager::GetInstance()->GetMenuImageMargin();
    int nItemWidth = 0, nItemHeight = 0, nCaptionWidth = 0, nCaptionHeight = 0;
    for (int i = 0; i < elements.GetSize(); i++) {
        CUIXBaseRibbonElement* pElement = elements[i];
        pElement->SetInitialMode(FALSE);
        pElement->OnCalcTextSize(&dc);
        CSize size = pElement->GetSize(&dc);
        // An icon's own size is not used; the gallery's common item size stands for the icon row
        // in the result.
        if (IsGalleryIcon(pElement))
            continue;
        if (IsGalleryCaption(pElement)) {
            nCaptionWidth = std::max(nCaptionWidth, (int)size.cx);
            nCaptionHeight = std::max(nCaptionHeight, paletteButton->GetIconPadding() + (int)size.cy);
            continue;
        }
        if (!bUndo)
            size.cx += nImageColumn;
        nItemWidth = std::max(nItemWidth, (int)size.cx);
        nItemHeight += size.cy;
    }
    ::SelectObject(dc.GetSafeHdc(), hOldFont);
    ::ReleaseDC(hHost, dc.Detach());
    // The scroll bar is added only to the grid's side, as menu items run across the full width.
    // Items 150 wide, captions 90, icons 120 and a bar of 17 give max(150, 120 + 17) = 150. An
    // icon of 48, two items of 22 and a caption of 18 with padding 3 give a height of 48 + 44 + 21
    // = 113.
    return CSize(std::max(nItemWidth, std::max(nCaptionWidth, (int)sizeItem.cx) + cxScroll),
                 sizeItem.cy + nItemHeight + nCaptionHeight);
}

void CUIXRibbonPanel::DoPaintGallery(CDC* pDC)
{
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    const BOOL bUndo = paletteButton->IsKindOf(RUNTIME_CLASS(CUIXRibbonUndoButton));
    // Menu items lie on the bar's own background, with its image column.
    auto fillItems = [&](const CRect& rectArea) {
        // The bar's flag is cleared just for this fill, so that the image column is painted, and
        // then put back for the bar's other drawing. The bar must exist, which both callers check.
        const BOOL bNoGutter = parentMenuBar->NoImageGutter;
        parentMenuBar->NoImageGutter = FALSE;
        pManager->OnFillBarBackground(pDC, parentMenuBar, rectArea, rectArea, FALSE);
        parentMenuBar->NoImageGutter = bNoGutter;
    };
    CRect rectGrid = rect;
    CRect rectTopLine, rectBottomLine;
    if (!bottomItemsRect.IsRectEmpty()) {
        if (parentMenuBar != NULL && !bUndo && !paletteButton->plainItemAreas)
            fillItems(bottomItemsRect);
        // The separator takes the pixel row directly above the lower items, and the grid's clip
        // ends before it, so icons cannot paint over the line. The upper separator takes the row
        // just below its items in the same way.
        rectBottomLine.SetRect(bottomItemsRect.left, bottomItemsRect.top - 1, bottomItemsRect.right,
                               bottomItemsRect.top);
        rectGrid.bottom = bottomItemsRect.top - 1;
    }
    if (!topItemsRect.IsRectEmpty()) {
        if (parentMenuBar != NULL && !paletteButton->plainItemAreas)
            fillItems(topItemsRect);
        rectTopLine.SetRect(topItemsRect.left, topItemsRect.bottom, topItemsRect.right, topItemsRect.bottom + 1);
        rectGrid.top = topItemsRect.bottom + 1;
    }

    // Scrolled icons keep rectangles that reach into the item areas, and the clip cuts them off
    // there. The saved state must be restored before the menu items are drawn, because they lie
    // outside this clip.
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(rectGrid);
    UIX_IMAGE_DRAW_STATE state;
    const BOOL bImages = paletteButton->BeginIconsDraw(state);
    CRect rectClip;
    // The clip box may be smaller than the grid when only part of the window is being repainted,
    // so icons and captions outside that part are skipped.
    pDC->GetClipBox(rectClip);
    for (int i = 0; i < elements.GetSize(); i++) {
        CUIXBaseRibbonElement* pElement = elements[i];
        CRect rectMeet;
        if ((IsGalleryIcon(pElement) || IsGalleryCaption(pElement)) && rectMeet.IntersectRect(pElement->rect, rectClip))
            pElement->OnDraw(pDC);
    }
    pDC->RestoreDC(nSaved);

    for (int i = 0; i < elements.GetSize(); i++) {
        CUIXBaseRibbonElement* pElement = elements[i];
        if (IsGalleryIcon(pElement) || IsGalleryCaption(pElement) || pElement->rect.IsRectEmpty())
            continue;
        pElement->noLargeMode = TRUE;
        pElement->OnDraw(pDC);
    }
    if (!rectTopLine.IsRectEmpty())
        pManager->OnDrawSeparator(pDC, parentMenuBar, rectTopLine, FALSE);
    if (!rectBottomLine.IsRectEmpty())
        pManager->OnDrawSeparator(pDC, parentMenuBar, rectBottomLine, FALSE);
    // Closes the image drawing opened by BeginIconsDraw with the same state, and only if that call
    // reported success.
    if (bImages)
        paletteButton->images.EndDraw(state);
}
