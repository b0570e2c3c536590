// The tab windows' drop target.
#include "UIXTabDropTarget.h"

#include "UIXBaseTabWnd.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"

// Routes OLE drags over a tab window to that window. RegisterOwner has to come first: until an
// owner is stored, entering, hovering and dropping answer DROPEFFECT_NONE and leaving does
// nothing. A toolbar button dragged in customization mode goes on to the owner's own drag methods,
// while other data can only make the hovered tab active.
BOOL CUIXTabDropTarget::RegisterOwner(CUIXBaseTabWnd* pOwner)
{
    owner = pOwner;
    return Register(pOwner);
}

BOOL CUIXTabDropTarget::IsToolbarButtonDrag(COleDataObject* pDataObject)
{
    return CUIXToolBar::IsCustomizeMode() && pDataObject != NULL &&
           pDataObject->IsDataAvailable(CUIXToolbarButton::GetClipboardFormat());
}

DROPEFFECT CUIXTabDropTarget::OnDragEnter(CWnd* /*pWnd*/, COleDataObject* pDataObject, DWORD dwKeyState,
                                          CPoint point)
{
    if (owner == NULL || !IsToolbarButtonDrag(pDataObject))
        return DROPEFFECT_NONE;
    return owner->OnDragEnter(pDataObject, dwKeyState, point);
}

DROPEFFECT CUIXTabDropTarget::OnDragOver(CWnd* /*pWnd*/, COleDataObject* pDataObject, DWORD dwKeyState,
                                         CPoint point)
{
    if (owner == NULL)
        return DROPEFFECT_NONE;
    if (IsToolbarButtonDrag(pDataObject))
        return owner->OnDragOver(pDataObject, dwKeyState, point);
    // Hovering over a tab with anything dragged brings that tab forward, so the drop can land in its window.
    const int iTab = owner->GetTabFromPoint(point);
    // Drag-over calls keep coming while the mouse rests on a tab, so the switch is made only when
    // the hovered tab is not active yet.
    if (iTab >= 0 && iTab != owner->GetActiveTab())
        owner->SetActiveTab(iTab);
    return DROPEFFECT_NONE;
}

DROPEFFECT CUIXTabDropTarget::OnDropEx(CWnd* /*pWnd*/, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                                       DROPEFFECT /*dropList*/, CPoint point)
{
    if (owner == NULL || !IsToolbarButtonDrag(pDataObject))
        return DROPEFFECT_NONE;
    // The owner reports just success or failure; on success the proposed effect becomes the
    // result.
    return owner->OnDrop(pDataObject, dropDefault, point) ? dropDefault : DROPEFFECT_NONE;
}

void CUIXTabDropTarget::OnDragLeave(CWnd* /*pWnd*/)
{
    if (owner != NULL)
        owner->OnDragLeave();
}
