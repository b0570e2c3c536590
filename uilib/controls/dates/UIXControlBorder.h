// The one-pixel border of the calendar and the date-time picker, drawn by the visual manager: in the non-client
// area, and on the DC of WM_PRINT when the non-client area is asked for.
//   UIXPaintControlBorderNC, UIXPrintControlBorder
#pragma once
#include <afxwin.h>

// Nothing without WS_BORDER.
void UIXPaintControlBorderNC(CWnd* pWnd);
void UIXPrintControlBorder(CWnd* pWnd, HDC hDC, LPARAM lPrintFlags);
