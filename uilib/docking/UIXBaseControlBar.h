// The root of every dockable bar and of the dock bars. This first cut carries what the library core asks of a
// bar: its CBRS_ style, whether it may float and whether it floats, the side it docks to, and whether it was
// created inside a dialog (such a bar is painted in button colours unless it is in visual-manager mode).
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

    // Creates the bar window in the library's bar window class.
    BOOL CreateBar(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwBarStyle,
                   DWORD dwControlBarStyle = 0);

    DWORD GetBarStyle() const { return barStyle; }
    void SetBarStyle(DWORD dwStyle) { barStyle = dwStyle; }
    DWORD GetCurrentAlignment() const { return barStyle & CBRS_ALIGN_ANY; }

    virtual BOOL CanFloat() const;
    virtual BOOL IsFloating() const;
    // The nearest mini frame among the bar's ancestors; NULL while docked.
    CUIXMiniFrameWnd* GetParentMiniFrame() const;
    // The bar's parent was a dialog when the bar was created.
    BOOL IsDialogControl() const { return dialogControl; }

    DWORD barStyle;
    DWORD controlBarStyle;
    BOOL dialogControl;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()
};
