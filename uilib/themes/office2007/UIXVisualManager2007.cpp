// The Office 2007 look: the style state, selecting and loading a style, and the style text's reader.
#include "UIXVisualManager2007.h"
#include "UIXVisualManager2010.h"
#include "UIXDrawManager.h"
#include "UIXGdiRecreate.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXTagManager.h"

// SetStyle and SetResourceHandle pass this class's runtime class on, and creating an object from
// it needs the default constructor below.
IMPLEMENT_DYNCREATE(CUIXVisualManager2007, CUIXVisualManager2003)

namespace {

// The resource type under which a style's text is stored; BeginStyleLoad and LoadStyleText must
// look for the same type.
const LPCTSTR kStyleResourceType = _T("STYLE_XML");
// The common part of the style texts' names; MakeResourceID puts the colour prefix in front of it.
const LPCTSTR kStyleResourceName = _T("IDX_VUZ_OFFICE2007_STYLE");
// A style text that states another version number is refused as a whole.
const int kStyleVersion = 2007;
// The number of glyph kinds, which is also the length of the colour table below and the number of
// bits used in m_nGlyphKindsChanged. The last kind, 5, is the second black of the menu colours.
const int kMenuGlyphKinds = 6;
// Each glyph kind's own colour (-1: the glyphs' drawn colours), given back when the manager goes.
const COLORREF kMenuGlyphOwnColors[kMenuGlyphKinds] = {(COLORREF)-1, RGB(128, 128, 128), RGB(192, 192, 192),
                                                       RGB(255, 255, 255), RGB(72, 72, 72), RGB(0, 0, 0)};

// Pairs a tag name with the variable it fills. The colour is a reference, so ReadColorTags writes
// straight into the manager's member and no copying back is needed.
struct NamedColor {
    LPCTSTR name;
    COLORREF& color;
};

// Reads the colours in the order given; each absent one keeps its value.
void ReadColorTags(CUIXTagManager& tm, std::initializer_list<NamedColor> colors)
{
    for (const NamedColor& c : colors)
        tm.ReadColorTag(c.name, c.color);
}

// Reads a colour and, when it was given, makes the pen of it.
BOOL ReadPenColor(CUIXTagManager& tm, LPCTSTR lpszName, CPen& pen, COLORREF& color)
{
    // When the tag is absent both the pen and the colour stay as they are. Callers can therefore
    // use one scratch colour for several pens in a row, since a pen is made only from a colour
    // that was just read.
    if (!tm.ReadColorTag(lpszName, color))
        return FALSE;
    RecreatePen(pen, color);
    return TRUE;
}

// Makes the style module the current resource module, and the tag parser's tone pair the style's, for one load;
// both are given back on every way out.
class CStyleLoadScope
{
public:
    // The old handle is saved in the initialiser, before the body can replace it. A NULL module
    // leaves the current one in place, and the destructor then simply sets the same handle again.
    explicit CStyleLoadScope(HINSTANCE hinstStyle) : m_hinstOld(AfxGetResourceHandle())
    {
        if (hinstStyle != NULL)
            AfxSetResourceHandle(hinstStyle);
        CUIXTagManager::baseColor = CUIXVisualManager2007::m_clrBase;
        CUIXTagManager::toneColor = CUIXVisualManager2007::m_clrTarget;
    }
    // The tone pair goes back to -1 and not to earlier values, so a scope opened inside another
    // one would also end the outer one's tones.
    ~CStyleLoadScope()
    {
        AfxSetResourceHandle(m_hinstOld);
        CUIXTagManager::baseColor = (COLORREF)-1;
        CUIXTagManager::toneColor = (COLORREF)-1;
    }

private:
    HINSTANCE m_hinstOld;
};

} // namespace

// Starts in the state "no style loaded": -1 marks colours not given yet, and m_bLoaded keeps
// CanDrawImage at FALSE until a style text has been parsed. The real values come from CleanStyle
// and the parse methods during OnUpdateSystemColors.
CUIXVisualManager2007::CUIXVisualManager2007()
    : m_bLoaded(FALSE), m_nType(20), m_bToolTipParams(FALSE), m_bRibbon2010PanelText(TRUE), m_pNcPaintWnd(NULL),
      m_clrMenuGroupText((COLORREF)-1), m_clrMenuText((COLORREF)-1), m_clrMenuTextHighlighted((COLORREF)-1),
      m_clrMenuTextDisabled((COLORREF)-1), m_clrToolBarBtnText((COLORREF)-1),
      m_clrToolBarBtnTextHighlighted((COLORREF)-1), m_clrMenuBarGradientLight((COLORREF)-1),
      m_clrMenuBarGradientDark((COLORREF)-1), m_clrMenuBarGradientVertLight((COLORREF)-1),
      m_clrMenuBarGradientVertDark((COLORREF)-1), m_clrMenuBarBtnText((COLORREF)-1),
      m_clrMenuBarBtnTextHighlighted((COLORREF)-1), m_clrMenuBarBtnTextDisabled((COLORREF)-1),
      m_clrDlgBackground((COLORREF)-1), m_clrDlgButtonsArea((COLORREF)-1),
      m_clrToolBarTextDisabled((COLORREF)-1), m_clrRibbonCategoryTextNormal((COLORREF)-1),
      m_clrRibbonCategoryTextDisabled((COLORREF)-1), m_clrRibbonButtonTextNormal((COLORREF)-1), m_clrRibbonButtonTextDisabled((COLORREF)-1), m_nGlyphKindsChanged(0)
{
    m_szNcBtnSize[0] = m_szNcBtnSize[1] = CSize(0, 0);
    // The application button's round image sits one pixel higher than its centre.
    appButtonImageOffset = CPoint(0, -1);
    const COLORREF kNone = (COLORREF)-1;
    // The edit and combo colours are reached through one list, which CleanStyle uses as well, so
    // both places reset the same set.
    for (COLORREF* pColor : EditAndComboColors())
        *pColor = kNone;
    m_clrAppCaptionActiveStart = m_clrAppCaptionActiveFinish = kNone;
    m_clrAppCaptionInactiveStart = m_clrAppCaptionInactiveFinish = kNone;
    m_clrAppCaptionActiveText = m_clrAppCaptionInactiveText = kNone;
    m_clrAppCaptionActiveTitleText = m_clrAppCaptionInactiveTitleText = kNone;
    m_bNcTextCenter = FALSE;
    m_clrStatusBarText = m_clrStatusBarTextDisabled = m_clrExtendedStatusBarTextDisabled = kNone;
    m_clrCaptionBarText = m_clrCaptionBarTextMessage = kNone;
    m_clrTaskPaneGroupCaptionHighDark = m_clrTaskPaneGroupCaptionHighLight = kNone;
    m_clrTaskPaneGroupCaptionText = m_clrTaskPaneGroupCaptionTextHighlighted = kNone;
    m_clrTaskPaneGroupCaptionHighSpecDark = m_clrTaskPaneGroupCaptionHighSpecLight = kNone;
    m_clrTaskPaneGroupCaptionTextSpec = m_clrTaskPaneGroupCaptionTextHighlightedSpec = kNone;
    m_clrTabTextActive = m_clrTabTextInactive = m_clrTabTextHighlighted = kNone;
    for (TabStyle* pStyle : {&m_Tab3D, &m_TabFlat})
        ResetTabStyle(*pStyle);
    m_clrHeaderNormalStart = m_clrHeaderNormalFinish = m_clrHeaderNormalBorder = m_clrHeaderNormalText = kNone;
    m_clrHeaderHighlightedStart = m_clrHeaderHighlightedFinish = m_clrHeaderHighlightedBorder = kNone;
    m_clrHeaderHighlightedText = kNone;
    m_clrHeaderPressedStart = m_clrHeaderPressedFinish = m_clrHeaderPressedBorder = m_clrHeaderPressedText = kNone;
}

// Hands out the members' addresses so that one loop can reset them. The list must be as long as
// kEditAndComboColors: a shorter one would leave null pointers at the end, which the loops would
// dereference, and a longer one does not compile.
std::array<COLORREF*, CUIXVisualManager2007::kEditAndComboColors> CUIXVisualManager2007::EditAndComboColors()
{
    return {{&m_clrEditBorder,
            &m_clrEditBorderHighlighted,
            &m_clrEditBorderDisabled,
            &m_clrEditSelection,
            &m_clrComboBorder,
            &m_clrComboBorderHighlighted,
            &m_clrComboBorderDisabled,
            &m_clrComboBorderPressed,
            &m_clrComboSelection,
            &m_clrComboBtnStart,
            &m_clrComboBtnFinish,
            &m_clrComboBtnBorder,
            &m_clrComboBtnStartHighlighted,
            &m_clrComboBtnFinishHighlighted,
            &m_clrComboBtnStartDisabled,
            &m_clrComboBtnFinishDisabled,
            &m_clrComboBtnStartPressed,
            &m_clrComboBtnFinishPressed,
            &m_clrComboBtnBorderHighlighted,
            &m_clrComboBtnBorderDisabled,
            &m_clrComboBtnBorderPressed}};
}

void CUIXVisualManager2007::ResetTabStyle(TabStyle& style)
{
    // The six line and face colours are "not given" (the platform's default-colour value); the texts -1.
    style.clrFace = style.clrBlack = style.clrDark = style.clrDarkShadow = style.clrLight = style.clrHighlight =
        0xFF000000;
    // SetTabTextFallbacks tests the texts for exactly -1, so they need this marker and not the one
    // used for the line and face colours.
    style.clrTextActive = style.clrTextInactive = style.clrTextHighlighted = (COLORREF)-1;
}

CUIXVisualManager2007::~CUIXVisualManager2007()
{
    // FreeStyleResources sets the style to VS2007_Blue. The choice is carried across that call, so
    // only the module handle and the name prefix are dropped here.
    Style style = m_Style;
    FreeStyleResources();
    m_Style = style;
    // The glyph colours live outside the manager and would outlast it. Only the kinds noted in the
    // mask are given back: with bits 0 and 5 set, kinds 0 and 5 return to their table colours and
    // the rest is left alone.
    for (int nKind = 0; nKind < kMenuGlyphKinds; nKind++) {
        if ((m_nGlyphKindsChanged & (1u << nKind)) != 0)
            CUIXMenuGlyphs::SetGlyphColor(nKind, kMenuGlyphOwnColors[nKind]);
    }
}

// ---- Style selection ----

CString CUIXVisualManager2007::MakeResourceID(int style)
{
    // The style value indexes this table directly, so its order must follow the style enumeration,
    // counted from 0. A new style needs an entry here and a wider range test below.
    static const LPCTSTR kPrefixes[] = {_T("BLUE_"), _T("BLACK_"), _T("AQUA_"), _T("SILVER_")};
    // A value outside the known styles gets no prefix and yields the bare common name.
    CString strName = style >= VS2007_Blue && style <= VS2007_Silver ? kPrefixes[style] : _T("");
    return strName + kStyleResourceName;
}

CString CUIXVisualManager2007::GetStyleTextResourceID() const
{
    // The name follows m_Style at the moment of the call, so the style has to be chosen before a
    // load begins.
    return MakeResourceID(m_Style);
}

CString CUIXVisualManager2007::GetStyleResourceID(LPCTSTR lpszBaseName)
{
    // The prefix comes from the style text's VERSION element. That element is read before those
    // that load images; otherwise they would be looked up under the previous prefix.
    return m_strStylePrefix + lpszBaseName;
}

BOOL CUIXVisualManager2007::SetStyle(Style style, LPCTSTR /*lpszPath*/)
{
    // The path is not used: the style is taken from resources.
    return SelectStyle<CUIXVisualManager2007>(RUNTIME_CLASS(CUIXVisualManager2007), m_Style, style);
}

void CUIXVisualManager2007::SetResourceHandle(HINSTANCE hinstRes)
{
    SelectResourceModule(RUNTIME_CLASS(CUIXVisualManager2007), hinstRes);
}

// After this no module is chosen, so the next BeginStyleLoad looks for the style's text in the
// current resource module.
void CUIXVisualManager2007::FreeStyleResources()
{
    m_hinstRes = NULL;
    m_Style = VS2007_Blue;
    m_strStylePrefix.Empty();
}

BOOL CUIXVisualManager2007::ReloadStyleAfterResume()
{
    Style style = m_Style;
    // The 2010 style is read before its resources are freed, so that it can be set again below.
    const CUIXVisualManager2010::Style style2010 = CUIXVisualManager2010::GetStyle();
    CUIXVisualManager2010::FreeStyleResources();
    // The manager class is fetched before the two SetStyle calls and set again after them, so the
    // manager that was in use ends up selected. Without one nothing is set again, and the result
    // is TRUE in both cases.
    if (CRuntimeClass* pClass = CUIXVisualManager::GetManagerClass()) {
        SetStyle(style);
        CUIXVisualManager2010::SetStyle(style2010);
        CUIXVisualManager::SetManagerClass(pClass);
    }
    return TRUE;
}

// ---- Loading ----

BOOL CUIXVisualManager2007::CanDrawImage() const
{
    // The gate for the styled look: it needs more than 256 colours, no high contrast, and a style
    // text that was parsed to the end. When it is FALSE, the colour methods at the end of this
    // source turn to the inherited answers.
    return g_uixGlobalData.bitsPerPixel > 8 && !IsHighContrastMode() && m_bLoaded;
}

// CleanStyle relies on this list to empty the renderers before a new load. One that is left out
// would keep the previous style's image when the new style does not name it. The parameter is a
// plain function pointer, so a lambda passed here cannot capture anything.
void CUIXVisualManager2007::ForEachRenderer(void (*pfn)(CUIXControlRenderer&))
{
    // The index has a different meaning per member: normal and small for the caption buttons,
    // enabled and disabled for the menu highlight, top and bottom for the scroll buttons.
    for (int i = 0; i < 2; i++) {
        pfn(m_ctrlCaptionBtnBack[i]);
        pfn(m_ctrlCaptionCloseBtnBack[i]);
        pfn(m_ctrlMenuHighlighted[i]);
        pfn(m_ctrlMenuScrollBtn[i]);
    }
    pfn(m_ctrlMenuItemBack);
    pfn(m_ctrlMenuItemShowAll);
    pfn(m_ctrlMenuButtonBorder);
    pfn(m_ctrlToolBarBtn);
    pfn(m_ctrlMenuBarBtn);
    for (CUIXControlRenderer* pRenderer :
         {&m_ctrlMainBorderCaption, &m_ctrlMainBorderAppCaption, &m_ctrlMainBorder, &m_ctrlMDIChildBorder,
          &m_ctrlDialogBorder, &m_ctrlPopupBorder, &m_ctrlPopupResizeBar, &m_ctrlStatusBarBack,
          &m_ctrlStatusBarBack_Ext, &m_ctrlComboBoxBtn, &m_ctrlTaskScrollBtn, &m_ctrlTab3D[0], &m_ctrlTab3D[1],
          &m_ctrlTabFlat[0], &m_ctrlTabFlat[1]})
        pfn(*pRenderer);
    // The first index is the orientation, 0 horizontal and 1 vertical, in the order that
    // ParseScrollBarRenderers fills them.
    for (int nOrientation = 0; nOrientation < 2; nOrientation++) {
        for (int i = 0; i < 2; i++) {
            pfn(m_ctrlScrollBar_Back[nOrientation][i]);
            pfn(m_ctrlScrollBar_Item[nOrientation][i]);
            pfn(m_ctrlScrollBar_ThumbBack[nOrientation][i]);
            pfn(m_ctrlScrollBar_ThumbIcon[nOrientation][i]);
        }
    }
}

// The counterpart of ForEachRenderer for the image strips. A new strip must be added here as well,
// or it survives a change of style.
void CUIXVisualManager2007::ForEachImageStrip(void (*pfn)(CUIXToolBarImages&))
{
    for (int i = 0; i < 2; i++) {
        pfn(m_imgCaptionClose[i]);
        pfn(m_imgCaptionRestore[i]);
        pfn(m_imgCaptionMaximize[i]);
        pfn(m_imgCaptionMinimize[i]);
        pfn(m_imgCaptionHelp[i]);
    }
    pfn(m_MenuItemMarkerC);
    pfn(m_MenuItemMarkerR);
    pfn(m_MenuItemPin);
    pfn(m_ToolBarGripper);
    pfn(m_ToolBarTear);
    for (CUIXToolBarImages* pStrip : {&m_PopupResizeBar_HV, &m_PopupResizeBar_HVT, &m_PopupResizeBar_V,
                                      &m_StatusBarPaneBorder, &m_StatusBarSizeBox})
        pfn(*pStrip);
}

// Glyph colours are to be changed through this method while a style loads: the bit it sets is what
// makes the destructor give that kind's own colour back.
void CUIXVisualManager2007::SetMenuGlyphColor(int nKind, COLORREF color)
{
    CUIXMenuGlyphs::SetGlyphColor(nKind, color);
    m_nGlyphKindsChanged |= 1u << nKind;
}

// Brings the manager back to an unstyled state: images, pens and brushes are released and colours
// return to a marker or a system-based value. Since a style text may omit elements, whatever is
// not reset here can show through from the style before.
void CUIXVisualManager2007::CleanStyle()
{
    UIX_GLOBAL_DATA& g = g_uixGlobalData;
    ForEachRenderer([](CUIXControlRenderer& r) { r.CleanUp(); });
    ForEachImageStrip([](CUIXToolBarImages& s) { s.Clear(); });
    ClearScrollBarCaches();
    appButtonFaceSize = CSize(0, 0);
    // Deleting leaves these objects without a handle. GetGridCaptionRowBrush and
    // GetDialogBackgroundBrush test for that and then use another brush, so a style that does not
    // give these colours does not get the old ones.
    for (CGdiObject* pObject : std::initializer_list<CGdiObject*>{
             &m_brMainClientArea, &m_AppCaptionFont, &m_penSeparator2, &m_brGroupBackground, &m_penBottomLineLight,
             &m_brRibbonBkgnd, &m_brDlgBackground, &barShadowBrush, &m_penTabFlatInner[0], &m_penTabFlatInner[1],
             &m_penTabFlatOuter[0], &m_penTabFlatOuter[1]})
        pObject->DeleteObject();

    const COLORREF kNone = (COLORREF)-1;
    for (COLORREF* pColor : EditAndComboColors())
        *pColor = kNone;
    // The texts within the two tab looks must return to -1, or SetTabTextFallbacks would take the
    // previous style's colours for given ones.
    m_clrTabTextActive = m_clrTabTextInactive = m_clrTabTextHighlighted = kNone;
    ResetTabStyle(m_Tab3D);
    ResetTabStyle(m_TabFlat);
    m_clrHeaderNormalText = m_clrHeaderHighlightedText = m_clrHeaderPressedText = kNone;
    m_clrAppCaptionActiveStart = m_clrAppCaptionActiveFinish = kNone;
    m_clrCaptionBarText = m_clrCaptionBarTextMessage = g.colorWindow;
    // Values no default of a section replaces get defined colours, not whatever the previous style left: the
    // system's caption colours, the bar texts, and the 3D button colours for the header.
    m_clrAppCaptionInactiveStart = m_clrAppCaptionInactiveFinish = g.colorInactiveCaption;
    m_clrAppCaptionActiveText = m_clrAppCaptionActiveTitleText = g.colorCaptionText;
    m_clrAppCaptionInactiveText = m_clrAppCaptionInactiveTitleText = g.colorInactiveCaptionText;
    m_clrStatusBarText = g.colorBarText;
    m_clrStatusBarTextDisabled = m_clrExtendedStatusBarTextDisabled = g.colorGrayText;
    m_clrTaskPaneGroupCaptionHighDark = m_clrTaskPaneGroupCaptionHighSpecDark = g.colorBarShadow;
    m_clrTaskPaneGroupCaptionHighLight = m_clrTaskPaneGroupCaptionHighSpecLight = g.colorBarLight;
    m_clrTaskPaneGroupCaptionText = m_clrTaskPaneGroupCaptionTextSpec = g.colorBarText;
    m_clrTaskPaneGroupCaptionTextHighlighted = m_clrTaskPaneGroupCaptionTextHighlightedSpec = g.colorHighlight;
    m_clrHeaderNormalStart = m_clrHeaderNormalFinish = g.colorButtonFace;
    m_clrHeaderHighlightedStart = m_clrHeaderHighlightedFinish = g.colorButtonHighlight;
    m_clrHeaderPressedStart = m_clrHeaderPressedFinish = m_clrHeaderNormalBorder = m_clrHeaderHighlightedBorder =
        g.colorButtonShadow;
    m_clrHeaderPressedBorder = g.colorDarkShadow;

    // These go back to "not given". GLOBALS sets the two dialog colours whenever it has content,
    // while the group text gets a colour only from the menu's own tag.
    m_clrDlgBackground = m_clrDlgButtonsArea = m_clrMenuGroupText = (COLORREF)-1;
    m_clrMenuText = m_clrMenuTextHighlighted = g.colorMenuText;
    m_clrMenuTextDisabled = g.colorGrayText;
    m_clrToolBarBtnText = m_clrToolBarBtnTextHighlighted = m_clrMenuBarBtnText = m_clrMenuBarBtnTextHighlighted =
        g.colorBarText;
    m_clrMenuBarBtnTextDisabled = g.colorGrayText;
    // Values no later default replaces get defined colours, not whatever the previous style left.
    m_clrToolBarTextDisabled = g.colorGrayText;
    m_clrRibbonCategoryTextNormal = m_clrRibbonButtonTextNormal = g.colorBarText;
    m_clrRibbonCategoryTextDisabled = m_clrRibbonButtonTextDisabled = g.colorGrayText;

    RecreatePen(m_penGridSeparator, g.colorBarShadow);
    // The flag and the parameters are reset together; the flag tells whether the style itself
    // supplied tooltip parameters.
    m_bToolTipParams = FALSE;
    m_ToolTipParams = UIX_TOOLTIP_PARAMS();
    windowActiveMap.RemoveAll();
    CleanRibbonToCalculator();
    m_pNcPaintWnd = NULL;
    // From here CanDrawImage answers FALSE until ParseStyleXML has succeeded, so a failed load
    // leaves the inherited look and not a half-filled style.
    m_bLoaded = FALSE;
}

// Prepares a load and tells whether one makes sense. Cleaning and the base class's colour update
// happen in both cases, so after FALSE the manager has the Office 2003 colours and no style.
BOOL CUIXVisualManager2007::BeginStyleLoad()
{
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    CleanStyle();
    // Comes after the cleaning and before the parsing: what the base class sets here is the
    // starting point that the style's tags then replace one by one.
    CUIXVisualManager2003::OnUpdateSystemColors();
    if (g.isWin9x || !g.isAlphaCapableOS || IsHighContrastMode() || g.bitsPerPixel <= 8)
        return FALSE;
    // The border width for styles that do not state one; BorderSize in the MENU element replaces
    // it.
    popupMenuBorderSize = 1;
    // With no style module chosen yet the load takes the current module when it holds the style's text (chosen
    // through SetStyle, the module would load the style once more from inside this load).
    if (m_hinstRes == NULL) {
        HINSTANCE hinst = AfxGetResourceHandle();
        // The module is taken only if it really holds the text for the chosen style. Otherwise
        // m_hinstRes stays NULL and the load runs with whatever module is current.
        if (::FindResource(hinst, GetStyleTextResourceID(), kStyleResourceType) != NULL)
            m_hinstRes = hinst;
    }
    return TRUE;
}

void CUIXVisualManager2007::OnUpdateSystemColors()
{
    // A FALSE here means that the display or system cannot show the style; the manager then stays
    // with the base class's colours.
    if (!BeginStyleLoad())
        return;
    LoadStyleText(GetStyleTextResourceID(), 20);
}

// TRUE means that the resource was found, not that the style was accepted: a text without STYLE or
// with a wrong version also returns TRUE. Whether the style can be drawn is told by m_bLoaded.
BOOL CUIXVisualManager2007::LoadStyleText(const CString& strResourceName, int nType)
{
    // Lives until the method returns, so the images named by the style are looked up in the same
    // module as its text.
    CStyleLoadScope scope(m_hinstRes);
    CUIXTagManager tm;
    if (!tm.LoadSourceResource(strResourceName, kStyleResourceType))
        return FALSE;
    // Set before parsing because a TYPE tag in the VERSION element may replace it.
    m_nType = nType;
    CString strStyle;
    if (tm.ExtractTagValue(_T("STYLE"), strStyle)) {
        // Narrows the parser to the inside of STYLE, so the element searches that follow do not
        // see the text around it.
        tm.SetSourceText(strStyle);
        m_bLoaded = ParseStyleXML(tm);
    }
    return TRUE;
}

// The order of the elements is part of the logic, since later ones take defaults from earlier
// ones: image names need the prefix from VERSION, edit and combo defaults use colours of GLOBALS,
// MENU and BARS, and tab texts fall back to the menu bar's. The order inside the style text does
// not decide this; each element is searched for by name.
BOOL CUIXVisualManager2007::ParseStyleXML(CUIXTagManager& tm)
{
    CString strItem;
    // A text without a VERSION element is accepted; one with a wrong or unreadable number stops
    // the load before a colour has been changed.
    if (tm.ExtractTagValue(_T("VERSION"), strItem) && !ParseStyleXMLVersion(strItem))
        return FALSE;
    if (tm.ExtractTagValue(_T("GLOBALS"), strItem))
        ParseStyleXMLGlobals(strItem);
    if (tm.ExtractTagValue(_T("MAINWND"), strItem))
        ParseStyleXMLMainWnd(strItem);
    if (tm.ExtractTagValue(_T("MENU"), strItem))
        ParseStyleXMLMenu(strItem);
    if (tm.ExtractTagValue(_T("BARS"), strItem))
        ParseStyleXMLBars(strItem);
    // ParseStyleXMLMenu leaves this marker when the style gives no colour for rarely used items.
    // The bar background can stand in only now, because BARS may just have changed it.
    if (m_clrMenuRarely == 0xFF000000)
        m_clrMenuRarely = m_clrBarBkgnd;
    RecreateSolidBrush(m_brMenuRarely, m_clrMenuRarely);

    // Must run after MENU and BARS, whose colours it copies, and before EDIT and COMBO, whose tags
    // replace the copies.
    SetEditAndComboDefaults();
    if (tm.ExtractTagValue(_T("EDIT"), strItem))
        ParseStyleXMLEdit(strItem);
    if (tm.ExtractTagValue(_T("COMBO"), strItem))
        ParseStyleXMLCombo(strItem);
    // Without TASK the pane is flat.
    m_clrTaskPaneGradientStart = m_clrTaskPaneGradientFinish = m_clrFrameGradientFinish;
    // The two gradient colours were made equal just before, so a TASK element that gives only one
    // of them still yields a gradient from or to the frame colour.
    if (tm.ExtractTagValue(_T("TASK"), strItem))
        ParseStyleXMLTask(strItem);
    if (tm.ExtractTagValue(_T("TABS"), strItem))
        ParseStyleXMLTabs(strItem);
    // Runs whether or not there was a TABS element, so the tab texts get colours in both cases.
    SetTabTextFallbacks();
    if (tm.ExtractTagValue(_T("HEADER"), strItem))
        ParseStyleXMLHeader(strItem);
    ParseStyleXMLRibbonToCalculator(tm);
    return TRUE;
}

// Gives the controls a look that matches the rest of the style: highlighted and pressed borders
// take the menu item border, the button faces take the toolbar, highlight and pressed gradients. A
// style without EDIT or COMBO is drawn with these values.
void CUIXVisualManager2007::SetEditAndComboDefaults()
{
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    m_clrEditBorder = m_clrComboBorder = m_clrComboBtnBorder = g.colorWindow;
    m_clrEditBorderDisabled = m_clrComboBorderDisabled = g.colorButtonShadow;
    m_clrEditBorderHighlighted = m_clrComboBorderHighlighted = m_clrComboBorderPressed = m_clrMenuItemBorder;
    m_clrComboBtnBorderHighlighted = m_clrComboBtnBorderPressed = m_clrMenuItemBorder;
    m_clrEditSelection = m_clrComboSelection = g.colorHighlight;
    m_clrComboBtnStart = m_clrToolBarGradientDark;
    m_clrComboBtnFinish = m_clrToolBarGradientLight;
    m_clrComboBtnStartDisabled = m_clrComboBtnFinishDisabled = g.colorButtonFace;
    m_clrComboBtnStartHighlighted = m_clrHighlightGradientDark;
    m_clrComboBtnFinishHighlighted = m_clrHighlightGradientLight;
    m_clrComboBtnStartPressed = m_clrHighlightDnGradientDark;
    m_clrComboBtnFinishPressed = m_clrHighlightDnGradientLight;
}

// Fills the tab texts that TABS did not give. If only the 3D look's inactive text is given, say as
// red, its highlighted text becomes red too and its active text takes the menu bar's highlighted
// colour. In the flat look the highlighted text follows the active one instead.
void CUIXVisualManager2007::SetTabTextFallbacks()
{
    // In this order: each highlighted text falls back to a text set just before it.
    auto fallBack = [](COLORREF& value, COLORREF fallback) {
        if (value == (COLORREF)-1)
            value = fallback;
    };
    fallBack(m_Tab3D.clrTextInactive, m_clrMenuBarBtnText);
    fallBack(m_Tab3D.clrTextActive, m_clrMenuBarBtnTextHighlighted);
    fallBack(m_Tab3D.clrTextHighlighted, m_Tab3D.clrTextInactive);
    fallBack(m_TabFlat.clrTextInactive, m_clrMenuBarBtnTextHighlighted);
    fallBack(m_TabFlat.clrTextActive, m_clrMenuBarBtnTextHighlighted);
    fallBack(m_TabFlat.clrTextHighlighted, m_TabFlat.clrTextActive);
}

BOOL CUIXVisualManager2007::ParseStyleXMLVersion(const CString& strItem)
{
    return ReadStyleVersion(strItem, kStyleVersion);
}

// Checks the number first and reads the type and prefix only after it matches, so a refused text
// leaves both untouched. The accepted version is a parameter, which keeps the reading apart from
// the choice of version.
BOOL CUIXVisualManager2007::ReadStyleVersion(const CString& strItem, int nAcceptedVersion)
{
    CUIXTagManager tm(strItem);
    int nVersion = 0;
    if (!tm.ReadIntTag(_T("NUMBER"), nVersion) || nVersion != nAcceptedVersion)
        return FALSE;
    // A one-digit type is brought to the two-digit scale: 1 becomes 10 and 2 becomes 20, while 20
    // stays. GetRibbonQATExtraOffset compares with 10 on that scale. Without the tag, the type set
    // by LoadStyleText remains.
    if (tm.ReadIntTag(_T("TYPE"), m_nType) && m_nType < 10)
        m_nType *= 10;
    CString strPrefix;
    if (tm.ExtractTagValue(_T("ID_PREFIX"), strPrefix)) {
        // The prefix is joined directly to resource names, so blanks around it in the text would
        // make the lookups miss. Without the tag the earlier prefix is kept.
        strPrefix.Trim();
        m_strStylePrefix = strPrefix;
    }
    return TRUE;
}

// Writes to the shared g_uixGlobalData as well as to members, so these colours also reach drawing
// code that does not ask the manager. Brushes are rebuilt next to their colours to keep the two in
// step.
BOOL CUIXVisualManager2007::ParseStyleXMLGlobals(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    UIX_GLOBAL_DATA& g = g_uixGlobalData;
    CUIXTagManager tm(strItem);
    tm.ReadColorTag(_T("BarText"), g.colorBarText);
    const BOOL bBarFace = tm.ReadColorTag(_T("BarFace"), g.colorBarFace);
    if (bBarFace) {
        RecreateSolidBrush(g.brushBarFace, g.colorBarFace);
        // The bar face serves as the shadow colour until MenuShadowColor, read further down,
        // replaces it.
        shadowColor = g.colorBarFace;
    }
    COLORREF clr = 0;
    // The active caption colour is first given to the inactive caption too, and InactiveCaption
    // may then set that one apart. Reading the tags the other way round would overwrite the
    // inactive colour.
    if (tm.ReadColorTag(_T("ActiveCaption"), clr)) {
        g.colorInactiveCaption = g.colorActiveCaption = clr;
        RecreateSolidBrush(g.brushActiveCaption, clr);
    }
    if (tm.ReadColorTag(_T("CaptionText"), clr))
        g.colorInactiveCaptionText = g.colorCaptionText = clr;
    tm.ReadColorTag(_T("InactiveCaption"), g.colorInactiveCaption);
    // Built without a condition because the colour may have come from either of the two tags.
    RecreateSolidBrush(g.brushInactiveCaption, g.colorInactiveCaption);
    ReadColorTags(tm, {{_T("InactiveCaptionText"), g.colorInactiveCaptionText}, {_T("BarShadow"), g.colorBarShadow},
                       {_T("BarDkShadow"), g.colorBarDarkShadow}, {_T("BarLight"), g.colorBarLight},
                       {_T("BarHilite"), g.colorBarHighlight}});
    if (tm.ReadColorTag(_T("FloatToolBarBorder"), clr))
        RecreateSolidBrush(m_brFloatToolBarBorder, clr);

    tm.ReadColorTag(_T("HighlightGradientDark"), m_clrHighlightGradientDark);
    tm.ReadColorTag(_T("HighlightGradientLight"), m_clrHighlightGradientLight);
    // Each missing pair is the one before it, turned round. With highlight dark A and light B and
    // nothing else given, pressed becomes dark B and light A, and checked becomes dark A and light
    // B. Each default must be set just before its own tag is read, as it builds on the values
    // already settled.
    m_clrHighlightDnGradientDark = m_clrHighlightGradientLight;
    tm.ReadColorTag(_T("HighlightDnGradientDark"), m_clrHighlightDnGradientDark);
    m_clrHighlightDnGradientLight = m_clrHighlightGradientDark;
    tm.ReadColorTag(_T("HighlightDnGradientLight"), m_clrHighlightDnGradientLight);
    m_clrHighlightCheckedGradientDark = m_clrHighlightDnGradientLight;
    tm.ReadColorTag(_T("HighlightCheckedGradientDark"), m_clrHighlightCheckedGradientDark);
    m_clrHighlightCheckedGradientLight = m_clrHighlightDnGradientDark;
    tm.ReadColorTag(_T("HighlightCheckedGradientLight"), m_clrHighlightCheckedGradientLight);
    tm.ReadColorTag(_T("PressedButtonBorder"), m_clrPressedButtonBorder);

    COLORREF clrHighlight = 0, clrHighlightText = 0;
    // The two colours are taken only as a pair, so a new background is not combined with a text
    // colour chosen for the old one.
    if (tm.ReadColorTag(_T("Highlight"), clrHighlight) && tm.ReadColorTag(_T("HighlightText"), clrHighlightText)) {
        g.colorHighlight = clrHighlight;
        g.colorHighlightText = clrHighlightText;
        RecreateSolidBrush(g.brushHighlight, clrHighlight);
    }
    tm.ReadColorTag(_T("MenuShadowColor"), shadowColor);

    // Uses BarLight, which has been read above, as the background when the style names none. The
    // buttons area does the same with the bar shadow colour.
    m_clrDlgBackground = g.colorBarLight;
    tm.ReadColorTag(_T("DlgBackColor"), m_clrDlgBackground);
    RecreateSolidBrush(m_brDlgBackground, m_clrDlgBackground);
    m_clrDlgButtonsArea = g.colorBarShadow;
    tm.ReadColorTag(_T("DlgButtonsAreaColor"), m_clrDlgButtonsArea);
    RecreateSolidBrush(barShadowBrush, m_clrDlgButtonsArea);

    m_bToolTipParams = tm.ReadToolTipParamsTag(_T("TOOLTIP"), m_ToolTipParams);
    RecreateSolidBrush(m_brControlFill, g.colorBarLight);
    return TRUE;
}

// Reads the frame's look. The caption's colours, borders and buttons sit in an element of their
// own, while the window borders and the client area are read directly from this one.
BOOL CUIXVisualManager2007::ParseStyleXMLMainWnd(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CUIXTagManager tm(strItem);
    CString strCaption;
    if (tm.ExtractTagValue(_T("CAPTION"), strCaption)) {
        CUIXTagManager tmCaption(strCaption);
        NONCLIENTMETRICS ncm;
        if (g_uixGlobalData.GetNonClientMetrics(&ncm)) {
            // Creating a font attaches a new handle, so the object has to be empty first. The font
            // is the system's caption font and not one from the style.
            m_AppCaptionFont.DeleteObject();
            m_AppCaptionFont.CreateFontIndirect(&ncm.lfCaptionFont);
        }
        ReadColorTags(tmCaption, {{_T("ActiveStart"), m_clrAppCaptionActiveStart},
                                  {_T("ActiveFinish"), m_clrAppCaptionActiveFinish},
                                  {_T("InactiveStart"), m_clrAppCaptionInactiveStart},
                                  {_T("InactiveFinish"), m_clrAppCaptionInactiveFinish},
                                  {_T("ActiveText"), m_clrAppCaptionActiveText},
                                  {_T("InactiveText"), m_clrAppCaptionInactiveText},
                                  {_T("ActiveTitleText"), m_clrAppCaptionActiveTitleText},
                                  {_T("InactiveTitleText"), m_clrAppCaptionInactiveTitleText}});
        tmCaption.ReadBoolTag(_T("TextCenter"), m_bNcTextCenter);
        tmCaption.ReadControlRendererTag(_T("BORDER"), m_ctrlMainBorderCaption,
                                         GetStyleResourceID(_T("MAINBRD_CAPTION")));
        // Without an application caption band of its own, the caption band draws there too.
        if (!tmCaption.ReadControlRendererTag(_T("APP_BORDER"), m_ctrlMainBorderAppCaption,
                                              GetStyleResourceID(_T("MAINBRD_APPCAPTION"))))
            m_ctrlMainBorderCaption.CopyTo(m_ctrlMainBorderAppCaption);
        // The system's button sizes apply unless the style fixes its own with ConstSize; index 0
        // is the normal caption and 1 the small one.
        m_szNcBtnSize[0] = CSize(::GetSystemMetrics(SM_CXSIZE), ::GetSystemMetrics(SM_CYSIZE));
        m_szNcBtnSize[1] = CSize(::GetSystemMetrics(SM_CXSMSIZE), ::GetSystemMetrics(SM_CYSMSIZE));

        CString strButtons;
        if (tmCaption.ExtractTagValue(_T("BUTTONS"), strButtons)) {
            CUIXTagManager tmButtons(strButtons);
            const LPCTSTR kKinds[2] = {_T("NORMAL"), _T("SMALL")};
            const LPCTSTR kSuffixes[2] = {_T(""), _T("_S")};
            for (int i = 0; i < 2; i++) {
                CString strKind;
                // A kind that is missing keeps the system's button size and has no strips or
                // backgrounds, since those were emptied by CleanStyle.
                if (!tmButtons.ExtractTagValue(kKinds[i], strKind))
                    continue;
                CUIXTagManager tmKind(strKind);
                tmKind.ReadSizeTag(_T("ConstSize"), m_szNcBtnSize[i]);
                CSize sizeIcon(0, 0);
                // The strips cannot be cut into images without an icon size, so without the tag
                // none are loaded for this kind.
                if (tmKind.ReadSizeTag(_T("IconSize"), sizeIcon))
                    LoadCaptionButtonStrips(i, sizeIcon, kSuffixes[i]);
                // What is left of the element is the geometry of both button backgrounds.
                const CString strBack = tmKind.GetSourceText();
                // Both backgrounds are built from the same geometry and differ in their image
                // alone. Their names carry no suffix, so normal and small captions share the
                // images, unlike the icon strips.
                CUIXTagManager::ParseControlRenderer(strBack, m_ctrlCaptionBtnBack[i],
                                                     GetStyleResourceID(_T("SYS_BTN_BACK")));
                CUIXTagManager::ParseControlRenderer(strBack, m_ctrlCaptionCloseBtnBack[i],
                                                     GetStyleResourceID(_T("SYS_BTN_CLOSE_BACK")));
            }
        }
    }
    tm.ReadControlRendererTag(_T("BORDER"), m_ctrlMainBorder, GetStyleResourceID(_T("MAINBRD")));
    tm.ReadControlRendererTag(_T("BORDER_MDICHILD"), m_ctrlMDIChildBorder, GetStyleResourceID(_T("MDICHILDBRD")));
    tm.ReadControlRendererTag(_T("BORDER_DIALOG"), m_ctrlDialogBorder, GetStyleResourceID(_T("DIALOGBRD")));
    COLORREF clr = 0;
    // Without the tag there is no such brush, because CleanStyle deleted the previous one.
    if (tm.ReadColorTag(_T("MainClientArea"), clr))
        RecreateSolidBrush(m_brMainClientArea, clr);
    return TRUE;
}

// Loads the five button icon strips for one caption kind. For index 1 and suffix _S the close
// button's image is the style prefix followed by SYS_BTN_CLOSE_S. Each strip is emptied and given
// its image size before its picture is loaded.
void CUIXVisualManager2007::LoadCaptionButtonStrips(int nIndex, CSize sizeIcon, LPCTSTR lpszSuffix)
{
    const struct {
        CUIXToolBarImages* strips;
        LPCTSTR name;
    } kinds[] = {{m_imgCaptionClose, _T("SYS_BTN_CLOSE")},
                 {m_imgCaptionRestore, _T("SYS_BTN_RESTORE")},
                 {m_imgCaptionMaximize, _T("SYS_BTN_MAXIMIZE")},
                 {m_imgCaptionMinimize, _T("SYS_BTN_MINIMIZE")},
                 {m_imgCaptionHelp, _T("SYS_BTN_HELP")}};
    for (const auto& k : kinds) {
        CUIXToolBarImages& strip = k.strips[nIndex];
        strip.Clear();
        strip.checkPremultiplied = TRUE;
        strip.SetImageSize(sizeIcon);
        strip.LoadFromResource(GetStyleResourceID(CString(k.name) + lpszSuffix));
    }
}

BOOL CUIXVisualManager2007::ParseStyleXMLMenu(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CUIXTagManager tm(strItem);
    if (tm.ReadColorTag(_T("Light"), m_clrMenuLight))
        RecreateSolidBrush(m_brMenuLight, m_clrMenuLight);
    // Marks the colour as not given. It cannot get its fallback here, because the bar background
    // is not read until BARS; ParseStyleXML settles it after that.
    m_clrMenuRarely = 0xFF000000;
    tm.ReadColorTag(_T("Rarely"), m_clrMenuRarely);
    tm.ReadColorTag(_T("Border"), m_clrMenuBorder);
    COLORREF clr = 0;
    // The scratch colour is not needed afterwards; an absent tag leaves the corresponding pen as
    // it was.
    ReadPenColor(tm, _T("Separator1"), m_penSeparator, clr);
    ReadPenColor(tm, _T("Separator2"), m_penSeparator2, clr);
    if (tm.ReadColorTag(_T("GroupBackground"), clr))
        RecreateSolidBrush(m_brGroupBackground, clr);
    tm.ReadColorTag(_T("GroupText"), m_clrMenuGroupText);
    // Besides making the pen, the colour is kept in a member: it later becomes the default for
    // highlighted and pressed edit and combo borders and for the frame of tab buttons.
    ReadPenColor(tm, _T("ItemBorder"), m_penMenuItemBorder, m_clrMenuItemBorder);
    tm.ReadIntTag(_T("BorderSize"), popupMenuBorderSize);

    tm.ReadControlRendererTag(_T("ItemBack"), m_ctrlMenuItemBack, GetStyleResourceID(_T("MENU_ITEM_BACK")));
    tm.ReadToolBarImagesTag(_T("ItemCheck"), m_MenuItemMarkerC, GetStyleResourceID(_T("MENU_ITEM_MARKER_C")));
    tm.ReadToolBarImagesTag(_T("ItemRadio"), m_MenuItemMarkerR, GetStyleResourceID(_T("MENU_ITEM_MARKER_R")));
    tm.ReadToolBarImagesTag(_T("ItemPin"), m_MenuItemPin, GetStyleResourceID(_T("MENU_ITEM_PIN")));
    tm.ReadControlRendererTag(_T("ItemShowAll"), m_ctrlMenuItemShowAll, GetStyleResourceID(_T("MENU_ITEM_SHOWALL")));
    tm.ReadControlRendererTag(_T("Highlighted"), m_ctrlMenuHighlighted[0], GetStyleResourceID(_T("MENU_BTN")));
    tm.ReadControlRendererTag(_T("HighlightedDisabled"), m_ctrlMenuHighlighted[1],
                              GetStyleResourceID(_T("MENU_BTN_DISABLED")));
    tm.ReadControlRendererTag(_T("ButtonBorder"), m_ctrlMenuButtonBorder,
                              GetStyleResourceID(_T("MENU_BTN_V_SEPARATOR")));
    tm.ReadControlRendererTag(_T("ScrollBtn_T"), m_ctrlMenuScrollBtn[0], GetStyleResourceID(_T("MENU_BTN_SCROLL_T")));
    tm.ReadControlRendererTag(_T("ScrollBtn_B"), m_ctrlMenuScrollBtn[1], GetStyleResourceID(_T("MENU_BTN_SCROLL_B")));
    ReadColorTags(tm, {{_T("TextNormal"), m_clrMenuText}, {_T("TextHighlighted"), m_clrMenuTextHighlighted},
                       {_T("TextDisabled"), m_clrMenuTextDisabled}});

    // Menu glyphs take the menu text colour unless the style says otherwise, which is why the text
    // colours are read first.
    COLORREF c = m_clrMenuText;
    CString strColors;
    if (tm.ExtractTagValue(_T("COLORS"), strColors)) {
        CUIXTagManager tmColors(strColors);
        tmColors.ReadColorTag(_T("Black"), c);
        SetMenuGlyphColor(UIX_GLYPH_BLACK, c);
        // The variable still holds the first black, so a style that gives only Black uses it for
        // both black kinds.
        tmColors.ReadColorTag(_T("Black2"), c);
        SetMenuGlyphColor(kMenuGlyphKinds - 1, c);
        const struct {
            LPCTSTR name;
            int kind;
        } kinds[] = {{_T("Gray"), UIX_GLYPH_GRAY}, {_T("LtGray"), UIX_GLYPH_LIGHTGRAY}, {_T("White"), UIX_GLYPH_WHITE},
                     {_T("DkGray"), UIX_GLYPH_DARKGRAY}};
        for (const auto& k : kinds) {
            // The remaining kinds have no fallback. Without a tag the glyph colour is not touched
            // and no bit is set for it.
            if (tmColors.ReadColorTag(k.name, c))
                SetMenuGlyphColor(k.kind, c);
        }
    } else {
        // The short form of the colours: one tag serves both black kinds, and the other kinds stay
        // as they are.
        tm.ReadColorTag(_T("ImagesColor"), c);
        SetMenuGlyphColor(UIX_GLYPH_BLACK, c);
        SetMenuGlyphColor(kMenuGlyphKinds - 1, c);
    }
    return TRUE;
}

// The groups build on each other: TOOLBAR starts from the gradient of DEFAULT, MENUBAR from the
// toolbar's colours and STATUSBAR from the menu bar's texts. They must be read in this order. The
// defaults of a group are set inside its block, so a missing group skips them too.
BOOL CUIXVisualManager2007::ParseStyleXMLBars(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    UIX_GLOBAL_DATA& g = g_uixGlobalData;
    CUIXTagManager tm(strItem);
    CString strGroup;
    if (tm.ExtractTagValue(_T("DEFAULT"), strGroup)) {
        CUIXTagManager tmGroup(strGroup);
        if (tmGroup.ReadColorTag(_T("Bkgnd"), m_clrBarBkgnd)) {
            RecreateSolidBrush(m_brBarBkgnd, m_clrBarBkgnd);
            RecreateSolidBrush(m_brMenuJoint, m_clrBarBkgnd);
        }
        tmGroup.ReadColorTag(_T("GradientLight"), m_clrFrameGradientFinish);
        // The light colour is copied to the start first, so a style that gives only GradientLight
        // gets an even colour.
        m_clrFrameGradientStart = m_clrFrameGradientFinish;
        tmGroup.ReadColorTag(_T("GradientDark"), m_clrFrameGradientStart);
    }
    if (tm.ExtractTagValue(_T("TOOLBAR"), strGroup)) {
        CUIXTagManager tmGroup(strGroup);
        m_clrToolBarGradientLight = m_clrFrameGradientFinish;
        m_clrToolBarGradientDark = m_clrFrameGradientStart;
        // Mixed before the toolbar's own gradient tags are read, so at this point it is the blend
        // of the frame gradient's two colours.
        m_clrImageHighlightBlend =
            CUIXDrawManager::BlendColorsWeighted(m_clrToolBarGradientDark, m_clrToolBarGradientLight, 1.0, 1, 1);
        tmGroup.ReadColorTag(_T("GradientLight"), m_clrToolBarGradientLight);
        tmGroup.ReadColorTag(_T("GradientDark"), m_clrToolBarGradientDark);
        // The vertical gradient repeats the horizontal one as just read, until its own tags
        // replace it.
        m_clrToolBarGradientVertLight = m_clrToolBarGradientLight;
        m_clrToolBarGradientVertDark = m_clrToolBarGradientDark;
        ReadColorTags(tmGroup, {{_T("GradientVertLight"), m_clrToolBarGradientVertLight},
                                {_T("GradientVertDark"), m_clrToolBarGradientVertDark},
                                {_T("CustomizeButtonGradientLight"), m_clrCustomizeButtonGradientLight},
                                {_T("CustomizeButtonGradientDark"), m_clrCustomizeButtonGradientDark}});
        tmGroup.ReadToolBarImagesTag(_T("GRIPPER"), m_ToolBarGripper, GetStyleResourceID(_T("GRIPPER")));
        tmGroup.ReadToolBarImagesTag(_T("TEAR"), m_ToolBarTear, GetStyleResourceID(_T("TEAR")));
        tmGroup.ReadControlRendererTag(_T("BUTTON"), m_ctrlToolBarBtn, GetStyleResourceID(_T("TB_BTN")));
        // Starts from the bar text colour that GLOBALS may have changed. The disabled colour has
        // no such step here and keeps the grey from CleanStyle if its tag is missing.
        m_clrToolBarBtnText = m_clrToolBarBtnTextHighlighted = g.colorBarText;
        ReadColorTags(tmGroup, {{_T("TextNormal"), m_clrToolBarBtnText},
                                {_T("TextHighlighted"), m_clrToolBarBtnTextHighlighted},
                                {_T("TextDisabled"), m_clrToolBarTextDisabled}});
        ReadPenColor(tmGroup, _T("BottomLineColor"), m_penBottomLine, m_clrToolBarBottomLine);
        // Made even without a BottomLineColor tag; it is then derived from the line colour already
        // in the member.
        RecreatePen(m_penBottomLineLight,
                    CUIXDrawManager::BlendColors(m_clrToolBarBottomLine, RGB(255, 255, 255), 95));
        RecreatePen(m_penSeparatorLight, RGB(255, 255, 255));
    }
    if (tm.ExtractTagValue(_T("MENUBAR"), strGroup)) {
        // The menu bar's gradient has members of its own: the toolbar's vertical gradient stays the style's.
        CUIXTagManager tmGroup(strGroup);
        m_clrMenuBarGradientLight = m_clrToolBarGradientLight;
        m_clrMenuBarGradientDark = m_clrToolBarGradientDark;
        tmGroup.ReadColorTag(_T("GradientLight"), m_clrMenuBarGradientLight);
        tmGroup.ReadColorTag(_T("GradientDark"), m_clrMenuBarGradientDark);
        m_clrMenuBarGradientVertLight = m_clrMenuBarGradientLight;
        m_clrMenuBarGradientVertDark = m_clrMenuBarGradientDark;
        tmGroup.ReadColorTag(_T("GradientVertLight"), m_clrMenuBarGradientVertLight);
        tmGroup.ReadColorTag(_T("GradientVertDark"), m_clrMenuBarGradientVertDark);
        // The texts follow the toolbar's, including the disabled one, so a style can give text
        // colours once for both bars.
        m_clrMenuBarBtnText = m_clrToolBarBtnText;
        m_clrMenuBarBtnTextHighlighted = m_clrToolBarBtnTextHighlighted;
        m_clrMenuBarBtnTextDisabled = m_clrToolBarTextDisabled;
        ReadColorTags(tmGroup, {{_T("TextNormal"), m_clrMenuBarBtnText},
                                {_T("TextHighlighted"), m_clrMenuBarBtnTextHighlighted},
                                {_T("TextDisabled"), m_clrMenuBarBtnTextDisabled}});
        tmGroup.ReadControlRendererTag(_T("BUTTON"), m_ctrlMenuBarBtn, GetStyleResourceID(_T("MB_BTN")));
    }
    if (tm.ExtractTagValue(_T("POPUPBAR"), strGroup)) {
        CUIXTagManager tmGroup(strGroup);
        tmGroup.ReadControlRendererTag(_T("BORDER"), m_ctrlPopupBorder, GetStyleResourceID(_T("POPMENU_BRD")));
        CString strResize;
        // The parts of the resize bar are nested one level deeper and use a parser of their own;
        // without this element their strips stay empty.
        if (tmGroup.ExtractTagValue(_T("RESIZEBAR"), strResize)) {
            CUIXTagManager tmResize(strResize);
            tmResize.ReadControlRendererTag(_T("BACK"), m_ctrlPopupResizeBar, GetStyleResourceID(_T("POPMENU_RSB")));
            tmResize.ReadToolBarImagesTag(_T("ICON_HV"), m_PopupResizeBar_HV,
                                          GetStyleResourceID(_T("POPMENU_RSB_ICON_HV")));
            tmResize.ReadToolBarImagesTag(_T("ICON_HVT"), m_PopupResizeBar_HVT,
                                          GetStyleResourceID(_T("POPMENU_RSB_ICON_HVT")));
            tmResize.ReadToolBarImagesTag(_T("ICON_V"), m_PopupResizeBar_V,
                                          GetStyleResourceID(_T("POPMENU_RSB_ICON_V")));
        }
    }
    if (tm.ExtractTagValue(_T("STATUSBAR"), strGroup)) {
        CUIXTagManager tmGroup(strGroup);
        tmGroup.ReadControlRendererTag(_T("BACK"), m_ctrlStatusBarBack, GetStyleResourceID(_T("SB_BACK")));
        tmGroup.ReadControlRendererTag(_T("BACK_EXT"), m_ctrlStatusBarBack_Ext, GetStyleResourceID(_T("SB_BACK_EXT")));
        tmGroup.ReadToolBarImagesTag(_T("PANEBORDER"), m_StatusBarPaneBorder, GetStyleResourceID(_T("SB_PANEBRD")));
        tmGroup.ReadToolBarImagesTag(_T("SIZEBOX"), m_StatusBarSizeBox, GetStyleResourceID(_T("SB_SIZEBOX")));
        // The extended pane's disabled text starts from the menu bar's disabled colour as well,
        // and not from a TextDisabled given for the status bar.
        m_clrStatusBarText = m_clrMenuBarBtnText;
        m_clrStatusBarTextDisabled = m_clrExtendedStatusBarTextDisabled = m_clrMenuBarBtnTextDisabled;
        ReadColorTags(tmGroup, {{_T("TextNormal"), m_clrStatusBarText},
                                {_T("TextDisabled"), m_clrStatusBarTextDisabled},
                                {_T("TextExtendedDisabled"), m_clrExtendedStatusBarTextDisabled}});
    }
    if (tm.ExtractTagValue(_T("CAPTIONBAR"), strGroup)) {
        CUIXTagManager tmGroup(strGroup);
        ReadColorTags(tmGroup, {{_T("GradientLight"), m_clrCaptionBarGradientLight},
                                {_T("GradientDark"), m_clrCaptionBarGradientDark},
                                {_T("TextNormal"), m_clrCaptionBarText}});
        // Copied after TextNormal has been read, so the message text matches the bar's text unless
        // it has a tag of its own.
        m_clrCaptionBarTextMessage = m_clrCaptionBarText;
        tmGroup.ReadColorTag(_T("TextMessage"), m_clrCaptionBarTextMessage);
    }
    if (tm.ExtractTagValue(_T("SCROLLBAR"), strGroup))
        ParseScrollBarRenderers(strGroup);
    return TRUE;
}

// Builds both the element name and the image name from the loop indexes. For the vertical bar with
// i 1, the element THUMB_BACK_2 takes the image SB_V_THUMB_BACK_2 after the style prefix.
void CUIXVisualManager2007::ParseScrollBarRenderers(const CString& strItem)
{
    CUIXTagManager tm(strItem);
    const LPCTSTR kOrientations[2] = {_T("HORZ"), _T("VERT")};
    const LPCTSTR kLetters[2] = {_T("H"), _T("V")};
    for (int nOrientation = 0; nOrientation < 2; nOrientation++) {
        CString strOrientation;
        if (!tm.ExtractTagValue(kOrientations[nOrientation], strOrientation))
            continue;
        CUIXTagManager tmOrientation(strOrientation);
        for (int i = 0; i < 2; i++) {
            // The table holds references to the renderers of this orientation and index, so it has
            // to be built anew in each pass.
            const struct {
                LPCTSTR element;
                CUIXControlRenderer& renderer;
            } parts[] = {{_T("BACK_"), m_ctrlScrollBar_Back[nOrientation][i]},
                         {_T("ITEM_"), m_ctrlScrollBar_Item[nOrientation][i]},
                         {_T("THUMB_BACK_"), m_ctrlScrollBar_ThumbBack[nOrientation][i]},
                         {_T("THUMB_ICON_"), m_ctrlScrollBar_ThumbIcon[nOrientation][i]}};
            for (const auto& part : parts) {
                CString strElement;
                strElement.Format(_T("%s%d"), part.element, i + 1);
                tmOrientation.ReadControlRendererTag(
                    strElement, part.renderer,
                    GetStyleResourceID(CString(_T("SB_")) + kLetters[nOrientation] + _T("_") + strElement));
            }
        }
    }
}

// Replaces only the colours that are given; the others keep what SetEditAndComboDefaults has set
// just before.
BOOL CUIXVisualManager2007::ParseStyleXMLEdit(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CUIXTagManager tm(strItem);
    ReadColorTags(tm, {{_T("BorderNormal"), m_clrEditBorder}, {_T("BorderHighlighted"), m_clrEditBorderHighlighted},
                       {_T("BorderDisabled"), m_clrEditBorderDisabled}, {_T("Selection"), m_clrEditSelection}});
    return TRUE;
}

BOOL CUIXVisualManager2007::ParseStyleXMLCombo(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CUIXTagManager tm(strItem);
    ReadColorTags(tm, {{_T("BorderNormal"), m_clrComboBorder}, {_T("BorderHighlighted"), m_clrComboBorderHighlighted},
                       {_T("BorderDisabled"), m_clrComboBorderDisabled}});
    // The pressed border follows the highlighted one as read here, which replaces the earlier
    // default. A style that gives only BorderHighlighted thus gets the same border when pressed.
    m_clrComboBorderPressed = m_clrComboBorderHighlighted;
    tm.ReadColorTag(_T("BorderPressed"), m_clrComboBorderPressed);
    tm.ReadColorTag(_T("Selection"), m_clrComboSelection);

    CString strButton;
    if (tm.ExtractTagValue(_T("BUTTON"), strButton)) {
        CUIXTagManager tmButton(strButton);
        ReadColorTags(tmButton, {{_T("GradientStartNormal"), m_clrComboBtnStart},
                                 {_T("GradientFinishNormal"), m_clrComboBtnFinish},
                                 {_T("BtnBorderNormal"), m_clrComboBtnBorder}});
        // A button face image draws every state: the state colours are read only without one.
        if (!tmButton.ReadControlRendererTag(_T("IMAGE"), m_ctrlComboBoxBtn, GetStyleResourceID(_T("COMBOBOX_BTN")))) {
            ReadColorTags(tmButton, {{_T("GradientStartHighlighted"), m_clrComboBtnStartHighlighted},
                                     {_T("GradientFinishHighlighted"), m_clrComboBtnFinishHighlighted},
                                     {_T("GradientStartDisabled"), m_clrComboBtnStartDisabled},
                                     {_T("GradientFinishDisabled"), m_clrComboBtnFinishDisabled},
                                     {_T("GradientStartPressed"), m_clrComboBtnStartPressed},
                                     {_T("GradientFinishPressed"), m_clrComboBtnFinishPressed},
                                     {_T("BtnBorderHighlighted"), m_clrComboBtnBorderHighlighted},
                                     {_T("BtnBorderDisabled"), m_clrComboBtnBorderDisabled}});
            // Has to come after the highlighted border is read, for the same reason as the pressed
            // border of the box itself.
            m_clrComboBtnBorderPressed = m_clrComboBtnBorderHighlighted;
            tmButton.ReadColorTag(_T("BtnBorderPressed"), m_clrComboBtnBorderPressed);
        }
    }
    return TRUE;
}

BOOL CUIXVisualManager2007::ParseStyleXMLTask(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CUIXTagManager tm(strItem);
    // The dark colour is the gradient's start and the light one its finish; each missing one keeps
    // the frame gradient colour set by ParseStyleXML.
    tm.ReadColorTag(_T("GradientDark"), m_clrTaskPaneGradientStart);
    tm.ReadColorTag(_T("GradientLight"), m_clrTaskPaneGradientFinish);

    CString strGroup;
    if (tm.ExtractTagValue(_T("GROUP"), strGroup)) {
        CUIXTagManager tmGroup(strGroup);
        // Normal and special groups have the same structure, so a table of references lets one
        // loop fill both sets of members. In the area colours the dark one goes to the start for
        // NORMAL but to the finish for SPECIAL, so the two rows are not to be lined up by
        // position.
        const struct {
            LPCTSTR name;
            COLORREF &captionDark, &captionLight, &highDark, &highLight, &text, &textHighlighted, &areaDark,
                &areaLight;
        } kinds[] = {{_T("NORMAL"), m_clrTaskGroupCaptionStart, m_clrTaskGroupCaptionFinish,
                      m_clrTaskPaneGroupCaptionHighDark, m_clrTaskPaneGroupCaptionHighLight,
                      m_clrTaskPaneGroupCaptionText, m_clrTaskPaneGroupCaptionTextHighlighted, m_clrTaskSeparatorStart,
                      m_clrTaskSeparatorFinish},
                     {_T("SPECIAL"), m_clrTaskSpecialGroupCaptionStart, m_clrTaskSpecialGroupCaptionFinish,
                      m_clrTaskPaneGroupCaptionHighSpecDark, m_clrTaskPaneGroupCaptionHighSpecLight,
                      m_clrTaskPaneGroupCaptionTextSpec, m_clrTaskPaneGroupCaptionTextHighlightedSpec,
                      m_clrTaskSpecialGroupAreaFinish, m_clrTaskSpecialGroupAreaStart}};
        for (const auto& k : kinds) {
            CString strKind;
            // A group kind that the style leaves out keeps its current colours, which CleanStyle
            // has set for the highlighted captions and the texts.
            if (!tmGroup.ExtractTagValue(k.name, strKind))
                continue;
            CUIXTagManager tmKind(strKind);
            CString strPart;
            if (tmKind.ExtractTagValue(_T("CAPTION"), strPart)) {
                CUIXTagManager tmCaption(strPart);
                ReadColorTags(tmCaption, {{_T("DarkNormal"), k.captionDark}, {_T("LightNormal"), k.captionLight},
                                          {_T("DarkHighlighted"), k.highDark}, {_T("LightHighlighted"), k.highLight},
                                          {_T("TextNormal"), k.text}, {_T("TextHighlighted"), k.textHighlighted}});
            }
            if (tmKind.ExtractTagValue(_T("AREA"), strPart)) {
                CUIXTagManager tmArea(strPart);
                tmArea.ReadColorTag(_T("DarkNormal"), k.areaDark);
                tmArea.ReadColorTag(_T("LightNormal"), k.areaLight);
            }
        }
        ReadPenColor(tmGroup, _T("BORDER"), m_penTaskGroupBorder, m_clrTaskGroupBorder);
    }
    tm.ReadControlRendererTag(_T("SCROLL_BUTTON"), m_ctrlTaskScrollBtn, GetStyleResourceID(_T("TASKPANE_SCROLL_BTN")));
    return TRUE;
}

// Reads three general text colours, then the 3D and the flat look through ParseTabLook. The texts
// inside the two looks are separate members, and SetTabTextFallbacks does not draw on the general
// ones.
BOOL CUIXVisualManager2007::ParseStyleXMLTabs(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CUIXTagManager tm(strItem);
    ReadColorTags(tm, {{_T("TextColorActive"), m_clrTabTextActive}, {_T("TextColorInactive"), m_clrTabTextInactive},
                       {_T("TextColorHighlighted"), m_clrTabTextHighlighted}});
    CString strLook;
    if (tm.ExtractTagValue(_T("3D"), strLook)) {
        CUIXTagManager tmLook(strLook);
        // NULL gives an empty function object, which ParseTabLook recognises: the 3D look has no
        // border pens to read.
        ParseTabLook(tmLook, m_Tab3D, m_ctrlTab3D, _T("TAB_3D"), NULL);
    }
    if (tm.ExtractTagValue(_T("FLAT"), strLook)) {
        CUIXTagManager tmLook(strLook);
        // The reader runs within the ParseTabLook call and is not kept, so capturing this is
        // enough. In the pen arrays index 0 is the normal tab and 1 the active one.
        ParseTabLook(tmLook, m_TabFlat, m_ctrlTabFlat, _T("TAB_FLAT"), [this](CUIXTagManager& tmFlat) {
            COLORREF clr = 0;
            ReadPenColor(tmFlat, _T("BorderInnerNormal"), m_penTabFlatInner[0], clr);
            ReadPenColor(tmFlat, _T("BorderInnerActive"), m_penTabFlatInner[1], clr);
            ReadPenColor(tmFlat, _T("BorderOuterNormal"), m_penTabFlatOuter[0], clr);
            ReadPenColor(tmFlat, _T("BorderOuterActive"), m_penTabFlatOuter[1], clr);
        });
    }
    return TRUE;
}

// The shared reader of both tab looks; what differs is passed in: the members to fill, the image
// name and an optional reader for border pens. Absent line and face colours keep the marker from
// ResetTabStyle, and absent texts stay at -1 for SetTabTextFallbacks.
void CUIXVisualManager2007::ParseTabLook(CUIXTagManager& tm, TabStyle& style, CUIXControlRenderer (&renderers)[2],
                                         LPCTSTR lpszImage, const std::function<void(CUIXTagManager&)>& readBorders)
{
    CString strButton;
    if (tm.ExtractTagValue(_T("BUTTON"), strButton)) {
        // The image name is supplied here and the rectangles start out empty, to be filled from
        // the BUTTON element. If that cannot be parsed, neither renderer is created.
        CUIXControlRendererParams params(GetStyleResourceID(lpszImage), CRect(0, 0, 0, 0), CRect(0, 0, 0, 0));
        // One image set draws the tabs on both edges: below the pane upright, above it flipped.
        if (CUIXTagManager::ParseControlRendererParams(strButton, params)) {
            renderers[0].Create(params, FALSE);
            renderers[1].Create(params, TRUE);
        }
    }
    ReadColorTags(tm, {{_T("Face"), style.clrFace}, {_T("Black"), style.clrBlack}, {_T("Dark"), style.clrDark},
                       {_T("DarkShadow"), style.clrDarkShadow}, {_T("Light"), style.clrLight},
                       {_T("Highlight"), style.clrHighlight}});
    if (readBorders)
        readBorders(tm);
    ReadColorTags(tm, {{_T("TextActive"), style.clrTextActive}, {_T("TextInactive"), style.clrTextInactive},
                       {_T("TextHighlighted"), style.clrTextHighlighted}});
}

// Header colours not given here keep the 3D button colours set by CleanStyle, and missing texts
// stay at -1.
BOOL CUIXVisualManager2007::ParseStyleXMLHeader(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CUIXTagManager tm(strItem);
    ReadColorTags(tm, {{_T("NormalStart"), m_clrHeaderNormalStart}, {_T("NormalFinish"), m_clrHeaderNormalFinish},
                       {_T("NormalBorder"), m_clrHeaderNormalBorder}, {_T("TextNormal"), m_clrHeaderNormalText},
                       {_T("HighlightedStart"), m_clrHeaderHighlightedStart},
                       {_T("HighlightedFinish"), m_clrHeaderHighlightedFinish},
                       {_T("HighlightedBorder"), m_clrHeaderHighlightedBorder},
                       {_T("TextHighlighted"), m_clrHeaderHighlightedText},
                       {_T("PressedStart"), m_clrHeaderPressedStart}, {_T("PressedFinish"), m_clrHeaderPressedFinish},
                       {_T("PressedBorder"), m_clrHeaderPressedBorder}, {_T("TextPressed"), m_clrHeaderPressedText}});
    return TRUE;
}

// ---- Answers of the styled mode ----

BOOL CUIXVisualManager2007::IsOwnerDrawCaption()
{
    // With desktop composition on, the system draws the caption, so the style's own is used only
    // without it.
    return CanDrawImage() && !g_uixGlobalData.IsDwmCompositionEnabled();
}

BOOL CUIXVisualManager2007::IsOwnerDrawFrameBorder()
{
    // Tied to the caption's answer, so that caption and border are drawn by the same side and not
    // half by the system.
    return IsOwnerDrawCaption();
}

BOOL CUIXVisualManager2007::IsTabHotTrackingForced()
{
    return CanDrawImage();
}

BOOL CUIXVisualManager2007::IsNativeWindowsLook()
{
    return CanDrawImage();
}

BOOL CUIXVisualManager2007::IsOwnerDrawScrollBar() const
{
    return CanDrawImage();
}

BOOL CUIXVisualManager2007::IsOwnerDrawControlFrame(CWnd* /*pWnd*/)
{
    return CanDrawImage();
}

COLORREF CUIXVisualManager2007::GetToolbarDisabledTextColor()
{
    // Without a loaded style the member holds only a default, so the inherited colour is asked for
    // instead.
    return CanDrawImage() ? m_clrToolBarTextDisabled : CUIXVisualManager2003::GetToolbarDisabledTextColor();
}

// In the styled mode this returns the category text colours; the colours named for ribbon buttons
// are returned by GetRibbonMenuButtonTextColor. Unstyled, -1 stands for enabled text without a
// colour of its own.
COLORREF CUIXVisualManager2007::GetRibbonButtonTextColor(BOOL bDisabled)
{
    if (CanDrawImage())
        return bDisabled ? m_clrRibbonCategoryTextDisabled : m_clrRibbonCategoryTextNormal;
    return bDisabled ? GetToolbarDisabledTextColor() : (COLORREF)-1;
}

COLORREF CUIXVisualManager2007::GetRibbonMenuButtonTextColor(BOOL bDisabled)
{
    if (CanDrawImage())
        return bDisabled ? m_clrRibbonButtonTextDisabled : m_clrRibbonButtonTextNormal;
    // CanDrawImage is FALSE on this path, so the call ends in the unstyled branch there: the
    // toolbar's disabled colour or -1.
    return GetRibbonButtonTextColor(bDisabled);
}

int CUIXVisualManager2007::GetRibbonQATExtraOffset()
{
    // A style text with TYPE 1 or 10 gets no extra offset. The default type 20, or another value,
    // gives 13.
    return m_nType == 10 ? 0 : 13;
}

BOOL CUIXVisualManager2007::IsRibbonMenuImageFramed()
{
    // Depends on the chosen style alone and not on whether its text was loaded.
    return m_Style == VS2007_Black;
}

int CUIXVisualManager2007::GetPlannerCaptionExtraHeight()
{
    return 3;
}

CBrush* CUIXVisualManager2007::GetGridCaptionRowBrush(CUIXGridCtrl* /*pCtrl*/)
{
    // The brush has no handle when the style gave no GroupBackground, and the bar background is
    // used then. The brush belongs to the manager: the caller must not delete it, and its handle
    // changes with the next style load.
    return m_brGroupBackground.GetSafeHandle() != NULL ? &m_brGroupBackground : &m_brBarBkgnd;
}

CBrush* CUIXVisualManager2007::GetDialogBackgroundBrush(CWnd* pDlg)
{
    // GLOBALS creates this brush whenever it has content, so the inherited brush serves when no
    // style is loaded or the style lacks that element.
    return m_brDlgBackground.GetSafeHandle() != NULL ? &m_brDlgBackground
                                                      : CUIXVisualManager2003::GetDialogBackgroundBrush(pDlg);
}
