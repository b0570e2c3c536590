/*
 * Implements a text box element by keeping hosted child windows (a rich edit control, optionally
 * an up-down control and a clear button) in step with the element's own rectangle and stored text.
 * Layout passes through OnAfterChangeRect to RepositionEditCtrl, which makes the windows when
 * there is no box yet and afterwards moves, shows or hides them. The editText member holds the
 * text whether or not a window exists, so it can be set, copied and drawn before the first layout.
 * SetEditText also passes a new text to the ribbon's other edits with the same command. Painting
 * is shared: OnDraw draws the label, image and frame, and the box window paints its own text.
 */
#include "UIXRibbonEdit.h"

#include "UIXGlobalData.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonEditCtrl.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXToolbarComboBoxButton.h"
#include "UIXVisualManager.h"

#include <oleacc.h>
#include <richedit.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(CUIXRibbonEdit, CUIXRibbonButton)

namespace {

// The horizontal part stays as set here; CalcSize works out the vertical part again for an element
// that has a parent category.
const CSize kEditMargin(2, 3);
// The vertical margin round the text never drops below this.
const int kMinVertMargin = 2;
// The spin leaves this much room at the box's right edge.
const int kSpinGap = 2;

const UINT kTextFlags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
// A customization list's mock box leaves this much at its right for a drop button; its text cursor is this wide.
const int kListDropButtonWidth = 15;
const int kTextCursorWidth = 7;

// Left alignment gives 0 because DT_LEFT is 0, so the result can be combined with kTextFlags as it
// is.
UINT AlignFlags(int nAlign)
{
    return nAlign == CUIXRibbonEdit::alignCenter ? DT_CENTER : nAlign == CUIXRibbonEdit::alignRight ? DT_RIGHT : 0;
}

DWORD AlignStyle(int nAlign)
{
    return nAlign == CUIXRibbonEdit::alignCenter ? ES_CENTER : nAlign == CUIXRibbonEdit::alignRight ? ES_RIGHT
                                                                                                    : ES_LEFT;
}

// Only enlarges: a scale of 1.0 or less returns the width unchanged. The 0.5 rounds to the nearest
// pixel, so 75 at a scale of 1.5 gives 112.5 and becomes 113.
int ScaleWidth(int nWidth)
{
    const double dScale = g_uixGlobalData.GetDisplayScale();
    return dScale > 1.0 ? (int)(nWidth * dScale + 0.5) : nWidth;
}

// Takes the pointer by reference so that the member itself becomes NULL; RepositionEditCtrl relies
// on that to know it must make the box again.
template <class T>
void DestroyAndDelete(T*& pWnd)
{
    if (pWnd == NULL)
        return;
    // The window can already be gone while the C++ object remains, so the object is deleted either
    // way.
    if (pWnd->GetSafeHwnd() != NULL)
        pWnd->DestroyWindow();
    delete pWnd;
    pWnd = NULL;
}

// Shows without activating, so a layout never takes the focus from the window the user is working
// in. A missing window is simply skipped.
void ShowChild(CWnd* pWnd, BOOL bShow)
{
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL)
        pWnd->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
}

} // namespace

CUIXRibbonEdit::CUIXRibbonEdit()
{
    CommonInit();
}

CUIXRibbonEdit::CUIXRibbonEdit(UINT nID, int nWidth, LPCTSTR lpszLabel, int nImage)
{
    CommonInit();
    id = nID;
    // Both modes start with the same width; SetWidth can later change either one alone.
    boxWidth = stripBoxWidth = nWidth;
    SetText(lpszLabel);
    smallImageIndex = nImage;
}

void CUIXRibbonEdit::CommonInit()
{
    editing = FALSE;
    editCtrl = NULL;
    spinCtrl = NULL;
    clearButton = NULL;
    boxWidth = stripBoxWidth = 0;
    dropDownButton = FALSE;
    spin = FALSE;
    // Placeholders until EnableSpinButtons supplies a range; while spin is FALSE, CreateEdit makes
    // no up-down control.
    spinMin = spinMax = INT_MAX;
    textAlign = alignLeft;
    labelWidth = 0;
    commitOnFocusLoss = TRUE;
    searchMode = FALSE;
    unscaledWidth = FALSE;
    autoComplete = FALSE;
    // This value matches no RGB colour, so it stands for no colour sent yet.
    lastTextColor = (COLORREF)-1;
    changeReason = changeNone;
    editRect.SetRectEmpty();
    margin = kEditMargin;
}

CUIXRibbonEdit::~CUIXRibbonEdit()
{
    DestroyCtrl();
}

// Leaves all three pointers NULL, so calling it again does nothing and the next layout with a
// non-empty rectangle makes new windows. The stored text is not touched.
void CUIXRibbonEdit::DestroyCtrl()
{
    DestroyAndDelete(editCtrl);
    DestroyAndDelete(spinCtrl);
    DestroyAndDelete(clearButton);
}

// ---- Text and width -----------------------------------------------------------------------------------------

void CUIXRibbonEdit::SetEditText(const CString& strText)
{
    // An unchanged text skips the redraw but still goes on to the other edits below, which may
    // hold a different one. The member is set before the window text, so code reacting to the
    // control's change already reads the new value.
    if (strText != editText) {
        editText = strText;
        if (editCtrl != NULL && editCtrl->GetSafeHwnd() != NULL)
            editCtrl->SetWindowText(strText);
        Redraw();
    }
    // Ends the recursion: the loop below sets this flag on each other edit before calling its
    // SetEditText, so that edit stores the text and returns here instead of passing it back.
    if (notifying)
        return;
    // A copy in a popup reaches the ribbon through the popup's bar.
    CUIXRibbonBar* pRibbonBar = GetRibbonBar();
    if (pRibbonBar == NULL && parentMenuBar != NULL)
        pRibbonBar = parentMenuBar->GetRibbonBar();
    if (pRibbonBar == NULL)
        return;
    // The copies in the quick access toolbar, popups and search results show the same text.
    CUIXRibbonElementArray edits;
    pRibbonBar->GetElementsByID(id, edits);
    for (int i = 0; i < edits.GetSize(); i++) {
        CUIXRibbonEdit* pEdit = DYNAMIC_DOWNCAST(CUIXRibbonEdit, edits[i]);
        // Other kinds of element may share the command, so those that are not edits are skipped,
        // as is this one.
        if (pEdit == NULL || pEdit == this)
            continue;
        // The earlier value is put back afterwards, not FALSE, in case that edit was already in
        // the middle of a notification.
        const BOOL bNotifyingSaved = pEdit->notifying;
        pEdit->notifying = TRUE;
        pEdit->SetEditText(strText);
        pEdit->changeReason = changeReason;
        pEdit->notifying = bNotifyingSaved;
    }
}

void CUIXRibbonEdit::SetWidth(int nWidth, BOOL bInStripMode)
{
    (bInStripMode ? stripBoxWidth : boxWidth) = nWidth;
}

BOOL CUIXRibbonEdit::IsOnGlass() const
{
    const CUIXRibbonBar* pBar = GetRibbonBar();
    if (pBar == NULL || !pBar->captionOnGlass)
        return FALSE;
    if (IsQATCopy())
        return pBar->quickAccessAbove;
    // For an element outside the quick access toolbar: it must have been laid out and lie wholly
    // within the caption's height.
    return !rect.IsRectEmpty() && rect.bottom <= pBar->GetCaptionHeight();
}

// Scaling is applied at each call and the stored widths stay unscaled: 100 at a scale of 1.5 gives
// 150. Search results use the stored width as it is.
int CUIXRibbonEdit::GetBoxWidth() const
{
    const int nWidth = stripMode ? stripBoxWidth : boxWidth;
    return unscaledWidth || searchResult ? nWidth : ScaleWidth(nWidth);
}

void CUIXRibbonEdit::EnableSpinButtons(int nMin, int nMax)
{
    spin = TRUE;
    spinMin = nMin;
    spinMax = nMax;
    // An existing control takes the range at once; otherwise CreateSpinButton sends the stored
    // limits when it makes one.
    if (spinCtrl != NULL && spinCtrl->GetSafeHwnd() != NULL)
        spinCtrl->SendMessage(UDM_SETRANGE32, (WPARAM)nMin, (LPARAM)nMax);
}

// ---- Sizes --------------------------------------------------------------------------------------------------

CSize CUIXRibbonEdit::CalcSize(CDC* pDC, BOOL bWithLabel)
{
    // The width starts with the box alone, and the image and label are added in front of it. The
    // margin and labelWidth stored on the way are used later for placing the box and drawing the
    // label.
    int cx = GetBoxWidth();
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    // An even text height centres the same way above and below.
    const int cyText = tm.tmHeight + (tm.tmHeight % 2);
    if (parentCategory != NULL) {
        // Fits the height to the category's small images. With images 16 high and text 14 high the
        // margin is (16 - 14 + 6) / 2 = 4; with text 20 high it is 1, which is raised to
        // kMinVertMargin.
        const int nMargin = (parentCategory->GetImageSize(FALSE).cy - cyText + 6) / 2;
        margin.cy = nMargin <= 1 ? kMinVertMargin : nMargin;
    }
    int cy = cyText + 2 * margin.cy;
    labelWidth = 0;
    // Quick access copies and strip mode show the box only, so labelWidth stays 0 for them.
    if (!quickAccessCopy && !stripMode) {
        if (HasImage(imageSmall)) {
            const CSize sizeImage = GetImageSize(imageSmall);
            labelWidth += sizeImage.cx + 2 * margin.cx;
            cy = std::max<int>(cy, sizeImage.cy);
        }
        if (bWithLabel) {
            OnCalcTextSize(pDC);
            if (textSizeOneLine.cx > 0) {
                labelWidth += textSizeOneLine.cx + 2 * margin.cx;
                cy = std::max<int>(cy, textSizeOneLine.cy);
            }
        }
        // For example, a box of 100, an image 16 wide and a label 50 wide with a margin of 2 give
        // 100 + (16 + 4) + (50 + 4) = 174.
        cx += labelWidth;
    }
    return CSize(cx, cy + padding.cy - 1);
}

// The compact size is the wider one here, because it keeps the label.
CSize CUIXRibbonEdit::GetCompactSize(CDC* pDC)
{
    return CalcSize(pDC, TRUE);
}

// Drops the label and keeps the image; DrawLabelAndImage leaves the label out in intermediate mode
// to match.
CSize CUIXRibbonEdit::GetIntermediateSize(CDC* pDC)
{
    return CalcSize(pDC, FALSE);
}

// ---- The child windows --------------------------------------------------------------------------------------

CWnd* CUIXRibbonEdit::GetChildParent()
{
    // An element in a popup must have its windows in the popup's bar, or they would not appear
    // over it.
    return parentMenuBar != NULL ? (CWnd*)parentMenuBar : GetOwnerWnd();
}

// The caller takes ownership of the returned box, while the spin and clear buttons go straight
// into their members. If one of those cannot be made its member stays NULL and the box is still
// returned.
CUIXRibbonEditCtrl* CUIXRibbonEdit::CreateEdit(CWnd* pWndParent, DWORD dwEditStyle)
{
    CUIXRibbonEditCtrl* pEdit = new CUIXRibbonEditCtrl(*this);
    if (!pEdit->Create(dwEditStyle, CRect(0, 0, 0, 0), pWndParent, id)) {
        delete pEdit;
        return NULL;
    }
    if (spin)
        CreateSpinButton(pEdit, pWndParent);
    if (searchMode && clearButton == NULL) {
        clearButton = new CUIXClearButton(this);
        // Created without WS_VISIBLE; RepositionEditCtrl shows it only when there is text to
        // clear.
        if (!clearButton->Create(_T(""), WS_CHILD, CRect(0, 0, 0, 0), pWndParent, (UINT)-1)) {
            delete clearButton;
            clearButton = NULL;
        } else {
            clearButton->LoadGlyph();
            // A quick-access copy's button lies on the glass caption with the rest of the toolbar.
            const CUIXRibbonBar* pBar = GetRibbonBar();
            if (IsQATCopy() && pBar != NULL && pBar->captionOnGlass && pBar->quickAccessAbove)
                clearButton->onGlass = TRUE;
        }
    }
    return pEdit;
}

// The box comes as a parameter because editCtrl is not assigned until CreateEdit has returned.
BOOL CUIXRibbonEdit::CreateSpinButton(CUIXRibbonEditCtrl* pEdit, CWnd* pWndParent)
{
    spinCtrl = new CUIXRibbonSpinButtonCtrl(this);
    // UDS_SETBUDDYINT writes the position into the box as a number, and UDS_ALIGNRIGHT puts the
    // control at the box's right edge, narrowing the box to make room.
    if (!spinCtrl->Create(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS,
                          CRect(0, 0, 0, 0), pWndParent, id)) {
        delete spinCtrl;
        spinCtrl = NULL;
        return FALSE;
    }
    spinCtrl->SendMessage(UDM_SETBUDDY, (WPARAM)pEdit->GetSafeHwnd());
    // The 32-bit message is needed because UDM_SETRANGE would cut the limits to 16 bits.
    spinCtrl->SendMessage(UDM_SETRANGE32, (WPARAM)spinMin, (LPARAM)spinMax);
    return TRUE;
}

void CUIXRibbonEdit::RepositionEditCtrl()
{
    // An empty rectangle means the element is not shown in the layout. The windows are hidden, not
    // destroyed, and keep their state.
    if (rect.IsRectEmpty()) {
        ShowChild(editCtrl, FALSE);
        ShowChild(spinCtrl, FALSE);
        ShowChild(clearButton, FALSE);
        return;
    }
    groupPosition = groupOnly;
    // menuRect doubles as the record of the last placement, so the old value must be kept for the
    // comparison below before it is overwritten.
    const CRect rectPrevious = menuRect;
    menuRect = rect;
    if (editCtrl == NULL) {
        CWnd* pParent = GetChildParent();
        if (pParent == NULL || pParent->GetSafeHwnd() == NULL)
            return;
        // ES_WANTRETURN lets the control receive Enter, and ES_AUTOHSCROLL lets the text run past
        // the visible width.
        editCtrl = CreateEdit(pParent, WS_CHILD | WS_TABSTOP | ES_WANTRETURN | ES_AUTOHSCROLL | AlignStyle(textAlign));
        if (editCtrl == NULL)
            return;
        // A rich edit control accepts a new text mode only while it is empty, so this must come
        // before SetWindowText.
        editCtrl->SendMessage(EM_SETTEXTMODE, TM_PLAINTEXT);
        // A rich edit control sends EN_CHANGE only when ENM_CHANGE is in its event mask. Adding it
        // to the current mask keeps the other events.
        const LPARAM dwMask = editCtrl->SendMessage(EM_GETEVENTMASK);
        editCtrl->SendMessage(EM_SETEVENTMASK, 0, dwMask | ENM_CHANGE);
        editCtrl->SendMessage(WM_SETFONT, pParent->SendMessage(WM_GETFONT), TRUE);
        // Brings in a text that was set or copied before the window existed.
        editCtrl->SetWindowText(editText);
    } else if (menuRect == rectPrevious && editCtrl->IsWindowVisible()) {
        // Same place and already visible: leaving here avoids needless repainting on repeated
        // layouts.
        return;
    }

    const int nWidth = GetBoxWidth();
    CRect rectBox = menuRect;
    rectBox.DeflateRect(0, padding.cy / 2);
    // The box is measured from the right edge, leaving the label at the left. For an element from
    // 0 to 200 with a box width of 100 and a margin of 2, the window runs from 102 to 198 when
    // there is no spin.
    rectBox.left = rectBox.right - nWidth;
    if (spinCtrl != NULL) {
        rectBox.left += margin.cx;
        rectBox.top += margin.cy;
        rectBox.right -= kSpinGap;
        rectBox.bottom -= margin.cy;
    } else {
        rectBox.DeflateRect(margin.cx, margin.cy);
    }
    // Search mode keeps a square as wide as the element is high at the right, for the clear button
    // or the prompt image.
    if (searchMode)
        rectBox.right -= rect.Height();
    if (MoveEditCtrl(rectBox))
        return;
    // Records the full box, before the spin control takes its share of the width; MoveEditCtrl
    // compares against this.
    editRect = rectBox;
    editCtrl->SetWindowPos(NULL, rectBox.left, rectBox.top, rectBox.Width(), rectBox.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE);
    editCtrl->ShowWindow(SW_SHOWNOACTIVATE);
    if (spinCtrl != NULL) {
        spinCtrl->quickAccessCopy = quickAccessCopy;
        // Setting the buddy again makes the up-down control align itself to the box's new place
        // and size.
        spinCtrl->SendMessage(UDM_SETBUDDY, (WPARAM)editCtrl->GetSafeHwnd());
        spinCtrl->ShowWindow(SW_SHOWNOACTIVATE);
    }
    if (searchMode && clearButton != NULL) {
        // One pixel stays free on each side of the square: a height of 22 gives a button of 20 by
        // 20.
        const int nSide = rect.Height() - 2;
        clearButton->SetWindowPos(NULL, rect.right - rect.Height() + 1, rect.top + 1, nSide, nSide,
                                  SWP_NOZORDER | SWP_NOACTIVATE);
        clearButton->ShowWindow(editText.IsEmpty() ? SW_HIDE : SW_SHOWNOACTIVATE);
    }
}

BOOL CUIXRibbonEdit::MoveEditCtrl(const CRect& rectBox)
{
    // Only moved (a panel before it changed its width): the box and its spin buttons keep their sizes and go along
    // together. Placed anew, the box would be sized twice (once here, once by the spin buttons fitting it), each
    // time laying out its text and repainting.
    if (searchMode || rectBox.Size() != editRect.Size() || !editCtrl->IsWindowVisible())
        return FALSE;
    CWnd* pParent = editCtrl->GetParent();
    CRect rectEdit;
    editCtrl->GetWindowRect(rectEdit);
    pParent->ScreenToClient(rectEdit);
    // Only the corner is compared, because a right-aligned spin control narrows the box, so its
    // real width can differ from that of editRect.
    if (rectEdit.TopLeft() != editRect.TopLeft())
        return FALSE;
    CRect rectSpin;
    if (spinCtrl != NULL) {
        // A hidden spin control, or one attached to another window, needs the full placement,
        // which shows it and sets its buddy.
        if (spinCtrl->GetSafeHwnd() == NULL || !spinCtrl->IsWindowVisible() ||
            (HWND)spinCtrl->SendMessage(UDM_GETBUDDY) != editCtrl->GetSafeHwnd())
            return FALSE;
        spinCtrl->GetWindowRect(rectSpin);
        pParent->ScreenToClient(rectSpin);
    }
    // Both windows move by the same distance: if the box's left edge goes from 100 to 130, the
    // spin control also goes 30 to the right and stays attached.
    const CSize sizeShift = rectBox.TopLeft() - editRect.TopLeft();
    editRect = rectBox;
    if (sizeShift == CSize(0, 0))
        return TRUE;
    // Moving both windows in one batch keeps them from being seen apart.
    HDWP hDefer = ::BeginDeferWindowPos(2);
    const UINT nFlags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    if (hDefer != NULL)
        hDefer = ::DeferWindowPos(hDefer, editCtrl->GetSafeHwnd(), NULL, rectEdit.left + sizeShift.cx,
                                  rectEdit.top + sizeShift.cy, 0, 0, nFlags);
    if (hDefer != NULL && spinCtrl != NULL)
        hDefer = ::DeferWindowPos(hDefer, spinCtrl->GetSafeHwnd(), NULL, rectSpin.left + sizeShift.cx,
                                  rectSpin.top + sizeShift.cy, 0, 0, nFlags);
    // DeferWindowPos returns NULL when it fails and the batch must then be abandoned, so the
    // windows are moved one by one. The targets are absolute positions, so setting them again does
    // no harm.
    if (hDefer == NULL || !::EndDeferWindowPos(hDefer)) {
        editCtrl->SetWindowPos(NULL, rectEdit.left + sizeShift.cx, rectEdit.top + sizeShift.cy, 0, 0, nFlags);
        if (spinCtrl != NULL)
            spinCtrl->SetWindowPos(NULL, rectSpin.left + sizeShift.cx, rectSpin.top + sizeShift.cy, 0, 0, nFlags);
    }
    return TRUE;
}

void CUIXRibbonEdit::OnAfterChangeRect(CDC* pDC)
{
    CUIXRibbonButton::OnAfterChangeRect(pDC);
    RepositionEditCtrl();
}

void CUIXRibbonEdit::OnShow(BOOL bShow)
{
    ShowChild(editCtrl, bShow);
    ShowChild(spinCtrl, bShow);
    // With an empty text the clear button has nothing to do and stays hidden even when the element
    // is shown.
    ShowChild(clearButton, bShow && !editText.IsEmpty());
}

void CUIXRibbonEdit::Redraw()
{
    CUIXRibbonButton::Redraw();
    // The child windows paint themselves, so redrawing the element alone would leave them with
    // their old look.
    for (CWnd* pWnd : {(CWnd*)editCtrl, (CWnd*)spinCtrl, (CWnd*)clearButton})
        if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL && pWnd->IsWindowVisible())
            pWnd->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CUIXRibbonEdit::OnEnable(BOOL bEnable)
{
    for (CWnd* pWnd : {(CWnd*)editCtrl, (CWnd*)spinCtrl, (CWnd*)clearButton})
        if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL)
            pWnd->EnableWindow(bEnable);
}

// ---- Copies -------------------------------------------------------------------------------------------------

void CUIXRibbonEdit::CopyFrom(const CUIXBaseRibbonElement& s)
{
    CUIXRibbonButton::CopyFrom(s);
    // A source of another class passes on only what the base class copies.
    const CUIXRibbonEdit* pSrc = DYNAMIC_DOWNCAST(CUIXRibbonEdit, (CObject*)&s);
    if (pSrc == NULL)
        return;
    editText = pSrc->editText;
    // The copy makes windows of its own at its first layout.
    DestroyCtrl();
    boxWidth = pSrc->boxWidth;
    stripBoxWidth = pSrc->stripBoxWidth;
    spin = pSrc->spin;
    dropDownButton = pSrc->dropDownButton;
    spinMin = pSrc->spinMin;
    spinMax = pSrc->spinMax;
    textAlign = pSrc->textAlign;
    labelWidth = pSrc->labelWidth;
    searchMode = pSrc->searchMode;
    promptText = pSrc->promptText;
    const_cast<CUIXToolBarImages&>(pSrc->promptImages).CopyTo(promptImages);
    unscaledWidth = pSrc->unscaledWidth;
    autoComplete = pSrc->autoComplete;
}

// ---- Accessibility, keys, mouse and focus -------------------------------------------------------------------

void CUIXRibbonEdit::FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData)
{
    CUIXRibbonButton::FillAccData(pOwner, pData);
    pData->value = editText;
    pData->role = ROLE_SYSTEM_TEXT;
    // While the menu area is highlighted the element is reported as a button with a cleared state;
    // the focus flag is added afterwards so that it is not lost.
    if (IsMenuAreaHighlighted()) {
        pData->role = ROLE_SYSTEM_PUSHBUTTON;
        pData->state = 0;
    }
    if (IsFocused())
        pData->state |= STATE_SYSTEM_FOCUSED;
}

BOOL CUIXRibbonEdit::OnKeyTip(BOOL bIsMenuKey)
{
    if (IsDisabled())
        return FALSE;
    // Without a rectangle there is no visible box to receive the focus, so the button's own
    // handling takes over.
    if (rect.IsRectEmpty())
        return CUIXRibbonButton::OnKeyTip(bIsMenuKey);
    if (CUIXRibbonBar* pRibbonBar = GetRibbonBar())
        pRibbonBar->HideKeyTips();
    if (bIsMenuKey) {
        OnEditHook();
        return TRUE;
    }
    if (editCtrl != NULL && editCtrl->GetSafeHwnd() != NULL) {
        editCtrl->SetFocus();
        // Selecting everything lets the first typed character replace the old text.
        if (!editText.IsEmpty())
            editCtrl->SetSel(0, -1);
    }
    return TRUE;
}

void CUIXRibbonEdit::OnRTLChanged(BOOL bIsRTL)
{
    CUIXRibbonButton::OnRTLChanged(bIsRTL);
    // Emptying menuRect makes the next RepositionEditCtrl see a changed place; otherwise it could
    // return early because the rectangle is the same.
    commandRect.SetRectEmpty();
    menuRect.SetRectEmpty();
    CWnd* pOwner = GetOwnerWnd();
    if (!rect.IsRectEmpty() && editCtrl != NULL && editCtrl->GetSafeHwnd() != NULL && editCtrl->IsWindowVisible() &&
        pOwner != NULL && pOwner->GetSafeHwnd() != NULL) {
        CClientDC dc(pOwner);
        OnAfterChangeRect(&dc);
    }
}

void CUIXRibbonEdit::OnLButtonDown(CPoint point)
{
    // Calls the root element class directly, passing over the press handling of CUIXRibbonButton.
    CUIXBaseRibbonElement::OnLButtonDown(point);
}

void CUIXRibbonEdit::OnHighlight(BOOL /*bHighlight*/)
{
    if (editCtrl != NULL && editCtrl->GetSafeHwnd() != NULL && editCtrl->IsWindowVisible())
        editCtrl->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CUIXRibbonEdit::OnSetFocus(BOOL bSet)
{
    if (editCtrl == NULL || editCtrl->GetSafeHwnd() == NULL || !editCtrl->IsWindowVisible())
        return;
    if (bSet) {
        editCtrl->SetFocus();
        editCtrl->SetSel(0, -1);
    } else {
        CWnd* pParent = editCtrl->GetParent();
        CUIXRibbonBar* pRibbonBar = DYNAMIC_DOWNCAST(CUIXRibbonBar, pParent);
        if (pRibbonBar != NULL) {
            // The box's focus-out ends the editing.
            pRibbonBar->SetFocus();
        } else {
            // In a popup the focus goes to the menu bar's parent, and the editing state is ended
            // here directly. The selection is collapsed so that the text does not stay marked.
            CUIXRibbonPanelMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenuBar, pParent);
            if (pMenuBar != NULL && pMenuBar->GetParent() != NULL)
                pMenuBar->GetParent()->SetFocus();
            editing = FALSE;
            editCtrl->SetSel(0, 0);
            Redraw();
        }
    }
    editCtrl->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

BOOL CUIXRibbonEdit::OnClickOutside(CPoint /*point*/)
{
    // Applies only while editing is set and the element does not count as focused; otherwise FALSE
    // tells the caller that nothing was done.
    if (!editing || IsFocused())
        return FALSE;
    OnSetFocus(FALSE);
    return TRUE;
}

// ---- Drawing ------------------------------------------------------------------------------------------------

void CUIXRibbonEdit::DrawLabelAndImage(CDC* pDC)
{
    if (quickAccessCopy || stripMode)
        return;
    CRect rectImage(0, 0, 0, 0);
    if (HasImage(imageSmall)) {
        const CSize sizeImage = GetImageSize(imageSmall);
        // The lower limit of 0 keeps an image taller than the element from starting above its top
        // edge.
        const int y = rect.top + std::max<int>(0, (rect.Height() - sizeImage.cy) / 2);
        rectImage = CRect(CPoint(rect.left + margin.cx, y), sizeImage);
        DrawImage(pDC, imageSmall, rectImage);
    }
    if (labelWidth < 1 || intermediateMode)
        return;
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    // The value -1 marks that no colour was changed, so the end of the method restores it only for
    // a disabled element.
    const COLORREF clrOld = disabled ? pDC->SetTextColor(pManager->GetToolbarDisabledTextColor()) : (COLORREF)-1;
    CRect rectText = rect;
    rectText.left = (rectImage.IsRectEmpty() ? rect.left : rectImage.right) + margin.cx;
    UINT uiFlags = kTextFlags;
    if (!searchResult && textAlign != alignLeft) {
        uiFlags |= AlignFlags(textAlign);
        // Centred and right-aligned labels need the box's part cut off, or they would be aligned
        // across the whole element and run under the box.
        const int nBox = unscaledWidth ? boxWidth + 2 * margin.cx : ScaleWidth(boxWidth + 2 * margin.cx);
        rectText.right -= nBox + commandRect.Width();
    }
    DoDrawText(pDC, text, rectText, uiFlags);
    if (clrOld != (COLORREF)-1)
        pDC->SetTextColor(clrOld);
}

void CUIXRibbonEdit::OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rectRow, BOOL /*bIsSelected*/,
                                  BOOL /*bHighlighted*/)
{
    // The list shows the command in its normal look whatever its present state, so the flag is
    // cleared for the drawing and restored at the end.
    const BOOL bDisabledSaved = disabled;
    disabled = FALSE;
    const CSize sizeImage = GetImageSize(imageSmall);
    if (sizeImage != CSize(0, 0)) {
        CRect rectImage(rectRow.left, rectRow.top, rectRow.left + nTextOffset, rectRow.bottom);
        rectImage.DeflateRect(1, 0);
        rectImage.top += std::max<int>(0, (rectImage.Height() - sizeImage.cy) / 2);
        rectImage.bottom = rectImage.top + sizeImage.cy;
        DrawImage(pDC, imageSmall, rectImage);
    }
    CRect rectBox = rectRow;
    // The mock box is twice as wide as the row is high: a row of 20 gives 40 by 20, then 38 by 18
    // after the deflation.
    rectBox.left = rectBox.right - 2 * rectRow.Height();
    rectBox.DeflateRect(1, 1);
    CRect rectText(rectRow.left + nTextOffset, rectRow.top, rectBox.left, rectRow.bottom);
    rectText.DeflateRect(3, 0);
    pDC->DrawText(strText, rectText, kTextFlags);

    // The visual manager is handed the element itself, so its rectangles are lent to the mock box
    // while it is drawn. They must all be restored before returning, or the real layout would be
    // lost.
    const CRect rectSaved = rect;
    const CRect rectMenuSaved = menuRect;
    const CRect rectEditSaved = editRect;
    rect = rectBox;
    menuRect = rectBox;
    menuRect.right -= kListDropButtonWidth;
    editRect = rectBox;
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    pManager->OnFillRibbonButton(pDC, this);
    pManager->OnDrawRibbonButtonBorder(pDC, this);
    if (dropDownButton) {
        CRect rectButton(menuRect.right, rectBox.top, rectBox.right, rectBox.bottom);
        rectButton.DeflateRect(1, 1);
        CUIXToolbarComboBoxButton comboButton;
        pManager->OnDrawComboDropButton(pDC, rectButton, FALSE, FALSE, FALSE, &comboButton);
    } else {
        // A text cursor: a bar at the top and the bottom joined by a stem.
        CRect rectCursor = rectBox;
        rectCursor.DeflateRect(3, 3);
        rectCursor.bottom--;
        const int xMiddle = rectCursor.CenterPoint().x;
        // LineTo leaves out its end point, so with a middle of 50 the bar runs from 47 to 53,
        // which is seven pixels.
        const int xLeft = xMiddle - kTextCursorWidth / 2;
        CPen* pOldPen = (CPen*)pDC->SelectStockObject(BLACK_PEN);
        pDC->MoveTo(xLeft, rectCursor.top);
        pDC->LineTo(xLeft + kTextCursorWidth, rectCursor.top);
        pDC->MoveTo(xMiddle, rectCursor.top);
        pDC->LineTo(xMiddle, rectCursor.bottom);
        pDC->MoveTo(xLeft, rectCursor.bottom);
        pDC->LineTo(xLeft + kTextCursorWidth, rectCursor.bottom);
        pDC->SelectObject(pOldPen);
    }
    rect = rectSaved;
    menuRect = rectMenuSaved;
    editRect = rectEditSaved;
    disabled = bDisabledSaved;
}

void CUIXRibbonEdit::OnDraw(CDC* pDC)
{
    if (rect.IsRectEmpty())
        return;
    DrawLabelAndImage(pDC);
    // The highlight and both rectangles are changed only for the visual manager's calls and put
    // back at the end.
    const BOOL bHighlightedSaved = highlighted;
    const CRect rectSaved = rect;
    const CRect rectMenuSaved = menuRect;
    if (focused)
        highlighted = TRUE;
    // Comes after the focus test so that a disabled element is never drawn highlighted, even when
    // focused.
    if (disabled)
        highlighted = FALSE;
    // Narrows the element to its box so that the fill and the border leave the label, already
    // drawn above, untouched.
    rect.left = rect.right - GetBoxWidth();
    menuRect.left = rect.left;

    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    pManager->OnFillRibbonButton(pDC, this);
    // With no box window, as before the first layout, the element draws the stored text itself.
    if (editCtrl == NULL || editCtrl->GetSafeHwnd() == NULL) {
        CRect rectText = rect;
        rectText.DeflateRect(margin.cx, margin.cy);
        DoDrawText(pDC, editText, rectText, kTextFlags | (searchResult ? 0 : AlignFlags(textAlign)));
    }
    // The prompt image uses the same square as the clear button; they do not collide because the
    // image needs an empty text and the button is shown only with some.
    if (searchMode && editText.IsEmpty() && promptImages.GetImageWell() != NULL)
        promptImages.DrawInRect(pDC, CRect(rect.right - rect.Height(), rect.top, rect.right, rect.bottom), 0, 1, 1,
                                CRect(0, 0, 0, 0), disabled ? 127 : 255);
    pManager->OnDrawRibbonButtonBorder(pDC, this);

    rect = rectSaved;
    menuRect = rectMenuSaved;
    highlighted = bHighlightedSaved;
}
