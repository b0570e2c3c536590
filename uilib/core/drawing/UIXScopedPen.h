// A pen created and selected into a DC for the length of a scope.
//   CUIXScopedPen
#pragma once
#include <afxwin.h>

class CUIXScopedPen
{
public:
    CUIXScopedPen(CDC& dc, COLORREF color, int nWidth = 1, int nPenStyle = PS_SOLID) : m_dc(dc)
    {
        m_pen.CreatePen(nPenStyle, nWidth, color);
        m_pPrevious = m_dc.SelectObject(&m_pen);
    }
    ~CUIXScopedPen()
    {
        if (m_pPrevious != NULL)
            m_dc.SelectObject(m_pPrevious);
    }
    CUIXScopedPen(const CUIXScopedPen&) = delete;
    CUIXScopedPen& operator=(const CUIXScopedPen&) = delete;

private:
    CDC& m_dc;
    CPen m_pen;
    CPen* m_pPrevious;
};
