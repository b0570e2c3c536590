// The drop source of every toolbar button drag. This first cut carries what the toolbars read and set: the
// pointer is outside every toolbar (the source's own cursor shows then), Escape ended the last drag check, and
// the OLE drag has begun.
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

    // Set by a bar's drag leave, cleared by its drag enter.
    BOOL DragOutside;
    BOOL EscapePressed;
    BOOL DragStarted;
};
