// The toolbar combo box button's windows: making and placing them, sizes, painting, clicks and the
// notifications that keep every button of one command in step.
#include "UIXToolbarComboBoxButton.h"
#include "UIXToolbarEditColors.h"

#include "UIXComboBox.h"
#include "UIXComboEdit.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXToolBar.h"
#include "UIXVisualManager.h"

#include <oleacc.h>

#include <algorithm>

namespace {

// Creates the combo window and, for a flat drop-down combo, a separate edit over its text area,
// then keeps their place, visibility, font and enabled state in line with the button.
// OnChangeParentWnd drives the setup: old windows go, new ones are created and laid out, and lists
// and window are matched in whichever direction has the entries. AdjustRect then derives the
// rectangles that painting, clicks and repaints rely on. User actions come in through
// NotifyCommand, which updates the stored selection or text and passes it to the other buttons of
// the command.
const DWORD kFlatEditStyle = WS_CHILD | WS_VISIBLE | ES_WANTRETURN | ES_AUTOHSCROLL;

// The window's own visible style: the bar may still be hidden while its buttons lay out.
BOOL HasVisibleStyle(CWnd* pWnd)
{
    return pWnd->GetSafeHwnd() != NULL && (pWnd->GetStyle() & WS_VISIBLE) != 0;
}

BOOL IsDropDownStyle(DWORD dwStyle)
{
    // The low two bits hold the combo's type as a number: 1 simple, 2 drop-down, 3 drop-down list.
    // Testing the bit of CBS_DROPDOWN alone would also accept 3.
    return (dwStyle & 3) == CBS_DROPDOWN;
}

void RedrawNow(CWnd* pWnd)
{
    pWnd->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Every other combo button of the command on the live toolbars.
template <typename Visit> void ForEachOtherButton(const CUIXToolbarComboBoxButton* pThis, Visit visit)
{
    CObList buttons;
    if (CUIXToolBar::GetCommandButtons(pThis->CommandId, buttons) == 0)
        return;
    for (POSITION pos = buttons.GetHeadPosition(); pos != NULL;) {
        // The command may also sit on buttons of other kinds; the cast gives NULL for those and
        // they are passed over.
        CUIXToolbarComboBoxButton* pOther = DYNAMIC_DOWNCAST(CUIXToolbarComboBoxButton, buttons.GetNext(pos));
        if (pOther != NULL && pOther != pThis)
            visit(pOther);
    }
}

// The child test matters because a combo can hold an edit of its own, which is then the window
// with the focus. Either window may be missing, and hWnd may be NULL, as when nothing has the
// focus.
BOOL IsWindowOrChild(CWnd* pWnd, HWND hWnd)
{
    return pWnd->GetSafeHwnd() != NULL && hWnd != NULL && (pWnd->GetSafeHwnd() == hWnd || ::IsChild(pWnd->m_hWnd, hWnd));
}

} // namespace

// Each window is destroyed while its C++ object still exists, so that the closing messages reach a
// live object. The pointers are reset to NULL because the button can live on and get new windows
// later.
void CUIXToolbarComboBoxButton::DestroyWindows()
{
    if (Combo != NULL) {
        if (Combo->GetSafeHwnd() != NULL)
            Combo->DestroyWindow();
        delete Combo;
        Combo = NULL;
    }
    if (Edit != NULL) {
        if (Edit->GetSafeHwnd() != NULL)
            Edit->DestroyWindow();
        delete Edit;
        Edit = NULL;
    }
}

BOOL CUIXToolbarComboBoxButton::IsDisabledFor(BOOL bCustomizeMode) const
{
    // In customize mode it counts whether the button may be edited, and the disabled style is
    // ignored.
    return bCustomizeMode ? !IsEditable() : (Style & TBBS_DISABLED) != 0;
}

// Repaints the combo's area in the parent window at once, since in flat mode the parent's painting
// is what shows the combo. Without a combo window nothing happens.
void CUIXToolbarComboBoxButton::InvalidateCombo()
{
    CWnd* pParent = Combo->GetSafeHwnd() != NULL ? Combo->GetParent() : NULL;
    if (pParent == NULL)
        return;
    pParent->InvalidateRect(&ComboRect, TRUE);
    pParent->UpdateWindow();
}

//////////////////////////////////////////////////////////////////////////////
// Windows

CUIXComboBox* CUIXToolbarComboBoxButton::CreateCombo(CWnd* pWndParent, const CRect& rect)
{
    CUIXComboBox* pCombo = new CUIXComboBox;
    // The object is deleted when its window can't be made, so a caller gets either a working combo
    // or NULL. The window carries the button's command ID, which is how its notifications are tied
    // to the command.
    if (!pCombo->Create(ComboStyle, rect, pWndParent, CommandId)) {
        delete pCombo;
        return NULL;
    }
    return pCombo;
}

CUIXComboEdit* CUIXToolbarComboBoxButton::CreateEdit(CWnd* pWndParent, const CRect& rect, DWORD dwEditStyle)
{
    // The edit is given a reference to this button, so the button must outlive it; DestroyWindows,
    // run from the destructor, sees to that.
    CUIXComboEdit* pEdit = new CUIXComboEdit(*this);
    if (!pEdit->Create(dwEditStyle, rect, pWndParent, CommandId)) {
        delete pEdit;
        return NULL;
    }
    if (!Prompt.IsEmpty())
        pEdit->SetPrompt(Prompt, PromptColor, FALSE);
    return pEdit;
}

// Passing NULL, or a parent without a window, just removes the windows; the lists, selection and
// text remain for the next parent.
void CUIXToolbarComboBoxButton::OnChangeParentWnd(CWnd* pWndParent)
{
    CUIXToolbarButton::OnChangeParentWnd(pWndParent);
    // Under the same parent the windows are kept, with whatever the user has typed or selected in
    // them.
    if (Combo->GetSafeHwnd() != NULL) {
        if (pWndParent != NULL && Combo->GetParent() == pWndParent)
            return;
    }
    DestroyWindows();
    if (pWndParent->GetSafeHwnd() == NULL)
        return;
    const BOOL bDisabled = CUIXToolBar::IsCustomizeMode() || (Style & TBBS_DISABLED);
    CRect rect = Rect;
    rect.DeflateRect(2, 0);
    // A combo's window height includes its dropped list, so the height given here decides how far
    // the list can open.
    rect.bottom = rect.top + DropDownHeight;
    Combo = CreateCombo(pWndParent, rect);
    if (Combo == NULL)
        return;
    Combo->EnableWindow(!bDisabled);
    RedrawNow(Combo);
    // Only a flat drop-down combo needs the extra edit: a drop-down list has no text to type in,
    // and without the flat look the combo shows its own edit field.
    if (FlatMode && IsDropDownStyle(ComboStyle)) {
        DWORD dwEditStyle = kFlatEditStyle;
        if (Combo->GetStyle() & WS_TABSTOP)
            dwEditStyle |= WS_TABSTOP;
        Edit = CreateEdit(pWndParent, rect, dwEditStyle);
        if (Edit == NULL)
            return;
        Edit->SetFont(&g_uixGlobalData.fontRegular);
        Edit->SetOwner(pWndParent->GetOwner());
        Edit->EnableWindow(!bDisabled);
        RedrawNow(Edit);
    }
    // Runs once both windows exist, as it places the edit relative to the combo.
    AdjustRect();
    Combo->SetFont(&g_uixGlobalData.fontRegular);
    if (Combo->SendMessage(CB_GETCOUNT) < 1) {
        FillWindowFromLists();
    } else {
        // A derived CreateCombo filled the window: its list holds.
        RebuildListsFromWindow();
        SelIndex = (int)Combo->SendMessage(CB_GETCURSEL);
    }
    // SelIndex may be left from a longer list, so it is checked against the window's count before
    // the text is fetched.
    if (SelIndex != -1 && SelIndex < (int)Combo->SendMessage(CB_GETCOUNT)) {
        Combo->GetLBText(SelIndex, EditText);
        Combo->SetWindowText(EditText);
        if (Edit != NULL)
            Edit->SetWindowText(EditText);
    }
}

HWND CUIXToolbarComboBoxButton::GetListHwnd() const
{
    // The size field has to be filled in before the call. A missing window makes the call fail,
    // and the NULL returned sends callers back to the CB_ messages.
    COMBOBOXINFO info = {sizeof(info)};
    return ::GetComboBoxInfo(Combo->GetSafeHwnd(), &info) ? info.hwndList : NULL;
}

void CUIXToolbarComboBoxButton::FillWindowFromLists()
{
    Combo->SendMessage(CB_RESETCONTENT);
    // The list box of the combo takes the items straight, without a repaint per item: a long list fills at once.
    const HWND hList = GetListHwnd();
    // A sorting combo takes this path too. CB_ADDSTRING returns the place where the text ended up,
    // which may differ from its place in Items, so the data is attached at the returned index.
    if (hList == NULL || (ComboStyle & CBS_SORT)) {
        POSITION posData = ItemsData.GetHeadPosition();
        for (POSITION pos = Items.GetHeadPosition(); pos != NULL;) {
            const int iIndex = (int)Combo->SendMessage(CB_ADDSTRING, 0, (LPARAM)(LPCTSTR)Items.GetNext(pos));
            Combo->SendMessage(CB_SETITEMDATA, iIndex, (LPARAM)(posData != NULL ? ItemsData.GetNext(posData) : 0));
        }
    } else {
        ::SendMessage(hList, WM_SETREDRAW, FALSE, 0);
        ::SendMessage(hList, LB_INITSTORAGE, Items.GetCount(), Items.GetCount() * 16 * sizeof(TCHAR));
        // The storage reserved above reckons 16 characters a text: 100 texts of two-byte
        // characters make 3200 bytes. It is only an estimate, and longer texts still go in.
        POSITION posData = ItemsData.GetHeadPosition();
        for (POSITION pos = Items.GetHeadPosition(); pos != NULL;) {
            const LRESULT lIndex = ::SendMessage(hList, LB_ADDSTRING, 0, (LPARAM)(LPCTSTR)Items.GetNext(pos));
            ::SendMessage(hList, LB_SETITEMDATA, lIndex, (LPARAM)(posData != NULL ? ItemsData.GetNext(posData) : 0));
        }
        ::SendMessage(hList, WM_SETREDRAW, TRUE, 0);
    }
    // The selection is set only after filling, because resetting the content cleared it.
    if (SelIndex != -1)
        Combo->SendMessage(CB_SETCURSEL, SelIndex);
}

// Positions the combo inside Rect, reads back the size it really took and fits Rect, the drop
// button and the edit to that. Call it after any change to Rect or Width.
void CUIXToolbarComboBoxButton::AdjustRect()
{
    // Empty rectangles mean there is no combo to paint or click, as on a vertical bar.
    if (Combo->GetSafeHwnd() == NULL || CRect(Rect).IsRectEmpty() || !SizeHorz) {
        ComboRect = CRect(0, 0, 0, 0);
        DropButtonRect = CRect(0, 0, 0, 0);
        return;
    }
    // With a label below, Rect also covers the label, so it is neither centred nor cut to the
    // combo's height further down.
    const BOOL bLabelBelow = TextBelow && !Text.IsEmpty();
    if (CenterVert && !bLabelBelow) {
        CWnd* pAncestor = Combo->GetParent();
        // The toolbar need not be the direct parent, so the chain of parents is searched for it.
        while (pAncestor != NULL && !pAncestor->IsKindOf(RUNTIME_CLASS(CUIXToolBar)))
            pAncestor = pAncestor->GetParent();
        if (CUIXToolBar* pBar = (CUIXToolBar*)pAncestor) {
            // In a row 30 high a button 22 high moves down by (30 - 22) / 2 = 4. A button taller
            // than the row is not moved up.
            const int dy = std::max(0, (pBar->GetRowHeight() - CRect(Rect).Height()) / 2);
            ::OffsetRect(&Rect, 0, dy);
            ::OffsetRect(&ComboRect, 0, dy);
            ::OffsetRect(&DropButtonRect, 0, dy);
        }
    }
    // The combo lies one pixel inside Rect on the left and right; the same pixel is added back
    // when Rect is refitted below.
    Combo->SetWindowPos(NULL, Rect.left + 1, Rect.top, CRect(Rect).Width() - 2, DropDownHeight,
                        SWP_NOZORDER | SWP_NOACTIVATE);
    Combo->SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(-1, 0));
    CRect rectCombo;
    // The rectangle is read back because a closed drop-down combo sets its own height, whatever
    // height was asked for.
    Combo->GetWindowRect(rectCombo);
    Combo->GetParent()->ScreenToClient(rectCombo);
    ComboRect = rectCombo;
    if (!FlatMode) {
        DropButtonRect = CRect(0, 0, 0, 0);
        return;
    }
    CRect rectDrop = rectCombo;
    // The button is two glyphs wide before the inset: with a glyph 8 wide it takes the last 16
    // pixels of the combo and shrinks to 12.
    rectDrop.left = rectDrop.right - 2 * CUIXMenuGlyphs::GetGlyphSize().cx;
    rectDrop.DeflateRect(2, 2);
    DropButtonRect = rectDrop;
    // Undoes the inset exactly, so repeated calls don't shrink the button: a Rect from 10 to 160
    // places the combo from 11 to 159, which gives 10 and 160 again.
    Rect.left = rectCombo.left - 1;
    Rect.right = rectCombo.right + 1;
    if (!bLabelBelow) {
        Rect.top = rectCombo.top;
        Rect.bottom = rectCombo.bottom;
    }
    if (Edit->GetSafeHwnd() != NULL) {
        // Leaves room for the border and the drop button. With Rect 150 wide and a drop button of
        // 12, the edit is 150 - 12 - 8 = 130 wide; starting at 4 it ends at 134, just short of the
        // button at 135.
        Edit->SetWindowPos(NULL, Rect.left + 4, Rect.top + 3, CRect(Rect).Width() - rectDrop.Width() - 8,
                           rectCombo.Height() - 6, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CUIXToolbarComboBoxButton::OnMove()
{
    if (Combo->GetSafeHwnd() != NULL)
        AdjustRect();
}

void CUIXToolbarComboBoxButton::OnSize(int iSize)
{
    // Width is stored as well as applied to Rect, since the next OnCalculateSize reports Width.
    Width = iSize;
    Rect.right = Rect.left + iSize;
    if (Combo->GetSafeHwnd() != NULL)
        AdjustRect();
}

void CUIXToolbarComboBoxButton::OnShow(BOOL bShow)
{
    if (Combo->GetSafeHwnd() != NULL) {
        // In flat mode the combo stays hidden even when the button is shown; only the edit
        // appears. Otherwise the combo is placed before it is shown, so that it doesn't appear at
        // an old position.
        if (bShow && SizeHorz && !FlatMode) {
            OnMove();
            Combo->ShowWindow(SW_SHOWNOACTIVATE);
        } else {
            Combo->ShowWindow(SW_HIDE);
        }
    }
    if (Edit->GetSafeHwnd() != NULL)
        Edit->ShowWindow(bShow && SizeHorz ? SW_SHOWNOACTIVATE : SW_HIDE);
}

// Besides measuring, this shows or hides the windows to suit the orientation and visibility, so a
// layout pass has effects on screen.
CSize CUIXToolbarComboBoxButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz)
{
    // Kept because AdjustRect, OnShow, OnClick and OnUpdateToolTip ask for the orientation later.
    SizeHorz = bHorz;
    TextSize = CSize(0, 0);
    // Accepts a missing window, as HasVisibleStyle is FALSE for it, and leaves one that is already
    // hidden alone.
    auto hide = [](CWnd* pWnd) {
        if (HasVisibleStyle(pWnd))
            pWnd->ShowWindow(SW_HIDE);
    };
    if (!Visible) {
        if (FlatMode)
            hide(Edit);
        hide(Combo);
        return CSize(0, 0);
    }
    if (FlatMode)
        hide(Combo);
    // On a vertical bar the windows go and the button is measured as an ordinary one; OnDraw makes
    // the same choice.
    if (!bHorz) {
        hide(Edit);
        hide(Combo);
        return CUIXToolbarButton::OnCalculateSize(pDC, sizeDefault, bHorz);
    }
    if (!FlatMode && !IsHidden && Combo->GetSafeHwnd() != NULL)
        Combo->ShowWindow(SW_SHOWNOACTIVATE);
    if (TextBelow && !Text.IsEmpty()) {
        // DT_CALCRECT draws nothing: it wraps the label at the button's width and extends the
        // rectangle to the height needed.
        CRect rectText(0, 0, Width, sizeDefault.cy);
        pDC->DrawText(Text, rectText, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
        TextSize = rectText.Size();
    }
    int nHeight = sizeDefault.cy;
    if (Combo->GetSafeHwnd() != NULL) {
        // The combo's real height replaces the bar's default. A combo 22 high with a label 13 high
        // gives 35.
        CRect rectCombo;
        Combo->GetWindowRect(rectCombo);
        nHeight = rectCombo.Height();
    }
    // The edit lies over the combo's text area, so it is shown only while the combo itself is not.
    if (!IsHidden && Edit->GetSafeHwnd() != NULL && !HasVisibleStyle(Combo))
        Edit->ShowWindow(SW_SHOWNOACTIVATE);
    return CSize(Width, nHeight + TextSize.cy);
}

void CUIXToolbarComboBoxButton::SetStyle(UINT nStyle)
{
    Style = nStyle;
    // Enabling follows the customize mode as well as the new style, so Style must be set first.
    const BOOL bDisabled = IsDisabledFor(CUIXToolBar::IsCustomizeMode());
    for (CWnd* pWnd : {(CWnd*)Combo, (CWnd*)Edit}) {
        if (pWnd->GetSafeHwnd() == NULL)
            continue;
        pWnd->EnableWindow(!bDisabled);
        RedrawNow(pWnd);
    }
}

HWND CUIXToolbarComboBoxButton::GetHwnd()
{
    return Combo->GetSafeHwnd();
}

void CUIXToolbarComboBoxButton::EnableWindow(BOOL bEnable)
{
    if (Combo->GetSafeHwnd() != NULL)
        Combo->EnableWindow(bEnable);
    if (Edit->GetSafeHwnd() != NULL)
        Edit->EnableWindow(bEnable);
}

BOOL CUIXToolbarComboBoxButton::IsWindowVisible()
{
    // Tests the windows' own style bits, so the answer doesn't depend on whether the bar is
    // visible.
    return (Combo->GetSafeHwnd() != NULL && (Combo->GetStyle() & WS_VISIBLE)) ||
           (Edit->GetSafeHwnd() != NULL && (Edit->GetStyle() & WS_VISIBLE));
}

BOOL CUIXToolbarComboBoxButton::IsOwnerOf(HWND hWnd)
{
    return IsWindowOrChild(Combo, hWnd) || IsWindowOrChild(Edit, hWnd);
}

BOOL CUIXToolbarComboBoxButton::HasFocus() const
{
    if (Combo->GetSafeHwnd() == NULL)
        return FALSE;
    // An open list counts as focus, whichever window the keyboard belongs to. OnCancelMode has to
    // allow for this.
    if (Combo->SendMessage(CB_GETDROPPEDSTATE))
        return TRUE;
    const HWND hFocus = ::GetFocus();
    return IsWindowOrChild(Combo, hFocus) || IsWindowOrChild(Edit, hFocus);
}

//////////////////////////////////////////////////////////////////////////////
// Painting

void CUIXToolbarComboBoxButton::OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz,
                                       BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder,
                                       BOOL bGrayDisabledButtons)
{
    // Without a combo window or on a vertical bar, the button is drawn as an ordinary one.
    if (Combo->GetSafeHwnd() == NULL || !bHorz) {
        CUIXToolbarButton::OnDraw(pDC, rect, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder,
                                  bGrayDisabledButtons);
        return;
    }
    const BOOL bDisabled = IsDisabledFor(bCustomizeMode);
    pDC->SetTextColor(bDisabled    ? g_uixGlobalData.colorGrayText
                      : bHighlight ? CUIXToolBar::GetHotTextColor()
                                   : g_uixGlobalData.colorBarText);
    if (FlatMode)
        DrawFlatCombo(pDC, bDisabled, bHighlight || IsHot);
    if (TextBelow && !Text.IsEmpty()) {
        // The highlight takes precedence: 2 is highlighted, 1 pressed or checked, 0 neither.
        const int nState = bHighlight ? 2 : (Style & (TBBS_PRESSED | TBBS_CHECKED)) ? 1 : 0;
        const COLORREF clrText = CUIXVisualManager::GetInstance()->GetToolbarButtonTextColor(this, nState);
        const COLORREF clrOld = pDC->SetTextColor(clrText);
        CRect rectText = rect;
        // Centres the label between the combo and the button's lower edge. With the combo ending
        // at 22, the button at 40 and text 12 high, the top is (22 + 40 - 12) / 2 = 25, which
        // leaves 3 pixels above and below.
        rectText.top = (ComboRect.bottom + rect.bottom - TextSize.cy) / 2;
        pDC->DrawText(Text, rectText, DT_CENTER | DT_WORDBREAK);
        pDC->SetTextColor(clrOld);
    }
}

// Paints from back to front: border, text area, drop button, then the text. The visual manager
// gets the same disabled, dropped and highlighted flags at each stage, so the parts agree.
void CUIXToolbarComboBoxButton::DrawFlatCombo(CDC* pDC, BOOL bDisabled, BOOL bHighlight)
{
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    const BOOL bDropped = Combo->SendMessage(CB_GETDROPPEDSTATE) != 0;
    CRect rect = ComboRect;
    pManager->OnDrawComboBorder(pDC, rect, bDisabled, bDropped, bHighlight, this);
    rect.DeflateRect(2, 2);
    // The text colour is saved around the visual manager's calls, so that a colour set there
    // doesn't carry over into the text or back to the caller.
    const COLORREF clrSaved = pDC->GetTextColor();
    pManager->OnFillComboBoxTextArea(pDC, rect, bDisabled, bDropped, bHighlight, this);
    CRect rectDrop = DropButtonRect;
    if (g_uixGlobalData.isHighContrastBlack)
        rectDrop.DeflateRect(1, 1);
    // A combo too narrow for both parts is painted without its drop button, which would otherwise
    // cover the left border.
    if (rectDrop.left > rect.left + 1)
        pManager->OnDrawComboDropButton(pDC, rectDrop, bDisabled, bDropped, bHighlight, this);
    pDC->SetTextColor(clrSaved);
    CRect rectText = rect;
    rectText.right = DropButtonRect.left;
    rectText.DeflateRect(2, 2);
    // With an edit window the text is left to that window, its prompt included.
    if (Edit == NULL) {
        const BOOL bOwnerDraw = (ComboStyle & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
        if (bOwnerDraw && !EditText.IsEmpty()) {
            const int iSel = (int)Combo->SendMessage(CB_GETCURSEL);
            // A hidden combo gets no paint messages, so its owner-drawn entry is painted by
            // calling DrawItem with a structure filled in here. ODS_COMBOBOXEDIT marks it as the
            // closed combo's field and not a row of the list.
            DRAWITEMSTRUCT dis = {};
            dis.CtlType = ODT_COMBOBOX;
            dis.CtlID = CommandId;
            dis.itemID = (UINT)iSel;
            dis.itemState = ODS_COMBOBOXEDIT | (bDisabled ? ODS_DISABLED : 0);
            dis.hwndItem = Combo->GetSafeHwnd();
            dis.hDC = pDC->GetSafeHdc();
            dis.rcItem = rectText;
            dis.itemData = (ULONG_PTR)Combo->SendMessage(CB_GETITEMDATA, iSel);
            Combo->DrawItem(&dis);
        } else if (!EditText.IsEmpty() || !Prompt.IsEmpty()) {
            const BOOL bPrompt = EditText.IsEmpty();
            // Both colour sources may give -1, which the next step replaces with the look's prompt
            // colour.
            COLORREF clrText = bPrompt ? PromptColor
                                       : pManager->GetComboBoxTextColor(this, bDisabled, bHighlight, bDropped);
            if (clrText == (COLORREF)-1)
                clrText = pManager->GetEditPromptColor();
            const COLORREF clrOld = pDC->SetTextColor(clrText);
            DrawButtonText(pDC, bPrompt ? Prompt : EditText, rectText, DT_SINGLELINE | DT_VCENTER,
                           g_uixGlobalData.colorWindowText, 0);
            pDC->SetTextColor(clrOld);
        }
    }
    pDC->SetTextColor(clrSaved);
}

int CUIXToolbarComboBoxButton::OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected)
{
    const int nWidth = CUIXToolbarButton::OnDrawOnCustomizeList(pDC, rect, bSelected) + 10;
    CRect rectSample = rect;
    // The sample takes what the base drawing leaves, but at least 20 pixels: of 200 with 90 used
    // it gets 110, of 100 with 90 used it gets 20 and not 10.
    rectSample.left = rectSample.right - std::max(20, rect.Width() - nWidth);
    rectSample.DeflateRect(1, 1);
    pDC->FillRect(rectSample, &g_uixGlobalData.brushWindow);
    pDC->Draw3dRect(rectSample, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarShadow);
    CRect rectDrop = rectSample;
    // The drop button is sized from the sample's height: at 18 high it is 16 wide, and 14 after
    // the inset.
    rectDrop.left = rectDrop.right - rectDrop.Height() + 2;
    rectDrop.DeflateRect(1, 1);
    CUIXVisualManager::GetInstance()->OnDrawComboDropButton(pDC, rectDrop, FALSE, FALSE, FALSE, this);
    return rect.Width();
}

//////////////////////////////////////////////////////////////////////////////
// Mouse, keyboard and notifications

BOOL CUIXToolbarComboBoxButton::OnClick(CWnd* pWnd, BOOL /*bDelay*/)
{
    // FALSE tells the caller that the click was not handled here, as the button has no combo on
    // screen.
    if (Combo->GetSafeHwnd() == NULL || !SizeHorz)
        return FALSE;
    // Without the flat look the visible combo handles the mouse itself, so the click only has to
    // be reported as handled.
    if (!FlatMode)
        return TRUE;
    // The focus is moved before the list opens, since a combo closes its list when it loses the
    // focus.
    if (Edit->GetSafeHwnd() != NULL)
        Edit->SetFocus();
    else
        Combo->SetFocus();
    Combo->ShowDropDown(TRUE);
    if (pWnd != NULL)
        pWnd->InvalidateRect(&ComboRect, TRUE);
    return TRUE;
}

void CUIXToolbarComboBoxButton::OnCancelMode()
{
    if (Combo->GetSafeHwnd() == NULL)
        return;
    // The list must be closed before HasFocus is asked, because an open list alone makes it return
    // TRUE and the focus would be moved without need.
    if (Combo->GetDroppedState())
        Combo->ShowDropDown(FALSE);
    if (HasFocus()) {
        if (CWnd* pFrame = Combo->GetTopLevelFrame())
            pFrame->SetFocus();
    }
}

// Handles the notification codes of the combo and the edit. A code not listed, or a button without
// a combo window, gives FALSE, and the command is not passed on.
BOOL CUIXToolbarComboBoxButton::NotifyCommand(int iNotifyCode)
{
    if (Combo->GetSafeHwnd() == NULL)
        return FALSE;
    if (FlatMode) {
        // The edit's Enter.
        if (iNotifyCode == 0)
            return TRUE;
        InvalidateCombo();
    }
    switch (iNotifyCode) {
    case CBN_SELENDOK: {
        SelIndex = (int)Combo->SendMessage(CB_GETCURSEL);
        // The list can close with nothing selected; there is then no entry to report or pass on.
        if (SelIndex < 0)
            return FALSE;
        Combo->GetLBText(SelIndex, EditText);
        if (Edit->GetSafeHwnd() != NULL)
            Edit->SetWindowText(EditText);
        const int iSel = SelIndex;
        ForEachOtherButton(this, [iSel](CUIXToolbarComboBoxButton* pOther) {
            // FALSE keeps the other button from notifying, which would send the selection round
            // all the buttons again.
            pOther->SelectItem(iSel, FALSE);
            pOther->InvalidateCombo();
        });
        if (Edit->GetSafeHwnd() != NULL)
            Edit->SetFocus();
        return TRUE;
    }
    // While the user moves through the list, only the edit's visible text follows; SelIndex and
    // EditText wait for CBN_SELENDOK.
    case CBN_SELCHANGE: {
        const int iSel = (int)Combo->SendMessage(CB_GETCURSEL);
        if (Edit->GetSafeHwnd() != NULL && iSel >= 0) {
            CString strItem;
            Combo->GetLBText(iSel, strItem);
            Edit->SetWindowText(strItem);
        }
        return TRUE;
    }
    // The edit stands in for the combo's text field, so focus arriving at the combo is handed on
    // to it.
    case CBN_SETFOCUS:
        if (Edit->GetSafeHwnd() != NULL)
            Edit->SetFocus();
        return TRUE;
    case CBN_KILLFOCUS:
    case CBN_EDITUPDATE:
        return TRUE;
    case CBN_EDITCHANGE: {
        Combo->GetWindowText(EditText);
        if (Edit->GetSafeHwnd() != NULL) {
            CString strEdit;
            Edit->GetWindowText(strEdit);
            const int iStart = (int)Combo->SendMessage(CB_GETCURSEL) + 1;
            // An entry equal to the typed text is preferred; failing that, one that begins with it
            // is taken. Both searches ignore case and wrap round to the start of the list.
            int iFound = (int)Combo->SendMessage(CB_FINDSTRINGEXACT, iStart, (LPARAM)(LPCTSTR)strEdit);
            if (iFound == CB_ERR)
                iFound = (int)Combo->SendMessage(CB_FINDSTRING, iStart, (LPARAM)(LPCTSTR)strEdit);
            if (iFound != CB_ERR)
                Combo->SendMessage(CB_SETCURSEL, iFound);
            // Selecting an entry replaces the combo's text with the entry's, so the typed text is
            // put back last. Typing "Ari" may select "Arial", but the text remains "Ari".
            Combo->SetWindowText(strEdit);
        }
        const CString strText = EditText;
        // Only the text is passed on here; the other buttons' SelIndex stays as it is. A button
        // without a window still stores the text.
        ForEachOtherButton(this, [&strText](CUIXToolbarComboBoxButton* pOther) {
            if (pOther->Combo->GetSafeHwnd() != NULL)
                pOther->Combo->SetWindowText(strText);
            pOther->EditText = strText;
        });
        return TRUE;
    }
    default:
        return FALSE;
    }
}

void CUIXToolbarComboBoxButton::SetHotEdit(BOOL bHot)
{
    // An unchanged state returns early, since InvalidateCombo repaints at once and repeated calls
    // would flicker.
    if (IsHot == bHot)
        return;
    IsHot = bHot;
    InvalidateCombo();
}

void CUIXToolbarComboBoxButton::OnAddToCustomizeList()
{
    CopyFromFirstButtonOfCommand(*this);
}

HBRUSH CUIXToolbarComboBoxButton::OnCtlColor(CDC* pDC, UINT /*nCtlColor*/)
{
    return SetToolbarEditColors(this, pDC);
}

void CUIXToolbarComboBoxButton::OnGlobalFontsChanged()
{
    CUIXToolbarButton::OnGlobalFontsChanged();
    // A control keeps using the font handle it was last given, so both windows have to be given
    // the font again.
    if (Edit->GetSafeHwnd() != NULL)
        Edit->SetFont(&g_uixGlobalData.fontRegular);
    if (Combo->GetSafeHwnd() != NULL)
        Combo->SetFont(&g_uixGlobalData.fontRegular);
}

BOOL CUIXToolbarComboBoxButton::OnUpdateToolTip(CWnd* pWndParent, int iButtonIndex, CToolTipCtrl& wndToolTip,
                                                CString& str)
{
    // A vertical bar shows an ordinary button, so FALSE leaves its tooltip to the caller.
    if (!SizeHorz || !CUIXToolBar::ShowTooltips)
        return FALSE;
    CString strCustom;
    if (GetCustomTooltipText(strCustom))
        str = strCustom;
    // The tool is attached to the window that gets the mouse: the combo itself without the flat
    // look, the edit of a flat drop-down combo, or the toolbar, limited to the button's rectangle,
    // for the other flat kinds.
    if (!FlatMode) {
        if (Combo->GetSafeHwnd() != NULL)
            wndToolTip.AddTool(Combo, str, NULL, 0);
    } else if (IsDropDownStyle(ComboStyle)) {
        if (Edit->GetSafeHwnd() != NULL)
            wndToolTip.AddTool(Edit, str, NULL, 0);
    } else {
        // A tool with a rectangle needs an ID other than 0, so the button at index 0 gets 1.
        wndToolTip.AddTool(pWndParent, str, &Rect, iButtonIndex + 1);
    }
    return TRUE;
}

BOOL CUIXToolbarComboBoxButton::FillAccessibilityData(CWnd* pParent, UIX_ACCESSIBILITY_DATA& data)
{
    if (!CUIXToolbarButton::FillAccessibilityData(pParent, data))
        return FALSE;
    // The type is compared as a number, as in IsDropDownStyle. Without a window the role is that
    // of a plain combo box.
    const BOOL bDropList = Combo->GetSafeHwnd() != NULL && (Combo->GetStyle() & 3) == CBS_DROPDOWNLIST;
    data.role = bDropList ? ROLE_SYSTEM_DROPLIST : ROLE_SYSTEM_COMBOBOX;
    // This replaces the state the base class filled in and does not add to it.
    data.state = STATE_SYSTEM_FOCUSABLE | (HasFocus() ? STATE_SYSTEM_FOCUSED : 0);
    data.defaultAction = _T("Open");
    data.value = EditText;
    return TRUE;
}

void CUIXToolbarComboBoxButton::SetOnGlass(BOOL bOnGlass)
{
    CUIXToolbarButton::SetOnGlass(bOnGlass);
    // The cast gives NULL when there is no edit or it is of another kind, and the flag is then not
    // passed on.
    if (CUIXEdit* pEdit = DYNAMIC_DOWNCAST(CUIXEdit, GetEditCtrl()))
        pEdit->onGlass = bOnGlass;
}
