// The customize sheet's Commands page: the catalogue's categories on the left, the commands of the chosen one
// on the right (the list the user drags commands from onto toolbars and menus) and the chosen command's
// description below. The page edits nothing itself.
//   CUIXCustomizePage
#pragma once
#include <afxdlgs.h>

#include "ButtonsTextList.h"

class CUIXToolbarButton;

class CUIXCustomizePage : public CPropertyPage
{
    DECLARE_DYNAMIC(CUIXCustomizePage)
public:
    CUIXCustomizePage();
    virtual ~CUIXCustomizePage();

    // The name of the sheet's all-commands category, whose list is sorted and shows the menu paths.
    void SetAllCommandsName(LPCTSTR lpszName) { allCommandsName = lpszName; }
    // Shows the command's description (NULL: none) and remembers it as the selected button.
    void SelectButton(CUIXToolbarButton* pButton);

    CListBox categoryList;
    CButtonsTextList commandsList;
    CString description;
    // The catalogue's button of the selected row; not owned.
    CUIXToolbarButton* selectedButton;
    CString allCommandsName;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    afx_msg void OnSelchangeCategory();
    afx_msg void OnSelchangeCommands();
    DECLARE_MESSAGE_MAP()
};
