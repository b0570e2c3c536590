#include "ClassToolBar.h"

void CClassToolBar::OnUpdateCmdUI(CFrameWnd* /*pTarget*/, BOOL bDisableIfNoHndler)
{
    CWnd* pTarget = GetOwner();
    if (pTarget == NULL)
        pTarget = GetParent();
    // The update pass asks the target's command map only; it need not be a frame.
    CMFCToolBar::OnUpdateCmdUI(static_cast<CFrameWnd*>(pTarget), bDisableIfNoHndler);
}
