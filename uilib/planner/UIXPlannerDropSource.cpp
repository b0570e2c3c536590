/*
 * Supplies the feedback half of a planner drag: it records the Escape state of the latest query
 * and shows custom cursors, while the base class decides whether the drag goes on.
 */
#include "UIXPlannerDropSource.h"

CUIXPlannerDropSource::CUIXPlannerDropSource()
    : m_bEscapePressed(FALSE), m_hcurMove(NULL), m_hcurCopy(NULL)
{
}

CUIXPlannerDropSource::~CUIXPlannerDropSource()
{
    Reset();
}

SCODE CUIXPlannerDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState)
{
    m_bEscapePressed = bEscapePressed;
    return COleDropSource::QueryContinueDrag(bEscapePressed, dwKeyState);
}

SCODE CUIXPlannerDropSource::GiveFeedback(DROPEFFECT dropEffect)
{
    // Exact comparison: a move or copy combined with DROPEFFECT_SCROLL matches neither and falls
    // to the base's feedback.
    const HCURSOR hCursor = dropEffect == DROPEFFECT_COPY ? m_hcurCopy
                            : dropEffect == DROPEFFECT_MOVE ? m_hcurMove
                                                            : NULL;
    if (hCursor == NULL)
        return COleDropSource::GiveFeedback(dropEffect);
    ::SetCursor(hCursor);
    return S_OK;
}

void CUIXPlannerDropSource::Reset()
{
    m_bEscapePressed = FALSE;
    m_bDragStarted = FALSE;
    for (HCURSOR* phCursor : {&m_hcurMove, &m_hcurCopy}) {
        // Nulling the handle lets the destructor's Reset follow an earlier one without destroying
        // a cursor twice.
        if (*phCursor != NULL) {
            ::DestroyCursor(*phCursor);
            *phCursor = NULL;
        }
    }
}
