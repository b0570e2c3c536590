// The OLE drop target of a tab window: a toolbar button dragged in customization mode goes to the tab window's
// own drag operations; any other data dragged over a tab switches to that tab and is refused.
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
    DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT dropList,
                        CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;

private:
    // The drag carries a toolbar button while the toolbars are customized.
    static BOOL IsToolbarButtonDrag(COleDataObject* pDataObject);

    CUIXBaseTabWnd* owner;
};
