// The base of the planner's printouts. This first cut holds what an appointment calls back while it prints (the
// painting of one of its parts on the page) and the calls by which a planner prepares and prints it, which do
// nothing yet.
//   CUIXPlannerPrint
#pragma once
#include <afxwin.h>

class CUIXAppointment;
class CUIXAppointmentDrawStruct;
class CUIXPlannerManagerCtrl;

class CUIXPlannerPrint : public CObject
{
    DECLARE_DYNCREATE(CUIXPlannerPrint)
public:
    CUIXPlannerPrint();
    virtual ~CUIXPlannerPrint();

    virtual void DrawAppointment(CDC* pDC, CUIXAppointment* pApp, CUIXAppointmentDrawStruct* pDS);
    virtual void OnPreparePrinting(CPrintInfo* pInfo);
    // Takes the planner's settings, dates and appointments for the pages.
    virtual void PrepareFromPlanner(CDC* pDC, CPrintInfo* pInfo, CUIXPlannerManagerCtrl* pPlanner);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
};
