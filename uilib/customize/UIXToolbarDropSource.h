// The drop source of every toolbar button drag: it shows the library's own cursors for copying, moving and
// removing a button, and records whether the drag really began and whether Escape ended the last drag check, for
// the dragging code to read afterwards.
//   CUIXToolbarDropSource
#pragma once
#include <afxole.h>

class CUIXToolbarDropSource : public COleDropSource
{
public:
    CUIXToolbarDropSource();
    // Destroys the cursors it made.
    virtual ~CUIXToolbarDropSource();

    // Forces the remove cursor while DragOutside is set, and records Escape.
    virtual SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) override;
    // The copy, move or remove cursor by the effect; the system's drag cursors when the library's are missing.
    virtual SCODE GiveFeedback(DROPEFFECT dropEffect) override;
    // Loads the cursors on the first drag and marks the drag as offered.
    virtual BOOL OnBeginDrag(CWnd* pWnd) override;

    // The three library cursors, loaded together once (at the first drag, or earlier for a caller that shows
    // the remove cursor before its drag begins).
    void LoadCursors();

    // Whether the remove cursor is forced: TRUE at first; a toolbar's drag enter clears it and its drag leave sets
    // it, so it holds while the pointer is outside every toolbar.
    BOOL DragOutside;
    BOOL EscapePressed;
    // Set when the drag is offered to the source; the dragging toolbar clears it before each drag.
    BOOL DragStarted;
    // Owned, made from the library's cursor data at the first drag.
    HCURSOR CursorRemove;
    HCURSOR CursorMove;
    HCURSOR CursorCopy;
};
