// A small button drawn in a caption: the close, maximize and minimize buttons of an owner-drawn frame or dialog
// caption, and the close, pin and menu buttons of docking panes and mini frames. It is not a window: its owner
// places it (its origin, or its own rectangle in a derived kind), hit-tests it by its hit code and draws it
// through the visual manager.
//   CUIXCaptionButton
#pragma once
#include <afxwin.h>

// The library's own non-client hit codes of caption buttons, beside the system's HTMINBUTTON, HTMAXBUTTON and
// HTCLOSE.
enum UIXCaptionHitCode : UINT
{
    UIX_HTMENU = 8,         // docking panes: the window-position menu (the system's HTMINBUTTON)
    UIX_HTAUTOHIDE = 9,     // docking panes: the auto-hide pin (the system's HTMAXBUTTON)
    UIX_HTCLOSE = 19,
    UIX_HTTASKBACK = 23,    // tasks pane: back
    UIX_HTTASKFORWARD = 24, // tasks pane: forward
    UIX_HTTASKMENU = 25,    // tasks pane: the list of other pages
    UIX_HTMAXBUTTON = 26,   // maximize or restore
    UIX_HTMINBUTTON = 27,   // minimize or restore
    UIX_HTHELP = 28,
    UIX_HTSCROLLUP = 29,    // docking panes: the content scroll buttons
    UIX_HTSCROLLDOWN = 30,
    UIX_HTSCROLLLEFT = 31,
    UIX_HTSCROLLRIGHT = 32
};

class CUIXCaptionButton : public CObject
{
public:
    // Space around the glyph on each side.
    static const int horzMargin = 3;
    static const int vertMargin = 4;

    CUIXCaptionButton();
    // nHit: the non-client hit code the button stands for; bLeftAlign: the owner lines it up from the left.
    CUIXCaptionButton(UINT nHit, BOOL bLeftAlign);
    virtual ~CUIXCaptionButton() = default;

    // The common size of every caption button: the menu glyph with the margins, plus the look's extra border.
    static CSize GetSize();

    // The origin with the common size; an empty rectangle at the origin while hidden.
    virtual CRect GetRect() const;
    // Draws the button through the visual manager; nothing while hidden. The look is never asked for a
    // horizontal button, and a disabled button draws disabled.
    virtual void OnDraw(CDC* pDC, BOOL bActive, BOOL bHorz = TRUE, BOOL bMaximized = TRUE, BOOL bDisabled = FALSE);
    // The menu glyph for the hit code, -1 when it has none.
    virtual int GetIconID(BOOL bHorz, BOOL bMaximized) const;
    // The button's own tooltip text; FALSE: the owner's text for the hit code is shown.
    virtual BOOL GetCustomToolTip(CString& strTipText) const;

    UINT GetHitCode() const { return hitCode; }

    BOOL pushed;
    BOOL focused; // the mouse is over the button
    BOOL hidden;
    BOOL enabled;
    // The owner's popup menu of this button is open.
    BOOL dropped;
    COLORREF color; // -1: the look's glyph colour
    UINT hitCode;
    BOOL leftAlign;
    CPoint origin;
};
