// The Office 2007 look: colours, image strips and nine-part renderers loaded from one of four tagged style texts
// ("STYLE_XML" resources). Without a style, at 8 bits per pixel, in high contrast or where the system cannot
// alpha-blend it draws as the 2003 look.
//   CUIXVisualManager2007
#pragma once
#include "UIXControlRenderer.h"
#include "UIXToolBarImages.h"
#include "UIXToolTipParams.h"
#include "UIXVisualManager2003.h"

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
    virtual void ParseStyleXMLGlobals(const CString& strItem);
    virtual BOOL ParseStyleXMLMenu(const CString& strItem);
    // Reads the DEFAULT, TOOLBAR and MENUBAR groups.
    virtual BOOL ParseStyleXMLBars(const CString& strItem);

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

    // Style values without a section reader of their own yet keep the defaults construction and CleanStyle give.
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
    // Recolours one kind of the small menu glyphs and remembers it for the destructor.
    void SetMenuGlyphColor(int nKind, COLORREF color);
    // Every control renderer and image strip of the manager (CleanStyle empties them all).
    void ForEachRenderer(void (*pfn)(CUIXControlRenderer&));
    void ForEachImageStrip(void (*pfn)(CUIXToolBarImages&));
};
