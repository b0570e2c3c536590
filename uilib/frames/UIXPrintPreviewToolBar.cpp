// The print-preview toolbar's run-time class.
#include "UIXPrintPreviewToolBar.h"

IMPLEMENT_DYNCREATE(CUIXPrintPreviewToolBar, CUIXToolBar)
