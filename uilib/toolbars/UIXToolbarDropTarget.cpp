// The toolbar drop target.
#include "UIXToolbarDropTarget.h"

#include "UIXToolBar.h"

// Registers a toolbar as an OLE drop target and remembers it as the owner, while answering
// DROPEFFECT_NONE when a drag enters or moves over it.
BOOL CUIXToolbarDropTarget::RegisterOwner(CUIXToolBar* pOwner)
{
    m_pOwner = pOwner;
    return Register(pOwner);
}

DROPEFFECT CUIXToolbarDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

DROPEFFECT CUIXToolbarDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}
