// The edit window in which the user types an appointment's description on the planner. The appointment creates
// it over its edit rectangle and destroys it when the editing ends; the window itself only ends the editing:
// Enter and Tab pressed in it apply the text, Escape discards it, and leaving the window applies it.
//   CUIXAppointmentEdit
#pragma once
#include <afxwin.h>

class CUIXAppointment;

class CUIXAppointmentEdit : public CEdit
{
public:
    explicit CUIXAppointmentEdit(CUIXAppointment* pAppointment);
    virtual ~CUIXAppointmentEdit();

    // The appointment's StopEdit deletes this object: nothing of it is used once a key has ended the editing.
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

    CUIXAppointment* GetAppointment() const { return m_pAppointment; }

protected:
    afx_msg void OnKillFocus();
    DECLARE_MESSAGE_MAP()

    // Not owned.
    CUIXAppointment* m_pAppointment;
};
