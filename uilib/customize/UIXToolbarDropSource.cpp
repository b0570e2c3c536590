// The toolbar drop source.
#include "UIXToolbarDropSource.h"

CUIXToolbarDropSource::CUIXToolbarDropSource() : DragOutside(TRUE), EscapePressed(FALSE), DragStarted(FALSE) {}

CUIXToolbarDropSource::~CUIXToolbarDropSource() = default;

SCODE CUIXToolbarDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState)
{
    EscapePressed = bEscapePressed;
    return COleDropSource::QueryContinueDrag(bEscapePressed, dwKeyState);
}

BOOL CUIXToolbarDropSource::OnBeginDrag(CWnd* pWnd)
{
    DragStarted = TRUE;
    return COleDropSource::OnBeginDrag(pWnd);
}
