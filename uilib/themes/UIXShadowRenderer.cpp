// Soft shadows from a round shadow spot.
#include "UIXShadowRenderer.h"
#include "UIXDrawManager.h"

#include <algorithm>

// Builds the shadow image that the base renderer draws from, and keeps it until a call asks for
// different settings. The settings of the last successful call are stored and compared first, so
// repeated calls with equal values cost nothing. Otherwise the old image is dropped, a new spot
// bitmap is made and added, and the margins are derived from the depth.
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
        // CleanUp has already set the stored depth to 0, so the next call with these settings
        // tries again.
        return FALSE;
    }
    m_images.SetImageSize(CSize(bmp.bmWidth, abs(bmp.bmHeight)));
    m_images.AddBitmap(hSpot, TRUE);
    ::DeleteObject(hSpot);
    if (bMirror)
        m_images.MirrorImages();
    // Corners and sides are as wide as the shadow is deep, but at least 2: depth 1 gives 2, depth
    // 5 gives 5.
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
    // CreateShadow rejects depth 0, so this value never matches a request.
    m_nDepth = 0;
}
