// The Office 2007 look's owner-drawn caption parts: one system button (its background renderer by state and its
// glyph row) and the title with the document name, and the caption button size.
#include "UIXGlobalData.h"
#include "UIXVisualManager2007.h"

#include <algorithm>

namespace {

// Rows of a caption glyph image, top to bottom.
enum GlyphRow { rowNormal = 0, rowHighlighted = 1, rowPressed = 2, rowInactive = 3 };
// Button states.
const int kStatePressed = 1, kStateHighlighted = 2;
// DrawInRect alignments.
const int kGlyphAlignCenter = 1, kGlyphAlignStretch = 3;
const UINT kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;

double CaptionScale()
{
    return g_uixGlobalData.GetDisplayScale();
}

} // namespace

CSize CUIXVisualManager2007::GetNcBtnSize(BOOL bSmall) const
{
    return m_szNcBtnSize[bSmall ? 1 : 0];
}

void CUIXVisualManager2007::DrawNcBtn(CDC* pDC, const CRect& rect, UINT nButton, int nState, BOOL bSmall,
                                      BOOL bActive, BOOL bMDI, BOOL bEnabled)
{
    const double dblScale = CaptionScale();
    int nSet = bSmall ? 1 : 0;
    if (nSet == 0) {
        // A button too small for the normal glyph inside the background's corners takes the small set.
        const CSize sizeImage = m_imgCaptionRestore[0].GetImageSize();
        const CRect& corners = m_ctrlCaptionBtnBack[0].GetParams().m_rectCorners;
        if (rect.Width() - corners.left - corners.right < dblScale * sizeImage.cx ||
            rect.Height() - corners.top - corners.bottom < dblScale * sizeImage.cy)
            nSet = 1;
    }

    CUIXToolBarImages* pImages = NULL;
    switch (nButton) {
    case SC_CLOSE:
        pImages = &m_imgCaptionClose[nSet];
        break;
    case SC_MINIMIZE:
        pImages = &m_imgCaptionMinimize[nSet];
        break;
    case SC_MAXIMIZE:
        pImages = &m_imgCaptionMaximize[nSet];
        break;
    case SC_RESTORE:
        pImages = &m_imgCaptionRestore[nSet];
        break;
    case SC_CONTEXTHELP:
        pImages = &m_imgCaptionHelp[nSet];
        break;
    }
    const CSize sizeImage = pImages != NULL ? pImages->GetImageSize() : CSize(0, 0);
    CRect rectSource(CPoint(0, 0), sizeImage);

    if (nState == kStatePressed || nState == kStateHighlighted) {
        CUIXControlRenderer* pBack = &m_ctrlCaptionBtnBack[nSet];
        if (m_nType >= 20 && bMDI)
            pBack = &m_ctrlRibbonBtn[0];
        else if (nButton == SC_CLOSE && m_ctrlCaptionCloseBtnBack[nSet].IsValid())
            pBack = &m_ctrlCaptionCloseBtnBack[nSet];
        pBack->Draw(pDC, rect, nState == kStatePressed ? 1 : 0, 255);
        rectSource.OffsetRect(0, sizeImage.cy * (nState == kStatePressed ? rowPressed : rowHighlighted));
    } else if (!bActive || !bEnabled) {
        rectSource.OffsetRect(0, sizeImage.cy * rowInactive);
    }
    if (pImages == NULL || pImages->GetImageWell() == NULL)
        return;

    CRect rectDest = rect;
    int nAlign = kGlyphAlignCenter;
    if (dblScale != 1.0) {
        nAlign = kGlyphAlignStretch;
        double cx = dblScale * sizeImage.cx, cy = dblScale * sizeImage.cy;
        if (cx > rect.Width() || cy > rect.Height()) {
            const double dblFit = std::min(rect.Width() / cx, rect.Height() / cy);
            cx *= dblFit;
            cy *= dblFit;
        }
        const int nWidth = (int)cx, nHeight = (int)cy;
        rectDest.left = (rect.left + rect.right - nWidth) / 2;
        rectDest.top = (rect.top + rect.bottom - nHeight) / 2;
        rectDest.right = rectDest.left + nWidth;
        rectDest.bottom = rectDest.top + nHeight;
    }
    pImages->DrawInRect(pDC, rectDest, 0, nAlign, nAlign, rectSource, 255);
}

void CUIXVisualManager2007::DrawNcTextPart(CDC* pDC, const CString& strText, const CRect& rect, UINT nFormat,
                                           COLORREF clrText, BOOL bGlass, int nGlowSize, COLORREF clrGlass)
{
    if (bGlass) {
        OnDrawTextOnGlass(pDC, strText, rect, nFormat, nGlowSize, clrGlass);
        return;
    }
    pDC->SetTextColor(clrText);
    CRect rectText = rect;
    pDC->DrawText(strText, rectText, nFormat);
}

void CUIXVisualManager2007::DrawNcText(CDC* pDC, CRect& rect, const CString& strTitle, const CString& strDocument,
                                       BOOL bPrefix, BOOL bActive, BOOL bIsRTL, BOOL bTextCenter, BOOL bGlass,
                                       int nGlowSize, COLORREF clrGlassText)
{
    if ((strTitle.IsEmpty() && strDocument.IsEmpty()) || rect.left >= rect.right)
        return;
    const int nModeOld = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrTextOld = pDC->GetTextColor();
    const UINT nFormat = kTextFormat | (bIsRTL ? DT_RTLREADING : 0);
    const COLORREF clrTitle = GetRibbonLabelTextColor(bActive, TRUE);

    if (strDocument.IsEmpty()) {
        const int nWidth = rect.Width(), nText = pDC->GetTextExtent(strTitle).cx;
        if (bTextCenter && nText < nWidth)
            rect.left += (nWidth - nText) / 2;
        rect.right = std::min<int>(rect.left + nText, rect.right);
        if (rect.left < rect.right)
            DrawNcTextPart(pDC, strTitle, rect, nFormat, clrTitle, bGlass, nGlowSize, clrGlassText);
    } else {
        // The document name comes first with the prefix flag, after the title otherwise.
        const CString& strFirst = bPrefix ? strDocument : strTitle;
        const CString& strSecond = bPrefix ? strTitle : strDocument;
        const COLORREF clrDocument = GetRibbonLabelTextColor(bActive, FALSE);
        const COLORREF clrFirst = bPrefix ? clrDocument : clrTitle, clrSecond = bPrefix ? clrTitle : clrDocument;
        const int nFirst = pDC->GetTextExtent(strFirst).cx, nSecond = pDC->GetTextExtent(strSecond).cx;
        const int nLeft0 = rect.left;
        if (bTextCenter && nFirst + nSecond < rect.Width())
            rect.left += (rect.Width() - nFirst - nSecond) / 2;
        rect.right = std::min<int>(rect.left + nFirst + nSecond, rect.right);
        if (bIsRTL) {
            const int nWidth = rect.Width();
            if (nWidth < nFirst + nSecond && nWidth > nFirst)
                rect.left += nWidth - nFirst;
            else if (nWidth >= nFirst + nSecond)
                rect.left += nSecond;
        }
        DrawNcTextPart(pDC, strFirst, rect, nFormat, clrFirst, bGlass, nGlowSize, clrGlassText);
        if (!bIsRTL) {
            rect.left += nFirst;
        } else if (rect.right - nLeft0 < nFirst + nSecond) {
            rect.left = nLeft0;
            rect.right -= nFirst;
        } else {
            rect.right = rect.left;
            rect.left = rect.right - nSecond;
        }
        if (rect.left < rect.right)
            DrawNcTextPart(pDC, strSecond, rect, nFormat, clrSecond, bGlass, nGlowSize, clrGlassText);
    }
    pDC->SetBkMode(nModeOld);
    pDC->SetTextColor(clrTextOld);
}
