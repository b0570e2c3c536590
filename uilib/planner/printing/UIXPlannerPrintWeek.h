// The week printout: one week in the layout of the week view, six cells in two columns of three with the
// weekend cell split into Saturday over Sunday; each cell has its date caption and the day's appointments one
// per line below it.
//   CUIXPlannerPrintWeek
#pragma once
#include "UIXPlannerPrint.h"

class CUIXPlannerPrintWeek : public CUIXPlannerPrint
{
    DECLARE_DYNCREATE(CUIXPlannerPrintWeek)
public:
    CUIXPlannerPrintWeek();
    virtual ~CUIXPlannerPrintWeek();

    // Kept for the host; the painter prints finish times wherever there is room.
    virtual void SetDrawTimeFinish(BOOL bDraw) override { m_bDrawTimeFinish = bDraw; }
    virtual BOOL IsDrawTimeFinish() const override { return m_bDrawTimeFinish; }
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;

protected:
    virtual void CalculateDates(const COleDateTime& date) override;
    virtual void GetCaptionFormatStrings(CStringArray& arFormats) override;
    // The first day and, on a second line, the last day of the week.
    virtual CString GetPageHeaderText() override;
    virtual void AdjustRects() override;
    virtual void AdjustAppointments() override;
    virtual void OnDrawClient(CDC* pDC) override;

    BOOL m_bDrawTimeFinish;
};
