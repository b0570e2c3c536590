// RedrawOff.h - a control that does not repaint while it is filled: each column or row added to a shown list is a
// repaint and a round trip to Wine's server; with redraw off the control repaints once, when the fill is done.
//   CRedrawOff
#pragma once
#include <afxwin.h>

class CRedrawOff
{
public:
    // The window may be null or have no window yet; nothing is done then.
    explicit CRedrawOff(CWnd* pWnd);
    // Redraw back on and the whole control repainted.
    ~CRedrawOff();
    CRedrawOff(const CRedrawOff&) = delete;
    CRedrawOff& operator=(const CRedrawOff&) = delete;

private:
    CWnd* m_pWnd;
};
