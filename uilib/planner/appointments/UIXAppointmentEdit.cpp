#include "UIXAppointmentEdit.h"

CUIXAppointmentEdit::CUIXAppointmentEdit(CUIXAppointment* pAppointment) : m_pAppointment(pAppointment)
{
}

CUIXAppointmentEdit::~CUIXAppointmentEdit() = default;
