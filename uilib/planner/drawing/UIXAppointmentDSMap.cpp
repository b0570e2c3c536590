/*
 * Keeps one appointment's day intervals and finds their parts by date or point. Add compares a new
 * day with the last interval only, so days must come in ascending order to merge. New parts start
 * hidden, and the point and visible-rectangle lookups pass over them until they are marked
 * visible.
 */
#include "UIXAppointmentDSMap.h"
#include "UIXPlannerDates.h"

CUIXAppointmentDSMap::CUIXAppointmentDSMap() : m_bMerge(TRUE)
{
}

CUIXAppointmentDSMap::~CUIXAppointmentDSMap()
{
    RemoveAll();
}

CUIXAppointmentDrawStruct* CUIXAppointmentDSMap::CreateDrawStruct() const
{
    return new CUIXAppointmentDrawStruct;
}

void CUIXAppointmentDSMap::Add(const COleDateTime& date, const CRect& rect)
{
    if (CUIXAppointmentDrawStruct* pPart = Find(date)) {
        pPart->SetRect(rect);
        return;
    }
    int nBorder = CUIXAppointmentDrawStruct::BORDER_START;
    if (!m_arIntervals.IsEmpty()) {
        XDateInterval& last = m_arIntervals[m_arIntervals.GetSize() - 1];
        CUIXAppointmentDrawStruct* pLast = last.m_pPart;
        const CRect& rectLast = pLast->GetRect();
        // After the 4th, the 5th in the same row widens the part; the 6th, two days on, starts
        // another.
        if (m_bMerge && last.m_dtLast < date && UIXWholeDays(date - last.m_dtLast) <= 1 &&
            rectLast.top == rect.top && rectLast.bottom == rect.bottom) {
            CRect rectUnion;
            rectUnion.UnionRect(rectLast, rect);
            pLast->SetRect(rectUnion);
            pLast->SetBorder(pLast->GetBorder() | CUIXAppointmentDrawStruct::BORDER_FINISH);
            last.m_dtLast = date;
            return;
        }
        // The finish bit moves to the newest part: two merged days have border 3, and when a third
        // opens a new row theirs drops to 1 and the new part gets 2.
        pLast->SetBorder(pLast->GetBorder() & ~CUIXAppointmentDrawStruct::BORDER_FINISH);
        nBorder = CUIXAppointmentDrawStruct::BORDER_FINISH;
    }
    CUIXAppointmentDrawStruct* pPart = CreateDrawStruct();
    pPart->SetBorder(nBorder);
    pPart->SetRect(rect);
    // The array takes elements by non-const reference, so the interval needs a name.
    XDateInterval interval(date, date, pPart);
    m_arIntervals.Add(interval);
}

CUIXAppointmentDrawStruct* CUIXAppointmentDSMap::Find(const COleDateTime& date) const
{
    for (INT_PTR i = 0; i < m_arIntervals.GetSize(); i++) {
        const XDateInterval& interval = m_arIntervals[i];
        if (interval.m_dtFirst <= date && interval.m_dtLast >= date)
            return interval.m_pPart;
    }
    return NULL;
}

CUIXAppointmentDrawStruct* CUIXAppointmentDSMap::FindByPoint(const CPoint& point) const
{
    for (INT_PTR i = 0; i < m_arIntervals.GetSize(); i++) {
        CUIXAppointmentDrawStruct* pPart = m_arIntervals[i].m_pPart;
        if (pPart->IsVisible() && pPart->GetRect().PtInRect(point))
            return pPart;
    }
    return NULL;
}

CRect CUIXAppointmentDSMap::GetVisibleRect(BOOL bFirst) const
{
    const INT_PTR nCount = m_arIntervals.GetSize();
    for (INT_PTR n = 0; n < nCount; n++) {
        // With three parts, a search for the last visits indexes 2, 1, 0.
        const CUIXAppointmentDrawStruct* pPart = m_arIntervals[bFirst ? n : nCount - 1 - n].m_pPart;
        if (pPart->IsVisible())
            return pPart->GetRect();
    }
    return CRect(0, 0, 0, 0);
}

void CUIXAppointmentDSMap::RemoveAll()
{
    // The virtual destructor lets this delete derived parts whole.
    for (INT_PTR i = 0; i < m_arIntervals.GetSize(); i++)
        delete m_arIntervals[i].m_pPart;
    m_arIntervals.RemoveAll();
}
