// A ribbon element with an optional image and label followed by a text box. This first cut carries the box's
// rectangle, where the visual manager draws the box frame.
//   CUIXRibbonEdit
#pragma once
#include "UIXRibbonButton.h"

class CUIXRibbonEdit : public CUIXRibbonButton
{
    DECLARE_DYNCREATE(CUIXRibbonEdit)
public:
    CUIXRibbonEdit();
    virtual ~CUIXRibbonEdit();

    CRect editRect; // the text box, inside the element's rectangle
};
