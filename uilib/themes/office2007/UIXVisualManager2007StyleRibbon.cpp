// The Office 2007 look: the RIBBON section of the style text, and the ribbon values' state before a load.
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXTagManager.h"
#include "UIXVisualManager2007.h"

namespace {

// One stem per context colour, in the index order of m_RibbonContextCategories. The parser passes
// entry i through GetStyleResourceID and appends a part suffix: for entry 0 the image name is
// whatever comes back for "RB_CTX_R_", followed by "CAT_TAB" for the tab. If RibbonContextColors
// grows, a stem must be added here too, as the language fills the rest of the array with null
// pointers and the compiler accepts it.
const LPCTSTR kContextStems[CUIXVisualManager2007::RibbonContextColors] = {
    _T("RB_CTX_R_"), _T("RB_CTX_O_"), _T("RB_CTX_Y_"), _T("RB_CTX_G_"), _T("RB_CTX_B_"), _T("RB_CTX_I_"),
    _T("RB_CTX_V_")};

// Skinned glyphs drawn at the screen's scale: the global DPI factor while scaling is on (a factor of 1.0 changes
// nothing).
double ImageScale()
{
    return g_uixGlobalData.GetDisplayScale();
}

} // namespace

// Puts one context colour back to the unloaded state: four renderers, four text colours and two
// caches. (COLORREF)-1 is 0xFFFFFFFF, which no RGB() value can equal because RGB() leaves the high
// byte zero, so it can stand for "not set"; the key tip code below tests for the same value.
void CUIXVisualManager2007::ContextCategoryStyle::CleanUp()
{
    for (CUIXControlRenderer* pRenderer : {&m_ctrlCaption, &m_ctrlBack, &m_ctrlTab, &m_ctrlBtnDefault})
        pRenderer->CleanUp();
    m_clrCaptionText = m_clrTabTextNormal = m_clrTabTextHighlighted = m_clrTabTextActive = (COLORREF)-1;
    m_cacheBack.Clear();
    m_cacheBtnDefault.Clear();
}

// Fills several renderers from the tags of one section, in table order. Each entry gives the tag
// to look for, the renderer to fill and the image name, which is passed through GetStyleResourceID
// first. The renderer pointer is dereferenced unchecked, so it must not be null. It points at a
// single renderer here; a table that means an array by it must pick the element itself, as the
// progress bar code does.
void CUIXVisualManager2007::ReadRenderers(CUIXTagManager& tm, std::initializer_list<RendererTag> tags)
{
    for (const RendererTag& t : tags)
        tm.ReadControlRendererTag(t.tag, *t.renderer, GetStyleResourceID(t.image));
}

// Walks the ribbon text section by section, opening a new tag manager on the text of each nested
// tag. An absent section is skipped and the result is still TRUE; only empty text gives FALSE. The
// order matters in places: CATEGORY and PANEL come before CONTEXT because their colours are the
// context defaults, and an image renderer is read before any IsValid test that depends on it.
BOOL CUIXVisualManager2007::ParseStyleXMLRibbon(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    const double dblScale = ImageScale();
    CUIXTagManager tm(strItem);
    // One string for each nesting depth, so that extracting an inner tag does not overwrite the
    // text that a still open outer manager was built from. Blocks at the same depth reuse the same
    // string one after the other.
    CString strSection, strGroup, strSub;

    if (tm.ExtractTagValue(_T("CATEGORY"), strSection)) {
        CUIXTagManager tmCategory(strSection);
        ReadRenderers(tmCategory, {{_T("BACK"), &m_ctrlRibbonCategoryBack, _T("RB_CAT_BACK")}});
        if (tmCategory.ExtractTagValue(_T("TAB"), strGroup)) {
            CUIXTagManager tmTab(strGroup);
            ReadRenderers(tmTab, {{_T("BUTTON"), &m_ctrlRibbonCategoryTab, _T("RB_CAT_TAB")}});
            tmTab.ReadColorTag(_T("TextNormal"), m_clrRibbonCategoryTextNormal);
            tmTab.ReadColorTag(_T("TextHighlighted"), m_clrRibbonCategoryTextHighlighted);
            tmTab.ReadColorTag(_T("TextActive"), m_clrRibbonCategoryTextActive);
            tmTab.ReadColorTag(_T("TextDisabled"), m_clrRibbonCategoryTextDisabled);
        }
        ReadRenderers(tmCategory, {{_T("TAB_SEPARATOR"), &m_ctrlRibbonCategoryTabSep, _T("RB_CAT_TAB_SEP")}});
        ReadRibbonCategoryExtra(tmCategory);
        ReadRenderers(tmCategory, {{_T("BUTTON_PAGE_L"), &m_ctrlRibbonCategoryBtnPage[0], _T("RB_BTN_PAGE_L")},
                                   {_T("BUTTON_PAGE_R"), &m_ctrlRibbonCategoryBtnPage[1], _T("RB_BTN_PAGE_R")}});
    }

    if (tm.ExtractTagValue(_T("PANEL"), strSection)) {
        CUIXTagManager tmPanel(strSection);
        if (tmPanel.ExtractTagValue(_T("BACK"), strGroup)) {
            CUIXTagManager tmBack(strGroup);
            ReadRibbonPanelBack(tmBack);
        }
        if (tmPanel.ExtractTagValue(_T("CAPTION"), strGroup)) {
            CUIXTagManager tmCaption(strGroup);
            ReadRenderers(tmCaption, {{_T("LAUNCH_BTN"), &m_ctrlRibbonBtnLaunch, _T("RB_BTN_LAUNCH")}});
            tmCaption.ReadToolBarImagesTag(_T("LAUNCH_ICON"), m_RibbonBtnLaunchIcon,
                                           GetStyleResourceID(_T("RB_BTN_LAUNCH_ICON")));
            tmCaption.ReadColorTag(_T("TextNormal"), m_clrRibbonPanelCaptionText);
            tmCaption.ReadColorTag(_T("TextHighlighted"), m_clrRibbonPanelCaptionTextHighlighted);
            // Scaled inside the branch that reads the icon, so a text without a CAPTION section
            // does not scale the icon again.
            m_RibbonBtnLaunchIcon.ScaleSmooth(dblScale);
        }
        tmPanel.ReadToolBarImagesTag(_T("SEPARATOR"), m_RibbonPanelSeparator,
                                     GetStyleResourceID(_T("RB_PNL_SEPARATOR")));
        ReadRenderers(tmPanel, {{_T("QAT"), &m_ctrlRibbonPanelQAT, _T("RB_PNL_QAT")}});

        if (tmPanel.ExtractTagValue(_T("BUTTONS"), strGroup)) {
            CUIXTagManager tmButtons(strGroup);
            // In the two-element arrays the _C image goes to element 0 and the _M image to element
            // 1; the BUTTON_MENU_H and BUTTON_MENU_V pairs below keep the same order. For the
            // BUTTON_NORMAL pair, element 0 is the _S image and element 1 the _B image. Code that
            // draws from these arrays depends on these positions.
            ReadRenderers(tmButtons,
                          {{_T("BUTTON_GROUP_F"), &m_ctrlRibbonBtnGroup_F, _T("RB_BTN_GRP_F")},
                           {_T("BUTTON_GROUP_M"), &m_ctrlRibbonBtnGroup_M, _T("RB_BTN_GRP_M")},
                           {_T("BUTTON_GROUP_L"), &m_ctrlRibbonBtnGroup_L, _T("RB_BTN_GRP_L")},
                           {_T("BUTTON_GROUP_S"), &m_ctrlRibbonBtnGroup_S, _T("RB_BTN_GRP_S")},
                           {_T("BUTTON_GROUPMENU_F_C"), &m_ctrlRibbonBtnGroupMenu_F[0], _T("RB_BTN_GRPMENU_F_C")},
                           {_T("BUTTON_GROUPMENU_F_M"), &m_ctrlRibbonBtnGroupMenu_F[1], _T("RB_BTN_GRPMENU_F_M")},
                           {_T("BUTTON_GROUPMENU_M_C"), &m_ctrlRibbonBtnGroupMenu_M[0], _T("RB_BTN_GRPMENU_M_C")},
                           {_T("BUTTON_GROUPMENU_M_M"), &m_ctrlRibbonBtnGroupMenu_M[1], _T("RB_BTN_GRPMENU_M_M")},
                           {_T("BUTTON_GROUPMENU_L_C"), &m_ctrlRibbonBtnGroupMenu_L[0], _T("RB_BTN_GRPMENU_L_C")},
                           {_T("BUTTON_GROUPMENU_L_M"), &m_ctrlRibbonBtnGroupMenu_L[1], _T("RB_BTN_GRPMENU_L_M")},
                           {_T("BUTTON_NORMAL_S"), &m_ctrlRibbonBtn[0], _T("RB_BTN_NORMAL_S")},
                           {_T("BUTTON_NORMAL_B"), &m_ctrlRibbonBtn[1], _T("RB_BTN_NORMAL_B")},
                           {_T("BUTTON_DEFAULT"), &m_ctrlRibbonBtnDefault, _T("RB_BTN_DEF")},
                           {_T("BUTTON_DEFAULT_ICON"), &m_ctrlRibbonBtnDefaultIcon, _T("RB_BTN_DEF_ICON")}});
            tmButtons.ReadToolBarImagesTag(_T("BUTTON_DEFAULT_IMAGE"), m_RibbonBtnDefaultImage,
                                           GetStyleResourceID(_T("RB_BTN_DEF_IMAGE")));
            // Read in a call of its own, ahead of the test, because the outcome decides whether
            // the icon tag is read. The test asks the renderer itself, not whether the tag was
            // found.
            ReadRenderers(tmButtons, {{_T("BUTTON_DEFAULT_QAT"), &m_ctrlRibbonBtnDefaultQAT, _T("RB_BTN_DEF_QAT")}});
            // The quick-access button's own image makes the framed icon needless.
            if (!m_ctrlRibbonBtnDefaultQAT.IsValid())
                ReadRenderers(tmButtons, {{_T("BUTTON_DEFAULT_QAT_ICON"), &m_ctrlRibbonBtnDefaultQATIcon,
                                           _T("RB_BTN_DEF_QAT_ICON")}});
            ReadRenderers(tmButtons, {{_T("BUTTON_MENU_H_C"), &m_ctrlRibbonBtnMenuH[0], _T("RB_BTN_MENU_H_C")},
                                      {_T("BUTTON_MENU_H_M"), &m_ctrlRibbonBtnMenuH[1], _T("RB_BTN_MENU_H_M")},
                                      {_T("BUTTON_MENU_V_C"), &m_ctrlRibbonBtnMenuV[0], _T("RB_BTN_MENU_V_C")},
                                      {_T("BUTTON_MENU_V_M"), &m_ctrlRibbonBtnMenuV[1], _T("RB_BTN_MENU_V_M")},
                                      {_T("BUTTON_CHECK"), &m_ctrlRibbonBtnCheck, _T("RB_BTN_CHECK")},
                                      {_T("BUTTON_RADIO"), &m_ctrlRibbonBtnRadio, _T("RB_BTN_RADIO")},
                                      {_T("BUTTON_PUSH"), &m_ctrlRibbonBtnPush, _T("RB_BTN_PUSH")},
                                      {_T("BUTTON_GROUP"), &m_ctrlRibbonBtnGroup, _T("RB_BTN_GRP")}});
            // Of the renderers filled from BUTTONS, the check and radio marks are the ones resized
            // here. This has to follow the read that fills them.
            m_ctrlRibbonBtnCheck.SmoothResize(dblScale);
            m_ctrlRibbonBtnRadio.SmoothResize(dblScale);
            ReadRenderers(tmButtons, {{_T("BUTTON_PNL_T"), &m_ctrlRibbonBtnPalette[0], _T("RB_BTN_PALETTE_T")},
                                      {_T("BUTTON_PNL_M"), &m_ctrlRibbonBtnPalette[1], _T("RB_BTN_PALETTE_M")},
                                      {_T("BUTTON_PNL_B"), &m_ctrlRibbonBtnPalette[2], _T("RB_BTN_PALETTE_B")}});
            ReadRibbonButtonsEnd(tmButtons);
        }

        if (tmPanel.ExtractTagValue(_T("EDIT"), strGroup)) {
            CUIXTagManager tmEdit(strGroup);
            // The order here fixes the state index for the edit and combo button arrays: 0 normal,
            // 1 highlighted, 2 disabled, 3 pressed. The names also form the longer tags: index 2
            // reads "Disabled" into m_clrRibbonEdit[2] and "BorderDisabled" into
            // m_clrRibbonEditBorder[2]. A reordered list would put colours under the wrong state,
            // and the loops count to a fixed 4.
            const LPCTSTR kStates[] = {_T("Normal"), _T("Highlighted"), _T("Disabled"), _T("Pressed")};
            for (int i = 0; i < 4; i++)
                tmEdit.ReadColorTag(kStates[i], m_clrRibbonEdit[i]);
            for (int i = 0; i < 4; i++)
                tmEdit.ReadColorTag(CString(_T("Border")) + kStates[i], m_clrRibbonEditBorder[i]);
            tmEdit.ReadColorTag(_T("Selection"), m_clrRibbonEditSelection);
            if (tmEdit.ExtractTagValue(_T("BUTTON"), strSub)) {
                CUIXTagManager tmButton(strSub);
                // The normal state is read whether or not the button has an image; the other three
                // states depend on the test below.
                tmButton.ReadColorTag(_T("GradientStartNormal"), m_clrRibbonComboBtnStart[0]);
                tmButton.ReadColorTag(_T("GradientFinishNormal"), m_clrRibbonComboBtnFinish[0]);
                tmButton.ReadColorTag(_T("BtnBorderNormal"), m_clrRibbonComboBtnBorder[0]);
                ReadRenderers(tmButton, {{_T("IMAGE"), &m_ctrlRibbonComboBoxBtn, _T("COMBOBOX_BTN")}});
                // A drop button with an image draws its states from it: the state colours stay the COMBO ones.
                if (!m_ctrlRibbonComboBoxBtn.IsValid()) {
                    // Starts at 1 because index 0 was read above. For i = 3 the tags are
                    // "GradientStartPressed" and "GradientFinishPressed".
                    for (int i = 1; i < 4; i++) {
                        tmButton.ReadColorTag(CString(_T("GradientStart")) + kStates[i], m_clrRibbonComboBtnStart[i]);
                        tmButton.ReadColorTag(CString(_T("GradientFinish")) + kStates[i],
                                              m_clrRibbonComboBtnFinish[i]);
                    }
                    tmButton.ReadColorTag(_T("BtnBorderHighlighted"), m_clrRibbonComboBtnBorder[1]);
                    tmButton.ReadColorTag(_T("BtnBorderDisabled"), m_clrRibbonComboBtnBorder[2]);
                    // The pressed border starts as the highlighted one, and BtnBorderPressed then
                    // replaces it if the style has that tag. The line must stay between the two
                    // reads: earlier it would copy an old highlighted colour, later it would undo
                    // the style's own pressed colour.
                    m_clrRibbonComboBtnBorder[3] = m_clrRibbonComboBtnBorder[1];
                    tmButton.ReadColorTag(_T("BtnBorderPressed"), m_clrRibbonComboBtnBorder[3]);
                }
            }
        }
        // TextNormal and TextHighlighted also occur in CAPTION and BUTTONS, so the manager decides
        // which colour is meant. tmPanel gives the panel text, tmCaption the caption text and
        // tmButtons the button text.
        tmPanel.ReadColorTag(_T("TextNormal"), m_clrRibbonPanelText);
        tmPanel.ReadColorTag(_T("TextHighlighted"), m_clrRibbonPanelTextHighlighted);
    }

    // Context panels start with the colours of ordinary panels, and the CONTEXT section then
    // overrides single ones. The copies are made on every parse, with or without a PANEL section,
    // and must stay after PANEL and before CONTEXT. For example, a style whose CONTEXT panel sets
    // just TextNormal gets its own m_clrRibbonContextPanelText, while the other three match the
    // ordinary panel.
    m_clrRibbonContextPanelText = m_clrRibbonPanelText;
    m_clrRibbonContextPanelTextHighlighted = m_clrRibbonPanelTextHighlighted;
    m_clrRibbonContextPanelCaptionText = m_clrRibbonPanelCaptionText;
    m_clrRibbonContextPanelCaptionTextHighlighted = m_clrRibbonPanelCaptionTextHighlighted;

    if (tm.ExtractTagValue(_T("CONTEXT"), strSection)) {
        CUIXTagManager tmContext(strSection);
        if (tmContext.ExtractTagValue(_T("CATEGORY"), strGroup)) {
            CUIXTagManager tmCategory(strGroup);
            // The seven colours share one geometry per part and one set of colours; only the images differ.
            CUIXControlRendererParams prBack, prTab, prCaption, prBtnDefault;
            // Locals, because the values read once here are copied into every context colour
            // below. They start from the ordinary category's colours, so CATEGORY has to be parsed
            // first. The caption has no ordinary counterpart here and starts from the normal tab
            // text.
            COLORREF clrTabNormal = m_clrRibbonCategoryTextNormal;
            COLORREF clrTabHighlighted = m_clrRibbonCategoryTextHighlighted;
            COLORREF clrTabActive = m_clrRibbonCategoryTextActive;
            COLORREF clrCaption = m_clrRibbonCategoryTextNormal;
            tmCategory.ReadControlRendererParamsTag(_T("BACK"), prBack);
            if (tmCategory.ExtractTagValue(_T("TAB"), strSub)) {
                CUIXTagManager tmTab(strSub);
                tmTab.ReadControlRendererParamsTag(_T("BUTTON"), prTab);
                ReadRibbonContextTabExtra(tmTab);
                tmTab.ReadColorTag(_T("TextNormal"), clrTabNormal);
                tmTab.ReadColorTag(_T("TextHighlighted"), clrTabHighlighted);
                tmTab.ReadColorTag(_T("TextActive"), clrTabActive);
            }
            if (tmCategory.ExtractTagValue(_T("CAPTION"), strSub)) {
                CUIXTagManager tmCaption(strSub);
                tmCaption.ReadControlRendererParamsTag(_T("BACK"), prCaption);
                tmCaption.ReadColorTag(_T("TextNormal"), clrCaption);
            }
            tmCategory.ReadControlRendererParamsTag(_T("BUTTON_DEFAULT"), prBtnDefault);
            ReadRibbonContextCategoryExtra(tmCategory);

            for (int i = 0; i < RibbonContextColors; i++) {
                ContextCategoryStyle& style = m_RibbonContextCategories[i];
                // The stem is resolved once per colour and the suffixes are joined to the result,
                // so the suffixes themselves do not pass through GetStyleResourceID.
                const CString strStem = GetStyleResourceID(kContextStems[i]);
                // The members are references, so the table copies nothing: params leads to the
                // four shared objects above and renderer to the style of this pass. That is why
                // the table is built anew inside the loop, and why its const does not stop the
                // calls below from changing what it refers to.
                const struct {
                    CUIXControlRendererParams& params;
                    CUIXControlRenderer& renderer;
                    LPCTSTR suffix;
                } parts[] = {{prBtnDefault, style.m_ctrlBtnDefault, _T("BTN_DEF")},
                             {prCaption, style.m_ctrlCaption, _T("CAT_CAPTION")},
                             {prTab, style.m_ctrlTab, _T("CAT_TAB")},
                             {prBack, style.m_ctrlBack, _T("CAT_BACK")}};
                for (const auto& part : parts) {
                    // Only the image name changes from pass to pass; the geometry read above stays
                    // in the shared params. Create must therefore run before the next pass
                    // replaces the name. Seven colours with four parts make 28 Create calls, and
                    // they also happen for a part whose tag was absent, whose params then hold
                    // just their initial values and the name.
                    part.params.SetResourceID(strStem + part.suffix);
                    part.renderer.Create(part.params);
                }
                // Runs once the four renderers of this colour have been created, but before its
                // text colours are stored. It receives the resolved stem, ready for a suffix.
                CreateRibbonContextExtra(i, strStem);
                style.m_clrCaptionText = clrCaption;
                style.m_clrTabTextNormal = clrTabNormal;
                style.m_clrTabTextHighlighted = clrTabHighlighted;
                style.m_clrTabTextActive = clrTabActive;
            }
        }
        // What is read here replaces the copies taken from the ordinary panel. Without this block
        // the context panels keep the ordinary text and caption colours.
        if (tmContext.ExtractTagValue(_T("PANEL"), strGroup)) {
            CUIXTagManager tmPanel(strGroup);
            if (tmPanel.ExtractTagValue(_T("BACK"), strSub)) {
                CUIXTagManager tmBack(strSub);
                ReadRenderers(tmBack, {{_T("TOP"), &m_ctrlRibbonContextPanelBack_T, _T("RB_CTX_PNL_BACK_T")},
                                       {_T("BOTTOM"), &m_ctrlRibbonContextPanelBack_B, _T("RB_CTX_PNL_BACK_B")}});
            }
            if (tmPanel.ExtractTagValue(_T("CAPTION"), strSub)) {
                CUIXTagManager tmCaption(strSub);
                tmCaption.ReadColorTag(_T("TextNormal"), m_clrRibbonContextPanelCaptionText);
                tmCaption.ReadColorTag(_T("TextHighlighted"), m_clrRibbonContextPanelCaptionTextHighlighted);
            }
            tmPanel.ReadColorTag(_T("TextNormal"), m_clrRibbonContextPanelText);
            tmPanel.ReadColorTag(_T("TextHighlighted"), m_clrRibbonContextPanelTextHighlighted);
        }
        ReadRenderers(tmContext, {{_T("SEPARATOR"), &m_ctrlRibbonContextSeparator, _T("RB_CTX_SEPARATOR")}});
    }

    ReadRenderers(tm, {{_T("MAIN_BUTTON"), &m_ctrlRibbonBtnMain, _T("RB_BTN_MAIN")}});
    // Without a valid main button, appButtonFaceSize keeps the value it had. The resize comes
    // first, so that the size is taken from the params as they stand after scaling.
    if (m_ctrlRibbonBtnMain.IsValid()) {
        m_ctrlRibbonBtnMain.SmoothResize(dblScale);
        // The round face lies under the program's image: the bar gives the button room for all of it.
        appButtonFaceSize = m_ctrlRibbonBtnMain.GetParams().m_rectImage.Size();
    }
    if (tm.ExtractTagValue(_T("MAIN"), strSection)) {
        CUIXTagManager tmMain(strSection);
        tmMain.ReadColorTag(_T("Bkgnd"), m_clrRibbonBkgnd);
        ReadRenderers(tmMain, {{_T("BACK"), &m_ctrlRibbonMainPanel, _T("RB_PNL_MAIN")},
                               {_T("BORDER"), &m_ctrlRibbonMainPanelBorder, _T("RB_PNL_MAIN_BRD")},
                               {_T("BUTTON"), &m_ctrlRibbonBtnMainPanel, _T("RB_BTN_PNL_MAIN")}});
    }
    // Gets the manager of the whole ribbon text, not the one for MAIN, so it runs even when the
    // style has no MAIN section.
    ReadRibbonBackstage(tm);
    if (tm.ExtractTagValue(_T("CAPTION"), strSection)) {
        CUIXTagManager tmCaption(strSection);
        ReadRenderers(tmCaption, {{_T("QA"), &m_ctrlRibbonCaptionQA, _T("RB_CAPTION_QA")},
                                  {_T("QA_GLASS"), &m_ctrlRibbonCaptionQA_Glass, _T("RB_CAPTION_QA_GLASS")}});
    }

    if (tm.ExtractTagValue(_T("STATUS"), strSection)) {
        CUIXTagManager tmStatus(strSection);
        ReadRenderers(tmStatus, {{_T("PANE_BUTTON"), &m_ctrlRibbonBtnStatusPane, _T("RB_BTN_STATUS_PANE")}});
        if (tmStatus.ExtractTagValue(_T("SLIDER"), strGroup)) {
            CUIXTagManager tmSlider(strGroup);
            // The array elements follow the image endings: 0 is _H, 1 is _T, 2 is _R, 3 is _V and
            // 4 is _L. The plain thumb is kept apart from them.
            ReadRenderers(tmSlider, {{_T("THUMB"), &m_ctrlRibbonSliderThumb, _T("RB_SLIDER_THUMB")},
                                     {_T("THUMB_H"), &m_ctrlRibbonSliderThumbA[0], _T("RB_SLIDER_THUMB_H")},
                                     {_T("THUMB_T"), &m_ctrlRibbonSliderThumbA[1], _T("RB_SLIDER_THUMB_T")},
                                     {_T("THUMB_R"), &m_ctrlRibbonSliderThumbA[2], _T("RB_SLIDER_THUMB_R")},
                                     {_T("THUMB_V"), &m_ctrlRibbonSliderThumbA[3], _T("RB_SLIDER_THUMB_V")},
                                     {_T("THUMB_L"), &m_ctrlRibbonSliderThumbA[4], _T("RB_SLIDER_THUMB_L")},
                                     {_T("PLUS"), &m_ctrlRibbonSliderBtnPlus, _T("RB_SLIDER_BTN_PLUS")},
                                     {_T("MINUS"), &m_ctrlRibbonSliderBtnMinus, _T("RB_SLIDER_BTN_MINUS")}});
            // Names the same eight renderers as the table above. A slider part added to one list
            // must be added to the other, or it stays at its unscaled size.
            for (CUIXControlRenderer* pRenderer :
                 {&m_ctrlRibbonSliderThumb, &m_ctrlRibbonSliderThumbA[0], &m_ctrlRibbonSliderThumbA[1],
                  &m_ctrlRibbonSliderThumbA[2], &m_ctrlRibbonSliderThumbA[3], &m_ctrlRibbonSliderThumbA[4],
                  &m_ctrlRibbonSliderBtnMinus, &m_ctrlRibbonSliderBtnPlus})
                pRenderer->SmoothResize(dblScale);
        }
        if (tmStatus.ExtractTagValue(_T("PROGRESS"), strGroup)) {
            CUIXTagManager tmProgress(strGroup);
            // Each progress part is a pair: element 0 is the lying image and element 1 the upright
            // one. The lying ones are read first because the loop below may build an upright one
            // from them.
            ReadRenderers(tmProgress,
                          {{_T("BACK"), &m_ctrlRibbonProgressBack[0], _T("RB_PROGRESS_BACK")},
                           {_T("NORMAL"), &m_ctrlRibbonProgressNormal[0], _T("RB_PROGRESS_NORMAL")},
                           {_T("NORMAL_EXT"), &m_ctrlRibbonProgressNormalExt[0], _T("RB_PROGRESS_NORMAL_EXT")},
                           {_T("INFINITY"), &m_ctrlRibbonProgressInfinity[0], _T("RB_PROGRESS_INFINITY")}});
            // There is no & here because the array name itself becomes a pointer to element 0,
            // which makes both elements reachable through one entry. Passing this table straight
            // to ReadRenderers would load the upright images into the lying renderers.
            const RendererTag kVertical[] = {
                {_T("BACK_V"), m_ctrlRibbonProgressBack, _T("RB_PROGRESS_BACK_V")},
                {_T("NORMAL_V"), m_ctrlRibbonProgressNormal, _T("RB_PROGRESS_NORMAL_V")},
                {_T("NORMAL_EXT_V"), m_ctrlRibbonProgressNormalExt, _T("RB_PROGRESS_NORMAL_EXT_V")},
                {_T("INFINITY_V"), m_ctrlRibbonProgressInfinity, _T("RB_PROGRESS_INFINITY_V")}};
            // Each tag names the pair; a style without the upright image gets the lying one turned a quarter
            // counter-clockwise.
            for (const RendererTag& t : kVertical) {
                CUIXControlRenderer& vertical = t.renderer[1];
                // Repeats the entry with element 1 as the target, so the upright image lands in
                // the right half of the pair.
                ReadRenderers(tmProgress, {{t.tag, &vertical, t.image}});
                if (!vertical.IsValid()) {
                    // With a BACK image but no BACK_V, for example, m_ctrlRibbonProgressBack[1] is
                    // created from the params of element 0 and then turned. The turn applies to
                    // this element alone, after Create has given it its image, and element 0 stays
                    // as it was read.
                    vertical.Create(t.renderer[0].GetParams());
                    vertical.Rotate(FALSE);
                }
            }
        }
    }

    if (tm.ExtractTagValue(_T("BORDERS"), strSection)) {
        CUIXTagManager tmBorders(strSection);
        ReadRenderers(tmBorders, {{_T("QAT"), &m_ctrlRibbonBorder_QAT, _T("RB_BRD_QAT")},
                                  {_T("FLOATY"), &m_ctrlRibbonBorder_Floaty, _T("RB_BRD_FLOATY")},
                                  {_T("PANEL"), &m_ctrlRibbonBorder_Panel, _T("RB_BRD_PNL")}});
    }

    if (tm.ExtractTagValue(_T("KEYTIP"), strSection)) {
        CUIXTagManager tmKeyTip(strSection);
        ReadRenderers(tmKeyTip, {{_T("BACK"), &m_ctrlRibbonKeyTip, _T("RB_KEYTIP_BACK")}});
        tmKeyTip.ReadColorTag(_T("TextNormal"), m_clrRibbonKeyTipTextNormal);
        BOOL bSystemText = FALSE;
        // The key tip text falls back in steps: the style's TextNormal, then the tooltip text
        // colour if tooltip params are present and set one, then the system's tooltip text colour.
        // The test works on the stored value, so the colour must be (COLORREF)-1 before the load
        // for a missing tag to be noticed, and the tooltip params must already be in place. None
        // of this happens without a KEYTIP section.
        if (m_clrRibbonKeyTipTextNormal == (COLORREF)-1) {
            if (m_bToolTipParams && m_ToolTipParams.colorText != (COLORREF)-1) {
                m_clrRibbonKeyTipTextNormal = m_ToolTipParams.colorText;
            } else {
                m_clrRibbonKeyTipTextNormal = ::GetSysColor(COLOR_INFOTEXT);
                // Remembers that the colour came from the system, so that the disabled text below
                // is taken from the system's grey as well.
                bSystemText = TRUE;
            }
        }
        tmKeyTip.ReadColorTag(_T("TextDisabled"), m_clrRibbonKeyTipTextDisabled);
        // Comes after the normal colour has been settled, because the mix is made from it. If the
        // style gives TextNormal but no TextDisabled, bSystemText is FALSE and the disabled text
        // is a blend of the normal text and the window colour. If the normal text came from
        // COLOR_INFOTEXT, the global grey text colour is used unmixed.
        if (m_clrRibbonKeyTipTextDisabled == (COLORREF)-1)
            m_clrRibbonKeyTipTextDisabled =
                bSystemText ? g_uixGlobalData.colorGrayText
                            : CUIXDrawManager::BlendColors(m_clrRibbonKeyTipTextNormal, g_uixGlobalData.colorWindow, 50);
    }

    if (tm.ExtractTagValue(_T("HYPERLINK"), strSection)) {
        CUIXTagManager tmLink(strSection);
        tmLink.ReadColorTag(_T("Inactive"), m_clrRibbonHyperlinkInactive);
        tmLink.ReadColorTag(_T("Active"), m_clrRibbonHyperlinkActive);
        tmLink.ReadColorTag(_T("StatusbarInactive"), m_clrRibbonStatusbarHyperlinkInactive);
        tmLink.ReadColorTag(_T("StatusbarActive"), m_clrRibbonStatusbarHyperlinkActive);
    }
    return TRUE;
}

// Fills the upper and lower background of ordinary panels from the text inside PANEL's BACK tag.
// The context panels have tags of the same names but their own renderers and images, read in the
// CONTEXT section.
void CUIXVisualManager2007::ReadRibbonPanelBack(CUIXTagManager& tmBack)
{
    ReadRenderers(tmBack, {{_T("TOP"), &m_ctrlRibbonPanelBack_T, _T("RB_PNL_BACK_T")},
                           {_T("BOTTOM"), &m_ctrlRibbonPanelBack_B, _T("RB_PNL_BACK_B")}});
}

// Last step of the BUTTONS section, working on the same manager as the button renderers. The three
// colours go to the button text members, separate from the panel text colours that are read later
// under two of the same tag names.
void CUIXVisualManager2007::ReadRibbonButtonsEnd(CUIXTagManager& tmButtons)
{
    tmButtons.ReadColorTag(_T("TextNormal"), m_clrRibbonButtonTextNormal);
    tmButtons.ReadColorTag(_T("TextHighlighted"), m_clrRibbonButtonTextHighlighted);
    tmButtons.ReadColorTag(_T("TextDisabled"), m_clrRibbonButtonTextDisabled);
}
