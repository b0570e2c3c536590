// Dragging in tab-group mode: a tab dragged out of its group's strip moves its document onto another group or
// opens a new group beside one, with a frame on the desktop showing where it would go; and the boundary between
// two neighbouring groups dragged by a group's resize bar.
#include "UIXMainClientAreaWnd.h"

#include "UIXCursorResource.h"
#include "UIXLocalResource.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXRegisteredMessages.h"
#include "uilib_res.h"

namespace {

// Turns the dragging of a tab or of a resize bar into changes to the tab groups of the MDI client
// area. During a tab drag the mouse handler works out a drop rectangle in screen coordinates,
// draws it and keeps it in m_rectNewGroup. The drop reads it back to choose between joining a
// group, opening a new one beside it or asking through a menu; a cancel only erases it. Both kinds
// of move end in MoveTabToGroup. A resize bar gets the bounds of its travel first, then hands over
// its final rectangle, from which the two neighbours are resized.
const UINT kGroupRedraw = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;

// The drag cursors, loaded once from the library's resources and kept for the whole process.
HCURSOR DragCursor(UINT nID)
{
    static HCURSOR s_cursorInside = NULL;
    static HCURSOR s_cursorOutside = NULL;
    HCURSOR& hCursor = nID == IDC_UIX_TAB_GROUP_TARGET ? s_cursorInside : s_cursorOutside;
    // A load that fails leaves NULL here, so the next call tries again.
    if (hCursor == NULL) {
        CUIXLocalResource locaRes;
        hCursor = UIXLoadCursorFromData(AfxGetResourceHandle(), nID);
    }
    return hCursor;
}

// The casts to short keep the sign: with the mouse captured, a point left of or above the window
// is negative, and -5 would otherwise read as 65531.
CPoint PointOf(LPARAM lParam)
{
    return CPoint((short)LOWORD(lParam), (short)HIWORD(lParam));
}

} // namespace

// A NULL rectangle stands for no frame. DrawDragRect inverts pixels, so the old frame goes only
// when passed again exactly as it was drawn.
void CUIXMainClientAreaWnd::DrawDragFeedback(const CRect* pRectNew, const CRect* pRectOld)
{
    const CRect rectEmpty(0, 0, 0, 0);
    CWindowDC dc(GetDesktopWindow());
    dc.DrawDragRect(pRectNew != NULL ? pRectNew : &rectEmpty, CSize(4, 4), pRectOld != NULL ? pRectOld : &rectEmpty,
                    CSize(4, 4));
}

// m_rectNewGroup is the frame now on the screen, empty when there is none, so a repeated call
// draws nothing.
void CUIXMainClientAreaWnd::EraseDragFeedback()
{
    if (!m_rectNewGroup.IsRectEmpty())
        DrawDragFeedback(NULL, &m_rectNewGroup);
    m_rectNewGroup.SetRectEmpty();
}

// Both the mouse handler and the drop use this rectangle: a drop frame equal to it means joining
// the group, not splitting it.
CRect CUIXMainClientAreaWnd::GroupContentOnScreen(CUIXTabWnd* pGroup)
{
    CRect rectArea;
    pGroup->GetWndArea(rectArea);
    pGroup->ClientToScreen(rectArea);
    return rectArea;
}

LRESULT CUIXMainClientAreaWnd::OnTabGroupMouseMove(WPARAM, LPARAM lParam)
{
    // The tab window being dragged from is the one holding the mouse capture; without one there is
    // no drag to follow.
    CUIXTabWnd* pSource = DYNAMIC_DOWNCAST(CUIXTabWnd, GetCapture());
    if (pSource == NULL)
        return 0;
    // The only tab of the only group has nowhere to go.
    if (m_lstTabGroups.GetCount() == 1 && pSource->GetTabsNum() == 1)
        return 0;
    CPoint point = PointOf(lParam);
    if (pSource->IsPtInTabArea(point)) {
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        EraseDragFeedback();
        return 0;
    }
    pSource->ClientToScreen(&point);
    CRect rectClient;
    GetClientRect(rectClient);
    ClientToScreen(rectClient);
    if (!rectClient.PtInRect(point)) {
        ::SetCursor(DragCursor(IDC_UIX_TAB_GROUP_OUTSIDE));
        EraseDragFeedback();
        return 1;
    }
    ::SetCursor(DragCursor(IDC_UIX_TAB_GROUP_TARGET));
    CUIXTabWnd* pGroup = TabGroupFromPoint(point);
    if (pGroup == NULL) {
        EraseDragFeedback();
        return 0;
    }

    CRect rectGroup;
    pGroup->GetWindowRect(rectGroup);
    // The first split chooses the direction by the nearer edge; later ones keep the existing
    // arrangement. In a group ending at (800, 600), the point (780, 500) is 20 from the right and
    // 100 from the bottom, so the split is vertical.
    const BOOL bVertical = m_nArrangement == arrangeVertical ||
                           (m_nArrangement == arrangeNone && rectGroup.right - point.x < rectGroup.bottom - point.y);
    CRect rectZone = rectGroup;
    CRect rectNew = rectGroup;
    if (bVertical) {
        // Only a strip along the far edge opens a new group, but the frame shows half the group.
        // With a zone of 30 and a group from 100 to 700, the zone is 670 to 700 and the frame 400
        // to 700.
        rectZone.left = rectGroup.right - m_nNewGroupZone;
        rectNew.left = rectGroup.right - rectGroup.Width() / 2;
    } else {
        rectZone.top = rectGroup.bottom - m_nNewGroupZone;
        rectNew.top = rectGroup.bottom - rectGroup.Height() / 2;
    }
    // Outside the zone only the tab strip of another group is a target, framed by that group's
    // whole content; elsewhere the rectangle stays empty and the drop brings up the menu.
    if (!rectZone.PtInRect(point)) {
        rectNew.SetRectEmpty();
        CPoint ptGroup = point;
        pGroup->ScreenToClient(&ptGroup);
        if (pGroup != pSource && pGroup->IsPtInTabArea(ptGroup))
            rectNew = GroupContentOnScreen(pGroup);
    } else if (pGroup == pSource && pSource->GetTabsNum() == 1) {
        // Splitting off a group's only tab would just leave the old group empty.
        rectNew.SetRectEmpty();
    }
    DrawDragFeedback(&rectNew, &m_rectNewGroup);
    m_rectNewGroup = rectNew;
    m_bNewGroupVertical = bVertical;
    return 1;
}

LRESULT CUIXMainClientAreaWnd::OnMoveTabComplete(WPARAM wParam, LPARAM lParam)
{
    // Copied first, because erasing the frame also empties m_rectNewGroup.
    const CRect rectDrop = m_rectNewGroup;
    EraseDragFeedback();
    CUIXTabWnd* pSource = reinterpret_cast<CUIXTabWnd*>(wParam);
    if (pSource == NULL || !IsTabGroup(pSource))
        return 0;
    CPoint point = PointOf(lParam);
    pSource->ClientToScreen(&point);
    CUIXTabWnd* pTarget = TabGroupFromPoint(point);
    if (pTarget == NULL)
        return 0;

    BOOL bHandled = TRUE;
    // No frame was showing, so the menu decides. bHandled stays TRUE when there is no menu to
    // show, and the drop then does nothing.
    if (rectDrop.IsRectEmpty()) {
        const DWORD dwItems = GetTabGroupMenuItems();
        CUIXMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, GetParent());
        if (dwItems != 0 && pFrame != NULL) {
            CPoint ptCursor;
            ::GetCursorPos(&ptCursor);
            bHandled = pFrame->ShowMDITabContextMenu(ptCursor, dwItems, TRUE);
        }
    }
    // The menu left the choice to the default: join the group under the mouse, or split the
    // source's own group when it has a tab to spare.
    if (!bHandled) {
        if (pTarget != pSource) {
            MoveTabToGroup(pSource, pTarget, -1);
        } else if (pSource->GetTabsNum() > 1) {
            // With no arrangement yet, this split is vertical.
            const BOOL bVertical = m_nArrangement != arrangeHorizontal;
            CRect rectNew = GroupContentOnScreen(pSource);
            if (bVertical)
                rectNew.left = rectNew.right - rectNew.Width() / 2;
            else
                rectNew.top = rectNew.bottom - rectNew.Height() / 2;
            MoveTabToNewGroup(pSource, rectNew, bVertical);
        }
        return 0;
    }
    if (rectDrop.IsRectEmpty())
        return 0;
    // The frame alone tells the two drops apart: the target's full content area means join, a part
    // of the group means a new group after it.
    if (rectDrop == GroupContentOnScreen(pTarget))
        MoveTabToGroup(pSource, pTarget, -1);
    else
        MoveTabToNewGroup(pTarget, rectDrop, m_bNewGroupVertical, pSource);
    return 0;
}

// pAfter is the group to split and pSource the one giving up its active tab; a NULL pSource means
// they are the same.
void CUIXMainClientAreaWnd::MoveTabToNewGroup(CUIXTabWnd* pAfter, const CRect& rect, BOOL bVertical,
                                             CUIXTabWnd* pSource)
{
    if (pSource == NULL)
        pSource = pAfter;
    // Without a new group there is nowhere to move the document: it stays where it is.
    if (CUIXTabWnd* pNew = CreateAdjacentTabGroup(pAfter, rect, bVertical))
        MoveTabToGroup(pSource, pNew, -1);
}

LRESULT CUIXMainClientAreaWnd::OnCancelTabMove(WPARAM, LPARAM)
{
    EraseDragFeedback();
    return 0;
}

// Splits the space of pAfter and leaves the other groups where they are. The rectangle comes in
// screen coordinates, and only its width or height counts.
CUIXTabWnd* CUIXMainClientAreaWnd::CreateAdjacentTabGroup(CUIXTabWnd* pAfter, CRect rect, BOOL bVertical)
{
    POSITION posAfter = m_lstTabGroups.Find(pAfter);
    if (posAfter == NULL)
        return NULL;
    CUIXTabWnd* pNew = CreateTabGroup(NULL);
    if (pNew == NULL)
        return NULL;
    // The new group may come back from the removed ones, already listed at the end.
    if (POSITION posListed = m_lstTabGroups.Find(pNew))
        m_lstTabGroups.RemoveAt(posListed);
    const int nMode = bVertical ? arrangeVertical : arrangeHorizontal;
    pAfter->SetResizeMode(nMode);
    // The list order is the order on the screen, which LayoutTabGroups follows, so the new group
    // must come directly after pAfter.
    POSITION posNew = m_lstTabGroups.InsertAfter(posAfter, pNew);
    POSITION posNext = posNew;
    m_lstTabGroups.GetNext(posNext);
    // A resize bar belongs to the group before a boundary, so the last group gets mode 0.
    pNew->SetResizeMode(posNext != NULL ? nMode : 0);
    m_nArrangement = nMode;

    ScreenToClient(rect);
    CRect rectAfter = RectInClient(pAfter);
    CRect rectNew = rectAfter;
    if (bVertical) {
        // With pAfter from 0 to 800 and a rectangle 400 wide, pAfter keeps 0 to 400 and the new
        // group gets 400 to 800.
        rectAfter.right -= rect.Width();
        rectNew.left = rectAfter.right;
    } else {
        rectAfter.bottom -= rect.Height();
        rectNew.top = rectAfter.bottom;
    }
    pAfter->SetWindowPos(NULL, 0, 0, rectAfter.Width(), rectAfter.Height(),
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    pNew->SetWindowPos(NULL, rectNew.left, rectNew.top, rectNew.Width(), rectNew.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    FitChildrenToGroup(pAfter);
    pNew->SetActiveInMDIGroup(m_bFocusInMDIArea);
    return pNew;
}

// An iTab of -1 means the active tab. The result is FALSE, with nothing changed, when the tab
// holds no CUIXMDIChildWnd.
BOOL CUIXMainClientAreaWnd::MoveTabToGroup(CUIXTabWnd* pSource, CUIXTabWnd* pTarget, int iTab)
{
    if (pSource == NULL || pTarget == NULL)
        return FALSE;
    if (iTab == -1)
        iTab = pSource->GetActiveTab();
    CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, pSource->GetTabWnd(iTab));
    if (iTab == -1 || pChild == NULL)
        return FALSE;
    // Colours and label are read before RemoveTab, after which the index no longer refers to this
    // document.
    const COLORREF clrBk = pSource->GetTabBkColor(iTab);
    const COLORREF clrText = pSource->GetTabTextColor(iTab);
    const CString strLabel = pChild->GetFrameText();
    pSource->RemoveTab(iTab);
    pChild->SetRelatedTabGroup(pTarget);
    pTarget->AddTab(pChild, strLabel, (UINT)-1, TRUE);
    const int iNew = pTarget->GetTabsNum() - 1;
    pTarget->SetTabBkColor(iNew, clrBk);
    pTarget->SetTabTextColor(iNew, clrText);
    // The document keeps its icon, now from the target's own images.
    UpdateGroupIcon(pTarget, iNew, pChild);

    if (pSource->GetTabsNum() > 0) {
        FitChildrenToGroup(pSource);
    } else {
        // A group that lost its last tab is removed, and the remaining groups are brought up to
        // date before the target is fitted.
        RemoveTabGroup(pSource);
        UpdateTabGroups(TRUE);
        pTarget->RecalcLayout();
    }
    FitChildrenToGroup(pTarget);
    // Must follow SetRelatedTabGroup and AddTab: ActivateChildTab finds the tab through the
    // document's group.
    ActivateChildTab(pChild->GetSafeHwnd());
    if (CUIXMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, GetParent()))
        pFrame->SendMessage(UIXM_ON_MOVETOTABGROUP, (WPARAM)pSource->GetSafeHwnd(), (LPARAM)pTarget->GetSafeHwnd());
    return TRUE;
}

// ---- The boundary between two groups ----

CUIXTabWnd* CUIXMainClientAreaWnd::GroupAfterForDrag(WPARAM wParam) const
{
    CUIXTabWnd* pGroup = reinterpret_cast<CUIXTabWnd*>(wParam);
    if (!m_bTabGroups || m_lstTabGroups.IsEmpty() || pGroup == NULL || m_lstTabGroups.Find(pGroup) == NULL)
        return NULL;
    return GetNextTabGroup(pGroup);
}

LRESULT CUIXMainClientAreaWnd::OnGetDragBounds(WPARAM wParam, LPARAM lParam)
{
    CUIXTabWnd* pNext = GroupAfterForDrag(wParam);
    if (pNext == NULL || lParam == 0)
        return 0;
    CRect rectGroup, rectNext;
    reinterpret_cast<CUIXTabWnd*>(wParam)->GetWindowRect(rectGroup);
    pNext->GetWindowRect(rectNext);
    CRect rectBounds;
    rectBounds.UnionRect(rectGroup, rectNext);
    // Each neighbour keeps at least the minimum size: groups spanning 0 to 800 with a minimum of
    // 50 let the bar travel from 50 to 750.
    if (m_nArrangement == arrangeVertical)
        rectBounds.DeflateRect(m_nMinGroupSize, 0);
    else
        rectBounds.DeflateRect(0, m_nMinGroupSize);
    *reinterpret_cast<RECT*>(lParam) = rectBounds;
    return 1;
}

LRESULT CUIXMainClientAreaWnd::OnDragComplete(WPARAM wParam, LPARAM lParam)
{
    CUIXTabWnd* pNext = GroupAfterForDrag(wParam);
    if (pNext == NULL || lParam == 0)
        return 0;
    CUIXTabWnd* pGroup = reinterpret_cast<CUIXTabWnd*>(wParam);
    // Keeps LayoutTabGroups from rearranging the groups while only one of the two has its new
    // size.
    m_bSplitterMoving = TRUE;
    CRect rect = *reinterpret_cast<const RECT*>(lParam);
    ScreenToClient(rect);
    pGroup->SetWindowPos(NULL, 0, 0, rect.Width(), rect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rectNext = RectInClient(pNext);
    // The near edge of the next group follows the bar and its far edge stays: if 0 to 300 grows to
    // 360, a neighbour at 300 to 800 becomes 360 to 800. The total is unchanged, so a later layout
    // of the same extent keeps the dragged sizes.
    if (m_nArrangement == arrangeVertical)
        rectNext.left = rect.right;
    else
        rectNext.top = rect.bottom;
    pNext->SetWindowPos(NULL, rectNext.left, rectNext.top, rectNext.Width(), rectNext.Height(),
                        SWP_NOZORDER | SWP_NOACTIVATE);
    FitChildrenToGroup(pGroup);
    FitChildrenToGroup(pNext);
    pGroup->RedrawWindow(NULL, NULL, kGroupRedraw);
    pNext->RedrawWindow(NULL, NULL, kGroupRedraw);
    m_bSplitterMoving = FALSE;
    return 1;
}
