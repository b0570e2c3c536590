// The OLE drop source of the drags a planner starts: the keys and the mouse decide when a drag goes on, drops
// or is cancelled, as for any drag; the drag may show cursors of its own for a move and a copy.
//   CUIXPlannerDropSource
#pragma once
#include <afxole.h>

class CUIXPlannerDropSource : public COleDropSource
{
public:
    CUIXPlannerDropSource();
    virtual ~CUIXPlannerDropSource();

    virtual SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) override;
    // A move or a copy shows its own cursor when one is set, else the standard one.
    virtual SCODE GiveFeedback(DROPEFFECT dropEffect) override;
    // Clears the flags and destroys the cursors.
    virtual void Reset();

    // The base's m_bDragStarted tells whether the drag began.
    BOOL m_bEscapePressed;
    // Owned: destroyed by Reset.
    HCURSOR m_hcurMove;
    HCURSOR m_hcurCopy;
};
