/*
 * Supplies the extended parts that the header's downcasts rely on, and tests a point against the
 * text rectangles of visible parts.
 */
#include "UIXAppointmentDSExMap.h"

CUIXAppointmentDrawStruct* CUIXAppointmentDSExMap::CreateDrawStruct() const
{
    return new CUIXAppointmentDrawStructEx;
}

BOOL CUIXAppointmentDSExMap::PtInTextRect(const CPoint& point) const
{
    for (INT_PTR i = 0; i < GetCount(); i++) {
        const CUIXAppointmentDrawStructEx* pPart = GetPart(i);
        if (pPart->IsVisible() && pPart->GetTextRect().PtInRect(point))
            return TRUE;
    }
    return FALSE;
}
