// A control renderer for soft drop shadows, cut from a computed round shadow spot.
//   CUIXShadowRenderer
#pragma once
#include "UIXControlRenderer.h"

class CUIXShadowRenderer : public CUIXControlRenderer
{
    DECLARE_DYNCREATE(CUIXShadowRenderer)
public:
    CUIXShadowRenderer() {}
    virtual ~CUIXShadowRenderer() {}

    // A shadow is computed, never loaded: FALSE.
    BOOL Create(const CUIXControlRendererParams& params, BOOL bFlipVertical = FALSE) override;
    // With alpha 128 or more the square inside the far corner is filled too.
    void Draw(CDC* pDC, CRect rect, UINT nIndex = 0, BYTE nAlpha = 255) override;
    // Only the shadow side: right and bottom, or left and bottom for a right-to-left shadow that is not mirrored.
    void DrawFrame(CDC* pDC, CRect rect, UINT nIndex = 0, BYTE nAlpha = 255) override;
    void ResetScale() override {}
    BOOL CopyTo(CUIXControlRenderer& dest) override;

    // Builds the spot; an unchanged depth, colour and percentages keep the spot already made (sharpness, factor
    // and flip are not compared). FALSE without depth or maximum. With the flip, a right-to-left layout mirrors
    // the shadow back to the right.
    virtual BOOL CreateShadow(int nDepth, COLORREF clrShadow, int nMinBrightness, int nMaxBrightness,
                              BOOL bFlip = FALSE, double dblSharpness = 1.0, double dblColorFactor = 1.0);

protected:
    int m_nDepth = 0;
    COLORREF m_clrShadow = 0;
    int m_nMinBrightness = 0;
    int m_nMaxBrightness = 100;
};
