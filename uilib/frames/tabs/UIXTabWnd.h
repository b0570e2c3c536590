// The library's tab control: a strip of tabs along the top or bottom edge, the window of the active tab in the
// rest of the client area, and a row of small buttons (scroll left and right, first and last tab, tab list,
// close). Eight numbered styles choose the look and whether tabs that do not fit are shrunk or scrolled; the
// visual manager paints every style.
//   CUIXTabWnd
#pragma once
#include "UIXBackBuffer.h"
#include "UIXBaseTabWnd.h"
#include "UIXTabButton.h"

class CUIXTabWnd : public CUIXBaseTabWnd
{
    DECLARE_DYNCREATE(CUIXTabWnd)
    // The MDI client area writes the switches of its strip and groups directly.
    friend class CUIXMainClientAreaWnd;
public:
    // The style values of Create.
    enum Style
    {
        style3D = 0,               // any value outside 1-8: plain tabs that shrink to fit
        styleFlat = 1,             // trapezoids, buttons at the left end
        styleFlatSharedScroll = 2, // as 1, sharing the strip with the active window's horizontal scroll bar
        style3DScroll = 3,         // plain tabs scrolled by pixels
        styleSlantedColored = 4,   // overlapping slanted tabs, scrolled tab by tab
        styleSlanted = 5,          // as 4 with a smaller width addition
        styleRounded = 6,          // overlapping rounded tabs that shrink to fit
        styleRoundedScroll = 7,    // as 6, scrolled tab by tab
        styleColorStrip = 8        // a band with a notch under the active tab that slides to a newly active tab
    };
    // Pixels the plain looks scroll per click.
    static constexpr int scrollStep = 20;
    // Width of the resize bar, and the gap beside it.
    static constexpr int resizeBarWidth = 5;
    static constexpr int buttonGap = 3;
    // The slide timer of style 8.
    static constexpr UINT_PTR slideTimer = 1;
    static constexpr UINT slidePeriod = 50;

    CUIXTabWnd();
    virtual ~CUIXTabWnd();

    BOOL Create(int nStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, int nLocation = locationBottom,
                BOOL bCloseButton = FALSE);

    // ---- New virtual operations ----
    virtual void DrawTabWindow(CDC* pDC);
    virtual void LayoutTabs();
    virtual void ClampScroll();
    virtual void PlaceScrollBar();
    virtual int GetButtonGlyphKind(CUIXTabButton* pButton);
    virtual BOOL ReturnsTrueHook() { return TRUE; }
    // The tab list at a screen point: the menu's right corner in a left-to-right window, its left one in a
    // right-to-left one.
    virtual void ShowTabListMenu(int x, int y);
    virtual BOOL IsInMDIClientArea() const;
    // A tab of this MDI group is dragged with the capture held; how far the cursor is from where it started.
    BOOL IsGroupDragging() const;
    CSize DragOffset() const;
    virtual void DrawTab(CDC* pDC, CUIXTabInfo* pTab, BOOL bIsActive);
    virtual void DrawTabOfStyle1or2(CDC* pDC, CUIXTabInfo* pTab, BOOL bIsActive);
    virtual void DrawResizeTracker(const CRect& rectNew, const CRect& rectOld);

    // ---- Overrides of the base ----
    BOOL IsPtInTabArea(CPoint point) const override
    {
        CompleteLayout();
        return tabsRect.PtInRect(point);
    }
    void GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const override;
    BOOL SetImageListHandle(HIMAGELIST hImageList) override;
    BOOL SetImageList(UINT uiID, int cx = 15, COLORREF clrTransp = RGB(255, 0, 255)) override;
    void SetTabsHeight() override;
    int GetTabsHeight() const override;
    void GetTabsRect(CRect& rect) const override
    {
        CompleteLayout();
        rect = tabsRect;
    }
    void RecalcLayout() override;
    // Inserting puts the layout off until the next message to the window or the next reader of its results:
    // adding many tabs lays them out once.
    void InsertTab(CWnd* pNewWnd, LPCTSTR lpszTabLabel, int nInsertAt, UINT uiImageId = (UINT)-1,
                   BOOL bDetachable = TRUE) override;
    void CompleteLayout() const override;
    void EnableNewTab(BOOL bEnable = TRUE) override;
    BOOL IsNewTabEnabled() const override { return newTabEnabled; }
    void EnableInPlaceEdit(BOOL bEnable) override;
    void AdjustTabRect(CRect& rect) const override;
    BOOL SetActiveTab(int iTab) override;
    int GetTabFromPoint(CPoint& pt) const override;
    BOOL EnsureVisible(int iTab) override;
    // Scrolls the strip so that the tab starts it, as far as the strip scrolls (plain looks); elsewhere, and in
    // tab-list mode, the tab is only made visible. FALSE for an index out of range.
    BOOL ScrollTabToStart(int iTab);
    CWnd* FindTargetWnd(const CPoint& pt) override;
    void SwapTabs(int nFisrtTabID, int nSecondTabID) override;
    void MoveTab(int nSource, int nDest) override;
    BOOL IsMDITab() const override { return mdiTab; }
    BOOL IsActiveInMDITabGroup() const override { return activeInMDIGroup; }
    BOOL IsStyle1or2() const override { return style1or2; }
    BOOL IsStyle4() const override { return style4; }
    BOOL IsStyle5() const override { return style5; }
    BOOL IsStyle6or7() const override { return style6or7; }
    BOOL IsStyle8() const override { return style8; }
    BOOL IsPlainStyle() const override { return !style1or2 && !style4 && !style5 && !style6or7 && !style8; }
    BOOL IsActiveTabCloseButton() const override { return closeButtonMode == 1; }
    BOOL HasTabCloseButton() const override { return closeButtonMode != 0; }
    BOOL IsFlatFrame() const override { return flatFrame; }
    int GetFirstTabInOrder() const override;
    void HideSingleTab(BOOL bHide = TRUE) override;
    void InvalidateTabCloseButton(int iTab) override;
    DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    CFont* GetTabFont() override;
    void OnRTLChanged(BOOL bIsRTL) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ---- Options ----
    BOOL ModifyTabStyle(int nStyle);
    void SetActiveTabBoldFont(BOOL bIsBold = TRUE);
    void HideNoTabs(BOOL bHide = TRUE);
    void EnableTabListMode(BOOL bEnable = TRUE);
    void EnableActiveTabCloseButton(BOOL bEnable = TRUE) { SetTabCloseButtonMode(bEnable ? 1 : 0); }
    void SetTabCloseButtonMode(int nMode);
    int GetTabCloseButtonMode() const { return closeButtonMode; }
    void SetDrawFrame(BOOL bDraw = TRUE) { drawFrame = bDraw; }
    void SetFlatFrame(BOOL bFlat = TRUE, BOOL bRepaint = TRUE);
    void SetButtonsVisible(BOOL bVisible = TRUE);
    void SetResizeMode(int nSide);
    int GetResizeMode() const { return resizeSide; }
    void SetActiveInMDIGroup(BOOL bActive);
    void SetButtonsGlyphs();
    void UpdateScrollButtons();
    void RepositionButtons(int x, int y, int cx, int cy, BOOL bHide, int nGap);
    void SetTabCloseButtonRect(CUIXTabInfo* pTab, int iTab);
    void UpdateTabToolRects(CUIXTabInfo* pTab, BOOL bShowTip);
    int GetEdgeBandHeight();
    void ActivateMDITab(int iTab = -1);
    void StopResizeTracking(BOOL bCancel = TRUE);
    BOOL SynchronizeScrollBar(SCROLLINFO* pScrollInfo = NULL);
    void HideActiveWndScrollBar();
    void SetTopEdgeLine(BOOL bDraw) { topEdgeLine = bDraw; }
    void SetAutoSizeWindows(BOOL bAutoSize) { autoSizeWindows = bAutoSize; }
    void SetSkipBackgroundErase(BOOL bSkip) { skipBackgroundErase = bSkip; }
    void SetMDITab(BOOL bMDITab) { mdiTab = bMDITab; }
    static HICON GetTabListIcon(UINT nCommand);

    // ---- State ----
    // The layout's results (a layout put off is done first).
    void GetWndArea(CRect& rect) const { rect = Laid(wndArea); }
    int GetScrollOffset() const { return Laid(scrollOffset); }
    int GetLargestScrollOffset() const { return Laid(largestScrollOffset); }
    int GetFirstShownTab() const { return Laid(firstShownTab); }
    int GetTotalTabWidth() const { return Laid(totalTabWidth); }
    BOOL IsScrolling() const { return scrolling; }
    BOOL IsTabListMode() const { return tabListMode; }
    BOOL AreTabsHidden() const { return Laid(tabsHidden); }
    int GetSlideOffset() const { return slideOffset; }
    int GetScrollBarWidth() const { return scrollBarWidth; }
    const CRect& GetSplitterRect() const { return Laid(splitterRect); }
    const CRect& GetResizeBarRect() const { return Laid(resizeBar); }
    CScrollBar& GetSharedScrollBar() { return Laid(scrollBar); }
    CUIXTabButton& GetScrollLeftButton() { return Laid(btnScrollLeft); }
    CUIXTabButton& GetScrollRightButton() { return Laid(btnScrollRight); }
    CUIXTabButton& GetFirstButton() { return Laid(btnFirst); }
    CUIXTabButton& GetLastButton() { return Laid(btnLast); }
    CUIXTabButton& GetCloseButton() { return Laid(btnClose); }
    CToolTipCtrl* GetCloseToolTip() const { return closeToolTip; }

protected:
    template <class T>
    T& Laid(T& value) const
    {
        CompleteLayout();
        return value;
    }
    template <class T>
    const T& Laid(const T& value) const
    {
        CompleteLayout();
        return value;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL IsStripHidden() const;
    BOOL IsOverlapping() const { return style4 || style5 || style6or7; }
    // Offset and first shown tab after a scroll command; lays out when the offset changed.
    void ApplyScroll(int nOldOffset);
    void CreateButtons();
    void SetScrollRightTooltip();
    CUIXTabInfo* TabInOrder(int iPos, int& iTab) const;
    // The DC labels are measured in: made at the first label not measured before in that font.
    class LabelDC;
    void MeasureTab(LabelDC& dc, CFont* pFont, CUIXTabInfo* pTab, int iTab, int nNewTabWidth, int nCloseMode,
                    int& nOverlap);
    int MeasureLabel(LabelDC& dc, CFont* pFont, CUIXTabInfo* pTab, const CString& strLabel);
    void SetCloseToolRect(CUIXTabInfo* pTab, const CRect& rect);
    void ShrinkTabs(int nVisible, int nNewTabWidth);
    void SetTabToolRect(CUIXTabInfo* pTab, BOOL bShowTip);
    void DrawFrame(CDC* pDC, const CRect& rectClient, BOOL bFilled, CBrush* pbrFace, CBrush* pbrBlack,
                   const COLORREF* colors, CPen& penBlack, CPen& penShadow, CPen& penHighlight);
    void DrawTabs(CDC* pDC, CPen& penBlack);
    void Paint(CDC& dc, const CRect& rectClient, const CRect& rectClip);
    // The whole window painted at once through its own DC, children excluded.
    void PaintNow();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnSysColorChange();
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

    BOOL style1or2;
    BOOL style4;
    BOOL style5;
    BOOL style6or7;
    BOOL style8;
    BOOL sharedScrollBar;
    BOOL scrolling;
    BOOL sizing = FALSE; // in OnSize, which invalidates the whole window after its layout: nothing paints at once
    BOOL stripCloseButton;
    int scrollBarLimit;
    CRect tabsRect;  // the strip
    CRect wndArea;   // the tabs' windows
    CScrollBar scrollBar;
    CUIXTabButton btnScrollLeft;
    CUIXTabButton btnScrollRight;
    CUIXTabButton btnFirst;
    CUIXTabButton btnLast;
    CUIXTabButton btnClose;
    CList<HWND, HWND> buttons;
    BOOL buttonsVisible;
    int scrollOffset;
    int largestScrollOffset;
    int totalTabWidth;
    int firstShownTab;
    int scrollBarWidth;
    CRect splitterRect;
    BOOL splitterDragging;
    BOOL flatFrame;
    BOOL autoSizeWindows;
    BOOL skipBackgroundErase;
    BOOL topEdgeLine;
    BOOL drawFrame;
    BOOL hideNoTabs;
    BOOL boldActiveTab;
    int closeButtonMode;
    CRect paintClipBox;
    // Painting draws into it: kept between paintings.
    CUIXBackBuffer backBuffer;
    BOOL tabListMode;
    BOOL tabsHidden;
    BOOL newTabEnabled;
    int resizeSide;
    CRect resizeBar;
    CRect trackerRect;
    CRect trackerBounds;
    BOOL resizing;
    BOOL mdiTab;
    BOOL activeInMDIGroup;
    int slideOffset;
    int slideStep;
    // Set while a tab is inserted: RecalcLayout only notes that a layout is due (layoutPending) and posts a
    // message that does it.
    BOOL layoutDeferred;
    BOOL layoutPending;

    static CMap<UINT, UINT, HICON, HICON> tabListIcons;
    static BOOL forwardingScroll;
};
