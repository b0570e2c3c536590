// The panel's layout: its height and caption, the widths it can be shown at, and the placing of its elements in
// columns (the usual panel) or in rows (panels of groups, toolbar popups), shrinking the elements step by step
// and collapsing into the default button when even their smallest modes do not fit.
#include "UIXRibbonPanel.h"

#include "UIXRibbonBar.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonSeparator.h"
#include "UIXToolBar.h"
#include "UIXUserToolsManager.h"
#include "UIXVisualManager.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// The widest rectangle a measuring layout is given: wide enough for every panel.
constexpr int kUnboundedExtent = 0x7FFF;
// Trial widths of the measuring layouts move by this much.
constexpr int kTrialStep = 16;
// The row index of an element that forms a full-height column of the flow layout.
constexpr int kFullHeightRow = 999;
// Balancing rows keeps the old used width unless the new one differs by more than this.
constexpr int kBalanceTolerance = 32;

// An element counts as large only while neither smaller mode is set, so a button that has a large
// mode but was stepped down answers FALSE.
BOOL IsLarge(const CUIXBaseRibbonElement* pElement)
{
    return pElement->HasLargeMode() && !pElement->IsCompactMode() && !pElement->IsIntermediateMode();
}

// Both extents have to be 0. An element with only one zero extent is still laid out as a shown
// one.
BOOL IsHiddenSize(const CSize& size)
{
    return size.cx == 0 && size.cy == 0;
}

// The element's size in its current mode; a hidden element (0 x 0) gets an empty rectangle and answers FALSE.
BOOL MeasureShown(CDC* pDC, CUIXBaseRibbonElement* pElement, CSize& size)
{
    size = pElement->GetSize(pDC);
    if (!IsHiddenSize(size))
        return TRUE;
    pElement->rect.SetRectEmpty();
    return FALSE;
}

} // namespace

// The width of the collapsed panel. The text size is calculated first because the button's regular
// size is asked for right after it.
int CUIXRibbonPanel::GetDefaultWidth(CDC* pDC)
{
    defaultButton.OnCalcTextSize(pDC);
    return defaultButton.GetRegularSize(pDC).cx;
}

// Takes the largest of three heights: maxRows rows of small items, the default button, and the
// tallest element in its current mode. The caption is not part of the result, while Reposition
// subtracts the caption from the rectangle it is given.
int CUIXRibbonPanel::GetHeight(CDC* pDC)
{
    defaultButton.OnCalcTextSize(pDC);
    int nRowHeight = 0;
    // Without a category nRowHeight stays 0, and the default button and the elements alone decide
    // the height.
    if (parentCategory != NULL) {
        TEXTMETRIC tm = {};
        pDC->GetTextMetrics(&tm);
        // With 13-pixel text, 16-pixel small images and no extra height, a row is 16 + 6 = 22
        // pixels, so three rows need 66 before the margins are added.
        nRowHeight = std::max((int)tm.tmHeight, (int)parentCategory->GetImageSize(FALSE).cy) + 6 + rowExtraHeight.cy;
    }
    int nHeight = nRowHeight * maxRows;
    nHeight = std::max(nHeight, (int)defaultButton.GetRegularSize(pDC).cy);
    for (int i = 0; i < elements.GetSize(); i++) {
        elements[i]->OnCalcTextSize(pDC);
        nHeight = std::max(nHeight, (int)elements[i]->GetRegularSize(pDC).cy);
    }
    return nHeight + 3 + 2 * vertMargin;
}

// Toolbar popups have no caption and get 0 x 0, which leaves their whole height to the elements.
// For other panels an empty name is measured as one blank, so the caption strip keeps the height
// of a text line.
CSize CUIXRibbonPanel::GetCaptionSize(CDC* pDC) const
{
    if (toolbarPopup)
        return CSize(0, 0);
    CString strCaption = GetDisplayName();
    if (strCaption.IsEmpty())
        strCaption = _T(" ");
    CSize size = pDC->GetTextExtent(strCaption);
    size.cy += vertMargin + 1;
    // Room for the square launch button at the caption's right end.
    if (launchButton.id != 0)
        size.cx += size.cy + 1;
    return size;
}

// Tells whether the panel may go without a collapsed state. The first inflexible element clears
// neverCollapse for good: later calls return at once, and nothing in these layout methods sets it
// again. A panel without elements keeps the flag.
BOOL CUIXRibbonPanel::CheckMembersFlexible()
{
    if (!neverCollapse)
        return FALSE;
    for (int i = 0; i < elements.GetSize(); i++) {
        if (!elements[i]->IsPanelLayoutFlexible()) {
            neverCollapse = FALSE;
            return FALSE;
        }
    }
    return TRUE;
}

// For a panel that never collapses, RecalcWidths leaves out the default width, so the last entry
// of widths is its narrowest real layout. Before widths is filled, or when the panel can collapse,
// the default button's width is the answer.
int CUIXRibbonPanel::GetMinWidth(CDC* pDC)
{
    CheckMembersFlexible();
    if (neverCollapse && widths.GetSize() > 0)
        return widths[widths.GetSize() - 1];
    return GetDefaultWidth(pDC);
}

// Only records the request; the next Reposition carries it out and CollapseToDefaultButton clears
// it again. A panel that never collapses merely goes to its last width. RecalcWidths has to have
// filled widths first, since an empty list gives the index -1.
void CUIXRibbonPanel::ForceCollapse()
{
    CheckMembersFlexible();
    if (!neverCollapse)
        collapseRequested = TRUE;
    currentWidthIndex = (int)widths.GetSize() - 1;
}

//////////////////////////////////////////////////////////////////////////////
// Candidate widths

void CUIXRibbonPanel::ForgetElement(const CUIXBaseRibbonElement* pElement)
{
    if (highlightedElement == pElement)
        highlightedElement = NULL;
    CUIXRibbonBar* pBar = parentCategory != NULL ? parentCategory->GetParentRibbonBar() : NULL;
    if (pBar != NULL) {
        if (pBar->highlightedElement == pElement)
            pBar->highlightedElement = NULL;
        if (pBar->pressedElement == pElement)
            pBar->pressedElement = NULL;
    }
}

// Rebuilds the buttons of the user's tools from the tools manager: the old ones are removed and
// deleted, then a new one per tool is inserted behind the tools entry button. Pointers to the old
// buttons are invalid afterwards. Without a manager the elements stay as they are.
void CUIXRibbonPanel::ReplaceUserToolButtons()
{
    CUIXUserToolsManager* pTools = CUIXUserToolsManager::GetInstance();
    if (pTools == NULL)
        return;
    // Runs backwards because RemoveAt moves the following elements down by one, and a forward loop
    // would skip the neighbour of each removed button.
    for (int i = (int)elements.GetSize() - 1; i >= 0; i--) {
        CUIXBaseRibbonElement* pElement = elements[i];
        if (pTools->IsUserToolCmd(pElement->id)) {
            // The mouse may be over the button that goes: nothing may keep pointing at it.
            ForgetElement(pElement);
            elements.RemoveAt(i);
            delete pElement;
        }
    }
    int nInsert = -1;
    for (int i = 0; i < elements.GetSize() && nInsert < 0; i++) {
        if (elements[i]->id == pTools->GetToolsEntryCmd())
            nInsert = i + 1;
    }
    // A panel without the tools entry button gets no tool buttons, though the old ones are already
    // gone at this point.
    if (nInsert < 0)
        return;
    const CObList& tools = pTools->GetUserTools();
    // GetNext moves pos on before the entry is looked at, so skipping an entry of another class
    // cannot stall the loop.
    for (POSITION pos = tools.GetHeadPosition(); pos != NULL;) {
        CUIXUserTool* pTool = DYNAMIC_DOWNCAST(CUIXUserTool, tools.GetNext(pos));
        if (pTool == NULL)
            continue;
        CUIXRibbonButton* pButton = new CUIXRibbonButton(pTool->commandId, pTool->GetIcon(), pTool->label);
        pButton->SetParentCategory(parentCategory);
        pButton->UpdateTooltipInfo();
        pButton->SetToolTipText(pTool->label);
        // Advancing nInsert keeps the buttons in the order of the tools list. The panel now owns
        // the button, and the next call of this method deletes it.
        elements.InsertAt(nInsert++, pButton);
    }
}

// Fills widths with the widths the panel can be shown at, widest first, by running Reposition on
// trial rectangles and reading back usedWidth, rowCount and expanded. These trials really move the
// elements and change their modes, so a final Reposition has to follow before the rectangles are
// used.
void CUIXRibbonPanel::RecalcWidths(CDC* pDC, int nHeight)
{
    CRect rectWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
    const int nDefaultWidth = GetDefaultWidth(pDC);
    widths.RemoveAll();
    widthMap.RemoveAll();
    currentWidthIndex = 0;
    // Makes RepositionFlow wrap at the trial width itself instead of looking it up in widthMap,
    // which is still being filled.
    measuring = TRUE;
    // Has to come before the trials, so that the candidate widths count the current tool buttons.
    ReplaceUserToolButtons();

    if (alignByColumn && !toolbarPopup) {
        // Downwards from the widest layout: each narrower layout found is a candidate.
        CRect rectTrial(0, 0, kUnboundedExtent, nHeight);
        int nLast = -1;
        while (2 * horzSpacing < rectTrial.Width()) {
            Reposition(pDC, rectTrial);
            // Reposition collapsed the panel, so even the smallest modes do not fit this trial and
            // no narrower one can help.
            if (!expanded)
                break;
            const int nUsed = usedWidth;
            // Only a layout narrower than the last is a new candidate. If one uses 200 pixels, the
            // next trial is 184 wide; should the elements then shrink to 170, that is added and
            // the trial after it is 154 wide.
            if (nLast == -1 || nUsed < nLast) {
                nLast = nUsed;
                // A layout hardly wider than the collapsed button is not worth a step of its own.
                // A single element gets more leeway: with a default width of 40, it counts as
                // narrow up to 60 pixels.
                const BOOL bNarrow = nUsed <= nDefaultWidth ||
                                     (GetCount() == 1 && nUsed <= nDefaultWidth * 3 / 2);
                if (bNarrow) {
                    if (widths.GetSize() == 0) {
                        // Never narrower than its own collapsed button: the panel never collapses.
                        widths.Add(nUsed);
                        // This return bypasses the end of the method, so the measuring state has
                        // to be ended here too. The default width is left out on purpose of the
                        // list, which then holds this one width.
                        measuring = FALSE;
                        return;
                    }
                    break;
                }
                widths.Add(nUsed);
                rectTrial.right = nLast - kTrialStep;
            } else {
                rectTrial.right -= kTrialStep;
            }
        }
    } else if (screenWideRow) {
        // A panel that fills the screen has one layout only, measured against the work area less
        // 10 pixels.
        Reposition(pDC, CRect(0, 0, rectWork.Width() - 10, nHeight));
        widths.Add(usedWidth);
    } else {
        // Upwards from the default width, the narrowest layout of each row count.
        int nLast = -1;
        for (int nRows = 1; nRows <= maxRows; nRows++) {
            BOOL bRanOut = TRUE;
            for (int nTrial = nDefaultWidth + 1; nTrial < rectWork.Width(); nTrial += kTrialStep) {
                Reposition(pDC, CRect(0, 0, nTrial, nHeight));
                // More rows that need more width than the previous candidate gain nothing, so this
                // row count is given up. Leaving bRanOut FALSE marks that as a decision and not as
                // a failed search.
                if (nLast != -1 && nLast < usedWidth) {
                    bRanOut = FALSE;
                    break;
                }
                // The width check is needed besides the row count: RepositionFlow counts its last
                // row even when nothing stands in it, so a layout without row elements also
                // reports one row.
                if (rowCount == nRows && usedWidth > 0) {
                    // Drops the candidates with fewer rows. With maxRows 3, the one-row width is
                    // removed when the two-row width is found, and the panel offers two and three
                    // rows. Toolbar popups keep each row count found.
                    if (nRows == maxRows - 1 && !toolbarPopup)
                        widths.RemoveAll();
                    widths.Add(usedWidth);
                    // The key is what Reposition computes as nWidth for a rectangle of usedWidth +
                    // 2 * horzSpacing. With spacing 4, a trial of 105 that uses 90 is stored as 94
                    // -> 105, and a later rectangle 98 wide finds it.
                    widthMap.SetAt(usedWidth + horzSpacing, nTrial);
                    nLast = usedWidth;
                    bRanOut = FALSE;
                    break;
                }
            }
            // No trial within the work area gave this row count and there is no candidate yet, so
            // a very large width keeps the list from staying empty.
            if (bRanOut && widths.GetSize() == 0)
                widths.Add(kUnboundedExtent);
        }
    }

    CheckMembersFlexible();
    // The default width stands for the collapsed button and has to be the last entry, because
    // ForceCollapse selects the last index.
    if (!neverCollapse)
        widths.Add(nDefaultWidth);
    measuring = FALSE;
}

//////////////////////////////////////////////////////////////////////////////
// Reposition

void CUIXRibbonPanel::CollapseToDefaultButton(CDC* pDC)
{
    for (int i = 0; i < elements.GetSize(); i++)
        elements[i]->rect.SetRectEmpty();
    rect.right = rect.left + GetDefaultWidth(pDC);
    defaultButton.rect = rect;
    rowCount = 0;
    expanded = collapseRequested = FALSE;
}

// Lays the panel out in the given rectangle and sets rect to the space really taken, which can be
// wider or narrower. Palettes and menus have their own layouts. Otherwise the modes are reset, the
// elements placed in columns or rows, and then alignment, caption and launch button follow; if
// placing fails, the panel collapses.
void CUIXRibbonPanel::Reposition(CDC* pDC, const CRect& rectGiven)
{
    captionRect.SetRectEmpty();
    topItemsRect.SetRectEmpty();
    bottomItemsRect.SetRectEmpty();
    if (paletteButton != NULL) {
        RepositionPalette(pDC, rectGiven);
        return;
    }
    if (menuMode) {
        RepositionMenu(pDC, rectGiven);
        return;
    }
    defaultButton.SetParentCategory(parentCategory);
    launchButton.SetParentCategory(parentCategory);
    launchButton.ownerPanel = this;
    const int nDefaultWidth = GetDefaultWidth(pDC);
    rect = rectGiven;
    launchButton.rect.SetRectEmpty();
    if (collapseRequested) {
        CollapseToDefaultButton(pDC);
        return;
    }

    defaultButton.rect.SetRectEmpty();
    usedWidth = rowCount = 0;
    expanded = TRUE;
    const CSize sizeCaption = GetCaptionSize(pDC);
    // The panel is never narrower than its caption unless keepWidth is set. The elements still
    // have to fit the width that was given, as nWidth is taken from rectGiven.
    if (!keepWidth)
        rect.right = rect.left + std::max((int)sizeCaption.cx, rectGiven.Width());
    const int nWidth = rectGiven.Width() - horzSpacing;
    const int nHeight = rectGiven.Height() - sizeCaption.cy - vertMargin;

    // Each layout starts again from the initial modes, so the result depends on the given width
    // and not on how far an earlier layout had shrunk the elements. The layoutIndex of -1 means
    // not placed in a row; BalanceRows and the flow layout rely on it.
    for (int i = 0; i < elements.GetSize(); i++) {
        CUIXBaseRibbonElement* pElement = elements[i];
        pElement->OnCalcTextSize(pDC);
        if (toolbarPopup)
            pElement->StepSize(TRUE);
        else
            pElement->SetInitialMode(FALSE);
        pElement->stripMode = toolbarPopup;
        pElement->layoutIndex = -1;
    }

    const BOOL bColumns = alignByColumn && !toolbarPopup;
    const BOOL bPlaced = bColumns ? RepositionColumns(pDC, rectGiven, nWidth, nHeight)
                                  : RepositionFlow(pDC, rectGiven, nWidth, nHeight, sizeCaption.cy);
    if (!bPlaced) {
        CollapseToDefaultButton(pDC);
        return;
    }
    // A popup has no caption, launch button or alignment. It leaves rect as set so far, and its
    // caller can read usedWidth and rowCount.
    if (toolbarPopup)
        return;

    if (stretchSingleElement && GetCount() == 1 && elements[0]->IsWholeRowHeight() &&
        !elements[0]->rect.IsRectEmpty()) {
        elements[0]->rect.right = elements[0]->rect.left + nWidth;
    }
    // Comes before the right edge is searched below, because equal column widths can push that
    // edge outwards.
    if (bColumns && (centerColumns || equalColumnWidths))
        AlignColumns(rectGiven, sizeCaption.cy);

    int nContentWidth = usedWidth - 1;
    if (bColumns) {
        int nRight = rectGiven.left;
        for (int i = 0; i < elements.GetSize(); i++) {
            if (!elements[i]->rect.IsRectEmpty())
                nRight = std::max(nRight, (int)elements[i]->rect.right);
        }
        nContentWidth = std::max(0, (int)(nRight - rectGiven.left) - horzSpacing / 2 - 1);
    }
    // With a caption of 80 and elements 50 wide, the elements move right by 15 and the content
    // counts as 80 wide. Hidden elements must stay out of the shift, since their empty rectangle
    // is what marks them as hidden.
    if (nContentWidth < sizeCaption.cx && !keepWidth) {
        // A caption wider than the elements: they stand centred under it.
        const int nShift = (sizeCaption.cx - nContentWidth) / 2;
        for (int i = 0; i < elements.GetSize(); i++) {
            if (!elements[i]->rect.IsRectEmpty())
                elements[i]->rect.OffsetRect(nShift, 0);
        }
        nContentWidth = sizeCaption.cx;
        usedWidth = std::max(usedWidth, (int)sizeCaption.cx);
    }
    // An empty panel still takes the width of its caption or default button, whichever is wider.
    if (GetCount() == 0)
        usedWidth = std::max((int)sizeCaption.cx, nDefaultWidth) + horzSpacing;
    rect.right = nContentWidth < nDefaultWidth ? rectGiven.left + nDefaultWidth + horzSpacing
                                               : rectGiven.left + nContentWidth + 2 * horzSpacing;

    // The launch button has its rectangle only if it has a command and that command is not in the
    // toolbar's list of non-permitted ones. Otherwise the empty rectangle set above keeps it
    // hidden.
    if (launchButton.id != 0 && CUIXToolBar::NonPermittedCommands.Find(launchButton.id) == NULL) {
        const int nSide = sizeCaption.cy;
        CRect rectInner = rect;
        rectInner.DeflateRect(1, 1);
        launchButton.rect.SetRect(rectInner.right - nSide, rectInner.bottom - nSide + 1, rectInner.right - 1,
                                  rectInner.bottom - 1);
    }
    if (expanded) {
        captionRect = rect;
        captionRect.top = rect.bottom - sizeCaption.cy - 1;
    }
}

// Works on finished columns, found by equal left edges, and can centre each one vertically and
// give its elements the width of the widest. A separator has a left edge of its own and so forms
// its own run.
void CUIXRibbonPanel::AlignColumns(const CRect& rectPanel, int nCaptionHeight)
{
    const int nCount = GetCount();
    int nFirst = 0;
    while (nFirst < nCount) {
        if (elements[nFirst]->rect.IsRectEmpty()) {
            nFirst++;
            continue;
        }
        // A run: the consecutive elements of one left edge, hidden ones in between included.
        const int nLeft = elements[nFirst]->rect.left;
        int nEnd = nFirst, nLast = nFirst, nWidest = 0;
        for (; nEnd < nCount; nEnd++) {
            const CRect& rectElement = elements[nEnd]->rect;
            if (rectElement.IsRectEmpty())
                continue;
            if (rectElement.left != nLeft)
                break;
            nLast = nEnd;
            nWidest = std::max(nWidest, (int)rectElement.Width());
        }
        // The height filled is taken from the last visible element. With a panel 90 high, a
        // caption of 16, margins of 2 and 44 pixels filled, the column moves down by (90 - 16 - 4
        // - 44) / 2 = 13.
        const int nFill = elements[nLast]->rect.bottom - rectPanel.top - vertMargin;
        const int nDown =
            std::max(0, (rectPanel.Height() - nCaptionHeight - 2 * vertMargin - nFill) / 2);
        for (int i = nFirst; i < nEnd; i++) {
            CRect& rectElement = elements[i]->rect;
            if (rectElement.IsRectEmpty())
                continue;
            if (centerColumns)
                rectElement.OffsetRect(0, nDown);
            if (equalColumnWidths)
                rectElement.right = rectElement.left + nWidest;
        }
        // The run holds at least its first element, so nFirst always advances and the loop ends.
        nFirst = nEnd;
    }
}

//////////////////////////////////////////////////////////////////////////////
// The column layout

BOOL CUIXRibbonPanel::RepositionColumns(CDC* pDC, const CRect& rectPanel, int nWidth, int nHeight)
{
    for (;;) {
        // Elements placed in each column, by the column's left edge.
        CMap<int, int, int, int> columnCounts;
        int x = 0, y = 0, nColumnWidth = 0;
        for (int i = 0; i < elements.GetSize(); i++) {
            CUIXBaseRibbonElement* pElement = elements[i];
            CSize size;
            if (!MeasureShown(pDC, pElement, size))
                continue;
            // A separator closes the current column, stands at full height with spacing around it,
            // and lets the next element start a new column. Other neighbouring columns touch, with
            // no spacing added.
            if (pElement->IsSeparator()) {
                x += nColumnWidth;
                pElement->rect = CRect(CPoint(rectPanel.left + x + horzSpacing, rectPanel.top + vertMargin),
                                       CSize(size.cx, nHeight));
                x += size.cx + horzSpacing;
                y = nColumnWidth = 0;
                continue;
            }
            if (pElement->IsStretchedInPanel())
                size.cy = nHeight;
            // With 66 pixels of height and elements of 22, three fill a column and the fourth
            // opens the next. An element too high for an empty column would not fit in another one
            // either, so the layout fails.
            if (y + size.cy > nHeight) {
                if (y == 0)
                    return FALSE;
                x += nColumnWidth;
                y = nColumnWidth = 0;
            }
            pElement->rect = CRect(CPoint(rectPanel.left + x + horzSpacing, rectPanel.top + y + vertMargin), size);
            int nInColumn = 0;
            columnCounts.Lookup(pElement->rect.left, nInColumn);
            columnCounts.SetAt(pElement->rect.left, nInColumn + 1);
            nColumnWidth = std::max(nColumnWidth, (int)size.cx);
            y += size.cy;
        }
        const int nTotal = x + nColumnWidth;
        if (nWidth >= nTotal) {
            usedWidth = nTotal;
            return TRUE;
        }
        // ShrinkOneStep reads the rectangles and column counts of this pass, so it can run only
        // after the placing. Its FALSE ends the loop when there is nothing left to shrink.
        if (nColumnWidth == 0 || !ShrinkOneStep(columnCounts))
            return FALSE;
    }
}

// Tries the ways of saving width in a fixed order and returns after the first that changes
// something, so that RepositionColumns can measure before more is given up. Elements with an empty
// rectangle are passed over.
BOOL CUIXRibbonPanel::ShrinkOneStep(const CMap<int, int, int, int>& columnCounts)
{
    const int nCount = GetCount();
    // Steps the visible elements down one size, from the index on, until that many have stepped.
    auto stepDown = [this, nCount](int nFrom, int nHowMany) {
        for (int i = nFrom; i < nCount && nHowMany > 0; i++) {
            if (elements[i]->rect.IsRectEmpty())
                continue;
            elements[i]->StepSize(TRUE);
            nHowMany--;
        }
    };

    // 1. A gallery gives up one column of icons.
    for (int i = 0; i < nCount; i++) {
        if (!elements[i]->rect.IsRectEmpty() && elements[i]->CanBeStretchedHorizontally()) {
            elements[i]->StretchHorizontally();
            return TRUE;
        }
    }

    // 2. The last run of as many large elements as a column has rows turns compact, to share one column.
    const int nRun = std::min(maxRows, nCount);
    int nInRun = 0;
    for (int i = nCount - 1; i >= 0 && nRun > 0; i--) {
        CUIXBaseRibbonElement* pElement = elements[i];
        if (pElement->rect.IsRectEmpty())
            continue;
        if (!IsLarge(pElement) || !pElement->CanBeCompacted()) {
            nInRun = 0;
            continue;
        }
        if (++nInRun == nRun) {
            stepDown(i, nRun);
            return TRUE;
        }
    }

    // 3. A full column of compact elements, from the end, turns intermediate (image only).
    nInRun = 0;
    // A separate flag says whether nColumn is set, since 0 is a possible left edge and could not
    // serve as a marker.
    BOOL bHasColumn = FALSE;
    int nColumn = 0;
    for (int i = nCount - 1; i >= 0; i--) {
        CUIXBaseRibbonElement* pElement = elements[i];
        if (pElement->rect.IsRectEmpty())
            continue;
        if (bHasColumn && pElement->rect.left != nColumn) {
            nInRun = 0;
            bHasColumn = FALSE;
            continue;
        }
        if (!pElement->IsCompactMode() || !pElement->HasIntermediateMode()) {
            nInRun = 0;
            bHasColumn = FALSE;
            continue;
        }
        if (nInRun++ == 0) {
            nColumn = pElement->rect.left;
            bHasColumn = TRUE;
        }
        if (nInRun == maxRows) {
            stepDown(i, nInRun);
            return TRUE;
        }
    }

    // 4. One large element joins the compact column after it when that column has room.
    const int nStart = nCount > 2 ? 1 : 0;
    for (int i = nStart; i < nCount - 1; i++) {
        CUIXBaseRibbonElement* pElement = elements[i];
        CUIXBaseRibbonElement* pNext = elements[i + 1];
        if (pElement->rect.IsRectEmpty() || !IsLarge(pElement) || !pElement->CanBeCompacted() ||
            !pNext->IsCompactMode()) {
            continue;
        }
        int nInColumn = 0;
        columnCounts.Lookup(pNext->rect.left, nInColumn);
        // A column of two compact elements still has room when maxRows is 3, so the large one
        // before it can become the third. If the column is full the search stops there, without
        // trying earlier or later pairs.
        if (nInColumn < maxRows) {
            pElement->compactMode = TRUE;
            pElement->intermediateMode = FALSE;
            return TRUE;
        }
        break;
    }

    // 5. Every compact element that can turns intermediate at once.
    BOOL bChanged = FALSE;
    for (int i = nStart; i < nCount; i++) {
        CUIXBaseRibbonElement* pElement = elements[i];
        if (!pElement->rect.IsRectEmpty() && pElement->IsCompactMode() && pElement->HasIntermediateMode()) {
            pElement->StepSize(TRUE);
            bChanged = TRUE;
        }
    }
    // FALSE means that no step found anything to shrink, and the panel then collapses.
    return bChanged;
}

//////////////////////////////////////////////////////////////////////////////
// The flow layout

BOOL CUIXRibbonPanel::RepositionFlow(CDC* pDC, const CRect& rectPanel, int nWidth, int nHeight,
                                     int nCaptionHeight)
{
    // A bottom edge at the unbounded extent asks for the height: elements keep their own heights
    // and rect.bottom is set from the lowest one.
    const BOOL bUnbounded = rectPanel.bottom == kUnboundedExtent;
    // The final layout at a measured width wraps where the measuring one did: the map keeps the trial width,
    // whose available width was the trial width less the spacing.
    int nWrap = nWidth;
    int nTrial = 0;
    // With spacing 4, a width of 94 stored with trial 105 wraps at 101, exactly as in the
    // measuring pass. Wrapping at 94 could give another row count than the one the width was
    // measured for.
    if (!measuring && widthMap.Lookup(nWidth, nTrial))
        nWrap = nTrial - horzSpacing;

    int x = 0, y = 0, nRowHeight = 0, nRowStart = 0, nLowest = 0;
    if (!toolbarPopup) {
        // Large elements, and a separator right after one, form full-height columns at the left.
        BOOL bAfterLarge = FALSE;
        int nLargeHeight = -1;
        for (int i = 0; i < elements.GetSize(); i++) {
            CUIXBaseRibbonElement* pElement = elements[i];
            CSize size = pElement->GetSize(pDC);
            const BOOL bSeparator = pElement->IsSeparator();
            const BOOL bLarge = !IsHiddenSize(size) && IsLarge(pElement);
            if (!IsHiddenSize(size) && (bLarge || (bSeparator && bAfterLarge))) {
                if (bSeparator && nLargeHeight >= 0)
                    size.cy = nLargeHeight;
                const int nColumnHeight = bUnbounded ? size.cy : nHeight;
                pElement->rect = CRect(CPoint(rectPanel.left + x + horzSpacing, rectPanel.top + vertMargin),
                                       CSize(size.cx, nColumnHeight));
                // The marker keeps these elements out of the row loop, the balancing and the
                // vertical spreading, which would otherwise place or move them a second time.
                pElement->layoutIndex = kFullHeightRow;
                if (!bSeparator)
                    nLargeHeight = nColumnHeight;
                x += size.cx + horzSpacing;
                // Rows start right of the last full-height column, so large elements stand at the
                // left even if they come later in the list.
                nRowStart = x;
                y = 0;
            }
            bAfterLarge = bLarge && !bSeparator;
        }
    }

    CArray<int, int> rowWidths;
    int nRows = 0;
    for (int i = 0; i < elements.GetSize(); i++) {
        CUIXBaseRibbonElement* pElement = elements[i];
        CSize size;
        if (!MeasureShown(pDC, pElement, size))
            continue;
        if (pElement->layoutIndex == kFullHeightRow)
            continue;
        // Separators have no place inside rows. The empty rectangle hides them.
        if (pElement->IsSeparator()) {
            pElement->rect.SetRectEmpty();
            continue;
        }
        // With spacing 4, a wrap width of 101 and elements 30 wide, x goes 0, 33, 66, 99. The
        // third still fits (99), the fourth would need 132 and starts a new row. An element that
        // does not fit at the row's start never will.
        if (x + size.cx - 1 + horzSpacing > nWrap) {
            if (x == nRowStart)
                return FALSE;
            y += nRowHeight + (toolbarPopup ? vertMargin : 0);
            rowWidths.Add(x - nRowStart);
            nRows++;
            x = nRowStart;
            nRowHeight = 0;
        }
        if (y + size.cy > nHeight)
            return FALSE;
        pElement->rect = CRect(CPoint(rectPanel.left + x + horzSpacing, rectPanel.top + y + vertMargin), size);
        pElement->layoutIndex = nRows;
        nRowHeight = std::max(nRowHeight, (int)size.cy);
        // Neighbours in a row share one pixel of their spacing.
        x += size.cx + horzSpacing - 1;
        usedWidth = std::max(usedWidth, x - 1);
        nLowest = std::max(nLowest, (int)pElement->rect.bottom);
    }
    // The row still open when the loop ends has not been recorded by a wrap, so it is added here.
    rowWidths.Add(x - nRowStart);
    nRows++;
    rowCount = nRows;

    if (bUnbounded) {
        // Measured before the balancing, which only moves elements into rows that already exist.
        rect.bottom = nLowest + nCaptionHeight + vertMargin;
        nHeight = rect.Height() - nCaptionHeight - vertMargin;
    }
    if (!screenWideRow && !noRowBalancing && nRows > 1)
        BalanceRows(rectPanel, rowWidths);
    if (!bUnbounded && !toolbarPopup && nRows > 1) {
        // Shares the spare height among the gaps above, between and below the rows, using the
        // height of the last row. With 70 pixels and two rows of 22 the gap is 26 / 3 = 8: the
        // first row moves down by 8, the second by 2 * 8 - 1 = 15.
        const int nGap = (nHeight - nRows * nRowHeight) / (nRows + 1);
        if (nGap > 0) {
            for (int i = 0; i < elements.GetSize(); i++) {
                CUIXBaseRibbonElement* pElement = elements[i];
                if (pElement->rect.IsRectEmpty() || pElement->layoutIndex == kFullHeightRow)
                    continue;
                pElement->rect.OffsetRect(0, (pElement->layoutIndex + 1) * nGap - pElement->layoutIndex);
            }
        }
    }
    if (screenWideRow && nRowHeight > 0 && GetCount() > 0) {
        CRect& rectLast = elements[GetCount() - 1]->rect;
        rectLast.bottom = rectLast.top + nRowHeight;
    }
    return TRUE;
}

// Evens out the rows by moving the narrowest element of the widest row to the end of a lower row,
// as long as that row stays narrower than the widest one was. Elements move only downwards, and
// layoutIndex and rowWidths have to follow each move.
void CUIXRibbonPanel::BalanceRows(const CRect& rectPanel, CArray<int, int>& rowWidths)
{
    const int nRows = (int)rowWidths.GetSize();
    const int nUsedBefore = usedWidth;
    BOOL bMoved = FALSE;
    // Every move makes the widest row narrower and no row as wide as it was; the bound only guards the loop.
    for (int nMoves = 0; nMoves < GetCount() * nRows; nMoves++) {
        int nWidest = 0;
        for (int r = 1; r < nRows; r++) {
            // Of equally wide rows the topmost is taken, which leaves the most rows below it as
            // targets.
            if (rowWidths[r] > rowWidths[nWidest])
                nWidest = r;
        }
        CUIXBaseRibbonElement* pNarrowest = NULL;
        for (int i = 0; i < elements.GetSize(); i++) {
            CUIXBaseRibbonElement* pElement = elements[i];
            if (pElement->layoutIndex != nWidest || pElement->rect.IsRectEmpty())
                continue;
            if (pNarrowest == NULL || pElement->rect.Width() < pNarrowest->rect.Width())
                pNarrowest = pElement;
        }
        if (pNarrowest == NULL)
            break;
        const int nMoveWidth = pNarrowest->rect.Width();
        int nTarget = -1;
        for (int r = nWidest + 1; r < nRows && nTarget < 0; r++) {
            // With rows of 99 and 33 and elements 30 wide, one moves because 63 < 99, giving 69
            // and 63. A second move would make 93, not less than 69, so the balancing stops.
            if (rowWidths[r] + nMoveWidth < rowWidths[nWidest])
                nTarget = r;
        }
        if (nTarget < 0)
            break;
        int nRight = INT_MIN, nTop = 0;
        for (int i = 0; i < elements.GetSize(); i++) {
            const CUIXBaseRibbonElement* pElement = elements[i];
            if (pElement->layoutIndex != nTarget || pElement->rect.IsRectEmpty())
                continue;
            nRight = std::max(nRight, (int)pElement->rect.right);
            nTop = pElement->rect.top;
        }
        const int nOldLeft = pNarrowest->rect.left;
        // Closes the gap that the element leaves: those to its right in the same row move left.
        // This has to happen before its layoutIndex and rectangle change.
        for (int i = 0; i < elements.GetSize(); i++) {
            CUIXBaseRibbonElement* pElement = elements[i];
            if (pElement != pNarrowest && pElement->layoutIndex == nWidest && pElement->rect.left > nOldLeft)
                pElement->rect.OffsetRect(-(nMoveWidth + horzSpacing), 0);
        }
        pNarrowest->rect.OffsetRect(nRight + horzSpacing - nOldLeft, nTop - pNarrowest->rect.top);
        pNarrowest->layoutIndex = nTarget;
        rowWidths[nWidest] -= nMoveWidth;
        rowWidths[nTarget] += nMoveWidth;
        bMoved = TRUE;
    }
    if (!bMoved)
        return;
    int nRight = rectPanel.left + horzSpacing;
    for (int i = 0; i < elements.GetSize(); i++) {
        if (!elements[i]->rect.IsRectEmpty())
            nRight = std::max(nRight, (int)elements[i]->rect.right);
    }
    const int nUsedAfter = nRight - (rectPanel.left + horzSpacing);
    // From a used width of 200, a balanced width of 170 is within the tolerance and 200 is kept,
    // while 160 replaces it.
    if (std::abs(nUsedAfter - nUsedBefore) > kBalanceTolerance)
        usedWidth = nUsedAfter;
}

//////////////////////////////////////////////////////////////////////////////
// Popup layouts

void CUIXRibbonPanel::RepositionMenu(CDC* pDC, const CRect& rectGiven)
{
    // One item a line. An empty rectangle measures: items keep their own widths and the separators start after
    // the image column; the bar's client area places every item at its full width.
    overflow = FALSE;
    horzSpacing = vertMargin = 0;
    const int nIndent = parentCategory != NULL ? parentCategory->GetImageSize(TRUE).cx : 0;
    const BOOL bMeasuring = rectGiven.IsRectEmpty();
    const int nMenuImageWidth = CUIXToolBar::GetMenuImageSize().cx;
    int y = 0;
    int nWidth = 0;
    int nScrollOffset = 0;
    for (int i = 0; i < elements.GetSize(); i++) {
        CUIXBaseRibbonElement* pElement = elements[i];
        // The vertical scroll position is the index of the first element shown.
        if (i == vertScrollPos)
            nScrollOffset = y;
        pElement->OnCalcTextSize(pDC);
        pElement->StepSize(FALSE);
        pElement->SetTextOnRight(TRUE);
        CSize size;
        if (!MeasureShown(pDC, pElement, size))
            continue;
        if (!bMeasuring) {
            size.cx = rectGiven.Width();
            if (menuImageGutter)
                pElement->imageColumnWidth = nMenuImageWidth;
        }
        pElement->rect = CRect(CPoint(rectGiven.left, rectGiven.top + y), size);
        nWidth = std::max(nWidth, (int)size.cx);
        y += size.cy;
    }
    for (int i = 0; i < elements.GetSize(); i++) {
        CRect& rectElem = elements[i]->rect;
        if (rectElem.IsRectEmpty())
            continue;
        if (nScrollOffset > 0)
            rectElem.OffsetRect(0, -nScrollOffset);
        // Checked after scrolling, so it tells whether an item still ends below the given area.
        if (rectElem.bottom > rectGiven.bottom)
            overflow = TRUE;
    }
    if (menuImageGutter)
        nWidth += nMenuImageWidth + 2 * CUIXVisualManager::GetInstance()->GetMenuImageMargin();
    usedWidth = nWidth;
    if (bMeasuring) {
        for (int i = 0; i < elements.GetSize(); i++) {
            CUIXBaseRibbonElement* pElement = elements[i];
            if (pElement->rect.IsRectEmpty())
                continue;
            // Only now is the widest item known, so the common width is set in a second pass.
            // Separators keep the right edge and lose the indent at the left, and the elements are
            // told last, when their rectangles are final.
            pElement->rect.right = pElement->rect.left + nWidth;
            if (nIndent > 0 && pElement->IsKindOf(RUNTIME_CLASS(CUIXRibbonSeparator)))
                pElement->rect.left += nIndent + horzSpacing;
            pElement->OnAfterChangeRect(pDC);
        }
    }
    rect = rectGiven;
    // The height is that of the whole list before scrolling, so it does not change with the scroll
    // position.
    rect.bottom = rect.top + y;
    rect.right = rect.left + usedWidth;
    expanded = TRUE;
    defaultButton.rect.SetRectEmpty();
}

