// The grid's header buttons (their place, image and click), the column filter menu they open, the header's
// tooltips, and what a press on the header, the select-all corner and a row-header cell does.
#include "UIXGridCtrl.h"

#include "UIXGridFilterPopupMenu.h"
#include "UIXGridRow.h"
#include "UIXRegisteredMessages.h"
#include "UIXVisualManager.h"

#include <algorithm>

namespace {
// Connects presses on the header and the row headers with what they start. A header press arrives
// with the area it hit and becomes a button click, a column selection or a column drag. A button
// click tells the owner first and then, if the grid's settings allow it, opens the filter popup
// below the button. Row-header presses end in a selection, an armed drag or a click whose state is
// kept in the grid until later mouse and timer messages.
const double kButtonArrowInset = 0.134; // of the arrow square's height, above and below
const int kButtonArrowMargin = 5;
const UINT kHeaderToolId = 1;
const UINT_PTR kRowHeaderClickTimeout = 200;

// The header's tooltip text: one for every grid, alive while the tooltip shows it.
CString g_strHeaderToolTip;
} // namespace

//////////////////////////////////////////////////////////////////////////////
// The button

BOOL CUIXGridCtrl::HasColumnHeaderButton(int /*nColumn*/) const
{
    // The column is not looked at: with column filtering on each column has a button, otherwise
    // none has.
    return columnFilter;
}

// The button takes the right end of the cell. With a button width of 20, a cell from 100 to 180
// gives 160 to 180; a cell no wider than 20 is all button. Without a button the rectangle is
// empty.
CRect CUIXGridCtrl::GetHeaderButtonRect(CRect rectCell, int nColumn) const
{
    if (!HasColumnHeaderButton(nColumn))
        return CRect(0, 0, 0, 0);
    if (rectCell.Width() > cellButtonWidth)
        rectCell.left = rectCell.right - cellButtonWidth;
    return rectCell;
}

// Image 0 stands for unsorted, 1 for a positive column state and 2 for a negative one. An index
// past the end of sortImages becomes -1, which sends OnDrawSortIndicator to the drawn arrow.
int CUIXGridCtrl::GetSortImageIndex(int nColumn, BOOL bSortState)
{
    int nState = 0;
    if (bSortState) {
        const int nSort = columnsInfo.GetColumnState(nColumn);
        nState = nSort > 0 ? 1 : nSort < 0 ? 2 : 0;
    }
    return nState < sortImages.GetCount() ? nState : -1;
}

void CUIXGridCtrl::OnDrawSortIndicator(CDC* pDC, CRect rect, int nColumn, BOOL bDrawArrow)
{
    if (rect.IsRectEmpty())
        return;
    const int nImage = GetSortImageIndex(nColumn, bDrawArrow);
    CUIXToolBarImages& images = customHeaderImages != NULL ? *customHeaderImages : sortImages;
    // The index was checked against sortImages only; customHeaderImages may hold fewer images, so
    // it is checked again.
    if (nImage >= 0 && nImage < images.GetCount()) {
        CUIXVisualManager::GetInstance()->OnDrawGridFocusBorder(
            this, pDC, rect, nColumn == columnsInfo.GetHighlightColumnBtn(), 0, 0);
        const CSize sizeImage = images.GetImageSize();
        // An image as wide as the button or wider is left out, and no arrow replaces it.
        if (sizeImage.cx >= rect.Width())
            return;
        const int x = rect.left + 1 + (rect.Width() - sizeImage.cx) / 2;
        // An image that is too tall starts at the top of the button instead of above it.
        const int y = rect.top + std::max<int>(0, (rect.Height() - sizeImage.cy) / 2);
        UIX_IMAGE_DRAW_STATE state;
        if (images.BeginDraw(state)) {
            images.DrawImage(pDC, x, y, nImage);
            images.EndDraw(state);
        }
        return;
    }
    const int nState = columnsInfo.GetColumnState(nColumn);
    if (!bDrawArrow || nState == 0)
        return;
    rect.DeflateRect(kButtonArrowMargin, kButtonArrowMargin);
    // A wide rectangle is cut to a square at its right end and then inset above and below: a
    // height of 20 loses (int)2.68, that is 2 pixels, on each side.
    if (rect.Width() >= rect.Height()) {
        rect.left = rect.right - rect.Height();
        const int nInset = (int)(rect.Height() * kButtonArrowInset);
        rect.DeflateRect(0, nInset);
    }
    OnDrawSortArrow(pDC, rect, nState > 0);
}

void CUIXGridCtrl::OnHeaderButtonClick(int nColumn, CRect /*rectButton*/)
{
    CWnd* pOwner = GetOwner() != NULL ? GetOwner() : GetParent();
    // The message is sent before columnFilter and filterMenu are read, so the owner's handler can
    // still turn the menu on or off for this very click.
    if (pOwner != NULL && pOwner->GetSafeHwnd() != NULL)
        pOwner->SendMessage(UIXM_GRID_COLUMN_BTN_CLICK, GetDlgCtrlID(), nColumn);
    if (!columnFilter || !filterMenu)
        return;
    const UINT nCommand = filterMenuCommandId != 0 ? filterMenuCommandId : kApplyFilterCommand;
    const CStringList noValues;
    HMENU hLoaded = filterMenuResId != 0 ? ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(filterMenuResId))
                                         : NULL;
    if (hLoaded != NULL) {
        // Destroying the loaded menu below destroys this submenu with it, so the submenu needs no
        // call of its own.
        ShowFilterPopupMenu(::GetSubMenu(hLoaded, 0), nCommand, nColumn, NULL, noValues);
        ::DestroyMenu(hLoaded);
        return;
    }
    // Also reached when the menu resource fails to load: the popup then opens with no menu items.
    HMENU hEmpty = ::CreatePopupMenu();
    ShowFilterPopupMenu(hEmpty, nCommand, nColumn, NULL, noValues);
    ::DestroyMenu(hEmpty);
}

BOOL CUIXGridCtrl::ShowFilterPopupMenu(HMENU hMenu, UINT nCommandId, int nColumn, UIX_FILTER_COLUMN_INFO* pParam,
                                       const CStringList& values, int x, int y)
{
    // Without a given parameter block the column's own filter settings are used, which takes an
    // existing filter.
    if (pParam == NULL) {
        if (filter == NULL)
            return FALSE;
        pParam = filter->GetColumnInfo(nColumn);
    }
    CStringList collected;
    // Values are collected from the column only if the caller passed none; otherwise the caller's
    // list is used as it is.
    if (values.IsEmpty())
        CollectColumnValues(nColumn, collected, TRUE, FALSE);
    CUIXGridFilterPopupMenu* pPopup =
        new CUIXGridFilterPopupMenu(nCommandId, collected.IsEmpty() ? values : collected, pParam, this);
    // The menu stays the caller's: the header button destroys it as soon as the popup is shown. A popup owning it
    // too would destroy the handle a second time when it closes, by then perhaps another menu's.
    pPopup->OwnsMenu = FALSE;

    // One filter popup at a time: the open one closes first.
    if (CUIXPopupMenu* pOpen = CUIXPopupMenu::GetActivePopupMenu()) {
        // Sent, not posted, so the open popup has handled its close before the new one is created.
        if (pOpen->GetSafeHwnd() != NULL)
            pOpen->SendMessage(WM_CLOSE);
    }
    CRect rectCell;
    // Only -1 for both x and y asks for the place below the button. If the column has no
    // rectangle, the -1 values go on to Create.
    if (x == -1 && y == -1 && columnsInfo.GetColumnRect(nColumn, rectCell)) {
        const CRect rectButton = GetHeaderButtonRect(rectCell, nColumn);
        CPoint pt(rectButton.left, rectButton.bottom);
        ClientToScreen(&pt);
        x = pt.x;
        y = pt.y;
    }
    // A popup that fails to open destroys itself.
    return pPopup->Create(this, x, y, hMenu, FALSE, FALSE);
}

void CUIXGridCtrl::OnApplyFilterCommand()
{
    AdjustLayout();
}

//////////////////////////////////////////////////////////////////////////////
// Tooltips

void CUIXGridCtrl::GetColumnHeaderToolTip(int nColumn, CPoint /*point*/, CString& strText)
{
    columnsInfo.GetColumnTooltip(nColumn, strText);
}

BOOL CUIXGridCtrl::OnNeedHeaderToolTip(UINT /*nId*/, NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // FALSE leaves the notification to other handlers. This covers other tooltips and tools, and
    // any time a popup menu is open.
    if (headerToolTip == NULL || pNMHDR->hwndFrom != headerToolTip->GetSafeHwnd() ||
        pNMHDR->idFrom != kHeaderToolId || CUIXPopupMenu::GetActivePopupMenu() != NULL)
        return FALSE;
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    int nArea = -1;
    const int nColumn = columnsInfo.HitTestColumn(point, FALSE, 2, &nArea);
    if (nColumn < 0)
        return FALSE;
    g_strHeaderToolTip.Empty();
    if (nArea == CUIXGridColumnsInfo::hitButton && HasColumnHeaderButton(nColumn))
        GetHeaderButtonToolTip(nColumn, g_strHeaderToolTip);
    else if (nArea == CUIXGridColumnsInfo::hitColumn)
        GetColumnHeaderToolTip(nColumn, point, g_strHeaderToolTip);
    if (g_strHeaderToolTip.IsEmpty())
        return FALSE;
    ((NMTTDISPINFOW*)pNMHDR)->lpszText = (LPWSTR)(LPCWSTR)g_strHeaderToolTip;
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Presses on the header, the corner and the row header

void CUIXGridCtrl::OnSelectAllAreaClick()
{
    SelectAll(TRUE);
}

void CUIXGridCtrl::OnHeaderAreaClick(int nColumn, CPoint point, int nArea)
{
    CRect rectCell;
    columnsInfo.GetColumnRect(nColumn, rectCell);
    if (nArea == CUIXGridColumnsInfo::hitButton) {
        OnHeaderButtonClick(nColumn, GetHeaderButtonRect(rectCell, nColumn));
        return;
    }
    const BOOL bModifier = (IsShiftDown() || IsCtrlDown()) && !singleSelection;
    // Bit 8 lets a header press select the column, and bit 1 keeps the plain press for dragging.
    // With flags of 9 only Shift or Ctrl selects; with 8 every press does. Single selection
    // ignores the modifiers, and whole-row selection rules out selecting columns.
    if ((headerClickFlags & 8) != 0 && (bModifier || (headerClickFlags & 1) == 0) && !wholeRowSelection) {
        SelectByMouse(CUIXGridCellId(-1, nColumn), GetClickSelMode() | UIX_GRID_SEL_COLUMNS, NULL);
        // One of the two tracking flags is cleared whenever the other is set, so a drag extends
        // either columns or rows.
        rowHeaderTracking = FALSE;
        headerTracking = BeginSelectionTracking();
        return;
    }
    columnPressPoint = point;
    StartDragColumn(nColumn, rectCell);
}

void CUIXGridCtrl::OnRowHeaderClick(CUIXGridRow* pRow, CPoint point, CRect rectCell)
{
    if (pRow == NULL)
        return;
    // With bit 1 set, a press on a selected row leaves the selection alone and arms a drag, so
    // that several selected rows can be dragged together.
    if ((rowHeaderClickFlags & 1) != 0 && IsRowSelected(pRow->GetRowId(), TRUE)) {
        OnRowHeaderClickUp(pRow, rectCell);
        ArmDragDrop(point);
        return;
    }
    if ((rowHeaderClickFlags & 8) != 0)
        OnRowHeaderSelect(pRow, point, rectCell);
    else
        OnRowHeaderClickUp(pRow, rectCell);
}

void CUIXGridCtrl::OnRowHeaderSelect(CUIXGridRow* pRow, CPoint point, CRect rectCell)
{
    // In single selection the click is completed at once, with no timer and no tracking.
    if (singleSelection) {
        OnRowHeaderClickUp(pRow, rectCell);
        SelectRow(pRow->GetRowId(), TRUE);
        return;
    }
    // Must be read before SelectByMouse moves the current cell; clickEndChanged then records
    // whether this press made the row current.
    const BOOL bWasCurrent = currentItemId.m_nRow == pRow->GetRowId() && currentItemId.m_nColumn == -1;
    SelectByMouse(CUIXGridCellId(pRow->GetRowId(), -1), GetClickSelMode() | UIX_GRID_SEL_ROWS, NULL);
    // The timer is in milliseconds. The pending click and its point are stored for the messages
    // that follow the press.
    SetTimer(kClickEditTimer, kRowHeaderClickTimeout, NULL);
    clickEditPending = TRUE;
    clickPoint = point;
    clickEndChanged = !bWasCurrent;
    clickOnButton = FALSE;
    headerTracking = FALSE;
    rowHeaderTracking = BeginSelectionTracking();
}
