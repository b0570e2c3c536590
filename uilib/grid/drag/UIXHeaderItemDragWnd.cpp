// The dragged column's picture.
#include "UIXHeaderItemDragWnd.h"

#include "UIXGlobalData.h"
#include "UIXGridColumnChooser.h"
#include "UIXGridCtrl.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CUIXHeaderItemDragWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

namespace {

// Room around a caption: above and below it, beside it in a chooser item and beside it in a group-by button.
const int kCaptionExtraHeight = 10;
const int kChooserExtraWidth = 20;
const int kGroupBoxExtraWidth = 52;
// Space kept free at the left and right of the caption when the picture is painted.
const int kTextInset = 5;

} // namespace

CUIXHeaderItemDragWnd::CUIXHeaderItemDragWnd() : OwnerGrid(NULL), Column(-1), ShowCursor(TRUE) {}

// The grid must have set dragFromGroupBox and dragFromChooser before this call, because they
// decide the size here and the look in OnPaint.
BOOL CUIXHeaderItemDragWnd::Create(CUIXGridCtrl* pGrid, int nColumn)
{
    ASSERT_VALID(pGrid);
    OwnerGrid = pGrid;
    Column = nColumn;
    CRect rect;
    pGrid->GetColumnsInfo().GetColumnRect(nColumn, rect);
    // A popup window is placed in screen coordinates, while the column's rectangle is in the
    // grid's client coordinates.
    pGrid->ClientToScreen(rect);
    if (pGrid->dragFromGroupBox || pGrid->dragFromChooser) {
        CClientDC dc(pGrid);
        CFont* pOldFont = pGrid->SelectGridFont(&dc);
        const CSize sizeText = dc.GetTextExtent(pGrid->GetColumnsInfo().GetColumnName(nColumn));
        dc.SelectObject(pOldFont);
        // A caption of 60 by 13 pixels gives a group-by button of 112 by 23.
        int nWidth = sizeText.cx + kGroupBoxExtraWidth;
        if (!pGrid->dragFromGroupBox) {
            // A chooser item is at least as wide as the chooser's own items. Without a chooser the
            // width is 0 here and the caption decides: 60 pixels of text give 80.
            const int nItemWidth = pGrid->columnChooser != NULL ? pGrid->columnChooser->GetItemWidth() : 0;
            nWidth = std::max((int)sizeText.cx + kChooserExtraWidth, nItemWidth);
        }
        rect.right = rect.left + nWidth;
        rect.bottom = rect.top + sizeText.cy + kCaptionExtraHeight;
    }
    const CString strClass = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(NULL, IDC_ARROW),
                                                 (HBRUSH)(COLOR_BTNFACE + 1), NULL);
    return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, strClass, NULL, WS_POPUP | WS_DISABLED, rect, NULL, 0);
}

// Fills the background itself, since OnEraseBkgnd leaves it alone; painting it once avoids flicker
// while the picture moves.
void CUIXHeaderItemDragWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(rect);
    dc.FillRect(rect, &g_uixGlobalData.brushButtonFace);
    if (OwnerGrid == NULL)
        return;
    // The font selected into the paint context has to be swapped back before that context goes
    // away, hence the kept pointer.
    CFont* pOldFont = OwnerGrid->SelectGridFont(&dc);
    dc.SetBkMode(TRANSPARENT);
    if (OwnerGrid->dragFromGroupBox || OwnerGrid->dragFromChooser) {
        dc.SetTextColor(g_uixGlobalData.colorButtonText);
        CRect rectText = rect;
        rectText.DeflateRect(kTextInset, 0);
        dc.DrawText(OwnerGrid->GetColumnsInfo().GetColumnName(Column), rectText,
                    DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | DT_CENTER);
        dc.Draw3dRect(rect, g_uixGlobalData.colorButtonHighlight, g_uixGlobalData.colorButtonShadow);
    } else {
        dc.SetTextColor(g_uixGlobalData.colorBarText);
        OwnerGrid->GetColumnsInfo().DrawColumn(&dc, Column, rect, kTextInset, kTextInset, FALSE, TRUE, TRUE);
    }
    dc.SelectObject(pOldFont);
}

BOOL CUIXHeaderItemDragWnd::OnEraseBkgnd(CDC* /*pDC*/)
{
    return TRUE;
}

BOOL CUIXHeaderItemDragWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // TRUE ends the handling of the message, so no cursor shape is set for this window.
    if (!ShowCursor)
        return TRUE;
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CUIXHeaderItemDragWnd::PostNcDestroy()
{
    // The object frees itself with its window, so it must be created with new, and no pointer to
    // it may be used after DestroyWindow or a failed Create.
    delete this;
}
