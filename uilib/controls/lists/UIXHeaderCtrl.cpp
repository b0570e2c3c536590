// The themed header control: painting, hot tracking and sort arrows.
#include "UIXHeaderCtrl.h"

#include "UIXGlobalData.h"
#include "UIXMemDC.h"
#include "UIXRegisteredMessages.h"
#include "UIXTrackMouse.h"
#include "UIXVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CUIXHeaderCtrl, CHeaderCtrl)

BEGIN_MESSAGE_MAP(CUIXHeaderCtrl, CHeaderCtrl)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, &CUIXHeaderCtrl::OnPrintClient)
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_CANCELMODE()
    ON_MESSAGE(WM_SETFONT, &CUIXHeaderCtrl::OnSetFont)
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLVMMODE, &CUIXHeaderCtrl::OnSetControlVMMode)
END_MESSAGE_MAP()

namespace {
const int kArrowMargin = 5;
const int kTextMargin = 5;
} // namespace

// The 10 is the map's allocation block, not a limit on columns; hotItem -1 means no item is hot.
CUIXHeaderCtrl::CUIXHeaderCtrl()
    : visualManagerMode(FALSE), sortColumns(10), pressed(FALSE), printing(FALSE), multipleSort(FALSE),
      ascending(TRUE), hotItem(-1), tracking(FALSE), dialogControl(FALSE), font(NULL)
{
}

CUIXHeaderCtrl::~CUIXHeaderCtrl() {}

// Walks the whole parent chain, so a header inside a list control inside a dialog counts too. Once
// found, the flag stays set: nothing here clears it.
void CUIXHeaderCtrl::FindDialogParent()
{
    for (CWnd* pParent = GetParent(); pParent != NULL; pParent = pParent->GetParent()) {
        if (pParent->IsKindOf(RUNTIME_CLASS(CDialog))) {
            dialogControl = TRUE;
            return;
        }
    }
}

void CUIXHeaderCtrl::PreSubclassWindow()
{
    CHeaderCtrl::PreSubclassWindow();
    FindDialogParent();
}

int CUIXHeaderCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CHeaderCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    FindDialogParent();
    return 0;
}

LRESULT CUIXHeaderCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    visualManagerMode = (BOOL)wParam;
    return 0;
}

void CUIXHeaderCtrl::SetSortColumn(int nColumn, BOOL bAscending, BOOL bAdd)
{
    if (nColumn < 0) {
        sortColumns.RemoveAll();
        return;
    }
    // Other arrows stay only when the caller adds and multiple sort is on. With column 2
    // ascending, adding column 4 descending gives 2:1 and 4:-1; with multiple sort off, only 4:-1
    // remains.
    if (!(bAdd && multipleSort))
        sortColumns.RemoveAll();
    sortColumns.SetAt(nColumn, bAscending ? 1 : -1);
    if (GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

int CUIXHeaderCtrl::GetColumnState(int nColumn) const
{
    int nState = 0;
    return sortColumns.Lookup(nColumn, nState) ? nState : 0;
}

CFont* CUIXHeaderCtrl::SelectFont(CDC* pDC)
{
    // A font from WM_SETFONT goes first, then the stock GUI font in a dialog, then the library's
    // own. The caller must select the returned font back.
    if (font != NULL)
        return pDC->SelectObject(CFont::FromHandle(font));
    if (dialogControl)
        return (CFont*)pDC->SelectStockObject(DEFAULT_GUI_FONT);
    return pDC->SelectObject(&g_uixGlobalData.fontRegular);
}

void CUIXHeaderCtrl::OnFillBackground(CDC* pDC)
{
    CRect rect;
    GetClientRect(rect);
    CUIXVisualManager::GetInstance()->OnFillHeaderCtrlBackground(this, pDC, rect);
}

void CUIXHeaderCtrl::OnDrawSortArrow(CDC* pDC, CRect rectArrow)
{
    CUIXVisualManager::GetInstance()->OnDrawHeaderCtrlSortArrow(this, pDC, rectArrow, ascending);
}

void CUIXHeaderCtrl::OnPaint()
{
    CPaintDC dc(this);
    OnDraw(&dc);
}

LRESULT CUIXHeaderCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    // Set while OnDraw has the control print its filter bar; drawing again here would recurse
    // without end.
    if (printing)
        return Default();
    if (lParam & PRF_CLIENT)
        OnDraw(CDC::FromHandle((HDC)wParam));
    return 0;
}

BOOL CUIXHeaderCtrl::OnEraseBkgnd(CDC* /*pDC*/)
{
    // OnDraw fills the whole client area through a buffer, so erasing first would only add
    // flicker.
    return TRUE;
}

void CUIXHeaderCtrl::OnDraw(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    CUIXMemDC memDC(*pDC, rectClient);
    CDC* pMemDC = &memDC.GetDC();
    OnFillBackground(pMemDC);
    const BOOL bFilterBar = (GetStyle() & HDS_FILTERBAR) != 0;
    // The control prints its filter bar into the buffer first; the items then cover just the upper
    // half of their rectangles, so the filter fields below stay visible. An item 40 high is drawn
    // 20 high.
    if (bFilterBar) {
        printing = TRUE;
        SendMessage(WM_PRINTCLIENT, (WPARAM)pMemDC->GetSafeHdc(), PRF_CLIENT);
        printing = FALSE;
    }
    CFont* pOldFont = SelectFont(pMemDC);
    pMemDC->SetTextColor(g_uixGlobalData.colorButtonText);
    pMemDC->SetBkMode(TRANSPARENT);

    // pressed does not say which item is down, so the cursor's position at paint time decides; on
    // a divider no item counts as pressed.
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    HDHITTESTINFO hit = {};
    hit.pt = ptCursor;
    const int nHit = (int)SendMessage(HDM_HITTEST, 0, (LPARAM)&hit);

    const int nCount = GetItemCount();
    int nRight = 0;
    CRect rectLast = rectClient;
    for (int i = 0; i < nCount; i++) {
        const BOOL bUnderCursor = nHit == i && (hit.flags & HHT_ONHEADER);
        CRect rect;
        GetItemRect(i, rect);
        rectLast = rect;
        if (bFilterBar)
            rect.bottom = rect.top + rect.Height() / 2;
        // Clipping keeps a long text or wide bitmap out of the neighbouring items. SelectClipRgn
        // works on a copy, so the local region may go at the end of the pass.
        CRgn rgn;
        rgn.CreateRectRgnIndirect(rect);
        pMemDC->SelectClipRgn(&rgn);
        OnDrawItem(pMemDC, i, rect, pressed && bUnderCursor, i == hotItem);
        pMemDC->SelectClipRgn(NULL);
        // Items can be reordered, so the highest index need not be rightmost: items 0, 1 and 2
        // with widths 50, 80 and 60, shown in the order 2, 0, 1, end at 110, 190 and 60, and the
        // rest starts at 190.
        nRight = std::max<int>(nRight, rect.right);
    }
    CRect rectRest(nCount > 0 ? nRight : rectClient.left, rectLast.top, rectClient.right + 1, rectLast.bottom);
    if (nCount == 0)
        rectRest = CRect(rectClient.left, rectClient.top, rectClient.right + 1, rectClient.bottom);
    OnDrawItem(pMemDC, -1, rectRest, FALSE, FALSE);
    pMemDC->SelectObject(pOldFont);
}

void CUIXHeaderCtrl::OnDrawItem(CDC* pDC, int iItem, CRect rect, BOOL bIsPressed, BOOL bIsHighlighted)
{
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    pManager->OnDrawHeaderCtrlBorder(this, pDC, rect, bIsPressed, bIsHighlighted);
    if (iItem < 0)
        return;

    const int nSort = GetColumnState(iItem);
    if (nSort != 0) {
        CRect rectArrow = rect;
        rectArrow.DeflateRect(kArrowMargin, kArrowMargin);
        // The arrow box is square: an item 100 by 24 deflates to 5..95 by 5..19, so left is 95 -
        // 14 = 81 and the content ends at 80. The 0.134 then takes (int)1.876 = 1 pixel off top
        // and bottom.
        rectArrow.left = rectArrow.right - rectArrow.Height();
        if (bIsPressed) {
            rectArrow.right++;
            rectArrow.bottom++;
        }
        rect.right = rectArrow.left - 1;
        const int dy = (int)(rectArrow.Width() * 0.134);
        rectArrow.DeflateRect(0, dy);
        // OnDrawSortArrow has no direction parameter and reads this member, so it must be set
        // before each call.
        ascending = nSort > 0;
        OnDrawSortArrow(pDC, rectArrow);
    }

    TCHAR szText[256] = {};
    HDITEM item = {};
    item.mask = HDI_TEXT | HDI_FORMAT | HDI_BITMAP | HDI_IMAGE;
    item.pszText = szText;
    // One less than the buffer, whose zero fill then leaves a terminator even after a cut caption.
    item.cchTextMax = 255;
    if (!GetItem(iItem, &item))
        return;

    HIMAGELIST hImages = (HIMAGELIST)SendMessage(HDM_GETIMAGELIST);
    if ((item.fmt & HDF_IMAGE) && item.iImage >= 0 && hImages != NULL) {
        int cx = 0, cy = 0;
        ::ImageList_GetIconSize(hImages, &cx, &cy);
        ::ImageList_Draw(hImages, item.iImage, pDC->GetSafeHdc(), rect.left + 1,
                         rect.top + (rect.Height() - cy) / 2, ILD_NORMAL);
        rect.left += cx;
    }
    if ((item.fmt & (HDF_BITMAP | HDF_BITMAP_ON_RIGHT)) && item.hbm != NULL) {
        BITMAP bmp = {};
        ::GetObject(item.hbm, sizeof(bmp), &bmp);
        const int y = rect.top + std::max(0, (rect.Height() - (int)bmp.bmHeight) / 2);
        int x = rect.left + 1;
        if (item.fmt & HDF_BITMAP_ON_RIGHT) {
            // rect.right already excludes the sort arrow: at 80, a 16-pixel bitmap starts at 63
            // and the text must end there.
            x = rect.right - 1 - bmp.bmWidth;
            rect.right = x;
        } else {
            rect.left = x + bmp.bmWidth;
        }
        ::DrawState(pDC->GetSafeHdc(), NULL, NULL, (LPARAM)item.hbm, 0, x, y, bmp.bmWidth, bmp.bmHeight, DST_BITMAP);
    }
    if (item.fmt & HDF_STRING) {
        const COLORREF clrText = pManager->GetHeaderCtrlTextColor(this, bIsPressed, bIsHighlighted);
        // -1 from the visual manager keeps the colour OnDraw selected; clrOld is then -1 too and
        // nothing is put back.
        const COLORREF clrOld = clrText != (COLORREF)-1 ? pDC->SetTextColor(clrText) : (COLORREF)-1;
        CRect rectText = rect;
        rectText.DeflateRect(kTextMargin, 0);
        UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
        if ((item.fmt & HDF_JUSTIFYMASK) == HDF_CENTER)
            nFormat |= DT_CENTER;
        else if ((item.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT)
            nFormat |= DT_RIGHT;
        pDC->DrawText(szText, rectText, nFormat);
        if (clrOld != (COLORREF)-1)
            pDC->SetTextColor(clrOld);
    }
}

void CUIXHeaderCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    pressed = TRUE;
    CHeaderCtrl::OnLButtonDown(nFlags, point);
}

void CUIXHeaderCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    pressed = FALSE;
    CHeaderCtrl::OnLButtonUp(nFlags, point);
}

void CUIXHeaderCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    // Nothing changes while the left button is down, so dragging or sizing a column leaves the hot
    // item as it was.
    if (!(nFlags & MK_LBUTTON)) {
        HDHITTESTINFO hit = {};
        hit.pt = point;
        const int nHit = (int)SendMessage(HDM_HITTEST, 0, (LPARAM)&hit);
        const int nHot = (hit.flags & HHT_ONHEADER) ? nHit : -1;
        // One request yields one leave message; OnMouseLeave clears the flag so the next move asks
        // again.
        if (!tracking) {
            TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, 0};
            tracking = TrackMouseLeave(&track) != 0;
        }
        if (nHot != hotItem) {
            hotItem = nHot;
            RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        }
    }
    CHeaderCtrl::OnMouseMove(nFlags, point);
}

void CUIXHeaderCtrl::ResetHotItem()
{
    if (hotItem >= 0) {
        hotItem = -1;
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

void CUIXHeaderCtrl::OnMouseLeave()
{
    tracking = FALSE;
    ResetHotItem();
}

void CUIXHeaderCtrl::OnCancelMode()
{
    CHeaderCtrl::OnCancelMode();
    ResetHotItem();
}

LRESULT CUIXHeaderCtrl::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    // Only the handle is kept: the sender owns the font and must keep it alive while the header
    // uses it.
    font = (HFONT)wParam;
    if (LOWORD(lParam))
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return Default();
}
