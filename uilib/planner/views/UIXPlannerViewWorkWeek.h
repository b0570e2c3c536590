// The planner's work-week view: the day view fixed on the working days of a week, as many as the planner's
// work-week length, always from the Monday of the view date's week.
//   CUIXPlannerViewWorkWeek
#pragma once
#include "UIXPlannerViewDay.h"

class CUIXPlannerViewWorkWeek : public CUIXPlannerViewDay
{
    DECLARE_DYNCREATE(CUIXPlannerViewWorkWeek)
public:
    CUIXPlannerViewWorkWeek();
    virtual ~CUIXPlannerViewWorkWeek();

    // The Monday of the date's week, the time of day kept.
    virtual COleDateTime CalcDateStart(const COleDateTime& date) const override;
    virtual void SetDate(const COleDateTime& date) override;
    // The interval follows the date alone.
    virtual void SetDateInterval(const COleDateTime& dtStart, const COleDateTime& dtEnd) override;
    // Shows the work week of the previous view's date; the selection is the Monday's first working slot.
    virtual void OnActivate(CUIXPlannerManagerCtrl* pControl, const CUIXPlannerView* pOldView) override;
    virtual CString GetAccName() const override;
    virtual COleDateTime GetNextDate() const override;
    virtual COleDateTime GetPrevDate() const override;

    int GetWorkWeekDays() const;

protected:
    void SetWeekInterval(const COleDateTime& day);
};
