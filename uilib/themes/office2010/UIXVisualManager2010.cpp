// The Office 2010 look: its style state, loading a VERSION 2010 style text, and its constant answers.
#include "UIXVisualManager2010.h"
#include "UIXGlobalData.h"
#include "UIXTagManager.h"

IMPLEMENT_DYNCREATE(CUIXVisualManager2010, CUIXVisualManager2007)

namespace {

const int kStyle2010Version = 2010;
const int kStyle2010Type = 30;

} // namespace

void CUIXVisualManager2010::ContextCategoryStyle2010::CleanUp()
{
    m_ctrlSeparator.CleanUp();
    m_ctrlPanelBack.CleanUp();
    m_ctrlTabGlow.CleanUp();
    m_cachePanelBack.Clear();
}

CUIXVisualManager2010::CUIXVisualManager2010()
    : m_clrRibbonBsTextNormal((COLORREF)-1), m_clrRibbonBsTextHighlighted((COLORREF)-1),
      m_clrRibbonBsTextActive((COLORREF)-1), m_clrRibbonBsTextDisabled((COLORREF)-1)
{
    m_bRibbon2010PanelText = FALSE;
}

CUIXVisualManager2010::~CUIXVisualManager2010()
{
    // FreeStyleResources sets the static style back to silver. Both selections are kept across the
    // call, so destroying a manager frees its resources without losing the style chosen for the
    // next one.
    const CUIXVisualManager2007::Style style2007 = CUIXVisualManager2007::m_Style;
    const Style style = m_Style;
    FreeStyleResources();
    CUIXVisualManager2007::m_Style = style2007;
    m_Style = style;
}

// ---- Style selection ----

CString CUIXVisualManager2010::MakeResourceID(int style)
{
    static const LPCTSTR kPrefixes[] = {_T("BLUE_"), _T("SILVER_"), _T("BLACK_")};
    // The prefixes stand in the order of the enum: style 1 gives
    // "SILVER_IDX_VUZ_OFFICE2010_STYLE". A value outside the enum, such as 7, gets no prefix and
    // cannot index past the table.
    CString strName = style >= VS2010_Blue && style <= VS2010_Black ? kPrefixes[style] : _T("");
    return strName + _T("IDX_VUZ_OFFICE2010_STYLE");
}

CString CUIXVisualManager2010::GetStyleTextResourceID() const
{
    return MakeResourceID(m_Style);
}

BOOL CUIXVisualManager2010::SetStyle(Style style)
{
    return SelectStyle<CUIXVisualManager2010>(RUNTIME_CLASS(CUIXVisualManager2010), m_Style, style);
}

void CUIXVisualManager2010::SetResourceHandle(HINSTANCE hinstRes)
{
    SelectResourceModule(RUNTIME_CLASS(CUIXVisualManager2010), hinstRes);
}

void CUIXVisualManager2010::FreeStyleResources()
{
    CUIXVisualManager2007::FreeStyleResources();
    m_Style = VS2010_Silver;
}

// ---- Loading ----

void CUIXVisualManager2010::CleanStyle()
{
    for (CUIXControlRenderer* pRenderer :
         {&m_ctrlRibbonCategoryTabFrame, &m_ctrlRibbonPanelBack, &m_ctrlRibbonBtnGroupSeparator,
          &m_ctrlRibbonBsPanelBack, &m_ctrlRibbonBsBtnNormal, &m_ctrlRibbonBsBtnView, &m_ctrlRibbonBsBtnPush})
        pRenderer->CleanUp();
    for (CUIXToolBarImages* pImages : {&m_RibbonBtnMinimizeIcon, &m_RibbonBsBtnViewIcon, &m_RibbonBsListIcon,
                                       &m_RibbonBsSeparatorHorz, &m_RibbonBsSeparatorVert})
        pImages->Clear();
    for (ContextCategoryStyle2010& style : m_RibbonContextCategories2010)
        style.CleanUp();
    m_cacheRibbonPanelBack.Clear();
    // These copies are made from the images of the style being dropped. If they stayed, the next
    // style would go on drawing with the old ones.
    m_ctrlRibbonMainButtonColored.CleanUp();
    m_ctrlBackstageBtnNormalColored.CleanUp();
    m_ctrlBackstageBtnViewColored.CleanUp();
    CUIXVisualManager2007::CleanStyle();
}

// Reloads the style in a fixed order: reset the backstage texts, read the style text, then fill
// the gaps from the toolbar colours.
void CUIXVisualManager2010::OnUpdateSystemColors()
{
    if (!BeginStyleLoad())
        return;
    // Only the ribbon section gives the backstage texts: a style without one shows them in the toolbar's.
    m_clrRibbonBsTextNormal = m_clrRibbonBsTextHighlighted = m_clrRibbonBsTextActive = m_clrRibbonBsTextDisabled =
        (COLORREF)-1;
    // The brush and the tick colour depend on colours that have just been loaded, so they change
    // only when loading succeeds. The old brush is deleted first because a CBrush must be empty
    // before it creates a new one.
    if (LoadStyleText(GetStyleTextResourceID(), kStyle2010Type)) {
        m_brControlFill.DeleteObject();
        m_brControlFill.CreateSolidBrush(m_clrToolBarGradientLight);
        sliderTickColor = g_uixGlobalData.colorBarShadow;
    }
    // The text members are held by reference, so the loop writes straight into them. The fallbacks
    // are copied when the table is built, which is why it has to come after the load.
    const struct {
        COLORREF& text;
        COLORREF fallback;
    } texts[] = {{m_clrRibbonBsTextNormal, m_clrToolBarBtnText},
                 {m_clrRibbonBsTextHighlighted, m_clrToolBarBtnTextHighlighted},
                 {m_clrRibbonBsTextActive, m_clrToolBarBtnTextHighlighted},
                 {m_clrRibbonBsTextDisabled, m_clrToolBarTextDisabled}};
    for (const auto& t : texts) {
        // A colour that the style did give is kept; each of the four texts falls back on its own.
        if (t.text == (COLORREF)-1)
            t.text = t.fallback;
    }
}

BOOL CUIXVisualManager2010::ParseStyleXMLVersion(const CString& strItem)
{
    return ReadStyleVersion(strItem, kStyle2010Version);
}

// ---- Answers ----

void CUIXVisualManager2010::SetRibbonStyleValue(int nValue)
{
    CUIXVisualManager2007::SetRibbonStyleValue(nValue);
    // The copies carry the previous colour, and GetAppColoredRenderer makes them again on first
    // use.
    m_ctrlRibbonMainButtonColored.CleanUp();
    m_ctrlBackstageBtnNormalColored.CleanUp();
    m_ctrlBackstageBtnViewColored.CleanUp();
}

CFont* CUIXVisualManager2010::GetRibbonButtonFont()
{
    // The caller gets a pointer to the shared global font and must not delete it.
    return &g_uixGlobalData.fontFiveQuarter;
}
