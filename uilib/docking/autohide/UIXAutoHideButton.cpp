// The auto-hide button: its size from the pane's icon and caption, its painting and its requests to the pane.
#include "UIXAutoHideButton.h"

#include "UIXAutoHideToolBar.h"
#include "UIXDockBarRow.h"
#include "UIXDockingControlBar.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CUIXAutoHideButton, CObject)

int CUIXAutoHideButton::borderSize = 1;
int CUIXAutoHideButton::marginSize = 2;
int CUIXAutoHideButton::textMargin = 2;
int CUIXAutoHideButton::overlappingTextMargin = 10;
BOOL CUIXAutoHideButton::overlappingButtons = TRUE;

CUIXAutoHideButton::CUIXAutoHideButton()
    : rect(0, 0, 0, 0), alignment(0), visible(FALSE), highlighted(FALSE), toolBar(NULL), pane(NULL)
{
}

CUIXAutoHideButton::~CUIXAutoHideButton() {}

BOOL CUIXAutoHideButton::Create(CUIXAutoHideToolBar* pParentBar, CUIXDockingControlBar* pAttachedBar,
                                DWORD dwAlignment)
{
    // The members are set before GetSize runs, because it reads all three. The mask drops other
    // style bits, since IsHorizontal and the switches below compare the alignment for equality.
    toolBar = pParentBar;
    pane = pAttachedBar;
    alignment = dwAlignment & CBRS_ALIGN_ANY;
    if (pane != NULL)
        pane->SetAutoHideParents(toolBar, this);
    rect = CRect(CPoint(0, 0), GetSize(FALSE));
    visible = TRUE;
    return TRUE;
}

BOOL CUIXAutoHideButton::IsOverlapping()
{
    return CUIXVisualManager::GetInstance()->IsAutoHideButtonThemed() || overlappingButtons;
}

int CUIXAutoHideButton::ScaledTextMargin()
{
    int m = CUIXVisualManager::GetInstance()->GetAutoHideButtonTextMargin();
    // The cast drops the fraction: a margin of 3 at a scale of 1.25 becomes 3, not 4. Zero and
    // negative margins pass unscaled.
    if (m > 0 && g_uixGlobalData.dpiScale != 1.0)
        m = (int)(m * g_uixGlobalData.dpiScale);
    return m;
}

CString CUIXAutoHideButton::GetCaption() const
{
    CString strText;
    if (pane->GetSafeHwnd() != NULL)
        pane->GetWindowText(strText);
    if (CUIXVisualManager::GetInstance()->IsDockingCaptionUpperCase())
        strText.MakeUpper();
    return strText;
}

BOOL CUIXAutoHideButton::ShowsText() const
{
    // This looks at the class setting and not at IsOverlapping, so a themed look alone does not
    // hide the text.
    return toolBar == NULL || toolBar->IsActiveInGroup() || !overlappingButtons;
}

CSize CUIXAutoHideButton::GetTextSize() const
{
    if (pane == NULL || toolBar->GetSafeHwnd() == NULL)
        return CSize(0, 0);
    const CString strText = GetCaption();
    if (strText.IsEmpty())
        return CSize(0, 0);
    CWindowDC dc(toolBar);
    CFont* pOldFont = dc.SelectObject(IsHorizontal() ? &g_uixGlobalData.fontRegular : &g_uixGlobalData.fontVertical);
    CSize size(0, 0);
    ::GetTextExtentPoint32W(dc.GetSafeHdc(), strText, strText.GetLength(), &size);
    dc.SelectObject(pOldFont);
    size += CSize(marginSize, marginSize);
    // The extent is measured along the line of text whatever the font's direction, so a vertical
    // button swaps the two. A caption of 60 by 13 grows to 62 by 15 with the margin and becomes 15
    // by 62.
    if (!IsHorizontal())
        std::swap(size.cx, size.cy);
    // A grouped button that is not the active one shows no text.
    if (!ShowsText())
        (IsHorizontal() ? size.cx : size.cy) = 0;
    return size;
}

CSize CUIXAutoHideButton::GetSize(BOOL bIgnoreRow) const
{
    const int nBase = marginSize + 2 * borderSize;
    CSize size(nBase, nBase);
    if (pane == NULL)
        return size;
    const BOOL bThemed = IsOverlapping();
    const BOOL bHorz = IsHorizontal();
    HICON hIcon = pane->GetBarIcon(FALSE);
    const CSize sizeText = GetTextSize();
    const CSize sizeIcon = (hIcon != NULL || bThemed)
                               ? CSize(g_uixGlobalData.smallIconWidth, g_uixGlobalData.smallIconHeight)
                               : CSize(0, 0);
    const int nTextAlong = bHorz ? sizeText.cx : sizeText.cy;
    int nGap = 0;
    // With a margin of 2, a border of 1, a 16 by 16 icon, no scaled text margin and text of 62 by
    // 15, a plain horizontal button has a gap of 2 + 16 = 18 and measures 4 + 62 + 18 = 84 by 4 +
    // 16 = 20. Overlapping gives a gap of 26 and counts the icon again: 4 + 16 + 62 + 26 = 108.
    if ((hIcon != NULL || bThemed) && nTextAlong > 0)
        nGap = (bThemed ? overlappingTextMargin : textMargin) + (bHorz ? sizeIcon.cx : sizeIcon.cy);
    else
        nGap = hIcon != NULL ? marginSize + 1 : marginSize;
    const int m = ScaledTextMargin();
    if (bHorz) {
        size.cx += (bThemed ? sizeIcon.cx : 0) + sizeText.cx + nGap;
        size.cy += std::max(sizeText.cy, sizeIcon.cy) + m;
    } else {
        size.cx += std::max(sizeText.cx, sizeIcon.cx) + m;
        size.cy += (bThemed ? sizeIcon.cy : 0) + sizeText.cy + nGap;
    }
    // Every button of the strip is as thick as the thickest one.
    CUIXDockBarRow* pRow = (!bIgnoreRow && toolBar != NULL) ? toolBar->GetDockBarRow() : NULL;
    if (pRow != NULL) {
        const int t = pRow->GetMaxBarThickness(TRUE) - pRow->GetExtraSpace();
        // The reference makes the result go straight into size; only the dimension across the
        // strip is raised, not the length.
        LONG& nAcross = bHorz ? size.cy : size.cx;
        nAcross = std::max(nAcross, (LONG)t);
    }
    return size;
}

CRect CUIXAutoHideButton::GetBorderSize() const
{
    // The rectangle holds four widths, not a position. It is laid out for the top edge, with no
    // line above, and turned for the others; at the bottom edge 1, 0, 1, 1 becomes 1, 1, 1, 0.
    CRect rectBorder(borderSize, 0, borderSize, borderSize);
    switch (alignment) {
    case CBRS_ALIGN_LEFT:
        CUIXGlobalUtils::RotateRectByAngle(rectBorder, -90);
        break;
    case CBRS_ALIGN_RIGHT:
        CUIXGlobalUtils::RotateRectByAngle(rectBorder, 90);
        break;
    case CBRS_ALIGN_BOTTOM:
        CUIXGlobalUtils::RotateRectByAngle(rectBorder, 180);
        break;
    default:
        break;
    }
    return rectBorder;
}

void CUIXAutoHideButton::PaintFace(CDC* pDC, CRect rectFace, const CRect& rectBorderSize)
{
    OnFillBackground(pDC, rectFace);
    OnDrawBorder(pDC, rectFace, rectBorderSize);
}

void CUIXAutoHideButton::OnDraw(CDC* pDC)
{
    const BOOL bThemed = IsOverlapping();
    const BOOL bHorz = IsHorizontal();
    const int nTextOffset = bThemed ? (bHorz ? 5 : 7) : textMargin;
    const CSize size = GetSize(FALSE);
    // rect starts at the origin on each paint. Its size is taken anew, since the text may have
    // appeared or gone with the active state.
    rect = CRect(CPoint(0, 0), size);
    const CRect rectBorderSize = GetBorderSize();

    // The overlapped end of the group's previous button shows before this one.
    if (bThemed && toolBar != NULL && !toolBar->IsFirstInGroup()) {
        // The previous button is taken to be as large as this one. At 108 by 20 it moves left by
        // 108 - 10 = 98 and ends at x = 10; this button's face is painted afterwards and lies on
        // top.
        CRect rectPrev = rect;
        if (bHorz)
            rectPrev.OffsetRect(-(rect.Width() - size.cy / 2), 0);
        else
            rectPrev.OffsetRect(0, -(rect.Height() - size.cx / 2));
        PaintFace(pDC, rectPrev, rectBorderSize);
    }
    PaintFace(pDC, rect, rectBorderSize);
    if (pane == NULL)
        return;

    CRect c = rect;
    if (!bThemed) {
        c.left += rectBorderSize.left;
        c.top += rectBorderSize.top;
        c.right -= rectBorderSize.right;
        c.bottom -= rectBorderSize.bottom;
    }
    c.DeflateRect(marginSize, marginSize);
    const int m = ScaledTextMargin();
    // The text margin is added on the side of the frame's outer edge, so icon and text move toward
    // the frame's centre.
    if (m > 0) {
        switch (alignment) {
        case CBRS_ALIGN_LEFT: c.left += m; break;
        case CBRS_ALIGN_TOP: c.top += m; break;
        case CBRS_ALIGN_RIGHT: c.right -= m; break;
        default: c.bottom -= m; break;
        }
    }

    HICON hIcon = pane->GetBarIcon(FALSE);
    if (hIcon != NULL || bThemed) {
        const CSize sizeIcon(g_uixGlobalData.smallIconWidth, g_uixGlobalData.smallIconHeight);
        const int dx = bHorz ? 0 : (c.Width() - sizeIcon.cx) / 2;
        const int dy = bHorz ? (c.Height() - sizeIcon.cy) / 2 : 0;
        // An overlapping button keeps the icon's place in any case; a pane without an icon gets a
        // drop-down arrow there.
        if (hIcon != NULL)
            ::DrawIconEx(pDC->GetSafeHdc(), c.left + dx, c.top + dy, hIcon, sizeIcon.cx, sizeIcon.cy, 0, NULL,
                         DI_NORMAL);
        else
            CUIXVisualManager::GetInstance()->OnDrawRibbonDropDownArrow(
                pDC, CRect(CPoint(c.left + dx, c.top + dy), sizeIcon), FALSE, FALSE, FALSE);
        if (bHorz)
            c.left += nTextOffset + sizeIcon.cx + dx;
        else
            c.top += nTextOffset + sizeIcon.cy + dy;
    } else if (bHorz) {
        c.left += marginSize;
    } else {
        c.top += marginSize;
    }

    const CString strText = GetCaption();
    if (strText.IsEmpty() || !ShowsText())
        return;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pDC->SelectObject(bHorz ? &g_uixGlobalData.fontRegular : &g_uixGlobalData.fontVertical);
    const COLORREF clrOld = pDC->SetTextColor(CUIXVisualManager::GetInstance()->GetAutoHideButtonTextColor(this));
    if (bHorz) {
        pDC->DrawText(strText, c, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    } else {
        TEXTMETRIC tm = {};
        pDC->GetTextMetrics(&tm);
        // The vertical font carries the text down from the origin; its glyphs lie left of it.
        CRect rectText(c.right - (c.Width() - tm.tmHeight + 1) / 2, c.top, c.right, c.top + nTextOffset);
        // In an area 20 wide with a font height of 13 the origin lies (20 - 13 + 1) / 2 = 4 from
        // the right, and the glyphs cover the 13 pixels left of it, which centres them. The
        // rectangle only gives the starting point, so DT_NOCLIP lets the text run past it.
        pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_NOCLIP);
    }
    pDC->SetTextColor(clrOld);
    pDC->SelectObject(pOldFont);
    pDC->SetBkMode(nOldMode);
}

void CUIXAutoHideButton::OnFillBackground(CDC* pDC, CRect rectFill)
{
    CUIXVisualManager::GetInstance()->OnFillAutoHideButton(pDC, rectFill, this);
}

void CUIXAutoHideButton::OnDrawBorder(CDC* pDC, CRect rectBounds, CRect rectBorderSize)
{
    CUIXVisualManager::GetInstance()->OnDrawAutoHideButtonBorder(pDC, rectBounds, rectBorderSize, this);
}

void CUIXAutoHideButton::UnSetAutoHideMode(CUIXDockingControlBar* pFirstBarInGroup)
{
    if (pane != NULL)
        pane->UnSetAutoHideMode(pFirstBarInGroup);
}

void CUIXAutoHideButton::ShowAttachedWindow(BOOL bShow)
{
    if (pane->GetSafeHwnd() == NULL)
        return;
    // Both sides are reduced to true or false, since two nonzero BOOL values may differ. The
    // toolbar is told of bShow even when no slide is needed.
    if ((pane->IsWindowVisible() != FALSE) != (bShow != FALSE))
        pane->Slide(bShow, TRUE);
    if (toolBar != NULL)
        toolBar->SetActiveInGroup(bShow);
}
