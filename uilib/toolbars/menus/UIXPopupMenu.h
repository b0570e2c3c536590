// The library's popup menu window: a borderless top-level mini frame that hosts one popup menu bar. It opens at
// a screen point beside the element that opened it, placed inside the work area of its monitor, chains to the
// popup it was opened from, reports itself to the frame or dialog that hosts it, takes the keys, sends chosen
// commands to its message window, animates its opening, scrolls a menu taller than it may be, casts a drop
// shadow, can be resized with a gripper, answers accessibility queries and deletes itself with its window.
//   CUIXPopupMenu
//
// Sources: creation, items, keys, closing and accessibility (UIXPopupMenu.cpp), placement, inner layout and
// resizing (UIXPopupMenuLayout.cpp), painting, animation, scrolling and shadow (UIXPopupMenuPaint.cpp), menu
// sounds (UIXMenuSound.cpp).
#pragma once
#include "UIXPopupMenuBar.h"
#include "UIXScrollBar.h"

#include <afxwin.h>

class CUIXBaseRibbonElement;
class CUIXMenuBar;
class CUIXMenuPage;
class CUIXShadowWnd;
class CUIXToolbarMenuButton;

class CUIXPopupMenu : public CMiniFrameWnd
{
    DECLARE_SERIAL(CUIXPopupMenu)
public:
    CUIXPopupMenu();
    // A popup that a customization page edits, with its window text.
    CUIXPopupMenu(CUIXMenuPage* pCustomizePage, LPCTSTR lpszTitle);
    virtual ~CUIXPopupMenu();

    virtual CUIXPopupMenuBar* GetMenuBar() { return &MenuBar; }
    // TRUE while a chosen command runs: the popup must not be closed then.
    virtual BOOL InCommand() { return GetMenuBar()->InCommand; }
    // The opening animation is over and no automatic scrolling runs.
    virtual BOOL IsFullyShown() const { return AnimationDone && ScrollState == 0; }
    // The rectangle of the element that opened the popup, in the returned window's client coordinates.
    virtual CWnd* GetParentButtonRect(LPRECT lpRect) const;
    virtual BOOL IsAlwaysClosingParent() const { return FALSE; }
    virtual BOOL IsMenuMode() const { return TRUE; }
    // In customize mode, hands the items back to the parent button as its menu, then the parent popup does.
    virtual void CommitCustomization();
    // TRUE for a floating mini toolbar that keeps a separate shadow window.
    virtual BOOL UsesShadowWindow() const { return FALSE; }
    virtual BOOL IsScrollUpAvailable();
    virtual BOOL IsScrollDnAvailable();
    // Shadow, border, logo strip, tear-off strip, scroll buttons and resize bar.
    virtual void DrawMenuFrame(CDC* pDC);
    // Builds the finished image once and shows the current frame of the opening animation.
    virtual void RenderForAnimation(CDC* pDC);
    // Asks the frame to draw the logo strip; FALSE leaves it to be filled with the bar face.
    virtual BOOL DrawMenuLogo(CDC* pDC, const CRect& rectLogo);
    virtual BOOL InitMenuBar();
    // Tears the menu off into a floating toolbar at the client point; FALSE when it cannot.
    virtual BOOL TearOff(CPoint point);
    // The floating bar a torn-off popup becomes; NULL without a menu.
    virtual CUIXToolBar* CreateTearOffBar(CFrameWnd* pWndMain, UINT uiID, LPCTSTR lpszName);
    virtual void OnChooseItem(UINT /*uiCmdId*/) {}
    virtual void OnChangeHot(int /*iHot*/) {}
    virtual int GetBorderSize() const;
    // Opens the popup at the screen point (x = y = -1: 5 pixels inside the parent's client corner) over the
    // menu's items; the locked flag goes to the bar, the own-message flag makes the parent the message
    // window. FALSE when the window cannot be created (a failure in WM_CREATE has already deleted the object).
    virtual BOOL Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked = FALSE, BOOL bOwnMessage = FALSE);
    // Places and sizes the popup inside the work area of its monitor.
    virtual void RecalcLayout(BOOL bNotify = TRUE) override;

    // Items, between construction and Create or while the popup is open.
    int InsertItem(const CUIXToolbarMenuButton& button, int iInsertAt = -1);
    int InsertSeparator(int iInsertAt = -1);
    int GetMenuItemCount() const;
    CUIXToolbarButton* GetMenuItem(int iIndex) const;
    BOOL RemoveItem(int iIndex);
    void RemoveAllItems();
    void SetParentRibbonElement(CUIXBaseRibbonElement* pElement);
    // Makes the popup resizable: in both directions from a minimum size, or vertically only.
    void EnableResize(CSize sizeMinResize);
    void EnableVertResize(int nMinHeight);
    // A logo strip of the size on side 0 left, 1 right, 2 top or 3 bottom.
    void SetLogoStrip(int nSize, int nLocation, BOOL bGutter);
    // All items are shown while the popup lives; the recently-used switch is off meanwhile.
    void EnterShowAllMode();
    void SetShadowTransparency(BYTE nTransparency);

    // Placement from a given work area (screen coordinates): sets Position, DropDirection, FinalSize and the
    // strips, and answers the window rectangle without the shadow.
    CRect PlaceInWorkArea(const CRect& rectWork);
    // Places the bar window and the scroll buttons; TRUE when a scroll button rectangle changed.
    BOOL UpdateMenuBarLayout(BOOL bForce);
    void RefreshAfterResize();
    // The scroll bar of a list follows the bar's scroll offset.
    void UpdateScrollBar();
    // Scrolls the highlighted item of a scrolling popup into view.
    void ScrollToHighlighted();
    // Updates the windows under the popup; drops the shadow when it would leave the top-level window.
    void RefreshWindowsBelow(BOOL bKeepSize);
    // Captures the background under the shadow again, over a screen rectangle or all of it (NULL).
    void RemoveShadow(LPCRECT lprectScreen = NULL);
    static void RemoveAllShadows(LPCRECT lprectScreen = NULL);
    // 0 menu area, 1 right shadow, 2 bottom shadow, 3 logo strip, 4 outside, 5 tear-off strip.
    int HitTest(CPoint ptScreen) const;
    void CloseMenu(BOOL bSetFocus = FALSE);
    // Every item of the bar cancels its mode (an open submenu closes).
    void CancelButtons();
    // Shows the commands a shortened menu hid, in place.
    void ShowAllCommands();
    // Posts the command (a system command as WM_SYSCOMMAND) to the message window; FALSE without one.
    BOOL PostToMessageWnd(UINT uiCmdId);
    CUIXPopupMenu* GetParentPopupMenu() const;
    CUIXToolBar* GetParentToolBar() const;
    BOOL HasParentButton() const { return ParentButton != NULL; }
    CUIXToolbarMenuButton* GetHighlightedMenuButton();
    // Drags the resize gripper until the button is released; FALSE when the capture was taken elsewhere.
    BOOL TrackResize();

    // Tells the frame that a popup opens (NULL: that none is open any more); FALSE when the frame refuses.
    static BOOL ActivatePopupMenu(CFrameWnd* pTopFrame, CUIXPopupMenu* pPopupMenu);
    // The popup menu that is open while its window exists, else NULL.
    static CUIXPopupMenu* GetActivePopupMenu();
    // The popup of the chain that shows the ribbon's mini toolbar, NULL for none.
    static CUIXPopupMenu* FindActiveFloaty();
    // The effective animation type: the system's choice for 999.
    static int GetAnimationType();

    BOOL ClosesParent;
    CWnd* MessageWnd;
    CUIXToolbarMenuButton* ParentButton;
    // 1 marks the popup of a toolbar's customize button that holds the quick-customize submenu; 0 otherwise.
    int QuickCustomizeType;
    // 0 none, 1 below, 2 above, 3 to the right, 4 to the left of the parent element.
    int DropDirection;
    CUIXPopupMenuBar MenuBar;
    HMENU HMenu;
    // Screen anchor: left edge (right edge right to left) and top.
    CPoint Position;
    CPoint RequestedPosition;
    // The window size without the shadow.
    CSize FinalSize;
    int VisibleHeight;
    BOOL OwnsMenu;
    BOOL ReturnsCommand;
    BOOL Truncated;
    BOOL RightAlign;
    // The frame was painted since the popup was last shown.
    BOOL FrameDrawn;
    BOOL Closing;
    int MaxWidth;
    int LogoSize;
    // 0 left, 1 right, 2 top, 3 bottom.
    int LogoLocation;
    BOOL LogoGutter;
    CUIXMenuPage* CustomizePage;
    CString Title;
    // The part uncovered so far by the opening animation.
    CSize AnimSize;
    BOOL AnimFromLeft;
    BOOL AnimFromTop;
    BOOL AnimationDone;
    BOOL DisableAnimation;
    BOOL Scrollable;
    CRect ScrollUpRect;
    CRect ScrollDownRect;
    // -1 scrolling up, 1 scrolling down, 0 idle.
    int ScrollState;
    int ScrollButtonHeight;
    // Scroll with a vertical scroll bar (list mode) instead of scroll buttons.
    BOOL ShowScrollBar;
    int MaxHeight;
    CUIXScrollBar ScrollBar;
    CBitmap ScreenBitmap;
    CBitmap MenuBitmap;
    CBitmap BlendBitmap;
    int FadePercent;
    COLORREF* ScreenBits;
    COLORREF* MenuBits;
    COLORREF* BlendBits;
    int ShadowDepth;
    // Screen pixels saved under the shadow strips.
    CBitmap ShadowBitmap1;
    CBitmap ShadowBitmap2;
    CUIXShadowWnd* ShadowWnd;
    BOOL TearOffPressed;
    BOOL TearOffHighlighted;
    CRect TearOffRect;
    CToolTipCtrl ToolTip;
    BOOL Resizable;
    int MinResizeWidth;
    int MinResizeHeight;
    CRect GripperRect;
    BOOL Resizing;
    BOOL WasResized;
    CSize ResizedSize;
    BOOL GripperAtTop;
    BOOL ShowAllMode;
    // 0 makes the bar's image column twice as wide (the frame's own menus); 1 and 2 keep it single.
    int GutterStyle;
    BOOL ClosedByEscape;
    CUIXBaseRibbonElement* ParentRibbonElement;
    // Shown together with the popup and closed with it.
    HWND CompanionWnd;

    // 0 none, 1 unfold, 2 slide, 3 fade, 999 the system's choice.
    static int AnimationType;
    // Animation timer period in milliseconds.
    static int AnimationSpeed;
    static clock_t LastAnimationTick;
    // Read directly by controls that compare its window with their own ancestors.
    static CUIXPopupMenu* ActivePopupMenu;
    static BOOL MenuShadows;
    // A shadow may fall outside the application's top-level window.
    static BOOL ShadowOutsideFrame;
    static BOOL ForceMenuRTL;
    // Lower bound of every bar's width.
    static int MinWidth;
    static BOOL ToolsPlaceholderKept;
    static BOOL MenuSounds;
    // The clock of the animation; a test may put its own in place.
    static clock_t(__cdecl* AnimationClock)();

protected:
    // One step of the opening animation, by the timer periods that really elapsed.
    void OnAnimationTick();
    // One step of the scroll buttons' auto-repeat.
    void OnScrollTick();
    // A vertical scroll step of the list (or, for the wheel, of the scroll buttons).
    void ScrollBy(UINT nSBCode, UINT nPos);
    // Sets the bar's scroll offset, re-laying its items when it changed.
    void SetScrollOffset(int nOffset);
    // Shows the bar after its items were laid out for a new scroll offset.
    void ShowScrolledBar();
    // Moves the list-mode scroll bar's thumb, painting the bar only when the thumb moved.
    void SetScrollBarPos(int nPos);
    // The client area less the shadow, the border and the logo, tear-off and gripper strips.
    CRect GetInnerRect() const;
    // Keeps the screen under the window while the window is still hidden: the shadow falls on it.
    void CaptureScreenUnder();
    // The screen kept by CaptureScreenUnder, put back where it was.
    void DrawScreenUnder(CDC* pDC, BOOL bRTL);

    // The screen under the window, taken before it was shown, where the frame's own painting shows (the menu
    // bar's window covers the rest): the strips around the bar, in window coordinates. Reading the screen is
    // slow, and a copy of the whole window would also cost fresh memory on every menu.
    enum { kScreenUnderParts = 4 };
    CBitmap screenUnder[kScreenUnderParts];
    CRect screenUnderRect[kScreenUnderParts];
    // Set while the popup moves and sizes its own window: the size message that follows must not place it again.
    BOOL placingWindow;
    // The client size the bar was last laid out for: the size message that window creation sends after the
    // popup has placed itself repeats it.
    CSize sizeLaidOut;
    // Tells the library dialog, page or sheet that hosts the popup which popup is open; FALSE without one.
    BOOL NotifyDialogHost(BOOL bActivate);
    // Animation on: the type is not none, no customize mode, not disabled.
    BOOL WillAnimate() const;
    // The recent-file placeholder becomes the application's recent files.
    void InsertRecentFiles();
    // The user tools placeholder becomes the user tools.
    void InsertUserTools();
    int GetGripperHeight() const { return MinResizeWidth > 0 ? 12 : 9; }
    // The frame a popup reports to: the active in-place frame when set, else the top-level frame.
    CFrameWnd* GetTopFrame() const;
    void Construct();
    // Ends a press on the tear-off strip without tearing off.
    void EndTearOffPress();

    virtual void PostNcDestroy() override;
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    virtual HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    virtual HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    virtual HRESULT get_accChildCount(long* pcountChildren) override;

    // Where a popup of a floating menu bar opens, as the bar tells for the parent button's row and column.
    void PlaceBesideFloatingMenuBar(CUIXMenuBar* pMenuBar, CSize size, const CRect& rectWork, BOOL bRTL);
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnDestroy();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    DECLARE_MESSAGE_MAP()
};

// Plays a menu sound on the library's sound thread: 1 the command sound, 2 the popup sound, -1 stops the thread.
void PlayMenuSound(int nSound);
// The sound thread, NULL until the first sound (and after a stop).
HANDLE GetMenuSoundThread();
// The player of the sound aliases (PlaySound); a test may put its own in place.
extern BOOL(WINAPI* g_pfnPlayMenuSoundAlias)(LPCTSTR lpszSound, HMODULE hModule, DWORD dwFlags);
