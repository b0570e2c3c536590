#include "RedrawOff.h"

CRedrawOff::CRedrawOff(CWnd* pWnd) : m_pWnd(pWnd != NULL && pWnd->GetSafeHwnd() != NULL ? pWnd : NULL)
{
    if (m_pWnd != NULL)
        m_pWnd->SetRedraw(FALSE);
}

CRedrawOff::~CRedrawOff()
{
    // The window may have gone meanwhile (the program closed under the work).
    if (m_pWnd == NULL || !::IsWindow(m_pWnd->GetSafeHwnd()))
        return;
    m_pWnd->SetRedraw(TRUE);
    m_pWnd->Invalidate();
}
