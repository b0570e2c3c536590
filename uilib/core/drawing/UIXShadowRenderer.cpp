// Soft shadows from a round shadow spot.
#include "UIXShadowRenderer.h"
#include "UIXDrawManager.h"

#include <algorithm>

BOOL CUIXShadowRenderer::CreateShadow(int nDepth, COLORREF clrShadow, int nMinPercent, int nMaxPercent,
                                      BOOL bMirror, double dblSharpness, double dblColorFactor)
{
    if (nDepth == 0 || nMaxPercent == 0)
        return FALSE;
    if (m_images.GetCount() > 0 && nDepth == m_nDepth && clrShadow == m_clrShadow && nMinPercent == m_nMinPercent &&
        nMaxPercent == m_nMaxPercent && bMirror == m_bMirror && dblSharpness == m_dblSharpness &&
        dblColorFactor == m_dblColorFactor)
        return TRUE;
    CleanUp();
    HBITMAP hSpot = CUIXDrawManager::CreateShadowSpot(nDepth, clrShadow, nMinPercent, nMaxPercent, dblSharpness,
                                                     dblColorFactor);
    BITMAP bmp;
    if (hSpot == NULL || ::GetObject(hSpot, sizeof(bmp), &bmp) == 0) {
        if (hSpot != NULL)
            ::DeleteObject(hSpot);
        return FALSE;
    }
    m_images.SetImageSize(CSize(bmp.bmWidth, abs(bmp.bmHeight)));
    m_images.AddBitmap(hSpot, TRUE);
    ::DeleteObject(hSpot);
    if (bMirror)
        m_images.MirrorImages();
    int nMargin = std::max(nDepth, 2);
    m_params.rectImage = CRect(0, 0, bmp.bmWidth, abs(bmp.bmHeight));
    m_params.rectCorners = CRect(nMargin, nMargin, nMargin, nMargin);
    m_params.rectSides = m_params.rectCorners;
    m_nDepth = nDepth;
    m_clrShadow = clrShadow;
    m_nMinPercent = nMinPercent;
    m_nMaxPercent = nMaxPercent;
    m_bMirror = bMirror;
    m_dblSharpness = dblSharpness;
    m_dblColorFactor = dblColorFactor;
    return TRUE;
}

void CUIXShadowRenderer::CleanUp()
{
    CUIXControlRenderer::CleanUp();
    m_nDepth = 0;
}

void CUIXShadowRenderer::DrawFrame(CDC* pDC, CRect rect, UINT nIndex, BYTE nAlpha)
{
    // Parts by bit: 0 1 2 the top row, 3 4 5 the middle, 6 7 8 the bottom row.
    const UINT nRightAndBottom = (1u << 2) | (1u << 5) | (1u << 6) | (1u << 7) | (1u << 8);
    const UINT nLeftAndBottom = (1u << 0) | (1u << 3) | (1u << 6) | (1u << 7) | (1u << 8);
    DrawNineGrid(pDC, rect, nIndex, nAlpha, m_bMirror ? nLeftAndBottom : nRightAndBottom);
}
