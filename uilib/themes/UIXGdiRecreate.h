// Pens and brushes a look makes again when a style or the system colours change.
//   RecreatePen, RecreateSolidBrush
#pragma once
#include <afxwin.h>

// A solid pen of one pixel in the colour, in place of what the pen held.
inline void RecreatePen(CPen& pen, COLORREF color)
{
    pen.DeleteObject();
    pen.CreatePen(PS_SOLID, 1, color);
}

inline void RecreateSolidBrush(CBrush& brush, COLORREF color)
{
    brush.DeleteObject();
    brush.CreateSolidBrush(color);
}
