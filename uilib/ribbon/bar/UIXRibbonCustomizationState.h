// The user's customization of the ribbon's tabs and panels: hidden categories and panels, the names the user gave
// them, the order of a category's panels and the categories and panels the user created. The ribbon bar embeds
// one; the layout and naming code asks it while drawing. Categories and panels are known by their customization
// keys, never by pointer, so the record outlives a rebuilt ribbon.
//   CUIXRibbonCustomizationState
#pragma once
#include <afxtempl.h>

class CUIXRibbonCategory;
class CUIXRibbonPanel;

class CUIXRibbonCustomizationState
{
public:
    // A panel the user created.
    struct UserPanel
    {
        int key;
        CString name;
    };
    // A category the user created, with its panels (owned).
    struct UserCategory
    {
        ~UserCategory();
        int key;
        CString name;
        CArray<UserPanel*, UserPanel*> panels;
    };

    // The position of a hidden panel in the panel order: after every visible one.
    static const int kHiddenPanelIndex = 9999;

    CUIXRibbonCustomizationState() = default;
    ~CUIXRibbonCustomizationState();
    CUIXRibbonCustomizationState(const CUIXRibbonCustomizationState&) = delete;
    CUIXRibbonCustomizationState& operator=(const CUIXRibbonCustomizationState&) = delete;

    // The panel's key in this record: its own key in the high word, its category's in the low word; -1 unless
    // the panel key is at least 1 and the panel sits on a category whose key is at least 0.
    static int GetPanelKey(const CUIXRibbonPanel* pPanel);
    BOOL IsCategoryHidden(const CUIXRibbonCategory* pCategory) const;
    BOOL IsPanelHidden(const CUIXRibbonPanel* pPanel) const;
    // TRUE when the user named the category or panel; the name goes to strName.
    BOOL GetCategoryName(const CUIXRibbonCategory* pCategory, CString& strName) const;
    BOOL GetPanelName(const CUIXRibbonPanel* pPanel, CString& strName) const;
    // The panel's stored position; -1 when it has none.
    int GetPanelIndex(const CUIXRibbonPanel* pPanel) const;
    // The panels in their stored order: stable, keyless panels first, hidden ones last. When one panel has no
    // stored position, the positions are rebuilt from the input order first.
    void SortPanels(const CArray<CUIXRibbonPanel*, CUIXRibbonPanel*>& arPanels,
                    CArray<CUIXRibbonPanel*, CUIXRibbonPanel*>& arSorted);
    UserCategory* FindUserCategory(int nKey) const;
    UserPanel* FindUserPanel(const CUIXRibbonPanel* pPanel) const;
    // The key a category (or panel) added after the items gets when the program gave it none: the one after the
    // items' greatest, 1 for the first. A program that adds them in the same order finds them under the same keys
    // at every start.
    template <class TItem>
    static int NextKey(const CArray<TItem*, TItem*>& arItems)
    {
        int nLast = 0;
        for (INT_PTR i = 0; i < arItems.GetSize(); i++)
            nLast = arItems[i]->customizationKey > nLast ? arItems[i]->customizationKey : nLast;
        return nLast + 1;
    }

    // Filled by the application's customization code; the record owns the user records.
    CArray<int, int> hiddenCategories;
    CMap<int, int, CString, LPCTSTR> categoryNames;
    CArray<UserCategory*, UserCategory*> userCategories;
    CArray<int, int> hiddenPanels;
    CMap<int, int, int, int> panelOrder;
    CMap<int, int, CString, LPCTSTR> panelNames;
    CMap<int, int, UserPanel*, UserPanel*> userPanels;
};
