// The toolbar of the library's print preview. This first cut is told apart by run-time class: during print
// preview only its mnemonics reach the frame.
//   CUIXPrintPreviewToolBar
#pragma once
#include "UIXToolBar.h"

class CUIXPrintPreviewToolBar : public CUIXToolBar
{
    DECLARE_DYNCREATE(CUIXPrintPreviewToolBar)
};
