// The library's rebar: a rebar control whose bands hold library bars. A toolbar inside one sizes its band to
// its buttons instead of resizing its own window. This first cut is the rebar of the class library with the
// library's run-time class.
//   CUIXReBar
#pragma once
#include <afxext.h>

class CUIXReBar : public CReBar
{
    DECLARE_DYNAMIC(CUIXReBar)
public:
    CUIXReBar();
};
