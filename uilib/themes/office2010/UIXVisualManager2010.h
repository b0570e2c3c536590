// The Office 2010 look: the 2007 look's loading and drawing with three styles of its own (blue, silver, black),
// style texts of VERSION 2010 ("BLUE_", "SILVER_" or "BLACK_" before "IDX_VUZ_OFFICE2010_STYLE"), and the ribbon
// answers of that look. Without a style it draws as the 2007 look without one.
//   CUIXVisualManager2010
#pragma once
#include "UIXVisualManager2007.h"

class CUIXVisualManager2010 : public CUIXVisualManager2007
{
    DECLARE_DYNCREATE(CUIXVisualManager2010)
public:
    enum Style { VS2010_Blue = 0, VS2010_Silver = 1, VS2010_Black = 2 };

    // One context colour's 2010 images; the constructor builds them empty.
    struct ContextCategoryStyle2010
    {
        CUIXControlRenderer m_ctrlSeparator;
        CUIXControlRenderer m_ctrlPanelBack;
        CUIXControlRenderer m_ctrlTabGlow;
        CUIXBitmapCache m_cachePanelBack;

        void CleanUp();
    };

    CUIXVisualManager2010();
    virtual ~CUIXVisualManager2010();

    // While a 2010 manager is current, a style whose text is missing answers FALSE and changes nothing;
    // otherwise the style is only remembered.
    static BOOL SetStyle(Style style);
    static Style GetStyle() { return m_Style; }
    static void SetResourceHandle(HINSTANCE hinstRes);
    // The 2007 style state, then the 2010 style back to silver.
    static void FreeStyleResources();
    static CString MakeResourceID(int style);

    // ---- 2007 operations ----
    // The 2010 text of the selected style (MakeResourceID).
    CString GetStyleTextResourceID() const override;
    void CleanStyle() override;
    BOOL IsMenuSysButtonsPlain() const override { return TRUE; }
    BOOL ParseStyleXMLVersion(const CString& strItem) override;

    // ---- Base slots ----
    void OnUpdateSystemColors() override;
    void SetRibbonStyleValue(int nValue) override;
    int GetRibbonQATExtraOffset() override { return 13; }
    BOOL IsRibbonMenuImageFramed() override { return m_Style == VS2010_Black; }
    int GetOutlookBarSplitterSize() override { return 6; }
    int GetCaptionBarMargin() override { return 0; }
    BOOL IsRibbon2010Look() override { return TRUE; }
    int GetRibbonQATCaptionOffset() override { return 0; }
    BOOL IsRibbonTabRowDraggable() override { return TRUE; }
    int GetRibbonPanelExtraMargin() override { return 3; }
    int GetRibbonExtraSpace() const override { return 3; }
    BOOL IsRibbonPanelSeparatorDrawn() override { return TRUE; }
    CFont* GetRibbonButtonFont() override;

    // ---- bars: separators, backgrounds, menu labels, caption bar and Outlook pane ----
    // Outside styled mode, or for a vertical line, the 2007 separator; otherwise the rectangle filled in the
    // Separator2 colour and RIBBON/BACKSTAGE/SEPARATOR_HORZ tiled along a one-pixel band across its middle.
    virtual void DrawBarSeparator(CDC* pDC, CRect rect, BOOL bHorz);
    void OnDrawSeparator(CDC* pDC, CUIXBaseControlBar* pBar, CRect rect, BOOL bIsHoriz) override;
    void OnFillBarBackground(CDC* pDC, CUIXBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                             BOOL bNCArea = FALSE) override;
    void OnFillButtonInterior(CDC* pDC, CUIXToolbarButton* pButton, CRect rect, int state) override;
    COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect) override;
    COLORREF GetCaptionBarTextColor(CUIXCaptionBar* pBar) override;
    void OnFillCaptionBarBackground(CDC* pDC, CUIXCaptionBar* pBar, CRect rect) override;
    COLORREF OnFillCaptionBarButton(CDC* pDC, CUIXCaptionBar* pBar, CRect rect, BOOL bIsPressed,
                                    BOOL bIsHighlighted, BOOL bIsDisabled) override;
    void OnDrawCaptionBarButtonFrame(CDC* pDC, CUIXCaptionBar* pBar, CRect rect, BOOL bIsPressed,
                                     BOOL bIsHighlighted) override;
    void OnFillOutlookScrollButton(CDC* pDC, CRect rect, BOOL bIsHighlighted, BOOL bIsScrollDown,
                                   COLORREF& clrText) override;
    void OnDrawOutlookScrollButtonBorder(CDC* pDC, CRect& rect, BOOL bIsHighlighted, BOOL bIsPressed) override;
    void OnDrawOutlookBarBorder(CDC* pDC, CRect rect) override;

    static Style m_Style;

public:
    CUIXToolBarImages m_RibbonBtnMinimizeIcon;          // RIBBON/PANEL/BUTTONS/BUTTON_MINIMIZE_ICON
    CUIXControlRenderer m_ctrlRibbonCategoryTabFrame;   // RIBBON/CATEGORY/TAB_FRAME
    CUIXControlRenderer m_ctrlRibbonPanelBack;          // RIBBON/PANEL/BACK/FULL
    CUIXControlRenderer m_ctrlRibbonBtnGroupSeparator;  // RIBBON/PANEL/BUTTONS/BUTTON_GROUP_SEPARATOR
    CUIXControlRenderer m_ctrlRibbonBsBtnNormal;        // RIBBON/BACKSTAGE/BUTTON_NORMAL
    CUIXControlRenderer m_ctrlRibbonBsBtnView;          // RIBBON/BACKSTAGE/BUTTON_VIEW
    CUIXToolBarImages m_RibbonBsBtnViewIcon;            // RIBBON/BACKSTAGE/BUTTON_VIEW_ICON
    CUIXToolBarImages m_RibbonBsListIcon;               // RIBBON/BACKSTAGE/BUTTON_LIST_ICON
    CUIXToolBarImages m_RibbonBsSeparatorHorz;          // RIBBON/BACKSTAGE/SEPARATOR_HORZ
    CUIXToolBarImages m_RibbonBsSeparatorVert;          // RIBBON/BACKSTAGE/SEPARATOR_VERT
    CUIXControlRenderer m_ctrlRibbonBsPanelBack;        // RIBBON/BACKSTAGE/PANEL_BACK
    COLORREF m_clrRibbonBsTextNormal;                   // RIBBON/BACKSTAGE/TextNormal
    COLORREF m_clrRibbonBsTextHighlighted;
    COLORREF m_clrRibbonBsTextActive;
    COLORREF m_clrRibbonBsTextDisabled;
    CUIXControlRenderer m_ctrlRibbonBsBtnPush;          // RIBBON/BACKSTAGE/BUTTON_PUSH
    CUIXBitmapCache m_cacheRibbonPanelBack;
    ContextCategoryStyle2010 m_RibbonContextCategories2010[RibbonContextColors];
    // Copies recoloured to the application-button colour when first drawn with it; emptied when it changes.
    CUIXControlRenderer m_ctrlRibbonMainButtonColored;
    CUIXControlRenderer m_ctrlBackstageBtnNormalColored;
    CUIXControlRenderer m_ctrlBackstageBtnViewColored;

    // ---- RIBBON section of the style (UIXVisualManager2010StyleRibbon.cpp) ----
public:
    // The 2007 section with the differences of this look: a one-piece panel background, the tab frame, the
    // minimize glyph and the panel separator, three more images per context colour and BACKSTAGE; the panel
    // BACK's TOP and BOTTOM and the button texts are not read.
    BOOL ParseStyleXMLRibbon(const CString& strItem) override;

protected:
    void ReadRibbonCategoryExtra(CUIXTagManager& tmCategory) override;
    void ReadRibbonPanelBack(CUIXTagManager& tmBack) override;
    void ReadRibbonButtonsEnd(CUIXTagManager& tmButtons) override;
    void ReadRibbonContextTabExtra(CUIXTagManager& tmTab) override;
    void ReadRibbonContextCategoryExtra(CUIXTagManager& tmCategory) override;
    void CreateRibbonContextExtra(int nColor, const CString& strStem) override;
    void ReadRibbonBackstage(CUIXTagManager& tm) override;

    // The geometry the seven context colours share for their glow, separator band and panel background; fresh
    // for every section read.
    CUIXControlRendererParams m_paramsContextTabGlow;
    CUIXControlRendererParams m_paramsContextSeparator;
    CUIXControlRendererParams m_paramsContextPanel;

    // ---- Ribbon categories, tabs, context captions, tab text, status bar (UIXVisualManager2010RibbonTabs.cpp) ----
public:
    // Nothing behind a category shown in the backstage view.
    void OnDrawRibbonCategory(CDC* pDC, CUIXRibbonCategory* pCategory, CRect rectCategory) override;
    // Only an active, pressed or hot tab is drawn: a context colour's glow centred above an active one, then the
    // tab; then the separator at the squeeze's opacity.
    COLORREF OnDrawRibbonCategoryTab(CDC* pDC, CUIXRibbonTab* pTab, BOOL bIsActive) override;
    // The 2007 caption, then the context colour's band over the active category up to the frame's right edge.
    COLORREF OnDrawRibbonContextCaption(CDC* pDC, CUIXRibbonContextCaption* pCaption) override;
    // White over a grey shadow one pixel right and down, as given (never upper-cased).
    void OnDrawRibbonTabText(CDC* pDC, CUIXRibbonTab* pTab, const CString* pText, CRect rect, BOOL bOnGlass,
                             BOOL bIsActive) override;
    // On glass the tab frame along the bottom; else behind an inactive frame the caption border's interior.
    void OnDrawRibbonStatusBarBackground(CDC* pDC, CUIXRibbonStatusBar* pBar, CRect rect, BOOL bIsExtended,
                                         BOOL bOnGlass, BOOL bIsActive) override;

    // ---- Ribbon buttons, panels, application button, small parts (UIXVisualManager2010RibbonButtons.cpp) ----
public:
    COLORREF OnFillRibbonButton(CDC* pDC, CUIXRibbonButton* pButton) override;
    COLORREF OnDrawRibbonPanel(CDC* pDC, CUIXRibbonPanel* pPanel, CRect rectPanel, CRect rectCaption) override;
    COLORREF OnFillRibbonPanelCaption(CDC* pDC, CUIXRibbonPanel* pPanel, CRect rectCaption) override;
    void OnDrawRibbonApplicationButton(CDC* pDC, CUIXRibbonMainButton* pButton) override;
    // The separator between panels; its arguments are the rectangle's left, top, right and bottom.
    void OnDrawRibbonPanelSeparator(CDC* pDC, int x, int yTop, int yBottom, int nValue) override;
    void OnDrawRibbonMenuImageFrame(CDC* pDC, CUIXBaseRibbonElement* pElement, BOOL bAlternate) override;
    CSize GetRibbonMenuImageSize(CUIXBaseRibbonElement* pElement) override;
    // The accent band: the application-button colour fading into the menu's light colour.
    void OnFillRibbonShadowRect(CDC* pDC, CRect rect) override;
    void OnDrawRibbonGalleryNavigationGlyph(CDC* pDC, CUIXBaseRibbonElement* pElement, int nGlyph,
                                            CRect rect) override;
    COLORREF GetRibbonEditBackgroundColor(CUIXRibbonEdit* pEdit, BOOL bIsHighlighted, BOOL bIsPaneHighlighted,
                                          BOOL bIsDisabled) override;
    int GetRibbonPanelMargin(CUIXRibbonCategory* pCategory) override;

protected:
    // The backstage view's command and page buttons.
    COLORREF FillRibbonBackstageButton(CDC* pDC, CUIXRibbonButton* pButton);
    // A button of a buttons group, split or whole.
    COLORREF FillRibbonGroupButton(CDC* pDC, CUIXRibbonButton* pButton, BOOL bDisabled);
    // ---- the application-button colour ----
public:
    // The hue the styles paint the recolourable parts in.
    static constexpr COLORREF kAppButtonStyleColor = RGB(0, 0, 192);
    // The renderer that draws a part in the application-button colour: the source itself while no colour is set
    // (or the source has no image); otherwise the colored copy, made on first use from the source with the
    // styles' blue turned to the colour, luminance kept. SetRibbonStyleValue empties the copies.
    CUIXControlRenderer& GetAppColoredRenderer(CUIXControlRenderer& source, CUIXControlRenderer& colored);
    // ---- Backstage controls, planner captions, tree, grid and calendar colours (UIXVisualManager2010Controls.cpp) ----
public:
    BOOL OnDrawPushButton(CDC* pDC, CRect rect, CUIXButton* pButton, COLORREF& clrText) override;
    void OnDrawControlFrame(CDC* pDC, CWnd* pWnd, CRect rect, BOOL bHorz) override;
    COLORREF OnFillListBoxItem(CDC* pDC, CUIXListBox* pListBox, int nItem, CRect rect, BOOL bIsHighlihted,
                               BOOL bIsSelected) override;
    void GetCalendarColors(CWnd* pWnd, UIX_CALENDAR_COLORS& colors) override;
    BOOL GetGridColors(UIX_GRID_COLOR_DATA& theme) override;
    COLORREF GetTreeControlFillColor(CUIXTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                     BOOL bIsDisabled) override;
    COLORREF GetTreeControlTextColor(CUIXTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                     BOOL bIsDisabled) override;
    COLORREF OnDrawPlannerDayCaption(CDC* pDC, CUIXPlannerView* pView, CRect rect, BOOL bIsToday, BOOL bIsSelected,
                                     BOOL bNoLine, BOOL bHorz) override;
    void OnFillPlannerHeaderCell(CDC* pDC, CUIXPlannerView* pView, CRect rect) override;
    COLORREF GetReportRowPreviewTextColor(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bSelected,
                                          BOOL bPreview) override;
    COLORREF OnFillGridItem(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rectFill, BOOL bSelected, BOOL bWindowFill,
                            BOOL bSortedColumn) override;

protected:
    // The text of a selected row or cell while its grid lacks the focus: the menu-bar text, on a dialog the
    // button text.
    COLORREF InactiveSelectionTextColor(const CUIXGridCtrl* pCtrl) const;
    // RIBBON/BACKSTAGE/SEPARATOR_HORZ tiled along the one-pixel band from its left, the last tile cut short.
    void TileBackstageSeparator(CDC* pDC, const CRect& rectBand);

public:
    // ---- the navigation band under a dialog's buttons ----
    // Styled, the base band's brush with a line in the global bar shadow; otherwise the 2007 look's.
    CBrush* GetNavigationBrush(CWnd* pWnd, COLORREF* pclrLine) override;

protected:
    // ---- the ribbon caption's steps that differ from the 2007 look's (UIXVisualManager2010RibbonCaption.cpp) ----
    BOOL IsRibbonCaptionQATShown(CUIXRibbonBar* pBar) override;
    void DrawRibbonCaptionBand(CDC* pDC, const CRect& rectBand, BOOL bActive) override;
    void DrawRibbonCaptionQAT(CDC* pDC, CUIXRibbonBar* pBar, const CRect& rectText, BOOL bActive) override;
    int GetRibbonCaptionIconDrop() override;
    BOOL IsRibbonCaptionTextCentered(CUIXRibbonBar* pBar) override;
    CFont* GetRibbonCaptionFont() override;
};
