// The ribbon's check box and radio button: buttons that show a check or radio glyph instead of an image. This
// first cut is what the quick access toolbar copies of a button's copy kinds 1 and 2 are made of.
//   CUIXRibbonCheckBox, CUIXRibbonRadioButton
#pragma once
#include "UIXRibbonButton.h"

class CUIXRibbonCheckBox : public CUIXRibbonButton
{
    DECLARE_DYNCREATE(CUIXRibbonCheckBox)
public:
    CUIXRibbonCheckBox();
    CUIXRibbonCheckBox(UINT nID, LPCTSTR lpszText);
    virtual ~CUIXRibbonCheckBox();

    virtual BOOL CanShowImage() const override { return FALSE; }
};

class CUIXRibbonRadioButton : public CUIXRibbonCheckBox
{
    DECLARE_DYNCREATE(CUIXRibbonRadioButton)
public:
    CUIXRibbonRadioButton();
    CUIXRibbonRadioButton(UINT nID, LPCTSTR lpszText);
    virtual ~CUIXRibbonRadioButton();
};
