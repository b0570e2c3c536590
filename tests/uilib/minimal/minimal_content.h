// What the guide's programs show inside their frames: a window filled with one colour (a document's view, the
// document area) and a docking pane whose content fills its client area. A pane draws its caption and borders
// only; its client area is its content's to paint.
#ifndef MINIMAL_CONTENT_H
#define MINIMAL_CONTENT_H

#include "UIXDockingControlBar.h"

// A child window filled with one colour: the content of a pane, or the document area.
class CColourWnd : public CWnd
{
public:
    BOOL Create(CWnd* pParent, UINT nID, COLORREF colour)
    {
        brush.CreateSolidBrush(colour);
        const CString strClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursor(NULL, IDC_ARROW),
                                                     (HBRUSH)brush.GetSafeHandle());
        return CWnd::Create(strClass, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), pParent, nID);
    }

private:
    CBrush brush;
};

// A docking pane whose content fills its client area.
class CContentPane : public CUIXDockingControlBar
{
public:
    BOOL Create(CWnd* pParent, LPCTSTR lpszCaption, UINT nID, DWORD dwSide, COLORREF colour,
                CSize size = CSize(200, 300))
    {
        const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | CBRS_FLOAT_MULTI |
                              dwSide;
        if (!CUIXDockingControlBar::Create(lpszCaption, pParent, CRect(CPoint(0, 0), size), TRUE, nID, dwStyle))
            return FALSE;
        return content.Create(this, 1, colour);
    }
    CWnd& Content() { return content; }

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy)
    {
        CUIXDockingControlBar::OnSize(nType, cx, cy);
        if (content.GetSafeHwnd() != NULL)
            content.SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    DECLARE_MESSAGE_MAP()

private:
    CColourWnd content;
};

#endif // MINIMAL_CONTENT_H

// The pane's message map is defined once in a program: its other source files define
// MINIMAL_CONTENT_MAP_ELSEWHERE before they include this, and #undef it at their end. The map stays outside the
// guard: sources compiled in one batch include this once each, and the one without the macro defines the map.
#if !defined(MINIMAL_CONTENT_MAP_ELSEWHERE) && !defined(MINIMAL_CONTENT_MAP_DEFINED)
#define MINIMAL_CONTENT_MAP_DEFINED
BEGIN_MESSAGE_MAP(CContentPane, CUIXDockingControlBar)
    ON_WM_SIZE()
END_MESSAGE_MAP()
#endif
