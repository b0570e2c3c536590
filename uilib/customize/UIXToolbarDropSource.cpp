// The toolbar drop source.
#include "UIXToolbarDropSource.h"

#include "UIXCursorResource.h"
#include "UIXLocalResource.h"
#include "uilib_res.h"

// Shows the drag cursor for a toolbar button drag and keeps the flags the dragging code reads
// afterwards. OnBeginDrag loads the cursors before the base class starts the drag; from then on
// QueryContinueDrag and GiveFeedback choose among them. The handles belong to the object and last
// until its destructor.
CUIXToolbarDropSource::CUIXToolbarDropSource()
    : DragOutside(TRUE), EscapePressed(FALSE), DragStarted(FALSE), CursorRemove(NULL), CursorMove(NULL),
      CursorCopy(NULL)
{
}

CUIXToolbarDropSource::~CUIXToolbarDropSource()
{
    for (HCURSOR* phCursor : {&CursorRemove, &CursorMove, &CursorCopy}) {
        if (*phCursor != NULL) {
            ::DestroyCursor(*phCursor);
            *phCursor = NULL;
        }
    }
}

SCODE CUIXToolbarDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState)
{
    if (DragOutside && CursorRemove != NULL)
        ::SetCursor(CursorRemove);
    EscapePressed = bEscapePressed;
    return COleDropSource::QueryContinueDrag(bEscapePressed, dwKeyState);
}

SCODE CUIXToolbarDropSource::GiveFeedback(DROPEFFECT dropEffect)
{
    // Every effect other than copy and move, DROPEFFECT_NONE included, shows the remove cursor.
    const HCURSOR hCursor = dropEffect == DROPEFFECT_COPY   ? CursorCopy
                            : dropEffect == DROPEFFECT_MOVE ? CursorMove
                                                            : CursorRemove;
    if (hCursor == NULL)
        return COleDropSource::GiveFeedback(dropEffect);
    ::SetCursor(hCursor);
    // S_OK tells OLE that the cursor is already set, so it does not put its default one over it.
    return S_OK;
}

void CUIXToolbarDropSource::LoadCursors()
{
    // CursorRemove alone tells whether the set was loaded.
    if (CursorRemove != NULL)
        return;
    CUIXLocalResource scope;
    const HINSTANCE hInstance = AfxGetResourceHandle();
    CursorRemove = UIXLoadCursorFromData(hInstance, IDC_UIX_TOOLBAR_DELETE);
    CursorMove = UIXLoadCursorFromData(hInstance, IDC_UIX_TOOLBAR_MOVE);
    CursorCopy = UIXLoadCursorFromData(hInstance, IDC_UIX_TOOLBAR_COPY);
}

BOOL CUIXToolbarDropSource::OnBeginDrag(CWnd* pWnd)
{
    LoadCursors();
    DragStarted = TRUE;
    return COleDropSource::OnBeginDrag(pWnd);
}
