// The smart docking manager: building the guides, showing and moving them during a drag, the hit test that picks
// the marker under the cursor, and the placement window.
#include "UIXSmartDockingManager.h"

#include "UIXBaseControlBar.h"
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXDragFrameImpl.h"
#include "UIXGlobalUtils.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMiniFrameWnd.h"
#include "UIXSDCentralGroup.h"
#include "UIXSmartDockingMarker.h"
#include "UIXTabbedControlBar.h"

namespace {

// The alignment bit of each central side marker, in the order 4 left, 5 right, 6 top, 7 bottom.
const DWORD kCentralAlignments[] = {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT, CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM};

} // namespace

CUIXSmartDockingManager::CUIXSmartDockingManager()
    : shown(FALSE), created(FALSE), sideMarkersShown(FALSE), centralGroupShown(FALSE), highlightedMarker(-1),
      ownerFrame(NULL), draggedWindow(NULL), allowedAlignment(CBRS_ALIGN_ANY), markers{}, centralGroup(NULL)
{
}

CUIXSmartDockingManager::~CUIXSmartDockingManager()
{
    // Destroy leaves the placement window alone, so it is taken down separately, also when the
    // guides were never created.
    Destroy();
    if (placement.GetSafeHwnd() != NULL)
        placement.DestroyWindow();
}

CUIXSmartDockingMarker* CUIXSmartDockingManager::GetMarker(int nMarker) const
{
    return nMarker >= 0 && nMarker < UIX_SDMARKER_COUNT ? markers[nMarker] : NULL;
}

// Can be called again to apply a new look. Slots 0 to 3 hold side markers owned by the manager,
// while the central slots only borrow pointers from the group and are filled again each time. A
// class that does not derive from the expected base leaves its slot or the group NULL, which the
// loops elsewhere skip.
void CUIXSmartDockingManager::Create(CWnd* pOwnerFrame, CRuntimeClass* pMarkerRTC, CRuntimeClass* pCentralGroupRTC)
{
    // Any drag in progress ends first, so that no guide is on the screen while it is replaced.
    EndDrag();
    if (pMarkerRTC == NULL)
        pMarkerRTC = RUNTIME_CLASS(CUIXSmartDockingMarker);
    if (pCentralGroupRTC == NULL)
        pCentralGroupRTC = RUNTIME_CLASS(CUIXSDCentralGroup);
    // Built again for the same frame, the markers and the group of the classes asked for keep their windows
    // where the new look allows: only their pictures are drawn again.
    if (created && ownerFrame != pOwnerFrame)
        Destroy();
    for (int i = UIX_SDMARKER_LEFT; i <= UIX_SDMARKER_BOTTOM; i++) {
        // The class must match exactly; a marker of a derived or a base class is replaced as well.
        if (markers[i] != NULL && markers[i]->GetRuntimeClass() != pMarkerRTC) {
            delete markers[i];
            markers[i] = NULL;
        }
        if (markers[i] == NULL)
            markers[i] = DYNAMIC_DOWNCAST(CUIXSmartDockingMarker, pMarkerRTC->CreateObject());
        if (markers[i] != NULL)
            markers[i]->Create(i, pOwnerFrame);
    }
    if (centralGroup != NULL && centralGroup->GetRuntimeClass() != pCentralGroupRTC)
        DestroyCentralGroup();
    if (centralGroup == NULL)
        centralGroup = DYNAMIC_DOWNCAST(CUIXSDCentralGroup, pCentralGroupRTC->CreateObject());
    // Cleared before the group is asked again, so that no old pointer is left if there is no group
    // now.
    for (int i = UIX_SDMARKER_CENTRAL_LEFT; i <= UIX_SDMARKER_MIDDLE; i++)
        markers[i] = NULL;
    if (centralGroup != NULL) {
        centralGroup->Create(pOwnerFrame);
        for (int i = UIX_SDMARKER_CENTRAL_LEFT; i <= UIX_SDMARKER_MIDDLE; i++)
            markers[i] = centralGroup->GetMarker(i);
    }
    ownerFrame = pOwnerFrame;
    placement.Create(pOwnerFrame);
    created = TRUE;
}

void CUIXSmartDockingManager::DestroyCentralGroup()
{
    // The slots point at the group's markers, so they are emptied before it goes and never deleted
    // one by one.
    for (int i = UIX_SDMARKER_CENTRAL_LEFT; i <= UIX_SDMARKER_MIDDLE; i++)
        markers[i] = NULL;
    if (centralGroup != NULL) {
        centralGroup->Destroy();
        delete centralGroup;
        centralGroup = NULL;
    }
}

void CUIXSmartDockingManager::Destroy()
{
    if (!created)
        return;
    // Comes before the deletions, as it still hides the markers and the group through their
    // pointers.
    EndDrag();
    for (int i = UIX_SDMARKER_LEFT; i <= UIX_SDMARKER_BOTTOM; i++) {
        delete markers[i];
        markers[i] = NULL;
    }
    DestroyCentralGroup();
    created = FALSE;
}

// Takes the rectangle in the owner frame's client coordinates and keeps it in screen coordinates
// for BeginDrag. During a drag the guides follow at once, the group keeping its middle marker as
// it is.
void CUIXSmartDockingManager::SetFrameRect(const CRect& rectClient)
{
    frameRect = rectClient;
    if (ownerFrame->GetSafeHwnd() != NULL)
        ownerFrame->ClientToScreen(frameRect);
    if (!shown)
        return;
    for (int i = UIX_SDMARKER_LEFT; i <= UIX_SDMARKER_BOTTOM; i++) {
        if (markers[i] != NULL) {
            markers[i]->AdjustPos(frameRect);
            markers[i]->Show(TRUE);
        }
    }
    if (centralGroup != NULL)
        centralGroup->AdjustPos(frameRect, -1);
}

// Needs the frame rectangle from SetFrameRect beforehand, because the side markers are placed
// along it. A second call before EndDrag does nothing.
void CUIXSmartDockingManager::BeginDrag(CWnd* pDraggedWnd)
{
    if (!created || shown)
        return;
    draggedWindow = pDraggedWnd;
    placement.SetDraggedWnd(pDraggedWnd);
    highlightedMarker = -1;
    allowedAlignment = CBRS_ALIGN_ANY;
    if (CUIXMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, pDraggedWnd)) {
        // A pane docks only where its enabled alignment lets it, also when that is nowhere.
        if (CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pMiniFrame->GetFirstVisibleBar()))
            allowedAlignment = pPane->GetEnabledAlignment();
    }
    static const DWORD sideAlignments[] = {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT, CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM};
    for (int i = UIX_SDMARKER_LEFT; i <= UIX_SDMARKER_BOTTOM; i++) {
        if (markers[i] == NULL)
            continue;
        // Every side marker is positioned, also one that the alignment keeps hidden.
        markers[i]->AdjustPos(frameRect);
        if ((allowedAlignment & sideAlignments[i]) != 0)
            markers[i]->Show(TRUE);
    }
    sideMarkersShown = TRUE;
    // The group stays hidden until ShowCentralGroup is called for a pane or the document area
    // under the cursor.
    centralGroupShown = FALSE;
    shown = TRUE;
}

// Hides everything but keeps the windows for the next drag. The flags for the side markers and the
// group keep their last values, as BeginDrag sets them afresh.
void CUIXSmartDockingManager::EndDrag()
{
    if (!shown)
        return;
    highlightedMarker = -1;
    placement.Hide();
    for (int i = UIX_SDMARKER_LEFT; i <= UIX_SDMARKER_BOTTOM; i++)
        if (markers[i] != NULL)
            markers[i]->Show(FALSE);
    if (centralGroup != NULL)
        centralGroup->Show(FALSE);
    shown = FALSE;
}

// Only sends the dragged window a cancel message; the manager's own state changes when EndDrag is
// called.
void CUIXSmartDockingManager::CancelDrag()
{
    if (shown && draggedWindow->GetSafeHwnd() != NULL)
        draggedWindow->SendMessage(WM_CANCELMODE);
}

// Goes on after a hit so that the remaining markers lose their highlight. With the cursor over
// both marker 6 and marker 2, 6 is highlighted and returned, and 2 is switched off. The result is
// -1 when no marker is hit.
int CUIXSmartDockingManager::HitTestMarkers(CPoint ptScreen)
{
    if (!shown)
        return -1;
    highlightedMarker = -1;
    // A hidden middle marker is left out of the loop, so it cannot be picked.
    const BOOL bMiddle = centralGroup != NULL && centralGroup->IsMiddleMarkerVisible();
    // From the highest number down: a central marker wins over a side marker under the same point.
    for (int i = bMiddle ? UIX_SDMARKER_MIDDLE : UIX_SDMARKER_CENTRAL_BOTTOM; i >= 0; i--) {
        CUIXSmartDockingMarker* pMarker = markers[i];
        if (pMarker == NULL)
            continue;
        if (highlightedMarker == -1 && pMarker->IsPtIn(ptScreen)) {
            pMarker->Highlight(TRUE);
            highlightedMarker = i;
        } else {
            pMarker->Highlight(FALSE);
        }
    }
    return highlightedMarker;
}

// Suspends and resumes the guides within a drag, acting only on a change. centralGroupShown is
// left as it is, so a group hidden here comes back with the side markers.
void CUIXSmartDockingManager::ShowMarkers(BOOL bShow)
{
    if (!shown || sideMarkersShown == bShow)
        return;
    sideMarkersShown = bShow;
    if (centralGroup != NULL && centralGroupShown)
        centralGroup->Show(bShow);
    static const DWORD sideAlignments[] = {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT, CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM};
    for (int i = UIX_SDMARKER_LEFT; i <= UIX_SDMARKER_BOTTOM; i++)
        if (markers[i] != NULL && (allowedAlignment & sideAlignments[i]) != 0)
            markers[i]->Show(bShow);
    // A placement in the tabbed shape stays, because the markers are also hidden when the cursor
    // reaches a tab target.
    if (!bShow && !placement.IsTabbedShape())
        placement.Hide();
}

// Sets which arms show and centres the group, without showing it. For a pane at
// (100,100)-(500,400) and a group of 120 by 120 the corner is (240,190): (600 - 120) / 2 and (500
// - 120) / 2. A group already there with the same markers is left untouched, which matters as this
// runs on mouse moves.
void CUIXSmartDockingManager::PlaceCentralGroup(CRect rectPane, BOOL bMiddle, DWORD dwAlignment)
{
    if (!shown || centralGroup == NULL)
        return;
    // Centred already over this rectangle: nothing to redraw.
    CRect rectGroup;
    centralGroup->GetWindowRect(rectGroup);
    const CPoint ptCentred((rectPane.left + rectPane.right - rectGroup.Width()) >> 1,
                           (rectPane.top + rectPane.bottom - rectGroup.Height()) >> 1);
    if (!rectGroup.IsRectEmpty() && rectGroup.TopLeft() == ptCentred &&
        centralGroup->IsMiddleMarkerVisible() == (bMiddle != FALSE)) {
        BOOL bSame = TRUE;
        for (int i = 0; i < 4; i++)
            bSame = bSame && centralGroup->IsMarkerVisible(UIX_SDMARKER_CENTRAL_LEFT + i) ==
                                 ((dwAlignment & kCentralAlignments[i]) != 0);
        if (bSame)
            return;
    }
    for (int i = 0; i < 4; i++)
        centralGroup->SetMarkerVisible(UIX_SDMARKER_CENTRAL_LEFT + i, (dwAlignment & kCentralAlignments[i]) != 0,
                                       TRUE);
    // After a move the last hit test no longer matches the markers' positions, so its result is
    // dropped until the next one.
    if (centralGroup->AdjustPos(rectPane, bMiddle ? 1 : 0))
        highlightedMarker = -1;
}

void CUIXSmartDockingManager::ShowCentralGroup(BOOL bShow, DWORD dwAlignment)
{
    // The arms are set here only when the group's state changes; while it stays shown,
    // PlaceCentralGroup keeps them current.
    if (shown && sideMarkersShown && centralGroupShown != bShow && centralGroup != NULL) {
        for (int i = 0; i < 4; i++)
            centralGroup->SetMarkerVisible(UIX_SDMARKER_CENTRAL_LEFT + i, (dwAlignment & kCentralAlignments[i]) != 0,
                                           TRUE);
        centralGroup->Show(bShow);
    }
    // Recorded even when nothing could be shown, so that a request made while the markers are
    // hidden takes effect in ShowMarkers(TRUE).
    centralGroupShown = bShow;
}

void CUIXSmartDockingManager::ShowPlacement(const CRect& rectScreen)
{
    // A plain placement belongs to a highlighted marker; without one nothing is shown.
    if (shown && sideMarkersShown && highlightedMarker != -1)
        placement.ShowAt(rectScreen);
}

void CUIXSmartDockingManager::ShowTabbedPlacement(const CRect& rectPane, int nTabOffset, int nTabWidth,
                                                  int nTabHeight)
{
    // Asks for no highlighted marker, unlike ShowPlacement: over a tab target the markers are
    // hidden.
    if (!shown)
        return;
    const BOOL bOnTop = CUIXTabbedControlBar::m_bTabStripOnTop;
    // Mixes coordinates as ShowTabbedAt expects. For a pane with top 100 and height 200 and a tab
    // of 80 by 20 at offset 10, this gives (10,80)-(90,100) on top, or (10,200)-(90,220) below.
    const CRect rectTab = bOnTop ? CRect(nTabOffset, rectPane.top - nTabHeight, nTabOffset + nTabWidth, rectPane.top)
                                 : CRect(nTabOffset, rectPane.Height(), nTabOffset + nTabWidth,
                                         rectPane.Height() + nTabHeight);
    placement.ShowTabbedAt(rectPane, rectTab, bOnTop);
}

void CUIXSmartDockingManager::HidePlacement()
{
    if (shown)
        placement.Hide();
}

//////////////////////////////////////////////////////////////////////////////
// A mini frame's move in smart mode

BOOL CUIXSmartDockingManager::TrackMiniFrameMove(CUIXMiniFrameWnd* pMiniFrame, CPoint ptCursor, BOOL bFirstMove)
{
    CUIXDockManager* pManager = pMiniFrame->FindDockManager();
    if (pManager == NULL)
        return FALSE;
    // One pane of the frame carries the drag's feedback from the first move to the drop, though the tab placeholder
    // it shows in a tabbed target hides it: another pane taking over would show a placeholder tab of its own.
    CUIXDockingControlBar* pHeld = pMiniFrame->GetSmartDragPane();
    if (bFirstMove && pHeld != NULL && (pHeld->GetEnabledAlignment() & CBRS_ALIGN_ANY) != 0) {
        CUIXSmartDockingManager* pSmart = pManager->GetSmartDockingManager();
        // The rectangle goes in first, since BeginDrag places the side markers by it.
        pSmart->SetFrameRect(pManager->GetOuterEdgeBounds());
        pSmart->BeginDrag(pMiniFrame);
    }
    CUIXSmartDockingManager* pSmart = pManager->m_pSDManager;
    // Without a drag begun on the first move, later moves end here.
    if (pSmart == NULL || !pSmart->IsCreated() || !pSmart->IsStarted())
        return FALSE;
    // Done before the Ctrl test and the group's placement, so the hit refers to the markers as the
    // user sees them now.
    pSmart->HitTestMarkers(ptCursor);
    // A negative value means that the key is down. Holding Ctrl suspends docking; the first move
    // after its release gets to ShowMarkers(TRUE) again, unless it meets a tab target.
    if (::GetKeyState(VK_CONTROL) < 0) {
        pSmart->ShowMarkers(FALSE);
        return FALSE;
    }

    // Another floating frame's caption takes this frame as a tab; so does the caption or a tab area of the pane
    // under the cursor, and anywhere else in that pane the central group comes over it.
    BOOL bTabTarget = FALSE;
    CUIXDockingControlBar* pPane = NULL;
    if (CUIXMiniFrameWnd* pOther = pManager->MiniFrameFromPoint(ptCursor, pMiniFrame, FALSE)) {
        CUIXDockingControlBar* pOtherPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pOther->GetFirstVisibleBar());
        if (pOtherPane != NULL && pHeld != NULL && pOtherPane->CanBeAttached() && pMiniFrame->CanBeAttached() &&
            pOtherPane->CanAcceptMiniFrame(pMiniFrame) && CUIXGlobalUtils::CanFloatMulti(pMiniFrame) &&
            pOtherPane->GetEnabledAlignment() == pHeld->GetEnabledAlignment()) {
            CRect rectCaption, rectOther;
            pOther->GetCaptionRect(rectCaption);
            pOther->GetWindowRect(rectOther);
            // The caption rectangle is taken as relative to its window: (0,0)-(200,20) in a frame
            // at (300,150) becomes (300,150)-(500,170) on the screen.
            rectCaption.OffsetRect(rectOther.TopLeft());
            if (rectCaption.PtInRect(ptCursor)) {
                pPane = pOtherPane;
                bTabTarget = TRUE;
            }
        }
    }
    if (!bTabTarget)
        pPane = DYNAMIC_DOWNCAST(
            CUIXDockingControlBar,
            pManager->ControlBarFromPoint(ptCursor, CUIXDockManager::m_nDockSensitivity, true, NULL, TRUE, pHeld));
    // Decides whether the held pane may join the one under the cursor: both need the same enabled
    // alignment. A target in a mini frame also requires that the held pane can float with others.
    // The NULL tests come first because the later terms use both pointers.
    const BOOL bQualifies = pPane != NULL && pHeld != NULL &&
                            pPane->GetEnabledAlignment() == pHeld->GetEnabledAlignment() &&
                            pPane->CanBeAttached() && pHeld->CanBeAttached() && pPane->CanAcceptBar(pHeld) &&
                            (pPane->GetParentMiniFrame(TRUE) == NULL || CUIXGlobalUtils::CanFloatMulti(pHeld));
    if (bQualifies && !bTabTarget) {
        CRect rectPane, rectTabTop, rectTabBottom;
        pPane->GetWindowRect(rectPane);
        pPane->GetTabArea(rectTabTop, rectTabBottom);
        // With the pane's top at 100 and a caption height of 18, y from 100 to 117 counts as
        // caption.
        bTabTarget = (rectPane.PtInRect(ptCursor) && ptCursor.y < rectPane.top + pPane->GetCaptionHeight()) ||
                     rectTabTop.PtInRect(ptCursor) || rectTabBottom.PtInRect(ptCursor);
    }
    CUIXDragFrameImpl* pDragFrame = pHeld != NULL ? &pHeld->GetDragFrame() : NULL;
    if (bTabTarget) {
        // The guides give way to the tab placeholder, which shows the result by itself.
        pSmart->ShowMarkers(FALSE);
        if (pDragFrame != NULL)
            pDragFrame->ShowTabPlaceholder(pPane);
        return TRUE;
    }
    // Must come before the group is shown, as ShowCentralGroup draws nothing while the side
    // markers are hidden.
    pSmart->ShowMarkers(TRUE);
    CRect rectInner = pManager->GetClientAreaBounds();
    pManager->m_pDockSite->ClientToScreen(rectInner);
    if (bQualifies && (pPane->GetParentMiniFrame(TRUE) != NULL ||
                       (pPane->GetDefaultSlider() != NULL &&
                        (pHeld->GetEnabledAlignment() & pPane->GetCurrentAlignment()) != 0))) {
        CRect rectPane;
        pPane->GetWindowRect(rectPane);
        // Placed before it is shown, so the group does not appear at its previous position first.
        pSmart->PlaceCentralGroup(rectPane, TRUE, pHeld->GetEnabledAlignment());
        pSmart->ShowCentralGroup(TRUE, pHeld->GetEnabledAlignment());
    } else if (pHeld != NULL && rectInner.PtInRect(ptCursor)) {
        // Over the documents of an MDI frame that shows them as tabs, the middle marker makes a tabbed document.
        CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pHeld->GetDockSiteFrameWnd());
        const BOOL bTabbedDocument = pMDIFrame != NULL && pMDIFrame->AreMDITabs() &&
                                     pMDIFrame->IsTabbedDocumentConversionAllowed() && pHeld->CanBeTabbedDocument();
        pSmart->PlaceCentralGroup(rectInner, bTabbedDocument, pHeld->GetEnabledAlignment());
        pSmart->ShowCentralGroup(TRUE, pHeld->GetEnabledAlignment());
    } else if (pSmart->highlightedMarker < 0 || pSmart->highlightedMarker > 3) {
        // Reached with no marker or a central one highlighted; over a side marker, 0 to 3, the
        // group stays as it is.
        pSmart->ShowCentralGroup(FALSE, 0);
    }
    // Placing the group may have reset the highlight just now. Such a move falls through and
    // clears the placement, and the next move tests the markers at their new position.
    if (pSmart->highlightedMarker != -1 && pDragFrame != NULL) {
        pDragFrame->UpdateDragFrame(FALSE);
        return TRUE;
    }
    if (pDragFrame != NULL)
        pDragFrame->HideTabPlaceholder(NULL);
    // Removes what an earlier move left, now that neither a marker nor a tab target is under the
    // cursor.
    pSmart->HidePlacement();
    return FALSE;
}
