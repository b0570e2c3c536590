// One icon of a ribbon gallery.
//   CUIXRibbonPaletteIcon
#pragma once
#include "UIXRibbonButton.h"

class CUIXRibbonPaletteIcon : public CUIXRibbonButton
{
    DECLARE_DYNCREATE(CUIXRibbonPaletteIcon)
public:
    CUIXRibbonPaletteIcon();
    virtual ~CUIXRibbonPaletteIcon();
};
