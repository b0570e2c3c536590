// The navigation pane's options: the Outlook window's pages in a check list, to reorder them and to choose which
// are shown; inside an Outlook bar a Reset button brings back the bar's default order with every page shown.
// Nothing reaches the window before OK.
//   CUIXOutlookOptionsDlg
#pragma once
#include "UIXDialog.h"
#include "UIXExCheckList.h"

class CUIXOutlookWnd;

class CUIXOutlookOptionsDlg : public CUIXDialog
{
public:
    explicit CUIXOutlookOptionsDlg(CUIXOutlookWnd& wndOutlook);
    virtual ~CUIXOutlookOptionsDlg();

    CUIXExCheckList& GetPageList() { return pageList; }

protected:
    CUIXExCheckList pageList;
    CUIXOutlookWnd& outlookWnd;

    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;

    // Move Up while the selection has an item above it, Move Down while it has one below.
    void UpdateMoveButtons();
    // Moves the selected item with its data and check one place up (-1) or down (+1).
    void MoveSelection(int nDelta);
    void AddPage(int iTab, BOOL bChecked, int iInsertAt = -1);

    afx_msg void OnSelChange();
    afx_msg void OnDblClk();
    afx_msg void OnMoveUp();
    afx_msg void OnMoveDown();
    afx_msg void OnReset();
    DECLARE_MESSAGE_MAP()
};
