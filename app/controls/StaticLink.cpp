/*
 * Sets the hand cursor on mouse moves, which a static control gets only with SS_NOTIFY.
 */
#include "StaticLink.h"

BEGIN_MESSAGE_MAP(CStaticLink, CStatic)
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

void CStaticLink::OnMouseMove(UINT nFlags, CPoint point)
{
    ::SetCursor(::LoadCursor(NULL, IDC_HAND));
    CStatic::OnMouseMove(nFlags, point);
}
