#include "DlgListFillProgress.h"

#include "ProcessState.h"

CDlgListFillProgress::CDlgListFillProgress(CWnd* pParent) : CProgressWindow(IDD, kHideTimer, pParent)
{
}

void CDlgListFillProgress::DoDataExchange(CDataExchange* pDX)
{
    CProgressWindow::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SAVING_ANIMATION, m_animation);
}

BOOL CDlgListFillProgress::OnInitDialog()
{
    CProgressWindow::OnInitDialog();
    // The control's auto-play style plays the clip over and over while the window is shown.
    m_animation.Open(IDR_AVI_SAVING);
    return TRUE;
}

BOOL CDlgListFillProgress::IsNoLongerWanted()
{
    return g_processState.bSaving && !IsFrameVisible() && IsWindowVisible();
}
