// Helpers of the printout tests:
//   Resolution  - a printout that only answers the printer's and the screen's resolution; a printout under test
//                 is pointed at it (Wine has no printer)
//   PrintJob    - one page printed through the planner's printing hooks into a 32-bit DIB section that stands
//                 for the printer, with every text drawn recorded
//   PrintFixture - a planner with United States time and date settings, and jobs made from it
#pragma once
#include "UIXPlannerPrint.h"
#include "UIXPlannerPrintDay.h"
#include "UIXPlannerPrintDual.h"
#include "UIXPlannerPrintMonth.h"
#include "UIXPlannerPrintWeek.h"
#include "canvas_testing.h"
#include "planner_ctrl_testing.h"
#include "recording_dc.h"

#include <afxdlgs.h>

#include <memory>

const COLORREF kPrintGray = RGB(228, 228, 228);
const COLORREF kPrintDarkGray = RGB(192, 192, 192);
const COLORREF kPrintBlack = RGB(0, 0, 0);
const COLORREF kPrintWhite = RGB(255, 255, 255);

class Resolution : public CUIXPlannerPrint
{
public:
    explicit Resolution(int nPrinter) : printer(nPrinter) {}
    void GetDeviceResolution(CDC*, CSize& sizePrinter, CSize& sizeScreen) override
    {
        sizePrinter = CSize(printer, printer);
        sizeScreen = CSize(96, 96);
    }
    int printer;
};

class PrintJob
{
public:
    // The planner's printout for its current view (or of the class given), at the printer resolution given, on
    // a page of the size given; prepared, not printed yet.
    PrintJob(CUIXPlannerManagerCtrl& planner, int nPrinterDpi, CSize sizePage, CRuntimeClass* pClass = NULL)
        : m_planner(planner), m_resolution(nPrinterDpi), canvas(sizePage.cx, sizePage.cy),
          dc(canvas.dc.GetSafeHdc())
    {
        planner.CreatePrintout(&info, pClass);
        if (planner.GetPrinter() != NULL)
            planner.GetPrinter()->SetResolutionSource(&m_resolution);
        planner.OnBeginPrinting(&dc, &info, pClass);
    }
    ~PrintJob() { m_planner.OnEndPrinting(&dc, &info); }
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Prints page 1 into the whole page.
    void Print()
    {
        info.m_nCurPage = 1;
        info.m_rectDraw = CRect(0, 0, canvas.Width(), canvas.Height());
        m_planner.OnPrint(&dc, &info);
    }
    CUIXPlannerPrint* Printout() const { return m_planner.GetPrinter(); }
    template <class T>
    T* As() const
    {
        return dynamic_cast<T*>(m_planner.GetPrinter());
    }
    // The recorded texts drawn with the format, in order; the page footer's only when asked for.
    std::vector<CString> Texts(UINT nFormat, bool bFooter = false) const
    {
        const CRect rectFooter = Printout() != NULL ? Printout()->GetPageFooterRect() : CRect(0, 0, 0, 0);
        std::vector<CString> texts;
        for (const RecordingDC::TextCall& call : dc.calls) {
            CRect rectCommon;
            const bool bInFooter = rectCommon.IntersectRect(call.rect, rectFooter) != FALSE;
            if (call.format == nFormat && bInFooter == bFooter)
                texts.push_back(call.text);
        }
        return texts;
    }
    bool Drew(const CString& strText, UINT nFormat) const
    {
        for (const CString& text : Texts(nFormat, true))
            if (text == strText)
                return true;
        return false;
    }

private:
    CUIXPlannerManagerCtrl& m_planner;
    Resolution m_resolution;

public:
    CPrintInfo info;
    Canvas canvas;
    RecordingDC dc;
};

class PrintFixture : public PlannerFixture
{
protected:
    void SetUp() override
    {
        PlannerFixture::SetUp();
        planner->SetDrawFlags(0);
    }
    // An appointment added to the planner, which owns it.
    CUIXAppointment* Add(const COleDateTime& dtStart, const COleDateTime& dtFinish, BOOL bAllDay = FALSE,
                         const CString& strDescription = CString())
    {
        CUIXAppointment* pApp = Timed(dtStart, dtFinish, bAllDay);
        pApp->SetDescription(strDescription);
        EXPECT_TRUE(planner->AddAppointment(pApp));
        return pApp;
    }
    void Show(int nType, const COleDateTime& date)
    {
        planner->SetType(nType);
        planner->SetDate(date);
    }

    LocaleScope locale;
};

// The time text of a printout: the planner's format, lower case.
inline CString PrintTime(const COleDateTime& time)
{
    CString strText = FormatPlannerTime(time, TIME_NOSECONDS, FALSE);
    strText.MakeLower();
    return strText;
}
