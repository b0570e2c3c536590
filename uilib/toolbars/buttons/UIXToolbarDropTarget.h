// The OLE drop target of a toolbar: buttons dragged from other bars, the customize dialog or another process
// arrive here. In customize mode, data in the toolbar-button format goes to the bar's drag operations; anything
// else is refused.
//   CUIXToolbarDropTarget
#pragma once
#include <afxole.h>

class CUIXToolBar;

class CUIXToolbarDropTarget : public COleDropTarget
{
public:
    CUIXToolbarDropTarget() : m_pOwner(NULL) {}

    // Registers the bar's window as a drop target; FALSE when OLE refuses it.
    BOOL RegisterOwner(CUIXToolBar* pOwner);
    CUIXToolBar* GetOwner() const { return m_pOwner; }

    virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                                   CPoint point) override;
    virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                                  CPoint point) override;
    virtual void OnDragLeave(CWnd* pWnd) override;
    virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;

private:
    CUIXToolBar* m_pOwner;
};
