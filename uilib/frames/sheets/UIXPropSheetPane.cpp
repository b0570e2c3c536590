/*
 * Turns a click on a page button into a change of the sheet's page, taking the button's index as
 * the page's index, and hands the custom drawing of a button on to the sheet.
 */
#include "UIXPropSheetPane.h"

#include "UIXPropertySheet.h"
#include "UIXToolbarButton.h"

IMPLEMENT_DYNAMIC(CUIXPropSheetPane, CUIXOutlookBarPane)

BOOL CUIXPropSheetPane::HandleButtonClick(CUIXToolbarButton* pButton)
{
    const int iButton = ButtonToIndex(pButton);
    // A click on the active page's button counts as handled but changes nothing.
    if (sheet == NULL || iButton < 0 || iButton == sheet->GetActiveIndex())
        return TRUE;
    if (sheet->IsTransitionWanted()) {
        sheet->SetActivePageWithEffects(iButton);
        OnCancelMode();
    } else {
        sheet->ActivatePageWaiting(iButton);
    }
    return TRUE;
}

BOOL CUIXPropSheetPane::OnCustomDrawButton(CDC* pDC, CUIXOutlookButton* pButton, CUIXToolBarImages* pImages,
                                           int nImage, CRect rectImage)
{
    if (sheet == NULL)
        return FALSE;
    return sheet->OnDrawPaneButton(pDC, ButtonToIndex((CUIXToolbarButton*)pButton), pImages, nImage, rectImage);
}

void CUIXPropSheetPane::EnsureButtonVisible(int iButton)
{
    CUIXToolbarButton* pButton = GetButton(iButton);
    if (pButton == NULL || GetSafeHwnd() == NULL)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    // A button this tall is left alone: scrolling one edge into view could push the other out.
    if (CRect(pButton->Rect).Height() >= rectClient.Height())
        return;
    for (;;) {
        const CRect rect(pButton->Rect);
        const int nOffset = GetScrollOffset();
        if (rect.top < rectClient.top)
            ScrollUp();
        else if (rect.bottom > rectClient.bottom)
            ScrollDown();
        else
            break;
        // The offset did not move, so the pane can scroll no further; without this test the loop
        // would not end.
        if (GetScrollOffset() == nOffset)
            break;
    }
}
