// One strip of a drop shadow: a layered tool window beside one side of the owner that presents its part of the
// shadow image with per-pixel alpha. It never activates; a press on it starts sizing the owner from that edge.
//   CUIXShadowSideWnd
#pragma once
#include <afxwin.h>

class CUIXShadowManager;

class CUIXShadowSideWnd : public CWnd
{
public:
    // nSide: 0 left, 1 top, 2 right, 3 bottom.
    CUIXShadowSideWnd(CUIXShadowManager* pManager, int nSide);
    virtual ~CUIXShadowSideWnd();

    // Creates the hidden strip, owned by the manager's owner; FALSE without layered windows or at 8 bits per
    // pixel or less.
    virtual BOOL Create();
    // Places the strip beside its side of the owner, right behind it in z-order, and shows it; through the
    // batch when one is given. Answers the batch (NULL without one).
    HDWP Reposition(HDWP hdwp);
    // Redraws the strip's image from the renderer's frame image.
    void UpdateBitmap();
    // Rebuilds the image when the window's size changed, and presents it when it changed or when forced.
    void UpdateTransparency(BOOL bForce);
    // The sizing hit code of a screen point on the strip: 0 outside it or while it is hidden, HTBORDER for an
    // owner that cannot be resized.
    UINT HitTest(CPoint ptScreen) const;

    int GetSide() const { return side; }
    CSize GetImageSize() const { return imageSize; }
    HBITMAP GetImage() const { return (HBITMAP)image.GetSafeHandle(); }

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

private:
    // The strip's rectangle in screen coordinates for the owner's window rectangle.
    CRect GetSideRect(const CRect& rectOwner) const;
    // Where the renderer's frame image lies relative to the strip, so that only this side's part lands in it.
    CRect GetFrameRect(CSize sizeStrip) const;

    CUIXShadowManager* manager;
    int side;
    CSize imageSize;
    CBitmap image;
};
