#include "UIXTearOffIdManager.h"

namespace {

const TCHAR kIdMark = 1;

} // namespace

void CUIXTearOffIdManager::BuildItemText(UINT uiId, CString& strText)
{
    CString strId;
    strId.Format(_T("%c%u%c"), kIdMark, uiId, kIdMark);
    strText = strId + strText;
}

UINT CUIXTearOffIdManager::ParseItemText(CString& strText)
{
    if (strText.GetLength() < 3 || strText[0] != kIdMark)
        return 0;
    int iEnd = strText.Find(kIdMark, 1);
    if (iEnd < 2)
        return 0;
    UINT uiId = 0;
    for (int i = 1; i < iEnd; i++) {
        if (strText[i] < _T('0') || strText[i] > _T('9'))
            return 0;
        uiId = uiId * 10 + (UINT)(strText[i] - _T('0'));
    }
    strText = strText.Mid(iEnd + 1);
    return uiId;
}

void CUIXTearOffIdManager::SetInUse(UINT uiId, BOOL bInUse)
{
    if (uiId == 0)
        return;
    int nCount = GetUseCount(uiId) + (bInUse ? 1 : -1);
    if (nCount <= 0)
        useCounts.RemoveKey(uiId);
    else
        useCounts[uiId] = nCount;
}

int CUIXTearOffIdManager::GetUseCount(UINT uiId) const
{
    int nCount = 0;
    return useCounts.Lookup(uiId, nCount) ? nCount : 0;
}

void CUIXTearOffIdManager::Reset(HMENU hMenu)
{
    if (hMenu == NULL) {
        useCounts.RemoveAll();
        return;
    }
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; i++) {
        CString strText;
        const int nLength = ::GetMenuString(hMenu, i, NULL, 0, MF_BYPOSITION);
        ::GetMenuString(hMenu, i, strText.GetBuffer(nLength + 1), nLength + 1, MF_BYPOSITION);
        strText.ReleaseBuffer();
        SetInUse(ParseItemText(strText), FALSE);
        if (HMENU hSubMenu = ::GetSubMenu(hMenu, i))
            Reset(hSubMenu);
    }
}
