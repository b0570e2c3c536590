// The series of a recurring appointment (its master): a private copy of the rule and the exceptions, the
// occurrences that the user changed or deleted, keyed by their occurrence dates. A query turns the series into
// occurrences, new appointments that the caller owns.
//   CUIXRecurrence
#pragma once
#include "UIXAppointment.h"
#include "UIXAppointmentPropertyList.h"

#include <afxdisp.h>
#include <afxtempl.h>

class CUIXRecurrenceBaseRule;

class CUIXRecurrence : public CObject
{
    DECLARE_SERIAL(CUIXRecurrence)
public:
    // An occurrence that the user changed or deleted.
    struct XUIXRecurrenceException
    {
        XUIXRecurrenceException() : m_bDeleted(FALSE) {}

        BOOL m_bDeleted;
        // The occurrence's times as last changed.
        COleDateTime m_dtStart;
        COleDateTime m_dtFinish;
        // The appointment properties in which the occurrence differs from its master.
        CUIXAppointmentPropertyList m_Properties;
    };

    CUIXRecurrence();
    virtual ~CUIXRecurrence();

    // The rule as an object (or the null tag), the number of exceptions (32 bits), then per exception its
    // date, start, finish, deleted flag and, unless deleted, its property list as an object. Loading replaces
    // the exceptions and, when the archive carries a rule, the rule.
    virtual void Serialize(CArchive& ar) override;
    // Empties the array and fills it with the occurrences that touch the range, from and to included.
    virtual void Query(XUIXAppointmentArray& arApps, const COleDateTime& dtFrom, const COleDateTime& dtTo) const;
    // Appends the times of the occurrences that Query finds, without making those that no exception changed.
    void QueryTimes(XUIXAppointmentTimesArray& arTimes, const COleDateTime& dtFrom, const COleDateTime& dtTo) const;
    // The occurrence of one date with its exception applied; NULL without a master or for a deleted one.
    virtual CUIXAppointment* CreateClone(const COleDateTime& date) const;

    // The master; not owned.
    void SetAppointment(CUIXAppointment* pAppointment) { m_pAppointment = pAppointment; }
    CUIXAppointment* GetAppointment() const { return m_pAppointment; }

    // Keeps a copy of the rule (the caller keeps its own) and drops every exception; NULL changes nothing.
    void SetRule(const CUIXRecurrenceBaseRule* pRule);
    CUIXRecurrenceBaseRule* GetRule() const { return m_pRule; }

    // Records an added or changed occurrence (its own property list, holding at least the start and the
    // finish) by what differs from the master, or a deleted one.
    void SetException(const COleDateTime& date, const CUIXAppointmentPropertyList& rProperties, BOOL bDeleted);
    void RemoveExceptions();
    BOOL ExceptionExists(const COleDateTime& date) const;
    XUIXRecurrenceException* GetException(const COleDateTime& date) const;
    int GetExceptionCount() const { return (int)m_mapExceptions.GetCount(); }
    POSITION GetFirstExceptionPosition() const { return m_mapExceptions.GetStartPosition(); }
    void GetNextException(POSITION& rPos, COleDateTime& rDate, XUIXRecurrenceException*& rException) const;

protected:
    typedef CMap<COleDateTime, const COleDateTime&, XUIXRecurrenceException*, XUIXRecurrenceException*>
        XExceptionMap;

    void QueryExceptions(XUIXAppointmentArray& arApps, const COleDateTime& dtFrom, const COleDateTime& dtTo) const;
    // Calls visit(day) for every day of the rule's walk over the range that no exception changed or deleted.
    template <class Visit>
    void ForEachPlainDay(const COleDateTime& dtFrom, const COleDateTime& dtTo, Visit visit) const;
    // The first occurrence day from which the walk of the rule can touch the range.
    COleDateTime GetFirstQueryDay(const COleDateTime& dtFrom, const COleDateTime& dtTo) const;
    // The master's times of an occurrence on the date.
    void GetSeriesTimes(const COleDateTime& date, COleDateTime& dtStart, COleDateTime& dtFinish) const;
    static void DeleteExceptions(XExceptionMap& map);

    CUIXAppointment* m_pAppointment;
    CUIXRecurrenceBaseRule* m_pRule;
    XExceptionMap m_mapExceptions;
};
