// The plain store of appointments. Every appointment is filed in the list of the calendar day of its start
// (year, then day of the year), in time-of-day order; one whose start and finish lie on different days is also
// in the multi-day array, in planner order, so that a query finds it on the later days it runs into. Recurring
// masters are kept apart by recurrence id; their occurrences are never filed: storing, changing or removing one
// records an exception in its master's series. The storage deletes what it holds when it owns appointments.
//   CUIXAppointmentStorage
#pragma once
#include "UIXAppointmentBaseStorage.h"

#include <afxtempl.h>

class CUIXAppointmentStorage : public CUIXAppointmentBaseStorage
{
    DECLARE_DYNCREATE(CUIXAppointmentStorage)
public:
    CUIXAppointmentStorage();
    virtual ~CUIXAppointmentStorage();

    virtual BOOL Add(CUIXAppointment* pApp) override;
    virtual BOOL Update(CUIXAppointment* pApp, const COleDateTime& dtOld, BOOL bForceAdd) override;
    virtual BOOL Remove(CUIXAppointment* pApp) override;
    virtual BOOL RemoveAll() override;
    virtual void Query(XUIXAppointmentArray& arApps, const COleDateTime& dtFirst, const COleDateTime& dtLast) override;
    virtual void QueryTimes(XUIXAppointmentTimesArray& arTimes, const COleDateTime& dtFirst,
                            const COleDateTime& dtLast) override;
    virtual void QueryAll(XUIXAppointmentArray& arApps) override;
    // Masters do not count.
    virtual BOOL IsEmpty() const override;
    virtual CUIXAppointment* GetRecurrence(DWORD dwRecurrenceID) const override;

    // A master gets the next recurrence id when it has none; an occurrence becomes an exception of its master's
    // series and is deleted (FALSE when its master is not here).
    virtual BOOL AddRecurrence(CUIXAppointment* pApp);
    // An occurrence's changes become an exception of its master's series; FALSE, touching nothing, when the
    // master is not here.
    virtual BOOL UpdateRecurrence(CUIXAppointment* pApp, const COleDateTime& date);
    // An occurrence becomes a deleted exception (the series skips its day) and is deleted; a master leaves.
    virtual BOOL RemoveRecurrence(CUIXAppointment* pApp);
    virtual BOOL RemoveAllRecurrences();

protected:
    typedef CList<CUIXAppointment*, CUIXAppointment*> XDayList;
    typedef CMap<int, int, XDayList*, XDayList*> XDayMap;
    typedef CMap<int, int, XDayMap*, XDayMap*> XYearMap;
    typedef CMap<unsigned long, unsigned long, CUIXAppointment*, CUIXAppointment*> XRecurrenceMap;

    // The list of the date's day; created when missing and bCreate is set, else NULL.
    XDayList* GetDayList(const COleDateTime& date, BOOL bCreate);
    void RemoveDayList(const COleDateTime& date);
    static void InsertByTimeOfDay(XDayList& lstDay, CUIXAppointment* pApp);
    void InsertMultiDay(CUIXAppointment* pApp);
    void QueryMultiDay(XUIXAppointmentArray& arApps, const COleDateTime& dtFirst) const;
    // Calls series(recurrence, to) for every master's series, then filed(appointment) for every filed
    // appointment the days from dtFirst to dtLast hold: the walk both queries share.
    template <class Series, class Filed>
    void ForEachInRange(const COleDateTime& dtFirst, const COleDateTime& dtLast, Series series, Filed filed);
    void DeleteIfOwned(CUIXAppointment* pApp) const;
    // Calls visit(day list) for every day list, year by year, in the maps' order.
    template <class Visit>
    void ForEachDayList(Visit visit) const;
    // Calls visit(master) for every master, in the map's order.
    template <class Visit>
    void ForEachMaster(Visit visit) const;

    BOOL m_bOwnsAppointments;
    XYearMap m_mapYears;
    XUIXAppointmentArray m_arMultiDay;
    DWORD m_dwLastRecurrenceID;
    XRecurrenceMap m_mapRecurrences;
};
