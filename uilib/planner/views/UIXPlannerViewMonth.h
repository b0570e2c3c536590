// The planner's month view: whole weeks of day cells (five after every activation, 14 to 42 days after a date
// interval), with the weekday names above them and an optional week bar at their left. So far it keeps its
// dates and whole-day selection; the cells come with its layout.
//   CUIXPlannerViewMonth
#pragma once
#include "UIXPlannerView.h"

class CUIXPlannerViewMonth : public CUIXPlannerView
{
    DECLARE_DYNCREATE(CUIXPlannerViewMonth)
public:
    CUIXPlannerViewMonth();
    virtual ~CUIXPlannerViewMonth();

    // The week start of the first day of the date's month.
    virtual COleDateTime CalcDateStart(const COleDateTime& date) const override;
    // Whole days: the earlier end at 00:00:00 of its day, the later at 23:59:59.
    virtual void SetSelection(const COleDateTime& dtStart, const COleDateTime& dtEnd, BOOL bRedraw) override;
    // The interval stays while the date is shown, else it starts with the date's week.
    virtual void SetDate(const COleDateTime& date) override;
    // Whole weeks, 14 to 42 days.
    virtual void SetDateInterval(const COleDateTime& dtStart, const COleDateTime& dtEnd) override;
    virtual void SetCompressWeekend(BOOL bCompress) override;
    virtual BOOL IsCompressWeekend() const override { return m_bCompressWeekend; }
    virtual void SetDrawTimeFinish(BOOL bDraw) override;
    virtual BOOL IsDrawTimeFinish() const override { return m_bDrawTimeFinish; }
    virtual void SetDrawTimeAsIcons(BOOL bDraw) override;
    virtual BOOL IsDrawTimeAsIcons() const override { return m_bDrawTimeAsIcons; }
    virtual void GetCaptionFormatStrings(CStringArray& arFormats) override;
    virtual void AdjustLayoutRects(CDC* pDC, const CRect& rectClient) override;
    virtual void AdjustRects() override;
    virtual void AdjustAppointments() override;
    // Range 250, page 5; every activation centres the thumb.
    virtual void AdjustScrollSizes() override;
    virtual void OnPaint(CDC* pDC, const CRect& rectClient) override;
    virtual void OnDrawClient(CDC* pDC) override;
    virtual BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    // Five weeks from the first week of the view date's month.
    virtual void OnActivate(CUIXPlannerManagerCtrl* pControl, const CUIXPlannerView* pOldView) override;
    virtual CString GetAccName() const override;

    // The first day of the date's week; a compressed weekend starts a Sunday week on Monday.
    COleDateTime GetWeekStart(const COleDateTime& date, int nFirstDay) const;
    int GetDuration() const { return m_nDuration; }

    // The whole-day form of a selection that the month and week views share.
    static void WidenToWholeDays(COleDateTime& dtFirst, COleDateTime& dtSecond);

protected:
    void SetIntervalFrom(const COleDateTime& dtStart);
    // A view date outside the shown interval becomes its first day.
    void KeepDateShown();

    int m_nHeaderHeight;
    int m_nWeekBarWidth;
    int m_nDuration;
    BOOL m_bDrawTimeFinish;
    BOOL m_bDrawTimeAsIcons;
    BOOL m_bCompressWeekend;
    XUIXRectArray m_arWeekBarRects;
};
