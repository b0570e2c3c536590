/*
 * Shows an element's key tip in a small popup window; the element itself supplies the rectangle
 * and paints the content. ShowTip works out the place and creates the window only when it has to
 * show one, while HideTip merely hides it so that a later ShowTip can reuse it. Wherever a visible
 * tip is hidden, RepairShadows follows, to deal with the shadows of an active popup menu.
 */
#include "UIXRibbonKeyTip.h"

#include "UIXBaseRibbonElement.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXMemDC.h"
#include "UIXPopupMenu.h"
#include "UIXVisualManager.h"

BEGIN_MESSAGE_MAP(CUIXRibbonKeyTip, CWnd)
    ON_WM_PAINT()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CUIXRibbonKeyTip::CUIXRibbonKeyTip(CUIXBaseRibbonElement* pElement, BOOL bIsMenu)
    : element(pElement), rect(0, 0, 0, 0), menuKeys(bIsMenu)
{
}

BOOL CUIXRibbonKeyTip::ShowTip(BOOL bRepos)
{
    if (GetSafeHwnd() != NULL && !bRepos) {
        ShowWindow(SW_SHOWNOACTIVATE);
        return TRUE;
    }
    if (element == NULL)
        return FALSE;
    CWnd* pHost = element->GetOwnerWnd();
    if (pHost == NULL || pHost->GetSafeHwnd() == NULL)
        return FALSE;

    CRect rectTip;
    {
        // The screen's DC serves for measuring, as the tip may have no window yet. The font must
        // be the one OnPaint selects, or the text would not match the measured rectangle.
        CClientDC dc(NULL);
        CFont* pOldFont = dc.SelectObject(&g_uixGlobalData.fontRegular);
        rectTip = element->GetKeyTipRect(&dc, menuKeys);
        dc.SelectObject(pOldFont);
    }
    if (rectTip.IsRectEmpty())
        return FALSE;
    pHost->ClientToScreen(rectTip);

    // Inside the work area: first across, then down.
    const CRect rectWork = CUIXGlobalUtils::GetWorkAreaAt(rectTip.TopLeft());
    // With a work area ending at 1920, a tip ending at 1930 moves left by 10. The right edge is
    // tested first and only one side is corrected, so a tip wider than the work area sticks out on
    // the left.
    if (rectTip.right > rectWork.right)
        rectTip.OffsetRect(rectWork.right - rectTip.right, 0);
    else if (rectTip.left < rectWork.left)
        rectTip.OffsetRect(rectWork.left - rectTip.left, 0);
    if (rectTip.bottom > rectWork.bottom)
        rectTip.OffsetRect(0, rectWork.bottom - rectTip.bottom);
    else if (rectTip.top < rectWork.top)
        rectTip.OffsetRect(0, rectWork.top - rectTip.top);

    // This comes before creation, so no window is made for an element scrolled out of view. TRUE
    // here does not mean that a tip is visible.
    if (element->IsScrolledOut()) {
        if (GetSafeHwnd() != NULL && IsWindowVisible()) {
            ShowWindow(SW_HIDE);
            RepairShadows();
        }
        return TRUE;
    }

    if (GetSafeHwnd() == NULL) {
        const BOOL bLayered = element->IsDisabled() && CUIXVisualManager::GetInstance()->IsNativeWindowsLook();
        DWORD dwExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
        if (bLayered)
            dwExStyle |= WS_EX_LAYERED;
        const CString strClass = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(NULL, IDC_ARROW),
                                                     (HBRUSH)(COLOR_BTNFACE + 1), NULL);
        if (!CreateEx(dwExStyle, strClass, _T(""), WS_POPUP, rectTip, NULL, 0))
            return FALSE;
        rect = rectTip;
        // Alpha 128 of 255 leaves the tip about half transparent; the colour key 0 is ignored
        // because only LWA_ALPHA is passed.
        if (bLayered)
            g_uixGlobalData.CallSetLayeredWindowAttributes(m_hWnd, 0, 128, LWA_ALPHA);
    } else {
        // SWP_NOSIZE makes the two -1 sizes irrelevant. SWP_NOACTIVATE keeps the tip from taking
        // activation from the window the user is working in.
        SetWindowPos(NULL, rectTip.left, rectTip.top, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
}

void CUIXRibbonKeyTip::HideTip()
{
    if (GetSafeHwnd() != NULL && IsWindowVisible()) {
        ShowWindow(SW_HIDE);
        RepairShadows();
    }
}

void CUIXRibbonKeyTip::RepairShadows()
{
    // Nothing is done without an active popup menu, or while rect is still empty because no window
    // was ever created.
    CUIXPopupMenu* pActive = CUIXPopupMenu::GetActivePopupMenu();
    if (pActive != NULL && ::IsWindow(pActive->GetSafeHwnd()) && !rect.IsRectEmpty())
        CUIXPopupMenu::RemoveAllShadows(rect);
}

void CUIXRibbonKeyTip::OnPaint()
{
    CPaintDC dcPaint(this);
    CUIXMemDC memDC(dcPaint, this);
    CDC& dc = memDC.GetDC();
    CFont* pOldFont = dc.SelectObject(&g_uixGlobalData.fontRegular);
    dc.SetBkMode(TRANSPARENT);
    CRect rectClient;
    GetClientRect(rectClient);
    if (element != NULL)
        element->OnDrawKeyTip(&dc, rectClient, menuKeys);
    dc.SelectObject(pOldFont);
}

void CUIXRibbonKeyTip::OnDestroy()
{
    // The tip has to be off the screen before the shadows are repaired, and its window must still
    // exist for that, so both steps precede the base handler.
    if (IsWindowVisible()) {
        ShowWindow(SW_HIDE);
        RepairShadows();
    }
    CWnd::OnDestroy();
}
