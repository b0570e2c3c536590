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
