/*
 * Draws, prints and stores a row that consists of a single caption. The row keeps its own copy of
 * the text, which drawing and the archive methods use, and drawing also records whether the text
 * was cut off.
 */
#include "UIXGridCaptionRow.h"

#include "UIXGridCtrl.h"
#include "UIXVisualManager.h"

IMPLEMENT_SERIAL(CUIXGridCaptionRow, CUIXGridRow, VERSIONABLE_SCHEMA | 1)

namespace {

const int kCaptionRowMargin = 3;

} // namespace

// Both constructors go through the row that may hold sub-rows, and then take the group flag back.
CUIXGridCaptionRow::CUIXGridCaptionRow() : CUIXGridRow(CString(), 0)
{
    group = FALSE;
}

CUIXGridCaptionRow::CUIXGridCaptionRow(const CString& strCaption, DWORD_PTR dwData)
    : CUIXGridRow(strCaption, dwData), caption(strCaption)
{
    group = FALSE;
}

CUIXGridCaptionRow::~CUIXGridCaptionRow() = default;

void CUIXGridCaptionRow::OnDrawName(CDC* pDC, CRect rectName)
{
    if (grid == NULL)
        return;
    // Fills the band and returns the text colour, so it runs before the text is drawn and before
    // the margin narrows the rectangle.
    const COLORREF clrText = CUIXVisualManager::GetInstance()->OnFillGridCaptionRow(grid, pDC, rectName);
    rectName.DeflateRect(kCaptionRowMargin, 0);
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    CFont* pFont = grid->scaledBoldFont.GetSafeHandle() != NULL ? &grid->scaledBoldFont : grid->GetBoldFont();
    CFont* pOldFont = pDC->SelectObject(pFont);
    pDC->DrawText(caption, rectName, DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
    // Measured while the bold font is still selected. A 200-pixel band leaves 194 for text, so a
    // 210-pixel caption counts as truncated.
    captionTruncated = rectName.Width() < pDC->GetTextExtent(caption).cx;
    pDC->SelectObject(pOldFont);
    pDC->SetTextColor(clrOld);
}

void CUIXGridCaptionRow::OnPrintName(CDC* pDC, CRect rectName)
{
    if (grid != NULL)
        PrintCaption(pDC, rectName);
}

BOOL CUIXGridCaptionRow::ReadRow(CArchive& ar, BOOL bSkip)
{
    if (!CUIXGridRow::ReadRow(ar, bSkip))
        return FALSE;
    CString strCaption;
    // The caption is read even when skipping, or the archive would be out of step for whatever
    // follows.
    ar >> strCaption;
    if (!bSkip)
        caption = strCaption;
    return TRUE;
}

void CUIXGridCaptionRow::WriteRow(CArchive& ar)
{
    CUIXGridRow::WriteRow(ar);
    ar << caption;
}
