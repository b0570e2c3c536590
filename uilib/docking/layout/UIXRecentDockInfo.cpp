/*
 * Remembers, for one bar, the place it last had in the docked layout and in a floating frame, so
 * that it can be put back there. Storing picks the floating or the docked record by where the
 * owner sits at that moment and passes the container node on to it. The records hold counted
 * references on those nodes: storing and SetInfo adjust the counts, while Copy takes the bare
 * pointers. When SetInfo, StoreDockInfo or ReleasePlaces turns away from a floating frame, that
 * frame is sent a message to check whether it is still needed.
 */
#include "UIXRecentDockInfo.h"

#include "UIXBarContainer.h"
#include "UIXBarContainerManager.h"
#include "UIXDockingControlBar.h"
#include "UIXMiniFrameWnd.h"
#include "UIXRegisteredMessages.h"
#include "UIXSlider.h"

namespace {

void CopyList(CList<HWND, HWND>& target, const CList<HWND, HWND>& source)
{
    // The list is emptied first, so target and source must be different lists. The cast is there
    // because AddTail takes a non-const list, though it only reads it.
    target.RemoveAll();
    target.AddTail(const_cast<CList<HWND, HWND>*>(&source));
}

// Takes the reference of a recorded node back; a node already collapsed out of its tree keeps the record.
void ReleaseNode(CUIXBarContainer*& pNode)
{
    if (pNode == NULL || pNode->IsMarkedForDeletion())
        return;
    pNode->Release();
    pNode = NULL;
}

// The floating frame a record no longer points to asks itself whether anything still refers to it: one that held no
// pane and that only this record kept goes, instead of staying hidden for good.
void AskFrameLeft(HWND hPrevious, HWND hNow = NULL)
{
    // The permanent handle map finds just windows that still have their object, so a destroyed
    // frame gets nothing. The message is posted, not sent, so the check runs after the caller has
    // finished changing its record.
    if (hPrevious != NULL && hPrevious != hNow &&
        DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, CWnd::FromHandlePermanent(hPrevious)) != NULL)
        ::PostMessage(hPrevious, UIXMSG_CHECKEMPTYMINIFRAME, 0, 0);
}

// The new reference is taken before the old one is given up. If both are the same node with a
// count of 1, it goes to 2 and back to 1; the other order would let it reach 0 in between.
void Exchange(CUIXBarContainer*& pMine, CUIXBarContainer* pOther)
{
    if (pOther != NULL)
        pOther->AddRef();
    if (pMine != NULL && !pMine->IsMarkedForDeletion())
        pMine->Release();
    pMine = pOther;
}

} // namespace

CUIXRecentContainerInfo::CUIXRecentContainerInfo()
    : rect(0, 0, 30, 30), percent(50), leftPart(TRUE), recentBars(10), recentContainer(NULL), recentTabContainer(NULL)
{
}

void CUIXRecentContainerInfo::SetInfo(const CUIXRecentContainerInfo& other)
{
    Exchange(recentContainer, other.recentContainer);
    Exchange(recentTabContainer, other.recentTabContainer);
    rect = other.rect;
    percent = other.percent;
    CopyList(recentBars, other.recentBars);
}

void CUIXRecentContainerInfo::Copy(const CUIXRecentContainerInfo& other)
{
    rect = other.rect;
    percent = other.percent;
    CopyList(recentBars, other.recentBars);
    leftPart = other.leftPart;
    recentContainer = other.recentContainer;
    recentTabContainer = other.recentTabContainer;
}

void CUIXRecentContainerInfo::StoreDockInfo(CUIXBarContainer* pContainer, CUIXControlBar* pBar,
                                            CUIXControlBar* pTabbedBar)
{
    CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pTabbedBar != NULL ? pTabbedBar : pBar);
    if (pContainer != NULL) {
        // Taken before the old nodes are released below, for the case that the bar is stored again
        // in the node already recorded.
        pContainer->AddRef();
        // In a tabbed bar the node holds that bar and not the single tab, so the tabbed bar is the
        // one looked up.
        leftPart = pContainer->IsLeftBar(pPane);
    }
    ReleaseNode(recentContainer);
    ReleaseNode(recentTabContainer);
    if (pBar != NULL && pBar->GetSafeHwnd() != NULL)
        pBar->GetWindowRect(rect);
    // One of the two fields is filled, and which one tells later whether the bar sat in the node
    // itself or as a tab.
    if (pTabbedBar != NULL)
        recentTabContainer = pContainer;
    else
        recentContainer = pContainer;
    if (pPane != NULL)
        percent = pPane->containerShare;
}

void CUIXRecentContainerInfo::ReleaseContainers()
{
    ReleaseNode(recentContainer);
    ReleaseNode(recentTabContainer);
}

CUIXRecentDockInfo::CUIXRecentDockInfo(CUIXControlBar* pOwner)
    : recentFloatingRect(10, 10, 110, 110), recentFrameAlignment(CBRS_ALIGN_LEFT), recentRowIndex(0),
      recentDockBar(NULL), recentDockBarRow(NULL), recentDefaultSlider(NULL), recentMiniFrame(NULL), owner(pOwner)
{
}

void CUIXRecentDockInfo::SetInfo(BOOL bDocked, const CUIXRecentDockInfo& other)
{
    if (bDocked) {
        recentFrameAlignment = other.recentFrameAlignment;
        recentDefaultSlider = other.recentDefaultSlider;
        dockedInfo.SetInfo(other.dockedInfo);
    } else {
        // Kept aside because the old frame is asked only after this record has let go of it and of
        // its nodes.
        const HWND hPrevious = recentMiniFrame;
        recentFloatingRect = other.recentFloatingRect;
        recentMiniFrame = other.recentMiniFrame;
        floatingInfo.SetInfo(other.floatingInfo);
        AskFrameLeft(hPrevious, recentMiniFrame);
    }
}

void CUIXRecentDockInfo::Copy(const CUIXRecentDockInfo& other)
{
    recentFloatingRect = other.recentFloatingRect;
    recentFrameAlignment = other.recentFrameAlignment;
    recentRowIndex = other.recentRowIndex;
    recentDockBar = other.recentDockBar;
    recentDockBarRow = other.recentDockBarRow;
    recentDefaultSlider = other.recentDefaultSlider;
    recentMiniFrame = other.recentMiniFrame;
    dockedInfo.Copy(other.dockedInfo);
    floatingInfo.Copy(other.floatingInfo);
}

void CUIXRecentDockInfo::SaveListOfRecentBars(const CList<HWND, HWND>& lstBars, BOOL bDocked)
{
    CopyList(Record(bDocked).recentBars, lstBars);
}

CUIXSlider* CUIXRecentDockInfo::GetRecentDefaultSlider() const
{
    return DYNAMIC_DOWNCAST(CUIXSlider, CWnd::FromHandlePermanent(recentDefaultSlider));
}

void CUIXRecentDockInfo::ReleasePlaces()
{
    dockedInfo.ReleaseContainers();
    floatingInfo.ReleaseContainers();
    AskFrameLeft(recentMiniFrame);
}

void CUIXRecentDockInfo::StoreDockInfo(CUIXBarContainer* pContainer, CUIXDockingControlBar* pTabbedBar)
{
    CUIXDockingControlBar* pOwner = DYNAMIC_DOWNCAST(CUIXDockingControlBar, owner);
    if (pOwner == NULL)
        return;
    // A floating owner updates the floating record alone, so its docked place survives. The inner
    // rectangle becomes relative to the frame's client area, while recentFloatingRect stays in
    // screen coordinates.
    if (CUIXMiniFrameWnd* pMiniFrame = pOwner->GetParentMiniFrame()) {
        HWND hPrevious = recentMiniFrame;
        recentMiniFrame = pMiniFrame->GetSafeHwnd();
        floatingInfo.StoreDockInfo(pContainer, pOwner, pTabbedBar);
        pMiniFrame->ScreenToClient(floatingInfo.rect);
        pMiniFrame->GetWindowRect(recentFloatingRect);
        AskFrameLeft(hPrevious, recentMiniFrame);
        return;
    }
    // For a tab it is the surrounding tabbed bar that is asked for the slider.
    CUIXSlider* pSlider = (pTabbedBar != NULL ? pTabbedBar : pOwner)->GetDefaultSlider();
    if (pSlider != NULL) {
        dockedInfo.StoreDockInfo(pContainer, pOwner, pTabbedBar);
        if (CWnd* pDockSite = pOwner->GetDockSiteFrameWnd())
            pDockSite->ScreenToClient(dockedInfo.rect);
        recentDefaultSlider = pSlider->GetSafeHwnd();
        recentFrameAlignment = pSlider->GetCurrentAlignment();
        return;
    }
    // Neither floating in a mini frame nor tied to a slider: passing NULL releases both floating
    // nodes, and just the rectangle and share are recorded.
    recentMiniFrame = NULL;
    floatingInfo.StoreDockInfo(NULL, pOwner, NULL);
}
