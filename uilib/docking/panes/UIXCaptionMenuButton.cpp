// The caption menu button: dropping its menu down and drawing it.
#include "UIXCaptionMenuButton.h"

#include "UIXContextMenuManager.h"
#include "UIXVisualManager.h"

CUIXCaptionMenuButton::CUIXCaptionMenuButton() : CUIXCaptionMenuButton(0, FALSE)
{
}

CUIXCaptionMenuButton::CUIXCaptionMenuButton(UINT nHit, BOOL bLeftAlign)
    : CUIXCaptionButton(nHit, bLeftAlign), m_uiChosenCommand(0), m_bUseSystemTracking(TRUE), m_bMenuShown(FALSE)
{
}

// SendMessage returns only when the owner has handled WM_NCPAINT, so the pushed look is on screen
// before the menu starts its own message loop.
void CUIXCaptionMenuButton::RepaintIn(CWnd* pWndOwner)
{
    CRect rect = GetRect();
    pWndOwner->InvalidateRect(rect);
    pWndOwner->SendMessage(WM_NCPAINT);
}

void CUIXCaptionMenuButton::DropDownMenu(HMENU hMenu, CWnd* pWndOwner)
{
    ASSERT_VALID(pWndOwner);
    CRect rectWindow;
    // With the owner at (100, 50), the origin at (200, 4) and a 15 by 17 button, the menu opens at
    // (315, 71) on the screen.
    pWndOwner->GetWindowRect(rectWindow);
    // The button's origin is in window coordinates: the menu opens at its lower right corner.
    const CPoint ptMenu = rectWindow.TopLeft() + origin + GetSize();

    m_bMenuShown = TRUE;
    pushed = TRUE;
    RepaintIn(pWndOwner);

    // TPM_RETURNCMD makes the system call return the picked id and TPM_NONOTIFY keeps the owner
    // from being notified, so the caller must act on m_uiChosenCommand itself.
    if (!m_bUseSystemTracking && g_pContextMenuMgr != NULL)
        m_uiChosenCommand = g_pContextMenuMgr->TrackPopupMenu(hMenu, ptMenu.x, ptMenu.y, pWndOwner, TRUE);
    else
        m_uiChosenCommand = (UINT)::TrackPopupMenu(hMenu, TPM_RETURNCMD | TPM_NONOTIFY, ptMenu.x, ptMenu.y, 0,
                                                   pWndOwner->GetSafeHwnd(), NULL);

    m_bMenuShown = FALSE;
    pushed = FALSE;
    // Messages are dispatched while the menu is open, so the owner's window may have been
    // destroyed by now.
    if (::IsWindow(pWndOwner->GetSafeHwnd()))
        RepaintIn(pWndOwner);
}

void CUIXCaptionMenuButton::OnDraw(CDC* pDC, BOOL bActive, BOOL bHorz, BOOL bMaximized, BOOL bDisabled)
{
    if (hidden)
        return;
    CUIXVisualManager::GetInstance()->OnDrawCaptionButton(pDC, this, bActive, bHorz, bMaximized, bDisabled, -1);
}
