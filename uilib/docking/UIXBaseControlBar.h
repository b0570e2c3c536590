// The root of every dockable bar and of the dock bars. This first cut carries what the library core and the
// first bars ask of a bar: its CBRS_ style, whether it may float and whether it floats, the sides it may dock
// to, whether it was created inside a dialog (such a bar is painted in button colours unless it is in
// visual-manager mode), moving and placing its window, its font, its painting and its archive part.
//   CUIXBaseControlBar
#pragma once
#include "UIXWnd.h"

#include <afxres.h>

class CUIXMiniFrameWnd;

class CUIXBaseControlBar : public CUIXWnd
{
    DECLARE_DYNAMIC(CUIXBaseControlBar)
public:
    // Bits of the bar's own behaviour (not window or CBRS_ styles).
    enum ControlBarStyle : DWORD { barCanFloat = 0x01 };

    CUIXBaseControlBar();
    virtual ~CUIXBaseControlBar();

    // Creates the bar window in the library's bar window class (the prefix names the class).
    BOOL CreateBar(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwBarStyle,
                   DWORD dwControlBarStyle = 0, LPCTSTR lpszClassPrefix = _T("UIXControlBar"));

    DWORD GetBarStyle() const { return barStyle; }
    void SetBarStyle(DWORD dwStyle) { barStyle = dwStyle; }
    DWORD GetCurrentAlignment() const { return barStyle & CBRS_ALIGN_ANY; }
    BOOL IsHorizontal() const { return (barStyle & CBRS_ORIENT_HORZ) != 0; }

    // The sides (CBRS_ALIGN_*) the bar may dock to; 0 keeps it where it is.
    virtual void EnableDocking(DWORD dwAlignment) { dockingAlignment = dwAlignment & CBRS_ALIGN_ANY; }
    DWORD GetEnabledAlignment() const { return dockingAlignment; }
    // Moves the window (through the deferral handle when one is given).
    virtual HDWP MoveBar(CRect rect, BOOL bRepaint = TRUE, HDWP hdwp = NULL);
    virtual HDWP SetBarWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags,
                                 HDWP hdwp = NULL);
    // Selects the bar's font (WM_SETFONT's, else the library's regular font); answers the previous one.
    CFont* SelectDefaultFont(CDC* pDC);
    // Paints the client area; the base fills the bar's background through the visual manager.
    virtual void DoPaint(CDC* pDC);

    virtual BOOL CanFloat() const;
    virtual BOOL IsFloating() const;
    // The nearest mini frame among the bar's ancestors; NULL while docked.
    CUIXMiniFrameWnd* GetParentMiniFrame() const;
    // The bar's parent was a dialog when the bar was created.
    BOOL IsDialogControl() const { return dialogControl; }

    // Archive part of every bar: the dock alignment bits of the bar style and the visible flag (32 bits each).
    virtual void Serialize(CArchive& ar) override;

    DWORD barStyle;
    DWORD controlBarStyle;
    BOOL dialogControl;
    DWORD dockingAlignment;
    // The visible state read back from an archive.
    BOOL recentVisible;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
