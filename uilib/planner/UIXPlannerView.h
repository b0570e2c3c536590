// The base of the planner's views (day, work week, week, month, multi-resource). A view is no window: the
// planner owns one object of each kind and keeps one current; while current it is active and knows its
// planner. This first cut carries the activation and the link to the planner that the visual manager follows.
//   CUIXPlannerView
#pragma once
#include <afxwin.h>

class CUIXPlannerManagerCtrl;

class CUIXPlannerView : public CObject
{
    DECLARE_DYNAMIC(CUIXPlannerView)
public:
    virtual ~CUIXPlannerView();

    // The view becomes the planner's current one; the old view hands over its state to the derived views.
    virtual void OnActivate(CUIXPlannerManagerCtrl* pControl, const CUIXPlannerView* pOldView);
    virtual void OnDeactivate(CUIXPlannerView* pNewView);

    BOOL IsActive() const { return m_bActive; }
    // The planner while the view is active, else NULL.
    CUIXPlannerManagerCtrl* GetPlanner() const { return m_pControl; }

protected:
    CUIXPlannerView();

    CUIXPlannerManagerCtrl* m_pControl;
    BYTE m_bActive;
};
