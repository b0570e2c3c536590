/*
 * Drives the stage text and progress bar of a scan. BeginStages resets the window, each BeginStage
 * then takes one range of the scan, and BeginTablesStage sets up the reading of the tables that
 * follows. Step feeds the bar within a stage, through a pending count and a last-move time that
 * each of these resets, so no steps carry over.
 */
#include "DlgProgress.h"

#include "ProcessState.h"

BEGIN_MESSAGE_MAP(CDlgProgress, CProgressWindow)
    ON_COMMAND(IDOK, OnStop)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CDlgProgress::CDlgProgress(CWnd* pParent) : CProgressWindow(IDD, kHideTimer, pParent), m_bNextStageIsColumns(FALSE), m_nStepsPending(0),
      m_dwLastMove(0)
{
}

void CDlgProgress::DoDataExchange(CDataExchange* pDX)
{
    CProgressWindow::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROGRESS_BAR, m_progress);
}

void CDlgProgress::BeginStages()
{
    m_bNextStageIsColumns = FALSE;
    CString strText;
    strText.LoadString(IDS_STAGE_DATABASE_OBJECTS);
    SetDlgItemText(IDC_PROGRESS_TEXT, strText);
    m_progress.SetPos(0);
    m_nStepsPending = 0;
    m_dwLastMove = ::GetTickCount();
}

// The flag flips on each call: after BeginStages the first range shows the database objects' text,
// the second the columns information's.
void CDlgProgress::ShowNextStage()
{
    CString strText;
    strText.LoadString(m_bNextStageIsColumns ? IDS_STAGE_COLUMNS_INFORMATION : IDS_STAGE_DATABASE_OBJECTS);
    SetDlgItemText(IDC_PROGRESS_TEXT, strText);
    m_bNextStageIsColumns = !m_bNextStageIsColumns;
}

void CDlgProgress::BeginStage(int nLow, int nHigh)
{
    ShowNextStage();
    m_progress.SetRange32(nLow, nHigh);
    m_progress.SetStep(1);
    // A position below nLow is clamped to it, so 0 puts the bar at the low end.
    m_progress.SetPos(0);
    m_nStepsPending = 0;
    m_dwLastMove = ::GetTickCount();
}

void CDlgProgress::BeginTablesStage(int nTables)
{
    CString strText;
    strText.LoadString(IDS_STAGE_READING_TABLES);
    SetDlgItemText(IDC_PROGRESS_TEXT, strText);
    m_progress.SetRange32(0, nTables);
    m_progress.SetStep(1);
    m_progress.SetPos(0);
    m_nStepsPending = 0;
    m_dwLastMove = ::GetTickCount();
}

// With steps 15 ms apart, the first two only count up and the third, at 45 ms, moves the bar by 3.
// The unsigned difference stays right when the tick count wraps.
void CDlgProgress::Step()
{
    m_nStepsPending++;
    const DWORD dwNow = ::GetTickCount();
    if (dwNow - m_dwLastMove < kBarMoveInterval)
        return;
    m_progress.OffsetPos(m_nStepsPending);
    m_nStepsPending = 0;
    m_dwLastMove = dwNow;
}

BOOL CDlgProgress::IsNoLongerWanted()
{
    return !g_processState.bSaving && !g_processState.bPreviewing && (!IsFrameVisible() || !g_processState.bBusy);
}

HBRUSH CDlgProgress::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hBrush = m_background.ForDialogPart(pDC, nCtlColor);
    return hBrush != NULL ? hBrush : CProgressWindow::OnCtlColor(pDC, pWnd, nCtlColor);
}
