// What the controls that paint transparently over their parent share: repainting their area of the parent
// (so that the parent's background shows where an old text was), and the font they were given, which the
// program may have deleted since.
#pragma once
#include <afxwin.h>

// Redraws the parent window under the control's rectangle with the given RedrawWindow flags.
void UIXRedrawParentArea(CWnd* pWnd, UINT nFlags);
// The stored font while it is still a font object (a deleted one is forgotten), else the stock GUI font.
HFONT UIXUsableFont(HFONT& hFont);
