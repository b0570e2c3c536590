// The toolbar of a group of commands that a drop-down button opens: an application's hidden template bar, and the
// bar inside the drop-down frame that shows the template's own buttons while the mouse button is still down.
//   CUIXDropDownToolBar
#pragma once
#include "UIXToolBar.h"

class CUIXDropDownToolBar : public CUIXToolBar
{
    DECLARE_SERIAL(CUIXDropDownToolBar)
public:
    CUIXDropDownToolBar();
    virtual ~CUIXDropDownToolBar();

    // The bar's own command target decides the states, whatever target is passed.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    virtual BOOL AppearsInControlBarsMenu() const override { return FALSE; }
    // Both keep the bar's images locked.
    virtual BOOL LoadBitmap(UINT uiResID, UINT uiColdResID = 0, UINT uiMenuResID = 0, BOOL bLocked = FALSE,
                            UINT uiDisabledResID = 0, UINT uiMenuDisabledResID = 0) override;
    virtual BOOL LoadToolBar(UINT uiResID, UINT uiColdResID = 0, UINT uiMenuResID = 0, BOOL bLocked = FALSE,
                             UINT uiDisabledResID = 0, UINT uiMenuDisabledResID = 0, UINT uiHotResID = 0) override;
    // A choice in the frame: it becomes the drop-down button's command, is posted to the owner and closes the
    // frame.
    virtual BOOL HandleButtonClick(CUIXToolbarButton* pButton) override;

protected:
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
