// The single-document frame's pre-translation, commands and context help.
#include "UIXFrameWnd.h"

#include "UIXGlobalData.h"
#include "UIXPopupMenu.h"
#include "UIXRibbonBar.h"
#include "UIXSlider.h"
#include "UIXSmartDockingManager.h"
#include "UIXToolBar.h"

namespace {

// The words are signed: without the casts to short a point left of or above the origin would turn
// into a large positive one, as 0xFFFB would read 65531 instead of -5.
CPoint PointOf(const MSG* pMsg)
{
    return CPoint((short)LOWORD(pMsg->lParam), (short)HIWORD(pMsg->lParam));
}

// A client point of the message's window on the screen (unchanged when the window is gone).
CPoint ScreenPointOf(const MSG* pMsg)
{
    CPoint pt = PointOf(pMsg);
    if (::IsWindow(pMsg->hwnd))
        ::ClientToScreen(pMsg->hwnd, &pt);
    return pt;
}

} // namespace

void CUIXFrameWnd::SwitchKeyboardCuesOn()
{
    // Nothing changes while the setting is on or the cues are already shown, so repeated menu keys
    // do not redraw the toolbars each time.
    if (g_uixGlobalData.keyboardCuesSetting || g_uixGlobalData.keyboardCuesShown)
        return;
    g_uixGlobalData.keyboardCuesShown = TRUE;
    CUIXToolBar::RedrawMnemonicButtons();
}

// The result has three values: TRUE consumes the key, FALSE lets it be dispatched without the base
// class translating it, and -1 passes it on to CFrameWnd::PreTranslateMessage.
int CUIXFrameWnd::PreTranslateKeyDown(MSG* pMsg)
{
    BOOL bProcessAccel = TRUE;
    // The help key is not offered to ProcessKeyboard, so bProcessAccel stays TRUE and the base
    // class gets the key.
    if (!CUIXFrameImpl::IsHelpKey(pMsg) && m_Impl.ProcessKeyboard((int)pMsg->wParam, &bProcessAccel))
        return TRUE;
    if (pMsg->wParam == VK_ESCAPE) {
        // In print preview Escape does not leave the full-screen mode and goes on to the tests
        // below.
        if (m_Impl.IsFullScreen() && !m_Impl.IsPrintPreview()) {
            m_Impl.InvokeFullScreenCommand();
            return TRUE;
        }
        // Cancelling the docking drag does not consume the key; the slider test still follows.
        if (m_dockManager.IsSmartDockingDrag())
            m_dockManager.m_pSDManager->CancelDrag();
        CWnd* pCapture = CWnd::GetCapture();
        if (pCapture != NULL && pCapture->IsKindOf(RUNTIME_CLASS(CUIXSlider))) {
            pCapture->SendMessage(WM_CANCELMODE);
            return TRUE;
        }
    }
    // A key typed into a control of a toolbar runs no accelerator.
    return bProcessAccel ? -1 : FALSE;
}

BOOL CUIXFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message) {
    case WM_MOUSEMOVE:
        if (m_Impl.ProcessMouseMove(ScreenPointOf(pMsg)))
            return TRUE;
        break;

    case WM_SYSKEYUP:
        if (m_Impl.ProcessSysKeyUp(pMsg->wParam, pMsg->lParam))
            return TRUE;
        break;

    case WM_KEYUP:
        if (m_Impl.ProcessKeyUp(pMsg->wParam, pMsg->lParam))
            return TRUE;
        break;

    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        // A click whose window went while the popups were closed is not delivered.
        if (m_Impl.ProcessMouseClick(pMsg->message, ScreenPointOf(pMsg), pMsg->hwnd) || !::IsWindow(pMsg->hwnd))
            return TRUE;
        break;

    case WM_MOUSEWHEEL:
        if (m_Impl.ProcessMouseWheel(pMsg->wParam, pMsg->lParam))
            return TRUE;
        break;

    case WM_SYSKEYDOWN: {
        CUIXRibbonBar* pRibbon = m_Impl.ribbonBar;
        if (pRibbon != NULL && pRibbon->ProcessSysKey(this, (UINT)pMsg->wParam, pMsg->lParam))
            return TRUE;
        // Alt+F4 with a blocking ribbon goes straight to the base class, so it neither cancels the
        // toolbars' mode nor reaches the popup and keyboard steps below.
        if (pMsg->wParam == VK_F4 && pRibbon != NULL && pRibbon->IsBlocking())
            return CFrameWnd::PreTranslateMessage(pMsg);
        // The toolbars' mode is left alone while a popup menu is open.
        if (CUIXPopupMenu::GetActivePopupMenu() == NULL)
            m_Impl.CancelToolbarsMode();
        [[fallthrough]];
    }
    case WM_CONTEXTMENU: {
        SwitchKeyboardCuesOn();
        CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu();
        // Alt or F10 closes the open popup and ends here; otherwise the same key would also reach
        // ProcessKeyboard.
        if (pPopup != NULL && (pMsg->wParam == VK_MENU || pMsg->wParam == VK_F10)) {
            pPopup->SendMessage(WM_CLOSE);
            return TRUE;
        }
        if (m_Impl.ProcessKeyboard((int)pMsg->wParam))
            return TRUE;
        break;
    }

    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
        // Non-client mouse messages already carry screen coordinates, so the point is not
        // converted as it is for client clicks.
        if (m_Impl.ProcessMouseClick(pMsg->message, PointOf(pMsg), pMsg->hwnd))
            return TRUE;
        break;

    case WM_KEYDOWN: {
        int nResult = PreTranslateKeyDown(pMsg);
        // FALSE must return here too: breaking out would let the base class run the accelerator
        // that PreTranslateKeyDown ruled out.
        if (nResult != -1)
            return nResult;
        break;
    }
    }
    return CFrameWnd::PreTranslateMessage(pMsg);
}

BOOL CUIXFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    BOOL bResult;
    // bResult has no initial value, so PreprocessCommand must set it whenever it returns TRUE.
    if (m_Impl.PreprocessCommand(wParam, &bResult))
        return bResult;
    return CFrameWnd::OnCommand(wParam, lParam);
}

BOOL CUIXFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The normal command route comes first; the docking manager's bars get only what it leaves
    // unhandled.
    if (CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_dockManager.ProcessControlBarsCommand(nID, nCode, pExtra, pHandlerInfo);
}

void CUIXFrameWnd::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    // Only a request without data enters the context help mode; one with data goes to the base
    // class even when m_bContextHelp is set.
    if (dwData == 0 && m_bContextHelp) {
        EnterHelpMode();
        return;
    }
    CFrameWnd::WinHelp(dwData, nCmd);
}

void CUIXFrameWnd::HtmlHelp(DWORD_PTR dwData, UINT nCmd)
{
    if (dwData == 0 && m_bContextHelp) {
        EnterHelpMode();
        return;
    }
    CFrameWnd::HtmlHelp(dwData, nCmd);
}

void CUIXFrameWnd::EnterHelpMode()
{
    m_Impl.EnterHelpMode(m_bContextHelp);
}
