// The frame implementation's pre-translation of keyboard and mouse messages: library popups, the menu bar,
// toolbars, the ribbon and its backstage view behave like modal menus over the frame.
#include "UIXFrameImpl.h"

#include "UIXDockManager.h"
#include "UIXDropDownList.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXKeyboardManager.h"
#include "UIXMenuBar.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXPrintPreviewToolBar.h"
#include "UIXRibbonBackstageView.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonCaptionButton.h"
#include "UIXRibbonMainButton.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXUserToolsManager.h"
#include "UIXWorkspace.h"

#include <afxpriv.h>

namespace {

// The accelerator flags of the modifier keys that are down now.
BYTE GetModifiers()
{
    BYTE nFlags = 0;
    // The high bit tells that the key is physically down at this moment, whatever message is being
    // handled; the other bits are ignored.
    if (::GetAsyncKeyState(VK_CONTROL) & 0x8000)
        nFlags |= FCONTROL;
    if (::GetAsyncKeyState(VK_MENU) & 0x8000)
        nFlags |= FALT;
    if (::GetAsyncKeyState(VK_SHIFT) & 0x8000)
        nFlags |= FSHIFT;
    return nFlags;
}

BOOL IsLiveWindow(CWnd* pWnd)
{
    // Besides a NULL pointer or handle, this rejects an object whose window has already been
    // destroyed.
    return pWnd != NULL && ::IsWindow(pWnd->GetSafeHwnd());
}

BOOL IsVisibleWindow(CWnd* pWnd)
{
    // The window's own style bit is tested, so a bar inside a hidden parent still counts as
    // visible here.
    return pWnd->GetSafeHwnd() != NULL && (pWnd->GetStyle() & WS_VISIBLE) != 0;
}

// The window is the given one or lies inside it.
BOOL IsInside(HWND hWnd, CWnd* pContainer)
{
    HWND hContainer = pContainer->GetSafeHwnd();
    // Both handles are checked first because two NULL handles would otherwise compare as equal.
    return hWnd != NULL && hContainer != NULL && (hWnd == hContainer || ::IsChild(hContainer, hWnd));
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Keyboard

BOOL CUIXFrameImpl::IsHelpKey(const MSG* pMsg)
{
    // Bit 30 of lParam is set when the key was already down, so the repeats of a held F1 are not
    // taken. GetKeyState is negative while a key is down, hence >= 0 means that Shift, Ctrl and
    // Alt are all up.
    return pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F1 && (pMsg->lParam & (1 << 30)) == 0 &&
           ::GetKeyState(VK_SHIFT) >= 0 && ::GetKeyState(VK_CONTROL) >= 0 && ::GetKeyState(VK_MENU) >= 0;
}

// TRUE means the key has been used up. The order decides who gets it: an open popup, then the
// accelerator tables, the ribbon's minimize key, the backstage view and last the mnemonics. With a
// disabled frame *pbProcessAccel is left untouched; otherwise it starts as TRUE and turns FALSE
// just when a toolbar button has the focus and nothing took the key.
BOOL CUIXFrameImpl::ProcessKeyboard(int nKey, BOOL* pbProcessAccel)
{
    if (!frame->IsWindowEnabled())
        return FALSE;
    if (pbProcessAccel != NULL)
        *pbProcessAccel = TRUE;

    if (CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu()) {
        HWND hFocus = ::GetFocus();
        if (pPopup->UsesShadowWindow()) {
            // A floating mini toolbar closes once the keyboard works elsewhere, and never takes the key.
            if (!IsInside(hFocus, pPopup))
                pPopup->SendMessage(WM_CLOSE);
            return FALSE;
        }
        // A control inside the popup has the focus, so the key is left for that control instead of
        // being sent to the popup.
        if (hFocus != pPopup->GetSafeHwnd() && IsInside(hFocus, pPopup))
            return FALSE;
        // The mode is read before the key is sent, because the key may close the popup. For the
        // same reason the active popup is fetched anew below instead of using pPopup again.
        BOOL bList = pPopup->GetMenuBar()->DropDownListMode;
        pPopup->SendMessage(WM_KEYDOWN, nKey);
        if (bList) {
            // Typing into the edit of a drop-down list goes on to the edit.
            CUIXDropDownList* pList = DYNAMIC_DOWNCAST(CUIXDropDownList, CUIXPopupMenu::GetActivePopupMenu());
            if (pList != NULL && pList->EditWnd != NULL && ::GetFocus() == pList->EditWnd->GetSafeHwnd())
                return FALSE;
        }
        return TRUE;
    }

    // A minimized frame swallows the key, while customize mode lets it pass on without looking at
    // accelerators or mnemonics.
    if (frame->IsIconic())
        return TRUE;
    if (CUIXToolBar::IsCustomizeMode())
        return FALSE;

    BOOL bFocusedButton = FALSE;
    for (POSITION pos = CUIXToolBar::AllToolbars.GetHeadPosition(); pos != NULL && !bFocusedButton;) {
        CUIXToolBar* pToolBar = (CUIXToolBar*)CUIXToolBar::AllToolbars.GetNext(pos);
        if (!IsLiveWindow(pToolBar))
            continue;
        // The search covers the toolbars of the whole application, not just this frame's, and ends
        // at the first button that has the focus.
        for (int i = 0; i < pToolBar->GetCount() && !bFocusedButton; i++)
            bFocusedButton = pToolBar->GetButton(i)->HasFocus();
    }

    BYTE nModifiers = GetModifiers();
    // A key found in an accelerator table is returned unused so that it can be translated as a
    // command. This goes ahead of everything below: a table entry for Ctrl+F1 wins over the
    // ribbon's minimize key. A focused toolbar button turns the lookup off.
    if (!bFocusedButton) {
        BYTE nFlags = nModifiers | FVIRTKEY;
        CFrameWnd* pActive = frame->GetActiveFrame();
        if (CUIXKeyboardManager::IsKeyInAccelTable((WORD)nKey, nFlags, frame, TRUE) ||
            (pActive != NULL && CUIXKeyboardManager::IsKeyInAccelTable((WORD)nKey, nFlags, pActive, FALSE)))
            return FALSE;
    }

    // The comparison is exact, so Ctrl+Shift+F1 does not toggle the ribbon. Without a visible
    // ribbon that has an active category the key goes on to the steps below.
    if (nModifiers == FCONTROL && nKey == VK_F1 && ribbonBar->GetSafeHwnd() != NULL && ribbonBar->IsWindowVisible() &&
        ribbonBar->GetActiveCategory() != NULL) {
        ribbonBar->ToggleMinimizeState();
        return TRUE;
    }
    // An open backstage view behaves like a modal menu: Escape closes it and each other key that
    // gets this far goes to OnKey, whose outcome does not matter, as the key counts as used.
    if (backstageView != NULL) {
        if (nKey == VK_ESCAPE)
            backstageView->SendMessage(WM_CLOSE);
        else
            backstageView->OnKey(nKey);
        return TRUE;
    }
    // Alt must be the sole modifier. AltGr, which Windows reports as Ctrl+Alt, gives FCONTROL |
    // FALT and so does not set off a mnemonic while a character is being typed.
    if (nModifiers == FALT && ProcessMnemonic((TCHAR)nKey))
        return TRUE;
    // The key is still reported as unused, but the flag tells the caller to keep it from the
    // accelerators, because a control in a toolbar has the focus.
    if (bFocusedButton && pbProcessAccel != NULL)
        *pbProcessAccel = FALSE;
    return FALSE;
}

BOOL CUIXFrameImpl::ProcessMnemonic(TCHAR cKey)
{
    // The ribbon is asked before the menu bar and the menu bar before the toolbars, so when
    // several of them know the same letter the earlier one gets it.
    if (ribbonBar->GetSafeHwnd() != NULL && (ribbonBar->GetStyle() & WS_VISIBLE) && ribbonBar->TranslateChar(cKey))
        return TRUE;
    BOOL bPreview = IsPrintPreview();
    if (!bPreview && menuBar != NULL) {
        if (IsVisibleWindow(menuBar) && menuBar->TranslateChar(cKey))
            return TRUE;
        if (menuBar->GetSafeHwnd() != NULL && !IsVisibleWindow(menuBar) && menuBar->IsAltRevealMode() &&
            !IsFullScreen() && menuBar->TranslateChar(cKey)) {
            menuBar->ShowBar(TRUE, FALSE, TRUE);
            menuBar->SetFocus();
            menuBar->RevealedByKeyboard = TRUE;
        }
    }
    for (POSITION pos = CUIXToolBar::AllToolbars.GetHeadPosition(); pos != NULL;) {
        CUIXToolBar* pToolBar = (CUIXToolBar*)CUIXToolBar::AllToolbars.GetNext(pos);
        if (bPreview && !pToolBar->IsKindOf(RUNTIME_CLASS(CUIXPrintPreviewToolBar)))
            continue;
        // The menu bar has had its turn above and is left out here, as are hidden bars and those
        // that belong to another top-level frame. In print preview the test above has already
        // dropped all but the preview toolbars.
        if (!IsLiveWindow(pToolBar) || pToolBar == menuBar || !IsVisibleWindow(pToolBar) ||
            pToolBar->GetTopLevelFrame() != frame)
            continue;
        if (pToolBar->TranslateChar(cKey))
            return TRUE;
    }
    return FALSE;
}

BOOL CUIXFrameImpl::ProcessSysKeyUp(WPARAM wParam, LPARAM lParam)
{
    if (ribbonBar->GetSafeHwnd() != NULL && ribbonBar->ProcessSysKeyUp(frame, (UINT)wParam, lParam))
        return TRUE;
    // F10 without Ctrl or Shift counts as the menu key, as is usual in Windows; Shift+F10, the key
    // for context menus, is left alone.
    BOOL bMenuKey = wParam == VK_MENU ||
                    (wParam == VK_F10 && ::GetKeyState(VK_CONTROL) >= 0 && ::GetKeyState(VK_SHIFT) >= 0);
    if (menuBar->GetSafeHwnd() != NULL && bMenuKey) {
        // Alt pressed and released alone (not as the context of another key) moves the focus.
        BOOL bToggle = g_uixGlobalData.keyboardCuesSetting || (lParam & (1 << 29)) == 0;
        if (IsVisibleWindow(menuBar)) {
            // When the menu bar already has the focus, the release gives it back to the frame even
            // if bToggle is FALSE; bToggle limits just the move into the bar. With a visible menu
            // bar the release is used up in either case.
            if (CWnd::GetFocus() == menuBar)
                frame->SetFocus();
            else if (bToggle)
                menuBar->SetFocus();
            return TRUE;
        }
        // A menu bar hidden until Alt is pressed is shown and focused here. RevealedByKeyboard
        // records that the keyboard brought it up. Full screen and print preview keep it hidden.
        if (menuBar->IsAltRevealMode() && bToggle && !IsFullScreen() && !IsPrintPreview()) {
            menuBar->ShowBar(TRUE, FALSE, TRUE);
            menuBar->SetFocus();
            menuBar->RevealedByKeyboard = TRUE;
            return TRUE;
        }
    }
    // While a popup is open the release is used up, so that it does not reach the default
    // handling, which would start the system menu.
    return CUIXPopupMenu::GetActivePopupMenu() != NULL;
}

// Some systems (Wine) send the release of a lone Alt as WM_KEYUP rather than WM_SYSKEYUP: the ribbon takes it as
// the same release.
BOOL CUIXFrameImpl::ProcessKeyUp(WPARAM wParam, LPARAM lParam)
{
    return wParam == VK_MENU && ribbonBar->GetSafeHwnd() != NULL && ribbonBar->ProcessSysKeyUp(frame, VK_MENU, lParam);
}

void CUIXFrameImpl::CancelToolbarsMode()
{
    for (POSITION pos = CUIXToolBar::AllToolbars.GetHeadPosition(); pos != NULL;) {
        CUIXToolBar* pToolBar = (CUIXToolBar*)CUIXToolBar::AllToolbars.GetNext(pos);
        // The list holds the toolbars of all frames, so bars under another top-level frame are
        // passed over and keep their state.
        if (!IsLiveWindow(pToolBar) || pToolBar->GetTopLevelFrame() != frame)
            continue;
        for (int i = 0; i < pToolBar->GetCount(); i++)
            pToolBar->GetButton(i)->OnCancelMode();
    }
}

BOOL CUIXFrameImpl::ProcessRibbonHelp()
{
    if (ribbonBar == NULL || ribbonBar->GetHelpCommand() == 0)
        return FALSE;
    ribbonBar->PopTooltip();
    // The message is posted, so help opens after the current command has been dealt with.
    // HID_BASE_COMMAND is MFC's offset for help on commands: with its value 0x10000, a help
    // command of 0x8001 asks for topic 0x18001.
    frame->PostMessage(WM_COMMANDHELP, 0, HID_BASE_COMMAND + ribbonBar->GetHelpCommand());
    return TRUE;
}

// The return value tells whether the command is finished here, and *pbResult is then the answer to
// give for it. The answer is preset to TRUE for the early returns and set to FALSE before the last
// one.
BOOL CUIXFrameImpl::PreprocessCommand(WPARAM wParam, BOOL* pbResult)
{
    *pbResult = TRUE;
    if (LOWORD(wParam) == ID_HELP && ProcessRibbonHelp())
        return TRUE;
    // A high word of 1 marks a command that came from an accelerator; menu items send 0 and
    // controls their notification code. Commands from menus therefore skip the usage count, the
    // popup check and the user tools.
    if (HIWORD(wParam) == 1) {
        const UINT nID = LOWORD(wParam);
        CUIXToolBar::AddCommandUsage(nID);
        // An accelerator pressed while a popup menu is open only closes the popup.
        if (ProcessKeyboard(VK_ESCAPE))
            return TRUE;
        CUIXUserToolsManager* pTools = CUIXUserToolsManager::GetInstance();
        if (pTools != NULL && pTools->InvokeTool(nID))
            return TRUE;
    }
    *pbResult = FALSE;
    // In customize mode the command stops here with FALSE as its answer, so it is not carried out;
    // otherwise it goes on to the normal routing.
    return CUIXToolBar::IsCustomizeMode();
}

//////////////////////////////////////////////////////////////////////////////
// Mouse

BOOL CUIXFrameImpl::ProcessMouseClick(UINT uiMsg, CPoint pt, HWND hwnd)
{
    // The point is in screen coordinates. TRUE keeps the click from going further. The early steps
    // tidy up the ribbon, the backstage view and the menu bar, and most of them let the click
    // continue to the popup and caption handling.
    BOOL bResult = FALSE;
    if (ribbonBar->GetSafeHwnd() != NULL && ribbonBar->IsWindowVisible()) {
        CRect rectRibbon;
        ribbonBar->GetWindowRect(rectRibbon);
        ribbonBar->CancelKeyboardMode(rectRibbon.PtInRect(pt));
    }

    // A click on a ribbon element closes the backstage view, except on caption buttons, which keep
    // working with the view open. A click on the main button ends here, so the press that closes
    // the view does not also act on the button.
    if (backstageView != NULL && hwnd == ribbonBar->GetSafeHwnd()) {
        CPoint ptRibbon = pt;
        ribbonBar->ScreenToClient(&ptRibbon);
        CUIXBaseRibbonElement* pElement = ribbonBar->HitTest(ptRibbon);
        if (pElement != NULL && !pElement->IsKindOf(RUNTIME_CLASS(CUIXRibbonCaptionButton))) {
            backstageView->SendMessage(WM_CLOSE);
            if (pElement->IsKindOf(RUNTIME_CLASS(CUIXRibbonMainButton)))
                return TRUE;
        }
    }

    BOOL bCustomize = CUIXToolBar::IsCustomizeMode();
    // A menu bar revealed by Alt hides again on a left press in a non-client area, or on a click
    // outside the bar while none of its menus is dropped down.
    if (menuBar->GetSafeHwnd() != NULL && menuBar->IsAltRevealMode() &&
        (uiMsg == WM_NCLBUTTONDOWN || (menuBar->GetDroppedDownMenu() == NULL && hwnd != menuBar->GetSafeHwnd())))
        menuBar->HideAfterAltReveal();
    // A click elsewhere takes the menu bar out of its active state, but not while one of its menus
    // is open, since the focus then still serves that menu.
    if (menuBar->GetSafeHwnd() != NULL && hwnd != menuBar->GetSafeHwnd() && CWnd::GetFocus() == menuBar &&
        !bCustomize && menuBar->GetDroppedDownMenu() == NULL)
        menuBar->Deactivate();

    if (uiMsg == WM_LBUTTONDOWN && (bCustomize || (::GetAsyncKeyState(VK_MENU) & 0x8000))) {
        for (POSITION pos = CUIXToolBar::AllToolbars.GetHeadPosition(); pos != NULL;) {
            CUIXToolBar* pToolBar = (CUIXToolBar*)CUIXToolBar::AllToolbars.GetNext(pos);
            if (!IsLiveWindow(pToolBar))
                continue;
            // ScreenToClient changes the point in place, so a copy is converted and pt stays in
            // screen coordinates for the next bar and the code below.
            CPoint ptBar = pt;
            pToolBar->ScreenToClient(&ptBar);
            CUIXToolbarButton* pButton = pToolBar->GetButton(pToolBar->HitTest(ptBar));
            if (pButton == NULL)
                continue;
            // A press on a control inside a toolbar button goes to the bar, which may drag the button.
            if (pButton->GetHwnd() != NULL && pButton->GetHwnd() == hwnd && CRect(pButton->Rect).PtInRect(ptBar)) {
                pToolBar->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(ptBar.x, ptBar.y));
                return TRUE;
            }
            // The first bar with a button under the point settles the search, even when the press
            // was not on that button's control.
            break;
        }
    }

    CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu();
    // bResult is passed by reference: when the popup step answers FALSE, the value it stored there
    // is still what this method returns at its end, unless the system menu runs a command.
    if (pPopup != NULL && !bCustomize && ProcessPopupClick(uiMsg, pt, pPopup, bResult))
        return bResult;

    if (uiMsg == WM_NCRBUTTONUP && hwnd == frame->GetSafeHwnd() && IsOwnerDrawCaption() && TrackSystemMenu(pt))
        return TRUE;
    return bResult;
}

// A click while a popup is open: TRUE when the answer (in bResult) is final, FALSE when the click goes on to the
// caption's system menu with the answer so far.
BOOL CUIXFrameImpl::ProcessPopupClick(UINT uiMsg, CPoint pt, CUIXPopupMenu* pPopup, BOOL& bResult)
{
    int nHit = pPopup->HitTest(pt);
    if (nHit == 1 || nHit == 2) { // the right or bottom shadow
        pPopup->SendMessage(WM_CLOSE);
        frame->SetFocus();
        bResult = TRUE;
        return TRUE;
    }
    // 4 is the hit code for a point outside the popup; a click that belongs to the popup is left
    // to the popup, with bResult still FALSE.
    if (nHit != 4) // inside the popup
        return FALSE;

    CRect rectOpener;
    CWnd* pOpener = pPopup->GetParentButtonRect(&rectOpener);
    // The rectangle is in the opener's client coordinates, so the click is converted to them
    // before the comparison.
    if (pOpener != NULL) {
        CPoint ptOpener = pt;
        pOpener->ScreenToClient(&ptOpener);
        if (rectOpener.PtInRect(ptOpener)) {
            CUIXPopupMenuBar* pOpenerBar = DYNAMIC_DOWNCAST(CUIXPopupMenuBar, pOpener);
            // A click on the button that opened the popup closes it and is used up, so the same
            // click cannot reach the button and open the popup again. Openers inside an ordinary
            // menu are excepted, and so is a popup that is carrying out a command.
            if ((pOpenerBar == NULL || pOpenerBar->IsRibbonPanelPopup()) && !pPopup->InCommand()) {
                pPopup->SendMessage(WM_CLOSE);
                bResult = TRUE;
                return TRUE;
            }
            BOOL bRightClick = uiMsg == WM_RBUTTONDOWN || uiMsg == WM_RBUTTONUP;
            // The click on the opener is used up, except for a right click when the popup has a
            // MessageWnd: that one passes through.
            bResult = !(bRightClick && pPopup->MessageWnd != NULL);
            return TRUE;
        }
        if (CUIXPopupMenuBar* pOpenerBar = DYNAMIC_DOWNCAST(CUIXPopupMenuBar, pOpener)) {
            pOpenerBar->CloseDelayedSubMenu();
            if (CUIXPopupMenu* pOpenerPopup = DYNAMIC_DOWNCAST(CUIXPopupMenu, pOpenerBar->GetParent())) {
                int nParentHit = pOpenerPopup->HitTest(pt);
                // The click landed on the parent menu itself, so the popup stays open and the
                // click passes through for that menu to handle.
                if (nParentHit == 0 || nParentHit == 3 || nParentHit == 5) {
                    bResult = FALSE;
                    return TRUE;
                }
                if (nParentHit == 1 || nParentHit == 2) {
                    pOpenerPopup->SendMessage(WM_CLOSE);
                    frame->SetFocus();
                    bResult = TRUE;
                    return TRUE;
                }
            }
        }
    }
    // A popup in the middle of a command is not closed; the click goes on with bResult still
    // FALSE.
    if (pPopup->InCommand())
        return FALSE;
    // The mode has to be read before WM_CLOSE, after which pPopup may no longer exist and is not
    // used again.
    BOOL bList = !pPopup->IsMenuMode();
    pPopup->SendMessage(WM_CLOSE);
    if (DYNAMIC_DOWNCAST(CUIXToolBar, CWnd::GetFocus()) != NULL)
        frame->SetFocus();
    if (bList) {
        // A click on a view that closes a drop-down list goes no further; every other closing click does.
        CWnd* pUnder = CWnd::WindowFromPoint(pt);
        bList = pUnder != NULL && pUnder->IsKindOf(RUNTIME_CLASS(CView)) && pUnder->GetSafeHwnd() != NULL;
    }
    // FALSE is returned even though the popup has been told to close, so a right click on an
    // owner-drawn caption can dismiss a popup and still bring up the system menu.
    bResult = bList;
    return FALSE;
}

// The system menu of an owner-drawn caption, tracked at the point; TRUE when a command was chosen.
BOOL CUIXFrameImpl::TrackSystemMenu(CPoint pt)
{
    UINT nHit = OnNcHitTest(pt);
    BOOL bCaption = nHit == HTCAPTION || nHit == HTSYSMENU || nHit == HTMINBUTTON || nHit == HTMAXBUTTON ||
                    nHit == HTCLOSE;
    CMenu* pSysMenu = frame->GetSystemMenu(FALSE);
    if (!bCaption || pSysMenu == NULL || !::IsMenu(pSysMenu->GetSafeHmenu()))
        return FALSE;
    // Both items are enabled first because the menu keeps its state between uses; then the one
    // that does not apply is grayed. A maximized frame loses Maximize, a normal one loses Restore,
    // and a minimized one keeps both.
    pSysMenu->EnableMenuItem(SC_MAXIMIZE, MF_BYCOMMAND | MF_ENABLED);
    pSysMenu->EnableMenuItem(SC_RESTORE, MF_BYCOMMAND | MF_ENABLED);
    if (frame->GetStyle() & WS_MAXIMIZE)
        pSysMenu->EnableMenuItem(SC_MAXIMIZE, MF_BYCOMMAND | MF_DISABLED | MF_GRAYED);
    else if (!frame->IsIconic())
        pSysMenu->EnableMenuItem(SC_RESTORE, MF_BYCOMMAND | MF_DISABLED | MF_GRAYED);
    // With TPM_RETURNCMD the choice comes back as the return value, 0 when the menu was dismissed,
    // and has to be sent on as WM_SYSCOMMAND by hand.
    UINT nCommand = (UINT)pSysMenu->TrackPopupMenu(TPM_RETURNCMD, pt.x, pt.y, frame);
    if (nCommand == 0)
        return FALSE;
    frame->SendMessage(WM_SYSCOMMAND, nCommand, 0);
    return TRUE;
}

BOOL CUIXFrameImpl::ProcessMouseMove(CPoint pt)
{
    CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu();
    // A menu dragged by its tear-off strip follows the mouse wherever it goes.
    if (CUIXToolBar::IsCustomizeMode() || pPopup == NULL || pPopup->TearOffPressed)
        return FALSE;
    CRect rectPopup;
    pPopup->GetWindowRect(rectPopup);
    // Moves over the active popup go through untouched. Elsewhere the last line lets a move
    // through when a bar of the menu chain lies under the point, so parent menus can follow the
    // mouse, and uses up the rest.
    if (rectPopup.PtInRect(pt))
        return FALSE;
    // Moves outside the open chain do not reach the windows behind it.
    return pPopup->GetMenuBar()->FindBarUnderPoint(pt) == NULL;
}

BOOL CUIXFrameImpl::ProcessMouseWheel(WPARAM wParam, LPARAM lParam)
{
    if (CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu()) {
        if (pPopup->Scrollable) {
            pPopup->SendMessage(WM_MOUSEWHEEL, wParam, lParam);
            // Scrolling may have closed the popup, so the pointer is fetched again before it is
            // used.
            pPopup = CUIXPopupMenu::GetActivePopupMenu();
        }
        if (pPopup != NULL && pPopup->UsesShadowWindow() && !IsInside(::GetFocus(), pPopup))
            pPopup->SendMessage(WM_CLOSE);
        // An open popup uses up the wheel whether it can scroll or not, so the window behind it
        // does not scroll. This comes before the test for a disabled frame.
        return TRUE;
    }
    if (!frame->IsWindowEnabled())
        return FALSE;
    CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance();
    // With the workspace setting on, routing the wheel to another window goes first; when that
    // does not handle it, the backstage view and then the visible ribbon are offered the message,
    // and their own answer decides whether it is used up.
    if (pWorkspace != NULL && pWorkspace->mouseWheelInInactiveWindow && CUIXGlobalUtils::RouteMouseWheel(wParam, lParam))
        return TRUE;
    if (backstageView->GetSafeHwnd() != NULL)
        return (BOOL)backstageView->SendMessage(WM_MOUSEWHEEL, wParam, lParam);
    if (ribbonBar->GetSafeHwnd() != NULL && ribbonBar->IsWindowVisible())
        return (BOOL)ribbonBar->SendMessage(WM_MOUSEWHEEL, wParam, lParam);
    return FALSE;
}
