/*
 * A new edit starts with an empty text box rectangle.
 */
#include "UIXRibbonEdit.h"

IMPLEMENT_DYNCREATE(CUIXRibbonEdit, CUIXRibbonButton)

CUIXRibbonEdit::CUIXRibbonEdit() : editRect(0, 0, 0, 0)
{
}

CUIXRibbonEdit::~CUIXRibbonEdit() = default;
