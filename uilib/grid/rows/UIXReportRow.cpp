/*
 * Lays out, paints and prints a report row's caption and its description band. OnCalcRowRect makes
 * room for the band by adding its height to the row's bottom. On screen that height is measured
 * once and kept in descriptionHeight, while a print pass measures into printDescriptionHeight each
 * time. OnDrawPreview then paints the band on screen, and OnPrintName finds it on paper by
 * counting printDescriptionHeight up from the row's bottom, so layout must come before printing.
 * Measuring and drawing share the same format flags, indents and margins, because otherwise the
 * text would wrap differently from the room reserved for it.
 */
#include "UIXReportRow.h"

#include "UIXGlobalData.h"
#include "UIXReportCtrl.h"
#include "UIXVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CUIXReportRow, CUIXGridRow)

namespace {

const int kReportCaptionMargin = 3;
// Used both for measuring and for drawing, so line breaks agree. An ampersand in a description
// shows as it is.
const UINT kPreviewFormat = DT_END_ELLIPSIS | DT_NOPREFIX | DT_WORDBREAK;

} // namespace

CUIXReportRow::CUIXReportRow() : CUIXGridRow(0, 0, 10), descriptionHeight(-1), printDescriptionHeight(0)
{
}

CUIXReportRow::CUIXReportRow(const CString& strCaption, DWORD_PTR dwData)
    : CUIXGridRow(0, dwData, 10), caption(strCaption), descriptionHeight(-1), printDescriptionHeight(0)
{
    // A group row gets no preview band: both height calculations return 0 for it.
    group = TRUE;
}

CUIXReportRow::~CUIXReportRow() = default;

int CUIXReportRow::GetHierarchyLevel() const
{
    const int nLevel = CUIXGridRow::GetHierarchyLevel();
    // Takes one level off a row that is not a group: level 2 becomes 1, and level 0 stays 0.
    return group ? nLevel : std::max(nLevel - 1, 0);
}

int CUIXReportRow::GetGroupCaptionOffset() const
{
    if (!group || grid == NULL)
        return 0;
    // Half of the extra height centres the caption: with a tall height of 30 and a row height of
    // 20 it moves down 5. A tall height below the row height gives 0, not an upward shift.
    return std::max((grid->tallRowHeight - grid->GetRowHeight()) / 2, 0);
}

CRect CUIXReportRow::GetTooltipRect()
{
    CRect rectTip = CUIXGridRow::GetTooltipRect();
    rectTip.top += GetGroupCaptionOffset();
    return rectTip;
}

void CUIXReportRow::FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData)
{
    // The base fills the record first; the row's description then replaces whatever that field
    // held.
    CUIXGridRow::FillAccData(pOwner, pData);
    pData->description = description;
}

void CUIXReportRow::OnCalcRowRect(CRect& rectRow)
{
    if (grid == NULL)
        return;
    // The print branch returns before descriptionHeight is touched, so the screen measurement
    // survives printing.
    if (grid->printing) {
        // An empty rectangle resets the height to 0, so OnPrintName cannot use one left from an
        // earlier layout.
        printDescriptionHeight = rectRow.IsRectEmpty() ? 0 : CalcPrintDescriptionHeight(rectRow);
        rectRow.bottom += printDescriptionHeight;
        return;
    }
    // A row laid out with an empty rectangle stays at -1 and is measured at its first layout with
    // a real area. A result of 0 is kept as well and is not measured again.
    if (descriptionHeight == -1 && !rectRow.IsRectEmpty())
        descriptionHeight = CalcDescriptionHeight(rectRow);
    // The test also keeps an unmeasured -1 from shortening the row.
    if (descriptionHeight > 0)
        rectRow.bottom += descriptionHeight;
}

int CUIXReportRow::CalcDescriptionHeight(const CRect& rectRow)
{
    CUIXReportCtrl* pReport = DYNAMIC_DOWNCAST(CUIXReportCtrl, grid);
    if (pReport == NULL || pReport->GetSafeHwnd() == NULL)
        return 0;
    CDC* pDC = pReport->GetMeasuringDC();
    if (pDC == NULL || group || !pReport->variableRowHeights || !pReport->IsPreviewEnabled() ||
        description.IsEmpty())
        return 0;
    const int nMax = pReport->screenPreviewHeight;
    CRect rectText = rectRow;
    rectText.top++;
    // These indents and the side margins below must match those of OnDrawPreview, since the
    // remaining width decides how many lines the text takes.
    rectText.left += pReport->GetExpandBoxIndent() + GetHierarchyIndent();
    const CRect rectMargins = pReport->GetPreviewMargins(this);
    rectText.left += rectMargins.left;
    rectText.right -= rectMargins.right;
    rectText.top = rectRow.bottom;
    rectText.bottom = rectText.top + nMax;
    const int nHeight = pDC->DrawText(description, rectText, DT_CALCRECT | kPreviewFormat);
    // Two pixels are added to the text and the sum is capped: with a maximum of 50, text of 26
    // gives 28 and text of 60 gives 50.
    return nHeight > 0 ? std::min(nHeight + 2, nMax) : 0;
}

CRect CUIXReportRow::GetPrintPreviewTextRect(CRect rectBand) const
{
    // The margins are scaled to printer units here for measuring and printing alike, so both wrap
    // at one width. The cast is needed because GetPreviewMargins is given a non-const row.
    const CRect rectMargins = grid->GetPreviewMargins(const_cast<CUIXReportRow*>(this));
    rectBand.left += grid->PrinterX(rectMargins.left);
    rectBand.right -= grid->PrinterX(rectMargins.right);
    rectBand.top += grid->printData.PageInfo.VertScale;
    return rectBand;
}

int CUIXReportRow::CalcPrintDescriptionHeight(const CRect& rectRow)
{
    CUIXReportCtrl* pReport = DYNAMIC_DOWNCAST(CUIXReportCtrl, grid);
    if (pReport == NULL || pReport->GetSafeHwnd() == NULL || pReport->printerDC == NULL || group ||
        !pReport->variableRowHeights || !pReport->IsPreviewEnabled() || description.IsEmpty())
        return 0;
    const int nMax = pReport->printPreviewHeight;
    // Only the left and right edges of this result count; top and bottom are set again below.
    CRect rectText = GetPrintPreviewTextRect(CRect(rectRow.left, rectRow.bottom, rectRow.right, rectRow.bottom));
    rectText.top = rectRow.bottom;
    rectText.bottom = rectText.top + nMax;
    CDC* pDC = pReport->printerDC;
    // The text has to be measured in the grid's font; the DC's former font is put back before
    // returning.
    CFont* pOldFont = pReport->SelectGridFont(pDC);
    const int nHeight = pDC->DrawText(description, rectText, DT_CALCRECT | kPreviewFormat);
    pDC->SelectObject(pOldFont);
    // The scale is at least 1, so some padding remains. At a scale of 4, text 100 high gives 108,
    // if the maximum allows it.
    const int nScale = std::max(pReport->PrinterY(1), 1);
    return nHeight > 0 ? std::min(nHeight + 2 * nScale, nMax) : 0;
}

void CUIXReportRow::OnDrawPreview(CDC* pDC, CRect rectPreview)
{
    if (grid == NULL)
        return;
    const UIX_GRID_COLOR_DATA& colors = grid->colors;
    CRect rectText = rectPreview;
    rectText.left += grid->GetExpandBoxIndent() + GetHierarchyIndent();
    rectText.top++;
    COLORREF clrText = colors.colorText != (COLORREF)-1 ? colors.colorText : g_uixGlobalData.colorWindowText;
    const BOOL bSelected = IsSelected();
    if (!bSelected) {
        // The background is filled before the margins are taken off, so it reaches behind them
        // too.
        if (grid->backgroundBrush.GetSafeHandle() != NULL)
            pDC->FillRect(rectText, &grid->backgroundBrush);
        else
            CUIXVisualManager::GetInstance()->OnFillGridItem(grid, pDC, rectText, FALSE, TRUE, FALSE);
    } else {
        // This call both fills the band and supplies the text colour, so it is needed even when a
        // preview colour replaces that colour below.
        clrText = grid->OnFillSelectedItem(pDC, rectText, NULL);
    }
    const CRect rectMargins = grid->GetPreviewMargins(this);
    rectText.DeflateRect(rectMargins.left, rectMargins.top, rectMargins.right, rectMargins.bottom);
    const COLORREF clrPreview = grid->GetPreviewTextColor(bSelected);
    if (clrPreview != (COLORREF)-1)
        clrText = clrPreview;
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    pDC->DrawText(description, rectText, kPreviewFormat);
    pDC->SetTextColor(clrOld);
}

void CUIXReportRow::OnDrawName(CDC* pDC, CRect rectName)
{
    if (grid == NULL || DrawPreviewBand(pDC, rectName))
        return;
    const COLORREF clrGroupText = grid->colors.groupColors.colorText;
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    COLORREF clrText = (COLORREF)-1;
    if (!IsSelected()) {
        // A value of -1 means no group colour is set, and the visual manager is asked instead. An
        // unselected row takes the group colour only if it is a group; a selected one takes it
        // either way.
        clrText = group && clrGroupText != (COLORREF)-1
                      ? clrGroupText
                      : pManager->GetReportRowPreviewTextColor(grid, pDC, rectName, FALSE, group);
    } else {
        CRect rectBand = rectName;
        rectBand.top++;
        if (group)
            rectBand.bottom--;
        clrText = clrGroupText != (COLORREF)-1 ? clrGroupText
                                               : pManager->GetReportRowPreviewTextColor(grid, pDC, rectBand, TRUE, group);
    }
    rectName.DeflateRect(kReportCaptionMargin, 0);
    rectName.top += GetGroupCaptionOffset();
    // Without a colour of its own the caption keeps the DC's current one, which is read here so
    // that the restore below changes nothing.
    const COLORREF clrOld = clrText != (COLORREF)-1 ? pDC->SetTextColor(clrText) : pDC->GetTextColor();
    pDC->DrawText(caption, rectName, DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
    pDC->SetTextColor(clrOld);
    // Compared after the side margins are off: a name 100 wide leaves 94, so a caption 95 wide
    // counts as truncated.
    captionTruncated = rectName.Width() < pDC->GetTextExtent(caption).cx;
}

// The printed band under a caption: from one printer pixel under the row's top (and above a group row's
// bottom), in the printing group colour, inside the page's rows.
void CUIXReportRow::PrintGroupBand(CDC* pDC, CRect rectBand)
{
    const int nScale = grid->printData.PageInfo.VertScale;
    rectBand.top += nScale;
    if (group)
        rectBand.bottom -= nScale;
    // IntersectRect also cuts the band down to the page's rows; a band wholly outside them is not
    // filled.
    if (rectBand.IntersectRect(rectBand, grid->printArea) && rectBand.Width() > 0)
        pDC->FillSolidRect(rectBand, grid->printGroupFillColor);
}

void CUIXReportRow::OnDrawExpandButton(CDC* pDC, CRect rectButton)
{
    if (grid != NULL && grid->printing)
        PrintGroupBand(pDC, rectButton);
    // Same condition and same inset band as for a selected caption in OnDrawName, so button and
    // caption are treated alike. The returned colour is not needed here.
    if (grid != NULL && !grid->printing && IsSelected() && grid->colors.groupColors.colorText == (COLORREF)-1) {
        CRect rectBand = rectButton;
        rectBand.top++;
        if (group)
            rectBand.bottom--;
        CUIXVisualManager::GetInstance()->GetReportRowPreviewTextColor(grid, pDC, rectBand, TRUE, group);
    }
    // Moved only after the band is handled: the band takes the full rectangle, while the button
    // follows the caption's offset.
    rectButton.OffsetRect(0, GetGroupCaptionOffset());
    CUIXGridRow::OnDrawExpandButton(pDC, rectButton);
}

void CUIXReportRow::OnPrintName(CDC* pDC, CRect rectName)
{
    if (grid == NULL)
        return;
    if (!IsCaptionLike()) {
        // The cells print themselves; the name's place holds the preview band under them.
        if (printDescriptionHeight <= 0)
            return;
        const CRect rectText =
            GetPrintPreviewTextRect(CRect(rectName.left, rectName.bottom - printDescriptionHeight, rectName.right,
                                          rectName.bottom));
        CRect rectClip;
        if (!rectClip.IntersectRect(rectText, grid->printArea))
            return;
        // IntersectClipRect can only narrow the clip region, so the DC is saved first and restored
        // after the text.
        const int nSaved = pDC->SaveDC();
        pDC->IntersectClipRect(rectClip);
        const COLORREF clrOld = pDC->SetTextColor(grid->printTextColor);
        // The text is laid out in the whole band, not in the clipped part, so a band cut by the
        // page edge keeps its line breaks.
        CRect rectDraw = rectText;
        pDC->DrawText(description, rectDraw, kPreviewFormat);
        pDC->SetTextColor(clrOld);
        pDC->RestoreDC(nSaved);
        return;
    }
    // The band is filled first, over the unshifted rectangle; the caption then goes on top of it,
    // moved down.
    PrintGroupBand(pDC, rectName);
    rectName.top += GetGroupCaptionOffset();
    PrintCaption(pDC, rectName);
}
