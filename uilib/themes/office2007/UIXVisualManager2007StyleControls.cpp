// The Office 2007 look: the style text's sections that the dispatcher reads last (RIBBON, then
// PLANNER, GRID, OUTLOOK, POPUP, SLIDER and CALCULATOR), the defaults they take from earlier sections, and the
// state CleanStyle gives them.
#include "UIXDrawManager.h"
#include "UIXGdiRecreate.h"
#include "UIXGlobalData.h"
#include "UIXTagManager.h"
#include "UIXVisualManager2007.h"

#include <algorithm>

namespace {

// Marks a colour as absent. RGB() leaves the high byte 0, so no real colour can equal it, and
// drawing code such as FillComboLikeButton can test for it.
const COLORREF kNoColor = (COLORREF)-1;
// RIBBON/MAIN/Bkgnd before a style gives it: BARS/DEFAULT/Bkgnd is taken after the section.
const COLORREF kUnsetColor = 0xFF000000;

// The today caption's colours before a style gives its own: two gradients and the border.
const COLORREF kTodayCaptionColors[4] = {RGB(247, 208, 112), RGB(251, 230, 148), RGB(239, 155, 30),
                                         RGB(250, 224, 139)};
const COLORREF kTodayBorderColor = RGB(238, 147, 17);

// Takes the array by reference so that its length is deduced; a plain pointer does not compile,
// which rules out a wrong count.
template <size_t N> void Fill(COLORREF (&colors)[N], COLORREF color)
{
    std::fill(colors, colors + N, color);
}

} // namespace

// Calls pfn for the renderers that the sections from RIBBON to CALCULATOR fill.
// CleanRibbonToCalculator relies on this list: a renderer added to one of the sections but not
// here would keep the previous style's images. pfn is a plain function pointer, so a lambda passed
// in must not capture anything.
void CUIXVisualManager2007::ForEachRibbonToCalculatorRenderer(void (*pfn)(CUIXControlRenderer&))
{
    for (CUIXControlRenderer* pRenderer : std::initializer_list<CUIXControlRenderer*>{
             &m_ctrlRibbonCategoryBack, &m_ctrlRibbonCategoryTab, &m_ctrlRibbonCategoryTabSep,
             &m_ctrlRibbonCategoryBtnPage[0], &m_ctrlRibbonCategoryBtnPage[1], &m_ctrlRibbonPanelBack_T,
             &m_ctrlRibbonPanelBack_B, &m_ctrlRibbonBtnLaunch, &m_ctrlRibbonPanelQAT, &m_ctrlRibbonBtnGroup_F,
             &m_ctrlRibbonBtnGroup_M, &m_ctrlRibbonBtnGroup_L, &m_ctrlRibbonBtnGroup_S,
             &m_ctrlRibbonBtnGroupMenu_F[0], &m_ctrlRibbonBtnGroupMenu_F[1], &m_ctrlRibbonBtnGroupMenu_M[0],
             &m_ctrlRibbonBtnGroupMenu_M[1], &m_ctrlRibbonBtnGroupMenu_L[0], &m_ctrlRibbonBtnGroupMenu_L[1],
             &m_ctrlRibbonBtn[0], &m_ctrlRibbonBtn[1], &m_ctrlRibbonBtnDefault, &m_ctrlRibbonBtnDefaultIcon,
             &m_ctrlRibbonBtnDefaultQAT, &m_ctrlRibbonBtnDefaultQATIcon, &m_ctrlRibbonBtnMenuH[0],
             &m_ctrlRibbonBtnMenuH[1], &m_ctrlRibbonBtnMenuV[0], &m_ctrlRibbonBtnMenuV[1], &m_ctrlRibbonBtnCheck,
             &m_ctrlRibbonBtnRadio, &m_ctrlRibbonBtnPush, &m_ctrlRibbonBtnGroup, &m_ctrlRibbonBtnPalette[0],
             &m_ctrlRibbonBtnPalette[1], &m_ctrlRibbonBtnPalette[2], &m_ctrlRibbonComboBoxBtn,
             &m_ctrlRibbonContextPanelBack_T, &m_ctrlRibbonContextPanelBack_B, &m_ctrlRibbonContextSeparator,
             &m_ctrlRibbonBtnMain, &m_ctrlRibbonMainPanel, &m_ctrlRibbonMainPanelBorder, &m_ctrlRibbonBtnMainPanel,
             &m_ctrlRibbonCaptionQA, &m_ctrlRibbonCaptionQA_Glass, &m_ctrlRibbonBtnStatusPane,
             &m_ctrlRibbonSliderThumb, &m_ctrlRibbonSliderThumbA[0], &m_ctrlRibbonSliderThumbA[1],
             &m_ctrlRibbonSliderThumbA[2], &m_ctrlRibbonSliderThumbA[3], &m_ctrlRibbonSliderThumbA[4],
             &m_ctrlRibbonSliderBtnMinus, &m_ctrlRibbonSliderBtnPlus, &m_ctrlRibbonProgressBack[0],
             &m_ctrlRibbonProgressBack[1], &m_ctrlRibbonProgressNormal[0], &m_ctrlRibbonProgressNormal[1],
             &m_ctrlRibbonProgressNormalExt[0], &m_ctrlRibbonProgressNormalExt[1],
             &m_ctrlRibbonProgressInfinity[0], &m_ctrlRibbonProgressInfinity[1], &m_ctrlRibbonBorder_QAT,
             &m_ctrlRibbonBorder_Floaty, &m_ctrlRibbonBorder_Panel, &m_ctrlRibbonKeyTip, &m_ctrlOutlookWndPageBtn,
             &m_ctrlOutlookSplitter, &m_ctrlOutlookWndBar, &m_ctrlSliderThumb[0], &m_ctrlSliderThumb[1],
             &m_ctrlSliderThumb[2], &m_ctrlSliderThumb[3], &m_ctrlSliderThumb[4], &m_ctrlSliderThumb[5],
             &m_ctrlCalculatorBtn})
        pfn(*pRenderer);
    // The context categories keep their renderers inside their own structure, so they are walked
    // apart from the list above.
    for (ContextCategoryStyle& style : m_RibbonContextCategories)
        for (CUIXControlRenderer* pRenderer :
             {&style.m_ctrlBtnDefault, &style.m_ctrlCaption, &style.m_ctrlTab, &style.m_ctrlBack})
            pfn(*pRenderer);
}

// The counterpart for the image strips, with the same duty: a new strip has to be added here to be
// cleared between styles.
void CUIXVisualManager2007::ForEachRibbonToCalculatorImageStrip(void (*pfn)(CUIXToolBarImages&))
{
    for (CUIXToolBarImages* pImages : {&m_RibbonBtnLaunchIcon, &m_RibbonPanelSeparator, &m_RibbonBtnDefaultImage})
        pfn(*pImages);
}

// Puts the state of these sections back to where a new style can be read. It must run before
// ParseStyleXMLRibbonToCalculator, which relies on values set here: the planner colours, the unset
// ribbon background, the missing disabled combo border and the fresh grid colours.
void CUIXVisualManager2007::CleanRibbonToCalculator()
{
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    ForEachRibbonToCalculatorRenderer([](CUIXControlRenderer& r) { r.CleanUp(); });
    ForEachRibbonToCalculatorImageStrip([](CUIXToolBarImages& s) { s.Clear(); });
    // The caches hold pictures drawn from the renderers just cleaned; left filled, they would go
    // on showing the old style.
    for (CUIXBitmapCache* pCache : std::initializer_list<CUIXBitmapCache*>{
             &m_cacheRibbonContextPanelBack_T, &m_cacheRibbonContextPanelBack_B, &m_cacheRibbonCategoryBack,
             &m_cacheRibbonPanelBack_T, &m_cacheRibbonPanelBack_B, &m_cacheRibbonBtnDefault,
             &m_cacheRibbonBtnGroup_S, &m_cacheRibbonBtnGroup_F, &m_cacheRibbonBtnGroup_M, &m_cacheRibbonBtnGroup_L,
             &m_cacheRibbonBtnGroupMenu_F[0], &m_cacheRibbonBtnGroupMenu_F[1], &m_cacheRibbonBtnGroupMenu_M[0],
             &m_cacheRibbonBtnGroupMenu_M[1], &m_cacheRibbonBtnGroupMenu_L[0], &m_cacheRibbonBtnGroupMenu_L[1]})
        pCache->Clear();
    // The walk above has already cleaned the four renderers of each category; this call lets the
    // structure reset itself as a whole.
    for (ContextCategoryStyle& style : m_RibbonContextCategories)
        style.CleanUp();

    m_clrRibbonCategoryTextActive = m_clrRibbonKeyTipTextNormal = m_clrRibbonKeyTipTextDisabled = kNoColor;
    m_clrRibbonHyperlinkInactive = m_clrRibbonHyperlinkActive = kNoColor;
    m_clrRibbonStatusbarHyperlinkInactive = m_clrRibbonStatusbarHyperlinkActive = kNoColor;
    // A separate marker from kNoColor: the parser compares against it after RIBBON to see whether
    // the style gave a background.
    m_clrRibbonBkgnd = kUnsetColor;
    // Values whose defaults come from sections this manager may not read yet start undefined, not as the
    // previous style left them.
    Fill(m_clrRibbonEditBorder, kNoColor);
    m_clrRibbonEditSelection = kNoColor;
    Fill(m_clrRibbonComboBtnStart, kNoColor);
    Fill(m_clrRibbonComboBtnFinish, kNoColor);
    Fill(m_clrRibbonComboBtnBorder, kNoColor);
    Fill(m_clrGridHeaderNormal, kNoColor);
    Fill(m_clrGridHeaderPressed, kNoColor);
    m_clrOutlookCaptionTextNormal = m_clrOutlookPageTextNormal = m_clrOutlookPageTextHighlighted =
        m_clrOutlookPageTextPressed = kNoColor;

    // The planner's defaults are set here and not in the parser, so a style without PLANNER, or
    // with only some of its tags, ends up with these system colours and the today colours below.
    m_clrPlannerNcArea = g.colorButtonFace;
    m_clrPlannerNcLine = g.colorButtonShadow;
    m_clrPlannerNcText = g.colorButtonText;
    std::copy(kTodayCaptionColors, kTodayCaptionColors + 4, m_clrPlannerTodayCaption);
    m_clrPlannerTodayBorder = kTodayBorderColor;
    m_clrGridLeftOffset = g.colorBarFace;
    m_clrCalculatorTextNumber = m_clrCalculatorTextExtended = m_clrCalculatorTextUser = g.colorButtonFace;
    // A fresh object drops the previous style's grid colours. A style without a GRID section keeps
    // these constructed values, because the fallback colours are assigned only inside
    // ParseStyleXMLGrid.
    m_GridColors = UIX_GRID_COLOR_DATA();
}

// Computes the select-all corner of the grid from the header colours, so m_clrGridHeaderNormal
// must be set first. In each array, index 0 is the normal state and index 1 the pressed one. The
// pressed colour comes in as a parameter because GRID/HEADER may change the grid's own pressed
// border while the corner keeps the one from HEADER.
void CUIXVisualManager2007::DeriveGridSelectAllColors(COLORREF clrHeaderPressedBorder)
{
    const COLORREF clrStart = m_clrGridHeaderNormal[0], clrFinish = m_clrGridHeaderNormal[1];
    // Start and finish get the same value, so the corner's background is flat: a mix of the
    // header's gradient start and its border at factor 0.5.
    m_clrGridHeaderAllBackStart[0] = m_clrGridHeaderAllBackFinish[0] =
        CUIXDrawManager::InterpolateColor(clrStart, m_clrGridHeaderNormal[2], 0.5);
    m_clrGridHeaderAllBackStart[1] = m_clrGridHeaderAllBackFinish[1] = clrHeaderPressedBorder;
    // Border and sign look the same in both states: the gradient's start colour is the highlight
    // and its finish colour the shadow.
    Fill(m_clrGridHeaderAllBorderHighlighted, clrStart);
    Fill(m_clrGridHeaderAllBorderShadow, clrFinish);
    Fill(m_clrGridHeaderAllSignStart, clrStart);
    Fill(m_clrGridHeaderAllSignFinish, clrFinish);
}

// Works section by section: first the defaults, then the style's own tags over them. The defaults
// come from the menu, toolbar, edit, combo, header and caption colours, so those sections must
// have been read already. The order here matters too: GRID and CALCULATOR use ribbon colours and
// therefore follow RIBBON.
void CUIXVisualManager2007::ParseStyleXMLRibbonToCalculator(CUIXTagManager& tm)
{
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    CString strItem;

    m_clrRibbonCategoryTextNormal = m_clrMenuBarBtnText;
    m_clrRibbonCategoryTextHighlighted = m_clrMenuBarBtnTextHighlighted;
    m_clrRibbonCategoryTextDisabled = m_clrMenuBarBtnTextDisabled;
    // Button, panel and panel caption text share the toolbar's text colour until RIBBON says
    // otherwise.
    m_clrRibbonButtonTextNormal = m_clrRibbonPanelText = m_clrRibbonPanelCaptionText = m_clrToolBarBtnText;
    m_clrRibbonButtonTextHighlighted = m_clrRibbonPanelTextHighlighted = m_clrRibbonPanelCaptionTextHighlighted =
        m_clrToolBarBtnTextHighlighted;
    m_clrRibbonButtonTextDisabled = m_clrToolBarTextDisabled;
    m_clrRibbonEdit[0] = g.colorBarLight;
    m_clrRibbonEdit[1] = m_clrRibbonEdit[3] = g.colorWindow;
    m_clrRibbonEdit[2] = g.colorButtonFace;
    // Normal, highlighted, disabled, pressed: the edit box's and the combo button's own colours.
    m_clrRibbonEditBorder[0] = m_clrEditBorder;
    m_clrRibbonEditBorder[1] = m_clrEditBorderHighlighted;
    m_clrRibbonEditBorder[2] = m_clrEditBorderDisabled;
    m_clrRibbonEditBorder[3] = m_clrEditBorderHighlighted;
    m_clrRibbonEditSelection = m_clrEditSelection;
    // Both arrays are in the order normal, highlighted, disabled, pressed, the same as the members
    // they are copied to. Later code depends on it: the grid takes index 1 as the hot fill.
    const COLORREF comboStart[4] = {m_clrComboBtnStart, m_clrComboBtnStartHighlighted, m_clrComboBtnStartDisabled,
                                    m_clrComboBtnStartPressed};
    const COLORREF comboFinish[4] = {m_clrComboBtnFinish, m_clrComboBtnFinishHighlighted,
                                     m_clrComboBtnFinishDisabled, m_clrComboBtnFinishPressed};
    for (int i = 0; i < 4; i++) {
        m_clrRibbonComboBtnStart[i] = comboStart[i];
        m_clrRibbonComboBtnFinish[i] = comboFinish[i];
    }
    // The disabled button border has no default.
    m_clrRibbonComboBtnBorder[0] = m_clrComboBtnBorder;
    // Index 2, the disabled border, is skipped and keeps the kNoColor that CleanRibbonToCalculator
    // put there.
    m_clrRibbonComboBtnBorder[1] = m_clrComboBtnBorderHighlighted;
    m_clrRibbonComboBtnBorder[3] = m_clrComboBtnBorderPressed;
    if (tm.ExtractTagValue(_T("RIBBON"), strItem))
        ParseStyleXMLRibbon(strItem);
    // The bar background steps in only after the section, when the marker shows that the style
    // gave no colour. The marker's high byte is 0xFF, so a black given by the style, value 0, is
    // not mistaken for it.
    if (m_clrRibbonBkgnd == kUnsetColor)
        m_clrRibbonBkgnd = m_clrBarBkgnd;
    // The old brush must be deleted first, since an MFC brush object can hold only one handle. The
    // brush is made after the fallback above, so it has the final colour.
    m_brRibbonBkgnd.DeleteObject();
    m_brRibbonBkgnd.CreateSolidBrush(m_clrRibbonBkgnd);

    if (tm.ExtractTagValue(_T("PLANNER"), strItem))
        ParseStyleXMLPlanner(strItem);

    m_clrGridLeftOffset = g.colorBarFace;
    // The sub-line follows the group line also when the style has no GRID, so it never holds a stale colour.
    m_clrGridGroupLine = m_clrGridGroupSubLine = g.colorBarShadow;
    // The grid's header starts as a copy of the general header, in the order start, finish,
    // border.
    m_clrGridHeaderNormal[0] = m_clrHeaderNormalStart;
    m_clrGridHeaderNormal[1] = m_clrHeaderNormalFinish;
    m_clrGridHeaderNormal[2] = m_clrHeaderNormalBorder;
    m_clrGridHeaderPressed[0] = m_clrHeaderPressedStart;
    m_clrGridHeaderPressed[1] = m_clrHeaderPressedFinish;
    m_clrGridHeaderPressed[2] = m_clrHeaderPressedBorder;
    // Has to follow the copies above, since it reads m_clrGridHeaderNormal. It also leaves
    // HEADER's pressed border in the corner's pressed background, where ParseStyleXMLGrid picks it
    // up again.
    DeriveGridSelectAllColors(m_clrHeaderPressedBorder);
    if (tm.ExtractTagValue(_T("GRID"), strItem))
        ParseStyleXMLGrid(strItem);

    m_clrOutlookCaptionTextNormal = m_clrCaptionBarText;
    // The page buttons copy the caption colour before OUTLOOK is read. A TextNormal given under
    // CAPTION therefore changes the caption alone, and the page buttons stay with the caption
    // bar's text.
    m_clrOutlookPageTextNormal = m_clrOutlookPageTextHighlighted = m_clrOutlookPageTextPressed =
        m_clrOutlookCaptionTextNormal;
    if (tm.ExtractTagValue(_T("OUTLOOK"), strItem))
        ParseStyleXMLOutlook(strItem);

    m_clrPopupGradientLight = m_clrFrameGradientFinish;     // BARS/DEFAULT/GradientLight
    m_clrPopupGradientDark = m_clrFrameGradientStart;       // BARS/DEFAULT/GradientDark
    if (tm.ExtractTagValue(_T("POPUP"), strItem))
        ParseStyleXMLPopup(strItem);

    if (tm.ExtractTagValue(_T("SLIDER"), strItem))
        ParseStyleXMLSlider(strItem);

    // Must stay after RIBBON, which is where the panel text gets its final colour.
    m_clrCalculatorTextNumber = m_clrCalculatorTextExtended = m_clrCalculatorTextUser = m_clrRibbonPanelText;
    // The docking bars' scroll buttons leave the 2003 colours for the style's inactive caption and bottom line.
    m_clrDockingBarScrollButton = g_uixGlobalData.colorInactiveCaption;
    m_clrDockingBarScrollButtonBorder = m_clrToolBarBottomLine;
    if (tm.ExtractTagValue(_T("CALCULATOR"), strItem))
        ParseStyleXMLCalculator(strItem);
}

// Reads the section over the defaults already in place; a tag that is missing leaves its colour
// alone. As in the other section readers here, an empty section returns FALSE before anything is
// touched, and the dispatcher above goes on regardless of the result.
BOOL CUIXVisualManager2007::ParseStyleXMLPlanner(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CUIXTagManager tm(strItem);
    tm.ReadColorTag(_T("WorkColor"), plannerColor);
    tm.ReadColorTag(_T("NcAreaColor"), m_clrPlannerNcArea);
    tm.ReadColorTag(_T("NcLineColor"), m_clrPlannerNcLine);
    tm.ReadColorTag(_T("NcTextColor"), m_clrPlannerNcText);
    CString strToday;
    if (tm.ExtractTagValue(_T("TODAY"), strToday)) {
        CUIXTagManager tmToday(strToday);
        // Indices 0 and 1 are the first gradient's start and finish, 2 and 3 the second's,
        // matching kTodayCaptionColors.
        tmToday.ReadColorTag(_T("Caption1Start"), m_clrPlannerTodayCaption[0]);
        tmToday.ReadColorTag(_T("Caption1Finish"), m_clrPlannerTodayCaption[1]);
        tmToday.ReadColorTag(_T("Caption2Start"), m_clrPlannerTodayCaption[2]);
        tmToday.ReadColorTag(_T("Caption2Finish"), m_clrPlannerTodayCaption[3]);
        tmToday.ReadColorTag(_T("BorderColor"), m_clrPlannerTodayBorder);
    }
    return TRUE;
}

// Reads the grid's colours and pens. It needs the defaults that ParseStyleXMLRibbonToCalculator
// sets just before the call, and the ribbon combo colours for the fallback at its end.
BOOL CUIXVisualManager2007::ParseStyleXMLGrid(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    CUIXTagManager tm(strItem);
    CString strHeader;
    if (tm.ExtractTagValue(_T("HEADER"), strHeader)) {
        CUIXTagManager tmHeader(strHeader);
        // Before this section the pressed select-all background is HEADER/PressedBorder; it stays the source.
        const COLORREF clrHeaderPressedBorder = m_clrGridHeaderAllBackStart[1];
        tmHeader.ReadColorTag(_T("NormalStart"), m_clrGridHeaderNormal[0]);
        tmHeader.ReadColorTag(_T("NormalFinish"), m_clrGridHeaderNormal[1]);
        tmHeader.ReadColorTag(_T("NormalBorder"), m_clrGridHeaderNormal[2]);
        // A HEADER group replaces the pressed defaults taken from the general header, even if it
        // names no pressed colour. The pressed gradient is then the normal one reversed: normal
        // from white to grey gives pressed from grey to white, with the same border.
        m_clrGridHeaderPressed[0] = m_clrGridHeaderNormal[1];
        m_clrGridHeaderPressed[1] = m_clrGridHeaderNormal[0];
        m_clrGridHeaderPressed[2] = m_clrGridHeaderNormal[2];
        tmHeader.ReadColorTag(_T("PressedStart"), m_clrGridHeaderPressed[0]);
        tmHeader.ReadColorTag(_T("PressedFinish"), m_clrGridHeaderPressed[1]);
        tmHeader.ReadColorTag(_T("PressedBorder"), m_clrGridHeaderPressed[2]);
        // The normal colours may just have changed, so the corner is computed again. This comes
        // before ALL_AREA, whose tags would otherwise be overwritten.
        DeriveGridSelectAllColors(clrHeaderPressedBorder);

        CString strAll;
        if (tmHeader.ExtractTagValue(_T("ALL_AREA"), strAll)) {
            // Each colour the style leaves out repeats the one read before it.
            CUIXTagManager tmAll(strAll);
            // These are short names for the members themselves: a write through them changes the
            // style's state, not a copy.
            COLORREF* backStart = m_clrGridHeaderAllBackStart;
            COLORREF* backFinish = m_clrGridHeaderAllBackFinish;
            COLORREF* hilite = m_clrGridHeaderAllBorderHighlighted;
            COLORREF* shadow = m_clrGridHeaderAllBorderShadow;
            COLORREF* signStart = m_clrGridHeaderAllSignStart;
            COLORREF* signFinish = m_clrGridHeaderAllSignFinish;
            tmAll.ReadColorTag(_T("NormalBackStart"), backStart[0]);
            // The copy is made whether or not the start tag was found, so without a finish colour
            // the background is flat.
            backFinish[0] = backStart[0];
            tmAll.ReadColorTag(_T("NormalBackFinish"), backFinish[0]);
            // The pressed background now starts from the normal one, so with ALL_AREA present the
            // HEADER border derived earlier no longer shows in the corner.
            backStart[1] = backStart[0];
            backFinish[1] = backFinish[0];
            tmAll.ReadColorTag(_T("PressedBackStart"), backStart[1]);
            backFinish[1] = backStart[1];
            tmAll.ReadColorTag(_T("PressedBackFinish"), backFinish[1]);
            tmAll.ReadColorTag(_T("NormalBorderHighlighted"), hilite[0]);
            // The shadow takes the highlight's colour even when neither tag is given, so the
            // derived light and dark pair does not outlast an ALL_AREA group without border tags.
            shadow[0] = hilite[0];
            tmAll.ReadColorTag(_T("NormalBorderShadow"), shadow[0]);
            hilite[1] = hilite[0];
            shadow[1] = shadow[0];
            tmAll.ReadColorTag(_T("PressedBorderHighlighted"), hilite[1]);
            shadow[1] = hilite[1];
            tmAll.ReadColorTag(_T("PressedBorderShadow"), shadow[1]);
            // Here the copy depends on the tag: without NormalSignStart the derived start and
            // finish colours both survive. If the style gives only NormalSignStart, say red, then
            // the normal finish, the pressed start and the pressed finish all become red.
            if (tmAll.ReadColorTag(_T("NormalSignStart"), signStart[0]))
                signFinish[0] = signStart[0];
            tmAll.ReadColorTag(_T("NormalSignFinish"), signFinish[0]);
            signStart[1] = signStart[0];
            signFinish[1] = signFinish[0];
            if (tmAll.ReadColorTag(_T("PressedSignStart"), signStart[1]))
                signFinish[1] = signStart[1];
            tmAll.ReadColorTag(_T("PressedSignFinish"), signFinish[1]);
        }
        // The pen is rebuilt only if the tag was read; otherwise the existing pen stays, and clr
        // is just a place to read into.
        COLORREF clr = 0;
        if (tmHeader.ReadColorTag(_T("Separator"), clr))
            RecreatePen(m_penGridSeparator, clr);
    }

    // The expand box pens follow the same rule as the separator: each is replaced only when its
    // own tag is present.
    COLORREF clrLight = g.color3DLight, clrDark = g.colorButtonShadow;
    if (tm.ReadColorTag(_T("ExpandBoxLight"), clrLight))
        RecreatePen(m_penGridExpandBoxLight, clrLight);
    if (tm.ReadColorTag(_T("ExpandBoxDark"), clrDark))
        RecreatePen(m_penGridExpandBoxDark, clrDark);
    tm.ReadColorTag(_T("LeftOffset"), m_clrGridLeftOffset);
    tm.ReadColorTag(_T("GroupLine"), m_clrGridGroupLine);
    // Repeats the default after GroupLine was read, so that the sub-line follows the style's group
    // line and not the bar shadow it was set to earlier. Its own tag still wins.
    m_clrGridGroupSubLine = m_clrGridGroupLine;
    tm.ReadColorTag(_T("GroupSubLine"), m_clrGridGroupSubLine);

    if (!tm.ReadGridColorsTag(_T("COLORS"), m_GridColors)) {
        // Without colours of its own the grid takes the toolbar's bands and the ribbon drop button's hot fill.
        UIX_GRID_COLOR_DATA& c = m_GridColors;
        // Index 1 is the highlighted state. RIBBON has been read by now, so these are the style's
        // own hot colours where it gave them.
        const COLORREF clrHotStart = m_clrRibbonComboBtnStart[1], clrHotFinish = m_clrRibbonComboBtnFinish[1];
        c.colorHorzLine = m_clrToolBarGradientDark;
        c.colorVertLine = m_clrToolBarBottomLine;
        c.evenColors.colorFill = m_clrToolBarGradientLight;
        c.evenColors.colorText = m_clrToolBarBtnText;
        c.oddColors.colorFill = m_clrToolBarGradientDark;
        c.oddColors.colorText = m_clrToolBarBtnText;
        // Just the fill is set for selected cells; members that this block does not assign keep
        // the value they already have.
        c.selectedColors.colorFill = clrHotFinish;
        c.groupColors.colorFill = m_clrToolBarGradientDark;
        c.groupColors.colorGradient = m_clrToolBarGradientLight;
        c.groupColors.colorText = m_clrToolBarBtnText;
        // Selected groups and selected headers share the hot gradient; the header also gets the
        // hot border of the combo button.
        c.groupSelectedColors.colorFill = clrHotStart;
        c.groupSelectedColors.colorGradient = clrHotFinish;
        c.headerSelectedColors.colorFill = clrHotStart;
        c.headerSelectedColors.colorGradient = clrHotFinish;
        c.headerSelectedColors.colorBorder = m_clrRibbonComboBtnBorder[1];
        c.leftOffsetColors.colorFill = m_clrToolBarGradientDark;
        // Reads back the line colour assigned at the top of this block, so the two must keep their
        // order.
        c.leftOffsetColors.colorBorder = c.colorHorzLine;
    }
    return TRUE;
}

// Reads each group on its own, so a style may give any subset of them. The one strGroup is reused,
// and each nested manager is built only after its group has been found.
BOOL CUIXVisualManager2007::ParseStyleXMLOutlook(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CUIXTagManager tm(strItem);
    CString strGroup;
    if (tm.ExtractTagValue(_T("CAPTION"), strGroup))
        CUIXTagManager(strGroup).ReadColorTag(_T("TextNormal"), m_clrOutlookCaptionTextNormal);
    if (tm.ExtractTagValue(_T("PAGEBUTTON"), strGroup)) {
        CUIXTagManager tmPage(strGroup);
        // The table ties the group's BACK tag to the renderer it fills. The same tag name appears
        // under SPLITTER and BAR as well, so each lookup has to go through the manager of its own
        // group.
        ReadRenderers(tmPage, {{_T("BACK"), &m_ctrlOutlookWndPageBtn, _T("OUTLOOK_BTN_PAGE")}});
        tmPage.ReadColorTag(_T("TextNormal"), m_clrOutlookPageTextNormal);
        tmPage.ReadColorTag(_T("TextHighlighted"), m_clrOutlookPageTextHighlighted);
        tmPage.ReadColorTag(_T("TextPressed"), m_clrOutlookPageTextPressed);
    }
    if (tm.ExtractTagValue(_T("SPLITTER"), strGroup)) {
        CUIXTagManager tmSplitter(strGroup);
        ReadRenderers(tmSplitter, {{_T("BACK"), &m_ctrlOutlookSplitter, _T("OUTLOOK_SPLITTER")}});
    }
    if (tm.ExtractTagValue(_T("BAR"), strGroup)) {
        CUIXTagManager tmBar(strGroup);
        ReadRenderers(tmBar, {{_T("BACK"), &m_ctrlOutlookWndBar, _T("OUTLOOK_BAR_BACK")}});
    }
    return TRUE;
}

BOOL CUIXVisualManager2007::ParseStyleXMLPopup(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CUIXTagManager tm(strItem);
    tm.ReadColorTag(_T("GradientFillLight"), m_clrPopupGradientLight);
    tm.ReadColorTag(_T("GradientFillDark"), m_clrPopupGradientDark);
    return TRUE;
}

BOOL CUIXVisualManager2007::ParseStyleXMLSlider(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CUIXTagManager tm(strItem);
    // The order must match the index computed in OnDrawSliderThumb: 0 to 2 for horizontal sliders
    // and 3 more for vertical ones. A vertical thumb with both sides set gets 1 + 3 = 4, which is
    // THUMB_V here.
    ReadRenderers(tm, {{_T("THUMB_B"), &m_ctrlSliderThumb[0], _T("SLIDER_THUMB_B")},
                       {_T("THUMB_H"), &m_ctrlSliderThumb[1], _T("SLIDER_THUMB_H")},
                       {_T("THUMB_T"), &m_ctrlSliderThumb[2], _T("SLIDER_THUMB_T")},
                       {_T("THUMB_R"), &m_ctrlSliderThumb[3], _T("SLIDER_THUMB_R")},
                       {_T("THUMB_V"), &m_ctrlSliderThumb[4], _T("SLIDER_THUMB_V")},
                       {_T("THUMB_L"), &m_ctrlSliderThumb[5], _T("SLIDER_THUMB_L")}});
    return TRUE;
}

BOOL CUIXVisualManager2007::ParseStyleXMLCalculator(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CUIXTagManager tm(strItem);
    // Without a BUTTON renderer m_ctrlCalculatorBtn stays as the cleaning left it, and
    // OnDrawCalculatorButton turns to the push button's faces when it is not valid.
    ReadRenderers(tm, {{_T("BUTTON"), &m_ctrlCalculatorBtn, _T("CALC_BTN")}});
    // Each colour found is passed on to the kinds after it, so the order number, extended, user
    // must stay. With TextNumber red and TextUser blue, extended keys become red and user keys
    // blue; with none of the tags, all three keep the ribbon's panel text colour.
    if (tm.ReadColorTag(_T("TextNumber"), m_clrCalculatorTextNumber))
        m_clrCalculatorTextExtended = m_clrCalculatorTextUser = m_clrCalculatorTextNumber;
    if (tm.ReadColorTag(_T("TextExtended"), m_clrCalculatorTextExtended))
        m_clrCalculatorTextUser = m_clrCalculatorTextExtended;
    tm.ReadColorTag(_T("TextUser"), m_clrCalculatorTextUser);
    return TRUE;
}
