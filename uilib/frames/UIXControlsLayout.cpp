// The controls layout and its anchored kind.
#include "UIXControlsLayout.h"

#include "UIXDialogBar.h"
#include "UIXPropertyPage.h"
#include "UIXPropertySheet.h"

#include <algorithm>
#include <vector>

// The base has pure virtual methods, so it gets run-time type information only; the static layout
// can also be created by its class.
IMPLEMENT_DYNAMIC(CUIXControlsLayout, CObject)
IMPLEMENT_DYNCREATE(CUIXStaticLayout, CUIXControlsLayout)

namespace {

BOOL HasHorz(int nType) { return nType == CUIXStaticLayout::HORZ || nType == CUIXStaticLayout::BOTH; }
BOOL HasVert(int nType) { return nType == CUIXStaticLayout::VERT || nType == CUIXStaticLayout::BOTH; }

// Drops the axes a rule does not use and the axes whose percentage is 0.
void ReduceRule(int& nType, CPoint& percent)
{
    if (nType == CUIXStaticLayout::HORZ)
        percent.y = 0;
    else if (nType == CUIXStaticLayout::VERT)
        percent.x = 0;
    // The x test runs first and the y test works on its result. BOTH with (100, 0) ends as HORZ;
    // BOTH with (0, 0) becomes VERT here and NONE below.
    if (percent.x == 0)
        nType = HasVert(nType) ? CUIXStaticLayout::VERT : CUIXStaticLayout::NONE;
    if (percent.y == 0)
        nType = HasHorz(nType) ? CUIXStaticLayout::HORZ : CUIXStaticLayout::NONE;
}

// The part of a control's position and size that follows the layout rectangle: each rule's percentages of
// the rectangle's width and height, on the axes the rule uses.
struct FollowingPart { double x, y, cx, cy; };

FollowingPart FollowingPartOf(const CUIXStaticLayout::XWndItem& item, const CRect& rectHost)
{
    // One percent of each side, kept as a double so that fractions survive until the final
    // rectangle: 50 percent of a width of 401 is 200.5. Only the size of the rectangle counts
    // here, not its origin.
    double kx = rectHost.Width() / 100.0, ky = rectHost.Height() / 100.0;
    return {HasHorz(item.moveType) ? item.movePercent.x * kx : 0.0,
            HasVert(item.moveType) ? item.movePercent.y * ky : 0.0,
            HasHorz(item.sizeType) ? item.sizePercent.x * kx : 0.0,
            HasVert(item.sizeType) ? item.sizePercent.y * ky : 0.0};
}

} // namespace

void CUIXControlsLayout::GetHostWndRect(CRect& rect) const
{
    rect.SetRectEmpty();
    if (ownerWnd == NULL || ownerWnd->GetSafeHwnd() == NULL)
        return;
    ownerWnd->GetClientRect(rect);
    if (CUIXPropertyPage* pPage = DYNAMIC_DOWNCAST(CUIXPropertyPage, ownerWnd)) {
        if (CUIXPropertySheet* pSheet = DYNAMIC_DOWNCAST(CUIXPropertySheet, pPage->GetParent())) {
            const int nHeader = pSheet->GetHeaderHeight();
            // The header takes its height from the top, and in looks other than tabs the same
            // amount from the bottom. A 400 x 300 page with a header of 50 and navigation of 100
            // is left with 300 x 200, or 300 x 250 with tabs.
            if (nHeader > 0 && !pSheet->IsHeaderOnBand()) {
                rect.top += nHeader;
                if (pSheet->GetLook() != CUIXPropertySheet::SheetLookTabs)
                    rect.bottom -= nHeader;
            }
            rect.left += pSheet->GetNavigationWidth();
        }
        rect.MoveToXY(0, 0);
    } else if (CUIXDialogBar* pBar = DYNAMIC_DOWNCAST(CUIXDialogBar, ownerWnd)) {
        // The rectangle grows by the scroll offset and then shifts back by it. A 200 x 100 client
        // scrolled down by 30 gives top -30 and bottom 100, so the controls are laid out where the
        // scrolled content lies.
        const CPoint ptScroll = pBar->GetScrollOffset();
        rect.right += ptScroll.x;
        rect.bottom += ptScroll.y;
        rect.OffsetRect(-ptScroll.x, -ptScroll.y);
    }
    // The minimum is applied last and extends right and bottom, so the origin chosen above stays.
    rect.right = rect.left + std::max<int>(rect.Width(), minSize.cx);
    rect.bottom = rect.top + std::max<int>(rect.Height(), minSize.cy);
}

BOOL CUIXStaticLayout::Create(CWnd* pHostWnd)
{
    if (pHostWnd == NULL || pHostWnd->GetSafeHwnd() == NULL)
        return FALSE;
    // Only the pointer is kept, and the layout calls through it later, so the window object must
    // outlive its use here. AddAnchor refuses controls until this is set.
    ownerWnd = pHostWnd;
    return TRUE;
}

BOOL CUIXStaticLayout::AddAnchor(HWND hWnd, int nMoveType, int nSizeType, CPoint ptMovePercent,
                                 CPoint ptSizePercent)
{
    if (hWnd == NULL || !::IsWindow(hWnd) || ownerWnd == NULL || !::IsChild(ownerWnd->GetSafeHwnd(), hWnd))
        return FALSE;
    XWndItem item;
    // A second entry for one control would place it twice in a pass, so duplicates are refused.
    if (FindItem(hWnd, item))
        return FALSE;
    item.hWnd = hWnd;
    item.moveType = nMoveType;
    item.sizeType = nSizeType;
    item.movePercent = ptMovePercent;
    item.sizePercent = ptSizePercent;
    // The rule must be final before PrepareItem measures: the share subtracted there has to be the
    // share CalcItemRect adds back.
    CorrectItem(item);
    ReduceRule(item.moveType, item.movePercent);
    ReduceRule(item.sizeType, item.sizePercent);
    // A control anchored while the layout rectangle is empty cannot be measured and is not kept.
    if (!PrepareItem(item))
        return FALSE;
    items.AddTail(item);
    return TRUE;
}

BOOL CUIXStaticLayout::AddAnchorById(UINT nID, int nMoveType, int nSizeType, CPoint ptMovePercent,
                                     CPoint ptSizePercent)
{
    if (ownerWnd == NULL || ownerWnd->GetSafeHwnd() == NULL)
        return FALSE;
    // An unknown identifier yields a NULL handle, which AddAnchor turns down.
    return AddAnchor(::GetDlgItem(ownerWnd->GetSafeHwnd(), nID), nMoveType, nSizeType, ptMovePercent,
                     ptSizePercent);
}

BOOL CUIXStaticLayout::FindItem(HWND hWnd, XWndItem& item) const
{
    for (POSITION pos = items.GetHeadPosition(); pos != NULL;) {
        const XWndItem& candidate = items.GetNext(pos);
        if (candidate.hWnd == hWnd) {
            item = candidate;
            return TRUE;
        }
    }
    return FALSE;
}

void CUIXStaticLayout::CorrectItem(XWndItem& item) const
{
    TCHAR szClass[1024] = {};
    ::GetClassName(item.hWnd, szClass, 1024);
    BOOL bCombo = lstrcmpi(szClass, _T("COMBOBOX")) == 0 || lstrcmpi(szClass, _T("ComboBoxEx32")) == 0;
    if (bCombo && HasVert(item.sizeType) && (::GetWindowLong(item.hWnd, GWL_STYLE) & CBS_SIMPLE) == 0)
        item.sizeType = item.sizeType == BOTH ? HORZ : NONE;
}

BOOL CUIXStaticLayout::PrepareItem(XWndItem& item) const
{
    CRect rectHost;
    GetHostWndRect(rectHost);
    // Null means all four coordinates are 0, as with a collapsed client and no minimum size; a
    // minimum size keeps the rectangle measurable.
    if (rectHost.IsRectNull())
        return FALSE;
    CRect rectItem;
    GetItemRect(rectItem, item);
    const FollowingPart part = FollowingPartOf(item, rectHost);
    // What remains is the fixed part. A control at left 300 in a width of 400, moved by 100
    // percent, stores -100; at a width of 500 it comes out at 400. The stored values are not
    // changed by later layouts, so rounding does not build up.
    item.x = rectItem.left - part.x;
    item.y = rectItem.top - part.y;
    item.cx = rectItem.Width() - part.cx;
    item.cy = rectItem.Height() - part.cy;
    return TRUE;
}

void CUIXStaticLayout::GetItemRect(CRect& rect, const XWndItem& item) const
{
    rect.SetRectEmpty();
    if (ownerWnd == NULL || ownerWnd->GetSafeHwnd() == NULL)
        return;
    ::GetWindowRect(item.hWnd, rect);
    ownerWnd->ScreenToClient(rect);
}

UINT CUIXStaticLayout::CalcItemRect(const XWndItem& item, CRect& rect) const
{
    rect.SetRectEmpty();
    CRect rectHost;
    GetHostWndRect(rectHost);
    if (rectHost.IsRectNull())
        return 0;
    const FollowingPart part = FollowingPartOf(item, rectHost);
    // The cast cuts the fraction off before the origin is added. Right and bottom are built from
    // the rounded left and top, so the width and height do not depend on how the position was
    // rounded.
    rect.left = (int)(item.x + part.x) + rectHost.left;
    rect.top = (int)(item.y + part.y) + rectHost.top;
    rect.right = rect.left + (int)(item.cx + part.cx);
    rect.bottom = rect.top + (int)(item.cy + part.cy);

    CRect rectOld;
    // The comparison is with where the window is now, not with a remembered result, so a control
    // moved by other code is put back in place.
    GetItemRect(rectOld, item);
    UINT nFlags = 0;
    if (rect.TopLeft() == rectOld.TopLeft())
        nFlags |= SWP_NOMOVE;
    if (rect.Size() == rectOld.Size())
        nFlags |= SWP_NOSIZE;
    return nFlags;
}

void CUIXStaticLayout::AdjustLayout()
{
    if (items.IsEmpty())
        return;
    // The controls move without painting, in one batch; what they left and what they cover now is painted once,
    // afterwards, as one region of the owner made in one step.
    std::vector<RECT> changed;
    HDWP hDWP = ::BeginDeferWindowPos((int)items.GetCount());
    // DeferWindowPos answers NULL when it fails and the batch is then gone, so the loop stops and
    // EndDeferWindowPos must not be called.
    for (POSITION pos = items.GetHeadPosition(); pos != NULL && hDWP != NULL;) {
        const XWndItem& item = items.GetNext(pos);
        // Destroyed controls stay in the list and are passed over here.
        if (!::IsWindow(item.hWnd))
            continue;
        CRect rect;
        UINT nFlags = CalcItemRect(item, rect);
        if ((nFlags & (SWP_NOMOVE | SWP_NOSIZE)) == (SWP_NOMOVE | SWP_NOSIZE))
            continue;
        // The old place is read now because the window really moves only when the batch ends.
        CRect rectOld;
        GetItemRect(rectOld, item);
        for (const CRect& rectChanged : {rectOld, rect}) {
            if (!rectChanged.IsRectEmpty())
                changed.push_back(rectChanged);
        }
        hDWP = ::DeferWindowPos(hDWP, item.hWnd, NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                                nFlags | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS | SWP_NOOWNERZORDER |
                                    SWP_NOREDRAW);
    }
    if (hDWP != NULL)
        ::EndDeferWindowPos(hDWP);
    if (changed.empty() || !ownerWnd->IsWindowVisible())
        return;
    // One buffer holds the header with the rectangles right behind it, the form CreateFromData
    // expects: three rectangles take 32 + 3 * 16 = 80 bytes.
    std::vector<BYTE> data(sizeof(RGNDATAHEADER) + changed.size() * sizeof(RECT));
    RGNDATA* pData = reinterpret_cast<RGNDATA*>(data.data());
    CRect rectBounds;
    // The bounds start out empty, and a union ignores an empty rectangle, so the first one is
    // taken as it is.
    for (const RECT& rect : changed)
        rectBounds.UnionRect(rectBounds, &rect);
    pData->rdh.dwSize = sizeof(RGNDATAHEADER);
    pData->rdh.iType = RDH_RECTANGLES;
    pData->rdh.nCount = (DWORD)changed.size();
    pData->rdh.nRgnSize = (DWORD)(changed.size() * sizeof(RECT));
    pData->rdh.rcBound = rectBounds;
    memcpy(pData->Buffer, changed.data(), changed.size() * sizeof(RECT));
    CRgn rgnChanged;
    // If the region cannot be made, the bounding rectangle is painted instead: more than needed,
    // but it covers all the changed places.
    if (rgnChanged.CreateFromData(NULL, (int)data.size(), pData))
        ownerWnd->RedrawWindow(NULL, &rgnChanged, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    else
        ownerWnd->RedrawWindow(rectBounds, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}
