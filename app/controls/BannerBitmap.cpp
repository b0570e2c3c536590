/*
 * Loads a bitmap resource and copies it unscaled through a memory DC; until a load succeeds, Paint
 * does nothing.
 */
#include "BannerBitmap.h"

BOOL CBannerBitmap::Load(UINT nIDBitmap)
{
    m_bitmap.DeleteObject();
    m_size = CSize(0, 0);
    if (!m_bitmap.LoadBitmap(nIDBitmap))
        return FALSE;
    BITMAP info = {};
    m_bitmap.GetBitmap(&info);
    m_size = CSize(info.bmWidth, info.bmHeight);
    return TRUE;
}

void CBannerBitmap::Paint(CDC* pDC)
{
    if (m_bitmap.GetSafeHandle() == NULL)
        return;
    CDC memDC;
    if (!memDC.CreateCompatibleDC(pDC))
        return;
    CBitmap* pOld = memDC.SelectObject(&m_bitmap);
    pDC->BitBlt(0, 0, m_size.cx, m_size.cy, &memDC, 0, 0, SRCCOPY);
    // A bitmap can be selected into only one DC at a time, so it is released here.
    memDC.SelectObject(pOld);
}
