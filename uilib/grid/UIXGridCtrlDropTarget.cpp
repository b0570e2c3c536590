/*
 * Forwards OLE drag callbacks to the grid given to Register; until one is set they answer
 * DROPEFFECT_NONE or do nothing.
 */
#include "UIXGridCtrlDropTarget.h"

#include "UIXGridCtrl.h"

BOOL CUIXGridCtrlDropTarget::Register(CUIXGridCtrl* pGrid)
{
    // Stored before the base call, so a callback arriving once the window is registered already
    // finds its grid.
    grid = pGrid;
    return COleDropTarget::Register(pGrid);
}

DROPEFFECT CUIXGridCtrlDropTarget::OnDragEnter(CWnd* /*pWnd*/, COleDataObject* pDataObject, DWORD dwKeyState,
                                               CPoint point)
{
    return grid != NULL ? grid->OnDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CUIXGridCtrlDropTarget::OnDragOver(CWnd* /*pWnd*/, COleDataObject* pDataObject, DWORD dwKeyState,
                                              CPoint point)
{
    return grid != NULL ? grid->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

void CUIXGridCtrlDropTarget::OnDragLeave(CWnd* /*pWnd*/)
{
    if (grid != NULL)
        grid->OnDragLeave();
}

DROPEFFECT CUIXGridCtrlDropTarget::OnDropEx(CWnd* /*pWnd*/, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                                            DROPEFFECT /*dropList*/, CPoint point)
{
    // DROPEFFECT_NONE, unlike -1, tells MFC the drop is finished, so OnDrop is not called after a
    // refusal.
    return grid != NULL && grid->OnDrop(pDataObject, dropDefault, point) ? dropDefault : DROPEFFECT_NONE;
}

DROPEFFECT CUIXGridCtrlDropTarget::OnDragScroll(CWnd* /*pWnd*/, DWORD dwKeyState, CPoint point)
{
    // MFC asks this before OnDragEnter or OnDragOver; a result without DROPEFFECT_SCROLL lets that
    // call follow.
    return grid != NULL ? grid->OnDragAutoScroll(dwKeyState, point) : DROPEFFECT_NONE;
}
