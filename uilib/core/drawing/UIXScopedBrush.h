// A solid brush created and selected into a DC for the length of a scope.
//   CUIXScopedBrush
#pragma once
#include <afxwin.h>

class CUIXScopedBrush
{
public:
    CUIXScopedBrush(CDC& dc, COLORREF color) : m_dc(dc)
    {
        m_brush.CreateSolidBrush(color);
        m_pPrevious = m_dc.SelectObject(&m_brush);
    }
    ~CUIXScopedBrush()
    {
        if (m_pPrevious != NULL)
            m_dc.SelectObject(m_pPrevious);
    }
    CUIXScopedBrush(const CUIXScopedBrush&) = delete;
    CUIXScopedBrush& operator=(const CUIXScopedBrush&) = delete;

private:
    CDC& m_dc;
    CBrush m_brush;
    CBrush* m_pPrevious;
};
