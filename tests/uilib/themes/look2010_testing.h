// The 2010 look as the loading tests select it: it reads the test style texts ("TEST_" before the shipped
// name of the selected style) in place of the shipped ones.
#pragma once
#include "UIXVisualManager2010.h"

class CTestStyle2010 : public CUIXVisualManager2010
{
    DECLARE_DYNCREATE(CTestStyle2010)
public:
    CString GetStyleTextResourceID() const override { return _T("TEST_") + MakeResourceID(GetStyle()); }
};
