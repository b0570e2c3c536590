// The grid's header painting: the header band and its cells, the sort arrows, the group-by box with a button
// per grouped column, the text routine shared by header cells and cells, and the in-place tooltip of cut texts.
#include "UIXGridCtrl.h"

#include "UIXGlobalData.h"
#include "UIXGridItem.h"
#include "UIXGridRow.h"
#include "UIXLocalResource.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include <algorithm>

namespace {

// The text cut to its longest start that fits the rectangle's height in the format, followed by "...".
CString CutToHeight(CDC* pDC, const CString& strText, const CRect& rect, UINT uiFormat)
{
    int nLow = 0;
    int nHigh = strText.GetLength();
    // Binary search that keeps the longest length known to fit in nLow, assuming a longer start
    // never needs less height. The middle rounds up so that nLow = nMid always moves forward: with
    // 3 and 4 it tries 4, where rounding down would retry 3 forever.
    while (nLow < nHigh) {
        const int nMid = (nLow + nHigh + 1) / 2;
        // DT_CALCRECT overwrites the rectangle it is given, so each try measures in a fresh copy.
        CRect rectCalc = rect;
        pDC->DrawText(strText.Left(nMid) + _T("..."), rectCalc, uiFormat | DT_CALCRECT);
        if (rectCalc.Height() <= rect.Height())
            nLow = nMid;
        else
            nHigh = nMid - 1;
    }
    // Length 0 is never measured, so a rectangle too low for any text still gets the bare "...".
    return strText.Left(nLow) + _T("...");
}

} // namespace

// Returns TRUE if the text was cut. Wrapped text is checked for height on every call, but
// single-line text is checked for width only with bMeasure, so without it FALSE does not prove
// that the text fitted.
BOOL CUIXGridCtrl::DrawHeaderText(CDC* pDC, const CString& strTextIn, CRect rect, UINT uiFormat, LPCRECT lpClip,
                                  BOOL bMeasure)
{
    const int nSaved = lpClip != NULL ? pDC->SaveDC() : 0;
    if (lpClip != NULL)
        pDC->IntersectClipRect(lpClip);
    CString strText = strTextIn;
    BOOL bTruncated = FALSE;
    if ((uiFormat & DT_SINGLELINE) == 0) {
        // DrawText honours DT_VCENTER and DT_BOTTOM only together with DT_SINGLELINE, so wrapped
        // text is measured first and its rectangle is then moved by hand.
        uiFormat |= DT_EDITCONTROL | DT_NOCLIP | DT_WORDBREAK;
        TEXTMETRIC tm;
        pDC->GetTextMetrics(&tm);
        // At least 1, because the line height is a divisor below.
        const int nLine = std::max<int>(tm.tmHeight, 1);
        CRect rectCalc = rect;
        pDC->DrawText(strText, rectCalc, uiFormat | DT_CALCRECT);
        if (rectCalc.Height() > rect.Height()) {
            // Rounds the height down to whole lines so no half line shows: 40 pixels with 16-pixel
            // lines become 32.
            rect.bottom = rect.top + rect.Height() / nLine * nLine;
            bTruncated = TRUE;
        } else if (uiFormat & DT_VCENTER) {
            // Half the spare height goes above the text: a 40-pixel rectangle with 16 pixels of
            // text starts 12 lower.
            rect.top += (rect.Height() - rectCalc.Height()) / 2;
        } else if (uiFormat & DT_BOTTOM) {
            rect.top = rect.bottom - rectCalc.Height();
        }
        // Tests the height as adjusted above. Where no more than one line is left, wrapping is
        // dropped and the single-line branch below takes over, which is why that branch is a
        // separate test and not an else.
        if (rect.Height() <= nLine) {
            uiFormat &= ~(DT_EDITCONTROL | DT_WORDBREAK);
            uiFormat |= DT_SINGLELINE;
        } else if (bTruncated && (uiFormat & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS))) {
            strText = CutToHeight(pDC, strText, rect, uiFormat);
        }
    }
    if (uiFormat & DT_SINGLELINE) {
        if (trimHeaderTexts)
            strText.Trim();
        // The pair goes first so that a CR LF becomes one space; replacing the single characters
        // first would leave two.
        strText.Replace(_T("\r\n"), _T(" "));
        strText.Replace(_T('\r'), _T(' '));
        strText.Replace(_T('\n'), _T(' '));
        // Measured after trimming and replacing, so the width is that of the text really drawn.
        if (bMeasure && pDC->GetTextExtent(strText).cx > rect.Width())
            bTruncated = TRUE;
    }
    // A cut text shows its start.
    if (bTruncated)
        uiFormat &= ~(DT_CENTER | DT_RIGHT);
    pDC->DrawText(strText, rect, uiFormat);
    if (lpClip != NULL)
        pDC->RestoreDC(nSaved);
    return bTruncated;
}

//////////////////////////////////////////////////////////////////////////////
// Header band

void CUIXGridCtrl::OnDrawHeader(CDC* pDC)
{
    if (headerRect.IsRectEmpty())
        return;
    OnFillHeaderBackground(pDC, headerRect);
    const int nCount = columnsInfo.GetColumnCount();
    const int nFrozenRight = headerRect.left + columnsInfo.GetFrozenWidth();
    // The index equal to the count stands for the band's empty part right of the last column.
    for (int i = 0; i <= nCount; i++) {
        // The count itself is not a valid column index, so it must be ruled out before visibility
        // is asked for.
        if (i < nCount && !columnsInfo.GetColumnVisible(i))
            continue;
        CRect rect;
        columnsInfo.GetColumnRect(i, rect);
        // With nothing scrolled sideways no column can slide under the frozen ones, so no clipping
        // is needed.
        if (horzOffset < 1) {
            OnDrawHeaderItem(pDC, rect, i);
            continue;
        }
        CRect rectClip = headerRect;
        // A scrolled column may reach left into the frozen ones; its clip starts at their right
        // edge so it cannot paint over them.
        if (columnsInfo.GetFrozenCount() > 0 && !columnsInfo.IsColumnFrozen(i))
            rectClip.left = nFrozenRight;
        // Saved and restored per column, because IntersectClipRect can only narrow the clip and
        // one column's limit would otherwise carry over to the next.
        const int nSaved = pDC->SaveDC();
        pDC->IntersectClipRect(rectClip);
        OnDrawHeaderItem(pDC, rect, i);
        pDC->RestoreDC(nSaved);
    }
}

void CUIXGridCtrl::OnFillHeaderBackground(CDC* pDC, CRect rect)
{
    if (!colors.headerColors.Draw(pDC, rect))
        CUIXVisualManager::GetInstance()->OnFillGridHeaderBackground(this, pDC, rect);
}

void CUIXGridCtrl::OnDrawHeaderItemBorder(CDC* pDC, CRect rect, int nColumn)
{
    CUIXGridHeaderParams params;
    params.kind = CUIXGridHeaderParams::kindColumn;
    params.column = nColumn;
    params.rect = rect;
    // The margins are asked for while only kind, column and rectangle are filled in; selection and
    // state are set afterwards.
    GetHeaderPartMargins(params.innerMargins, params.outerMargins, params);
    params.selected = IsColumnSelected(nColumn, FALSE);
    // The checks against 0 keep a negative nColumn from matching a negative "no column" value. A
    // dragged column shows as pressed even when it is also the highlighted one.
    if (draggedColumn == nColumn && draggedColumn >= 0)
        params.state = CUIXGridHeaderParams::statePressed;
    else if (columnsInfo.GetHighlightColumn() == nColumn && nColumn >= 0)
        params.state = CUIXGridHeaderParams::stateHot;
    OnDrawHeaderPart(pDC, params);
    // The colour stays in the DC on return, for the text drawn next; (COLORREF)-1 leaves the
    // current one.
    if (params.textColor != (COLORREF)-1)
        pDC->SetTextColor(params.textColor);
}

void CUIXGridCtrl::OnDrawHeaderItem(CDC* pDC, CRect rect, int nColumn)
{
    // Drawing the column may change the text colour, so the caller's colour is put back
    // afterwards.
    const COLORREF clrOld = pDC->GetTextColor();
    pDC->SetTextColor(g_uixGlobalData.colorButtonText);
    columnsInfo.DrawColumn(pDC, nColumn, rect, kHeaderTextMargin, kHeaderTextMargin);
    pDC->SetTextColor(clrOld);
}

void CUIXGridCtrl::OnDrawSortArrow(CDC* pDC, CRect rect, BOOL bAscending)
{
    CUIXVisualManager::GetInstance()->OnDrawGridSortArrow(this, pDC, rect, bAscending);
}

//////////////////////////////////////////////////////////////////////////////
// Group-by box

void CUIXGridCtrl::OnDrawGroupByBox(CDC* pDC, CRect rect)
{
    if (!groupByBoxShown || rect.IsRectEmpty())
        return;
    // On a page: the printing colours and the printer's measures; the prompt is for the screen only.
    const BOOL bPrinter = printing;
    const auto kx = [&](int v) { return bPrinter ? PrinterX(v) : v; };
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    COLORREF clrBox = (COLORREF)-1;
    if (bPrinter)
        pDC->FillSolidRect(rect, printBandColor);
    else
        clrBox = pManager->OnFillGridGroupByBoxBackground(pDC, rect);
    const COLORREF clrOld = pDC->GetTextColor();
    const int nGrouped = columnsInfo.GetGroupColumnCount();
    if (nGrouped > 0) {
        CPen pen(PS_SOLID, 1, bPrinter ? printLineColor : pManager->GetGridGroupByBoxLineColor());
        CPen* pOldPen = pDC->SelectObject(&pen);
        CRect rectPrevious;
        // The loop has no bound of its own: it ends when CalcGroupByBoxItemRect returns a negative
        // column for the position.
        for (int nPos = 0;; nPos++) {
            CRect rectButton;
            const int nColumn = CalcGroupByBoxItemRect(nPos, rectButton, pDC, rect, bPrinter);
            if (nColumn < 0)
                break;
            if (bPrinter) {
                pDC->FillSolidRect(rectButton, printGroupFillColor);
                pDC->SetTextColor(printTextColor);
            } else if (clrBox != (COLORREF)-1) {
                pDC->SetTextColor(clrBox);
            }
            columnsInfo.DrawColumn(pDC, nColumn, rectButton, kx(3), kx(5), bPrinter, FALSE, !bPrinter);
            // A connector from under the previous button down and right to this one.
            if (!rectPrevious.IsRectEmpty()) {
                const int ky4 = bPrinter ? PrinterY(4) : 4;
                // On screen, a previous button with right 100 and bottom 20 gives a line from (95,
                // 20) down to (95, 24), then right to (105, 24).
                pDC->MoveTo(rectPrevious.right - kx(5), rectPrevious.bottom);
                pDC->LineTo(rectPrevious.right - kx(5), rectPrevious.bottom + ky4);
                pDC->LineTo(rectPrevious.right + kx(5), rectPrevious.bottom + ky4);
            }
            rectPrevious = rectButton;
        }
        // The pen must leave the DC before its destructor runs at the end of this block, since GDI
        // cannot properly delete a selected pen.
        pDC->SelectObject(pOldPen);
    } else if (!bPrinter) {
        rect.DeflateRect(5, 5);
        CString strPrompt;
        {
            CUIXLocalResource scope;
            strPrompt.LoadString(IDS_UIX_GRID_GROUP_BY_PROMPT);
        }
        const int nText = pDC->GetTextExtent(strPrompt).cx;
        CRect rectTitle = rect;
        // The extra 6 pixels are the 3 taken off each side for the text below. In a narrow box the
        // right edge is capped and DT_END_ELLIPSIS shortens the prompt.
        rectTitle.right = std::min<int>(rect.left + nText + 2 * 3, rect.right);
        const COLORREF clrTitle = pManager->OnFillGridGroupByBoxTitleArea(pDC, rectTitle);
        if (clrTitle != (COLORREF)-1)
            pDC->SetTextColor(clrTitle);
        CRect rectText = rectTitle;
        rectText.DeflateRect(3, 3, 3, 0);
        pDC->DrawText(strPrompt, rectText, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    pDC->SetTextColor(clrOld);
}

//////////////////////////////////////////////////////////////////////////////
// In-place tooltip

void CUIXGridCtrl::UpdateInPlaceToolTip(int x, int y)
{
    // Not while the mouse drags a column, a border or a selection, nor while the library hides tooltips.
    if (IsMouseModeActive() || selecting || inPlaceToolTip.GetSafeHwnd() == NULL ||
        (tooltipsShown != NULL && !*tooltipsShown))
        return;
    CPoint ptScreen(x, y);
    ClientToScreen(&ptScreen);
    if (inPlaceToolTip.IsWindowVisible()) {
        CRect rectTip;
        inPlaceToolTip.GetWindowRect(rectTip);
        if (rectTip.PtInRect(ptScreen)) {
            // With the mouse over the tooltip itself the grid gives up the capture, so the
            // tooltip's window can receive the mouse messages.
            if (GetCapture() == this)
                ReleaseCapture();
            return;
        }
    }
    // Over the shown column chooser the point is the chooser's, not the cell's under it.
    if (!inPlaceToolTips || (IsColumnsChooserVisible() && chooserRect.PtInRect(ptScreen))) {
        HideInPlaceToolTip();
        return;
    }
    CUIXGridCellId id;
    CUIXGridItem* pItem = NULL;
    int nArea = -1;
    CUIXGridRow* pRow = HitTest(CPoint(x, y), id, pItem, &nArea);
    CString strText;
    CRect rect;
    if (pRow != NULL && nArea == CUIXGridRow::hitRow) {
        rect = pRow->GetTooltipRect();
        // Left of the tooltip rectangle the text stays empty, which hides the tooltip below.
        if (x >= rect.left)
            strText = pRow->GetTooltipText();
    } else if (pRow != NULL && nArea == CUIXGridItem::kHitValue) {
        if (pRow->HasValueItems() && !pRow->IsGroupByValueRow()) {
            // An item with its in-place window open leaves the tooltip state as it is, neither
            // shown nor hidden.
            if (pItem != NULL && pItem->GetInPlaceWnd() != NULL)
                return;
            if (pItem != NULL) {
                strText = pItem->GetTooltipText();
                rect = pItem->GetRect();
            }
        } else {
            strText = pRow->GetTooltipText();
            rect = pRow->GetRect();
        }
    }
    if (strText.IsEmpty()) {
        HideInPlaceToolTip();
        return;
    }
    // From here the rectangle is in screen coordinates, as is the itemRect it is compared with.
    ClientToScreen(rect);
    // Same place and same text means the tooltip already stands for this item, so further mouse
    // moves over it do not show it again.
    if (inPlaceToolTip.IsWindowVisible() && inPlaceToolTip.itemRect.TopLeft() == rect.TopLeft() &&
        inPlaceToolTip.text == strText)
        return;
    inPlaceToolTip.SendMessage(WM_SETFONT, SendMessage(WM_GETFONT), FALSE);
    // pRow cannot be NULL here: the text is filled only in branches that have a row, and empty
    // text has already returned.
    inPlaceToolTip.multiLine = pRow->GetLinesNumber() > 1;
    inPlaceToolTip.ShowForItem(rect, strText);
    // The grid sees the mouse leave the tooltip's item.
    SetCapture();
}

void CUIXGridCtrl::HideInPlaceToolTip()
{
    // The capture is kept while selecting, since the selection drag still needs it.
    inPlaceToolTip.Hide();
    // The capture taken while the tooltip showed.
    if (GetCapture() == this && !selecting)
        ReleaseCapture();
}

