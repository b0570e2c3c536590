/*
 * Lets a gallery icon be created by its runtime class.
 */
#include "UIXRibbonPaletteIcon.h"

IMPLEMENT_DYNCREATE(CUIXRibbonPaletteIcon, CUIXRibbonButton)

CUIXRibbonPaletteIcon::CUIXRibbonPaletteIcon() = default;

CUIXRibbonPaletteIcon::~CUIXRibbonPaletteIcon() = default;
