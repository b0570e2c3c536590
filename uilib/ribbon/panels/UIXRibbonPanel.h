// A group of ribbon elements under a caption, with an optional launch button; when there is no room the panel
// collapses into one button that drops the panel down. A panel is not an element: it answers accessibility as a
// group of its elements. The same class holds the copies a ribbon popup shows.
//   CUIXRibbonPanel
#pragma once
#include "UIXBaseAccessibleObject.h"
#include "UIXRibbonDefaultPanelButton.h"
#include "UIXRibbonLaunchButton.h"

class CScrollBar;
class CUIXRibbonCategory;
class CUIXRibbonPaletteButton;
class CUIXRibbonPanelMenuBar;
class CUIXPopupMenu;

class CUIXRibbonPanel : public CUIXBaseAccessibleObject
{
    DECLARE_DYNCREATE(CUIXRibbonPanel)
public:
    // The first id of default panel buttons; the ids count down from it.
    static constexpr int kFirstDefaultButtonId = -10;

    // The name may hold the caption, a newline and the collapsed button's key-tip keys ("Font\nFN").
    explicit CUIXRibbonPanel(LPCTSTR lpszName = NULL, HICON hIcon = NULL, BOOL bAutoDestroyIcon = TRUE);
    // The panel that forms a gallery's popup.
    explicit CUIXRibbonPanel(CUIXRibbonPaletteButton* pPaletteButton);
    virtual ~CUIXRibbonPanel();

    // ---- Accessibility: the panel is a group whose children are its visible elements ----------------------
    virtual HRESULT get_accParent(IDispatch** ppdispParent) override;
    virtual HRESULT get_accChildCount(long* pcountChildren) override;
    virtual HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                                VARIANT varChild) override;
    virtual HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    virtual HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    virtual HRESULT accDoDefaultAction(VARIANT varChild) override;
    // The popup bar that shows the panel, else the category's ribbon bar.
    virtual CWnd* GetOwnerWnd() override;
    virtual void FillChildAccData(int nChildId) override;
    virtual void FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData) override;

    // ---- The panel's own interface, in slot order ----------------------------------------------------------
    // A copy of the source panel for a popup: its settings, its widths appended to ours, a copy of each member
    // of the member's own run-time class linked to that member, and the launch button.
    virtual void CopyFrom(CUIXRibbonPanel& src);
    // The application-menu and backstage panels.
    virtual BOOL IsMainPanel() const { return FALSE; }
    // The element under the point; bCheckCaption: the caption strip stands for the whole panel.
    virtual CUIXBaseRibbonElement* HitTest(CPoint point, BOOL bCheckCaption = FALSE);
    // The index of the member under the point, -1.
    virtual int HitTestEx(CPoint point) const;
    virtual int GetIndex(const CUIXBaseRibbonElement* pElement) const;
    virtual BOOL GetMenuLocation(CRect& /*rect*/) const { return FALSE; }
    // The candidate widths, widest first, with the collapsed width last unless the panel never collapses.
    virtual void RecalcWidths(CDC* pDC, int nHeight);
    // The panel owns the element from now on.
    virtual void Add(CUIXBaseRibbonElement* pElement) { Insert(pElement, GetCount()); }
    virtual void AddSeparator() { InsertSeparator(GetCount()); }
    // nIndex -1 appends; an index out of range answers FALSE and the element stays the caller's.
    virtual BOOL Insert(CUIXBaseRibbonElement* pElement, int nIndex);
    // -1 is no index here.
    virtual BOOL InsertSeparator(int nIndex);
    virtual void SelectElement(CUIXBaseRibbonElement* /*pElement*/) {}
    virtual BOOL IsBackstageView() const { return backstageView; }
    // The height every panel of a category shares.
    virtual int GetHeight(CDC* pDC);
    virtual BOOL IsMenuPanel() const { return FALSE; }
    virtual void DoPaint(CDC* pDC);
    // Lays the elements out in the rectangle: columns, or rows when the members do not align by column;
    // collapses into the default button when even the smallest modes do not fit.
    virtual void Reposition(CDC* pDC, const CRect& rect);
    // The panel as the items of a drop-down menu, one a line from the element at the vertical scroll position;
    // an empty rectangle measures. Sets the overflow flag when items pass the rectangle's bottom.
    virtual void RepositionMenu(CDC* pDC, const CRect& rect);
    // The gallery's drop-down: menu items above (and below) a grid of icons with group captions, a vertical
    // scroll bar beside the grid; a rectangle of height 0 measures without bound.
    virtual void RepositionPalette(CDC* pDC, const CRect& rect);
    virtual void OnUpdateCmdUI(CUIXRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler);
    virtual BOOL NotifyControlCommand(BOOL bAccelerator, int nNotifyCode, WPARAM wParam, LPARAM lParam);
    virtual void OnAfterChangeRect(CDC* pDC);
    virtual void OnShow(BOOL bShow);
    virtual void RedrawElement(CUIXBaseRibbonElement* pElement);
    virtual void OnDrawMenuBorder(CDC* /*pDC*/, CUIXRibbonPanelMenuBar* /*pMenuBar*/) {}
    virtual void OnRTLChanged(BOOL bIsRTL);
    // The caption text's extent, with room for the launch button when it has a command.
    virtual CSize GetCaptionSize(CDC* pDC) const;
    // Clears never-collapse at the first member whose layout is not flexible; FALSE then or when it was clear.
    virtual BOOL CheckMembersFlexible();

    // ---- Non-virtual ------------------------------------------------------------------------------------
    // ---- Mouse and keyboard: the host (category or popup bar) hands its messages on ------------------------
    // bMouseInside FALSE: the mouse left the panel. While the button is down outside menus the pressed element
    // keeps the highlight; in menus the highlight (and the focus it had) follows the mouse.
    void MouseMove(BOOL bMouseInside, CPoint point);
    // The element that took the press; NULL without one or when the press closed the popup holding the panel.
    virtual CUIXBaseRibbonElement* MouseButtonDown(CPoint point);
    void MouseButtonUp(CPoint point);
    void CancelMouseTracking();
    // Moves the highlight and the keyboard focus to the element (NULL: nowhere).
    void SetFocused(CUIXBaseRibbonElement* pElement);
    // A key for a panel in a popup or on the application menu; FALSE for keys the panel does not use.
    virtual BOOL OnKey(UINT nChar);
    CUIXBaseRibbonElement* GetFirstTabStop();
    CUIXBaseRibbonElement* GetLastTabStop();
    // Drops the panel down below the element (NULL: the default panel button); the popup, NULL without a window.
    CUIXPopupMenu* ShowPopup(CUIXBaseRibbonElement* pElement = NULL);

    // ---- The drop-down of a gallery -----------------------------------------------------------------------
    // The size a gallery's drop-down wants: the grid's item width beside a scroll bar, the menu items and the
    // tallest group caption; -1 x -1 when the panel shows no gallery.
    CSize GetGalleryPopupSize();
    // The panel rectangle without the areas of menu items above and below the grid.
    CRect GetGalleryRect() const;
    // Moves the icons and group captions (not the menu items) to the scroll position, or by a delta that moves
    // them down when positive.
    void ScrollGallery(int nValue, BOOL bRelative = FALSE);
    // Scrolls the grid until the icon shows (the first tab stop: to the top) and repaints the grid.
    void EnsureGalleryItemVisible(CUIXBaseRibbonElement* pElement, BOOL bUpdateScrollBar = TRUE);
    // Paints the grid clipped between the item areas, then the menu items and the lines between.
    void DoPaintGallery(CDC* pDC);

    // The panel shows as its one collapsed button: that button has a rectangle exactly while it does.
    BOOL IsCollapsed() const { return !defaultButton.rect.IsRectEmpty(); }
    BOOL Is2010Look() const;
    // The name the user gave the panel in the ribbon's customization when there is one, else its own.
    CString GetDisplayName() const;
    CUIXRibbonDefaultPanelButton& GetDefaultButton() { return defaultButton; }
    CUIXRibbonLaunchButton& GetLaunchButton() { return launchButton; }
    void SetParentCategory(CUIXRibbonCategory* pCategory);
    // A new element of the source's own run-time class that copies the source and is linked to it; NULL when the
    // class cannot be created.
    static CUIXBaseRibbonElement* CreateLinkedCopy(CUIXBaseRibbonElement* pSource);
    // For a panel in a popup: the element whose drop-down the popup is; NULL otherwise.
    CUIXBaseRibbonElement* GetPopupOwnerButton() const;

    int GetCount() const { return (int)elements.GetSize(); }
    // NULL for an index out of range.
    CUIXBaseRibbonElement* GetElement(int nIndex) const;
    // Deletes every member; the column layout holds again.
    void RemoveAll();
    BOOL HasElement(const CUIXBaseRibbonElement* pElement) const;
    // bNonCustom skips quick-access copies.
    CUIXBaseRibbonElement* FindByID(UINT uiCmdID, BOOL bNonCustom = FALSE) const;
    // Every member's elements, the launch button while it has a command, the default button unless this is a
    // main panel.
    void GetElements(CUIXRibbonElementArray& arElements);
    void GetElementsByID(UINT uiCmdID, CUIXRibbonElementArray& arElements);
    void GetElementsByName(LPCTSTR lpszName, CUIXRibbonElementArray& arElements, DWORD dwFlags = 0);
    // The shown elements, in the order accessibility numbers them.
    void GetVisibleElements(CUIXRibbonElementArray& arElements);
    CUIXBaseRibbonElement* GetPressed() const;
    CUIXBaseRibbonElement* GetDroppedDown() const;
    CUIXBaseRibbonElement* GetFocused() const;
    CUIXBaseRibbonElement* GetHighlighted() const { return highlightedElement; }
    // Forgets the candidate widths and the members' measured sizes.
    void CleanUpSizes();
    // The narrowest width the category may give.
    int GetMinWidth(CDC* pDC);
    // The narrowest candidate at the next layout: collapsed unless the panel never collapses.
    void ForceCollapse();
    // The panel lays its elements out as menu items (the application menu, drop-down menus).
    BOOL IsMenuMode() const { return menuMode; }
    // The popup bar that shows the panel; NULL on a category.
    CUIXRibbonPanelMenuBar* GetParentMenuBar() const { return parentMenuBar; }

    BOOL quickAccessMembers;    // inserted elements go into quick-access mode
    CString name;
    int customizationKey;       // the panel's key in the ribbon's customization record; AddPanel gives one when below 1
    BOOL userPanel;             // the user created the panel
    CRect rect;
    CUIXRibbonCategory* parentCategory;
    CUIXRibbonPanelMenuBar* parentMenuBar;
    CArray<int, int> widths;    // candidate widths, widest first
    CMap<int, int, int, int> widthMap; // flow-layout width (plus spacing) -> the trial width that produced it
    int currentWidthIndex;
    int usedWidth;
    int rowCount;
    int horzSpacing;
    int vertMargin;
    CUIXRibbonDefaultPanelButton defaultButton; // stands for the collapsed panel
    CUIXRibbonLaunchButton launchButton;        // shown while it has a command
    BOOL expanded;
    BOOL collapseRequested;
    BOOL neverCollapse;
    BOOL alwaysCollapsed;
    BOOL mouseInside;
    BOOL measuring;
    CUIXBaseRibbonElement* highlightedElement;
    BOOL alignByColumn;
    BOOL centerColumns;
    BOOL menuMode;
    BOOL menuImageGutter;
    BOOL toolbarPopup;
    BOOL screenWideRow;
    CRect captionRect;          // the caption strip at the bottom of the panel
    BOOL equalColumnWidths;
    int maxRows;
    BOOL stretchSingleElement;
    CUIXRibbonPaletteButton* paletteButton; // the gallery whose popup this panel forms; not owned
    CRect topItemsRect;
    CRect bottomItemsRect;
    CScrollBar* vertScrollBar;  // the popup bar's
    CScrollBar* horzScrollBar;  // the popup bar's
    int vertScrollPos;
    int horzScrollPos;
    BOOL itemsAboveAndBelow;
    BOOL overflow;
    BOOL keepWidth;
    BOOL noRowBalancing;
    BOOL restrictedNavigation;
    BOOL buttonDown;
    CSize rowExtraHeight;
    CUIXRibbonElementArray elements; // owned
    BOOL highlighted;           // the mouse is over the panel: the look draws it hot
    BOOL backstageView;         // the panel is a page of the backstage view
    // The panel stands on a bar of its own rather than on a category page: the 2010 look stretches its face over
    // it with a separator below.
    BOOL onBar = FALSE;

protected:
    // Shows only the default button, over the panel rectangle narrowed to that button's width.
    void CollapseToDefaultButton(CDC* pDC);

    // Drops the panel's and the ribbon bar's pointers to an element that is about to be deleted.
    void ForgetElement(const CUIXBaseRibbonElement* pElement);

private:
    void CommonInit(LPCTSTR lpszName, HICON hIcon, BOOL bAutoDestroyIcon);
    // The width of the default button's regular size, measured anew.
    int GetDefaultWidth(CDC* pDC);
    // Replaces the user-tool buttons after the tools placeholder with buttons of the current tools.
    void ReplaceUserToolButtons();
    // The two layouts of Reposition; FALSE when the panel had to collapse.
    BOOL RepositionColumns(CDC* pDC, const CRect& rectPanel, int nWidth, int nHeight);
    BOOL RepositionFlow(CDC* pDC, const CRect& rectPanel, int nWidth, int nHeight, int nCaptionHeight);
    // Highlight and focus off, redrawn: the element stops being the highlighted one.
    void DropHighlight(CUIXBaseRibbonElement* pElement, BOOL bRedrawSelf);
    // The candidate in the key's direction from the highlighted element within the panel; NULL when none.
    CUIXBaseRibbonElement* FindNextByKey(const CUIXRibbonElementArray& candidates, UINT nChar) const;
    // A gallery's drop-down's first (bLast FALSE) or last tab stop: among the menu items above the grid (below it
    // for the last), else among the icons; NULL when neither has one.
    CUIXBaseRibbonElement* GetGalleryEndTabStop(BOOL bLast);
    // In a gallery's drop-down, before Up or Down moves from an icon: scrolls the grid one icon row when the next
    // row in the key's direction is not wholly shown.
    void ScrollGalleryToKey(UINT nChar);
    // Scrolls the items of the popup menu holding the panel until the element shows, and tells the element
    // that owns the popup.
    void ScrollMenuTo(CUIXBaseRibbonElement* pElement);
    // Redraws the panel's rectangle of the owner window at once, so that the panel's hot look follows the mouse.
    void RedrawPanelNow();
    // One shrink step of the column layout; FALSE when no step changed anything.
    BOOL ShrinkOneStep(const CMap<int, int, int, int>& columnCounts);
    // Moves elements between rows until the widest row cannot give one away.
    void BalanceRows(const CRect& rectPanel, CArray<int, int>& rowWidths);
    // Centres the columns vertically or gives each its widest width, as the panel's flags ask.
    void AlignColumns(const CRect& rectPanel, int nCaptionHeight);
    // The next default panel button id: -10, -11, ..., never -102 to -108.
    static int NextDefaultButtonId();
};
