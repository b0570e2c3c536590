// The 2007 look of the tasks pane: group captions in the TASK colours (split gradients, or a plain gradient in
// styles before type 20; the tool box's darker band with its expand box at the left), separator tasks that fade
// in from both ends, and the pane's scroll buttons from TASK/SCROLL_BUTTON.
#include "UIXVisualManager2007.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXTasksPane.h"
#include "UIXTasksPaneGroup.h"
#include "UIXTasksPaneTask.h"
#include "UIXTasksPaneThemeParts.h"
#include "UIXToolBoxEx.h"
#include "UIXVisualManagerShared.h"

#include <algorithm>

namespace {

const int kIconOffset = 5;        // the icon and the text start this far into the caption

// A metric set on the pane wins over the manager's default. Only -1 means "not set", so a pane can
// ask for 0. Without a pane the manager's value is used.
int PaneMetric(CUIXVisualManager* pManager, const CUIXTasksPane* pPane, int nMetric)
{
    const int nValue = pPane != NULL ? pPane->metrics[nMetric] : -1;
    return nValue != -1 ? nValue : pManager->tasksPaneMetrics[nMetric];
}

} // namespace

// Draws the caption from back to front: fill, frame, icon, text, then the expand button at the
// right. The tool box has its own fill and puts its expand box at the left, which changes the
// text's start and drops the right button.
void CUIXVisualManager2007::OnDrawTasksGroupCaption(CDC* pDC, CUIXTasksPaneGroup* pGroup, BOOL bIsHighlighted,
                                                    BOOL bIsSelected, BOOL bCanCollapse)
{
    if (!CanDrawImage() || pGroup == NULL) {
        CUIXVisualManager2003::OnDrawTasksGroupCaption(pDC, pGroup, bIsHighlighted, bIsSelected, bCanCollapse);
        return;
    }
    const CUIXTasksPane* pPane = pGroup->GetPane();
    // IsKindOf also accepts classes derived from the tool box.
    const BOOL bToolBox = pPane != NULL && pPane->IsKindOf(RUNTIME_CLASS(CUIXToolBoxEx));
    const CRect rect = pGroup->captionRect;
    const BOOL bSpecial = pGroup->isSpecial;
    // The text is placed from this position; the tool box moves it right, past its expand box.
    int xLayout = rect.left;
    CUIXDrawManager dm(*pDC);

    if (!bToolBox) {
        const COLORREF clrDark = bSpecial ? (bIsHighlighted ? m_clrTaskPaneGroupCaptionHighSpecDark
                                                            : m_clrTaskSpecialGroupCaptionStart)
                                          : (bIsHighlighted ? m_clrTaskPaneGroupCaptionHighDark
                                                            : m_clrTaskGroupCaptionStart);
        const COLORREF clrLight = bSpecial ? (bIsHighlighted ? m_clrTaskPaneGroupCaptionHighSpecLight
                                                             : m_clrTaskSpecialGroupCaptionFinish)
                                           : (bIsHighlighted ? m_clrTaskPaneGroupCaptionHighLight
                                                             : m_clrTaskGroupCaptionFinish);
        // The older styles run from one colour to the other. From type 20 on, the dark colour is
        // at both edges and the light one meets itself in the middle, at 50.
        if (m_nType < 20)
            dm.FillGradient(rect, clrLight, clrDark, TRUE);
        else
            dm.FillSplitGradient(rect, clrDark, clrLight, clrLight, clrDark, FALSE, 50);
    } else {
        // The fill leaves room for the frame and the closing line. A caption of 0,0,200,24 gives a
        // fill of 1,1,199,22; the line takes row 22 and the frame's bottom edge row 23.
        CRect rectFill = rect;
        rectFill.DeflateRect(1, 1);
        rectFill.bottom--;
        const COLORREF clrStart = CUIXDrawManager::ScaleColor(m_clrToolBarGradientDark, 105);
        const COLORREF clrFinish = CUIXDrawManager::ScaleColor(m_clrToolBarGradientDark, 120);
        dm.FillGradient(rectFill, clrStart, clrFinish, TRUE);
        // The brighter line closes the band just above the frame's bottom row.
        CBrush brLine(clrFinish);
        pDC->FillRect(CRect(rect.left + 1, rectFill.bottom, rect.right - 1, rectFill.bottom + 1), &brLine);
        // Clearing bCanCollapse after the box is drawn has effects further down: the text no
        // longer keeps a caption's height free at the right, and the method returns before the
        // right-hand button.
        if (bCanCollapse) {
            const CRect rectBox = uixtheme::ToolBoxExpandBoxRect(rectFill);
            OnDrawExpandCollapseBox(pDC, rectBox, !pGroup->isCollapsed, g_uixGlobalData.colorBarText);
            xLayout = rectBox.right + uixtheme::kToolBoxBoxInset;
            // The box at the left is the tool box's only expand control.
            bCanCollapse = FALSE;
        }
    }

    CRect rectFrame = rect;
    // Outside the tool box the frame reaches one row below the caption, so its bottom line does
    // not cover the last row of the gradient.
    if (!bToolBox)
        rectFrame.bottom++;
    pDC->Draw3dRect(rectFrame, m_clrTaskGroupBorder, m_clrTaskGroupBorder);

    // The icon is left out when the caption is too narrow for it beside a square of the caption's
    // height. At 200 by 24 it must be narrower than 176.
    const BOOL bIcon = pGroup->icon != NULL && pGroup->iconSize.cx < rect.Width() - rect.Height();
    if (bIcon)
        OnDrawTasksGroupIcon(pDC, pGroup, kIconOffset, bIsHighlighted, bIsSelected, bCanCollapse);

    COLORREF clrText = g_uixGlobalData.colorBarText;
    if (!bToolBox) {
        // The group's own colours come first, the hot one only if the group can also collapse. At
        // -1 the style's colour is taken, and that one follows the highlight alone.
        clrText = bCanCollapse && bIsHighlighted ? pGroup->hotTextColor : pGroup->textColor;
        if (clrText == (COLORREF)-1)
            clrText = bSpecial ? (bIsHighlighted ? m_clrTaskPaneGroupCaptionTextHighlightedSpec
                                                 : m_clrTaskPaneGroupCaptionTextSpec)
                               : (bIsHighlighted ? m_clrTaskPaneGroupCaptionTextHighlighted
                                                 : m_clrTaskPaneGroupCaptionText);
    }
    const int nHorzOffset = PaneMetric(this, pPane, CUIXTasksPane::metricGroupCaptionHorzOffset);
    const int nVertOffset = PaneMetric(this, pPane, CUIXTasksPane::metricGroupCaptionVertOffset);
    CRect rectText = rect;
    // With a 16 wide icon and xLayout 0 the text starts at 5 + 16 + 5 = 26. Without an icon the
    // horizontal offset replaces the last two parts: an offset of 8 gives 13.
    rectText.left = xLayout + kIconOffset + (bIcon ? pGroup->iconSize.cx + kIconOffset : nHorzOffset);
    // The text is centred in what remains of the height, so a vertical offset of 4 lowers it by
    // about 2 pixels.
    rectText.top = rect.top + nVertOffset;
    // A group that can collapse keeps a square of the caption's height free for the button.
    // std::max stops a very narrow caption from giving a rectangle whose right edge lies before
    // its left.
    rectText.right = std::max(rectText.left, rect.right - (bCanCollapse ? rect.Height() : nHorzOffset));
    {
        CFont* pOldFont = pDC->SelectObject(&g_uixGlobalData.fontBold);
        const COLORREF clrOld = pDC->SetTextColor(clrText);
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        pDC->DrawText(pGroup->name, rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
        pDC->SetBkMode(nOldMode);
        pDC->SetTextColor(clrOld);
        pDC->SelectObject(pOldFont);
    }

    // A group without a name gets no button, even if it can collapse.
    if (!bCanCollapse || pGroup->name.IsEmpty())
        return;
    // An empty rectangle means there is no place for the button, and it is then not drawn.
    const CRect rectButton = uixtheme::TasksGroupExpandButtonRect(rect);
    if (!rectButton.IsRectEmpty())
        uixtheme::DrawTasksGroupExpandButton(pDC, rectButton, pGroup->isCollapsed, bIsHighlighted);
}

// Only separators are drawn here. Ordinary tasks go to the 2003 look, and so does a NULL task,
// which is tested before isSeparator is read.
void CUIXVisualManager2007::OnDrawTask(CDC* pDC, CUIXTasksPaneTask* pTask, CImageList* pIcons,
                                       BOOL bIsHighlighted, BOOL bIsSelected)
{
    if (!CanDrawImage() || pTask == NULL || !pTask->isSeparator) {
        CUIXVisualManager2003::OnDrawTask(pDC, pTask, pIcons, bIsHighlighted, bIsSelected);
        return;
    }
    // A one-pixel line at the middle, fading in from the group's area colour at both ends.
    const CRect& rect = pTask->rect;
    const int y = (rect.top + rect.bottom) / 2;
    CUIXDrawManager dm(*pDC);
    // The border colour holds the middle and the separator colour both ends, so the line fades out
    // to the left and right.
    dm.FillSplitGradient(CRect(rect.left, y, rect.right, y + 1), m_clrTaskSeparatorFinish, m_clrTaskGroupBorder,
                         m_clrTaskGroupBorder, m_clrTaskSeparatorFinish, FALSE, 50);
}

void CUIXVisualManager2007::OnDrawTasksPaneScrollButton(CDC* pDC, const RECT* pRect, int nTopExtension, int nGlyph,
                                                        BOOL bIsHighlighted)
{
    if (!CanDrawImage()) {
        CUIXVisualManager2003::OnDrawTasksPaneScrollButton(pDC, pRect, nTopExtension, nGlyph, bIsHighlighted);
        return;
    }
    const CRect rect(pRect);
    CRect rectButton = rect;
    // Only the button image grows one pixel upwards. The glyph is centred in the rectangle as
    // given, so it does not move with the image.
    rectButton.top--;
    m_ctrlTaskScrollBtn.Draw(pDC, rectButton, bIsHighlighted ? 1 : 0);
    CUIXMenuGlyphs::DrawCentered(pDC, nGlyph, rect, UIX_GLYPH_BLACK);
}
