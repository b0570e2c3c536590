// CMFCToolBarImages: a bitmap strip of button images drawn with a transparent colour, and its grey form
// for disabled buttons.
#include "afxtoolbarimages.h"

// Holds a strip of equally sized images in one bitmap and draws one of them by index. Load or
// SetImageSize works out how many images fit the strip, and Draw refuses an index outside that
// count. For a disabled button Draw takes its pixels from a grey copy of the whole strip, which is
// made on first need and kept until Clear. Both bitmaps belong to the object.
CMFCToolBarImages::CMFCToolBarImages()
    : m_hbmImageWell(NULL), m_hbmDisabled(NULL), m_sizeImage(16, 15), m_iCount(0),
      m_clrTransparent(RGB(192, 192, 192))
{
}

CMFCToolBarImages::~CMFCToolBarImages()
{
    Clear();
}

void CMFCToolBarImages::Clear()
{
    // Both handles are deleted here and set to NULL, so a second call, or the destructor after a
    // call, does nothing more.
    if (m_hbmImageWell != NULL)
        ::DeleteObject(m_hbmImageWell);
    if (m_hbmDisabled != NULL)
        ::DeleteObject(m_hbmDisabled);
    m_hbmImageWell = NULL;
    m_hbmDisabled = NULL;
    m_iCount = 0;
}

BOOL CMFCToolBarImages::Load(UINT uiResID, HINSTANCE hinstRes)
{
    // The old strip goes first, its grey copy with it, so a failed load leaves the object empty
    // with a count of 0.
    Clear();
    if (hinstRes == NULL)
        hinstRes = AfxFindResourceHandle(MAKEINTRESOURCE(uiResID), RT_BITMAP);
    // A DIB section keeps the bitmap's own colours whatever the screen's depth.
    m_hbmImageWell = (HBITMAP)::LoadImage(hinstRes, MAKEINTRESOURCE(uiResID), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    if (m_hbmImageWell == NULL)
        return FALSE;
    // The image size stays as it was before the load; this call only recounts the images for the
    // new strip.
    SetImageSize(m_sizeImage);
    return TRUE;
}

void CMFCToolBarImages::SetImageSize(SIZE sizeImage)
{
    m_sizeImage = sizeImage;
    m_iCount = 0;
    BITMAP bm;
    // A width of 0 or less leaves the count at 0 and avoids a division by zero. A strip 165 pixels
    // wide with images of 16 gives 10; the 5 pixels left over belong to no image.
    if (m_hbmImageWell != NULL && m_sizeImage.cx > 0 && ::GetObject(m_hbmImageWell, sizeof(bm), &bm))
        m_iCount = bm.bmWidth / m_sizeImage.cx;
}

BOOL CMFCToolBarImages::Draw(CDC* pDC, int x, int y, int iImage, BOOL bDisabled)
{
    // With no strip loaded the count is 0, so this turns down every index.
    if (iImage < 0 || iImage >= m_iCount)
        return FALSE;
    HBITMAP hbmWell = bDisabled ? GetDisabledWell() : m_hbmImageWell;
    return hbmWell != NULL && DrawWell(pDC, hbmWell, x, y, iImage);
}

BOOL CMFCToolBarImages::DrawWell(CDC* pDC, HBITMAP hbmWell, int x, int y, int iImage)
{
    CDC memDC;
    if (!memDC.CreateCompatibleDC(pDC))
        return FALSE;
    // The bitmap must be selected out again before memDC goes away, as GDI lets a bitmap sit in
    // only one memory DC at a time.
    HGDIOBJ hOld = ::SelectObject(memDC.GetSafeHdc(), hbmWell);
    // Images lie side by side in one row: with a width of 16, image 3 starts at x = 48.
    BOOL bResult = pDC->TransparentBlt(x, y, m_sizeImage.cx, m_sizeImage.cy, &memDC, iImage * m_sizeImage.cx, 0,
                                       m_sizeImage.cx, m_sizeImage.cy, m_clrTransparent);
    ::SelectObject(memDC.GetSafeHdc(), hOld);
    return bResult;
}

HBITMAP CMFCToolBarImages::GetDisabledWell()
{
    // The grey copy is made once and reused. Without a strip there is none either, so this returns
    // NULL.
    if (m_hbmDisabled != NULL || m_hbmImageWell == NULL)
        return m_hbmDisabled;
    BITMAP bm;
    if (!::GetObject(m_hbmImageWell, sizeof(bm), &bm))
        return NULL;

    // A 32-bit copy whose pixels are greyed: light shades of the pixel's brightness, the transparent
    // colour left as it is.
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = bm.bmWidth;
    // A negative height asks for a top-down section, with the top row first in memory.
    bmi.bmiHeader.biHeight = -bm.bmHeight;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pvBits = NULL;
    HBITMAP hbmGrey = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pvBits, NULL, 0);
    if (hbmGrey == NULL)
        return NULL;
    HDC hdcScreen = ::GetDC(NULL);
    HDC hdcSrc = ::CreateCompatibleDC(hdcScreen);
    HDC hdcDst = ::CreateCompatibleDC(hdcScreen);
    HGDIOBJ hOldSrc = ::SelectObject(hdcSrc, m_hbmImageWell);
    HGDIOBJ hOldDst = ::SelectObject(hdcDst, hbmGrey);
    ::BitBlt(hdcDst, 0, 0, bm.bmWidth, bm.bmHeight, hdcSrc, 0, 0, SRCCOPY);
    ::GdiFlush();
    ::SelectObject(hdcSrc, hOldSrc);
    ::SelectObject(hdcDst, hOldDst);
    ::DeleteDC(hdcSrc);
    ::DeleteDC(hdcDst);
    ::ReleaseDC(NULL, hdcScreen);

    // The pixels are now read straight from the section's memory, which is why the GDI batch had
    // to be flushed after the blit.
    DWORD* pPixels = static_cast<DWORD*>(pvBits);
    // A COLORREF keeps red in its low byte, while a 32-bit DIB pixel keeps blue there, so the
    // channels are swapped before comparing.
    const DWORD dwTransparent = (GetRValue(m_clrTransparent) << 16) | (GetGValue(m_clrTransparent) << 8) |
                                GetBValue(m_clrTransparent);
    for (int i = 0; i < bm.bmWidth * bm.bmHeight; i++) {
        // The top byte of a 32-bit DIB pixel carries no colour and is masked off so that it can't
        // spoil the comparison.
        DWORD p = pPixels[i] & 0x00FFFFFF;
        if (p == dwTransparent)
            continue;
        int nBrightness = (((p >> 16) & 0xFF) * 30 + ((p >> 8) & 0xFF) * 59 + (p & 0xFF) * 11) / 100;
        // The result lies between 128 for black and 255 for white. Pure red has a brightness of 76
        // and becomes 166.
        DWORD g = 128 + nBrightness / 2;
        // A grey that happens to be the transparent colour would vanish: keep it one step away.
        if (g == GetRValue(m_clrTransparent) && g == GetGValue(m_clrTransparent) && g == GetBValue(m_clrTransparent))
            g++;
        pPixels[i] = (g << 16) | (g << 8) | g;
    }
    m_hbmDisabled = hbmGrey;
    return m_hbmDisabled;
}
