// The marker of where a dragged column would land: two arrows, one above and one below the header, pointing
// at the gap between two columns.
//   CUIXHeaderItemDropWnd
#pragma once
#include <afxwin.h>

class CUIXHeaderItemDropWnd : public CWnd
{
public:
    // A topmost window shaped by the two arrows around a header of the height.
    BOOL Create(int nHeaderHeight);
    // Centred on the screen point, shown without activation.
    void Show(CPoint ptScreen);
    void Hide();

protected:
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    virtual void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()
};
