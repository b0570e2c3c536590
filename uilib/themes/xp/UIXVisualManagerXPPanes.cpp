// The Office XP look of the tasks pane (group captions, separators, tasks, scroll buttons), the desktop popup
// window, the planner's today caption and time-bar line, the calendar's selection colour and the caption
// (message) bar. The popup window keeps the base look at 8 bits per pixel and in high contrast, its rounded
// border excepted.
#include "UIXVisualManagerXP.h"

#include "UIXButton.h"
#include "UIXCaptionBar.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXScopedFont.h"
#include "UIXTasksPane.h"
#include "UIXTasksPaneGroup.h"
#include "UIXTasksPaneTask.h"
#include "UIXTasksPaneThemeParts.h"
#include "UIXToolBoxEx.h"
#include "UIXVisualManagerShared.h"

#include <afxcmn.h>
#include <algorithm>

namespace {

const int kXPGroupIconOffset = 5;   // the group icon's inset, and the gap between it and the caption text

// A pane's layout value, or the manager's default where the pane leaves it at -1.
int XPTasksPaneMetric(const CUIXVisualManager* pManager, const CUIXTasksPane* pPane, int nMetric)
{
    // A missing pane and a pane value of -1 both lead to the manager's own table, so -1 can't
    // serve as a real offset, while 0 is honoured as set. nMetric indexes both tables, which
    // therefore have to keep the same order of metrics.
    const int nValue = pPane != NULL ? pPane->metrics[nMetric] : -1;
    return nValue != -1 ? nValue : pManager->tasksPaneMetrics[nMetric];
}

COLORREF XPColorOr(COLORREF clr, COLORREF clrDefault)
{
    // (COLORREF)-1 has all 32 bits set, which RGB() can't produce, so it marks "no colour" without
    // taking black (0) or white out of use.
    return clr != (COLORREF)-1 ? clr : clrDefault;
}

// A horizontal line from left to right (the right end excluded) in the pen.
void XPHorzLine(CDC* pDC, CPen* pPen, int xLeft, int xRight, int y)
{
    // The caller's pen is deselected again before returning. Callers may pass a pen on their own
    // stack, and GDI can't delete one that is still selected. From 10 to 14 the line covers pixels
    // 10 to 13.
    CPen* pOldPen = pDC->SelectObject(pPen);
    pDC->MoveTo(xLeft, y);
    pDC->LineTo(xRight, y);
    pDC->SelectObject(pOldPen);
}

void XPFrame(CDC* pDC, const CRect& rect, COLORREF clr)
{
    // The same colour goes to the lit and the shaded sides, so the 3D call gives a flat frame one
    // pixel wide, drawn just inside the rectangle.
    pDC->Draw3dRect(rect, clr, clr);
}

} // namespace

// ---- Tasks pane ----

void CUIXVisualManagerXP::OnDrawTasksGroupCaption(CDC* pDC, CUIXTasksPaneGroup* pGroup, BOOL bIsHighlighted,
                                                  BOOL bIsSelected, BOOL bCanCollapse)
{
    // Works from back to front: the tool box band and its expand box, the icon, the caption text,
    // then the collapse button. The tool box branch changes bCanCollapse and the text start, which
    // the later steps read, so it has to come first.
    ASSERT_VALID(pDC);
    ASSERT(pGroup != NULL);
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    const BOOL bHighContrast = uixvm::IsHighContrast();
    const CUIXTasksPane* pPane = pGroup->GetPane();
    // IsKindOf also accepts classes derived from the tool box. A group without a pane is drawn as
    // an ordinary group.
    const BOOL bToolBox = pPane != NULL && pPane->IsKindOf(RUNTIME_CLASS(CUIXToolBoxEx));
    const CRect rect = pGroup->captionRect;
    int xText = rect.left;
    BOOL bTextAfterBox = FALSE;

    if (bToolBox) {
        // The band leaves one pixel free at the left, right and bottom: a caption of
        // (0,0)-(120,20) is filled over (1,0)-(119,19).
        const CRect rectFill(rect.left + 1, rect.top, rect.right - 1, rect.bottom - 1);
        CBrush brush(bHighContrast ? g.colorWindow : g.colorBarShadow);
        pDC->FillRect(rectFill, &brush);
        if (bCanCollapse) {
            // The box is placed within the filled band, not the full caption, and the text start
            // is then measured from the box's right edge.
            const CRect rectBox = uixtheme::ToolBoxExpandBoxRect(rectFill);
            if (!toolBoxButtonLook)
                pDC->FillRect(rectBox, &g_uixGlobalData.brushBarFace);
            OnDrawExpandCollapseBox(pDC, rectBox, !pGroup->isCollapsed, g.colorBarText);
            xText = rectBox.right + uixtheme::kToolBoxBoxInset;
            bTextAfterBox = TRUE;
        }
        // The box at the left is the tool box's only expand control.
        bCanCollapse = FALSE;
    }

    // The icon is dropped when it would crowd the caption. In a caption 120 wide and 20 high it
    // must be narrower than 100, which leaves free the square the text also keeps clear for a
    // collapse button.
    const BOOL bIcon = pGroup->icon != NULL && pGroup->iconSize.cx < rect.Width() - rect.Height();
    if (bIcon)
        OnDrawTasksGroupIcon(pDC, pGroup, kXPGroupIconOffset, bIsHighlighted, bIsSelected, bCanCollapse);

    // On the shaded tool box band the text takes the window colour. In high contrast the band
    // itself has the window colour, so the text must fall through to the group's colour or the
    // window text colour to stay readable. The hot colour applies only to captions that can
    // collapse.
    COLORREF clrText;
    if (bToolBox && !bHighContrast)
        clrText = g.colorWindow;
    else if (bIsHighlighted && bCanCollapse)
        clrText = XPColorOr(pGroup->hotTextColor, g.colorWindowText);
    else
        clrText = XPColorOr(pGroup->textColor, g.colorWindowText);

    const int nHorzOffset = XPTasksPaneMetric(this, pPane, CUIXTasksPane::metricGroupCaptionHorzOffset);
    const int nVertOffset = XPTasksPaneMetric(this, pPane, CUIXTasksPane::metricGroupCaptionVertOffset);
    CRect rectText = rect;
    rectText.left = bTextAfterBox ? xText
                                  : rect.left + (bIcon ? pGroup->iconSize.cx + kXPGroupIconOffset : nHorzOffset);
    rectText.top = rect.top + nVertOffset;
    // A collapsible caption keeps a square of its own height free at the right for the button;
    // otherwise the right margin equals the left offset. With left 0, right 30, height 22 and text
    // starting at 12, the limit of 8 lies before the start, so the text gets the full width up to
    // 30.
    const int xRight = rect.right - (bCanCollapse ? rect.Height() : nHorzOffset);
    rectText.right = xRight >= rectText.left ? xRight : rect.right;
    {
        CUIXScopedFont font(*pDC, &g_uixGlobalData.fontBold);
        const COLORREF clrOld = pDC->SetTextColor(clrText);
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        pDC->DrawText(pGroup->name, rectText, DT_SINGLELINE | DT_VCENTER);
        pDC->SetBkMode(nOldMode);
        pDC->SetTextColor(clrOld);
    }

    // A group without a name gets no collapse button even if it can collapse. Tool box groups also
    // leave here, as bCanCollapse was cleared above.
    if (!bCanCollapse || pGroup->name.IsEmpty())
        return;
    const CSize sizeGlyph = CUIXMenuGlyphs::GetGlyphSize();
    // The button has the glyph's size and sits in the bottom right corner: a 9 by 9 glyph in a
    // caption of (0,0)-(100,20) lands on (91,11)-(100,20). The clamping keeps its top left corner
    // inside the caption when the caption is smaller than the glyph.
    const CRect rectButton(CPoint(std::max((int)rect.left, (int)(rect.right - sizeGlyph.cx)),
                                  std::max((int)rect.top, (int)(rect.bottom - sizeGlyph.cy))),
                           sizeGlyph);
    CRect rectInside;
    // The intersection equals the button only if the button lies wholly inside the caption. After
    // the clamping a button too large for the caption sticks out at the right or bottom, and it is
    // left out rather than drawn cut off.
    if (!rectInside.IntersectRect(rect, rectButton) || rectInside != rectButton)
        return;
    if (bIsHighlighted) {
        const COLORREF clrOldBk = pDC->GetBkColor();
        CPen* pOldPen = pDC->SelectObject(&g_uixGlobalData.penHighlight);
        CBrush* pOldBrush = pDC->SelectObject(&m_brHighlight);
        pDC->Rectangle(rectButton);
        pDC->SelectObject(pOldBrush);
        pDC->SelectObject(pOldPen);
        pDC->SetBkColor(clrOldBk);
    }
    CUIXMenuGlyphs::DrawAt(pDC, pGroup->isCollapsed ? uixvm::glyphDownArrow : uixvm::glyphUpArrow,
                           rectButton.TopLeft(), UIX_GLYPH_BLACK);
}

void CUIXVisualManagerXP::OnDrawTasksSeparator(CDC* pDC, CUIXTasksPaneGroup* /*pGroup*/, CRect rect, int /*nOffset*/,
                                               BOOL /*bIsHighlighted*/, BOOL /*bIsSelected*/)
{
    ASSERT_VALID(pDC);
    // The line runs along the top row of the rectangle; the rest of its height stays as it was.
    XPHorzLine(pDC, &g_uixGlobalData.penBarShadow, rect.left, rect.right, rect.top);
}

void CUIXVisualManagerXP::OnDrawTask(CDC* pDC, CUIXTasksPaneTask* pTask, CImageList* pIcons, BOOL bIsHighlighted,
                                     BOOL /*bIsSelected*/)
{
    ASSERT_VALID(pDC);
    ASSERT(pTask != NULL);
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    const CRect& rect = pTask->rect;
    // A separator ends here, so its icon, name and command are not looked at.
    if (pTask->isSeparator) {
        XPHorzLine(pDC, &g_uixGlobalData.penBarShadow, rect.left, rect.right, rect.CenterPoint().y);
        return;
    }

    // Without a usable image list the size stays zero, which turns off the icon and lets the text
    // start at the left offset alone.
    CSize sizeIcon(0, 0);
    if (pIcons != NULL && pIcons->GetSafeHandle() != NULL) {
        int cx = 0, cy = 0;
        ::ImageList_GetIconSize(pIcons->GetSafeHandle(), &cx, &cy);
        sizeIcon = CSize(cx, cy);
    }
    // The icon's width is added to the text start even for a task with no image, so the texts of
    // tasks sharing a list line up.
    if (pTask->imageIndex >= 0 && sizeIcon.cx > 0)
        pIcons->Draw(pDC, pTask->imageIndex, rect.TopLeft(), ILD_TRANSPARENT);

    // A task outside a group has no pane: it takes the manager's default offset and is drawn on a
    // single line.
    const CUIXTasksPane* pPane = pTask->group != NULL ? pTask->group->GetPane() : NULL;
    CRect rectText = rect;
    rectText.left += sizeIcon.cx + XPTasksPaneMetric(this, pPane, CUIXTasksPane::metricTasksHorzOffset);

    // Command 0 makes the task a plain label, tested first so that a label shows neither the
    // disabled nor the hot look. Bold applies to labels only. Disabled is tested before
    // highlighted, so a disabled task under the cursor stays grey without an underline.
    const BOOL bLabel = pTask->commandId == 0;
    CFont* pFont = &g_uixGlobalData.fontRegular;
    COLORREF clrText;
    if (bLabel) {
        if (pTask->isBold)
            pFont = &g_uixGlobalData.fontBold;
        clrText = XPColorOr(pTask->textColor, g.colorWindowText);
    } else if (!pTask->enabled) {
        clrText = g.colorGrayText;
    } else if (bIsHighlighted) {
        pFont = &g_uixGlobalData.fontUnderline;
        clrText = XPColorOr(pTask->hotTextColor, m_clrTaskPaneHotText);
    } else {
        clrText = XPColorOr(pTask->textColor, g.colorWindowText);
    }

    CUIXScopedFont font(*pDC, pFont);
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    if (pPane != NULL && (bLabel ? pPane->wrapLabels : pPane->wrapTasks)) {
        pDC->DrawText(pTask->name, rectText, DT_WORDBREAK);
    } else {
        // Line breaks are taken out of a copy, leaving the task's own name intact for the wrapping
        // case. Nothing replaces them, so "a\r\nb" is shown as "ab".
        CString strName = pTask->name;
        strName.Remove(_T('\n'));
        strName.Remove(_T('\r'));
        pDC->DrawText(strName, rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    }
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(clrOld);
}

void CUIXVisualManagerXP::OnDrawTasksPaneScrollButton(CDC* pDC, const RECT* pRect, int nTopExtension, int nGlyph,
                                                      BOOL bIsHighlighted)
{
    ASSERT_VALID(pDC);
    // When not highlighted, -1 is passed for the fill and the border colour and the glyph is
    // black. When highlighted, the glyph's colour is chosen to suit the highlight behind it.
    uixtheme::DrawTasksScrollButton(pDC, CRect(pRect), nTopExtension, nGlyph, &g_uixGlobalData.brushWindow,
                                    bIsHighlighted ? m_clrHighlight : (COLORREF)-1,
                                    bIsHighlighted ? m_clrMenuItemBorder : (COLORREF)-1,
                                    bIsHighlighted ? CUIXMenuGlyphs::ChooseColorKind(m_clrHighlight, TRUE)
                                                   : UIX_GLYPH_BLACK);
}

// ---- Desktop popup window ----

void CUIXVisualManagerXP::OnFillPopupWindowClient(CDC* pDC, CRect rect)
{
    if (!uixvm::IsFullColor()) {
        CUIXVisualManager::OnFillPopupWindowClient(pDC, rect);
        return;
    }
    pDC->FillRect(rect, &m_brMenuLight);
}

void CUIXVisualManagerXP::OnDrawPopupWindowBorder(CDC* pDC, CRect rect)
{
    if (!uixvm::IsFullColor()) {
        CUIXVisualManager::OnDrawPopupWindowBorder(pDC, rect);
        return;
    }
    // Two nested one-pixel frames, the dark one outside. The rectangle is passed by value, so
    // shrinking it here doesn't reach the caller.
    XPFrame(pDC, rect, m_clrMenuBorder);
    rect.DeflateRect(1, 1);
    XPFrame(pDC, rect, m_clrMenuLight);
}

void CUIXVisualManagerXP::OnDrawPopupWindowRoundBorder(CDC* pDC, CRect rect, CUIXPopupWindow* /*pWnd*/,
                                                       int nCornerSize)
{
    ASSERT_VALID(pDC);
    // With the null brush RoundRect draws only the outline; any other brush would paint over the
    // window's contents.
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    {
        CPen pen(PS_SOLID, 1, m_clrMenuBorder);
        CPen* pOldPen = pDC->SelectObject(&pen);
        // The outer outline has corners one unit larger than the inner one, so that the two follow
        // each other round the bend.
        pDC->RoundRect(rect, CPoint(nCornerSize + 1, nCornerSize + 1));
        pDC->SelectObject(pOldPen);
    }
    rect.DeflateRect(1, 1);
    {
        CPen pen(PS_SOLID, 1, m_clrMenuLight);
        CPen* pOldPen = pDC->SelectObject(&pen);
        pDC->RoundRect(rect, CPoint(nCornerSize, nCornerSize));
        pDC->SelectObject(pOldPen);
    }
    pDC->SelectObject(pOldBrush);
}

void CUIXVisualManagerXP::OnErasePopupWindowButton(CDC* pDC, CRect rect, CUIXButton* pButton)
{
    ASSERT_VALID(pDC);
    ASSERT(pButton != NULL);
    if (!uixvm::IsFullColor()) {
        CUIXVisualManager::OnErasePopupWindowButton(pDC, rect, pButton);
        return;
    }
    if (pButton->pushed || pButton->hot) {
        // The darker colour needs both flags. A button held down with the cursor moved off it, or
        // just hovered, gets the plain highlight, and an idle one shows its parent's background.
        CBrush brush(pButton->pushed && pButton->hot ? m_clrHighlightDn : m_clrHighlight);
        pDC->FillRect(rect, &brush);
    } else {
        g_uixGlobalData.PaintParentBackground(pButton, pDC, NULL);
    }
}

void CUIXVisualManagerXP::OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CUIXButton* pButton)
{
    if (!uixvm::IsFullColor()) {
        CUIXVisualManager::OnDrawPopupWindowButtonBorder(pDC, rect, pButton);
        return;
    }
    // The frame appears under the same condition as the highlight fill. No button at all is
    // accepted here and draws nothing.
    if (pButton != NULL && (pButton->pushed || pButton->hot))
        XPFrame(pDC, rect, m_clrMenuItemBorder);
}

// ---- Planner and calendar ----

COLORREF CUIXVisualManagerXP::OnDrawPlannerDayCaption(CDC* pDC, CUIXPlannerView* pView, CRect rect, BOOL bIsToday,
                                                      BOOL bIsSelected, BOOL bNoLine, BOOL bHorz)
{
    if (!bIsToday)
        return CUIXVisualManager::OnDrawPlannerDayCaption(pDC, pView, rect, bIsToday, bIsSelected, bNoLine, bHorz);
    // Today's caption looks the same whether selected or not, as the selection and line flags
    // reach only the base drawing of the other days. The result is the colour for the caption's
    // text.
    rect.DeflateRect(1, 1);
    pDC->FillRect(rect, &m_brHighlight);
    CPen pen(PS_SOLID, 1, m_clrMenuItemBorder);
    // The bottom edge of a rectangle is exclusive, so bottom - 1 is the last row of the fill just
    // drawn.
    XPHorzLine(pDC, &pen, rect.left, rect.right, rect.bottom - 1);
    return g_uixGlobalData.colorButtonText;
}

void CUIXVisualManagerXP::OnDrawPlannerTimeBarLine(CDC* pDC, CUIXPlannerView* /*pView*/, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &m_brHighlight);
    XPHorzLine(pDC, &m_penSeparator, rect.left, rect.right, rect.bottom - 1);
}

void CUIXVisualManagerXP::GetCalendarColors(CWnd* pWnd, UIX_CALENDAR_COLORS& colors)
{
    // The base class fills the whole set first. Called after the override, it could overwrite the
    // selection colour.
    CUIXVisualManager::GetCalendarColors(pWnd, colors);
    if (uixvm::IsFullColor())
        colors.clrSelected = m_clrHighlight;
}

// ---- Caption (message) bar ----

void CUIXVisualManagerXP::OnFillCaptionBarBackground(CDC* pDC, CUIXCaptionBar* pBar, CRect rect)
{
    ASSERT_VALID(pDC);
    ASSERT(pBar != NULL);
    // A bar with no background colour of its own takes the system's tooltip background and a
    // shadow frame. Otherwise the frame is derived from the bar's own colour, so it follows
    // whatever colour is set.
    const COLORREF clrOwn = pBar->GetBackgroundColor();
    if (clrOwn == (COLORREF)-1) {
        ::FillRect(pDC->GetSafeHdc(), rect, ::GetSysColorBrush(COLOR_INFOBK));
        XPFrame(pDC, rect, g_uixGlobalData.colorBarShadow);
        return;
    }
    CBrush brush(clrOwn);
    pDC->FillRect(rect, &brush);
    XPFrame(pDC, rect, CUIXDrawManager::ScaleColor(clrOwn, 80));
}

COLORREF CUIXVisualManagerXP::OnFillCaptionBarButton(CDC* pDC, CUIXCaptionBar* pBar, CRect rect, BOOL bIsPressed,
                                                     BOOL bIsHighlighted, BOOL bIsDisabled)
{
    ASSERT(pBar != NULL);
    if (!pBar->IsMessageBarMode())
        return CUIXVisualManager::OnFillCaptionBarButton(pDC, pBar, rect, bIsPressed, bIsHighlighted, bIsDisabled);
    // Nothing is painted for a disabled button, and -1 tells the caller that no text colour was
    // chosen.
    if (bIsDisabled)
        return (COLORREF)-1;
    if (bIsHighlighted) {
        OnFillHighlightedArea(pDC, rect, &m_brHighlight, NULL);
        // One channel of 100 or less is enough for white text: RGB(49, 106, 197) counts as dark
        // because of its red, RGB(182, 189, 210) does not.
        const BOOL bDark = GetRValue(m_clrHighlight) <= 100 || GetGValue(m_clrHighlight) <= 100 ||
                           GetBValue(m_clrHighlight) <= 100;
        return bDark ? RGB(255, 255, 255) : RGB(0, 0, 0);
    }
    // The close button keeps the bar's background.
    if (rect != pBar->GetCloseButtonRect())
        pDC->FillRect(rect, &m_brMenuLight);
    return g_uixGlobalData.colorBarText;
}

void CUIXVisualManagerXP::OnDrawCaptionBarButtonFrame(CDC* pDC, CUIXCaptionBar* pBar, CRect rect, BOOL bIsPressed,
                                                      BOOL bIsHighlighted)
{
    ASSERT(pBar != NULL);
    if (!pBar->IsMessageBarMode()) {
        CUIXVisualManager::OnDrawCaptionBarButtonFrame(pDC, pBar, rect, bIsPressed, bIsHighlighted);
        return;
    }
    // The close button is recognised by its rectangle alone, so the caller must pass exactly the
    // one the bar reports. Idle, it has no frame, while other buttons keep a dark one.
    const BOOL bSystem = rect == pBar->GetCloseButtonRect();
    if (bIsHighlighted) {
        const BOOL bPressedBorder = bSystem && bIsPressed && m_clrPressedButtonBorder != (COLORREF)-1;
        XPFrame(pDC, rect, bPressedBorder ? m_clrPressedButtonBorder : m_clrMenuItemBorder);
    } else if (!bSystem) {
        XPFrame(pDC, rect, g_uixGlobalData.colorBarDarkShadow);
    }
}
