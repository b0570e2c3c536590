/*
 * Adapts the base toolbar to the preview by wrapping its tooltip lookup in the library's
 * resources, ignoring context menu requests and unregistering from the dock manager on
 * destruction.
 */
#include "UIXPrintPreviewToolBar.h"

#include "UIXDockManager.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXLocalResource.h"

IMPLEMENT_DYNCREATE(CUIXPrintPreviewToolBar, CUIXToolBar)

BEGIN_MESSAGE_MAP(CUIXPrintPreviewToolBar, CUIXToolBar)
    ON_WM_CONTEXTMENU()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

INT_PTR CUIXPrintPreviewToolBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    // Must stay in scope until the base call returns.
    CUIXLocalResource localResource;
    return CUIXToolBar::OnToolHitTest(point, pTI);
}

void CUIXPrintPreviewToolBar::OnContextMenu(CWnd* /*pWnd*/, CPoint /*point*/)
{
}

void CUIXPrintPreviewToolBar::OnDestroy()
{
    CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, FindParentFrameAcrossMiniFrames(this));
    // Done before the base handler runs, while the window can still be traced to its frame.
    if (CUIXDockManager* pDockManager = CUIXGlobalUtils::FindDockManager(pFrame))
        pDockManager->RemoveControlBar(this, FALSE, FALSE, FALSE, NULL);
    CUIXToolBar::OnDestroy();
}
