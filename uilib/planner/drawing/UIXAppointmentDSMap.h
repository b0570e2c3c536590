// The parts of one laid-out appointment, each with the run of days it covers, in the order the days were laid
// out. Adjacent days in one row share a part: while merging is on, a day that follows the last part's last day
// in a rectangle of the same top and bottom widens that part.
//   CUIXAppointmentDSMap
#pragma once
#include "UIXAppointmentDrawStruct.h"

#include <afxdisp.h>
#include <afxtempl.h>

class CUIXAppointmentDSMap
{
public:
    // The days first to last, both included, and their part, which the map owns.
    struct XDateInterval
    {
        XDateInterval() : m_pPart(NULL) {}
        XDateInterval(const COleDateTime& dtFirst, const COleDateTime& dtLast, CUIXAppointmentDrawStruct* pPart)
            : m_dtFirst(dtFirst), m_dtLast(dtLast), m_pPart(pPart)
        {
        }

        COleDateTime m_dtFirst;
        COleDateTime m_dtLast;
        CUIXAppointmentDrawStruct* m_pPart;
    };

    CUIXAppointmentDSMap();
    virtual ~CUIXAppointmentDSMap();
    CUIXAppointmentDSMap(const CUIXAppointmentDSMap&) = delete;
    CUIXAppointmentDSMap& operator=(const CUIXAppointmentDSMap&) = delete;

    // Records the rectangle of the date: the date's part takes it when there is one; otherwise it widens the last
    // part or starts a new one.
    virtual void Add(const COleDateTime& date, const CRect& rect);
    virtual CUIXAppointmentDrawStruct* CreateDrawStruct() const;

    // The part of the first interval holding the date, or NULL.
    CUIXAppointmentDrawStruct* Find(const COleDateTime& date) const;
    // The first shown part whose rectangle holds the point, or NULL.
    CUIXAppointmentDrawStruct* FindByPoint(const CPoint& point) const;
    BOOL PtInDrawRect(const CPoint& point) const { return FindByPoint(point) != NULL; }
    // The rectangle of the first (or last) shown part; all zero when none is shown.
    CRect GetVisibleRect(BOOL bFirst) const;
    void RemoveAll();

    BOOL IsEmpty() const { return m_arIntervals.IsEmpty(); }
    INT_PTR GetCount() const { return m_arIntervals.GetSize(); }
    const XDateInterval& GetAt(INT_PTR nIndex) const { return m_arIntervals[nIndex]; }
    BOOL IsMerge() const { return m_bMerge; }
    void SetMerge(BOOL bMerge) { m_bMerge = bMerge; }

protected:
    CArray<XDateInterval, XDateInterval&> m_arIntervals;
    BOOL m_bMerge;
};
