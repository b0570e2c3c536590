// The month printout: the weeks of the month view, a header row of weekday names, an optional week bar with
// each week's dates written upwards, and a row of day cells per week with Saturday over Sunday while the weekend
// is compressed. A long appointment keeps its line across the days of a week row.
//   CUIXPlannerPrintMonth
#pragma once
#include "UIXPlannerPrint.h"

class CUIXPlannerPrintMonth : public CUIXPlannerPrint
{
    DECLARE_DYNCREATE(CUIXPlannerPrintMonth)
public:
    CUIXPlannerPrintMonth();
    virtual ~CUIXPlannerPrintMonth();

    virtual void SetCompressWeekend(BOOL bCompress) override { m_bCompressWeekend = bCompress; }
    virtual BOOL IsCompressWeekend() const override { return m_bCompressWeekend; }
    // Kept for the host; the painter prints finish times wherever there is room.
    virtual void SetDrawTimeFinish(BOOL bDraw) override { m_bDrawTimeFinish = bDraw; }
    virtual BOOL IsDrawTimeFinish() const override { return m_bDrawTimeFinish; }
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;

    // The first day of the week holding the date; nFirstDay counts 1 Sunday to 7 Saturday, and a compressed
    // weekend begins its weeks on Monday.
    COleDateTime GetWeekStart(const COleDateTime& date, int nFirstDay) const;
    int GetHeaderHeight() const { return m_nHeaderHeight; }
    int GetWeekBarWidth() const { return m_nWeekBarWidth; }

protected:
    virtual void CalculateDates(const COleDateTime& date) override;
    virtual void GetCaptionFormatStrings(CStringArray& arFormats) override;
    // The month, or the first and last month on two lines; weeks that only reach into a neighbouring month do
    // not name it.
    virtual CString GetPageHeaderText() override;
    virtual void AdjustLayoutRects(CDC* pDC, CRect& rect) override;
    virtual void AdjustRects() override;
    virtual void AdjustAppointments() override;
    virtual void OnDrawClient(CDC* pDC) override;

    virtual void OnDrawHeader(CDC* pDC, const CRect& rect);
    virtual void OnDrawWeekBar(CDC* pDC, const CRect& rect);

    // The caption text of a cell: the day number, with the month on the first cell and the first of a month.
    CString GetCellCaption(CDC* pDC, const COleDateTime& date, BOOL bFirstCell, int nWidth) const;

    int m_nHeaderHeight;
    int m_nWeekBarWidth;
    BOOL m_bDrawTimeFinish;
    BOOL m_bCompressWeekend;
};
