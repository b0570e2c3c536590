// The 2007 look as the drawing tests select it: it reads the full test style in place of the shipped blue one
// and lets the tests set the window activation it stores and whether menu bars take the small system glyphs.
#pragma once
#include "UIXVisualManager2007.h"

class CFullStyle2007 : public CUIXVisualManager2007
{
    DECLARE_DYNCREATE(CFullStyle2007)
public:
    CString GetStyleTextResourceID() const override { return _T("TEST_FULL_2007_STYLE"); }
    BOOL IsMenuSysButtonsPlain() const override { return plainMenuSysButtons; }
    void SetActive(CWnd* pWnd, BOOL bActive) { windowActiveMap.SetAt(pWnd->GetSafeHwnd(), bActive); }

    BOOL plainMenuSysButtons = FALSE;
};
