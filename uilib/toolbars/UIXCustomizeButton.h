// The customize (overflow) button at the end of a toolbar: it holds the buttons the bar's layout could not
// place and opens the bar's customization menu. This first cut is the button the toolbar keeps last in its
// list and that no list operation moves or removes.
//   CCustomizeButton
#pragma once
#include "UIXToolbarMenuButton.h"

class CCustomizeButton : public CUIXToolbarMenuButton
{
    DECLARE_SERIAL(CCustomizeButton)
public:
    CCustomizeButton();
    // uiCustomizeCmd: the command of the customize dialog (0 none); lpszCustomizeText: its menu text.
    CCustomizeButton(int uiCustomizeCmd, const CString& strCustomizeText);

    virtual void CopyFrom(const CUIXToolbarButton& src) override;
    // Kept out of archives and drags: the bar adds it itself.
    virtual BOOL CanBeStored() const override { return FALSE; }
    virtual BOOL IsEditable() const override { return FALSE; }

    UINT CustomizeCmd;
    CString CustomizeText;
};
