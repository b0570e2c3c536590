/*
 * Hands out ids from a fixed range and carries them inside the texts of menu items. SetupMenu
 * walks a menu and its submenus, takes a free id for each unmarked tear-off popup and writes it in
 * front of the item's text, where ParseItemText finds it again. The counters in useCounts decide
 * which ids are free, and Initialize must set the range first, or no id is given out.
 */
#include "UIXTearOffIdManager.h"

#include <cstdlib>

namespace {

const TCHAR kIdMark = 1;

CString GetItemText(HMENU hMenu, int iItem)
{
    CString strText;
    // The call without a buffer returns the length without the terminator, hence the extra
    // character below.
    const int nLength = ::GetMenuString(hMenu, (UINT)iItem, NULL, 0, MF_BYPOSITION);
    ::GetMenuString(hMenu, (UINT)iItem, strText.GetBuffer(nLength + 1), nLength + 1, MF_BYPOSITION);
    strText.ReleaseBuffer();
    return strText;
}

} // namespace

BOOL CUIXTearOffIdManager::Initialize(UINT uiFirst, UINT uiLast)
{
    useCounts.RemoveAll();
    // Cleared before the check, so that after a refused range IsInRange rejects every id and
    // GetFreeId returns 0.
    FirstId = LastId = 0;
    if (uiFirst == 0 || uiLast < uiFirst)
        return FALSE;
    FirstId = uiFirst;
    LastId = uiLast;
    // Both ends belong to the range: 100 to 109 needs 10 counters.
    useCounts.SetSize((INT_PTR)(uiLast - uiFirst) + 1);
    for (INT_PTR i = 0; i < useCounts.GetSize(); i++)
        useCounts[i] = 0;
    return TRUE;
}

void CUIXTearOffIdManager::BuildItemText(UINT uiId, CString& strText)
{
    CString strId;
    strId.Format(_T("%c%d%c"), kIdMark, (int)uiId, kIdMark);
    strText = strId + strText;
}

UINT CUIXTearOffIdManager::ParseItemText(CString& strText)
{
    if (strText.IsEmpty() || strText[0] != kIdMark)
        return 0;
    // The number reads as a signed decimal up to its first non-digit; no digits give 0.
    const long nId = _tcstol((LPCTSTR)strText + 1, NULL, 10);
    // For mark, "500", mark, "&File" the last mark is at index 4, so the text becomes "&File" and
    // 500 is returned. With several ids in front, the first one is returned and all of them are
    // cut off.
    strText = strText.Mid(strText.ReverseFind(kIdMark) + 1);
    return (UINT)nId;
}

UINT CUIXTearOffIdManager::GetFreeId()
{
    if (FirstId == 0 || LastId == 0)
        return 0;
    for (INT_PTR i = 0; i < useCounts.GetSize(); i++) {
        if (useCounts[i] == 0) {
            // Counted at once, so the next call cannot give out the same id.
            useCounts[i] = 1;
            return FirstId + (UINT)i;
        }
    }
    return 0;
}

void CUIXTearOffIdManager::SetInUse(UINT uiId, BOOL bInUse)
{
    if (!IsInRange(uiId))
        return;
    int& nCount = useCounts[(INT_PTR)(uiId - FirstId)];
    if (bInUse)
        nCount++;
    else if (nCount > 0)
        nCount--;
}

int CUIXTearOffIdManager::GetUseCount(UINT uiId) const
{
    return IsInRange(uiId) ? useCounts[(INT_PTR)(uiId - FirstId)] : 0;
}

void CUIXTearOffIdManager::Reset(HMENU hMenu)
{
    if (hMenu == NULL) {
        for (INT_PTR i = 0; i < useCounts.GetSize(); i++)
            useCounts[i] = 0;
        return;
    }
    // For an invalid menu handle the count is -1 and the loop does not run.
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; i++) {
        CString strText = GetItemText(hMenu, i);
        // The mark is stripped from the local copy alone; the item in the menu keeps its text.
        const UINT uiId = ParseItemText(strText);
        if (IsInRange(uiId))
            useCounts[(INT_PTR)(uiId - FirstId)] = 0;
        if (HMENU hSubMenu = ::GetSubMenu(hMenu, i))
            Reset(hSubMenu);
    }
}

void CUIXTearOffIdManager::SetupMenu(HMENU hMenu)
{
    SetupItems(hMenu);
}

BOOL CUIXTearOffIdManager::SetupItems(HMENU hMenu)
{
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; i++) {
        HMENU hSubMenu = ::GetSubMenu(hMenu, i);
        if (hSubMenu == NULL)
            continue;
        // For an item with a submenu the high byte of the state holds the submenu's item count;
        // the break flag lies in the low byte, so the count does not disturb the test.
        if (::GetMenuState(hMenu, (UINT)i, MF_BYPOSITION) & MF_MENUBARBREAK) {
            CString strText = GetItemText(hMenu, i);
            // A marked item keeps its id, so running this again over the same menu uses up no more
            // ids for it.
            if (strText.IsEmpty() || strText[0] != kIdMark) {
                const UINT uiId = GetFreeId();
                if (uiId == 0)
                    return FALSE;
                BuildItemText(uiId, strText);
                // Only the text changes: the item keeps its submenu and its flags.
                MENUITEMINFO info = {};
                info.cbSize = sizeof(info);
                info.fMask = MIIM_STRING;
                info.dwTypeData = const_cast<LPTSTR>((LPCTSTR)strText);
                ::SetMenuItemInfo(hMenu, (UINT)i, TRUE, &info);
            }
        }
        // Running out of ids inside a submenu ends only that submenu.
        SetupItems(hSubMenu);
    }
    return TRUE;
}
