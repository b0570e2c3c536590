// The library's print-preview view. This first cut is told apart by run-time class: the frames lay it out
// over the area their bars leave and never take its document's in-place item.
//   CUIXPrintPreviewView
#pragma once
#include <afxwin.h>
#include <afxpriv.h>

class CUIXPrintPreviewView : public CPreviewView
{
    DECLARE_DYNCREATE(CUIXPrintPreviewView)
};
