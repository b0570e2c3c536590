// The toolbar for programs that read it from outside: tooltips' tool hit test, Active Accessibility of its
// buttons, the Windows toolbar messages it answers and its part of context-help mode.
#include "UIXToolBar.h"

#include "UIXDropDownFrame.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXFrameWnd.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXOleIPFrameWnd.h"
#include "UIXPopupMenu.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarMenuButton.h"
#include "UIXToolbarMenuButtonsButton.h"
#include "UIXToolTipFactory.h"
#include "UIXUserToolsManager.h"

#include <afxpriv.h>
#include <oleacc.h>

namespace {

// The help ids of system commands, as the class library numbers them.
const LRESULT kSystemCommandHelpBase = 0x1EF00;

// Both ends of the range count: 0xF000 and 0xF1EF pass, 0xF1F0 does not. OnHelpHitTest subtracts
// 0xF000 from a command that passed here, so the lower bound also keeps that difference from going
// below zero.
BOOL IsSystemCommand(UINT uiCmd)
{
    return uiCmd >= 0xF000 && uiCmd <= 0xF1EF;
}

// The kind of the toolbars' tips in the tooltip factory.
const UINT kToolbarTipKind = 0x0002;

// The tip a button's command gives: a user tool's is the button's text as it is, any other the part after the
// first line break of the command's string resource, without its mnemonic marks.
CString CommandTipText(const CUIXToolbarButton& button)
{
    const UINT uiCmd = button.CommandId;
    const CUIXUserToolsManager* pTools = CUIXUserToolsManager::GetInstance();
    if (pTools != NULL && pTools->IsUserToolCmd(uiCmd))
        return button.Text;
    CString strText;
    // 0 and (UINT)-1 stand for no command, so no string is loaded for them and the tip stays
    // empty. The string is copied for the call because strText is both source and target. "Open a
    // file\nOpen" gives "Open"; a string without a line break gives an empty tip.
    if (uiCmd != 0 && uiCmd != (UINT)-1 && strText.LoadString(uiCmd))
        AfxExtractSubString(strText, CString(strText), 1, _T('\n'));
    strText.Remove(_T('&'));
    return strText;
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Tooltips

INT_PTR CUIXToolBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    // -1 means that no tool is at the point; 0 is a real answer, given for a button that has a tip
    // but no command.
    if (!ShowTooltips)
        return -1;
    // The base class is asked first, and whatever it finds stands. The buttons are searched only
    // when it finds nothing.
    const INT_PTR nChild = CUIXBaseToolBar::OnToolHitTest(point, pTI);
    if (nChild != -1)
        return nChild;
    // The tooltip code calls this method as const, while HitTest and GetUserTooltipText are not
    // const, hence the casts.
    const int iIndex = const_cast<CUIXToolBar*>(this)->HitTest(point);
    CUIXToolbarButton* pButton = GetButton(iIndex);
    // A button whose menu is open gives no tip.
    if (pButton == NULL || pButton->IsDroppedDown())
        return -1;
    const UINT uiCmd = pButton->CommandId;
    const BOOL bCommand = uiCmd != 0 && uiCmd != (UINT)-1;
    CString strText;
    // The frame has the first say on the text. Otherwise a command button without a user image
    // takes its command's string, as does a button without text; the rest show their own text
    // without the mnemonic marks.
    if (!const_cast<CUIXToolBar*>(this)->GetUserTooltipText(pButton, strText)) {
        if ((bCommand && !pButton->IsUserImage) || pButton->Text.IsEmpty()) {
            strText = CommandTipText(*pButton);
        } else {
            strText = pButton->Text;
            strText.Remove(_T('&'));
        }
    }
    // An empty text counts as no hit, so no empty tip window comes up.
    if (strText.IsEmpty())
        return -1;
    CString strKey;
    // The shortcut goes on after the check for empty text, so a key alone never makes a tip.
    // "Save" with the key Ctrl+S becomes "Save (Ctrl+S)".
    if (bCommand && ShowShortcutKeys && pButton->GetHotKeyText(strKey))
        strText += _T(" (") + strKey + _T(")");
    // A caller that only wants the id passes NULL; the description is then not looked up either.
    if (pTI != NULL) {
        CString strDescription;
        CFrameWnd* pFrame = GetParentFrame();
        if (pFrame != NULL && bCommand)
            pFrame->GetMessageString(uiCmd, strDescription);
        CUIXToolTipFactory::SetToolTipText(pTI, ToolTip, kToolbarTipKind, strText, strDescription);
        GetItemRect(iIndex, &pTI->rect);
        pTI->uId = bCommand ? uiCmd : 0;
        pTI->hwnd = m_hWnd;
    }
    return bCommand ? uiCmd : 0;
}

// Lets the application's frame supply the tip of a button. FALSE means that the frame has no text
// of its own or is of none of the kinds below, and OnToolHitTest then works out the text itself.
BOOL CUIXToolBar::GetUserTooltipText(CUIXToolbarButton* pButton, CString& strText)
{
    CWnd* pFrame = FindParentFrameAcrossMiniFrames(this);
    // A bar in a drop-down frame asks the frame that owns the drop-down.
    if (pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CUIXDropDownFrame)))
        pFrame = FindParentFrameAcrossMiniFrames(pFrame);
    if (pFrame == NULL)
        return FALSE;
    if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pFrame))
        return pMDIFrame->GetToolbarButtonTooltipText(pButton, strText);
    if (CUIXFrameWnd* pSDIFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pFrame))
        return pSDIFrame->GetToolbarButtonTooltipText(pButton, strText);
    if (CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, pFrame))
        return pChild->GetToolbarButtonTooltipText(pButton, strText);
    if (CUIXOleIPFrameWnd* pIPFrame = DYNAMIC_DOWNCAST(CUIXOleIPFrameWnd, pFrame))
        return pIPFrame->GetToolbarButtonTooltipText(pButton, strText);
    return FALSE;
}

//////////////////////////////////////////////////////////////////////////////
// Accessibility

CUIXToolbarButton* CUIXToolBar::GetAccChildButton(int nChildId) const
{
    // Child ids count the visible buttons from 1, not the positions in the list. With A, a hidden
    // B and C, id 1 is A and id 2 is C. Id 0, the bar itself, matches nothing because the count is
    // raised before it is compared.
    int nChild = 0;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        if (pButton->IsVisibleItem() && ++nChild == nChildId)
            return pButton;
    }
    return NULL;
}

// The inverse of GetAccChildButton: turns a position in the button list into a child id. 0 is the
// answer for a missing or invisible button; it is no child's id, so callers must test for it.
int CUIXToolBar::GetAccChildIndex(int iButton) const
{
    CUIXToolbarButton* pTarget = GetButton(iButton);
    if (pTarget == NULL || !pTarget->IsVisibleItem())
        return 0;
    int nChild = 0;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        if (pButton->IsVisibleItem())
            nChild++;
        if (pButton == pTarget)
            return nChild;
    }
    return 0;
}

BOOL CUIXToolBar::FillAccChildData(int nChildId)
{
    // The data is cleared first, so that an id without a button leaves blank data and not that of
    // the button asked about before.
    accData = UIX_ACCESSIBILITY_DATA();
    CUIXToolbarButton* pButton = GetAccChildButton(nChildId);
    // The comma expression makes the answer TRUE for every button found, whatever
    // FillAccessibilityData itself returns.
    return pButton != NULL && (pButton->FillAccessibilityData(this, accData), TRUE);
}

void CUIXToolBar::NotifyAccFocus(int iButton)
{
    // Without an accessibility client nothing is computed or sent.
    if (!g_uixGlobalData.accessibilityOn)
        return;
    CUIXToolbarButton* pButton = GetButton(iButton);
    if (pButton == NULL)
        return;
    // accData is filled before the event goes out, so it already describes the newly focused
    // button when a listener reacts.
    pButton->FillAccessibilityData(this, accData);
    const int nChild = GetAccChildIndex(iButton);
    // A child id of 0 would report the focus on the whole bar, so an invisible button sends no
    // event.
    if (nChild >= 1)
        g_uixGlobalData.CallNotifyWinEvent(EVENT_OBJECT_FOCUS, m_hWnd, OBJID_CLIENT, nChild);
}

HRESULT CUIXToolBar::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == NULL)
        return E_INVALIDARG;
    pvarChild->vt = VT_I4;
    // The bar itself is the answer until a button is found under the point; a miss is therefore
    // still S_OK.
    pvarChild->lVal = CHILDID_SELF;
    CPoint point(xLeft, yTop);
    // Accessibility clients pass screen coordinates, while the buttons' rectangles are in client
    // coordinates.
    ScreenToClient(&point);
    int nChild = 1;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        if (!pButton->IsVisibleItem() && !pButton->IsDroppedDown())
            continue;
        if (CRect(pButton->Rect).PtInRect(point)) {
            pvarChild->lVal = nChild;
            // A hit also leaves the button's data in accData, the same store that FillAccChildData
            // and NotifyAccFocus fill.
            pButton->FillAccessibilityData(this, accData);
            break;
        }
        nChild++;
    }
    return S_OK;
}

HRESULT CUIXToolBar::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == NULL)
        return E_INVALIDARG;
    *pcountChildren = GetVisibleButtonCount();
    return S_OK;
}

// Only a menu button whose popup window exists has an object of its own. Every other button is a
// simple element, which S_FALSE with a NULL pointer tells the client; it then asks the bar about
// that child id.
HRESULT CUIXToolBar::get_accChild(VARIANT varChild, IDispatch** ppdispChild)
{
    if (ppdispChild == NULL)
        return E_INVALIDARG;
    *ppdispChild = NULL;
    if (varChild.vt != VT_I4 || varChild.lVal == CHILDID_SELF)
        return S_FALSE;
    CUIXToolbarMenuButton* pMenuButton = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, GetAccChildButton(varChild.lVal));
    // GetSafeHwnd may be called on a NULL pointer, so this one test covers both a menu that was
    // never opened and one without a window.
    if (pMenuButton == NULL || pMenuButton->PopupMenu->GetSafeHwnd() == NULL)
        return S_FALSE;
    // The object comes back with a reference that the client must release.
    return ::AccessibleObjectFromWindow(pMenuButton->PopupMenu->GetSafeHwnd(), (DWORD)OBJID_CLIENT, IID_IAccessible,
                                        (void**)ppdispChild);
}

HRESULT CUIXToolBar::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (pvarRole == NULL)
        return E_INVALIDARG;
    // Only the bar itself is answered here; the roles of its buttons come from the base class.
    if (varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF) {
        pvarRole->vt = VT_I4;
        pvarRole->lVal = ROLE_SYSTEM_CLIENT;
        return S_OK;
    }
    return CUIXBaseToolBar::get_accRole(varChild, pvarRole);
}

HRESULT CUIXToolBar::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (pvarState == NULL)
        return E_INVALIDARG;
    if (varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF) {
        pvarState->vt = VT_I4;
        // Zero sets no state flag: the bar is plain, neither unavailable nor invisible.
        pvarState->lVal = 0;
        return S_OK;
    }
    return CUIXBaseToolBar::get_accState(varChild, pvarState);
}

HRESULT CUIXToolBar::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt)
{
    if (pvarEndUpAt == NULL)
        return E_INVALIDARG;
    // The result is made empty before any other check, so each early return below leaves the
    // caller a valid VARIANT.
    pvarEndUpAt->vt = VT_EMPTY;
    if (varStart.vt != VT_I4)
        return E_INVALIDARG;
    // The up and down directions lie below NAVDIR_LEFT and are turned away here: the buttons are
    // walked as one sequence.
    if (navDir < NAVDIR_LEFT || navDir > NAVDIR_LASTCHILD)
        return S_FALSE;
    const long n = GetVisibleButtonCount();
    const long c = varStart.lVal;
    long nEnd = 0;
    switch (navDir) {
    case NAVDIR_LEFT:
    case NAVDIR_PREVIOUS:
        // Moves between siblings start from a button, never from the bar, and do not wrap. With
        // three visible buttons, left of 2 is 1, while left of 1 and right of 3 give S_FALSE.
        nEnd = c - 1;
        if (c == CHILDID_SELF || nEnd < 1)
            return S_FALSE;
        break;
    case NAVDIR_RIGHT:
    case NAVDIR_NEXT:
        nEnd = c + 1;
        if (c == CHILDID_SELF || nEnd > n)
            return S_FALSE;
        break;
    case NAVDIR_FIRSTCHILD:
    case NAVDIR_LASTCHILD:
        // First and last child make sense only from the bar, because its buttons have no children
        // to navigate to. With three visible buttons the last child is 3.
        if (c != CHILDID_SELF)
            return S_FALSE;
        nEnd = navDir == NAVDIR_FIRSTCHILD ? 1 : n;
        break;
    default:
        return S_FALSE;
    }
    pvarEndUpAt->vt = VT_I4;
    pvarEndUpAt->lVal = nEnd;
    return S_OK;
}

HRESULT CUIXToolBar::accDoDefaultAction(VARIANT varChild)
{
    if (varChild.vt != VT_I4)
        return E_INVALIDARG;
    // The bar itself has no default action. Like an id without a button, it is answered with S_OK
    // and nothing happens.
    CUIXToolbarButton* pButton = varChild.lVal == CHILDID_SELF ? NULL : GetAccChildButton(varChild.lVal);
    if (pButton == NULL)
        return S_OK;
    // A button without a command is clicked directly, which lets it do its own work. One with a
    // command first gets OnClickUp, and only if that does not handle the click is WM_COMMAND sent
    // to the owner. The send is synchronous, so the command has run when this returns.
    if (pButton->CommandId == 0 || pButton->CommandId == (UINT)-1)
        pButton->OnClick(this, FALSE);
    else if (!pButton->OnClickUp())
        if (CWnd* pOwner = GetOwner())
            pOwner->SendMessage(WM_COMMAND, pButton->CommandId);
    return S_OK;
}

//////////////////////////////////////////////////////////////////////////////
// Windows toolbar messages

LRESULT CUIXToolBar::OnTbButtonCount(WPARAM, LPARAM)
{
    return GetCount();
}

LRESULT CUIXToolBar::OnTbGetItemRect(WPARAM wParam, LPARAM lParam)
{
    GetItemRect((int)wParam, (LPRECT)lParam);
    return TRUE;
}

LRESULT CUIXToolBar::OnTbGetButton(WPARAM wParam, LPARAM lParam)
{
    const int iIndex = (int)wParam;
    TBBUTTON* pButton = (TBBUTTON*)lParam;
    const UINT nStyle = GetButtonStyle(iIndex);
    pButton->iBitmap = 0;
    pButton->idCommand = (int)GetItemID(iIndex);
    // GetButtonStyle packs two values into one number: the state in the third byte and the style
    // in the lowest. 0x00040001 gives state 0x04 and style 0x01.
    pButton->fsState = (BYTE)((nStyle >> 16) & 0xFF);
    pButton->fsStyle = (BYTE)(nStyle & 0xFF);
    pButton->dwData = 0;
    pButton->iString = 0;
    return TRUE;
}

// wParam is a command id here, not a position as in the two messages above. An unknown command
// gives an empty text and the length 0.
LRESULT CUIXToolBar::OnTbGetButtonText(WPARAM wParam, LPARAM lParam)
{
    const int iIndex = CommandToIndex((UINT)wParam);
    const CString strText = iIndex >= 0 ? GetButtonText(iIndex) : CString();
    // The caller gives room for the text when it gives a buffer.
    if (lParam != 0)
        memcpy((LPTSTR)lParam, (LPCTSTR)strText, (strText.GetLength() + 1) * sizeof(TCHAR));
    // The length leaves out the terminating zero, which the copy includes: "Cut" copies four
    // characters and answers 3. A caller can thus ask with a zero lParam first and then allocate
    // one character more.
    return strText.GetLength();
}

//////////////////////////////////////////////////////////////////////////////
// Context-help mode

void CUIXToolBar::SetHelpMode(BOOL bOn)
{
    if (bOn) {
        // One hook serves all the bars of the thread; turning the mode on again keeps the hook
        // already there.
        if (HelpMode == NULL)
            HelpMode = ::SetWindowsHookEx(WH_MOUSE, HelpModeMouseHook, NULL, ::GetCurrentThreadId());
        return;
    }
    if (HelpMode == NULL)
        return;
    ::UnhookWindowsHookEx(HelpMode);
    // Both statics are cleared before the bars are cancelled, so code that runs during the
    // cancelling already sees help mode as off.
    HelpMode = NULL;
    HelpHookToolBar = NULL;
    // Cancelling a bar closes its menus, whose bars leave the list with their windows: a copy is walked, and a bar
    // gone meanwhile is passed over.
    CObList lstToolbars;
    lstToolbars.AddTail(&AllToolbars);
    for (POSITION pos = lstToolbars.GetHeadPosition(); pos != NULL;) {
        CObject* pEntry = lstToolbars.GetNext(pos);
        if (AllToolbars.Find(pEntry) == NULL)
            continue;
        CUIXToolBar* pToolBar = DYNAMIC_DOWNCAST(CUIXToolBar, pEntry);
        if (CUIXGlobalUtils::IsPermanentWindow(pToolBar))
            pToolBar->OnCancelMode();
    }
}

// While help mode is on, watches the mouse moves of the thread and keeps the hot button in step
// with the pointer. HelpHookToolBar remembers the bar of the last move, so that a bar the pointer
// has left can be put back to normal.
LRESULT CALLBACK CUIXToolBar::HelpModeMouseHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode != HC_ACTION)
        return ::CallNextHookEx(HelpMode, nCode, wParam, lParam);
    // Zero lets the message go on to its window, so clicks reach it as usual.
    if (wParam != WM_MOUSEMOVE)
        return 0;
    const MOUSEHOOKSTRUCT* pMouse = (const MOUSEHOOKSTRUCT*)lParam;
    // The permanent map holds only windows with a lasting C++ object, so a foreign window gives
    // NULL and no temporary wrapper is made on each move.
    CUIXToolBar* pUnder =
        DYNAMIC_DOWNCAST(CUIXToolBar, CWnd::FromHandlePermanent(::WindowFromPoint(pMouse->pt)));
    if (pUnder != NULL) {
        CPoint point = pMouse->pt;
        pUnder->ScreenToClient(&point);
        pUnder->OnMouseMove(0, point);
    }
    CUIXToolBar* pPrevious = HelpHookToolBar;
    // The remembered bar may have been destroyed since the last move, so it is checked against the
    // window map before its members are touched.
    if (pPrevious != NULL && pPrevious != pUnder && CUIXGlobalUtils::IsPermanentWindow(pPrevious)) {
        pPrevious->Tracking = FALSE;
        pPrevious->LastMousePoint = CPoint(-1, -1);
        if (pPrevious->HotIndex >= 0) {
            const int iOldHot = pPrevious->HotIndex;
            pPrevious->HotIndex = -1;
            CUIXPopupMenu* pPopup = pUnder != NULL ? DYNAMIC_DOWNCAST(CUIXPopupMenu, pUnder->GetParent()) : NULL;
            // When the pointer has gone into a popup menu opened from the previous bar, that bar's
            // highlight stays, to show where the menu belongs. Everywhere else it is removed and
            // drawn at once.
            if (pPopup == NULL || pPopup->GetParentToolBar() != pPrevious) {
                pPrevious->SetHighlightedButton(-1);
                pPrevious->InvalidateButton(iOldHot);
                pPrevious->UpdateWindow();
            }
        }
    }
    HelpHookToolBar = pUnder;
    return 0;
}

LRESULT CUIXToolBar::OnHelpHitTest(WPARAM wParam, LPARAM lParam)
{
    // Open menus and tracking are ended before the point is tested.
    OnCancelMode();
    // The casts to short keep the sign: on a monitor to the left or above, 0xFFFF must be read as
    // -1 and not as 65535.
    const CPoint point((short)LOWORD(lParam), (short)HIWORD(lParam));
    const int iIndex = HitTest(point);
    if (iIndex < 0) {
        ::MessageBeep((UINT)-1);
        // A miss leaves help mode on, so the user can point again.
        return -1;
    }
    CUIXToolbarButton* pButton = GetButton(iIndex);
    // A button that handles context help itself ends the search here.
    if (pButton == NULL || pButton->OnContextHelp(this))
        return -1;
    LRESULT nHelpId = CUIXBaseToolBar::DefWindowProc(WM_HELPHITTEST, wParam, lParam);
    // A maximized child's caption button stands for its system command.
    const CUIXToolbarMenuButtonsButton* pCaptionButton = DYNAMIC_DOWNCAST(CUIXToolbarMenuButtonsButton, pButton);
    const UINT uiCmd = pCaptionButton != NULL ? pCaptionButton->SystemCommand : pButton->CommandId;
    // System commands are 16 apart, so the division numbers them in sequence: 0xF060 gives 0x1EF00
    // + 6 = 0x1EF06. This replaces what the default handling answered.
    if (IsSystemCommand(uiCmd))
        nHelpId = kSystemCommandHelpBase + (uiCmd - 0xF000) / 16;
    // Help mode ends only once there is a topic to show. Without one it stays on for another try.
    if (nHelpId > 0)
        SetHelpMode(FALSE);
    return nHelpId;
}
