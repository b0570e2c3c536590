// The toolbar's saved state: its archive form, its registry section with the resource's and the reset's button
// lists, the comparison with a toolbar resource that changed since, and the return to the resource's buttons.
#include "UIXToolBar.h"

#include "UIXButtonArchiveScope.h"
#include "UIXControlBar.h"
#include "UIXCustomizeButton.h"
#include "UIXDockBar.h"
#include "UIXDockBarRow.h"
#include "UIXGlobalData.h"
#include "UIXLocalResource.h"
#include "UIXMiniFrameWnd.h"
#include "UIXRegistry.h"
#include "UIXRegistryScope.h"
#include "UIXRegistrySections.h"
#include "UIXToolbarButton.h"
#include "UIXWorkspace.h"
#include "uilib_res.h"

#include <afxpriv.h>

namespace {

// Workspaces of this data version and later store the floating width at the end of the archive.
const int kMRUWidthVersion = 0x601FF;
// Loading clears these bits of every read button.
const UINT kTransientStyles = TBBS_CHECKED | TBBS_PRESSED;

BOOL WorkspaceKeepsResourceButtons()
{
    CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance();
    return pWorkspace != NULL && pWorkspace->KeepResourceButtons;
}

void DeleteButtons(CObList& list)
{
    while (!list.IsEmpty())
        delete list.RemoveHead();
}

// Reads an object list of the archive into the list, each entry an object of its own: a reference back to an
// object of the load (an entry or a menu button's sub-button) fails the archive, so nothing joins the list twice.
// What was read before a failure stays in the list for the caller to delete.
void ReadOwnedList(CArchive& ar, CObList& list)
{
    CUIXButtonArchiveScope scope;
    const DWORD_PTR nCount = ar.ReadCount();
    for (DWORD_PTR i = 0; i < nCount; i++)
        list.AddTail(CUIXButtonArchiveScope::ReadOwnedObject(ar, NULL));
}

// Moves the toolbar buttons of a read list into the target; every other object the archive made is deleted.
void MoveButtons(CObList& source, CObList& target)
{
    while (!source.IsEmpty()) {
        CObject* pObject = source.RemoveHead();
        if (DYNAMIC_DOWNCAST(CUIXToolbarButton, pObject) != NULL)
            target.AddTail(pObject);
        else
            delete pObject;
    }
}

// The object-list archive image of the list, NULL when it cannot be made; the caller frees it.
BYTE* StoreList(CObList& list, UINT& nBytes)
{
    try {
        CMemFile file(1024);
        CArchive ar(&file, CArchive::store, 4096);
        list.Serialize(ar);
        ar.Close();
        nBytes = (UINT)file.GetLength();
        return file.Detach();
    } catch (CException* e) {
        e->Delete();
        return NULL;
    }
}

// Reads an object-list value into the list; FALSE when it is missing or damaged (the list stays empty).
BOOL LoadList(CUIXRegistry& reg, LPCTSTR lpszValue, CObList& list)
{
    BYTE* pData = NULL;
    UINT nBytes = 0;
    if (!reg.ReadBinary(lpszValue, pData, nBytes) || pData == NULL)
        return FALSE;
    BOOL bRead = TRUE;
    CObList read;
    try {
        CMemFile file(pData, nBytes);
        CArchive ar(&file, CArchive::load, 4096);
        ReadOwnedList(ar, read);
    } catch (CException* e) {
        e->Delete();
        bRead = FALSE;
    }
    delete[] pData;
    MoveButtons(read, list);
    if (!bRead)
        DeleteButtons(list);
    return bRead;
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Archive

void CUIXToolBar::Serialize(CArchive& ar)
{
    CUIXBaseToolBar::Serialize(ar);
    if (Locked)
        return;
    if (ar.IsStoring()) {
        CObList storable;
        for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
            CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
            if (pButton->CanBeStored())
                storable.AddTail(pButton);
        }
        storable.Serialize(ar);
        CString strCaption;
        if (GetSafeHwnd() != NULL)
            GetWindowText(strCaption);
        ar << TextLabels << strCaption << MRUWidth;
        return;
    }

    // The customize button is no part of the archive: a copy of it comes back last in every case.
    CCustomizeButton* pCustomizeCopy = NULL;
    if (CustomizeButton != NULL) {
        pCustomizeCopy = DYNAMIC_DOWNCAST(CCustomizeButton, CustomizeButton->GetRuntimeClass()->CreateObject());
        if (pCustomizeCopy != NULL)
            pCustomizeCopy->CopyFrom(*CustomizeButton);
    }
    RemoveAllButtons();
    BOOL bDamaged = FALSE;
    try {
        ReadButtons(ar);
    } catch (CException* e) {
        e->Delete();
        bDamaged = TRUE;
    }
    if (bDamaged) {
        // A half-read bar is no bar: the resource's buttons come back instead.
        RemoveAllButtons();
        if (CanBeRestored())
            RestoreOriginalState();
    }
    if (pCustomizeCopy != NULL) {
        if (CustomizeButton == NULL) {
            InsertButton(pCustomizeCopy);
            CustomizeButton = pCustomizeCopy;
        } else
            delete pCustomizeCopy;
    }
    AdjustLocations();
    if (bDamaged)
        AfxThrowArchiveException(CArchiveException::badIndex);
}

void CUIXToolBar::ReadButtons(CArchive& ar)
{
    CObList read;
    try {
        ReadOwnedList(ar, read);
    } catch (...) {
        DeleteButtons(read);
        throw;
    }
    // Only toolbar buttons join the bar; an empty entry stands for a damaged list.
    BOOL bEmptyEntry = FALSE;
    while (!read.IsEmpty()) {
        CObject* pObject = read.RemoveHead();
        CUIXToolbarButton* pButton = DYNAMIC_DOWNCAST(CUIXToolbarButton, pObject);
        if (pObject == NULL)
            bEmptyEntry = TRUE;
        if (pButton == NULL || bEmptyEntry) {
            delete pObject;
            continue;
        }
        pButton->Style &= ~kTransientStyles;
        Buttons.AddTail(pButton);
        pButton->OnChangeParentWnd(this);
    }
    if (bEmptyEntry) {
        RemoveAllButtons();
        if (CanBeRestored())
            RestoreOriginalState();
        return;
    }
    BOOL bTextLabels = FALSE;
    ar >> bTextLabels;
    if (AllowShowTextLabels())
        TextLabels = bTextLabels;
    CString strCaption;
    ar >> strCaption;
    if (GetSafeHwnd() != NULL) {
        // Setting the same caption again is a round trip to the window server for nothing.
        CString strCurrent;
        GetWindowText(strCurrent);
        if (strCurrent != strCaption)
            SetWindowText(strCaption);
    }
    for (POSITION pos = NonPermittedCommands.GetHeadPosition(); pos != NULL;) {
        int iIndex = CommandToIndex(NonPermittedCommands.GetNext(pos));
        if (iIndex >= 0)
            RemoveButton(iIndex);
    }
    CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance();
    if (pWorkspace != NULL && pWorkspace->GetDataVersion() > kMRUWidthVersion)
        ar >> MRUWidth;
}

//////////////////////////////////////////////////////////////////////////////
// Registry

CString CUIXToolBar::StateSection(LPCTSTR lpszProfileName, int nIndex, UINT uiID) const
{
    CString strPath = BuildRegistryPath(g_uixRegistrySectionToolBars, lpszProfileName);
    if (nIndex == -1)
        nIndex = GetDlgCtrlID();
    CString strSection;
    if (uiID == (UINT)-1)
        strSection.Format(_T("%sVUZToolBar-%d"), (LPCTSTR)strPath, nIndex);
    else
        strSection.Format(_T("%sVUZToolBar-%d%x"), (LPCTSTR)strPath, nIndex, uiID);
    return strSection;
}

BOOL CUIXToolBar::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    CString strSection = StateSection(lpszProfileName, nIndex, uiID);
    BYTE* pData = NULL;
    UINT nBytes = 0;
    try {
        CMemFile file(1024);
        CArchive ar(&file, CArchive::store, 4096);
        Serialize(ar);
        ar.Close();
        nBytes = (UINT)file.GetLength();
        pData = file.Detach();
    } catch (CMemoryException* e) {
        e->Delete();
    }
    if (pData != NULL) {
        CUIXRegistryScope scope;
        CUIXRegistry& reg = scope.CreateRegistry(FALSE, FALSE);
        if (reg.CreateKeyForImmediateUse(strSection)) {
            if (GetSafeHwnd() != NULL) {
                CString strName;
                GetWindowText(strName);
                reg.WriteString(_T("Name"), strName);
            }
            if (reg.WriteBinary(_T("Buttons"), pData, nBytes) && WorkspaceKeepsResourceButtons())
                SaveOriginalItems(reg);
            SaveResetItems(reg);
        }
        free(pData);
    }
    // Where the bar stands (docked or floating rectangles, alignment, row) is the base bar's part of the state.
    return CUIXControlBar::SaveState(lpszProfileName, nIndex, uiID);
}

BOOL CUIXToolBar::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    CString strSection = StateSection(lpszProfileName, nIndex, uiID);
    CUIXRegistryScope scope;
    CUIXRegistry& reg = scope.CreateRegistry(FALSE, TRUE);
    // A section gone since it was kept fails this first read as its open would have.
    if (!reg.OpenForImmediateUse(strSection))
        return FALSE;
    BYTE* pData = NULL;
    UINT nBytes = 0;
    if (!reg.ReadBinary(_T("Buttons"), pData, nBytes) || pData == NULL)
        return FALSE;
    BOOL bRead = TRUE;
    try {
        CMemFile file(pData, nBytes);
        CArchive ar(&file, CArchive::load, 4096);
        Serialize(ar);
    } catch (CMemoryException* e) {
        e->Delete();
        bRead = FALSE;
    } catch (CException* e) {
        // Serialize already put the resource's buttons and the chevron back.
        e->Delete();
        bRead = FALSE;
    }
    delete[] pData;
    LoadResetItems(reg);
    if (bRead && WorkspaceKeepsResourceButtons())
        LoadOriginalItems(reg);
    const BOOL bResult = CUIXControlBar::LoadState(lpszProfileName, nIndex, uiID);
    RecalcLayout();
    ResizeDockRowToBar();
    return bResult;
}

void CUIXToolBar::ResizeDockRowToBar()
{
    // The loaded buttons may make the bar thicker or thinner than the row it stands in.
    if (parentDockBar == NULL || dockBarRow == NULL)
        return;
    const BOOL bHorz = IsHorizontal();
    const CSize size = CalcFixedLayout(TRUE, bHorz);
    parentDockBar->ResizeRow(dockBarRow, bHorz ? size.cy : size.cx, TRUE);
}

BOOL CUIXToolBar::RemoveStateFromRegistry(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    CString strSection = StateSection(lpszProfileName, nIndex, uiID);
    CUIXRegistryScope scope;
    return scope.CreateRegistry(FALSE, FALSE).DeleteKey(strSection);
}

BOOL CUIXToolBar::LoadLargeIconsState(LPCTSTR lpszProfileName)
{
    CString strSection = BuildRegistryPath(g_uixRegistrySectionToolBars, lpszProfileName) + _T("VUZToolbarParameters");
    CUIXRegistryScope scope;
    CUIXRegistry& registry = scope.CreateRegistry(FALSE, TRUE);
    if (!registry.Open(strSection))
        return FALSE;
    int nLargeIcons = LargeIcons;
    BOOL bRead = registry.ReadNumber(_T("LargeIcons"), nLargeIcons);
    LargeIcons = nLargeIcons != 0;
    return bRead;
}

void CUIXToolBar::SaveOriginalItems(CUIXRegistry& reg) const
{
    if (OrigButtons.IsEmpty())
        return;
    UINT nBytes = 0;
    if (BYTE* pData = StoreList(const_cast<CObList&>(OrigButtons), nBytes)) {
        reg.WriteBinary(_T("OriginalItems"), pData, nBytes);
        free(pData);
    }
}

BOOL CUIXToolBar::LoadOriginalItems(CUIXRegistry& reg)
{
    CObList stored;
    if (!LoadList(reg, _T("OriginalItems"), stored))
        return FALSE;
    BOOL bResult = UpdateFromOriginalItems(stored);
    DeleteButtons(stored);
    return bResult;
}

void CUIXToolBar::SaveResetItems(CUIXRegistry& reg) const
{
    if (ResetButtons.IsEmpty())
        return;
    UINT nBytes = 0;
    if (BYTE* pData = StoreList(const_cast<CObList&>(ResetButtons), nBytes)) {
        reg.WriteBinary(_T("OrigResetItems"), pData, nBytes);
        free(pData);
    }
}

BOOL CUIXToolBar::LoadResetItems(CUIXRegistry& reg)
{
    CObList read;
    if (LoadList(reg, _T("OrigResetItems"), read) && !read.IsEmpty()) {
        DeleteButtons(ResetButtons);
        ResetButtons.AddTail(&read);
        read.RemoveAll();
    }
    DeleteButtons(read);
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Changed resources and resets

BOOL CUIXToolBar::UpdateFromOriginalItems(const CObList& lstOrigButtons)
{
    auto matches = [](const CObList& list, const CUIXToolbarButton& button) {
        for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
            if (((CUIXToolbarButton*)list.GetNext(pos))->CompareWith(button))
                return TRUE;
        return FALSE;
    };
    ResourceChanged = FALSE;
    for (POSITION pos = lstOrigButtons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pStored = (CUIXToolbarButton*)lstOrigButtons.GetNext(pos);
        if (matches(OrigButtons, *pStored))
            continue;
        ResourceChanged = TRUE;
        int iIndex = CommandToIndex(pStored->CommandId);
        if (iIndex >= 0) {
            RemoveButton(iIndex);
            if (QuickCustomize)
                RemoveResetItem(pStored->CommandId);
        }
    }
    int i = 0;
    for (POSITION pos = OrigButtons.GetHeadPosition(); pos != NULL; i++) {
        CUIXToolbarButton* pCurrent = (CUIXToolbarButton*)OrigButtons.GetNext(pos);
        if (matches(lstOrigButtons, *pCurrent))
            continue;
        ResourceChanged = TRUE;
        int iInsertAt = std::min(i, (int)Buttons.GetCount() - (CustomizeButton != NULL ? 1 : 0));
        int nImage = -1;
        DefaultImages.Lookup(pCurrent->CommandId, nImage);
        CUIXToolbarButton button(pCurrent->CommandId, nImage, NULL, FALSE, Locked);
        if (pCurrent->CommandId == 0)
            InsertSeparator(iInsertAt);
        else
            InsertButtonCopy(button, iInsertAt);
        if (QuickCustomize)
            InsertResetItem(button, iInsertAt);
    }
    BOOL bSameOrder = lstOrigButtons.GetCount() == OrigButtons.GetCount();
    for (POSITION posStored = lstOrigButtons.GetHeadPosition(), posCurrent = OrigButtons.GetHeadPosition();
         bSameOrder && posStored != NULL && posCurrent != NULL;) {
        const CUIXToolbarButton* pStored = (const CUIXToolbarButton*)lstOrigButtons.GetNext(posStored);
        const CUIXToolbarButton* pCurrent = (const CUIXToolbarButton*)OrigButtons.GetNext(posCurrent);
        bSameOrder = pStored->CompareWith(*pCurrent);
    }
    if (!bSameOrder)
        ResourceChanged = TRUE;
    return ResourceChanged;
}

BOOL CUIXToolBar::RemoveResetItem(UINT uiCmdId)
{
    for (POSITION pos = ResetButtons.GetHeadPosition(); pos != NULL;) {
        POSITION posThis = pos;
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)ResetButtons.GetNext(pos);
        if (pButton->CommandId == uiCmdId) {
            ResetButtons.RemoveAt(posThis);
            delete pButton;
            return TRUE;
        }
    }
    return FALSE;
}

int CUIXToolBar::InsertResetItem(const CUIXToolbarButton& button, int iInsertAt)
{
    int nCount = (int)ResetButtons.GetCount();
    if (iInsertAt != -1 && (iInsertAt < 0 || iInsertAt > nCount))
        return -1;
    CUIXToolbarButton* pCopy = DYNAMIC_DOWNCAST(CUIXToolbarButton, button.GetRuntimeClass()->CreateObject());
    if (pCopy == NULL)
        return -1;
    pCopy->CopyFrom(button);
    if (iInsertAt == -1 || iInsertAt == nCount) {
        ResetButtons.AddTail(pCopy);
        return nCount;
    }
    ResetButtons.InsertBefore(ResetButtons.FindIndex(iInsertAt), pCopy);
    return iInsertAt;
}

BOOL CUIXToolBar::RestoreOriginalState()
{
    if (OriginalResourceId == 0)
        return FALSE;
    BOOL bResult = LoadToolBar(OriginalResourceId, 0, 0, Locked, 0, 0, 0);
    RecalcLayout();
    if (CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame())
        pMiniFrame->RecalcLayout();
    else if (GetParentDockBar() != NULL)
        AdjustSizeImmediate(TRUE); // the new size, the virtual rectangle, the row around it and the frame
    if (GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    return bResult;
}

LRESULT CUIXToolBar::OnPromptReset(WPARAM, LPARAM)
{
    CString strName;
    GetWindowText(strName);
    strName.Trim();
    CString strPrompt;
    {
        CUIXLocalResource localResource;
        if (strName.IsEmpty())
            strName.LoadString(IDS_UIX_UNTITLED_TOOLBAR);
        strPrompt.LoadString(IDS_UIX_RESET_TOOLBAR_PROMPT);
    }
    CString strMessage;
    strMessage.Format(strPrompt, (LPCTSTR)strName);
    if (AfxMessageBox(strMessage, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK)
        RestoreOriginalState();
    return 0;
}
