// StaticLink.h - a static control that shows the hand cursor while the mouse is over it.
//   CStaticLink
#pragma once
#include <afxwin.h>

class CStaticLink : public CStatic
{
public:
    CStaticLink() {}

protected:
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
