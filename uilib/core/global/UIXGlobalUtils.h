// What the frames, the docking framework and the grid need and no single class owns: keeping a popup on
// screen, rotating margins, border sizes of a window style, a window's icon and its grey copy, the drop-shadow
// class style, the docking bands along a pane's edges, and the text conversions of currency and decimal
// values. One object, g_uixGlobalUtils, built with the library's static objects.
//   CUIXGlobalUtils, g_uixGlobalUtils
#pragma once
#include <afxwin.h>

class CUIXBarContainerManager;
class CUIXBaseControlBar;
class CUIXDockingControlBar;
class CUIXDockManager;

// While on, layouts keep panes, containers and mini frames at their minimum sizes, the default slider clips its
// panes with window regions and a forced layout of the frame runs unasked. Off unless the application sets it.
extern BOOL KeepBarsAtMinSize;
// The system drag distances, read once at start-up: a drag starts only after the cursor moved farther.
extern int g_cxDragThreshold;
extern int g_cyDragThreshold;

// Bar alignment bits of the docking bands.
enum
{
    UIX_ALIGN_LEFT = 0x1000,
    UIX_ALIGN_TOP = 0x2000,
    UIX_ALIGN_RIGHT = 0x4000,
    UIX_ALIGN_BOTTOM = 0x8000,
    UIX_ALIGN_ANY = 0xF000
};

class CUIXGlobalUtils
{
public:
    CUIXGlobalUtils();
    virtual ~CUIXGlobalUtils() {}

    // Moves the rectangle so that at least its margins stay inside the work area of the nearest monitor.
    void AdjustRectToWorkArea(CRect& rect, const CRect* pMargins = NULL);
    // The same against a given work area (screen), which the caller already knows.
    static void AdjustRectToArea(CRect& rect, const CRect& rectWorkArea, const CRect* pMargins = NULL);
    // 90, 180, -90 and 270 rotate the four sides; any other angle leaves them.
    static void RotateRectByAngle(CRect& rectMargins, int nAngle);
    static CSize GetWindowFrameSize(HWND hWnd);
    // Whether the object is the permanent window object of a live window (the library's window lists may still
    // hold an object whose window has gone).
    static BOOL IsPermanentWindow(CWnd* pWnd)
    {
        return pWnd != NULL && pWnd->GetSafeHwnd() != NULL &&
               CWnd::FromHandlePermanent(pWnd->GetSafeHwnd()) == pWnd;
    }
    // The work area of the monitor nearest the point, or the primary work area when monitors cannot be asked.
    static CRect GetWorkAreaAt(POINT pt);
    static CSize GetFrameSizeForStyle(DWORD dwStyle);
    // The window's small icon; bMustDestroy is set when the icon is a shrunk copy the caller destroys.
    HICON GetWindowIcon(CWnd* pWnd, BOOL& bMustDestroy, BOOL bNoDefault = FALSE);
    // A grey copy of the icon, which the caller owns.
    static HICON CreateGrayIcon(HICON hIcon);
    static void EnableWindowShadow(CWnd* pWnd, BOOL bEnable);
    static BOOL CurrencyToString(CString& strText, const CY& value);
    static BOOL StringToCurrency(CY& value, LPCTSTR lpszText);
    static BOOL DecimalToString(CString& strText, const DECIMAL& value);
    static BOOL StringToDecimal(DECIMAL& value, LPCTSTR lpszText);
    // Docking helpers (defined with the docking framework). The dock manager that serves the window: its own
    // for a library frame, the stored or its owner's for a mini frame; NULL otherwise.
    static CUIXDockManager* FindDockManager(CWnd* pWnd);
    // Whether the screen point lies in a docking band of the bar's window rectangle (or, with no bar, of the
    // rectangle): the first band, tried top, left, bottom, right, whose alignment is allowed. The outer bands
    // lie just beyond the edges; the inner ones straddle them, a pane's top one widened by its caption and its
    // bottom one by its bottom tab area. While smart docking runs, the highlighted guide alone decides. Without
    // a dock manager, the one serving the bar's parent is asked.
    static BOOL HitTestDockEdge(CPoint point, CUIXBaseControlBar* pBar, int nSensitivity,
                                CUIXDockManager* pDockManager, BOOL bOuterEdge, DWORD& dwAlignment,
                                DWORD dwEnabledAlignment = UIX_ALIGN_ANY, LPCRECT lpRectBounds = NULL);
    // Moves the bars (windows of a list) to the new parent; a slider only changes parent, other bars are
    // hidden, moved and shown again. With bVisibleOnly hidden bars stay where they are.
    static void ReparentBars(const CObList& lstBars, CWnd* pWndNewParent, BOOL bVisibleOnly = FALSE);
    // The pane of the container tree under the screen point and whether the point lies on its caption or tab
    // area; without either, the pane only when the point lies in one of its inner docking bands. FALSE never
    // comes back: no pane means no target.
    static BOOL FindDockBarAtPoint(CUIXBarContainerManager* pManager, CPoint point, CUIXDockingControlBar*& pBar,
                                   BOOL& bOnCaption, BOOL& bOnTabArea, DWORD& dwAlignment);
    // Where the dragged window (a mini frame or a bar) would dock in the tree at the screen point: the target
    // pane, whether it would become a tab of it, and else the rectangle beside it (empty when nothing docks).
    static void FindDockTarget(CUIXBarContainerManager* pManager, CWnd* pDraggedWnd, CPoint point,
                               CRect& rectResult, BOOL& bTabbed, CUIXDockingControlBar*& pTarget);
    // A mini frame or bar that can be attached as a tab.
    static BOOL CanWindowBeAttached(CWnd* pWnd);
    // Whether the bar (or a mini frame's first bar) may share a multi mini frame: a tabbed bar inside one, or a
    // bar with the CBRS_FLOAT_MULTI style.
    static BOOL CanFloatMulti(CWnd* pWnd);
    // Makes the dock site lay itself out again by a one-pixel size change and back, then redraws it.
    static void ForceAdjustLayout(CUIXDockManager* pDockManager, BOOL bForce = FALSE, BOOL bForceInvisible = FALSE,
                                  BOOL bFrameChanged = FALSE);
    // Sends a wheel message to a focused combo box whose list is dropped down, else to the library window
    // under the cursor; FALSE when no window object of the class library is under the cursor.
    static BOOL RouteMouseWheel(WPARAM wParam, LPARAM lParam);
    // The system's sizing cursor for a border or corner hit code (HTLEFT ... HTBOTTOMRIGHT); NULL for another code.
    static HCURSOR GetSizingCursor(LRESULT nHitTest);

    BOOL isDialogApp;
    BOOL positionByCursor;
    BOOL useRecordedParent;
    BOOL frameWasMaximized;
};

extern CUIXGlobalUtils g_uixGlobalUtils;
