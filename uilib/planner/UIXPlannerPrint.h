// The base of the planner's printouts. This first cut holds what an appointment calls back while it prints: the
// painting of one of its parts on the page.
//   CUIXPlannerPrint
#pragma once
#include <afxwin.h>

class CUIXAppointment;
class CUIXAppointmentDrawStruct;

class CUIXPlannerPrint : public CObject
{
    DECLARE_DYNCREATE(CUIXPlannerPrint)
public:
    CUIXPlannerPrint();
    virtual ~CUIXPlannerPrint();

    virtual void DrawAppointment(CDC* pDC, CUIXAppointment* pApp, CUIXAppointmentDrawStruct* pDS);
};
