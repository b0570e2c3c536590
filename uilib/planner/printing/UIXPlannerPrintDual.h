// The dual printout: the page split into a day printout of the view date on the left and a week printout of
// its week on the right. It prints only the page footer, across the page; each half prints its own header.
//   CUIXPlannerPrintDual
#pragma once
#include "UIXPlannerPrint.h"

class CUIXPlannerPrintDay;
class CUIXPlannerPrintWeek;

class CUIXPlannerPrintDual : public CUIXPlannerPrint
{
    DECLARE_DYNCREATE(CUIXPlannerPrintDual)
public:
    CUIXPlannerPrintDual();
    virtual ~CUIXPlannerPrintDual();

    // The week half's setting.
    virtual void SetDrawTimeFinish(BOOL bDraw) override;
    virtual BOOL IsDrawTimeFinish() const override;
    // Prepares this printout (the footer) and both halves, each with its own interval and appointments.
    virtual void PrepareFromPlanner(CDC* pDC, CPrintInfo* pInfo, CUIXPlannerManagerCtrl* pPlanner) override;
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    // Both halves' headers.
    virtual void SetDrawPageHeader(BOOL bDraw) override;

    CUIXPlannerPrintDay* GetPrintDay() const { return m_pPrintDay; }
    CUIXPlannerPrintWeek* GetPrintWeek() const { return m_pPrintWeek; }

protected:
    // No header of its own: the body starts at the top of the page.
    virtual void AdjustPageHeader(CDC* pDC) override;

    CUIXPlannerPrintDay* m_pPrintDay;
    CUIXPlannerPrintWeek* m_pPrintWeek;
};
