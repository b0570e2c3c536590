// What the planner control, its views and its printouts ask of the store of appointments: file, re-file and
// take out one appointment, query the appointments of a range of days, and find a recurring master by its
// recurrence id. The plain storage and the multi-resource storage implement it.
//   CUIXAppointmentBaseStorage
#pragma once
#include "UIXAppointment.h"

class CUIXAppointmentBaseStorage : public CObject
{
    DECLARE_DYNAMIC(CUIXAppointmentBaseStorage)
public:
    virtual ~CUIXAppointmentBaseStorage() {}

    virtual BOOL Add(CUIXAppointment* pApp) = 0;
    // Re-files an appointment whose interval the caller changed; dtOld is the start it was filed under (the
    // empty date: its current start). bForceAdd files it even when it was not found.
    virtual BOOL Update(CUIXAppointment* pApp, const COleDateTime& dtOld, BOOL bForceAdd) = 0;
    virtual BOOL Remove(CUIXAppointment* pApp) = 0;
    virtual BOOL RemoveAll() = 0;
    // The appointments of the days from dtFirst to dtLast (both at 00:00), with the occurrences of the recurring
    // ones, which the caller owns and deletes.
    virtual void Query(XUIXAppointmentArray& arApps, const COleDateTime& dtFirst, const COleDateTime& dtLast) = 0;
    // Appends the times of what Query finds for the days, in no particular order. A storage that can answer
    // without making the occurrences does; this one queries and deletes them.
    virtual void QueryTimes(XUIXAppointmentTimesArray& arTimes, const COleDateTime& dtFirst,
                            const COleDateTime& dtLast);
    // Appends every stored appointment and master once.
    virtual void QueryAll(XUIXAppointmentArray& arApps) = 0;
    virtual BOOL IsEmpty() const = 0;
    virtual CUIXAppointment* GetRecurrence(DWORD dwRecurrenceID) const = 0;

protected:
    CUIXAppointmentBaseStorage() {}
};
