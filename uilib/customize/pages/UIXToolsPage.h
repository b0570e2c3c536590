// The customize sheet's Tools page: the user tools of the user-tools manager as an editable list of their menu
// texts (new, delete, move up and down change the manager at once), and the selected tool's command, arguments
// and initial folder, written into the tool on every keystroke.
//   CToolsList    - the edit list box that tells the page of every change
//   CUIXToolsPage - the page
#pragma once
#include <afxdlgs.h>

#include "UIXEditListBox.h"
#include "UIXMenuButton.h"

class CUIXToolbarCustomize;
class CUIXToolsPage;
class CUIXUserTool;

class CToolsList : public CUIXEditListBox
{
public:
    explicit CToolsList(CUIXToolsPage* pParent) : page(pParent) {}

    virtual void OnSelectionChanged() override;
    virtual BOOL OnBeforeRemoveItem(int iItem) override;
    virtual void OnAfterAddItem(int iItem) override;
    virtual void OnAfterRenameItem(int iItem) override;
    virtual void OnAfterMoveItemUp(int iItem) override;
    virtual void OnAfterMoveItemDown(int iItem) override;

protected:
    CUIXToolsPage* page;
};

class CUIXToolsPage : public CPropertyPage
{
    friend class CToolsList;

public:
    CUIXToolsPage();
    virtual ~CUIXToolsPage();

    // A new tool of the manager, on its lowest free id; NULL (after a message when the range is full) when none
    // can be made.
    CUIXUserTool* CreateNewTool();
    // The editing controls are enabled exactly while a tool is selected.
    void EnableControls();

    CUIXUserTool* GetSelectedTool() const { return selectedTool; }

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;
    virtual BOOL OnKillActive() override;

    afx_msg void OnBrowse();
    afx_msg void OnArgumentsMenu();
    afx_msg void OnDirectoryMenu();
    afx_msg void OnUpdateTool();
    DECLARE_MESSAGE_MAP()

    // Types the string of the button's chosen menu command into the edit, character by character.
    static void TypeMenuChoice(const CUIXMenuButton& button, CEdit& edit);

    CUIXMenuButton directoryMenuButton;
    CUIXMenuButton argumentsMenuButton;
    CEdit argumentsEdit;
    CEdit directoryEdit;
    CEdit commandEdit;
    CButton browseButton;
    CToolsList toolsList;
    CString command;
    CString arguments;
    CString initialDirectory;
    CUIXUserTool* selectedTool;
    CUIXToolbarCustomize* sheet;
    CMenu argumentsMenu;
    CMenu directoryMenu;

private:
    // Writing the emptied fields back into the edits brings their EN_UPDATE back here.
    BOOL updatingTool;
};
