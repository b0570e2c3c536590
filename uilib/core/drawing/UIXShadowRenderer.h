// A control renderer for soft shadows, built from a round shadow spot.
//   CUIXShadowRenderer
#pragma once
#include "UIXControlRenderer.h"

class CUIXShadowRenderer : public CUIXControlRenderer
{
public:
    CUIXShadowRenderer() {}

    // FALSE without depth or maximum; an unchanged second call keeps the images.
    BOOL CreateShadow(int nDepth, COLORREF clrShadow, int nMinPercent, int nMaxPercent, BOOL bMirror,
                      double dblSharpness = 1.0, double dblColorFactor = 1.0);
    void CleanUp() override;
    // Draws the corners and sides that fall beside and below the shape casting the shadow: right and bottom,
    // or left and bottom for a mirrored shadow. The top and the near side lie under the shape.
    void DrawFrame(CDC* pDC, CRect rect, UINT nIndex = 0, BYTE nAlpha = 255) override;

protected:
    int m_nDepth = 0;
    COLORREF m_clrShadow = (COLORREF)-1;
    int m_nMinPercent = 0;
    int m_nMaxPercent = 0;
    BOOL m_bMirror = FALSE;
    double m_dblSharpness = 0.0;
    double m_dblColorFactor = 0.0;
};
