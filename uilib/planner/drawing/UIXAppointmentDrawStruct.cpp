#include "UIXAppointmentDrawStruct.h"

CUIXAppointmentDrawStruct::CUIXAppointmentDrawStruct()
{
    // Reset is virtual: a derived part resets its own fields in its own constructor.
    CUIXAppointmentDrawStruct::Reset();
}

void CUIXAppointmentDrawStruct::Reset()
{
    m_rect.SetRectEmpty();
    m_nBorder = 0;
    m_bVisible = FALSE;
}
