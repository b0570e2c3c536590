// The planner's OLE drag and drop: the selected appointments dragged out as planner data, the drag's feedback
// through the current view, and drops of planner data onto the view or onto a day chosen elsewhere (a linked
// calendar). A drag is change operation 3, a drop operation 4; a drop into the planner's own drag runs inside
// the drag and is announced directly.
#include "UIXPlannerManagerCtrl.h"

#include "UIXPlannerDates.h"
#include "UIXRegisteredMessages.h"

namespace {

const UINT kDragFileGrowBy = 4096;

BOOL IsMoveOrCopy(DROPEFFECT dropEffect)
{
    return dropEffect == DROPEFFECT_MOVE || dropEffect == DROPEFFECT_COPY;
}

} // namespace

BOOL CUIXPlannerManagerCtrl::IsPlannerDataAvailable(COleDataObject* pDataObject)
{
    return pDataObject != NULL && m_ClipboardFormat != 0 &&
           pDataObject->IsDataAvailable((CLIPFORMAT)m_ClipboardFormat);
}

/////////////////////////////////////////////////////////////////////////////
// The drag out of this planner

BOOL CUIXPlannerManagerCtrl::IsDragThresholdPassed() const
{
    if (m_bDragDrop || m_pCurrentView == NULL)
        return FALSE;
    if (!m_pCurrentView->IsDragMove() || m_lsSelectedApps.IsEmpty())
        return FALSE;
    const int cx = ::GetSystemMetrics(SM_CXDRAG);
    const int cy = ::GetSystemMetrics(SM_CYDRAG);
    const CRect rect(m_ptCaptureStart.x - cx / 2, m_ptCaptureStart.y - cy / 2, m_ptCaptureStart.x - cx / 2 + cx,
                     m_ptCaptureStart.y - cy / 2 + cy);
    return !rect.PtInRect(m_ptCaptureCurrent);
}

void CUIXPlannerManagerCtrl::StartDragDrop()
{
    if (m_pCurrentView == NULL || m_bDragDrop)
        return;
    if (!IsDragThresholdPassed() || !SetChangeOperation(UIX_PLANNER_CHANGE_DRAG, FALSE))
        return;
    COleDataSource* pSource = new COleDataSource;
    try {
        CSharedFile file(GMEM_MOVEABLE, kDragFileGrowBy);
        m_bDragDrop = CopySelectionToFile(&file);
        if (m_bDragDrop)
            pSource->CacheGlobalData((CLIPFORMAT)m_ClipboardFormat, file.Detach());
    } catch (COleException* e) {
        e->Delete();
        m_bDragDrop = FALSE;
    } catch (CNotSupportedException* e) {
        e->Delete();
        m_bDragDrop = FALSE;
    }
    if (!m_bDragDrop) {
        SetChangeOperation(0, FALSE);
        pSource->InternalRelease();
        return;
    }
    RunDragLoop(pSource);
    pSource->InternalRelease();
}

// The drag itself, then what a move elsewhere leaves to do here.
void CUIXPlannerManagerCtrl::RunDragLoop(COleDataSource* pSource)
{
    StopMouseCapture();
    m_pCurrentView->StartCapture();
    m_DropEffect = DROPEFFECT_NONE;
    m_DropSource.Reset();
    DWORD dwAllowed = DROPEFFECT_COPY | DROPEFFECT_SCROLL;
    if (!m_bReadOnly)
        dwAllowed |= DROPEFFECT_MOVE;
    const DROPEFFECT effect = pSource->DoDragDrop(dwAllowed, NULL, &m_DropSource);
    const BOOL bOk = IsMoveOrCopy(effect);
    if (m_pCurrentView == NULL)
        return;
    m_pCurrentView->StopCapture();
    StopDragDrop();
    // Still selected after a move: they were dropped elsewhere (a drop here has replaced them already).
    const BOOL bRemoved = effect == DROPEFFECT_MOVE && !m_lsSelectedApps.IsEmpty();
    if (bRemoved)
        RemoveSelectedAppointments(FALSE, FALSE);
    m_pCurrentView->ResetDragAppointments();
    if (bRemoved) {
        ClearAppointmentSelection(FALSE);
        QueryAppointments();
        AdjustLayout(TRUE);
        UpdateCalendarMarks(NULL);
    } else if (m_bDropRefused && !bOk) {
        m_bDropRefused = FALSE;
        AdjustLayout(TRUE);
    }
    if (m_bNotifyParent && bOk)
        NotifyOwner(UIX_PLANNER_DRAG_APPOINTMENTS, effect, 0);
    SetChangeOperation(0, bOk);
    if (m_bNotifyParent)
        NotifyOwner(UIX_PLANNER_UPDATED_ALL_APPOINTMENTS, 0, 0, TRUE);
}

void CUIXPlannerManagerCtrl::StopDragDrop()
{
    if (m_pCurrentView == NULL || !m_bDragDrop)
        return;
    m_DropSource.Reset();
    m_bDragDrop = FALSE;
    m_DropEffect = DROPEFFECT_NONE;
}

/////////////////////////////////////////////////////////////////////////////
// Dragging over this planner

DROPEFFECT CUIXPlannerManagerCtrl::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return OnDragOver(pDataObject, dwKeyState, point);
}

// During the own drag an unchanged feedback keeps the effect answered before.
DROPEFFECT CUIXPlannerManagerCtrl::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (m_bReadOnly || m_pCurrentView == NULL)
        return DROPEFFECT_NONE;
    const DROPEFFECT effect = m_pCurrentView->OnDragOver(pDataObject, dwKeyState, point);
    const int nChanged = m_pCurrentView->m_bDragChanged;
    if (!m_bDragDrop || nChanged != 0) {
        m_DropEffect = effect;
        if (nChanged == 1)
            m_pCurrentView->AdjustAppointments();
        else
            m_pCurrentView->AdjustLayout(FALSE);
        RedrawNow();
    }
    return m_DropEffect;
}

void CUIXPlannerManagerCtrl::OnDragLeave()
{
    m_DropEffect = DROPEFFECT_NONE;
    if (m_pCurrentView == NULL || m_pCurrentView->m_arDragAppointments.IsEmpty())
        return;
    m_pCurrentView->ResetDragAppointments();
    m_pCurrentView->AdjustAppointments();
    RedrawNow();
}

DROPEFFECT CUIXPlannerManagerCtrl::OnDragScroll(DWORD dwKeyState, CPoint point)
{
    return m_pCurrentView != NULL ? m_pCurrentView->OnDragScroll(dwKeyState, point) : DROPEFFECT_NONE;
}

/////////////////////////////////////////////////////////////////////////////
// Drops

// Begins the drop: operation 4 from outside, or inside the own drag a direct question to the owner. FALSE when
// refused.
BOOL CUIXPlannerManagerCtrl::BeginDrop()
{
    if (!m_bDragDrop)
        return SetChangeOperation(UIX_PLANNER_CHANGE_DROP, FALSE);
    return !m_bNotifyParent || NotifyOwner(UIX_PLANNER_BEGIN_CHANGE_OPERATION, UIX_PLANNER_CHANGE_DROP, 0) == 0;
}

void CUIXPlannerManagerCtrl::EndDrop(BOOL bResult)
{
    if (!m_bDragDrop)
        SetChangeOperation(0, bResult);
    else if (m_bNotifyParent)
        NotifyOwner(UIX_PLANNER_END_CHANGE_OPERATION, UIX_PLANNER_CHANGE_DROP, bResult);
    m_dtDrop.SetStatus(COleDateTime::null);
}

// A drop that an exception ended: the owner is told of changes again, the view shows what is stored, and the
// user learns of the failure. FALSE, the drop's result.
BOOL CUIXPlannerManagerCtrl::EndDropByException(BOOL bNotify)
{
    m_bNotifyParent = bNotify;
    if (m_pCurrentView != NULL) {
        m_pCurrentView->ResetDragAppointments();
        ClearAppointmentSelection(FALSE);
        CallCatchingAll([&] { QueryAppointments(); });
        AdjustLayout(TRUE);
    }
    ShowInternalError();
    return FALSE;
}

// The dragged planner data, placed at the date (the empty date leaves it where it is); FALSE when none can be
// read.
BOOL CUIXPlannerManagerCtrl::ReadDropData(COleDataObject* pDataObject, int nType, const COleDateTime& date,
                                          XUIXAppointmentArray& arApps)
{
    CFile* pFile = pDataObject->GetFileData((CLIPFORMAT)m_ClipboardFormat);
    if (pFile == NULL)
        return FALSE;
    const BOOL bRead = ReadAppointmentsFromFile(pFile, arApps, nType, date);
    delete pFile;
    return bRead;
}

// Inside the own drag a move takes the dragged appointments out (the selected occurrences of the resource stay
// in their series: their dropped copies become the changed occurrences).
void CUIXPlannerManagerCtrl::TakeOutMovedSelection(DROPEFFECT dropEffect, BOOL bAnyResource, UINT nResource)
{
    if (!m_bDragDrop)
        return;
    for (POSITION pos = m_lsSelectedApps.GetHeadPosition(); pos != NULL;) {
        const POSITION posThis = pos;
        const CUIXAppointment* pApp = m_lsSelectedApps.GetNext(pos);
        if (pApp != NULL && pApp->IsOccurrence() && (bAnyResource || pApp->GetResourceID() == nResource))
            m_lsSelectedApps.RemoveAt(posThis);
    }
    if (dropEffect == DROPEFFECT_MOVE)
        RemoveSelectedAppointments(FALSE, FALSE);
}

// Files one dropped appointment. A move inside this planner reports it as a change of the appointment (the
// owner may refuse it: an occurrence then goes, anything else is added all the same); an appointment that the
// storage or the owner does not take is deleted.
void CUIXPlannerManagerCtrl::AddDropped(CUIXAppointment* pApp, BOOL bSilent, BOOL bOccurrence)
{
    const BOOL bRefused = bSilent && NotifyOwner(UIX_PLANNER_BEFORE_UPDATE_APPOINTMENT, 0, (LPARAM)pApp) != 0;
    if (bRefused && bOccurrence) {
        delete pApp;
        return;
    }
    if (!AddAppointment(pApp, FALSE, FALSE)) {
        delete pApp;
        return;
    }
    if (bSilent && !bRefused)
        NotifyOwner(UIX_PLANNER_UPDATE_APPOINTMENT, 0, bOccurrence ? 0 : (LPARAM)pApp);
}

BOOL CUIXPlannerManagerCtrl::OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    if (!IsMoveOrCopy(dropEffect) || m_pCurrentView == NULL)
        return FALSE;
    if (m_pCurrentView->IsCaptureUnchanged() && dropEffect != DROPEFFECT_COPY)
        return FALSE;
    if (m_bReadOnly)
        return FALSE;
    m_dtDrop = m_pCurrentView->m_dtCaptureCurrent;
    if (!BeginDrop()) {
        if (m_bDragDrop) {
            m_bDropRefused = TRUE;
        } else {
            AdjustLayout(TRUE);
        }
        m_dtDrop.SetStatus(COleDateTime::null);
        return FALSE;
    }
    BOOL bResult = FALSE;
    const BOOL bNotify = m_bNotifyParent;
    if (!CallCatchingAll([&] { bResult = DropAtPoint(pDataObject, dropEffect, point); }))
        bResult = EndDropByException(bNotify);
    EndDrop(bResult);
    return bResult;
}

BOOL CUIXPlannerManagerCtrl::DropAtPoint(COleDataObject* pDataObject, DROPEFFECT dropEffect, const CPoint& point)
{
    CUIXPlannerView* pView = m_pCurrentView;
    pView->ResetDragAppointments();
    XUIXAppointmentArray arApps;
    const COleDateTime target = m_bDragDrop ? COleDateTime() : pView->GetDateFromPoint(point);
    if (!ReadDropData(pDataObject, m_Type, target, arApps))
        return FALSE;

    UINT nResource = pView->GetResourceFromPoint(point);
    const UINT nResourceBefore = pView->GetCurrentResourceID();
    const BOOL bDayType = IsDayType(m_Type);
    const int nArea = bDayType ? pView->HitTestArea(point) : 0;
    const BOOL bAllDayArea = nArea == 3 || nArea == 4 || nArea == 5;
    if (m_bDragDrop) {
        const COleDateTime& dtFrom = pView->m_dtCaptureStart;
        const BOOL bForward = m_dtDrop > dtFrom;
        MoveAppointments(arApps, bForward ? m_dtDrop - dtFrom : dtFrom - m_dtDrop, bForward);
    }
    const BOOL bSaved = m_bNotifyParent;
    const BOOL bMoveInside = m_bDragDrop && dropEffect == DROPEFFECT_MOVE;
    const BOOL bSilent = bMoveInside && bSaved;
    if (bMoveInside)
        m_bNotifyParent = FALSE;
    TakeOutMovedSelection(dropEffect, FALSE, nResource);

    COleDateTime dtSel1 = pView->GetSelectionStart();
    COleDateTime dtSel2 = pView->GetSelectionEnd();
    HandEach(arApps, [&](CUIXAppointment* pApp) {
        const BOOL bOccurrence = pApp->IsRecurring() && pApp->IsOccurrence();
        if (bOccurrence && (!bMoveInside || pApp->GetResourceID() != nResource))
            pApp->RemoveRecurrence();
        pApp->SetResourceID(nResource);
        if (bDayType && CUIXPlannerView::IsLongAppointment(*pApp) != bAllDayArea) {
            pApp->SetAllDay(bAllDayArea);
            pApp->SetInterval(m_dtDrop, m_dtDrop);
        }
        dtSel1 = pApp->GetStart();
        dtSel2 = pApp->GetFinish();
        AddDropped(pApp, bSilent, bOccurrence);
    });
    if (bDayType) {
        if (dtSel1 == dtSel2)
            dtSel2 += pView->GetDragStep();
        dtSel2 -= COleDateTimeSpan(0, 0, 0, 1);
    } else {
        dtSel1 = UIXDateOnly(dtSel1);
        dtSel2 = UIXDateOnly(dtSel2);
    }
    if (!pView->SetCurrentResourceID(nResource, FALSE, FALSE))
        nResource = nResourceBefore;
    pView->SetSelection(dtSel1, dtSel2, FALSE);
    ClearAppointmentSelection(FALSE);
    QueryAppointments();
    AdjustLayout(TRUE);
    UpdateCalendarMarks(NULL);
    m_bNotifyParent = bSaved;
    if (m_bNotifyParent) {
        NotifyOwner(UIX_PLANNER_UPDATED_ALL_APPOINTMENTS, 0, 0, TRUE);
        NotifyOwner(UIX_PLANNER_DROP_APPOINTMENTS, 0, 0);
        if (nResource != nResourceBefore)
            NotifyOwner(UIX_PLANNER_RESOURCEID_CHANGED, 0, 0);
    }
    return TRUE;
}

// Planner data dropped on a day chosen elsewhere: the appointments move by whole days, the earliest onto the
// day at its own time of day.
BOOL CUIXPlannerManagerCtrl::DoChangeOperation(COleDataObject* pDataObject, DROPEFFECT dropEffect,
                                               const COleDateTime& date)
{
    if (m_bReadOnly || !IsMoveOrCopy(dropEffect) || m_pCurrentView == NULL)
        return FALSE;
    m_dtDrop = date;
    if (!BeginDrop()) {
        m_dtDrop.SetStatus(COleDateTime::null);
        return FALSE;
    }
    BOOL bResult = FALSE;
    const BOOL bNotify = m_bNotifyParent;
    if (!CallCatchingAll([&] { bResult = DropOnDay(pDataObject, dropEffect, date); }))
        bResult = EndDropByException(bNotify);
    EndDrop(bResult);
    return bResult;
}

BOOL CUIXPlannerManagerCtrl::DropOnDay(COleDataObject* pDataObject, DROPEFFECT dropEffect, const COleDateTime& date)
{
    m_pCurrentView->ResetDragAppointments();
    XUIXAppointmentArray arApps;
    if (!ReadDropData(pDataObject, UIX_PLANNER_TYPE_WEEK, m_dtDrop, arApps))
        return FALSE;
    const BOOL bSaved = m_bNotifyParent;
    const BOOL bMoveInside = m_bDragDrop && dropEffect == DROPEFFECT_MOVE;
    const BOOL bSilent = bMoveInside && bSaved;
    if (bMoveInside)
        m_bNotifyParent = FALSE;
    TakeOutMovedSelection(dropEffect, TRUE, 0);
    HandEach(arApps, [&](CUIXAppointment* pApp) {
        const BOOL bOccurrence = pApp->IsRecurring() && pApp->IsOccurrence();
        if (bOccurrence && !bMoveInside)
            pApp->RemoveRecurrence();
        AddDropped(pApp, bSilent, bOccurrence);
    });
    ClearAppointmentSelection(FALSE);
    QueryAppointments();
    SetDate(date, FALSE);
    if (m_pCurrentView != NULL)
        m_pCurrentView->AdjustLayout(TRUE);
    UpdateCalendarMarks(NULL);
    m_bNotifyParent = bSaved;
    if (m_bNotifyParent) {
        NotifyOwner(UIX_PLANNER_UPDATED_ALL_APPOINTMENTS, 0, 0);
        NotifyOwner(UIX_PLANNER_DROP_APPOINTMENTS, 0, 0);
    }
    return TRUE;
}
