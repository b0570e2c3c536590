// The Office 2007 look: colours, image strips and nine-part renderers loaded from one of four tagged style texts
// ("STYLE_XML" resources). Without a style, at 8 bits per pixel, in high contrast or where the system cannot
// alpha-blend it draws as the 2003 look.
//   CUIXVisualManager2007
#pragma once
#include "UIXControlRenderer.h"
#include "UIXToolBarImages.h"
#include "UIXToolTipParams.h"
#include "UIXVisualManager2003.h"

#include <array>
#include <functional>

class CUIXTagManager;

class CUIXVisualManager2007 : public CUIXVisualManager2003
{
    DECLARE_DYNCREATE(CUIXVisualManager2007)
public:
    enum Style { VS2007_Blue = 0, VS2007_Black = 1, VS2007_Aqua = 2, VS2007_Silver = 3 };

    CUIXVisualManager2007();
    virtual ~CUIXVisualManager2007();

    // Selects the style; while a 2007 manager is current, a style whose text is missing answers FALSE and
    // changes nothing. The path is not used.
    static BOOL SetStyle(Style style, LPCTSTR lpszPath = NULL);
    static Style GetStyle() { return m_Style; }
    // The module that holds the style texts and images; a change reloads the current 2007 manager.
    static void SetResourceHandle(HINSTANCE hinstRes);
    static void FreeStyleResources();
    // "BLUE_", "BLACK_", "AQUA_" or "SILVER_" before the style text's name; other numbers get the name alone.
    static CString MakeResourceID(int style);
    // The image resource name: the style's prefix and the base name.
    static CString GetStyleResourceID(LPCTSTR lpszBaseName);
    // The start-up hook of the resume reload: selects the remembered style again (blue when it is gone).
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

    // ---- bars: backgrounds, separators and grippers ----
    // The look's two-line separator, drawn in any mode: the first pen's line across the middle of the rectangle
    // (a horizontal line when bHorz), the second pen's one pixel lower (or to the right).
    virtual void DrawSeparatorEx(CDC* pDC, CRect rect, CPen& pen1, CPen& pen2, BOOL bHorz);
    virtual void DrawSeparator(CDC* pDC, CRect rect, BOOL bHorz);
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
};
