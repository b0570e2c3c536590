// The container manager: its lists, docking panes next to others, back into remembered places, removing and
// replacing them, the sliders' drag limits and moves, and lookups over the panes.
#include "UIXBarContainerManager.h"

#include "UIXBarContainer.h"
#include "UIXBaseTabWnd.h"
#include "UIXBaseTabbedBar.h"
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXGlobalUtils.h"
#include "UIXMiniFrameWnd.h"
#include "UIXMultiMiniFrameWnd.h"
#include "UIXSlider.h"
#include "UIXSmartDockingManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CUIXBarContainerManager, CObject)

int CUIXBarContainerManager::NextSliderID = 1;
// Least gap in pixels that GetMinMaxOffset keeps between a dragged default slider and the far edge
// of the client area; the dock manager's minimum client length takes its place once it is larger.
int CUIXBarContainerManager::DockAreaMargin = 4;

// IMPLEMENT_DYNCREATE needs a constructor without arguments, so the object starts with no tree and
// no dock site, and Create has to follow. Until then root is NULL, which is why so many methods
// test it first.
CUIXBarContainerManager::CUIXBarContainerManager()
    : root(NULL), nodeClass(NULL), defaultSlider(NULL), ownsRoot(TRUE), dockSite(NULL)
{
}

CUIXBarContainerManager::~CUIXBarContainerManager()
{
    // The tree went over to another manager in AddContainerManagerNextTo, and its sliders now name
    // that manager. Deleting the tree or unlinking the sliders here would pull both from under
    // their new owner.
    if (!ownsRoot)
        return;
    // Sliders are windows that may outlive the manager, so they are only unlinked here. A slider
    // left with the old pointer would call into a deleted manager when its own window goes.
    for (POSITION pos = sliders.GetHeadPosition(); pos != NULL;)
        ((CUIXSlider*)sliders.GetNext(pos))->SetContainerManager(NULL);
    delete root;
    root = NULL;
}

BOOL CUIXBarContainerManager::Create(CWnd* pDockSite, CUIXSlider* pDefaultSlider, CRuntimeClass* pContainerRTC)
{
    dockSite = pDockSite;
    defaultSlider = pDefaultSlider;
    // Set before CreateNode runs, because CreateNode reads it to choose the class of the root
    // node.
    nodeClass = pContainerRTC;
    root = CreateNode();
    return TRUE;
}

// Makes a node of the class given to Create. With no class, or one that does not derive from
// CUIXBarContainer, it falls back to a plain CUIXBarContainer, so callers can use the result
// without a NULL test.
CUIXBarContainer* CUIXBarContainerManager::CreateNode()
{
    CUIXBarContainer* pNode =
        nodeClass != NULL ? DYNAMIC_DOWNCAST(CUIXBarContainer, nodeClass->CreateObject()) : NULL;
    if (pNode == NULL)
        pNode = new CUIXBarContainer(this);
    // A node made by CreateObject went through a constructor without arguments and knows no
    // manager yet, so the link is set here for both ways of making one.
    pNode->SetContainerManager(this, FALSE);
    return pNode;
}

// GetSafeHwnd accepts a NULL pointer, so the answer is FALSE, not a crash, before Create and while
// the dock site has no window.
BOOL CUIXBarContainerManager::IsRTLDockSite() const
{
    return dockSite->GetSafeHwnd() != NULL && (dockSite->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
}

// TRUE when the panes sit in anything but a floating mini frame. RemoveControlBar saves a pane's
// neighbours under this flag and AddControlBarToRecentContainer reads them back under it, so both
// must ask the same question.
BOOL CUIXBarContainerManager::IsDockSiteRecord() const
{
    return DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, dockSite) == NULL;
}

//////////////////////////////////////////////////////////////////////////////
// Sliders

CUIXSlider* CUIXBarContainerManager::CreateSlider(CRect rectSlider, DWORD dwSliderStyle, int nSliderID)
{
    CUIXSlider* pSlider = DYNAMIC_DOWNCAST(CUIXSlider, CUIXSlider::SliderClass->CreateObject());
    if (pSlider == NULL)
        return NULL;
    pSlider->Init(FALSE, dockSite);
    // An ID of -1 asks for the next free number. A given ID moves the counter past itself: with
    // NextSliderID at 5, asking for 12 leaves it at 13, so later sliders do not repeat 12.
    if (nSliderID == -1)
        nSliderID = NextSliderID++;
    else if (nSliderID >= NextSliderID)
        NextSliderID = nSliderID + 1;
    // A requested ID may already belong to a listed slider. The newcomer then takes a fresh number
    // from the counter, so callers must not count on getting the ID they asked for.
    for (POSITION pos = sliders.GetHeadPosition(); pos != NULL;) {
        if (((CUIXSlider*)sliders.GetNext(pos))->GetSliderID() == nSliderID)
            nSliderID = NextSliderID++;
    }
    // The slider is not listed until its window exists, so a failure here can delete it without
    // leaving a pointer in the list. Callers have to handle the NULL.
    if (!pSlider->CreateEx(0, dwSliderStyle, rectSlider, dockSite, (UINT)nSliderID, NULL)) {
        delete pSlider;
        return NULL;
    }
    pSlider->ShowWindow(SW_SHOWNOACTIVATE);
    AddSlider(pSlider);
    return pSlider;
}

// The slider is linked to this manager even when it is already listed, and it is not added a
// second time. That lets AddContainerManagerNextTo pass arriving sliders without checking them
// first.
void CUIXBarContainerManager::AddSlider(CUIXSlider* pSlider)
{
    pSlider->SetContainerManager(this);
    if (sliders.Find(pSlider) == NULL)
        sliders.AddTail(pSlider);
}

void CUIXBarContainerManager::RemoveSlider(CUIXSlider* pSlider)
{
    // The node that held the slider may name another manager than the one that lists it (a node left in a floating
    // frame's tree whose slider went over to the dock site's). The slider leaves the list of the manager it belongs
    // to as well: unlinked from it here, it would not take itself off that list when its window goes, and the list
    // would keep it once deleted.
    CUIXBarContainerManager* pOwner = pSlider->GetContainerManager();
    // This goes one level deep at most: in the owner's own call GetContainerManager returns that
    // same manager, so the test fails there and the slider is simply unlisted and unlinked.
    if (pOwner != NULL && pOwner != this)
        pOwner->RemoveSlider(pSlider);
    if (POSITION pos = sliders.Find(pSlider))
        sliders.RemoveAt(pos);
    pSlider->SetContainerManager(NULL);
    // The node stays in the tree but has to drop its pointer, or it would go on naming a slider
    // that may soon be deleted. The root test covers a manager whose tree was not created.
    if (root != NULL) {
        if (CUIXBarContainer* pNode = root->FindSubContainer(pSlider, CUIXBarContainer::BC_FIND_BY_SLIDER))
            pNode->SetSlider(NULL);
    }
}

// Cuts rectTarget into the new part, a slider strip and what is left of the target, all in one
// coordinate system. Example for CBRS_ALIGN_RIGHT with a target from 0 to 400, a new part 150 wide
// and a thickness of 4: the new part gets 250 to 400, the slider 246 to 250 and the target keeps 0
// to 246.
void CUIXBarContainerManager::CalcRects(CRect& rectTarget, CRect& rectNewPart, CRect& rectSlider,
                                        DWORD& dwSliderStyle, DWORD dwAlignment, CSize /*sizeMinTarget*/,
                                        CSize sizeMinNewPart)
{
    // The minimum is applied before the cut to half of the target, so the half wins. A pane with a
    // minimum width of 120 docked at the side of a target 200 wide gets min(100, 120) = 100. The
    // target's own minimum plays no part.
    rectNewPart.right = std::max(rectNewPart.right, rectNewPart.left + sizeMinNewPart.cx);
    rectNewPart.bottom = std::max(rectNewPart.bottom, rectNewPart.top + sizeMinNewPart.cy);
    const int s = CUIXSlider::DefaultThickness;
    int nLength = 0;
    if (dwAlignment & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) {
        // Along the shared edge the new part and the slider take the target's full extent; only
        // the depth, nLength, comes from the new part's own size.
        rectNewPart.left = rectSlider.left = rectTarget.left;
        rectNewPart.right = rectSlider.right = rectTarget.right;
        nLength = std::min(rectTarget.Height() / 2, rectNewPart.Height());
        dwSliderStyle = CUIXSlider::SS_HORZ;
    } else {
        rectNewPart.top = rectSlider.top = rectTarget.top;
        rectNewPart.bottom = rectSlider.bottom = rectTarget.bottom;
        nLength = std::min(rectTarget.Width() / 2, rectNewPart.Width());
        dwSliderStyle = CUIXSlider::SS_VERT;
    }
    switch (dwAlignment & CBRS_ALIGN_ANY) {
    case CBRS_ALIGN_RIGHT:
        rectNewPart.right = rectTarget.right;
        rectNewPart.left = rectNewPart.right - nLength;
        rectTarget.right = rectNewPart.left - s;
        rectSlider.left = rectTarget.right;
        rectSlider.right = rectNewPart.left;
        break;
    case CBRS_ALIGN_LEFT:
        rectNewPart.left = rectTarget.left;
        rectNewPart.right = rectNewPart.left + nLength;
        rectTarget.left = rectNewPart.right + s;
        rectSlider.left = rectNewPart.right;
        rectSlider.right = rectTarget.left;
        break;
    case CBRS_ALIGN_TOP:
        rectNewPart.top = rectTarget.top;
        rectNewPart.bottom = rectNewPart.top + nLength;
        rectTarget.top = rectNewPart.bottom + s;
        rectSlider.top = rectNewPart.bottom;
        rectSlider.bottom = rectTarget.top;
        break;
    case CBRS_ALIGN_BOTTOM:
        rectNewPart.bottom = rectTarget.bottom;
        rectNewPart.top = rectNewPart.bottom - nLength;
        rectTarget.bottom = rectNewPart.top - s;
        rectSlider.top = rectTarget.bottom;
        rectSlider.bottom = rectNewPart.top;
        break;
    }
}

//////////////////////////////////////////////////////////////////////////////
// Docking panes

void CUIXBarContainerManager::AddControlBar(CUIXDockingControlBar* pBar)
{
    if (root == NULL)
        return;
    root->SetBar(pBar, TRUE);
    bars.AddTail(pBar);
}

// Changes the list alone. The tree learns nothing of the pane, so FindContainer will not find it
// until a node is given it separately, and a pane passed twice is listed twice.
void CUIXBarContainerManager::AddControlBarToList(CUIXDockingControlBar* pBar)
{
    bars.AddTail(pBar);
}

// The rectangle and the dock method are ignored: DockBarNextTo takes the new pane's size from its
// present window. The target must be in the list, since its position there decides where the new
// pane goes.
BOOL CUIXBarContainerManager::InsertControlBar(CUIXDockingControlBar* pBar, CUIXDockingControlBar* pTarget,
                                               DWORD dwAlignment, LPCRECT /*lpRect*/, int /*nDockMethod*/)
{
    if (pTarget == NULL)
        return FALSE;
    POSITION posTarget = bars.Find(pTarget);
    if (posTarget == NULL)
        return FALSE;
    return DockBarNextTo(pTarget, pBar, posTarget, dwAlignment);
}

BOOL CUIXBarContainerManager::DockBarNextTo(CUIXDockingControlBar* pTarget, CUIXDockingControlBar* pBar,
                                            POSITION posTarget, DWORD dwAlignment)
{
    if (root == NULL)
        return FALSE;
    dwAlignment &= CBRS_ALIGN_ANY;
    POSITION posNew = NULL;
    // The list follows the docking order, so a pane docked right or below comes after its target
    // and one docked left or above comes before it. No side, or two sides at once, is refused here
    // before any window has moved.
    if (dwAlignment == CBRS_ALIGN_BOTTOM || dwAlignment == CBRS_ALIGN_RIGHT)
        posNew = bars.InsertAfter(posTarget, pBar);
    else if (dwAlignment == CBRS_ALIGN_LEFT || dwAlignment == CBRS_ALIGN_TOP)
        posNew = bars.InsertBefore(posTarget, pBar);
    else
        return FALSE;

    CRect rectTarget, rectNew, rectSlider;
    pTarget->GetWindowRect(rectTarget);
    pBar->GetWindowRect(rectNew);
    // CalcRects and SetBarWindowPos work in the dock site's client coordinates, while
    // GetWindowRect answers in screen coordinates.
    dockSite->ScreenToClient(rectTarget);
    dockSite->ScreenToClient(rectNew);
    CSize sizeMin;
    pBar->GetMinSize(sizeMin);
    CSize sizeMinTarget;
    pTarget->GetMinSize(sizeMinTarget);

    // In a right-to-left dock site a left side is laid out as a right one and the other way round.
    DWORD dwGeometry = dwAlignment;
    // Only the geometry is mirrored. The list order above keeps the side that was asked for, so
    // dwAlignment itself must stay as it is.
    if (IsRTLDockSite() && (dwAlignment & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)))
        dwGeometry = dwAlignment == CBRS_ALIGN_LEFT ? CBRS_ALIGN_RIGHT : CBRS_ALIGN_LEFT;
    rectSlider = rectTarget;
    DWORD dwSliderStyle = 0;
    CalcRects(rectTarget, rectNew, rectSlider, dwSliderStyle, dwGeometry, sizeMinTarget, sizeMin);
    // A node's left place holds the upper pane when the slider is horizontal and the left one when
    // it is vertical. The choice follows the mirrored geometry, so the tree agrees with the
    // rectangles just computed.
    const BOOL bNewIsLeft = dwGeometry == CBRS_ALIGN_TOP || dwGeometry == CBRS_ALIGN_LEFT;

    pTarget->SetBarWindowPos(NULL, rectTarget.left, rectTarget.top, rectTarget.Width(), rectTarget.Height(),
                             SWP_NOZORDER | SWP_NOACTIVATE);
    pBar->SetBarWindowPos(NULL, rectNew.left, rectNew.top, rectNew.Width(), rectNew.Height(),
                          SWP_NOZORDER | SWP_NOACTIVATE);

    CUIXSlider* pSlider = CreateSlider(rectSlider, dwSliderStyle, -1);
    if (pSlider == NULL) {
        // The pane would stay listed outside the tree.
        bars.RemoveAt(posNew);
        return FALSE;
    }
    CUIXBarContainer* pNode = CreateNode();
    pNode->SetBar(bNewIsLeft ? pBar : pTarget, TRUE);
    pNode->SetBar(bNewIsLeft ? pTarget : pBar, FALSE);
    pNode->SetSlider(pSlider);
    // The flag tells which place of the new node holds the target: TRUE for the left one.
    // DockContainerNextTo passes it with the same meaning.
    return root->InsertContainer(pNode, !bNewIsLeft);
}

// Places a whole subtree beside one pane. Its windows must already be children of the dock site,
// because they are positioned in its client coordinates, and the list of panes is left to the
// caller, AddContainerManagerNextTo.
BOOL CUIXBarContainerManager::DockContainerNextTo(CUIXDockingControlBar* pTarget, CUIXBarContainer* pContainer,
                                                  DWORD dwAlignment)
{
    if (root == NULL || pTarget == NULL || pContainer == NULL)
        return FALSE;
    dwAlignment &= CBRS_ALIGN_ANY;
    CRect rectTarget, rectNew, rectSlider;
    pTarget->GetWindowRect(rectTarget);
    pContainer->GetWindowRect(rectNew, FALSE);
    dockSite->ScreenToClient(rectTarget);
    dockSite->ScreenToClient(rectNew);
    CSize sizeMin, sizeMinTarget;
    pContainer->GetMinSize(sizeMin);
    pTarget->GetMinSize(sizeMinTarget);
    rectSlider = rectTarget;
    DWORD dwSliderStyle = 0;
    CalcRects(rectTarget, rectNew, rectSlider, dwSliderStyle, dwAlignment, sizeMinTarget, sizeMin);
    pTarget->MoveBar(rectTarget, TRUE, NULL);
    // The arriving panes and sliders were shown where their floating frame stood when they joined the dock site,
    // painting only what of them lay inside it then: moved with a redraw, each paints itself whole where it lands,
    // its contents too (a list showed what the screen held past the dock site's edge).
    HDWP hdwpNone = NULL;
    pContainer->ResizeContainer(rectNew, hdwpNone, TRUE);
    pContainer->Move(rectNew.left, rectNew.top);

    CUIXSlider* pSlider = CreateSlider(rectSlider, dwSliderStyle, -1);
    if (pSlider == NULL)
        return FALSE;
    CUIXBarContainer* pNode = CreateNode();
    pNode->SetSlider(pSlider);
    // What arrives below or to the right of the target takes the node's right place, which leaves
    // the left one to the target; for top and left it is the other way round.
    BOOL bTargetLeft = dwAlignment == CBRS_ALIGN_BOTTOM || dwAlignment == CBRS_ALIGN_RIGHT;
    if (IsRTLDockSite() && (dwAlignment & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)))
        bTargetLeft = dwAlignment == CBRS_ALIGN_LEFT;
    pNode->SetBar(pTarget, bTargetLeft);
    pNode->SetContainer(pContainer, !bTargetLeft);
    // The slider is raised above the panes without being moved, sized or activated, so
    // neighbouring panes do not cover it.
    pSlider->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return root->InsertContainer(pNode, bTargetLeft);
}

// Brings the whole tree of pManager in beside pTarget. With bCopy the nodes are copied and
// pManager keeps its own tree with the panes that are hidden; without it the root itself moves
// over and pManager gives up owning it.
BOOL CUIXBarContainerManager::AddContainerManagerNextTo(CUIXDockingControlBar* pTarget, DWORD dwAlignment,
                                                        CUIXBarContainerManager* pManager, BOOL bCopy)
{
    if (root == NULL || pManager == NULL || pManager->root == NULL)
        return FALSE;
    // These copies are taken first because RemoveVisibleBarsAndSliders empties much of pManager's
    // own lists below, while the windows still have to be reparented, listed and, on failure,
    // handed back.
    CObList lstBars, lstSliders;
    pManager->GetControlBars(&lstBars, &lstSliders);
    BOOL bLeft = FALSE;
    POSITION posTarget = bars.Find(pTarget);
    if (FindContainer(pTarget, bLeft) == NULL || posTarget == NULL)
        return FALSE;

    CUIXBarContainer* pArriving = NULL;
    if (bCopy) {
        pArriving = pManager->root->Copy(root);
        pArriving->SetContainerManager(this, TRUE);
        pManager->RemoveVisibleBarsAndSliders();
    } else {
        pArriving = pManager->root;
    }
    CWnd* pOldParent = pManager->dockSite;
    // The windows change parent before docking, since DockContainerNextTo lays them out in this
    // dock site's client coordinates.
    CUIXGlobalUtils::ReparentBars(lstBars, dockSite, TRUE);
    CUIXGlobalUtils::ReparentBars(lstSliders, dockSite, TRUE);

    if (!DockContainerNextTo(pTarget, pArriving, dwAlignment)) {
        // The list of panes has not been changed yet at this point, so handing the windows back to
        // their old parent is all that is undone here.
        CUIXGlobalUtils::ReparentBars(lstBars, pOldParent, TRUE);
        CUIXGlobalUtils::ReparentBars(lstSliders, pOldParent, TRUE);
        return FALSE;
    }
    dwAlignment &= CBRS_ALIGN_ANY;
    // The two loops run in opposite directions to keep the arriving order. With panes A, B and
    // target T, inserting before T from the head gives A, B, T; inserting after T from the tail
    // puts B first and then A, which gives T, A, B.
    if (dwAlignment == CBRS_ALIGN_TOP || dwAlignment == CBRS_ALIGN_LEFT) {
        for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;)
            bars.InsertBefore(posTarget, lstBars.GetNext(pos));
    } else {
        for (POSITION pos = lstBars.GetTailPosition(); pos != NULL;)
            bars.InsertAfter(posTarget, lstBars.GetPrev(pos));
    }
    for (POSITION pos = lstSliders.GetHeadPosition(); pos != NULL;)
        AddSlider((CUIXSlider*)lstSliders.GetNext(pos));
    if (!bCopy) {
        // pManager still points at the tree that now hangs in this one. Clearing the flag keeps
        // its destructor from deleting nodes that are in use here.
        pManager->ownsRoot = FALSE;
        pArriving->SetContainerManager(this, TRUE);
    }
    for (POSITION pos = bars.GetHeadPosition(); pos != NULL;) {
        CUIXDockingControlBar* pBar = (CUIXDockingControlBar*)bars.GetNext(pos);
        pBar->RecalcCaptionHeight(TRUE);
        pBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    root->CheckVisibility();
    root->StoreProportions();
    return TRUE;
}

// Takes over all of pManager's content, which is possible only while this tree is empty.
// defaultSlider must be set: its alignment is read for each arriving pane, and GetCurrentAlignment
// is called on it without a test.
BOOL CUIXBarContainerManager::AddContainerManager(CUIXBarContainerManager* pManager, BOOL bOuterEdge)
{
    CUIXDockManager* pDockManager = CUIXGlobalUtils::FindDockManager(dockSite);
    if (root == NULL || pManager == NULL || pManager->root == NULL || !root->IsEmpty() || pDockManager == NULL)
        return FALSE;
    // The lists are replaced, not merged. That fits the empty root required above, and
    // GetControlBars only appends, so old entries would otherwise stay in front.
    bars.RemoveAll();
    sliders.RemoveAll();
    pManager->GetControlBars(&bars, &sliders);
    CObList lstBars, lstSliders;
    lstBars.AddTail(&bars);
    lstSliders.AddTail(&sliders);
    pManager->RemoveVisibleBarsAndSliders();
    CUIXBarContainer* pCopy = pManager->root->Copy(root);
    root->SetContainer(pCopy, TRUE);
    pCopy->SetContainerManager(this, TRUE);
    CUIXGlobalUtils::ReparentBars(lstBars, dockSite, TRUE);
    CUIXGlobalUtils::ReparentBars(lstSliders, dockSite, TRUE);
    // These sliders came in with the copied list and not through AddSlider, so their link to the
    // manager is set here. Without it they would go on reporting to the manager they left.
    for (POSITION pos = sliders.GetHeadPosition(); pos != NULL;)
        ((CUIXSlider*)sliders.GetNext(pos))->SetContainerManager(this);
    for (POSITION pos = bars.GetHeadPosition(); pos != NULL;) {
        CUIXDockingControlBar* pBar = (CUIXDockingControlBar*)bars.GetNext(pos);
        // The arriving panes now belong to this manager's row, so they take its default slider and
        // its side before the dock manager is told of them.
        pBar->defaultSlider = defaultSlider->GetSafeHwnd();
        pBar->SetCurrentAlignment(defaultSlider->GetCurrentAlignment());
        pDockManager->AddControlBar(pBar, !bOuterEdge, FALSE, bOuterEdge);
        pBar->RecalcCaptionHeight(TRUE);
    }
    root->CheckVisibility();
    root->StoreProportions();
    return TRUE;
}

BOOL CUIXBarContainerManager::AddContainerManagerToTabWnd(CUIXDockingControlBar* pTarget,
                                                          CUIXBarContainerManager* pManager)
{
    BOOL bLeft = FALSE;
    if (pManager == NULL || FindContainer(pTarget, bLeft) == NULL || bars.Find(pTarget) == NULL)
        return FALSE;
    CObList lstBars;
    pManager->GetControlBars(&lstBars, NULL);
    CUIXDockingControlBar* pTabbed = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pTarget);
    // The walk goes over a copy, so it is not upset if attaching a pane takes it off pManager's
    // own list.
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
        CUIXDockingControlBar* pBar = (CUIXDockingControlBar*)lstBars.GetNext(pos);
        CUIXDockingControlBar* pResult = NULL;
        pBar->AttachToTabWnd(pTabbed != NULL ? pTabbed : pTarget, UIX_DOCKMETHOD_MOUSE, TRUE, pResult);
        // If the target is a plain pane, attaching the first one yields a tabbed bar in pResult.
        // The remaining panes go into that bar, so all of them end up in one tab group and not in
        // nested ones.
        if (pTabbed == NULL)
            pTabbed = pResult;
    }
    return TRUE;
}

// Puts a pane back into the node it was last docked in, then finds its old position in the list
// from the neighbours saved by RemoveControlBar. Returns NULL when the remembered node is no
// longer part of this tree.
CUIXDockingControlBar* CUIXBarContainerManager::AddControlBarToRecentContainer(CUIXDockingControlBar* pBar,
                                                                               CUIXBarContainer* pRecentContainer)
{
    if (root == NULL || root->FindSubContainer(pRecentContainer, CUIXBarContainer::BC_FIND_BY_CONTAINER) == NULL)
        return NULL;
    // The node holds something already and is about to get its second part, so it needs a slider
    // between them again. It is rebuilt from the rectangle and style the node remembered.
    if (!pRecentContainer->IsEmpty() && pRecentContainer->GetSlider() == NULL) {
        pRecentContainer->SetSlider(
            CreateSlider(pRecentContainer->rememberedSliderRect, pRecentContainer->rememberedSliderStyle, -1));
    } else if (pRecentContainer->IsEmpty()) {
        // An empty node gets its only pane and needs no slider itself, but its ancestors may now
        // have content on both sides. Those below the root that lost their slider get it back; a
        // remembered style of 0 means there is nothing to rebuild.
        for (CUIXBarContainer* pNode = pRecentContainer->GetParentContainer(); pNode != NULL && pNode != root;
             pNode = pNode->GetParentContainer()) {
            if (pNode->GetSlider() == NULL && pNode->rememberedSliderStyle != 0)
                pNode->SetSlider(CreateSlider(pNode->rememberedSliderRect, pNode->rememberedSliderStyle, -1));
        }
    }
    CList<HWND, HWND> lstSiblings;
    lstSiblings.AddTail(&pBar->GetRecentDockInfo().GetRecentListOfBars(IsDockSiteRecord()));
    POSITION posMine = lstSiblings.Find(pBar->GetSafeHwnd());

    CUIXDockingControlBar* pResult = pRecentContainer->AddRecentControlBar(pBar);
    // The node may answer with a bar other than pBar. That bar is returned as it is, and pBar gets
    // no entry of its own in the list.
    if (pResult != pBar)
        return pResult;
    root->CheckVisibility();
    if (bars.Find(pBar) != NULL)
        return pBar;
    if (posMine != NULL) {
        POSITION pos = posMine;
        // This first GetPrev only steps off the pane's own entry, so the loop starts with its
        // nearest earlier neighbour.
        lstSiblings.GetPrev(pos);
        // Walks back through the saved order until a neighbour is found that is still listed, and
        // inserts after it. With a saved order of A, B, P, C and a present list of A, C, B is not
        // found but A is, so the list becomes A, P, C.
        while (pos != NULL) {
            HWND hSibling = lstSiblings.GetPrev(pos);
            for (POSITION posBar = bars.GetHeadPosition(); posBar != NULL;) {
                POSITION posCurrent = posBar;
                CWnd* pListed = (CWnd*)bars.GetNext(posBar);
                if (pListed->GetSafeHwnd() == hSibling) {
                    bars.InsertAfter(posCurrent, pBar);
                    return pBar;
                }
            }
        }
    }
    // Reached when the pane was saved as the first one, when no earlier neighbour is listed any
    // more, or when no order was saved that contains it.
    bars.AddHead(pBar);
    return pBar;
}

//////////////////////////////////////////////////////////////////////////////
// Removing and replacing

BOOL CUIXBarContainerManager::RemoveControlBar(CUIXDockingControlBar* pBar)
{
    BOOL bLeft = FALSE;
    CUIXBarContainer* pNode = FindContainer(pBar, bLeft);
    if (pNode == NULL)
        return FALSE;
    pNode->DeleteControlBar(pBar, bLeft ? 0 : 1);
    root->CheckVisibility();
    // The node has at most one part left, so there is nothing for its slider to divide. It is
    // hidden and stays with the node.
    if (CUIXSlider* pSlider = pNode->GetSlider())
        pSlider->ShowWindow(SW_HIDE);
    // The order is saved before the pane leaves the list, because the saved list must contain the
    // pane itself: AddControlBarToRecentContainer looks it up there to learn which panes came
    // before it.
    if (POSITION pos = bars.Find(pBar)) {
        CList<HWND, HWND> lstSiblings;
        for (POSITION posBar = bars.GetHeadPosition(); posBar != NULL;) {
            CWnd* pListed = (CWnd*)bars.GetNext(posBar);
            // A pane whose window is gone is saved as NULL, so the saved list keeps one entry for
            // each listed pane.
            lstSiblings.AddTail(::IsWindow(pListed->GetSafeHwnd()) ? pListed->GetSafeHwnd() : NULL);
        }
        pBar->GetRecentDockInfo().SaveListOfRecentBars(lstSiblings, IsDockSiteRecord());
        bars.RemoveAt(pos);
    }
    return TRUE;
}

// The new pane takes the old one's place in the tree only if the old one is listed and held by a
// node; the list is updated in either case. The result is TRUE even when nothing was found to
// replace.
BOOL CUIXBarContainerManager::ReplaceControlBar(CUIXDockingControlBar* pBarOld, CUIXDockingControlBar* pBarNew)
{
    BOOL bLeft = FALSE;
    CUIXBarContainer* pNode = bars.Find(pBarOld) != NULL ? FindContainer(pBarOld, bLeft) : NULL;
    if (pNode != NULL)
        pNode->SetBar(pBarNew, bLeft);
    ReplaceControlBarInList(pBarOld, pBarNew);
    return TRUE;
}

void CUIXBarContainerManager::ReplaceControlBarInList(CUIXDockingControlBar* pBarOld,
                                                      CUIXDockingControlBar* pBarNew)
{
    // Overwriting the entry keeps the pane order. If the old pane is not listed, the new one is
    // appended, unless it is there already.
    if (POSITION pos = bars.Find(pBarOld))
        bars.SetAt(pos, pBarNew);
    else if (bars.Find(pBarNew) == NULL)
        bars.AddTail(pBarNew);
}

// Only list entries go; the windows and the tree are left alone. The test reads each window's own
// WS_VISIBLE style, so a shown pane inside a hidden frame still counts as visible.
void CUIXBarContainerManager::RemoveVisibleBarsAndSliders()
{
    for (CObList* pList : {&bars, &sliders}) {
        for (POSITION pos = pList->GetHeadPosition(); pos != NULL;) {
            // GetNext has already moved pos on, so removing the saved position leaves the walk
            // intact.
            POSITION posCurrent = pos;
            CWnd* pWnd = (CWnd*)pList->GetNext(pos);
            if ((pWnd->GetStyle() & WS_VISIBLE) != 0)
                pList->RemoveAt(posCurrent);
        }
    }
}

void CUIXBarContainerManager::CheckDefaultSlider()
{
    if (defaultSlider != NULL)
        defaultSlider->DestroyIfEmpty();
}

// This does more than answer: a pane found invalid is also taken off the list. Do not call it on
// the entry a walk over the list is about to visit.
BOOL CUIXBarContainerManager::IsValidControlBar(CUIXDockingControlBar* pBar)
{
    if (pBar != NULL && ::IsWindow(pBar->GetSafeHwnd())) {
        if (pBar->GetDlgCtrlID() != -1)
            return TRUE;
        // A tabbed bar may carry the ID -1 and is still valid as long as it holds at least one
        // tab. Any other pane with that ID is not.
        CUIXBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pBar);
        if (pTabbed != NULL && pTabbed->GetTabWnd() != NULL && pTabbed->GetTabWnd()->GetTabsNum() > 0)
            return TRUE;
    }
    if (POSITION pos = bars.Find(pBar))
        bars.RemoveAt(pos);
    return FALSE;
}

void CUIXBarContainerManager::RemoveNonValidBars()
{
    if (root != NULL)
        root->RemoveNonValidBars();
}

//////////////////////////////////////////////////////////////////////////////
// Layout

int CUIXBarContainerManager::OnSliderMove(CUIXSlider* pSlider, UINT /*uFlags*/, int nOffset, HDWP& hdwp)
{
    if (root == NULL)
        return 0;
    // An inner slider only shares out space between the two sides of its own node, so the row
    // keeps its size. Just the default slider resizes the whole tree below.
    if (pSlider != defaultSlider) {
        if (CUIXBarContainer* pNode = root->FindSubContainer(pSlider, CUIXBarContainer::BC_FIND_BY_SLIDER))
            pNode->OnMoveInternalSlider(nOffset, hdwp);
        return 0;
    }
    CRect rect;
    GetRowRect(rect);
    dockSite->ScreenToClient(rect);
    CSize sizeMin;
    GetMinSize(sizeMin);
    const BOOL bRTL = IsRTLDockSite();
    // The edge facing the slider moves and is then held at the minimum size. Example for
    // CBRS_ALIGN_RIGHT, left to right: a row from 600 to 800 with a minimum width of 50 and an
    // offset of 170 would start at 770, so its left edge is put back to 750.
    switch (pSlider->GetCurrentAlignment()) {
    case CBRS_ALIGN_RIGHT:
        (bRTL ? rect.right : rect.left) += nOffset;
        if (rect.Width() < sizeMin.cx)
            rect.left = rect.right - sizeMin.cx;
        break;
    case CBRS_ALIGN_LEFT:
        (bRTL ? rect.left : rect.right) += nOffset;
        if (rect.Width() < sizeMin.cx)
            rect.right = rect.left + sizeMin.cx;
        break;
    case CBRS_ALIGN_TOP:
        rect.bottom += nOffset;
        if (rect.Height() < sizeMin.cy)
            rect.bottom = rect.top + sizeMin.cy;
        break;
    case CBRS_ALIGN_BOTTOM:
        rect.top += nOffset;
        if (rect.Height() < sizeMin.cy)
            rect.top = rect.bottom - sizeMin.cy;
        break;
    }
    ResizeBarContainers(rect, hdwp);
    return 0;
}

void CUIXBarContainerManager::GetWindowRect(CRect& rect) const
{
    rect.SetRectEmpty();
    if (root != NULL)
        root->GetWindowRect(rect, FALSE);
}

// The tree measures a pane that shows no depth at its minimum (it keeps the pane's share that way). Across a row of
// the frame the depth is the one the shown panes take, none included (the row squeezed to its slider by a short
// frame): else the row asks more than it shows, a layout loaded in that frame squeezes the rows anew, and the row's
// slider dragged gives the pane a pixel more than the drag.
void CUIXBarContainerManager::GetRowRect(CRect& rect) const
{
    GetWindowRect(rect);
    if (defaultSlider == NULL || defaultSlider->IsAutoHideMode())
        return;
    const BOOL bHorz = defaultSlider->IsHorizontal();
    BOOL bAny = FALSE;
    int nStart = 0, nEnd = 0;
    for (POSITION pos = bars.GetHeadPosition(); pos != NULL;) {
        CWnd* pBar = (CWnd*)bars.GetNext(pos);
        if (pBar->GetSafeHwnd() == NULL || (pBar->GetStyle() & WS_VISIBLE) == 0)
            continue;
        CRect rectBar;
        pBar->GetWindowRect(rectBar);
        // A pane with no length along the row has not been laid out in it.
        if ((bHorz ? rectBar.Width() : rectBar.Height()) <= 0)
            continue;
        // Collects the span from the first to the last edge of the shown panes across the row: top
        // to bottom for a horizontal slider, left to right for a vertical one.
        const int nFrom = bHorz ? rectBar.top : rectBar.left, nTo = bHorz ? rectBar.bottom : rectBar.right;
        nStart = bAny ? std::min(nStart, nFrom) : nFrom;
        nEnd = bAny ? std::max(nEnd, nTo) : nTo;
        bAny = TRUE;
    }
    // The rectangle is only ever made smaller. With no pane shown, or panes filling the full
    // depth, the tree's own rectangle stands.
    if (!bAny || nEnd - nStart >= (bHorz ? rect.Height() : rect.Width()))
        return;
    if (bHorz) {
        rect.top = nStart;
        rect.bottom = nEnd;
    } else {
        rect.left = nStart;
        rect.right = nEnd;
    }
}

// Gives the part of the tree's rectangle not covered by panes and sliders, in screen coordinates.
// Hidden windows count as well, since their visibility is not tested.
void CUIXBarContainerManager::GetAvailableSpace(CRect& rect) const
{
    GetWindowRect(rect);
    CRect rectUsed(0, 0, 0, 0);
    for (const CObList* pList : {&bars, &sliders}) {
        for (POSITION pos = pList->GetHeadPosition(); pos != NULL;) {
            CRect rectWnd;
            ((CWnd*)pList->GetNext(pos))->GetWindowRect(rectWnd);
            rectUsed.UnionRect(rectUsed, rectWnd);
        }
    }
    CRect rectFree;
    // SubtractRect trims only when the used area spans the rectangle fully in one direction: 100
    // by 100 with the top 60 rows used leaves rows 60 to 100. Otherwise the rectangle comes back
    // whole, and it also stays whole when nothing is left, because SubtractRect then returns
    // FALSE.
    if (rectFree.SubtractRect(rect, rectUsed))
        rect = rectFree;
}

void CUIXBarContainerManager::ResizeBarContainers(CRect rect, HDWP& hdwp)
{
    if (root != NULL)
        root->ResizeContainer(rect, hdwp, FALSE);
}

void CUIXBarContainerManager::StretchBarContainers(int nSide, BOOL bGrow, int nOffset, HDWP& hdwp)
{
    if (root == NULL)
        return;
    // nOffset is a distance and bGrow gives it its sign: 10 with bGrow FALSE stretches the tree by
    // -10.
    root->StretchContainer(bGrow ? nOffset : -nOffset, nSide == 1 || nSide == 2, TRUE, TRUE, hdwp);
}

namespace {

// The slider's own place lies within its drag: panes already at (or a pixel short of) their minimums leave it no
// room either way, and a drag that moved it against the mouse would take the pixels from the panes beside it.
void KeepPlaceWithin(int& nMinOffset, int& nMaxOffset)
{
    // For example, raw limits of 3 and -2 both become 0, so the slider stays where it is.
    nMinOffset = std::min(nMinOffset, 0);
    nMaxOffset = std::max(nMaxOffset, 0);
}

} // namespace

// The limits are offsets from the slider's present place, negative towards the left or top.
// Without a tree, a slider or a node that holds it, both are 0 and the step is -1.
void CUIXBarContainerManager::GetMinMaxOffset(CUIXSlider* pSlider, int& nMinOffset, int& nMaxOffset, int& nStep)
{
    nMinOffset = nMaxOffset = 0;
    nStep = -1;
    if (root == NULL || pSlider == NULL)
        return;
    CRect rectSlider;
    pSlider->GetWindowRect(rectSlider);
    if (pSlider != defaultSlider) {
        CUIXBarContainer* pNode = root->FindSubContainer(pSlider, CUIXBarContainer::BC_FIND_BY_SLIDER);
        if (pNode == NULL)
            return;
        CRect rectNode;
        pNode->GetWindowRect(rectNode, FALSE);
        CSize sizeLeft, sizeRight;
        pNode->GetMinSizeLeft(sizeLeft);
        pNode->GetMinSizeRight(sizeRight);
        // Each side keeps its minimum. With a node from 100 to 500, a slider from 300 to 304 and
        // minimum heights of 50 above and 60 below, the limits are 100 + 50 - 300 + 1 = -149 and
        // 500 - 304 - 60 - 1 = 135.
        if (pSlider->IsHorizontal()) {
            nMinOffset = rectNode.top + sizeLeft.cy - rectSlider.top + 1;
            nMaxOffset = rectNode.bottom - rectSlider.bottom - sizeRight.cy - 1;
        } else {
            nMinOffset = rectNode.left + sizeLeft.cx - rectSlider.left;
            nMaxOffset = rectNode.right - rectSlider.right - sizeRight.cx - 1;
        }
        nStep = pNode->GetResizeStep();
        KeepPlaceWithin(nMinOffset, nMaxOffset);
        return;
    }
    CRect rectTree;
    GetWindowRect(rectTree);
    CSize sizeMin;
    GetMinSize(sizeMin);
    // Moving every edge in by the minimum size makes the row's outer edge the limit for shrinking
    // it. For a left row starting at 0 with a minimum of 80 and a slider at 200, the lowest offset
    // is 80 - 200 + 1 = -119.
    rectTree.DeflateRect(sizeMin.cx, sizeMin.cy);
    CRect rectArea(0, 0, 0, 0);
    CFrameWnd* pFrame = pSlider->GetDockSiteFrameWnd();
    if (CUIXDockManager* pDockManager = CUIXGlobalUtils::FindDockManager(pFrame)) {
        rectArea = pDockManager->GetClientAreaBounds();
        pFrame->ClientToScreen(rectArea);
    }
    // The view keeps its minimum: a side dragged deeper would only be given back less by the layout. An outer row's
    // slider has the side's inner rows between it and the view; they keep their depths and move with it, so it goes
    // only as far into the view as the view's own edge may.
    const CRect rectView = rectArea;
    // One is taken off because the limits below give up one more pixel. With a minimum client
    // length of 40 the margin is 39, and a left slider may end at the area's right edge less 40.
    const int nMargin = std::max(DockAreaMargin, CUIXDockManager::m_nMinClientAreaLength - 1);
    rectArea.DeflateRect(nMargin, nMargin);
    switch (pSlider->GetCurrentAlignment()) {
    case CBRS_ALIGN_LEFT:
        nMinOffset = rectTree.left - rectSlider.left + 1;
        // The travel counts from whichever is further in, the slider or the view's edge. With a
        // view from 200 to 800, a margin of 39 and an outer slider ending at 100, the limit is 761
        // - 200 - 1 = 560, where counting from the slider would give 660.
        nMaxOffset = rectArea.right - std::max(rectSlider.right, rectView.left) - 1;
        break;
    case CBRS_ALIGN_TOP:
        nMinOffset = rectTree.top - rectSlider.top + 1;
        nMaxOffset = rectArea.bottom - std::max(rectSlider.bottom, rectView.top) - 1;
        break;
    case CBRS_ALIGN_RIGHT:
        nMinOffset = rectArea.left - std::min(rectSlider.left, rectView.right) + 1;
        nMaxOffset = rectTree.right - rectSlider.right - 1;
        break;
    case CBRS_ALIGN_BOTTOM:
        nMinOffset = rectArea.top - std::min(rectSlider.top, rectView.bottom) + 1;
        nMaxOffset = rectTree.bottom - rectSlider.bottom - 1;
        break;
    }
    nStep = root->GetResizeStep();
    KeepPlaceWithin(nMinOffset, nMaxOffset);
}

// A pane being hidden is reported to its node first, so that the visibility check afterwards sees
// the change. The result tells whether the tree still shows anything, not whether this pane does.
BOOL CUIXBarContainerManager::OnShowControlBar(CUIXDockingControlBar* pBar, BOOL bShow)
{
    if (root == NULL)
        return FALSE;
    if (!bShow) {
        BOOL bLeft = FALSE;
        if (CUIXBarContainer* pNode = FindContainer(pBar, bLeft))
            pNode->OnShowControlBar(pBar, FALSE);
    }
    root->CheckVisibility();
    return IsRootContainerVisible();
}

BOOL CUIXBarContainerManager::IsRootContainerVisible() const
{
    return root != NULL && root->IsVisible();
}

void CUIXBarContainerManager::GetMinSize(CSize& size) const
{
    size = CSize(0, 0);
    if (root != NULL)
        root->GetMinSize(size);
}

//////////////////////////////////////////////////////////////////////////////
// Questions over the panes

int CUIXBarContainerManager::GetVisibleBarCount() const
{
    int nCount = 0;
    for (POSITION pos = bars.GetHeadPosition(); pos != NULL;) {
        if ((((CWnd*)bars.GetNext(pos))->GetStyle() & WS_VISIBLE) != 0)
            nCount++;
    }
    return nCount;
}

void CUIXBarContainerManager::EnableGrippers(BOOL bEnable)
{
    for (POSITION pos = bars.GetHeadPosition(); pos != NULL;)
        ((CUIXDockingControlBar*)bars.GetNext(pos))->RecalcCaptionHeight(bEnable);
}

void CUIXBarContainerManager::HideAll()
{
    for (CObList* pList : {&bars, &sliders}) {
        for (POSITION pos = pList->GetHeadPosition(); pos != NULL;)
            ((CWnd*)pList->GetNext(pos))->ShowWindow(SW_HIDE);
    }
}

// One pane that can float is enough. An empty list gives FALSE, as it does in AllowsInsertBefore.
BOOL CUIXBarContainerManager::CanFloat() const
{
    for (POSITION pos = bars.GetHeadPosition(); pos != NULL;) {
        if (((CUIXBaseControlBar*)bars.GetNext(pos))->CanFloat())
            return TRUE;
    }
    return FALSE;
}

BOOL CUIXBarContainerManager::AllowsInsertBefore() const
{
    for (POSITION pos = bars.GetHeadPosition(); pos != NULL;) {
        if (((CUIXBaseControlBar*)bars.GetNext(pos))->AllowsInsertBefore())
            return TRUE;
    }
    return FALSE;
}

// Here every pane has to agree, so a single refusal decides, and an empty list gives TRUE.
BOOL CUIXBarContainerManager::CanBeAttached() const
{
    for (POSITION pos = bars.GetHeadPosition(); pos != NULL;) {
        if (!((CUIXBaseControlBar*)bars.GetNext(pos))->CanBeAttached())
            return FALSE;
    }
    return TRUE;
}

// Tests each visible pane for its tabs, then its caption, then its inner area, and the first hit
// wins. bCaption is only written on some hits and never cleared at the start, so the caller must
// set it beforehand.
CUIXDockingControlBar* CUIXBarContainerManager::ControlBarFromPoint(CPoint point, int nSensitivity,
                                                                    BOOL bExactBar, BOOL& bIsTabArea,
                                                                    BOOL& bCaption)
{
    bIsTabArea = FALSE;
    for (POSITION pos = bars.GetHeadPosition(); pos != NULL;) {
        CUIXDockingControlBar* pBar = (CUIXDockingControlBar*)bars.GetNext(pos);
        if ((pBar->GetStyle() & WS_VISIBLE) == 0)
            continue;
        CRect rectTop, rectBottom;
        pBar->GetTabArea(rectTop, rectBottom);
        if (rectTop.PtInRect(point) || rectBottom.PtInRect(point)) {
            bIsTabArea = TRUE;
            return pBar;
        }
        if (pBar->HitTest(point, TRUE) == HTCAPTION) {
            bCaption = TRUE;
            return pBar;
        }
        CRect rect;
        pBar->GetWindowRect(rect);
        // Caption and bottom tabs were tested above, so they are cut off here and only the pane's
        // inner area is left.
        rect.top += pBar->GetCaptionHeight();
        rect.bottom -= rectBottom.Height();
        if (!rect.PtInRect(point))
            continue;
        CUIXDockManager* pDockManager = CUIXGlobalUtils::FindDockManager(pBar->GetParent());
        CUIXSmartDockingManager* pSmart = pDockManager != NULL ? pDockManager->m_pSDManager : NULL;
        // While smart docking runs, the whole inner area counts as a hit and the highlighted
        // marker decides bCaption. A marker outside 4 to 8 leaves the caller's value as it was.
        if (pSmart != NULL && pSmart->IsStarted()) {
            const int nMarker = pSmart->highlightedMarker;
            if (nMarker >= 4 && nMarker <= 8)
                bCaption = nMarker == 8;
            return pBar;
        }
        // Without smart docking only a band along the edges counts. With a sensitivity of 10, a
        // point 5 pixels from the edge hits and one 30 pixels inside is passed over; a sensitivity
        // of 0 accepts any inner point.
        rect.DeflateRect(nSensitivity, nSensitivity);
        if (rect.PtInRect(point) && nSensitivity != 0)
            continue;
        return pBar;
    }
    if (bExactBar)
        return NULL;
    // The looser pass takes the first pane whose rectangle, widened by the sensitivity, holds the
    // point. This also catches points deep inside a pane that the band test passed over, and it
    // does not skip hidden panes.
    for (POSITION pos = bars.GetHeadPosition(); pos != NULL;) {
        CUIXDockingControlBar* pBar = (CUIXDockingControlBar*)bars.GetNext(pos);
        CRect rect;
        pBar->GetWindowRect(rect);
        rect.InflateRect(nSensitivity, nSensitivity);
        if (rect.PtInRect(point))
            return pBar;
    }
    return NULL;
}

BOOL CUIXBarContainerManager::HitTestMiniFrameCaption(CPoint point, CUIXDockingControlBar*& pTarget)
{
    pTarget = NULL;
    CUIXMultiMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, dockSite);
    // A frame's caption can stand for a pane only if no more than one is shown; with several there
    // would be no telling which one is meant.
    if (pFrame == NULL || GetVisibleBarCount() > 1)
        return FALSE;
    CRect rectCaption;
    pFrame->GetCaptionRect(rectCaption);
    CPoint ptClient = point;
    pFrame->ScreenToClient(&ptClient);
    CRect rectBorder;
    pFrame->CalcBorderSize(rectBorder);
    // The caption lies above the client area, so client coordinates are shifted to count from the
    // frame's corner. With a border of 4 and a caption height of 20, the client point (10, -15)
    // becomes (14, 9).
    ptClient.Offset(rectBorder.left, pFrame->GetCaptionHeight() + rectBorder.top);
    if (!rectCaption.PtInRect(ptClient))
        return FALSE;
    pTarget = GetFirstVisibleBar();
    return pTarget != NULL;
}

CUIXDockingControlBar* CUIXBarContainerManager::GetFirstControlBar() const
{
    return bars.IsEmpty() ? NULL : (CUIXDockingControlBar*)bars.GetHead();
}

CUIXDockingControlBar* CUIXBarContainerManager::GetFirstVisibleBar() const
{
    for (POSITION pos = bars.GetHeadPosition(); pos != NULL;) {
        CUIXDockingControlBar* pBar = (CUIXDockingControlBar*)bars.GetNext(pos);
        if ((pBar->GetStyle() & WS_VISIBLE) != 0)
            return pBar;
    }
    return NULL;
}

void CUIXBarContainerManager::SetResizeMode(BOOL bResize)
{
    for (POSITION pos = bars.GetHeadPosition(); pos != NULL;)
        ((CUIXDockingControlBar*)bars.GetNext(pos))->SetResizedBySlider(bResize);
}

void CUIXBarContainerManager::StoreRecentDockSiteInfo(CUIXDockingControlBar* pBar)
{
    BOOL bLeft = FALSE;
    if (CUIXBarContainer* pNode = FindContainer(pBar, bLeft))
        pNode->StoreRecentDockSiteInfo(pBar);
}

// Tries the left places of the whole tree, then the right ones. bLeftBar is set only when a node
// is found, so it means nothing after a NULL result.
CUIXBarContainer* CUIXBarContainerManager::FindContainer(CUIXDockingControlBar* pBar, BOOL& bLeftBar)
{
    if (root == NULL)
        return NULL;
    if (CUIXBarContainer* pNode = root->FindSubContainer(pBar, CUIXBarContainer::BC_FIND_BY_LEFT_BAR)) {
        bLeftBar = TRUE;
        return pNode;
    }
    if (CUIXBarContainer* pNode = root->FindSubContainer(pBar, CUIXBarContainer::BC_FIND_BY_RIGHT_BAR)) {
        bLeftBar = FALSE;
        return pNode;
    }
    return NULL;
}

CUIXBaseTabbedBar* CUIXBarContainerManager::FindTabbedBar(UINT nID)
{
    return root != NULL ? DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, root->FindTabbedBar(nID)) : NULL;
}

int CUIXBarContainerManager::GetNodeCount() const
{
    return root != NULL ? root->GetNodeCount() : 0;
}

int CUIXBarContainerManager::GetTotalRefCount() const
{
    return root != NULL ? root->GetTotalRefCount() : 0;
}

// Appends to the given lists without clearing them, and either one may be NULL. The cast is needed
// because CObList::AddTail takes a non-const list, though it only reads from it.
void CUIXBarContainerManager::GetControlBars(CObList* pBars, CObList* pSliders) const
{
    if (pBars != NULL)
        pBars->AddTail(const_cast<CObList*>(&bars));
    if (pSliders != NULL)
        pSliders->AddTail(const_cast<CObList*>(&sliders));
}

//////////////////////////////////////////////////////////////////////////////
// Archive

void CUIXBarContainerManager::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        // Empty nodes are dropped first so that they are not written. This changes the live tree,
        // not just the archive.
        root->RemoveEmptyNodes();
        root->Serialize(ar);
        // Only what is written is counted: a tabbed bar without a first tab has no entry.
        CList<int, int> lstEntries;
        for (POSITION pos = bars.GetHeadPosition(); pos != NULL;) {
            CUIXDockingControlBar* pBar = (CUIXDockingControlBar*)bars.GetNext(pos);
            const int nID = pBar->GetDlgCtrlID();
            CUIXBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pBar);
            // A pane with an ID is written as that one number. A tabbed bar whose ID is -1 is
            // written as -1 followed by the ID of its first tab, by which loading finds it again.
            if (nID != -1 || pTabbed == NULL) {
                lstEntries.AddTail(nID);
                continue;
            }
            CWnd* pFirstTab = pTabbed->GetTabWnd() != NULL ? pTabbed->GetTabWnd()->GetTabWnd(0) : NULL;
            if (pFirstTab == NULL)
                continue;
            lstEntries.AddTail(-1);
            lstEntries.AddTail(pFirstTab->GetDlgCtrlID());
        }
        // A pair counts as one entry. Panes 100, a tabbed bar with first tab 205, and 101 give the
        // numbers 100, -1, 205, 101 and a count of 3.
        int nCount = 0;
        for (POSITION pos = lstEntries.GetHeadPosition(); pos != NULL;) {
            if (lstEntries.GetNext(pos) == -1)
                lstEntries.GetNext(pos);
            nCount++;
        }
        ar << nCount;
        for (POSITION pos = lstEntries.GetHeadPosition(); pos != NULL;)
            ar << lstEntries.GetNext(pos);
        return;
    }

    // The tree must be loaded before the list, because FindTabbedBar searches it for the tabbed
    // bars named below.
    root->Serialize(ar);
    CWnd* pSite = NULL;
    if (defaultSlider != NULL)
        pSite = defaultSlider->GetDockSiteFrameWnd();
    else if (DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, dockSite) != NULL)
        pSite = dockSite->GetParent();
    CUIXDockManager* pDockManager = CUIXGlobalUtils::FindDockManager(pSite);
    // The archive holds only IDs, and without a dock manager they cannot be turned into panes, so
    // loading ends with an exception.
    if (pDockManager == NULL)
        AfxThrowArchiveException(CArchiveException::none);
    int nCount = 0;
    ar >> nCount;
    for (int i = 0; i < nCount; i++) {
        int nID = 0;
        ar >> nID;
        if (nID == -1) {
            int nTabID = 0;
            // The second number is read before the lookup, so a tabbed bar that is not found is
            // skipped and the archive stays in step.
            ar >> nTabID;
            if (CUIXBaseTabbedBar* pTabbed = FindTabbedBar((UINT)nTabID))
                bars.AddTail(pTabbed);
            continue;
        }
        CUIXDockingControlBar* pBar =
            DYNAMIC_DOWNCAST(CUIXDockingControlBar, pDockManager->FindBarByID((UINT)nID, TRUE));
        // An ID that no longer belongs to a docking pane is passed over and loading goes on. For
        // one that does, the tree is handed the pane as well, since it was loaded with IDs and not
        // with windows.
        if (pBar != NULL) {
            bars.AddTail(pBar);
            root->SetUpByID((UINT)nID, pBar);
        }
    }
}
