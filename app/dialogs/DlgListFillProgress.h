// DlgListFillProgress.h - the modeless window shown while objects are saved (template 314): a text, an animation
// that plays by itself, and Stop. It hides itself while the frame is out of sight during a save.
//   CDlgListFillProgress
#pragma once
#include "ProgressWindow.h"
#include "resource.h"

#include <afxcmn.h>

class CDlgListFillProgress : public CProgressWindow
{
public:
    enum { IDD = IDD_LIST_FILL_PROGRESS };
    static const UINT_PTR kHideTimer = 2;

    explicit CDlgListFillProgress(CWnd* pParent = NULL);

    CAnimateCtrl& GetAnimation() { return m_animation; }

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    // Shown during a save whose frame is out of sight (minimised).
    virtual BOOL IsNoLongerWanted() override;

private:
    CAnimateCtrl m_animation;
};
