// The Office 2010 look: what its RIBBON section reads beyond, or instead of, the 2007 one.
#include "UIXTagManager.h"
#include "UIXVisualManager2010.h"

// Reads the ribbon part of a style and builds from it the renderers, images and colours that the
// drawing code uses. The 2007 parser does the main reading, and the application button's size is
// set after it so that nothing it read can override the zero. The parts of a context category come
// in two stages: the reading methods keep their parameters in three shared members, and
// CreateRibbonContextExtra later turns these into renderers for one colour at a time. The
// parameters must therefore be read before any colour is created.
BOOL CUIXVisualManager2010::ParseStyleXMLRibbon(const CString& strItem)
{
    // Cleared before the parse, so that a style without these tags does not inherit the parameters
    // of the style read before it.
    m_paramsContextTabGlow = m_paramsContextSeparator = m_paramsContextPanel = CUIXControlRendererParams();
    const BOOL bRead = CUIXVisualManager2007::ParseStyleXMLRibbon(strItem);
    // The application button is a tab of the row here, with no round face under it.
    appButtonFaceSize = CSize(0, 0);
    return bRead;
}

// The status bar draws this image along its bottom edge when it lies on a glass frame.
void CUIXVisualManager2010::ReadRibbonCategoryExtra(CUIXTagManager& tmCategory)
{
    ReadRenderers(tmCategory, {{_T("TAB_FRAME"), &m_ctrlRibbonCategoryTabFrame, _T("RB_CAT_TAB_FRAME")}});
}

void CUIXVisualManager2010::ReadRibbonPanelBack(CUIXTagManager& tmBack)
{
    ReadRenderers(tmBack, {{_T("FULL"), &m_ctrlRibbonPanelBack, _T("RB_PNL_BACK")}});
}

void CUIXVisualManager2010::ReadRibbonButtonsEnd(CUIXTagManager& tmButtons)
{
    // The button texts stay the toolbar's.
    tmButtons.ReadToolBarImagesTag(_T("BUTTON_MINIMIZE_ICON"), m_RibbonBtnMinimizeIcon,
                                   GetStyleResourceID(_T("RB_BTN_MINIMIZE_ICON")));
    ReadRenderers(tmButtons,
                  {{_T("BUTTON_GROUP_SEPARATOR"), &m_ctrlRibbonBtnGroupSeparator, _T("RB_BTN_GRP_SEPARATOR")}});
}

// Keeps the parameters only; the image's name depends on the colour, so the renderer is created
// later.
void CUIXVisualManager2010::ReadRibbonContextTabExtra(CUIXTagManager& tmTab)
{
    tmTab.ReadControlRendererParamsTag(_T("GLOW"), m_paramsContextTabGlow);
}

void CUIXVisualManager2010::ReadRibbonContextCategoryExtra(CUIXTagManager& tmCategory)
{
    tmCategory.ReadControlRendererParamsTag(_T("SEPARATOR"), m_paramsContextSeparator);
    tmCategory.ReadControlRendererParamsTag(_T("PANEL"), m_paramsContextPanel);
}

// nColor counts from 0 here, while tabs and captions carry the same colour counted from 1.
void CUIXVisualManager2010::CreateRibbonContextExtra(int nColor, const CString& strStem)
{
    ContextCategoryStyle2010& style = m_RibbonContextCategories2010[nColor];
    // The parameters are held by reference, so the loop writes into the shared members.
    const struct {
        CUIXControlRendererParams& params;
        CUIXControlRenderer& renderer;
        LPCTSTR suffix;
    } parts[] = {{m_paramsContextSeparator, style.m_ctrlSeparator, _T("CAT_SEPARATOR")},
                 {m_paramsContextPanel, style.m_ctrlPanelBack, _T("CAT_PANEL")},
                 {m_paramsContextTabGlow, style.m_ctrlTabGlow, _T("CAT_TAB_GLOW")}};
    for (const auto& part : parts) {
        // Each colour has its own image: a stem of "X_" gives "X_CAT_PANEL" for the panel. The
        // next colour overwrites this name, so the renderer must be created right after it is set.
        part.params.SetResourceID(strStem + part.suffix);
        part.renderer.Create(part.params);
    }
}

// The toolbar's text colours must already be known, as they are the defaults here.
void CUIXVisualManager2010::ReadRibbonBackstage(CUIXTagManager& tm)
{
    m_clrRibbonBsTextNormal = m_clrToolBarBtnText;
    m_clrRibbonBsTextHighlighted = m_clrRibbonBsTextActive = m_clrToolBarBtnTextHighlighted;
    m_clrRibbonBsTextDisabled = m_clrToolBarTextDisabled;

    CString strSection;
    // Without a BACKSTAGE section the text colours stay the toolbar's, and the renderers and
    // images are not touched.
    if (!tm.ExtractTagValue(_T("BACKSTAGE"), strSection))
        return;
    CUIXTagManager tmBackstage(strSection);
    ReadRenderers(tmBackstage, {{_T("PANEL_BACK"), &m_ctrlRibbonBsPanelBack, _T("RB_BS_PNL_BACK")},
                                {_T("BUTTON_NORMAL"), &m_ctrlRibbonBsBtnNormal, _T("RB_BS_BTN_NORMAL")},
                                {_T("BUTTON_VIEW"), &m_ctrlRibbonBsBtnView, _T("RB_BS_BTN_VIEW")}});
    // The images are held by reference, so each row of the table fills the member it names.
    const struct {
        LPCTSTR tag;
        CUIXToolBarImages& images;
        LPCTSTR image;
    } strips[] = {{_T("BUTTON_VIEW_ICON"), m_RibbonBsBtnViewIcon, _T("RB_BS_BTN_VIEW_ICON")},
                  {_T("BUTTON_LIST_ICON"), m_RibbonBsListIcon, _T("RB_BS_BTN_LIST_ICON")},
                  {_T("SEPARATOR_HORZ"), m_RibbonBsSeparatorHorz, _T("RB_BS_SEP_H")},
                  {_T("SEPARATOR_VERT"), m_RibbonBsSeparatorVert, _T("RB_BS_SEP_V")}};
    for (const auto& strip : strips)
        tmBackstage.ReadToolBarImagesTag(strip.tag, strip.images, GetStyleResourceID(strip.image));
    ReadRenderers(tmBackstage, {{_T("BUTTON_PUSH"), &m_ctrlRibbonBsBtnPush, _T("RB_BS_BTN_PUSH")}});
    // A style's own normal text is also its highlighted one unless it gives that too.
    if (tmBackstage.ReadColorTag(_T("TextNormal"), m_clrRibbonBsTextNormal))
        m_clrRibbonBsTextHighlighted = m_clrRibbonBsTextNormal;
    // Read after the normal text so that a highlighted colour of its own wins. With only
    // TextNormal given, the active and disabled texts stay the toolbar's.
    tmBackstage.ReadColorTag(_T("TextHighlighted"), m_clrRibbonBsTextHighlighted);
    tmBackstage.ReadColorTag(_T("TextActive"), m_clrRibbonBsTextActive);
    tmBackstage.ReadColorTag(_T("TextDisabled"), m_clrRibbonBsTextDisabled);
}
