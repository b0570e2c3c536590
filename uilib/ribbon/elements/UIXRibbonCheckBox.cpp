/*
 * Registers both classes for creation by runtime class. The radio button derives from the check
 * box, so an MFC kind test for a check box accepts a radio button too.
 */
#include "UIXRibbonCheckBox.h"

IMPLEMENT_DYNCREATE(CUIXRibbonCheckBox, CUIXRibbonButton)
IMPLEMENT_DYNCREATE(CUIXRibbonRadioButton, CUIXRibbonCheckBox)

CUIXRibbonCheckBox::CUIXRibbonCheckBox() = default;

CUIXRibbonCheckBox::CUIXRibbonCheckBox(UINT nID, LPCTSTR lpszText) : CUIXRibbonButton(nID, lpszText)
{
}

CUIXRibbonCheckBox::~CUIXRibbonCheckBox() = default;

CUIXRibbonRadioButton::CUIXRibbonRadioButton() = default;

CUIXRibbonRadioButton::CUIXRibbonRadioButton(UINT nID, LPCTSTR lpszText) : CUIXRibbonCheckBox(nID, lpszText)
{
}

CUIXRibbonRadioButton::~CUIXRibbonRadioButton() = default;
