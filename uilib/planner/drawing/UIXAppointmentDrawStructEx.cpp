/*
 * Starts a part with its description uncut and its text and edit rectangles empty.
 */
#include "UIXAppointmentDrawStructEx.h"

CUIXAppointmentDrawStructEx::CUIXAppointmentDrawStructEx()
{
    CUIXAppointmentDrawStructEx::Reset();
}

void CUIXAppointmentDrawStructEx::Reset()
{
    CUIXAppointmentDrawStruct::Reset();
    m_bTextTruncated = FALSE;
    m_rectEdit.SetRectEmpty();
    m_rectText.SetRectEmpty();
}
