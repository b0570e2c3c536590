// The marker of where a dragged column would land: two red arrows, one above the header pointing down and
// one below it pointing up, at the gap between two columns. Everything else of the window is cut away.
//   CUIXHeaderItemDropWnd
#pragma once
#include <afxwin.h>

class CUIXHeaderItemDropWnd : public CWnd
{
public:
    // A tool window 9 pixels wide reaching 9 pixels above and below a header of the height, shaped by the
    // arrows. The result of the window's creation.
    BOOL Create(int nHeaderHeight);
    // Centred on the screen point, above every window that is not top-most, shown without activation.
    void Show(CPoint ptScreen);
    void Hide();

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    virtual void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()
};
