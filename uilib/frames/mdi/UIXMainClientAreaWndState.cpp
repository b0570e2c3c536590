// The MDI client area's saved arrangement: the tab mode and its options, the groups with their tabs, colours,
// sizes and active tabs, or, without tabs, each document window's placement. Documents are named by their
// windows; the frame opens them again on loading.
#include "UIXMainClientAreaWnd.h"

#include "UIXBaseTabbedBar.h"
#include "UIXDockingControlBar.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXRegistry.h"
#include "UIXRegistryScope.h"
#include "UIXWorkspace.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const TCHAR kStateValue[] = _T("MDITabsState");
const TCHAR kStateSection[] = _T("MDIClientArea");
const UINT kStateArchiveBuffer = 4096;
// Stored state of this data version and later carries the hosted pane's id in every entry.
const int kVersionWithBarId = 0x90200;

// Entries hold the id of a hosted pane unless the workspace says the state is older than that. Without a
// workspace the state is this program's own, written with the ids.
BOOL EntriesHoldBarId()
{
    const CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance();
    return pWorkspace == NULL || pWorkspace->GetDataVersion() >= kVersionWithBarId;
}

// Raw blocks are read whole or the archive ends.
void ReadBlock(CArchive& ar, void* pData, UINT nBytes)
{
    if (ar.Read(pData, nBytes) != nBytes)
        AfxThrowArchiveException(CArchiveException::endOfFile);
}

void WriteDocument(CArchive& ar, CUIXMDIChildWnd* pChild)
{
    CObject* pObj = NULL;
    const LPCTSTR lpszName = pChild != NULL ? pChild->GetDocumentName(&pObj) : NULL;
    ar << CString(lpszName != NULL ? lpszName : _T(""));
    ar << (int)(pObj != NULL);
    if (pObj != NULL)
        ar << pObj;
    delete pObj;
}

void ReadDocument(CArchive& ar, CString& strName, std::unique_ptr<CObject>& pObj)
{
    ar >> strName;
    int nHasObject = 0;
    ar >> nHasObject;
    CObject* pRead = NULL;
    if (nHasObject != 0)
        ar >> pRead;
    pObj.reset(pRead);
}

int HostedBarId(CUIXMDIChildWnd* pChild)
{
    CUIXDockingControlBar* pBar = pChild != NULL ? pChild->GetHostedPane() : NULL;
    return pBar != NULL && pBar->GetSafeHwnd() != NULL ? pBar->GetDlgCtrlID() : -1;
}

} // namespace

BOOL CUIXMainClientAreaWnd::SaveState(LPCTSTR lpszProfileName, int nIndex)
{
    CString strSection;
    strSection.Format(_T("%sMDIClientArea-%d"), (LPCTSTR)BuildRegistryPath(kStateSection, lpszProfileName), nIndex);
    BOOL bResult = FALSE;
    try {
        CMemFile file(1024);
        {
            CArchive ar(&file, CArchive::store, kStateArchiveBuffer);
            Serialize(ar);
            ar.Close();
        }
        const UINT nBytes = (UINT)file.GetLength();
        BYTE* pData = file.Detach();
        CUIXRegistryScope scope;
        CUIXRegistry& reg = scope.CreateRegistry(FALSE, FALSE);
        if (reg.CreateKey(strSection))
            bResult = reg.WriteBinary(kStateValue, pData, nBytes);
        free(pData);
    } catch (CMemoryException* e) {
        e->Delete();
    } catch (CArchiveException* e) {
        e->Delete();
    } catch (CException* e) {
        e->Delete();
    }
    return bResult;
}

BOOL CUIXMainClientAreaWnd::LoadState(LPCTSTR lpszProfileName, int nIndex)
{
    CString strSection;
    strSection.Format(_T("%sMDIClientArea-%d"), (LPCTSTR)BuildRegistryPath(kStateSection, lpszProfileName), nIndex);
    BYTE* pData = NULL;
    UINT nBytes = 0;
    {
        CUIXRegistryScope scope;
        CUIXRegistry& reg = scope.CreateRegistry(FALSE, TRUE);
        if (!reg.Open(strSection) || !reg.ReadBinary(kStateValue, pData, nBytes) || pData == NULL)
            return FALSE;
    }
    BOOL bRead = FALSE;
    try {
        CMemFile file(pData, nBytes);
        CArchive ar(&file, CArchive::load, kStateArchiveBuffer);
        Serialize(ar);
        ar.Close();
        bRead = TRUE;
    } catch (CMemoryException* e) {
        e->Delete();
    } catch (CArchiveException* e) {
        e->Delete();
    }
    delete[] pData;
    if (!bRead) {
        m_bUpdating = FALSE;
        CloseChildren(NULL);
    }
    return bRead;
}

void CUIXMainClientAreaWnd::Serialize(CArchive& ar)
{
    int* const paramFields[] = {&m_params.location,    &m_params.style,      &m_params.stripCloseButton,
                                &m_params.tabIcons,    &m_params.autoColor,  &m_params.tabListMode,
                                &m_params.reorderByDragging, &m_params.borderSize};
    if (ar.IsStoring()) {
        for (int* pField : paramFields)
            ar << *pField;
        ar << (int)m_bPlainTabs << (int)m_bTabGroups << (int)m_bTabsShown << m_nArrangement << m_nMinGroupSize
           << m_nNewGroupZone;
        if (m_bPlainTabs) {
            SerializeTabGroup(ar, &m_wndTab);
        } else if (m_bTabGroups) {
            ar << (int)m_lstTabGroups.GetCount();
            for (POSITION pos = m_lstTabGroups.GetHeadPosition(); pos != NULL;)
                SerializeTabGroup(ar, (CUIXTabWnd*)m_lstTabGroups.GetNext(pos));
        } else {
            SerializeChildPlacements(ar);
        }
        return;
    }

    UIX_MDI_TAB_PARAMS params = m_params;
    int* const readFields[] = {&params.location,    &params.style,      &params.stripCloseButton,
                               &params.tabIcons,    &params.autoColor,  &params.tabListMode,
                               &params.reorderByDragging, &params.borderSize};
    for (int* pField : readFields)
        ar >> *pField;
    CloseChildren(NULL);
    m_lstOpenedDocuments.RemoveAll();
    m_bUpdating = TRUE;
    int nPlain = 0, nGroups = 0, nShown = 0;
    ar >> nPlain >> nGroups >> nShown >> m_nArrangement >> m_nMinGroupSize >> m_nNewGroupZone;
    m_params = params;
    m_bTabsShown = nShown;
    if (nPlain != 0) {
        SerializeTabGroup(ar, &m_wndTab);
        EnablePlainTabs(TRUE, m_params);
    } else if (nGroups != 0) {
        // A group is a window of the client area only while groups are on, else of the frame: a frame that starts
        // with the state it saved has no groups yet, and its groups made before they were on would lie in the
        // frame over its bars (laid out from the frame's corner), outside the client area they are to tile.
        if (!m_bTabGroups)
            EnableTabGroups(TRUE, m_params);
        int nCount = 0;
        ar >> nCount;
        for (int i = 0; i < nCount; i++) {
            CUIXTabWnd* pGroup = CreateTabGroup(NULL);
            if (pGroup == NULL)
                continue;
            SerializeTabGroup(ar, pGroup, TRUE);
            if (pGroup->GetTabsNum() > 0) {
                m_lstTabGroups.AddTail(pGroup);
            } else {
                pGroup->DestroyWindow();
                delete pGroup;
            }
        }
        if (!m_lstTabGroups.IsEmpty())
            ((CUIXTabWnd*)m_lstTabGroups.GetTail())->SetResizeMode(0);
        EnableTabGroups(TRUE, m_params);
    } else {
        SerializeChildPlacements(ar);
    }
    m_bUpdating = FALSE;
    if (nGroups != 0 && nPlain == 0) {
        UpdateTabGroups(TRUE);
        CWnd* pActive = NULL;
        for (POSITION pos = m_lstTabGroups.GetHeadPosition(); pos != NULL;) {
            CUIXTabWnd* pGroup = (CUIXTabWnd*)m_lstTabGroups.GetNext(pos);
            pGroup->RecalcLayout();
            if (pGroup->IsMDITab())
                pActive = pGroup->GetTabWnd(pGroup->GetActiveTab());
        }
        // The documents were made while the groups were being built, so the window system's active document
        // got no tab activation: its tab is made the active group's one now. A state without an active group
        // (from before the flag was the group's) activates the first group's active document.
        if (pActive == NULL && !m_lstTabGroups.IsEmpty()) {
            CUIXTabWnd* pFirst = (CUIXTabWnd*)m_lstTabGroups.GetHead();
            pActive = pFirst->GetTabWnd(std::max(pFirst->GetActiveTab(), 0));
        }
        // The stored active document is the active one at once, before anything is painted or asked.
        const HWND hNow = (HWND)SendMessage(WM_MDIGETACTIVE);
        if (pActive != NULL && pActive->GetSafeHwnd() != hNow)
            SendMessage(WM_MDIACTIVATE, (WPARAM)pActive->GetSafeHwnd());
        else if (hNow != NULL)
            ActivateChildTab(hNow);
    } else if (nPlain != 0) {
        UpdateTabs(TRUE);
        m_wndTab.RecalcLayout();
    }
    if (CFrameWnd* pFrame = GetFrame())
        pFrame->RecalcLayout();
    // The state keeps no scroll position: each strip, laid out at its size now, shows its active tab first, as the
    // strip did where the user last chose that document from the tabs before it (it showed the active tab at the
    // strip's far end, or beyond it, when scrolled from the start).
    if (nPlain != 0) {
        m_wndTab.ScrollTabToStart(m_wndTab.GetActiveTab());
    } else if (nGroups != 0) {
        for (POSITION pos = m_lstTabGroups.GetHeadPosition(); pos != NULL;) {
            CUIXTabWnd* pGroup = (CUIXTabWnd*)m_lstTabGroups.GetNext(pos);
            pGroup->ScrollTabToStart(pGroup->GetActiveTab());
        }
    }
}

// The window of one stored entry; the object stays the caller's.
CUIXMDIChildWnd* CUIXMainClientAreaWnd::RestoreChild(const CString& strName, CObject* pObj, int nBarId,
                                                     BOOL bNewWindowOnly)
{
    CUIXMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, GetFrame());
    if (pFrame == NULL)
        return NULL;
    if (!strName.IsEmpty()) {
        if (bNewWindowOnly || m_lstOpenedDocuments.Find(strName) != NULL)
            return pFrame->CreateNewWindow(strName, pObj);
        m_lstOpenedDocuments.AddTail(strName);
        return pFrame->CreateDocumentWindow(strName, pObj);
    }
    if (nBarId == -1)
        return NULL;
    CUIXDockingControlBar* pBar = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pFrame->GetControlBar((UINT)nBarId));
    if (pBar == NULL)
        return NULL;
    // A pane that is a tab leaves its tabbed bar once its document window holds it.
    CUIXBaseTabbedBar* pTabbedBar = pBar->IsTabbed() ? pBar->GetParentTabbedBar() : NULL;
    CUIXMDIChildWnd* pChild = pFrame->ControlBarToTabbedDocument(pBar);
    if (pTabbedBar != NULL && pChild != NULL)
        pTabbedBar->RemoveControlBar(pBar);
    return pChild;
}

void CUIXMainClientAreaWnd::SerializeTabGroup(CArchive& ar, CUIXTabWnd* pTabWnd, BOOL bSetGroup)
{
    if (ar.IsStoring()) {
        int nTabs = pTabWnd->GetTabsNum();
        if (nTabs > 0 && pTabWnd->IsNewTabPseudoTab(nTabs - 1))
            nTabs--;
        ar << nTabs << pTabWnd->GetActiveTab() << (int)pTabWnd->IsMDITab();
        for (int i = 0; i < nTabs; i++) {
            CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, pTabWnd->GetTabWnd(i));
            WriteDocument(ar, pChild);
            CString strLabel;
            pTabWnd->GetTabLabel(i, strLabel);
            ar << strLabel << pTabWnd->GetResizeMode() << (int)pTabWnd->GetTabBkColor(i) << HostedBarId(pChild);
        }
        const CArray<COLORREF, COLORREF>& colors = pTabWnd->GetAutoColors();
        ar << (int)pTabWnd->IsAutoColor() << (int)colors.GetSize();
        for (INT_PTR i = 0; i < colors.GetSize(); i++)
            ar << (int)colors[i];
        ar << (int)pTabWnd->IsTabListMode() << (int)pTabWnd->IsReorderByDragging() << pTabWnd->GetTabBorderSize();
        CRect rect;
        pTabWnd->GetWindowRect(rect);
        const LONG edges[4] = {rect.left, rect.top, rect.right, rect.bottom};
        ar.Write(edges, sizeof(edges));
        return;
    }

    int nTabs = 0, nActive = -1, nActiveGroup = 0;
    ar >> nTabs >> nActive >> nActiveGroup;
    // The flag names the group that holds the active document (the tab window's MDI tab flag); the focus flag
    // follows the keyboard focus and is not stored.
    if (nActiveGroup != 0) {
        for (POSITION pos = m_lstTabGroups.GetHeadPosition(); pos != NULL;) {
            CUIXTabWnd* pOther = (CUIXTabWnd*)m_lstTabGroups.GetNext(pos);
            if (pOther != pTabWnd && pOther->IsMDITab()) {
                pOther->SetMDITab(FALSE);
                pOther->InvalidateTab(pOther->GetActiveTab());
            }
        }
    }
    pTabWnd->SetMDITab(nActiveGroup != 0);
    std::vector<COLORREF> tabColors;
    for (int i = 0; i < nTabs; i++) {
        CString strName, strLabel;
        std::unique_ptr<CObject> pObj;
        ReadDocument(ar, strName, pObj);
        int nResize = 0, nColor = -1, nBarId = -1;
        ar >> strLabel >> nResize;
        pTabWnd->SetResizeMode(nResize);
        ar >> nColor;
        if (EntriesHoldBarId())
            ar >> nBarId;
        CUIXMDIChildWnd* pChild = RestoreChild(strName, pObj.get(), nBarId, FALSE);
        if (pChild == NULL)
            continue;
        pTabWnd->AddTab(pChild, strLabel, (UINT)-1, TRUE);
        tabColors.push_back((COLORREF)nColor);
        if (bSetGroup)
            pChild->SetRelatedTabGroup(pTabWnd);
    }
    int nAutoColor = 0, nColors = 0;
    ar >> nAutoColor >> nColors;
    CArray<COLORREF, COLORREF> colors;
    for (int i = 0; i < nColors; i++) {
        int nColor = 0;
        ar >> nColor;
        colors.Add((COLORREF)nColor);
    }
    pTabWnd->EnableAutoColor(nAutoColor);
    pTabWnd->SetAutoColors(colors);
    // Setting the automatic colours clears every tab's own: the tabs take theirs after them.
    for (int i = 0; i < (int)tabColors.size() && i < pTabWnd->GetTabsNum(); i++)
        pTabWnd->SetTabBkColor(i, tabColors[i]);
    m_params.autoColor = nAutoColor;
    int nTabList = 0, nReorder = 0, nBorder = 1;
    ar >> nTabList >> nReorder >> nBorder;
    pTabWnd->EnableTabListMode(nTabList);
    pTabWnd->EnableReorderByDragging(nReorder);
    pTabWnd->SetTabBorderSize(nBorder, TRUE);
    m_params.tabListMode = nTabList;
    m_params.reorderByDragging = nReorder;
    m_params.borderSize = nBorder;
    LONG edges[4] = {};
    ReadBlock(ar, edges, sizeof(edges));
    CRect rect(edges[0], edges[1], edges[2], edges[3]);
    if (CWnd* pParent = pTabWnd->GetParent())
        pParent->ScreenToClient(rect);
    pTabWnd->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    if (pTabWnd->GetTabsNum() > 0)
        pTabWnd->SetActiveTab(std::min(nActive, pTabWnd->GetTabsNum() - 1));
}

void CUIXMainClientAreaWnd::SerializeChildPlacements(CArchive& ar)
{
    if (ar.IsStoring()) {
        CObList children;
        for (CWnd* pWnd = GetWindow(GW_CHILD); pWnd != NULL; pWnd = pWnd->GetNextWindow()) {
            CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, CWnd::FromHandlePermanent(pWnd->GetSafeHwnd()));
            if (pChild == NULL)
                continue;
            CObject* pObj = NULL;
            const LPCTSTR lpszName = pChild->GetDocumentName(&pObj);
            delete pObj;
            if (lpszName != NULL && lpszName[0] != 0)
                children.AddHead(pChild);
        }
        const HWND hwndActive = (HWND)SendMessage(WM_MDIGETACTIVE);
        ar << (int)children.GetCount();
        for (POSITION pos = children.GetHeadPosition(); pos != NULL;) {
            CUIXMDIChildWnd* pChild = (CUIXMDIChildWnd*)children.GetNext(pos);
            WriteDocument(ar, pChild);
            WINDOWPLACEMENT placement = {sizeof(placement)};
            pChild->GetWindowPlacement(&placement);
            ar << (int)placement.flags << (int)placement.length;
            const LONG points[8] = {placement.ptMaxPosition.x, placement.ptMaxPosition.y,
                                    placement.ptMinPosition.x, placement.ptMinPosition.y,
                                    placement.rcNormalPosition.left, placement.rcNormalPosition.top,
                                    placement.rcNormalPosition.right, placement.rcNormalPosition.bottom};
            ar.Write(points, sizeof(points));
            ar << (int)placement.showCmd << (int)(pChild->GetSafeHwnd() == hwndActive) << HostedBarId(pChild);
        }
        return;
    }

    int nCount = 0;
    ar >> nCount;
    BOOL bMaximized = FALSE;
    CUIXMDIChildWnd* pActive = NULL;
    for (int i = 0; i < nCount; i++) {
        CString strName;
        std::unique_ptr<CObject> pObj;
        ReadDocument(ar, strName, pObj);
        int nFlags = 0, nLength = 0, nShow = 0, nWasActive = 0, nBarId = -1;
        ar >> nFlags >> nLength;
        LONG points[8] = {};
        ReadBlock(ar, points, sizeof(points));
        ar >> nShow >> nWasActive;
        if (EntriesHoldBarId())
            ar >> nBarId;
        if (nShow == SW_SHOWMAXIMIZED)
            bMaximized = TRUE;
        CUIXMDIChildWnd* pChild = RestoreChild(strName, pObj.get(), nBarId, nBarId == -1);
        if (pChild == NULL)
            continue;
        WINDOWPLACEMENT placement = {sizeof(placement)};
        placement.flags = (UINT)nFlags;
        placement.ptMaxPosition = {points[0], points[1]};
        placement.ptMinPosition = {points[2], points[3]};
        placement.rcNormalPosition = {points[4], points[5], points[6], points[7]};
        placement.showCmd = bMaximized ? SW_SHOWMAXIMIZED : (UINT)nShow;
        pChild->SetWindowPlacement(&placement);
        if (bMaximized)
            pChild->ShowWindow(SW_SHOWMAXIMIZED);
        if (nWasActive != 0)
            pActive = pChild;
    }
    if (pActive != NULL)
        SendMessage(WM_MDIACTIVATE, (WPARAM)pActive->GetSafeHwnd());
}
