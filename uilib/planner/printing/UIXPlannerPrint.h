// The base of the planner's printouts: one printed page with a framed page header, a page footer with the print
// time and the page number, and a body that the derived printouts lay out and print in printer units. It holds
// the settings taken from the planner, the printer-scaled fonts, fixed colours (a printout never asks the visual
// manager), the date captions and the default appointment painter.
//   CUIXPlannerPrint
#pragma once
#include "UIXAppointment.h"

#include <afxdisp.h>
#include <afxext.h>
#include <afxtempl.h>
#include <afxwin.h>

class CUIXAppointmentDrawStruct;
class CUIXPlannerManagerCtrl;

// Selects a GDI object into a DC for the life of the scope.
class CUIXPrintSelect
{
public:
    CUIXPrintSelect(CDC* pDC, CGdiObject* pObject)
        : m_hDC(pDC->GetSafeHdc()), m_hOld(::SelectObject(m_hDC, pObject->GetSafeHandle()))
    {
    }
    ~CUIXPrintSelect() { ::SelectObject(m_hDC, m_hOld); }
    CUIXPrintSelect(const CUIXPrintSelect&) = delete;
    CUIXPrintSelect& operator=(const CUIXPrintSelect&) = delete;

private:
    HDC m_hDC;
    HGDIOBJ m_hOld;
};

class CUIXPlannerPrint : public CObject
{
    DECLARE_DYNCREATE(CUIXPlannerPrint)
public:
    CUIXPlannerPrint();
    // Deletes the occurrences the query made and leaves no print parts on the storage's appointments.
    virtual ~CUIXPlannerPrint();

    virtual void SetCompressWeekend(BOOL bCompress);
    virtual BOOL IsCompressWeekend() const;
    virtual void SetDrawTimeFinish(BOOL bDraw);
    virtual BOOL IsDrawTimeFinish() const;

    // One page: the print dialog offers neither a page range nor a selection.
    virtual void OnPreparePrinting(CPrintInfo* pInfo);
    // Takes the planner's flags, dates, hours and appointments, and the fonts scaled to the printer. Nothing
    // happens without a planner window, print info or an output DC.
    virtual void PrepareFromPlanner(CDC* pDC, CPrintInfo* pInfo, CUIXPlannerManagerCtrl* pPlanner);
    // Lays the page out on the first call, then prints the header and the footer.
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void SetDrawPageHeader(BOOL bDraw);
    virtual void SetDrawPageFooter(BOOL bDraw);

    // The appointment calls this back from its OnPrint for each shown print part.
    virtual void DrawAppointment(CDC* pDC, CUIXAppointment* pApp, CUIXAppointmentDrawStruct* pPart);

    // Printed days: whole days from the start to the end, plus one.
    int GetViewDuration() const;
    // Printed hours, first to last.
    int GetViewHours() const;

    // The resolutions in dots per inch that convert the views' screen pixels into printer units: the printer's
    // (its attribute DC) and the screen's. A half of a composite printout asks the printout that holds it.
    virtual void GetDeviceResolution(CDC* pDC, CSize& sizePrinter, CSize& sizeScreen);
    void SetResolutionSource(CUIXPlannerPrint* pSource) { m_pResolutionSource = pSource; }

    const XUIXAppointmentArray& GetAppointments() const { return m_arApps; }
    const CRect& GetClientRect() const { return m_rectClient; }
    const CRect& GetPageHeaderRect() const { return m_rectPageHeader; }
    const CRect& GetPageFooterRect() const { return m_rectPageFooter; }
    const CSize& GetOnePixel() const { return m_szOnePixel; }
    int GetRowHeight() const { return m_nRowHeight; }
    const COleDateTime& GetDateStart() const { return m_dtStart; }
    const COleDateTime& GetDateEnd() const { return m_dtEnd; }
    const COleDateTime& GetPrintTime() const { return m_dtPrint; }
    const CString& GetCaptionFormat() const { return m_strCaptionFormat; }
    int GetDayRectCount() const { return (int)m_arDayRects.GetSize(); }
    const CRect& GetDayRect(int nDay) const { return m_arDayRects[nDay]; }

protected:
    // A composite printout lays its halves' appointments out again before each half prints.
    friend class CUIXPlannerPrintDual;

    virtual void CalculateDates(const COleDateTime& date);
    // Day-caption pictures, longest first.
    virtual void GetCaptionFormatStrings(CStringArray& arFormats);
    virtual CString GetPageHeaderText();
    virtual void AdjustLayout(CDC* pDC, CPrintInfo* pInfo);
    virtual void AdjustLayoutRects(CDC* pDC, CRect& rect);
    virtual void AdjustRects();
    virtual void AdjustAppointments();
    virtual void AdjustPageHeader(CDC* pDC);
    virtual void AdjustPageFooter(CDC* pDC);
    // The first caption picture whose texts fit every day cell, else the last one.
    virtual void AdjustCaptionFormat(CDC* pDC);
    virtual void UpdateAppointmentsVisibility(const COleDateTime& date, const CRect& rect, BOOL bFullVisible);
    virtual void OnDrawPageHeader(CDC* pDC);
    virtual void OnDrawPageFooter(CDC* pDC);
    virtual void OnDrawClient(CDC* pDC);
    // Prints the shown parts of the appointments touching the date (all of them for the empty date); the flags
    // say which hidden ones lie above (1) or below (2) the rectangle.
    virtual BYTE OnDrawAppointments(CDC* pDC, const CRect& rect, const COleDateTime& date);
    virtual void OnFillArea(CDC* pDC, const CRect& rect, int nWidth);
    virtual void DrawDateCaption(CDC* pDC, const CRect& rect, const COleDateTime& date, BOOL bCenter, BOOL bLine,
                                 CBrush* pBrush);
    virtual void DrawCaption(CDC* pDC, const CRect& rect, const CString& strText, BOOL bCenter, BOOL bLine,
                             CBrush* pBrush);

    // Deletes the occurrences of the last query and clears the print parts of the other appointments.
    void ReleaseAppointments();
    // Shows the appointment on the date when its print rectangle there fits the clip rectangle as asked.
    static void UpdateAppointmentVisibility(CUIXAppointment* pApp, const COleDateTime& date, const CRect& rectClip,
                                            BOOL bFullVisible);
    // The width of a text in the DC's attribute DC.
    static CSize MeasureText(CDC* pDC, const CString& strText);
    // The time texts an appointment prints (lower case, without seconds).
    static void GetTimeTexts(const CUIXAppointment* pApp, CString& strStart, CString& strFinish);
    // The date through a GetDateFormat picture of the user's locale.
    static CString FormatDate(const COleDateTime& date, LPCTSTR lpszPicture);
    static BOOL IsDatePresent(const COleDateTime& date);
    // A line with the pen selected in the DC.
    static void DrawLine(CDC* pDC, int x1, int y1, int x2, int y2);
    // Four sides of a rectangle as lines with the current pen (a long appointment's open or closed ends).
    void DrawLongBorder(CDC* pDC, const CRect& rect, int nBorder);
    // The page header's grey box with its black frame.
    void DrawPageHeaderBox(CDC* pDC);
    // The outline of a rectangle in the pen, not filled.
    static void DrawOutline(CDC* pDC, const CRect& rect, CPen* pPen);
    // With the two-part caption flag, the pictures "d\ndddd", "d\nddd" and "d" (answers TRUE); the list is
    // emptied first either way.
    BOOL GetTwoLineCaptionFormats(CStringArray& arFormats) const;
    // A copy of a font with its height multiplied by nNum / nDen and the given weight (0 keeps it).
    static void MakeScaledFont(CFont& fontDest, CFont& fontSource, int nNum, int nDen, LONG lWeight);

    XUIXAppointmentArray m_arApps;
    CRect m_rectClient;
    int m_nRowHeight;
    COleDateTime m_dtDate;
    COleDateTime m_dtStart;
    COleDateTime m_dtEnd;
    CArray<CRect, CRect&> m_arDayRects;
    CBrush m_brWhite;
    CBrush m_brGray;
    CBrush m_brDarkGray;
    CPen m_penBlack;
    COLORREF m_clrPen;
    COLORREF m_clrText;
    CSize m_szOnePixel;
    CRect m_rectPageHeader;
    CRect m_rectPageFooter;
    BOOL m_bDrawPageHeader;
    BOOL m_bDrawPageFooter;
    CFont m_fontRegular;
    CFont m_fontBold;
    CFont m_fontVertical;
    CFont m_fontHeader;
    CFont m_fontFooter;
    COleDateTime m_dtPrint;
    int m_nCurrentPage;
    CString m_strCaptionFormat;
    BOOL m_bAdjustLayout;
    DWORD m_dwDrawFlags;
    double m_dblFirstHour;
    double m_dblLastHour;
    CUIXPlannerPrint* m_pResolutionSource;
};
