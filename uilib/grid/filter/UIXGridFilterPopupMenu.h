// The popup a column header's filter button opens: the grid's menu items (if any) above a dialog with a search
// box and a check list of the column's values. The base popup hosts the dialog and declares how the dialog
// reads and writes the selection; the grid's popup keeps it in one column's filter entry and sends the grid
// the apply command.
//   CUIXBaseFilterPopupMenu - a popup menu that hosts the filter dialog
//   CUIXGridFilterPopupMenu - the popup of one grid column's entry
#pragma once
#include "UIXGridFilter.h"
#include "UIXGridFilterListDlg.h"
#include "UIXGridFilterPopupMenuBar.h"
#include "UIXPopupMenu.h"

class CUIXBaseFilterPopupMenu : public CUIXPopupMenu
{
    DECLARE_DYNAMIC(CUIXBaseFilterPopupMenu)
public:
    CUIXBaseFilterPopupMenu(UINT nCommandId, const CStringList& values);

    virtual CUIXPopupMenuBar* GetMenuBar() override { return &FilterBar; }
    virtual void RecalcLayout(BOOL bNotify = TRUE) override;

    virtual BOOL IsAllSelected() const = 0;
    virtual void ResetFilter(BOOL bAllSelected) = 0;
    virtual BOOL IsValueSelected(LPCTSTR lpszValue) const = 0;
    virtual void AddSelectedValue(LPCTSTR lpszValue) = 0;
    // WM_COMMAND with the id to the window, when it has one.
    virtual void PostCommand(CWnd* pTarget, UINT nCommandId);

    CUIXGridFilterPopupMenuBar FilterBar;
    // The dialog's width plus the bar's gutter; 0 until the popup is created.
    int DialogWidth;
    CUIXGridFilterListDlg Dialog;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};

class CUIXGridFilterPopupMenu : public CUIXBaseFilterPopupMenu
{
    DECLARE_DYNAMIC(CUIXGridFilterPopupMenu)
public:
    CUIXGridFilterPopupMenu(UINT nCommandId, const CStringList& values, UIX_FILTER_COLUMN_INFO* pColumnInfo,
                            CWnd* pOwnerGrid);

    virtual BOOL IsAllSelected() const override { return ColumnInfo->AllSelected; }
    virtual void ResetFilter(BOOL bAllSelected) override;
    virtual BOOL IsValueSelected(LPCTSTR lpszValue) const override;
    virtual void AddSelectedValue(LPCTSTR lpszValue) override;
    // The apply command goes to the grid.
    virtual void PostCommand(CWnd* pTarget, UINT nCommandId) override;

    UIX_FILTER_COLUMN_INFO* ColumnInfo;
    CWnd* OwnerGrid;
};
