#include "UIXAppointmentEdit.h"

#include "UIXAppointment.h"

BEGIN_MESSAGE_MAP(CUIXAppointmentEdit, CEdit)
    ON_CONTROL_REFLECT(EN_KILLFOCUS, &CUIXAppointmentEdit::OnKillFocus)
END_MESSAGE_MAP()

namespace {
// The keyboard messages end with WM_UNICHAR.
const UINT kLastKeyMessage = 0x0109;
} // namespace

CUIXAppointmentEdit::CUIXAppointmentEdit(CUIXAppointment* pAppointment) : m_pAppointment(pAppointment)
{
}

CUIXAppointmentEdit::~CUIXAppointmentEdit() = default;

BOOL CUIXAppointmentEdit::PreTranslateMessage(MSG* pMsg)
{
    const BOOL bResult = CEdit::PreTranslateMessage(pMsg);
    if (bResult || pMsg->message < WM_KEYFIRST || pMsg->message > kLastKeyMessage)
        return bResult;
    CUIXAppointment* pApp = m_pAppointment;
    switch (pMsg->wParam) {
    case VK_TAB:
    case VK_RETURN:
        pApp->StopEdit(FALSE);
        return TRUE;
    case VK_ESCAPE:
        pApp->StopEdit(TRUE);
        return TRUE;
    default:
        return bResult;
    }
}

void CUIXAppointmentEdit::OnKillFocus()
{
    // The appointment forgets this window before destroying it: the EN_KILLFOCUS of the destruction ends here.
    if (m_pAppointment != NULL && m_pAppointment->GetEdit() == this)
        m_pAppointment->StopEdit(FALSE);
}
