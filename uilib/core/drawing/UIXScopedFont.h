// A font selected into a DC for the length of a scope (the library's regular font when none is given).
//   CUIXScopedFont
#pragma once
#include "UIXGlobalData.h"

class CUIXScopedFont
{
public:
    explicit CUIXScopedFont(CDC& dc, CFont* pFont = NULL) : m_dc(dc)
    {
        m_pPrevious = m_dc.SelectObject(pFont != NULL ? pFont : &g_uixGlobalData.fontRegular);
    }
    ~CUIXScopedFont()
    {
        if (m_pPrevious != NULL)
            m_dc.SelectObject(m_pPrevious);
    }
    CUIXScopedFont(const CUIXScopedFont&) = delete;
    CUIXScopedFont& operator=(const CUIXScopedFont&) = delete;

private:
    CDC& m_dc;
    CFont* m_pPrevious;
};
