// The 2007 look of the library's slider: the channel as a bar separator, or filled and framed with its selection
// when the slider shows a selection range, and the thumb from the style's six thumb renderers.
#include "UIXVisualManager2007.h"

#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXSliderCtrl.h"

void CUIXVisualManager2007::OnDrawSliderChannel(CDC* pDC, CWnd* pSlider, BOOL bVert, CRect rect, BOOL bDrawOnGlass)
{
    if (!CanDrawImage()) {
        CUIXVisualManager::OnDrawSliderChannel(pDC, pSlider, bVert, rect, bDrawOnGlass);
        return;
    }
    if (pSlider->GetSafeHwnd() == NULL || (pSlider->GetStyle() & TBS_ENABLESELRANGE) == 0) {
        DrawSeparatorEx(pDC, rect, m_penBottomLineLight, m_penSeparator2, !bVert);
        return;
    }
    UIX_GLOBAL_DATA& g = g_uixGlobalData;
    CRect rectSel = CUIXSliderCtrl::GetSelectionRectOf(pSlider);
    const BOOL bSelection = !rectSel.IsRectEmpty();
    if (bVert)
        rectSel.DeflateRect(1, 0);
    else
        rectSel.DeflateRect(0, 1);
    if (bDrawOnGlass) {
        // Glass needs the alpha the draw manager writes; plain GDI would leave it at 0.
        CUIXDrawManager dm(*pDC);
        dm.FillAndFrameRect(rect, m_clrToolBarGradientLight, (COLORREF)-1);
        if (bSelection)
            dm.FillAndFrameRect(rectSel, g.colorHighlight, (COLORREF)-1);
        dm.FillAndFrameRect(rect, (COLORREF)-1, g.colorBarShadow);
        return;
    }
    pDC->FillSolidRect(rect, m_clrToolBarGradientLight);
    if (bSelection)
        pDC->FillRect(rectSel, &g.brushHighlight);
    pDC->Draw3dRect(rect, g.colorBarShadow, g.colorBarHighlight);
}

void CUIXVisualManager2007::OnDrawSliderThumb(CDC* pDC, CWnd* pSlider, CRect rect, BOOL bIsHighlighted,
                                              BOOL bIsPressed, BOOL bIsDisabled, BOOL bVert, BOOL bLeftTop,
                                              BOOL bRightBottom, BOOL bDrawOnGlass)
{
    if (CanDrawImage()) {
        // THUMB_B, THUMB_H, THUMB_T for a horizontal slider, then THUMB_R, THUMB_V, THUMB_L: pointing away from
        // the ticks, both ways, towards them.
        const int nRenderer = (bLeftTop && bRightBottom ? 1 : bLeftTop ? 2 : 0) + (bVert ? 3 : 0);
        const UINT nImage = bIsDisabled ? 3 : bIsPressed ? 2 : bIsHighlighted ? 1 : 0;
        CUIXControlRenderer& renderer = m_ctrlSliderThumb[nRenderer];
        // A thumb too small for the renderer's stretched sides would come out garbled: the plain one is drawn.
        const CRect& sides = renderer.GetParams().m_rectSides;
        if (sides.left + sides.right < rect.Width() && sides.top + sides.bottom < rect.Height()) {
            renderer.Draw(pDC, rect, nImage);
            return;
        }
    }
    CUIXVisualManager::OnDrawSliderThumb(pDC, pSlider, rect, bIsHighlighted, bIsPressed, bIsDisabled, bVert, bLeftTop,
                                         bRightBottom, bDrawOnGlass);
}
