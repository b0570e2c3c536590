// The OLE drop target of the planner control and of a month calendar linked to one: it hands the target
// callbacks to its owner (the planner first), only for planner data, and scrolls the planner near the edges of
// its view during a drag. A target without an owner refuses every drag.
//   CUIXPlannerDropTarget
#pragma once
#include <afxole.h>

class CUIXPlannerManagerCtrl;
class CUIXCalendar;

class CUIXPlannerDropTarget : public COleDropTarget
{
public:
    CUIXPlannerDropTarget();

    // Stores the calendar as the owner and registers the target for its window; FALSE when OLE refuses.
    BOOL Register(CUIXCalendar* pCalendar);
    // Stores the planner as the owner and registers the target for its window; FALSE when OLE refuses.
    BOOL Register(CUIXPlannerManagerCtrl* pPlanner);

    virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                                   CPoint point) override;
    virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                                  CPoint point) override;
    virtual DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                                DROPEFFECT dropList, CPoint point) override;
    virtual void OnDragLeave(CWnd* pWnd) override;
    virtual DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) override;

    // The data object offers planner data.
    BOOL IsPlannerData(COleDataObject* pDataObject) const;

    CUIXPlannerManagerCtrl* m_pPlanner;
    CUIXCalendar* m_pCalendar;
};
