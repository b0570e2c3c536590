// The document view that hosts a planner: its whole client area is one planner control, which it creates as
// its child, keeps at the client size and hands the focus. So far it is the parent the planner forwards its
// context menu to; the host's notification handlers come with it later.
//   CUIXPlannerManagerView
#pragma once
#include "UIXPlannerManagerCtrl.h"

#include <afxwin.h>

class CUIXPlannerManagerView : public CView
{
    DECLARE_DYNCREATE(CUIXPlannerManagerView)
public:
    CUIXPlannerManagerView();
    virtual ~CUIXPlannerManagerView();

    virtual void OnDraw(CDC* pDC) override;

    // The control made from the control class when there is one, else the embedded one.
    CUIXPlannerManagerCtrl& GetManagerCtrl() { return m_pWndPlanner != NULL ? *m_pWndPlanner : m_wndPlanner; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()

    CUIXPlannerManagerCtrl m_wndPlanner;
    CUIXPlannerManagerCtrl* m_pWndPlanner;
    // Set by a derived host before its window is made: the planner class to create instead of the embedded one.
    CRuntimeClass* m_pPlannerClass;
};
