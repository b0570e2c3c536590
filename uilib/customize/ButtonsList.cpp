/*
 * Shows toolbar buttons as cells in an owner-drawn button control and lets the user pick one by
 * mouse or keyboard. Attaching a strip fixes the cell size, and each appended button then reruns
 * the layout, which stores unscrolled rectangles and works out the scroll range. Drawing, hit
 * testing and invalidation all shift those rectangles by ScrollOffset, so scrolling never lays the
 * cells out again. Mouse, keys and lookup by image all end in SetSelection, which repaints,
 * scrolls if needed and notifies the parent. The list holds plain pointers, so a button must stay
 * alive until ClearButtons has let it go.
 */
#include "ButtonsList.h"

#include "UIXGlobalData.h"
#include "UIXToolBarImages.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarComboBoxButton.h"
#include "UIXVisualManager.h"

#include <afxole.h>

#include <algorithm>

namespace {

// The scroll bar is the list's only child window.
const UINT kListScrollBarId = 1;
// A cell's style while the list is disabled: the toolbar buttons' disabled state bit.
const UINT kCellDisabledStyle = 0x40000;

// A button carries two image indexes, and IsUserImage decides which one counts when SelectByImage
// compares cells.
int CellImage(const CUIXToolbarButton* pButton)
{
    return pButton->IsUserImage ? pButton->UserImageIndex : pButton->ImageIndex;
}

} // namespace

BEGIN_MESSAGE_MAP(CButtonsList, CButton)
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_VSCROLL()
    ON_WM_SIZE()
    ON_WM_ENABLE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CButtonsList::CButtonsList()
    : Buttons(10), Images(NULL), CellSize(0, 0), LayoutValid(FALSE), Selected(NULL), ScrollOffset(0),
      ScrollRange(0), RowsPerPage(0), DragEnabled(FALSE)
{
}

CButtonsList::~CButtonsList() = default;

void CButtonsList::AttachImages(CUIXToolBarImages* pImages)
{
    Images = pImages;
    const CSize sizeImage = pImages != NULL ? pImages->GetImageSize() : CSize(0, 0);
    // The margins leave room around the image: a 16 x 15 image gives a 22 x 22 cell. With no strip
    // the cell is still 6 x 7, so LineHeight, a divisor in the layout and in scrolling, stays
    // above zero.
    CellSize = CSize(sizeImage.cx + 6, sizeImage.cy + 7);
    ClearButtons();
}

// Before the control has a window, the button is only stored, because the layout returns at once;
// the first DrawItem then makes up for it through LayoutValid. A window belonging to the button
// itself is disabled, so it takes no input inside the list.
void CButtonsList::AppendButton(CUIXToolbarButton* pButton)
{
    Buttons.AddTail(pButton);
    pButton->OnChangeParentWnd(this);
    LayOutButtons();
    if (HWND hControl = pButton->GetHwnd())
        ::EnableWindow(hControl, FALSE);
}

void CButtonsList::ClearButtons()
{
    // This comes first because SetSelection still reads the rectangle of the old cell. If a cell
    // was selected and the window exists, the parent gets a BN_CLICKED while Selected is already
    // NULL, so its handler must cope with no selection.
    SetSelection(NULL);
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;)
        ((CUIXToolbarButton*)Buttons.GetNext(pos))->OnChangeParentWnd(NULL);
    Buttons.RemoveAll();
    ScrollOffset = ScrollRange = RowsPerPage = 0;
    if (ScrollBar.GetSafeHwnd() != NULL) {
        ScrollBar.EnableScrollBar(ESB_DISABLE_BOTH);
        ScrollBar.SetScrollRange(0, 0);
    }
}

CRect CButtonsList::ScrolledRect(const CUIXToolbarButton* pButton) const
{
    CRect rect = pButton->Rect;
    rect.OffsetRect(0, -ScrollOffset);
    return rect;
}

CUIXToolbarButton* CButtonsList::ButtonFromPoint(CPoint point) const
{
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        if (ScrolledRect(pButton).PtInRect(point))
            return pButton;
    }
    return NULL;
}

void CButtonsList::LayOutButtons()
{
    if (GetSafeHwnd() == NULL || Buttons.IsEmpty())
        return;
    const int cxScroll = ::GetSystemMetrics(SM_CXVSCROLL);
    CRect rectClient;
    GetClientRect(rectClient);
    CRect rectArea = rectClient;
    // Room for the scroll bar is set aside even while there is none, so the cells do not have to
    // be wrapped again once the bar appears.
    rectArea.right -= cxScroll + 1;
    rectArea.DeflateRect(4, 5);

    CClientDC dc(this);
    int x = rectArea.left;
    int y = rectArea.top - ScrollOffset;
    int nBottom = 0;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        CSize size = pButton->OnCalculateSize(&dc, CellSize, TRUE);
        // A cell that would cross the right edge starts a new row, unless it is already first in
        // its row: then it is cut to the row width, since wrapping could not help.
        if (x + size.cx > rectArea.right) {
            if (x == rectArea.left) {
                size.cx = rectArea.Width();
            } else {
                x = rectArea.left;
                y += size.cy + 5;
            }
        }
        // Stored unscrolled: everything that shows or hit-tests a cell moves it by the offset.
        const CRect rect(x, y + ScrollOffset, x + size.cx, y + ScrollOffset + CellSize.cy);
        if (rect != CRect(pButton->Rect)) {
            pButton->Rect = rect;
            pButton->OnMove();
        }
        nBottom = rect.bottom;
        x += size.cx + 4;
    }
    // The top margin equals the gap between rows, so bottoms fall on multiples of the line height.
    // With 22 high cells a line is 27: the first row ends at 5 + 22 = 27, the second at 54, giving
    // 1 and 2 rows.
    const int nTotalRows = nBottom / LineHeight();
    RowsPerPage = rectArea.Height() / LineHeight();

    CRect rectScroll = rectClient;
    rectScroll.DeflateRect(1, 1);
    rectScroll.left = rectScroll.right - cxScroll - 1;
    if (nTotalRows > RowsPerPage) {
        // The bar is created when the rows first overflow. Later layouts reuse it, with a range of
        // zero if everything fits again.
        if (ScrollBar.GetSafeHwnd() == NULL)
            ScrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, rectScroll, this, kListScrollBarId);
        ScrollRange = LineHeight() * (nTotalRows - RowsPerPage);
    } else {
        ScrollRange = 0;
    }
    if (ScrollBar.GetSafeHwnd() != NULL) {
        ScrollBar.SetWindowPos(NULL, rectScroll.left, rectScroll.top, rectScroll.Width(), rectScroll.Height(),
                               SWP_NOZORDER | SWP_NOACTIVATE);
        ScrollBar.SetScrollRange(0, ScrollRange, TRUE);
    }
    LayoutValid = TRUE;
}

// CWnd's scroll functions ask this override for a control to use in place of a window's built-in
// bar. The cast is needed because the override is const while the bar is a member.
CScrollBar* CButtonsList::GetScrollBarCtrl(int nBar) const
{
    if (nBar == SB_VERT && ScrollBar.GetSafeHwnd() != NULL)
        return const_cast<CScrollBar*>(&ScrollBar);
    return NULL;
}

void CButtonsList::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (!LayoutValid)
        LayOutButtons();
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect rectItem = lpDrawItemStruct->rcItem;
    const BOOL bEnabled = IsWindowEnabled();
    if (Images != NULL) {
        const COLORREF colorFace = ::GetSysColor(COLOR_BTNFACE);
        // The strip's derived images depend on its transparent colour, so they are rebuilt only
        // when the system face colour differs from the one last set.
        if (Images->GetTransparentColor() != colorFace) {
            Images->SetTransparentColor(colorFace);
            Images->CreateDerivedImage(0);
            Images->CreateDerivedImage(1);
        }
        UIX_IMAGE_DRAW_STATE state;
        if (!Images->BeginDraw(state))
            return;
        for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
            CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
            const CRect rect = ScrolledRect(pButton);
            // Cells are laid out row by row downwards, so the first one below the painted area
            // ends the loop, while those above it are merely skipped.
            if (rect.top >= rectItem.bottom)
                break;
            if (rect.bottom <= rectItem.top)
                continue;
            // Style and Locked are changed for this one draw and put back afterwards, since the
            // cells are ordinary buttons that belong to the owner.
            const UINT nOldStyle = pButton->Style;
            const BOOL bOldLocked = pButton->Locked;
            if (!bEnabled)
                pButton->Style |= kCellDisabledStyle;
            // Locked, the cell draws from the strip it is given.
            pButton->Locked = TRUE;
            pButton->OnDraw(pDC, rect, Images, TRUE, FALSE, pButton == Selected && bEnabled, TRUE, TRUE);
            pButton->Style = nOldStyle;
            pButton->Locked = bOldLocked;
            if (pButton == Selected) {
                CRect rectFocus = rect;
                rectFocus.DeflateRect(2, 2);
                pDC->DrawFocusRect(rectFocus);
            }
        }
        Images->EndDraw(state);
    }
    CRect rectBorder = rectItem;
    rectBorder.InflateRect(1, 1);
    // The temporary combo button only serves as the argument the visual manager needs to draw the
    // list's frame like that of a combo box.
    CUIXToolbarComboBoxButton combo;
    CUIXVisualManager::GetInstance()->OnDrawComboBorder(pDC, rectBorder, !bEnabled, FALSE, TRUE, &combo);
}

BOOL CButtonsList::OnEraseBkgnd(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    pDC->FillSolidRect(rectClient, ::GetSysColor(IsWindowEnabled() ? COLOR_WINDOW : COLOR_BTNFACE));
    return TRUE;
}

void CButtonsList::InvalidateSelection()
{
    if (Selected == NULL || GetSafeHwnd() == NULL)
        return;
    CRect rect = ScrolledRect(Selected);
    rect.InflateRect(2, 2);
    InvalidateRect(rect);
    UpdateWindow();
}

void CButtonsList::SetSelection(CUIXToolbarButton* pButton)
{
    // Selecting the same cell again only repaints it; the parent is not notified.
    if (pButton == Selected) {
        InvalidateSelection();
        return;
    }
    CUIXToolbarButton* pOld = Selected;
    Selected = pButton;
    if (GetSafeHwnd() == NULL)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    for (CUIXToolbarButton* p : {pOld, pButton}) {
        if (p == NULL)
            continue;
        CRect rect = ScrolledRect(p);
        rect.InflateRect(2, 2);
        rect.IntersectRect(rect, rectClient);
        InvalidateRect(rect);
    }
    if (pButton != NULL) {
        const CRect rect = ScrolledRect(pButton);
        // Only a cell that is entirely out of view causes scrolling. Its bottom is brought to the
        // bottom of the client area, within 0 and ScrollRange: a cell ending at 270 in a client
        // area 100 high asks for offset 170. Every cell moves then, so the whole list is
        // invalidated.
        if (rect.top >= rectClient.bottom || rect.bottom <= rectClient.top) {
            ScrollOffset = std::max(0, std::min(ScrollRange, (int)pButton->Rect.bottom - rectClient.Height()));
            if (ScrollBar.GetSafeHwnd() != NULL)
                ScrollBar.SetScrollPos(ScrollOffset);
            Invalidate();
        }
    }
    UpdateWindow();
    // Sent last, when Selected and the scroll offset are already up to date for the parent's
    // handler to read.
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), (LPARAM)GetSafeHwnd());
}

BOOL CButtonsList::SelectByImage(int iImage)
{
    if (iImage == -1) {
        SetSelection(NULL);
        return TRUE;
    }
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        if (CellImage(pButton) == iImage) {
            SetSelection(pButton);
            return TRUE;
        }
    }
    return FALSE;
}

void CButtonsList::OnLButtonDown(UINT /*nFlags*/, CPoint point)
{
    // The base class handler is not called, so the focus has to be taken here for the arrow keys
    // to work after a click.
    SetFocus();
    CUIXToolbarButton* pButton = ButtonFromPoint(point);
    if (pButton == NULL)
        return;
    SetSelection(pButton);
    if (!DragEnabled)
        return;
    // The press also drags the button out of the list, marked as taken from a collection.
    COleDataSource* pSource = new COleDataSource;
    pButton->FromCollection = TRUE;
    if (pButton->PrepareDrag(*pSource))
        pSource->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);
    // Gives up the creator's reference instead of deleting, because the data source is a
    // reference-counted COM object.
    pSource->InternalRelease();
}

HBRUSH CButtonsList::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // A button's embedded control may bring its own colours.
    HBRUSH hBrush = CButton::OnCtlColor(pDC, pWnd, nCtlColor);
    if (pWnd == NULL)
        return hBrush;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        if (pButton->IsOwnerOf(pWnd->GetSafeHwnd())) {
            HBRUSH hButtonBrush = pButton->OnCtlColor(pDC, nCtlColor);
            return hButtonBrush != NULL ? hButtonBrush : hBrush;
        }
    }
    return hBrush;
}

UINT CButtonsList::OnGetDlgCode()
{
    // Without this the dialog would use the arrow keys to move between its controls, and OnKeyDown
    // would not see them.
    return DLGC_WANTARROWS;
}

void CButtonsList::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar != VK_HOME && nChar != VK_END && nChar != VK_LEFT && nChar != VK_UP && nChar != VK_RIGHT &&
        nChar != VK_DOWN) {
        CButton::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    if (Buttons.IsEmpty())
        return;
    POSITION pos = NULL;
    // With no selection, End picks the last cell and the other keys pick the first.
    if (nChar == VK_HOME || Selected == NULL) {
        pos = nChar == VK_END ? Buttons.GetTailPosition() : Buttons.GetHeadPosition();
    } else if (nChar == VK_END) {
        pos = Buttons.GetTailPosition();
    } else {
        // Up and Left both step back one cell, Down and Right one forward, regardless of rows.
        // Stepping past either end leaves pos NULL, so the selection stays where it is.
        pos = Buttons.Find(Selected);
        if (pos != NULL) {
            if (nChar == VK_LEFT || nChar == VK_UP)
                Buttons.GetPrev(pos);
            else
                Buttons.GetNext(pos);
        }
    }
    if (pos != NULL)
        SetSelection((CUIXToolbarButton*)Buttons.GetAt(pos));
}

void CButtonsList::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* /*pScrollBar*/)
{
    const int nLine = LineHeight();
    int nOffset = ScrollOffset;
    switch (nSBCode) {
    case SB_LINEUP: nOffset -= nLine; break;
    case SB_LINEDOWN: nOffset += nLine; break;
    case SB_PAGEUP: nOffset -= nLine * RowsPerPage; break;
    case SB_PAGEDOWN: nOffset += nLine * RowsPerPage; break;
    // The thumb snaps to the nearest whole line: with a line of 27, position 40 gives 27 and 41
    // gives 54. Tracking codes fall to the default, so the cells move only when the thumb is
    // released.
    case SB_THUMBPOSITION: nOffset = ((int)nPos + nLine / 2) / nLine * nLine; break;
    case SB_TOP: nOffset = 0; break;
    case SB_BOTTOM: nOffset = ScrollRange; break;
    default: return;
    }
    nOffset = std::max(0, std::min(ScrollRange, nOffset));
    if (nOffset == ScrollOffset)
        return;
    ScrollOffset = nOffset;
    if (ScrollBar.GetSafeHwnd() != NULL)
        ScrollBar.SetScrollPos(ScrollOffset);
    CRect rect;
    GetClientRect(rect);
    rect.right -= ::GetSystemMetrics(SM_CXVSCROLL) + 2;
    rect.DeflateRect(1, 1);
    InvalidateRect(rect);
}

void CButtonsList::OnSize(UINT nType, int cx, int cy)
{
    CButton::OnSize(nType, cx, cy);
    if (ScrollBar.GetSafeHwnd() != NULL)
        ScrollBar.SetScrollPos(0);
    // Reset before the layout, because a new width can change the number of rows and make the old
    // offset meaningless.
    ScrollOffset = 0;
    LayOutButtons();
}

void CButtonsList::OnEnable(BOOL bEnable)
{
    CButton::OnEnable(bEnable);
    // The background colour and the cells' disabled look both depend on the enabled state, so the
    // background is erased as well.
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CButtonsList::OnSysColorChange()
{
    CButton::OnSysColorChange();
    if (Images != NULL) {
        Images->ResetScaleAndReload();
        RedrawWindow();
    }
}
