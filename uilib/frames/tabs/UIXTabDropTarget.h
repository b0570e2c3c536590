// The OLE drop target of a tab window: passes drags over the window on to the tab window's own drag
// operations.
//   CUIXTabDropTarget
#pragma once
#include <afxole.h>

class CUIXBaseTabWnd;

class CUIXTabDropTarget : public COleDropTarget
{
public:
    CUIXTabDropTarget() : owner(NULL) {}

    BOOL RegisterOwner(CUIXBaseTabWnd* pOwner);

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;

private:
    CUIXBaseTabWnd* owner;
};
