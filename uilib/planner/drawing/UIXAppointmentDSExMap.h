// The parts of an appointment laid out in a view: every part is an extended one, with its text and edit
// rectangles.
//   CUIXAppointmentDSExMap
#pragma once
#include "UIXAppointmentDSMap.h"
#include "UIXAppointmentDrawStructEx.h"

class CUIXAppointmentDSExMap : public CUIXAppointmentDSMap
{
public:
    virtual CUIXAppointmentDrawStruct* CreateDrawStruct() const override;

    CUIXAppointmentDrawStructEx* Find(const COleDateTime& date) const
    {
        return static_cast<CUIXAppointmentDrawStructEx*>(CUIXAppointmentDSMap::Find(date));
    }
    CUIXAppointmentDrawStructEx* FindByPoint(const CPoint& point) const
    {
        return static_cast<CUIXAppointmentDrawStructEx*>(CUIXAppointmentDSMap::FindByPoint(point));
    }
    CUIXAppointmentDrawStructEx* GetPart(INT_PTR nIndex) const
    {
        return static_cast<CUIXAppointmentDrawStructEx*>(GetAt(nIndex).m_pPart);
    }
    // A shown part's text rectangle holds the point.
    BOOL PtInTextRect(const CPoint& point) const;
};
