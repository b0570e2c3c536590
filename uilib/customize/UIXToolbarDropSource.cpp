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
    DragOutside = TRUE;
    return COleDropSource::OnBeginDrag(pWnd);
}

SCODE CUIXToolbarDropSource::GiveFeedback(DROPEFFECT dropEffect)
{
    if (!DragOutside)
        return COleDropSource::GiveFeedback(dropEffect);
    // Outside every bar the drop removes the button.
    ::SetCursor(::LoadCursor(NULL, IDC_NO));
    return S_OK;
}
