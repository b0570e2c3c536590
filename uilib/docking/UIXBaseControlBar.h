// The root of every dockable bar and of the dock bars. This first cut carries what the library core, the frames
// and the first bars ask of a bar: its CBRS_ style and its own behaviour bits, whether it may float and whether it
// floats alone in a mini frame (and floating it there), the sides it may dock to, its dock site and the dock
// manager that lays it out, showing and hiding it, its fixed size, whether it was created inside a dialog (such a
// bar is painted in button colours unless it is in visual-manager mode), moving and placing its window, its
// font, its painting and its archive part.
//   CUIXBaseControlBar
#pragma once
#include "UIXWnd.h"

#include <afxres.h>

class CUIXDockBar;
class CUIXDockManager;
class CUIXMiniFrameWnd;

// How a bar is docked or floated (the docking method argument of the docking operations).
enum UIXDockMethod
{
    UIX_DOCKMETHOD_UNKNOWN = 0,   // no particular method
    UIX_DOCKMETHOD_MOUSE = 1,     // a mouse drag in immediate mode
    UIX_DOCKMETHOD_DBLCLICK = 2,  // a double click: back to the recent place
    UIX_DOCKMETHOD_LAYOUT = 3,    // a saved layout is applied
    UIX_DOCKMETHOD_RECT = 4,      // at a given rectangle
    UIX_DOCKMETHOD_DRAGFRAME = 5  // the end of a drag in drag-frame mode
};

class CUIXBaseControlBar : public CUIXWnd
{
    DECLARE_DYNAMIC(CUIXBaseControlBar)
public:
    // Bits of the bar's own behaviour (not window or CBRS_ styles).
    enum ControlBarStyle : DWORD { barCanFloat = 0x01, barCanAutoHide = 0x02, barCanResize = 0x04, barCanClose = 0x08 };

    CUIXBaseControlBar();
    virtual ~CUIXBaseControlBar();

    // Creates the bar window in the library's bar window class (the prefix names the class).
    BOOL CreateBar(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwBarStyle,
                   DWORD dwControlBarStyle = 0, LPCTSTR lpszClassPrefix = _T("UIXControlBar"));

    DWORD GetBarStyle() const { return barStyle; }
    void SetBarStyle(DWORD dwStyle) { barStyle = dwStyle; }
    DWORD GetCurrentAlignment() const { return barStyle & CBRS_ALIGN_ANY; }
    void SetCurrentAlignment(DWORD dwAlignment)
    {
        barStyle = (barStyle & ~CBRS_ALIGN_ANY) | (dwAlignment & CBRS_ALIGN_ANY);
    }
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
    virtual BOOL CanBeResized() const { return (controlBarStyle & barCanResize) != 0; }
    virtual BOOL CanBeClosed() const { return (controlBarStyle & barCanClose) != 0; }
    // A bar registered for the outer edge goes before the first bar that allows it.
    virtual BOOL AllowsInsertBefore() const { return CanFloat(); }
    virtual BOOL HideInPrintPreviewMode() const { return TRUE; }
    virtual BOOL IsFloating() const;
    // FALSE while the bar floats alone in a mini frame.
    virtual BOOL IsDocked() const;
    virtual BOOL IsVisible() const { return GetSafeHwnd() != NULL && (GetStyle() & WS_VISIBLE) != 0; }
    // The size the bar takes in its layout: its window's size; bars that lay out content override it.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    // The floating bar's mini frame or the dock site lays the bar out again.
    virtual void AdjustLayout();
    // Lays the bar's own content out again; nothing in the base.
    virtual void RecalcLayout() {}
    // Brings the state of the bar's commands up to date through the target frame; nothing in the base.
    virtual void OnUpdateCmdUI(CFrameWnd* /*pTarget*/, BOOL /*bDisableIfNoHndler*/) {}
    // Shows or hides the bar (its mini frame with it while it floats); without delay the frame lays out at once.
    virtual void ShowBar(BOOL bShow, BOOL bDelay, BOOL bActivate);
    // Floats the bar in a new mini frame at the screen rectangle; TRUE without doing anything when the bar
    // already floats alone, cannot float or is no child window; FALSE when the mini frame cannot be created.
    virtual BOOL FloatBar(CRect rectFloat, int nDockMethod, BOOL bShow = TRUE);
    virtual CUIXMiniFrameWnd* CreateMiniFrame(CRect rectFloat);
    // The frame the bar docks in, and the dock manager that lays it out (set when it registers).
    CFrameWnd* GetDockSiteFrameWnd() const { return dockSite; }
    void SetDockSite(CFrameWnd* pDockSite) { dockSite = pDockSite; }
    CUIXDockManager* GetDockManager() const { return dockManager; }
    void SetDockManager(CUIXDockManager* pDockManager) { dockManager = pDockManager; }
    // The dock bar the bar sits in; NULL while it is in none.
    CUIXDockBar* GetParentDockBar() const { return parentDockBar; }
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
    CFrameWnd* dockSite;
    CUIXDockManager* dockManager;
    CUIXDockBar* parentDockBar;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
