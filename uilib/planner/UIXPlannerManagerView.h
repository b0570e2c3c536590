// The document view that hosts a planner: its whole client area is one planner control, which it creates as
// its child, keeps at the client size and hands the focus. It routes Copy, Cut, Paste and printing to the
// planner, relays WM_TIMECHANGE, and turns each of the planner's notifications into a call of an overridable of
// its own, through which a derived host reacts to what happens in the planner or refuses it. The planner also
// asks it for the working status of a time and tells it of a time interval swept with the mouse.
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
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    // ---- What a host overrides ----
    virtual int HitTest(const CPoint& point) const;
    virtual void OnAppointmentAdding(CUIXAppointment* pApp);
    // -1 refuses the addition.
    virtual LRESULT OnAddAppointment(CUIXAppointment* pApp);
    // -1 refuses the change.
    virtual LRESULT OnBeforeUpdateAppointment(CUIXAppointment* pApp);
    virtual void OnUpdateAppointment(CUIXAppointment* pApp);
    virtual void OnUpdatedAllAppointments();
    // -1 keeps the appointment.
    virtual LRESULT OnRemoveAppointment(CUIXAppointment* pApp);
    virtual void OnRemoveAllAppointments();
    // FALSE refuses the selection change.
    virtual BOOL OnBeforeSelectAppointment(CUIXAppointment* pApp, BOOL bSelect);
    virtual void OnSelectAppointment(CUIXAppointment* pApp, BOOL bSelected);
    virtual void OnDropAppointments();
    virtual void OnDragAppointments(DROPEFFECT dropEffect);
    // FALSE: the cut, paste, drag or drop does not begin.
    virtual BOOL OnBeginChangeOperation(int nOperation);
    virtual void OnEndChangeOperation(int nOperation, BOOL bResult);
    virtual void OnPlannerLButtonDblClk(UINT nFlags, CPoint point);
    virtual void OnPlannerKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnSelectTimeInterval(COleDateTime dtStart, COleDateTime dtFinish);
    // Non-zero: handled, the planner does nothing more.
    virtual BOOL OnIconUpDownClick(BOOL bUp);
    virtual BOOL OnDayCaptionClick();
    virtual BOOL OnWeekCaptionClick();
    virtual void OnTypeChanged(int nOldType, int nNewType);
    virtual void OnDateChanged();
    virtual void OnResourceIDChanged();
    // 0 the view decides by its working hours and weekend, 1 not working, 2 working, 3 by the working hours
    // only; the answer may set the record's colours.
    virtual int OnGetWorkingStatus(UINT nResourceID, const COleDateTime* pStart, const COleDateTime* pFinish,
                                   UIX_PLANNER_WORKING_STATUS* pStatus);

    // The control made from the control class when there is one, else the embedded one.
    CUIXPlannerManagerCtrl& GetManagerCtrl() { return m_pWndPlanner != NULL ? *m_pWndPlanner : m_wndPlanner; }
    const CUIXPlannerManagerCtrl& GetManagerCtrl() const
    {
        return m_pWndPlanner != NULL ? *m_pWndPlanner : m_wndPlanner;
    }

protected:
    BOOL HasPlannerWindow() const { return GetManagerCtrl().GetSafeHwnd() != NULL; }

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnEditCopy();
    afx_msg void OnUpdateEditCopy(CCmdUI* pCmdUI);
    afx_msg void OnEditCut();
    afx_msg void OnUpdateEditCut(CCmdUI* pCmdUI);
    afx_msg void OnEditPaste();
    afx_msg void OnUpdateEditPaste(CCmdUI* pCmdUI);
    afx_msg void OnTimeChange();
    afx_msg LRESULT OnAddAppointmentMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnBeforeUpdateAppointmentMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateAppointmentMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdatedAllAppointmentsMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRemoveAppointmentMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRemoveAllAppointmentsMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnBeforeSelectAppointmentMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSelectAppointmentMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTypeChangedMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDateChangedMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnResourceIDChangedMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLButtonDblClkMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnKeyDownMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIconUpDownClickMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDayCaptionClickMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWeekCaptionClickMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDropAppointmentsMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDragAppointmentsMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnBeginChangeOperationMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEndChangeOperationMsg(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CUIXPlannerManagerCtrl m_wndPlanner;
    CUIXPlannerManagerCtrl* m_pWndPlanner;
    // Set by a derived host before its window is made: the planner class to create instead of the embedded one.
    CRuntimeClass* m_pPlannerClass;
};
