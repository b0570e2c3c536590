// The Office 2007 look: the style state, selecting and loading a style, and the style text's reader.
#include "UIXVisualManager2007.h"
#include "UIXVisualManager2010.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXTagManager.h"

// Turns a style text stored as a resource into the colours, brushes, pens, renderers and image
// strips the look draws with. A load starts in OnUpdateSystemColors: BeginStyleLoad clears the
// previous style and lets the 2003 look set its values, then LoadStyleText reads the text and
// ParseStyleXML overwrites those values block by block. Blocks build on each other, so their order
// matters, and part of the result goes into the global bar colours. CanDrawImage reports whether a
// load succeeded; many of the answers at the end depend on it and otherwise fall back to the 2003
// look or a neutral value.
IMPLEMENT_DYNCREATE(CUIXVisualManager2007, CUIXVisualManager2003)

namespace {

const LPCTSTR kStyleResourceType = _T("STYLE_XML");
const LPCTSTR kStyleResourceName = _T("IDX_VUZ_OFFICE2007_STYLE");
const int kStyleVersion = 2007;
// Sizes the own-colour table, bounds the destructor's loop, and its last index (5) is the second
// black kind that ParseStyleXMLMenu sets. A new kind needs an entry in the table at its own index.
const int kMenuGlyphKinds = 6;
// Each glyph kind's own colour (-1: the glyphs' drawn colours), given back when the manager goes.
const COLORREF kMenuGlyphOwnColors[kMenuGlyphKinds] = {(COLORREF)-1, RGB(128, 128, 128), RGB(192, 192, 192),
                                                       RGB(255, 255, 255), RGB(72, 72, 72), RGB(0, 0, 0)};

// The CBrush object stays the same and only its GDI handle changes, so a pointer to the brush
// survives a style change while a stored HBRUSH does not.
void RecreateSolidBrush(CBrush& brush, COLORREF color)
{
    // The old handle has to go first: creating into a brush that still holds one asserts in MFC
    // debug builds and leaks the handle otherwise. On an empty brush this does nothing.
    brush.DeleteObject();
    brush.CreateSolidBrush(color);
}

// Makes the style module the current resource module, and the tag parser's tone pair the style's, for one load;
// both are given back on every way out.
class CStyleLoadScope
{
public:
    explicit CStyleLoadScope(HINSTANCE hinstStyle) : m_hinstOld(AfxGetResourceHandle())
    {
        // Without a style module the current resource module stays in force and the style is
        // looked up there.
        if (hinstStyle != NULL)
            AfxSetResourceHandle(hinstStyle);
        CUIXTagManager::baseColor = CUIXVisualManager2007::m_clrBase;
        CUIXTagManager::toneColor = CUIXVisualManager2007::m_clrTarget;
    }
    ~CStyleLoadScope()
    {
        AfxSetResourceHandle(m_hinstOld);
        // The tone pair goes back to -1, not to the values found on entry, so an inner scope would
        // take the tone from an outer one. OnUpdateSystemColors keeps them apart by calling
        // SetStyle before LoadStyleText opens its own scope.
        CUIXTagManager::baseColor = (COLORREF)-1;
        CUIXTagManager::toneColor = (COLORREF)-1;
    }

private:
    HINSTANCE m_hinstOld;
};

} // namespace

// Only gives the members defined values: -1 marks a colour that no style has set. Nothing is
// loaded here, so CanDrawImage answers FALSE until OnUpdateSystemColors has read a style.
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
}

CUIXVisualManager2007::~CUIXVisualManager2007()
{
    // FreeStyleResources resets the selection to blue, so the chosen style is kept aside and put
    // back afterwards; the module and the prefix stay cleared.
    Style style = m_Style;
    FreeStyleResources();
    m_Style = style;
    for (int nKind = 0; nKind < kMenuGlyphKinds; nKind++) {
        // Glyph colours belong to CUIXMenuGlyphs and outlive this manager, so just the kinds
        // recorded by SetMenuGlyphColor are given back. Kind 5, for example, is bit 0x20 and
        // returns to RGB(0, 0, 0).
        if ((m_nGlyphKindsChanged & (1u << nKind)) != 0)
            CUIXMenuGlyphs::SetGlyphColor(nKind, kMenuGlyphOwnColors[nKind]);
    }
}

// ---- Style selection ----

CString CUIXVisualManager2007::MakeResourceID(int style)
{
    static const LPCTSTR kPrefixes[] = {_T("BLUE_"), _T("BLACK_"), _T("AQUA_"), _T("SILVER_")};
    // The style value indexes the table directly, so the enum has to run from 0 in the table's
    // order. Index 0 gives BLUE_IDX_VUZ_OFFICE2007_STYLE; a value outside the range gives the bare
    // name without a prefix.
    CString strName = style >= VS2007_Blue && style <= VS2007_Silver ? kPrefixes[style] : _T("");
    return strName + kStyleResourceName;
}

// Puts the style's ID_PREFIX before an image name: with the prefix X_, MENU_BTN becomes
// X_MENU_BTN. The prefix is known only after the VERSION block has been read, and it is empty
// after FreeStyleResources.
CString CUIXVisualManager2007::GetStyleResourceID(LPCTSTR lpszBaseName)
{
    return m_strStylePrefix + lpszBaseName;
}

// The path is ignored; the style is selected by its enum value alone.
BOOL CUIXVisualManager2007::SetStyle(Style style, LPCTSTR /*lpszPath*/)
{
    return SelectStyle<CUIXVisualManager2007>(RUNTIME_CLASS(CUIXVisualManager2007), m_Style, style);
}

void CUIXVisualManager2007::SetResourceHandle(HINSTANCE hinstRes)
{
    SelectResourceModule(RUNTIME_CLASS(CUIXVisualManager2007), hinstRes);
}

// Forgets the module, the selection and the prefix, but not the loaded brushes and images, which
// CleanStyle clears. With no module set, the next OnUpdateSystemColors selects the style again
// through SetStyle.
void CUIXVisualManager2007::FreeStyleResources()
{
    m_hinstRes = NULL;
    m_Style = VS2007_Blue;
    m_strStylePrefix.Empty();
}

BOOL CUIXVisualManager2007::ReloadStyleAfterResume()
{
    // Both selections are read before anything is freed, because they are needed to select the
    // styles again below.
    Style style = m_Style;
    const CUIXVisualManager2010::Style style2010 = CUIXVisualManager2010::GetStyle();
    CUIXVisualManager2010::FreeStyleResources();
    if (CRuntimeClass* pClass = CUIXVisualManager::GetManagerClass()) {
        SetStyle(style);
        CUIXVisualManager2010::SetStyle(style2010);
        // The class that was current on entry is set last, so that selecting the two styles does
        // not decide which look ends up active.
        CUIXVisualManager::SetManagerClass(pClass);
    }
    return TRUE;
}

// ---- Loading ----

BOOL CUIXVisualManager2007::CanDrawImage() const
{
    // Colour depth and contrast are checked on each call as well as at load time, so a display
    // change turns the styled drawing off even before the style is reloaded.
    return g_uixGlobalData.bitsPerPixel > 8 && !IsHighContrastMode() && m_bLoaded;
}

// The one list of the menu, caption and bar renderers; CleanStyle uses it to empty them. A
// renderer added to these groups must be listed here, or its images stay from one style to the
// next. The callback is a plain function pointer, so a lambda passed in cannot capture anything.
void CUIXVisualManager2007::ForEachRenderer(void (*pfn)(CUIXControlRenderer&))
{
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
}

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
}

void CUIXVisualManager2007::SetMenuGlyphColor(int nKind, COLORREF color)
{
    CUIXMenuGlyphs::SetGlyphColor(nKind, color);
    // Remembers the kind for the destructor. Bits are only ever added, so a kind changed by an
    // earlier style is still given back after a later style leaves it alone.
    m_nGlyphKindsChanged |= 1u << nKind;
}

// Brings the manager to the unloaded state, ready for a style that may leave out any tag. Colours
// get fallbacks, images are emptied and m_bLoaded goes to FALSE, so a load that stops halfway
// leaves the styled drawing off.
void CUIXVisualManager2007::CleanStyle()
{
    UIX_GLOBAL_DATA& g = g_uixGlobalData;
    ForEachRenderer([](CUIXControlRenderer& r) { r.CleanUp(); });
    ForEachImageStrip([](CUIXToolBarImages& s) { s.Clear(); });
    // These objects stay without a handle until a style creates them again. GetGridCaptionRowBrush
    // and GetDialogBackgroundBrush test for exactly that to choose their fallback brush.
    for (CGdiObject* pObject : std::initializer_list<CGdiObject*>{
             &m_brMainClientArea, &m_AppCaptionFont, &m_penSeparator2, &m_brGroupBackground, &m_penBottomLineLight,
             &m_brRibbonBkgnd, &m_brDlgBackground, &barShadowBrush})
        pObject->DeleteObject();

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

    m_penGridSeparator.DeleteObject();
    m_penGridSeparator.CreatePen(PS_SOLID, 1, g.colorBarShadow);
    m_bToolTipParams = FALSE;
    m_ToolTipParams = UIX_TOOLTIP_PARAMS();
    windowActiveMap.RemoveAll();
    CleanRibbonToCalculator();
    m_pNcPaintWnd = NULL;
    m_bLoaded = FALSE;
}

// Returns FALSE when the system cannot show the style: no alpha support, high contrast, or 8 bits
// per pixel or less. The 2003 values are already in place by then, so the caller can simply stop.
BOOL CUIXVisualManager2007::BeginStyleLoad()
{
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    CleanStyle();
    // Runs after the cleaning and before any tag is read: the style text replaces just the values
    // it names, and the rest stay as the 2003 look sets them.
    CUIXVisualManager2003::OnUpdateSystemColors();
    if (g.isWin9x || !g.isAlphaCapableOS || IsHighContrastMode() || g.bitsPerPixel <= 8)
        return FALSE;
    // The default width, which the BorderSize tag of the MENU block may replace.
    popupMenuBorderSize = 1;
    return TRUE;
}

void CUIXVisualManager2007::OnUpdateSystemColors()
{
    if (!BeginStyleLoad())
        return;
    // Finding the style in the current module reloads through SetResourceHandle; this load then goes on.
    if (m_hinstRes == NULL)
        SetStyle(m_Style);

    // 20 is the type a style has unless its VERSION block gives another.
    LoadStyleText(MakeResourceID(m_Style), 20);
}

// The result tells only whether the text resource was found. Whether its content was accepted is
// in m_bLoaded, which stays FALSE when the STYLE block is missing.
BOOL CUIXVisualManager2007::LoadStyleText(const CString& strResourceName, int nType)
{
    // Opened before the text is looked up and kept until parsing ends, because the images named by
    // the tags are read while parsing and must come from the same module.
    CStyleLoadScope scope(m_hinstRes);
    CUIXTagManager tm;
    if (!tm.LoadSourceResource(strResourceName, kStyleResourceType))
        return FALSE;
    // Set before parsing, so that a TYPE tag in the text can override it.
    m_nType = nType;
    CString strStyle;
    if (tm.ExtractTagValue(_T("STYLE"), strStyle)) {
        tm.SetSourceText(strStyle);
        m_bLoaded = ParseStyleXML(tm);
    }
    return TRUE;
}

BOOL CUIXVisualManager2007::ParseStyleXML(CUIXTagManager& tm)
{
    CString strItem;
    // VERSION comes first, since it can reject the style before any colour is changed and since it
    // sets the prefix used for image names. A text without this block is accepted.
    if (tm.ExtractTagValue(_T("VERSION"), strItem) && !ParseStyleXMLVersion(strItem))
        return FALSE;
    // GLOBALS precedes BARS because the toolbar's text colours start from the global bar text read
    // here.
    if (tm.ExtractTagValue(_T("GLOBALS"), strItem))
        ParseStyleXMLGlobals(strItem);
    if (tm.ExtractTagValue(_T("MENU"), strItem))
        ParseStyleXMLMenu(strItem);
    if (tm.ExtractTagValue(_T("BARS"), strItem))
        ParseStyleXMLBars(strItem);
    // 0xFF000000 is the mark ParseStyleXMLMenu leaves when the Rarely tag is absent. An RGB value
    // has a zero top byte, so a style that asks for black (0) is not mistaken for it. The fallback
    // has to wait until BARS has set the bar background.
    if (m_clrMenuRarely == 0xFF000000)
        m_clrMenuRarely = m_clrBarBkgnd;
    RecreateSolidBrush(m_brMenuRarely, m_clrMenuRarely);
    ParseStyleXMLRibbonToCalculator(tm);
    return TRUE;
}

BOOL CUIXVisualManager2007::ParseStyleXMLVersion(const CString& strItem)
{
    return ReadStyleVersion(strItem, kStyleVersion);
}

// Accepts the block only when NUMBER is present and equals the given version; otherwise neither
// the type nor the prefix is touched.
BOOL CUIXVisualManager2007::ReadStyleVersion(const CString& strItem, int nAcceptedVersion)
{
    CUIXTagManager tm(strItem);
    int nVersion = 0;
    if (!tm.ReadIntTag(_T("NUMBER"), nVersion) || nVersion != nAcceptedVersion)
        return FALSE;
    // Short type numbers are scaled to tens: 1 becomes 10 and 2 becomes 20, while 10 stays 10.
    // GetRibbonQATExtraOffset compares with the scaled value.
    if (tm.ReadIntTag(_T("TYPE"), m_nType) && m_nType < 10)
        m_nType *= 10;
    CString strPrefix;
    if (tm.ExtractTagValue(_T("ID_PREFIX"), strPrefix)) {
        strPrefix.Trim();
        m_strStylePrefix = strPrefix;
    }
    return TRUE;
}

void CUIXVisualManager2007::ParseStyleXMLGlobals(const CString& strItem)
{
    UIX_GLOBAL_DATA& g = g_uixGlobalData;
    CUIXTagManager tm(strItem);
    tm.ReadColorTag(_T("BarText"), g.colorBarText);
    const BOOL bBarFace = tm.ReadColorTag(_T("BarFace"), g.colorBarFace);
    if (bBarFace) {
        RecreateSolidBrush(g.brushBarFace, g.colorBarFace);
        // A first value for the menu shadow; the MenuShadowColor tag further down overrides it.
        shadowColor = g.colorBarFace;
    }
    COLORREF clr = 0;
    if (tm.ReadColorTag(_T("ActiveCaption"), clr)) {
        // The active colours also serve the inactive caption, so a style that names just the
        // active ones gets the same caption in both states. The inactive tags must therefore be
        // read afterwards.
        g.colorInactiveCaption = g.colorActiveCaption = clr;
        RecreateSolidBrush(g.brushActiveCaption, clr);
    }
    if (tm.ReadColorTag(_T("CaptionText"), clr))
        g.colorInactiveCaptionText = g.colorCaptionText = clr;
    tm.ReadColorTag(_T("InactiveCaption"), g.colorInactiveCaption);
    RecreateSolidBrush(g.brushInactiveCaption, g.colorInactiveCaption);
    tm.ReadColorTag(_T("InactiveCaptionText"), g.colorInactiveCaptionText);
    tm.ReadColorTag(_T("BarShadow"), g.colorBarShadow);
    tm.ReadColorTag(_T("BarDkShadow"), g.colorBarDarkShadow);
    tm.ReadColorTag(_T("BarLight"), g.colorBarLight);
    tm.ReadColorTag(_T("BarHilite"), g.colorBarHighlight);
    if (tm.ReadColorTag(_T("FloatToolBarBorder"), clr))
        RecreateSolidBrush(m_brFloatToolBarBorder, clr);

    tm.ReadColorTag(_T("HighlightGradientDark"), m_clrHighlightGradientDark);
    tm.ReadColorTag(_T("HighlightGradientLight"), m_clrHighlightGradientLight);
    // Each state starts from the one before with its ends swapped, then its own tags are read. If
    // a style gives only light L and dark D, pressed becomes light D and dark L, and checked swaps
    // again to light L and dark D. This relies on ReadColorTag leaving the variable alone when the
    // tag is missing.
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
    // Fill and text colour are taken only as a pair: with one of them missing, both globals keep
    // their values, so text is never combined with a fill from another source.
    if (tm.ReadColorTag(_T("Highlight"), clrHighlight) && tm.ReadColorTag(_T("HighlightText"), clrHighlightText)) {
        g.colorHighlight = clrHighlight;
        g.colorHighlightText = clrHighlightText;
        RecreateSolidBrush(g.brushHighlight, clrHighlight);
    }
    tm.ReadColorTag(_T("MenuShadowColor"), shadowColor);

    m_clrDlgBackground = g.colorBarLight;
    tm.ReadColorTag(_T("DlgBackColor"), m_clrDlgBackground);
    RecreateSolidBrush(m_brDlgBackground, m_clrDlgBackground);
    m_clrDlgButtonsArea = g.colorBarShadow;
    tm.ReadColorTag(_T("DlgButtonsAreaColor"), m_clrDlgButtonsArea);
    // Despite its name this brush holds the colour of the dialog's button area, which equals the
    // bar shadow only when DlgButtonsAreaColor is absent.
    RecreateSolidBrush(barShadowBrush, m_clrDlgButtonsArea);

    m_bToolTipParams = tm.ReadToolTipParamsTag(_T("TOOLTIP"), m_ToolTipParams);
    RecreateSolidBrush(m_brControlFill, g.colorBarLight);
}

BOOL CUIXVisualManager2007::ParseStyleXMLMenu(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CUIXTagManager tm(strItem);
    if (tm.ReadColorTag(_T("Light"), m_clrMenuLight))
        RecreateSolidBrush(m_brMenuLight, m_clrMenuLight);
    // Marks the colour as not given; ParseStyleXML replaces the mark once the bar background is
    // known. Without a MENU block the mark is not set and the earlier colour stays.
    m_clrMenuRarely = 0xFF000000;
    tm.ReadColorTag(_T("Rarely"), m_clrMenuRarely);
    tm.ReadColorTag(_T("Border"), m_clrMenuBorder);
    COLORREF clr = 0;
    if (tm.ReadColorTag(_T("Separator1"), clr)) {
        m_penSeparator.DeleteObject();
        m_penSeparator.CreatePen(PS_SOLID, 1, clr);
    }
    if (tm.ReadColorTag(_T("Separator2"), clr)) {
        m_penSeparator2.DeleteObject();
        m_penSeparator2.CreatePen(PS_SOLID, 1, clr);
    }
    if (tm.ReadColorTag(_T("GroupBackground"), clr))
        RecreateSolidBrush(m_brGroupBackground, clr);
    tm.ReadColorTag(_T("GroupText"), m_clrMenuGroupText);
    if (tm.ReadColorTag(_T("ItemBorder"), m_clrMenuItemBorder)) {
        m_penMenuItemBorder.DeleteObject();
        m_penMenuItemBorder.CreatePen(PS_SOLID, 1, m_clrMenuItemBorder);
    }
    tm.ReadIntTag(_T("BorderSize"), popupMenuBorderSize);

    // The images from here on are named through GetStyleResourceID and so depend on the prefix
    // from the VERSION block.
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
    tm.ReadColorTag(_T("TextNormal"), m_clrMenuText);
    tm.ReadColorTag(_T("TextHighlighted"), m_clrMenuTextHighlighted);
    tm.ReadColorTag(_T("TextDisabled"), m_clrMenuTextDisabled);

    // The fallback for the glyph colours, taken after TextNormal has been read so that black
    // glyphs match the menu text.
    COLORREF c = m_clrMenuText;
    CString strColors;
    if (tm.ExtractTagValue(_T("COLORS"), strColors)) {
        CUIXTagManager tmColors(strColors);
        tmColors.ReadColorTag(_T("Black"), c);
        SetMenuGlyphColor(UIX_GLYPH_BLACK, c);
        // c still holds the first black here, so a missing Black2 repeats Black, and if both are
        // missing both kinds get the menu text colour.
        tmColors.ReadColorTag(_T("Black2"), c);
        SetMenuGlyphColor(kMenuGlyphKinds - 1, c);
        const struct {
            LPCTSTR name;
            int kind;
        } kinds[] = {{_T("Gray"), UIX_GLYPH_GRAY}, {_T("LtGray"), UIX_GLYPH_LIGHTGRAY}, {_T("White"), UIX_GLYPH_WHITE},
                     {_T("DkGray"), UIX_GLYPH_DARKGRAY}};
        for (const auto& k : kinds) {
            // Unlike the two blacks, these kinds change only when their tag is present; otherwise
            // they keep the colour they had.
            if (tmColors.ReadColorTag(k.name, c))
                SetMenuGlyphColor(k.kind, c);
        }
    } else {
        // Without a COLORS block one colour serves both black kinds: ImagesColor, or the menu text
        // colour when that is missing too.
        tm.ReadColorTag(_T("ImagesColor"), c);
        SetMenuGlyphColor(UIX_GLYPH_BLACK, c);
        SetMenuGlyphColor(kMenuGlyphKinds - 1, c);
    }
    return TRUE;
}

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
        // The dark end starts equal to the light one, so a style that gives only GradientLight
        // gets a flat frame instead of a mix with the 2003 colour.
        m_clrFrameGradientStart = m_clrFrameGradientFinish;
        tmGroup.ReadColorTag(_T("GradientDark"), m_clrFrameGradientStart);
    }
    if (tm.ExtractTagValue(_T("TOOLBAR"), strGroup)) {
        CUIXTagManager tmGroup(strGroup);
        m_clrToolBarGradientLight = m_clrFrameGradientFinish;
        m_clrToolBarGradientDark = m_clrFrameGradientStart;
        // Computed before the toolbar's own gradient tags are read, so the blend comes from the
        // frame gradient set by DEFAULT. Moving it below them would change the colour.
        m_clrImageHighlightBlend =
            CUIXDrawManager::BlendColorsWeighted(m_clrToolBarGradientDark, m_clrToolBarGradientLight, 1.0, 1, 1);
        tmGroup.ReadColorTag(_T("GradientLight"), m_clrToolBarGradientLight);
        tmGroup.ReadColorTag(_T("GradientDark"), m_clrToolBarGradientDark);
        // The vertical gradient follows the horizontal one unless it has tags of its own, so it
        // must be copied after GradientLight and GradientDark are read.
        m_clrToolBarGradientVertLight = m_clrToolBarGradientLight;
        m_clrToolBarGradientVertDark = m_clrToolBarGradientDark;
        tmGroup.ReadColorTag(_T("GradientVertLight"), m_clrToolBarGradientVertLight);
        tmGroup.ReadColorTag(_T("GradientVertDark"), m_clrToolBarGradientVertDark);
        tmGroup.ReadColorTag(_T("CustomizeButtonGradientLight"), m_clrCustomizeButtonGradientLight);
        tmGroup.ReadColorTag(_T("CustomizeButtonGradientDark"), m_clrCustomizeButtonGradientDark);
        tmGroup.ReadToolBarImagesTag(_T("GRIPPER"), m_ToolBarGripper, GetStyleResourceID(_T("GRIPPER")));
        tmGroup.ReadToolBarImagesTag(_T("TEAR"), m_ToolBarTear, GetStyleResourceID(_T("TEAR")));
        tmGroup.ReadControlRendererTag(_T("BUTTON"), m_ctrlToolBarBtn, GetStyleResourceID(_T("TB_BTN")));
        // Assigned again because GLOBALS may have changed the bar text since CleanStyle set these
        // colours.
        m_clrToolBarBtnText = m_clrToolBarBtnTextHighlighted = g.colorBarText;
        tmGroup.ReadColorTag(_T("TextNormal"), m_clrToolBarBtnText);
        tmGroup.ReadColorTag(_T("TextHighlighted"), m_clrToolBarBtnTextHighlighted);
        tmGroup.ReadColorTag(_T("TextDisabled"), m_clrToolBarTextDisabled);
        if (tmGroup.ReadColorTag(_T("BottomLineColor"), m_clrToolBarBottomLine)) {
            m_penBottomLine.DeleteObject();
            m_penBottomLine.CreatePen(PS_SOLID, 1, m_clrToolBarBottomLine);
        }
        // Recreated even without a BottomLineColor tag, since CleanStyle deleted the pen; the
        // blend then starts from the bottom line colour already in place.
        m_penBottomLineLight.DeleteObject();
        m_penBottomLineLight.CreatePen(
            PS_SOLID, 1, CUIXDrawManager::BlendColorsWeighted(m_clrToolBarBottomLine, RGB(255, 255, 255), 1.0, 95, 5));
    }
    if (tm.ExtractTagValue(_T("MENUBAR"), strGroup)) {
        // The menu bar's gradient has members of its own: the toolbar's vertical gradient stays the style's.
        CUIXTagManager tmGroup(strGroup);
        // Inherits from the toolbar, which is why MENUBAR is read after it. With only
        // GradientLight given as B, the light ends of both directions become B and the dark ends
        // stay the toolbar's horizontal dark colour.
        m_clrMenuBarGradientLight = m_clrToolBarGradientLight;
        m_clrMenuBarGradientDark = m_clrToolBarGradientDark;
        tmGroup.ReadColorTag(_T("GradientLight"), m_clrMenuBarGradientLight);
        tmGroup.ReadColorTag(_T("GradientDark"), m_clrMenuBarGradientDark);
        m_clrMenuBarGradientVertLight = m_clrMenuBarGradientLight;
        m_clrMenuBarGradientVertDark = m_clrMenuBarGradientDark;
        tmGroup.ReadColorTag(_T("GradientVertLight"), m_clrMenuBarGradientVertLight);
        tmGroup.ReadColorTag(_T("GradientVertDark"), m_clrMenuBarGradientVertDark);
        m_clrMenuBarBtnText = m_clrToolBarBtnText;
        m_clrMenuBarBtnTextHighlighted = m_clrToolBarBtnTextHighlighted;
        m_clrMenuBarBtnTextDisabled = m_clrToolBarTextDisabled;
        tmGroup.ReadColorTag(_T("TextNormal"), m_clrMenuBarBtnText);
        tmGroup.ReadColorTag(_T("TextHighlighted"), m_clrMenuBarBtnTextHighlighted);
        tmGroup.ReadColorTag(_T("TextDisabled"), m_clrMenuBarBtnTextDisabled);
        tmGroup.ReadControlRendererTag(_T("BUTTON"), m_ctrlMenuBarBtn, GetStyleResourceID(_T("MB_BTN")));
    }
    return TRUE;
}

// ---- Answers of the styled mode ----

BOOL CUIXVisualManager2007::IsOwnerDrawCaption()
{
    // With desktop composition on, the system draws the caption, so the style's caption is used
    // only without it. IsOwnerDrawFrameBorder gives the same answer, which keeps caption and
    // border in one hand.
    return CanDrawImage() && !g_uixGlobalData.IsDwmCompositionEnabled();
}

BOOL CUIXVisualManager2007::IsOwnerDrawFrameBorder()
{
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
    return CanDrawImage() ? m_clrToolBarTextDisabled : CUIXVisualManager2003::GetToolbarDisabledTextColor();
}

COLORREF CUIXVisualManager2007::GetRibbonButtonTextColor(BOOL bDisabled)
{
    // The names cross over: ribbon buttons use the category text colours, while the button text
    // colours go to GetRibbonMenuButtonTextColor. Without a style, an enabled button gets -1,
    // meaning no colour of its own.
    if (CanDrawImage())
        return bDisabled ? m_clrRibbonCategoryTextDisabled : m_clrRibbonCategoryTextNormal;
    return bDisabled ? GetToolbarDisabledTextColor() : (COLORREF)-1;
}

COLORREF CUIXVisualManager2007::GetRibbonMenuButtonTextColor(BOOL bDisabled)
{
    if (CanDrawImage())
        return bDisabled ? m_clrRibbonButtonTextDisabled : m_clrRibbonButtonTextNormal;
    return GetRibbonButtonTextColor(bDisabled);
}

int CUIXVisualManager2007::GetRibbonQATExtraOffset()
{
    // Type 10 comes from a TYPE of 1 or 10 in the style's VERSION block; a style without that tag
    // has type 20 and gets 13.
    return m_nType == 10 ? 0 : 13;
}

BOOL CUIXVisualManager2007::IsRibbonMenuImageFramed()
{
    return m_Style == VS2007_Black;
}

int CUIXVisualManager2007::GetPlannerCaptionExtraHeight()
{
    return 3;
}

CBrush* CUIXVisualManager2007::GetGridCaptionRowBrush(CUIXGridCtrl* /*pCtrl*/)
{
    // The group brush exists only if the style's MENU block gave GroupBackground; otherwise the
    // bar background is used, so the caller gets a brush in either case.
    return m_brGroupBackground.GetSafeHandle() != NULL ? &m_brGroupBackground : &m_brBarBkgnd;
}

CBrush* CUIXVisualManager2007::GetDialogBackgroundBrush(CWnd* pDlg)
{
    // Decided by the brush itself, not by CanDrawImage: the GLOBALS block creates it and
    // CleanStyle deletes it, so without a loaded style the 2003 look answers.
    return m_brDlgBackground.GetSafeHandle() != NULL ? &m_brDlgBackground
                                                      : CUIXVisualManager2003::GetDialogBackgroundBrush(pDlg);
}
