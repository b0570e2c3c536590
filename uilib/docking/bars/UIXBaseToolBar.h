// The thin class between the control bar and the library's toolbars: the answers every toolbar shares. A toolbar
// always drags itself (immediate mode), keeps its place when its parent changes, is at least 40 x 16 (16 x 40
// when vertical), shows no options menu (its context menu is the frame's menu of bars) and repaints after a
// stretch that changed its width.
//   CUIXBaseToolBar
#pragma once
#include "UIXControlBar.h"

class CUIXBaseToolBar : public CUIXControlBar
{
    DECLARE_DYNAMIC(CUIXBaseToolBar)
public:
    virtual DWORD GetDockingMode() const override { return UIX_DOCKMODE_IMMEDIATE; }
    virtual void OnAfterChangeParent(CWnd* /*pWndOldParent*/) override {}
    virtual void GetMinSize(CSize& size) const override;
    virtual BOOL ShowOptionsMenu(CPoint /*point*/) override { return FALSE; }
    virtual void OnAfterStretch(int nOffset) override;
};
