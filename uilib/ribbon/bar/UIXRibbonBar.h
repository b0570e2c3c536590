// The ribbon: a bar of category tabs over the page of the active category, with the application button, the
// quick access toolbar and, when it replaces the frame's caption, the caption itself. The bar owns its categories
// and keeps one active; print preview shows its own category in place of the others. It carries what the visual
// manager reads when it paints the caption and the tabs, and what the frames ask and tell the ribbon: whether it
// replaces the caption (on glass or not) and blocks the frame's keys, the element under a point, lookups by
// command id, menu images, the help command; the caption's activation, a frame too small for the pages and the
// switch of look; the minimized state; and the keyboard mode with its key tips.
//   CUIXRibbonBar
#pragma once
#include "UIXBaseRibbonElement.h"
#include "UIXControlBar.h"
#include "UIXRibbonButtonsGroup.h"
#include "UIXRibbonCustomizationState.h"
#include "UIXRibbonQuickAccessToolbar.h"

#include <afxtempl.h>

class CUIXBaseRibbonElement;
class CUIXRibbonButtonsGroup;
class CUIXRibbonCaptionButton;
class CUIXRibbonBackstageViewPanel;
class CUIXRibbonCategory;
class CUIXRibbonContextCaption;
class CUIXRibbonMainButton;
class CUIXRibbonMainPanel;
class CUIXRibbonKeyTip;
class CUIXRibbonPanel;
class CUIXRibbonPanelMenu;
class CUIXRibbonTab;
class CUIXToolbarMenuButton;
class CUIXToolTipCtrl;

class CUIXRibbonBar : public CUIXControlBar
{
    DECLARE_DYNCREATE(CUIXRibbonBar)
public:
    // Bits of the hide flags.
    enum HideFlags : DWORD
    {
        hideElements = 0x01, // the categories are minimised: only the tabs show
        hideAll = 0x02       // the ribbon is hidden, the application button with it
    };

    CUIXRibbonBar();
    virtual ~CUIXRibbonBar();

    // The set look, else the visual manager's answer.
    BOOL Is2010Look() const;
    void SetOwn2010Look(BOOL b2010) { has2010Override = TRUE; own2010Look = b2010; }

    // What the frames ask.
    BOOL IsReplaceFrameCaption() const { return replaceFrameCaption; }
    BOOL IsTransparentCaption() const { return captionOnGlass; }
    // While set, the ribbon swallows Alt and F10 and refuses Ctrl+F1.
    BOOL IsBlocking() const { return blocking; }
    // The frame's main ribbon (a frame keeps one).
    virtual BOOL IsMainRibbonBar() const { return TRUE; }
    // The main ribbon spans the frame's width above the dock bars, strips and panes, as a menu bar does.
    virtual BOOL SpansFrameTop() const override
    {
        return IsMainRibbonBar() && (GetCurrentAlignment() & CBRS_ALIGN_TOP) != 0;
    }
    // The bar is a ribbon status bar, or acts as one.
    BOOL IsStatusBarMode() const;
    // The element of the bar under the client point; NULL when none.
    virtual CUIXBaseRibbonElement* HitTest(CPoint point);
    CUIXRibbonCategory* GetActiveCategory() const { return activeCategory; }
    // The element of the bar or of the active category whose popup is open; NULL when none.
    CUIXBaseRibbonElement* GetDroppedDown();
    // Empties the array and appends every element with the command, copies included: those of the main and the
    // backstage category, of every category, of the quick access toolbar and of the tab-row group; with
    // bIncludeFloaty also those of the mini toolbar shown.
    void GetElementsByID(UINT uiCmdID, CUIXRibbonElementArray& arElements, BOOL bIncludeFloaty = FALSE);
    // The bar window's standard accessible object (a new reference the caller releases); NULL without one.
    IDispatch* GetStdAccObject();
    // The command of the element last recorded for F1 help; 0 when none.
    UINT GetHelpCommand() const { return helpCommand; }
    // Alt and a character from the frame: the key tip with that key runs its element; FALSE when none has it.
    virtual BOOL TranslateChar(UINT nChar);

    // What the frames tell the ribbon.
    void SetCaptionActive(BOOL bActive);
    void CheckFrameSize(int cx, int cy);
    virtual void OnChangeVisualManager();
    void DWMCompositionChanged();
    // Shows or hides the active category's page, unless blocked, too small or behind the backstage view.
    void ToggleMinimizeState();
    // ---- Keyboard mode and key tips ------------------------------------------------------------------------
    // Key tips for the bar's own elements (target NULL), or for the elements of a category or panel.
    void ShowKeyTips(CUIXBaseAccessibleObject* pTarget = NULL, BOOL bSetFocus = FALSE);
    // Shows the tips that the typed prefix leaves, placing them anew when bRepos.
    void UpdateKeyTips(BOOL bRepos);
    // Hides the tip windows; they come back with UpdateKeyTips.
    void HideKeyTips();
    void RemoveAllKeyTips();
    // Leaves the key tips and the keyboard navigation, giving the focus back to the frame when asked.
    void CancelKeyboardMode(BOOL bGiveFocusToFrame);
    // A key typed into the tips: the first of two keys narrows them, a whole key runs its element; FALSE when
    // no tip has the key.
    BOOL TranslateKeyTip(UINT nChar);
    int GetKeyTipLevel() const { return keyTipLevel; }
    // A key while the bar has the focus: Escape goes a level back, Tab, the arrows, Enter and Space move in the
    // active page, others are typed into the tips; FALSE when the key did nothing here.
    BOOL ProcessKeyboardModeKey(UINT nChar);
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    // The element of the bar with the keyboard focus: its own, a tab, or one of the active page; NULL.
    CUIXBaseRibbonElement* GetFocused();
    // The ribbon's handling of a system key and its release; TRUE when it took the key (while blocking, Alt and
    // F10 are taken).
    BOOL ProcessSysKey(CWnd* pFrame, UINT nVirtKey, LPARAM lKeyData);
    BOOL ProcessSysKeyUp(CWnd* pFrame, UINT nVirtKey, LPARAM lKeyData);
    // The members of a group on the bar are drawn with the group frame: every group but the quick access
    // toolbar, whose commands show a face only while hot, pressed or checked.
    virtual BOOL HasGroupFrame(CUIXRibbonButtonsGroup* pGroup) const
    {
        return pGroup == NULL || !pGroup->IsQAToolbar();
    }
    // A maximised MDI child shows its minimize, restore and close buttons at the end of the tab row; they go
    // when it is no longer maximised.
    void SetMaximizeMode(BOOL bMax, CWnd* pWnd = NULL);
    BOOL IsMaximizeMode() const { return maximizeMode; }
    // The caption buttons act on the window (NULL: none).
    void SetActiveMDIChild(CWnd* pWnd);
    // Closes the ribbon's tooltip.
    void PopTooltip();
    // The F1 command becomes the element's when the help prompt covers it, else none.
    void SetTooltipHelpCommand(CUIXBaseRibbonElement* pElement);
    // Readies a library tooltip for the element: description, help prompt, widths and, unless (-1, -1), where
    // it stands.
    void PrepareTooltip(CWnd* pToolTip, CUIXBaseRibbonElement* pElement, CPoint point);
    // The element the arrow or Tab key moves the focus to from the focused one among the elements, searched
    // geometrically within the area; NULL when none. nScroll asks the caller instead to scroll one step left (-1)
    // or right (1), or to go to the first (-2) or last (2) element of a scrolled row.
    static CUIXBaseRibbonElement* FindNextFocusedElement(UINT nChar, const CUIXRibbonElementArray& arElements,
                                                         CRect rectArea, CUIXBaseRibbonElement* pFocused,
                                                         BOOL bLeftScroll, BOOL bRightScroll, int& nScroll);
    // The first element whose rectangle holds the point; NULL.
    static CUIXBaseRibbonElement* FindElementAtPoint(int x, int y, const CUIXRibbonElementArray& arElements);
    // ---- The quick access toolbar ------------------------------------------------------------------------
    // Shows the toolbar's customize menu at the screen point (x the button's left edge, its right edge in a
    // right-to-left layout; y its bottom); TRUE when a menu was shown. The menu lists the commands the toolbar
    // offers (its default state's, then the others it shows), each checked while shown: choosing one hides or
    // shows it. Its last item minimises the ribbon or brings it back.
    virtual BOOL ShowQuickAccessCustomizeMenu(CWnd* pWnd, int x, int y,
                                              CUIXRibbonQuickAccessCustomizeButton* pButton);
    // The element is one of the toolbar's commands, or its copy in the popup of those the toolbar hides.
    BOOL IsOnQuickAccessToolbar(const CUIXBaseRibbonElement* pElement) const;
    // The user may put the element's command on the toolbar: a command of the pages the toolbar takes.
    BOOL CanAddToQuickAccessToolbar(CUIXBaseRibbonElement* pElement) const;
    // The element is about to be deleted: the bar's mouse state, key tips and tooltip let go of it.
    void ForgetElement(const CUIXBaseRibbonElement* pElement);
    // ---- Categories -------------------------------------------------------------------------------------
    // The category is owned by the bar from now on.
    void AddCategory(CUIXRibbonCategory* pCategory);
    int GetCategoryCount() const { return (int)categories.GetSize(); }
    // NULL for an index out of range.
    CUIXRibbonCategory* GetCategory(int nIndex) const;
    int GetCategoryIndex(const CUIXRibbonCategory* pCategory) const;
    // The image sizes of the strips of the categories the bar makes itself (AddMainCategory,
    // AddContextCategory, AddBackstageCategory).
    static CSize SmallImageSize() { return CSize(16, 16); }
    static CSize LargeImageSize() { return CSize(32, 32); }
    // ---- Contexts -----------------------------------------------------------------------------------------
    // A category of a context: shown only while its context is, its tab after the ordinary tabs under the
    // context's caption and tinted with the context's colour (1 to 7). The first category of a context makes its
    // caption with the context's name and colour. The category starts hidden; the bar owns it.
    CUIXRibbonCategory* AddContextCategory(LPCTSTR lpszName, LPCTSTR lpszContextName, UINT uiContextID,
                                           int nColor, UINT uiSmallImagesResID = 0, UINT uiLargeImagesResID = 0);
    // Shows or hides every category of the context; FALSE when no category has it. Hiding the active category
    // activates the first ordinary category shown.
    BOOL ShowContextCategories(UINT uiContextID, BOOL bShow = TRUE);
    // Makes the context's first shown category the active one; FALSE when it has none shown.
    BOOL ActivateContextCategory(UINT uiContextID);
    // Hides the categories of every context; FALSE when none was shown.
    BOOL HideAllContextCategories();
    // The first caption of the context; NULL.
    CUIXRibbonContextCaption* FindContextCaption(UINT uiContextID) const;
    // The captions of the contexts of the visible categories, in tab order: one per run of categories of a
    // context.
    void GetVisibleContextCaptions(CArray<CUIXRibbonContextCaption*, CUIXRibbonContextCaption*>& arCaptions) const;
    // Deactivates the active category, activates this one and lays the bar out again. While minimised the
    // category's page drops down from its tab instead, and a second call for the same category closes it.
    virtual BOOL SetActiveCategory(CUIXRibbonCategory* pCategory);
    // While minimised: a copy of the category's page in a popup under the row of tabs, as wide as the bar;
    // NULL when the popup could not open.
    CUIXRibbonPanelMenu* DropDownCategory(CUIXRibbonCategory* pCategory);
    // The popup of the dropped-down page closes; nothing when none is open.
    void CloseCategoryPopup();
    // The first element of the id: the quick access toolbar (unless excluded), the main and the backstage
    // category, the bar's own elements, the categories in order (with bVisibleOnly, only the visible ones), the
    // tab-row group.
    CUIXBaseRibbonElement* FindByID(UINT uiCmdID, BOOL bVisibleOnly = TRUE, BOOL bExcludeQAT = FALSE,
                                    BOOL bNonCustom = FALSE) const;

    // Print preview shows its commands on the print-preview category in place of the others, which come back
    // when it ends. A request for the mode already in force changes nothing.
    void SetPrintPreviewMode(BOOL bSet = TRUE);
    BOOL IsPrintPreviewMode() const { return printPreviewMode; }
    // Prepares the first three panels of the print-preview category; the bar shows them as they are.
    virtual void PreparePrintPreviewPanels(CUIXRibbonPanel* /*pPanel0*/, CUIXRibbonPanel* /*pPanel1*/,
                                           CUIXRibbonPanel* /*pPanel2*/) {}
    // Draws the image of the element with the menu item's command; FALSE when the ribbon has none.
    BOOL DrawMenuImage(CDC* pDC, const CUIXToolbarMenuButton* pMenuButton, const CRect& rectImage);
    // The image of an element shown in quick-access mode is that of the element with its command on the pages:
    // 0 x 0, and nothing drawn (FALSE), when the pages have none; the element is drawn in its own state.
    CSize GetQuickAccessImageSize(const CUIXBaseRibbonElement* pElement, int nKind) const;
    BOOL DrawQuickAccessImage(CDC* pDC, const CUIXBaseRibbonElement* pElement, int nKind, const CRect& rectImage) const;

    afx_msg void OnCancelMode();
    // The frame's idle pass: the application's update handlers set the state of the elements the bar shows
    // (its own, the quick access toolbar's, the tab row's and the active page's); an element is repainted only
    // when its state changes.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    // ---- The window: layout, painting and the mouse --------------------------------------------------------
    // The caption (when the bar draws it), the tab row and, unless minimised, the active category's page.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    virtual void RecalcLayout() override;
    virtual void AdjustLayout() override;
    // Draws the whole bar: the caption, the tab row and the active page.
    virtual void DoPaint(CDC* pDC) override;
    // Where the frame's title goes in the caption the bar draws: clear of the context captions placed there.
    CRect GetCaptionTitleRect() const;
    // The height of the row of tabs (measured by the last layout).
    int GetTabsHeight() const { return tabRowHeight; }
    // The frame's system menu at the screen point, with SC_CLOSE as its default.
    void ShowSysMenu(const CPoint& point);
    // The pressed element runs again on timer 1 while it is held; timer 2 shows the key tips after Alt.
    enum Timers : UINT_PTR
    {
        timerAutoRepeat = 1,
        timerShowKeyTips = 2
    };
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg LRESULT OnPostRecalcLayout(WPARAM wParam, LPARAM lParam);
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg BOOL OnNeedTipText(UINT nId, NMHDR* pNMHDR, LRESULT* pResult);
    // The context menu of the element under the mouse (a right click), or of the one with the focus when the
    // message comes from the keyboard.
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    // Makes the bar's tooltip window: one tool over the client area, whose text is asked for when it shows.
    void CreateRibbonToolTip();
    // The element a tip names at the client point: one of the bar's own or of the active page; NULL.
    CUIXBaseRibbonElement* GetToolTipElement(CPoint point);

    // ---- The backstage view --------------------------------------------------------------------------------
    // The view is up (set and cleared by the view).
    void SetBackstageMode(BOOL bOn) { backstageMode = bOn; }
    BOOL IsBackstageViewActive() const { return backstageMode; }
    // The height of the caption the ribbon draws over the frame's (0 when it draws none): the backstage view
    // starts below it.
    int GetCaptionHeight() const { return replaceFrameCaption ? captionHeight : 0; }
    // The application button is up again and redrawn.
    void ResetApplicationButton();
    // A full layout, as when the backstage view hides or shows the frame's children: every page measures its
    // panels again in rebuilt fonts, and the frame lays itself out and repaints (bRedraw FALSE: the caller
    // paints the frame once it has placed what follows the bar).
    void ForceRecalcLayout(BOOL bRedraw = TRUE);
    // Every page (the application menu's and the backstage view's included) is measured anew at its next layout.
    void CleanUpPageSizes();
    // Lays the ribbon out again and repaints it (a hidden active page gives way to the first one shown).
    void LayOutAgain();
    // The same layout, the bar left to the caller to paint.
    void LayOutAgainUnpainted();

    // ---- The application button's menu and backstage view ----------------------------------------------------
    // The category the application button shows as its menu, holding one application-menu panel; the bar owns
    // it. A second call answers the panel made by the first.
    CUIXRibbonMainPanel* AddMainCategory(LPCTSTR lpszName, UINT uiSmallImagesResID = 0,
                                         UINT uiLargeImagesResID = 0);
    // The category the application button shows as the backstage view, with its one backstage panel.
    CUIXRibbonBackstageViewPanel* AddBackstageCategory(LPCTSTR lpszName, UINT uiSmallImagesResID = 0);
    CUIXRibbonCategory* GetMainCategory() const { return mainCategory; }
    CUIXRibbonCategory* GetBackstageCategory() const { return backstageCategory; }
    // The application button the bar shows at its left end (not owned: the caller keeps it alive).
    void SetApplicationButton(CUIXRibbonMainButton* pButton);
    // The backstage view is about to open; FALSE keeps it shut.
    virtual BOOL OnBeforeShowBackstageView() { return TRUE; }
    // Whether the element may show among the application menu's search results: every enabled command that is
    // not the bar's own (application or caption button) and has a label or a tooltip.
    virtual BOOL CanShowInSearchResults(CUIXBaseRibbonElement* pElement) const;
    // Empties the array and appends the elements whose label holds the text: the main category, the backstage
    // category, every category and the tab-row group.
    void GetElementsByName(LPCTSTR lpszName, CUIXRibbonElementArray& arElements, DWORD dwFlags = 0);

    CUIXRibbonCategory* mainCategory = NULL;      // owned
    CUIXRibbonCategory* backstageCategory = NULL; // owned
    BOOL backstageSwitch = FALSE; // the application button opens the backstage category, not the main one
    BOOL backstageBlock = FALSE;  // the backstage category is not opened while set
    int backstageFirstPage = -1;  // the backstage page selected first, counted among the commands with a page; -1
    int backstageSecondPage = -1; // used when the first is -1
    int backstagePageTransition = 0;        // the page-transition effect of the backstage view
    int backstagePageTransitionTime = 300;  // milliseconds
    int backstageHorzOffset = 0;  // the backstage view's horizontal scroll position
    CRect backstageRepaintRect; // the bar's area redrawn when that offset changes
    // Stores the backstage view's horizontal scroll position; redraws the area that follows it on a change.
    void SetBackstageHorzOffset(int nOffset);

    DWORD hideFlags;
    BOOL captionOnGlass;   // the caption the bar draws lies on the glass frame
    int captionIconOffset; // room kept left of the caption icon, twice the icon's indent
    int tabSqueeze;        // how much the tabs are squeezed to fit, in per cent of their names' width; 0: not
    BOOL has2010Override;
    BOOL own2010Look;
    BOOL replaceFrameCaption;
    BOOL blocking;
    BOOL captionActive;
    BOOL keyboardMode;
    BOOL altPressedAlone; // Alt went down (taken by the bar) and no other key since: its release starts keyboard mode
    CUIXRibbonCategory* activeCategory; // not owned
    UINT helpCommand;           // the help prompt's current command
    CUIXToolTipCtrl* toolTip;   // the bar's tooltip window, made with it and deleted with it
    BOOL toolTipDescriptions;   // tooltips show the elements' descriptions
    int toolTipWidthRegular;    // tooltip widths handed to the tooltip control
    int toolTipWidthLargeImage;
    BOOL helpPrompt;            // tooltips offer F1 help
    CString helpPromptText;
    CArray<UINT, UINT> helpPromptCommands; // the commands offering F1 help; empty: every button
    BOOL printPreviewMode;
    BOOL printPreviewEnabled;               // print-preview mode does nothing while clear
    CUIXRibbonCategory* printPreviewCategory; // one of the categories; NULL
    CUIXRibbonCategory* previousActiveCategory; // active before print preview; not owned
    CArray<int, int> hiddenCategories;      // the categories print preview hid, by index
    BOOL noPageMark;                        // print preview ended with no category to go back to
    BOOL statusBarMode;                     // the bar acts as a ribbon status bar
    // Owned, in tab order.
    CArray<CUIXRibbonCategory*, CUIXRibbonCategory*> categories;
    BOOL backstageMode;
    // Set while the backstage view goes away through its deactivation.
    BOOL leavingBackstage;
    int captionHeight;
    // The application button among the elements; not owned, NULL.
    CUIXBaseRibbonElement* applicationButton;
    // The mouse state of the bar: the element under the mouse and the element held down; not owned, NULL.
    CUIXBaseRibbonElement* highlightedElement;
    CUIXBaseRibbonElement* pressedElement;
    // The elements of the bar itself (application button, caption buttons); not owned.
    CObList elements;
    // The elements at the right end of the tab row; the caption buttons come last.
    CUIXRibbonButtonsGroup tabRowGroup;
    // One caption per context, in the order the contexts were added; owned.
    CArray<CUIXRibbonContextCaption*, CUIXRibbonContextCaption*> contextCaptions;
    // The tabs of the row in their order, for accessibility: a tab's parent and neighbours. It lists the tabs
    // (the categories own them) and spans them; refilled by every layout of the row.
    CUIXRibbonButtonsGroup tabsGroup;
    BOOL maximizeMode;
    int captionButtonCount;
    // The user's hidden, renamed, reordered and added tabs and panels.
    CUIXRibbonCustomizationState customizationState;

    // What the looks read to draw the tabs and a status bar on glass.
    // The frame's glass reaches over the bar as well as its caption (a status bar along a glass bottom edge).
    BOOL glassFrame = FALSE;

    // ---- What the looks read of the quick access toolbar and the tab row ----
    BOOL quickAccessAbove = TRUE;       // the quick access toolbar stands above the ribbon, on the caption
    CRect quickAccessRect = CRect(0, 0, 0, 0);  // the toolbar's rectangle; left past right while it has no room
    CRect quickAccessRect2 = CRect(0, 0, 0, 0); // the toolbar's last part on the caption (its customize button)
    int quickAccessCount = 0;           // the toolbar's elements
    // ---- What the ribbon popups ask of the bar ------------------------------------------------------------
    // Shows the ribbon's context menu for the element (NULL: none) at the screen point, owned by the window (the
    // bar or the popup that shows the element): "Add to Quick Access Toolbar" for a command of the pages (greyed
    // while the toolbar shows it), "Remove from Quick Access Toolbar" for one of the toolbar's, and "Minimize the
    // Ribbon", checked while it is; the choice is carried out at once. FALSE when no menu was shown.
    virtual BOOL ShowElementContextMenu(CWnd* pWnd, int x, int y, CUIXBaseRibbonElement* pElement);
    // Supplies the element's tooltip text; FALSE leaves the element's own.
    virtual BOOL GetElementToolTipText(CUIXBaseRibbonElement* /*pElement*/, CString& /*strText*/) { return FALSE; }
    // The elements show tooltips.
    BOOL toolTipsShown = TRUE;
    // ---- The window's layout and mouse state -----------------------------------------------------------------
    CRect captionRect;        // where the bar draws the frame's caption; empty when it draws none
    CRect captionNoDragRect;  // a press here in the caption does not move the frame
    CRect tabRowRect;         // the row of tabs, with the application button and the tab-row group
    int tabRowHeight;
    BOOL tracking;            // a TME_LEAVE request is pending
    BOOL autoRepeat;          // timer 1 repeats the pressed element

    // ---- Key tips --------------------------------------------------------------------------------------------
    BOOL keyTipsEnabled;
    CArray<CUIXRibbonKeyTip*, CUIXRibbonKeyTip*> keyTips; // owned
    int keyTipLevel;                            // -1 off, 0 the bar's own elements, 1 a page's or panel's
    CUIXBaseAccessibleObject* keyTipTarget;     // the category or panel of level 1; NULL
    CUIXBaseAccessibleObject* keyTipBackTarget; // where Escape goes back to from level 1; NULL: the top level
    TCHAR keyTipPrefix;                         // the first of two keys typed; 0

    // ---- The quick access toolbar ----------------------------------------------------------------------------
    // In the caption when the bar draws it, else in a row below the ribbon while it holds commands.
    CUIXRibbonQuickAccessToolbar quickAccessToolbar;

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The tabs of the visible categories that the user has not hidden, in the row's order: the ordinary tabs
    // first, then those of each context in the order of its first category.
    void GetShownTabs(CArray<CUIXRibbonTab*, CUIXRibbonTab*>& arTabs) const;
    // Each shown context's caption over its tabs: in the caption band when the bar draws the frame's caption,
    // else in a band at the top of the tab row.
    void LayOutContextCaptions(int nTop, int nBottom);
    // The band the context captions take at the top of the tab row: none while the bar draws the frame's caption
    // or no context is shown.
    int MeasureContextBandHeight(CDC* pDC) const;
    // The side of the application button outside the 2010 look: a square of its size, at least the look's face
    // under its image (0 without a button, and in the 2010 look, where it is a tab of the row).
    int MeasureApplicationButtonSide(CDC* pDC) const;
    // The band over the tab row: the context captions' and, outside the 2010 look, what the application button
    // needs above the row beyond the frame's caption.
    int MeasureBandOverTabRow(CDC* pDC) const;
    void LayOutTabRow(CDC* pDC, int nTop, int nWidth);
    // The toolbar has commands and no caption to sit in: it takes a row below the ribbon.
    BOOL HasQuickAccessRowBelow() const;
    int MeasureTabRowHeight(CDC* pDC) const;
    // The height of the tallest page of the categories.
    int MeasurePageHeight(CDC* pDC);
    void RedrawElementNow(CUIXBaseRibbonElement* pElement, int nGrow = 0);
    // The hover state follows where the mouse is now (after a press ends).
    void FollowCursor();
    void StopAutoRepeat();
    // The keyboard focus is in the frame that holds the bar.
    BOOL IsFocusInFrame();
    // A tip's keys, upper-cased: the element's menu keys for a menu tip.
    static CString GetKeyTipKeys(const CUIXRibbonKeyTip* pKeyTip);
    // Left or Right on the tab with the focus mark: the mark to the next or previous tab; FALSE without one.
    BOOL MoveTabFocus(BOOL bNext);
    // Where Escape from the panel's tips goes back to; NULL: the top level.
    static CUIXBaseAccessibleObject* GetKeyTipBackTarget(CUIXRibbonPanel* pPanel);
    void AddCaptionButton(CUIXRibbonCaptionButton* pButton);
    // The help prompt covers the element: a ribbon button whose command is listed, or any when none is.
    BOOL HasHelpPrompt(const CUIXBaseRibbonElement* pElement) const;
    // Print preview: its category in place of the others, and the others back.
    void ShowPrintPreviewCategory();
    void RestoreCategories();
};
