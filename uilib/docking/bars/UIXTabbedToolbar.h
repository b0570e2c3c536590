// A toolbar whose body is a tab window: each tab holds another bar (a toolbar, typically), and the whole docks in
// the rows of the top and bottom dock bars and floats like any toolbar, sized around the largest of its tabs.
//   CUIXTabbedToolbar
#pragma once
#include "UIXToolBar.h"

class CUIXTabWnd;

class CUIXTabbedToolbar : public CUIXToolBar
{
    DECLARE_SERIAL(CUIXTabbedToolbar)
public:
    CUIXTabbedToolbar();
    virtual ~CUIXTabbedToolbar();

    // Creates the bar; it never docks at a side, and it has a gripper when it may float.
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                        UINT nID = AFX_IDW_TOOLBAR, DWORD dwControlBarStyle = UIX_BARSTYLE_FLOAT);
    // Puts the bar into a new last tab labelled with its window text; FALSE before the window exists.
    virtual BOOL AddTab(CUIXControlBar* pNewBar, BOOL bVisible = TRUE, BOOL bSetActive = TRUE,
                        BOOL bDetachable = TRUE);
    virtual CUIXTabWnd* GetTabWnd() const { return m_pTabWindow; }

    virtual void AdjustLayout() override;
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

protected:
    CUIXTabWnd* m_pTabWindow; // owned

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnNcDestroy();
    afx_msg LRESULT OnChangeActiveTab(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
