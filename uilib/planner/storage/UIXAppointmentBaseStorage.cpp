/*
 * Answers QueryTimes through the derived class's Query, copying the times out of each result
 * before the temporary occurrences are deleted.
 */
#include "UIXAppointmentBaseStorage.h"

IMPLEMENT_DYNAMIC(CUIXAppointmentBaseStorage, CObject)

void CUIXAppointmentBaseStorage::QueryTimes(XUIXAppointmentTimesArray& arTimes, const COleDateTime& dtFirst,
                                            const COleDateTime& dtLast)
{
    XUIXAppointmentArray arApps;
    Query(arApps, dtFirst, dtLast);
    for (INT_PTR i = 0; i < arApps.GetSize(); i++) {
        CUIXAppointment* pApp = arApps[i];
        arTimes.push_back({pApp->GetStart(), pApp->GetFinish(), pApp->IsAllDay()});
        // Other results still belong to the storage.
        if (pApp->IsOccurrence())
            delete pApp;
    }
}
