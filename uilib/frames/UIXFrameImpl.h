// The behaviour every library frame shares; each frame kind embeds one and forwards its handlers and virtual
// operations to it. It keeps the frame's menu bar, its user-defined and torn-off toolbars, the process-wide
// list of library frames, the frame's side of popup menus, the pre-translation that makes the library's
// popups, menu bar, toolbars and ribbon modal over the frame, the owner-drawn caption with its buttons, the
// window region, the maximized-size clamp and the frame's own drop shadow, and the full-screen state.
//   CUIXFrameImpl
#pragma once
#include "UIXFullScreenImpl.h"

#include <afxwin.h>
#include <afxtempl.h>

#include <functional>

class COleClientItem;
class CUIXBaseControlBar;
class CUIXDockManager;
class CUIXFrameCaptionButton;
class CUIXMenuBar;
class CUIXPopupMenu;
class CUIXRibbonBackstageView;
class CUIXRibbonBar;
class CUIXRibbonStatusBar;
class CUIXShadowManager;
class CUIXToolBar;

class CUIXFrameImpl
{
public:
    explicit CUIXFrameImpl(CFrameWnd* pFrame);
    // Deletes the user-defined and torn-off toolbars, the caption buttons, an owned menu bar and the shadow.
    virtual ~CUIXFrameImpl();
    CUIXFrameImpl(const CUIXFrameImpl&) = delete;
    CUIXFrameImpl& operator=(const CUIXFrameImpl&) = delete;

    // Lifetime (called by the frames).
    void OnLoadFrame();
    // FALSE: no workspace keeps a large-icons state for this program.
    BOOL LoadLargeIconsState();
    void RestorePosition(CREATESTRUCT& cs);
    void OnCloseFrame();
    void StoreWindowPlacement();
    // The list of library frames: a frame joins it once (by window handle) and leaves it when it goes.
    static void AddFrame(CFrameWnd* pFrame);
    static void RemoveFrame(CFrameWnd* pFrame);
    // Destroys the frame's child windows that are still its children, except hKeep; sliders go last, since the
    // panes they separate still ask them for their place while they go.
    static void DestroyChildWindows(CWnd* pFrame, HWND hKeep = NULL);
    // The frame implementation of a library frame; NULL for any other window.
    static CUIXFrameImpl* FromFrame(CWnd* pWnd);
    // What the visual manager does to every frame of the list with a window: tell it of a switch of look
    // (UIXM_CHANGEVISUALMANAGER), and redraw it with its frame, noting whether the main window was one of them.
    static void NotifyAllOfManagerChange();
    static void RedrawAll(CWnd* pMainWnd, BOOL& bMainRedrawn);

    // What the library frames' handlers share (UIXFrameImplFrames.cpp); each frame keeps its own members as
    // forwards.
    // Registers the bar with the dock manager; a main ribbon bar or a ribbon status bar is noted first.
    BOOL AddControlBar(CUIXBaseControlBar* pControlBar, BOOL bTail);
    // The OLE item active in place in the view of the frame's active frame; NULL in print preview or without one.
    COleClientItem* GetActiveInPlaceItem() const;
    // The View menu's bar commands: checked while the bar of the command's id shows, the next handler's when the
    // frame has no such bar; a choice shows or hides the bar (FALSE without a bar).
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    BOOL OnBarCheck(UINT nID);
    // Shift+F1 on the frame: its help loop with the toolbars in help mode too (left as it was found); the
    // frame's context-help flag is raised for the loop.
    void EnterHelpMode(BOOL& bContextHelp);

    // Menu bar and toolbars.
    // Called by the menu bar when it is created: the bar takes over the frame's menu, which the frame drops.
    void SetMenuBar(CUIXMenuBar* pMenuBar);
    CUIXMenuBar* GetMenuBar() const { return menuBar; }
    BOOL IsUserDefinedToolbar(const CUIXToolBar* pToolBar) const;
    // The lowest id in [first, last] that no bar of the list has; 0 when the range is unset or full.
    static UINT GetFreeCtrlBarID(UINT uiFirstID, UINT uiLastID, const CObList& lstBars);
    // A new floating user-defined toolbar named as given; NULL (after telling the user) when the range is full.
    CUIXToolBar* CreateNewToolBar(LPCTSTR lpszName);
    // Deletes a user-defined toolbar with its saved state; FALSE for any other bar.
    BOOL DeleteToolBar(CUIXToolBar* pToolBar);
    void AddTearOffToolbar(CUIXBaseControlBar* pToolBar);
    void RemoveTearOffToolbar(CUIXBaseControlBar* pToolBar);
    // The bar torn off the menu with this tear-off id (its control id), NULL when none was.
    CUIXBaseControlBar* FindTearOffBar(UINT uiID) const;

    // Message pre-translation: each answers TRUE when it consumed the message.
    BOOL ProcessKeyboard(int nKey, BOOL* pbProcessAccel = NULL);
    BOOL ProcessMnemonic(TCHAR cKey);
    BOOL ProcessSysKeyUp(WPARAM wParam, LPARAM lParam);
    BOOL ProcessKeyUp(WPARAM wParam, LPARAM lParam);
    BOOL ProcessMouseClick(UINT uiMsg, CPoint pt, HWND hwnd);
    BOOL ProcessMouseMove(CPoint pt);
    BOOL ProcessMouseWheel(WPARAM wParam, LPARAM lParam);
    // A first press of F1 without Shift, Ctrl or Alt: it belongs to the accelerator table.
    static BOOL IsHelpKey(const MSG* pMsg);
    // Ends whatever every toolbar button of this frame is in the middle of.
    void CancelToolbarsMode();
    // F1 help for the ribbon element last recorded for it; FALSE when there is none.
    BOOL ProcessRibbonHelp();
    // A main frame's WM_COMMAND before its base handles it: F1 for the ribbon, the command's usage count, an
    // accelerator that only closes an open popup menu, a user tool. TRUE: the frame answers *pbResult without its
    // base (in customize mode, FALSE: no command runs then).
    BOOL PreprocessCommand(WPARAM wParam, BOOL* pbResult);

    // Queries and commands.
    BOOL IsPrintPreview() const;
    BOOL IsFullScreen() const { return fullScreen.IsFullScreen(); }
    void InvokeFullScreenCommand();

    // Popup menus.
    // FALSE refuses the popup.
    BOOL OnShowPopupMenu(CUIXPopupMenu* pMenuPopup);
    void DeactivateMenu();
    // Quick customize: a submenu below a toolbar customize button's "Add or Remove Buttons" item lists the
    // toolbar's buttons, the default buttons it no longer holds, and the reset item.
    BOOL IsCustomizePane(const CUIXPopupMenu* pMenuPopup) const;
    void ShowQuickCustomizePane(CUIXPopupMenu* pMenuPopup);
    // The frame's hook by frame kind; FALSE for a frame that has none.
    BOOL OnShowCustomizePane(CUIXPopupMenu* pMenuPopup, UINT uiToolbarID);
    void AddDefaultButtonsToCustomizePane(CUIXPopupMenu* pMenuPopup, UINT uiToolbarID);
    // A popup of the frame closed: accessibility events, the active popup cleared, the dock manager told.
    void OnClosePopupMenu(CUIXPopupMenu* pMenuPopup);
    void ActivateBackstageView();

    // The owner-drawn caption and non-client area.
    BOOL IsOwnerDrawCaption() const;
    // The ribbon bar replaces the caption (bVisibleOnly: and it is visible, whatever the frame's state).
    BOOL IsRibbonCaption(BOOL bVisibleOnly = FALSE) const;
    // The caption band in window coordinates; empty for a frame that never had a caption.
    CRect GetCaptionRect() const;
    // The same for a window of the given size.
    CRect GetCaptionRect(CSize sizeWindow) const;
    // Lays the caption buttons out and repaints the non-client area; with bPaintNow FALSE only when a button
    // moved (the system has just repainted the frame).
    void UpdateCaption(BOOL bPaintNow = TRUE);
    // Before a size change: the caption buttons laid out for the new size.
    void OnWindowPosChanging(const WINDOWPOS* lpwndpos);
    // The hit code of a screen point on the owner-drawn caption, 0 when not handled.
    UINT OnNcHitTest(CPoint pt);
    void OnNcMouseMove(UINT nHitTest, CPoint pt);
    void OnMouseMove(CPoint pt);
    void OnLButtonDown(CPoint pt);
    void OnLButtonUp(CPoint pt);
    CUIXFrameCaptionButton* FindSysButton(UINT nHit) const;
    void OnTrackCaptionButtons(CPoint pt);
    void StopCaptionButtonsTracking();
    void RedrawCaptionButton(CUIXFrameCaptionButton* pButton);
    // TRUE when the visual manager painted the non-client area.
    BOOL OnNcPaint();
    // TRUE: the frame skips the default calculation.
    BOOL OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    // TRUE: the frame skips the default activation painting.
    BOOL OnNcActivate(BOOL bActive);
    void OnActivateApp(BOOL bActive);
    void OnChangeVisualManager();
    // A switch of look's layout of a shown top-level frame with the frame's redraw suspended for the scope's
    // life: what it moves and sizes paints nothing (a list or a tree sized by its pane would paint its frame and
    // background at once, and again in the repaint), as the switch paints every window whole right after.
    // Outside a switch, or for a hidden frame or a document frame, it does nothing.
    class CSwitchLayoutScope
    {
    public:
        explicit CSwitchLayoutScope(CWnd* pFrame);
        ~CSwitchLayoutScope();
        CSwitchLayoutScope(const CSwitchLayoutScope&) = delete;
        CSwitchLayoutScope& operator=(const CSwitchLayoutScope&) = delete;

    private:
        HWND suspended;
    };
    void OnDWMCompositionChanged();
    void OnSetText();
    void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    // A main frame's WM_WINDOWPOSCHANGED, before its base handles it (a frame change laid out again; a maximized
    // owner-drawn frame beside an auto-hide taskbar restored) and after (the shadow and the backstage view follow).
    void BeforeFrameWindowPosChanged(WINDOWPOS* lpwndpos);
    void AfterFrameWindowPosChanged(const WINDOWPOS* lpwndpos);
    // A main frame's RecalcLayout inside its re-entry guard: the docking layout (print preview's, or an in-place
    // item's), the client area placed by adjustClientArea, and the caption an in-place item takes away or gives
    // back. pItem is the frame's active in-place item.
    void RecalcFrameLayout(BOOL bNotify, BOOL bMinimized, COleClientItem* pItem,
                           const std::function<void()>& adjustClientArea);
    void RepositionBackstageView();
    void ActivateShadow(BOOL bActive);
    // The floating frames the frame owns (its floating panes and toolbars, its documents' too) that lie below it are
    // put back right above it, in their order, without taking the activation; TRUE when one moved. The system keeps
    // owned windows above their owner, except Wine without a window manager: whenever a window inside the frame
    // takes the focus (the frame activated or clicked, a document activated by its tab or Ctrl+Tab) it raises the
    // frame over them, a little later and with no message to the frame. The frames call this at idle time, when
    // the focus has settled; it walks the windows only while the frame shows a floating frame.
    // With bRestackAll, called when the frame has come to the top, every one of them is raised again in its order.
    BOOL KeepMiniFramesAbove(BOOL bRestackAll = FALSE);
    void OnSysCommand(UINT nID);
    // A system command run by the frame's default processing, nID's sizing lent what the system asks of a sizable
    // frame. An owner-drawn frame gives up WS_BORDER (so that the system paints no caption over its own), and a
    // system that takes WS_THICKFRAME without WS_BORDER for a dialog frame (Wine) neither answers the sizing codes on
    // its edges (OnNcHitTest answers them) nor sizes it: while SC_SIZE runs, the frame has WS_BORDER again.
    class SystemCommandScope
    {
    public:
        SystemCommandScope(CUIXFrameImpl& impl, UINT nID);
        ~SystemCommandScope();
        SystemCommandScope(const SystemCommandScope&) = delete;
        SystemCommandScope& operator=(const SystemCommandScope&) = delete;

    private:
        CUIXFrameImpl& impl;
        BOOL borderLent = FALSE;
    };
    // The sizing code of a point (screen) on the edges of a sizable owner-drawn frame, 0 elsewhere.
    UINT HitTestSizingEdges(CPoint pt) const;
    // The monitor's work area relative to the monitor, less the edges of auto-hide taskbars.
    CRect GetMaximizedRect() const;
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void ClampMaximizedSize(int& cx, int& cy) const;

    // The frames of the process that embed a frame implementation.
    static CObList allFrames;
    // A docked bar whose popup menu opens takes the focus.
    static BOOL setBarFocus;
    // The toolbar whose buttons the last quick-customize pane listed, and the commands it listed (emptied each
    // time a pane is filled).
    static CUIXToolBar* quickCustomizeTarget;
    static CMap<UINT, UINT, UINT, UINT> listedCommands;

    UINT firstUserToolbarId;
    UINT lastUserToolbarId;
    CObList userToolbars;
    CObList tearOffToolbars;
    // The section under which a deleted user toolbar's saved state is removed.
    CString controlBarRegSection;
    CUIXMenuBar* menuBar;
    BOOL menuBarOwned;
    HMENU defaultMenu;
    CFrameWnd* frame;
    CUIXDockManager* dockManager;
    UINT defaultResId;
    CUIXFullScreenImpl fullScreen;
    CRuntimeClass* userToolbarClass;
    // The popup-menu item replaced by the list of control bars; 0: none.
    UINT controlBarsMenuCommand;
    BOOL controlBarsMenuToolbarsOnly;
    CUIXRibbonBar* ribbonBar;
    CUIXRibbonStatusBar* ribbonStatusBar;
    CObList captionButtons;
    UINT hotCaptionButton;
    UINT pressedCaptionButton;
    // What the visual manager repaints while one caption button changes; empty: the whole non-client area.
    CRect redrawArea;
    BOOL regionSet;
    // The frame keeps no window region of the visual manager.
    BOOL regionOff;
    BOOL hadBorder;
    BOOL hadCaption;
    BOOL isMDIChild;
    BOOL inPlaceActive;
    BOOL captionBeforeInPlace;
    BOOL changingStyle;
    BOOL hasWindowsMenu;
    CUIXRibbonBackstageView* backstageView;
    CUIXShadowManager* shadow;

private:
    // A floating frame was put back above the frame while some shown window lay above it: Wine stacked it in its
    // list, not on the display (it restacks a window on the display only when it comes first of all shown windows),
    // and the display may still show the frame over it. The next pass that finds the frame and its floating frames
    // first of all restacks them on the display.
    BOOL floatingOrderDue = FALSE;
    BOOL restackingFloating = FALSE;
    // The floating frames, topmost first, as they were last restacked on the display.
    CArray<HWND, HWND> floatingOrderShown;
    void RestackFloatingOnDisplay(const CArray<HWND, HWND>& floating);
    // The frame's border in window coordinates, as the caption and its buttons see it.
    CSize GetCaptionBorder() const;
    BOOL UsesSmallBorders() const;
    BOOL IsDwmCompositionUsed() const;
    // A screen point in the coordinates of the caption rectangle and buttons.
    CPoint ScreenToCaption(CPoint pt) const;
    void ApplyStandardLook();
    void ApplyOwnerDrawnLook();
    void UpdateShadow();
    BOOL ProcessPopupClick(UINT uiMsg, CPoint pt, CUIXPopupMenu* pPopup, BOOL& bResult);
    BOOL TrackSystemMenu(CPoint pt);
    void DeleteCaptionButtons();
    // The caption buttons laid out in the caption band; TRUE when one of them moved.
    BOOL LayOutCaptionButtons(const CRect& rectCaption);
};
