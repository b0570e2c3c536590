// DlgProgress.h - the modeless progress window of scanning and previewing (template 312): a stage text, a
// progress bar and Stop. It hides itself when the operation it was shown for is over.
//   CDlgProgress
#pragma once
#include "ProgressWindow.h"
#include "WhiteBackground.h"
#include "resource.h"

#include <afxcmn.h>

class CDlgProgress : public CProgressWindow
{
public:
    enum { IDD = IDD_PROGRESS };
    // Timer 1: every tick checks whether the window is still wanted.
    static const UINT_PTR kHideTimer = 1;

    explicit CDlgProgress(CWnd* pParent = NULL);

    // Before a scan: the first stage's text ("Retrieving database objects") and the bar back at 0.
    void BeginStages();
    // On each progress range of a scan: the stage text in turn, the database objects first and the columns
    // information next.
    void ShowNextStage();
    // A progress range of the scan: the next stage's text, and the bar over the range at its low end.
    void BeginStage(int nLow, int nHigh);
    // After the scan: the tables read as a save reads them, one step each ("Reading the tables").
    void BeginTablesStage(int nTables);
    // One step of the scan. The bar moves at most every kBarMoveInterval ms: the scan steps once per catalog row,
    // thousands of times in a second, and every move of the bar repaints it at once (a few ms each under Wine). The
    // steps in between are gathered, none is lost.
    void Step();
    CProgressCtrl& GetProgressBar() { return m_progress; }

    static const DWORD kBarMoveInterval = 40;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    // Left visible after its operation, or while the frame is out of sight: neither a save nor a preview (each
    // shows its progress elsewhere) runs, and the frame is hidden or nothing runs at all.
    virtual BOOL IsNoLongerWanted() override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    CProgressCtrl m_progress;
    CWhiteBackground m_background;
    // Set once the database objects' stage text is shown: the next range is the columns information's.
    BOOL m_bNextStageIsColumns;
    // The steps not yet shown on the bar, and when the bar last moved.
    int m_nStepsPending;
    DWORD m_dwLastMove;
};
