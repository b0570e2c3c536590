// The edit window in which the user types an appointment's description on the planner. The appointment creates
// it over its edit rectangle and destroys it when the editing ends.
//   CUIXAppointmentEdit
#pragma once
#include <afxwin.h>

class CUIXAppointment;

class CUIXAppointmentEdit : public CEdit
{
public:
    explicit CUIXAppointmentEdit(CUIXAppointment* pAppointment);
    virtual ~CUIXAppointmentEdit();

    CUIXAppointment* GetAppointment() const { return m_pAppointment; }

protected:
    // Not owned.
    CUIXAppointment* m_pAppointment;
};
