// The library's popup menu window: a borderless top-level mini frame that hosts one popup menu bar. This first
// cut opens at a screen point inside the monitor's work area, sizes itself to its bar, paints its frame, takes
// the navigation keys, never activates, can be made resizable with a gripper, scrolls a list that is taller
// than its maximum height, sends chosen commands to its message window, closes with Esc, a chosen item or the
// application's deactivation, tracks the one popup menu that is open, and deletes itself with its window.
// Drop shadows, animation, menu sounds and tear-off strips come with the toolbars' own work.
//   CUIXPopupMenu
#pragma once
#include "UIXPopupMenuBar.h"

#include <afxwin.h>

class CUIXToolbarMenuButton;

class CUIXPopupMenu : public CMiniFrameWnd
{
    DECLARE_DYNCREATE(CUIXPopupMenu)
public:
    CUIXPopupMenu();
    virtual ~CUIXPopupMenu();

    // Opens the popup at the screen point (x = y = -1: 5 pixels inside the parent's client corner) over the
    // menu's items; the locked flag goes to the bar, the own-message flag makes the parent the message
    // window. FALSE when the window cannot be created (a failure in WM_CREATE has already deleted the object).
    virtual BOOL Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked = FALSE, BOOL bOwnMessage = FALSE);

    virtual CUIXPopupMenuBar* GetMenuBar() { return &MenuBar; }
    // TRUE while a chosen command runs: the popup must not be closed then.
    virtual BOOL InCommand() { return GetMenuBar()->InCommand; }
    // The rectangle of the element that opened the popup, in the returned window's client coordinates.
    virtual CWnd* GetParentButtonRect(LPRECT lpRect) const;
    virtual BOOL IsMenuMode() const { return TRUE; }
    // TRUE for a floating mini toolbar that keeps a separate shadow window.
    virtual BOOL UsesShadowWindow() const { return FALSE; }
    virtual BOOL InitMenuBar();
    // The floating bar a torn-off popup becomes; NULL without a menu.
    virtual CUIXToolBar* CreateTearOffBar(CFrameWnd* pWndMain, UINT uiID, LPCTSTR lpszName);
    virtual void OnChooseItem(UINT /*uiCmdId*/) {}
    virtual void OnChangeHot(int /*iHot*/) {}
    virtual int GetBorderSize() const;
    // Places and sizes the popup inside the work area of its monitor.
    virtual void RecalcLayout(BOOL bNotify = TRUE) override;

    // Places the bar (and the list's scroll bar) inside the frame.
    BOOL UpdateMenuBarLayout(BOOL bForce);
    // The scroll bar of a list follows the bar's scroll offset.
    void UpdateScrollBar();
    // Scrolls the highlighted item of a scrolling popup into view.
    void ScrollToHighlighted();
    // Scrolls the bar so that the item at the offset comes first.
    void SetScrollOffset(int nOffset);
    // Makes the popup resizable: in both directions from a minimum size, or vertically only.
    void EnableResize(CSize sizeMinResize);
    void EnableVertResize(int nMinHeight);
    // Removes the drop shadow over a screen rectangle, or all of it (NULL).
    void RemoveShadow(LPCRECT lprectScreen = NULL);
    // 0 menu area, 1 right shadow, 2 bottom shadow, 3 logo strip, 4 outside, 5 tear-off strip.
    int HitTest(CPoint ptScreen) const;
    void CloseMenu(BOOL bSetFocus = FALSE);
    // Posts the command (a system command as WM_SYSCOMMAND) to the message window; FALSE without one.
    BOOL PostToMessageWnd(UINT uiCmdId);
    CUIXPopupMenu* GetParentPopupMenu() const;
    CUIXToolBar* GetParentToolBar() const;

    // Tells the frame that a popup opens (NULL: that none is open any more).
    static BOOL ActivatePopupMenu(CFrameWnd* pTopFrame, CUIXPopupMenu* pPopupMenu);
    // The popup menu that is open while its window exists, else NULL.
    static CUIXPopupMenu* GetActivePopupMenu();
    // Read directly by controls that compare its window with their own ancestors.
    static CUIXPopupMenu* activePopupMenu;

    // The library dialog or sheet told which popup is open: the message window when it is a library dialog,
    // else the application's main window when it is a library dialog or sheet; NULL for none.
    CWnd* GetDialogHost() const;
    // Tells the host that this popup opens (or closes); FALSE without a host, or when closing a popup that is
    // not the active one.
    BOOL NotifyDialogHost(BOOL bActivate);

    BOOL ClosesParent;
    CWnd* MessageWnd;
    CUIXToolbarMenuButton* ParentButton;
    int DropDirection;
    CUIXPopupMenuBar MenuBar;
    HMENU HMenu;
    CPoint Position;
    CPoint RequestedPosition;
    CSize FinalSize;
    int VisibleHeight;
    BOOL OwnsMenu;
    BOOL ReturnsCommand;
    BOOL Truncated;
    BOOL RightAlign;
    BOOL Closing;
    int MaxWidth;
    int LogoSize;
    int LogoLocation;
    BOOL DisableAnimation;
    BOOL Scrollable;
    // Scroll with a vertical scroll bar (list mode) instead of scroll buttons.
    BOOL ShowScrollBar;
    int MaxHeight;
    CScrollBar ScrollBar;
    int ShadowDepth;
    BOOL Resizable;
    int MinResizeWidth;
    int MinResizeHeight;
    CRect GripperRect;
    BOOL Resizing;
    BOOL WasResized;
    CSize ResizedSize;
    BOOL ClosedByEscape;
    // The popup has painted its frame once: it is being shown again, not opened.
    BOOL FramePainted;

protected:
    // Drags the resize gripper until the button is released; FALSE when the capture was taken elsewhere.
    BOOL TrackResize();
    // Resizes the popup to follow the cursor during TrackResize.
    void ResizeToCursor(CPoint ptCursor, const CRect& rectStart);
    int GetGripperHeight() const { return MinResizeWidth > 0 ? 12 : 9; }
    void ClampToWorkArea(CRect rectWork, CSize& size);

    virtual void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnDestroy();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()
};
