/*
 * Turns window messages for a ribbon edit's text box, spin buttons and clear button into calls on
 * the owning element. Keys and clicks meet PreTranslateMessage before the rich edit sees them, and
 * FilterKey decides which keys are eaten. A changed text goes to element.editText in OnChange,
 * while a commit sets the text, then changeReason, then calls NotifyCommand. OnSetFocus arms
 * commitOnFocusLoss, Enter disarms it around its own command, and OnKillFocus reads it and arms it
 * again. The spin buttons and the clear button work through the same element and its box.
 */
#include "UIXRibbonEditCtrl.h"

#include "UIXDrawManager.h"
#include "UIXDrawOnGlass.h"
#include "UIXGlobalData.h"
#include "UIXKeyboardManager.h"
#include "UIXLocalResource.h"
#include "UIXMenuGlyphs.h"
#include "UIXPopupMenu.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonEdit.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

IMPLEMENT_DYNAMIC(CUIXRibbonEditCtrl, CRichEditCtrl)
IMPLEMENT_DYNAMIC(CUIXRibbonSpinButtonCtrl, CUIXSpinButtonCtrl)
IMPLEMENT_DYNAMIC(CUIXClearButton, CUIXButton)

BEGIN_MESSAGE_MAP(CUIXRibbonEditCtrl, CRichEditCtrl)
    ON_CONTROL_REFLECT_EX(EN_CHANGE, OnChange)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_PAINT()
    ON_WM_ENABLE()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_MOUSELEAVE, &CUIXRibbonEditCtrl::OnMouseLeave)
END_MESSAGE_MAP()

CUIXRibbonEditCtrl::CUIXRibbonEditCtrl(CUIXRibbonEdit& edit)
    : trackingMouseLeave(FALSE), hover(FALSE), suspended(FALSE), element(edit)
{
    // Without this the window would answer accessibility clients with the standard proxy, and the
    // get_acc overrides below would not be asked.
    EnableActiveAccessibility();
}

namespace {

// The type is tested before the value, because lVal means something only in a VT_I4 variant. The
// get_acc methods answer S_FALSE for other children and leave the output untouched.
BOOL IsSelf(const VARIANT& varChild)
{
    return varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF;
}

} // namespace

HRESULT CUIXRibbonEditCtrl::get_accName(VARIANT varChild, BSTR* pszName)
{
    return IsSelf(varChild) ? element.get_accName(varChild, pszName) : S_FALSE;
}

HRESULT CUIXRibbonEditCtrl::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    return IsSelf(varChild) ? element.get_accValue(varChild, pszValue) : S_FALSE;
}

HRESULT CUIXRibbonEditCtrl::get_accDescription(VARIANT varChild, BSTR* pszDescription)
{
    return IsSelf(varChild) ? element.get_accDescription(varChild, pszDescription) : S_FALSE;
}

HRESULT CUIXRibbonEditCtrl::get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut)
{
    return IsSelf(varChild) ? element.get_accKeyboardShortcut(varChild, pszKeyboardShortcut) : S_FALSE;
}

HRESULT CUIXRibbonEditCtrl::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (!IsSelf(varChild) || pvarRole == NULL)
        return S_FALSE;
    pvarRole->vt = VT_I4;
    pvarRole->lVal = ROLE_SYSTEM_TEXT;
    return S_OK;
}

CUIXRibbonEditCtrl::~CUIXRibbonEditCtrl() = default;

// Compares window handles: TRUE when the menu bar holding the element is the active popup itself
// or lies somewhere below it. No active popup, no menu bar or a menu bar without a window all give
// FALSE.
BOOL CUIXRibbonEditCtrl::IsInActivePopup() const
{
    CUIXPopupMenu* pActive = CUIXPopupMenu::GetActivePopupMenu();
    CWnd* pMenuBar = (CWnd*)element.GetParentMenuBar();
    return pActive != NULL && pMenuBar != NULL && pMenuBar->GetSafeHwnd() != NULL &&
           (pActive->GetSafeHwnd() == pMenuBar->GetSafeHwnd() || ::IsChild(pActive->GetSafeHwnd(), pMenuBar->GetSafeHwnd()));
}

BOOL CUIXRibbonEditCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_ERASEBKGND)
        return TRUE;
    if (suspended || pMsg->hwnd != m_hWnd)
        return CRichEditCtrl::PreTranslateMessage(pMsg);
    switch (pMsg->message) {
    case WM_LBUTTONDOWN:
        if (!element.IsEditing()) {
            // The first click focuses the element and selects its text; the box does not place a caret.
            element.OnSetFocus(TRUE);
            if (element.stripMode)
                break;
            // With a popup open elsewhere the click goes on to the rich edit; otherwise it ends
            // here, since the rich edit would replace the fresh selection with a caret.
            if (CUIXPopupMenu::GetActivePopupMenu() == NULL || IsInActivePopup())
                return TRUE;
        }
        break;
    case WM_MOUSEMOVE:
        if (element.IsDisabled())
            break;
        // Moves with the left button held are eaten until the box has the focus, so the rich edit
        // cannot extend a selection from them and no hover starts.
        if ((pMsg->wParam & MK_LBUTTON) != 0 && CWnd::GetFocus() != this)
            return TRUE;
        OnMouseOverBox(pMsg);
        break;
    case WM_KEYDOWN:
        if (!element.IsDisabled() && FilterKey(pMsg))
            return TRUE;
        break;
    }
    return CRichEditCtrl::PreTranslateMessage(pMsg);
}

// Leave tracking and hover are separate. TrackMouseEvent reports one leave and then ends, so
// OnMouseLeave clears the flag and the next move asks again. The owner is told only on the move
// that sets hover; with no owner window hover stays FALSE and the next move tries again.
void CUIXRibbonEditCtrl::OnMouseOverBox(MSG* pMsg)
{
    if (!trackingMouseLeave) {
        TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, 0};
        trackingMouseLeave = ::TrackMouseEvent(&track);
        RedrawWindow();
    }
    CWnd* pOwner = element.GetOwnerWnd();
    if (hover || pOwner == NULL || pOwner->GetSafeHwnd() == NULL)
        return;
    hover = TRUE;
    RedrawWindow();
    // The ribbon highlights the element as if the mouse were over it.
    CPoint point((short)LOWORD(pMsg->lParam), (short)HIWORD(pMsg->lParam));
    MapWindowPoints(pOwner, &point, 1);
    pOwner->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
}

BOOL CUIXRibbonEditCtrl::ProcessClipboardKeys(UINT nKey)
{
    const BOOL bCtrl = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    const BOOL bShift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    UINT message = 0;
    if ((bCtrl && nKey == 'C') || (bCtrl && nKey == VK_INSERT))
        message = WM_COPY;
    else if ((bCtrl && nKey == 'V') || (bShift && nKey == VK_INSERT))
        message = WM_PASTE;
    else if ((bCtrl && nKey == 'X') || (bShift && nKey == VK_DELETE))
        message = WM_CUT;
    if (message == 0)
        return FALSE;
    SendMessage(message);
    if (message != WM_COPY && element.searchMode)
        OnChange();
    return TRUE;
}

// The order decides who gets a key: the element's OnProcessKey first, then the clipboard keys,
// then the keys with a meaning for the box or its open list, and last auto-completion. FALSE hands
// the key to the rich edit through the base class.
BOOL CUIXRibbonEditCtrl::FilterKey(MSG* pMsg)
{
    const UINT nKey = (UINT)pMsg->wParam;
    if (element.OnProcessKey(nKey))
        return TRUE;
    if (ProcessClipboardKeys(nKey))
        return TRUE;
    CUIXPopupMenu* pActive = CUIXPopupMenu::GetActivePopupMenu();
    const BOOL bDropped = element.IsDroppedDown();
    switch (nKey) {
    case VK_TAB:
        return !element.IsFocused();
    case VK_RETURN:
        if (bDropped)
            return FALSE;
        {
            CString strText;
            GetWindowText(strText);
            // The element gets the text before the command goes, so a handler that reads the
            // element finds the new value.
            element.SetEditText(strText);
            element.changeReason = CUIXRibbonEdit::changeEnter;
            // Enter sends the command once: the focus leaving the box from here on (the popup closing, the
            // frame taking it, the command's handler giving it elsewhere) does not send it again.
            element.commitOnFocusLoss = FALSE;
            element.NotifyCommand(TRUE);
        }
        {
            // Closing the popup can destroy the box along with it, so its handle is kept in a
            // local and tested with IsWindow before the flag is armed again.
            const HWND hBox = m_hWnd;
            BOOL bHandled = FALSE;
            if (IsInActivePopup()) {
                if (CWnd* pPopupFrame = CWnd::FromHandle(pActive->GetSafeHwnd()))
                    pPopupFrame->DestroyWindow();
                bHandled = TRUE;
            } else if (CWnd* pFrame = GetTopLevelFrame()) {
                pFrame->SetFocus();
                bHandled = TRUE;
            }
            // A box that keeps the focus commits its next change when it loses it.
            if (::IsWindow(hBox) && ::GetFocus() == hBox)
                element.commitOnFocusLoss = TRUE;
            return bHandled;
        }
    case VK_ESCAPE:
        if (bDropped && pActive != NULL) {
            pActive->SendMessage(WM_CLOSE);
            return TRUE;
        }
        if (bDropped)
            return FALSE;
        // The old text goes back before the focus moves, because OnKillFocus reads whatever the
        // box holds at that moment and passes it on.
        SetWindowText(savedText);
        element.SetEditText(savedText);
        if (CWnd* pFrame = GetTopLevelFrame()) {
            pFrame->SetFocus();
            return TRUE;
        }
        return FALSE;
    case VK_DOWN:
    case VK_F4:
        // F4 toggles: with the list closed it opens here, and with the list open it falls through
        // to the block below, which closes it. Down opens a closed list and moves within an open
        // one.
        if (element.dropDownButton && !bDropped) {
            element.OnEditHook();
            return TRUE;
        }
        break;
    }
    if (bDropped && pActive != NULL) {
        if (nKey == VK_UP || nKey == VK_DOWN || nKey == VK_PRIOR || nKey == VK_NEXT) {
            pActive->SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
        if (nKey == VK_F4) {
            pActive->SendMessage(WM_CLOSE);
            return TRUE;
        }
    }
    if (element.autoComplete && CUIXKeyboardManager::IsKeyPrintable(nKey)) {
        long nStart = 0, nEnd = 0;
        GetSel(nStart, nEnd);
        if (nStart >= 0) {
            CString strText;
            GetWindowText(strText);
            // With "Ari" in the box, the caret after it and the A key pressed, the prefix is
            // "AriA". If GetCustomValue answers with "Arial", the box shows that and SetSel(4, -1)
            // selects the final "l", so the next key continues from position 4. The key itself is
            // eaten, since the completion already contains it.
            const CString strPrefix = strText.Left(nStart) + (TCHAR)CUIXKeyboardManager::TranslateCharToUpper(nKey);
            CString strCompletion;
            if (element.GetCustomValue(strPrefix, strCompletion) >= 0) {
                // The completion is the box's own until the box loses the focus: the other edits of the command
                // do not echo each key.
                const BOOL bWasNotifying = element.notifying;
                element.notifying = TRUE;
                SetWindowText(strCompletion);
                element.SetEditText(strCompletion);
                // The earlier value returns, not plain FALSE, so a notification already under way
                // keeps its flag.
                element.notifying = bWasNotifying;
                SetSel(nStart + 1, -1);
                return TRUE;
            }
        }
    }
    return FALSE;
}

// Runs on EN_CHANGE and, after cut and paste in a search box, straight from ProcessClipboardKeys.
// Returning FALSE from a reflected handler lets the parent receive the notification too.
BOOL CUIXRibbonEditCtrl::OnChange()
{
    GetWindowText(element.editText);
    if (element.searchMode && element.clearButton != NULL && element.clearButton->GetSafeHwnd() != NULL &&
        IsWindowVisible())
        element.clearButton->ShowWindow(element.editText.IsEmpty() ? SW_HIDE : SW_SHOWNOACTIVATE);
    element.OnEditChange();
    return FALSE;
}

void CUIXRibbonEditCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CRichEditCtrl::OnSetFocus(pOldWnd);
    element.editing = TRUE;
    element.commitOnFocusLoss = TRUE;
    element.Redraw();
    GetWindowText(savedText);
}

// Also reached without a real focus change: the spin control sends WM_KILLFOCUS by hand to commit
// typed text before it steps. The selection is dropped and the caret returned to the start, then
// the text is read once and used for savedText and the element alike.
void CUIXRibbonEditCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CRichEditCtrl::OnKillFocus(pNewWnd);
    element.editing = FALSE;
    element.Redraw();
    SetSel(0, 0);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    GetWindowText(savedText);
    element.editText = savedText;
    // The text reaches the element the copy was made from (and the other edits of the command) before the command
    // goes: always with auto-complete, and when the focus moves on inside the popup that shows this copy.
    const BOOL bWithinPopup = pNewWnd != NULL && pNewWnd->GetSafeHwnd() != NULL &&
                              ::GetParent(pNewWnd->GetSafeHwnd()) == ::GetParent(m_hWnd) && IsInActivePopup();
    if (element.autoComplete || bWithinPopup)
        element.SetEditText(savedText);
    // Moving to the clear button is not a commit: CUIXClearButton::OnClicked gives the focus
    // straight back and empties the text.
    const BOOL bToClearButton = pNewWnd != NULL && element.clearButton != NULL &&
                                pNewWnd->GetSafeHwnd() == element.clearButton->GetSafeHwnd();
    if (element.commitOnFocusLoss && !bToClearButton) {
        element.changeReason = CUIXRibbonEdit::changeFocusLost;
        element.NotifyCommand(TRUE);
    }
    // Armed again whatever happened, so a disarm by Enter covers just this one loss of focus.
    element.commitOnFocusLoss = TRUE;
}

void CUIXRibbonEditCtrl::OnPaint()
{
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    CUIXRibbonPanel* pPanel = element.GetParentPanel();
    const BOOL bHighlighted = element.IsHighlighted() || element.IsDroppedDown() || element.IsFocused() || hover;
    const BOOL bDisabled = !IsWindowEnabled();
    const BOOL bPanelHover = pPanel != NULL && pPanel->highlighted;
    const COLORREF clrBack = pManager->GetRibbonEditBackgroundColor(&element, bHighlighted, bPanelHover, bDisabled);
    const COLORREF clrText = pManager->GetRibbonEditTextColor(&element, bHighlighted, bDisabled);
    // The default text colour is sent to the rich edit only when it differs from the last one
    // sent, which lastTextColor remembers in the element. A colour of -1 from the look stands for
    // the window text colour.
    if (clrText != element.lastTextColor) {
        CHARFORMAT2 cf = {};
        cf.cbSize = sizeof(cf);
        cf.dwMask = CFM_COLOR;
        cf.crTextColor = clrText == (COLORREF)-1 ? g_uixGlobalData.colorWindowText : clrText;
        SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, (LPARAM)&cf);
        element.lastTextColor = clrText;
    }

    // The rich edit paints itself through Default, so no CPaintDC may be made on this path:
    // BeginPaint would validate the area and leave the control nothing to draw. The prompt path
    // paints alone and therefore makes one.
    if (element.promptText.IsEmpty() || !element.GetEditText().IsEmpty() || element.IsEditing() || bDisabled) {
        SendMessage(EM_SETBKGNDCOLOR, 0, (LPARAM)clrBack);
        Default();
        if (element.IsOnGlass()) {
            CClientDC dc(this);
            MakeOpaque(&dc);
        }
        return;
    }
    CPaintDC dc(this);
    PaintPrompt(&dc, clrBack);
    if (element.IsOnGlass())
        MakeOpaque(&dc);
}

void CUIXRibbonEditCtrl::PaintPrompt(CDC* pDC, COLORREF clrBack)
{
    CRect rectClient;
    GetClientRect(rectClient);
    pDC->FillSolidRect(rectClient, clrBack);
    CFont* pOldFont = pDC->SelectObject(&g_uixGlobalData.fontRegular);
    pDC->SetTextColor(CUIXVisualManager::GetInstance()->GetEditPromptColor());
    pDC->SetBkMode(TRANSPARENT);
    CRect rectText = rectClient;
    rectText.DeflateRect(element.GetMargin().cx + 1, 0);
    pDC->DrawText(element.promptText, rectText, DT_SINGLELINE | DT_VCENTER);
    pDC->SelectObject(pOldFont);
}

// GDI writes pixels with an alpha of zero, which glass shows as transparent, so this has to run
// after the painting it makes solid.
void CUIXRibbonEditCtrl::MakeOpaque(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    CUIXDrawManager(*pDC).SetAlphaChannel(rectClient, 255);
}

void CUIXRibbonEditCtrl::OnContextMenu(CWnd* /*pWnd*/, CPoint point)
{
    if (CUIXPopupMenu::GetActivePopupMenu() != NULL)
        return;
    CUIXRibbonBar* pBar = element.GetRibbonBar();
    if (pBar == NULL)
        return;
    // The ribbon's menu runs its own loop: the box's key filter stands aside meanwhile.
    suspended = TRUE;
    pBar->ShowElementContextMenu(this, point.x, point.y, &element);
    if (::IsWindow(m_hWnd))
        suspended = FALSE;
}

void CUIXRibbonEditCtrl::OnEnable(BOOL bEnable)
{
    if (!bEnable) {
        SendMessage(EM_SETBKGNDCOLOR, 0,
                    (LPARAM)CUIXVisualManager::GetInstance()->GetRibbonEditBackgroundColor(&element, FALSE, FALSE, TRUE));
    }
    CRichEditCtrl::OnEnable(bEnable);
}

// Undoes what OnMouseOverBox did: the owner is told that the mouse has gone, the hover look is
// dropped, and tracking is marked as ended so that the next move can start it again.
LRESULT CUIXRibbonEditCtrl::OnMouseLeave(WPARAM, LPARAM)
{
    if (CWnd* pOwner = element.GetOwnerWnd())
        if (pOwner->GetSafeHwnd() != NULL)
            pOwner->SendMessage(WM_MOUSELEAVE);
    if (hover) {
        hover = FALSE;
        RedrawWindow();
    }
    trackingMouseLeave = FALSE;
    return 0;
}

BEGIN_MESSAGE_MAP(CUIXRibbonSpinButtonCtrl, CUIXSpinButtonCtrl)
    ON_NOTIFY_REFLECT_EX(UDN_DELTAPOS, OnDeltaPos)
END_MESSAGE_MAP()

CUIXRibbonSpinButtonCtrl::CUIXRibbonSpinButtonCtrl(CUIXRibbonEdit* pEdit) : quickAccessCopy(FALSE), element(pEdit)
{
}

CUIXRibbonSpinButtonCtrl::~CUIXRibbonSpinButtonCtrl() = default;

void CUIXRibbonSpinButtonCtrl::OnDraw(CDC* pDC)
{
    const CUIXRibbonBar* pBar = element != NULL ? element->GetRibbonBar() : NULL;
    const BOOL bGlass = quickAccessCopy && pBar != NULL && pBar->captionOnGlass && pBar->quickAccessAbove;
    CUIXDrawOnGlass glass(bGlass || CUIXVisualManager::drawingOnGlass);
    CUIXSpinButtonCtrl::OnDraw(pDC);
}

// The box with the focus gets a WM_KILLFOCUS by hand, so OnKillFocus commits the typed text before
// the base class handles the press. The buddy is named as the window taking the focus, although
// the real focus is not moved here.
BOOL CUIXRibbonSpinButtonCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_LBUTTONDOWN && pMsg->hwnd == m_hWnd) {
        CWnd* pFocus = CWnd::GetFocus();
        CWnd* pBuddy = GetBuddy();
        if (pFocus != NULL && pFocus->IsKindOf(RUNTIME_CLASS(CUIXRibbonEditCtrl)))
            pFocus->SendMessage(WM_KILLFOCUS, (WPARAM)(pBuddy != NULL ? pBuddy->GetSafeHwnd() : NULL));
    }
    return CUIXSpinButtonCtrl::PreTranslateMessage(pMsg);
}

BOOL CUIXRibbonSpinButtonCtrl::OnDeltaPos(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    *pResult = 0;
    CWnd* pBuddy = GetBuddy();
    if (element == NULL || pBuddy == NULL || pBuddy->GetSafeHwnd() == NULL)
        return FALSE;
    CString strText;
    pBuddy->GetWindowText(strText);
    element->SetEditText(strText);
    element->changeReason = CUIXRibbonEdit::changeSpin;
    element->NotifyCommand(TRUE);
    return FALSE;
}

BEGIN_MESSAGE_MAP(CUIXClearButton, CUIXButton)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

CUIXClearButton::CUIXClearButton(CUIXRibbonEdit* pEdit) : element(pEdit)
{
}

CUIXClearButton::~CUIXClearButton() = default;

// The focus goes back first: OnSetFocus then saves the old text, so Escape can still restore it
// after the box is emptied.
BOOL CUIXClearButton::OnClicked()
{
    if (element == NULL)
        return FALSE;
    if (CUIXRibbonEditCtrl* pEdit = element->GetEditCtrl())
        if (pEdit->GetSafeHwnd() != NULL)
            pEdit->SetFocus();
    element->SetEditText(CString());
    return FALSE;
}

// The look is given the button itself, so hot is lent for the one call and put back; the button's
// own mouse state is the same afterwards.
void CUIXClearButton::OnFillBackground(CDC* pDC, const CRect& rect)
{
    CUIXRibbonEditCtrl* pBox = element != NULL ? element->GetEditCtrl() : NULL;
    const BOOL bBoxFocused = pBox != NULL && pBox->GetSafeHwnd() != NULL && CWnd::GetFocus() == pBox;
    const BOOL bHotSaved = hot;
    if (bBoxFocused)
        hot = TRUE;
    CUIXVisualManager::GetInstance()->OnDrawEditClearButton(pDC, this, rect);
    hot = bHotSaved;
}

void CUIXClearButton::LoadGlyph()
{
    CUIXLocalResource scope;
    SetImageFromResources(CUIXMenuGlyphs::UseHighColor() ? IDB_UIX_EDIT_CLEAR_HC : IDB_UIX_EDIT_CLEAR);
    SetHandCursor();
}
