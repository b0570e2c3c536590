// The ribbon bar's application button with the categories it opens: the application menu and the backstage
// view.
#include "UIXRibbonBar.h"

#include "UIXRibbonBackstageViewPanel.h"
#include "UIXRibbonCaptionButton.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonMainButton.h"
#include "UIXRibbonMainPanel.h"

// Creates the two categories behind the application button on first request and keeps them in
// members apart from the ordinary category list. Each is built with its special panel at index 0,
// and later calls ignore their arguments and return that same panel. The name search covers both
// categories as well as the ordinary ones, while the button itself lives in the bar's element
// list.
CUIXRibbonMainPanel* CUIXRibbonBar::AddMainCategory(LPCTSTR lpszName, UINT uiSmallImagesResID,
                                                     UINT uiLargeImagesResID)
{
    if (mainCategory == NULL) {
        mainCategory = new CUIXRibbonCategory(this, lpszName, uiSmallImagesResID, uiLargeImagesResID, SmallImageSize(),
                                              LargeImageSize());
        mainCategory->AddPanel(new CUIXRibbonMainPanel);
    }
    return DYNAMIC_DOWNCAST(CUIXRibbonMainPanel, mainCategory->GetPanel(0));
}

CUIXRibbonBackstageViewPanel* CUIXRibbonBar::AddBackstageCategory(LPCTSTR lpszName, UINT uiSmallImagesResID)
{
    if (backstageCategory == NULL) {
        backstageCategory =
            new CUIXRibbonCategory(this, lpszName, uiSmallImagesResID, 0, SmallImageSize(), LargeImageSize());
        backstageCategory->AddPanel(new CUIXRibbonBackstageViewPanel);
    }
    return DYNAMIC_DOWNCAST(CUIXRibbonBackstageViewPanel, backstageCategory->GetPanel(0));
}

void CUIXRibbonBar::SetApplicationButton(CUIXRibbonMainButton* pButton)
{
    // The old button leaves the list before the new one enters, so setting the same button twice
    // still lists it once. It is only unlinked here, not deleted.
    if (applicationButton != NULL) {
        if (POSITION pos = elements.Find(applicationButton))
            elements.RemoveAt(pos);
    }
    applicationButton = pButton;
    if (pButton != NULL) {
        pButton->SetParentRibbonBar(this);
        // At the head, the button is the first element GetFocused asks.
        elements.AddHead(pButton);
    }
}

BOOL CUIXRibbonBar::CanShowInSearchResults(CUIXBaseRibbonElement* pElement) const
{
    if (pElement == NULL || pElement->IsDisabled() || pElement->IsKindOf(RUNTIME_CLASS(CUIXRibbonMainButton)) ||
        pElement->IsKindOf(RUNTIME_CLASS(CUIXRibbonCaptionButton)))
        return FALSE;
    // A button with only an image still qualifies through its tooltip.
    return !pElement->GetText().IsEmpty() || !pElement->toolTip.IsEmpty();
}

void CUIXRibbonBar::GetElementsByName(LPCTSTR lpszName, CUIXRibbonElementArray& arElements, DWORD dwFlags)
{
    // Results of an earlier search are dropped; the calls below then append to one array, main
    // category first and tab row last.
    arElements.RemoveAll();
    if (mainCategory != NULL)
        mainCategory->GetElementsByName(lpszName, arElements, dwFlags);
    if (backstageCategory != NULL)
        backstageCategory->GetElementsByName(lpszName, arElements, dwFlags);
    for (int i = 0; i < categories.GetSize(); i++)
        categories[i]->GetElementsByName(lpszName, arElements, dwFlags);
    tabRowGroup.GetElementsByName(lpszName, arElements, dwFlags);
}

void CUIXRibbonBar::SetBackstageHorzOffset(int nOffset)
{
    if (backstageHorzOffset == nOffset)
        return;
    backstageHorzOffset = nOffset;
    // Before the window exists the offset is only stored. Afterwards RDW_UPDATENOW repaints the
    // backstage rectangle before the call returns.
    if (GetSafeHwnd() != NULL)
        RedrawWindow(backstageRepaintRect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
