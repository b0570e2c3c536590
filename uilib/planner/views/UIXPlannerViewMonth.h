// The planner's month view: whole weeks of day cells (five after every activation, 14 to 42 days after a date
// interval), with the weekday names above them and an optional week bar at their left. Saturday and Sunday may
// share a column (the compressed weekend). Appointments stand in rows of a cell, the long ones first; scrolling
// and the arrow keys move the whole interval by weeks.
//   CUIXPlannerViewMonth
#pragma once
#include "UIXPlannerView.h"

#include <vector>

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
    virtual int HitTestArea(const CPoint& point) const override;
    // The index of the week-bar box under the point, or -1.
    virtual int GetWeekFromPoint(const CPoint& point) const override;
    // Anywhere but the header and outside the view.
    virtual DROPEFFECT GetDropEffectAtPoint(DWORD dwKeyState, const CPoint& point) override;
    virtual BOOL CanResizeAppointment(int nHit) const override;
    virtual void AdjustDayIcons(BYTE nFlags, const CRect& rectCell) override;
    virtual void CheckVisibleAppointments(BOOL bBelowOnly) override;
    virtual void OnPaint(CDC* pDC, const CRect& rectClient) override;
    virtual void OnDrawClient(CDC* pDC) override;
    virtual void OnDrawHeaderCells(CDC* pDC, const CRect& rect, int nWidth) override;
    virtual BOOL OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll) override;
    virtual BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    // Five weeks from the first week of the view date's month.
    virtual void OnActivate(CUIXPlannerManagerCtrl* pControl, const CUIXPlannerView* pOldView) override;
    virtual CString GetAccName() const override;
    // The weekday names above the cells.
    virtual void OnDrawHeader(CDC* pDC, const CRect& rect);
    // The week boxes with their date ranges, reading upward.
    virtual void OnDrawWeekBar(CDC* pDC, const CRect& rect);

    // The first day of the date's week; a compressed weekend starts a Sunday week on Monday.
    COleDateTime GetWeekStart(const COleDateTime& date, int nFirstDay) const;
    int GetDuration() const { return m_nDuration; }
    int GetHeaderHeight() const { return m_nHeaderHeight; }
    int GetWeekBarWidth() const { return m_nWeekBarWidth; }
    const XUIXRectArray& GetWeekBarRects() const { return m_arWeekBarRects; }

protected:
    void SetIntervalFrom(const COleDateTime& dtStart);
    // A view date outside the shown interval becomes its first day.
    void KeepDateShown();
    int GetColumnCount() const;
    int GetGridFirstDay() const;
    void AdjustWeekBarRects(int nWeeks);
    typedef std::vector<std::vector<CUIXAppointment*>> XDayLists;
    void FileByDay(const XUIXAppointmentArray& arApps, BOOL bLong, XDayLists& days) const;
    void PlaceDay(int nDay, const std::vector<CUIXAppointment*>& arDay);
    static BOOL ContainsRow(const CArray<int, int>& arRows, int nRow);
    // The day caption's text for a cell: the month on the first cell and on every 1st, the year on 1 January.
    CString GetDayCaptionText(CDC* pDC, const COleDateTime& date, BOOL bFirst, int nWidth) const;
    void DrawGridLines(CDC* pDC, int nWeeks);
    void DrawWeekBox(CDC* pDC, CRect rect, const CString& strText, COLORREF clrFrame);

    int m_nHeaderHeight;
    int m_nWeekBarWidth;
    int m_nDuration;
    BOOL m_bDrawTimeFinish;
    BOOL m_bDrawTimeAsIcons;
    BOOL m_bCompressWeekend;
    XUIXRectArray m_arWeekBarRects;
    // While the placement runs: each shown day's appointments in the order they were placed.
    XDayLists m_arDayApps;
};
