// Helpers of the planner's painting and day view tests:
//   PaintLook      - a look that fills every planner area with its own solid colour and records the calls that
//                    matter to the order of painting
//   DayProbe, MonthProbe - the real views with their layout fields in reach (the month probe may claim a time
//                    scale, for the base painter's shadow)
//   ProbePlanner   - a planner of the probes, whose drag state the test may set and which records the intervals
//                    swept with the mouse
//   ViewsFixture   - a host with a probe planner of 600 x 520, the look installed and "now" pinned
//   Paint(...)     - the planner painted through WM_PRINTCLIENT into a 32-bit DIB section
//   DifferentPixelsLeftOf(...) - the pixels two pictures differ in left of a column
#pragma once
#include "UIXAppointment.h"
#include "UIXAppointmentDrawStructEx.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXPlannerViewDay.h"
#include "UIXPlannerViewMonth.h"
#include "UIXPlannerViewMulti.h"
#include "UIXPlannerViewWeek.h"
#include "UIXVisualManager.h"
#include "canvas_testing.h"
#include "planner_ctrl_testing.h"

#include <string>
#include <vector>

namespace look {
// The colours all differ, so a pixel read from the picture tells which of the look's areas was
// painted there last.
const COLORREF kGrid = RGB(250, 250, 200);      // the grid under the rows
const COLORREF kWorking = RGB(255, 255, 255);   // working rows
const COLORREF kSelection = RGB(0, 0, 160);
const COLORREF kSeparator = RGB(10, 10, 10);
const COLORREF kHourLine = RGB(200, 0, 200);
const COLORREF kTimeBar = RGB(220, 220, 220);
const COLORREF kTimeLine = RGB(255, 128, 0);
const COLORREF kBand = RGB(120, 120, 120);
const COLORREF kBandSelected = RGB(0, 200, 200);
const COLORREF kCaption = RGB(180, 200, 255);
const COLORREF kHeaderCell = RGB(90, 90, 150);
const COLORREF kAppFill = RGB(0, 255, 0);
const COLORREF kAppFill2 = RGB(0, 0, 255);
const COLORREF kFrame = RGB(255, 0, 0);
} // namespace look

// The look is installed by its runtime class, so tests hold no object of it and the records are
// static. They outlive a test; Reset must run before the next one reads them.
class PaintLook : public CUIXVisualManager
{
    DECLARE_DYNCREATE(PaintLook)
public:
    static std::vector<std::string> calls;
    static std::vector<CRect> headerBorders;
    static std::vector<std::pair<int, BOOL>> bandCells;
    static COLORREF timeColor;

    void OnFillPlanner(CDC* pDC, CUIXPlannerView*, CRect rect, BOOL bWorkingArea) override
    {
        calls.push_back(bWorkingArea ? "fill working" : "fill grid");
        pDC->FillSolidRect(rect, bWorkingArea ? look::kWorking : look::kGrid);
    }
    void GetPlannerAppointmentColors(CUIXPlannerView*, BOOL, BOOL, DWORD, COLORREF& clrBack1, COLORREF& clrBack2,
                                     COLORREF& clrFrame1, COLORREF& clrFrame2, COLORREF& clrText) override
    {
        // clrBack1 works in both directions: a colour passed in is kept and only CLR_DEFAULT
        // becomes kAppFill. The second background, the frames and the text are overwritten
        // regardless.
        if (clrBack1 == CLR_DEFAULT)
            clrBack1 = look::kAppFill;
        clrBack2 = look::kAppFill2;
        clrFrame1 = clrFrame2 = look::kFrame;
        clrText = RGB(0, 0, 0);
    }
    COLORREF GetPlannerAppointmentBorderColor(CUIXPlannerView*, BOOL, BOOL, DWORD) override { return timeColor; }
    COLORREF GetPlannerHourLineColor(CUIXPlannerView*, BOOL, BOOL) override { return look::kHourLine; }
    COLORREF OnFillPlannerTimeBar(CDC* pDC, CUIXPlannerView*, CRect rect, COLORREF* pclrLine) override
    {
        calls.push_back("time bar");
        pDC->FillSolidRect(rect, look::kTimeBar);
        // The line colour is optional: it is written only for a caller that passes a place for it.
        if (pclrLine != NULL)
            *pclrLine = look::kSeparator;
        return RGB(0, 0, 0);
    }
    void OnDrawPlannerTimeBarLine(CDC* pDC, CUIXPlannerView*, CRect rect) override
    {
        pDC->FillSolidRect(rect, look::kTimeLine);
    }
    COLORREF OnDrawPlannerDayCaption(CDC* pDC, CUIXPlannerView*, CRect rect, BOOL bToday, BOOL, BOOL, BOOL) override
    {
        calls.push_back(bToday ? "caption today" : "caption");
        pDC->FillSolidRect(rect, look::kCaption);
        return RGB(0, 0, 0);
    }
    void OnFillPlannerHeaderCell(CDC* pDC, CUIXPlannerView*, CRect rect) override
    {
        pDC->FillSolidRect(rect, look::kHeaderCell);
    }
    // Records the rectangle and draws nothing, so the pixels under a header cell's border keep the
    // colour they had.
    void OnDrawPlannerHeaderCellBorder(CDC*, CUIXPlannerView*, CRect rect) override { headerBorders.push_back(rect); }
    void OnFillPlannerHeaderBand(CDC* pDC, CUIXPlannerView*, CRect rect) override
    {
        pDC->FillSolidRect(rect, look::kBand);
    }
    void OnFillPlannerHeaderBandCell(CDC* pDC, CUIXPlannerView*, CRect rect, int nDay, BOOL bSelected) override
    {
        // Both kinds of cell are recorded, but an unselected one is left unpainted, so the colour
        // already there, such as the band's, shows through.
        bandCells.push_back({nDay, bSelected});
        if (bSelected)
            pDC->FillSolidRect(rect, look::kBandSelected);
    }
    COLORREF GetPlannerSelectionColor(CUIXPlannerView*) override { return look::kSelection; }
    COLORREF GetPlannerSeparatorColor(CUIXPlannerView*) override { return look::kSeparator; }
    void OnBeginPlannerDraw(BOOL bToday, BOOL bSelected) override
    {
        // BOOL is an int, so to_string writes digits: today but not selected is logged as "begin
        // 10". The base still gets the call after the entry is logged.
        calls.push_back("begin " + std::to_string(bToday) + std::to_string(bSelected));
        CUIXVisualManager::OnBeginPlannerDraw(bToday, bSelected);
    }

    static void Reset()
    {
        calls.clear();
        headerBorders.clear();
        bandCells.clear();
        timeColor = CLR_DEFAULT;
    }
};

// The using declarations make inherited fields public, so tests can read and set the layout,
// scroll and selection state of the real view. The one behaviour replaced is the answer about the
// mouse capture.
class DayProbe : public CUIXPlannerViewDay
{
public:
    using CUIXPlannerView::m_arDayRects;
    using CUIXPlannerView::m_arDownIcons;
    using CUIXPlannerView::m_arDragAppointments;
    using CUIXPlannerView::m_arUpIcons;
    using CUIXPlannerView::m_dtDate;
    using CUIXPlannerView::m_nHeaderScrollMax;
    using CUIXPlannerView::m_nHeaderScrollPage;
    using CUIXPlannerView::m_nHeaderScrollPos;
    using CUIXPlannerView::m_nScrollMax;
    using CUIXPlannerView::m_nScrollPage;
    using CUIXPlannerView::m_nScrollPos;
    using CUIXPlannerView::m_rectView;
    using CUIXPlannerViewDay::m_arDaySelected;
    using CUIXPlannerViewDay::m_arDownAllDayIcons;
    using CUIXPlannerViewDay::m_arUpAllDayIcons;
    using CUIXPlannerViewDay::m_nTimerID;
    using CUIXPlannerView::m_nEditTimer;
    using CUIXPlannerView::m_pCaptured;
    using CUIXPlannerView::m_dtSelStart;
    using CUIXPlannerView::m_dtSelEnd;

    // -1: the view's own answer.
    BOOL IsCaptureUnchanged() const override
    {
        return captureUnchanged == -1 ? CUIXPlannerViewDay::IsCaptureUnchanged() : captureUnchanged;
    }
    // Three values: TRUE and FALSE are answered as they are, -1 passes the question to the real
    // view. The default is TRUE, so a test that wants the real capture state must set -1 first.
    BOOL captureUnchanged = TRUE;
};

class MonthProbe : public CUIXPlannerViewMonth
{
public:
    using CUIXPlannerView::m_arDayRects;
    using CUIXPlannerView::m_arDownIcons;
    using CUIXPlannerView::m_arDragAppointments;
    using CUIXPlannerView::m_arUpIcons;
    using CUIXPlannerView::m_rectView;
    using CUIXPlannerView::DrawAppointment;
    using CUIXPlannerView::m_nScrollPos;
    using CUIXPlannerView::m_pCaptured;
    using CUIXPlannerViewMonth::m_nWeekBarWidth;
    using CUIXPlannerViewMonth::m_arWeekBarRects;

    BOOL HasTimeScale() const override { return timeScale; }
    // Has no way back to the view's own answer, unlike DayProbe: -1 here would simply count as
    // true.
    BOOL IsCaptureUnchanged() const override { return captureUnchanged; }
    BOOL timeScale = FALSE;
    BOOL captureUnchanged = TRUE;
};

class WeekProbe : public CUIXPlannerViewWeek
{
public:
    using CUIXPlannerView::m_arDayRects;
    using CUIXPlannerView::m_rectView;
};

class MultiProbe : public CUIXPlannerViewMulti
{
public:
    using CUIXPlannerView::m_arDayRects;
    using CUIXPlannerView::m_rectView;
    using CUIXPlannerViewMulti::m_arResources;
    using CUIXPlannerViewMulti::CountAllDayRows;
};

class ProbePlanner : public CUIXPlannerManagerCtrl
{
public:
    // Puts the probes in place of the real views by type number. Type 1 and other numbers go to
    // the base class, so those views have no probe. The accessors below cast without a check and
    // rely on these same numbers: a case changed here must be changed there too.
    CUIXPlannerView* CreateView(int nType) override
    {
        switch (nType) {
        case 0: return new DayProbe;
        case 2: return new WeekProbe;
        case 3: return new MonthProbe;
        case 4: return new MultiProbe;
        default: return CUIXPlannerManagerCtrl::CreateView(nType);
        }
    }
    DayProbe* Day() const { return static_cast<DayProbe*>(GetView(0)); }
    WeekProbe* Week() const { return static_cast<WeekProbe*>(GetView(2)); }
    MonthProbe* Month() const { return static_cast<MonthProbe*>(GetView(3)); }
    MultiProbe* Multi() const { return static_cast<MultiProbe*>(GetView(4)); }
    void AddToolTipRect(const CRect& rect) override
    {
        // Recorded first, then forwarded, so the base class still does its own work. ClearToolTips
        // empties both, which keeps tipRects to the areas added since the last clearing.
        tipRects.push_back(rect);
        CUIXPlannerManagerCtrl::AddToolTipRect(rect);
    }
    void ClearToolTips() override
    {
        tipRects.clear();
        CUIXPlannerManagerCtrl::ClearToolTips();
    }
    // The tooltip areas of the last rebuild.
    std::vector<CRect> tipRects;
    // Sets the drag state by hand, so a test can put the planner in the middle of a drag without
    // running a real OLE drag and drop.
    void SetDrag(BOOL bDrag, DROPEFFECT effect)
    {
        m_bDragDrop = bDrag;
        m_DropEffect = effect;
    }
    void SetUpDownSize(CSize size) { m_sizeUpDownImage = size; }
    // Unlike the tooltip overrides, this one doesn't call the base: the sweep is only recorded,
    // with its ends in the order they come in.
    void OnSelectTimeInterval(const COleDateTime& dtStart, const COleDateTime& dtFinish) override
    {
        sweeps.push_back({dtStart, dtFinish});
    }
    // The intervals swept with the mouse, in order.
    std::vector<std::pair<COleDateTime, COleDateTime>> sweeps;
};

// The pixels that differ between two pictures of one height left of x = nRight.
inline int DifferentPixelsLeftOf(const Canvas& a, const Canvas& b, int nRight)
{
    // Walks the height of a and the columns 0 to nRight - 1, so b must be at least as tall and
    // both pictures at least nRight wide. A differing pixel adds 1; an nRight of 0 gives 0.
    int n = 0;
    for (int y = 0; y < a.Height(); y++)
        for (int x = 0; x < nRight; x++)
            n += a.At(x, y) != b.At(x, y);
    return n;
}

// Monday 3 June 2024 at 10:30: the present time of every test.
inline COleDateTime PinnedNow()
{
    return COleDateTime(2024, 6, 3, 10, 30, 0);
}

// Tests change the planner, call Layout and Paint, then read rectangles, recorded calls and
// pixels. The look and the pinned time are set through static calls, not on the planner, so they
// go in before it is created and come out after it is destroyed.
class ViewsFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(PaintLook)));
        PaintLook::Reset();
        CUIXPlannerView::SetPresentTime(PinnedNow());
        planner.reset(new ProbePlanner);
        ASSERT_TRUE(planner->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 520), &host, 7));
        // Starts from no draw flags, so a test sees the effect of just the flags it sets.
        planner->SetDrawFlags(0);
        PumpMessages();
    }
    void TearDown() override
    {
        planner.reset();
        CUIXPlannerView::SetPresentTime(COleDateTime());
        CUIXVisualManager::SetManagerClass(NULL);
    }

    // Adds an appointment (the storage owns it) and answers the queried object for it.
    CUIXAppointment* Add(const COleDateTime& dtStart, const COleDateTime& dtFinish, BOOL bAllDay = FALSE,
                         COLORREF clrBack = CLR_DEFAULT, const CString& strText = _T(""))
    {
        CUIXAppointment* pApp = Timed(dtStart, dtFinish, bAllDay);
        pApp->SetBackgroundColor(clrBack);
        pApp->SetDescription(strText);
        // EXPECT, not ASSERT: a fatal assertion needs a function that returns void. After a
        // failure the pointer is still returned and the test goes on.
        EXPECT_TRUE(planner->AddAppointment(pApp, TRUE, FALSE));
        return pApp;
    }
    void Layout() { planner->AdjustLayout(FALSE); }
    void Paint(Canvas& canvas)
    {
        // SendMessage returns once the planner has handled the message, so the canvas can be read
        // right after. PRF_CLIENT asks for the client area.
        planner->SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc.GetSafeHdc(), PRF_CLIENT);
    }

    // Members are destroyed in reverse order, so declaring the host first keeps the parent window
    // alive longer than its child.
    PlannerHost host;
    std::unique_ptr<ProbePlanner> planner;
};
