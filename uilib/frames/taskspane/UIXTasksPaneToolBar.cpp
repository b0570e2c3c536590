/*
 * Ties the navigation toolbar to the tasks pane that is its parent. A relayout of the toolbar
 * makes the pane lay itself out again, and placing the buttons ends with stretching the pages-menu
 * button and hiding the close button. The text and history updates walk the buttons by run-time
 * class, so they work whatever the order of the buttons.
 */
#include "UIXTasksPaneToolBar.h"

#include "UIXTasksPane.h"
#include "UIXTasksPaneHistoryButton.h"
#include "UIXTasksPaneMenuButton.h"
#include "UIXTasksPaneNavigateButton.h"

#include <algorithm>

IMPLEMENT_SERIAL(CUIXTasksPaneToolBar, CUIXToolBar, 1)

BEGIN_MESSAGE_MAP(CUIXTasksPaneToolBar, CUIXToolBar)
    ON_MESSAGE(0x0363, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

namespace {
// The image of the close button among the navigation toolbar's images.
const int kCloseImage = 3;
} // namespace

// The base lays out the buttons first, because the pane's own layout follows from the toolbar's.
// With a parent of another class the toolbar just lays itself out.
void CUIXTasksPaneToolBar::RecalcLayout()
{
    CUIXToolBar::RecalcLayout();
    if (CUIXTasksPane* pPane = DYNAMIC_DOWNCAST(CUIXTasksPane, GetParent()))
        pPane->UpdateScrollAndLayout();
}

void CUIXTasksPaneToolBar::AdjustLocations()
{
    if (GetSafeHwnd() == NULL)
        return;
    CUIXToolBar::AdjustLocations();
    CUIXTasksPaneMenuButton* pMenuButton = NULL;
    CUIXTasksPaneNavigateButton* pCloseButton = NULL;
    for (int i = 0; i < GetCount(); i++) {
        CUIXToolbarButton* pButton = GetButton(i);
        if (pButton->IsSeparator())
            continue;
        if (CUIXTasksPaneMenuButton* pMenu = DYNAMIC_DOWNCAST(CUIXTasksPaneMenuButton, pButton))
            pMenuButton = pMenu;
        else if (CUIXTasksPaneNavigateButton* pNavigate = DYNAMIC_DOWNCAST(CUIXTasksPaneNavigateButton, pButton))
            if (pNavigate->GetImageIndex() == kCloseImage)
                pCloseButton = pNavigate;
    }
    // The menu button runs to one pixel short of the client edge but keeps a width of at least
    // three heights. With left 70 and height 22, a client right of 200 gives 199, while a client
    // right of 120 gives 136, past the edge.
    if (pMenuButton != NULL) {
        CRect rectClient;
        GetClientRect(rectClient);
        CRect rect(pMenuButton->Rect);
        const CRect rectOld = rect;
        rect.right = std::max(rect.left + 3 * rect.Height(), rectClient.right - 1);
        // OnMove runs only on a real change, so repeated layouts do not disturb the button.
        if (rect != rectOld) {
            pMenuButton->Rect = rect;
            pMenuButton->OnMove();
        }
    }
    // The pane closes through its caption; the toolbar's close button is never shown.
    if (pCloseButton != NULL && !pCloseButton->IsHidden) {
        pCloseButton->IsHidden = TRUE;
        pCloseButton->OnShow(FALSE);
    }
    UpdateTooltips();
}

void CUIXTasksPaneToolBar::SetMenuButtonsText(LPCTSTR lpszText)
{
    for (int i = 0; i < GetCount(); i++) {
        if (CUIXTasksPaneMenuButton* pMenu = DYNAMIC_DOWNCAST(CUIXTasksPaneMenuButton, GetButton(i)))
            pMenu->Text = lpszText;
    }
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

void CUIXTasksPaneToolBar::UpdateHistoryButtons()
{
    for (int i = 0; i < GetCount(); i++) {
        if (CUIXTasksPaneHistoryButton* pHistory = DYNAMIC_DOWNCAST(CUIXTasksPaneHistoryButton, GetButton(i)))
            pHistory->UpdateHistoryMenu();
    }
}

LRESULT CUIXTasksPaneToolBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    if ((GetStyle() & WS_VISIBLE) != 0)
        OnUpdateCmdUI((CFrameWnd*)GetOwner(), (BOOL)wParam);
    return 0;
}
