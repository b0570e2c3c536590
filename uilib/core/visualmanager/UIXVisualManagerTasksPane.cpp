// UIXVisualManagerTasksPane.cpp - the base look of tasks panes and tool boxes (background, group captions and
// icons, group borders, tasks, scroll buttons, focus), of property-sheet backgrounds, docking sliders and the
// plus/minus box of expandable groups.
#include "UIXVisualManager.h"

#include "UIXMenuGlyphs.h"
#include "UIXScopedFont.h"
#include "UIXSlider.h"
#include "UIXTasksPane.h"
#include "UIXTasksPaneGroup.h"
#include "UIXTasksPaneTask.h"
#include "UIXToolBoxEx.h"
#include "UIXVisualManagerShared.h"

#include <afxcmn.h>

#include <algorithm>

using namespace uixvm;

namespace {

// Positions of the manager's tasks-pane defaults (tasksPaneMetrics) the drawing reads.
const int kMetricGroupCaptionHorzOffset = 4;
const int kMetricGroupCaptionVertOffset = 5;
const int kMetricTasksIconHorzOffset = 9;

// The tool box's expand box: 9 pixels at 96 DPI, 6 pixels in from the caption's left.
const int kToolBoxBoxSize = 9;
const int kToolBoxBoxInset = 6;
// The group icon sits this far in from the caption's left; the caption text follows it at this gap.
const int kGroupIconOffset = 5;
const int kGroupIconTextGap = 5;

// A pane's own layout value, or the manager's default when the pane leaves it at -1.
int PaneValue(const CUIXVisualManager* pManager, const CUIXTasksPane* pPane, int CUIXTasksPane::*pValue,
              int nMetric)
{
    int nValue = pPane != NULL ? pPane->*pValue : -1;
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
    CRect rectFill(rect.left + 1, rect.top, rect.right - 1, rect.bottom - 1);
    CBrush brush(g_uixGlobalData.colorBarShadow);
    pDC->FillRect(rectFill, &brush);
    if (!bCanCollapse)
        return rect;
    int nSize = kToolBoxBoxSize;
    if (IsDpiScaled())
        nSize = (int)(kToolBoxBoxSize * g_uixGlobalData.dpiScale + 0.5);
    const int yMiddle = rectFill.CenterPoint().y;
    CRect rectBox(rectFill.left + kToolBoxBoxInset, yMiddle - nSize / 2, rectFill.left + kToolBoxBoxInset + nSize,
                  yMiddle + nSize - nSize / 2);
    pDC->FillRect(rectBox, &g_uixGlobalData.brushBarFace);
    pManager->OnDrawExpandCollapseBox(pDC, rectBox, !pGroup->isCollapsed, g_uixGlobalData.colorBarText);
    rect.left = rectBox.right + kToolBoxBoxInset;
    return rect;
}

// The expand button at the right of a collapsible group's caption: up when open, down when collapsed.
void DrawGroupExpandButton(CDC* pDC, const CUIXTasksPaneGroup* pGroup, const CRect& rect, BOOL bIsHighlighted)
{
    const CSize sizeGlyph = CUIXMenuGlyphs::GetGlyphSize();
    const int nHalf = (rect.Height() + 1) / 2;
    CRect rectButton(CPoint(std::max((int)rect.left, (int)rect.right - nHalf - (int)(sizeGlyph.cx + 1) / 2),
                            std::max((int)rect.top, (int)rect.bottom - nHalf - (int)(sizeGlyph.cy + 1) / 2)),
                     sizeGlyph);
    CRect rectInside;
    if (!rectInside.IntersectRect(rect, rectButton) || rectInside != rectButton)
        return;
    if (bIsHighlighted)
        pDC->Draw3dRect(rectButton, g_uixGlobalData.colorWindow, g_uixGlobalData.colorBarShadow);
    CUIXMenuGlyphs::DrawAt(pDC, pGroup->isCollapsed ? glyphDownArrow : glyphUpArrow, rectButton.TopLeft(),
                           UIX_GLYPH_BLACK);
}

// The text of a task: one line without its line breaks, unless the pane wraps tasks of its kind.
void DrawTaskText(CDC* pDC, const CUIXTasksPaneTask* pTask, const CUIXTasksPane* pPane, CRect rectText)
{
    const BOOL bLabel = pTask->commandId == 0;
    const BOOL bWrap = pPane != NULL && (bLabel ? pPane->wrapLabels : pPane->wrapTasks);
    if (bWrap) {
        pDC->DrawText(pTask->name, rectText, DT_WORDBREAK);
        return;
    }
    CString strName = pTask->name;
    strName.Remove(_T('\n'));
    strName.Remove(_T('\r'));
    pDC->DrawText(strName, rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

} // namespace

void CUIXVisualManager::OnFillTasksPaneBackground(CDC* pDC, CRect rectWorkArea)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rectWorkArea, &g_uixGlobalData.brushWindow);
}

void CUIXVisualManager::OnDrawTasksGroupCaption(CDC* pDC, CUIXTasksPaneGroup* pGroup, BOOL bIsHighlighted,
                                                BOOL bIsSelected, BOOL bCanCollapse)
{
    ASSERT_VALID(pDC);
    ASSERT(pGroup != NULL);
    const CUIXTasksPane* pPane = pGroup->pane;
    const BOOL bToolBox = pPane != NULL && pPane->IsKindOf(RUNTIME_CLASS(CUIXToolBoxEx));
    CRect rect = pGroup->captionRect;
    if (bToolBox) {
        rect = DrawToolBoxCaption(this, pDC, pGroup, rect, bCanCollapse);
        bCanCollapse = FALSE;
    } else {
        COLORREF clrBkOld = pDC->GetBkColor();
        pDC->FillSolidRect(rect, pGroup->isSpecial ? g_uixGlobalData.colorHighlight : g_uixGlobalData.colorBarFace);
        pDC->SetBkColor(clrBkOld);
    }

    BOOL bIcon = FALSE;
    if (pGroup->icon != NULL && pGroup->iconSize.cx < rect.Width() - rect.Height()) {
        OnDrawTasksGroupIcon(pDC, pGroup, kGroupIconOffset, bIsHighlighted, bIsSelected, bCanCollapse);
        bIcon = TRUE;
    }

    COLORREF clrText;
    const COLORREF clrDefault = pGroup->isSpecial ? g_uixGlobalData.colorWindow : g_uixGlobalData.colorWindowText;
    if (bToolBox)
        clrText = g_uixGlobalData.colorWindow;
    else if (bCanCollapse && bIsHighlighted)
        clrText = OrDefault(pGroup->hotTextColor, clrDefault);
    else
        clrText = OrDefault(pGroup->textColor, clrDefault);

    const int nHorzOffset = PaneValue(this, pPane, &CUIXTasksPane::groupCaptionHorzOffset,
                                      kMetricGroupCaptionHorzOffset);
    const int nVertOffset = PaneValue(this, pPane, &CUIXTasksPane::groupCaptionVertOffset,
                                      kMetricGroupCaptionVertOffset);
    CRect rectText = rect;
    rectText.left += bIcon ? pGroup->iconSize.cx + kGroupIconTextGap : nHorzOffset;
    rectText.top += nVertOffset;
    const int nRightInset = bCanCollapse ? rect.Height() : nHorzOffset;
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
    rect.top += PaneValue(this, pGroup->pane, &CUIXTasksPane::groupCaptionVertOffset, kMetricGroupCaptionVertOffset);
    rect.left += nIconHOffset;
    rect.right = rect.left + pGroup->iconSize.cx;
    const int dy = std::max(0, (int)(rect.Height() - pGroup->iconSize.cy) / 2);
    ::DrawIconEx(pDC->GetSafeHdc(), rect.left, rect.bottom - dy - pGroup->iconSize.cy, pGroup->icon,
                 pGroup->iconSize.cx, pGroup->iconSize.cy, 0, NULL, DI_NORMAL);
}

void CUIXVisualManager::OnDrawTasksSeparator(CDC* /*pDC*/, CUIXTasksPaneGroup* /*pGroup*/, CRect /*rect*/,
                                             int /*nOffset*/, BOOL /*bIsHighlighted*/, BOOL /*bIsSelected*/)
{
}

void CUIXVisualManager::OnDrawTasksGroupAreaBorder(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle)
{
    ASSERT_VALID(pDC);
    CPen* pOldPen = pDC->SelectObject(bSpecial ? &g_uixGlobalData.penHighlight : &g_uixGlobalData.penBarFace);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.right - 1, rect.bottom - 1);
    pDC->LineTo(rect.right - 1, rect.top);
    // A group without a caption closes its frame along the top.
    if (bNoTitle)
        pDC->LineTo(rect.left, rect.top);
    else
        pDC->LineTo(rect.right - 1, rect.top - 1);
    pDC->SelectObject(pOldPen);
}

void CUIXVisualManager::OnDrawTask(CDC* pDC, CUIXTasksPaneTask* pTask, CImageList* pIcons, BOOL bIsHighlighted,
                                   BOOL /*bIsSelected*/)
{
    ASSERT_VALID(pDC);
    ASSERT(pTask != NULL);
    const CRect& rect = pTask->rect;
    if (pTask->isSeparator) {
        CPen* pOldPen = pDC->SelectObject(&g_uixGlobalData.penBarFace);
        const int y = rect.CenterPoint().y;
        pDC->MoveTo(rect.left, y);
        pDC->LineTo(rect.right, y);
        pDC->SelectObject(pOldPen);
        return;
    }

    CSize sizeIcon(0, 0);
    if (pIcons != NULL && pIcons->GetSafeHandle() != NULL) {
        int cx = 0, cy = 0;
        ::ImageList_GetIconSize(pIcons->GetSafeHandle(), &cx, &cy);
        sizeIcon = CSize(cx, cy);
    }
    if (pTask->imageIndex >= 0 && sizeIcon.cx > 0)
        pIcons->Draw(pDC, pTask->imageIndex, rect.TopLeft(), ILD_TRANSPARENT);

    const CUIXTasksPane* pPane = pTask->group != NULL ? pTask->group->pane : NULL;
    CRect rectText = rect;
    rectText.left += sizeIcon.cx + PaneValue(this, pPane, &CUIXTasksPane::tasksIconHorzOffset,
                                             kMetricTasksIconHorzOffset);

    const COLORREF clrWindowText = g_uixGlobalData.colorWindowText;
    CFont* pFont = &g_uixGlobalData.fontRegular;
    COLORREF clrText;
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
    COLORREF clrOld = pDC->SetTextColor(clrText);
    int nOldMode = pDC->SetBkMode(TRANSPARENT);
    DrawTaskText(pDC, pTask, pPane, rectText);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(clrOld);
}

void CUIXVisualManager::OnDrawTasksPaneScrollButton(CDC* pDC, const RECT* pRect, int nTopExtension, int nGlyph,
                                                    BOOL bIsHighlighted)
{
    ASSERT_VALID(pDC);
    const CRect rect(pRect);
    CRect rectFill = rect;
    rectFill.top -= nTopExtension;
    pDC->FillRect(rectFill, &g_uixGlobalData.brushBarFace);
    if (bIsHighlighted) {
        CUIXDrawManager dm(*pDC);
        dm.TintRect(rect);
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarHighlight, g_uixGlobalData.colorBarDarkShadow);
    }
    CUIXMenuGlyphs::DrawCentered(pDC, nGlyph, rect, UIX_GLYPH_BLACK);
}

void CUIXVisualManager::OnDrawTasksPaneBorder(CDC* pDC, const RECT* pRect)
{
    ASSERT_VALID(pDC);
    pDC->Draw3dRect(pRect, g_uixGlobalData.colorBarFace, g_uixGlobalData.colorBarFace);
}

void CUIXVisualManager::OnDrawTasksFocusRect(CDC* pDC, const RECT* pRect)
{
    ASSERT_VALID(pDC);
    pDC->DrawFocusRect(pRect);
}

void CUIXVisualManager::OnFillPropertySheetBackground(CDC* pDC, CUIXPropertySheet* /*pSheet*/, CRect rect,
                                                      int /*nArea*/)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);
}

void CUIXVisualManager::OnDrawSlider(CDC* pDC, CUIXSlider* pSlider, CRect rect, BOOL bAutoHideMode)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pSlider);
    // The background starts at the work area's left, so that gradients of the themes line up across the screen.
    CRect rectWork = g_uixGlobalData.workArea;
    if (pSlider->GetSafeHwnd() != NULL)
        pSlider->ScreenToClient(rectWork);
    CRect rectFill = rect;
    rectFill.left = std::min(rect.left, rectWork.left);
    OnFillBarBackground(pDC, pSlider, rectFill, rect, FALSE);
    if (!bAutoHideMode)
        return;

    // The edge line faces the frame's centre, on the side away from the pane the slider belongs to.
    const DWORD dwAlignment = pSlider->GetCurrentAlignment();
    if (dwAlignment & CBRS_ALIGN_LEFT)
        pDC->FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), g_uixGlobalData.colorBarDarkShadow);
    else if (dwAlignment & CBRS_ALIGN_RIGHT)
        pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), g_uixGlobalData.colorBarHighlight);
    else if (dwAlignment & CBRS_ALIGN_TOP)
        pDC->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, g_uixGlobalData.colorBarDarkShadow);
    else if (dwAlignment & CBRS_ALIGN_BOTTOM)
        pDC->FillSolidRect(rect.left, rect.top, rect.Width(), 1, g_uixGlobalData.colorBarHighlight);
}

void CUIXVisualManager::OnDrawExpandCollapseBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF colorBox)
{
    ASSERT_VALID(pDC);
    pDC->Draw3dRect(rect, colorBox, colorBox);
    rect.DeflateRect(2, 2);
    CPen pen(PS_SOLID, 1, g_uixGlobalData.colorBarText);
    CPen* pOldPen = pDC->SelectObject(&pen);
    const int y = (rect.top + rect.bottom) / 2;
    pDC->MoveTo(rect.left, y);
    pDC->LineTo(rect.right, y);
    if (!bIsOpened) {
        const int x = (rect.left + rect.right) / 2;
        pDC->MoveTo(x, rect.top);
        pDC->LineTo(x, rect.bottom);
    }
    pDC->SelectObject(pOldPen);
}
