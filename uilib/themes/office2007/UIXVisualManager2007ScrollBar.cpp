// The 2007 look of the library's own scroll bars: background, arrow buttons and thumb from the style's
// renderers, arrows from the menu glyphs. Outside the styled mode nothing is drawn here.
#include "UIXVisualManager2007.h"

#include "UIXMenuGlyphs.h"
#include "UIXScrollBar.h"

namespace {

// The menu glyphs of the arrows: [vertical][first button].
const int kScrollArrowGlyph[2][2] = {{20, 21}, {13, 24}};
// The thumb icon needs this much room beyond its own size in each direction.
const int kThumbIconMargin = 4;

BOOL IsMouseOver(const CUIXScrollBar* pScrollBar)
{
    return pScrollBar != NULL && pScrollBar->trackingMouse;
}

// Newer styles draw buttons and thumbs one pixel inside the bar's background across the bar.
void DeflateAcross(CRect& rect, BOOL bHorz)
{
    if (bHorz)
        rect.DeflateRect(0, 1);
    else
        rect.DeflateRect(1, 0);
}

} // namespace

int CUIXVisualManager2007::ScrollBarStyleIndex(const CUIXScrollBar* pScrollBar)
{
    return pScrollBar != NULL && pScrollBar->GetVisualStyle() == 2 ? 0 : 1;
}

void CUIXVisualManager2007::OnScrollBarFillBackground(CDC* pDC, CUIXScrollBar* pScrollBar, CRect rect, BOOL bHorz,
                                                      BOOL /*bHighlighted*/, BOOL bPressed, BOOL /*bFirst*/,
                                                      BOOL /*bDisabled*/)
{
    if (!CanDrawImage())
        return;
    m_ctrlScrollBar_Back[bHorz ? 0 : 1][ScrollBarStyleIndex(pScrollBar)].Draw(pDC, rect, bPressed ? 1 : 0);
}

void CUIXVisualManager2007::OnScrollBarDrawButton(CDC* pDC, CUIXScrollBar* pScrollBar, CRect rect, BOOL bHorz,
                                                  BOOL bHighlighted, BOOL bPressed, BOOL bFirst, BOOL bDisabled)
{
    if (!CanDrawImage())
        return;
    const int nOrient = bHorz ? 0 : 1;
    const int nStyle = ScrollBarStyleIndex(pScrollBar);
    m_ctrlScrollBar_Back[nOrient][nStyle].Draw(pDC, rect, 0);
    const BOOL bMouseOver = IsMouseOver(pScrollBar);
    if (!bDisabled) {
        if (m_nType >= 20)
            DeflateAcross(rect, bHorz);
        const UINT nImage = bPressed ? 3 : bHighlighted ? 2 : bMouseOver ? 1 : 0;
        m_ctrlScrollBar_Item[nOrient][nStyle].Draw(pDC, rect, nImage);
    }
    int nColorKind = bDisabled ? UIX_GLYPH_GRAY : 5;
    if (!bDisabled && !bMouseOver && m_Style == VS2007_Black && nStyle == 0)
        nColorKind = UIX_GLYPH_LIGHTGRAY;
    CUIXMenuGlyphs::DrawCentered(pDC, kScrollArrowGlyph[nOrient][bFirst ? 1 : 0], rect, nColorKind);
}

void CUIXVisualManager2007::OnScrollBarDrawThumb(CDC* pDC, CUIXScrollBar* pScrollBar, CRect rect, BOOL bHorz,
                                                 BOOL bHighlighted, BOOL bPressed, BOOL bDisabled)
{
    if (!CanDrawImage())
        return;
    const int nOrient = bHorz ? 0 : 1;
    const int nStyle = ScrollBarStyleIndex(pScrollBar);
    m_ctrlScrollBar_Back[nOrient][nStyle].Draw(pDC, rect, 0);
    if (bDisabled)
        return;
    if (m_nType >= 20)
        DeflateAcross(rect, bHorz);
    const UINT nImage = bPressed ? 2 : bHighlighted ? 1 : 0;
    m_ctrlScrollBar_ThumbBack[nOrient][nStyle].Draw(pDC, rect, nImage);

    CUIXControlRenderer& icon = m_ctrlScrollBar_ThumbIcon[nOrient][nStyle];
    const CRect& rectIcon = icon.GetParams().m_rectImage;
    if (rectIcon.Width() < rect.Width() - kThumbIconMargin && rectIcon.Height() < rect.Height() - kThumbIconMargin) {
        rect.OffsetRect(1, 1);
        icon.FillInterior(pDC, rect, 1, 1, nImage);
    }
}
