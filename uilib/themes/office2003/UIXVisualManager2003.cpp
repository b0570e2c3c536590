// The Office 2003 look: scheme detection, the colour tables and the new operations.
#include "UIXVisualManager2003.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuBar.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXPlannerView.h"

#include <vssym32.h>

#include <algorithm>
#include <iterator>

// Works out the colours, pens and brushes of a look from the current Windows theme and answers the
// framework's questions from them. OnUpdateSystemColors does the main work: it opens the theme
// handles, settles the scheme, refreshes the bar colours shared through g_uixGlobalData, runs the
// base update, and then derives the gradients and accents. The constructor runs it once, and it
// must run again whenever colours or theme change, since most getters just return stored members.
// The planner getters instead compute their shades on each call from the view's background colour.
IMPLEMENT_DYNCREATE(CUIXVisualManager2003, CUIXVisualManagerXP)

BOOL CUIXVisualManager2003::m_bAlwaysQueryWinXPScheme = TRUE;
BOOL CUIXVisualManager2003::m_bStatusBarWinXPTheme = TRUE;
// When FALSE, a detected scheme is replaced by winXPThemeOther in OnUpdateSystemColors; having no
// scheme stays winXPThemeNone.
BOOL CUIXVisualManager2003::m_bUseWinXPSchemeColors = TRUE;

namespace {

// The constructor copies these six values to the start of tasksPaneMetrics and the four below from
// kTasksPaneTaskMetricsFirst on, so sizes and offset have to stay in step with that array.
const int k2003TasksPaneGroupMetrics[6] = {8, 8, 8, 18, 3, 3};
const int k2003TasksPaneTaskMetrics[4] = {8, 5, 4, 1};

const COLORREF kPlannerDefaultColor = RGB(255, 255, 213);
const COLORREF kPlannerTodayFill = RGB(249, 203, 95);
const COLORREF kPlannerTodayLine = RGB(187, 85, 3);
// The blue scheme from Windows Vista on: fixed accents and customize button.
const COLORREF kVistaBlueAccent = RGB(250, 196, 88);
const COLORREF kVistaBlueAccentDark = RGB(228, 93, 61);
const COLORREF kVistaBlueCustomize = RGB(7, 57, 142);

// Theme parts the colours are read from.
const int kButtonPartPush = 1;
const int kButtonPartRadio = 2;
const int kButtonStateHotDefault = 5;
const int kWindowPartSmallCaption = 18;
const int kExplorerBarPartBackground = 0;
const int kExplorerBarPartNormalGroupHead = 5;
const int kExplorerBarPartSpecialGroupBackground = 9;
const int kExplorerBarPartSpecialGroupHead = 12;

COLORREF B(COLORREF a, COLORREF b, double f, int wa, int wb)
{
    return CUIXDrawManager::BlendColorsWeighted(a, b, f, wa, wb);
}

// Callers pass less than 100 for a darker shade and more than 100 for a lighter one, such as 70
// for colorBarShadow and 130 for colorBarHighlight.
COLORREF S(COLORREF c, int nPercent)
{
    return CUIXDrawManager::ScaleColor(c, nPercent);
}

// The shared test for leaving the derived colours aside: exactly 8 bits per pixel still counts as
// low colour.
BOOL IsLowColorOrHighContrast()
{
    return g_uixGlobalData.bitsPerPixel <= 8 || CUIXVisualManager::IsHighContrastMode();
}

} // namespace

CUIXVisualManager2003::CUIXVisualManager2003()
    : CUIXVisualManagerXP(FALSE), m_nWinXPScheme(winXPThemeNone), m_bStandardWinXPScheme(FALSE),
      m_bGripperDotHighlight(TRUE), m_bGradientTabs(TRUE)
{
    menuShadowDepth = 3;
    shadowHighlightedImage = FALSE;
    fadeInactiveImages = FALSE;
    std::copy(std::begin(k2003TasksPaneGroupMetrics), std::end(k2003TasksPaneGroupMetrics), tasksPaneMetrics);
    std::copy(std::begin(k2003TasksPaneTaskMetrics), std::end(k2003TasksPaneTaskMetrics),
              tasksPaneMetrics + kTasksPaneTaskMetricsFirst);
    // Runs this class's version by name; an override in a derived manager cannot run here, because
    // that part of the object does not exist yet.
    CUIXVisualManager2003::OnUpdateSystemColors();
}

CUIXVisualManager2003::~CUIXVisualManager2003()
{
}

// Falls back to the plain system colour when the theme class has no open handle or the theme
// function was not found, so callers need no check of their own.
COLORREF CUIXVisualManager2003::ThemeSysColor(int nIndex, ThemeClass themeClass) const
{
    HTHEME hTheme = themeHandles[themeClass];
    if (hTheme != NULL && pfnGetThemeSysColor != NULL)
        return pfnGetThemeSysColor(hTheme, nIndex);
    return ::GetSysColor(nIndex);
}

// Writes color only when the theme answers. On failure the caller's value survives, so each caller
// must put a usable fallback into color before the call.
void CUIXVisualManager2003::ReadThemeColor(ThemeClass themeClass, int nPart, int nState, int nProp,
                                           COLORREF& color) const
{
    COLORREF value = 0;
    if (pfnGetThemeColor != NULL && SUCCEEDED(pfnGetThemeColor(themeHandles[themeClass], nPart, nState, nProp, &value)))
        color = value;
}

// Without a standard scheme the answer is the shared bar face, which UpdateGlobalBarColors writes;
// the result therefore depends on whether that method has already run.
COLORREF CUIXVisualManager2003::GetBaseThemeColor()
{
    return m_bStandardWinXPScheme && themeHandles[themeWindow] != NULL ? ThemeSysColor(COLOR_MENUHILIGHT)
                                                                      : g_uixGlobalData.colorBarFace;
}

// Sets the five shared bar colours. In a standard scheme only the face is blended from theme
// colours, and the other four are percentages of it: 70, 130, 50 and 110. Otherwise all five are
// read one by one as the button theme's system colours.
void CUIXVisualManager2003::UpdateGlobalBarColors()
{
    UIX_GLOBAL_DATA& g = g_uixGlobalData;
    if (!IsLowColorOrHighContrast() && m_bStandardWinXPScheme) {
        COLORREF base = GetBaseThemeColor();
        COLORREF face;
        switch (m_nWinXPScheme) {
        case winXPThemeOlive:
            face = B(S(base, 120), B(base, ThemeSysColor(COLOR_WINDOW), 1.0, 2, 1), 1.0, 2, 1);
            break;
        case winXPThemeSilver:
            face = S(B(B(base, ThemeSysColor(COLOR_BTNFACE), 0.75, 2, 1), B(base, ThemeSysColor(COLOR_WINDOW), 1.03, 1, 1),
                       1.0, 1, 1),
                     95);
            break;
        // Reached by the standard schemes without a case of their own, such as blue; it blends
        // straight from the theme's colours and does not use base.
        default:
            face = B(ThemeSysColor(COLOR_MENUHILIGHT), ThemeSysColor(COLOR_WINDOW), 1.0, 1, 1);
            break;
        }
        g.colorBarFace = face;
        g.colorBarShadow = S(face, 70);
        g.colorBarHighlight = S(face, 130);
        g.colorBarDarkShadow = S(face, 50);
        g.colorBarLight = S(face, 110);
    } else {
        g.colorBarFace = ThemeSysColor(COLOR_BTNFACE, themeButton);
        g.colorBarShadow = ThemeSysColor(COLOR_BTNSHADOW, themeButton);
        g.colorBarHighlight = ThemeSysColor(COLOR_BTNHIGHLIGHT, themeButton);
        g.colorBarDarkShadow = ThemeSysColor(COLOR_3DDKSHADOW, themeButton);
        g.colorBarLight = ThemeSysColor(COLOR_3DLIGHT, themeButton);
    }
    // Rebuilt after both branches so that the shared brush and colorBarFace stay the same colour.
    ResetBrush(g.brushBarFace, g.colorBarFace);
}

// Recomputes every stored colour in dependent steps: scheme, shared bar colours, toolbar and frame
// gradients, highlights, then the tasks pane. Later steps read what earlier ones wrote, so moving
// an assignment can pick up a colour left from the previous settings.
void CUIXVisualManager2003::OnUpdateSystemColors()
{
    UIX_GLOBAL_DATA& g = g_uixGlobalData;
    // Has to come first: ThemeSysColor and ReadThemeColor below work through these handles.
    OpenThemeHandles();
    BOOL bAsk = m_bAlwaysQueryWinXPScheme;
    // When the scheme is not always queried, it is asked for only if the main window itself has a
    // theme. With no main window yet GetSafeHwnd gives NULL, and the scheme then ends up as
    // winXPThemeNone.
    if (!bAsk && pfnGetWindowTheme != NULL)
        bAsk = pfnGetWindowTheme(AfxGetMainWnd()->GetSafeHwnd()) != NULL;
    m_nWinXPScheme = bAsk ? GetStandardWinXPTheme() : winXPThemeNone;
    if (!m_bUseWinXPSchemeColors && m_nWinXPScheme != winXPThemeNone)
        m_nWinXPScheme = winXPThemeOther;
    // Relies on the enum order: olive and silver must lie between winXPThemeBlue and
    // winXPThemeSilver inclusive, or their branches below lose the standard-scheme colours.
    m_bStandardWinXPScheme = m_nWinXPScheme >= winXPThemeBlue && m_nWinXPScheme <= winXPThemeSilver;

    // Must precede the GetBaseThemeColor call below, which returns colorBarFace when there is no
    // standard scheme and would otherwise give the face of the old settings.
    UpdateGlobalBarColors();
    CUIXVisualManagerXP::OnUpdateSystemColors();

    // Equal start and finish colours turn the gradients into flat fills here. The return skips the
    // rest of the method, so the three pens that are otherwise reset near its end are reset in
    // this branch too.
    if (IsLowColorOrHighContrast()) {
        m_clrTaskPaneGradientStart = m_clrTaskPaneGradientFinish = g.colorWindow;
        m_clrTaskGroupCaptionStart = m_clrTaskGroupCaptionFinish = g.colorBarFace;
        m_clrTaskSpecialGroupCaptionStart = m_clrTaskSpecialGroupCaptionFinish = g.colorBarFace;
        m_clrTaskSeparatorStart = m_clrTaskSeparatorFinish = g.colorWindow;
        m_clrTaskSpecialGroupAreaStart = m_clrTaskSpecialGroupAreaFinish = g.colorWindow;
        m_clrTaskGroupBorder = g.colorButtonShadow;
        m_clrToolBarGradientLight = m_clrFrameGradientFinish = g.colorBarLight;
        ResetPen(m_penTaskGroupBorder, m_clrTaskGroupBorder);
        ResetPen(m_penGridExpandBoxLight, g.color3DLight);
        ResetPen(m_penGridExpandBoxDark, g.colorButtonShadow);
        m_clrImageHighlightBlend = g.colorButtonHighlight;
        return;
    }

    const COLORREF base = GetBaseThemeColor();
    const COLORREF clrWindow = ThemeSysColor(COLOR_WINDOW);
    switch (m_nWinXPScheme) {
    case winXPThemeOlive:
        m_clrToolBarGradientDark = S(base, 120);
        m_clrFrameGradientStart = B(base, ThemeSysColor(COLOR_BTNFACE), 0.87, 1, 3);
        m_clrToolBarGradientLight = B(base, clrWindow, 1.0, 2, 1);
        m_clrFrameGradientFinish = B(base, clrWindow, 1.03, 1, 1);
        break;
    case winXPThemeSilver:
        m_clrToolBarGradientDark = B(base, ThemeSysColor(COLOR_BTNFACE), 0.75, 2, 1);
        m_clrFrameGradientStart = S(base, 120);
        m_clrToolBarGradientLight = B(base, ThemeSysColor(COLOR_BTNHIGHLIGHT), 0.98, 1, 1);
        m_clrFrameGradientFinish = B(base, clrWindow, 1.03, 1, 1);
        break;
    // Serves blue, other schemes and no scheme at all. Only the light toolbar end tells them
    // apart: blue weighs base and window colour 1 to 1, the rest 1 to 4, which leans far more
    // towards the window colour.
    default:
        m_clrToolBarGradientDark = B(base, ThemeSysColor(COLOR_BTNFACE), 0.93, 2, 1);
        m_clrFrameGradientStart = B(base, ThemeSysColor(COLOR_3DLIGHT), 0.99, 2, 1);
        m_clrToolBarGradientLight = m_nWinXPScheme == winXPThemeBlue ? B(base, clrWindow, 1.03, 1, 1)
                                                                     : B(base, clrWindow, 1.0, 1, 4);
        m_clrFrameGradientFinish = m_clrToolBarGradientLight;
        break;
    }
    m_clrToolBarGradientVertLight = m_clrToolBarGradientLight;
    m_clrToolBarGradientVertDark = S(m_clrToolBarGradientDark, 98);

    // Both branches below must assign this; it is read once after them, for m_penSeparator.
    COLORREF clrSeparator;
    if (m_bStandardWinXPScheme) {
        const BOOL bVistaBlue = m_nWinXPScheme == winXPThemeBlue && g.isVistaOrLater;
        // A colour the theme cannot give keeps the value it had: start each from the look without a scheme.
        COLORREF c1 = m_clrHighlight, c2 = m_clrHighlight, c3 = m_clrHighlightDn, c4 = g.colorBarShadow;
        // Blue on Vista or later takes fixed accents in place of three theme reads. As c1 equals
        // c2 there, m_clrHighlightedItem and m_clrHighlightGradientDark differ only through their
        // blend factors and weights.
        if (bVistaBlue) {
            c1 = c2 = kVistaBlueAccent;
            c3 = kVistaBlueAccentDark;
        } else {
            ReadThemeColor(themeButton, kButtonPartPush, 0, TMT_ACCENTCOLORHINT, c1);
            ReadThemeColor(themeButton, kButtonPartRadio, 0, TMT_ACCENTCOLORHINT, c2);
            ReadThemeColor(themeWindow, kWindowPartSmallCaption, 0, TMT_FILLCOLORHINT, c3);
        }
        m_clrHighlightedItem = B(c1, c2, 1.3, 1, 1);
        m_clrHighlightGradientLight = B(c1, c3, 1.55, 2, 1);
        m_clrHighlightGradientDark = B(c1, c2, 1.03, 2, 1);
        m_clrHighlightDnGradientLight = B(c1, c3, 1.03, 1, 2);

        // c4 is used twice: first as the radio button's border hint, which tints the floating
        // toolbar border, and later as the push button's accent hint. If the second read fails,
        // the border hint carries over into colorBarShadow.
        ReadThemeColor(themeButton, kButtonPartRadio, 0, TMT_BORDERCOLORHINT, c4);
        ResetBrush(m_brFloatToolBarBorder, B(c4, base, 0.84, 1, 4));

        if (m_nWinXPScheme == winXPThemeOlive) {
            // The dark end needs the border hint and the light end the accent hint, so the theme
            // read between the two lines cannot be moved above or below them.
            m_clrCustomizeButtonGradientDark = B(c4, base, 0.63, 1, 3);
            ReadThemeColor(themeButton, kButtonPartPush, kButtonStateHotDefault, TMT_ACCENTCOLORHINT, c4);
            m_clrCustomizeButtonGradientLight = B(c4, base, 1.2, 1, 3);
        } else {
            // Silver comes through here as well as blue, so on Vista or later both get the fixed
            // dark colour. Only the factor for the light end differs, 1.61 for blue and 1.0 for
            // silver.
            m_clrCustomizeButtonGradientDark = g.isVistaOrLater ? kVistaBlueCustomize : S(g.colorActiveCaption, 60);
            m_clrCustomizeButtonGradientLight = B(m_clrCustomizeButtonGradientDark, base,
                                                  m_nWinXPScheme == winXPThemeBlue ? 1.61 : 1.0, 3, 1);
            ReadThemeColor(themeButton, kButtonPartPush, kButtonStateHotDefault, TMT_ACCENTCOLORHINT, c4);
        }

        // Replaces the shared dark shadow that UpdateGlobalBarColors set at half the face colour;
        // sliderTickColor at the end picks up this new value.
        g.colorBarDarkShadow = m_clrCustomizeButtonGradientDark;
        // Silver leaves colorBarShadow as it stands; the other standard schemes tint it with the
        // last value of c4.
        if (m_nWinXPScheme != winXPThemeSilver)
            g.colorBarShadow = B(c4, base, 1.4, 1, 3);

        m_clrToolBarBottomLine = S(m_clrToolBarGradientDark, m_nWinXPScheme == winXPThemeSilver ? 80 : 50);
        // The gripper, separator and menu item border all start from the vertical dark end,
        // already 98 percent of the horizontal one. The separator at 81 percent of that is thus
        // about 79 percent of m_clrToolBarGradientDark.
        m_clrToolBarGripper = S(m_clrToolBarGradientVertDark, 40);
        clrSeparator = S(m_clrToolBarGradientVertDark, 81);
        m_clrMenuItemBorder = m_clrToolBarGripper;
        m_clrMenuBorder = S(base, 80);
        m_clrCaptionBarGradientDark = m_clrCustomizeButtonGradientDark;
        m_clrCaptionBarGradientLight = m_clrCustomizeButtonGradientLight;
        m_clrPlannerTodayFill = kPlannerTodayFill;
        m_clrPlannerTodayLine = kPlannerTodayLine;

        m_clrMenuLight = CUIXDrawManager::ScaleColorChannels(g.colorWindow, 0.96, 0.96, 0.96);
        ResetBrush(m_brMenuLight, m_clrMenuLight);
    } else {
        // Minus one is not a real RGB colour but marks that there is none; GetHighlightedItemColor
        // and GetReportCtrlBackgroundColor hand it on unchanged, so their callers have to expect
        // it.
        m_clrHighlightedItem = (COLORREF)-1;
        m_clrHighlightGradientLight = m_clrHighlight;
        m_clrHighlightGradientDark = m_clrHighlightDn;
        m_clrHighlightDnGradientLight = S(m_clrHighlightGradientLight, 120);
        m_clrCustomizeButtonGradientDark = g.colorBarShadow;
        m_clrCustomizeButtonGradientLight = B(g.colorBarShadow, g.colorBarFace, 1.0, 1, 1);
        m_clrToolBarBottomLine = S(m_clrToolBarGradientDark, 75);
        m_clrToolBarGripper = m_clrCaptionBarGradientLight = clrSeparator = g.colorBarShadow;
        m_clrCaptionBarGradientDark = g.colorBarDarkShadow;
        m_clrPlannerTodayFill = m_clrHighlight;
        m_clrPlannerTodayLine = m_clrMenuItemBorder;
    }

    m_clrHighlightDnGradientDark = m_clrHighlightGradientDark;
    // The checked gradient is the pressed one with its ends swapped and one end scaled by 120
    // percent. Without a standard scheme that end was already scaled once from m_clrHighlight, so
    // it gets the 120 percent step twice.
    m_clrHighlightCheckedGradientLight = m_clrHighlightDnGradientDark;
    m_clrHighlightCheckedGradientDark = S(m_clrHighlightDnGradientLight, 120);
    ResetBrush(m_brTabBack, m_clrToolBarGradientLight);
    ResetPen(m_penSeparatorLight, g.colorBarHighlight);
    ResetBrush(m_brBarFace, g.colorBarFace);
    ResetBrush(m_brTabLight, m_clrToolBarGradientLight);
    ResetPen(m_penSeparator, clrSeparator);
    shadowColor = g.colorBarFace;
    m_clrImageHighlightBlend = B(m_clrToolBarGradientDark, m_clrToolBarGradientLight, 0.92, 1, 1);
    ResetPen(m_penBottomLine, m_clrToolBarBottomLine);

    // The tasks pane: the scheme's explorer-bar colours over the look without them.
    m_clrTaskPaneGradientStart = m_clrFrameGradientStart;
    m_clrTaskPaneGradientFinish = m_clrToolBarGradientLight;
    // The caption uses the pane's two gradient colours in the opposite order, so it runs against
    // the background behind it.
    m_clrTaskGroupCaptionFinish = m_clrFrameGradientStart;
    m_clrTaskGroupCaptionStart = m_clrToolBarGradientLight;
    m_clrTaskSpecialGroupCaptionStart = B(m_clrCustomizeButtonGradientDark, S(g.colorBarShadow, 125), 1.0, 1, 1);
    m_clrTaskSpecialGroupCaptionFinish = m_clrCustomizeButtonGradientLight;
    m_clrTaskSeparatorStart = m_clrTaskSeparatorFinish = m_clrToolBarGradientLight;
    m_clrTaskSpecialGroupAreaStart = m_clrTaskSpecialGroupAreaFinish = m_clrToolBarGradientLight;
    m_clrTaskGroupBorder = m_clrToolBarGradientLight;
    // The values assigned above are the fallbacks: any colour the explorer bar theme does not
    // supply keeps them.
    if (m_bStandardWinXPScheme && themeHandles[themeExplorerBar] != NULL) {
        ReadThemeColor(themeExplorerBar, kExplorerBarPartBackground, 0, TMT_GRADIENTCOLOR1, m_clrTaskPaneGradientFinish);
        ReadThemeColor(themeExplorerBar, kExplorerBarPartBackground, 0, TMT_GRADIENTCOLOR2, m_clrTaskPaneGradientStart);
        ReadThemeColor(themeExplorerBar, kExplorerBarPartNormalGroupHead, 0, TMT_FILLCOLOR, m_clrTaskGroupCaptionFinish);
        ReadThemeColor(themeExplorerBar, kExplorerBarPartSpecialGroupHead, 0, TMT_FILLCOLOR,
                       m_clrTaskSpecialGroupCaptionStart);
        m_clrTaskSpecialGroupCaptionFinish = m_clrTaskGroupCaptionFinish;
        ReadThemeColor(themeExplorerBar, kExplorerBarPartNormalGroupHead, 0, TMT_FILLCOLOR, m_clrTaskSeparatorStart);
        m_clrTaskSeparatorFinish = m_clrTaskSeparatorStart;
        ReadThemeColor(themeExplorerBar, kExplorerBarPartSpecialGroupBackground, 0, TMT_FILLCOLORHINT,
                       m_clrTaskSpecialGroupAreaStart);
        m_clrTaskSpecialGroupAreaFinish = m_clrTaskSpecialGroupAreaStart;
        ReadThemeColor(themeExplorerBar, kExplorerBarPartNormalGroupHead, 0, TMT_BORDERCOLOR, m_clrTaskGroupBorder);
        // Takes the border colour only after the read above, so the caption starts in the same
        // colour the group is framed with.
        m_clrTaskGroupCaptionStart = m_clrTaskGroupBorder;
        // Blue on Vista or later puts four of the values just set back to toolbar and frame
        // colours, while the normal group caption, separator, border and special group area keep
        // what was read.
        if (m_nWinXPScheme == winXPThemeBlue && g.isVistaOrLater) {
            m_clrTaskPaneGradientStart = m_clrFrameGradientStart;
            m_clrTaskPaneGradientFinish = m_clrFrameGradientFinish;
            m_clrTaskSpecialGroupCaptionStart = m_clrToolBarGradientDark;
            m_clrTaskSpecialGroupCaptionFinish = m_clrToolBarGradientLight;
        }
    }

    // Waits until here because the theme block above may still change m_clrTaskGroupBorder.
    ResetPen(m_penTaskGroupBorder, m_clrTaskGroupBorder);
    m_clrTaskPaneHotText = g.colorHighlight;
    // Both pens derive from the toolbar's bottom line, one at 210 percent and the other at 75, so
    // they follow whichever scheme branch set it.
    ResetPen(m_penGridExpandBoxLight, S(m_clrToolBarBottomLine, 210));
    ResetPen(m_penGridExpandBoxDark, S(m_clrToolBarBottomLine, 75));
    plannerColor = kPlannerDefaultColor;
    ResetPen(m_penPlannerTodayLine, m_clrPlannerTodayLine);
    m_clrDockingBarScrollButton = m_clrFrameGradientStart;
    m_clrGridSelectAllMarkerActive = m_clrHighlightDn;
    sliderTickColor = g.colorBarDarkShadow;
}

COLORREF CUIXVisualManager2003::GetWindowColor() const
{
    return ThemeSysColor(COLOR_WINDOW);
}

COLORREF CUIXVisualManager2003::GetHighlightedItemColor()
{
    return m_clrHighlightedItem;
}

COLORREF CUIXVisualManager2003::GetPlannerNonWorkingShade(COLORREF color)
{
    if (color == RGB(255, 255, 255))
        return g_uixGlobalData.colorButtonFace;
    double dblHue, dblSaturation, dblLuminance;
    CUIXDrawManager::ColorToHSL(color, &dblHue, &dblSaturation, &dblLuminance);
    if (dblSaturation == 1.0) {
        dblHue *= 0.84;
        dblLuminance *= 0.95;
    } else {
        dblLuminance *= 0.84;
    }
    // The argument order changes here: ColorToHSL delivers saturation second, while ColorFromHLS
    // takes luminance second.
    return CUIXDrawManager::ColorFromHLS(dblHue, dblLuminance, dblSaturation);
}

// A missing view, a view without a planner and a planner left at CLR_DEFAULT all lead to the
// look's default planner colour.
COLORREF CUIXVisualManager2003::GetPlannerBackgroundColor(CUIXPlannerView* pView)
{
    CUIXPlannerManagerCtrl* pPlanner = pView != NULL ? pView->GetPlanner() : NULL;
    COLORREF color = pPlanner != NULL ? pPlanner->GetBackgroundColor() : CLR_DEFAULT;
    return color == CLR_DEFAULT ? GetPlannerDefaultColor() : color;
}

COLORREF CUIXVisualManager2003::GetPlannerWorkingColor(CUIXPlannerView* pView)
{
    return GetPlannerBackgroundColor(pView);
}

COLORREF CUIXVisualManager2003::GetPlannerNonWorkingColor(CUIXPlannerView* pView)
{
    return GetPlannerNonWorkingShade(GetPlannerWorkingColor(pView));
}

COLORREF CUIXVisualManager2003::GetPlannerHourLineColor(CUIXPlannerView* pView, BOOL bWorkingHours, BOOL bHour)
{
    if (IsLowColorOrHighContrast())
        return CUIXVisualManagerXP::GetPlannerHourLineColor(pView, bWorkingHours, bHour);
    // The second argument chooses the non-working colour when set.
    COLORREF color = bWorkingHours ? GetPlannerNonWorkingColor(pView) : GetPlannerWorkingColor(pView);
    if (color == CLR_DEFAULT)
        color = GetPlannerBackgroundColor(pView);
    // Whole-hour lines come out darker, at 85 percent of the cell colour, than the lines between
    // them at 95 percent.
    return S(color, bHour ? 85 : 95);
}

BOOL CUIXVisualManager2003::IsWindowsThemeUsed() const
{
    return themeHandles[themeWindow] != NULL;
}

// TRUE only if both the highlight and the pressed gradient have equal ends; one real gradient is
// enough for FALSE.
BOOL CUIXVisualManager2003::IsHighlightGradientFlat() const
{
    return m_clrHighlightGradientLight == m_clrHighlightGradientDark &&
           m_clrHighlightDnGradientLight == m_clrHighlightDnGradientDark;
}

COLORREF CUIXVisualManager2003::GetImageHighlightBlendColor() const
{
    return m_clrImageHighlightBlend;
}

// IsKindOf also matches classes derived from CUIXMenuBar, so these keep square corners too, and a
// null toolbar answers FALSE.
BOOL CUIXVisualManager2003::IsToolbarRoundShape(CUIXToolBar* pToolBar)
{
    return pToolBar != NULL && !pToolBar->IsKindOf(RUNTIME_CLASS(CUIXMenuBar));
}

BOOL CUIXVisualManager2003::IsTabHotTracking()
{
    return TRUE;
}

BOOL CUIXVisualManager2003::IsDockingTabsFlatEdge()
{
    return FALSE;
}

// Ignores the state argument and returns DrawPushButton's own answer; the two combo methods below
// forward in the same way.
BOOL CUIXVisualManager2003::OnDrawPushButtonThemed(CDC* pDC, CRect rect, CUIXButton* pButton, UINT)
{
    return DrawPushButton(pDC, rect, pButton);
}

BOOL CUIXVisualManager2003::OnDrawComboDropButtonThemed(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                        BOOL bIsHighlighted)
{
    return DrawComboDropButton(pDC, rect, bDisabled, bIsDropped, bIsHighlighted);
}

BOOL CUIXVisualManager2003::OnDrawComboBorderThemed(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                    BOOL bIsHighlighted)
{
    return DrawComboBorder(pDC, rect, bDisabled, bIsDropped, bIsHighlighted);
}

// The low-colour path of OnUpdateSystemColors returns before m_brTabLight is created, so the brush
// may have no handle and the base look's brush is used instead.
CBrush* CUIXVisualManager2003::GetGridCaptionRowBrush(CUIXGridCtrl* pCtrl)
{
    return m_brTabLight.GetSafeHandle() != NULL ? &m_brTabLight : CUIXVisualManagerXP::GetGridCaptionRowBrush(pCtrl);
}

COLORREF CUIXVisualManager2003::GetReportCtrlBackgroundColor()
{
    return m_clrHighlightedItem;
}

int CUIXVisualManager2003::GetCustomizeButtonMargin() const
{
    return 1;
}

BOOL CUIXVisualManager2003::IsOffsetPressedButton() const
{
    return FALSE;
}
