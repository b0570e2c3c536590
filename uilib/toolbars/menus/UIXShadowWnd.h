// The separate drop shadow of a popup that cannot draw its own (a ribbon popup, a floating mini toolbar): a
// layered window below and beside its owner that shows a soft shadow image with constant alpha.
//   CUIXShadowWnd
#pragma once
#include "UIXShadowRenderer.h"

#include <afxwin.h>

class CUIXShadowWnd : public CMiniFrameWnd
{
    DECLARE_DYNAMIC(CUIXShadowWnd)
public:
    // A negative depth counts as its absolute value; the second depth (0: the first) sizes the shadow image;
    // the corner size rounds the owner's corners.
    CUIXShadowWnd(CWnd* pOwner, int nDepth, int nSecondDepth = 0, CSize sizeCorner = CSize(0, 0));
    virtual ~CUIXShadowWnd() {}

    // FALSE without layered windows or on a display of 8 bits per pixel or less.
    virtual BOOL Create();
    // Draws the shadow image into the layered window.
    void UpdateShadow();
    void SetTransparency(BYTE nTransparency);
    // Places the shadow beside and below its owner, under it.
    void Reposition();

    CWnd* Owner;
    int Depth;
    int RendererDepth;
    CSize CornerSize;
    CUIXShadowRenderer Renderer;
    BOOL RightToLeft;
    BYTE Transparency;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()
};
