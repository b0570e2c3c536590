// TreeCtrlCustom.h - the object tree's control: a plain tree control with check boxes. While a preview or a record
// page loads (the tree is disabled meanwhile) its repaints wait for the end of the work.
//   CTreeCtrlCustom
#pragma once
#include <afxcmn.h>

class CTreeCtrlCustom : public CTreeCtrl
{
    DECLARE_DYNCREATE(CTreeCtrlCustom)
public:
    CTreeCtrlCustom();

protected:
    // Every repaint draws each visible item's icon and check box through image lists, a dozen requests to Wine's
    // server an item: a few times the cost of a whole record page under load. The loads disable the tree as they
    // begin and enable it as they end, and each of those would repaint it; the tree keeps its pixels (the
    // selection the click made is painted before the load) and repaints once, as it is enabled again.
    afx_msg void OnPaint();
    afx_msg void OnEnable(BOOL bEnable);
    DECLARE_MESSAGE_MAP()

private:
    // A repaint was put off while a load ran.
    bool m_bRepaintDue;
};
