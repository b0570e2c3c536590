// The edit list box: a single-column list whose items are edited in place, below the caption and buttons of
// CUIXEditListBase. Insert adds, Delete deletes, Alt+Up and Alt+Down move, F2 and Space edit, and a second
// click on the selected item's label edits it.
//   CUIXEditListBox
#pragma once
#include "UIXEditListBase.h"
#include "UIXEditListEdit.h"

class CUIXListCtrl;

class CUIXEditListBox : public CUIXEditListBase
{
    DECLARE_DYNAMIC(CUIXEditListBox)
public:
    CUIXEditListBox();
    virtual ~CUIXEditListBox();

    virtual int AddItem(const CString& strText, DWORD_PTR dwData = 0, int iIndex = -1) override;
    virtual BOOL RemoveItem(int iIndex) override;
    virtual int GetCount() const override;
    virtual int GetSelItem() const override;
    virtual BOOL SelectItem(int iItem) override;
    virtual CString GetItemText(int iIndex) const override;
    virtual void SetItemText(int iIndex, const CString& strText) override;
    virtual DWORD_PTR GetItemData(int iIndex) const override;
    virtual void SetItemData(int iIndex, DWORD_PTR dwData) override;
    virtual BOOL EditItem(int iIndex) override;
    virtual HWND GetListHwnd() const override;
    virtual CWnd* CreateList() override;
    virtual void OnSizeList() override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

    CUIXListCtrl* list;
    // The press of a pending click-to-edit, (-1, -1) for none.
    CPoint clickPoint;
    CUIXEditListEdit editor;

protected:
    void OnKey(UINT nChar);
    // A press on the label of the selected and focused item starts a click that may edit it.
    BOOL StartClickToEdit(const MSG* pMsg);
    BOOL EndClickToEdit(const MSG* pMsg);

    afx_msg void OnKeyDown(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};
