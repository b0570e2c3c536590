// The library's rebar: the class library's rebar control (ReBarWindow32) with library bars in its bands. A
// toolbar inside one sizes its band to its buttons instead of resizing its own window; the dock manager can list
// the bars its bands hold.
//   CUIXReBar
#pragma once
#include <afxext.h>

class CUIXReBar : public CReBar
{
    DECLARE_DYNAMIC(CUIXReBar)
public:
    CUIXReBar();

    // Appends the library bars that are the bands' child windows (of exactly that class when one is given).
    void GetBandBars(CObList& lstBars, CRuntimeClass* pRTCBarType = NULL) const;
};
