/*
 * Makes room for a bar's borders and gripper and paints them, in two steps that have to agree.
 * CalcNcSize shrinks the client rectangle, and the strip left between the window and client
 * rectangles is what DrawNcArea paints and what GetGripperRect measures the gripper from. No
 * geometry is kept between the calls: painting reads both rectangles from the window each time.
 * The bar is a plain pointer set at construction and used without a null check.
 */
#include "UIXControlBarImpl.h"

#include "UIXControlBar.h"
#include "UIXGlobalData.h"
#include "UIXVisualManager.h"

#include <algorithm>

namespace {

// How far a right-to-left horizontal bar's non-client insets move left.
const int kRtlGripperShift = 7;

// Narrows the DC's clipping to the update region of the WM_NCPAINT being handled (wParam 1: the whole window).
void ClipToUpdateRegion(CDC& dc, CWnd* pWnd, const CRect& rectWindowScreen)
{
    const MSG* pMsg = CWnd::GetCurrentMessage();
    if (pMsg == NULL || pMsg->message != WM_NCPAINT || pMsg->wParam == 1)
        return;
    // CombineRgn needs a destination region that already exists, so an empty one is made first.
    // Working on a copy leaves the region passed in wParam unchanged by the offset below.
    CRgn rgn;
    rgn.CreateRectRgn(0, 0, 0, 0);
    if (::CombineRgn(rgn, (HRGN)pMsg->wParam, NULL, RGN_COPY) == ERROR)
        return;
    // The update region comes in screen coordinates.
    ::OffsetRgn(rgn, -rectWindowScreen.left, -rectWindowScreen.top);
    // In a mirrored window x runs from the right edge, so the region is flipped. Its bounding box
    // stands in for its exact shape, which can only widen the clipping: in a window 200 wide, a
    // box from 10 to 30 becomes 170 to 190.
    if (pWnd->GetExStyle() & WS_EX_LAYOUTRTL) {
        CRect rectBox;
        ::GetRgnBox(rgn, rectBox);
        const int nWidth = rectWindowScreen.Width();
        rgn.SetRectRgn(nWidth - rectBox.right, rectBox.top, nWidth - rectBox.left, rectBox.bottom);
    }
    dc.SelectClipRgn(&rgn, RGN_AND);
}

} // namespace

void CUIXControlBarImpl::CalcNcSize(NCCALCSIZE_PARAMS FAR* lpncsp)
{
    CRect rect(0, 0, 0, 0);
    const BOOL bHorz = bar->IsHorizontal();
    bar->CalcInsideRect(rect, bHorz);
    if (bHorz && (bar->GetExStyle() & WS_EX_LAYOUTRTL) && (bar->GetStyle() & 0x00400000) &&
        (bar->GetStyle() & 0x00000001) == 0)
        rect.OffsetRect(-kRtlGripperShift, 0);
    // The insets are the rectangle's edges: left and top positive, right and bottom negative.
    lpncsp->rgrc[0].left += rect.left;
    lpncsp->rgrc[0].top += rect.top;
    lpncsp->rgrc[0].right += rect.right;
    lpncsp->rgrc[0].bottom += rect.bottom;
}

void CUIXControlBarImpl::DrawNcArea()
{
    CWindowDC dc(bar);
    CRect rectWindowScreen;
    bar->GetWindowRect(rectWindowScreen);
    CRect rectClient;
    bar->GetClientRect(rectClient);
    bar->ClientToScreen(rectClient);
    rectClient.OffsetRect(-rectWindowScreen.left, -rectWindowScreen.top);
    // Without this the background fill, which is given the whole window rectangle, would paint
    // over the client area.
    dc.ExcludeClipRect(rectClient);
    ClipToUpdateRegion(dc, bar, rectWindowScreen);

    CRect rectWindow(0, 0, rectWindowScreen.Width(), rectWindowScreen.Height());
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    if (bar->transparent) {
        DrawParentBackground(&dc);
    } else {
        pManager->OnDrawBarBorder(&dc, bar, rectWindow);
        dc.IntersectClipRect(rectWindow);
        pManager->OnFillBarBackground(&dc, bar, rectWindow, CRect(0, 0, 0, 0), TRUE);
    }

    if ((bar->GetBarStyle() & (CBRS_GRIPPER | CBRS_FLOATING)) == CBRS_GRIPPER) {
        CRect rectGripper;
        GetGripperRect(rectGripper, FALSE);
        if (!rectGripper.IsRectEmpty()) {
            const DWORD dwAlignment = bar->GetCurrentAlignment();
            pManager->OnDrawBarGripper(&dc, rectGripper, (dwAlignment & CBRS_ORIENT_HORZ) != 0, bar);
        }
    }
    dc.SelectClipRgn(NULL);
}

void CUIXControlBarImpl::DrawParentBackground(CDC* pDC)
{
    g_uixGlobalData.PaintParentBackground(bar, pDC);
}

void CUIXControlBarImpl::GetGripperRect(CRect& rectGripper, BOOL bClientCoords)
{
    rectGripper.SetRectEmpty();
    if (bar->GetParentDockBar() == NULL)
        return;
    CRect rectWindow;
    bar->GetWindowRect(rectWindow);
    CRect rectClient;
    bar->GetClientRect(rectClient);
    bar->ClientToScreen(rectClient);
    // The strip starts as the whole window and is cut back to the side before the client area.
    // With the window's left edge at 100 and the client's at 110, a horizontal left-to-right bar
    // gets 100 to 109, or 0 to 9 in window coordinates. With no room before the client area the
    // result is empty and DrawNcArea skips the gripper.
    rectGripper = rectWindow;
    const DWORD dwAlignment = bar->GetCurrentAlignment();
    if ((dwAlignment & CBRS_ORIENT_HORZ) == 0)
        rectGripper.bottom = std::min(rectWindow.bottom, rectClient.top - 1);
    else if (bar->GetExStyle() & WS_EX_LAYOUTRTL)
        rectGripper.left = rectClient.right - 1;
    else
        rectGripper.right = std::min(rectWindow.right, rectClient.left - 1);
    if (bClientCoords)
        bar->ScreenToClient(rectGripper);
    else
        rectGripper.OffsetRect(-rectWindow.left, -rectWindow.top);
}
