// Soft shadows cut from a round shadow spot: the spot's rim gives the corners and sides, its centre pixel the
// interior.
#include "UIXShadowRenderer.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CUIXShadowRenderer, CUIXControlRenderer)

namespace {

// The spot maker takes no depth below this: smaller shadows are drawn from a spot of this depth.
const int kMinSpotDepth = 3;

} // namespace

BOOL CUIXShadowRenderer::Create(const CUIXControlRendererParams&, BOOL)
{
    return FALSE;
}

BOOL CUIXShadowRenderer::CreateShadow(int nDepth, COLORREF clrShadow, int nMinBrightness, int nMaxBrightness,
                                      BOOL bFlip, double dblSharpness, double dblColorFactor)
{
    if (IsValid() && nDepth == m_nDepth && clrShadow == m_clrShadow && nMinBrightness == m_nMinBrightness &&
        nMaxBrightness == m_nMaxBrightness)
        return TRUE;
    CleanUp();
    if (nDepth == 0 || nMaxBrightness == 0)
        return FALSE;
    m_nDepth = nDepth;
    m_clrShadow = clrShadow;
    m_nMinBrightness = nMinBrightness;
    m_nMaxBrightness = nMaxBrightness;
    COLORREF clrSpot = clrShadow == (COLORREF)-1 ? g_uixGlobalData.colorBarFace : clrShadow;
    HBITMAP hSpot = CUIXDrawManager::CreateShadowSpot(nDepth, clrSpot, nMinBrightness, nMaxBrightness, dblSharpness,
                                                     dblColorFactor);
    if (hSpot == NULL)
        return FALSE;
    int d = std::max(nDepth, kMinSpotDepth), n = 2 * d + 1;
    m_Params.m_rectImage = CRect(0, 0, n, n);
    m_Params.m_rectCorners = CRect(d, d, d, d);
    m_Params.m_rectSides = CRect(d, d, d, d);
    m_Params.m_rectInterior = CRect(d, d, d + 1, d + 1);
    m_Images.SetImageSize(CSize(n, n));
    m_Images.checkPremultiplied = m_Params.m_bPreMultiplyCheck;
    m_Images.mapTo3dColors = m_Params.m_bMapTo3D;
    m_Images.AddBitmap(hSpot, TRUE);
    ::DeleteObject(hSpot);
    if (bFlip && CUIXToolBarImages::rightToLeft && IsValid())
        Mirror();
    return m_Images.GetCount() == 1;
}

void CUIXShadowRenderer::Draw(CDC* pDC, CRect rect, UINT nIndex, BYTE nAlpha)
{
    int d = m_Params.m_rectSides.left;
    if (nAlpha >= 128) {
        CRect rectCorner = CUIXToolBarImages::rightToLeft
                               ? CRect(rect.left + d, rect.bottom - 2 * d, rect.left + 2 * d, rect.bottom - d)
                               : CRect(rect.right - 2 * d, rect.bottom - 2 * d, rect.right - d, rect.bottom - d);
        FillInteriorStretched(pDC, rectCorner, nIndex, nAlpha);
    }
    DrawFrame(pDC, rect, nIndex, nAlpha);
}

void CUIXShadowRenderer::DrawFrame(CDC* pDC, CRect rect, UINT nIndex, BYTE nAlpha)
{
    // Only the shadow side: never the top, nor the side under the caster. The spot is symmetric, so the bottom
    // row's corner widths are the same either way round.
    const BOOL bRightHanded = !CUIXToolBarImages::rightToLeft || m_bMirrored;
    DrawFramePieces(pDC, rect, nIndex, nAlpha,
                    bRightHanded ? pieceRight | pieceBottom | pieceTopRight | pieceBottomLeft | pieceBottomRight
                                 : pieceLeft | pieceBottom | pieceTopLeft | pieceBottomLeft | pieceBottomRight);
}

BOOL CUIXShadowRenderer::CopyTo(CUIXControlRenderer& dest)
{
    if (&dest == this || !CUIXControlRenderer::CopyTo(dest))
        return FALSE;
    CUIXShadowRenderer* pShadow = DYNAMIC_DOWNCAST(CUIXShadowRenderer, &dest);
    if (pShadow == NULL)
        return FALSE;
    pShadow->m_nDepth = m_nDepth;
    pShadow->m_clrShadow = m_clrShadow;
    pShadow->m_nMinBrightness = m_nMinBrightness;
    pShadow->m_nMaxBrightness = m_nMaxBrightness;
    return TRUE;
}
