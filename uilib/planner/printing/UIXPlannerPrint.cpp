/*
 * Prepares, lays out and draws the common parts of a planner printout: page header and footer,
 * captions and appointments. PrepareFromPlanner comes first; it copies dates, hours and flags from
 * the control, collects the appointments and builds printer-sized fonts. The next OnPrint computes
 * the rectangles once through AdjustLayout, and later pages reuse them until another preparation.
 * Steps such as CalculateDates, AdjustRects and OnDrawClient are empty here. Measures are
 * multiples of m_szOnePixel, the size of a screen pixel in printer pixels, and m_arApps holds both
 * owned and borrowed appointments until ReleaseAppointments.
 */
#include "UIXPlannerPrint.h"
#include "UIXAppointmentDrawStruct.h"
#include "UIXPlannerDates.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXPlannerView.h"

#include <afxdlgs.h>

#include <ctime>

IMPLEMENT_DYNCREATE(CUIXPlannerPrint, CObject)

namespace
{
// GetTwoLineCaptionFormats and DrawCaption both test this bit and must agree: the first supplies
// pictures with a line feed, the second splits the text there.
const DWORD kPrintTwoLineCaptions = 0x0800;
const int kPrintFormatBuffer = 100;

CString FormatWithBuffer(const COleDateTime& date, LPCTSTR lpszPicture, int nBuffer)
{
    SYSTEMTIME st = {};
    date.GetAsSystemTime(st);
    CString strText;
    // The returned length includes the terminating null, so a result of 6 leaves 5 characters. A
    // failure returns 0 and yields an empty string.
    const int nLength = ::GetDateFormatW(LOCALE_USER_DEFAULT, 0, &st, lpszPicture, strText.GetBuffer(nBuffer), nBuffer);
    strText.ReleaseBuffer(nLength > 0 ? nLength - 1 : 0);
    return strText;
}
} // namespace

// The rectangles start empty, which the drawing code takes as "no header" and "no footer", and
// m_bAdjustLayout starts TRUE so that the first OnPrint does a layout.
CUIXPlannerPrint::CUIXPlannerPrint()
    : m_rectClient(0, 0, 0, 0), m_nRowHeight(0), m_dtDate(0.0), m_dtStart(0.0), m_dtEnd(0.0), m_clrPen(RGB(0, 0, 0)),
      m_clrText(RGB(0, 0, 0)), m_szOnePixel(1, 1), m_rectPageHeader(0, 0, 0, 0), m_rectPageFooter(0, 0, 0, 0),
      m_bDrawPageHeader(TRUE), m_bDrawPageFooter(TRUE), m_dtPrint(0.0), m_nCurrentPage(0), m_bAdjustLayout(TRUE),
      m_dwDrawFlags(0), m_dblFirstHour(0.0), m_dblLastHour(23.0), m_pResolutionSource(NULL)
{
    m_brWhite.CreateSolidBrush(RGB(255, 255, 255));
    m_brGray.CreateSolidBrush(RGB(228, 228, 228));
    m_brDarkGray.CreateSolidBrush(RGB(192, 192, 192));
    // Width 0 gives a line of one device pixel whatever the mapping mode.
    m_penBlack.CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
}

CUIXPlannerPrint::~CUIXPlannerPrint()
{
    // Appointments that are not occurrences are still called here, so they must outlive the
    // printout or be released before.
    ReleaseAppointments();
}

void CUIXPlannerPrint::ReleaseAppointments()
{
    for (INT_PTR i = 0; i < m_arApps.GetSize(); i++) {
        CUIXAppointment* pApp = m_arApps[i];
        if (pApp == NULL)
            continue;
        // Occurrences belong to this object and are deleted. The others belong elsewhere and only
        // lose their print state and their pointer to this printout.
        if (pApp->IsOccurrence()) {
            delete pApp;
        } else {
            pApp->ResetPrint();
            pApp->SetPrintout(NULL);
        }
    }
    // Without this, the next release, at the latest the one in the destructor, would touch deleted
    // occurrences again.
    m_arApps.RemoveAll();
}

void CUIXPlannerPrint::SetCompressWeekend(BOOL /*bCompress*/)
{
}

BOOL CUIXPlannerPrint::IsCompressWeekend() const
{
    return FALSE;
}

void CUIXPlannerPrint::SetDrawTimeFinish(BOOL /*bDraw*/)
{
}

BOOL CUIXPlannerPrint::IsDrawTimeFinish() const
{
    return TRUE;
}

// Only AdjustLayout reads this flag, and drawing goes by the rectangle, so a change after the
// layout shows up only with the next preparation. The footer flag works the same way.
void CUIXPlannerPrint::SetDrawPageHeader(BOOL bDraw)
{
    m_bDrawPageHeader = bDraw;
}

void CUIXPlannerPrint::SetDrawPageFooter(BOOL bDraw)
{
    m_bDrawPageFooter = bDraw;
}

// The first and the last day both count: from the 5th to the 11th is 6 days apart and gives 7.
int CUIXPlannerPrint::GetViewDuration() const
{
    return (int)UIXWholeDays(m_dtEnd - m_dtStart) + 1;
}

// The last hour is printed too, so 8 to 17 gives 10 and the initial 0 to 23 gives 24.
int CUIXPlannerPrint::GetViewHours() const
{
    return (int)m_dblLastHour - (int)m_dblFirstHour + 1;
}

// A default-constructed date means "no date". The visibility and drawing loops then take in all
// appointments instead of those of one day.
BOOL CUIXPlannerPrint::IsDatePresent(const COleDateTime& date)
{
    return date != COleDateTime();
}

CString CUIXPlannerPrint::FormatDate(const COleDateTime& date, LPCTSTR lpszPicture)
{
    return FormatWithBuffer(date, lpszPicture, 260);
}

void CUIXPlannerPrint::DrawLine(CDC* pDC, int x1, int y1, int x2, int y2)
{
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

void CUIXPlannerPrint::MakeScaledFont(CFont& fontDest, CFont& fontSource, int nNum, int nDen, LONG lWeight)
{
    LOGFONT lf = {};
    fontSource.GetLogFont(&lf);
    // Heights may be negative, meaning character height, and scaling keeps the sign: -50 with 3
    // and 1 becomes -150. A weight of 0 keeps the weight of the source.
    lf.lfHeight = lf.lfHeight * nNum / nDen;
    if (lWeight != 0)
        lf.lfWeight = lWeight;
    // A CFont has to give up its old handle before it can take a new one. The source was read
    // above, so nothing depends on the old font any more.
    fontDest.DeleteObject();
    fontDest.CreateFontIndirect(&lf);
}

void CUIXPlannerPrint::GetTimeTexts(const CUIXAppointment* pApp, CString& strStart, CString& strFinish)
{
    strStart = pApp->GetStartTimeText();
    strFinish = pApp->GetFinishTimeText();
}

/////////////////////////////////////////////////////////////////////////////
// Preparing

void CUIXPlannerPrint::OnPreparePrinting(CPrintInfo* pInfo)
{
    if (pInfo == NULL)
        return;
    // The printout is one page, so the print dialog also has its page range and selection choices
    // switched off.
    pInfo->SetMinPage(1);
    pInfo->SetMaxPage(1);
    if (pInfo->m_pPD != NULL)
        pInfo->m_pPD->m_pd.Flags |= PD_NOSELECTION | PD_NOPAGENUMS;
}

void CUIXPlannerPrint::GetDeviceResolution(CDC* pDC, CSize& sizePrinter, CSize& sizeScreen)
{
    if (m_pResolutionSource != NULL) {
        m_pResolutionSource->GetDeviceResolution(pDC, sizePrinter, sizeScreen);
        return;
    }
    // In print preview the output context is the screen while the attribute context describes the
    // printer; asking the latter gives the same layout in both cases.
    HDC hAttrib = pDC->m_hAttribDC != NULL ? pDC->m_hAttribDC : pDC->GetSafeHdc();
    sizePrinter.cx = ::GetDeviceCaps(hAttrib, LOGPIXELSX);
    sizePrinter.cy = ::GetDeviceCaps(hAttrib, LOGPIXELSY);
    HDC hScreen = ::GetDC(NULL);
    sizeScreen.cx = ::GetDeviceCaps(hScreen, LOGPIXELSX);
    sizeScreen.cy = ::GetDeviceCaps(hScreen, LOGPIXELSY);
    ::ReleaseDC(NULL, hScreen);
}

void CUIXPlannerPrint::PrepareFromPlanner(CDC* pDC, CPrintInfo* pInfo, CUIXPlannerManagerCtrl* pPlanner)
{
    // Returns with an earlier preparation untouched, so its dates, fonts and appointments stay in
    // use.
    if (pPlanner == NULL || pPlanner->GetSafeHwnd() == NULL || pInfo == NULL || pDC == NULL ||
        pDC->GetSafeHdc() == NULL)
        return;
    m_dwDrawFlags = pPlanner->GetDrawFlags();
    // Fonts and dates are about to change, so the rectangles of the last layout no longer hold.
    m_bAdjustLayout = TRUE;

    CUIXPlannerView* pView = pPlanner->GetCurrentView();
    if (pView != NULL) {
        m_dtDate = pView->GetDate();
        m_dtStart = pView->GetDateStart();
        m_dtEnd = pView->GetDateEnd();
    }
    m_dblFirstHour = (double)(int)pPlanner->GetFirstPrintHour();
    m_dblLastHour = (double)(int)pPlanner->GetLastPrintHour();
    // Has to come before the query below, which uses whatever start and end this step leaves.
    CalculateDates(m_dtDate);
    SetCompressWeekend(pView != NULL && pView->IsCompressWeekend());

    // The appointments of an earlier preparation go first: the occurrences are ours, and the others must not
    // keep the print parts of a layout that is about to change.
    ReleaseAppointments();
    pPlanner->QueryAppointmentsInRange(m_arApps, m_dtStart, m_dtEnd);

    LOGFONT lf = {};
    HFONT hFont = (HFONT)pPlanner->SendMessage(WM_GETFONT);
    // A window answers WM_GETFONT with NULL when it uses the system font, so a stock font stands
    // in.
    if (hFont == NULL)
        hFont = (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
    ::GetObject(hFont, sizeof(lf), &lf);
    CSize sizePrinter, sizeScreen;
    GetDeviceResolution(pDC, sizePrinter, sizeScreen);
    // Keeps the physical size of the text: a height of -12 at 96 dpi becomes -75 on a 600 dpi
    // printer.
    lf.lfHeight = ::MulDiv(lf.lfHeight, sizePrinter.cy, sizeScreen.cy);
    lf.lfWidth = ::MulDiv(lf.lfWidth, sizePrinter.cx, sizeScreen.cx);
    // With the same devices the ratio is 6.25, so one screen pixel becomes 6 printer pixels. Gaps
    // and margins are multiplied by this.
    m_szOnePixel.cx = CUIXPlannerView::Round((double)sizePrinter.cx / sizeScreen.cx);
    m_szOnePixel.cy = CUIXPlannerView::Round((double)sizePrinter.cy / sizeScreen.cy);

    m_fontRegular.DeleteObject();
    m_fontRegular.CreateFontIndirect(&lf);
    LOGFONT lfBold = lf;
    lfBold.lfWeight = FW_BOLD;
    m_fontBold.DeleteObject();
    m_fontBold.CreateFontIndirect(&lfBold);
    LOGFONT lfVertical = lf;
    // The angles are in tenths of a degree, so 900 turns the text by 90 degrees to read upwards.
    // Both fields are set alike because the default graphics mode expects them to match.
    lfVertical.lfEscapement = lfVertical.lfOrientation = 900;
    m_fontVertical.DeleteObject();
    m_fontVertical.CreateFontIndirect(&lfVertical);

    // A header or footer that has been switched off since the last layout would otherwise still be
    // drawn from its old rectangle.
    m_rectClient.SetRectEmpty();
    m_rectPageHeader.SetRectEmpty();
    m_rectPageFooter.SetRectEmpty();
    // Taken once per preparation, so that all pages carry the same time in the footer.
    m_dtPrint = COleDateTime((__time64_t)::time(NULL));
    m_nCurrentPage = 0;
}

void CUIXPlannerPrint::CalculateDates(const COleDateTime& /*date*/)
{
}

void CUIXPlannerPrint::GetCaptionFormatStrings(CStringArray& /*arFormats*/)
{
}

BOOL CUIXPlannerPrint::GetTwoLineCaptionFormats(CStringArray& arFormats) const
{
    arFormats.RemoveAll();
    if ((m_dwDrawFlags & kPrintTwoLineCaptions) == 0)
        return FALSE;
    // The order runs from longest to shortest, as AdjustCaptionFormat keeps the first that fits.
    // Monday the 5th gives the number 5 with the full day name, then with the short one, then
    // alone.
    arFormats.Add(_T("d\ndddd"));
    arFormats.Add(_T("d\nddd"));
    arFormats.Add(_T("d"));
    return TRUE;
}

CString CUIXPlannerPrint::GetPageHeaderText()
{
    return CString();
}

/////////////////////////////////////////////////////////////////////////////
// Layout

void CUIXPlannerPrint::AdjustLayout(CDC* pDC, CPrintInfo* pInfo)
{
    const CSize& px = m_szOnePixel;
    // Header and footer are cut from the full drawing area, and what remains between them, less a
    // gap of 6 screen pixels at each, is the client area.
    m_rectClient = pInfo->m_rectDraw;
    if (m_bDrawPageHeader) {
        AdjustPageHeader(pDC);
        if (!m_rectPageHeader.IsRectEmpty())
            m_rectClient.top = m_rectPageHeader.bottom + 6 * px.cy;
    }
    if (m_bDrawPageFooter) {
        AdjustPageFooter(pDC);
        if (!m_rectPageFooter.IsRectEmpty())
            m_rectClient.bottom = m_rectPageFooter.top - 6 * px.cy;
    }
    CUIXPrintSelect font(pDC, &m_fontBold);
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    m_nRowHeight = tm.tmHeight + 4 * px.cy;
    m_rectClient.DeflateRect(px.cx, px.cy);

    // The rectangle is passed by reference, so this step can take space from the client area
    // before the days are placed in it.
    AdjustLayoutRects(pDC, m_rectClient);
    m_arDayRects.RemoveAll();
    // Day rectangles have to exist before the caption format is chosen, because each caption is
    // measured against the width of its day.
    AdjustRects();
    AdjustCaptionFormat(pDC);
    AdjustAppointments();
}

void CUIXPlannerPrint::AdjustLayoutRects(CDC* /*pDC*/, CRect& /*rect*/)
{
}

void CUIXPlannerPrint::AdjustRects()
{
}

void CUIXPlannerPrint::AdjustAppointments()
{
}

void CUIXPlannerPrint::AdjustPageHeader(CDC* pDC)
{
    MakeScaledFont(m_fontHeader, m_fontRegular, 3, 1, FW_BOLD);
    CUIXPrintSelect font(pDC, &m_fontHeader);
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    m_rectPageHeader = m_rectClient;
    // Room for two lines of the tripled font and a small margin: with a text height of 300 and a
    // pixel of 6 that is 624.
    m_rectPageHeader.bottom = m_rectPageHeader.top + 2 * tm.tmHeight + 4 * m_szOnePixel.cy;
}

void CUIXPlannerPrint::AdjustPageFooter(CDC* pDC)
{
    MakeScaledFont(m_fontFooter, m_fontRegular, 1, 1, 0);
    CUIXPrintSelect font(pDC, &m_fontFooter);
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    m_rectPageFooter = m_rectClient;
    // The footer grows upwards from the bottom edge and holds one line.
    m_rectPageFooter.top = m_rectPageFooter.bottom - (tm.tmHeight + 4 * m_szOnePixel.cy);
}

void CUIXPlannerPrint::AdjustCaptionFormat(CDC* pDC)
{
    CStringArray arFormats;
    GetCaptionFormatStrings(arFormats);
    // Without any pictures m_strCaptionFormat keeps its former value.
    if (arFormats.IsEmpty())
        return;
    CUIXPrintSelect font(pDC, &m_fontBold);
    const int nDays = GetViewDuration();
    for (INT_PTR n = 0; n < arFormats.GetSize(); n++) {
        // The member is set before the test on purpose: when no picture fits, the last one tried
        // stays in force.
        m_strCaptionFormat = arFormats[n];
        BOOL bFits = TRUE;
        for (int j = 0; j < nDays && bFits; j++) {
            const CSize size = MeasureText(pDC, FormatDate(UIXAddDays(m_dtStart, j), m_strCaptionFormat));
            // A day without a rectangle counts as not fitting, which also keeps the index within
            // the array.
            if (j >= m_arDayRects.GetSize() || size.cx > m_arDayRects[j].Width())
                bFits = FALSE;
        }
        if (bFits)
            return;
    }
}

void CUIXPlannerPrint::UpdateAppointmentVisibility(CUIXAppointment* pApp, const COleDateTime& date,
                                                   const CRect& rectClip, BOOL bFullVisible)
{
    const CRect rectPrint = pApp->GetPrintRect(date);
    CRect rectShown;
    rectShown.IntersectRect(rectPrint, rectClip);
    // The loose test wants at least 2 device pixels of height inside the clip. The strict one
    // wants the full height and a bottom above the clip's: with a clip that ends at 500, an
    // appointment that ends at 499 passes and one that ends at 500 does not.
    const BOOL bVisible = (!bFullVisible && rectShown.Height() >= 2) ||
                          (bFullVisible && rectShown.Height() == rectPrint.Height() && rectShown.bottom < rectClip.bottom);
    pApp->SetPrintVisible(bVisible, date);
}

void CUIXPlannerPrint::UpdateAppointmentsVisibility(const COleDateTime& date, const CRect& rect, BOOL bFullVisible)
{
    const BOOL bDate = IsDatePresent(date);
    for (INT_PTR i = 0; i < m_arApps.GetSize(); i++) {
        CUIXAppointment* pApp = m_arApps[i];
        if (!bDate || CUIXPlannerView::IsAppointmentInDate(*pApp, date))
            UpdateAppointmentVisibility(pApp, date, rect, bFullVisible);
    }
}

CSize CUIXPlannerPrint::MeasureText(CDC* pDC, const CString& strText)
{
    // Uses the font currently selected, so callers select theirs first. The attribute context
    // makes preview measure with the printer's metrics.
    CSize size(0, 0);
    ::GetTextExtentPoint32W(pDC->m_hAttribDC != NULL ? pDC->m_hAttribDC : pDC->GetSafeHdc(), strText,
                            strText.GetLength(), &size);
    return size;
}

/////////////////////////////////////////////////////////////////////////////
// Printing

void CUIXPlannerPrint::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (pDC == NULL || pInfo == NULL)
        return;
    // The layout waits until now because the drawing area in pInfo is known only while printing.
    if (m_bAdjustLayout) {
        AdjustLayout(pDC, pInfo);
        m_bAdjustLayout = FALSE;
    }
    m_nCurrentPage = (int)pInfo->m_nCurPage;
    OnDrawPageHeader(pDC);
    OnDrawPageFooter(pDC);
}

void CUIXPlannerPrint::DrawPageHeaderBox(CDC* pDC)
{
    CUIXPrintSelect brush(pDC, &m_brGray);
    CUIXPrintSelect pen(pDC, &m_penBlack);
    pDC->Rectangle(m_rectPageHeader);
}

void CUIXPlannerPrint::OnDrawPageHeader(CDC* pDC)
{
    if (m_rectPageHeader.IsRectEmpty())
        return;
    DrawPageHeaderBox(pDC);
    const CString strText = GetPageHeaderText();
    if (!strText.IsEmpty()) {
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        const COLORREF clrOld = pDC->SetTextColor(m_clrText);
        CUIXPrintSelect font(pDC, &m_fontHeader);
        CRect rect = m_rectPageHeader;
        rect.DeflateRect(4 * m_szOnePixel.cx, m_szOnePixel.cy);
        // Format 0 lets DrawText break at line feeds, so a header text can fill both lines that
        // AdjustPageHeader reserved.
        pDC->DrawText(strText, rect, 0);
        pDC->SetTextColor(clrOld);
        pDC->SetBkMode(nOldMode);
    }
    // Drawn last, so that the frame lies over the text and takes m_clrPen instead of the black pen
    // of the box.
    pDC->Draw3dRect(m_rectPageHeader, m_clrPen, m_clrPen);
}

void CUIXPlannerPrint::OnDrawPageFooter(CDC* pDC)
{
    if (m_rectPageFooter.IsRectEmpty())
        return;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOld = pDC->SetTextColor(m_clrText);
    CUIXPrintSelect font(pDC, &m_fontFooter);
    CRect rect = m_rectPageFooter;
    rect.DeflateRect(0, m_szOnePixel.cy);

    SYSTEMTIME st = {};
    m_dtPrint.GetAsSystemTime(st);
    CString strDate, strTime;
    int nLength = ::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, NULL,
                                   strDate.GetBuffer(kPrintFormatBuffer), kPrintFormatBuffer);
    strDate.ReleaseBuffer(nLength > 0 ? nLength - 1 : 0);
    nLength = ::GetTimeFormatW(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &st, NULL, strTime.GetBuffer(kPrintFormatBuffer),
                               kPrintFormatBuffer);
    strTime.ReleaseBuffer(nLength > 0 ? nLength - 1 : 0);
    // Date and time go to the right and the page number to the centre of the same rectangle.
    pDC->DrawText(strDate + _T(" ") + strTime, rect, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);

    CString strPage;
    strPage.Format(_T("%d"), m_nCurrentPage);
    pDC->DrawText(strPage, rect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    pDC->SetTextColor(clrOld);
    pDC->SetBkMode(nOldMode);
}

void CUIXPlannerPrint::OnDrawClient(CDC* /*pDC*/)
{
}

BYTE CUIXPlannerPrint::OnDrawAppointments(CDC* pDC, const CRect& rect, const COleDateTime& date)
{
    const BOOL bDate = IsDatePresent(date);
    BYTE nFlags = 0;
    for (INT_PTR i = 0; i < m_arApps.GetSize(); i++) {
        CUIXAppointment* pApp = m_arApps[i];
        if (bDate && !CUIXPlannerView::IsAppointmentInDate(*pApp, date))
            continue;
        // Without a date the visibility is not consulted and each appointment is drawn.
        if (!bDate || pApp->IsPrintVisible(date)) {
            // The appointment paints through this printout, and the pointer is cleared at once so
            // that none is kept between calls.
            pApp->SetPrintout(this);
            pApp->OnPrint(pDC);
            pApp->SetPrintout(NULL);
        } else if (rect.IsRectNull()) {
            nFlags |= 1;
        } else {
            // The result collects where hidden appointments lie: with a top of 200, one that ends
            // at 180 sets 1, one that ends at 260 sets 2, and both together return 3. A null
            // rectangle gives no position to compare, so 1 is used.
            nFlags |= pApp->GetPrintRect(date).bottom > rect.top ? 2 : 1;
        }
    }
    return nFlags;
}

void CUIXPlannerPrint::OnFillArea(CDC* pDC, const CRect& rect, int /*nWidth*/)
{
    pDC->FillRect(rect, &m_brGray);
}

void CUIXPlannerPrint::DrawDateCaption(CDC* pDC, const CRect& rect, const COleDateTime& date, BOOL bCenter,
                                       BOOL bLine, CBrush* pBrush)
{
    // The format is the one AdjustCaptionFormat settled on, so a layout must have run before.
    DrawCaption(pDC, rect, FormatDate(date, m_strCaptionFormat), bCenter, bLine, pBrush);
}

void CUIXPlannerPrint::DrawCaption(CDC* pDC, const CRect& rect, const CString& strText, BOOL bCenter, BOOL bLine,
                                   CBrush* pBrush)
{
    CRect rectText = rect;
    ::FillRect(pDC->GetSafeHdc(), rectText, pBrush != NULL ? (HBRUSH)pBrush->GetSafeHandle() : NULL);
    rectText.DeflateRect(2 * m_szOnePixel.cx, 0);
    const COLORREF clrOld = pDC->SetTextColor(m_clrText);
    const UINT nFormat = DT_SINGLELINE | DT_VCENTER;
    if (m_dwDrawFlags & kPrintTwoLineCaptions) {
        const int nFeed = strText.Find(_T('\n'));
        if (nFeed >= 0) {
            // Both parts share one row despite the line feed: the day number at the left, the day
            // name in the centre. bCenter has no effect in this mode.
            pDC->DrawText(strText.Left(nFeed), rectText, nFormat);
            pDC->DrawText(strText.Mid(nFeed + 1), rectText, nFormat | DT_CENTER);
        } else {
            pDC->DrawText(strText, rectText, nFormat);
        }
    } else {
        pDC->DrawText(strText, rectText, nFormat | (bCenter ? DT_CENTER : DT_RIGHT));
    }
    pDC->SetTextColor(clrOld);
    if (bLine) {
        CUIXPrintSelect pen(pDC, &m_penBlack);
        DrawLine(pDC, rect.left, rect.bottom, rect.right, rect.bottom);
    }
}

/////////////////////////////////////////////////////////////////////////////
// The appointment painter of the week, month and dual printouts

void CUIXPlannerPrint::DrawOutline(CDC* pDC, const CRect& rect, CPen* pPen)
{
    // The hollow brush leaves what was painted inside the rectangle intact.
    CUIXPrintSelect brush(pDC, CBrush::FromHandle((HBRUSH)::GetStockObject(NULL_BRUSH)));
    CUIXPrintSelect pen(pDC, pPen);
    pDC->Rectangle(rect);
}

void CUIXPlannerPrint::DrawLongBorder(CDC* pDC, const CRect& rect, int nBorder)
{
    // A part that holds both ends of the appointment gets a closed frame. Otherwise the side where
    // the appointment continues stays open. The pen is the one the caller selected.
    if (nBorder == CUIXAppointmentDrawStruct::BORDER_BOTH) {
        CUIXPrintSelect brush(pDC, CBrush::FromHandle((HBRUSH)::GetStockObject(NULL_BRUSH)));
        pDC->Rectangle(rect);
        return;
    }
    DrawLine(pDC, rect.left, rect.top, rect.right, rect.top);
    // The bottom and right edges of a rectangle lie just outside it, so these lines move in by one
    // pixel unit.
    DrawLine(pDC, rect.left, rect.bottom - m_szOnePixel.cy, rect.right, rect.bottom - m_szOnePixel.cy);
    if (nBorder & CUIXAppointmentDrawStruct::BORDER_START)
        DrawLine(pDC, rect.left, rect.top, rect.left, rect.bottom);
    if (nBorder & CUIXAppointmentDrawStruct::BORDER_FINISH)
        DrawLine(pDC, rect.right - m_szOnePixel.cx, rect.top, rect.right - m_szOnePixel.cx, rect.bottom);
}

void CUIXPlannerPrint::DrawAppointment(CDC* pDC, CUIXAppointment* pApp, CUIXAppointmentDrawStruct* pPart)
{
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || pApp == NULL || pPart == NULL)
        return;
    const CSize& px = m_szOnePixel;
    CRect rect = pPart->GetRect();
    COleDateTime dtStart = pApp->GetStart();
    COleDateTime dtFinish = pApp->GetFinish();
    CString strStart, strFinish;
    GetTimeTexts(pApp, strStart, strFinish);

    const BOOL bLong = CUIXPlannerView::IsLongAppointment(*pApp);
    // Taken from the real times, before the midnight split below replaces one of them.
    const BOOL bZeroLength = dtStart == dtFinish && !bLong;
    if (!bLong && !CUIXPlannerView::IsOneDay(dtStart, dtFinish)) {
        // A short appointment across midnight: each part shows its own day's share.
        if (pPart->GetBorder() == CUIXAppointmentDrawStruct::BORDER_START) {
            // An appointment from 22:00 to 02:00 is shown as 22:00 to 00:00 on its first part and
            // as 00:00 to 02:00 on its last.
            dtFinish = UIXDateOnly(dtFinish);
            strFinish = FormatPlannerTime(dtFinish, TIME_NOSECONDS, FALSE);
            strFinish.MakeLower();
        } else if (pPart->GetBorder() == CUIXAppointmentDrawStruct::BORDER_FINISH) {
            dtStart = UIXDateOnly(dtFinish);
            strStart = FormatPlannerTime(dtStart, TIME_NOSECONDS, FALSE);
            strStart.MakeLower();
        }
    }
    rect.DeflateRect((bLong ? 3 : 5) * px.cx, 0);

    const COLORREF clrBack = pApp->GetBackgroundColor();
    // A long appointment without a colour of its own is filled with white; a short one keeps the
    // background already on the page.
    if (clrBack != CLR_DEFAULT || bLong)
        pDC->FillSolidRect(rect, clrBack == CLR_DEFAULT ? RGB(255, 255, 255) : clrBack);
    const COLORREF clrFore = pApp->GetForegroundColor();
    const COLORREF clrOldText = pDC->SetTextColor(clrFore == CLR_DEFAULT ? m_clrText : clrFore);

    if (bLong) {
        CPen pen(PS_SOLID, 0, m_clrPen);
        CUIXPrintSelect selectPen(pDC, &pen);
        DrawLongBorder(pDC, rect, pPart->GetBorder());
    } else {
        const CSize sizeSpace = MeasureText(pDC, CString(_T(" ")));
        if (!strStart.IsEmpty()) {
            // The width of a fixed sample sets the time column, so the columns line up whatever
            // the actual times are.
            const COleDateTime dtSample(2005, 1, 1, 23, 59, 0);
            CString strSample = dtSample.Format(CUIXPlannerView::Is24Hours() ? _T("%H:%M") : _T("%H:%M%p"));
            strSample.MakeLower();
            const int c = MeasureText(pDC, strSample).cx;
            // Times are dropped when space is short. With c = 100 and a space of 10, a width of
            // 250 shows the start only, as 140 is then left and 300 is needed. A width of 420
            // leaves 310, so the finish is shown too and 200 remains for the text.
            if (rect.Width() >= 2 * c) {
                CRect rectTime(rect.left, rect.top + px.cy, rect.left + c, rect.bottom);
                pDC->DrawText(strStart, rectTime, DT_NOPREFIX | DT_RIGHT);
                rect.left += c + sizeSpace.cx;
                if (rect.Width() >= 3 * c) {
                    if (!bZeroLength) {
                        rectTime.SetRect(rect.left, rect.top + px.cy, rect.left + c, rect.bottom);
                        pDC->DrawText(strFinish, rectTime, DT_NOPREFIX | DT_RIGHT);
                    }
                    // The column is skipped even when no finish is drawn, so that descriptions
                    // stay aligned.
                    rect.left += c + sizeSpace.cx;
                }
            }
        }
    }

    const CString strDescription = pApp->GetDescription();
    if (!strDescription.IsEmpty()) {
        CRect rectText(rect.left + 4 * px.cx, rect.top + px.cy, rect.right - px.cx, rect.bottom);
        if (bLong) {
            const CSize size = MeasureText(pDC, strDescription);
            // A long appointment's text is centred only if it fits; otherwise it starts at the
            // left so that its beginning stays readable.
            if (size.cx < rectText.Width())
                rectText.left += (rectText.Width() - size.cx) / 2;
        }
        pDC->DrawText(strDescription, rectText, DT_NOPREFIX);
    }
    pDC->SetTextColor(clrOldText);
}
