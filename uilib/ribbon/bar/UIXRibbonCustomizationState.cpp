// The customization record's queries and the panel order it keeps.
#include "UIXRibbonCustomizationState.h"

#include "UIXRibbonCategory.h"
#include "UIXRibbonPanel.h"

namespace {

BOOL Contains(const CArray<int, int>& arKeys, int nKey)
{
    for (int i = 0; i < arKeys.GetSize(); i++) {
        if (arKeys[i] == nKey)
            return TRUE;
    }
    return FALSE;
}

// Null entries are skipped, and the first record with the key wins.
CUIXRibbonCustomizationState::UserPanel* FindIn(
    const CArray<CUIXRibbonCustomizationState::UserPanel*, CUIXRibbonCustomizationState::UserPanel*>& arPanels,
    int nKey)
{
    for (int i = 0; i < arPanels.GetSize(); i++) {
        if (arPanels[i] != NULL && arPanels[i]->key == nKey)
            return arPanels[i];
    }
    return NULL;
}

} // namespace

CUIXRibbonCustomizationState::UserCategory::~UserCategory()
{
    for (int i = 0; i < panels.GetSize(); i++)
        delete panels[i];
}

// A user category frees its own panels in its destructor, while the panels in the map are freed
// here. One UserPanel must therefore not sit in both places, or it would be deleted twice.
CUIXRibbonCustomizationState::~CUIXRibbonCustomizationState()
{
    for (int i = 0; i < userCategories.GetSize(); i++)
        delete userCategories[i];
    POSITION pos = userPanels.GetStartPosition();
    while (pos != NULL) {
        int nKey;
        UserPanel* pPanel;
        userPanels.GetNextAssoc(pos, nKey, pPanel);
        delete pPanel;
    }
}

// Panel key 3 on category key 2 gives 0x30002, which is 196610. The mask keeps a large category
// key from spilling into the panel's half. The callers test for -1 before they search an array or
// a map with the result.
int CUIXRibbonCustomizationState::GetPanelKey(const CUIXRibbonPanel* pPanel)
{
    if (pPanel == NULL || pPanel->customizationKey < 1)
        return -1;
    const CUIXRibbonCategory* pCategory = pPanel->parentCategory;
    if (pCategory == NULL || pCategory->customizationKey < 0)
        return -1;
    return (pPanel->customizationKey << 16) | (pCategory->customizationKey & 0xFFFF);
}

// A category with key 0 never counts as hidden, although GetPanelKey accepts that key, so single
// panels on it can still be hidden.
BOOL CUIXRibbonCustomizationState::IsCategoryHidden(const CUIXRibbonCategory* pCategory) const
{
    return pCategory != NULL && pCategory->customizationKey > 0 &&
           Contains(hiddenCategories, pCategory->customizationKey);
}

BOOL CUIXRibbonCustomizationState::IsPanelHidden(const CUIXRibbonPanel* pPanel) const
{
    const int nKey = GetPanelKey(pPanel);
    return nKey != -1 && Contains(hiddenPanels, nKey);
}

BOOL CUIXRibbonCustomizationState::GetCategoryName(const CUIXRibbonCategory* pCategory, CString& strName) const
{
    if (pCategory == NULL || pCategory->customizationKey < 1)
        return FALSE;
    // The record of a user-created category wins over categoryNames. When neither has the key,
    // strName keeps what the caller put in it.
    if (const UserCategory* pUser = FindUserCategory(pCategory->customizationKey)) {
        strName = pUser->name;
        return TRUE;
    }
    return categoryNames.Lookup(pCategory->customizationKey, strName);
}

BOOL CUIXRibbonCustomizationState::GetPanelName(const CUIXRibbonPanel* pPanel, CString& strName) const
{
    // FindUserPanel works from the panel's own key, so it can name a panel for which GetPanelKey
    // gives -1, such as a user panel that sits on no category.
    if (const UserPanel* pUser = FindUserPanel(pPanel)) {
        strName = pUser->name;
        return TRUE;
    }
    const int nKey = GetPanelKey(pPanel);
    return nKey != -1 && panelNames.Lookup(nKey, strName);
}

int CUIXRibbonCustomizationState::GetPanelIndex(const CUIXRibbonPanel* pPanel) const
{
    const int nKey = GetPanelKey(pPanel);
    int nIndex = -1;
    if (nKey == -1 || !panelOrder.Lookup(nKey, nIndex))
        return -1;
    return nIndex;
}

void CUIXRibbonCustomizationState::SortPanels(const CArray<CUIXRibbonPanel*, CUIXRibbonPanel*>& arPanels,
                                              CArray<CUIXRibbonPanel*, CUIXRibbonPanel*>& arSorted)
{
    // The output is emptied before the input is read, so the two must be different arrays.
    arSorted.RemoveAll();
    const int nPanels = (int)arPanels.GetSize();
    if (nPanels == 0)
        return;
    BOOL bMissing = FALSE;
    for (int i = 0; i < nPanels && !bMissing; i++)
        bMissing = GetPanelIndex(arPanels[i]) < 0;
    if (bMissing) {
        int nNext = 0;
        for (int i = 0; i < nPanels; i++) {
            const int nKey = GetPanelKey(arPanels[i]);
            if (nKey == -1)
                continue;
            // A hidden panel still uses up a number. For A, a hidden B and C the positions become
            // 0, 9999 and 2, and the insertion below turns that into A, C, B.
            panelOrder[nKey] = IsPanelHidden(arPanels[i]) ? kHiddenPanelIndex : nNext;
            nNext++;
        }
    }
    // Insertion before the first greater position keeps equal positions in input order.
    CArray<int, int> arIndexes;
    // arIndexes mirrors arSorted slot by slot, which is why both insert at the same nAt. A panel
    // without a key has position -1 and so lands ahead of those numbered from 0.
    for (int i = 0; i < nPanels; i++) {
        const int nIndex = GetPanelIndex(arPanels[i]);
        int nAt = 0;
        while (nAt < arIndexes.GetSize() && arIndexes[nAt] <= nIndex)
            nAt++;
        arIndexes.InsertAt(nAt, nIndex);
        arSorted.InsertAt(nAt, arPanels[i]);
    }
}

CUIXRibbonCustomizationState::UserCategory* CUIXRibbonCustomizationState::FindUserCategory(int nKey) const
{
    for (int i = 0; i < userCategories.GetSize(); i++) {
        if (userCategories[i] != NULL && userCategories[i]->key == nKey)
            return userCategories[i];
    }
    return NULL;
}

// Searches from the most specific place to the widest: the record of the panel's own category if
// the user created it, then the loose panels in the map, then the panels of every user category.
// The order matters when a key occurs in more than one place, because the first match is returned.
// Panels not flagged as user panels are turned away at once.
CUIXRibbonCustomizationState::UserPanel* CUIXRibbonCustomizationState::FindUserPanel(
    const CUIXRibbonPanel* pPanel) const
{
    if (pPanel == NULL || !pPanel->userPanel)
        return NULL;
    const int nKey = pPanel->customizationKey;
    const CUIXRibbonCategory* pCategory = pPanel->parentCategory;
    if (pCategory != NULL && pCategory->userCategory) {
        if (const UserCategory* pUser = FindUserCategory(pCategory->customizationKey)) {
            if (UserPanel* pFound = FindIn(pUser->panels, nKey))
                return pFound;
        }
    }
    POSITION pos = userPanels.GetStartPosition();
    while (pos != NULL) {
        int nMapKey;
        UserPanel* pUser;
        userPanels.GetNextAssoc(pos, nMapKey, pUser);
        // The key inside the record is compared, not the map's key, hence the walk over the map
        // instead of a Lookup.
        if (pUser != NULL && pUser->key == nKey)
            return pUser;
    }
    // Reached, for example, when the panel now sits on a category other than the one whose record
    // holds it.
    for (int i = 0; i < userCategories.GetSize(); i++) {
        if (userCategories[i] == NULL)
            continue;
        if (UserPanel* pFound = FindIn(userCategories[i]->panels, nKey))
            return pFound;
    }
    return NULL;
}
