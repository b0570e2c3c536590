// The keyboard manager's static functions.
#include "UIXKeyboardManager.h"

#include "UIXKeyHelper.h"
#include "UIXToolBar.h"

#include <cwctype>

// Replaces, restores and searches the accelerator tables of document templates and frame windows,
// and translates typed keys. Changes build a new table from an entry array and swap it in for the
// old one, which is then destroyed; a table that could not be installed is destroyed here. Lookups
// read a copy of the frame's entries, kept in one of two shared cache slots and reloaded when the
// frame's handle differs from the cached one.
BOOL CUIXKeyboardManager::UpdateAcceleratorTable(CMultiDocTemplate* pTemplate, LPACCEL lpAccel, int nSize,
                                                 CFrameWnd* pDefaultFrame)
{
    HACCEL hAccelNew = ::CreateAcceleratorTable(lpAccel, nSize);
    if (hAccelNew == NULL)
        return FALSE;
    if (!SetAccelTable(pTemplate, hAccelNew, pDefaultFrame)) {
        ::DestroyAcceleratorTable(hAccelNew);
        return FALSE;
    }
    return TRUE;
}

// On TRUE the holders own hAccelNew and the old table is gone; on FALSE the new handle still
// belongs to the caller. A table can only replace an existing one.
BOOL CUIXKeyboardManager::SetAccelTable(CMultiDocTemplate* pTemplate, HACCEL hAccelNew, CFrameWnd* pDefaultFrame)
{
    HACCEL hAccelOld = NULL;
    CList<HACCEL*, HACCEL*> holders;
    if (pTemplate != NULL) {
        hAccelOld = pTemplate->m_hAccelTable;
        holders.AddTail(&pTemplate->m_hAccelTable);
        for (POSITION posDoc = pTemplate->GetFirstDocPosition(); posDoc != NULL;) {
            CDocument* pDoc = pTemplate->GetNextDoc(posDoc);
            for (POSITION posView = pDoc->GetFirstViewPosition(); posView != NULL;) {
                CFrameWnd* pFrame = pDoc->GetNextView(posView)->GetParentFrame();
                // Only frames sharing the template's handle follow it; a frame with a different
                // table keeps that. A frame with several views is listed more than once, which
                // merely writes the same value again.
                if (pFrame != NULL && pFrame->m_hAccelTable == hAccelOld)
                    holders.AddTail(&pFrame->m_hAccelTable);
            }
        }
    } else {
        CFrameWnd* pFrame = pDefaultFrame;
        if (pFrame == NULL)
            pFrame = DYNAMIC_DOWNCAST(CFrameWnd, AfxGetMainWnd());
        if (pFrame == NULL)
            return FALSE;
        hAccelOld = pFrame->m_hAccelTable;
        holders.AddTail(&pFrame->m_hAccelTable);
    }
    // All holders are switched before the old table is destroyed, so none of them is left with a
    // dead handle.
    for (POSITION pos = holders.GetHeadPosition(); pos != NULL;)
        *holders.GetNext(pos) = hAccelOld != NULL ? hAccelNew : NULL;
    if (hAccelOld == NULL)
        return FALSE;
    ::DestroyAcceleratorTable(hAccelOld);
    return TRUE;
}

void CUIXKeyboardManager::RestoreTable(UINT uiResId, CMultiDocTemplate* pTemplate, CFrameWnd* pFrame)
{
    HACCEL hResource = ::LoadAccelerators(AfxFindResourceHandle(MAKEINTRESOURCE(uiResId), RT_ACCELERATOR),
                                          MAKEINTRESOURCE(uiResId));
    if (hResource == NULL)
        return;
    // A copy: loading a resource table again may give the very handle that is installed, which installing
    // destroys.
    const int nCount = ::CopyAcceleratorTable(hResource, NULL, 0);
    if (nCount <= 0)
        return;
    CArray<ACCEL, ACCEL&> entries;
    entries.SetSize(nCount);
    ::CopyAcceleratorTable(hResource, entries.GetData(), nCount);
    UpdateAcceleratorTable(pTemplate, entries.GetData(), nCount, pFrame);
}

void CUIXKeyboardManager::ResetAll()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL && pApp->m_pDocManager != NULL) {
        for (POSITION pos = pApp->m_pDocManager->GetFirstDocTemplatePosition(); pos != NULL;) {
            CMultiDocTemplate* pTemplate =
                DYNAMIC_DOWNCAST(CMultiDocTemplate, pApp->m_pDocManager->GetNextDocTemplate(pos));
            // Templates without a table are skipped, as there is nothing to replace.
            if (pTemplate != NULL && pTemplate->m_hAccelTable != NULL)
                RestoreTable(pTemplate->m_nIDResource, pTemplate, NULL);
        }
    }
    // MFC's LoadFrame stores the frame's resource ID in m_nIDHelp, so it also names the
    // accelerator resource.
    if (CFrameWnd* pMainFrame = DYNAMIC_DOWNCAST(CFrameWnd, AfxGetMainWnd()))
        RestoreTable(pMainFrame->m_nIDHelp, NULL, pMainFrame);
}

BOOL CUIXKeyboardManager::RefreshCache(CFrameWnd* pWndFrame, BOOL bIsDefaultFrame)
{
    if (pWndFrame == NULL)
        return FALSE;
    HACCEL hAccel = pWndFrame->GetDefaultAccelerator();
    if (hAccel == NULL)
        return FALSE;
    // Slot 1 serves the default frame and slot 0 any other, so alternating between the two does
    // not force a reload each time.
    AccelCache& cache = caches[bIsDefaultFrame ? 1 : 0];
    if (hAccel == cache.hAccel)
        return TRUE;
    delete[] cache.lpEntries;
    cache.lpEntries = NULL;
    cache.hAccel = hAccel;
    cache.nCount = ::CopyAcceleratorTable(hAccel, NULL, 0);
    // An empty table leaves lpEntries NULL and a count that keeps the search loops from running.
    if (cache.nCount > 0) {
        cache.lpEntries = new ACCEL[cache.nCount];
        ::CopyAcceleratorTable(hAccel, cache.lpEntries, cache.nCount);
    }
    return TRUE;
}

BOOL CUIXKeyboardManager::FindDefaultAccelerator(UINT uiCmd, CString& str, CFrameWnd* pWndFrame,
                                                 BOOL bIsDefaultFrame)
{
    str.Empty();
    if (!RefreshCache(pWndFrame, bIsDefaultFrame))
        return FALSE;
    const AccelCache& cache = caches[bIsDefaultFrame ? 1 : 0];
    BOOL bFound = FALSE;
    for (int i = 0; i < cache.nCount; i++) {
        if (cache.lpEntries[i].cmd != uiCmd)
            continue;
        // The flag is kept apart from the text because an entry can match and still format to
        // nothing, as character 27 without modifiers does.
        bFound = TRUE;
        CString strKey;
        CUIXKeyHelper(&cache.lpEntries[i]).Format(strKey);
        if (!str.IsEmpty())
            str += KeysSeparator;
        str += strKey;
        // Without AllAccelerators the first match in table order wins.
        if (!AllAccelerators)
            break;
    }
    return bFound;
}

// fVirt must come without FNOINVERT, since that bit is stripped from the entries only: a stored
// 0x0B is compared as 0x09 (FCONTROL with FVIRTKEY). The modifiers must match exactly.
BOOL CUIXKeyboardManager::IsKeyInAccelTable(WORD nKey, BYTE fVirt, CFrameWnd* pWndFrame, BOOL bIsDefaultFrame)
{
    if (pWndFrame->GetSafeHwnd() == NULL || !RefreshCache(pWndFrame, bIsDefaultFrame))
        return FALSE;
    const AccelCache& cache = caches[bIsDefaultFrame ? 1 : 0];
    // FNOINVERT only says how the menu flashes; the key binds the same.
    for (int i = 0; i < cache.nCount; i++)
        if (cache.lpEntries[i].key == nKey && (cache.lpEntries[i].fVirt & ~FNOINVERT) == fVirt)
            return TRUE;
    return FALSE;
}

BOOL CUIXKeyboardManager::IsKeyPrintable(UINT nChar)
{
    BYTE keyState[256];
    if (!::GetKeyboardState(keyState))
        return FALSE;
    HKL hkl = ::GetKeyboardLayout(0);
    UINT uiScan = ::MapVirtualKeyEx(nChar, 0, hkl);
    WCHAR szChars[2] = {0};
    // The result depends on the modifiers held now. Zero means no character and a negative value a
    // dead key; both count as not printable.
    return ::ToUnicodeEx(nChar, uiScan, keyState, szChars, 2, 0, hkl) > 0;
}

UINT CUIXKeyboardManager::TranslateCharToUpper(UINT nChar)
{
    BOOL bAlt = (::GetKeyState(VK_MENU) & 0x8000) != 0;
    BOOL bNumPad = nChar >= VK_NUMPAD0 && nChar <= VK_NUMPAD9;
    // Number pad codes overlap the lower-case letters: VK_NUMPAD5 is 0x65, also 'e', and towupper
    // would turn it into 'E'. So without Alt they go through the layout below, and with Alt they
    // return unchanged.
    if ((!bNumPad || bAlt) && !CUIXToolBar::TranslateAllKeys) {
        if ((nChar >= 'A' && nChar <= 'Z') || bAlt)
            return nChar;
        return (UINT)std::towupper((wint_t)nChar);
    }
    BYTE keyState[256];
    ::GetKeyboardState(keyState);
    HKL hkl = ::GetKeyboardLayout(0);
    WCHAR szChars[3] = {0};
    ::ToUnicodeEx(nChar, ::MapVirtualKeyEx(nChar, 0, hkl), keyState, szChars, 2, 1, hkl);
    ::CharUpperBuffW(szChars, 2);
    // The buffer starts zeroed, so a key that yields no character returns 0.
    return szChars[0];
}

void CUIXKeyboardManager::CleanUp()
{
    for (AccelCache& cache : caches) {
        delete[] cache.lpEntries;
        // With the handle cleared too, the next lookup reloads the slot, and a second clean-up
        // finds nothing to free.
        cache = AccelCache{NULL, 0, NULL};
    }
}
