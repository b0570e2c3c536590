// UIXVisualManager.cpp - the manager's life, the singleton and the switch between managers, the colour refresh
// and the helpers every look shares.
#include "UIXVisualManager.h"

#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXMenuGlyphs.h"
#include "UIXRegisteredMessages.h"

#include <vssym32.h>

#include <algorithm>

// Gives the class a runtime class with a create function. GetInstance builds the chosen look
// through CreateObject, which is why SetManagerClass refuses a class that has none.
IMPLEMENT_DYNCREATE(CUIXVisualManager, CUIXWinXPThemeManager)

BOOL CUIXVisualManager::drawingOnGlass = FALSE;
// Set by the first non-temporary manager constructed, or by GetInstance when it has to build one.
CUIXVisualManager* CUIXVisualManager::instance = NULL;
// The look GetInstance builds when no manager exists; NULL stands for the base manager.
CRuntimeClass* CUIXVisualManager::managerClass = NULL;
// TRUE just while SetManagerClass notifies frames and toolbars, as a full redraw comes right
// after.
BOOL CUIXVisualManager::redrawFollows = FALSE;
CUIXHookList<void (*)()> CUIXVisualManager::lookResetHooks;
CUIXHookList<void (*)()> CUIXVisualManager::managerSwitchHooks;
CUIXHookList<void (*)()> CUIXVisualManager::frameNotifyHooks;
CUIXHookList<void (*)()> CUIXVisualManager::toolbarNotifyHooks;
CUIXHookList<void (*)(CWnd*, BOOL&)> CUIXVisualManager::frameRedrawHooks;
CUIXHookList<void (*)()> CUIXVisualManager::barRedrawHooks;

namespace {

const int kDefaultTasksPaneMetrics[12] = {12, 12, 15, 25, 13, 7, 0, 0, 12, 5, 4, 1};
const COLORREF kDefaultPlannerColor = RGB(255, 255, 0);
const COLORREF kDefaultPlannerHourLineColor = RGB(128, 128, 128);

// Menu glyph numbers of the sort marks drawn without a theme.
const int kGlyphSortUp = 24;
const int kGlyphSortDown = 13;

} // namespace

CUIXVisualManager::CUIXVisualManager(BOOL bTemporary) : autoDelete(FALSE)
{
    g_bRebuildSmartDocking = TRUE;
    temporary = bTemporary;
    // A manager that already exists keeps its place; a temporary one never registers itself.
    if (!temporary && instance == NULL)
        instance = this;

    flatLook = FALSE;
    menuShadowDepth = 6;
    singleLineMenuBorders = FALSE;
    shadowHighlightedImage = FALSE;
    embossDisabledImage = TRUE;
    fadeInactiveImages = FALSE;
    markHighlightedCheckedItems = FALSE;
    fillButtonInterior = TRUE;
    toolBoxButtonLook = FALSE;
    memcpy(tasksPaneMetrics, kDefaultTasksPaneMetrics, sizeof(tasksPaneMetrics));
    selectionColor = g_uixGlobalData.colorHighlight;
    subMenuAlignment = 0;
    popupMenuBorderSize = 2;
    alwaysFillTab = FALSE;
    tab3DOuterLine = TRUE;
    propertyGridMargin = 0;
    shadowColor = (COLORREF)-1;
    frameShadowColors[0] = frameShadowColors[1] = (COLORREF)-1;
    plannerColor = kDefaultPlannerColor;
    plannerHourLineColor = kDefaultPlannerHourLineColor;
    for (COLORREF& color : popupColors)
        color = g_uixGlobalData.colorHighlight;
    drawingTab = -1;
    sliderTickColor = g_uixGlobalData.colorBarShadow;
    sliderMarkColor = g_uixGlobalData.colorBarText;
    backstageToneColor = (COLORREF)-1;
    appButtonImageOffset = CPoint(0, 0);
    appButtonFaceSize = CSize(0, 0);

    // A temporary manager leaves the shared state alone: it neither resets the look nor reloads
    // the global colours.
    if (!temporary) {
        lookResetHooks.CallAll();
        // The colours copied further up predate this update; the OnUpdateSystemColors call at the
        // end copies them again from the fresh values.
        g_uixGlobalData.UpdateSysColors();
    }

    for (int& value : plannerValues)
        value = 0;
    ribbonStyleValue = -1;
    ribbonCategoryFlag = FALSE;
    lightImageFactor = 1.0;

    // A derived look's own refresh runs when its constructor calls it again.
    CUIXVisualManager::OnUpdateSystemColors();
}

CUIXVisualManager::~CUIXVisualManager()
{
    // Any non-temporary manager clears the pointer, so that no dangling singleton is ever handed out.
    if (!temporary)
        instance = NULL;
}

// Returns the current manager or builds one on the first request, so the result is never NULL.
// After SetManagerClass has deleted the old manager, the next call here creates the new one.
CUIXVisualManager* CUIXVisualManager::GetInstance()
{
    if (instance != NULL)
        return instance;
    CUIXVisualManager* pManager = NULL;
    if (managerClass != NULL)
        pManager = DYNAMIC_DOWNCAST(CUIXVisualManager, managerClass->CreateObject());
    // A class that could not be built (or built something else) leaves the base manager in its place:
    // every control draws through the result without checking it.
    if (pManager == NULL) {
        // Forgets the class that failed, so that it is not tried again for a later manager.
        managerClass = NULL;
        pManager = new CUIXVisualManager(FALSE);
    }
    // A non-temporary manager has normally registered itself by now; the assignment also covers a
    // class that constructs itself as temporary.
    instance = pManager;
    pManager->autoDelete = TRUE;
    // Runs on the finished object, so a derived look's own refresh is reached; the base
    // constructor could run only the base version.
    pManager->OnUpdateSystemColors();
    return pManager;
}

// Switches the look without building it: the class is stored, the old manager deleted, and the
// next GetInstance creates the new one. NULL goes back to the base manager. A refused class
// changes nothing.
BOOL CUIXVisualManager::SetManagerClass(CRuntimeClass* pRTI)
{
    if (pRTI != NULL && (!pRTI->IsDerivedFrom(RUNTIME_CLASS(CUIXVisualManager)) || pRTI->m_pfnCreateObject == NULL))
        return FALSE;
    managerClass = pRTI;
    if (instance != NULL) {
        delete instance;
        instance = NULL;
    }
    // The system colours are reloaded before any hook runs, since a hook that calls GetInstance
    // creates the new manager from them.
    g_uixGlobalData.UpdateSysColors();
    managerSwitchHooks.CallAll();
    redrawFollows = TRUE;
    NotifyFramesOfChange();
    NotifyToolbarsOfChange();
    redrawFollows = FALSE;
    // Comes last, so that windows are painted only after the frames and toolbars have been told of
    // the change.
    RedrawAllWindows();
    return TRUE;
}

void CUIXVisualManager::NotifyFramesOfChange()
{
    frameNotifyHooks.CallAll();
}

void CUIXVisualManager::NotifyToolbarsOfChange()
{
    toolbarNotifyHooks.CallAll();
}

void CUIXVisualManager::RedrawAllWindows()
{
    CWnd* pMainWnd = AfxGetMainWnd();
    BOOL bMainRedrawn = FALSE;
    // The hooks receive the flag by reference; one that sets it has dealt with the main window,
    // which is then not painted a second time.
    frameRedrawHooks.CallAll(pMainWnd, bMainRedrawn);
    if (!bMainRedrawn && CUIXGlobalUtils::IsPermanentWindow(pMainWnd))
        pMainWnd->RedrawWindow(NULL, NULL,
                               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    barRedrawHooks.CallAll();
}

void CUIXVisualManager::SetFlatLook(BOOL bFlat)
{
    flatLook = bFlat;
    CWnd* pMainWnd = AfxGetMainWnd();
    // GetSafeHwnd may be called on a NULL pointer, so this one test covers both a missing main
    // window and one without a handle.
    if (pMainWnd->GetSafeHwnd() != NULL)
        pMainWnd->RedrawWindow(NULL, NULL,
                               RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_ERASENOW | RDW_FRAME);
    RedrawAllWindows();
}

// A valid window with no entry in the map counts as active; one that is NULL or has no handle does
// not.
BOOL CUIXVisualManager::IsWindowActive(CWnd* pWnd) const
{
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
        return FALSE;
    BOOL bActive = TRUE;
    if (windowActiveMap.Lookup(pWnd->GetSafeHwnd(), bActive))
        return bActive;
    return TRUE;
}

void CUIXVisualManager::DrawSortArrow(CDC* pDC, CRect rect, BOOL bUp, BOOL /*bDlgControl*/)
{
    // Without a header theme, or before Vista, the arrow is a black menu glyph centred in the
    // rectangle.
    if (GetThemeHandle(themeHeader) == NULL || !g_uixGlobalData.isVistaOrLater) {
        CUIXMenuGlyphs::DrawCentered(pDC, bUp ? kGlyphSortUp : kGlyphSortDown, rect, UIX_GLYPH_BLACK);
        return;
    }
    // The themed arrow is wide and flat: a rectangle narrower than one and a half heights grows by half a
    // height on each side.
    if (rect.Width() < rect.Height() * 3 / 2)
        rect.InflateRect(rect.Height() / 2, 0);
    // The rectangle is a copy, so its widening doesn't reach the caller. One 10 wide and 20 high
    // arrives here 30 wide, as 10 is below 30 and each side grew by 10.
    DrawThemePart(themeHeader, pDC, HP_HEADERSORTARROW, bUp ? HSAS_SORTEDUP : HSAS_SORTEDDOWN, rect);
}

void CUIXVisualManager::DrawLeftChevron(CDC* pDC, int x, int y)
{
    pDC->MoveTo(x, y - 2);
    pDC->LineTo(x - 2, y);
    // LineTo leaves out its end point, so the line aims one pixel further: the last pixel drawn is
    // x, y + 2, the mirror image of the start at x, y - 2.
    pDC->LineTo(x + 1, y + 3);
}

BOOL CUIXVisualManager::IsHighContrastMode()
{
    return g_uixGlobalData.isHighContrastBlack || g_uixGlobalData.isHighContrastWhite;
}

// ---- Manager-wide queries and the colour refresh ----

BOOL CUIXVisualManager::IsWindowsThemeUsed() const
{
    return FALSE;
}

// Derives the manager's colours from g_uixGlobalData, which must therefore be up to date before
// the call.
void CUIXVisualManager::OnUpdateSystemColors()
{
    plannerColor = kDefaultPlannerColor;
    plannerHourLineColor = kDefaultPlannerHourLineColor;
    selectionColor = g_uixGlobalData.colorHighlight;
    popupColors[0] = popupColors[2] = g_uixGlobalData.colorHighlight;
    popupColors[1] = popupColors[3] = g_uixGlobalData.colorHighlightText;
    // With 256 colours or fewer, or in high contrast, the second pair stays at the exact system
    // colours.
    if (g_uixGlobalData.bitsPerPixel > 8 && !IsHighContrastMode()) {
        double dblHue, dblSaturation, dblLuminance;
        CUIXDrawManager::ColorToHSL(popupColors[2], &dblHue, &dblSaturation, &dblLuminance);
        // Raises luminance and saturation by a tenth, capped at 1: 0.5 becomes 0.55, while 0.95
        // would give 1.045 and stops at 1.
        popupColors[2] = CUIXDrawManager::ColorFromHLS(dblHue, std::min(1.0, dblLuminance * 1.1),
                                                       std::min(1.0, dblSaturation * 1.1));
        popupColors[3] = CUIXDrawManager::ScaleColor(popupColors[3], 110);
    }
    // The old brush must go first, because a CBrush that still holds a handle can't take a new
    // one. On the first call there is none, and DeleteObject just returns FALSE.
    barShadowBrush.DeleteObject();
    barShadowBrush.CreateSolidBrush(g_uixGlobalData.colorBarShadow);
    sliderTickColor = g_uixGlobalData.colorBarShadow;
    sliderMarkColor = g_uixGlobalData.colorBarText;
}

BOOL CUIXVisualManager::IsDarkTheme() const
{
    return FALSE;
}

BOOL CUIXVisualManager::HasMatchingBaseColors() const
{
    return TRUE;
}

BOOL CUIXVisualManager::IsDwmCompositionUsed()
{
    return g_uixGlobalData.IsDwmCompositionEnabled();
}

BOOL CUIXVisualManager::IsThinFrameBorder() const
{
    return FALSE;
}

BOOL CUIXVisualManager::IsSmallSystemBorders() const
{
    return FALSE;
}

BOOL CUIXVisualManager::IsMDITabsTopEdgeDrawn() const
{
    return TRUE;
}
