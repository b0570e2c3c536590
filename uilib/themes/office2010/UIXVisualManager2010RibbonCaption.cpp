// The Office 2010 look of the caption a ribbon draws in place of its frame's: the 2007 caption's drawing with the
// steps that differ here (the border face always, the quick access toolbar's images, the icon on a composited
// frame, centring and font).
#include "UIXRibbonBar.h"
#include "UIXVisualManager2010.h"

BOOL CUIXVisualManager2010::IsRibbonCaptionQATShown(CUIXRibbonBar* pBar)
{
    return pBar->quickAccessCount > 1;
}

void CUIXVisualManager2010::DrawRibbonCaptionBand(CDC* pDC, const CRect& rectBand, BOOL bActive)
{
    m_ctrlMainBorderCaption.Draw(pDC, rectBand, bActive ? 0 : 1, 255);
}

void CUIXVisualManager2010::DrawRibbonCaptionQAT(CDC* pDC, CUIXRibbonBar* pBar, const CRect& /*rectText*/,
                                                 BOOL bActive)
{
    if (!m_ctrlRibbonCaptionQA.IsValid())
        return;
    const UINT nState = bActive ? 0 : 1;
    CRect rectQA = pBar->quickAccessRect;
    rectQA.InflateRect(1, 1);
    const int nImageHeight = m_ctrlRibbonCaptionQA.GetParams().m_rectImage.Height();
    if (rectQA.Height() < nImageHeight)
        rectQA.top = rectQA.bottom - nImageHeight;
    // A maximised frame's glass has no frame colour behind the toolbar: its glass image goes first.
    CWnd* pFrame = pBar->GetParent();
    if (pBar->captionOnGlass && pFrame != NULL && pFrame->IsZoomed() && m_ctrlRibbonCaptionQA_Glass.IsValid())
        m_ctrlRibbonCaptionQA_Glass.Draw(pDC, rectQA, nState, 255);
    rectQA.right = pBar->quickAccessRect2.right + 1;
    m_ctrlRibbonCaptionQA.Draw(pDC, rectQA, nState, 255);
}

int CUIXVisualManager2010::GetRibbonCaptionIconDrop()
{
    // On a composited frame the icon lines up with the caption text 2 pixels lower.
    return IsCompositionDrawingFrame() ? 2 : 0;
}

BOOL CUIXVisualManager2010::IsRibbonCaptionTextCentered(CUIXRibbonBar* /*pBar*/)
{
    return m_bNcTextCenter;
}

CFont* CUIXVisualManager2010::GetRibbonCaptionFont()
{
    return CUIXVisualManager::GetRibbonFont();
}
