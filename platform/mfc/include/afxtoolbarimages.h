// afxtoolbarimages.h - a strip of equally sized button images cut from one bitmap.
//   CMFCToolBarImages: loading, the transparent colour, drawing (normal or greyed for a disabled button)
#pragma once

#include "afxwin.h"

class CMFCToolBarImages : public CObject
{
public:
    CMFCToolBarImages();
    virtual ~CMFCToolBarImages();

    // The bitmap resource, a row of images of GetImageSize() each (set the size first).
    BOOL Load(UINT uiResID, HINSTANCE hinstRes = NULL);
    void Clear();
    BOOL IsValid() const { return m_hbmImageWell != NULL; }

    void SetImageSize(SIZE sizeImage);
    CSize GetImageSize() const { return m_sizeImage; }
    int GetCount() const { return m_iCount; }

    // Pixels of this colour are not drawn (the classic light grey of button images by default).
    void SetTransparentColor(COLORREF clrTransparent) { m_clrTransparent = clrTransparent; }
    COLORREF GetTransparentColor() const { return m_clrTransparent; }

    // Draws image iImage with its top-left corner at (x, y); a disabled image is drawn in shades of grey.
    BOOL Draw(CDC* pDC, int x, int y, int iImage, BOOL bDisabled = FALSE);

    HBITMAP GetImageWell() const { return m_hbmImageWell; }

private:
    BOOL DrawWell(CDC* pDC, HBITMAP hbmWell, int x, int y, int iImage);
    // The grey copy of the strip, made on first use.
    HBITMAP GetDisabledWell();

    HBITMAP m_hbmImageWell;
    HBITMAP m_hbmDisabled;
    CSize m_sizeImage;
    int m_iCount;
    COLORREF m_clrTransparent;

    CMFCToolBarImages(const CMFCToolBarImages&) = delete;
    CMFCToolBarImages& operator=(const CMFCToolBarImages&) = delete;
};
