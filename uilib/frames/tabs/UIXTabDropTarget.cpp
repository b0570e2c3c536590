// The tab windows' drop target.
#include "UIXTabDropTarget.h"

#include "UIXBaseTabWnd.h"

BOOL CUIXTabDropTarget::RegisterOwner(CUIXBaseTabWnd* pOwner)
{
    owner = pOwner;
    return Register(pOwner);
}

DROPEFFECT CUIXTabDropTarget::OnDragEnter(CWnd* /*pWnd*/, COleDataObject* pDataObject, DWORD dwKeyState,
                                          CPoint point)
{
    return owner != NULL ? owner->OnDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CUIXTabDropTarget::OnDragOver(CWnd* /*pWnd*/, COleDataObject* pDataObject, DWORD dwKeyState,
                                         CPoint point)
{
    return owner != NULL ? owner->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

BOOL CUIXTabDropTarget::OnDrop(CWnd* /*pWnd*/, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    return owner != NULL && owner->OnDrop(pDataObject, dropEffect, point);
}

void CUIXTabDropTarget::OnDragLeave(CWnd* /*pWnd*/)
{
    if (owner != NULL)
        owner->OnDragLeave();
}
