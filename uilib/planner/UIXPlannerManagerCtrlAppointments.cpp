// The planner's appointment operations: the query of the shown interval, additions, updates and removals, each
// asking and telling the owner, and keeping the query and the layout in step.
#include "UIXPlannerManagerCtrl.h"

#include "UIXAppointmentOrder.h"
#include "UIXRegisteredMessages.h"

#include <algorithm>

namespace {

// What a removal needs of the layout at the end.
enum
{
    // The removal loop raises this value as it meets appointments. Only kLayoutFull makes the
    // final redraw lay out the whole view; both other values lead to AdjustAppointments.
    kLayoutNone = 0,
    kLayoutPlace = 1,
    kLayoutFull = 2
};

// As the owner's answer to an add, before-update or remove notification, this stops the operation
// for that appointment before the storage is touched.
const LRESULT kRefuse = -1;
// Only an answer about an occurrence is compared with this; it widens the removal from that
// occurrence to its master.
const LRESULT kWholeSeries = 1;

} // namespace

BOOL CUIXPlannerManagerCtrl::IsDayType(int nType) const
{
    return nType == UIX_PLANNER_TYPE_DAY || nType == UIX_PLANNER_TYPE_WORK_WEEK || nType == UIX_PLANNER_TYPE_MULTI;
}

// Tells whether a change to the appointment calls for the full layout. A timed single-day
// appointment never does, nor does any appointment outside the day types; NULL gives FALSE.
BOOL CUIXPlannerManagerCtrl::IsLongInDayType(const CUIXAppointment* pApp) const
{
    return pApp != NULL && (pApp->IsAllDay() || pApp->IsMultiDay()) && IsDayType(m_Type);
}

void CUIXPlannerManagerCtrl::ShowChangedAppointments(BOOL bFullLayout)
{
    if (GetSafeHwnd() == NULL || m_pCurrentView == NULL)
        return;
    if (bFullLayout)
        m_pCurrentView->AdjustLayout(FALSE);
    else
        m_pCurrentView->AdjustAppointments();
    RedrawNow();
}

void CUIXPlannerManagerCtrl::QueryAppointmentsInRange(XUIXAppointmentArray& arApps, const COleDateTime& dtFirst,
                                                      const COleDateTime& dtLast)
{
    if (m_pAppsStorage != NULL)
        m_pAppsStorage->Query(arApps, dtFirst, dtLast);
}

void CUIXPlannerManagerCtrl::QueryAppointmentTimesInRange(XUIXAppointmentTimesArray& arTimes,
                                                          const COleDateTime& dtFirst, const COleDateTime& dtLast)
{
    if (m_pAppsStorage != NULL)
        m_pAppsStorage->QueryTimes(arTimes, dtFirst, dtLast);
}

// The selection is dropped before ClearQuery, because that deletes the queried occurrences and the
// selection may still point to them. Callers must therefore not use an occurrence pointer from the
// old query afterwards.
void CUIXPlannerManagerCtrl::QueryAppointments()
{
    if (m_pCurrentView == NULL)
        return;
    const COleDateTime dtFirst = m_pCurrentView->GetDateStart();
    const COleDateTime dtLast = m_pCurrentView->GetDateEnd();
    ClearAppointmentSelection(FALSE);
    ClearQuery();
    QueryAppointmentsInRange(m_arQueryApps, dtFirst, dtLast);
}

// The array owns only its occurrences; other appointments belong to the storage and are merely
// forgotten here. Slots may be NULL where an add or a removal has let go of an appointment.
void CUIXPlannerManagerCtrl::ClearQuery()
{
    for (INT_PTR i = 0; i < m_arQueryApps.GetSize(); i++) {
        CUIXAppointment* pApp = m_arQueryApps[i];
        if (pApp != NULL && pApp->IsOccurrence())
            delete pApp;
    }
    m_arQueryApps.RemoveAll();
}

BOOL CUIXPlannerManagerCtrl::AddAppointment(CUIXAppointment* pApp, BOOL bQuery, BOOL bRedraw)
{
    if (pApp == NULL || m_pAppsStorage == NULL)
        return FALSE;
    if (m_bNotifyParent && NotifyOwner(UIX_PLANNER_ADD_APPOINTMENT, 0, (LPARAM)pApp) == kRefuse)
        return FALSE;
    // A resource ID of 0 means none has been assigned, so the appointment joins the current one
    // before the storage sees it.
    if (pApp->GetResourceID() == 0)
        pApp->SetResourceID(GetCurrentResourceID());
    // The storage deletes an occurrence that its series takes as a changed occurrence: everything needed of the
    // appointment is read before, and the query and the selection let go of it, since the storage owns it now.
    // An occurrence the storage refuses stays the query's (which deletes it) and keeps its place in both.
    const BOOL bLong = IsLongInDayType(pApp);
    INT_PTR nQueried = -1;
    BOOL bSelected = FALSE;
    POSITION posSelectedBefore = NULL;
    if (pApp->IsOccurrence()) {
        for (INT_PTR i = 0; i < m_arQueryApps.GetSize() && nQueried < 0; i++) {
            if (m_arQueryApps[i] == pApp)
                nQueried = i;
        }
        // The slot is emptied rather than removed, so that ClearQuery will not delete the
        // appointment and the index stays valid for putting it back.
        if (nQueried >= 0)
            m_arQueryApps[nQueried] = NULL;
        if (POSITION pos = m_lsSelectedApps.Find(pApp)) {
            bSelected = TRUE;
            posSelectedBefore = pos;
            // The step back must come before RemoveAt, which invalidates pos. It leaves NULL when
            // the appointment was the head of the list.
            m_lsSelectedApps.GetPrev(posSelectedBefore);
            m_lsSelectedApps.RemoveAt(pos);
        }
    }
    if (!m_pAppsStorage->Add(pApp)) {
        if (nQueried >= 0)
            m_arQueryApps[nQueried] = pApp;
        // With A, B, C selected and B refused, posSelectedBefore is A's position and B goes back
        // between A and C. For A itself it is NULL, so A returns to the head.
        if (bSelected && posSelectedBefore != NULL)
            m_lsSelectedApps.InsertAfter(posSelectedBefore, pApp);
        else if (bSelected)
            m_lsSelectedApps.AddHead(pApp);
        return FALSE;
    }
    if (bQuery)
        QueryAppointments();
    // Uses the value read before the storage call, since pApp may no longer exist here.
    if (bRedraw)
        ShowChangedAppointments(bLong);
    if (bQuery)
        UpdateCalendarMarks(NULL);
    return TRUE;
}

// The owner can refuse only at the first notification; the later ones report what has been done.
// FALSE means that there was no appointment or storage, or that the owner or the storage declined.
BOOL CUIXPlannerManagerCtrl::UpdateAppointment(CUIXAppointment* pApp, const COleDateTime& dtOld, BOOL bQuery,
                                               BOOL bRedraw)
{
    if (pApp == NULL || m_pAppsStorage == NULL)
        return FALSE;
    const BOOL bOccurrence = pApp->IsRecurring() && pApp->IsOccurrence();
    if (m_bNotifyParent && NotifyOwner(UIX_PLANNER_BEFORE_UPDATE_APPOINTMENT, 0, (LPARAM)pApp) == kRefuse)
        return FALSE;
    if (!m_pAppsStorage->Update(pApp, dtOld, FALSE))
        return FALSE;
    // An occurrence is reported as 0 when a new query follows, because that query deletes the
    // queried occurrences and the owner would be left with a pointer that does not last.
    if (m_bNotifyParent)
        NotifyOwner(UIX_PLANNER_UPDATE_APPOINTMENT, 0, bOccurrence && bQuery ? 0 : (LPARAM)pApp);
    if (bQuery) {
        QueryAppointments();
    } else {
        // Without a new query the same pointers stay in the array, but their times may have
        // changed, so they are sorted again before the view places them.
        SortAppointments(m_arQueryApps);
        if (m_pCurrentView != NULL)
            m_pCurrentView->AdjustAppointments();
    }
    if (bRedraw)
        ShowChangedAppointments(FALSE);
    if (m_bNotifyParent)
        NotifyOwner(UIX_PLANNER_UPDATED_ALL_APPOINTMENTS, 0, 0, TRUE);
    if (bQuery)
        UpdateCalendarMarks(NULL);
    return TRUE;
}

void CUIXPlannerManagerCtrl::RemoveSelectedAppointments(BOOL bQuery, BOOL bRedraw)
{
    int nLayout = kLayoutNone;
    CList<DWORD, DWORD> lstSeries;
    for (POSITION pos = m_lsSelectedApps.GetHeadPosition(); pos != NULL;) {
        CUIXAppointment* pApp = m_lsSelectedApps.GetNext(pos);
        if (pApp == NULL)
            continue;
        // Read while the appointment still exists. Full layout sticks: an all-day appointment in a
        // day view followed by a timed one still ends with kLayoutFull.
        if (nLayout != kLayoutFull)
            nLayout = IsLongInDayType(pApp) ? kLayoutFull : kLayoutPlace;
        const BOOL bOccurrence = pApp->IsOccurrence();
        // Once the owner has chosen the whole series, its other selected occurrences are removed
        // without asking again.
        const BOOL bAsk = !bOccurrence || lstSeries.Find(pApp->GetRecurrenceID()) == NULL;
        LRESULT nAnswer = 0;
        if (m_bNotifyParent && bAsk)
            nAnswer = NotifyOwner(UIX_PLANNER_REMOVE_APPOINTMENT, 0, (LPARAM)pApp);
        if (nAnswer == kRefuse)
            continue;
        if (bOccurrence && nAnswer == kWholeSeries) {
            lstSeries.AddTail(pApp->GetRecurrenceID());
            // Without its master only the occurrence itself goes.
            CUIXAppointment* pMaster = FindSeriesMaster(*pApp);
            if (pMaster != NULL) {
                // From here on the master stands in for the occurrence, which stays in the query
                // until that is next cleared.
                pApp = pMaster;
                if (nLayout != kLayoutFull)
                    nLayout = IsLongInDayType(pApp) ? kLayoutFull : kLayoutPlace;
            }
        }
        m_pAppsStorage->Remove(pApp);
        for (INT_PTR i = 0; i < m_arQueryApps.GetSize(); i++) {
            if (m_arQueryApps[i] == pApp) {
                // The emptied slot keeps ClearQuery from reading an appointment that has been
                // handed to the storage for removal.
                m_arQueryApps[i] = NULL;
                break;
            }
        }
    }
    // Occurrences of a removed series may be shown without being selected, so the loop above did
    // not weigh them. One long occurrence among them is enough for the full layout.
    for (INT_PTR i = 0; i < m_arQueryApps.GetSize() && nLayout != kLayoutFull; i++) {
        const CUIXAppointment* pApp = m_arQueryApps[i];
        if (pApp != NULL && pApp->IsOccurrence() && lstSeries.Find(pApp->GetRecurrenceID()) != NULL)
            nLayout = IsLongInDayType(pApp) ? kLayoutFull : kLayoutPlace;
    }
    // The whole selection goes, including appointments whose removal the owner refused.
    m_lsSelectedApps.RemoveAll();
    if (bQuery)
        QueryAppointments();
    if (bRedraw)
        ShowChangedAppointments(nLayout == kLayoutFull);
    if (bQuery)
        UpdateCalendarMarks(NULL);
}

BOOL CUIXPlannerManagerCtrl::RemoveAllAppointments(BOOL bRedraw)
{
    if (m_pAppsStorage == NULL)
        return FALSE;
    const BOOL bWasEmpty = m_pAppsStorage->IsEmpty();
    // ClearQuery asks each entry whether it is an occurrence, so it has to run while the storage's
    // appointments still exist.
    ClearQuery();
    if (!m_pAppsStorage->RemoveAll())
        return FALSE;
    m_lsSelectedApps.RemoveAll();
    if (bRedraw)
        RedrawNow();
    // The owner is told only after the fact and cannot refuse; a storage that was already empty
    // causes no notification.
    if (m_bNotifyParent && !bWasEmpty)
        NotifyOwner(UIX_PLANNER_REMOVE_ALL_APPOINTMENTS, 0, 0);
    UpdateCalendarMarks(NULL);
    return TRUE;
}

BOOL CUIXPlannerManagerCtrl::IsQueried(const CUIXAppointment* pApp) const
{
    const CUIXAppointment* const* pBegin = m_arQueryApps.GetData();
    const CUIXAppointment* const* pEnd = pBegin + m_arQueryApps.GetSize();
    // The NULL test matters because the array can hold emptied slots, which a search for NULL
    // would match.
    return pApp != NULL && std::find(pBegin, pEnd, pApp) != pEnd;
}

BOOL CUIXPlannerManagerCtrl::EnsureVisible(const CUIXAppointment* pApp, BOOL bRedraw)
{
    if (pApp == NULL || m_pCurrentView == NULL)
        return FALSE;
    // An appointment of a day the view does not show brings its first day into view: the view moves to it, and
    // back again when the appointment is not among the planner's own there.
    if (!IsQueried(pApp) && GetSafeHwnd() != NULL) {
        const COleDateTime dtWas = m_pCurrentView->GetDate();
        SetDate(pApp->GetStart(), bRedraw);
        if (!IsQueried(pApp)) {
            SetDate(dtWas, bRedraw);
            return FALSE;
        }
    }
    // Catches the case without a window, where the view was not moved and the appointment may
    // still be outside the query.
    if (!IsQueried(pApp))
        return FALSE;
    return m_pCurrentView->EnsureVisible(pApp, bRedraw);
}

CUIXAppointment* CUIXPlannerManagerCtrl::FindSeriesMaster(const CUIXAppointment& occurrence) const
{
    // The series lives in the occurrence's own resource, which need not be the current one.
    CUIXAppointmentBaseMultiStorage* pMulti = GetMultiStorage();
    if (pMulti == NULL)
        return m_pAppsStorage->GetRecurrence(occurrence.GetRecurrenceID());
    CUIXAppointmentBaseStorage* pStorage = pMulti->GetResourceStorage(occurrence.GetResourceID());
    // A resource without a storage yields NULL, and the removal then falls back to the single
    // occurrence.
    return pStorage != NULL ? pStorage->GetRecurrence(occurrence.GetRecurrenceID()) : NULL;
}

CUIXAppointment* CUIXPlannerManagerCtrl::GetRecurrenceMaster(DWORD dwRecurrenceID) const
{
    if (m_pAppsStorage == NULL)
        return NULL;
    CUIXAppointmentBaseMultiStorage* pMulti = GetMultiStorage();
    if (pMulti == NULL || pMulti->GetCurrentResource() != 0)
        return m_pAppsStorage->GetRecurrence(dwRecurrenceID);
    const UINT nOld = pMulti->GetCurrentResource();
    // With the multi-storage's current resource at 0, the control's own resource is set just for
    // this lookup. The old value must be put back, or later storage calls would work on a
    // different resource than before.
    pMulti->SetCurrentResource(GetCurrentResourceID());
    CUIXAppointment* pMaster = pMulti->GetRecurrence(dwRecurrenceID);
    pMulti->SetCurrentResource(nOld);
    return pMaster;
}
