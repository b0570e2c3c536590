// The drop source of every toolbar button drag: it knows whether the pointer is outside every toolbar (a drop
// there removes the button, and the source shows its own cursor for that), whether Escape ended the last drag
// check, and whether the OLE drag has begun.
//   CUIXToolbarDropSource
#pragma once
#include <afxole.h>

class CUIXToolbarDropSource : public COleDropSource
{
public:
    CUIXToolbarDropSource();
    virtual ~CUIXToolbarDropSource();

    virtual SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) override;
    virtual BOOL OnBeginDrag(CWnd* pWnd) override;
    virtual SCODE GiveFeedback(DROPEFFECT dropEffect) override;

    // TRUE when a drag starts; set by a bar's drag leave, cleared by its drag enter.
    BOOL DragOutside;
    BOOL EscapePressed;
    BOOL DragStarted;
};
