// The toolbar drop target: what customize mode lets through to the bar.
#include "UIXToolbarDropTarget.h"

#include "UIXToolBar.h"
#include "UIXToolbarButton.h"

#include <afxpriv.h>

namespace {

BOOL TakesDrops(const CUIXToolBar* pOwner, COleDataObject* pDataObject)
{
    return pOwner != NULL && CUIXToolBar::IsCustomizeMode() &&
           pDataObject->IsDataAvailable(CUIXToolbarButton::GetClipboardFormat());
}

} // namespace

BOOL CUIXToolbarDropTarget::RegisterOwner(CUIXToolBar* pOwner)
{
    // The bar is served even where OLE is not started; only the registration with OLE needs it.
    m_pOwner = pOwner;
    return AfxOleGetMessageFilter() != NULL && Register(pOwner);
}

DROPEFFECT CUIXToolbarDropTarget::OnDragEnter(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (!TakesDrops(m_pOwner, pDataObject))
        return DROPEFFECT_NONE;
    return m_pOwner->OnDragEnter(pDataObject, dwKeyState, point);
}

DROPEFFECT CUIXToolbarDropTarget::OnDragOver(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (!TakesDrops(m_pOwner, pDataObject))
        return DROPEFFECT_NONE;
    return m_pOwner->OnDragOver(pDataObject, dwKeyState, point);
}

void CUIXToolbarDropTarget::OnDragLeave(CWnd*)
{
    if (m_pOwner != NULL)
        m_pOwner->OnDragLeave();
}

BOOL CUIXToolbarDropTarget::OnDrop(CWnd*, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    return TakesDrops(m_pOwner, pDataObject) && m_pOwner->OnDrop(pDataObject, dropEffect, point);
}
