// A part of an appointment laid out in a view: beside the part's rectangle, what the painter found and placed
// in it (whether the description was cut, where the description is drawn and where the in-place edit opens).
//   CUIXAppointmentDrawStructEx
#pragma once
#include "UIXAppointmentDrawStruct.h"

class CUIXAppointmentDrawStructEx : public CUIXAppointmentDrawStruct
{
public:
    CUIXAppointmentDrawStructEx();

    virtual void Reset() override;

    BOOL IsTextTruncated() const { return m_bTextTruncated; }
    void SetTextTruncated(BOOL bTruncated) { m_bTextTruncated = bTruncated; }
    // Its left edge is the start edge of a horizontal part.
    const CRect& GetEditRect() const { return m_rectEdit; }
    void SetEditRect(const RECT& rect) { m_rectEdit = rect; }
    const CRect& GetTextRect() const { return m_rectText; }
    void SetTextRect(const RECT& rect) { m_rectText = rect; }

protected:
    BOOL m_bTextTruncated;
    CRect m_rectEdit;
    CRect m_rectText;
};
