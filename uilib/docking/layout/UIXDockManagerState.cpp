// The saved docking layout: the records of the frame's structure in one archive under the registry, the
// auto-hide records, and the application of a loaded layout to the live bars.
#include "UIXDockManager.h"

#include "UIXAutoHideToolBar.h"
#include "UIXBarContainer.h"
#include "UIXBaseTabbedBar.h"
#include "UIXBaseToolBar.h"
#include "UIXDockBar.h"
#include "UIXDockingControlBar.h"
#include "UIXMenuBar.h"
#include "UIXMiniFrameWnd.h"
#include "UIXMultiMiniFrameWnd.h"
#include "UIXRegisteredMessages.h"
#include "UIXRegistry.h"
#include "UIXRegistryScope.h"
#include "UIXRegistrySections.h"
#include "UIXSlider.h"
#include "UIXToolBar.h"
#include "UIXWorkspace.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const LPCTSTR kLayoutValue = _T("DockingCBAndSliders");
// The archive reads the hidden tabbed documents only from this data version of the workspace on.
const int kHiddenDocumentsVersion = 0x90200;

CString LayoutKey(LPCTSTR lpszProfileName, int nIndex)
{
    CString strKey;
    strKey.Format(_T("%sUIXDockManager-%d"), (LPCTSTR)BuildRegistryPath(g_uixRegistrySectionDockManagers,
                                                                        lpszProfileName),
                  nIndex);
    return strKey;
}

// The bars that keep a registry state of their own: panes, and control bars that are no toolbars.
BOOL KeepsOwnState(CObject* pBar)
{
    return pBar->IsKindOf(RUNTIME_CLASS(CUIXDockingControlBar)) ||
           (pBar->IsKindOf(RUNTIME_CLASS(CUIXControlBar)) && !pBar->IsKindOf(RUNTIME_CLASS(CUIXToolBar)));
}

CUIXDockingControlBar* FirstPaneOf(CObject* pEntry)
{
    CUIXSlider* pSlider = DYNAMIC_DOWNCAST(CUIXSlider, pEntry);
    return pSlider != NULL ? pSlider->GetFirstControlBar() : NULL;
}

// Whether pinning a pane back takes it into the tabbed bar: a group whose tabs were all pinned stays in its place
// in the tree, hidden and without tabs, for them to come back to.
BOOL IsAwaitedByPinnedPane(CObList& lstAutoHideBars, CUIXBaseTabbedBar* pTabbed)
{
    for (POSITION pos = lstAutoHideBars.GetHeadPosition(); pos != NULL;) {
        CUIXDockingControlBar* pPane = FirstPaneOf(lstAutoHideBars.GetNext(pos));
        if (pPane == NULL || !pPane->IsAutoHideMode())
            continue;
        const CUIXRecentContainerInfo& info = pPane->GetRecentDockInfo().dockedInfo;
        CUIXBarContainer* pNode = info.recentTabContainer;
        if (pNode != NULL && (info.leftPart ? pNode->GetLeftBar() : pNode->GetRightBar()) == pTabbed)
            return TRUE;
    }
    return FALSE;
}

// Whether the tabbed bar, left without tabs, has no more use: it can float alone and no pinned pane comes back to it.
BOOL LeavesWhenEmpty(CObList& lstAutoHideBars, CUIXBaseTabbedBar* pTabbed)
{
    return pTabbed->GetTabsNum() == 0 && pTabbed->CanFloat() && !IsAwaitedByPinnedPane(lstAutoHideBars, pTabbed);
}

// Whether the slider holds nothing but such groups: the loaded layout names their panes among the pinned ones.
BOOL HoldsOnlyAwaitedGroups(CObList& lstAutoHideBars, CUIXSlider* pSlider)
{
    CObList lstBars;
    pSlider->GetControlBars(lstBars);
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
        CUIXBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, lstBars.GetNext(pos));
        if (pTabbed == NULL || pTabbed->GetTabsNum() != 0 || !IsAwaitedByPinnedPane(lstAutoHideBars, pTabbed))
            return FALSE;
    }
    return !lstBars.IsEmpty();
}

// A pane leaves whatever holds it so that the loaded layout can put it elsewhere.
void TakeOutOfTabbedBar(CUIXBaseControlBar* pBar, CWnd* pSite)
{
    CUIXBaseTabbedBar* pTabbed = pBar->GetParentTabbedBar();
    pBar->SetParent(pSite);
    if (pTabbed != NULL)
        pTabbed->RemoveControlBar(pBar);
    if (CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pBar))
        pPane->RecalcCaptionHeight(TRUE);
}

// The bars of a dock bar (an auto-hide strip) take their places again over its whole client area.
void LineUpStrip(CUIXDockBar* pStrip)
{
    if (pStrip->GetSafeHwnd() == NULL)
        return;
    CRect rectClient;
    pStrip->GetClientRect(rectClient);
    pStrip->RepositionBars(rectClient);
}

// Two parts of trees stand for the same bar: the same pane, or a tabbed bar made at run time and the one the loaded
// node made for the same tabs.
BOOL SamePart(CUIXDockingControlBar* pOld, CUIXDockingControlBar* pNew, CUIXBarContainer* pNewNode)
{
    if (pOld == pNew)
        return TRUE;
    CUIXBaseTabbedBar* pOldTabbed = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pOld);
    if (pOldTabbed == NULL || pNew == NULL || pOld->GetDlgCtrlID() != -1 || pNew->GetDlgCtrlID() != -1 ||
        !pNew->IsKindOf(RUNTIME_CLASS(CUIXBaseTabbedBar)))
        return FALSE;
    CWnd* pFirstTab = pOldTabbed->FindBarByTabNumber(0, FALSE);
    return pFirstTab != NULL && pNewNode->FindTabbedBar((UINT)pFirstTab->GetDlgCtrlID()) == pNew;
}

using NodePairs = std::vector<std::pair<CUIXBarContainer*, CUIXBarContainer*>>;

// Whether the loaded tree is the live one as it was saved: the same nodes in the same places, each with the same
// parts and a slider where the other has one. The nodes are paired in the list.
BOOL SameTree(CUIXBarContainer* pOld, CUIXBarContainer* pNew, NodePairs& pairs)
{
    if (pOld == NULL || pNew == NULL)
        return pOld == pNew;
    if (!SamePart(pOld->GetLeftBar(), pNew->GetLeftBar(), pNew) ||
        !SamePart(pOld->GetRightBar(), pNew->GetRightBar(), pNew) ||
        (pOld->GetSlider() == NULL) != (pNew->GetSlider() == NULL))
        return FALSE;
    pairs.emplace_back(pOld, pNew);
    return SameTree(pOld->GetLeftContainer(), pNew->GetLeftContainer(), pairs) &&
           SameTree(pOld->GetRightContainer(), pNew->GetRightContainer(), pairs);
}

// Whether one of the paired nodes holds a bar: trees without one are not saved, and two of them tell nothing.
BOOL HoldsABar(const NodePairs& pairs)
{
    for (const auto& pair : pairs) {
        if (pair.first->GetLeftBar() != NULL || pair.first->GetRightBar() != NULL)
            return TRUE;
    }
    return FALSE;
}

BOOL CALLBACK CollectBar(HWND hWnd, LPARAM lParam)
{
    if (CUIXControlBar* pBar = DYNAMIC_DOWNCAST(CUIXControlBar, CWnd::FromHandlePermanent(hWnd)))
        ((std::vector<CUIXControlBar*>*)lParam)->push_back(pBar);
    return TRUE;
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// The auto-hide record

UIX_AUTOHIDEBAR_SAVE_INFO::UIX_AUTOHIDEBAR_SAVE_INFO()
    : m_nBarID(-1), m_dwBarAlignment(0), m_bIsVisible(FALSE), m_rectBar(0, 0, 0, 0), m_lstSiblingBars(10),
      m_bFirstInGroup(TRUE), m_bLastInGroup(TRUE), m_bActiveInGroup(TRUE), m_pSavedBar(NULL)
{
}

UIX_AUTOHIDEBAR_SAVE_INFO::UIX_AUTOHIDEBAR_SAVE_INFO(const UIX_AUTOHIDEBAR_SAVE_INFO& other)
    : m_lstSiblingBars(10), m_pSavedBar(NULL)
{
    *this = other;
}

UIX_AUTOHIDEBAR_SAVE_INFO& UIX_AUTOHIDEBAR_SAVE_INFO::operator=(const UIX_AUTOHIDEBAR_SAVE_INFO& other)
{
    if (this == &other)
        return *this;
    m_nBarID = other.m_nBarID;
    m_dwBarAlignment = other.m_dwBarAlignment;
    m_bIsVisible = other.m_bIsVisible;
    m_rectBar = other.m_rectBar;
    m_lstSiblingBars.RemoveAll();
    m_lstSiblingBars.AddTail(const_cast<CList<UINT, UINT>*>(&other.m_lstSiblingBars));
    m_bFirstInGroup = other.m_bFirstInGroup;
    m_bLastInGroup = other.m_bLastInGroup;
    m_bActiveInGroup = other.m_bActiveInGroup;
    return *this;
}

void UIX_AUTOHIDEBAR_SAVE_INFO::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        CUIXDockingControlBar* pPane = m_pSavedBar;
        CUIXAutoHideToolBar* pToolBar = pPane->GetAutoHideToolBar();
        CRect rect;
        pPane->GetWindowRect(rect);
        if (rect.IsRectEmpty())
            rect = pPane->fullRect;
        const LONG sides[4] = {rect.left, rect.top, rect.right, rect.bottom};
        ar << (int)pPane->GetDlgCtrlID() << (int)pPane->GetCurrentAlignment()
           << (int)(CUIXDockingControlBar::IsHideInAutoHideMode() ? pPane->IsVisible() != FALSE : TRUE) << (int)0;
        ar.Write(sides, sizeof(sides));
        ar << (int)(pToolBar == NULL || pToolBar->IsFirstInGroup()) << (int)(pToolBar == NULL || pToolBar->IsLastInGroup())
           << (int)(pToolBar == NULL || pToolBar->IsActiveInGroup());
        return;
    }
    int nAlignment = 0, nVisible = 0, nSiblings = 0;
    ar >> m_nBarID >> nAlignment >> nVisible >> nSiblings;
    m_dwBarAlignment = (DWORD)nAlignment;
    m_bIsVisible = nVisible;
    if (nSiblings < 0)
        AfxThrowArchiveException(CArchiveException::badIndex);
    for (int i = 0; i < nSiblings; i++) {
        int nID = 0;
        ar >> nID;
        if (nID != -1)
            m_lstSiblingBars.AddHead((UINT)nID);
    }
    LONG sides[4] = {};
    if (ar.Read(sides, sizeof(sides)) != sizeof(sides))
        AfxThrowArchiveException(CArchiveException::endOfFile);
    m_rectBar.SetRect(sides[0], sides[1], sides[2], sides[3]);
    // A record no saving could have written (an id that is neither a control id nor the -1 of a tabbed bar made at
    // run time, no frame edge, a rectangle out of range) refuses the whole archive: applied, it would hide its
    // pane where no one finds it.
    if (m_nBarID == 0 || m_nBarID < -1 || !CUIXDockManager::IsSavedSide(m_dwBarAlignment) ||
        !CUIXDockManager::IsSavedRectInRange(m_rectBar))
        AfxThrowArchiveException(CArchiveException::badIndex);
    int nFirst = 0, nLast = 0, nActive = 0;
    ar >> nFirst >> nLast >> nActive;
    m_bFirstInGroup = nFirst;
    m_bLastInGroup = nLast;
    m_bActiveInGroup = nActive;
}

//////////////////////////////////////////////////////////////////////////////
// Saving and loading

BOOL CUIXDockManager::SaveState(LPCTSTR lpszProfileName, int nIndex)
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXBaseControlBar* pBar = (CUIXBaseControlBar*)m_lstControlBars.GetNext(pos);
        if (KeepsOwnState(pBar))
            pBar->SaveState(lpszProfileName, -1, (UINT)-1);
    }
    for (POSITION pos = m_lstAutoHideBars.GetHeadPosition(); pos != NULL;) {
        CUIXSlider* pSlider = DYNAMIC_DOWNCAST(CUIXSlider, m_lstAutoHideBars.GetNext(pos));
        if (pSlider != NULL && pSlider->IsDefault() && pSlider->GetFirstControlBar() != NULL)
            pSlider->GetFirstControlBar()->SaveState(lpszProfileName, -1, (UINT)-1);
    }
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != NULL;)
        ((CUIXMiniFrameWnd*)m_lstMiniFrames.GetNext(pos))->SaveState(lpszProfileName, -1);

    try {
        CMemFile file(1024);
        {
            CArchive ar(&file, CArchive::store, 4096);
            Serialize(ar);
            ar.Flush();
            ar.Close();
        }
        const UINT nBytes = (UINT)file.GetLength();
        BYTE* pBytes = file.Detach();
        CUIXRegistryScope scope;
        CUIXRegistry& reg = scope.CreateRegistry(FALSE, FALSE);
        const BOOL bResult = reg.CreateKey(LayoutKey(lpszProfileName, nIndex)) &&
                             reg.WriteBinary(kLayoutValue, pBytes, nBytes);
        free(pBytes);
        return bResult;
    } catch (CMemoryException* e) {
        e->Delete();
        return FALSE;
    }
}

BOOL CUIXDockManager::LoadState(LPCTSTR lpszProfileName, int nIndex)
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXBaseControlBar* pBar = (CUIXBaseControlBar*)m_lstControlBars.GetNext(pos);
        if (KeepsOwnState(pBar))
            pBar->LoadState(lpszProfileName, -1, (UINT)-1);
    }
    for (POSITION pos = m_lstAutoHideBars.GetHeadPosition(); pos != NULL;) {
        if (CUIXDockingControlBar* pPane = FirstPaneOf(m_lstAutoHideBars.GetNext(pos)))
            pPane->LoadState(lpszProfileName, -1, (UINT)-1);
    }
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != NULL;)
        ((CUIXMiniFrameWnd*)m_lstMiniFrames.GetNext(pos))->LoadState(lpszProfileName, -1);

    CUIXRegistryScope scope;
    CUIXRegistry& reg = scope.CreateRegistry(FALSE, TRUE);
    BYTE* pBytes = NULL;
    UINT nBytes = 0;
    if (!reg.Open(LayoutKey(lpszProfileName, nIndex)) || !reg.ReadBinary(kLayoutValue, pBytes, nBytes))
        return FALSE;
    BOOL bResult = FALSE;
    try {
        CMemFile file(pBytes, nBytes);
        CArchive ar(&file, CArchive::load, 4096);
        Serialize(ar);
        bResult = TRUE;
    } catch (CException* e) {
        e->Delete();
        UndoFailedLoad();
    }
    CUIXMiniFrameWnd::loadingParent = NULL;
    m_bLoadFailed = !bResult;
    delete[] pBytes;
    return bResult;
}

// A broken archive leaves nothing it made: the sliders and floating frames read before the break go with their
// windows, and the bars it named are no longer marked as restored.
void CUIXDockManager::UndoFailedLoad()
{
    for (POSITION pos = m_lstLoadedBars.GetHeadPosition(); pos != NULL;) {
        CUIXBaseControlBar* pBar = (CUIXBaseControlBar*)m_lstLoadedBars.GetNext(pos);
        CUIXSlider* pSlider = DYNAMIC_DOWNCAST(CUIXSlider, pBar);
        if (pSlider == NULL) {
            pBar->SetRestoredFromRegistry(FALSE);
            continue;
        }
        if (CUIXBarContainerManager* pManager = pSlider->GetContainerManager()) {
            if (pManager->GetRoot() != NULL)
                pManager->GetRoot()->DestroyLoadedTabbedBars();
        }
        if (pSlider->GetSafeHwnd() != NULL)
            pSlider->DestroyWindow(); // a slider deletes itself with its window
        else
            delete pSlider;
    }
    for (POSITION pos = m_lstLoadedMiniFrames.GetHeadPosition(); pos != NULL;) {
        CUIXMiniFrameWnd* pMiniFrame = (CUIXMiniFrameWnd*)m_lstLoadedMiniFrames.GetNext(pos);
        CUIXMultiMiniFrameWnd* pMulti = DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, pMiniFrame);
        if (pMulti != NULL && pMulti->GetContainerManager().GetRoot() != NULL)
            pMulti->GetContainerManager().GetRoot()->DestroyLoadedTabbedBars();
        if (pMiniFrame->GetSafeHwnd() != NULL)
            pMiniFrame->DestroyWindow(); // a floating frame deletes itself with its window
        else
            delete pMiniFrame;
    }
    m_lstLoadedBars.RemoveAll();
    m_lstLoadedTabbedBars.RemoveAll();
    m_lstLoadedMiniFrames.RemoveAll();
    m_lstLoadedAutoHideRecords.RemoveAll();
}

//////////////////////////////////////////////////////////////////////////////
// The archive

void CUIXDockManager::Serialize(CArchive& ar)
{
    if (!ar.IsStoring()) {
        m_lstLoadedBars.RemoveAll();
        m_lstLoadedTabbedBars.RemoveAll();
        m_lstLoadedMiniFrames.RemoveAll();
        m_lstLoadedAutoHideRecords.RemoveAll();
        CList<UINT, UINT> lstNotFound;
        CUIXSlider* pCurrentSlider = NULL;
        // The panes found change nothing until the whole archive is read: a broken one leaves the layout as it is.
        std::vector<std::pair<CUIXDockingControlBar*, CUIXSlider*>> found;
        auto takeFound = [&](CUIXDockingControlBar* pPane) {
            found.emplace_back(pPane, pCurrentSlider);
            m_lstLoadedBars.AddHead(pPane);
        };

        int nTabbed = 0;
        ar >> nTabbed;
        for (int i = 0; i < nTabbed; i++) {
            int nID = 0;
            ar >> nID;
            CUIXBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, FindBarByID((UINT)nID, TRUE));
            // No length stands before the tab window's data: a bar that is gone leaves the rest unreadable.
            if (pTabbed == NULL)
                AfxThrowArchiveException(CArchiveException::badIndex);
            pTabbed->SerializeTabWnd(ar);
            m_lstLoadedTabbedBars.AddTail(pTabbed);
        }

        int nEntries = 0;
        ar >> nEntries;
        for (int i = 0; i < nEntries; i++) {
            int nKind = 0;
            ar >> nKind;
            if (nKind != 0) {
                int nID = 0;
                ar >> nID;
                CUIXDockingControlBar* pPane = NULL;
                UINT nLookup = (UINT)nID;
                // Ids are positive; -1 stands for a tabbed bar made at run time, named by its first tab's id.
                if (nID == 0 || nID < -1)
                    AfxThrowArchiveException(CArchiveException::badIndex);
                if (nID == -1) {
                    int nSecondID = 0;
                    ar >> nSecondID;
                    if (nSecondID <= 0)
                        AfxThrowArchiveException(CArchiveException::badIndex);
                    nLookup = (UINT)nSecondID;
                    if (pCurrentSlider != NULL)
                        pPane = pCurrentSlider->FindTabbedBar(nLookup);
                } else {
                    pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, FindBarByID(nLookup, TRUE));
                }
                if (pPane != NULL)
                    takeFound(pPane);
                else
                    lstNotFound.AddTail(nLookup);
                continue;
            }
            CUIXSlider* pSlider = DYNAMIC_DOWNCAST(CUIXSlider, CUIXSlider::SliderClass->CreateObject());
            if (pSlider == NULL)
                AfxThrowArchiveException(CArchiveException::badClass);
            pSlider->Init(TRUE, m_pDockSite);
            m_lstLoadedBars.AddHead(pSlider);
            pSlider->Serialize(ar);
            pCurrentSlider = pSlider;
            for (POSITION pos = lstNotFound.GetHeadPosition(); pos != NULL;) {
                POSITION posCurrent = pos;
                const UINT nID = lstNotFound.GetNext(pos);
                if (CUIXDockingControlBar* pPane = pSlider->FindTabbedBar(nID)) {
                    takeFound(pPane);
                    lstNotFound.RemoveAt(posCurrent);
                }
            }
        }

        int nMiniFrames = 0;
        ar >> nMiniFrames;
        CUIXMiniFrameWnd::loadingParent = m_pDockSite;
        for (int i = 0; i < nMiniFrames; i++) {
            // Each entry is a frame of its own: a reference back to one read before would give it two places in
            // the list, and it would be laid out, or destroyed, twice. No save writes an empty entry (it counts only
            // frames that hold a bar).
            CObject* pMiniFrame = ar.ReadObject(RUNTIME_CLASS(CUIXMiniFrameWnd));
            if (pMiniFrame == NULL || m_lstLoadedMiniFrames.Find(pMiniFrame) != NULL)
                AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
            m_lstLoadedMiniFrames.AddTail(pMiniFrame);
        }

        int nRecords = 0;
        ar >> nRecords;
        for (int i = 0; i < nRecords; i++) {
            UIX_AUTOHIDEBAR_SAVE_INFO info;
            info.Serialize(ar);
            m_lstLoadedAutoHideRecords.AddTail(info);
        }

        std::vector<int> hiddenIDs;
        CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance();
        if (pWorkspace != NULL && pWorkspace->GetDataVersion() >= kHiddenDocumentsVersion) {
            int nHidden = 0;
            ar >> nHidden;
            for (int i = 0; i < nHidden; i++) {
                int nID = 0;
                ar >> nID;
                hiddenIDs.push_back(nID);
            }
        }

        // The archive is whole: the panes found take their places.
        for (const auto& entry : found) {
            CUIXDockingControlBar* pPane = entry.first;
            if (pPane->IsAutoHideMode())
                pPane->SetAutoHideMode(FALSE, CBRS_ALIGN_ANY, NULL, TRUE);
            if (entry.second != NULL) {
                pPane->loadedSlider = entry.second->GetSafeHwnd();
                pPane->SetCurrentAlignment(entry.second->GetCurrentAlignment());
            }
        }
        for (const int nID : hiddenIDs) {
            CUIXDockingControlBar* pPane =
                nID == -1 ? NULL : DYNAMIC_DOWNCAST(CUIXDockingControlBar, FindBarByID((UINT)nID, TRUE));
            if (pPane == NULL)
                continue;
            if (CUIXMiniFrameWnd* pMiniFrame = pPane->GetParentMiniFrame(TRUE)) {
                pMiniFrame->RemoveControlBar(pPane, FALSE, FALSE);
                pPane->SetParent(m_pDockSite);
            } else if (pPane->IsAutoHideMode()) {
                pPane->SetAutoHideMode(FALSE, CBRS_ALIGN_ANY, NULL, TRUE);
            } else if (pPane->IsTabbed()) {
                TakeOutOfTabbedBar(pPane, m_pDockSite);
            } else {
                pPane->UndockBar(FALSE);
            }
            pPane->ShowWindow(SW_HIDE);
            AddHiddenMDITabbedBar(pPane);
            pPane->SetMDITabbed(TRUE);
        }
        return;
    }

    // Empty tabbed bars leave, but for those pinned panes come back to; empty floating frames close.
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, m_lstControlBars.GetNext(pos));
        if (pTabbed != NULL && LeavesWhenEmpty(m_lstAutoHideBars, pTabbed))
            pTabbed->UndockBar(TRUE);
    }
    CObList lstMiniFrames;
    lstMiniFrames.AddTail(&m_lstMiniFrames);
    for (POSITION pos = lstMiniFrames.GetHeadPosition(); pos != NULL;)
        ((CUIXMiniFrameWnd*)lstMiniFrames.GetNext(pos))->CloseIfEmpty();

    // The counts are of what is written: a run-time tabbed bar whose first tab is gone, or an auto-hide entry
    // without a pane, is left out of both.
    CObList lstTabbed, lstEntries, lstFrames, lstAutoHide;
    for (POSITION pos = m_lstControlBars.GetTailPosition(); pos != NULL;) {
        CUIXBaseControlBar* pBar = (CUIXBaseControlBar*)m_lstControlBars.GetPrev(pos);
        CUIXSlider* pSlider = DYNAMIC_DOWNCAST(CUIXSlider, pBar);
        CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pBar);
        if ((pPane != NULL && pPane->CanFloat()) || (pSlider != NULL && pSlider->HasFloatableBar())) {
            CUIXBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pPane);
            if (pTabbed != NULL && pTabbed->GetDlgCtrlID() == -1 && pTabbed->FindBarByTabNumber(0, FALSE) == NULL)
                continue;
            lstEntries.AddTail(pBar);
        } else if (pBar->IsKindOf(RUNTIME_CLASS(CUIXBaseTabbedBar))) {
            lstTabbed.AddHead(pBar);
        }
    }
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != NULL;) {
        CUIXMiniFrameWnd* pMiniFrame = (CUIXMiniFrameWnd*)m_lstMiniFrames.GetNext(pos);
        if (pMiniFrame->GetSafeHwnd() != NULL && pMiniFrame->GetControlBarCount() > 0)
            lstFrames.AddTail(pMiniFrame);
    }
    for (POSITION pos = m_lstAutoHideBars.GetHeadPosition(); pos != NULL;) {
        CObject* pEntry = m_lstAutoHideBars.GetNext(pos);
        if (FirstPaneOf(pEntry) != NULL)
            lstAutoHide.AddTail(pEntry);
    }

    ar << (int)lstTabbed.GetCount();
    for (POSITION pos = lstTabbed.GetHeadPosition(); pos != NULL;) {
        CUIXBaseTabbedBar* pTabbed = (CUIXBaseTabbedBar*)lstTabbed.GetNext(pos);
        ar << (int)pTabbed->GetDlgCtrlID();
        pTabbed->SerializeTabWnd(ar);
    }
    ar << (int)lstEntries.GetCount();
    for (POSITION pos = lstEntries.GetHeadPosition(); pos != NULL;) {
        CUIXBaseControlBar* pBar = (CUIXBaseControlBar*)lstEntries.GetNext(pos);
        if (CUIXSlider* pSlider = DYNAMIC_DOWNCAST(CUIXSlider, pBar)) {
            ar << (int)0;
            pSlider->Serialize(ar);
            continue;
        }
        const int nID = pBar->GetDlgCtrlID();
        ar << (int)1 << nID;
        if (nID == -1) {
            CWnd* pFirst = ((CUIXBaseTabbedBar*)pBar)->FindBarByTabNumber(0, FALSE);
            ar << (int)pFirst->GetDlgCtrlID();
        }
    }
    ar << (int)lstFrames.GetCount();
    for (POSITION pos = lstFrames.GetHeadPosition(); pos != NULL;)
        ar.WriteObject(lstFrames.GetNext(pos));
    ar << (int)lstAutoHide.GetCount();
    for (POSITION pos = lstAutoHide.GetHeadPosition(); pos != NULL;) {
        UIX_AUTOHIDEBAR_SAVE_INFO info;
        info.m_pSavedBar = FirstPaneOf(lstAutoHide.GetNext(pos));
        info.Serialize(ar);
    }
    ar << (int)m_lstHiddenMDITabbedBars.GetCount();
    for (POSITION pos = m_lstHiddenMDITabbedBars.GetHeadPosition(); pos != NULL;) {
        CUIXDockingControlBar* pPane =
            DYNAMIC_DOWNCAST(CUIXDockingControlBar, CWnd::FromHandlePermanent(m_lstHiddenMDITabbedBars.GetNext(pos)));
        ar << (int)(pPane != NULL ? pPane->GetDlgCtrlID() : -1);
    }
}

//////////////////////////////////////////////////////////////////////////////
// Ranges of saved values, windows off every screen

BOOL CUIXDockManager::IsSavedRectInRange(const CRect& rect)
{
    const LONG kFar = 1000000;
    return rect.right >= rect.left && rect.bottom >= rect.top && (LONGLONG)rect.right - rect.left <= 32767 &&
           (LONGLONG)rect.bottom - rect.top <= 32767 && rect.left >= -kFar && rect.top >= -kFar &&
           rect.right <= kFar && rect.bottom <= kFar;
}

BOOL CUIXDockManager::IsSavedSide(DWORD dwAlignment)
{
    return dwAlignment == CBRS_ALIGN_LEFT || dwAlignment == CBRS_ALIGN_RIGHT || dwAlignment == CBRS_ALIGN_TOP ||
           dwAlignment == CBRS_ALIGN_BOTTOM;
}

void CUIXDockManager::BringOntoMonitor(CWnd* pWnd)
{
    if (pWnd->GetSafeHwnd() == NULL)
        return;
    CRect rect;
    pWnd->GetWindowRect(rect);
    const CRect rectOn = OntoMonitor(rect);
    if (rectOn != rect)
        pWnd->SetWindowPos(NULL, rectOn.left, rectOn.top, rectOn.Width(), rectOn.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE);
}

CRect CUIXDockManager::OntoMonitor(const CRect& rect)
{
    MONITORINFO info = {sizeof(MONITORINFO)};
    CRect rectWork;
    if (::GetMonitorInfo(::MonitorFromRect(rect, MONITOR_DEFAULTTONEAREST), &info))
        rectWork = info.rcWork;
    else
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
    if (rectWork.IsRectEmpty())
        return rect;
    // Reachable: the caption's strip lies on the work area over a width the mouse can take.
    const CRect rectCaption(rect.left, rect.top, rect.right, rect.top + std::max(1, ::GetSystemMetrics(SM_CYSMCAPTION)));
    CRect rectOverlap;
    if (rectOverlap.IntersectRect(rectCaption, rectWork) && rectOverlap.Width() >= std::min(32, rect.Width()) &&
        rect.top >= rectWork.top)
        return rect;
    const int cx = std::min(rect.Width(), rectWork.Width());
    const int cy = std::min(rect.Height(), rectWork.Height());
    const int x = std::max((int)rectWork.left, std::min((int)rect.left, (int)rectWork.right - cx));
    const int y = std::max((int)rectWork.top, std::min((int)rect.top, (int)rectWork.bottom - cy));
    return CRect(x, y, x + cx, y + cy);
}

//////////////////////////////////////////////////////////////////////////////
// Panes the loaded layout places

BOOL CUIXDockManager::IsPlacedByLoadedLayout(CUIXControlBar* pBar) const
{
    if (!pBar->IsKindOf(RUNTIME_CLASS(CUIXDockingControlBar)) || m_lstLoadedBars.Find(pBar) != NULL)
        return TRUE;
    const UINT nID = (UINT)pBar->GetDlgCtrlID();
    for (POSITION pos = m_lstLoadedAutoHideRecords.GetHeadPosition(); pos != NULL;) {
        if ((UINT)m_lstLoadedAutoHideRecords.GetNext(pos).m_nBarID == nID)
            return TRUE;
    }
    for (POSITION pos = m_lstLoadedMiniFrames.GetHeadPosition(); pos != NULL;) {
        CUIXMiniFrameWnd* pMiniFrame = (CUIXMiniFrameWnd*)m_lstLoadedMiniFrames.GetNext(pos);
        if (pMiniFrame->GetBarIdFromArchive() == nID)
            return TRUE;
        // A floating group names its panes in its own tree: those it found, and the tabs of the tabbed bars it
        // made. A pane it does not name keeps its place.
        if (CUIXMultiMiniFrameWnd* pMulti = DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, pMiniFrame)) {
            CUIXBarContainerManager& tree = pMulti->GetContainerManager();
            if (tree.GetBarList().Find(pBar) != NULL || tree.FindTabbedBar(nID) != NULL)
                return TRUE;
        }
    }
    for (POSITION pos = m_lstLoadedBars.GetHeadPosition(); pos != NULL;) {
        CUIXSlider* pSlider = DYNAMIC_DOWNCAST(CUIXSlider, m_lstLoadedBars.GetNext(pos));
        if (pSlider != NULL && pSlider->FindTabbedBar(nID) != NULL)
            return TRUE;
    }
    return FALSE;
}

// The sliders the frame made that are left after a layout was applied hold the panes the layout does not name
// (new in this version, or renamed). They follow the loaded sliders, nearest the client area: the saved layout
// stands as it was saved and each such pane lies at the side the program docked it, beside the client area.
void CUIXDockManager::KeepUnnamedPanesInside(const CObList& lstLoadedSliders)
{
    POSITION posLastLoaded = NULL;
    CObList lstKept;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        const POSITION posCurrent = pos;
        CUIXSlider* pSlider = DYNAMIC_DOWNCAST(CUIXSlider, m_lstControlBars.GetNext(pos));
        if (pSlider == NULL || !pSlider->IsDefault() || pSlider->IsAutoHideMode() ||
            m_lstAutoHideBars.Find(pSlider) != NULL)
            continue;
        if (lstLoadedSliders.Find(pSlider) != NULL)
            posLastLoaded = posCurrent;
        else if (pSlider->GetSafeHwnd() != NULL && pSlider->GetFirstControlBar() != NULL &&
                 !HoldsOnlyAwaitedGroups(m_lstAutoHideBars, pSlider))
            lstKept.AddTail(pSlider);
    }
    if (posLastLoaded == NULL)
        return;
    // Only those that stand ahead of a loaded slider move.
    for (POSITION pos = lstKept.GetTailPosition(); pos != NULL;) {
        CObject* pSlider = lstKept.GetPrev(pos);
        POSITION posSlider = m_lstControlBars.Find(pSlider);
        BOOL bAhead = FALSE;
        for (POSITION posScan = posSlider; posScan != NULL && !bAhead;) {
            if (posScan == posLastLoaded)
                bAhead = TRUE;
            m_lstControlBars.GetNext(posScan);
        }
        if (!bAhead)
            continue;
        m_lstControlBars.RemoveAt(posSlider);
        m_lstControlBars.InsertAfter(posLastLoaded, pSlider);
    }
}

//////////////////////////////////////////////////////////////////////////////
// Bars that come back hidden

BOOL CUIXDockManager::CanUserShowBarAgain(CUIXBaseControlBar* pBar) const
{
    if (pBar == NULL || pBar->IsKindOf(RUNTIME_CLASS(CUIXDockingControlBar)))
        return TRUE;
    if (CUIXMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CUIXMenuBar, pBar))
        return pMenuBar->AltRevealMode;
    CUIXControlBar* pControlBar = DYNAMIC_DOWNCAST(CUIXControlBar, pBar);
    if (m_bControlBarsContextMenu && pControlBar != NULL && pControlBar->AppearsInControlBarsMenu() &&
        pControlBar->CanBeClosed() && (!m_bControlBarsMenuToolbarsOnly || pBar->IsKindOf(RUNTIME_CLASS(CUIXToolBar))))
        return TRUE;
    // The frame's menus: its own, the one the window shows, and those its menu bars show.
    std::vector<HMENU> menus;
    if (CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, m_pDockSite)) {
        menus.push_back(pFrame->m_hMenuDefault);
        if (pFrame->GetSafeHwnd() != NULL)
            menus.push_back(::GetMenu(pFrame->GetSafeHwnd()));
    }
    auto addMenuBar = [&](CObject* pObject) {
        if (CUIXMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CUIXMenuBar, pObject)) {
            menus.push_back(pMenuBar->Menu);
            menus.push_back(pMenuBar->DefaultMenu);
        }
    };
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CObject* pObject = m_lstControlBars.GetNext(pos);
        addMenuBar(pObject);
        if (CUIXDockBar* pDockBar = DYNAMIC_DOWNCAST(CUIXDockBar, pObject)) {
            const CObList& lstBars = pDockBar->GetControlBarList();
            for (POSITION posBar = lstBars.GetHeadPosition(); posBar != NULL;)
                addMenuBar(lstBars.GetNext(posBar));
        }
    }
    const UINT nID = (UINT)pBar->GetDlgCtrlID();
    for (HMENU hMenu : menus) {
        if (hMenu != NULL && ::IsMenu(hMenu) && ::GetMenuState(hMenu, nID, MF_BYCOMMAND) != (UINT)-1)
            return TRUE;
    }
    return FALSE;
}

//////////////////////////////////////////////////////////////////////////////
// Applying a loaded layout

// Whether the auto-hidden panes are, one for one and in order, those of the loaded records: the same pane on the
// same side, hidden at the rectangle it was saved with and with the same place in its group, and no loaded tree
// taking it elsewhere. A layout saved and loaded again without a change in between answers TRUE.
BOOL CUIXDockManager::AutoHideStandsAsLoaded() const
{
    POSITION posRecord = m_lstLoadedAutoHideRecords.GetHeadPosition();
    for (POSITION pos = m_lstAutoHideBars.GetHeadPosition(); pos != NULL;) {
        CUIXDockingControlBar* pPane = FirstPaneOf(m_lstAutoHideBars.GetNext(pos));
        if (pPane == NULL)
            continue;
        if (posRecord == NULL)
            return FALSE;
        const UIX_AUTOHIDEBAR_SAVE_INFO& info = m_lstLoadedAutoHideRecords.GetNext(posRecord);
        CUIXAutoHideToolBar* pToolBar = pPane->GetAutoHideToolBar();
        if (!pPane->IsAutoHideMode() || pToolBar == NULL || pPane->IsWindowVisible() ||
            pPane->GetDlgCtrlID() != info.m_nBarID || pPane->GetCurrentAlignment() != info.m_dwBarAlignment ||
            !pToolBar->IsFirstInGroup() != !info.m_bFirstInGroup ||
            !pToolBar->IsLastInGroup() != !info.m_bLastInGroup ||
            !pToolBar->IsActiveInGroup() != !info.m_bActiveInGroup || m_lstLoadedBars.Find(pPane) != NULL)
            return FALSE;
        CRect rect;
        pPane->GetWindowRect(rect);
        if (rect.IsRectEmpty())
            rect = pPane->fullRect;
        if (rect != info.m_rectBar)
            return FALSE;
    }
    return posRecord == NULL;
}

void CUIXDockManager::MoveRecentPlacesToLoadedTrees(CList<CUIXBarContainer*, CUIXBarContainer*>& lstReleased,
                                                    CList<HWND, HWND>& lstOldSliders)
{
    // Each docked tree of the frame that a bar's record still refers to, paired with the loaded tree of its side
    // that reads back the same.
    NodePairs pairs;
    std::vector<std::pair<HWND, HWND>> sliders;
    CObList lstTaken;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXSlider* pOld = DYNAMIC_DOWNCAST(CUIXSlider, m_lstControlBars.GetNext(pos));
        if (pOld == NULL || !pOld->IsDefault() || pOld->IsAutoHideMode() || pOld->GetContainerManager() == NULL ||
            pOld->GetContainerManager()->GetTotalRefCount() == 0 || m_lstLoadedBars.Find(pOld) != NULL)
            continue;
        for (POSITION posLoaded = m_lstLoadedBars.GetHeadPosition(); posLoaded != NULL;) {
            CUIXSlider* pNew = DYNAMIC_DOWNCAST(CUIXSlider, m_lstLoadedBars.GetNext(posLoaded));
            if (pNew == NULL || !pNew->IsDefault() || pNew->GetContainerManager() == NULL ||
                lstTaken.Find(pNew) != NULL || pNew->GetCurrentAlignment() != pOld->GetCurrentAlignment())
                continue;
            NodePairs treePairs;
            if (!SameTree(pOld->GetContainerManager()->GetRoot(), pNew->GetContainerManager()->GetRoot(),
                          treePairs) ||
                !HoldsABar(treePairs))
                continue;
            pairs.insert(pairs.end(), treePairs.begin(), treePairs.end());
            sliders.emplace_back(pOld->GetSafeHwnd(), pNew->GetSafeHwnd());
            lstOldSliders.AddTail(pOld->GetSafeHwnd());
            lstTaken.AddTail(pNew);
            break;
        }
    }
    if (pairs.empty())
        return;

    // The records: those of every bar of the frame and of its floating frames, shown or not.
    std::vector<CUIXControlBar*> bars;
    ::EnumChildWindows(m_pDockSite->GetSafeHwnd(), CollectBar, (LPARAM)&bars);
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != NULL;) {
        CWnd* pMiniFrame = (CWnd*)m_lstMiniFrames.GetNext(pos);
        if (pMiniFrame->GetSafeHwnd() != NULL)
            ::EnumChildWindows(pMiniFrame->GetSafeHwnd(), CollectBar, (LPARAM)&bars);
    }
    for (CUIXControlBar* pBar : bars) {
        CUIXRecentDockInfo& info = pBar->GetRecentDockInfo();
        for (CUIXBarContainer** ppNode : {&info.dockedInfo.recentContainer, &info.dockedInfo.recentTabContainer}) {
            const auto it = std::find_if(pairs.begin(), pairs.end(),
                                         [&](const NodePairs::value_type& pair) { return pair.first == *ppNode; });
            if (it == pairs.end())
                continue;
            it->second->AddRef();
            lstReleased.AddTail(*ppNode);
            *ppNode = it->second;
        }
        for (const auto& slider : sliders) {
            if (info.recentDefaultSlider == slider.first)
                info.recentDefaultSlider = slider.second;
        }
    }
}

void CUIXDockManager::SetDockState()
{
    if (m_bLoadFailed || m_bSkipDockState || m_pDockSite->GetSafeHwnd() == NULL)
        return;
    if (m_lstLoadedBars.IsEmpty() && m_lstLoadedMiniFrames.IsEmpty() && m_lstLoadedTabbedBars.IsEmpty() &&
        m_lstLoadedAutoHideRecords.IsEmpty() && m_lstControlBars.IsEmpty())
        return;
    m_bRestoringLayout = TRUE;
    m_bLayoutSuspended = TRUE;

    // 1. The auto-hidden groups come back first, unless they already stand as loaded: then they stay hidden.
    const BOOL bAutoHideAsLoaded = AutoHideStandsAsLoaded();
    CObList lstFirsts;
    for (POSITION pos = m_lstAutoHideBars.GetHeadPosition(); pos != NULL && !bAutoHideAsLoaded;) {
        CUIXDockingControlBar* pPane = FirstPaneOf(m_lstAutoHideBars.GetNext(pos));
        if (pPane != NULL && pPane->GetAutoHideToolBar() != NULL && pPane->GetAutoHideToolBar()->IsFirstInGroup())
            lstFirsts.AddTail(pPane);
    }
    for (POSITION pos = lstFirsts.GetHeadPosition(); pos != NULL;)
        ((CUIXDockingControlBar*)lstFirsts.GetNext(pos))->SetAutoHideMode(FALSE, CBRS_ALIGN_ANY, NULL, TRUE);

    // The places the bars remember in the trees this layout replaces are the loaded trees' from now on.
    CList<CUIXBarContainer*, CUIXBarContainer*> lstReleased;
    CList<HWND, HWND> lstOldSliders;
    MoveRecentPlacesToLoadedTrees(lstReleased, lstOldSliders);

    // 2. The loaded panes take their loaded sliders.
    for (POSITION pos = m_lstLoadedBars.GetHeadPosition(); pos != NULL;) {
        CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, m_lstLoadedBars.GetNext(pos));
        if (pPane != NULL && pPane->loadedSlider != NULL)
            pPane->SetDefaultSlider(pPane->loadedSlider);
    }

    // 3. The loaded floating frames take their bars back.
    CObList lstFrames;
    lstFrames.AddTail(&m_lstLoadedMiniFrames);
    for (POSITION pos = lstFrames.GetHeadPosition(); pos != NULL;) {
        CUIXMiniFrameWnd* pMiniFrame = (CUIXMiniFrameWnd*)lstFrames.GetNext(pos);
        if (pMiniFrame->GetSafeHwnd() == NULL)
            continue;
        pMiniFrame->SetWindowPos(NULL, 0, 0, 0, 0,
                                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        pMiniFrame->SetDockState(this);
    }

    // 4-6. Bars restored from the registry float or return to their recent dock places. The toolbars of auto-hidden
    // groups kept hidden stay on their strips.
    CObList lstBars;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXBaseControlBar* pBar = (CUIXBaseControlBar*)m_lstControlBars.GetNext(pos);
        if (CUIXDockBar* pDockBar = DYNAMIC_DOWNCAST(CUIXDockBar, pBar)) {
            lstBars.AddTail(const_cast<CObList*>(&pDockBar->GetControlBarList()));
        } else if (CUIXControlBar* pControlBar = DYNAMIC_DOWNCAST(CUIXControlBar, pBar)) {
            if (pControlBar->CanFloat()) {
                lstBars.AddTail(pControlBar);
            } else if (pControlBar->IsRestoredFromRegistry()) {
                const CRect rect = pControlBar->GetRecentDockedRect();
                pControlBar->SetBarWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                                             SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
                pControlBar->ShowBar(pControlBar->GetRecentVisibleState(), TRUE, FALSE);
            }
        }
    }
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != NULL;) {
        CUIXMiniFrameWnd* pMiniFrame = (CUIXMiniFrameWnd*)m_lstMiniFrames.GetNext(pos);
        CUIXBaseToolBar* pToolBar =
            pMiniFrame->GetSafeHwnd() != NULL ? DYNAMIC_DOWNCAST(CUIXBaseToolBar, pMiniFrame->GetControlBar()) : NULL;
        if (pToolBar != NULL)
            lstBars.AddTail(pToolBar);
    }
    // A pane the loaded layout does not name (one an older version did not have) is left where the frame put it:
    // floated here, nothing would take it back.
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
        CUIXControlBar* pBar = DYNAMIC_DOWNCAST(CUIXControlBar, lstBars.GetNext(pos));
        if (pBar != NULL && pBar->IsRestoredFromRegistry() && !pBar->IsKindOf(RUNTIME_CLASS(CUIXBaseTabbedBar)) &&
            !pBar->IsKindOf(RUNTIME_CLASS(CUIXAutoHideToolBar)) && IsPlacedByLoadedLayout(pBar))
            pBar->FloatBar(pBar->GetRecentFloatingRect(), UIX_DOCKMETHOD_LAYOUT, FALSE);
    }
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
        CUIXControlBar* pBar = DYNAMIC_DOWNCAST(CUIXControlBar, lstBars.GetNext(pos));
        if (pBar != NULL && pBar->IsRestoredFromRegistry() && !pBar->IsKindOf(RUNTIME_CLASS(CUIXDockingControlBar)) &&
            !pBar->IsKindOf(RUNTIME_CLASS(CUIXAutoHideToolBar))) {
            pBar->DockToRecentPos(this);
            pBar->UpdateVirtualRect();
        }
    }

    // 7. The loaded panes and tabbed bars take their places in the loaded trees.
    for (POSITION pos = m_lstLoadedBars.GetHeadPosition(); pos != NULL;) {
        CUIXBaseControlBar* pBar = (CUIXBaseControlBar*)m_lstLoadedBars.GetNext(pos);
        if (pBar->IsTabbed()) {
            TakeOutOfTabbedBar(pBar, m_pDockSite);
            pBar->ShowWindow(SW_SHOW);
        }
        if (CUIXMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame(TRUE)) {
            pMiniFrame->RemoveControlBar(pBar, FALSE, FALSE);
            pBar->SetParent(m_pDockSite);
        }
        CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pBar);
        if (pPane == NULL)
            continue;
        const CRect rect = pPane->GetRecentDockedRect();
        pPane->SetBarWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                               SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        pPane->ShowWindow(pPane->GetRecentVisibleState() ? SW_SHOW : SW_HIDE);
        CUIXSlider* pSlider = pPane->GetDefaultSlider();
        if (pSlider != NULL) {
            pPane->SetCurrentAlignment(pSlider->GetCurrentAlignment());
            if (pPane->GetRecentVisibleState()) {
                pSlider->ShowControlBar(pPane, TRUE);
            } else if (!pSlider->IsAutoHideMode() && pSlider->GetContainerManager() != NULL) {
                // A pane saved hidden was hidden before the save: the panes beside it were saved where the layout
                // put them without it. Its node does not hand them its rectangle again (kept from when it was
                // shown, it may lie over theirs): only the sliders follow what is shown.
                if (CUIXBarContainer* pRoot = pSlider->GetContainerManager()->GetRoot())
                    pRoot->CheckVisibility();
                pSlider->CheckVisibility();
            }
        }
        CUIXBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pPane);
        if (pTabbed == NULL || pSlider == NULL)
            continue;
        BOOL bLeft = FALSE;
        CUIXBarContainer* pContainer = pSlider->FindContainer(pTabbed, bLeft);
        CList<UINT, UINT>* pIDs = pContainer != NULL ? pContainer->GetTabbedBarIDList(pTabbed) : NULL;
        if (pIDs == NULL)
            continue;
        for (POSITION posID = pIDs->GetHeadPosition(); posID != NULL;) {
            CUIXDockingControlBar* pTab = DYNAMIC_DOWNCAST(CUIXDockingControlBar, FindBarByID(pIDs->GetNext(posID), TRUE));
            if (pTab == NULL || pTab == pTabbed)
                continue;
            if (pTab->IsTabbed())
                TakeOutOfTabbedBar(pTab, m_pDockSite);
            else if (pTab->IsAutoHideMode())
                pTab->SetAutoHideMode(FALSE, CBRS_ALIGN_ANY, NULL, TRUE);
            pTab->AttachToTabWnd(pTabbed, UIX_DOCKMETHOD_UNKNOWN, FALSE);
        }
        if (pTabbed->GetTabsNum() > 0) {
            pTabbed->ApplyRestoredTabInfo(FALSE);
            pTabbed->AdjustLayout();
        }
    }

    // 9-10. The auto-hidden groups hide again before the loaded trees take part in the frame's layout: the trees are
    // laid out once, at their loaded sizes, with the groups already off the frame's edges.
    m_bLayoutSuspended = FALSE;
    CObList lstStrips;
    for (POSITION pos = m_lstLoadedAutoHideRecords.GetHeadPosition(); pos != NULL;) {
        UIX_AUTOHIDEBAR_SAVE_INFO& info = m_lstLoadedAutoHideRecords.GetNext(pos);
        CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, FindBarByID((UINT)info.m_nBarID, TRUE));
        if (pPane == NULL)
            continue;
        if (bAutoHideAsLoaded) {
            info.m_pSavedBar = pPane;
            pPane->GetAutoHideToolBar()->SetRestoredFromRegistry(TRUE);
            if (CUIXDockBar* pStrip = pPane->GetAutoHideToolBar()->GetParentDockBar())
                if (lstStrips.Find(pStrip) == NULL)
                    lstStrips.AddTail(pStrip);
            continue;
        }
        if (pPane->IsAutoHideMode())
            pPane->SetAutoHideMode(FALSE, CBRS_ALIGN_ANY, NULL, TRUE);
        if (pPane->IsTabbed())
            TakeOutOfTabbedBar(pPane, m_pDockSite);
        if (pPane->GetParentMiniFrame(TRUE) != NULL || pPane->GetDefaultSlider() == NULL)
            pPane->DockToFrameWindow(info.m_dwBarAlignment, NULL, 1, NULL, -1, FALSE);
        pPane->SetBarWindowPos(NULL, info.m_rectBar.left, info.m_rectBar.top, info.m_rectBar.Width(),
                               info.m_rectBar.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        CUIXAutoHideToolBar* pToolBar = pPane->SetAutoHideMode(TRUE, info.m_dwBarAlignment, NULL, FALSE);
        if (pToolBar == NULL)
            continue;
        pToolBar->SetFirstInGroup(info.m_bFirstInGroup);
        pToolBar->SetLastInGroup(info.m_bLastInGroup);
        pToolBar->CUIXControlBar::SetActiveInGroup(info.m_bActiveInGroup);
        info.m_pSavedBar = pPane;
        pToolBar->SetRecentVisibleState(info.m_bIsVisible);
        pToolBar->SetRestoredFromRegistry(TRUE);
        if (CUIXDockBar* pStrip = pToolBar->GetParentDockBar())
            if (lstStrips.Find(pStrip) == NULL)
                lstStrips.AddTail(pStrip);
    }
    if (CUIXDockingControlBar::IsHideInAutoHideMode()) {
        for (POSITION pos = m_lstLoadedAutoHideRecords.GetHeadPosition(); pos != NULL;) {
            UIX_AUTOHIDEBAR_SAVE_INFO& info = m_lstLoadedAutoHideRecords.GetNext(pos);
            if (info.m_pSavedBar != NULL)
                info.m_pSavedBar->ShowBar(info.m_bIsVisible, FALSE, FALSE);
        }
    }
    // 8. The loaded bars join the registry and the frame lays out again.
    CObList lstLoadedSliders;
    for (POSITION pos = m_lstLoadedBars.GetHeadPosition(); pos != NULL;) {
        CObject* pEntry = m_lstLoadedBars.GetNext(pos);
        if (pEntry->IsKindOf(RUNTIME_CLASS(CUIXSlider)))
            lstLoadedSliders.AddTail(pEntry);
    }
    m_lstControlBars.AddTail(&m_lstLoadedBars);
    AdjustDockingLayout();

    // Groups line up again with their members' flags.
    for (DWORD dwSide : {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT, CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM})
        LineUpStrip(FindDockBar(dwSide, FALSE));

    // 11-12. Tab orders come back; empty sliders and tabbed bars go, but for the groups pinned panes come back to,
    // with the trees nothing refers to any longer.
    for (POSITION pos = m_lstLoadedTabbedBars.GetHeadPosition(); pos != NULL;)
        ((CUIXBaseTabbedBar*)m_lstLoadedTabbedBars.GetNext(pos))->ApplyRestoredTabInfo(TRUE);
    // A tree goes with its slider when its last reference does: only the nodes still in a live old tree are asked.
    const auto inOldTree = [&](CUIXBarContainer* pNode) {
        for (POSITION pos = lstOldSliders.GetHeadPosition(); pos != NULL;) {
            CUIXSlider* pSlider = DYNAMIC_DOWNCAST(CUIXSlider, CWnd::FromHandlePermanent(lstOldSliders.GetNext(pos)));
            CUIXBarContainerManager* pManager = pSlider != NULL ? pSlider->GetContainerManager() : NULL;
            if (pManager != NULL && pManager->GetRoot() != NULL &&
                pManager->GetRoot()->FindSubContainer(pNode, CUIXBarContainer::BC_FIND_BY_CONTAINER) != NULL)
                return TRUE;
        }
        return FALSE;
    };
    for (POSITION pos = lstReleased.GetHeadPosition(); pos != NULL;) {
        CUIXBarContainer* pNode = lstReleased.GetNext(pos);
        if (inOldTree(pNode) && !pNode->IsMarkedForDeletion())
            pNode->Release();
    }
    CObList lstCopy;
    lstCopy.AddTail(&m_lstControlBars);
    for (POSITION pos = lstCopy.GetTailPosition(); pos != NULL;) {
        CObject* pEntry = lstCopy.GetPrev(pos);
        if (m_lstControlBars.Find(pEntry) == NULL)
            continue;
        if (CUIXSlider* pSlider = DYNAMIC_DOWNCAST(CUIXSlider, pEntry)) {
            pSlider->DestroyIfEmpty();
        } else if (CUIXBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pEntry)) {
            if (LeavesWhenEmpty(m_lstAutoHideBars, pTabbed)) {
                pTabbed->UndockBar(TRUE);
                pTabbed->DestroyWindow();
            }
        }
    }

    KeepUnnamedPanesInside(lstLoadedSliders);
    RecalcLayout(TRUE);
    // Floating frames saved on a screen that is gone, or at places no screen reaches, come onto a monitor.
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != NULL;)
        BringOntoMonitor((CWnd*)m_lstMiniFrames.GetNext(pos));
    m_lstLoadedBars.RemoveAll();
    m_lstLoadedMiniFrames.RemoveAll();
    m_lstLoadedTabbedBars.RemoveAll();
    m_bRestoringLayout = FALSE;
    // The strips that took groups back line them up once the bars answer their own visibility again: while the
    // layout was applied they answered the loaded one, which a new auto-hide toolbar does not have.
    for (POSITION pos = lstStrips.GetHeadPosition(); pos != NULL;)
        LineUpStrip((CUIXDockBar*)lstStrips.GetNext(pos));
    // A floating frame the loaded layout left without a pane asks itself whether anything still refers to it once
    // every pane has taken its loaded place (the records that kept it while the load ran have moved on by then);
    // else a group floated, loaded and docked again leaves one hidden frame more each time.
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != NULL;) {
        CUIXMultiMiniFrameWnd* pMulti = DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, (CObject*)m_lstMiniFrames.GetNext(pos));
        if (pMulti != NULL && pMulti->GetSafeHwnd() != NULL && pMulti->GetContainerManager().GetBarList().IsEmpty())
            pMulti->PostMessage(UIXMSG_CHECKEMPTYMINIFRAME);
    }
}
