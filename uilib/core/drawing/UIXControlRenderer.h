// A nine-grid bitmap renderer: each image of its bitmap is drawn stretched into a rectangle with its corners
// kept at their size, or as a frame of corners and sides only.
//   CUIXControlRenderer
#pragma once
#include "UIXControlRendererParams.h"
#include "UIXToolBarImages.h"

class CUIXControlRenderer : public CObject
{
public:
    CUIXControlRenderer() {}
    virtual ~CUIXControlRenderer() {}

    // Loads the bitmap the parameters name and keeps the parameters; FALSE when it cannot be loaded.
    virtual BOOL Create(const CUIXControlRendererParams& params, BOOL bFlipVertical = FALSE);
    virtual void CleanUp();
    virtual void Draw(CDC* pDC, CRect rect, UINT nIndex = 0, BYTE nAlpha = 255);
    virtual void DrawFrame(CDC* pDC, CRect rect, UINT nIndex = 0, BYTE nAlpha = 255);

    const CUIXControlRendererParams& GetParams() const { return m_params; }
    CUIXToolBarImages& GetImages() { return m_images; }
    // The number of images the bitmap holds (side by side or stacked).
    int GetImageCount() const;

protected:
    // Draws the nine parts of an image whose bit (row * 3 + column, rows and columns from the top left) is set
    // in the part mask.
    void DrawNineGrid(CDC* pDC, const CRect& rect, UINT nIndex, BYTE nAlpha, UINT nPartMask);
    static const UINT kAllParts = 0x1FF;
    static const UINT kInteriorPart = 1u << 4;
    CRect ImageRect(UINT nIndex) const;

    CUIXControlRendererParams m_params;
    CUIXToolBarImages m_images;
};
