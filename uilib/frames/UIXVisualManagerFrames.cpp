// UIXVisualManagerFrames.cpp - the base look that reads the frames' classes: toolbar button faces and borders
// (Outlook buttons included), the rounded window region of library frames, status bar pane text and the tasks
// pane.
#include "UIXVisualManager.h"

#include "UIXDrawManager.h"
#include "UIXFrameImpl.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMenuBar.h"
#include "UIXMenuGlyphs.h"
#include "UIXOutlookButton.h"
#include "UIXPopupMenuBar.h"
#include "UIXScopedFont.h"
#include "UIXShowAllButton.h"
#include "UIXStatusPaneInfo.h"
#include "UIXTasksPane.h"
#include "UIXTasksPaneGroup.h"
#include "UIXTasksPaneTask.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXToolBarImages.h"
#include "UIXToolbarMenuButton.h"
#include "UIXToolBoxEx.h"
#include "UIXVisualManagerShared.h"

#include <afxcmn.h>
#include <algorithm>

namespace {

// These are the values of the state argument in the button methods below. Any other value, such as
// 0, gets no border.
const int kStatePressed = 1;
const int kStateHighlighted = 2;

// Default tint of the draw manager: two thirds of each pixel, one third of the 3D highlight colour.
const int kDefaultTint = -1;

// The class library's double border widths.
const int kBorder2 = 2;

// The rounded top corners: a square of this size is cut away and the quarter of a circle put in its place.
const int kCornerCut = 5;
// 11 is 2 * 5 + 1, so one quarter of the circle covers the 5-pixel square that was cut away.
const int kCornerEllipse = 11;

// The whole window with its two top corners rounded.
void CreateRoundedTopRegion(CRgn& rgn, CSize size)
{
    // XOR with a square that lies inside the region removes it; OR with the circle then puts back
    // the rounded part. The other three quarters of the circle fall on area already in the region.
    // This holds only while the window is larger than the corner shapes.
    rgn.CreateRectRgn(0, 0, size.cx, size.cy);
    CRgn rgnCut, rgnRound;
    rgnCut.CreateRectRgn(0, 0, kCornerCut, kCornerCut);
    rgn.CombineRgn(&rgn, &rgnCut, RGN_XOR);
    rgnRound.CreateEllipticRgn(0, 0, kCornerEllipse, kCornerEllipse);
    rgn.CombineRgn(&rgn, &rgnRound, RGN_OR);

    // A CRgn must be empty before it can create another region, so both are deleted before they
    // are used for the right corner.
    rgnCut.DeleteObject();
    rgnRound.DeleteObject();
    rgnCut.CreateRectRgn(size.cx - kCornerCut, 0, size.cx, kCornerCut);
    rgn.CombineRgn(&rgn, &rgnCut, RGN_XOR);
    // The circle is shifted one pixel to the right to mirror the left corner. For a width of 800
    // the cut runs from 795 to 800 and the circle's box from 790 to 801.
    rgnRound.CreateEllipticRgn(size.cx - kCornerEllipse + 1, 0, size.cx + 1, kCornerEllipse);
    rgn.CombineRgn(&rgn, &rgnRound, RGN_OR);
}

// Positions of the pane's layout values, and of the manager's defaults (tasksPaneMetrics), the drawing reads.
const int kMetricGroupCaptionHorzOffset = CUIXTasksPane::metricGroupCaptionHorzOffset;
const int kMetricGroupCaptionVertOffset = CUIXTasksPane::metricGroupCaptionVertOffset;
const int kMetricTasksIconHorzOffset = CUIXTasksPane::metricTaskImageGap;

// The tool box's expand box: 9 pixels at 96 DPI, 6 pixels in from the caption's left.
const int kToolBoxBoxSize = 9;
const int kToolBoxBoxInset = 6;
// The group icon sits this far in from the caption's left; the caption text follows it at this gap.
const int kGroupIconOffset = 5;
const int kGroupIconTextGap = 5;

// A pane's own layout value, or the manager's default when the pane leaves it at -1.
int PaneValue(const CUIXVisualManager* pManager, const CUIXTasksPane* pPane, int nMetric)
{
    // A null pane also gets the manager's default. As -1 marks an unset value, a pane cannot use
    // -1 as a real offset.
    int nValue = pPane != NULL ? pPane->metrics[nMetric] : -1;
    return nValue != -1 ? nValue : pManager->tasksPaneMetrics[nMetric];
}

// A colour of a group or task, or its fallback when -1.
COLORREF OrDefault(COLORREF clr, COLORREF clrDefault)
{
    return clr != (COLORREF)-1 ? clr : clrDefault;
}

// The tool box's caption: a dark band, with the expand box at its left when the group can collapse. Answers the
// caption rectangle left for the text.
CRect DrawToolBoxCaption(CUIXVisualManager* pManager, CDC* pDC, const CUIXTasksPaneGroup* pGroup, CRect rect,
                         BOOL bCanCollapse)
{
    // The band stays one pixel clear of the caption at the left, right and bottom.
    CRect rectFill(rect.left + 1, rect.top, rect.right - 1, rect.bottom - 1);
    CBrush brush(g_uixGlobalData.colorBarShadow);
    pDC->FillRect(rectFill, &brush);
    if (!bCanCollapse)
        return rect;
    int nSize = kToolBoxBoxSize;
    // Adding 0.5 rounds to the nearest pixel: at a scale of 1.5, 9 becomes 13.5 and then 14.
    if (uixvm::IsDpiScaled())
        nSize = (int)(kToolBoxBoxSize * g_uixGlobalData.dpiScale + 0.5);
    const int yMiddle = rectFill.CenterPoint().y;
    // Halving is split so that odd sizes keep their full height: 9 gives 4 pixels above the middle
    // and 5 from it down.
    CRect rectBox(rectFill.left + kToolBoxBoxInset, yMiddle - nSize / 2, rectFill.left + kToolBoxBoxInset + nSize,
                  yMiddle + nSize - nSize / 2);
    pDC->FillRect(rectBox, &g_uixGlobalData.brushBarFace);
    pManager->OnDrawExpandCollapseBox(pDC, rectBox, !pGroup->isCollapsed, g_uixGlobalData.colorBarText);
    // Only the local copy moves; the group's captionRect is unchanged. With a caption starting at
    // 10, the band starts at 11, the box spans 17 to 26 at the unscaled size, and the text area
    // starts at 32.
    rect.left = rectBox.right + kToolBoxBoxInset;
    return rect;
}

// The expand button at the right of a collapsible group's caption: up when open, down when collapsed.
void DrawGroupExpandButton(CDC* pDC, const CUIXTasksPaneGroup* pGroup, const CRect& rect, BOOL bIsHighlighted)
{
    const CSize sizeGlyph = CUIXMenuGlyphs::GetGlyphSize();
    // The button is centred half a caption height in from the right and bottom edges. In a caption
    // 20 high ending at x 200, a 9 by 9 glyph starts at 200 - 10 - 5 = 185, and 5 below the top.
    // The max calls keep it from starting left of or above the caption.
    const int nHalf = (rect.Height() + 1) / 2;
    CRect rectButton(CPoint(std::max((int)rect.left, (int)rect.right - nHalf - (int)(sizeGlyph.cx + 1) / 2),
                            std::max((int)rect.top, (int)rect.bottom - nHalf - (int)(sizeGlyph.cy + 1) / 2)),
                     sizeGlyph);
    CRect rectInside;
    // The button is drawn whole or not at all: if any part would stick out of the caption, the
    // intersection differs from the button and nothing is drawn.
    if (!rectInside.IntersectRect(rect, rectButton) || rectInside != rectButton)
        return;
    if (bIsHighlighted)
        pDC->Draw3dRect(rectButton, g_uixGlobalData.colorWindow, g_uixGlobalData.colorBarShadow);
    CUIXMenuGlyphs::DrawAt(pDC, pGroup->isCollapsed ? uixvm::glyphDownArrow : uixvm::glyphUpArrow, rectButton.TopLeft(),
                           UIX_GLYPH_BLACK);
}

// The text of a task: one line without its line breaks, unless the pane wraps tasks of its kind.
void DrawTaskText(CDC* pDC, const CUIXTasksPaneTask* pTask, const CUIXTasksPane* pPane, CRect rectText)
{
    // Command id 0 marks a label, and labels and commands have separate wrap switches. Without a
    // pane nothing wraps.
    const BOOL bLabel = pTask->commandId == 0;
    const BOOL bWrap = pPane != NULL && (bLabel ? pPane->wrapLabels : pPane->wrapTasks);
    if (bWrap) {
        pDC->DrawText(pTask->name, rectText, DT_WORDBREAK);
        return;
    }
    // The breaks are removed from a copy, because the task's own name needs them when wrapping is
    // on.
    CString strName = pTask->name;
    strName.Remove(_T('\n'));
    strName.Remove(_T('\r'));
    pDC->DrawText(strName, rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

} // namespace

// ---- Toolbar buttons ----

void CUIXVisualManager::OnFillButtonInterior(CDC* pDC, CUIXToolbarButton* pButton, CRect rect, int state)
{
    ASSERT(pButton != NULL);
    // The show-all button is settled here: it is tinted when highlighted and never reaches the
    // checked pattern below.
    if (pButton->IsKindOf(RUNTIME_CLASS(CUIXShowAllButton))) {
        if (state == kStateHighlighted) {
            CUIXDrawManager dm(*pDC);
            dm.TintRect(rect, kDefaultTint);
        }
        return;
    }
    // With interior filling switched off, only menu buttons that sit in a popup menu bar go on to
    // be filled.
    if (!fillButtonInterior) {
        CUIXToolbarMenuButton* pMenuButton = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, pButton);
        if (pMenuButton == NULL || DYNAMIC_DOWNCAST(CUIXPopupMenuBar, pMenuButton->ParentWnd) == NULL)
            return;
    }
    // The pattern below is left out under a highlight, in customize mode and on Outlook buttons. A
    // pressed button that is checked still gets it.
    if (pButton->IsKindOf(RUNTIME_CLASS(CUIXOutlookButton)) || CUIXToolBar::CustomizeMode ||
        state == kStateHighlighted)
        return;
    if (pButton->Style & (TBBS_CHECKED | TBBS_INDETERMINATE)) {
        // Shrinking by the border width keeps the pattern off the edges: a 23 by 22 button is
        // filled over 19 by 18.
        rect.DeflateRect(kBorder2, kBorder2);
        CUIXToolBarImages::FillDitherRect(pDC, rect);
    }
}

void CUIXVisualManager::OnDrawButtonBorder(CDC* pDC, CUIXToolbarButton* pButton, CRect rect, int state)
{
    // A null button is accepted and gets the ordinary shadow colour.
    COLORREF clrDark = pButton != NULL && pButton->IsKindOf(RUNTIME_CLASS(CUIXOutlookButton))
                           ? g_uixGlobalData.colorBarDarkShadow
                           : g_uixGlobalData.colorBarShadow;
    // On glass, pressed and highlighted buttons get the same frame in the dark colour instead of
    // raised or sunken edges.
    if (drawingOnGlass) {
        if (state == kStatePressed || state == kStateHighlighted) {
            CUIXDrawManager dm(*pDC);
            dm.FillAndFrameRect(rect, (COLORREF)-1, clrDark);
        }
        return;
    }
    // The first colour is for the top and left edges, the second for the bottom and right. Dark
    // first makes the button look sunken, light first raised.
    if (state == kStatePressed)
        pDC->Draw3dRect(rect, clrDark, g_uixGlobalData.colorBarHighlight);
    else if (state == kStateHighlighted)
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarHighlight, clrDark);
}

COLORREF CUIXVisualManager::GetToolbarButtonTextColor(CUIXToolbarButton* pButton, int state)
{
    ASSERT(pButton != NULL);
    // In customize mode the command state does not count: a button is greyed when it cannot be
    // edited, even if its command is enabled.
    BOOL bDisabled = CUIXToolBar::CustomizeMode ? !pButton->IsEditable() : (pButton->Style & TBBS_DISABLED) != 0;
    // Outlook buttons have their own colours and ignore the highlight state. High contrast mode
    // switches them to the system's text colours.
    if (pButton->IsKindOf(RUNTIME_CLASS(CUIXOutlookButton))) {
        if (CUIXVisualManager::IsHighContrastMode())
            return bDisabled ? g_uixGlobalData.colorGrayText : g_uixGlobalData.colorWindowText;
        return bDisabled ? g_uixGlobalData.colorButtonFace : g_uixGlobalData.colorWindow;
    }
    // Disabled is tested before highlighted, so a greyed button does not light up under the mouse.
    if (bDisabled)
        return g_uixGlobalData.colorGrayText;
    if (state == kStateHighlighted)
        return CUIXToolBar::GetHotTextColor();
    return g_uixGlobalData.colorBarText;
}

// ---- Frames ----

BOOL CUIXVisualManager::OnSetWindowRegion(CWnd* pWnd, CSize sizeWindow)
{
    // Answers TRUE when this look has settled the window's shape, by rounding it or by clearing
    // the region of a maximized window. The other ways out answer FALSE.
    if (pWnd->GetSafeHwnd() == NULL)
        return FALSE;
    // Both must hold, composition running and this look using it, for the region to be left
    // untouched.
    if (g_uixGlobalData.IsDwmCompositionEnabled() && IsDwmCompositionUsed())
        return FALSE;

    CUIXFrameImpl* pImpl = CUIXFrameImpl::FromFrame(pWnd);
    // A frame with its region switched off loses any region set earlier, yet the answer is still
    // FALSE. It is redrawn at once unless a redraw is to follow anyway.
    if (pImpl != NULL && pImpl->regionOff) {
        pWnd->SetWindowRgn(NULL, !IsRedrawFollowing());
        return FALSE;
    }
    CUIXMenuBar* pMenuBar = pImpl != NULL ? pImpl->GetMenuBar() : NULL;
    // Rounding depends on the frame's menu bar: it must exist, be visible and ask for the rounded
    // region.
    if (pMenuBar->GetSafeHwnd() == NULL || !pMenuBar->IsWindowVisible() || !pMenuBar->RoundedFrameRegion)
        return FALSE;

    // A maximized window drops its region, so its top corners reach into the corners of the screen
    // area it fills.
    if (pWnd->IsZoomed()) {
        pWnd->SetWindowRgn(NULL, FALSE);
        return TRUE;
    }
    CRgn rgn;
    CreateRoundedTopRegion(rgn, sizeWindow);
    // The window owns the region from now on; in a switch of look it is painted with every window after.
    pWnd->SetWindowRgn((HRGN)rgn.Detach(), !IsRedrawFollowing());
    return TRUE;
}

// ---- Status bar ----

COLORREF CUIXVisualManager::GetStatusBarPaneTextColor(CUIXStatusBar* /*pBar*/, UIX_STATUS_PANE_INFO* pPane)
{
    ASSERT(pPane != NULL);
    // Disabled wins over a colour set on the pane. This grey shows on text panes, as the status
    // bar does not draw the text of a disabled indicator.
    if (pPane->nStyle & SBPS_DISABLED)
        return g_uixGlobalData.colorGrayText;
    return pPane->clrText == (COLORREF)-1 ? g_uixGlobalData.colorButtonText : pPane->clrText;
}

// ---- Tasks pane ----

void CUIXVisualManager::OnDrawTasksGroupCaption(CDC* pDC, CUIXTasksPaneGroup* pGroup, BOOL bIsHighlighted,
                                                BOOL bIsSelected, BOOL bCanCollapse)
{
    ASSERT_VALID(pDC);
    ASSERT(pGroup != NULL);
    const CUIXTasksPane* pPane = pGroup->GetPane();
    // The run-time class alone picks the tool box look; a group without a pane is drawn as an
    // ordinary one.
    const BOOL bToolBox = pPane != NULL && pPane->IsKindOf(RUNTIME_CLASS(CUIXToolBoxEx));
    CRect rect = pGroup->captionRect;
    if (bToolBox) {
        rect = DrawToolBoxCaption(this, pDC, pGroup, rect, bCanCollapse);
        // The expand box is already drawn at the left. Clearing the flag keeps the steps below
        // from reserving room at the right and drawing a second button.
        bCanCollapse = FALSE;
    } else {
        // FillSolidRect changes the DC's background colour, so the old one is saved and put back.
        COLORREF clrBkOld = pDC->GetBkColor();
        pDC->FillSolidRect(rect, pGroup->isSpecial ? g_uixGlobalData.colorHighlight : g_uixGlobalData.colorBarFace);
        pDC->SetBkColor(clrBkOld);
    }

    BOOL bIcon = FALSE;
    // A square as wide as the caption is high is kept free of the icon. In a caption 50 by 24, a
    // 16-pixel icon is under the limit of 26 and is drawn; a 32-pixel one is left out and the text
    // takes the normal inset.
    if (pGroup->icon != NULL && pGroup->iconSize.cx < rect.Width() - rect.Height()) {
        OnDrawTasksGroupIcon(pDC, pGroup, kGroupIconOffset, bIsHighlighted, bIsSelected, bCanCollapse);
        bIcon = TRUE;
    }

    COLORREF clrText;
    const COLORREF clrDefault = pGroup->isSpecial ? g_uixGlobalData.colorWindow : g_uixGlobalData.colorWindowText;
    // A tool box caption ignores the group's own colours. Elsewhere the hot colour applies only to
    // a highlighted group that can collapse.
    if (bToolBox)
        clrText = g_uixGlobalData.colorWindow;
    else if (bCanCollapse && bIsHighlighted)
        clrText = OrDefault(pGroup->hotTextColor, clrDefault);
    else
        clrText = OrDefault(pGroup->textColor, clrDefault);

    const int nHorzOffset = PaneValue(this, pPane, kMetricGroupCaptionHorzOffset);
    const int nVertOffset = PaneValue(this, pPane, kMetricGroupCaptionVertOffset);
    CRect rectText = rect;
    rectText.left += bIcon ? pGroup->iconSize.cx + kGroupIconTextGap : nHorzOffset;
    rectText.top += nVertOffset;
    // A collapsible caption gives up a square at the right for the expand button: 24 pixels when
    // it is 24 high.
    const int nRightInset = bCanCollapse ? rect.Height() : nHorzOffset;
    // The inset is taken only when the text area is wider than it, so the rectangle cannot turn
    // inside out in a narrow pane.
    if (rectText.Width() > nRightInset)
        rectText.right -= nRightInset;
    {
        CUIXScopedFont font(*pDC, &g_uixGlobalData.fontBold);
        COLORREF clrOld = pDC->SetTextColor(clrText);
        int nOldMode = pDC->SetBkMode(TRANSPARENT);
        pDC->DrawText(pGroup->name, rectText, DT_SINGLELINE | DT_VCENTER);
        pDC->SetBkMode(nOldMode);
        pDC->SetTextColor(clrOld);
    }

    // A group without a name gets no button, even if it can collapse.
    if (bCanCollapse && !pGroup->name.IsEmpty())
        DrawGroupExpandButton(pDC, pGroup, rect, bIsHighlighted);
}

void CUIXVisualManager::OnDrawTasksGroupIcon(CDC* pDC, CUIXTasksPaneGroup* pGroup, int nIconHOffset,
                                             BOOL /*bIsHighlighted*/, BOOL /*bIsSelected*/, BOOL /*bCanCollapse*/)
{
    ASSERT_VALID(pDC);
    ASSERT(pGroup != NULL);
    if (pGroup->icon == NULL)
        return;
    CRect rect = pGroup->captionRect;
    // The vertical offset lowers only the top, so the icon is centred in what remains, like the
    // caption text.
    rect.top += PaneValue(this, pGroup->GetPane(), kMetricGroupCaptionVertOffset);
    rect.left += nIconHOffset;
    rect.right = rect.left + pGroup->iconSize.cx;
    // With a height of 22 left and a 16-pixel icon, dy is 3 and the icon ends 3 pixels above the
    // caption's bottom. An icon taller than the space gets 0: it stands on the bottom edge and
    // sticks out at the top.
    const int dy = std::max(0, (int)(rect.Height() - pGroup->iconSize.cy) / 2);
    ::DrawIconEx(pDC->GetSafeHdc(), rect.left, rect.bottom - dy - pGroup->iconSize.cy, pGroup->icon,
                 pGroup->iconSize.cx, pGroup->iconSize.cy, 0, NULL, DI_NORMAL);
}

void CUIXVisualManager::OnDrawTask(CDC* pDC, CUIXTasksPaneTask* pTask, CImageList* pIcons, BOOL bIsHighlighted,
                                   BOOL /*bIsSelected*/)
{
    ASSERT_VALID(pDC);
    ASSERT(pTask != NULL);
    const CRect& rect = pTask->rect;
    // A separator is a single line across the middle; its name, image and colours are not used.
    if (pTask->isSeparator) {
        CPen* pOldPen = pDC->SelectObject(&g_uixGlobalData.penBarFace);
        const int y = rect.CenterPoint().y;
        pDC->MoveTo(rect.left, y);
        pDC->LineTo(rect.right, y);
        pDC->SelectObject(pOldPen);
        return;
    }

    // The size stays 0 without an image list, which both suppresses the icon and moves the text
    // left.
    CSize sizeIcon(0, 0);
    if (pIcons != NULL && pIcons->GetSafeHandle() != NULL) {
        int cx = 0, cy = 0;
        ::ImageList_GetIconSize(pIcons->GetSafeHandle(), &cx, &cy);
        sizeIcon = CSize(cx, cy);
    }
    if (pTask->imageIndex >= 0 && sizeIcon.cx > 0)
        pIcons->Draw(pDC, pTask->imageIndex, rect.TopLeft(), ILD_TRANSPARENT);

    const CUIXTasksPane* pPane = pTask->group != NULL ? pTask->group->GetPane() : NULL;
    CRect rectText = rect;
    // The icon's width is added even for a task without an image, so the names of all tasks drawn
    // with the same list line up.
    rectText.left += sizeIcon.cx + PaneValue(this, pPane, kMetricTasksIconHorzOffset);

    const COLORREF clrWindowText = g_uixGlobalData.colorWindowText;
    CFont* pFont = &g_uixGlobalData.fontRegular;
    COLORREF clrText;
    // The order of these tests sets the priority. A label ignores both enabled and the highlight,
    // and is the only kind that can be bold. For a command, disabled comes before highlighted, so
    // a disabled one is not underlined.
    if (pTask->commandId == 0) {
        if (pTask->isBold)
            pFont = &g_uixGlobalData.fontBold;
        clrText = OrDefault(pTask->textColor, clrWindowText);
    } else if (!pTask->enabled) {
        clrText = g_uixGlobalData.colorGrayText;
    } else if (bIsHighlighted) {
        pFont = &g_uixGlobalData.fontUnderline;
        clrText = OrDefault(pTask->hotTextColor, clrWindowText);
    } else {
        clrText = OrDefault(pTask->textColor, clrWindowText);
    }

    CUIXScopedFont font(*pDC, pFont);
    // The text colour and background mode are saved and restored, so the next item drawn on this
    // DC starts from the caller's settings.
    COLORREF clrOld = pDC->SetTextColor(clrText);
    int nOldMode = pDC->SetBkMode(TRANSPARENT);
    DrawTaskText(pDC, pTask, pPane, rectText);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(clrOld);
}
