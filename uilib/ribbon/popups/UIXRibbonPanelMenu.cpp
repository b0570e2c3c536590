// The ribbon popup window.
#include "UIXRibbonPanelMenu.h"

#include "UIXRibbonBar.h"
#include "UIXRibbonGallery.h"
#include "UIXRibbonMainPanel.h"
#include "UIXRibbonPanel.h"
#include "UIXVisualManager.h"

#include <cstdlib>

extern CFrameWnd* g_pActiveIPFrame;

IMPLEMENT_DYNAMIC(CUIXRibbonPanelMenu, CUIXPopupMenu)

BEGIN_MESSAGE_MAP(CUIXRibbonPanelMenu, CUIXPopupMenu)
    ON_WM_KEYDOWN()
    ON_WM_MOUSEWHEEL()
    ON_WM_LBUTTONDOWN()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CUIXRibbonPanelMenu::CUIXRibbonPanelMenu() : closeParent(FALSE), wheelGuard(FALSE) {}

CUIXRibbonPanelMenu::CUIXRibbonPanelMenu(CUIXRibbonPanel* pSourcePanel)
    : bar(pSourcePanel), closeParent(FALSE), wheelGuard(FALSE)
{
}

CUIXRibbonPanelMenu::CUIXRibbonPanelMenu(CUIXRibbonBar* pRibbonBar, const CUIXRibbonElementArray& arElements,
                                         BOOL bToolbarPopup)
    : bar(pRibbonBar, arElements, bToolbarPopup), closeParent(FALSE), wheelGuard(FALSE)
{
}

CUIXRibbonPanelMenu::CUIXRibbonPanelMenu(CUIXRibbonPaletteButton* pGallery)
    : bar(pGallery), closeParent(FALSE), wheelGuard(FALSE)
{
    Scrollable = TRUE;
    if (!pGallery->resizableDropDown)
        return;
    CSize size = bar.panel->GetGalleryPopupSize();
    if (size.cx <= 0 || size.cy <= 0)
        return;
    size += CSize(2 * GetBorderSize(), 2 * GetBorderSize());
    if (pGallery->verticalResizeOnly)
        EnableVertResize(size.cy);
    else
        EnableResize(size);
}

CUIXRibbonPanelMenu::CUIXRibbonPanelMenu(CUIXRibbonCategory* pSourceCategory, CSize size)
    : bar(pSourceCategory, size), closeParent(FALSE), wheelGuard(FALSE)
{
}

CUIXRibbonPanelMenu::~CUIXRibbonPanelMenu() = default;

BOOL CUIXRibbonPanelMenu::IsAlwaysClosingParent() const
{
    return closeParent || (bar.panel != NULL && bar.panel->IsMainPanel());
}

BOOL CUIXRibbonPanelMenu::IsScrollDnAvailable()
{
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

CUIXRibbonPanelMenuBar* CUIXRibbonPanelMenu::GetParentRibbonMenuBar() const
{
    if (CUIXPopupMenu* pParent = GetParentPopupMenu())
        return DYNAMIC_DOWNCAST(CUIXRibbonPanelMenuBar, pParent->GetMenuBar());
    // A popup opened by an element of another ribbon popup has no menu button: its element knows that bar.
    return ParentRibbonElement != NULL ? ParentRibbonElement->parentMenuBar : NULL;
}

void CUIXRibbonPanelMenu::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // The panel moves and activates first; the popup's own keys (Escape, Left) for the rest.
    const HWND hWnd = GetSafeHwnd();
    // Escape from this popup's key tips goes one level back: the tips of what the popup dropped from come up,
    // and the popup closes.
    CUIXRibbonBar* pRibbonBar = bar.GetRibbonBar();
    const HWND hRibbon = pRibbonBar != NULL ? pRibbonBar->GetSafeHwnd() : NULL;
    BOOL bBackToTop = FALSE;
    if (nChar == VK_ESCAPE && pRibbonBar != NULL && pRibbonBar->GetKeyTipLevel() > 0 &&
        pRibbonBar->keyTipTarget != NULL &&
        (pRibbonBar->keyTipTarget == bar.panel || pRibbonBar->keyTipTarget == bar.category)) {
        // The ribbon's own tips (the application menu's and a dropped page's way back) come up once the popup is
        // gone: while it is open the application button is still dropped down and the focus is in the popup.
        bBackToTop = pRibbonBar->keyTipBackTarget == NULL;
        if (!bBackToTop)
            pRibbonBar->ShowKeyTips(pRibbonBar->keyTipBackTarget, FALSE);
    }
    inKey = TRUE;
    if (bar.OnKey(nChar) || !::IsWindow(hWnd)) {
        if (::IsWindow(hWnd))
            inKey = FALSE;
        else if (bBackToTop && ::IsWindow(hRibbon))
            pRibbonBar->ShowKeyTips(NULL, TRUE);
        return;
    }
    CUIXPopupMenu::OnKeyDown(nChar, nRepCnt, nFlags);
    if (::IsWindow(hWnd))
        inKey = FALSE;
    else if (bBackToTop && ::IsWindow(hRibbon))
        pRibbonBar->ShowKeyTips(NULL, TRUE);
}

void CUIXRibbonPanelMenu::OnLButtonDown(UINT nFlags, CPoint point)
{
    const HWND hWnd = GetSafeHwnd();
    CUIXPopupMenu::OnLButtonDown(nFlags, point);
    // The application button is drawn over the application menu's frame: a press there is a press on the button,
    // which closes the menu (the panel decides, in its bar's coordinates). A press elsewhere on the frame is on
    // no item: an item the keyboard highlighted is not pressed by it.
    CUIXRibbonMainPanel* pMainPanel = DYNAMIC_DOWNCAST(CUIXRibbonMainPanel, bar.panel);
    if (!::IsWindow(hWnd) || pMainPanel == NULL || !bar.IsMainPanelMenu() || bar.GetSafeHwnd() == NULL)
        return;
    CPoint ptBar = point;
    ClientToScreen(&ptBar);
    bar.ScreenToClient(&ptBar);
    pMainPanel->PressOnMainButton(ptBar);
}

void CUIXRibbonPanelMenu::OnDestroy()
{
    // The keyboard left the minimised ribbon's page: the keys go to the frame again, not to the ribbon, unless
    // the ribbon's key tips went back to its tabs.
    CUIXRibbonBar* pRibbonBar = bar.GetRibbonBar();
    if (bar.category != NULL && inKey && pRibbonBar != NULL && pRibbonBar->GetSafeHwnd() != NULL &&
        pRibbonBar->GetKeyTipLevel() < 0) {
        CFrameWnd* pFrame = g_pActiveIPFrame != NULL ? g_pActiveIPFrame : pRibbonBar->GetTopLevelFrame();
        if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL)
            pFrame->SetFocus();
    }
    // A popup dropped from an element of another ribbon popup (a collapsed panel of the minimised ribbon's page)
    // is no child menu of it: a command that ran here closes that popup through its flag, once this one is gone
    // (its element opened this one).
    CUIXRibbonPanelMenuBar* pParentBar = GetParentPopupMenu() == NULL ? GetParentRibbonMenuBar() : NULL;
    CUIXRibbonPanelMenu* pParentPopup = pParentBar != NULL && pParentBar->GetSafeHwnd() != NULL
                                            ? DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, pParentBar->GetParent())
                                            : NULL;
    if (pParentPopup != NULL && pParentPopup->closeParent)
        pParentPopup->PostMessage(WM_CLOSE);
    CUIXPopupMenu::OnDestroy();
}

BOOL CUIXRibbonPanelMenu::OnMouseWheel(UINT /*nFlags*/, short zDelta, CPoint /*pt*/)
{
    if (wheelGuard)
        return TRUE;
    wheelGuard = TRUE;
    // A wheel notch is 120 units; what is left of a notch does nothing.
    const int nNotches = std::abs((int)zDelta) / WHEEL_DELTA;
    const int nOldOffset = bar.ScrollOffset;
    for (int i = 0; i < nNotches; i++) {
        const BOOL bCanUp = IsScrollUpAvailable();
        const BOOL bCanDown = IsScrollDnAvailable();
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
        bar.AdjustLocations();
        RecalcLayout(FALSE);
    }
    if (bar.ScrollOffset != nOldOffset && bar.GetSafeHwnd() != NULL)
        bar.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    wheelGuard = FALSE;
    return TRUE;
}
