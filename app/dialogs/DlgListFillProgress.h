// DlgListFillProgress.h - the modeless window shown while objects are saved (template 314): a text, an animation
// that plays by itself, and Stop. It hides itself while the frame is out of sight during a save.
//   CDlgListFillProgress
#pragma once
#include "resource.h"

#include <afxcmn.h>
#include <afxwin.h>

class CDlgListFillProgress : public CDialog
{
public:
    enum { IDD = IDD_LIST_FILL_PROGRESS };
    static const UINT_PTR kHideTimer = 2;
    static const UINT kHideTimerPeriod = 4000;

    explicit CDlgListFillProgress(CWnd* pParent = NULL);

    // Creates the window, hidden, owned by the frame.
    BOOL CreateHidden(CWnd* pFrame);
    CAnimateCtrl& GetAnimation() { return m_animation; }

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    afx_msg void OnStop();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    CAnimateCtrl m_animation;
};
