// A popup menu window that hosts a dialog instead of menu items, and its hidden menu bar that only carries the
// dialog's width. The edit's browse button opens one under the edit; the dialog reports back through a
// close-notification object made for the edit.
//   CUIXDlgPopupMenuBar
//   CUIXDlgPopupMenu
#pragma once
#include "UIXPopupMenu.h"

class CUIXClosePopupDialogImpl;
class CUIXDialog;
class CUIXEdit;

class CUIXDlgPopupMenuBar : public CUIXPopupMenuBar
{
    DECLARE_DYNCREATE(CUIXDlgPopupMenuBar)
public:
    CUIXDlgPopupMenuBar() : DialogWidth(0) {}

    virtual CSize CalcSize(BOOL bVertDock) override;
    virtual CSize GetMinimumSize() const override { return CSize(0, 0); }

    int DialogWidth;
};

class CUIXDlgPopupMenu : public CUIXPopupMenu
{
    DECLARE_DYNCREATE(CUIXDlgPopupMenu)
public:
    // A popup without an edit or a dialog: it cannot open until it is given one.
    CUIXDlgPopupMenu();
    // The dialog is created from its run-time class (it must be a library dialog) and its template.
    CUIXDlgPopupMenu(CUIXEdit* pEdit, CRuntimeClass* pDlgClass, UINT nDialogTemplateId);
    virtual ~CUIXDlgPopupMenu();

    virtual CUIXPopupMenuBar* GetMenuBar() override { return &DialogBar; }
    virtual CWnd* GetParentButtonRect(LPRECT lpRect) const override;
    virtual void RecalcLayout(BOOL bNotify = TRUE) override;

    CUIXClosePopupDialogImpl* CloseNotification;
    CUIXDlgPopupMenuBar DialogBar;
    CUIXDialog* Dialog;
    UINT DialogTemplateId;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    DECLARE_MESSAGE_MAP()
};
