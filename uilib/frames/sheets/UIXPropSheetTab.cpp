#include "UIXPropSheetTab.h"

#include "UIXPropertySheet.h"

IMPLEMENT_DYNAMIC(CUIXPropSheetTab, CUIXTabWnd)

CUIXPropSheetTab::CUIXPropSheetTab() : sheet(NULL)
{
    dialogColors = TRUE;
    // The pages belong to the sheet: the tab window neither destroys nor reorders them.
    autoDestroy = FALSE;
    reorderByDragging = FALSE;
}

CUIXPropSheetTab::~CUIXPropSheetTab() {}

BOOL CUIXPropSheetTab::SetActiveTab(int iTab)
{
    if (sheet != NULL && !sheet->IsSyncingNavigation() && iTab != sheet->GetActiveIndex()) {
        if (sheet->IsTransitionWanted())
            return sheet->SetActivePageWithEffects(iTab);
        if (!sheet->ActivatePageWaiting(iTab))
            return FALSE;
    }
    if (!CUIXTabWnd::SetActiveTab(iTab))
        return FALSE;
    if (sheet != NULL) {
        CPropertyPage* pPage = sheet->GetPage(iTab);
        if (pPage != NULL && pPage->GetSafeHwnd() != NULL) {
            CRect rectArea;
            GetWndArea(rectArea);
            MapWindowPoints(sheet, rectArea);
            pPage->SetWindowPos(NULL, rectArea.left, rectArea.top, rectArea.Width(), rectArea.Height(),
                                SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    return TRUE;
}

// The strip was measured again: the page goes under its new bottom edge.
void CUIXPropSheetTab::OnFontChanged()
{
    SetActiveTab(GetActiveTab());
}
