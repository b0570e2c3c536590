// The customize sheet's Toolbars page: the frame's toolbars with a check each (checked: shown), Reset and Reset
// All, the text-labels switch and, when user toolbars are on, New, Rename and Delete, whose names come from the
// toolbar name dialog and whose bars the frame makes or deletes when asked through registered messages.
//   CUIXToolbarsPage, CToolbarNameDlg
#pragma once
#include <afxdlgs.h>

#include "UIXExCheckList.h"

class CUIXToolBar;

class CUIXToolbarsPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CUIXToolbarsPage)
public:
    explicit CUIXToolbarsPage(CFrameWnd* pParentFrame);
    virtual ~CUIXToolbarsPage();

    // The bar was shown or hidden: its item's check follows. Bars the list does not hold are ignored.
    void SetToolBarCheck(CUIXToolBar* pToolBar, BOOL bCheck);

    CButton textLabelsCheck;
    CButton renameButton;
    CButton newButton;
    CButton deleteButton;
    CButton resetButton;
    CUIXExCheckList toolbarList;
    BOOL textLabels;
    // The bar of the selected item; not owned.
    CUIXToolBar* selectedToolbar;
    // New, Rename and Delete are offered; the sheet leaves it off, an application may turn it on.
    BOOL userToolbars;
    CFrameWnd* parentFrame;

protected:
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;

    afx_msg void OnSelchangeToolbarList();
    afx_msg void OnDblclkToolbarList();
    afx_msg void OnResetToolbar();
    afx_msg void OnResetAllToolbars();
    afx_msg void OnNewToolbar();
    afx_msg void OnRenameToolbar();
    afx_msg void OnDeleteToolbar();
    afx_msg void OnTextLabels();
    DECLARE_MESSAGE_MAP()

private:
    // Adds the bar under the name at its sorted place, checked as given; answers the item's index.
    int AddToolbarItem(const CString& strName, CUIXToolBar* pToolBar, BOOL bCheck);
    // Selects the item, scrolls it to the top and takes it as the selection.
    void SelectItem(int iItem);
    // Runs the name dialog on the name; FALSE when it was cancelled.
    BOOL AskName(CString& strName);
};

// Asks for the name of a new or renamed toolbar; OK is offered only for a name that is not empty.
class CToolbarNameDlg : public CDialog
{
public:
    explicit CToolbarNameDlg(CWnd* pParent);
    virtual ~CToolbarNameDlg();

    CButton okButton;
    CString toolbarName;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    afx_msg void OnUpdateName();
    DECLARE_MESSAGE_MAP()
};
