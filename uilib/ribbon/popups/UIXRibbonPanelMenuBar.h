// The bar of a ribbon popup: instead of toolbar buttons it shows a private copy of a ribbon panel (a collapsed
// panel dropped down, a button's menu, the application menu, the hidden commands of the quick access toolbar, a
// mini toolbar) and hosts the scroll bars of gallery and backstage popups. It sizes itself from the panel's
// layout; the copies forward what the user does to the elements they were copied from.
//   CUIXRibbonPanelMenuBar
#pragma once
#include "UIXPopupMenuBar.h"
#include "UIXBaseRibbonElement.h"
#include "UIXScrollBar.h"

class CUIXBaseRibbonElement;
class CUIXRibbonBar;
class CUIXRibbonButton;
class CUIXRibbonCategory;
class CUIXRibbonPaletteButton;
class CUIXRibbonPanel;

class CUIXRibbonPanelMenuBar : public CUIXPopupMenuBar
{
    DECLARE_DYNAMIC(CUIXRibbonPanelMenuBar)
public:
    // An empty panel.
    CUIXRibbonPanelMenuBar();
    // A private copy of the panel, of the panel's own run-time class; the ribbon bar is the one of the panel's
    // category.
    explicit CUIXRibbonPanelMenuBar(CUIXRibbonPanel* pSourcePanel);
    // A panel of copies of the elements; bToolbarPopup lays them out as a toolbar (the mini toolbar).
    CUIXRibbonPanelMenuBar(CUIXRibbonBar* pRibbonBar, const CUIXRibbonElementArray& arElements,
                           BOOL bToolbarPopup);
    // The drop-down of a gallery: its sub-items above and below a grid of copies of its icons.
    explicit CUIXRibbonPanelMenuBar(CUIXRibbonPaletteButton* pGallery);
    // A copy of the whole category, of the category's own run-time class, shown at the size (the page of a
    // minimised ribbon dropped down from its tab).
    CUIXRibbonPanelMenuBar(CUIXRibbonCategory* pSourceCategory, CSize size);
    virtual ~CUIXRibbonPanelMenuBar();

    // ---- Added virtuals, in slot order --------------------------------------------------------------------
    // TRUE for the ribbon's backstage view.
    virtual BOOL IsBackstageView() const { return FALSE; }
    // An element of the panel was clicked: its command runs and the popup closes (the backstage view only when
    // the command ran).
    virtual void OnClickButton(CUIXBaseRibbonElement* pElement);
    // The highlighted element of a menu changed.
    virtual void OnChangeHighlight(CUIXBaseRibbonElement* pHighlighted);
    virtual void OnDrawMenuBorder(CDC* pDC);

    // ---- Overrides ------------------------------------------------------------------------------------------
    // Child ids are 1-based indexes into the panel's visible elements.
    virtual HRESULT get_accChildCount(long* pcountChildren) override;
    virtual HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual BOOL FillAccChildData(int nChildId) override;
    // The elements' command states, then the bar's child controls.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    virtual void DoPaint(CDC* pDC) override;
    virtual CSize CalcSize(BOOL bVertDock) override;
    virtual void AdjustLocations() override;
    // A submenu waiting to be closed closes at once.
    virtual void CloseDelayedSubMenu() override;
    // The submenu waiting to be closed stays open: the mouse came back to its button.
    virtual void RestoreDelayedSubMenu() override;
    virtual BOOL IsRibbonMenuBar() const override { return TRUE; }
    // Not for a button's menu nor for the main panel.
    virtual BOOL IsRibbonPanelPopup() const override;
    // Shift+F10 and the Applications key open the context menu; other keys move and activate in the panel.
    virtual BOOL OnKey(UINT nChar) override;

    // ---- Operations -----------------------------------------------------------------------------------------
    // Empties the panel and fills it with copies of the elements, each linked to its source, shown by its
    // small image only and with this bar as its parent menu.
    void AddElementCopies(CUIXRibbonBar* pRibbonBar, const CUIXRibbonElementArray& arElements, BOOL bToolbarPopup);
    // Shows the elements a program put on the panel itself (CUIXRibbonPanel::Add) the way AddElementCopies shows
    // copies: by their small images, with this bar as their parent menu, the ribbon bar running their commands.
    // One without a category whose command the ribbon bar shows (an element of its class) becomes linked to that
    // element as a copy is.
    void ShowPanelElementsAsList(CUIXRibbonBar* pRibbonBar, BOOL bToolbarPopup);
    // The size a menu-mode popup asks for; 0 keeps the content's size on that side.
    // A gallery's drop-down is at least as wide as its grid wants.
    void SetPreferredSize(CSize size);
    // The bar shows the application menu's or the backstage view's panel.
    BOOL IsMainPanelMenu() const;
    // The ribbon bar set on the bar, else the one of the source panel's category; NULL when neither.
    CUIXRibbonBar* GetRibbonBar() const;
    // The element that opened the popup showing the bar; NULL when none.
    CUIXBaseRibbonElement* GetPopupOwner() const;
    // The copy shown here of an element of the source; NULL.
    CUIXBaseRibbonElement* FindByOrigin(CUIXBaseRibbonElement* pOrigin) const;
    // The panel's dropped-down element when it is a ribbon button; NULL.
    CUIXRibbonButton* GetDroppedDownButton() const;
    // The element under the client point; NULL.
    CUIXBaseRibbonElement* HitTestElement(CPoint point) const;
    CUIXBaseRibbonElement* GetFocusedElement() const;
    // Hides the tooltip shown now (the highlight moved away from its element).
    void PopTooltip();
    void NotifyHighlightedElementChanged(CUIXBaseRibbonElement* pHighlighted);
    // A submenu waiting to be opened stays recorded; only its timer stops.
    void KillOpenSubMenuTimer();
    // The element is about to be deleted: the submenus waiting to open or close and the repetition stop naming it,
    // with their timers (an open submenu of the element closes when the element goes).
    void ForgetElement(const CUIXBaseRibbonElement* pElement);
    // The elements accessibility counts as the bar's children: the category's or the panel's visible ones.
    void GetAccChildren(CUIXRibbonElementArray& arElements) const;

    // Owned.
    CUIXRibbonPanel* panel;
    // A whole category shown instead of a panel; owned, NULL.
    CUIXRibbonCategory* category;
    // A leave notification has been requested.
    BOOL mouseTracking;
    // The panel the private one was copied from; NULL.
    CUIXRibbonPanel* sourcePanel;
    // The ribbon bar that owns the elements; NULL.
    CWnd* ribbonBar;
    // The panel was filled from a list of elements.
    BOOL elementListMode;
    // The panel is the drop-down menu of a ribbon button or gallery.
    BOOL menuMode;
    // Menu mode with an image column.
    BOOL defaultMenuLook;
    // Asked for in menu mode; 0 for none.
    CSize preferredSize;
    // The submenu waiting to be closed, and the one waiting to be opened.
    CUIXRibbonButton* delayedCloseButton;
    CUIXRibbonButton* delayedOpenButton;
    // The element repeating its command while pressed.
    CUIXBaseRibbonElement* autoRepeatElement;
    // Scroll bars of galleries and of the backstage view.
    CUIXScrollBar vertScrollBar;
    CUIXScrollBar horzScrollBar;
    // The size reported while a category is shown.
    CSize categorySize;
    // The bar shows the hidden commands of the quick access toolbar.
    BOOL quickAccessPopup;
    // The bar belongs to a floating mini toolbar.
    BOOL floaty;
    // The popup was opened in key-tip mode; the panel's key tips wait for the first idle update.
    BOOL hasKeyTips;
    BOOL showKeyTipsWhenIdle;
    // The auto-repeat timer runs, over the rectangle of the repeating element.
    BOOL autoRepeatRunning;
    CRect autoRepeatRect;
    // Where the cursor was when the window was created; (-1, -1).
    CPoint startCursor;
    // The panel index of the element the accessibility focus event was last started for; -1.
    int accHitIndex;
    // The panel only invalidates the elements it redraws: the handler running paints them together at its end.
    BOOL batchRedraws;
    // The rectangles redrawn while redraws are batched, not yet handed to the window system.
    CRect batchedRects[4];
    int batchedCount;
    // Keeps an element's rectangle for the end of the batch (when full, those kept so far are invalidated now).
    void AddBatchedRedraw(const CRect& rect);
    // Invalidates the kept rectangles and paints the bar and its children, in one call to the window system.
    void PaintBatchedRedraws();

    // Timers of the bar window.
    enum { kOpenSubMenuTimer = 1, kCloseSubMenuTimer = 2, kAutoRepeatTimer = 3, kAccFocusTimer = 20 };
    // The focus event follows the mouse after it rested this long (ms).
    static constexpr UINT kAccFocusDelay = 500;
    // The tooltip kind of ribbon tooltips (the bit "UIXM_UPDATETOOLTIPS" carries), its widest tip and its tool.
    static constexpr UINT kRibbonToolTipKind = 0x200;
    static constexpr int kToolTipMaxWidth = 640;
    static constexpr UINT_PTR kToolTipToolId = 1;

    // Control ids of the scroll bars.
    enum { kVertScrollBarId = 1, kHorzScrollBarId = 2 };

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnNeedTipText(UINT nId, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void CommonInit();
    // The panel becomes a list of small elements of the ribbon bar (element-list mode).
    void BeginElementList(CUIXRibbonBar* pRibbonBar, BOOL bToolbarPopup);
    // An element of the list: its small image only, this bar its parent menu.
    void ShowAsListed(CUIXBaseRibbonElement* pElement);
    // Ends the repetition of a pressed element.
    void StopAutoRepeat();
    // Lays the panel out again in the client area after CalcSize measured it there.
    void RelayoutAfterMeasuring();
    // The ribbon tooltip over the whole client area, its text asked for when it shows.
    void CreateRibbonToolTip();
    // The tool over the whole client area on the tooltip there is, and the tooltip's widest tip.
    void AddRibbonTool();
    // The cursor in client coordinates.
    CPoint GetClientCursorPos() const;
    // Closes the delayed-close button's submenu and makes this bar's popup the active one again.
    void CloseDelayedNow();
};
