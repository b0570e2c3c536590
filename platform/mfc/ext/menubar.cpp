// CMFCMenuBar: the frame's menu as a row of text buttons. Each popup is the system's popup menu, owned by
// the frame (which updates its items and receives its commands); while one is open a message filter moves
// to the neighbouring popup on the arrow keys or when the mouse passes over another button.
#include "afxmenubar.h"
#include "afxpopupmenu.h"
#include "afxframewndex.h"
#include "afxglobals.h"

// Shows a menu's top level as buttons and runs their popups one after another. CreateFromMenu
// builds the buttons; a click, a mnemonic or a key in keyboard mode leads to TrackPopups, which
// loops over TrackOnePopup. While a popup is open, the message hook passes input to
// OnMenuFilterMessage, which may record the next button and end the menu, so that the loop opens
// that one. m_hWndFocusBefore remembers where the focus returns after keyboard mode.
IMPLEMENT_DYNCREATE(CMFCMenuBar, CMFCToolBar)

BOOL CMFCPopupMenu::m_bForceMenuFocus = TRUE;
// The hook procedure is static and finds its bar through this pointer; non-NULL also means that a
// popup loop is running.
CMFCMenuBar* CMFCMenuBar::m_pTrackingBar = NULL;
HHOOK CMFCMenuBar::m_hMenuHook = NULL;

namespace {
const int kRowPadding = 7;   // the row is this much taller than the text
}

BEGIN_MESSAGE_MAP(CMFCMenuBar, CMFCToolBar)
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_SYSKEYDOWN()
    ON_WM_CHAR()
    ON_WM_SYSCHAR()
    ON_WM_KILLFOCUS()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

CMFCMenuBar::CMFCMenuBar()
    : m_hMenu(NULL), m_hDefaultMenu(NULL), m_hOwnedMenu(NULL), m_uiDefMenuResId(0), m_bKeyboardMode(FALSE),
      m_hWndFocusBefore(NULL), m_iOpenPopup(-1), m_iNextPopup(-1), m_bNextByKeyboard(FALSE), m_hTopPopup(NULL),
      m_hSelectMenu(NULL), m_bSelectIsPopup(FALSE)
{
    m_bLocked = TRUE;   // menu items are not rearranged
}

CMFCMenuBar::~CMFCMenuBar()
{
    // The buttons hold submenus of the owned menu, so they go before it is destroyed.
    RemoveButtonsNoLayout();
    ReleaseOwnedMenu();
}

BOOL CMFCMenuBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, TBSTYLE_FLAT, dwStyle, CRect(1, 1, 1, 1), nID);
}

BOOL CMFCMenuBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders, UINT nID)
{
    if (!CMFCToolBar::CreateEx(pParentWnd, dwCtrlStyle, dwStyle, rcBorders, nID))
        return FALSE;
    // An extended frame is told of the bar and nothing is built here. Another parent's own menu,
    // if it has one, becomes the default menu; without one the bar is still created, but empty.
    if (CFrameWndEx* pFrame = DYNAMIC_DOWNCAST(CFrameWndEx, pParentWnd))
        pFrame->SetMenuBar(this);
    else if (HMENU hMenu = ::GetMenu(pParentWnd->GetSafeHwnd()))
        CreateFromMenu(hMenu, TRUE);
    return TRUE;
}

void CMFCMenuBar::ReleaseOwnedMenu()
{
    // IsMenu skips a handle that has already been destroyed elsewhere.
    if (m_hOwnedMenu != NULL && ::IsMenu(m_hOwnedMenu))
        ::DestroyMenu(m_hOwnedMenu);
    m_hOwnedMenu = NULL;
}

// Records hMenu as the default even when the rebuild is skipped because the same menu is already
// shown. bForceUpdate rebuilds anyway, for a menu whose items changed under the same handle. A
// NULL menu leaves the bar without buttons. The bar does not take ownership of hMenu here;
// RestoreOriginalState does that through m_hOwnedMenu.
void CMFCMenuBar::CreateFromMenu(HMENU hMenu, BOOL bDefaultMenu, BOOL bForceUpdate)
{
    if (bDefaultMenu)
        m_hDefaultMenu = hMenu;
    if (hMenu == m_hMenu && !bForceUpdate)
        return;
    m_hMenu = hMenu;
    RemoveButtonsNoLayout();
    int nCount = hMenu != NULL ? ::GetMenuItemCount(hMenu) : 0;
    for (int i = 0; i < nCount; i++) {
        UINT nState = ::GetMenuState(hMenu, i, MF_BYPOSITION);
        if (nState & MF_SEPARATOR)
            continue;
        CString strText;
        // Without a buffer the call returns the text's length; the added one is for the
        // terminating null.
        int nLength = ::GetMenuString(hMenu, i, NULL, 0, MF_BYPOSITION);
        ::GetMenuString(hMenu, i, strText.GetBuffer(nLength + 1), nLength + 1, MF_BYPOSITION);
        strText.ReleaseBuffer();
        HMENU hSubMenu = ::GetSubMenu(hMenu, i);
        // A popup has no command of its own; an item at the top level is a command button.
        UINT nID = hSubMenu != NULL ? 0 : ::GetMenuItemID(hMenu, i);
        CMFCToolBarMenuButton* pButton = new CMFCToolBarMenuButton(nID, hSubMenu, -1, strText);
        if (nState & (MF_GRAYED | MF_DISABLED))
            pButton->m_nStyle |= TBBS_DISABLED;
        m_Buttons.AddTail(pButton);
    }
    ChangeButtonsAfterEdit();
}

BOOL CMFCMenuBar::RestoreOriginalState()
{
    // The resource menu comes first. If there is none or it fails to load, the bar falls back to
    // the last menu passed as the default, and fails if that is missing too.
    if (m_uiDefMenuResId != 0) {
        HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCE(m_uiDefMenuResId), RT_MENU);
        HMENU hMenu = ::LoadMenu(hInst, MAKEINTRESOURCE(m_uiDefMenuResId));
        if (hMenu != NULL) {
            // The buttons refer to the old menu's popups until they are rebuilt.
            HMENU hOld = m_hOwnedMenu;
            m_hOwnedMenu = hMenu;
            CreateFromMenu(hMenu, FALSE, TRUE);
            if (hOld != NULL && ::IsMenu(hOld))
                ::DestroyMenu(hOld);
            return TRUE;
        }
    }
    if (m_hDefaultMenu == NULL)
        return FALSE;
    CreateFromMenu(m_hDefaultMenu, TRUE, TRUE);
    return TRUE;
}

int CMFCMenuBar::GetRowHeight() const
{
    return afxGlobalData.GetTextHeight() + kRowPadding;
}

// Finds the next usable button in the direction of nStep, wrapping at both ends. The second
// addition of nCount keeps the index positive: with five buttons, a step of -1 from 0 gives -1,
// then 4. The last pass comes back to iButton itself, which is also the result when no button
// qualifies.
int CMFCMenuBar::NextButton(int iButton, int nStep) const
{
    int nCount = GetCount();
    int j = iButton;
    for (int k = 0; k < nCount; k++) {
        j = ((j + nStep) % nCount + nCount) % nCount;
        CMFCToolBarButton* pButton = GetButton(j);
        if (!pButton->IsSeparator() && !pButton->IsHidden() && pButton->IsEnabled())
            return j;
    }
    return iButton;
}

//////////////////////////////////////////////////////////////////////////////
// Popups

void CMFCMenuBar::OnClickButton(int iButton)
{
    CMFCToolBarMenuButton* pButton = DYNAMIC_DOWNCAST(CMFCToolBarMenuButton, GetButton(iButton));
    if (pButton != NULL && pButton->GetSubMenu() != NULL)
        TrackPopups(iButton, m_bKeyboardMode);
    else
        CMFCToolBar::OnClickButton(iButton);
}

void CMFCMenuBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    int iHit = HitTest(point);
    CMFCToolBarMenuButton* pButton = DYNAMIC_DOWNCAST(CMFCToolBarMenuButton, GetButton(iHit));
    if (pButton != NULL && pButton->GetSubMenu() != NULL && pButton->IsEnabled()) {
        // A popup opens at once, as a menu does.
        ExitKeyboardMode();
        // Keyboard mode has ended by now and given the focus back, so TrackPopups reads the right
        // window to return to from GetFocus.
        TrackPopups(iHit, FALSE);
        return;
    }
    CMFCToolBar::OnLButtonDown(nFlags, point);
}

// Runs popups until none is asked for, and returns when the last has closed. The call is ignored
// while any bar is tracking, since the hook and the tracking pointer are shared. The previous
// focus has to be read before SetFocus moves it to the bar.
void CMFCMenuBar::TrackPopups(int iButton, BOOL bByKeyboard)
{
    if (m_pTrackingBar != NULL)
        return;
    // From the keyboard mode the focus goes back to where it was before the mode began.
    HWND hWndFocusBefore = m_bKeyboardMode ? m_hWndFocusBefore : ::GetFocus();
    if (CMFCPopupMenu::GetForceMenuFocus())
        SetFocus();
    m_pTrackingBar = this;
    // A hook on the calling thread alone takes no module handle.
    m_hMenuHook = ::SetWindowsHookEx(WH_MSGFILTER, MenuFilterHook, NULL, ::GetCurrentThreadId());

    int iNext = iButton;
    BOOL bKeyboard = bByKeyboard;
    while (iNext >= 0) {
        // Blocks while the popup is open. The result is the button to open next, or -1 to stop.
        iNext = TrackOnePopup(iNext, bKeyboard);
        bKeyboard = m_bNextByKeyboard;
    }

    if (m_hMenuHook != NULL)
        ::UnhookWindowsHookEx(m_hMenuHook);
    m_hMenuHook = NULL;
    m_pTrackingBar = NULL;
    // Cleared before the focus moves, so that OnKillFocus finds no mode left to end.
    m_bKeyboardMode = FALSE;
    SetHighlighted(-1);
    // If something else has taken the focus meanwhile, it is left there.
    if (::GetFocus() == m_hWnd) {
        BOOL bBack = hWndFocusBefore != m_hWnd && ::IsWindow(hWndFocusBefore);
        ::SetFocus(bBack ? hWndFocusBefore : GetTopLevelFrame()->GetSafeHwnd());
    }
}

int CMFCMenuBar::TrackOnePopup(int iButton, BOOL bByKeyboard)
{
    CMFCToolBarMenuButton* pButton = DYNAMIC_DOWNCAST(CMFCToolBarMenuButton, GetButton(iButton));
    if (pButton == NULL || pButton->GetSubMenu() == NULL)
        return -1;
    m_iOpenPopup = iButton;
    // Stays -1 unless EndPopupFor names another button, so choosing an item or cancelling ends the
    // loop.
    m_iNextPopup = -1;
    m_bNextByKeyboard = FALSE;
    m_hTopPopup = pButton->GetSubMenu();
    m_hSelectMenu = NULL;
    m_bSelectIsPopup = FALSE;
    // The button looks pressed while its popup is open.
    m_iButtonCapture = iButton;
    m_iHighlighted = iButton;
    Invalidate();
    UpdateWindow();

    CRect rect = pButton->Rect();
    ClientToScreen(rect);
    CWnd* pOwner = GetTopLevelFrame();
    if (pOwner == NULL)
        pOwner = GetParent();
    // Opened from the keyboard, the popup starts with its first item highlighted.
    if (bByKeyboard)
        PostMessage(WM_KEYDOWN, VK_DOWN, 0);
    // The button's rectangle is kept free: with TPM_VERTICAL, a popup lacking room below is placed
    // above it rather than over it. The tracking call returns after the popup has closed, which is
    // why the Down key is posted beforehand.
    TPMPARAMS tpm = { sizeof(TPMPARAMS), rect };
    ::TrackPopupMenuEx(m_hTopPopup, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON | TPM_VERTICAL, rect.left,
                       rect.bottom, pOwner->GetSafeHwnd(), &tpm);

    // From here on OnPopupMenuSelect ignores selections. m_iNextPopup is left alone because it is
    // the result.
    m_iOpenPopup = -1;
    m_iButtonCapture = -1;
    m_iHighlighted = -1;
    m_hTopPopup = NULL;
    Invalidate();
    UpdateWindow();
    return m_iNextPopup;
}

// Takes the flags and menu of WM_MENUSELECT and notes where the highlight is, for the arrow keys
// in OnMenuFilterMessage. Flags of 0xFFFF report a closing menu; they contain the MF_POPUP bit
// too, so they must be ruled out before it is tested.
void CMFCMenuBar::OnPopupMenuSelect(UINT nFlags, HMENU hMenu)
{
    if (m_iOpenPopup < 0)
        return;
    m_hSelectMenu = hMenu;
    m_bSelectIsPopup = nFlags != 0xFFFF && (nFlags & MF_POPUP) != 0;
}

LRESULT CALLBACK CMFCMenuBar::MenuFilterHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    // TRUE keeps the message from the menu.
    if (nCode == MSGF_MENU && m_pTrackingBar != NULL && m_pTrackingBar->OnMenuFilterMessage((const MSG*)lParam))
        return TRUE;
    return ::CallNextHookEx(m_hMenuHook, nCode, wParam, lParam);
}

// The fields are set before EndMenu, which makes the tracking call in TrackOnePopup return and
// pass m_iNextPopup to the loop. Always TRUE, so the filter swallows the message.
BOOL CMFCMenuBar::EndPopupFor(int iNextPopup, BOOL bByKeyboard)
{
    m_iNextPopup = iNextPopup;
    m_bNextByKeyboard = bByKeyboard;
    ::EndMenu();
    return TRUE;
}

BOOL CMFCMenuBar::OnMenuFilterMessage(const MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN) {
        // Left from the popup itself (not a submenu) and Right from an item without a submenu go to the
        // neighbouring popup of the bar.
        BOOL bLeft = pMsg->wParam == VK_LEFT && (m_hSelectMenu == NULL || m_hSelectMenu == m_hTopPopup);
        // On an item with a submenu, Right is left to the menu, which opens it.
        BOOL bRight = pMsg->wParam == VK_RIGHT && !m_bSelectIsPopup;
        if (bLeft || bRight)
            return EndPopupFor(NextButton(m_iOpenPopup, bLeft ? -1 : 1), TRUE);
        return FALSE;
    }
    if (pMsg->message != WM_MOUSEMOVE && pMsg->message != WM_LBUTTONDOWN)
        return FALSE;
    // The position in a MSG is in screen coordinates, while HitTest works in the bar's.
    CPoint point = pMsg->pt;
    ScreenToClient(&point);
    int iHit = HitTest(point);
    // A click on the open popup's own button closes it; the mouse over another button opens that one's.
    if (pMsg->message == WM_LBUTTONDOWN)
        return iHit == m_iOpenPopup && EndPopupFor(-1, FALSE);
    CMFCToolBarMenuButton* pButton = DYNAMIC_DOWNCAST(CMFCToolBarMenuButton, GetButton(iHit));
    if (iHit != m_iOpenPopup && pButton != NULL && pButton->GetSubMenu() != NULL && pButton->IsEnabled())
        return EndPopupFor(iHit, FALSE);
    return FALSE;
}

//////////////////////////////////////////////////////////////////////////////
// Keyboard

BOOL CMFCMenuBar::TranslateChar(UINT nChar)
{
    // With a zero high word, CharUpper takes its argument as a single character instead of a
    // string pointer, hence the cast through TCHAR.
    TCHAR chUpper = (TCHAR)(UINT_PTR)::CharUpper((LPTSTR)(UINT_PTR)(TCHAR)nChar);
    for (int i = 0; i < GetCount(); i++) {
        CMFCToolBarMenuButton* pButton = DYNAMIC_DOWNCAST(CMFCToolBarMenuButton, GetButton(i));
        if (pButton == NULL || !pButton->IsEnabled() || pButton->IsHidden() || pButton->GetMnemonic() != chUpper)
            continue;
        if (pButton->GetSubMenu() != NULL) {
            TrackPopups(i, TRUE);
        } else {
            // The focus returns to its earlier window before the command is carried out. The popup
            // branch needs no such call, as TrackPopups ends the mode itself.
            ExitKeyboardMode();
            CMFCToolBar::OnClickButton(i);
        }
        return TRUE;
    }
    return FALSE;
}

void CMFCMenuBar::EnterKeyboardMode()
{
    if (m_bKeyboardMode || GetCount() == 0 || !IsWindowVisible())
        return;
    // Must come before SetFocus, or the bar would remember itself.
    m_hWndFocusBefore = ::GetFocus();
    m_bKeyboardMode = TRUE;
    SetFocus();
    // Starting from the last button, one step forward wraps to the first, so a disabled or hidden
    // first button is passed over.
    SetHighlighted(NextButton(GetCount() - 1, 1));
}

void CMFCMenuBar::ExitKeyboardMode()
{
    if (!m_bKeyboardMode)
        return;
    // Cleared first, because SetFocus below sends WM_KILLFOCUS and OnKillFocus would otherwise end
    // the mode a second time.
    m_bKeyboardMode = FALSE;
    SetHighlighted(-1);
    if (::GetFocus() == m_hWnd) {
        HWND hWndBack = ::IsWindow(m_hWndFocusBefore) ? m_hWndFocusBefore : GetTopLevelFrame()->GetSafeHwnd();
        ::SetFocus(hWndBack);
    }
}

void CMFCMenuBar::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!m_bKeyboardMode) {
        CMFCToolBar::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    // In keyboard mode, keys not listed here are dropped without reaching the toolbar.
    switch (nChar) {
    case VK_LEFT:
    case VK_RIGHT:
        SetHighlighted(NextButton(m_iHighlighted, nChar == VK_LEFT ? -1 : 1));
        break;
    case VK_DOWN:
    case VK_UP:
    case VK_RETURN:
    case VK_SPACE:
        if (m_iHighlighted >= 0)
            OnClickButton(m_iHighlighted);
        break;
    case VK_ESCAPE:
        ExitKeyboardMode();
        break;
    }
}

void CMFCMenuBar::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Alt or F10 again leaves the bar (in an extended frame the frame sees the key first and does the same).
    if (m_bKeyboardMode && (nChar == VK_MENU || nChar == VK_F10)) {
        ExitKeyboardMode();
        return;
    }
    CMFCToolBar::OnSysKeyDown(nChar, nRepCnt, nFlags);
}

void CMFCMenuBar::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Plain letters act as mnemonics in keyboard mode alone; OnSysChar accepts them with Alt at
    // any time.
    if (!m_bKeyboardMode || !TranslateChar(nChar))
        CMFCToolBar::OnChar(nChar, nRepCnt, nFlags);
}

void CMFCMenuBar::OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!TranslateChar(nChar))
        CMFCToolBar::OnSysChar(nChar, nRepCnt, nFlags);
}

void CMFCMenuBar::OnKillFocus(CWnd* pNewWnd)
{
    CMFCToolBar::OnKillFocus(pNewWnd);
    // During tracking the mode is left for TrackPopups to end.
    if (m_bKeyboardMode && m_pTrackingBar == NULL) {
        m_bKeyboardMode = FALSE;
        SetHighlighted(-1);
    }
}

UINT CMFCMenuBar::OnGetDlgCode()
{
    // In a dialog, the arrows, Enter and Esc would otherwise be used for dialog navigation and not
    // reach OnKeyDown.
    return DLGC_WANTALLKEYS;
}
