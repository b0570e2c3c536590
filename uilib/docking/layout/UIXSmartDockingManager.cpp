// The smart docking drag state.
#include "UIXSmartDockingManager.h"

CUIXSmartDockingManager::CUIXSmartDockingManager()
    : shown(FALSE), created(FALSE), highlightedMarker(-1), ownerFrame(NULL), draggedWindow(NULL)
{
}

CUIXSmartDockingManager::~CUIXSmartDockingManager() = default;

void CUIXSmartDockingManager::CancelDrag()
{
    // GetSafeHwnd also accepts the NULL pointer the constructor sets, so a call with no dragged
    // window does nothing.
    if (draggedWindow->GetSafeHwnd() != NULL)
        draggedWindow->SendMessage(WM_CANCELMODE);
}
