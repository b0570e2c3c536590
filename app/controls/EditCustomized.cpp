#include "EditCustomized.h"

BEGIN_MESSAGE_MAP(CEditCustomized, CEdit)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

HBRUSH CEditCustomized::CtlColor(CDC* pDC, UINT nCtlColor)
{
    // A read-only edit asks for the static colours; the text cells are drawn on white either way.
    pDC->SetBkColor(CWhiteBackground::kColor);
    return m_background.Brush();
}

BOOL CEditCustomized::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == 'C' && ::GetKeyState(VK_CONTROL) < 0)
        SendMessage(WM_COPY);
    return CEdit::PreTranslateMessage(pMsg);
}
