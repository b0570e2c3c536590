// A check list box whose items may each have their check locked: a locked item can still be selected, but its
// check does not change by mouse or keyboard (the system beep answers the attempt). One lock flag per item is
// kept in step with every add, insert, delete and reset of the list.
//   CUIXExCheckList
#pragma once
#include <afxwin.h>

class CUIXExCheckList : public CCheckListBox
{
public:
    CUIXExCheckList();
    virtual ~CUIXExCheckList();

    // An index outside the items throws the invalid-argument exception.
    void EnableCheck(int nIndex, BOOL bEnable);
    BOOL IsCheckEnabled(int nIndex) const;

protected:
    // FALSE locks the item's check; one entry per item, in item order.
    CArray<BOOL, BOOL> checkEnabled;

    // The new item's entry, TRUE, at its index, the later entries moved up.
    void InsertEntry(LRESULT lIndex);
    // Whether the point lies in the check box of an item whose check is locked.
    BOOL IsLockedCheckAt(CPoint point);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnLBAddString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLBInsertString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLBDeleteString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLBResetContent(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
