// The Office 2007 look: the ribbon elements that live mostly on a ribbon status bar: separated panes, the zoom
// slider's buttons, channel and thumb, progress bars, and the colours of hyperlinks and highlighted status text.
#include "UIXRibbonProgressBar.h"
#include "UIXRibbonSlider.h"
#include "UIXRibbonStatusBar.h"
#include "UIXVisualManager2007.h"

#include <algorithm>

namespace {

// The state image of the zoom buttons and the slider's thumb: disabled, pressed, hot, normal.
UINT RibbonSliderPartImage(BOOL bHighlighted, BOOL bPressed, BOOL bDisabled, BOOL bPressedNeedsHot)
{
    if (bDisabled)
        return 3;
    if (bPressed && (bHighlighted || !bPressedNeedsHot))
        return 2;
    return bHighlighted ? 1 : 0;
}

// An element at the extended (right-hand) end of a ribbon status bar.
BOOL IsOnStatusBarExtendedArea(CUIXBaseRibbonElement* pElement, BOOL* pbOnStatusBar = NULL)
{
    CUIXRibbonStatusBar* pStatusBar = DYNAMIC_DOWNCAST(CUIXRibbonStatusBar, pElement->GetRibbonBar());
    if (pbOnStatusBar != NULL)
        *pbOnStatusBar = pStatusBar != NULL;
    return pStatusBar != NULL && pStatusBar->IsExtendedElement(pElement);
}

} // namespace

COLORREF CUIXVisualManager2007::OnDrawRibbonElementHotFrame(CDC* pDC, int nState, CUIXBaseRibbonElement* pElement)
{
    if (!CanDrawImage())
        return CUIXVisualManager2003::OnDrawRibbonElementHotFrame(pDC, nState, pElement);
    ASSERT_VALID(pElement);
    const BOOL bHot = pElement->IsHighlighted() || pElement->IsFocused();
    const BOOL bChecked = pElement->IsChecked();
    if (bHot || bChecked) {
        CRect rect = pElement->GetRect();
        rect.DeflateRect(1, 1);
        const UINT nImage = pElement->IsPressed() ? (bHot ? 1 : 0) : (bChecked && !bHot ? 1 : 0);
        m_ctrlRibbonBtnStatusPane.Draw(pDC, rect, nImage);
    }
    if (pElement->IsDisabled())
        return IsOnStatusBarExtendedArea(pElement) ? m_clrExtendedStatusBarTextDisabled : m_clrStatusBarTextDisabled;
    return bHot ? m_clrToolBarBtnTextHighlighted : m_clrStatusBarText;
}

void CUIXVisualManager2007::OnDrawRibbonSliderZoomButton(CDC* pDC, CUIXRibbonSlider* pSlider, CRect rect,
                                                         BOOL bIsZoomOut, BOOL bIsHighlighted, BOOL bIsPressed,
                                                         BOOL bIsDisabled)
{
    if (!CanDrawImage()) {
        CUIXVisualManager::OnDrawRibbonSliderZoomButton(pDC, pSlider, rect, bIsZoomOut, bIsHighlighted, bIsPressed,
                                                        bIsDisabled);
        return;
    }
    CUIXControlRenderer& renderer = bIsZoomOut ? m_ctrlRibbonSliderBtnMinus : m_ctrlRibbonSliderBtnPlus;
    renderer.FillInterior(pDC, rect, 1, 1, RibbonSliderPartImage(bIsHighlighted, bIsPressed, bIsDisabled, TRUE));
}

void CUIXVisualManager2007::OnDrawRibbonSliderChannel(CDC* pDC, CUIXRibbonSlider* pSlider, CRect rect)
{
    if (!CanDrawImage()) {
        CUIXVisualManager::OnDrawRibbonSliderChannel(pDC, pSlider, rect);
        return;
    }
    ASSERT_VALID(pSlider);
    const BOOL bVert = (pSlider->style & TBS_VERT) != 0 && !pSlider->IsQATCopy();
    DrawSeparatorEx(pDC, rect, m_penBottomLineLight, m_penSeparator2, !bVert);

    // The mark of the middle value, two pixels thick, reaching two pixels beyond the channel on both sides.
    CRect rectMark = rect;
    if (bVert) {
        rectMark.top = rect.top + rect.Height() / 2 - 1;
        rectMark.bottom = rectMark.top + 2;
        rectMark.InflateRect(2, 0);
    } else {
        rectMark.left = rect.left + rect.Width() / 2 - 1;
        rectMark.right = rectMark.left + 2;
        rectMark.InflateRect(0, 2);
    }
    DrawSeparatorEx(pDC, rectMark, m_penBottomLineLight, m_penSeparator2, bVert);
}

void CUIXVisualManager2007::OnDrawRibbonSliderThumb(CDC* pDC, CUIXRibbonSlider* pSlider, CRect rect,
                                                    BOOL bIsHighlighted, BOOL bIsPressed, BOOL bIsDisabled)
{
    if (!CanDrawImage()) {
        CUIXVisualManager::OnDrawRibbonSliderThumb(pDC, pSlider, rect, bIsHighlighted, bIsPressed, bIsDisabled);
        return;
    }
    // Kinds: ticks below (or none), on both sides, above only; the same three upright from 3 on.
    int nKind = 0;
    if (pSlider != NULL) {
        const DWORD dwStyle = pSlider->style;
        const BOOL bTicksFirst = (dwStyle & (TBS_BOTH | TBS_TOP)) != 0;
        const BOOL bTicksSecond = (dwStyle & TBS_BOTH) != 0 || (dwStyle & TBS_TOP) == 0;
        nKind = bTicksFirst && bTicksSecond ? 1 : bTicksFirst ? 2 : 0;
        if ((dwStyle & TBS_VERT) != 0 && !pSlider->IsQATCopy())
            nKind += 3;
    }
    CUIXControlRenderer& renderer = nKind == 0 ? m_ctrlRibbonSliderThumb : m_ctrlRibbonSliderThumbA[nKind - 1];
    renderer.FillInterior(pDC, rect, 1, 1, RibbonSliderPartImage(bIsHighlighted, bIsPressed, bIsDisabled, FALSE));
}

void CUIXVisualManager2007::OnDrawRibbonProgressBar(CDC* pDC, CUIXRibbonProgressBar* pProgress, CRect rectProgress,
                                                    CRect rectChunk, BOOL bInfiniteMode)
{
    if (!CanDrawImage()) {
        CUIXVisualManager2003::OnDrawRibbonProgressBar(pDC, pProgress, rectProgress, rectChunk, bInfiniteMode);
        return;
    }
    ASSERT_VALID(pProgress);
    const BOOL bVert = pProgress->IsVertical();
    const int nOrientation = bVert ? 1 : 0;
    CUIXControlRenderer& back = m_ctrlRibbonProgressBack[nOrientation];
    back.Draw(pDC, rectProgress);
    const CRect& corners = back.GetParams().m_rectCorners;
    CRect rectInner = rectProgress;
    rectInner.DeflateRect(corners.left, corners.top, corners.right, corners.bottom);

    const int nMin = pProgress->GetRangeMin(), nMax = pProgress->GetRangeMax();
    if (bInfiniteMode) {
        // The marquee's image walks with the position through the range; an empty or reversed range has no
        // place for it (and would divide by zero at a maximum one below the minimum).
        if (nMax <= nMin)
            return;
        CUIXControlRenderer& infinity = m_ctrlRibbonProgressInfinity[nOrientation];
        const int nImages = infinity.GetImageCount();
        const double dblFraction =
            ((double)pProgress->GetPos() - nMin) / ((double)nMax - (double)nMin + 1.0);
        const int nImage = std::min((int)(nImages * dblFraction), nImages - 1);
        infinity.Draw(pDC, rectInner, (UINT)std::max(nImage, 0));
        return;
    }

    CRect rectFilled;
    rectFilled.IntersectRect(rectChunk, rectInner);
    if (rectFilled.IsRectEmpty() && pProgress->GetPos() == nMin)
        return;

    const int nSaved = pDC->SaveDC();
    CRect rectClip;
    pDC->GetClipBox(rectClip);
    rectClip.IntersectRect(rectClip, rectInner);
    CRgn rgnClip;
    rgnClip.CreateRectRgnIndirect(rectClip);
    pDC->SelectClipRgn(&rgnClip);

    // The filled part's image ends at the chunk's far end: it slides in from the start of the bar.
    if (rectFilled.IsRectEmpty()) {
        rectFilled = rectInner;
        if (bVert)
            rectFilled.bottom = rectFilled.top;
        else
            rectFilled.right = rectFilled.left;
    } else if (bVert) {
        CRect rectImage = rectFilled;
        rectImage.bottom = rectInner.bottom + (rectFilled.top - rectInner.top);
        m_ctrlRibbonProgressNormal[1].Draw(pDC, rectImage);
    } else {
        CRect rectImage = rectFilled;
        rectImage.left = rectFilled.right - rectInner.Width();
        m_ctrlRibbonProgressNormal[0].Draw(pDC, rectImage);
    }

    CUIXControlRenderer& cap = m_ctrlRibbonProgressNormalExt[nOrientation];
    const CSize sizeCap = cap.GetParams().m_rectImage.Size();
    if (bVert && rectFilled.top != rectInner.top)
        cap.Draw(pDC, CRect(rectFilled.left, rectFilled.top - sizeCap.cy, rectFilled.right, rectFilled.top));
    else if (!bVert && rectFilled.right != rectInner.right)
        cap.Draw(pDC, CRect(rectFilled.right, rectFilled.top, rectFilled.right + sizeCap.cx, rectFilled.bottom));

    pDC->SelectClipRgn(NULL);
    pDC->RestoreDC(nSaved);
}

COLORREF CUIXVisualManager2007::GetRibbonLinkTextColor(CUIXBaseRibbonElement* pElement)
{
    if (!CanDrawImage() || pElement->IsDisabled())
        return CUIXVisualManager::GetRibbonLinkTextColor(pElement);
    const BOOL bHot = pElement->IsHighlighted();
    COLORREF clrText = bHot ? m_clrRibbonHyperlinkActive : m_clrRibbonHyperlinkInactive;
    // A status bar's own link colours hold for its ordinary panes, not for its extended end.
    if (m_clrRibbonStatusbarHyperlinkInactive != (COLORREF)-1 && m_clrRibbonStatusbarHyperlinkActive != (COLORREF)-1) {
        BOOL bOnStatusBar = FALSE;
        if (!IsOnStatusBarExtendedArea(pElement, &bOnStatusBar) && bOnStatusBar)
            clrText = bHot ? m_clrRibbonStatusbarHyperlinkActive : m_clrRibbonStatusbarHyperlinkInactive;
    }
    return clrText == (COLORREF)-1 ? CUIXVisualManager::GetRibbonLinkTextColor(pElement) : clrText;
}

COLORREF CUIXVisualManager2007::GetRibbonHighlightTextColor(CUIXBaseRibbonElement* pElement)
{
    return CanDrawImage() ? m_clrStatusBarText : CUIXVisualManager::GetRibbonHighlightTextColor(pElement);
}
