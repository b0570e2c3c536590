// The print-preview view's run-time class.
#include "UIXPrintPreviewView.h"

IMPLEMENT_DYNCREATE(CUIXPrintPreviewView, CPreviewView)
