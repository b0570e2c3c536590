/*
 * Drives a modeless progress window: a timer started at creation asks the derived class every 4000
 * ms whether to hide, and a confirmed Stop is sent to the main window.
 */
#include "ProgressWindow.h"

#include "AppServices.h"
#include "CorvaneMessages.h"
#include "resource.h"

// Escape also arrives as IDCANCEL, so it asks the same question as Stop.
BEGIN_MESSAGE_MAP(CProgressWindow, CDialog)
    ON_COMMAND(IDCANCEL, OnStop)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CProgressWindow::CProgressWindow(UINT nIDTemplate, UINT_PTR nHideTimer, CWnd* pParent)
    : CDialog(nIDTemplate, pParent), m_nIDTemplate(nIDTemplate), m_nHideTimer(nHideTimer)
{
}

BOOL CProgressWindow::CreateHidden(CWnd* pFrame)
{
    return Create(m_nIDTemplate, pFrame);
}

BOOL CProgressWindow::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetTimer(m_nHideTimer, kHideTimerPeriod, NULL);
    return TRUE;
}

BOOL CProgressWindow::IsFrameVisible()
{
    CWnd* pFrame = GetParent();
    return pFrame != NULL && pFrame->IsWindowVisible();
}

void CProgressWindow::OnStop()
{
    if (AppMessageBox(IDS_MSG_CONFIRM_STOP, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    CWnd* pMainWnd = AfxGetMainWnd();
    // CDialog's cancel hides a modeless window without destroying it, so it can be shown again.
    if (pMainWnd != NULL && pMainWnd->SendMessage(UWM_ABORT_PROCESS) != 0)
        OnCancel();
}

void CProgressWindow::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == m_nHideTimer && IsNoLongerWanted())
        ShowWindow(SW_HIDE);
    CDialog::OnTimer(nIDEvent);
}
