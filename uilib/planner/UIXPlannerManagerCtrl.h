// The planner's window: it owns the appointment storage, the five views and the current one, the appointments
// of the shown interval (the query) and the selected ones, the scroll bars, the tooltip, the up/down and clock
// icons and the drop target. It paints the current view through a memory DC, hands it the window's traffic and
// tells its owner of every change through the registered UIX_PLANNER_ messages.
//   CUIXPlannerManagerCtrl
#pragma once
#include "UIXAppointmentBaseMultiStorage.h"
#include "UIXPlannerDropSource.h"
#include "UIXPlannerDropTarget.h"
#include "UIXPlannerView.h"
#include "UIXScrollBar.h"
#include "UIXWnd.h"

#include <afxcmn.h>
#include <afxtempl.h>
#include <commctrl.h>

class CUIXCalendar;
class CUIXPlannerClockIcons;
class CUIXPlannerManagerView;
class CUIXPlannerPrint;

typedef CList<CUIXAppointment*, CUIXAppointment*> XUIXAppointmentList;

class CUIXPlannerManagerCtrl : public CUIXWnd
{
    DECLARE_DYNCREATE(CUIXPlannerManagerCtrl)
public:
    // View types: the value of GetType, the index of the views.
    enum
    {
        UIX_PLANNER_TYPE_DAY = 0,
        UIX_PLANNER_TYPE_WORK_WEEK = 1,
        UIX_PLANNER_TYPE_WEEK = 2,
        UIX_PLANNER_TYPE_MONTH = 3,
        UIX_PLANNER_TYPE_MULTI = 4,
        UIX_PLANNER_TYPE_COUNT = 5
    };
    // Change operations: the WPARAM of the begin and end notifications.
    enum
    {
        UIX_PLANNER_CHANGE_CUT = 1,
        UIX_PLANNER_CHANGE_PASTE = 2,
        UIX_PLANNER_CHANGE_DRAG = 3,
        UIX_PLANNER_CHANGE_DROP = 4
    };
    // The library's bitmaps: the up and down icons side by side, the 16-pixel appointment images.
    static const UINT kUpDownBitmapID = 17059;
    static const UINT kAppointmentImagesID = 17062;
    // Child ids of the main and the header scroll bars.
    static const UINT kScrollVertID = 1;
    static const UINT kScrollHeaderID = 3;
    // The planner's kind of tooltip for the tooltip factory.
    static const UINT kToolTipKind = 0x100;

    // Either class may be NULL: the plain (or multi-resource) storage and the library's clock icons.
    CUIXPlannerManagerCtrl(CRuntimeClass* pStorageClass = NULL, CRuntimeClass* pClockIconsClass = NULL);
    virtual ~CUIXPlannerManagerCtrl();

    virtual BOOL Cut();
    virtual BOOL CanCut() const;
    virtual BOOL Copy();
    virtual BOOL CanCopy() const;
    virtual BOOL Paste(const COleDateTime& date = COleDateTime());
    virtual BOOL CanPaste() const;
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual CScrollBar* GetHeaderScrollBarCtrl(int nBar) const;
    // A new view of the type's class; a derived planner may answer kinds of those classes.
    virtual CUIXPlannerView* CreateView(int nType);
    // Asks the host view; 0 (the view decides by its own rules) without one.
    virtual int GetWorkingStatus(UINT nResourceID, const COleDateTime* pStart, const COleDateTime* pFinish,
                                 UIX_PLANNER_WORKING_STATUS* pStatus);
    virtual void AdjustLayout(BOOL bRedraw = TRUE);
    virtual void QueryAppointmentsInRange(XUIXAppointmentArray& arApps, const COleDateTime& dtFirst,
                                          const COleDateTime& dtLast);
    // The times of what QueryAppointmentsInRange finds, without making occurrences: the storage's QueryTimes.
    // The calendar's marks ask this; a control that overrides the query overrides this one with it.
    virtual void QueryAppointmentTimesInRange(XUIXAppointmentTimesArray& arTimes, const COleDateTime& dtFirst,
                                              const COleDateTime& dtLast);
    // Rebuilds the query for the current view's shown interval; the selection starts afresh.
    virtual void QueryAppointments();
    // Deletes the query's occurrence clones and empties it.
    virtual void ClearQuery();
    virtual int HitTest(const CPoint& point) const;
    virtual int HitTestArea(const CPoint& point) const;
    virtual int HitTestAppointment(const CPoint& point) const;
    virtual void OnDraw(CDC* pDC);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void CreatePrintout(CPrintInfo* pInfo, CRuntimeClass* pPrinterClass);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo, CRuntimeClass* pPrinterClass);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // The user swept an empty interval with the mouse; the host view hears of it.
    virtual void OnSelectTimeInterval(const COleDateTime& dtStart, const COleDateTime& dtFinish);
    // Drops planner data onto a day chosen outside the view (a linked calendar's): the appointments move by
    // whole days, the earliest onto the day.
    virtual BOOL DoChangeOperation(COleDataObject* pDataObject, DROPEFFECT dropEffect, const COleDateTime& date);
    // After every change of the view date or the shown interval: the calendar follows, the owner hears.
    virtual void OnDateChanged();
    virtual CRect GetViewRect() const;
    virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll = TRUE);
    virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave();
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragScroll(DWORD dwKeyState, CPoint point);
    virtual void DrawView(CDC* pDC);
    virtual void UpdateToolTips();
    virtual void AddAppointmentToolTips(CUIXAppointment* pApp);
    virtual void AddToolTipRect(const CRect& rect);
    virtual void ClearToolTips();
    // Sends (or posts) a notification to the notify window, else the parent; 0 without either window. The
    // callers test IsNotifyParent first.
    virtual LRESULT NotifyOwner(UINT nMessage, WPARAM wParam, LPARAM lParam, BOOL bPost = FALSE);

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // While the mouse is held, Escape gives a resized appointment its interval back and any other button or the
    // wheel ends the hold.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Relays every message to the tooltip while it has tools.
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual CScrollBar* GetScrollBarCtrl(int nBar) const override;

    // ---- Process-wide data ----
    // 0 Monday … 6 Sunday from the user's locale; with bSundayFirst 0 Sunday … 6 Saturday.
    static int GetLocaleFirstDayOfWeek(BOOL bSundayFirst);
    // 0 Sunday … 6 Saturday.
    static int GetFirstDayOfWeek();
    static UINT GetClipboardFormat();
    static LPCTSTR GetClipboardFormatName();
    // The shared appointment images: loaded from the application's bitmap (nothing kept when it does not
    // load), or the library's own on first use.
    static void LoadAppointmentImages(UINT nResID, int cx, COLORREF clrTransparent = RGB(255, 0, 255));
    static void EnsureAppointmentImages();
    static void DrawAppointmentImage(CDC* pDC, const CPoint& point, int nIndex);
    static CSize GetAppointmentImageSize();

    // ---- Planner data: a 32-bit count, then the appointments as archive objects ----
    // FALSE, nothing written, when no appointment can be copied.
    static BOOL WriteAppointmentsToFile(CFile* pFile, const XUIXAppointmentArray& arApps);
    static BOOL WriteAppointmentsToArchive(CArchive& ar, const XUIXAppointmentArray& arApps);
    // Calls the action; TRUE when it returned, FALSE when it raised an exception of any kind, which is taken
    // (a class-library exception deleted).
    template <class Action>
    static BOOL CallCatchingAll(Action action)
    {
        try {
            action();
            return TRUE;
        } catch (CException* e) {
            e->Delete();
        } catch (...) {
        }
        return FALSE;
    }
    // The appointments read are the caller's. With a date the earliest starts there (its day in the week and
    // month views) and the others keep their distance; damaged data reads nothing (FALSE). An exception
    // that is not the archive's goes on to the caller, with nothing read kept.
    static BOOL ReadAppointmentsFromFile(CFile* pFile, XUIXAppointmentArray& arApps, int nType,
                                         const COleDateTime& date);
    static BOOL ReadAppointmentsFromArchive(CArchive& ar, XUIXAppointmentArray& arApps, int nType,
                                            const COleDateTime& date);
    static void MoveAppointments(XUIXAppointmentArray& arApps, const COleDateTimeSpan& span, BOOL bForward);
    // The selected appointments, in selection order, as planner data.
    BOOL CopySelectionToFile(CFile* pFile);
    // Adds the planner data's appointments placed at the date; FALSE when the data cannot be read.
    BOOL PasteFromFile(CFile* pFile, const COleDateTime& date);

    // ---- Storage, views, icons ----
    void CreateStorage(CRuntimeClass* pStorageClass, BOOL bDeleteOld = TRUE);
    void CreateClockIcons(CRuntimeClass* pClockIconsClass, BOOL bDeleteOld = TRUE);
    CUIXAppointmentBaseStorage* GetStorage() const { return m_pAppsStorage; }
    BOOL IsMultiStorage() const { return m_bMultiStorage; }
    CUIXPlannerClockIcons* GetClockIcons() const { return m_pClockIcons; }
    CUIXPlannerView* GetView(int nType) const;
    CUIXPlannerView* GetCurrentView() const { return m_pCurrentView; }
    int GetType() const { return m_Type; }
    // The up/down icons: the application's bitmap, or with id 0 the library's.
    BOOL SetImages(UINT nResID, COLORREF clrTransparent = RGB(255, 0, 255));
    BOOL LoadImages(LPCTSTR lpszResourceName, COLORREF clrTransparent = RGB(255, 0, 255));
    HICON GetUpDownIcon(int nIndex);
    CSize GetUpDownImageSize() const { return m_sizeUpDownImage; }
    const CImageList& GetUpDownImages() const { return m_ImagesUpDown; }
    CUIXPlannerPrint* GetPrinter() const { return m_pPrinter; }
    CToolTipCtrl* GetToolTip() const { return m_pToolTip; }

    // ---- Notifications and change operations ----
    BOOL IsNotifyParent() const { return m_bNotifyParent; }
    void SetNotifyParent(BOOL bNotify) { m_bNotifyParent = bNotify; }
    CWnd* GetNotifyWnd() const { return m_pWndNotify; }
    void SetNotifyWnd(CWnd* pWnd) { m_pWndNotify = pWnd; }
    // Begins (a code) or ends (0) a change operation; answers whether a begin was granted. Operations do not
    // nest; the end is posted, so that the owner sees it after the work. With notifications off a begin is
    // granted without a question.
    BOOL SetChangeOperation(int nCode, BOOL bResult = TRUE);
    int GetChangeOperation() const { return m_nChangeOperation; }

    // ---- Selection of appointments ----
    void ClearAppointmentSelection(BOOL bRedraw = TRUE);
    void SelectAppointment(CUIXAppointment* pApp, BOOL bSelect = TRUE, BOOL bRedraw = TRUE);
    // Selects again those of the appointments that the query still holds, in the query's order.
    void RestoreAppointmentSelection(const XUIXAppointmentList& lstApps, BOOL bRedraw = TRUE);
    int GetSelectedAppointmentsCount() const { return (int)m_lsSelectedApps.GetCount(); }
    POSITION GetFirstSelectedAppointmentPosition() const { return m_lsSelectedApps.GetHeadPosition(); }
    CUIXAppointment* GetNextSelectedAppointment(POSITION& pos) const { return m_lsSelectedApps.GetNext(pos); }
    CUIXAppointment* GetFirstSelectedAppointment() const;
    XUIXAppointmentList& GetSelectedAppointments() { return m_lsSelectedApps; }

    // ---- Appointment operations ----
    BOOL AddAppointment(CUIXAppointment* pApp, BOOL bQuery = TRUE, BOOL bRedraw = TRUE);
    BOOL UpdateAppointment(CUIXAppointment* pApp, const COleDateTime& dtOld, BOOL bQuery = TRUE,
                           BOOL bRedraw = TRUE);
    void RemoveSelectedAppointments(BOOL bQuery = TRUE, BOOL bRedraw = TRUE);
    BOOL RemoveAllAppointments(BOOL bRedraw = TRUE);
    // Scrolls the appointment into view; one of a day the view does not show moves the view to its first day.
    BOOL EnsureVisible(const CUIXAppointment* pApp, BOOL bRedraw = TRUE);
    // The appointment is among those the view shows.
    BOOL IsQueried(const CUIXAppointment* pApp) const;
    // The master of a series, looked up in the current resource (all resources: the planner's current one).
    CUIXAppointment* GetRecurrenceMaster(DWORD dwRecurrenceID) const;
    int GetQueryAppointmentsCount() const { return (int)m_arQueryApps.GetSize(); }
    XUIXAppointmentArray& GetQueryAppointments() { return m_arQueryApps; }

    // ---- Dates, view types, hours and resources ----
    void SetType(int nType, BOOL bRedraw = TRUE);
    void SetDate(const COleDateTime& date, BOOL bRedraw = TRUE);
    void SetDateInterval(const COleDateTime& dtStart, const COleDateTime& dtEnd, BOOL bRedraw = TRUE);
    UINT GetCurrentResourceID() const;
    BOOL SetCurrentResourceID(UINT nResourceID, BOOL bRedraw = TRUE);
    int GetFirstWorkingHour(BOOL bDefault = FALSE) const;
    int GetFirstWorkingMinute(BOOL bDefault = FALSE) const;
    int GetLastWorkingHour(BOOL bDefault = FALSE) const;
    int GetLastWorkingMinute(BOOL bDefault = FALSE) const;
    int GetFirstViewHour() const;
    int GetFirstViewMinute() const;
    int GetLastViewHour() const;
    int GetLastViewMinute() const;
    // The first selectable time of a date's day: the first view hour and minute, the minute rounded down to a row.
    COleDateTime GetFirstSelectableTime(const COleDateTime& date) const;
    // pCalendar NULL: the linked calendar. Nothing while that calendar has no window.
    void UpdateCalendar(CUIXCalendar* pCalendar = NULL);
    void UpdateCalendarSelection(CUIXCalendar* pCalendar = NULL);
    void UpdateCalendarMarks(CUIXCalendar* pCalendar = NULL);

    // Forwards to the current view.
    COleDateTime GetDate() const;
    COleDateTime GetDateStart() const;
    COleDateTime GetDateEnd() const;
    COleDateTime GetSelectionStart() const;
    COleDateTime GetSelectionEnd() const;
    BOOL IsCompressWeekend() const;

    // ---- Options ----
    BOOL IsReadOnly() const { return m_bReadOnly; }
    void SetReadOnly(BOOL bReadOnly) { m_bReadOnly = bReadOnly; }
    BOOL IsScrollBar() const { return m_bScrollBar; }
    void SetScrollBar(BOOL bOn) { m_bScrollBar = bOn; }
    BOOL IsHeaderScrollBar() const { return m_bHeaderScrollBar; }
    void SetHeaderScrollBar(BOOL bOn) { m_bHeaderScrollBar = bOn; }
    // Hours in the form hour.minutes (9.30 is 9:30).
    void SetWorkingHours(double dblFirst, double dblLast)
    {
        m_dblFirstWorkingHour = dblFirst;
        m_dblLastWorkingHour = dblLast;
    }
    // The shown and the printed hours: a range that ends before it starts or leaves the day is refused (FALSE,
    // nothing changes), as it would leave the grids without a row.
    BOOL SetViewHours(double dblFirst, double dblLast)
    {
        if (!IsHourRange(dblFirst, dblLast))
            return FALSE;
        m_dblFirstViewHour = dblFirst;
        m_dblLastViewHour = dblLast;
        return TRUE;
    }
    BOOL SetPrintHours(double dblFirst, double dblLast)
    {
        if (!IsHourRange(dblFirst, dblLast))
            return FALSE;
        m_dblFirstPrintHour = dblFirst;
        m_dblLastPrintHour = dblLast;
        return TRUE;
    }
    static BOOL IsHourRange(double dblFirst, double dblLast)
    {
        return dblFirst >= 0.0 && dblFirst <= dblLast && dblLast < 24.0;
    }
    // The shown hours as set, before the working hours widen them (the day views' grid).
    double GetShownHourFirst() const { return m_dblFirstViewHour; }
    double GetShownHourLast() const { return m_dblLastViewHour; }
    double GetFirstPrintHour() const { return m_dblFirstPrintHour; }
    double GetLastPrintHour() const { return m_dblLastPrintHour; }
    int GetWorkWeekDays() const { return m_nWorkWeekDays; }
    void SetWorkWeekDays(int nDays) { m_nWorkWeekDays = nDays; }
    int GetTimeScale() const { return m_TimeScale; }
    void SetTimeScale(int nScale) { m_TimeScale = nScale; }
    CUIXCalendar* GetCalendar() const { return m_pWndCalendar; }
    // Links a month calendar (NULL: unlinks the linked one): the calendar follows the planner's dates, forwards
    // its keys and takes the planner's data dropped on its days.
    void SetCalendar(CUIXCalendar* pCalendar);
    BOOL IsShowToolTip() const { return m_bShowToolTip; }
    void SetShowToolTip(BOOL bShow) { m_bShowToolTip = bShow; }
    BOOL IsToolTipAlways() const { return m_bToolTipAlways; }
    void SetToolTipAlways(BOOL bAlways) { m_bToolTipAlways = bAlways; }
    // The visual manager's planner flags while the own-flags option is off, else the planner's own.
    DWORD GetDrawFlags() const;
    BOOL IsUseDefaultDrawFlags() const { return m_bUseDefaultDrawFlags; }
    void SetDrawFlags(DWORD dwFlags)
    {
        m_dwDrawFlags = dwFlags;
        m_bUseDefaultDrawFlags = FALSE;
    }
    void SetUseDefaultDrawFlags(BOOL bUse) { m_bUseDefaultDrawFlags = bUse; }
    BOOL IsNoWeekTypeSwitch() const { return m_bNoWeekTypeSwitch; }
    void SetNoWeekTypeSwitch(BOOL bNoSwitch) { m_bNoWeekTypeSwitch = bNoSwitch; }
    BOOL IsDefaultMultiStorage() const { return m_bDefaultMultiStorage; }
    void SetDefaultMultiStorage(BOOL bMulti) { m_bDefaultMultiStorage = bMulti; }
    BOOL IsDragDrop() const { return m_bDragDrop; }
    // The data object offers planner data.
    BOOL IsPlannerDataAvailable(COleDataObject* pDataObject);
    // From a mouse move while the mouse is held: drags the selected appointments once the mouse has left the
    // drag rectangle around its press.
    void StartDragDrop();
    void StopDragDrop();
    BOOL IsDragThresholdPassed() const;
    DROPEFFECT GetDragEffect() const { return m_DropEffect; }
    BOOL IsCaptured() const { return m_bCaptured; }
    // The mouse is held for the current view's selection drag or resize.
    void StartMouseCapture();
    void StopMouseCapture();

    // The colour the views fill their working area with; CLR_DEFAULT leaves the look's own.
    COLORREF GetBackgroundColor() const { return m_clrBackground; }
    void SetBackgroundColor(COLORREF clr) { m_clrBackground = clr; }
    // How the base look fills working and other time: 0 and 1 a dithered pattern of the background colour,
    // other values solid fills.
    int GetFillStyle() const { return m_nFillStyle; }
    void SetFillStyle(int nStyle) { m_nFillStyle = nStyle; }

    // Accessibility: the control is one static text named after its view, whose value is the selected
    // interval; every other child id stands for the first selected appointment.
    virtual HRESULT get_accChildCount(long* pcountChildren) override;
    virtual HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    virtual HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    virtual HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    virtual HRESULT get_accDescription(VARIANT varChild, BSTR* pszDescription) override;
    virtual HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    virtual HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    virtual HRESULT get_accHelp(VARIANT varChild, BSTR* pszHelp) override;
    virtual HRESULT get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut) override;
    virtual HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                                VARIANT varChild) override;
    virtual HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    virtual HRESULT put_accName(VARIANT varChild, BSTR szName) override;
    virtual HRESULT put_accValue(VARIANT varChild, BSTR szValue) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    BOOL EnsurePaintBitmap(const CSize& size);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnTimeChange();
    afx_msg void OnCancelMode();
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg BOOL OnNeedToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    static void MoveToTarget(XUIXAppointmentArray& arApps, int nType, const COleDateTime& date);
    // Hands each read appointment to file(pApp), in order; when one raises an exception, those not yet handed
    // are deleted before it goes on.
    template <class File>
    static void HandEach(XUIXAppointmentArray& arApps, File file)
    {
        INT_PTR i = 0;
        try {
            for (; i < arApps.GetSize(); i++)
                file(arApps[i]);
        } catch (...) {
            for (i++; i < arApps.GetSize(); i++)
                delete arApps[i];
            throw;
        }
    }
    // The library's message box for an operation that an exception ended.
    static void ShowInternalError();
    void RunDragLoop(COleDataSource* pSource);
    BOOL BeginDrop();
    void EndDrop(BOOL bResult);
    BOOL EndDropByException(BOOL bNotify);
    BOOL ReadDropData(COleDataObject* pDataObject, int nType, const COleDateTime& date, XUIXAppointmentArray& arApps);
    void TakeOutMovedSelection(DROPEFFECT dropEffect, BOOL bAnyResource, UINT nResource);
    void AddDropped(CUIXAppointment* pApp, BOOL bSilent, BOOL bOccurrence);
    BOOL DropAtPoint(COleDataObject* pDataObject, DROPEFFECT dropEffect, const CPoint& point);
    BOOL DropOnDay(COleDataObject* pDataObject, DROPEFFECT dropEffect, const COleDateTime& date);
    // The in-place edit of an appointment while it is open, else NULL.
    CWnd* GetInPlaceEdit() const;
    BOOL PutSelectionOnClipboard();
    BOOL PasteFromClipboard(const COleDateTime& date);
    // The parent when it is a planner host view, else NULL.
    CUIXPlannerManagerView* GetHostView() const;
    BOOL IsWeekOrMonth() const;
    void NotifyIfDateChanged(const COleDateTime& dtBefore);
    BOOL OnCaptionClick(int nHit, const CPoint& point);
    void SelectNextAppointment();
    // Where a context menu asked for from the keyboard opens, in client coordinates; all zero for nowhere.
    CRect GetKeyboardMenuRect() const;
    void SetUpToolTip();
    // Switches drawing off or on while several things change; only with a window.
    void SetRedraw(BOOL bRedraw);
    void RedrawNow();
    BOOL IsDayType(int nType) const;
    // The current view's selection carried onto its view date: same time of day, length and direction; back to
    // the first selectable time when it leaves the shown interval.
    void CarrySelection(COleDateTime& dtSel1, COleDateTime& dtSel2) const;
    // After appointments came or went: a full layout (the all-day area may change) or a new placement, then a
    // repaint; only with a window.
    void ShowChangedAppointments(BOOL bFullLayout);
    // Whether an appointment needs the full layout of a day-type view when it comes or goes.
    BOOL IsLongInDayType(const CUIXAppointment* pApp) const;
    CUIXAppointmentBaseMultiStorage* GetMultiStorage() const;
    // The master of an occurrence's series in the occurrence's own resource; NULL when it has none.
    CUIXAppointment* FindSeriesMaster(const CUIXAppointment& occurrence) const;
    // The hours in effect: the resource's working time when it has a sound one, else the planner's.
    double GetWorkingHourValue(BOOL bFirst, BOOL bDefault) const;

    BOOL m_bReadOnly;
    CUIXScrollBar m_wndScrollHeader;
    CUIXScrollBar m_wndScrollVert;
    BOOL m_bScrollBar;
    BOOL m_bHeaderScrollBar;
    double m_dblFirstWorkingHour;
    double m_dblLastWorkingHour;
    double m_dblFirstViewHour;
    double m_dblLastViewHour;
    double m_dblFirstPrintHour;
    double m_dblLastPrintHour;
    int m_nWorkWeekDays;
    int m_Type;
    int m_nChangeOperation;
    XUIXAppointmentArray m_arQueryApps;
    XUIXAppointmentList m_lsSelectedApps;
    int m_TimeScale;
    CImageList m_ImagesUpDown;
    CSize m_sizeUpDownImage;
    CUIXPlannerView* m_pViews[UIX_PLANNER_TYPE_COUNT];
    CUIXPlannerView* m_pCurrentView;
    CUIXPlannerDropTarget m_DropTarget;
    CUIXPlannerDropSource m_DropSource;
    BOOL m_bCaptured;
    CWnd* m_pWndPrevCapture;
    CPoint m_ptCaptureStart;
    CPoint m_ptCaptureCurrent;
    BOOL m_bDragDrop;
    DROPEFFECT m_DropEffect;
    // The memory bitmap that OnDraw paints into, and its size.
    CBitmap m_bmpPaint;
    CSize m_sizePaint;
    COleDateTime m_dtDrop;
    BOOL m_bDropRefused;
    BOOL m_bNotifyParent;
    CWnd* m_pWndNotify;
    COleDateTime m_dtCalendarFirst;
    COleDateTime m_dtCalendarLast;
    CUIXAppointmentBaseStorage* m_pAppsStorage;
    BOOL m_bMultiStorage;
    CUIXPlannerClockIcons* m_pClockIcons;
    CUIXPlannerPrint* m_pPrinter;
    CUIXCalendar* m_pWndCalendar;
    CToolTipCtrl* m_pToolTip;
    int m_nToolTipCount;
    BOOL m_bShowToolTip;
    BOOL m_bToolTipAlways;
    BOOL m_bUseDefaultDrawFlags;
    DWORD m_dwDrawFlags;
    BOOL m_bNoWeekTypeSwitch;
    BOOL m_bDefaultMultiStorage;
    COLORREF m_clrBackground;
    int m_nFillStyle;

    static UINT m_ClipboardFormat;
    static int m_nFirstDayOfWeek;
    static CImageList m_AppointmentImages;
    static int m_nAppointmentImageWidth;
    static int m_nAppointmentImageHeight;
};

extern const LPCTSTR g_uixPlannerClipboardFormatName;
