// The tab window a library property sheet shows in place of the standard tabs: choosing a tab activates the
// sheet's page (with the sheet's transition when one is set) and places it over the tab window's page area.
//   CUIXPropSheetTab
#pragma once
#include "UIXTabWnd.h"

class CUIXPropertySheet;

class CUIXPropSheetTab : public CUIXTabWnd
{
    DECLARE_DYNAMIC(CUIXPropSheetTab)
public:
    CUIXPropSheetTab();
    virtual ~CUIXPropSheetTab();

    BOOL SetActiveTab(int iTab) override;
    void OnFontChanged() override;

    CUIXPropertySheet* sheet;
};
