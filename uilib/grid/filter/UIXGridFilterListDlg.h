// The dialog inside a grid filter popup: a search box over a check list of the column's values (item 0 selects
// them all), OK and Cancel. It reads and writes the selection through the filter popup that hosts it.
//   CUIXGridFilterListDlg
#pragma once
#include "UIXButton.h"
#include "UIXDialog.h"
#include "UIXEdit.h"
#include "UIXListBox.h"

class CUIXBaseFilterPopupMenu;

class CUIXGridFilterListDlg : public CUIXDialog
{
public:
    CUIXGridFilterListDlg(UINT nCommandId, const CStringList& values, CWnd* pParent = NULL);

    virtual BOOL OnInitDialog() override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    // Creates the dialog as a child of the popup from its template.
    BOOL CreateInPopup(CWnd* pPopup);
    // Refills the list from Values for the current search text.
    void FillList();

    CUIXButton OkButton;
    CUIXButton CancelButton;
    CUIXEdit SearchEdit;
    CUIXCheckListBox ValueList;
    CString SearchText;
    UINT CommandId;
    CStringList Values;
    // The popup above has no menu items: the keys stay in the dialog.
    BOOL NoMenuItems;
    CString SelectAllText;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual void OnOK() override;
    virtual void OnCancel() override;
    afx_msg void OnSearchChange();
    afx_msg void OnCheckChange();
    DECLARE_MESSAGE_MAP()

private:
    CUIXBaseFilterPopupMenu* GetFilterPopup() const;
    void UpdateOkButton();
    void ClosePopup();
};
