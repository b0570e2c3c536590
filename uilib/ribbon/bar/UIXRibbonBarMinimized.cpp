// The minimised ribbon: only the tabs show, and a click on a tab drops its page down in a popup.
#include "UIXRibbonBar.h"

#include "UIXRibbonCategory.h"
#include "UIXRibbonPanelMenu.h"
#include "UIXVisualManager.h"

#include <algorithm>

CUIXRibbonPanelMenu* CUIXRibbonBar::DropDownCategory(CUIXRibbonCategory* pCategory)
{
    if (pCategory == NULL || GetSafeHwnd() == NULL || pCategory->tab.rect.IsRectEmpty())
        return NULL;
    // The page spans the part of the bar its parent shows.
    CRect rectShown;
    GetClientRect(rectShown);
    ClientToScreen(rectShown);
    if (CWnd* pParent = GetParent()) {
        CRect rectParent;
        pParent->GetClientRect(rectParent);
        pParent->ClientToScreen(rectParent);
        CRect rectBoth;
        if (rectBoth.IntersectRect(rectShown, rectParent))
            rectShown = rectBoth;
    }
    // The page is as tall as it would stand under the tabs: measured in the bar's own font.
    int nHeight = 0;
    {
        CClientDC dc(this);
        CFont* pOldFont = dc.SelectObject(CUIXVisualManager::GetInstance()->GetRibbonFont());
        nHeight = pCategory->GetMaxHeight(&dc);
        dc.SelectObject(pOldFont);
    }
    CUIXRibbonPanelMenu* pPopup = new CUIXRibbonPanelMenu(pCategory, CSize(0, nHeight));
    // The popup's frame around the page takes the bar's width as a whole.
    const int nBorder = pPopup->GetBorderSize();
    pPopup->bar.categorySize.cx = std::max(1, (int)rectShown.Width() - 2 * nBorder);
    pPopup->SetParentRibbonElement(&pCategory->tab);
    const BOOL bRTL = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    CPoint ptTabsBottom(0, tabRowRect.bottom);
    ClientToScreen(&ptTabsBottom);
    const CPoint ptTopLeft(bRTL ? rectShown.right : rectShown.left, ptTabsBottom.y);
    if (!pPopup->Create(this, ptTopLeft.x, ptTopLeft.y, NULL, FALSE, FALSE))
        return NULL;
    pCategory->tab.SetDroppedDown(pPopup);
    return pPopup;
}

void CUIXRibbonBar::CloseCategoryPopup()
{
    for (int i = 0; i < categories.GetSize(); i++) {
        if (categories[i]->tab.IsDroppedDown())
            categories[i]->tab.ClosePopupMenu();
    }
}
