/*
 * Holds one planner entry: its interval, text, colours, images and place in a recurring series,
 * plus the rectangles a view or printout lays it out in. Layout calls store either a single
 * rectangle or one part per day, and painting, hit testing and tooltips then read whichever is
 * there. Painting also writes back the edit and text rectangles that hit testing and the in-place
 * edit use, so layout and painting come before both. A series master owns its recurrence object,
 * while occurrences are separate objects computed from the master for a date. Time texts are
 * cached behind a stale flag that each change of the interval must raise.
 */
#include "UIXAppointment.h"

#include <afxpriv.h>

#include "UIXAppointmentEdit.h"
#include "UIXPlannerPrint.h"
#include "UIXAppointmentProperty.h"
#include "UIXAppointmentPropertyImages.h"
#include "UIXPlannerArchive.h"
#include "UIXPlannerDates.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXPlannerView.h"
#include "UIXRecurrence.h"
#include "UIXRecurrenceBaseRule.h"
#include "UIXWorkspace.h"

// The runtime class registered here also serves CreateOccurrence, which makes new objects through
// CreateObject. A derived class needs its own such macro: without one its runtime class is this
// one, and its occurrences would be plain appointments.
IMPLEMENT_SERIAL(CUIXAppointment, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

// Tooltips show at most this much of a description.
const int kToolTipDescriptionLength = 256;
// Workspaces whose data version is at most this stored no resource id.
const int kLastVersionWithoutResource = 0x9FFFF;
// The child id of the in-place edit.
const UINT kEditId = 2;
// Pixels of a resize edge beyond its first, and what a tooltip area keeps off the edges.
const int kEdgeWidth = 4;

// A property of the value kind under the id, or NULL.
const CUIXAppointmentProperty* ValueProperty(const CUIXAppointmentPropertyList& rList, DWORD dwID)
{
    return DYNAMIC_DOWNCAST(CUIXAppointmentProperty, rList.Get(dwID));
}

// Tells the loading code whether the archive holds a resource id. Storing writes one
// unconditionally, so without a workspace the id is expected. With one, its data version decides:
// 0x9FFFF skips the field, 0xA0000 reads it. The workspace must therefore know its data version
// before its appointments are loaded, or the fields after the id are read from the wrong place.
BOOL ReadsResourceID()
{
    const CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance();
    return pWorkspace == NULL || pWorkspace->GetDataVersion() > kLastVersionWithoutResource;
}

} // namespace

// The 10 is the block size by which the image list allocates its nodes, not a count of images. The
// stale flag starts FALSE, so the time texts of a new appointment stay empty until something sets
// its interval.
CUIXAppointment::CUIXAppointment()
    : m_lstImages(10), m_clrBackground(CLR_DEFAULT), m_clrDuration(CLR_DEFAULT), m_clrForeground(CLR_DEFAULT),
      m_bSelected(FALSE), m_bAllDay(FALSE), m_rectDraw(0, 0, 0, 0), m_rectPrint(0, 0, 0, 0),
      m_rectEdit(0, 0, 0, 0), m_rectText(0, 0, 0, 0), m_bDrawVisible(TRUE), m_bPrintVisible(TRUE),
      m_bTextTruncated(FALSE), m_pEdit(NULL), m_bRecurring(FALSE), m_dwRecurrenceID(0), m_bOccurrence(FALSE),
      m_bException(FALSE), m_pRecurrence(NULL), m_pPrintout(NULL), m_dwResourceID(0),
      m_bTimeTextsStale(FALSE)
{
}

CUIXAppointment::~CUIXAppointment()
{
    // The edit was constructed with a pointer to this appointment, so it has to go while the
    // appointment is still whole.
    DestroyEdit();
    // Occurrences made by CreateOccurrence or read from an archive hold NULL here, so the delete
    // does nothing for them.
    delete m_pRecurrence;
}

/////////////////////////////////////////////////////////////////////////////
// Archive

void CUIXAppointment::Serialize(CArchive& ar)
{
    // The fields carry no tags, so the loading half must read them in exactly this order and with
    // the same widths. BOOL, int and colour values pass through LONG or DWORD to keep the stored
    // size fixed.
    if (ar.IsStoring()) {
        ar << m_dtStart << m_dtFinish << m_strDescription << (LONG)m_bAllDay;
        ar << (DWORD)m_clrBackground << (DWORD)m_clrDuration << (DWORD)m_clrForeground << (LONG)m_bRecurring;
        if (m_bRecurring) {
            ar << m_dwRecurrenceID << m_dtOccurrence << (LONG)m_bOccurrence;
            // An occurrence stores its exception flag where a master stores the series object. The
            // flag written just before tells the loader which of the two follows.
            if (m_bOccurrence)
                ar << (LONG)m_bException;
            else
                ar.WriteObject(m_pRecurrence);
        }
        ar << m_dwResourceID;
        ar.WriteCount(m_lstImages.GetCount());
        for (POSITION pos = m_lstImages.GetHeadPosition(); pos != NULL;)
            ar << (LONG)m_lstImages.GetNext(pos);
        return;
    }

    // Loading can run on an appointment already in use. The image loop below appends and SetAllDay
    // acts only on a change, so both rely on the state being cleared first.
    ResetForLoad();
    LONG bAllDay = FALSE;
    ar >> m_dtStart >> m_dtFinish >> m_strDescription >> bAllDay;
    // The flag was cleared by ResetForLoad, so a stored TRUE counts as a change here and cuts the
    // dates just read down to whole days.
    SetAllDay(bAllDay);
    DWORD clrBackground = CLR_DEFAULT;
    DWORD clrDuration = CLR_DEFAULT;
    DWORD clrForeground = CLR_DEFAULT;
    ar >> clrBackground >> clrDuration >> clrForeground;
    m_clrBackground = clrBackground;
    m_clrDuration = clrDuration;
    m_clrForeground = clrForeground;
    LoadRecurrenceFields(ar);
    if (ReadsResourceID())
        ar >> m_dwResourceID;
    // The dates were read straight into the fields, past SetInterval, so the cached texts have to
    // be marked by hand.
    m_bTimeTextsStale = TRUE;
    DWORD_PTR nImages = ar.ReadCount();
    for (DWORD_PTR i = 0; i < nImages; i++) {
        LONG nImage = 0;
        ar >> nImage;
        m_lstImages.AddTail((int)nImage);
    }
}

// The recurrence fields take effect only once read whole: a load that fails leaves a plain appointment.
void CUIXAppointment::LoadRecurrenceFields(CArchive& ar)
{
    // Everything is read into locals because an archive read can throw. Were m_bRecurring set
    // earlier, a failure halfway would leave an appointment that claims to recur without the data
    // for it.
    LONG bRecurring = FALSE;
    ar >> bRecurring;
    if (!bRecurring)
        return;
    DWORD dwRecurrenceID = 0;
    COleDateTime dtOccurrence;
    LONG bOccurrence = FALSE;
    ar >> dwRecurrenceID >> dtOccurrence >> bOccurrence;
    // For a master, the id and occurrence date read above are dropped and the series object
    // follows in the archive. Attaching it also replaces the start and finish already loaded by
    // those of its rule, if it has one.
    if (bOccurrence) {
        LONG bException = FALSE;
        ar >> bException;
        m_bRecurring = TRUE;
        m_dwRecurrenceID = dwRecurrenceID;
        m_dtOccurrence = dtOccurrence;
        m_bOccurrence = TRUE;
        m_bException = bException != FALSE;
        return;
    }
    // Attaching the series clears the id: a storage gives the master a new one when it files it.
    SetRecurrence((CUIXRecurrence*)UIXReadOwnedObject(ar, RUNTIME_CLASS(CUIXRecurrence)));
}

void CUIXAppointment::ResetForLoad()
{
    // An edit window or a series held before the load belongs to this appointment: it goes with the old state.
    DestroyEdit();
    // This has to run while m_bOccurrence still has its old value, since that decides whether the
    // recurrence object is deleted.
    RemoveRecurrence();
    m_bAllDay = FALSE;
    m_bSelected = FALSE;
    m_dwResourceID = 0;
    m_pPrintout = NULL;
    m_lstImages.RemoveAll();
    m_rectDraw.SetRectEmpty();
    m_rectPrint.SetRectEmpty();
    m_rectEdit.SetRectEmpty();
    m_rectText.SetRectEmpty();
    // Visibility is TRUE here, as in a new appointment, whereas ResetDraw and ResetPrint turn it
    // off until a layout turns it on again.
    m_bDrawVisible = TRUE;
    m_bPrintVisible = TRUE;
    m_bTextTruncated = FALSE;
    m_dsDraw.RemoveAll();
    m_dsDraw.SetMerge(TRUE);
    m_dsPrint.RemoveAll();
}

/////////////////////////////////////////////////////////////////////////////
// Interval and texts

void CUIXAppointment::SetInterval(const COleDateTime& dtStart, const COleDateTime& dtFinish)
{
    // Returning early when nothing changes keeps the cached time texts valid.
    if (dtStart == m_dtStart && dtFinish == m_dtFinish)
        return;
    m_dtStart = dtStart;
    m_dtFinish = dtFinish;
    // An all-day appointment keeps only whole dates, whatever the caller passes: 5 May 14:00 to 6
    // May 09:00 is stored as 5 May to 6 May. The finish date is the last day included, which
    // GetDuration allows for.
    if (m_bAllDay) {
        m_dtStart = UIXDateOnly(m_dtStart);
        m_dtFinish = UIXDateOnly(m_dtFinish);
    }
    m_bTimeTextsStale = TRUE;
}

void CUIXAppointment::SetAllDay(BOOL bAllDay)
{
    // Normalised to 0 or 1 so that another nonzero value does not look like a change against a
    // stored TRUE.
    bAllDay = bAllDay != FALSE;
    if (bAllDay == m_bAllDay)
        return;
    // The flag is set before SetInterval so that the interval is handled as all-day. The times of
    // day are lost in this step: turning the flag off later leaves both dates at midnight.
    m_bAllDay = bAllDay;
    if (m_bAllDay)
        SetInterval(UIXDateOnly(m_dtStart), UIXDateOnly(m_dtFinish));
}

void CUIXAppointment::SetDescription(const CString& strDescription)
{
    if (strDescription != m_strDescription)
        m_strDescription = strDescription;
}

void CUIXAppointment::SetImageList(const CList<int, int>& lstImages)
{
    CUIXAppointmentPropertyImages::CopyImageList(m_lstImages, lstImages);
}

// For an all-day appointment the finish is the last day itself, so one day is added: 5 May to 5
// May lasts one day and 5 May to 7 May three. A timed appointment lasts simply finish minus start.
COleDateTimeSpan CUIXAppointment::GetDuration() const
{
    COleDateTimeSpan span = m_dtFinish - m_dtStart;
    if (m_bAllDay)
        span += COleDateTimeSpan(1, 0, 0, 0);
    return span;
}

// Measures length, not calendar days crossed: 23:00 to 22:00 the next day is about 0.96 and gives
// FALSE. An all-day appointment of one day has a difference of 0 and gives FALSE too, which is why
// the layout code tests m_bAllDay beside it.
BOOL CUIXAppointment::IsMultiDay() const
{
    return (double)(m_dtFinish - m_dtStart) >= 1.0;
}

// Rebuilds the texts at once even though the interval has not changed, where the getters rebuild
// only when the flag is raised.
void CUIXAppointment::UpdateTimeTexts()
{
    m_bTimeTextsStale = TRUE;
    BuildTimeTexts();
}

const CString& CUIXAppointment::GetStartTimeText() const
{
    BuildTimeTexts();
    return m_strStartTime;
}

const CString& CUIXAppointment::GetFinishTimeText() const
{
    BuildTimeTexts();
    return m_strFinishTime;
}

// Const because the getters call it; it touches nothing but the cached texts and their flag. Code
// that writes m_dtStart or m_dtFinish directly must raise the flag itself, or the getters go on
// returning the old times.
void CUIXAppointment::BuildTimeTexts() const
{
    if (!m_bTimeTextsStale)
        return;
    m_bTimeTextsStale = FALSE;
    m_strStartTime = FormatPlannerTime(m_dtStart, TIME_NOSECONDS, FALSE);
    m_strStartTime.MakeLower();
    m_strFinishTime = FormatPlannerTime(m_dtFinish, TIME_NOSECONDS, FALSE);
    m_strFinishTime.MakeLower();
}

CString CUIXAppointment::GetToolTip() const
{
    CString strText;
    // An all-day appointment shows no times, and one whose start equals its finish shows a single
    // time. The line break is added only when a time precedes the description, so the tip never
    // begins with an empty line.
    if (!m_bAllDay) {
        strText = GetStartTimeText();
        if (m_dtStart != m_dtFinish)
            strText += _T("-") + GetFinishTimeText();
    }
    if (!m_strDescription.IsEmpty()) {
        if (!strText.IsEmpty())
            strText += _T("\r\n");
        strText += m_strDescription.Left(kToolTipDescriptionLength);
    }
    return strText;
}

CString CUIXAppointment::GetAccName() const
{
    return _T("Appointment");
}

CString CUIXAppointment::GetAccValue() const
{
    CString strValue = CUIXPlannerView::GetDateInterval(m_dtStart, m_dtFinish) + _T(".");
    if (!m_strDescription.IsEmpty())
        strValue += _T(" Subject ") + m_strDescription + _T(".");
    // Only an occurrence is announced as recurring; the master of a series reads like a plain
    // appointment.
    if (m_bOccurrence) {
        strValue += _T(" Recurring appointment.");
        if (m_bException)
            strValue += _T(" Exception to recurring event.");
    }
    return strValue;
}

CString CUIXAppointment::GetAccDescription() const
{
    return CString();
}

/////////////////////////////////////////////////////////////////////////////
// Properties

void CUIXAppointment::GetProperties(CUIXAppointmentPropertyList& rList) const
{
    rList.RemoveAll();
    rList.Add(PROPERTY_START, new CUIXAppointmentProperty(m_dtStart));
    rList.Add(PROPERTY_FINISH, new CUIXAppointmentProperty(m_dtFinish));
    rList.Add(PROPERTY_DESCRIPTION, new CUIXAppointmentProperty(m_strDescription));
    rList.Add(PROPERTY_BACKGROUND_COLOR, new CUIXAppointmentProperty((DWORD)m_clrBackground));
    rList.Add(PROPERTY_DURATION_COLOR, new CUIXAppointmentProperty((DWORD)m_clrDuration));
    rList.Add(PROPERTY_FOREGROUND_COLOR, new CUIXAppointmentProperty((DWORD)m_clrForeground));
    rList.Add(PROPERTY_IMAGES, new CUIXAppointmentPropertyImages(m_lstImages));
    rList.Add(PROPERTY_ALLDAY, new CUIXAppointmentProperty(m_bAllDay));
}

// A property of another kind than its id expects counts as absent.
void CUIXAppointment::SetProperties(const CUIXAppointmentPropertyList& rList)
{
    // An empty list returns before the end of the method, so it does not turn an occurrence into
    // an exception.
    if (rList.GetCount() == 0)
        return;
    const CUIXAppointmentProperty* pStart = ValueProperty(rList, PROPERTY_START);
    const CUIXAppointmentProperty* pFinish = ValueProperty(rList, PROPERTY_FINISH);
    // The dates go in before the all-day flag, so that switching the flag on cuts down the new
    // dates rather than the old ones. They bypass SetInterval, which is why the stale flag is
    // raised further down.
    if (pStart != NULL)
        m_dtStart = pStart->AsDateTime();
    if (pFinish != NULL)
        m_dtFinish = pFinish->AsDateTime();
    if (const CUIXAppointmentProperty* pAllDay = ValueProperty(rList, PROPERTY_ALLDAY))
        SetAllDay(pAllDay->AsBOOL());
    if (pStart != NULL || pFinish != NULL)
        m_bTimeTextsStale = TRUE;
    if (const CUIXAppointmentProperty* pDescription = ValueProperty(rList, PROPERTY_DESCRIPTION))
        m_strDescription = pDescription->AsString();
    if (const CUIXAppointmentProperty* pBackground = ValueProperty(rList, PROPERTY_BACKGROUND_COLOR))
        m_clrBackground = pBackground->AsDWORD();
    if (const CUIXAppointmentProperty* pDuration = ValueProperty(rList, PROPERTY_DURATION_COLOR))
        m_clrDuration = pDuration->AsDWORD();
    if (const CUIXAppointmentProperty* pForeground = ValueProperty(rList, PROPERTY_FOREGROUND_COLOR))
        m_clrForeground = pForeground->AsDWORD();
    if (const CUIXAppointmentPropertyImages* pImages =
            DYNAMIC_DOWNCAST(CUIXAppointmentPropertyImages, rList.Get(PROPERTY_IMAGES)))
        pImages->GetImages(m_lstImages);
    // Each non-empty list marks an occurrence as an exception, even if its values equal the
    // present ones. CreateOccurrence avoids this by filling in the properties before it sets
    // m_bOccurrence.
    if (m_bOccurrence)
        m_bException = TRUE;
}

/////////////////////////////////////////////////////////////////////////////
// In-place edit

BOOL CUIXAppointment::StartEdit(CWnd* pWndParent)
{
    // Only a selected appointment can be edited, and only one edit can be open on it at a time.
    if (pWndParent == NULL || !m_bSelected || m_pEdit != NULL)
        return FALSE;
    CUIXAppointmentEdit* pEdit = CreateEdit(pWndParent);
    if (pEdit == NULL)
        return FALSE;
    // Our own CreateEdit has put the text in already; one that did not gets it now.
    AfxSetWindowText(pEdit->GetSafeHwnd(), m_strDescription);
    // The caret after the text, as a click at the end of the description puts it: what the user types adds to it.
    const int nLength = pEdit->GetWindowTextLength();
    pEdit->SetSel(nLength, nLength);
    return TRUE;
}

CUIXAppointmentEdit* CUIXAppointment::CreateEdit(CWnd* pWndParent)
{
    if (m_pEdit != NULL || pWndParent == NULL)
        return NULL;
    // An edit taller than a row of the planner wraps its text.
    DWORD dwStyle = ES_AUTOHSCROLL;
    // This is the single edit rectangle, which painting or UpdateEditRect has filled in. It is
    // read before the window exists because its height also decides between a one-line and a
    // wrapping edit.
    const CRect rectEdit = GetEditRect();
    if (CUIXPlannerManagerCtrl* pPlanner = DYNAMIC_DOWNCAST(CUIXPlannerManagerCtrl, pWndParent)) {
        const CUIXPlannerView* pView = pPlanner->GetCurrentView();
        if (pView != NULL && pView->GetRowHeight() < rectEdit.Height())
            dwStyle = ES_MULTILINE | ES_AUTOVSCROLL;
    }
    // Made hidden and given its font and text before it is shown and focused: nothing is laid out, painted or
    // caret-placed twice, and each of those is a round trip to the window server.
    CUIXAppointmentEdit* pEdit = new CUIXAppointmentEdit(this);
    // On failure m_pEdit has not been set yet, so deleting the object leaves nothing pointing at
    // it and a later attempt can start afresh.
    if (!pEdit->Create(dwStyle | WS_CHILD, rectEdit, pWndParent, kEditId)) {
        delete pEdit;
        return NULL;
    }
    pEdit->SetFont(CFont::FromHandle((HFONT)pWndParent->SendMessage(WM_GETFONT)), FALSE);
    pEdit->SetWindowText(m_strDescription);
    // Recorded before the window is shown and focused, so that messages sent during those calls
    // already find the edit in place.
    m_pEdit = pEdit;
    pEdit->ShowWindow(SW_SHOW);
    pEdit->SetFocus();
    return pEdit;
}

void CUIXAppointment::DestroyEdit()
{
    if (m_pEdit == NULL)
        return;
    // Forgotten first: the focus change of the destruction must find no edit to stop.
    CUIXAppointmentEdit* pEdit = m_pEdit;
    m_pEdit = NULL;
    pEdit->DestroyWindow();
    // The object is deleted here, so the edit class must not delete itself when its window is
    // destroyed.
    delete pEdit;
}

// Ends the edit, keeping its text unless bCancel is set. It returns TRUE whenever an edit was
// open, also when the change was cancelled or refused, so the result does not tell whether the
// description changed.
BOOL CUIXAppointment::StopEdit(BOOL bCancel)
{
    if (m_pEdit == NULL)
        return FALSE;
    CString strText;
    m_pEdit->GetWindowText(strText);
    // Fetched now because the edit, the only way to the parent, is gone once DestroyEdit has run.
    CWnd* pWndParent = m_pEdit->GetParent();
    const CString strOld = m_strDescription;
    if (!bCancel && strText != m_strDescription) {
        SetDescription(strText);
        // The old flag is kept because a refusal must restore it. An occurrence that was already
        // an exception stays one, and one that was not does not become one through a rejected
        // text.
        const BOOL bOldException = m_bException;
        if (m_bOccurrence)
            m_bException = TRUE;
        // The planner is asked after the new text and the exception flag are in place, so it sees
        // the appointment as it would become. With a parent of another kind nobody is asked and
        // the text stands.
        CUIXPlannerManagerCtrl* pPlanner = DYNAMIC_DOWNCAST(CUIXPlannerManagerCtrl, pWndParent);
        if (pPlanner != NULL && !pPlanner->UpdateAppointment(this, m_dtStart, FALSE, FALSE)) {
            // The owner refused the change.
            SetDescription(strOld);
            if (m_bOccurrence)
                m_bException = bOldException;
        }
    }
    DestroyEdit();
    if (pWndParent != NULL) {
        pWndParent->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        pWndParent->SetFocus();
    }
    return TRUE;
}

/////////////////////////////////////////////////////////////////////////////
// Recurrence

void CUIXAppointment::SetRecurrence(CUIXRecurrence* pRecurrence)
{
    RemoveRecurrence();
    if (pRecurrence == NULL)
        return;
    m_bRecurring = TRUE;
    m_pRecurrence = pRecurrence;
    m_pRecurrence->SetAppointment(this);
    // The recurrence id is still 0 at this point, and GetOccurrenceInterval refuses such a master,
    // so no occurrences can be made until the series has been given an id.
    ApplyRecurrenceRule();
}

// Brings the master's own interval in line with its rule. Occurrences and plain appointments are
// left alone, as is a series without a rule.
void CUIXAppointment::ApplyRecurrenceRule()
{
    if (!m_bRecurring || m_bOccurrence || m_pRecurrence == NULL)
        return;
    CUIXRecurrenceBaseRule* pRule = m_pRecurrence->GetRule();
    if (pRule == NULL)
        return;
    // The start is corrected before it is read, since the interval below is built on it.
    pRule->CorrectStart();
    // All-day has to be off before SetInterval, which would otherwise cut the times away. With a
    // rule starting on 5 May from 9:00 to 10:30, the master becomes 5 May 9:00 to 5 May 10:30.
    SetAllDay(FALSE);
    const COleDateTime dtDay = pRule->GetDateStart();
    SetInterval(dtDay + pRule->GetTimeStart(), dtDay + pRule->GetTimeFinish());
}

void CUIXAppointment::RemoveRecurrence()
{
    // An occurrence does not own a series, so nothing is deleted for it. The test must stay ahead
    // of the line that clears m_bOccurrence.
    if (!m_bOccurrence)
        delete m_pRecurrence;
    m_pRecurrence = NULL;
    m_bRecurring = FALSE;
    m_dwRecurrenceID = 0;
    m_bOccurrence = FALSE;
    m_dtOccurrence = COleDateTime();
    m_bException = FALSE;
}

// What SetProperties would take over from the other appointment's GetProperties.
void CUIXAppointment::CopyOwnProperties(const CUIXAppointment& other)
{
    m_dtStart = other.m_dtStart;
    m_dtFinish = other.m_dtFinish;
    m_bAllDay = other.m_bAllDay;
    m_strDescription = other.m_strDescription;
    m_clrBackground = other.m_clrBackground;
    m_clrDuration = other.m_clrDuration;
    m_clrForeground = other.m_clrForeground;
    SetImageList(other.m_lstImages);
    m_bTimeTextsStale = TRUE;
}

// Returns a new object that nothing here keeps hold of, or NULL if the master cannot have
// occurrences or its class cannot be created dynamically. The master is not changed.
CUIXAppointment* CUIXAppointment::CreateOccurrence(const CUIXAppointment* pMaster, const COleDateTime& date)
{
    COleDateTime dtStart;
    COleDateTime dtFinish;
    if (!GetOccurrenceInterval(pMaster, date, dtStart, dtFinish))
        return NULL;
    CUIXAppointment* pOccurrence = DYNAMIC_DOWNCAST(CUIXAppointment, pMaster->GetRuntimeClass()->CreateObject());
    if (pOccurrence == NULL)
        return NULL;
    // A plain appointment has no properties beyond its own fields, which are copied directly: a query makes
    // thousands of occurrences, and a property list costs some ten allocations. A derived class may carry
    // properties of its own, which only its property list knows.
    if (pMaster->GetRuntimeClass() == RUNTIME_CLASS(CUIXAppointment)) {
        pOccurrence->CopyOwnProperties(*pMaster);
    } else {
        CUIXAppointmentPropertyList lstProperties;
        pMaster->GetProperties(lstProperties);
        pOccurrence->SetProperties(lstProperties);
    }
    // Neither the copy nor the property list of this class carries the resource id, so it is
    // passed on here.
    pOccurrence->m_dwResourceID = pMaster->m_dwResourceID;
    // The properties brought along the master's own dates; these lines must come after them to put
    // the occurrence on its day.
    pOccurrence->m_dtStart = dtStart;
    pOccurrence->m_dtFinish = dtFinish;
    pOccurrence->m_bTimeTextsStale = TRUE;

    pOccurrence->m_bRecurring = TRUE;
    pOccurrence->m_dwRecurrenceID = pMaster->m_dwRecurrenceID;
    // The date asked for is kept apart from the start, so moving the occurrence later does not
    // lose which member of the series it is.
    pOccurrence->m_dtOccurrence = date;
    pOccurrence->m_bOccurrence = TRUE;
    pOccurrence->m_bException = FALSE;
    pOccurrence->m_pRecurrence = NULL;
    return pOccurrence;
}

// Combines the day of the date with the master's start time and keeps the master's length. A
// master from 5 May 22:00 to 6 May 01:00 asked for 12 May gives 12 May 22:00 to 13 May 01:00.
// FALSE means there is no master, it is itself an occurrence, or it has no recurrence id yet.
BOOL CUIXAppointment::GetOccurrenceInterval(const CUIXAppointment* pMaster, const COleDateTime& date,
                                            COleDateTime& dtStart, COleDateTime& dtFinish)
{
    if (pMaster == NULL || pMaster->m_bOccurrence || pMaster->m_dwRecurrenceID == 0)
        return FALSE;
    const COleDateTimeSpan spanDuration = pMaster->m_dtFinish - pMaster->m_dtStart;
    SYSTEMTIME stDay = {};
    SYSTEMTIME stTime = {};
    // Built from calendar and clock fields, so a time of day in the date passed in has no
    // influence. If either date cannot be converted, the start is marked invalid and the method
    // still returns TRUE.
    if (date.GetAsSystemTime(stDay) && pMaster->m_dtStart.GetAsSystemTime(stTime))
        dtStart.SetDateTime(stDay.wYear, stDay.wMonth, stDay.wDay, stTime.wHour, stTime.wMinute, stTime.wSecond);
    else
        dtStart.SetStatus(COleDateTime::invalid);
    dtFinish = dtStart + spanDuration;
    if (pMaster->m_bAllDay) {
        dtStart = UIXDateOnly(dtStart);
        dtFinish = UIXDateOnly(dtFinish);
    }
    return TRUE;
}

/////////////////////////////////////////////////////////////////////////////
// Layout

void CUIXAppointment::ResetDraw()
{
    m_rectDraw.SetRectEmpty();
    m_rectEdit.SetRectEmpty();
    m_rectText.SetRectEmpty();
    m_bDrawVisible = FALSE;
    m_bTextTruncated = FALSE;
    m_dsDraw.RemoveAll();
    m_dsDraw.SetMerge(TRUE);
}

void CUIXAppointment::ResetPrint()
{
    m_rectPrint.SetRectEmpty();
    m_bPrintVisible = FALSE;
    m_dsPrint.RemoveAll();
}

void CUIXAppointment::SetDrawRect(const CRect& rect, const COleDateTime& date)
{
    SetPartRect(m_dsDraw, m_rectDraw, rect, date);
}

void CUIXAppointment::SetPrintRect(const CRect& rect, const COleDateTime& date)
{
    SetPartRect(m_dsPrint, m_rectPrint, rect, date);
}

// A timed appointment that finishes at midnight makes no part of its own for its finish day: that day joins the
// part of the day before, and the part finishes there.
void CUIXAppointment::SetPartRect(CUIXAppointmentDSMap& map, CRect& rectSingle, const CRect& rect,
                                  const COleDateTime& date)
{
    // Without a date, or when the whole appointment lies in one day, the single rectangle is
    // enough and the map stays untouched.
    if (date == COleDateTime() || CUIXPlannerView::IsOneDay(m_dtStart, m_dtFinish)) {
        rectSingle = rect;
        return;
    }
    // Must be read before anything is added to the map. The first call after a reset counts as the
    // first part, so days are to be laid out in ascending order.
    const BOOL bFirst = map.IsEmpty();
    const BOOL bStartsHere = CUIXPlannerView::IsOneDay(date, m_dtStart);
    BOOL bFinishesHere = CUIXPlannerView::IsOneDay(date, m_dtFinish);
    const COleDateTimeSpan spanDay(1, 0, 0, 0);

    CUIXAppointmentDrawStruct* pPart = NULL;
    // All-day appointments are left out because their finish is always at midnight, yet that day
    // belongs to them.
    const BOOL bMidnightFinish = !m_bAllDay && UIXMinuteOfDay(m_dtFinish) == 0;
    // Take 4 May 10:00 to 6 May 00:00. The call for 5 May adds its part, files 6 May under the
    // same rectangle and gives the part its finish border. The call for 6 May then looks up 5 May
    // and repeats this, ignoring the rectangle it was passed. The comparison is exact, so the date
    // has to be a plain day without a time.
    if (bMidnightFinish && !bFirst && (bFinishesHere || date + spanDay == m_dtFinish)) {
        COleDateTime dayLookUp = date;
        if (bFinishesHere)
            dayLookUp = date - spanDay;
        else
            map.Add(date, rect);
        pPart = map.Find(dayLookUp);
        // The day before was not laid out (a hidden day): the finish day has nothing to join.
        if (pPart == NULL)
            return;
        map.Add(dayLookUp + spanDay, pPart->GetRect());
        bFinishesHere = TRUE;
    } else {
        // Reached when the last real day is also the first part, as with 5 May 22:00 to 6 May
        // 00:00: 5 May gets both its start and its finish border here.
        if (bMidnightFinish && (bFinishesHere || date + spanDay == m_dtFinish))
            bFinishesHere = TRUE;
        map.Add(date, rect);
        pPart = map.Find(date);
        if (pPart == NULL)
            return;
    }

    int nBorder = pPart->GetBorder();
    // The first part laid out is not the start day when the view begins in the middle of the
    // appointment. Without a start border, HitTestPart offers no resizing at that edge.
    if (bFirst && !bStartsHere)
        nBorder &= ~CUIXAppointmentDrawStruct::BORDER_START;
    if (bFinishesHere)
        nBorder |= CUIXAppointmentDrawStruct::BORDER_FINISH;
    else if (!bFirst)
        nBorder &= ~CUIXAppointmentDrawStruct::BORDER_FINISH;
    pPart->SetBorder(nBorder);
}

// NULL stands for no date, no parts, or a day without a part. The getters below then answer from
// the single rectangle and its flags.
CUIXAppointmentDrawStructEx* CUIXAppointment::FindDrawPart(const COleDateTime& date) const
{
    if (date == COleDateTime() || m_dsDraw.IsEmpty())
        return NULL;
    return m_dsDraw.Find(date);
}

const CUIXAppointmentDrawStruct* CUIXAppointment::FindPrintPart(const COleDateTime& date) const
{
    if (date == COleDateTime() || m_dsPrint.IsEmpty())
        return NULL;
    return m_dsPrint.Find(date);
}

CRect CUIXAppointment::GetDrawRect(const COleDateTime& date) const
{
    const CUIXAppointmentDrawStructEx* pPart = FindDrawPart(date);
    return pPart != NULL ? pPart->GetRect() : m_rectDraw;
}

CRect CUIXAppointment::GetPrintRect(const COleDateTime& date) const
{
    const CUIXAppointmentDrawStruct* pPart = FindPrintPart(date);
    return pPart != NULL ? pPart->GetRect() : m_rectPrint;
}

CRect CUIXAppointment::GetEditRect(const COleDateTime& date) const
{
    const CUIXAppointmentDrawStructEx* pPart = FindDrawPart(date);
    return pPart != NULL ? pPart->GetEditRect() : m_rectEdit;
}

CRect CUIXAppointment::GetTextRect(const COleDateTime& date) const
{
    const CUIXAppointmentDrawStructEx* pPart = FindDrawPart(date);
    return pPart != NULL ? pPart->GetTextRect() : m_rectText;
}

BOOL CUIXAppointment::IsDrawVisible(const COleDateTime& date) const
{
    const CUIXAppointmentDrawStructEx* pPart = FindDrawPart(date);
    return pPart != NULL ? pPart->IsVisible() : m_bDrawVisible;
}

BOOL CUIXAppointment::IsPrintVisible(const COleDateTime& date) const
{
    const CUIXAppointmentDrawStruct* pPart = FindPrintPart(date);
    return pPart != NULL ? pPart->IsVisible() : m_bPrintVisible;
}

BOOL CUIXAppointment::IsTextTruncated(const COleDateTime& date) const
{
    const CUIXAppointmentDrawStructEx* pPart = FindDrawPart(date);
    return pPart != NULL ? pPart->IsTextTruncated() : m_bTextTruncated;
}

// With parts present and a date given, only that day's part changes; a day that has no part is
// ignored, and the single flag stays as it was.
void CUIXAppointment::SetDrawVisible(BOOL bVisible, const COleDateTime& date)
{
    if (date == COleDateTime() || m_dsDraw.IsEmpty())
        m_bDrawVisible = bVisible;
    else if (CUIXAppointmentDrawStruct* pPart = m_dsDraw.Find(date))
        pPart->SetVisible(bVisible);
}

void CUIXAppointment::SetPrintVisible(BOOL bVisible, const COleDateTime& date)
{
    if (date == COleDateTime() || m_dsPrint.IsEmpty())
        m_bPrintVisible = bVisible;
    else if (CUIXAppointmentDrawStruct* pPart = m_dsPrint.Find(date))
        pPart->SetVisible(bVisible);
}

BOOL CUIXAppointment::PtInDrawRect(const CPoint& point) const
{
    // Once parts exist they alone decide, and the single rectangle is not consulted.
    if (!m_dsDraw.IsEmpty())
        return m_dsDraw.PtInDrawRect(point);
    return m_bDrawVisible && m_rectDraw.PtInRect(point);
}

BOOL CUIXAppointment::PtInTextRect(const CPoint& point) const
{
    if (!m_dsDraw.IsEmpty())
        return m_dsDraw.PtInTextRect(point);
    return m_bDrawVisible && m_rectText.PtInRect(point);
}

// Copies the edit rectangle of the part under the point into the single one, which is what a
// lookup without a date returns. This puts the in-place edit on the day that was clicked; a point
// outside all parts leaves the rectangle as it is.
void CUIXAppointment::UpdateEditRect(const CPoint& point)
{
    if (const CUIXAppointmentDrawStructEx* pPart = m_dsDraw.FindByPoint(point))
        m_rectEdit = pPart->GetEditRect();
}

CRect CUIXAppointment::GetVisibleRect(BOOL bFirst) const
{
    const CRect rect = m_dsDraw.GetVisibleRect(bFirst);
    // An empty answer from the parts covers both having none and having none to show, so the
    // single rectangle is used only if it is itself visible.
    if (rect.IsRectEmpty() && m_bDrawVisible)
        return m_rectDraw;
    return rect;
}

// Keeps the tip off the edges where HitTestPart reports resizing: left and right for long
// appointments, top and bottom for timed ones in a vertical layout. A timed one in another layout
// keeps its full area.
void CUIXAppointment::AdjustToolTipRect(CRect& rect, BOOL bVertical) const
{
    if (m_bAllDay || IsMultiDay())
        rect.DeflateRect(kEdgeWidth, 0);
    else if (bVertical)
        rect.DeflateRect(0, kEdgeWidth);
}

/////////////////////////////////////////////////////////////////////////////
// Painting and hit testing

void CUIXAppointment::OnDraw(CDC* pDC, CUIXPlannerView* pView, const COleDateTime& date)
{
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || pView == NULL)
        return;
    // A date is only meaningful when there are parts. If there are and the day has none, nothing
    // is drawn, instead of falling back on the single rectangle.
    if (m_dsDraw.IsEmpty() || date == COleDateTime()) {
        OnDrawAll(pDC, pView);
        return;
    }
    CUIXAppointmentDrawStructEx* pPart = m_dsDraw.Find(date);
    if (pPart != NULL && pPart->IsVisible())
        pView->DrawAppointment(pDC, this, pPart);
}

void CUIXAppointment::OnDrawAll(CDC* pDC, CUIXPlannerView* pView)
{
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || pView == NULL)
        return;
    if (!m_dsDraw.IsEmpty()) {
        for (INT_PTR i = 0; i < m_dsDraw.GetCount(); i++) {
            CUIXAppointmentDrawStructEx* pPart = m_dsDraw.GetPart(i);
            if (pPart->IsVisible())
                pView->DrawAppointment(pDC, this, pPart);
        }
        return;
    }
    if (m_rectDraw.IsRectEmpty() || !m_bDrawVisible)
        return;
    // The painter records its findings in the part; the single rectangle keeps them.
    CUIXAppointmentDrawStructEx part;
    part.SetRect(m_rectDraw);
    part.SetBorder(CUIXAppointmentDrawStruct::BORDER_BOTH);
    part.SetVisible(TRUE);
    part.SetTextTruncated(m_bTextTruncated);
    pView->DrawAppointment(pDC, this, &part);
    m_bTextTruncated = part.IsTextTruncated();
    m_rectEdit = part.GetEditRect();
    m_rectText = part.GetTextRect();
}

void CUIXAppointment::OnPrint(CDC* pDC)
{
    // Printing goes through the printout, not a view, so nothing appears until m_pPrintout has
    // been set.
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || m_pPrintout == NULL)
        return;
    if (!m_dsPrint.IsEmpty()) {
        for (INT_PTR i = 0; i < m_dsPrint.GetCount(); i++) {
            CUIXAppointmentDrawStruct* pPart = m_dsPrint.GetAt(i).m_pPart;
            if (pPart->IsVisible())
                m_pPrintout->DrawAppointment(pDC, this, pPart);
        }
        return;
    }
    if (m_rectPrint.IsRectEmpty() || !m_bPrintVisible)
        return;
    // Unlike in OnDrawAll, nothing is copied back from this part, so printing leaves the on-screen
    // edit and text rectangles alone.
    CUIXAppointmentDrawStruct part;
    part.SetRect(m_rectPrint);
    part.SetBorder(CUIXAppointmentDrawStruct::BORDER_BOTH);
    part.SetVisible(TRUE);
    m_pPrintout->DrawAppointment(pDC, this, &part);
}

int CUIXAppointment::HitTest(const CPoint& point) const
{
    if (!m_dsDraw.IsEmpty()) {
        const CUIXAppointmentDrawStructEx* pPart = m_dsDraw.FindByPoint(point);
        if (pPart == NULL)
            return HIT_NONE;
        // Passes the part's own borders, so a day in the middle of a long appointment has no
        // resize edge where the appointment merely continues.
        return HitTestPart(point, pPart->GetRect(), pPart->GetEditRect(), pPart->GetTextRect(), pPart->GetBorder(),
                           FALSE);
    }
    if (!m_bDrawVisible || !m_rectDraw.PtInRect(point))
        return HIT_NONE;
    return HitTestPart(point, m_rectDraw, m_rectEdit, m_rectText, CUIXAppointmentDrawStruct::BORDER_BOTH, TRUE);
}

// A vertical part (a timed appointment within its day) is resized at its top and bottom, a horizontal one (a
// long appointment) at its start and finish edges; the edges are kEdgeWidth + 1 pixels deep, the edge
// rectangle's left edge being where the edit starts. Where both edges hold, the finish edge wins, unless the
// edges are exclusive (the single rectangle), where the start edge does.
int CUIXAppointment::HitTestPart(const CPoint& point, const CRect& rect, const CRect& rectEdit,
                                 const CRect& rectText, int nBorder, BOOL bEdgesExclusive) const
{
    CRect rectEdges = rect;
    // Matters only for horizontal parts, whose start edge then begins at the edit rectangle and
    // not at the outer left side. Vertical parts use just top and bottom.
    rectEdges.left = rectEdit.left;
    const BOOL bHorizontal = m_bAllDay || IsMultiDay();
    const int nPos = bHorizontal ? point.x : point.y;
    const int nStart = bHorizontal ? rectEdges.left : rectEdges.top;
    const int nFinish = bHorizontal ? rectEdges.right : rectEdges.bottom;
    // Both ends are included, which makes five pixels: with a top of 100 the start edge covers 100
    // to 104.
    const BOOL bOnStart = (nBorder & CUIXAppointmentDrawStruct::BORDER_START) && nStart <= nPos &&
                          nPos <= nStart + kEdgeWidth;
    const BOOL bOnFinish = (nBorder & CUIXAppointmentDrawStruct::BORDER_FINISH) && nFinish - kEdgeWidth <= nPos &&
                           nPos <= nFinish;
    // The edges overlap on small appointments. With top 100 and bottom 106 the finish edge covers
    // 102 to 106, so at 103 both hold: a day's part reports HIT_BOTTOM, the single rectangle
    // HIT_TOP.
    if (bOnFinish && !(bEdgesExclusive && bOnStart))
        return bHorizontal ? HIT_FINISH : HIT_BOTTOM;
    if (bOnStart)
        return bHorizontal ? HIT_START : HIT_TOP;
    // Covers the strip left of the text over the full height. If the text begins at or before the
    // left side of the part, the strip is empty and the hit counts as plain body.
    const CRect rectBeforeText(rect.left, rect.top, rectText.left, rect.bottom);
    return rectBeforeText.PtInRect(point) ? HIT_BODY_BEFORE_TEXT : HIT_BODY;
}
