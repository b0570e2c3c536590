/*
 * Supplies empty defaults for the printout's virtual methods, so a plain CUIXPlannerPrint can be
 * created through its run-time class and called, but draws nothing.
 */
#include "UIXPlannerPrint.h"

IMPLEMENT_DYNCREATE(CUIXPlannerPrint, CObject)

CUIXPlannerPrint::CUIXPlannerPrint()
{
}

CUIXPlannerPrint::~CUIXPlannerPrint()
{
}

void CUIXPlannerPrint::DrawAppointment(CDC* /*pDC*/, CUIXAppointment* /*pApp*/, CUIXAppointmentDrawStruct* /*pDS*/)
{
}

void CUIXPlannerPrint::OnPreparePrinting(CPrintInfo* /*pInfo*/)
{
}

void CUIXPlannerPrint::PrepareFromPlanner(CDC* /*pDC*/, CPrintInfo* /*pInfo*/, CUIXPlannerManagerCtrl* /*pPlanner*/)
{
}

void CUIXPlannerPrint::OnPrint(CDC* /*pDC*/, CPrintInfo* /*pInfo*/)
{
}
