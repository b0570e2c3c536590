// The nine-grid bitmap renderer.
#include "UIXControlRenderer.h"

BOOL CUIXControlRenderer::Create(const CUIXControlRendererParams& params, BOOL bFlipVertical)
{
    CleanUp();
    m_params = params;
    m_images.mapTo3dColors = params.mapTo3dColors;
    m_images.checkPremultiplied = params.preMultiplyCheck;
    if (params.bitmap != NULL) {
        BITMAP bmp = {};
        if (::GetObject(params.bitmap, sizeof(bmp), &bmp) == 0 || !m_images.SetImageSize(CSize(bmp.bmWidth, bmp.bmHeight)) ||
            m_images.AddBitmap(params.bitmap) < 0)
            return FALSE;
    } else {
        LPCTSTR lpszName = params.resourceId != 0 ? MAKEINTRESOURCE(params.resourceId) : (LPCTSTR)params.resourceName;
        if (!m_images.LoadFromResource(lpszName, params.module))
            return FALSE;
    }
    m_images.SetSingleImage(FALSE);
    if (params.colorTransparent != UIX_RENDERER_NO_TRANSPARENT)
        m_images.SetTransparentColor(params.colorTransparent);
    if (params.colorBase != (COLORREF)-1 && params.colorTone != (COLORREF)-1)
        m_images.AdjustHueToColor(params.colorBase, params.colorTone, TRUE);
    if (bFlipVertical)
        m_images.FlipImages();
    return TRUE;
}

void CUIXControlRenderer::CleanUp()
{
    m_images.Clear();
    m_images.SetTransparentColor((COLORREF)-1);
    m_params = CUIXControlRendererParams();
}

int CUIXControlRenderer::GetImageCount() const
{
    CSize sizeBitmap = m_images.GetImageSize();
    CSize sizeImage = m_params.rectImage.Size();
    if (sizeImage.cx <= 0 || sizeImage.cy <= 0 || m_images.GetCount() == 0)
        return 0;
    return sizeBitmap.cy > sizeImage.cy ? sizeBitmap.cy / sizeImage.cy : sizeBitmap.cx / sizeImage.cx;
}

CRect CUIXControlRenderer::ImageRect(UINT nIndex) const
{
    CRect rect = m_params.rectImage;
    if (m_images.GetImageSize().cy > rect.Height())
        rect.OffsetRect(0, rect.Height() * (int)nIndex);
    else
        rect.OffsetRect(rect.Width() * (int)nIndex, 0);
    return rect;
}

void CUIXControlRenderer::DrawNineGrid(CDC* pDC, const CRect& rect, UINT nIndex, BYTE nAlpha, UINT nPartMask)
{
    if (pDC == NULL || rect.IsRectEmpty() || (int)nIndex >= GetImageCount())
        return;
    CRect src = ImageRect(nIndex);
    const CRect& c = m_params.rectCorners;
    // Columns and rows of the source and the destination: left corner, middle, right corner.
    const LONG srcX[4] = {src.left, src.left + c.left, src.right - c.right, src.right};
    const LONG srcY[4] = {src.top, src.top + c.top, src.bottom - c.bottom, src.bottom};
    const LONG dstX[4] = {rect.left, rect.left + c.left, rect.right - c.right, rect.right};
    const LONG dstY[4] = {rect.top, rect.top + c.top, rect.bottom - c.bottom, rect.bottom};
    for (int row = 0; row < 3; row++) {
        for (int column = 0; column < 3; column++) {
            if ((nPartMask & (1u << (row * 3 + column))) == 0)
                continue;
            CRect rectSource(srcX[column], srcY[row], srcX[column + 1], srcY[row + 1]);
            CRect rectDest(dstX[column], dstY[row], dstX[column + 1], dstY[row + 1]);
            if (rectSource.IsRectEmpty() || rectDest.IsRectEmpty())
                continue;
            m_images.DrawInRect(pDC, rectDest, 0, 3, 3, rectSource, nAlpha);
        }
    }
}

void CUIXControlRenderer::Draw(CDC* pDC, CRect rect, UINT nIndex, BYTE nAlpha)
{
    DrawNineGrid(pDC, rect, nIndex, nAlpha, kAllParts);
}

void CUIXControlRenderer::DrawFrame(CDC* pDC, CRect rect, UINT nIndex, BYTE nAlpha)
{
    DrawNineGrid(pDC, rect, nIndex, nAlpha, kAllParts & ~kInteriorPart);
}
