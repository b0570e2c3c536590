// One part of a laid-out appointment: the rectangle it takes in a view (or on a printed page), whether the
// appointment starts (border bit 1) or finishes (bit 2) in it, and whether it is shown.
//   CUIXAppointmentDrawStruct
#pragma once
#include <afxwin.h>

class CUIXAppointmentDrawStruct
{
public:
    enum
    {
        BORDER_START = 0x01,
        BORDER_FINISH = 0x02,
        BORDER_BOTH = BORDER_START | BORDER_FINISH
    };

    CUIXAppointmentDrawStruct();
    virtual ~CUIXAppointmentDrawStruct() {}
    CUIXAppointmentDrawStruct(const CUIXAppointmentDrawStruct&) = delete;
    CUIXAppointmentDrawStruct& operator=(const CUIXAppointmentDrawStruct&) = delete;

    // An empty rectangle, no border, not shown.
    virtual void Reset();

    const CRect& GetRect() const { return m_rect; }
    void SetRect(const RECT& rect) { m_rect = rect; }
    int GetBorder() const { return m_nBorder; }
    void SetBorder(int nBorder) { m_nBorder = nBorder; }
    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(BOOL bVisible) { m_bVisible = bVisible; }

protected:
    CRect m_rect;
    int m_nBorder;
    BOOL m_bVisible;
};
