// ViewBand.h - the coloured band at the edge of the two views, with its text in the class library's regular
// user-interface font.
//   kViewBandColor, DrawViewBand, DrawViewBandText, DrawViewTitleBand
#pragma once
#include <afxwin.h>

const COLORREF kViewBandColor = 0xF2EAE4;

// Fills the band and draws the text from (x, y), single line, cut with an ellipsis at the band's right end.
void DrawViewBand(CDC* pDC, const CRect& rectBand, const CString& strText, int x, int y);
// The text alone in the rectangle (a label on a band drawn before), with the given DT_ alignment.
void DrawViewBandText(CDC* pDC, const CRect& rectText, const CString& strText, UINT nAlign);
// The band across the top of a view, cx wide, with the title (a string resource) near its top-left corner.
void DrawViewTitleBand(CDC* pDC, int cx, int nHeight, UINT nIDTitle);
