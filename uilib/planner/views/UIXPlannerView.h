// The base of the planner's views (day, work week, week, month, multi-resource). A view is no window: the
// planner owns one object of each kind and keeps one current; while current it is active and knows its
// planner. The base keeps the dates and the selection, runs the layout in a fixed order, chooses the caption
// format, sizes the scroll bars and owns the view's fonts; the derived views supply the geometry. It also holds
// the date and time helpers that the whole planner shares: they read the user's locale at every call, so a
// change of the regional settings shows at the next layout.
//   CUIXPlannerView
#pragma once
#include "UIXAppointment.h"
#include "UIXAppointmentPropertyList.h"

#include <afxdisp.h>
#include <afxole.h>
#include <afxtempl.h>
#include <afxwin.h>

class CUIXAppointmentDrawStructEx;
class CUIXAppointmentStorage;
class CUIXPlannerManagerCtrl;
class CUIXPlannerView;

// The working-status question a day-type view asks about a time interval of a resource while it paints; the
// host's answer may set the two colours, which stay CLR_DEFAULT otherwise.
struct UIX_PLANNER_WORKING_STATUS
{
    CUIXPlannerView* pView;
    COLORREF clrWorking;
    COLORREF clrNonWorking;
};

typedef CArray<CRect, CRect&> XUIXRectArray;

class CUIXPlannerView : public CObject
{
    DECLARE_DYNAMIC(CUIXPlannerView)
public:
    // Bits of the planner's draw flags.
    enum
    {
        kDrawGradient = 0x0001,        // appointment bodies in a horizontal gradient
        kDrawRounded = 0x0002,         // appointment bodies with rounded corners
        kDrawSelectByFrame = 0x0004,   // selected appointments keep their fill and get a frame
        kDrawTimesAsText = 0x0008,     // long appointments show their times as text, not clocks
        kDrawStripInShape = 0x0010,    // the duration strip is part of the rounded body
        kDrawNoStrip = 0x0020,         // no duration strip inside timed appointments
        kDrawNoImages = 0x0040,        // appointment images are not drawn
        kDrawNoRecurrenceIcon = 0x0080,
        kDrawNoDayStrips = 0x0100,     // no strip at the left of a day column, a separator line only
        kDrawBoldCaptions = 0x0400,
        kDrawTwoLineCaptions = 0x0800, // day number over day name
        kDrawNoUpDownIcons = 0x1000,
        kDrawIconsPerDay = 0x2000,     // each day gets its own up and down icons
        kDrawIconsCentred = 0x4000     // up and down icons centred in a row
    };

    virtual ~CUIXPlannerView();

    virtual UINT GetCurrentResourceID() const;
    virtual BOOL SetCurrentResourceID(UINT nResourceID, BOOL bRedraw, BOOL bNotify);
    virtual BOOL UpdateResources();
    // The first shown day for a date.
    virtual COleDateTime CalcDateStart(const COleDateTime& date) const = 0;
    virtual BOOL IsDateInSelection(const COleDateTime& date) const;
    // Clamps each end into the shown interval; the ends keep their order (the end may precede the anchor).
    virtual void SetSelection(const COleDateTime& dtStart, const COleDateTime& dtEnd, BOOL bRedraw);
    // The day whose cell holds the point (the cell's right and bottom lines included, the earlier cell winning),
    // else the empty date.
    virtual COleDateTime GetDateFromPoint(const CPoint& point) const;
    virtual int GetWeekFromPoint(const CPoint& point) const;
    virtual UINT GetResourceFromPoint(const CPoint& point) const;
    virtual CUIXAppointment* GetAppointmentFromPoint(const CPoint& point);
    virtual CRect GetRectFromDate(const COleDateTime& date) const;
    virtual void SetDate(const COleDateTime& date);
    virtual void SetDateInterval(const COleDateTime& dtStart, const COleDateTime& dtEnd);
    virtual void SetCompressWeekend(BOOL bCompress);
    virtual BOOL IsCompressWeekend() const;
    virtual void SetDrawTimeFinish(BOOL bDraw);
    virtual BOOL IsDrawTimeFinish() const;
    virtual void SetDrawTimeAsIcons(BOOL bDraw);
    virtual BOOL IsDrawTimeAsIcons() const;
    virtual BOOL HasTimeScale() const;
    virtual void QueryAppointments();
    virtual int GetWorkingStatus(UINT nResourceID, const COleDateTime* pStart, const COleDateTime* pFinish,
                                 UIX_PLANNER_WORKING_STATUS* pStatus);
    // Date pictures for the day captions, longest first.
    virtual void GetCaptionFormatStrings(CStringArray& arFormats) = 0;
    // The only entry point of the layout; it runs the steps below in a fixed order.
    virtual void AdjustLayout(BOOL bRedraw);
    // Takes the header areas out of m_rectView and sets the scroll sizes.
    virtual void AdjustLayoutRects(CDC* pDC, const CRect& rectClient) = 0;
    // Fills m_arDayRects.
    virtual void AdjustRects() = 0;
    // Places the queried and dragged appointments into the cells.
    virtual void AdjustAppointments() = 0;
    virtual void AdjustCaptionFormat(CDC* pDC);
    virtual void AdjustScrollSizes();
    virtual int HitTest(const CPoint& point) const;
    virtual int HitTestArea(const CPoint& point) const;
    virtual int HitTestAppointment(const CPoint& point) const;
    virtual DROPEFFECT GetDropEffectAtPoint(DWORD dwKeyState, const CPoint& point);
    virtual DROPEFFECT GetDropEffect(DWORD dwKeyState, const CPoint& point);
    virtual void UpdateAppointmentsVisibility(const COleDateTime& date, const CRect& rect, BOOL bWhole);
    virtual void ClearUpDownIcons();
    virtual void CheckVisibleAppointments(BOOL bBelowOnly);
    virtual void OnPaint(CDC* pDC, const CRect& rectClient) = 0;
    virtual void OnDrawClient(CDC* pDC) = 0;
    virtual BYTE OnDrawAppointments(CDC* pDC, const CRect& rect, const COleDateTime& date);
    virtual void OnDrawUpDownIcons(CDC* pDC);
    virtual void OnDrawHeaderCells(CDC* pDC, const CRect& rect, int nWidth);
    virtual void DrawCaption(CDC* pDC, CRect rect, const CString& strText, COLORREF clrText, int nAlign,
                             BOOL bHighlight);
    virtual void DrawDayCaption(CDC* pDC, CRect rect, const COleDateTime& date, COLORREF clrText, int nAlign,
                                BOOL bHighlight);
    // The day's caption in a two-line format ("d\ndddd"), in one row: the day number at the rectangle's left and
    // the day name in its middle. A format without a line feed is drawn whole with the alignment given.
    void DrawNumberAndNameCaption(CDC* pDC, const CRect& rect, const COleDateTime& date, COLORREF clrText, int nAlign,
                                  BOOL bHighlight);
    // Paints one part of an appointment and records in it what the painter placed (text and edit rectangles,
    // whether the description was cut). The appointment calls it back for each shown part.
    virtual void DrawAppointment(CDC* pDC, CUIXAppointment* pApp, CUIXAppointmentDrawStructEx* pDS);
    virtual BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    virtual BOOL OnMouseMove(UINT nFlags, CPoint point);
    virtual BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    virtual BOOL OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    virtual BOOL OnLButtonDown(UINT nFlags, CPoint point);
    virtual BOOL OnLButtonUp(UINT nFlags, CPoint point);
    virtual BOOL OnRButtonDown(UINT nFlags, CPoint point);
    virtual BOOL OnLButtonDblClk(UINT nFlags, CPoint point);
    virtual BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) = 0;
    virtual BOOL OnTimer(UINT_PTR nIDEvent);
    virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll);
    virtual CRect GetRect() const;
    virtual DROPEFFECT OnDragScroll(DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    // Takes the font a host hands the planner; the font stays its sender's (the view never deletes it). Answers
    // the font used before.
    virtual HFONT SetFont(HFONT hFont);
    // The view becomes the planner's current one; the derived views take the old view's date from it.
    virtual void OnActivate(CUIXPlannerManagerCtrl* pControl, const CUIXPlannerView* pOldView);
    virtual void OnDeactivate(CUIXPlannerView* pNewView);
    virtual BOOL IsDragMove() const;
    virtual BOOL CanResizeAppointment(int nHit) const;
    virtual COleDateTimeSpan GetDragStep() const;
    virtual void StartCapture();
    virtual void StopCapture();
    virtual void RestoreCapture();
    virtual BOOL IsCaptureUnchanged() const;
    virtual void StartEditAppointment(CUIXAppointment* pApp);
    virtual void StopEditAppointment();
    // Before an edit starts: FALSE without an appointment, a window, or when the appointment is being edited;
    // else the view lays out and paints, so that the appointment's edit rectangle is where it now stands.
    BOOL PrepareEdit(CUIXAppointment* pApp);
    virtual COLORREF GetPlannerColor(BOOL bWorkingHours, BOOL bHour);
    virtual void DrawPlannerFill(CDC* pDC, CRect rect, BOOL bWorkingArea);
    virtual COLORREF FillCaption(CDC* pDC, CRect rect, BOOL bToday, BOOL bSelected, BOOL bNoLine);
    virtual void AdjustDayIcons(BYTE nFlags, const CRect& rectCell);
    virtual void AddToolTipRects();
    virtual CString GetToolTipText(const CPoint& point);
    virtual BOOL EnsureVisible(const CUIXAppointment* pApp, BOOL bRedraw);
    virtual BOOL IsHeaderScrollBarVisible() const;
    virtual CString GetAccName() const;
    virtual CString GetAccValue() const;
    virtual CString GetAccDescription() const;

    // The number of shown days: the whole days from the first to the last shown moment, plus one.
    int GetViewDuration() const;
    // Selects the view's regular or bold font (bold only with draw flag 0x400); answers the font it replaced.
    HFONT SelectFont(CDC* pDC, BOOL bBold);
    HFONT GetFontHandle(BOOL bBold) const;
    HFONT GetVerticalFont() const;
    CSize GetClockIconSize() const;
    void DrawClockIcon(CDC* pDC, const CPoint& point, const COleDateTime& date) const;
    void RefreshToolTipsIfNeeded();
    void AddToolTipArea(const CRect& rect);
    void ResetDragAppointments();
    // Empties the drag storage and the dragged copies.
    void ClearDragAppointments();
    // The click-to-edit delay: timer 2005 on the planner, a third of the double-click time.
    void StartEditTimer();
    void StopEditTimer();

    // The whole-day form of a selection: the earlier end at 00:00:00 of its day, the later at 23:59:59.
    static void WidenToWholeDays(COleDateTime& dtFirst, COleDateTime& dtSecond);

    const COleDateTime& GetDate() const { return m_dtDate; }
    const COleDateTime& GetDateStart() const { return m_dtFirst; }
    const COleDateTime& GetDateEnd() const { return m_dtLast; }
    const COleDateTime& GetSelectionStart() const { return m_dtSelStart; }
    const COleDateTime& GetSelectionEnd() const { return m_dtSelEnd; }
    int GetRowHeight() const { return m_nRowHeight; }
    const CString& GetCaptionFormat() const { return m_strCaptionFormat; }
    BOOL IsActive() const { return m_bActive; }
    // The planner while the view is active, else NULL.
    CUIXPlannerManagerCtrl* GetPlanner() const { return m_pControl; }

    // The present time; a test may pin it (an empty date gives the clock back).
    static COleDateTime GetPresentTime();
    static void SetPresentTime(const COleDateTime& date);

    // Minutes per row of the time grid for a time-scale code: 1 to 10 give 30, 20, 15, 10, 6, 5, 4, 3, 2, 1;
    // any other code 60.
    static int GetTimeDeltaInMinutes(int nScale);
    // The first day of the week holding the date, at the same time of day; nFirstDay counts 1 Sunday to
    // 7 Saturday.
    static COleDateTime GetFirstWeekDay(const COleDateTime& date, int nFirstDay);
    static BOOL Is24Hours();
    // The AM or PM designator.
    static CString GetTimeDesignator(BOOL bAM);
    static CString GetTimeSeparator();
    // The day comes before the month in short dates.
    static BOOL IsDayMonthOrder();
    static CString GetDateSeparator();
    static BOOL IsDayLeadingZero();
    // The nearest integer, halves upwards (2.5 gives 3, -2.5 gives -2).
    static int Round(double dValue);
    // The appointment touches the calendar day of the date. A timed appointment that ends at midnight does not
    // touch the next day; an all-day appointment touches its finish day.
    static BOOL IsAppointmentInDate(const CUIXAppointment& rApp, const COleDateTime& date);
    static BOOL IsOneDay(const COleDateTime& date1, const COleDateTime& date2);
    // All-day, or lasting a day or more: a bar across cells rather than a line in one.
    static BOOL IsLongAppointment(const CUIXAppointment& rApp) { return rApp.IsAllDay() || rApp.IsMultiDay(); }
    // "date   start - finish", the finish with its own date when the interval spans a whole day or more.
    static CString GetDateInterval(const COleDateTime& date1, const COleDateTime& date2);
    // The date through a GetDateFormat picture.
    static CString FormatDate(const COleDateTime& date, LPCTSTR lpszFormat);

protected:
    // The planner moves a view's date and interval itself when it changes type or date.
    friend class CUIXPlannerManagerCtrl;

    CUIXPlannerView();

    // The cursor in the planner's client coordinates.
    CPoint GetCursorClientPos() const;
    void ResizeCaptured(COleDateTime date, const CPoint& point);
    void CommitCaptured();
    DROPEFFECT ReadDraggedAppointments(COleDataObject* pDataObject, DWORD dwKeyState, const CPoint& point,
                                       DROPEFFECT effect);
    BOOL ReadDragData(COleDataObject* pDataObject, XUIXAppointmentArray& arRead);
    // Selects the read copies, files them in the drag storage and takes those of the shown interval.
    void FileDragCopies(XUIXAppointmentArray& arRead);
    // A key while an appointment is moved or resized cancels the mouse hold; TRUE when it did.
    BOOL CancelCaptureByKey();
    // The captured appointment's saved start (0) or finish (1), the empty date when not saved.
    COleDateTime GetCaptureSaved(DWORD dwID) const;

    // Shared by the month and week views. A scroll step moves the interval, the view date and the selection by
    // a week per line; FALSE for an unknown code or no move.
    BOOL ScrollByWeeks(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    // Only the left and right ends resize.
    BOOL CanResizeEnds(int nHit) const;
    // The point lies in the caption line at the top of its day cell (the cell's right and bottom lines included).
    BOOL IsInDayCaption(const CPoint& point) const;
    // Page Up and Down scroll a page and select the view date; Home and End go to the first and last day of the
    // week starting on dtWeek, with Shift to or from it. FALSE for any other key.
    BOOL OnWeekPageKey(UINT nChar, BOOL bShift, const COleDateTime& dtWeek);
    // The arrow keys' end: the selection end moves to the date; leaving the interval scrolls a week and
    // collapses the selection onto the date.
    void MoveSelectionEndTo(const COleDateTime& date, BOOL bShift);
    // A down icon in the cell's bottom-right corner whenever the flags show hidden appointments.
    void AddCornerDownIcon(BYTE nFlags, const CRect& rectCell);

    // The dragged copies are shown: a drag of another source, or one of this planner that has left its start or
    // copies.
    BOOL IsDragOverlayShown() const;
    // A selected appointment whose dragged copy stands in for it: a move that has left its start.
    BOOL IsMovedByDrag(const CUIXAppointment& rApp) const;
    BOOL HasAppointmentsToShow() const;
    // A line from the first point up to the second, in the selected pen.
    static void DrawSegment(CDC* pDC, int x1, int y1, int x2, int y2);
    static BYTE HiddenSide(const CRect& rectApp, const CRect& rectCell, BOOL bBelowOnly);
    // How DrawAppointmentBody paints one part.
    struct BodyStyle
    {
        // Short parts narrowed as a cell of the month and week views.
        BOOL bInset = FALSE;
        // The contents keep clear of a strip this wide at the left.
        int nStripWidth = 0;
        // A part taller than this (when not 0) has its times on its first line and its description wrapped below.
        int nLineHeight = 0;
        // The shadow: its depth (0: none) and the brightness at its outer edge. A shadow cast from a rectangle
        // shrunk by an inset is cast before the body is clipped and filled: it shows beside a rounded body and
        // the body covers its inner edge.
        int nShadowDepth = 0;
        int nShadowBrightness = 0;
        int nShadowInset = 0;
        // The part is a framed round rectangle whatever the draw flags say.
        BOOL bRoundedShape = FALSE;
    };
    void DrawAppointmentBody(CDC* pDC, CUIXAppointment* pApp, CUIXAppointmentDrawStructEx* pDS,
                             const BodyStyle& style);
    // Paints inside a rounded part's shape, clipped to it, after the fill and before the frame; rectShape bounds
    // the shape.
    virtual void DrawInsideShape(CDC* pDC, CUIXAppointment* pApp, const CUIXAppointmentDrawStructEx* pDS,
                                 const CRect& rectShape);
    // Paints the appointments of one array for OnDrawAppointments; answers the hidden-appointment bits.
    BYTE DrawAppointmentsOf(CDC* pDC, const XUIXAppointmentArray& arApps, BOOL bQueried, const CRect& rect,
                            const COleDateTime& date);
    // The painter's pieces of DrawAppointment.
    void DrawAppointmentTimes(CDC* pDC, CUIXAppointment* pApp, int nBorder, BOOL bLong, CRect& rect,
                              BOOL& bTruncated);
    // Draws the images and the description in the line rectangle, the description wrapped down to nTextBottom
    // when two lines fit; answers whether the description was cut.
    BOOL DrawAppointmentContent(CDC* pDC, CUIXAppointment* pApp, BOOL bLong, CRect rect, int nTextBottom);
    // Draws the planner's up (0) or down (1) icon at the top left of every rectangle.
    void DrawIcons(CDC* pDC, int nIcon, const XUIXRectArray& arRects);

    // Thin forwards to the planner.
    XUIXAppointmentArray* GetQueriedAppointments() const;
    CList<CUIXAppointment*, CUIXAppointment*>* GetSelectedAppointments() const;
    BOOL IsReadOnly() const;
    BOOL IsDragDrop() const;
    DROPEFFECT GetDragEffect() const;
    BOOL IsMouseCaptured() const;
    void ClearAppointmentSelection(BOOL bRedraw);
    void SelectAppointment(CUIXAppointment* pApp, BOOL bSelect, BOOL bRedraw);
    DWORD GetDrawFlags() const;
    // The planner with a window, else NULL.
    CWnd* GetPlannerWnd() const;
    // Redraws the planner at once when it has a window.
    void RedrawPlanner() const;
    // Shows and places the planner's two scroll bars at the right of the view, or hides them.
    void PlaceScrollBars(const CRect& rectClient);
    static void PlaceBar(CScrollBar* pBar, const CRect& rect);
    static void PushScrollInfo(CScrollBar* pBar, int nMax, int nPage, int nPos);

    CRect m_rectView;
    int m_nRowHeight;
    int m_nHeaderScrollPos;
    int m_nHeaderScrollMax;
    int m_nHeaderScrollPage;
    int m_nScrollPos;
    int m_nScrollMax;
    int m_nScrollPage;
    COleDateTime m_dtDate;
    COleDateTime m_dtFirst;
    COleDateTime m_dtLast;
    COleDateTime m_dtSelStart;
    COleDateTime m_dtSelEnd;
    XUIXRectArray m_arDayRects;
    XUIXRectArray m_arUpIcons;
    XUIXRectArray m_arDownIcons;
    COleDateTime m_dtCaptureStart;
    COleDateTime m_dtCaptureCurrent;
    BOOL m_bDragChanged;
    CUIXPlannerManagerCtrl* m_pControl;
    CString m_strCaptionFormat;
    CFont m_fontRegular;
    CFont m_fontBold;
    CFont m_fontVertical;
    BYTE m_bActive;
    CUIXAppointmentStorage* m_pDragStorage;
    XUIXAppointmentArray m_arDragAppointments;
    UINT_PTR m_nEditTimer;
    HCURSOR m_hcurSizeWE;
    HCURSOR m_hcurSizeNS;
    CUIXAppointment* m_pCaptured;
    int m_nCaptureHit;
    COleDateTime m_dtCaptureOrigStart;
    BOOL m_bCaptureChanged;
    CUIXAppointmentPropertyList m_CaptureSaved;
    int m_nCaptureAreaStart;
    int m_nCaptureArea;
    UINT m_nCaptureResourceStart;
    UINT m_nCaptureResource;
    BOOL m_bToolTipsDirty;
};

// The planner's time text: the GetTimeFormat flags (the planner passes TIME_NOSECONDS); bDefault takes the
// user's own time format, otherwise a picture built from the locale's settings (12 or 24 hours, leading zero,
// separator, designator position).
CString FormatPlannerTime(const COleDateTime& time, DWORD dwFlags, BOOL bDefault);

// 23:59:59 as a span: the end of a shown day.
COleDateTimeSpan UIXEndOfDaySpan();
