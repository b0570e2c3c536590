// The Office 2007 look: colours, image strips and nine-part renderers loaded from one of four tagged style texts
// ("STYLE_XML" resources). Without a style, at 8 bits per pixel, in high contrast or where the system cannot
// alpha-blend it draws as the 2003 look.
//   CUIXVisualManager2007
#pragma once
#include "UIXBitmapCache.h"
#include "UIXControlRenderer.h"
#include "UIXGridColorData.h"
#include "UIXToolBarImages.h"
#include "UIXToolTipParams.h"
#include "UIXVisualManager2003.h"

#include <array>
#include <functional>
#include <initializer_list>

class CUIXTagManager;
class CUIXRibbonPanelMenuBar;

class CUIXVisualManager2007 : public CUIXVisualManager2003
{
    DECLARE_DYNCREATE(CUIXVisualManager2007)
public:
    enum Style { VS2007_Blue = 0, VS2007_Black = 1, VS2007_Aqua = 2, VS2007_Silver = 3 };

    CUIXVisualManager2007();
    virtual ~CUIXVisualManager2007();

    // Selects the style; while a 2007 manager is current, a style whose text is missing answers FALSE and
    // changes nothing; a module without any 2007 style text answers FALSE. The path is not used.
    static BOOL SetStyle(Style style, LPCTSTR lpszPath = NULL);
    static Style GetStyle() { return m_Style; }
    // The module that holds the style texts and images; a change reloads the current 2007 manager.
    static void SetResourceHandle(HINSTANCE hinstRes);
    static void FreeStyleResources();
    // "BLUE_", "BLACK_", "AQUA_" or "SILVER_" before the style text's name; other numbers get the name alone.
    static CString MakeResourceID(int style);
    // The image resource name: the style's prefix and the base name.
    static CString GetStyleResourceID(LPCTSTR lpszBaseName);
    // The start-up hook of the resume reload: selects the remembered 2007 and 2010 styles again (a style whose
    // text is gone falls back to 2007 blue, 2010 silver).
    static BOOL ReloadStyleAfterResume();

    // ---- New operations, in slot order ----
    virtual void CleanStyle();
    virtual BOOL IsMenuSysButtonsPlain() const { return FALSE; }
    virtual BOOL ParseStyleXML(CUIXTagManager& tm);
    virtual BOOL ParseStyleXMLVersion(const CString& strItem);
    virtual BOOL ParseStyleXMLGlobals(const CString& strItem);
    virtual BOOL ParseStyleXMLMainWnd(const CString& strItem);
    virtual BOOL ParseStyleXMLMenu(const CString& strItem);
    virtual BOOL ParseStyleXMLBars(const CString& strItem);
    virtual BOOL ParseStyleXMLEdit(const CString& strItem);
    virtual BOOL ParseStyleXMLCombo(const CString& strItem);
    virtual BOOL ParseStyleXMLTask(const CString& strItem);
    virtual BOOL ParseStyleXMLTabs(const CString& strItem);
    virtual BOOL ParseStyleXMLHeader(const CString& strItem);

    // ---- Base slots ----
    void OnUpdateSystemColors() override;
    BOOL IsOwnerDrawCaption() override;
    BOOL IsOwnerDrawFrameBorder() override;
    BOOL IsTabHotTrackingForced() override;
    BOOL IsNativeWindowsLook() override;
    BOOL IsOwnerDrawScrollBar() const override;
    BOOL IsOwnerDrawControlFrame(CWnd* pWnd) override;
    COLORREF GetToolbarDisabledTextColor() override;
    COLORREF GetRibbonButtonTextColor(BOOL bDisabled) override;
    COLORREF GetRibbonMenuButtonTextColor(BOOL bDisabled) override;
    int GetRibbonQATExtraOffset() override;
    BOOL IsRibbonMenuImageFramed() override;
    int GetPlannerCaptionExtraHeight() override;
    CBrush* GetGridCaptionRowBrush(CUIXGridCtrl* pCtrl) override;
    CBrush* GetDialogBackgroundBrush(CWnd* pDlg) override;

    // ---- tabs ----
    void OnEraseTabsArea(CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd) override;
    void OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CUIXBaseTabWnd* pTabWnd) override;
    void OnFillTab(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive,
                   CUIXBaseTabWnd* pTabWnd) override;
    COLORREF GetTabTextColor(const CUIXBaseTabWnd* pTabWnd, int iTab, BOOL bIsActive) override;
    int GetTabHorzOffset(const CUIXBaseTabWnd* pTabWnd) override;
    BOOL OnFillTabsAreaWithActiveColor(CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd) override;
    void OnFillTabButton(CDC* pDC, CRect rect, CUIXButton* pButton, CUIXBaseTabWnd* pTabWnd) override;
    void OnDrawTabButtonBorder(CDC* pDC, CRect& rect, CUIXButton* pButton, UINT uiState,
                               CUIXBaseTabWnd* pTabWnd) override;
    void OnDrawTabImageButton(CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd, int nImageID, BOOL bIsHighlighted,
                              BOOL bIsPressed, BOOL bIsDisabled) override;

    // ---- dialogs, smart docking, list colours ----
    int GetSmartDockingTheme() override;
    BOOL OnFillDialog(CDC* pDC, CWnd* pDlg, CRect rect) override;
    void OnFillPropertySheetBackground(CDC* pDC, CUIXPropertySheet* pSheet, CRect rect, int nArea) override;
    HBRUSH GetListControlFillBrush(CUIXListCtrl* pListCtrl) override;
    COLORREF GetListControlTextColor(CUIXListCtrl* pListCtrl) override;

    // ---- tasks pane: group captions, separator tasks, scroll buttons ----
    void OnDrawTasksGroupCaption(CDC* pDC, CUIXTasksPaneGroup* pGroup, BOOL bIsHighlighted, BOOL bIsSelected,
                                 BOOL bCanCollapse) override;
    void OnDrawTask(CDC* pDC, CUIXTasksPaneTask* pTask, CImageList* pIcons, BOOL bIsHighlighted,
                    BOOL bIsSelected) override;
    void OnDrawTasksPaneScrollButton(CDC* pDC, const RECT* pRect, int nTopExtension, int nGlyph,
                                     BOOL bIsHighlighted) override;

    // ---- menu label rows and tree-control colours ----
    COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect) override;
    COLORREF GetTreeControlFillColor(CUIXTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                     BOOL bIsDisabled) override;
    COLORREF GetTreeControlTextColor(CUIXTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                     BOOL bIsDisabled) override;

    // ---- bars: backgrounds, separators and grippers ----
    // The look's two-line separator, drawn in any mode: the first pen's line across the middle of the rectangle
    // (a horizontal line when bHorz), the second pen's one pixel lower (or to the right).
    virtual void DrawSeparatorEx(CDC* pDC, CRect rect, CPen& pen1, CPen& pen2, BOOL bHorz);
    virtual void DrawSeparator(CDC* pDC, CRect rect, BOOL bHorz);
    // A ribbon status bar's pane border (BARS/STATUSBAR/PANEBORDER reaching over the bar's edges), and the light
    // pair between the buttons of a bar (bIsHoriz: a horizontal bar).
    void DrawStatusPaneSeparator(CDC* pDC, CUIXRibbonStatusBar* pStatusBar, CRect rect);
    void DrawButtonSeparator(CDC* pDC, CRect rect, BOOL bIsHoriz);
    // The ribbon's panel separator image, for a ribbon bar or a horizontal panel menu bar; FALSE for any other
    // bar (nothing drawn).
    BOOL DrawRibbonBarSeparator(CDC* pDC, CUIXBaseControlBar* pBar, CRect rect, BOOL bIsHoriz);
    // The border size of the frame a bar reaches under: the frame's own, else the recorded active in-place
    // frame's, else the bar's top-level frame's.
    static CSize BarFrameSize(CWnd* pFrame, CWnd* pBar);
    // The frame of a ribbon popup by what it shows (the application menu, the quick-access toolbar's popup, a
    // category, a mini toolbar, a panel); FALSE when the popup is framed as a plain popup menu.
    BOOL DrawRibbonPopupBorder(CDC* pDC, const CUIXRibbonPanelMenuBar& bar, const CRect& rect);
    void OnDrawSeparator(CDC* pDC, CUIXBaseControlBar* pBar, CRect rect, BOOL bIsHoriz) override;
    void OnFillBarBackground(CDC* pDC, CUIXBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                             BOOL bNCArea = FALSE) override;
    void OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorz, CUIXBaseControlBar* pBar) override;

    // ---- popup menus ----
    // A context menu and its submenus are framed in BARS/POPUPBAR/BORDER; a menu dropped from a bar keeps the
    // 2003 frame.
    void OnDrawMenuBorder(CDC* pDC, CUIXPopupMenu* pMenu, CRect rect) override;
    void OnHighlightMenuItem(CDC* pDC, CUIXToolbarMenuButton* pButton, CRect rect, COLORREF& clrText) override;
    void OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rectRarelyUsed) override;
    void OnDrawMenuCheck(CDC* pDC, CUIXToolbarMenuButton* pButton, CRect rect, BOOL bHighlight,
                         BOOL bIsRadio) override;
    void OnDrawMenuSplitSeparator(CDC* pDC, CUIXToolbarMenuButton* pButton, CRect rect, BOOL bHighlighted,
                                  BOOL bUnused) override;
    void OnDrawMenuButtonBorder(CDC* pDC, CUIXToolbarMenuButton* pButton, CRect rect, int state) override;
    void OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive) override;
    void OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags) override;
    void OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bIsScrollDown, BOOL bIsHighlited, BOOL bIsPressed,
                                BOOL bIsDisabled) override;
    void OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle, BOOL bHighlight) override;
    void OnDrawShowAllMenuItems(CDC* pDC, CRect rect, int state) override;
    int GetShowAllMenuItemsHeight(CDC* pDC, BOOL bLarge) override;
    CSize GetPinSize(BOOL bIsPinned) override;
    void OnDrawPin(CDC* pDC, const RECT* pRect, BOOL bIsPinned, BOOL bIsDark, BOOL bIsHighlighted, BOOL bIsPressed,
                   BOOL bIsDisabled) override;
    BOOL IsMenuCheckFrameHidden() override { return FALSE; }
    BOOL IsWholeMenuItemHighlighted() override { return TRUE; }
    COLORREF GetMenuItemTextColor(CUIXToolbarMenuButton* pButton, BOOL bHighlighted, BOOL bDisabled) override;
    COLORREF GetHighlightedMenuItemTextColor(CUIXToolbarMenuButton* pButton) override;

    // ---- toolbar buttons, highlight fills, spin, combo and edit frames, status-bar panes ----
    // Buttons draw the style's button images and never a frame; the highlight brushes become the style's
    // gradients; the status bar's pane borders and size grip are the style's images.
    void OnFillButtonInterior(CDC* pDC, CUIXToolbarButton* pButton, CRect rect, int state) override;
    void OnDrawButtonBorder(CDC* pDC, CUIXToolbarButton* pButton, CRect rect, int state) override;
    COLORREF GetToolbarButtonTextColor(CUIXToolbarButton* pButton, int state) override;
    void OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CUIXToolbarButton* pButton) override;
    void OnFillSpinButton(CDC* pDC, CWnd* pWnd, CRect rect, BOOL bDisabled) override;
    void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                               CUIXToolbarComboBoxButton* pButton) override;
    void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                           CUIXToolbarComboBoxButton* pButton) override;
    void OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                          CUIXToolbarEditBoxButton* pButton) override;
    void OnDrawStatusBarPaneBorder(CDC* pDC, CUIXStatusBar* pBar, CRect rectPane, UINT uiID, UINT nStyle) override;
    void OnDrawStatusBarSizeBox(CDC* pDC, CUIXStatusBar* pBar, CRect rectSizeBox) override;
    COLORREF GetStatusBarPaneTextColor(CUIXStatusBar* pBar, UIX_STATUS_PANE_INFO* pPane) override;

    // ---- frame non-client painting, activation and window region ----
    // Activation stores each window's state (a disabled window counts as inactive) and repaints its non-client
    // area; frames get rounded corners, MDI children and captioned dialogs at the top only.
    void OnActivateApp(CWnd* pWnd, BOOL bActive) override;
    BOOL OnNcActivate(CWnd* pWnd, BOOL bActive) override;
    BOOL OnNcPaint(CWnd* pWnd, const CObList& lstSysButtons, CRect rectRedraw) override;
    BOOL OnSetWindowRegion(CWnd* pWnd, CSize sizeWindow) override;
    // Splits a frame's window text into the title part, which keeps the " - " separator, and the document
    // part: only where the frame's title stands at the start (at the end with the prefix flag); otherwise the
    // whole text is the title. An empty frame title makes the whole text the document part.
    static void SplitFrameTitle(const CString& strText, const CString& strFrameTitle, BOOL bPrefix,
                                CString& strTitle, CString& strDocument);

protected:
    // Desktop composition is on and used: the system draws the frame.
    BOOL IsCompositionDrawingFrame();
    void StoreActiveState(CWnd* pWnd, BOOL bActive);

public:
    // The name of the style text a load reads: MakeResourceID of the selected style. A derived look may read
    // texts of its own.
    virtual CString GetStyleTextResourceID() const;

    // The styled mode: more than 8 bits per pixel, no high contrast and a style accepted.
    BOOL CanDrawImage() const;

    // Class-wide style state (kept across managers).
    static Style m_Style;
    static HINSTANCE m_hinstRes;
    static CString m_strStylePrefix;
    static COLORREF m_clrBase;
    static COLORREF m_clrTarget;

public:
    BOOL m_bLoaded;
    int m_nType;                        // VERSION/TYPE: 10 or 20
    CSize m_szNcBtnSize[2];
    CUIXControlRenderer m_ctrlCaptionBtnBack[2];
    CUIXControlRenderer m_ctrlCaptionCloseBtnBack[2];
    CUIXToolBarImages m_imgCaptionClose[2];
    CUIXToolBarImages m_imgCaptionRestore[2];
    CUIXToolBarImages m_imgCaptionMaximize[2];
    CUIXToolBarImages m_imgCaptionMinimize[2];
    CUIXToolBarImages m_imgCaptionHelp[2];
    CFont m_AppCaptionFont;
    CBrush m_brMainClientArea;
    CPen m_penSeparator2;
    CPen m_penBottomLineLight;
    CBrush m_brGroupBackground;
    CBrush m_brRibbonBkgnd;
    CPen m_penGridSeparator;
    BOOL m_bToolTipParams;
    UIX_TOOLTIP_PARAMS m_ToolTipParams;   // GLOBALS/TOOLTIP
    CBrush m_brDlgBackground;
    CBrush m_brControlFill;
    BOOL m_bRibbon2010PanelText;
    CWnd* m_pNcPaintWnd;

    // MENU.
    COLORREF m_clrMenuGroupText;
    COLORREF m_clrMenuText;
    COLORREF m_clrMenuTextHighlighted;
    COLORREF m_clrMenuTextDisabled;
    CUIXControlRenderer m_ctrlMenuItemBack;
    CUIXToolBarImages m_MenuItemMarkerC;
    CUIXToolBarImages m_MenuItemMarkerR;
    CUIXToolBarImages m_MenuItemPin;
    CUIXControlRenderer m_ctrlMenuItemShowAll;
    CUIXControlRenderer m_ctrlMenuHighlighted[2];   // enabled, disabled
    CUIXControlRenderer m_ctrlMenuButtonBorder;
    CUIXControlRenderer m_ctrlMenuScrollBtn[2];     // top, bottom

    // BARS.
    CUIXToolBarImages m_ToolBarGripper;
    CUIXToolBarImages m_ToolBarTear;
    CUIXControlRenderer m_ctrlToolBarBtn;
    COLORREF m_clrToolBarBtnText;
    COLORREF m_clrToolBarBtnTextHighlighted;
    COLORREF m_clrMenuBarGradientLight;
    COLORREF m_clrMenuBarGradientDark;
    COLORREF m_clrMenuBarGradientVertLight;
    COLORREF m_clrMenuBarGradientVertDark;
    COLORREF m_clrMenuBarBtnText;
    COLORREF m_clrMenuBarBtnTextHighlighted;
    COLORREF m_clrMenuBarBtnTextDisabled;
    CUIXControlRenderer m_ctrlMenuBarBtn;

    // ---- MAINWND ----
    COLORREF m_clrAppCaptionActiveStart;
    COLORREF m_clrAppCaptionActiveFinish;
    COLORREF m_clrAppCaptionInactiveStart;
    COLORREF m_clrAppCaptionInactiveFinish;
    COLORREF m_clrAppCaptionActiveText;
    COLORREF m_clrAppCaptionInactiveText;
    COLORREF m_clrAppCaptionActiveTitleText;
    COLORREF m_clrAppCaptionInactiveTitleText;
    BOOL m_bNcTextCenter;
    CUIXControlRenderer m_ctrlMainBorderCaption;
    CUIXControlRenderer m_ctrlMainBorderAppCaption;
    CUIXControlRenderer m_ctrlMainBorder;
    CUIXControlRenderer m_ctrlMDIChildBorder;
    CUIXControlRenderer m_ctrlDialogBorder;

    // ---- BARS: POPUPBAR, STATUSBAR, CAPTIONBAR, SCROLLBAR ----
    CUIXControlRenderer m_ctrlPopupBorder;
    CUIXControlRenderer m_ctrlPopupResizeBar;
    CUIXToolBarImages m_PopupResizeBar_HV;
    CUIXToolBarImages m_PopupResizeBar_HVT;
    CUIXToolBarImages m_PopupResizeBar_V;
    CUIXControlRenderer m_ctrlStatusBarBack;
    CUIXControlRenderer m_ctrlStatusBarBack_Ext;
    CUIXToolBarImages m_StatusBarPaneBorder;
    CUIXToolBarImages m_StatusBarSizeBox;
    COLORREF m_clrStatusBarText;
    COLORREF m_clrStatusBarTextDisabled;
    COLORREF m_clrExtendedStatusBarTextDisabled;
    COLORREF m_clrCaptionBarText;
    COLORREF m_clrCaptionBarTextMessage;
    // [orientation: horizontal 0, vertical 1][the element's digit less one]
    CUIXControlRenderer m_ctrlScrollBar_Back[2][2];
    CUIXControlRenderer m_ctrlScrollBar_Item[2][2];
    CUIXControlRenderer m_ctrlScrollBar_ThumbBack[2][2];
    CUIXControlRenderer m_ctrlScrollBar_ThumbIcon[2][2];

    // ---- EDIT and COMBO (the 21 colours CleanStyle sets to -1) ----
    COLORREF m_clrEditBorder;
    COLORREF m_clrEditBorderHighlighted;
    COLORREF m_clrEditBorderDisabled;
    COLORREF m_clrEditSelection;
    COLORREF m_clrComboBorder;
    COLORREF m_clrComboBorderHighlighted;
    COLORREF m_clrComboBorderDisabled;
    COLORREF m_clrComboBorderPressed;
    COLORREF m_clrComboSelection;
    COLORREF m_clrComboBtnStart;
    COLORREF m_clrComboBtnFinish;
    COLORREF m_clrComboBtnBorder;
    COLORREF m_clrComboBtnStartHighlighted;
    COLORREF m_clrComboBtnFinishHighlighted;
    COLORREF m_clrComboBtnStartDisabled;
    COLORREF m_clrComboBtnFinishDisabled;
    COLORREF m_clrComboBtnStartPressed;
    COLORREF m_clrComboBtnFinishPressed;
    COLORREF m_clrComboBtnBorderHighlighted;
    COLORREF m_clrComboBtnBorderDisabled;
    COLORREF m_clrComboBtnBorderPressed;
    CUIXControlRenderer m_ctrlComboBoxBtn;

    // ---- TASK ----
    COLORREF m_clrTaskPaneGroupCaptionHighDark;
    COLORREF m_clrTaskPaneGroupCaptionHighLight;
    COLORREF m_clrTaskPaneGroupCaptionText;
    COLORREF m_clrTaskPaneGroupCaptionTextHighlighted;
    COLORREF m_clrTaskPaneGroupCaptionHighSpecDark;
    COLORREF m_clrTaskPaneGroupCaptionHighSpecLight;
    COLORREF m_clrTaskPaneGroupCaptionTextSpec;
    COLORREF m_clrTaskPaneGroupCaptionTextHighlightedSpec;
    CUIXControlRenderer m_ctrlTaskScrollBtn;

    // ---- TABS ----
    // One look of tabs (3D or FLAT): element 0 upright, element 1 flipped upside down.
    struct TabStyle {
        COLORREF clrFace, clrBlack, clrDark, clrDarkShadow, clrLight, clrHighlight;
        COLORREF clrTextActive, clrTextInactive, clrTextHighlighted;
    };
    COLORREF m_clrTabTextActive;
    COLORREF m_clrTabTextInactive;
    COLORREF m_clrTabTextHighlighted;
    CUIXControlRenderer m_ctrlTab3D[2];
    CUIXControlRenderer m_ctrlTabFlat[2];
    TabStyle m_Tab3D;
    TabStyle m_TabFlat;
    CPen m_penTabFlatInner[2];   // normal, active
    CPen m_penTabFlatOuter[2];   // normal, active

    // ---- HEADER ----
    COLORREF m_clrHeaderNormalStart;
    COLORREF m_clrHeaderNormalFinish;
    COLORREF m_clrHeaderNormalBorder;
    COLORREF m_clrHeaderNormalText;
    COLORREF m_clrHeaderHighlightedStart;
    COLORREF m_clrHeaderHighlightedFinish;
    COLORREF m_clrHeaderHighlightedBorder;
    COLORREF m_clrHeaderHighlightedText;
    COLORREF m_clrHeaderPressedStart;
    COLORREF m_clrHeaderPressedFinish;
    COLORREF m_clrHeaderPressedBorder;
    COLORREF m_clrHeaderPressedText;

    // Values GLOBALS and BARS read, and ribbon texts, which keep the defaults of construction and CleanStyle
    // until a RIBBON section is read.
    COLORREF m_clrDlgBackground;        // GLOBALS/DlgBackColor
    COLORREF m_clrDlgButtonsArea;       // GLOBALS/DlgButtonsAreaColor
    COLORREF m_clrToolBarTextDisabled;  // BARS/TOOLBAR/TextDisabled
    COLORREF m_clrRibbonCategoryTextNormal;   // RIBBON/CATEGORY/TAB/TextNormal
    COLORREF m_clrRibbonCategoryTextDisabled; // RIBBON/CATEGORY/TAB/TextDisabled
    COLORREF m_clrRibbonButtonTextNormal;     // RIBBON/PANEL/BUTTONS/TextNormal
    COLORREF m_clrRibbonButtonTextDisabled;   // RIBBON/PANEL/BUTTONS/TextDisabled
    // Menu glyph colour kinds (bit n: kind n) the style recoloured; the destructor gives them back their own.
    UINT m_nGlyphKindsChanged;

protected:
    // Styled pin images, scaled to the display on first use; FALSE when the style has none.
    BOOL PreparePinImages();
    // Recolours one kind of the small menu glyphs and remembers it for the destructor.
    void SetMenuGlyphColor(int nKind, COLORREF color);
    // Every control renderer and image strip of the manager (CleanStyle empties them all).
    void ForEachRenderer(void (*pfn)(CUIXControlRenderer&));
    void ForEachImageStrip(void (*pfn)(CUIXToolBarImages&));
    static const size_t kEditAndComboColors = 21;
    std::array<COLORREF*, kEditAndComboColors> EditAndComboColors();
    static void ResetTabStyle(TabStyle& style);
    // Loads the five caption-button glyph strips of one caption size (0 normal, 1 small) in the icon size.
    void LoadCaptionButtonStrips(int nIndex, CSize sizeIcon, LPCTSTR lpszSuffix);
    // The (pre) defaults of EDIT and COMBO, the TASK default and the TABS fallbacks, put in place around the
    // sections' readers.
    void SetEditAndComboDefaults();
    void SetTabTextFallbacks();
    // Reads one TABS look (3D or FLAT): its renderer pair from the image of the base name, the six colours, what
    // readBorders reads (the flat look's border pens), then the three texts.
    void ParseTabLook(CUIXTagManager& tm, TabStyle& style, CUIXControlRenderer (&renderers)[2], LPCTSTR lpszImage,
                      const std::function<void(CUIXTagManager&)>& readBorders);
    // BARS/SCROLLBAR: the eight renderers of HORZ, then of VERT.
    void ParseScrollBarRenderers(const CString& strItem);

    // ---- The ribbon section and the control sections after it (planner, grid, Outlook bar, popup window,
    // slider, calculator) ----
public:
    // One context colour of the ribbon: four renderers named after the colour, the colours all seven share and
    // the caches of the background and the collapsed-panel button.
    struct ContextCategoryStyle
    {
        CUIXControlRenderer m_ctrlCaption;
        CUIXControlRenderer m_ctrlBack;
        CUIXControlRenderer m_ctrlTab;
        CUIXControlRenderer m_ctrlBtnDefault;
        COLORREF m_clrCaptionText = (COLORREF)-1;
        COLORREF m_clrTabTextNormal = (COLORREF)-1;
        COLORREF m_clrTabTextHighlighted = (COLORREF)-1;
        COLORREF m_clrTabTextActive = (COLORREF)-1;
        CUIXBitmapCache m_cacheBack;
        CUIXBitmapCache m_cacheBtnDefault;

        void CleanUp();
    };
    enum { RibbonContextColors = 7 };   // red, orange, yellow, green, blue, indigo, violet

    // One caption system button (SC_CLOSE, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE, SC_CONTEXTHELP): the back
    // renderer's image by state (1 pressed, 2 highlighted) and the glyph's row (normal, highlighted, pressed,
    // inactive), stretched by the screen's scale. A button too small for the normal glyph takes the small set.
    virtual void DrawNcBtn(CDC* pDC, const CRect& rect, UINT nButton, int nState, BOOL bSmall, BOOL bActive,
                           BOOL bMDI, BOOL bEnabled);
    // The title and the document name (first with the prefix flag) in the caption's label colours; the
    // rectangle ends as the last part drawn.
    virtual void DrawNcText(CDC* pDC, CRect& rect, const CString& strTitle, const CString& strDocument,
                            BOOL bPrefix, BOOL bActive, BOOL bIsRTL, BOOL bTextCenter, BOOL bGlass = FALSE,
                            int nGlowSize = 0, COLORREF clrGlassText = (COLORREF)-1);
    // The whole caption band of a frame or dialog (m_pNcPaintWnd while the non-client area paints): the band
    // image over the split gradient, the small icon, the system buttons of the list and the texts. A caption
    // lower than the system's (only the frame's top edge) gets the band alone; a dialog's low band is framed
    // and filled with the dialog background. Drawn off screen, then copied to the caption rectangle.
    virtual void DrawNcCaption(CDC* pDC, CRect rectCaption, DWORD dwStyle, DWORD dwStyleEx, const CString& strTitle,
                               const CString& strDocument, HICON hIcon, BOOL bPrefix, BOOL bActive,
                               BOOL bTextCenter, const CObList& lstSysButtons);
    CSize GetNcBtnSize(BOOL bSmall) const override;
    // The caption's font and its text colours (the title part with bTitle, the document part without) serve the
    // ribbon's labels as well.
    CFont* GetRibbonFont() override;
    COLORREF GetRibbonLabelTextColor(BOOL bActive, BOOL bTitle) override;

    // Each reader answers FALSE, reading nothing, for an empty text.
    virtual BOOL ParseStyleXMLRibbon(const CString& strItem);
    virtual BOOL ParseStyleXMLPlanner(const CString& strItem);
    virtual BOOL ParseStyleXMLGrid(const CString& strItem);
    virtual BOOL ParseStyleXMLOutlook(const CString& strItem);
    virtual BOOL ParseStyleXMLPopup(const CString& strItem);
    virtual BOOL ParseStyleXMLSlider(const CString& strItem);
    virtual BOOL ParseStyleXMLCalculator(const CString& strItem);

    // RIBBON/CATEGORY (its normal and disabled tab texts are declared above).
    CUIXControlRenderer m_ctrlRibbonCategoryBack;
    CUIXControlRenderer m_ctrlRibbonCategoryTab;
    COLORREF m_clrRibbonCategoryTextHighlighted = (COLORREF)-1;
    COLORREF m_clrRibbonCategoryTextActive = (COLORREF)-1;
    CUIXControlRenderer m_ctrlRibbonCategoryTabSep;
    CUIXControlRenderer m_ctrlRibbonCategoryBtnPage[2];     // left, right
    // RIBBON/PANEL.
    CUIXControlRenderer m_ctrlRibbonPanelBack_T;
    CUIXControlRenderer m_ctrlRibbonPanelBack_B;
    CUIXControlRenderer m_ctrlRibbonBtnLaunch;
    CUIXToolBarImages m_RibbonBtnLaunchIcon;
    COLORREF m_clrRibbonPanelCaptionText = (COLORREF)-1;
    COLORREF m_clrRibbonPanelCaptionTextHighlighted = (COLORREF)-1;
    CUIXToolBarImages m_RibbonPanelSeparator;
    CUIXControlRenderer m_ctrlRibbonPanelQAT;
    COLORREF m_clrRibbonPanelText = (COLORREF)-1;
    COLORREF m_clrRibbonPanelTextHighlighted = (COLORREF)-1;
    // RIBBON/PANEL/BUTTONS (normal and disabled texts above).
    CUIXControlRenderer m_ctrlRibbonBtnGroup_F;
    CUIXControlRenderer m_ctrlRibbonBtnGroup_M;
    CUIXControlRenderer m_ctrlRibbonBtnGroup_L;
    CUIXControlRenderer m_ctrlRibbonBtnGroup_S;
    CUIXControlRenderer m_ctrlRibbonBtnGroupMenu_F[2];  // command part, menu part
    CUIXControlRenderer m_ctrlRibbonBtnGroupMenu_M[2];
    CUIXControlRenderer m_ctrlRibbonBtnGroupMenu_L[2];
    CUIXControlRenderer m_ctrlRibbonBtn[2];             // BUTTON_NORMAL_S, BUTTON_NORMAL_B
    CUIXControlRenderer m_ctrlRibbonBtnDefault;
    CUIXControlRenderer m_ctrlRibbonBtnDefaultIcon;
    CUIXToolBarImages m_RibbonBtnDefaultImage;
    CUIXControlRenderer m_ctrlRibbonBtnDefaultQAT;
    CUIXControlRenderer m_ctrlRibbonBtnDefaultQATIcon;
    CUIXControlRenderer m_ctrlRibbonBtnMenuH[2];        // command part, menu part
    CUIXControlRenderer m_ctrlRibbonBtnMenuV[2];
    CUIXControlRenderer m_ctrlRibbonBtnCheck;
    CUIXControlRenderer m_ctrlRibbonBtnRadio;
    CUIXControlRenderer m_ctrlRibbonBtnPush;
    CUIXControlRenderer m_ctrlRibbonBtnGroup;
    CUIXControlRenderer m_ctrlRibbonBtnPalette[3];      // scroll up, scroll down, menu
    COLORREF m_clrRibbonButtonTextHighlighted = (COLORREF)-1;
    // RIBBON/PANEL/EDIT and its BUTTON; the state arrays run normal, highlighted, disabled, pressed.
    COLORREF m_clrRibbonEdit[4] = {(COLORREF)-1, (COLORREF)-1, (COLORREF)-1, (COLORREF)-1};
    COLORREF m_clrRibbonEditBorder[4] = {(COLORREF)-1, (COLORREF)-1, (COLORREF)-1, (COLORREF)-1};
    COLORREF m_clrRibbonEditSelection = (COLORREF)-1;
    COLORREF m_clrRibbonComboBtnStart[4] = {(COLORREF)-1, (COLORREF)-1, (COLORREF)-1, (COLORREF)-1};
    COLORREF m_clrRibbonComboBtnFinish[4] = {(COLORREF)-1, (COLORREF)-1, (COLORREF)-1, (COLORREF)-1};
    COLORREF m_clrRibbonComboBtnBorder[4] = {(COLORREF)-1, (COLORREF)-1, (COLORREF)-1, (COLORREF)-1};
    CUIXControlRenderer m_ctrlRibbonComboBoxBtn;
    // RIBBON/CONTEXT.
    ContextCategoryStyle m_RibbonContextCategories[RibbonContextColors];
    CUIXControlRenderer m_ctrlRibbonContextPanelBack_T;
    CUIXControlRenderer m_ctrlRibbonContextPanelBack_B;
    COLORREF m_clrRibbonContextPanelCaptionText = (COLORREF)-1;
    COLORREF m_clrRibbonContextPanelCaptionTextHighlighted = (COLORREF)-1;
    COLORREF m_clrRibbonContextPanelText = (COLORREF)-1;
    COLORREF m_clrRibbonContextPanelTextHighlighted = (COLORREF)-1;
    CUIXControlRenderer m_ctrlRibbonContextSeparator;
    // RIBBON/MAIN_BUTTON, MAIN and CAPTION.
    CUIXControlRenderer m_ctrlRibbonBtnMain;
    COLORREF m_clrRibbonBkgnd = 0xFF000000;    // RIBBON/MAIN/Bkgnd
    CUIXControlRenderer m_ctrlRibbonMainPanel;
    CUIXControlRenderer m_ctrlRibbonMainPanelBorder;
    CUIXControlRenderer m_ctrlRibbonBtnMainPanel;
    CUIXControlRenderer m_ctrlRibbonCaptionQA;
    CUIXControlRenderer m_ctrlRibbonCaptionQA_Glass;
    // RIBBON/STATUS; the progress arrays are horizontal, vertical.
    CUIXControlRenderer m_ctrlRibbonBtnStatusPane;
    CUIXControlRenderer m_ctrlRibbonSliderThumb;        // ticks below only
    CUIXControlRenderer m_ctrlRibbonSliderThumbA[5];    // THUMB_H, THUMB_T, THUMB_R, THUMB_V, THUMB_L
    CUIXControlRenderer m_ctrlRibbonSliderBtnMinus;
    CUIXControlRenderer m_ctrlRibbonSliderBtnPlus;
    CUIXControlRenderer m_ctrlRibbonProgressBack[2];
    CUIXControlRenderer m_ctrlRibbonProgressNormal[2];
    CUIXControlRenderer m_ctrlRibbonProgressNormalExt[2];
    CUIXControlRenderer m_ctrlRibbonProgressInfinity[2];
    // RIBBON/BORDERS, KEYTIP, HYPERLINK.
    CUIXControlRenderer m_ctrlRibbonBorder_QAT;
    CUIXControlRenderer m_ctrlRibbonBorder_Floaty;
    CUIXControlRenderer m_ctrlRibbonBorder_Panel;
    CUIXControlRenderer m_ctrlRibbonKeyTip;
    COLORREF m_clrRibbonKeyTipTextNormal = (COLORREF)-1;
    COLORREF m_clrRibbonKeyTipTextDisabled = (COLORREF)-1;
    COLORREF m_clrRibbonHyperlinkInactive = (COLORREF)-1;
    COLORREF m_clrRibbonHyperlinkActive = (COLORREF)-1;
    COLORREF m_clrRibbonStatusbarHyperlinkInactive = (COLORREF)-1;
    COLORREF m_clrRibbonStatusbarHyperlinkActive = (COLORREF)-1;
    // Pre-drawn sizes of the ribbon renderers of the same names.
    CUIXBitmapCache m_cacheRibbonContextPanelBack_T;
    CUIXBitmapCache m_cacheRibbonContextPanelBack_B;
    CUIXBitmapCache m_cacheRibbonCategoryBack;
    CUIXBitmapCache m_cacheRibbonPanelBack_T;
    CUIXBitmapCache m_cacheRibbonPanelBack_B;
    CUIXBitmapCache m_cacheRibbonBtnDefault;
    CUIXBitmapCache m_cacheRibbonBtnGroup_S;
    CUIXBitmapCache m_cacheRibbonBtnGroup_F;
    CUIXBitmapCache m_cacheRibbonBtnGroup_M;
    CUIXBitmapCache m_cacheRibbonBtnGroup_L;
    CUIXBitmapCache m_cacheRibbonBtnGroupMenu_F[2];
    CUIXBitmapCache m_cacheRibbonBtnGroupMenu_M[2];
    CUIXBitmapCache m_cacheRibbonBtnGroupMenu_L[2];

    // PLANNER (WorkColor is the base manager's planner colour).
    COLORREF m_clrPlannerNcArea = (COLORREF)-1;
    COLORREF m_clrPlannerNcLine = (COLORREF)-1;
    COLORREF m_clrPlannerNcText = (COLORREF)-1;
    COLORREF m_clrPlannerTodayCaption[4] = {(COLORREF)-1, (COLORREF)-1, (COLORREF)-1, (COLORREF)-1};    // Caption1Start, Caption1Finish, Caption2Start, Caption2Finish
    COLORREF m_clrPlannerTodayBorder = (COLORREF)-1;
    // GRID; the header arrays run start, finish, border.
    COLORREF m_clrGridHeaderNormal[3] = {(COLORREF)-1, (COLORREF)-1, (COLORREF)-1};
    COLORREF m_clrGridHeaderPressed[3] = {(COLORREF)-1, (COLORREF)-1, (COLORREF)-1};
    // GRID/HEADER/ALL_AREA: [0] normal, [1] pressed.
    COLORREF m_clrGridHeaderAllBackStart[2] = {(COLORREF)-1, (COLORREF)-1};
    COLORREF m_clrGridHeaderAllBackFinish[2] = {(COLORREF)-1, (COLORREF)-1};
    COLORREF m_clrGridHeaderAllBorderHighlighted[2] = {(COLORREF)-1, (COLORREF)-1};
    COLORREF m_clrGridHeaderAllBorderShadow[2] = {(COLORREF)-1, (COLORREF)-1};
    COLORREF m_clrGridHeaderAllSignStart[2] = {(COLORREF)-1, (COLORREF)-1};
    COLORREF m_clrGridHeaderAllSignFinish[2] = {(COLORREF)-1, (COLORREF)-1};
    COLORREF m_clrGridLeftOffset = (COLORREF)-1;
    COLORREF m_clrGridGroupLine = (COLORREF)-1;
    COLORREF m_clrGridGroupSubLine = (COLORREF)-1;
    UIX_GRID_COLOR_DATA m_GridColors;        // GRID/COLORS
    // OUTLOOK.
    COLORREF m_clrOutlookCaptionTextNormal = (COLORREF)-1;
    CUIXControlRenderer m_ctrlOutlookWndPageBtn;
    COLORREF m_clrOutlookPageTextNormal = (COLORREF)-1;
    COLORREF m_clrOutlookPageTextHighlighted = (COLORREF)-1;
    COLORREF m_clrOutlookPageTextPressed = (COLORREF)-1;
    CUIXControlRenderer m_ctrlOutlookSplitter;
    CUIXControlRenderer m_ctrlOutlookWndBar;
    // POPUP.
    COLORREF m_clrPopupGradientLight = (COLORREF)-1;
    COLORREF m_clrPopupGradientDark = (COLORREF)-1;
    // SLIDER: THUMB_B, THUMB_H, THUMB_T, THUMB_R, THUMB_V, THUMB_L.
    CUIXControlRenderer m_ctrlSliderThumb[6];
    // CALCULATOR.
    CUIXControlRenderer m_ctrlCalculatorBtn;
    COLORREF m_clrCalculatorTextNumber = (COLORREF)-1;
    COLORREF m_clrCalculatorTextExtended = (COLORREF)-1;
    COLORREF m_clrCalculatorTextUser = (COLORREF)-1;

    // ---- Header control, grid and report control, Gantt chart (UIXVisualManager2007Grid.cpp) ----
public:
    // Colours derived from a planner base colour through hue, saturation and value; the grid, Gantt and
    // planner drawings share them.
    static COLORREF PlannerLineColor(COLORREF color, BOOL bFirst, BOOL bSecond);
    static COLORREF PlannerWhiteColor(COLORREF color);
    static COLORREF PlannerLightColor(COLORREF color, BOOL bFlag);
    static COLORREF PlannerDarkColor(COLORREF color);
    static COLORREF PlannerMediumColor(COLORREF color);

    COLORREF GetHeaderCtrlTextColor(CUIXHeaderCtrl* pCtrl, BOOL bIsPressed, BOOL bIsHighlighted) override;
    void OnDrawHeaderCtrlBorder(CUIXHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                BOOL bIsHighlighted) override;
    void OnFillGridHeaderBackground(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect) override;
    BOOL OnDrawGridColumnHeaderBorder(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bPressed) override;
    void OnFillGridRowHeaderBackground(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect) override;
    BOOL OnDrawGridRowHeaderBorder(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bPressed) override;
    void OnFillGridSelectAllAreaBackground(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bPressed) override;
    void OnDrawGridSelectAllAreaTriangle(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bSelected,
                                         BOOL bPressed) override;
    BOOL OnDrawGridSelectAllAreaBorder(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bPressed) override;
    COLORREF OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect) override;
    COLORREF OnFillGridGroupByBoxTitleArea(CDC* pDC, CRect rect) override;
    void OnFillGridHeaderItem(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect) override;
    COLORREF GetGridLeftOffsetColor(CUIXGridCtrl* pCtrl) override;
    COLORREF OnFillGridGroupRowBackground(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rectFill, BOOL bSelected) override;
    void OnDrawGridDataBar(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect) override;
    BOOL GetGridColors(UIX_GRID_COLOR_DATA& theme) override;
    COLORREF GetGanttColors(const CUIXGanttChart* pChart, UIX_GANTT_COLORS& colors, COLORREF clrBase) const override;
    void OnDrawGanttHeaderCell(CUIXGanttChart* pChart, CDC* pDC, const RECT* pRect, int nHeader) override;
    COLORREF GetGanttHeaderTextColor(BOOL bLink) const override;

    // ---- Planner (UIXVisualManager2007Planner.cpp) ----
    void OnBeginPlannerDraw(BOOL bToday, BOOL bSelected) override;
    void OnFillPlanner(CDC* pDC, CUIXPlannerView* pView, CRect rect, BOOL bWorkingArea) override;
    COLORREF OnDrawPlannerDayCaption(CDC* pDC, CUIXPlannerView* pView, CRect rect, BOOL bIsToday,
                                     BOOL bIsSelected, BOOL bNoLine, BOOL bHorz) override;
    void OnDrawPlannerCaptionText(CDC* pDC, CUIXPlannerView* pView, CRect rect, const CString* pText,
                                  COLORREF clrText, int nAlign, BOOL bHighlight) override;
    COLORREF GetPlannerAppointmentBorderColor(CUIXPlannerView* pView, BOOL bSelected, BOOL bSimple,
                                              DWORD dwDrawFlags) override;
    COLORREF GetPlannerBackgroundColor(CUIXPlannerView* pView) override;
    COLORREF GetPlannerHourLineColor(CUIXPlannerView* pView, BOOL bWorkingHours, BOOL bHour) override;
    COLORREF GetPlannerWorkingColor(CUIXPlannerView* pView) override;
    COLORREF GetPlannerNonWorkingColor(CUIXPlannerView* pView) override;
    COLORREF GetPlannerSelectionColor(CUIXPlannerView* pView) override;
    COLORREF GetPlannerSeparatorColor(CUIXPlannerView* pView) override;
    COLORREF OnFillPlannerTimeBar(CDC* pDC, CUIXPlannerView* pView, CRect rect, COLORREF* pclrLine) override;
    void OnFillPlannerWeekBar(CDC* pDC, CUIXPlannerView* pView, CRect rect) override;
    void OnFillPlannerHeaderCell(CDC* pDC, CUIXPlannerView* pView, CRect rect) override;
    void OnDrawPlannerHeaderCellBorder(CDC* pDC, CUIXPlannerView* pView, CRect rect) override;
    void OnFillPlannerHeaderBand(CDC* pDC, CUIXPlannerView* pView, CRect rect) override;
    void OnFillPlannerHeaderBandCell(CDC* pDC, CUIXPlannerView* pView, CRect rect, int nDay,
                                     BOOL bIsSelected) override;
    int GetPlannerClockIconsResourceID() override;

    // ---- Scroll bars (UIXVisualManager2007ScrollBar.cpp) ----
    void OnScrollBarFillBackground(CDC* pDC, CUIXScrollBar* pScrollBar, CRect rect, BOOL bHorz, BOOL bHighlighted,
                                   BOOL bPressed, BOOL bFirst, BOOL bDisabled) override;
    void OnScrollBarDrawButton(CDC* pDC, CUIXScrollBar* pScrollBar, CRect rect, BOOL bHorz, BOOL bHighlighted,
                               BOOL bPressed, BOOL bFirst, BOOL bDisabled) override;
    void OnScrollBarDrawThumb(CDC* pDC, CUIXScrollBar* pScrollBar, CRect rect, BOOL bHorz, BOOL bHighlighted,
                              BOOL bPressed, BOOL bDisabled) override;
    // The renderers' digit index of a scroll bar: 0 for visual style 2, 1 for every other.
    static int ScrollBarStyleIndex(const CUIXScrollBar* pScrollBar);

    // ---- Popup windows, tooltips and calendar colours (UIXVisualManager2007Popups.cpp) ----
    BOOL OnFillPopupWindowBackground(CDC* pDC, CRect rect) override;
    void OnFillPopupWindowClient(CDC* pDC, CRect rect) override;
    COLORREF OnDrawPopupWindowCaption(CDC* pDC, CRect rectCaption, CUIXPopupWindow* pWnd) override;
    COLORREF GetPopupWindowCaptionTextColor(CUIXPopupWindow* pWnd, BOOL bButton) override;
    BOOL GetToolTipParams(UIX_TOOLTIP_PARAMS& params, UINT nType = (UINT)-1) override;
    void GetCalendarColors(CWnd* pWnd, UIX_CALENDAR_COLORS& colors) override;

protected:
    // The styled mode for a header control: none given, or one that takes the look's colours.
    BOOL IsStyledHeader(const CUIXHeaderCtrl* pCtrl) const;

protected:
    // Empties these sections' values and gives them the defaults every load starts from (part of CleanStyle).
    void CleanRibbonToCalculator();
    // Every renderer and image strip of these sections, the context categories' included.
    void ForEachRibbonToCalculatorRenderer(void (*pfn)(CUIXControlRenderer&));
    void ForEachRibbonToCalculatorImageStrip(void (*pfn)(CUIXToolBarImages&));
    // Stores the defaults taken from earlier sections, then reads RIBBON to CALCULATOR in their order.
    void ParseStyleXMLRibbonToCalculator(CUIXTagManager& tm);
    struct RendererTag
    {
        LPCTSTR tag;
        CUIXControlRenderer* renderer;
        LPCTSTR image;      // behind the style's prefix
    };
    // Cleans the style and computes the 2003 colours as the fall-back; FALSE where the system or the display
    // rules a style out (no alpha blending, high contrast, 8 bits per pixel or fewer).
    BOOL BeginStyleLoad();
    // Loads the named style text of the module in m_hinstRes (the current one when none): FALSE when it is
    // missing; m_bLoaded tells whether its STYLE was accepted.
    BOOL LoadStyleText(const CString& strResourceName, int nType);
    // A look's style selection: while no manager of the look is current the style is only remembered, unless the
    // module holds none of the look's style texts (a program linked without the looks' resource object would
    // otherwise draw the plain fall-back while believing the look selected): that is refused; the current style
    // with a valid module changes nothing; a style whose text the current module lacks is refused; otherwise the
    // look's resources are freed, the style stored and the module selected (which reloads).
    template <class LOOK, class STYLE> static BOOL SelectStyle(CRuntimeClass* pLook, STYLE& current, STYLE style)
    {
        if (AfxDynamicDownCast(pLook, CUIXVisualManager::GetInstance()) == NULL) {
            HINSTANCE hinstTexts = (UINT_PTR)m_hinstRes > 32 ? m_hinstRes : AfxGetResourceHandle();
            BOOL bAnyText = FALSE;
            for (int i = 0; i < 4 && !bAnyText; i++)
                bAnyText = ::FindResource(hinstTexts, LOOK::MakeResourceID(i), _T("STYLE_XML")) != NULL;
            if (!bAnyText) {
                TRACE(_T("SetStyle: the module has no style texts of the look (is the looks' resource object ")
                      _T("linked?)\n"));
                return FALSE;
            }
            current = style;
            return TRUE;
        }
        if (style == current && (UINT_PTR)m_hinstRes > 32)
            return TRUE;
        HINSTANCE hinst = AfxGetResourceHandle();
        if (::FindResource(hinst, LOOK::MakeResourceID(style), _T("STYLE_XML")) == NULL)
            return FALSE;
        LOOK::FreeStyleResources();
        current = style;
        LOOK::SetResourceHandle(hinst);
        return TRUE;
    }
    // A new style module reloads the current manager when it is of the look.
    static void SelectResourceModule(CRuntimeClass* pLook, HINSTANCE hinstRes)
    {
        if (hinstRes == m_hinstRes)
            return;
        m_hinstRes = hinstRes;
        if (CObject* pManager = AfxDynamicDownCast(pLook, CUIXVisualManager::GetInstance()))
            static_cast<CUIXVisualManager*>(pManager)->OnUpdateSystemColors();
    }
    // VERSION: accepts only the NUMBER given; reads TYPE (tens) and the image prefix.
    BOOL ReadStyleVersion(const CString& strItem, int nAcceptedVersion);
    static void ReadRenderers(CUIXTagManager& tm, std::initializer_list<RendererTag> tags);
    void DrawNcTextPart(CDC* pDC, const CString& strText, const CRect& rect, UINT nFormat, COLORREF clrText,
                        BOOL bGlass, int nGlowSize, COLORREF clrGlass);
    // The select-all colours derived from the grid header colours and the header's pressed border.
    void DeriveGridSelectAllColors(COLORREF clrHeaderPressedBorder);

    // ---- Bar and mini-frame captions, caption bar, Outlook pane, floating frames, tab colours
    // (UIXVisualManager2007Panes.cpp) ----
public:
    COLORREF OnFillBarCaption(CDC* pDC, CUIXDockingControlBar* pBar, BOOL bActive, CRect rectCaption) override;
    // A caption button's glyph in the colour of its caption's text, black on the light captions of a style and
    // white on its dark ones.
    void OnDrawCaptionButtonIcon(CDC* pDC, CUIXCaptionButton* pButton, int nImageID, BOOL bActive, BOOL bDisabled,
                                 CPoint ptImage) override;
    COLORREF GetCaptionBarTextColor(CUIXCaptionBar* pBar) override;
    void OnFillCaptionBarBackground(CDC* pDC, CUIXCaptionBar* pBar, CRect rect) override;
    void OnFillOutlookScrollButton(CDC* pDC, CRect rect, BOOL bIsHighlighted, BOOL bIsPressed,
                                   COLORREF& clrText) override;
    void OnDrawOutlookScrollButtonBorder(CDC* pDC, CRect& rect, BOOL bIsHighlighted, BOOL bIsPressed) override;
    // The Outlook pane's splitter strip between its page and its buttons.
    void OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bIsHighlighted, BOOL bIsPressed,
                                 COLORREF& clrText) override;
    void OnDrawOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText) override;
    COLORREF OnFillMiniFrameCaption(CDC* pDC, CRect rectCaption, CUIXMiniFrameWnd* pFrameWnd, BOOL bActive) override;
    // Task-pane mini frames only; other mini frames keep the earlier looks' border.
    void OnDrawMiniFrameBorder(CDC* pDC, CUIXMiniFrameWnd* pFrameWnd, CRect rectBorder,
                               CRect rectBorderSize) override;
    void OnDrawFloatingToolbarBorder(CDC* pDC, CUIXBaseToolBar* pToolBar, CRect rectBorder,
                                     CRect rectBorderSize) override;
    // The style's TABS/FLAT (flat tab windows) or TABS/3D colours over the 2003 ones, except in property sheets.
    void GetTabFrameColors(const CUIXBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                           COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow, COLORREF& clrLight,
                           CBrush*& pbrFace, CBrush*& pbrBlack) override;

protected:
    // The caption gradient of docking panes and mini frames; answers the caption's text colour.
    COLORREF FillCaptionGradient(CDC* pDC, const CRect& rect, BOOL bActive);
    // ---- RIBBON section: the places where a later look reads values of its own (StyleRibbon.cpp) ----
protected:
    // RIBBON/CATEGORY between TAB_SEPARATOR and BUTTON_PAGE_L: nothing in this look.
    virtual void ReadRibbonCategoryExtra(CUIXTagManager& /*tmCategory*/) {}
    // RIBBON/PANEL/BACK: TOP and BOTTOM.
    virtual void ReadRibbonPanelBack(CUIXTagManager& tmBack);
    // RIBBON/PANEL/BUTTONS after the gallery buttons: the three text colours.
    virtual void ReadRibbonButtonsEnd(CUIXTagManager& tmButtons);
    // RIBBON/CONTEXT/CATEGORY/TAB after BUTTON, and RIBBON/CONTEXT/CATEGORY after BUTTON_DEFAULT: nothing here.
    virtual void ReadRibbonContextTabExtra(CUIXTagManager& /*tmTab*/) {}
    virtual void ReadRibbonContextCategoryExtra(CUIXTagManager& /*tmCategory*/) {}
    // A context colour's further images once its four renderers are made (strStem: prefix and colour stem).
    virtual void CreateRibbonContextExtra(int /*nColor*/, const CString& /*strStem*/) {}
    // Between RIBBON/MAIN and RIBBON/CAPTION: nothing in this look.
    virtual void ReadRibbonBackstage(CUIXTagManager& /*tm*/) {}

    // ---- Ribbon status-bar panes, sliders, progress bars and hyperlinks (UIXVisualManager2007RibbonStatus.cpp) ----
public:
    // A separated status pane: its face while hot or checked; answers the pane's text colour.
    COLORREF OnDrawRibbonElementHotFrame(CDC* pDC, int nState, CUIXBaseRibbonElement* pElement) override;
    void OnDrawRibbonSliderZoomButton(CDC* pDC, CUIXRibbonSlider* pSlider, CRect rect, BOOL bIsZoomOut,
                                      BOOL bIsHighlighted, BOOL bIsPressed, BOOL bIsDisabled) override;
    void OnDrawRibbonSliderChannel(CDC* pDC, CUIXRibbonSlider* pSlider, CRect rect) override;
    void OnDrawRibbonSliderThumb(CDC* pDC, CUIXRibbonSlider* pSlider, CRect rect, BOOL bIsHighlighted,
                                 BOOL bIsPressed, BOOL bIsDisabled) override;
    void OnDrawRibbonProgressBar(CDC* pDC, CUIXRibbonProgressBar* pProgress, CRect rectProgress, CRect rectChunk,
                                 BOOL bInfiniteMode) override;
    COLORREF GetRibbonLinkTextColor(CUIXBaseRibbonElement* pElement) override;
    COLORREF GetRibbonHighlightTextColor(CUIXBaseRibbonElement* pElement) override;
    // ---- Ribbon drawing: caption and quick access toolbar, categories and tabs, buttons, panels, the
    // application button and menu, key tips and popup borders (UIXVisualManager2007Ribbon*.cpp) ----
public:
    void OnDrawRibbonCaption(CDC* pDC, CUIXRibbonBar* pBar, CRect rectCaption, CRect rectText) override;
    int GetRibbonQATCaptionOffset() override;
    void OnDrawRibbonCaptionButton(CDC* pDC, CUIXRibbonCaptionButton* pButton) override;
    // Only the quick access toolbar below the ribbon gets a background.
    COLORREF OnDrawRibbonButtonsGroup(CDC* pDC, CUIXRibbonButtonsGroup* pGroup, CRect rectGroup, BOOL bIsHighlighted,
                                      BOOL bIsPressed, BOOL bIsDisabled) override;

    void OnDrawRibbonCategory(CDC* pDC, CUIXRibbonCategory* pCategory, CRect rectCategory) override;
    void OnDrawRibbonCategoryScroll(CDC* pDC, CUIXRibbonCategoryScroll* pScroll) override;
    COLORREF OnDrawRibbonCategoryTab(CDC* pDC, CUIXRibbonTab* pTab, BOOL bIsActive) override;
    COLORREF OnDrawRibbonContextCaption(CDC* pDC, CUIXRibbonContextCaption* pCaption) override;
    COLORREF OnDrawRibbonLabelSeparator(CDC* pDC, CUIXRibbonLabel* pLabel, int x1, int y, int x2,
                                        BOOL bOnGlass) override;

    COLORREF OnFillRibbonButton(CDC* pDC, CUIXRibbonButton* pButton) override;
    void OnDrawRibbonButtonBorder(CDC* pDC, CUIXRibbonButton* pButton) override;
    void OnFillRibbonMenuArrowArea(CDC* pDC, CUIXRibbonButton* pButton, CRect rect) override;
    COLORREF OnFillRibbonSkinnedButton(CDC* pDC, CUIXRibbonButton* pButton) override;
    void OnDrawRibbonSkinnedButtonBorder(CDC* pDC, CUIXRibbonButton* pButton) override;
    // The placeholder image of an element without one.
    void OnDrawRibbonIndicatorDot(CDC* pDC, CRect rect, BOOL bDisabled, int nValue1, int nValue2) override;
    void OnDrawRibbonPaletteIcon(CDC* pDC, CUIXRibbonPaletteIcon* pIcon) override;
    void OnDrawRibbonColorPaletteBox(CDC* pDC, CUIXBaseRibbonElement* pElement, CRect rect) override;
    void OnDrawRibbonMenuCheckBox(CDC* pDC, CUIXBaseRibbonElement* pElement, CRect rect, BOOL bIsHighlighted,
                                  BOOL bIsDisabled) override;
    void OnDrawRibbonMenuRadioButton(CDC* pDC, CUIXBaseRibbonElement* pElement, CRect rect, BOOL bIsHighlighted,
                                     BOOL bIsDisabled) override;
    COLORREF GetRibbonEditBackgroundColor(CUIXRibbonEdit* pEdit, BOOL bIsHighlighted, BOOL bIsPaneHighlighted,
                                          BOOL bIsDisabled) override;

    COLORREF OnDrawRibbonPanel(CDC* pDC, CUIXRibbonPanel* pPanel, CRect rectPanel, CRect rectCaption) override;
    void OnDrawRibbonPanelCaption(CDC* pDC, CUIXRibbonPanel* pPanel, CRect rectCaption) override;
    void OnDrawRibbonLaunchButton(CDC* pDC, CUIXRibbonLaunchButton* pButton, CUIXRibbonPanel* pPanel) override;
    void OnDrawRibbonDefaultPanelButton(CDC* pDC, CUIXRibbonButton* pButton) override;
    void OnDrawRibbonDefaultPanelButtonImage(CDC* pDC, CUIXRibbonButton* pButton, CRect rectImage,
                                             BOOL bHighlighted, BOOL bDisabled) override;

    void OnDrawRibbonApplicationButton(CDC* pDC, CUIXRibbonMainButton* pButton) override;
    COLORREF OnFillRecentFileButton(CDC* pDC, CUIXRibbonButton* pButton, BOOL* pbDarkGlyph) override;
    void OnDrawRecentFileButtonBorder(CDC* pDC, CUIXRibbonButton* pButton) override;
    void OnDrawRibbonRecentFilesFrame(CDC* pDC, CUIXRibbonMainPanel* pPanel, CRect rect) override;
    void OnFillRibbonRecentFilesArea(CDC* pDC, CUIXRibbonMainPanel* pPanel, CRect rect) override;
    void OnFillRibbonMainPanelBottomBar(CDC* pDC, CUIXRibbonMainPanel* pPanel, CRect rect) override;
    void OnFillBackstageCommandsArea(CDC* pDC, CWnd* pWnd, CRect rect) override;

    void OnDrawRibbonKeyTip(CDC* pDC, CUIXBaseRibbonElement* pElement, CRect rect, CString str) override;
    int GetRibbonPanelMenuBorderSize(const CUIXRibbonPanelMenu* pMenu) override;

protected:
    // Draws the renderer's image nIndex stretched to the rectangle's height through the cache (one pre-drawn
    // item per height); the renderer itself only when the cache gives no item.
    void DrawRibbonCachedY(CDC* pDC, CUIXControlRenderer& renderer, CUIXBitmapCache& cache, const CRect& rect,
                           int nIndex);
    // The same with one pre-drawn item per exact size, drawn at the rectangle's top left.
    void DrawRibbonCachedSize(CDC* pDC, CUIXControlRenderer& renderer, CUIXBitmapCache& cache, const CRect& rect,
                              int nIndex);
    // The context colour's record (colours 1 to 7), NULL for any other colour.
    ContextCategoryStyle* GetRibbonContextStyle(int nColor);
public:
    // ---- list and combo items, caption-bar buttons, the dialog's size grip ----
    // Selected and hot items from the ribbon's small button face, or a flat fill and frame where the item is
    // too low for its corners; an idle combo item keeps the window colours.
    COLORREF OnFillListBoxItem(CDC* pDC, CUIXListBox* pListBox, int nItem, CRect rect, BOOL bIsHighlihted,
                               BOOL bIsSelected) override;
    COLORREF OnFillComboBoxItem(CDC* pDC, CUIXComboBox* pComboBox, int nItem, CRect rect, BOOL bIsHighlihted,
                                BOOL bIsSelected) override;
    // A message bar's idle buttons take the menu text, its close button the menu bar's; the bar's close button
    // is the one drawn in its close rectangle.
    COLORREF OnFillCaptionBarButton(CDC* pDC, CUIXCaptionBar* pBar, CRect rect, BOOL bIsPressed,
                                    BOOL bIsHighlighted, BOOL bIsDisabled) override;
    // The status bar's grip for a dialog of the look; the 2003 grip for any other window.
    void OnDrawDialogSizeBox(CDC* pDC, CWnd* pDlg, CRect rectSizeBox) override;

private:
    // The list item face shared by list boxes and combo lists; nMinHeight is the lowest rectangle the renderer
    // draws into.
    COLORREF FillListItemFace(CDC* pDC, CRect rect, BOOL bIsHighlighted, BOOL bIsSelected, int nMinHeight);
    // ---- Scroll-bar speed (UIXVisualManager2007ScrollBar.cpp), slider (UIXVisualManager2007Slider.cpp) ----
public:
    void OnDrawSliderChannel(CDC* pDC, CWnd* pSlider, BOOL bVert, CRect rect, BOOL bDrawOnGlass) override;
    void OnDrawSliderThumb(CDC* pDC, CWnd* pSlider, CRect rect, BOOL bIsHighlighted, BOOL bIsPressed,
                           BOOL bIsDisabled, BOOL bVert, BOOL bLeftTop, BOOL bRightBottom,
                           BOOL bDrawOnGlass) override;
    // Draws the renderer's state over the rectangle through the cache of its pre-drawn sizes; the pixels are
    // the renderer's own.
    void DrawScrollBarPart(CDC* pDC, CUIXControlRenderer& renderer, CUIXBitmapCache& cache, const CRect& rect,
                           UINT nImage);
    // The arrow glyph of the bar's orientation (0 horizontal) and button, centred at natural size as the menu
    // glyphs draw it, from a cache of the four arrows per colour kind the bars use.
    void DrawScrollBarArrow(CDC* pDC, int nOrient, BOOL bFirst, const CRect& rect, int nColorKind);
    void ClearScrollBarCaches();
    // The pre-drawn states of the scroll-bar renderers of the same indices.
    CUIXBitmapCache m_cacheScrollBar_Back[2][2];
    CUIXBitmapCache m_cacheScrollBar_Item[2][2];
    CUIXBitmapCache m_cacheScrollBar_ThumbBack[2][2];
    // The four arrows per colour kind (grey, light grey, black), with the glyph strip they were drawn from.
    struct ScrollBarGlyphCache
    {
        CUIXBitmapCache cache;
        HBITMAP hSource = NULL;
    };
    ScrollBarGlyphCache m_cacheScrollBarGlyphs[3];

    // ---- Check boxes, radio buttons, push buttons and small controls (UIXVisualManager2007SmallControls.cpp) ----
public:
    CSize GetCheckRadioDefaultSize() override;
    BOOL DrawCheckBox(CDC* pDC, CRect rect, BOOL bHot, int nCheckState, BOOL bEnabled, BOOL bPressed) override;
    BOOL DrawRadioButton(CDC* pDC, CRect rect, BOOL bHot, BOOL bChecked, BOOL bEnabled, BOOL bPressed) override;
    BOOL OnDrawPushButton(CDC* pDC, CRect rect, CUIXButton* pButton, COLORREF& clrText) override;
    void OnDrawGroup(CDC* pDC, CUIXGroup* pGroup, CRect rect, CString strName) override;
    void OnDrawControlFrame(CDC* pDC, CWnd* pWnd, CRect rect, BOOL bHorz) override;
    void OnDrawEditClearButton(CDC* pDC, CUIXButton* pButton, CRect rect) override;
    void OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWndCtrl, BOOL bDrawOnGlass) override;
    BOOL OnDrawBrowseButton(CDC* pDC, CRect rect, CUIXEdit* pEdit, int state, COLORREF& clrText) override;
    void OnDrawSpinButtons(CDC* pDC, CRect rectSpin, int nState, BOOL bOrientation,
                           CUIXSpinButtonCtrl* pSpinCtrl) override;
    void OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHighlighted,
                                  CUIXDateTimeCtrl* pCtrl) override;
    BOOL OnDrawCalculatorButton(CDC* pDC, CRect rect, CUIXToolbarButton* pButton, int state, int cmd,
                                CUIXCalculator* pCalculator) override;
    BOOL OnDrawCalculatorDisplay(CDC* pDC, CRect rect, const CString& strText, BOOL bMem,
                                 CUIXCalculator* pCalculator) override;
    COLORREF GetCalculatorButtonTextColor(BOOL bUserCommand, int cmd) override;

protected:
    // A push button's face image: 0 normal, 1 hot or focused, 2 pressed, 3 checked, 4 checked and hot, 5 default,
    // 6 disabled; all flags read from its window (none without one). bLit: hot or focused.
    static UINT PushButtonImage(CUIXButton* pButton, BOOL& bDisabled, BOOL& bLit);
    // The check or radio face's image centred in the rectangle, mirrored for a right-to-left main window.
    static void DrawCheckRadioImage(CDC* pDC, CUIXControlRenderer& renderer, const CRect& rect, UINT nImage);
    // A drop or spin button in the combo colours: framed (and deflated by the frame) when the border colour is
    // set, then the gradient.
    void FillComboLikeButton(CDC* pDC, CRect& rect, COLORREF clrStart, COLORREF clrFinish, COLORREF clrBorder);
    // The styled mode for a calculator: any but one on a dialog that does not follow the look.
    BOOL IsStyledCalculator(CUIXCalculator* pCalculator);
    // Today's caption: the two halves (top and bottom, or left and right when not bHorz) in the split gradients
    // of the PLANNER/TODAY caption colours (UIXVisualManager2007Planner.cpp).
    void DrawPlannerTodayCaption(CDC* pDC, const CRect& rect, BOOL bHorz);

public:
    // ---- the navigation band under a dialog's buttons ----
    // Styled, the base band: its bar-shadow brush and a line in the global bar dark shadow; otherwise the XP's.
    CBrush* GetNavigationBrush(CWnd* pWnd, COLORREF* pclrLine) override;

protected:
    // ---- the ribbon caption's steps (UIXVisualManager2007RibbonCaption.cpp); the 2010 look replaces some ----
    // Whether a quick access toolbar shown above the ribbon is drawn on the caption.
    virtual BOOL IsRibbonCaptionQATShown(CUIXRibbonBar* pBar);
    // The band behind the caption (not called on glass); rectBand reaches under the frame's borders.
    virtual void DrawRibbonCaptionBand(CDC* pDC, const CRect& rectBand, BOOL bActive);
    // The quick access toolbar's image on the caption; rectText is the caption text's place before the icon.
    virtual void DrawRibbonCaptionQAT(CDC* pDC, CUIXRibbonBar* pBar, const CRect& rectText, BOOL bActive);
    // Pixels the window icon lies below the caption's middle.
    virtual int GetRibbonCaptionIconDrop() { return 0; }
    virtual BOOL IsRibbonCaptionTextCentered(CUIXRibbonBar* pBar);
    virtual CFont* GetRibbonCaptionFont() { return GetRibbonFont(); }
};
