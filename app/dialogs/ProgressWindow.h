// ProgressWindow.h - what the two modeless windows of long operations share: they are created hidden with the
// frame, their Stop asks before it aborts the operation, and a timer hides them when they are no longer wanted.
//   CProgressWindow
#pragma once
#include <afxwin.h>

class CProgressWindow : public CDialog
{
public:
    static const UINT kHideTimerPeriod = 4000;

    CProgressWindow(UINT nIDTemplate, UINT_PTR nHideTimer, CWnd* pParent);

    // Creates the window, hidden, owned by the frame.
    BOOL CreateHidden(CWnd* pFrame);

protected:
    virtual BOOL OnInitDialog() override;
    // Asked on every tick of the timer: whether the window hides itself now.
    virtual BOOL IsNoLongerWanted() = 0;
    BOOL IsFrameVisible();

    // Asks "Do you really want to stop the current process?"; on Yes asks the main window to abort the running
    // operation and closes through the dialog's cancel when the window agreed. No leaves everything running.
    afx_msg void OnStop();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    UINT m_nIDTemplate;
    UINT_PTR m_nHideTimer;
};
