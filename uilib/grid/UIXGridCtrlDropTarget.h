// The grid's OLE drop target, registered for the grid's window: it hands every drag event to the grid's
// virtual operations of the same role.
//   CUIXGridCtrlDropTarget
#pragma once
#include <afxole.h>

class CUIXGridCtrl;

class CUIXGridCtrlDropTarget : public COleDropTarget
{
public:
    CUIXGridCtrlDropTarget() : grid(NULL) {}

    BOOL Register(CUIXGridCtrl* pGrid);

    virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                                   CPoint point) override;
    virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    virtual void OnDragLeave(CWnd* pWnd) override;
    // The default effect when the grid took the drop, else none.
    virtual DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                                DROPEFFECT dropList, CPoint point) override;
    virtual DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) override;

    CUIXGridCtrl* grid;
};
