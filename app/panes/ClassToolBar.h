// ClassToolBar.h - a pane's own toolbar: its buttons are updated and carried out by the window that owns it (or
// its parent), not by the frame, and it is not listed among the frame's toolbars.
//   CClassToolBar
#pragma once
#include <afxtoolbar.h>

class CClassToolBar : public CMFCToolBar
{
public:
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    virtual BOOL AllowShowOnList() const override { return FALSE; }
};
