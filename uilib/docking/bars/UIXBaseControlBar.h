// The root of every bar of the library and of the dock bars and sliders: its styles and alignment, its place in
// the docking structure (dock site, dock bar, dock bar row), its remembered visibility, its icon (grey copies in
// the light-image look), creation (also from a dialog template), painting through the visual manager, placing
// its window with or without a deferred batch, pre-translation through its owners, the forwarding of
// notifications to its owner and a registry record of its visibility. Every request to the docking machinery
// goes to the dock manager of its dock site, found by the kind of frame.
//   CUIXBaseControlBar
#pragma once
#include "UIXWnd.h"

#include <afxmt.h>
#include <afxres.h>

class CUIXBaseTabWnd;
class CUIXBaseTabbedBar;
class CUIXDockBar;
class CUIXDockBarRow;
class CUIXDockManager;
class CUIXMiniFrameWnd;

// How a bar is docked or floated (the docking method argument of the docking operations).
enum UIXDockMethod
{
    UIX_DOCKMETHOD_UNKNOWN = 0,   // no particular method
    UIX_DOCKMETHOD_MOUSE = 1,     // a mouse drag that goes on in the new place
    UIX_DOCKMETHOD_DBLCLICK = 2,  // a double click: back to the recent place
    UIX_DOCKMETHOD_LAYOUT = 3,    // a saved layout is applied
    UIX_DOCKMETHOD_RECT = 4,      // at a given rectangle
    UIX_DOCKMETHOD_DRAGFRAME = 5  // the end of a drag in drag-frame mode
};

// The library's own bar-style bits (GetControlBarStyle).
enum UIXBarStyle : DWORD
{
    UIX_BARSTYLE_FLOAT = 0x01,
    UIX_BARSTYLE_AUTOHIDE = 0x02,
    UIX_BARSTYLE_RESIZE = 0x04,
    UIX_BARSTYLE_CLOSE = 0x08
};

// What a dragged bar would do at the cursor.
enum UIXDockStatus
{
    UIX_DOCKSTATUS_NOTHING = 0,    // no docking here
    UIX_DOCKSTATUS_IMMEDIATE = 1,  // dock into the bar under the cursor at once
    UIX_DOCKSTATUS_DELAY = 2,      // dock at a frame edge or beside a pane after the hover delay
    UIX_DOCKSTATUS_DELAY_TAB = 3   // attach as a tab after the hover delay
};

// Docking modes: the bar itself moves, an outline follows the cursor, smart-docking guides (stored as 0x81).
enum UIXDockMode
{
    UIX_DOCKMODE_IMMEDIATE = 0x01,
    UIX_DOCKMODE_STANDARD = 0x02,
    UIX_DOCKMODE_SMART = 0x80
};

class CUIXBaseControlBar : public CUIXWnd
{
    DECLARE_DYNAMIC(CUIXBaseControlBar)
public:
    CUIXBaseControlBar();
    virtual ~CUIXBaseControlBar();

    virtual BOOL IsHorizontal() const { return (barStyle & CBRS_ORIENT_HORZ) != 0; }
    virtual BOOL IsDocked() const;
    virtual BOOL IsTabbed() const;
    virtual BOOL IsFloating() const { return !IsDocked(); }
    virtual BOOL IsMDITabbed() const { return mdiTabbed; }
    virtual BOOL IsResizable() const { return TRUE; }
    virtual BOOL IsVisible() const;
    virtual BOOL AllowsInsertBefore() const { return CanFloat(); }
    // The bar spans the frame's width at its top, right below the toolbars of the top dock bar and above every
    // other dock bar, auto-hide strip and pane (a frame's main ribbon).
    virtual BOOL SpansFrameTop() const { return FALSE; }
    virtual BOOL CanAcceptBar(const CUIXBaseControlBar* /*pBar*/) const { return FALSE; }
    virtual BOOL CanBeDocked(CUIXBaseControlBar* /*pDockBar*/) const { return FALSE; }
    virtual BOOL CanBeAttached() const { return FALSE; }
    virtual BOOL CanBeTabbedDocument() const { return FALSE; }
    virtual DWORD GetCurrentAlignment() const { return barStyle & CBRS_ALIGN_ANY; }
    virtual DWORD GetEnabledAlignment() const { return dockingAlignment; }
    virtual CFrameWnd* GetDockSiteFrameWnd() const;
    virtual CUIXDockBar* GetParentDockBar() const { return parentDockBar; }
    virtual int GetCaptionHeight() const { return 0; }
    virtual BOOL IsInMultiMiniFrame() const { return FALSE; }
    virtual BOOL GetRecentVisibleState() const { return recentVisible; }
    virtual BOOL IsRestoredFromRegistry() const { return restoredFromRegistry; }
    virtual void SetRestoredFromRegistry(BOOL bRestored) { restoredFromRegistry = bRestored; }
    // The bar's own docking mode, or the class-wide default while it has none.
    virtual DWORD GetDockingMode() const;
    // The icon WM_GETICON gives; a cached grey copy while the visual manager asks for light images.
    virtual HICON GetBarIcon(BOOL bBig);
    virtual DWORD GetBarStyle() const { return barStyle; }
    virtual DWORD GetControlBarStyle() const { return controlBarStyle; }
    virtual BOOL CanBeClosed() const { return (controlBarStyle & UIX_BARSTYLE_CLOSE) != 0; }
    virtual BOOL CanFloat() const;
    virtual BOOL CanBeResized() const { return (controlBarStyle & UIX_BARSTYLE_RESIZE) != 0; }
    virtual BOOL CanAutoHide() const { return (controlBarStyle & UIX_BARSTYLE_AUTOHIDE) != 0; }
    virtual BOOL CanFocus() const { return TRUE; }
    virtual BOOL IsAutoHideMode() const { return FALSE; }
    virtual void SetCurrentAlignment(DWORD dwAlignment)
    {
        barStyle = (barStyle & ~CBRS_ALIGN_ANY) | (dwAlignment & CBRS_ALIGN_ANY);
    }
    virtual void SetBarStyle(DWORD dwStyle) { barStyle = dwStyle; }
    virtual void SetControlBarStyle(DWORD dwStyle) { controlBarStyle = dwStyle; }
    // The sides (CBRS_ALIGN_*) the bar may dock to.
    virtual void EnableDocking(DWORD dwAlignment) { dockingAlignment = dwAlignment & CBRS_ALIGN_ANY; }
    virtual void RecalcCaptionHeight() {}
    // Open hook after the caption height; no bar overrides it.
    virtual void OnAfterCaptionChange() {}
    // Docks onto the target: a dock bar for toolbars, a pane (or NULL for the frame's edges) for panes.
    virtual BOOL DockToBar(CUIXBaseControlBar* /*pTarget*/, LPCRECT /*lpRect*/, int /*nDockMethod*/) { return FALSE; }
    virtual BOOL FloatBar(CRect /*rectFloat*/, int /*nDockMethod*/, BOOL /*bShow*/ = TRUE) { return FALSE; }
    virtual BOOL DockToFrameWindow(DWORD /*dwAlignment*/, LPCRECT /*lpRect*/, int /*nDockMethod*/,
                                   CUIXBaseControlBar* /*pTargetBar*/, int /*nPosition*/, BOOL /*bOuterEdge*/)
    {
        return FALSE;
    }
    // Open hook after the frame docking; no bar overrides it.
    virtual void OnAfterFrameDock() {}
    virtual CSize StretchBar(int /*nLength*/, BOOL /*bVert*/) { return CSize(0, 0); }
    // Lays the bar's own content out again; nothing in the base.
    virtual void RecalcLayout() {}
    virtual void AdjustLayout() {}
    virtual CUIXMiniFrameWnd* CreateMiniFrame(CRect /*rectFloat*/) { return NULL; }
    // Open hook after a mini frame is made; no bar overrides it.
    virtual void OnAfterMiniFrameCreate(CUIXMiniFrameWnd* /*pMiniFrame*/) {}
    virtual void OnBeforeChangeParent(CWnd* /*pWndNewParent*/, BOOL /*bDelay*/ = FALSE) {}
    virtual void OnAfterChangeParent(CWnd* /*pWndOldParent*/) {}
    // Shows or hides the bar where it lives (mini frame, dock bar, tab or frame).
    virtual void ShowBar(BOOL bShow, BOOL bDelay, BOOL bActivate);
    // The nearest mini frame among the bar's ancestors; NULL when there is none.
    virtual CUIXMiniFrameWnd* GetParentMiniFrame(BOOL bNoAssert = FALSE) const;
    // The "IsVisible" record under the bar's registry key (index -1: the control id; id -1: none).
    virtual BOOL LoadState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1);
    virtual BOOL SaveState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1);
    // Moves the window unless it is there already (through the deferral handle when one is given).
    virtual HDWP MoveBar(CRect rect, BOOL bRepaint = TRUE, HDWP hdwp = NULL);
    // Where the window system puts a window placed at the rectangle: a negative width or height becomes 0, so a
    // squeezed bar already at that size needs no move.
    static CRect ShownRect(const CRect& rect)
    {
        return CRect(rect.left, rect.top, rect.right > rect.left ? rect.right : rect.left,
                     rect.bottom > rect.top ? rect.bottom : rect.top);
    }
    // SetWindowPos, or DeferWindowPos on the handle; an immediate move when deferring fails.
    virtual HDWP SetBarWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags,
                                 HDWP hdwp = NULL);
    virtual void CopyState(CUIXBaseControlBar* pOrgBar);
    virtual void UndockBar(BOOL /*bDelay*/ = FALSE) {}
    // Brings the state of the bar's commands up to date through the target frame; nothing in the base.
    virtual void OnUpdateCmdUI(CFrameWnd* /*pTarget*/, BOOL /*bDisableIfNoHndler*/) {}
    virtual BOOL OnShowControlBarsMenu(CWnd* pFrame, CPoint point);
    // The bar's name in the menu of bars: its window text.
    virtual void GetBarNameText(CString& strName) const { GetWindowText(strName); }
    virtual BOOL HideInPrintPreviewMode() const { return TRUE; }
    // Open query before creation; TRUE. No bar overrides it.
    virtual BOOL CanBeCreated() const { return TRUE; }
    // Creates the window (from the dialog template when one is set) and finds the dock site.
    virtual BOOL CreateEx(DWORD dwStyleEx, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                          const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwControlBarStyle = 0,
                          CCreateContext* pContext = NULL);
    // The size the bar takes in its layout: stretched bars take the whole length.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    // Paints the client area; the base fills the bar's background through the visual manager.
    virtual void DoPaint(CDC* pDC);
    virtual void DoNcPaint(CDC* /*pDC*/) {}
    // The mini frame or the dock site lays the bar out again.
    virtual void AdjustDockingLayout(HDWP hdwp = NULL);
    // Selects the bar's own font, DEFAULT_GUI_FONT on a dialog, else the library's regular font.
    virtual CFont* SelectDefaultFont(CDC* pDC);

    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    // Archive part of every bar: the current alignment and the visible flag (32 bits each).
    virtual void Serialize(CArchive& ar) override;

    // The tab window holding the bar and the window that is the tab (the bar or its wrapper).
    CUIXBaseTabWnd* GetParentTabWnd(HWND& hWndTab) const;
    CUIXBaseTabbedBar* GetParentTabbedBar() const;

    // Requests to the dock manager of the dock site.
    void RegisterInDockSite(CUIXBaseControlBar* pBar);
    BOOL RemoveFromDockSite(CUIXBaseControlBar* pBar, BOOL bDestroy, BOOL bAdjustLayout, BOOL bAutoHide,
                            CUIXBaseControlBar* pBarReplacement);
    BOOL IsPointNearDockSite(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge) const;
    CUIXBaseControlBar* ControlBarFromPointInDockSite(CPoint point, int nSensitivity, bool bExactBar,
                                                      CRuntimeClass* pRTCBarType) const;
    BOOL InsertInDockSite(CUIXBaseControlBar* pBar, CUIXBaseControlBar* pTarget, BOOL bAfter);
    void DockInDockSite(BOOL bUseDockSite);

    // The bar's parent was a dialog when the bar was created (read by the visual manager).
    BOOL IsDialogControl() const { return dialogControl; }
    // The dock bar and row the docking code puts the bar into (NULL when none).
    void SetParentDockBar(CUIXDockBar* pDockBar) { parentDockBar = pDockBar; }
    CUIXDockBarRow* GetDockBarRow() const { return dockBarRow; }
    void SetDockBarRow(CUIXDockBarRow* pRow) { dockBarRow = pRow; }
    void SetDockSiteFrameWnd(CFrameWnd* pDockSite) { dockSite = pDockSite; }
    void SetDockingMode(DWORD dwMode) { dockingMode = dwMode; }
    // The rectangle the dock bar row lays the bar out in before it moves windows (screen).
    CRect& GetWorkingRect() { return workingRect; }
    // Builds the bar from the dialog template at the next CreateEx.
    void SetDialogTemplate(LPCTSTR lpszTemplateName) { dialogTemplate = lpszTemplateName; }
    CSize GetTemplateSize() const { return templateSize; }

    // Set when a bar lives on a dialog that is the main window: the dock-site requests then do nothing.
    static BOOL m_bMainWindowIsDialog;
    // While multiThreaded is on, bars paint inside paintLock.
    static CCriticalSection paintLock;
    static BOOL multiThreaded;

protected:
    // The registry key of a bar's record: the section's path with the profile, the kind and index (the control
    // id for -1), with the second id in hexadecimal when one is given.
    static CString StateKey(LPCTSTR lpszSection, LPCTSTR lpszKind, LPCTSTR lpszProfileName, int nIndex, UINT uiID);
    // The dock manager of the dock site frame, by its kind; NULL for other frames.
    CUIXDockManager* DockSiteManager() const;
    // The system's default WM_NCCALCSIZE answer, left out for a child window with no border, edge or scroll bar of
    // the system's (its client area is then its window rectangle, which the parameters already hold): each move of
    // a bar asks it, a round trip into the system under Wine.
    void DefaultNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    void DestroyGrayIcons();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    DWORD dockingAlignment;
    DWORD barStyle;
    DWORD controlBarStyle;
    BOOL recentVisible;
    BOOL restoredFromRegistry;
    CUIXDockBar* parentDockBar;
    CUIXDockBarRow* dockBarRow;
    CFrameWnd* dockSite;
    DWORD dockingMode;
    CRect workingRect;
    BOOL dialogControl;
    BOOL mdiTabbed;
    HICON smallGrayIcon;
    HICON bigGrayIcon;
    LPCTSTR dialogTemplate;
    CSize templateSize;

    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetIcon(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
