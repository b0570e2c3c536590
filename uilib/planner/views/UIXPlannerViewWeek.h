// The planner's week view: seven days in two columns of three cells, Saturday over Sunday in the weekend's cell.
// Each cell lists its day's appointments one per row under a caption line; scrolling moves whole weeks.
//   CUIXPlannerViewWeek
#pragma once
#include "UIXPlannerView.h"

class CUIXPlannerViewWeek : public CUIXPlannerView
{
    DECLARE_DYNCREATE(CUIXPlannerViewWeek)
public:
    CUIXPlannerViewWeek();
    virtual ~CUIXPlannerViewWeek();

    virtual COleDateTime CalcDateStart(const COleDateTime& date) const override;
    // Whole days, as in the month view.
    virtual void SetSelection(const COleDateTime& dtStart, const COleDateTime& dtEnd, BOOL bRedraw) override;
    // The week holding the date, whether or not it was shown.
    virtual void SetDate(const COleDateTime& date) override;
    virtual void SetDrawTimeFinish(BOOL bDraw) override;
    virtual BOOL IsDrawTimeFinish() const override { return m_bDrawTimeFinish; }
    virtual void SetDrawTimeAsIcons(BOOL bDraw) override;
    virtual BOOL IsDrawTimeAsIcons() const override { return m_bDrawTimeAsIcons; }
    virtual void GetCaptionFormatStrings(CStringArray& arFormats) override;
    virtual void AdjustLayoutRects(CDC* pDC, const CRect& rectClient) override;
    virtual void AdjustRects() override;
    virtual void AdjustAppointments() override;
    // Range 50, page 1, position 25.
    virtual void AdjustScrollSizes() override;
    // The top row of a cell is its day caption (7).
    virtual int HitTestArea(const CPoint& point) const override;
    virtual void OnPaint(CDC* pDC, const CRect& rectClient) override;
    virtual void OnDrawClient(CDC* pDC) override;
    virtual BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    // A scroll step moves the week, as in the month view.
    virtual BOOL OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll) override;
    virtual BOOL CanResizeAppointment(int nHit) const override;
    virtual void AdjustDayIcons(BYTE nFlags, const CRect& rectCell) override;
    virtual void OnActivate(CUIXPlannerManagerCtrl* pControl, const CUIXPlannerView* pOldView) override;
    virtual CString GetAccName() const override;

    // The first day of the date's week; a week that would start on Sunday starts on Monday.
    static COleDateTime GetWeekStart(const COleDateTime& date, int nFirstDay);

protected:
    void SetWeekInterval(const COleDateTime& day);

    BOOL m_bDrawTimeFinish;
    BOOL m_bDrawTimeAsIcons;
};
