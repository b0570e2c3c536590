// The customize sheet's Mouse page: per registered view of the mouse manager, no double-click command or one
// command from the sheet's list of all commands.
//   CUIXMousePage
#pragma once
#include <afxcmn.h>
#include <afxdlgs.h>

class CUIXMousePage : public CPropertyPage
{
    DECLARE_DYNAMIC(CUIXMousePage)
public:
    CUIXMousePage();
    virtual ~CUIXMousePage();

    // The view selected in the view list; -1 while none is.
    int currentView;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;

    afx_msg void OnViewChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnNoDblClick();
    afx_msg void OnUseDblClick();
    afx_msg void OnCommandChanged();
    DECLARE_MESSAGE_MAP()

    // Enables the command list and the description; disabling also clears the choice and the description.
    void EnableControls(BOOL bEnable);
    // Shows the command's description and selects it in the list; FALSE when the list does not hold it.
    BOOL SelectCommand(UINT uiCmd);

    CImageList viewImages;
    CListCtrl viewList;
    CListBox commandList;
    CStatic descriptionControl;
    CString description;

private:
    CString CommandDescription(UINT uiCmd) const;
};
