// The Office 2003 look of panes and their accessories: the tasks pane (background, group captions with a rounded
// top-left corner, group areas and borders, tasks, scroll buttons), status-bar panes, progress and size grip
// through the Windows theme where it is open, docking-pane captions, auto-hide buttons and the Outlook pane's
// scroll buttons, splitter strip and caption. At 8 bits per pixel and in high contrast the XP or base look stands
// in, as each operation says.
#include "UIXVisualManager2003.h"

#include "UIXAutoHideButton.h"
#include "UIXDockingControlBar.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXScopedFont.h"
#include "UIXStatusBar.h"
#include "UIXTasksPane.h"
#include "UIXTasksPaneGroup.h"
#include "UIXTasksPaneTask.h"
#include "UIXTasksPaneThemeParts.h"
#include "UIXToolBoxEx.h"
#include "UIXVisualManagerShared.h"

#include <afxext.h>
#include <algorithm>

namespace {

const int kPanes2003IconOffset = 5;     // the group icon's inset, and its gap to the caption text
const int kPanes2003GripperDots = 10;   // dots across the Outlook pane's splitter strip

// The theme parts this look asks the Windows theme for.
const int kStatusPanePart = 1;          // STATUS: SP_PANE
const int kSizeBoxPart = 10;            // SCROLLBAR: SBP_SIZEBOX
// The size box states of the Windows theme: 1 aligns the grip to the right corner, 2 to the left.
const int kSizeBoxRight = 1, kSizeBoxLeft = 2;

// The pane's own metric comes first. Only -1 means "not set" and leads to the manager's default
// for the same index, so a pane value of 0 is kept as a real zero. A null pane takes the default
// as well.
int Panes2003Metric(const CUIXVisualManager* pManager, const CUIXTasksPane* pPane, int nMetric)
{
    const int nValue = pPane != NULL ? pPane->metrics[nMetric] : -1;
    return nValue != -1 ? nValue : pManager->tasksPaneMetrics[nMetric];
}

} // namespace

// ---- Tasks pane ----

void CUIXVisualManager2003::OnFillTasksPaneBackground(CDC* pDC, CRect rectWorkArea)
{
    ASSERT_VALID(pDC);
    if (!uixvm::IsFullColor()) {
        CUIXVisualManager::OnFillTasksPaneBackground(pDC, rectWorkArea);
        return;
    }
    CUIXDrawManager(*pDC).FillGradient(rectWorkArea, m_clrTaskPaneGradientStart, m_clrTaskPaneGradientFinish, TRUE,
                                       0, 0);
}

// The offset and the highlight and selection flags matter only to the XP look. In full colour the
// gradient depends on the rectangle alone.
void CUIXVisualManager2003::OnDrawTasksSeparator(CDC* pDC, CUIXTasksPaneGroup* pGroup, CRect rect, int nOffset,
                                                 BOOL bIsHighlighted, BOOL bIsSelected)
{
    ASSERT_VALID(pDC);
    if (!uixvm::IsFullColor()) {
        CUIXVisualManagerXP::OnDrawTasksSeparator(pDC, pGroup, rect, nOffset, bIsHighlighted, bIsSelected);
        return;
    }
    // The pane fills every open group's area through here, special groups' too: their tasks are drawn in the
    // normal text colours, which the special caption colours would swallow.
    CUIXDrawManager(*pDC).FillGradient(rect, m_clrTaskSeparatorStart, m_clrTaskSeparatorFinish, TRUE);
}

// Draws all four sides for every kind of group, since the special and no-title flags are ignored.
// LineTo leaves out its end point, and a rectangle's right and bottom lie just outside it, hence
// the -1 on both. The last line returns to the start to close the frame.
void CUIXVisualManager2003::OnDrawTasksGroupAreaBorder(CDC* pDC, CRect rect, BOOL /*bSpecial*/, BOOL /*bNoTitle*/)
{
    ASSERT_VALID(pDC);
    CPen* pOldPen = pDC->SelectObject(&m_penTaskGroupBorder);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.right - 1, rect.top);
    pDC->LineTo(rect.right - 1, rect.bottom - 1);
    pDC->LineTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.left, rect.top);
    pDC->SelectObject(pOldPen);
}

// Only separators are drawn here; other tasks go to the XP look at any colour depth.
void CUIXVisualManager2003::OnDrawTask(CDC* pDC, CUIXTasksPaneTask* pTask, CImageList* pIcons, BOOL bIsHighlighted,
                                       BOOL bIsSelected)
{
    ASSERT_VALID(pDC);
    ASSERT(pTask != NULL);
    if (!pTask->isSeparator) {
        CUIXVisualManagerXP::OnDrawTask(pDC, pTask, pIcons, bIsHighlighted, bIsSelected);
        return;
    }
    const CRect& rect = pTask->rect;
    // The line runs at half the task's height: a task from 10 to 20 gets it at y = 15. LineTo
    // stops before rect.right, so the line stays inside the task.
    const int y = rect.CenterPoint().y;
    CPen* pOldPen = pDC->SelectObject(&m_penSeparator);
    pDC->MoveTo(rect.left, y);
    pDC->LineTo(rect.right, y);
    pDC->SelectObject(pOldPen);
}

void CUIXVisualManager2003::OnDrawTasksPaneScrollButton(CDC* pDC, const RECT* pRect, int nTopExtension, int nGlyph,
                                                        BOOL bIsHighlighted)
{
    ASSERT_VALID(pDC);
    // An idle button passes a fill of (COLORREF)-1, meaning no colour of its own, together with
    // the shadow colour for its frame. Highlighting replaces both.
    COLORREF clrFill = (COLORREF)-1, clrFrame = g_uixGlobalData.colorBarShadow;
    if (bIsHighlighted) {
        // The first match wins: the window colour without full colour, then the highlighted-item
        // colour if it is set, then the general highlight. The frame takes the menu item border at
        // every depth.
        clrFill = !uixvm::IsFullColor()                  ? g_uixGlobalData.colorWindow
                  : m_clrHighlightedItem != (COLORREF)-1 ? m_clrHighlightedItem
                                                         : m_clrHighlight;
        clrFrame = m_clrMenuItemBorder;
    }
    uixtheme::DrawTasksScrollButton(pDC, CRect(pRect), nTopExtension, nGlyph, &g_uixGlobalData.brushBarFace, clrFill,
                                    clrFrame, UIX_GLYPH_BLACK);
}

// Works in a fixed order: background, icon, name, expand button. The tool box and the ordinary
// pane differ in the background and in where the expand control sits. The later steps learn of
// that through bCanCollapse, which the tool box branch clears, and xAfterBox.
void CUIXVisualManager2003::OnDrawTasksGroupCaption(CDC* pDC, CUIXTasksPaneGroup* pGroup, BOOL bIsHighlighted,
                                                    BOOL bIsSelected, BOOL bCanCollapse)
{
    ASSERT_VALID(pDC);
    ASSERT(pGroup != NULL);
    if (!uixvm::IsFullColor()) {
        CUIXVisualManagerXP::OnDrawTasksGroupCaption(pDC, pGroup, bIsHighlighted, bIsSelected, bCanCollapse);
        return;
    }
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    const CUIXTasksPane* pPane = pGroup->GetPane();
    const BOOL bToolBox = pPane != NULL && pPane->IsKindOf(RUNTIME_CLASS(CUIXToolBoxEx));
    const BOOL bSpecial = pGroup->isSpecial;
    const CRect rect = pGroup->captionRect;
    CUIXDrawManager dm(*pDC);
    // Stays -1 unless the tool box draws its expand box. From then on it holds the x where the
    // name starts, and the text layout below tests it for >= 0.
    int xAfterBox = -1;

    if (bToolBox) {
        // For a caption from 0 to 20 down, the fill ends up covering rows 1 to 17. The extra step
        // at the bottom frees row 18 for the line drawn below, and row 19 stays untouched.
        CRect rectFill = rect;
        rectFill.DeflateRect(1, 1);
        rectFill.bottom--;
        // The line has the gradient's finishing colour, so it continues the fill without a visible
        // step.
        const COLORREF clrLine = CUIXDrawManager::ScaleColor(m_clrToolBarGradientDark, 120);
        dm.FillGradient(rectFill, CUIXDrawManager::ScaleColor(m_clrToolBarGradientDark, 105), clrLine, TRUE);
        uixvm::FillSolid(pDC, CRect(rect.left + 1, rectFill.bottom, rect.right - 1, rectFill.bottom + 1), clrLine);
        if (bCanCollapse) {
            // The box is placed within the filled area, not the whole caption, and the name then
            // starts kToolBoxBoxInset pixels to the right of it.
            const CRect rectBox = uixtheme::ToolBoxExpandBoxRect(rectFill);
            OnDrawExpandCollapseBox(pDC, rectBox, !pGroup->isCollapsed, g.colorBarText);
            xAfterBox = rectBox.right + uixtheme::kToolBoxBoxInset;
        }
        // The box at the left is the tool box's only expand control.
        bCanCollapse = FALSE;
    } else {
        // The caption's top-left corner is rounded off.
        const POINT points[7] = {{rect.left, rect.bottom},     {rect.left, rect.top + 4}, {rect.left + 1, rect.top + 2},
                                 {rect.left + 2, rect.top + 1}, {rect.left + 4, rect.top}, {rect.right, rect.top},
                                 {rect.right, rect.bottom}};
        CRgn rgn;
        rgn.CreatePolygonRgn(points, 7, WINDING);
        // The saved state brings back the caller's clipping after the fill. Without it the icon,
        // name and button drawn later would also be cut by the rounded corner.
        const int nSaved = pDC->SaveDC();
        // RGN_AND narrows the clipping already in force instead of replacing it, so painting stays
        // within the area the caller allowed.
        pDC->SelectClipRgn(&rgn, RGN_AND);
        if (bSpecial)
            dm.FillGradient(rect, m_clrTaskSpecialGroupCaptionStart, m_clrTaskSpecialGroupCaptionFinish, FALSE);
        else
            dm.FillGradient(rect, m_clrTaskGroupCaptionStart, m_clrTaskGroupCaptionFinish, FALSE);
        pDC->RestoreDC(nSaved);
    }

    // An icon is drawn only if it is narrower than the caption's width less its height, which
    // leaves room for the square expand button. In a caption of 200 x 25 the icon must be under
    // 175 pixels wide. The text offset below relies on the same flag.
    const BOOL bIcon = pGroup->icon != NULL && pGroup->iconSize.cx < rect.Width() - rect.Height();
    if (bIcon)
        OnDrawTasksGroupIcon(pDC, pGroup, kPanes2003IconOffset, bIsHighlighted, bIsSelected, bCanCollapse);

    COLORREF clrText = g.colorBarText;
    if (!bToolBox) {
        // The hot colour needs a group that can collapse, since the caption does nothing on a
        // click otherwise visible here. A colour of -1 means the group sets none, and the look's
        // own colours follow. The tool box skips all this and keeps the bar text colour.
        clrText = bIsHighlighted && bCanCollapse ? pGroup->hotTextColor : pGroup->textColor;
        if (clrText == (COLORREF)-1)
            clrText = bSpecial ? m_clrTaskGroupBorder : m_clrTaskPaneHotText;
    }
    const int nHorzOffset = Panes2003Metric(this, pPane, CUIXTasksPane::metricGroupCaptionHorzOffset);
    CRect rectText = rect;
    // The end of the expand box takes priority, then the icon, then the plain offset. With the
    // caption at 10 and an icon 16 wide, the name starts at 10 + 16 + 5 = 31.
    rectText.left = xAfterBox >= 0 ? xAfterBox
                                   : rect.left + (bIcon ? pGroup->iconSize.cx + kPanes2003IconOffset : nHorzOffset);
    rectText.top = rect.top + Panes2003Metric(this, pPane, CUIXTasksPane::metricGroupCaptionVertOffset);
    // A collapsible group gives up a square as wide as the caption is high for its button. The
    // maximum keeps the rectangle from turning inside out: with left at 31, right at 40 and a
    // height of 25, the edge would be 15 and is raised to 31.
    rectText.right = std::max(rectText.left, rect.right - (bCanCollapse ? rect.Height() : nHorzOffset));
    {
        CUIXScopedFont font(*pDC, &g_uixGlobalData.fontBold);
        const COLORREF clrOld = pDC->SetTextColor(clrText);
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        pDC->DrawText(pGroup->name, rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
        pDC->SetBkMode(nOldMode);
        pDC->SetTextColor(clrOld);
    }

    // Tool box groups stop here because their flag was cleared above. A group with no name gets no
    // button either, even if it can collapse.
    if (!bCanCollapse || pGroup->name.IsEmpty())
        return;
    // An empty rectangle from the helper means there is no place for the button, and it is left
    // out.
    const CRect rectButton = uixtheme::TasksGroupExpandButtonRect(rect);
    if (!rectButton.IsRectEmpty())
        uixtheme::DrawTasksGroupExpandButton(pDC, rectButton, pGroup->isCollapsed, bIsHighlighted);
}

// ---- Status bar ----

void CUIXVisualManager2003::OnDrawStatusBarPaneBorder(CDC* pDC, CUIXStatusBar* pBar, CRect rectPane, UINT uiID,
                                                      UINT nStyle)
{
    ASSERT_VALID(pDC);
    // The XP look's border is skipped only if the status theme is open and m_bStatusBarWinXPTheme
    // is set. With the theme open and the flag clear, both are drawn.
    const BOOL bThemed = GetThemeHandle(themeStatus) != NULL;
    if (!(m_bStatusBarWinXPTheme && bThemed))
        CUIXVisualManagerXP::OnDrawStatusBarPaneBorder(pDC, pBar, rectPane, uiID, nStyle);
    // The themed pane comes second so that it lies over whatever the XP look painted.
    // SBPS_NOBORDERS suppresses this part only; the XP call receives the style and handles it
    // itself.
    if (bThemed && !(nStyle & SBPS_NOBORDERS))
        DrawThemePart(themeStatus, pDC, kStatusPanePart, 0, rectPane);
}

// DrawProgress reports whether it drew the bar, and on FALSE the base look receives the same
// arguments. Nothing here tests the colour depth.
void CUIXVisualManager2003::OnDrawStatusBarProgress(CDC* pDC, CUIXStatusBar* pBar, CRect rectProgress,
                                                    int nProgressTotal, int nProgressCurr, COLORREF clrBar,
                                                    COLORREF clrProgressBarDest, COLORREF clrProgressText,
                                                    BOOL bProgressText)
{
    if (DrawProgress(pDC, pBar, rectProgress, nProgressTotal, nProgressCurr, clrBar, clrProgressBarDest,
                     clrProgressText, bProgressText))
        return;
    CUIXVisualManager::OnDrawStatusBarProgress(pDC, pBar, rectProgress, nProgressTotal, nProgressCurr, clrBar,
                                               clrProgressBarDest, clrProgressText, bProgressText);
}

// In a right-to-left layout the grip sits in the opposite corner, so the mirrored state is
// requested. If the theme part cannot be drawn, the base look's grip appears.
void CUIXVisualManager2003::OnDrawStatusBarSizeBox(CDC* pDC, CUIXStatusBar* pBar, CRect rectSizeBox)
{
    const int nState = g_uixGlobalData.isRightToLeft ? kSizeBoxLeft : kSizeBoxRight;
    if (!DrawThemePart(themeScrollBar, pDC, kSizeBoxPart, nState, rectSizeBox))
        CUIXVisualManager::OnDrawStatusBarSizeBox(pDC, pBar, rectSizeBox);
}

// ---- Docking-pane captions ----

COLORREF CUIXVisualManager2003::OnFillBarCaption(CDC* pDC, CUIXDockingControlBar* pBar, BOOL bActive,
                                                 CRect rectCaption)
{
    if (!uixvm::IsFullColor())
        return CUIXVisualManagerXP::OnFillBarCaption(pDC, pBar, bActive, rectCaption);
    CUIXDrawManager dm(*pDC);
    // Only the gradient tells an active pane from an inactive one. The text colour returned is the
    // same for both.
    if (bActive)
        dm.FillGradient(rectCaption, m_clrHighlightGradientDark, m_clrHighlightGradientLight, TRUE);
    else
        dm.FillGradient(rectCaption, m_clrToolBarGradientDark, m_clrToolBarGradientLight, TRUE);
    return g_uixGlobalData.colorBarText;
}

// This is the starting colour of an active caption in OnFillBarCaption. It is returned without a
// test of the colour depth.
COLORREF CUIXVisualManager2003::GetCaptionGradientColor()
{
    return m_clrHighlightGradientDark;
}

// ---- Auto-hide buttons ----

void CUIXVisualManager2003::OnFillAutoHideButton(CDC* pDC, CRect rect, CUIXAutoHideButton* pButton)
{
    // The orientation and the attached pane are both read from the button, so a null button must
    // leave before that point.
    if (!uixvm::IsFullColor() || pButton == NULL) {
        CUIXVisualManager::OnFillAutoHideButton(pDC, rect, pButton);
        return;
    }
    const BOOL bHorz = pButton->IsHorizontal();
    const CUIXDockingControlBar* pPane = pButton->GetAttachedBar();
    CUIXDrawManager dm(*pDC);
    // A button without an attached pane is drawn as inactive. The active colours run from light to
    // dark, the reverse of the active caption in OnFillBarCaption, and the direction follows the
    // button's orientation.
    if (pPane != NULL && pPane->IsActive())
        dm.FillGradient(rect, m_clrHighlightGradientLight, m_clrHighlightGradientDark, bHorz);
    else
        dm.FillGradient(rect, m_clrFrameGradientFinish, m_clrFrameGradientStart, bHorz);
}

COLORREF CUIXVisualManager2003::GetAutoHideButtonTextColor(CUIXAutoHideButton* pButton)
{
    // The XP look's colour is only the starting proposal. GetReadableTextColor receives it with
    // the two gradient colours that OnFillAutoHideButton uses for the same state, so those pairs
    // must be changed together in both methods.
    const COLORREF clrText = CUIXVisualManagerXP::GetAutoHideButtonTextColor(pButton);
    if (!uixvm::IsFullColor() || pButton == NULL)
        return clrText;
    const CUIXDockingControlBar* pPane = pButton->GetAttachedBar();
    if (pPane != NULL && pPane->IsActive())
        return CUIXDrawManager::GetReadableTextColor(clrText, m_clrHighlightGradientLight, m_clrHighlightGradientDark);
    return CUIXDrawManager::GetReadableTextColor(clrText, m_clrFrameGradientFinish, m_clrFrameGradientStart);
}

// ---- Outlook pane ----

void CUIXVisualManager2003::OnFillOutlookScrollButton(CDC* pDC, CRect rect, BOOL bIsHighlighted, BOOL bIsPressed,
                                                      COLORREF& clrText)
{
    if (!uixvm::IsFullColor()) {
        CUIXVisualManager::OnFillOutlookScrollButton(pDC, rect, bIsHighlighted, bIsPressed, clrText);
        return;
    }
    // The frame gradient is the idle state and remains unless a branch below replaces both
    // colours.
    COLORREF clrStart = m_clrFrameGradientStart, clrFinish = m_clrFrameGradientFinish;
    // The combined state must be tested before the single ones, or it would never be reached.
    // Pressed with highlight runs from dark to light; pressed alone uses the same two colours in
    // reverse.
    if (bIsPressed && bIsHighlighted) {
        clrStart = m_clrHighlightDnGradientDark;
        clrFinish = m_clrHighlightDnGradientLight;
    } else if (bIsPressed) {
        clrStart = m_clrHighlightDnGradientLight;
        clrFinish = m_clrHighlightDnGradientDark;
    } else if (bIsHighlighted) {
        clrStart = m_clrHighlightGradientDark;
        clrFinish = m_clrHighlightGradientLight;
    }
    CUIXDrawManager(*pDC).FillGradient(rect, clrStart, clrFinish, TRUE);
    clrText = g_uixGlobalData.colorButtonText;
}

// In full colour the frame is the same in every state. The highlight and pressed flags only reach
// the base look, and the states are told apart by the fill from OnFillOutlookScrollButton.
void CUIXVisualManager2003::OnDrawOutlookScrollButtonBorder(CDC* pDC, CRect& rect, BOOL bIsHighlighted,
                                                            BOOL bIsPressed)
{
    if (!uixvm::IsFullColor()) {
        CUIXVisualManager::OnDrawOutlookScrollButtonBorder(pDC, rect, bIsHighlighted, bIsPressed);
        return;
    }
    pDC->Draw3dRect(rect, g_uixGlobalData.colorButtonHighlight, m_clrToolBarGripper);
}

// Paints the splitter strip with its dots. In full colour clrText is left as the caller set it,
// since no text colour is chosen here.
void CUIXVisualManager2003::OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bIsHighlighted, BOOL bIsPressed,
                                                    COLORREF& clrText)
{
    if (!uixvm::IsFullColor()) {
        CUIXVisualManager::OnFillOutlookPageButton(pDC, rect, bIsHighlighted, bIsPressed, clrText);
        return;
    }
    CUIXDrawManager(*pDC).FillGradient(rect, m_clrCaptionBarGradientDark, m_clrCaptionBarGradientLight, TRUE);
    // A row of raised dots across the middle: each a highlight square with the gripper colour one pixel up-left.
    const int nStep = rect.Height() - 3;
    // A strip 9 pixels high gives a step of 6 and dots of 3 pixels. At a height of 4 or less the
    // dot size comes to 0 or below, and the strip keeps only its gradient.
    const int nDot = nStep / 2;
    if (nDot <= 0)
        return;
    // Half the row's length is taken off the centre: with a step of 6 the ten dots span 60 pixels
    // and start 30 left of it.
    int x = rect.CenterPoint().x - nStep * kPanes2003GripperDots / 2;
    const int y = rect.top + 2;
    // The highlight square must be painted first. The gripper square then covers most of it and
    // leaves a one-pixel light edge at the right and bottom, which makes the dot look raised.
    for (int i = 0; i < kPanes2003GripperDots; i++, x += nStep) {
        uixvm::FillSolid(pDC, CRect(x + 1, y + 1, x + 1 + nDot, y + 1 + nDot), g_uixGlobalData.colorButtonHighlight);
        uixvm::FillSolid(pDC, CRect(x, y, x + nDot, y + nDot), m_clrToolBarGripper);
    }
}

void CUIXVisualManager2003::OnDrawOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText)
{
    if (!uixvm::IsFullColor()) {
        CUIXVisualManager::OnDrawOutlookBarCaption(pDC, rect, clrText);
        return;
    }
    CUIXDrawManager(*pDC).FillGradient(rect, m_clrCaptionBarGradientDark, m_clrCaptionBarGradientLight, TRUE);
    // The caption text takes the bar highlight colour, not the bar text colour used on
    // docking-pane captions, because it stands on the caption bar gradient.
    clrText = g_uixGlobalData.colorBarHighlight;
}
