// The toolbar of the library's print preview: no context menu, tooltips from the library's resources, and it
// leaves its frame's dock manager when it goes.
//   CUIXPrintPreviewToolBar
#pragma once
#include "UIXToolBar.h"

class CUIXPrintPreviewToolBar : public CUIXToolBar
{
    DECLARE_DYNCREATE(CUIXPrintPreviewToolBar)
public:
    virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

protected:
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
