#include "DlgListFillProgress.h"

#include "ProcessState.h"
#include "MainWindowRequests.h"

BEGIN_MESSAGE_MAP(CDlgListFillProgress, CDialog)
    ON_COMMAND(IDCANCEL, OnStop)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CDlgListFillProgress::CDlgListFillProgress(CWnd* pParent) : CDialog(IDD, pParent)
{
}

BOOL CDlgListFillProgress::CreateHidden(CWnd* pFrame)
{
    return Create(IDD, pFrame);
}

void CDlgListFillProgress::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SAVING_ANIMATION, m_animation);
}

BOOL CDlgListFillProgress::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The control's auto-play style plays the clip over and over while the window is shown.
    m_animation.Open(IDR_AVI_SAVING);
    SetTimer(kHideTimer, kHideTimerPeriod, NULL);
    return TRUE;
}

void CDlgListFillProgress::OnStop()
{
    AskToStopProcess(*this);
}

void CDlgListFillProgress::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kHideTimer && g_processState.bSaving && IsWindowVisible()) {
        CWnd* pFrame = GetParent();
        if (pFrame == NULL || !pFrame->IsWindowVisible())
            ShowWindow(SW_HIDE);
    }
    CDialog::OnTimer(nIDEvent);
}
