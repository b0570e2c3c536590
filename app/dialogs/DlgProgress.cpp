#include "DlgProgress.h"

#include "ProcessState.h"
#include "MainWindowRequests.h"

BEGIN_MESSAGE_MAP(CDlgProgress, CDialog)
    ON_COMMAND(IDOK, OnStop)
    ON_COMMAND(IDCANCEL, OnStop)
    ON_WM_TIMER()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CDlgProgress::CDlgProgress(CWnd* pParent) : CDialog(IDD, pParent), m_bNextStageIsColumns(FALSE)
{
}

BOOL CDlgProgress::CreateHidden(CWnd* pFrame)
{
    return Create(IDD, pFrame);
}

void CDlgProgress::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROGRESS_BAR, m_progress);
}

BOOL CDlgProgress::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetTimer(kHideTimer, kHideTimerPeriod, NULL);
    return TRUE;
}

void CDlgProgress::BeginStages()
{
    m_bNextStageIsColumns = FALSE;
    CString strText;
    strText.LoadString(IDS_STAGE_DATABASE_OBJECTS);
    SetDlgItemText(IDC_PROGRESS_TEXT, strText);
    m_progress.SetPos(0);
}

void CDlgProgress::ShowNextStage()
{
    CString strText;
    strText.LoadString(m_bNextStageIsColumns ? IDS_STAGE_COLUMNS_INFORMATION : IDS_STAGE_DATABASE_OBJECTS);
    SetDlgItemText(IDC_PROGRESS_TEXT, strText);
    m_bNextStageIsColumns = !m_bNextStageIsColumns;
}

void CDlgProgress::OnStop()
{
    AskToStopProcess(*this);
}

void CDlgProgress::OnTimer(UINT_PTR nIDEvent)
{
    // Left visible after its operation (or while the frame is minimised): hide.
    if (nIDEvent == kHideTimer && !g_processState.bSaving && !g_processState.bPreviewing) {
        CWnd* pFrame = GetParent();
        if (pFrame == NULL || !pFrame->IsWindowVisible() || !g_processState.bBusy)
            ShowWindow(SW_HIDE);
    }
    CDialog::OnTimer(nIDEvent);
}

HBRUSH CDlgProgress::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hBrush = m_background.ForDialogPart(pDC, nCtlColor);
    return hBrush != NULL ? hBrush : CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}
