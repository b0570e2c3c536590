#include "UIXAppointmentEdit.h"

#include "UIXAppointment.h"

BEGIN_MESSAGE_MAP(CUIXAppointmentEdit, CEdit)
    ON_CONTROL_REFLECT(EN_KILLFOCUS, &CUIXAppointmentEdit::OnKillFocus)
END_MESSAGE_MAP()

namespace {
// The keyboard messages end with WM_UNICHAR.
const UINT kLastKeyMessage = 0x0109;
// Bit 30 of a key message's lParam: the key was down before the message.
const LPARAM kKeyWasDown = 0x40000000;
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
    // A press of Enter, Tab or Escape in the edit ends the editing on its way down, so its release never comes
    // here. A release, or a repeat, that does come belongs to a press made before the edit opened: the Enter that
    // chose the command opening the edit (a menu item, an accelerator) must neither end the editing nor, held,
    // type new lines into it.
    const BOOL bEndingKey = pMsg->wParam == VK_TAB || pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE;
    if (bEndingKey && (pMsg->message == WM_KEYUP || pMsg->message == WM_SYSKEYUP || (pMsg->lParam & kKeyWasDown) != 0))
        return TRUE;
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
