// One entry of the planner: an interval of time with a description, three colours, image indexes, an all-day
// flag, a resource and, for a recurring appointment, its series (a master owns a CUIXRecurrence; an occurrence
// is a temporary copy of its master for one day of the series). Beside its stored fields it carries what the
// views and printouts attach while they lay it out, and its in-place edit window while the user edits it.
//   CUIXAppointment
#pragma once
#include "UIXAppointmentDSExMap.h"
#include "UIXAppointmentPropertyList.h"

#include <afxdisp.h>
#include <afxwin.h>

#include <vector>

class CUIXAppointmentEdit;
class CUIXPlannerPrint;
class CUIXPlannerView;
class CUIXRecurrence;

class CUIXAppointment : public CObject
{
    DECLARE_SERIAL(CUIXAppointment)
public:
    // Ids of the appointment's own properties (GetProperties, SetProperties).
    enum
    {
        PROPERTY_START = 0,
        PROPERTY_FINISH = 1,
        PROPERTY_DESCRIPTION = 2,
        PROPERTY_BACKGROUND_COLOR = 3,
        PROPERTY_DURATION_COLOR = 4,
        PROPERTY_FOREGROUND_COLOR = 5,
        PROPERTY_IMAGES = 6,
        PROPERTY_ALLDAY = 7
    };

    CUIXAppointment();
    virtual ~CUIXAppointment();

    // Archive, in order: start, finish, description, all-day, the three colours, recurring; when recurring the
    // recurrence id, the occurrence date, the occurrence flag, then the exception flag (occurrence) or the
    // recurrence object (master); the resource id; the image indexes (a count, then 32 bits each). Numbers
    // and flags are 32 bits, dates a 32-bit status and a double.
    virtual void Serialize(CArchive& ar) override;

    virtual CString GetDescription() const { return m_strDescription; }
    // The time of day ("start-finish") unless all-day, then the description (at most 256 characters).
    virtual CString GetToolTip() const;
    virtual BOOL CanCopy() const { return TRUE; }
    // Ends in-place editing: the typed text becomes the description unless cancelled. FALSE when not editing.
    virtual BOOL StopEdit(BOOL bCancel);
    // Fills the list with properties 0 to 7; applies those that a list holds.
    virtual void GetProperties(CUIXAppointmentPropertyList& rList) const;
    virtual void SetProperties(const CUIXAppointmentPropertyList& rList);
    // Opens the in-place edit over the edit rectangle of a selected appointment; FALSE when the window is
    // NULL, the appointment is not selected or an edit is open.
    virtual BOOL StartEdit(CWnd* pWndParent);
    virtual CUIXAppointmentEdit* CreateEdit(CWnd* pWndParent);
    virtual void DestroyEdit();
    virtual CString GetAccName() const;
    // The interval, the subject and whether the appointment is an occurrence or an exception.
    virtual CString GetAccValue() const;
    virtual CString GetAccDescription() const;

    // Sets both ends; an all-day appointment keeps whole days. Nothing happens (the time texts stay) when
    // neither end changes.
    void SetInterval(const COleDateTime& dtStart, const COleDateTime& dtFinish);
    // Setting the flag moves both ends to the midnights of their days; clearing it leaves them.
    void SetAllDay(BOOL bAllDay);
    void SetDescription(const CString& strDescription);
    void SetSelected(BOOL bSelected) { m_bSelected = bSelected; }

    const COleDateTime& GetStart() const { return m_dtStart; }
    const COleDateTime& GetFinish() const { return m_dtFinish; }
    BOOL IsAllDay() const { return m_bAllDay; }
    BOOL IsSelected() const { return m_bSelected; }
    // Finish minus start, one day more when all-day.
    COleDateTimeSpan GetDuration() const;
    // The finish lies at least one day after the start.
    BOOL IsMultiDay() const;

    COLORREF GetBackgroundColor() const { return m_clrBackground; }
    void SetBackgroundColor(COLORREF clr) { m_clrBackground = clr; }
    COLORREF GetDurationColor() const { return m_clrDuration; }
    void SetDurationColor(COLORREF clr) { m_clrDuration = clr; }
    COLORREF GetForegroundColor() const { return m_clrForeground; }
    void SetForegroundColor(COLORREF clr) { m_clrForeground = clr; }
    const CList<int, int>& GetImageList() const { return m_lstImages; }
    void SetImageList(const CList<int, int>& lstImages);

    DWORD GetResourceID() const { return m_dwResourceID; }
    void SetResourceID(DWORD dwResourceID) { m_dwResourceID = dwResourceID; }

    // The time texts of tooltips: start and finish as the planner shows a time of day, in lower case. A change
    // of the interval has them rebuilt when they are next read: a query or a load makes thousands of
    // appointments whose texts nobody reads, and every text costs several reads of the locale.
    const CString& GetStartTimeText() const;
    const CString& GetFinishTimeText() const;
    void UpdateTimeTexts();

    // The printout that prints the appointment; not owned.
    CUIXPlannerPrint* GetPrintout() const { return m_pPrintout; }
    void SetPrintout(CUIXPlannerPrint* pPrintout) { m_pPrintout = pPrintout; }

    // Layout. A view resets the appointment, records its rectangle in each day cell it touches (days laid out
    // side by side in one row share a part), marks what is shown and paints; a printout does the same with the
    // print parts. An appointment within one day, or one recorded without a date, has a single rectangle.
    // Every query by date reads the part holding the date when there are parts and the date is not the empty
    // date, and the single rectangle or flag otherwise.
    void ResetDraw();
    void SetDrawRect(const CRect& rect, const COleDateTime& date);
    void ResetPrint();
    void SetPrintRect(const CRect& rect, const COleDateTime& date);
    CRect GetDrawRect(const COleDateTime& date = COleDateTime()) const;
    CRect GetPrintRect(const COleDateTime& date = COleDateTime()) const;
    // Where the in-place edit opens.
    CRect GetEditRect(const COleDateTime& date = COleDateTime()) const;
    CRect GetTextRect(const COleDateTime& date = COleDateTime()) const;
    BOOL IsDrawVisible(const COleDateTime& date = COleDateTime()) const;
    BOOL IsPrintVisible(const COleDateTime& date = COleDateTime()) const;
    // With parts and a date, only the part holding the date changes (none when no part holds it).
    void SetDrawVisible(BOOL bVisible, const COleDateTime& date = COleDateTime());
    void SetPrintVisible(BOOL bVisible, const COleDateTime& date = COleDateTime());
    BOOL IsTextTruncated(const COleDateTime& date = COleDateTime()) const;
    BOOL PtInDrawRect(const CPoint& point) const;
    BOOL PtInTextRect(const CPoint& point) const;
    // The edit rectangle becomes that of the shown part under the point, when there is one.
    void UpdateEditRect(const CPoint& point);
    // The first (or last) shown part's rectangle, else the single one while it is shown.
    CRect GetVisibleRect(BOOL bFirst) const;
    // Keeps a tooltip area off the resize edges: left and right of a long appointment, else top and bottom
    // in a vertical view.
    void AdjustToolTipRect(CRect& rect, BOOL bVertical) const;
    const CUIXAppointmentDSExMap& GetDrawParts() const { return m_dsDraw; }
    // Off: each date recorded gets a part of its own, even beside an equal one of the day before (until the next
    // ResetDraw).
    void SetDrawMerge(BOOL bMerge) { m_dsDraw.SetMerge(bMerge); }
    const CUIXAppointmentDSMap& GetPrintParts() const { return m_dsPrint; }

    // Painting: the view's (or the printout's) DrawAppointment is called back for each shown part.
    void OnDraw(CDC* pDC, CUIXPlannerView* pView, const COleDateTime& date);
    void OnDrawAll(CDC* pDC, CUIXPlannerView* pView);
    void OnPrint(CDC* pDC);
    // The part code of the point, HIT_* below.
    int HitTest(const CPoint& point) const;

    enum
    {
        HIT_NONE = 0,
        HIT_BODY = 1,
        HIT_BODY_BEFORE_TEXT = 2,
        HIT_TOP = 3,
        HIT_BOTTOM = 4,
        HIT_START = 5,
        HIT_FINISH = 6
    };
    CUIXAppointmentEdit* GetEdit() const { return m_pEdit; }

    // Recurrence: a master (recurring, owns its recurrence) or an occurrence (recurring, an occurrence of the
    // master with the same recurrence id, for one date of the series).
    BOOL IsRecurring() const { return m_bRecurring; }
    BOOL IsOccurrence() const { return m_bOccurrence; }
    BOOL IsException() const { return m_bException; }
    // Marks an occurrence whose properties differ from its series.
    void SetException(BOOL bException) { m_bException = bException; }
    DWORD GetRecurrenceID() const { return m_dwRecurrenceID; }
    void SetRecurrenceID(DWORD dwRecurrenceID) { m_dwRecurrenceID = dwRecurrenceID; }
    const COleDateTime& GetOccurrenceDate() const { return m_dtOccurrence; }
    CUIXRecurrence* GetRecurrence() const { return m_pRecurrence; }

    // Makes the appointment the master of the series and takes the recurrence over (NULL: no series).
    void SetRecurrence(CUIXRecurrence* pRecurrence);
    // Moves a master onto the first day and the times of its rule.
    void ApplyRecurrenceRule();
    void RemoveRecurrence();
    // The occurrence of the master's series for the date, a new object of the master's class that the caller
    // owns; NULL for no master, an occurrence, or a master that no storage has filed (recurrence id 0).
    static CUIXAppointment* CreateOccurrence(const CUIXAppointment* pMaster, const COleDateTime& date);
    // The start and finish that CreateOccurrence gives the occurrence of the date, without making it: the
    // date's day at the master's time of day, lasting as long as the master (whole days when it is all-day).
    // FALSE, when CreateOccurrence answers NULL for the master.
    static BOOL GetOccurrenceInterval(const CUIXAppointment* pMaster, const COleDateTime& date,
                                      COleDateTime& dtStart, COleDateTime& dtFinish);

protected:
    // The defaults that loading sets again; the stored fields and the time texts are left for the load.
    void ResetForLoad();
    // Takes over the other appointment's properties 0 to 7 (interval, description, colours, images, all-day).
    void CopyOwnProperties(const CUIXAppointment& other);
    // Records a rectangle in a set of parts, or in the single rectangle (SetDrawRect, SetPrintRect).
    void SetPartRect(CUIXAppointmentDSMap& map, CRect& rectSingle, const CRect& rect, const COleDateTime& date);
    // The view part holding the date, or NULL when the single rectangle and flags apply.
    CUIXAppointmentDrawStructEx* FindDrawPart(const COleDateTime& date) const;
    const CUIXAppointmentDrawStruct* FindPrintPart(const COleDateTime& date) const;
    // The hit code of the point in a rectangle whose left edge is the edit rectangle's.
    int HitTestPart(const CPoint& point, const CRect& rect, const CRect& rectEdit, const CRect& rectText,
                    int nBorder, BOOL bEdgesExclusive) const;
    // Rebuilds the time texts when the interval changed since they were built.
    void BuildTimeTexts() const;
    void LoadRecurrenceFields(CArchive& ar);

    COleDateTime m_dtStart;
    COleDateTime m_dtFinish;
    CString m_strDescription;
    CList<int, int> m_lstImages;
    COLORREF m_clrBackground;
    COLORREF m_clrDuration;
    COLORREF m_clrForeground;
    BOOL m_bSelected;
    BOOL m_bAllDay;

    // Drawing state: the single rectangles and flags of an appointment laid out in one piece.
    CRect m_rectDraw;
    CRect m_rectPrint;
    CRect m_rectEdit;
    CRect m_rectText;
    BOOL m_bDrawVisible;
    BOOL m_bPrintVisible;
    BOOL m_bTextTruncated;

    CUIXAppointmentEdit* m_pEdit;
    BOOL m_bRecurring;
    DWORD m_dwRecurrenceID;
    BOOL m_bOccurrence;
    COleDateTime m_dtOccurrence;
    BOOL m_bException;
    CUIXRecurrence* m_pRecurrence;
    CUIXPlannerPrint* m_pPrintout;
    DWORD m_dwResourceID;
    CUIXAppointmentDSExMap m_dsDraw;
    CUIXAppointmentDSMap m_dsPrint;
    mutable CString m_strStartTime;
    mutable CString m_strFinishTime;
    mutable BOOL m_bTimeTextsStale;
};

typedef CArray<CUIXAppointment*, CUIXAppointment*> XUIXAppointmentArray;

// The times of one appointment or occurrence that a query found, without the appointment itself: what marking
// the busy days of a calendar needs.
struct XUIXAppointmentTimes
{
    COleDateTime m_dtStart;
    COleDateTime m_dtFinish;
    BOOL m_bAllDay;
};
typedef std::vector<XUIXAppointmentTimes> XUIXAppointmentTimesArray;
