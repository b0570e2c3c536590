// The ribbon popup window.
#include "UIXRibbonPanelMenu.h"

#include "UIXRibbonPanel.h"
#include "UIXVisualManager.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CUIXRibbonPanelMenu, CUIXPopupMenu)

BEGIN_MESSAGE_MAP(CUIXRibbonPanelMenu, CUIXPopupMenu)
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

CUIXRibbonPanelMenu::CUIXRibbonPanelMenu() : closeParent(FALSE), wheelGuard(FALSE) {}

// The popup shows the bar's own copy of the panel, so the source panel keeps its elements and
// layout.
CUIXRibbonPanelMenu::CUIXRibbonPanelMenu(CUIXRibbonPanel* pSourcePanel)
    : bar(pSourcePanel), closeParent(FALSE), wheelGuard(FALSE)
{
}

CUIXRibbonPanelMenu::CUIXRibbonPanelMenu(CUIXRibbonBar* pRibbonBar, const CUIXRibbonElementArray& arElements,
                                         BOOL bToolbarPopup)
    : bar(pRibbonBar, arElements, bToolbarPopup), closeParent(FALSE), wheelGuard(FALSE)
{
}

CUIXRibbonPanelMenu::~CUIXRibbonPanelMenu() = default;

// The main panel's popup takes its parent along when it closes even while closeParent is FALSE.
BOOL CUIXRibbonPanelMenu::IsAlwaysClosingParent() const
{
    return closeParent || (bar.panel != NULL && bar.panel->IsMainPanel());
}

BOOL CUIXRibbonPanelMenu::IsScrollDnAvailable()
{
    // Without a panel the popup counts as scrollable down; otherwise the panel's overflow flag
    // decides.
    return bar.panel == NULL || bar.panel->overflow;
}

void CUIXRibbonPanelMenu::DrawMenuFrame(CDC* pDC)
{
    CUIXPopupMenu::DrawMenuFrame(pDC);
    bar.OnDrawMenuBorder(pDC);
}

int CUIXRibbonPanelMenu::GetBorderSize() const
{
    if (bar.menuMode)
        return CUIXPopupMenu::GetBorderSize();
    return CUIXVisualManager::GetInstance()->GetRibbonPanelMenuBorderSize(this);
}

// NULL for a popup without a parent popup, and for one whose parent shows an ordinary menu bar.
CUIXRibbonPanelMenuBar* CUIXRibbonPanelMenu::GetParentRibbonMenuBar() const
{
    CUIXPopupMenu* pParent = GetParentPopupMenu();
    if (pParent == NULL)
        return NULL;
    return DYNAMIC_DOWNCAST(CUIXRibbonPanelMenuBar, pParent->GetMenuBar());
}

BOOL CUIXRibbonPanelMenu::OnMouseWheel(UINT /*nFlags*/, short zDelta, CPoint /*pt*/)
{
    // Scrolling sends messages and lays out windows, which may bring another wheel message in
    // here; the guard swallows it.
    if (wheelGuard)
        return TRUE;
    wheelGuard = TRUE;
    // A wheel notch is 120 units; what is left of a notch does nothing.
    const int nNotches = std::abs((int)zDelta) / WHEEL_DELTA;
    const int nOldOffset = bar.ScrollOffset;
    for (int i = 0; i < nNotches; i++) {
        const BOOL bCanUp = IsScrollUpAvailable();
        const BOOL bCanDown = IsScrollDnAvailable();
        // When the popup itself cannot scroll either way, the notch goes to the bar's vertical
        // scroll bar as one line. A zDelta of -250 gives two notches, so two SB_LINEDOWN messages.
        if (!bCanUp && !bCanDown) {
            bar.SendMessage(WM_VSCROLL, zDelta < 0 ? SB_LINEDOWN : SB_LINEUP,
                            (LPARAM)bar.vertScrollBar.GetSafeHwnd());
            continue;
        }
        if (zDelta < 0 && bCanDown)
            bar.ScrollOffset++;
        else if (zDelta > 0 && bCanUp)
            bar.ScrollOffset--;
        else
            continue;
        // The layout is redone after each step, so the next notch asks about the scroll limits
        // afresh and stops at the end.
        bar.AdjustLocations();
        RecalcLayout(FALSE);
    }
    if (bar.ScrollOffset != nOldOffset && bar.GetSafeHwnd() != NULL)
        bar.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    wheelGuard = FALSE;
    return TRUE;
}
