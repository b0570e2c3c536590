// The planner's clipboard data: a count (32 bits) and that many appointments written as archive objects. Drag
// feedback reads dragged data through the same reader.
#include "UIXPlannerManagerCtrl.h"

#include "UIXPlannerDates.h"

namespace {

const UINT kArchiveBuffer = 4096;

void DeleteAll(XUIXAppointmentArray& arApps)
{
    for (INT_PTR i = 0; i < arApps.GetSize(); i++)
        delete arApps[i];
    arApps.RemoveAll();
}

} // namespace

BOOL CUIXPlannerManagerCtrl::WriteAppointmentsToFile(CFile* pFile, const XUIXAppointmentArray& arApps)
{
    if (pFile == NULL || arApps.IsEmpty())
        return FALSE;
    CArchive ar(pFile, CArchive::store, kArchiveBuffer);
    const BOOL bWritten = WriteAppointmentsToArchive(ar, arApps);
    ar.Close();
    return bWritten;
}

BOOL CUIXPlannerManagerCtrl::WriteAppointmentsToArchive(CArchive& ar, const XUIXAppointmentArray& arApps)
{
    int nCount = 0;
    for (INT_PTR i = 0; i < arApps.GetSize(); i++)
        nCount += arApps[i] != NULL && arApps[i]->CanCopy();
    if (nCount == 0)
        return FALSE;
    try {
        ar << (LONG)nCount;
        for (INT_PTR i = 0; i < arApps.GetSize(); i++)
            if (arApps[i] != NULL && arApps[i]->CanCopy())
                ar.WriteObject(arApps[i]);
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL CUIXPlannerManagerCtrl::ReadAppointmentsFromFile(CFile* pFile, XUIXAppointmentArray& arApps, int nType,
                                                      const COleDateTime& date)
{
    if (pFile == NULL)
        return FALSE;
    CArchive ar(pFile, CArchive::load, kArchiveBuffer);
    const BOOL bRead = ReadAppointmentsFromArchive(ar, arApps, nType, date);
    ar.Close();
    return bRead;
}

BOOL CUIXPlannerManagerCtrl::ReadAppointmentsFromArchive(CArchive& ar, XUIXAppointmentArray& arApps, int nType,
                                                         const COleDateTime& date)
{
    try {
        LONG nCount = 0;
        ar >> nCount;
        if (nCount <= 0)
            return FALSE;
        arApps.RemoveAll();
        for (LONG i = 0; i < nCount; i++) {
            CObject* pObject = ar.ReadObject(RUNTIME_CLASS(CUIXAppointment));
            if (CUIXAppointment* pApp = DYNAMIC_DOWNCAST(CUIXAppointment, pObject))
                arApps.Add(pApp);
            else
                delete pObject;
        }
    } catch (CException* e) {
        e->Delete();
        DeleteAll(arApps);
        return FALSE;
    }
    if (date != COleDateTime() && !arApps.IsEmpty())
        MoveToTarget(arApps, nType, date);
    return !arApps.IsEmpty();
}

// The earliest appointment starts at the target (its minute in the day-type views, its day in the others); the
// rest keep their distance to it.
void CUIXPlannerManagerCtrl::MoveToTarget(XUIXAppointmentArray& arApps, int nType, const COleDateTime& date)
{
    COleDateTime dtEarliest = arApps[0]->GetStart();
    for (INT_PTR i = 1; i < arApps.GetSize(); i++)
        if (arApps[i]->GetStart() < dtEarliest)
            dtEarliest = arApps[i]->GetStart();
    if (nType == UIX_PLANNER_TYPE_WEEK || nType == UIX_PLANNER_TYPE_MONTH)
        dtEarliest = UIXDateOnly(dtEarliest);
    else
        dtEarliest = COleDateTime(dtEarliest.GetYear(), dtEarliest.GetMonth(), dtEarliest.GetDay(),
                                  dtEarliest.GetHour(), dtEarliest.GetMinute(), 0);
    const BOOL bForward = dtEarliest < date;
    MoveAppointments(arApps, bForward ? date - dtEarliest : dtEarliest - date, bForward);
}

void CUIXPlannerManagerCtrl::MoveAppointments(XUIXAppointmentArray& arApps, const COleDateTimeSpan& span,
                                              BOOL bForward)
{
    if (arApps.IsEmpty() || span.GetStatus() != COleDateTimeSpan::valid)
        return;
    for (INT_PTR i = 0; i < arApps.GetSize(); i++) {
        CUIXAppointment* pApp = arApps[i];
        if (pApp == NULL)
            continue;
        if (bForward)
            pApp->SetInterval(pApp->GetStart() + span, pApp->GetFinish() + span);
        else
            pApp->SetInterval(pApp->GetStart() - span, pApp->GetFinish() - span);
    }
}
