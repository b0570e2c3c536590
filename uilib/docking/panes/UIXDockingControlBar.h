// The docking pane: a resizable bar with its own caption (drawn in its non-client area, with close, pin and
// window-position buttons) that docks at a frame edge in the container tree of a default slider, docks beside
// other panes in that tree, floats, becomes a tab or an MDI tabbed document. Every pane of the library derives
// from it. The caption band exists only while the pane is docked and was created with a caption.
//   CUIXDockingControlBar
#pragma once
#include "UIXControlBar.h"

class CUIXAutoHideButton;
class CUIXAutoHideToolBar;
class CUIXBarContainerManager;
class CUIXCaptionButton;
class CUIXDockingBarScrollButton;
class CUIXSlider;

// Tab styles given at creation: the kind of tabbed bar made when another pane joins this one.
enum UIXPaneTabStyle : DWORD
{
    UIX_CBRS_REGULAR_TABS = 0x20,
    UIX_CBRS_OUTLOOK_TABS = 0x40
};

// The library bar style panes are created with unless told otherwise: float, auto-hide, resize, close.
const DWORD UIX_DEFAULT_PANE_STYLE = 0x0F;

class CUIXDockingControlBar : public CUIXControlBar
{
    DECLARE_SERIAL(CUIXDockingControlBar)
public:
    CUIXDockingControlBar();
    virtual ~CUIXDockingControlBar();

    // Creation: the pane takes the WS_CAPTION bits (or the caption flag) as its own caption and removes them
    // from the window style.
    virtual BOOL CreateWithSize(LPCTSTR lpszCaption, CWnd* pParentWnd, CSize sizeDefault, BOOL bHasGripper,
                                UINT nID, DWORD dwStyle, DWORD dwTabbedStyle = UIX_CBRS_REGULAR_TABS,
                                DWORD dwControlBarStyle = UIX_DEFAULT_PANE_STYLE);
    virtual BOOL Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper, UINT nID,
                        DWORD dwStyle, DWORD dwTabbedStyle = UIX_CBRS_REGULAR_TABS,
                        DWORD dwControlBarStyle = UIX_DEFAULT_PANE_STYLE, CCreateContext* pContext = NULL);
    virtual BOOL CreateEx(DWORD dwStyleEx, LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect,
                          BOOL bHasGripper, UINT nID, DWORD dwStyle, DWORD dwTabbedStyle = UIX_CBRS_REGULAR_TABS,
                          DWORD dwControlBarStyle = UIX_DEFAULT_PANE_STYLE, CCreateContext* pContext = NULL);
    // The tab strips of a tabbed bar (screen); both empty for a plain pane.
    virtual void GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const;
    virtual BOOL IsTabLocationBottom() const { return TRUE; }
    // What the screen point hits: 0 nothing, 1 client, 2 caption (bDetectCaption, else 1), a button's hit
    // code, -2 elsewhere in the non-client area.
    virtual int HitTest(CPoint point, BOOL bDetectCaption = FALSE);
    virtual BOOL IsSimplePane() const { return TRUE; }
    // What a bar dragged to the screen point would do with this pane: become a tab (on the caption or a tab
    // area), dock beside it (near its edges, or anywhere in it with sensitivity -1), or nothing.
    virtual int GetDockingStatus(CPoint point, int nSensitivity);
    virtual BOOL CanAutoHideAll() const { return canAutoHideAll; }
    // Joins the target as a tab: of the target itself when it is a tabbed bar, else of a new tabbed bar made at
    // the target's place (the target becomes its first tab). The tabbed bar comes back in the out argument;
    // NULL when none could be made.
    virtual CUIXDockingControlBar* AttachToTabWnd(CUIXDockingControlBar* pTarget, int nDockMethod,
                                                  BOOL bSetActive, CUIXDockingControlBar*& pTabbedBar);
    // A tabbed bar of the tabbed-bar class at this pane's place, in the same slider's tree.
    virtual CUIXDockingControlBar* CreateTabbedControlBar();
    virtual BOOL DockNextTo(CUIXDockingControlBar* pTargetBar, DWORD dwAlignment, LPCRECT lpRect = NULL);
    virtual void OnFocusStateChanged() {}
    virtual void OnPressButtons(UINT /*nHit*/) {}
    virtual void DrawBarBackground(CDC* pDC, CRect rect);
    virtual void DrawCaption(CDC* pDC, CRect rectCaption);
    virtual void OnAfterResize() {}
    virtual BOOL CanScrollHorz(BOOL /*bLeft*/) const { return FALSE; }
    virtual BOOL CanScrollVert(BOOL /*bUp*/) const { return FALSE; }
    virtual void ScrollContent(WORD /*wScrollCode*/) {}
    virtual CSize GetScrollOffset() const { return CSize(0, 0); }
    virtual void SetCaptionButtons();

    // Overrides of the bar bases.
    virtual BOOL IsAccessibilitySupported() override { return FALSE; }
    virtual BOOL IsResizable() const override { return TRUE; }
    virtual BOOL CanBeAttached() const override { return TRUE; }
    virtual int GetCaptionHeight() const override;
    virtual void RecalcCaptionHeight() override { RecalcCaptionHeight(TRUE); }
    virtual void RecalcCaptionHeight(BOOL bHasCaption);
    virtual BOOL DockToFrameWindow(DWORD dwAlignment, LPCRECT lpRect, int nDockMethod,
                                   CUIXBaseControlBar* pTargetBar, int nPosition, BOOL bOuterEdge) override;
    virtual void UndockBar(BOOL bDelay = FALSE) override;
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    virtual void DoNcPaint(CDC* pDC) override;
    virtual void Serialize(CArchive& ar) override;

    // The pane is shown as an MDI tabbed document.
    void SetMDITabbed(BOOL bTabbed) { mdiTabbed = bTabbed; }
    // Docks the pane back in its dock site's dock manager and shows it.
    void DockToRecentContainer();

    // The default slider: the slider whose container tree holds the pane while it is docked (looked up from
    // its window each time; NULL when there is none or its window is gone).
    CUIXSlider* GetDefaultSlider() const;
    HWND GetDefaultSliderHwnd() const { return defaultSlider; }
    // A different slider first takes the pane out of the tree of the current one.
    void SetDefaultSlider(HWND hSlider);
    void RemoveFromDefaultSlider();
    // A default slider for the side (style 2 for left and right, 1 for top and bottom), DefaultThickness square,
    // created visible under the parent with id -1; NULL on failure.
    static CUIXSlider* CreateDefaultSlider(DWORD dwAlignment, CWnd* pParent, CRuntimeClass* pSliderRTC = NULL);

    // Caption and scroll buttons.
    CUIXCaptionButton* FindCaptionButton(CPoint point) const;
    CUIXCaptionButton* FindButtonByHitCode(UINT nHit) const;
    void EnableCaptionButton(UINT nHit, BOOL bEnable);
    void RedrawCaptionButton(CUIXCaptionButton* pButton);
    void RemoveCaptionButtons();
    void RepositionScrollButtons();
    static int GetScrollButtonSize();
    void UpdateTooltipRects();
    const CArray<CUIXCaptionButton*, CUIXCaptionButton*>& GetCaptionButtons() const { return captionButtons; }
    CUIXDockingBarScrollButton* GetScrollButton(int nIndex) const { return scrollButtons[nIndex]; }

    BOOL IsActive() const { return active; }
    BOOL HasCaption() const { return hasCaption; }
    BOOL IsResizedBySlider() const { return resizedBySlider; }
    void SetResizedBySlider(BOOL bResized) { resizedBySlider = bResized; }
    CRuntimeClass* GetTabbedControlBarRTC() const { return tabbedBarClass; }
    void SetTabbedControlBarRTC(CRuntimeClass* pRTC) { tabbedBarClass = pRTC; }
    CToolTipCtrl* GetToolTip() const { return toolTip; }

    BOOL dragPending;
    BOOL cursorSeenInside;
    int captionHeight;
    BOOL hasCaption;
    BOOL active;
    // While not empty, the non-client paint is clipped to it (one caption button repainted).
    CRect repaintClip;
    // The pane's share of its container node, in percent.
    int containerShare;
    BOOL canAutoHideAll;
    BOOL autoHideMode;
    UINT autoHideTimer;
    UINT slideTimer;
    int slideStep;
    CRect fullRect;
    BOOL sliding;
    BOOL resizedBySlider;
    BOOL lastSlideIn;
    int slideMode;
    CUIXAutoHideButton* autoHideButton;
    CUIXAutoHideToolBar* autoHideToolBar;
    CRuntimeClass* tabbedBarClass;
    HWND defaultSlider;
    HWND loadedSlider;
    UINT hotButton;
    UINT pressedButton;
    BOOL trackingCapture;

    // Class-wide settings.
    static int autoHideCheckInterval;
    static int slideInterval;
    static int slideSteps;
    static int buttonRepeatInterval;
    static int captionButtonBorder;
    static int captionMargin;
    static BOOL hideUnavailableButtons;
    static int defaultSlideMode;
    static BOOL slideAnimationOff;
    static BOOL hideInAutoHideMode;
    // The window-position menu button is hidden unless this is set; every visual manager that becomes current
    // clears it.
    static BOOL menuButtonShown;

protected:
    // Posted to recompute and redraw the frame once after a burst of size changes.
    static constexpr UINT WM_REDRAWFRAME = 2025;

    CArray<CUIXCaptionButton*, CUIXCaptionButton*> captionButtons;
    CArray<CUIXDockingBarScrollButton*, CUIXDockingBarScrollButton*> scrollButtons;
    CToolTipCtrl* toolTip;
    // The text handed to the tooltip last (it reads it after the notification returns).
    CString tipText;

    // Lays the caption buttons out on one line of the caption of a window rectangle R (window coordinates).
    void PlaceCaptionButtons(const CRect& rectWindow, int nCaptionHeight);
    // The client rectangle shrunk by the shown scroll buttons.
    void ExcludeScrollButtons(CRect& rect) const;
    void RecalcFrame();
    // One line for a press on a shown scroll button, to the end for a double click; FALSE for any other hit code.
    BOOL PressScrollButton(UINT nHit, BOOL bToEnd);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg void OnPaint();
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRedrawFrame(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnNeedTipTextEx(UINT nID, NMHDR* pNMH, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};
