// The container node: construction and clean-up, searches over the sub-tree, inserting and removing panes,
// collapsing a node left with one part, docking a pane back at its remembered place, copying a sub-tree to
// another manager, and the node's archive.
#include "UIXBarContainer.h"

#include "UIXBarContainerManager.h"
#include "UIXBaseTabWnd.h"
#include "UIXBaseTabbedBar.h"
#include "UIXDockingControlBar.h"
#include "UIXMiniFrameWnd.h"
#include "UIXSlider.h"

IMPLEMENT_DYNCREATE(CUIXBarContainer, CObject)

// The list itself is one of the library's static objects (UIXStatics.cpp), destroyed at its place in their exit
// order.
CUIXBarContainer::CPendingList::~CPendingList()
{
    // Nodes reach this list from RemoveIfEmpty with their child links already cleared, so deleting
    // one here does not delete a sub-tree that moved elsewhere.
    while (!IsEmpty())
        delete (CUIXBarContainer*)RemoveHead();
}

// A new node has no parent until SetContainer links it. The ids start at -1 and get real values
// when the node is read from an archive.
CUIXBarContainer::CUIXBarContainer(CUIXBarContainerManager* pManager, CUIXDockingControlBar* pLeftBar,
                                   CUIXDockingControlBar* pRightBar, CUIXSlider* pSlider)
    : leftBar(pLeftBar), rightBar(pRightBar), slider(pSlider), leftContainer(NULL), rightContainer(NULL),
      parent(NULL), manager(pManager), percent(50), rememberedHorz(FALSE), refCount(0), rememberedSliderStyle(0),
      rememberedSliderRect(0, 0, 0, 0), leftBarID(-1), rightBarID(-1), sliderID(-1), markedForDeletion(FALSE)
{
}

CUIXBarContainer::~CUIXBarContainer()
{
    CleanUp();
}

void CUIXBarContainer::CleanUp()
{
    // Child nodes are owned, so deleting them takes the whole sub-tree down. Panes are not owned
    // and keep living. A caller that moved a child to another node must have cleared the link here
    // first.
    delete leftContainer;
    leftContainer = NULL;
    delete rightContainer;
    rightContainer = NULL;
    // The default slider is left alone. For the others the member is cleared before the window
    // goes, so the node holds no pointer to a slider that deletes itself with its window.
    if (slider != NULL && !slider->IsDefault()) {
        CUIXSlider* pSlider = slider;
        slider = NULL;
        if (pSlider->GetSafeHwnd() != NULL)
            pSlider->DestroyWindow();
    }
    markedForDeletion = TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Parts and searches

void CUIXBarContainer::SetBar(CUIXDockingControlBar* pBar, BOOL bLeft)
{
    (bLeft ? leftBar : rightBar) = pBar;
}

void CUIXBarContainer::SetContainer(CUIXBarContainer* pContainer, BOOL bLeft)
{
    (bLeft ? leftContainer : rightContainer) = pContainer;
    // Only the new child learns its parent; a child that was in the slot before is neither deleted
    // nor unlinked, so the caller has to take care of it.
    if (pContainer != NULL)
        pContainer->parent = this;
}

// Searches depth first: this node, then the left sub-tree, then the right. The kind decides which
// single member is compared, so a pane that may be on either side needs two searches, as
// RemoveControlBar and InsertContainer do.
CUIXBarContainer* CUIXBarContainer::FindSubContainer(const CObject* pObject, int nKind)
{
    // Without this check a NULL would match the first node with an empty slot.
    if (pObject == NULL)
        return NULL;
    switch (nKind) {
    case BC_FIND_BY_LEFT_BAR:
        if (leftBar == pObject)
            return this;
        break;
    case BC_FIND_BY_RIGHT_BAR:
        if (rightBar == pObject)
            return this;
        break;
    case BC_FIND_BY_SLIDER:
        if (slider == pObject)
            return this;
        break;
    case BC_FIND_BY_CONTAINER:
        if (this == pObject)
            return this;
        break;
    }
    if (leftContainer != NULL) {
        if (CUIXBarContainer* pFound = leftContainer->FindSubContainer(pObject, nKind))
            return pFound;
    }
    return rightContainer != NULL ? rightContainer->FindSubContainer(pObject, nKind) : NULL;
}

// The node itself counts, so a root with two childless nodes below it gives 3.
int CUIXBarContainer::GetNodeCount() const
{
    return 1 + (leftContainer != NULL ? leftContainer->GetNodeCount() : 0) +
           (rightContainer != NULL ? rightContainer->GetNodeCount() : 0);
}

int CUIXBarContainer::GetTotalRefCount() const
{
    return refCount + (leftContainer != NULL ? leftContainer->GetTotalRefCount() : 0) +
           (rightContainer != NULL ? rightContainer->GetTotalRefCount() : 0);
}

void CUIXBarContainer::SetContainerManager(CUIXBarContainerManager* pManager, BOOL bRecursive)
{
    // Without bRecursive the nodes below keep their former manager.
    manager = pManager;
    if (!bRecursive)
        return;
    if (leftContainer != NULL)
        leftContainer->SetContainerManager(pManager, TRUE);
    if (rightContainer != NULL)
        rightContainer->SetContainerManager(pManager, TRUE);
}

// Puts a live pane into the slot whose id came from the archive. The left slot is tried before the
// right and this node before its sub-trees, and the first match ends the search, so an id should
// occur once in a tree.
BOOL CUIXBarContainer::SetUpByID(UINT nID, CUIXDockingControlBar* pBar)
{
    if (leftBarID == (int)nID) {
        leftBar = pBar;
        return TRUE;
    }
    if (rightBarID == (int)nID) {
        rightBar = pBar;
        return TRUE;
    }
    if (leftContainer != NULL && leftContainer->SetUpByID(nID, pBar))
        return TRUE;
    return rightContainer != NULL && rightContainer->SetUpByID(nID, pBar);
}

// Looks up a pane by the tab ids that LoadTabbedBar collected and returns the tabbed bar of that
// side, not the pane itself.
CUIXDockingControlBar* CUIXBarContainer::FindTabbedBar(UINT nID)
{
    if (leftTabIDs.Find(nID) != NULL)
        return leftBar;
    if (rightTabIDs.Find(nID) != NULL)
        return rightBar;
    CUIXDockingControlBar* pFound = leftContainer != NULL ? leftContainer->FindTabbedBar(nID) : NULL;
    if (pFound == NULL && rightContainer != NULL)
        pFound = rightContainer->FindTabbedBar(nID);
    return pFound;
}

CList<UINT, UINT>* CUIXBarContainer::GetTabbedBarIDList(CUIXDockingControlBar* pBar)
{
    if (pBar != NULL && pBar == leftBar)
        return &leftTabIDs;
    if (pBar != NULL && pBar == rightBar)
        return &rightTabIDs;
    return NULL;
}

// Drops the pointers to panes the manager no longer accepts, lowest nodes first. The nodes stay in
// the tree even when this leaves them empty; RemoveEmptyNodes takes care of those.
void CUIXBarContainer::RemoveNonValidBars()
{
    if (leftContainer != NULL)
        leftContainer->RemoveNonValidBars();
    if (rightContainer != NULL)
        rightContainer->RemoveNonValidBars();
    if (manager == NULL)
        return;
    if (leftBar != NULL && !manager->IsValidControlBar(leftBar))
        leftBar = NULL;
    if (rightBar != NULL && !manager->IsValidControlBar(rightBar))
        rightBar = NULL;
}

//////////////////////////////////////////////////////////////////////////////
// Removing

void CUIXBarContainer::RemoveControlBar(CUIXDockingControlBar* pBar)
{
    if (CUIXBarContainer* pNode = FindSubContainer(pBar, BC_FIND_BY_LEFT_BAR))
        pNode->DeleteControlBar(pBar, 0);
    else if (CUIXBarContainer* pNode = FindSubContainer(pBar, BC_FIND_BY_RIGHT_BAR))
        pNode->DeleteControlBar(pBar, 1);
}

void CUIXBarContainer::DeleteControlBar(CUIXDockingControlBar* pBar, int nSide)
{
    // The union is measured before the slot is cleared, so it still includes the leaving pane. The
    // pane's own rectangle is needed further down to compute the stretch.
    CRect rectUnion, rectBar;
    GetWindowRect(rectUnion, FALSE);
    pBar->GetWindowRect(rectBar);
    HDWP hdwp = ::BeginDeferWindowPos(10);
    const BOOL bLeft = nSide == 0;
    if ((bLeft ? leftBar : rightBar) == pBar) {
        (bLeft ? leftBar : rightBar) = NULL;
        CUIXDockingControlBar* pOtherBar = bLeft ? rightBar : leftBar;
        CUIXBarContainer* pOtherContainer = bLeft ? rightContainer : leftContainer;
        // The space goes to the nearest taker: the pane on the other side, else the sub-tree on
        // the other side, else the other part of an ancestor. The pane gets the union in screen
        // coordinates, while the sub-tree is laid out in those of the dock site.
        if (pOtherBar != NULL) {
            pOtherBar->ResizeToRect(rectUnion, FALSE, hdwp);
        } else if (pOtherContainer != NULL && !pOtherContainer->IsEmpty()) {
            CRect rect = rectUnion;
            ScreenToDockSite(rect);
            ResizeContainer(rect, hdwp, FALSE);
        } else if (parent != NULL) {
            CUIXBarContainer* pAncestor = parent;
            // Climbs past ancestors that hold nothing, since only one with content can use the
            // space.
            while (pAncestor != NULL && pAncestor->IsEmpty())
                pAncestor = pAncestor->parent;
            if (pAncestor != NULL && pAncestor->slider != NULL) {
                const BOOL bHorz = pAncestor->IsHorizontal();
                // Twice the pane's extent across the slider, plus the slider and 2: a pane 100
                // high at a slider 4 thick gives 206. The value is negated when the ancestor's
                // left part is the empty one.
                const int d = 2 * (bHorz ? rectBar.Height() : rectBar.Width()) +
                              pAncestor->slider->GetThickness() + 2;
                if (pAncestor->IsLeftPartEmpty(FALSE))
                    pAncestor->StretchContainer(-d, !bHorz, FALSE, TRUE, hdwp);
                else if (pAncestor->IsRightPartEmpty(FALSE))
                    pAncestor->StretchContainer(d, !bHorz, TRUE, TRUE, hdwp);
            }
        }
    }
    if (hdwp != NULL)
        ::EndDeferWindowPos(hdwp);
    if (slider == NULL) {
        leftBar = rightBar = NULL;
        leftContainer = rightContainer = NULL;
    }
}

void CUIXBarContainer::Release()
{
    refCount--;
    // The count is held at 0, so an extra call cannot make it negative and upset GetTotalRefCount.
    // The node may be unlinked in this call, but its memory stays valid until the pending list is
    // emptied.
    if (refCount <= 0) {
        refCount = 0;
        RemoveIfEmpty();
    }
}

// Collapses a node left with at most one part: that part moves into the slot the node had in its
// parent, and the node waits in PendingDeletion. Nodes with two or more parts, with references
// left or already marked stay as they are.
void CUIXBarContainer::RemoveIfEmpty()
{
    const int nParts = (leftBar != NULL) + (rightBar != NULL) + (leftContainer != NULL) + (rightContainer != NULL);
    if (nParts > 1 || refCount > 0 || markedForDeletion || manager == NULL)
        return;
    // The root stays, and so does an empty node right under it (its side keeps its tree). A node under the root
    // left with one part hands that part to the root, as the side held it before the split.
    if ((slider != NULL && slider->IsDefault()) || parent == NULL || (parent == manager->GetRoot() && nParts == 0)) {
        manager->CheckDefaultSlider();
        return;
    }
    CUIXBarContainer* pParent = parent;
    // The slot is noted and emptied before the remaining part moves in, so that the parent never
    // has both this node and its former part on one side.
    const BOOL bLeftSlot = parent->leftContainer == this;
    (bLeftSlot ? parent->leftContainer : parent->rightContainer) = NULL;
    if (leftBar != NULL)
        parent->SetBar(leftBar, bLeftSlot);
    else if (rightBar != NULL)
        parent->SetBar(rightBar, bLeftSlot);
    else if (leftContainer != NULL)
        parent->SetContainer(leftContainer, bLeftSlot);
    else if (rightContainer != NULL)
        parent->SetContainer(rightContainer, bLeftSlot);
    // The part belongs to the parent from here on. The destructor deletes the child nodes it still
    // finds, so a link left here would destroy the moved sub-tree.
    leftBar = rightBar = NULL;
    leftContainer = rightContainer = NULL;
    if (slider != NULL) {
        CUIXSlider* pSlider = slider;
        slider = NULL;
        // The manager forgets the slider before its window goes, because the slider deletes itself
        // with the window.
        manager->RemoveSlider(pSlider);
        if (pSlider->GetSafeHwnd() != NULL)
            pSlider->DestroyWindow();
    }
    markedForDeletion = TRUE;
    // The node is not deleted at once, since callers such as Release and RemoveEmptyNodes may
    // still be running in it. The mark set above keeps a second call from adding it to the list
    // twice.
    PendingDeletion.AddTail(this);
    // A node that left with no part leaves its parent one part short: the parent goes too when nothing waits there.
    if (nParts == 0)
        pParent->RemoveIfEmpty();
}

// Children go first, so a node that loses them is judged by what is left. A child's removal can
// already collapse this node; the mark then makes the call below do nothing. Nodes right under the
// root are not collapsed from here.
void CUIXBarContainer::RemoveEmptyNodes()
{
    if (leftContainer != NULL)
        leftContainer->RemoveEmptyNodes();
    if (rightContainer != NULL)
        rightContainer->RemoveEmptyNodes();
    if (manager == NULL || parent != manager->GetRoot())
        RemoveIfEmpty();
}

//////////////////////////////////////////////////////////////////////////////
// Inserting

BOOL CUIXBarContainer::InsertContainer(CUIXBarContainer* pContainer, BOOL bTargetIsLeft)
{
    // The new node must already hold the target pane, on the side that bTargetIsLeft names. The
    // pane is looked up in this tree and its slot taken by the new node. The result is FALSE when
    // the target is NULL or not in the tree.
    if (pContainer == NULL)
        return FALSE;
    CUIXDockingControlBar* pTarget = bTargetIsLeft ? pContainer->leftBar : pContainer->rightBar;
    CUIXBarContainer* pHolder = FindSubContainer(pTarget, BC_FIND_BY_LEFT_BAR);
    if (pHolder == NULL)
        pHolder = FindSubContainer(pTarget, BC_FIND_BY_RIGHT_BAR);
    return pHolder != NULL && pHolder->ReplaceBarByContainer(pContainer);
}

BOOL CUIXBarContainer::ReplaceBarByContainer(CUIXBarContainer* pContainer)
{
    // Expects that one of this node's panes is also in the new node. If it is not the left one,
    // the right one is taken without a check, so callers must find the right holder first, as
    // InsertContainer does.
    if (leftBar != NULL && (leftBar == pContainer->leftBar || leftBar == pContainer->rightBar)) {
        leftBar = NULL;
        SetContainer(pContainer, TRUE);
    } else {
        rightBar = NULL;
        SetContainer(pContainer, FALSE);
    }
    return TRUE;
}

void CUIXBarContainer::StoreRecentDockSiteInfo(CUIXDockingControlBar* pBar)
{
    CUIXSlider* pSlider = pBar->GetDefaultSlider();
    // A pane docked in the frame whose default slider is in auto-hide mode keeps the place it
    // remembered before; a floating pane stores its place in either case.
    if (pSlider == NULL || pBar->GetParentMiniFrame() != NULL || !pSlider->IsAutoHideMode())
        pBar->GetRecentDockInfo().StoreDockInfo(this);
}

// Docks a pane at its remembered place. The side comes from the pane's own record, which is kept
// apart for docked and floating sites. The call goes down the tree until the slot holds no node,
// then either joins the pane already there as a tab or splits the area between the pane, the
// slider and the other part. It returns the pane, or the tabbed bar that took it.
CUIXDockingControlBar* CUIXBarContainer::AddRecentControlBar(CUIXDockingControlBar* pBar)
{
    CWnd* pDockSite = GetDockSite();
    const BOOL bDocked = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, pDockSite) == NULL;
    CUIXRecentDockInfo& info = pBar->GetRecentDockInfo();
    const BOOL bLeft = info.IsRecentLeftBar(bDocked);

    // The remembered slot lies deeper: the pane goes there.
    CUIXBarContainer* pDeeper = bLeft ? leftContainer : rightContainer;
    if (pDeeper != NULL)
        return pDeeper->AddRecentControlBar(pBar);

    CUIXDockingControlBar* pOccupant = bLeft ? leftBar : rightBar;
    if (pOccupant != NULL && pOccupant != pBar) {
        CUIXDockingControlBar* pTabbed = NULL;
        pBar->AttachToTabWnd(pOccupant, UIX_DOCKMETHOD_UNKNOWN, TRUE, pTabbed);
        if (pTabbed != NULL && pTabbed != pOccupant) {
            // The slot changes only if it still holds the former pane, as attaching may already
            // have updated it. The manager's list must follow, or it would keep the pane that now
            // sits inside the tabbed bar.
            if ((bLeft ? leftBar : rightBar) == pOccupant)
                SetBar(pTabbed, bLeft);
            if (manager != NULL)
                manager->ReplaceControlBarInList(pOccupant, pTabbed);
        }
        return pTabbed;
    }

    // Noted before the pane goes in, because the split and the ancestor's resizing below depend on
    // what the node held before.
    const BOOL bWasEmpty = IsEmpty();
    CRect rectUnion;
    GetWindowRect(rectUnion, FALSE);
    CUIXBarContainer* pAncestor = parent;
    // An empty node has no area of its own, so the nearest ancestor with one provides it. Only if
    // none has any does the remembered docked rectangle count, turned from dock site to screen
    // coordinates.
    while (rectUnion.IsRectEmpty() && pAncestor != NULL) {
        pAncestor->GetWindowRect(rectUnion, FALSE);
        pAncestor = pAncestor->parent;
    }
    CRect rect = info.GetRecentDockedRect(bDocked) != NULL ? *info.GetRecentDockedRect(bDocked) : CRect();
    if (!rectUnion.IsRectEmpty())
        rect = rectUnion;
    else if (pDockSite != NULL)
        pDockSite->ClientToScreen(rect);
    CSize sizeMin;
    pBar->GetMinSize(sizeMin);
    rect.right = std::max(rect.right, rect.left + sizeMin.cx);
    rect.bottom = std::max(rect.bottom, rect.top + sizeMin.cy);

    const BOOL bHorz = IsHorizontal();
    const int nThickness = slider != NULL ? slider->GetThickness() : 0;
    CRect rectPane = rect;
    if (!bWasEmpty && slider != NULL) {
        int nPercent = info.GetRecentDockedPercent(bDocked);
        // A share of 0 or 100 would leave one part without room, so it becomes an even split.
        if (nPercent == 0 || nPercent == 100)
            nPercent = 50;
        const int nLen = bHorz ? rect.Height() : rect.Width();
        // With a length of 400 from 0, a share of 25 and a slider of 4, a left pane ends at 100,
        // the slider at 104 and the rest belongs to the other part. A right pane gets 400 - (300 +
        // 4) = 96 and starts at 304, with the slider from 300. The slider's thickness is thus
        // taken from the right side in both cases.
        if (bLeft) {
            (bHorz ? rectPane.bottom : rectPane.right) = (bHorz ? rect.top : rect.left) + nLen * nPercent / 100;
        } else {
            const int nPaneLen = nLen - ((100 - nPercent) * nLen / 100 + nThickness);
            (bHorz ? rectPane.top : rectPane.left) = (bHorz ? rect.bottom : rect.right) - nPaneLen;
        }
    }

    HDWP hdwp = ::BeginDeferWindowPos(10);
    // The calculation runs in screen coordinates, but the move needs those of the dock site's
    // client area.
    CRect rectClient = rectPane;
    if (pDockSite != NULL)
        pDockSite->ScreenToClient(rectClient);
    hdwp = pBar->MoveBar(rectClient, TRUE, hdwp);
    SetBar(pBar, bLeft);

    // The other part moves beside the pane, beyond the slider.
    CRect rectOther = rect, rectSlider = rect;
    if (bLeft) {
        (bHorz ? rectSlider.top : rectSlider.left) = bHorz ? rectPane.bottom : rectPane.right;
        (bHorz ? rectSlider.bottom : rectSlider.right) = (bHorz ? rectPane.bottom : rectPane.right) + nThickness;
        (bHorz ? rectOther.top : rectOther.left) = bHorz ? rectSlider.bottom : rectSlider.right;
    } else {
        (bHorz ? rectSlider.bottom : rectSlider.right) = bHorz ? rectPane.top : rectPane.left;
        (bHorz ? rectSlider.top : rectSlider.left) = (bHorz ? rectPane.top : rectPane.left) - nThickness;
        (bHorz ? rectOther.bottom : rectOther.right) = bHorz ? rectSlider.top : rectSlider.left;
    }
    if (pDockSite != NULL) {
        pDockSite->ScreenToClient(rectOther);
        pDockSite->ScreenToClient(rectSlider);
    }
    const BOOL bOther = !(bLeft ? IsRightPartEmpty(TRUE) : IsLeftPartEmpty(TRUE));
    if (!bWasEmpty && bOther)
        LayOutPart(!bLeft, rectOther, hdwp, TRUE, -1);
    if (slider != NULL && slider->GetSafeHwnd() != NULL) {
        // The slider shows only between two filled parts; with the other part empty there is
        // nothing to divide.
        if (bOther) {
            hdwp = slider->MoveBar(rectSlider, TRUE, hdwp);
            slider->ShowWindow(SW_SHOWNOACTIVATE);
        } else {
            slider->ShowWindow(SW_HIDE);
        }
    }

    // The node had no area before, so the room has to come from the other part of an ancestor. Its
    // slider moves to the edge of this node and the other part is resized by the pane plus the
    // slider: 100 and 4 give 104, negated when the pane lies in the ancestor's right part.
    if (bWasEmpty) {
        CUIXBarContainer* pChild = this;
        CUIXBarContainer* pUp = parent;
        while (pUp != NULL && pUp->IsEmpty()) {
            pChild = pUp;
            pUp = pUp->parent;
        }
        if (pUp != NULL && pUp->slider != NULL && pUp->slider->GetSafeHwnd() != NULL &&
            (pUp->leftContainer == pChild || pUp->rightContainer == pChild)) {
            const BOOL bUpHorz = pUp->IsHorizontal();
            const int t = pUp->slider->GetThickness();
            CRect rectNode;
            GetWindowRect(rectNode, TRUE);
            CRect rectUpSlider;
            pUp->slider->GetWindowRect(rectUpSlider);
            const int nPaneLen = bUpHorz ? rectPane.Height() : rectPane.Width();
            if (pUp->leftContainer == pChild) {
                const int nAt = bUpHorz ? rectNode.bottom : rectNode.right;
                rectUpSlider.OffsetRect(bUpHorz ? 0 : nAt - rectUpSlider.left, bUpHorz ? nAt - rectUpSlider.top : 0);
                pUp->ResizePartOfContainer(nPaneLen + t, FALSE, hdwp);
            } else {
                const int nAt = (bUpHorz ? rectNode.top : rectNode.left) - t;
                rectUpSlider.OffsetRect(bUpHorz ? 0 : nAt - rectUpSlider.left, bUpHorz ? nAt - rectUpSlider.top : 0);
                pUp->ResizePartOfContainer(-(nPaneLen + t), TRUE, hdwp);
            }
            if (CWnd* pParent = pUp->slider->GetParent())
                pParent->ScreenToClient(rectUpSlider);
            hdwp = pUp->slider->MoveBar(rectUpSlider, FALSE, hdwp);
        }
    }
    if (hdwp != NULL)
        ::EndDeferWindowPos(hdwp);
    return pBar;
}

//////////////////////////////////////////////////////////////////////////////
// Copying a sub-tree

CUIXBarContainer* CUIXBarContainer::Copy(CUIXBarContainer* pParentContainer)
{
    // Moves rather than duplicates: visible panes and sliders go to the new nodes and their slots
    // here become empty, while hidden ones stay. The child nodes themselves are made anew, so the
    // old tree remains as a skeleton that still knows where its hidden panes belong.
    CUIXBarContainer* pCopy = manager != NULL ? manager->CreateNode() : new CUIXBarContainer(NULL);
    pCopy->manager = manager;
    pCopy->parent = pParentContainer;
    pCopy->percent = percent;
    for (BOOL bLeft : {TRUE, FALSE}) {
        CUIXDockingControlBar*& pBar = bLeft ? leftBar : rightBar;
        if (pBar != NULL && (pBar->GetStyle() & WS_VISIBLE) != 0) {
            pCopy->SetBar(pBar, bLeft);
            pBar = NULL;
        }
        CUIXBarContainer* pContainer = bLeft ? leftContainer : rightContainer;
        if (pContainer != NULL)
            pCopy->SetContainer(pContainer->Copy(pCopy), bLeft);
    }
    if (slider != NULL && (slider->GetStyle() & WS_VISIBLE) != 0) {
        // The original keeps the slider's style, direction and place, as it gives the slider
        // itself away. The rectangle is stored in the client coordinates of the slider's parent.
        rememberedSliderStyle = slider->GetSliderStyle();
        slider->GetWindowRect(rememberedSliderRect);
        if (CWnd* pParent = slider->GetParent())
            pParent->ScreenToClient(rememberedSliderRect);
        rememberedHorz = slider->IsHorizontal();
        pCopy->slider = slider;
        slider = NULL;
    }
    return pCopy;
}

//////////////////////////////////////////////////////////////////////////////
// Archive

void CUIXBarContainer::SerializeTabbedBar(CArchive& ar, CUIXBaseTabbedBar* pTabbedBar)
{
    CUIXBaseTabWnd* pTabWnd = pTabbedBar->GetTabWnd();
    const int nTabs = pTabWnd != NULL ? pTabWnd->GetTabsNum() : 0;
    // The -1 stands where a plain pane has its id and tells the reader that a tabbed bar follows.
    // Two tabs with ids 101 and 102 are written as -1, 2, 101, 102, then the bar object, its style
    // and the tab window's record. LoadTabbedBar reads them in this order, so both must change
    // together.
    ar << (int)-1;
    ar << nTabs;
    for (int i = 0; i < nTabs; i++) {
        CWnd* pTab = pTabWnd->GetTabWnd(i);
        ar << (int)(pTab != NULL ? pTab->GetDlgCtrlID() : -1);
    }
    ar << (CObject*)pTabbedBar;
    ar << (DWORD)pTabbedBar->GetStyle();
    pTabbedBar->SerializeTabWnd(ar);
}

void CUIXBarContainer::SerializeSide(CArchive& ar, BOOL bLeft)
{
    CUIXDockingControlBar* pBar = bLeft ? leftBar : rightBar;
    if (pBar == NULL) {
        // A 0 in the id's place means that the side has no pane.
        ar << (int)0;
        return;
    }
    // A bar with an id of its own is stored as that id alone; SetUpByID later puts the live bar
    // into the slot.
    const int nID = pBar->GetDlgCtrlID();
    CUIXBaseTabbedBar* pTabbedBar = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pBar);
    if (nID != -1 || pTabbedBar == NULL) {
        ar << nID;
        return;
    }
    // A tabbed bar without tabs has nothing a reader could re-create: it is stored as no bar.
    CUIXBaseTabWnd* pTabWnd = pTabbedBar->GetTabWnd();
    if (pTabWnd == NULL || pTabWnd->GetTabsNum() == 0) {
        ar << (int)0;
        return;
    }
    SerializeTabbedBar(ar, pTabbedBar);
}

namespace {

void DestroyTabbedBar(CUIXBaseTabbedBar* pTabbedBar)
{
    // The flag is read first, because a bar that deletes itself is gone once its window is
    // destroyed.
    const BOOL bDeletesItself = pTabbedBar->m_bDeleteSelf;
    pTabbedBar->DestroyWindow();
    if (!bDeletesItself)
        delete pTabbedBar;
}

} // namespace

void CUIXBarContainer::DestroyLoadedTabbedBars()
{
    // Only a tabbed bar is stored without an id: any other bar of the tree is the frame's own.
    for (BOOL bLeft : {TRUE, FALSE}) {
        CUIXDockingControlBar*& pBar = bLeft ? leftBar : rightBar;
        // Meant for a tree read from an archive. The constructor also sets both ids to -1, so on a
        // node built in code this test would match its ordinary panes too.
        if ((bLeft ? leftBarID : rightBarID) == -1 && pBar != NULL) {
            if (CUIXBaseTabbedBar* pTabbedBar = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pBar))
                DestroyTabbedBar(pTabbedBar);
            pBar = NULL;
        }
    }
    for (CUIXBarContainer* pContainer : {leftContainer, rightContainer}) {
        if (pContainer != NULL)
            pContainer->DestroyLoadedTabbedBars();
    }
}

void CUIXBarContainer::LoadTabbedBar(CArchive& ar, BOOL bLeft)
{
    // The ids are kept so that FindTabbedBar can later name the group a pane belongs to. The
    // leading -1 was already consumed by Serialize.
    CList<UINT, UINT>& lstIDs = bLeft ? leftTabIDs : rightTabIDs;
    int nTabs = 0;
    ar >> nTabs;
    for (int i = 0; i < nTabs; i++) {
        int nID = 0;
        ar >> nID;
        lstIDs.AddTail((UINT)nID);
    }
    CObject* pObject = NULL;
    ar >> pObject;
    DWORD dwStyle = 0;
    ar >> dwStyle;
    CUIXBaseTabbedBar* pTabbedBar = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pObject);
    CWnd* pDockSite = GetDockSite();
    CRect rect = pTabbedBar != NULL ? pTabbedBar->GetRecentDockedRect() : CRect();
    // Both rectangles come from the bar object just read and must be fetched before Create changes
    // them.
    const CRect rectRecentFloat = pTabbedBar != NULL ? pTabbedBar->GetRecentFloatingRect() : CRect();
    if (pTabbedBar == NULL || pDockSite == NULL ||
        !pTabbedBar->Create(_T(""), pDockSite, rect, TRUE, (UINT)-1, dwStyle, pTabbedBar->GetControlBarStyle(),
                            UIX_DEFAULT_PANE_STYLE, NULL)) {
        // The tab window's record follows and only the bar could read it: the rest of the archive would be read
        // out of step.
        lstIDs.RemoveAll();
        delete pObject;
        AfxThrowArchiveException(CArchiveException::generic);
    }
    // Creating the window takes the docked rectangle as the place the bar floats at: the group floats where the
    // archive says it last floated, not at the size it happens to be docked with now.
    pTabbedBar->SetRecentFloatingRect(rectRecentFloat);
    // The bar is not yet in the tree, so DestroyLoadedTabbedBars could not find it; it has to be
    // destroyed here before the exception goes on.
    try {
        pTabbedBar->SerializeTabWnd(ar);
    } catch (...) {
        lstIDs.RemoveAll();
        DestroyTabbedBar(pTabbedBar);
        throw;
    }
    SetBar(pTabbedBar, bLeft);
}

// Writes the left side, the right side, the slider and then the two sub-trees, and reads them in
// the same order. The format has no marks to find its way back, so a changed order or a skipped
// record would shift everything after it.
void CUIXBarContainer::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        SerializeSide(ar, TRUE);
        SerializeSide(ar, FALSE);
        if (slider == NULL) {
            // A slider id of 0 means no slider, and no slider record follows.
            ar << (int)0;
        } else {
            ar << (int)slider->GetSliderID();
            slider->Serialize(ar);
        }
        for (CUIXBarContainer* pContainer : {leftContainer, rightContainer}) {
            // A 1 or 0 tells the reader whether a sub-tree follows; the recursion writes it whole
            // before the flag of the other side.
            ar << (int)(pContainer != NULL);
            if (pContainer != NULL)
                pContainer->Serialize(ar);
        }
        return;
    }

    ar >> leftBarID;
    if (leftBarID == -1)
        LoadTabbedBar(ar, TRUE);
    ar >> rightBarID;
    if (rightBarID == -1)
        LoadTabbedBar(ar, FALSE);
    ar >> sliderID;
    if (sliderID != 0 && manager != NULL) {
        // Made through the runtime class held in SliderClass, so the application can have its own
        // slider type created here.
        CUIXSlider* pSlider = DYNAMIC_DOWNCAST(CUIXSlider, CUIXSlider::SliderClass->CreateObject());
        pSlider->Init(FALSE, manager->GetDockSite());
        try {
            pSlider->Serialize(ar);
        } catch (...) {
            if (pSlider->GetSafeHwnd() != NULL)
                pSlider->DestroyWindow(); // a slider deletes itself with its window
            else
                delete pSlider;
            throw;
        }
        // The slider enters the node and the manager only after its record was read, so a failed
        // read leaves no pointer to a destroyed slider.
        slider = pSlider;
        manager->AddSlider(pSlider);
    }
    for (BOOL bLeft : {TRUE, FALSE}) {
        int nHas = 0;
        ar >> nHas;
        if (!nHas)
            continue;
        CUIXBarContainer* pContainer = manager != NULL ? manager->CreateNode() : new CUIXBarContainer(NULL);
        // Linked before it is read: if the sub-tree throws, the new node already belongs to this
        // one and goes when this node is deleted.
        SetContainer(pContainer, bLeft);
        pContainer->Serialize(ar);
    }
}
