// A cell edited in place: the editor windows it opens for its value (an edit or masked edit, the drop-down list
// of its value list, a spin control), where they go, the button and the list, and what typing, clicking and
// double-clicking on the cell do while the grid has it open.
#include "UIXGridItem.h"

#include "UIXGridCtrl.h"
#include "UIXGridRow.h"
#include "UIXMaskEdit.h"
#include "UIXSpinButtonCtrl.h"

#include <algorithm>

namespace {

// The control id of every in-place editor window.
const UINT kEditorId = 1;
// A typed character started the edit.
const DWORD kReasonTyping = 0x20000;
// Selections the grid is asked for: a list entry was taken; Enter typed with the Enter switch off.
const DWORD kReasonListTaken = 0x80000;
const DWORD kReasonEnter = 0x10;

// The spin control's style: WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS.
const DWORD kSpinStyle = 0x500000A2;

// The pointer comes by reference so that the item's own member ends up NULL, which lets
// DestroyInPlaceEdit run twice without harm.
template <class T> void DestroyEditor(T*& pWnd)
{
    if (pWnd == NULL)
        return;
    // The window may already be gone, for instance destroyed along with its parent; the C++ object
    // still has to be deleted then.
    if (pWnd->GetSafeHwnd() != NULL)
        pWnd->DestroyWindow();
    delete pWnd;
    pWnd = NULL;
}

} // namespace

// Decides whether typed characters go into the edit and whether the I-beam shows. The match is on
// the exact variant type, so VT_BOOL, VT_DATE and VT_EMPTY give FALSE.
BOOL CUIXGridItem::IsTextLike() const
{
    switch (V_VT(&value)) {
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_BSTR:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_I8:
    case VT_UI8:
    case VT_INT:
    case VT_UINT:
        return TRUE;
    default:
        return FALSE;
    }
}

// Builds the editor in a fixed order: the edit first, since the list is placed from its rectangle
// and the spin control takes its window as buddy, then fonts and focus. FALSE means that no edit
// was opened. A list or spin control that can't be created does not stop the edit.
BOOL CUIXGridItem::OnEdit(LPPOINT /*lpPoint*/)
{
    SyncPlacement();
    if (!allowEdit)
        return FALSE;
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL)
        return FALSE;
    // A read-only cell opened by typing has nothing to type into unless it can step through a list.
    if (readOnly && (pGrid->beginEditReason & kReasonTyping) != 0 && (flags & GridItemFlag_List) == 0 &&
        valueList.IsEmpty())
        return FALSE;

    inPlaceEdit = NULL;
    // The grid hears of the edit before anything is measured or created, so changes its handler
    // makes to the flags, the mask or the value list still count below.
    NotifyBeginEdit();
    CRect rectEdit, rectSpin;
    AdjustInPlaceEditRect(rectEdit, rectSpin);
    BOOL bSetText = FALSE;
    inPlaceEdit = CreateInPlaceEdit(rectEdit, bSetText);
    // Called with NULL as well when no edit could be made, so the receiver has to allow for that.
    pGrid->OnInPlaceEditCreated(this, inPlaceEdit);
    if (inPlaceEdit == NULL)
        return FALSE;
    if (bSetText)
        inPlaceEdit->SetWindowText(FormatValue());

    if ((flags & GridItemFlag_List) != 0) {
        CRect rectCombo = cellRect;
        rectCombo.left = rectEdit.left - 4;
        CComboBox* pCombo = CreateComboBox(pGrid, rectCombo);
        inPlaceCombo = pCombo;
        if (pCombo != NULL) {
            SetComboFont();
            // Only the list is ever seen: its bottom edge sits one pixel below the cell's.
            CRect rectClosed;
            // The window rectangle of a closed drop-down list covers its closed part, not the list
            // height given at creation. With a closed height of 24 and a cell height of 18, dy is
            // -5: the top goes 5 above the cell's and the bottom ends at 19, one below 18.
            pCombo->GetWindowRect(rectClosed);
            pGrid->ScreenToClient(rectClosed);
            const int dy = -(rectClosed.Height() - cellRect.Height()) + 1;
            pCombo->SetWindowPos(NULL, rectClosed.left, rectClosed.top + dy, -1, -1,
                                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            // A boolean cell offers the grid's two texts after any entries already there. They
            // must stay at the tail, because DestroyInPlaceEdit takes them off from that end.
            if (V_VT(&value) == VT_BOOL) {
                valueList.AddTail(pGrid->trueText);
                valueList.AddTail(pGrid->falseText);
                boolTextsAdded = TRUE;
            }
            for (POSITION pos = valueList.GetHeadPosition(); pos != NULL;)
                pCombo->AddString(valueList.GetNext(pos));
        }
    }
    if ((flags & GridItemFlag_Spin) != 0)
        inPlaceSpin = CreateSpinControl(rectSpin);

    SetEditFont();
    inPlaceEdit->SetFocus();
    // Set last, so a failed start leaves the flag as it was. OnSetCursor reads it to leave the
    // cursor alone during an edit.
    inPlaceEditing = TRUE;
    return TRUE;
}

// Makes the edit window and hands it to the caller, or returns NULL with bSetText untouched. An
// empty value needs the grid's consent first, asked with row -1 when the item has no row.
CWnd* CUIXGridItem::CreateInPlaceEdit(CRect rectEdit, BOOL& bSetText)
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL)
        return NULL;
    if (V_VT(&value) == VT_EMPTY && !pGrid->CanBeginInplaceEdit(ownerRow != NULL ? ownerRow->GetRowId() : -1,
                                                                column, this))
        return NULL;

    CUIXEdit* pEdit = NULL;
    // Any one of the three strings selects the masked edit, but the mask is applied just when mask
    // and template are both given. Valid characters alone therefore restrict typing without
    // imposing a pattern.
    if (!editMask.IsEmpty() || !editTemplate.IsEmpty() || !validChars.IsEmpty()) {
        CUIXMaskEdit* pMaskEdit = new CUIXMaskEdit;
        if (!editMask.IsEmpty() && !editTemplate.IsEmpty())
            pMaskEdit->SetMask(editMask, editTemplate, _T(' '));
        if (!validChars.IsEmpty())
            pMaskEdit->SetValidChars(validChars);
        pMaskEdit->getInputOnly = FALSE;
        pMaskEdit->setInputOnly = FALSE;
        pEdit = pMaskEdit;
    } else {
        pEdit = CreateEdit();
    }

    DWORD dwStyle = WS_CHILD | WS_VISIBLE | ES_AUTOVSCROLL;
    if ((flags & GridItemFlag_MultiLine) != 0)
        dwStyle |= ES_MULTILINE;
    // A multi-line edit wraps its lines only if ES_AUTOHSCROLL is absent, so the style has to
    // follow the cell's own wrapping.
    if (!WrapsText())
        dwStyle |= ES_AUTOHSCROLL;
    // A disabled or read-only cell still gets a window, whose text can be selected and copied but
    // not typed over.
    if (!enabled || !allowEdit || readOnly)
        dwStyle |= ES_READONLY;
    const int nAlign = GetColumnAlign();
    if (nAlign == HDF_RIGHT)
        dwStyle |= ES_RIGHT;
    else if (nAlign == HDF_CENTER)
        dwStyle |= ES_CENTER;
    if (!pEdit->Create(dwStyle, rectEdit, pGrid, kEditorId)) {
        delete pEdit;
        return NULL;
    }
    if (readOnly)
        pEdit->SetReadOnly(TRUE);
    bSetText = TRUE;
    return pEdit;
}

CUIXEdit* CUIXGridItem::CreateEdit()
{
    return new CUIXEdit;
}

// Creates the list hidden, with no WS_VISIBLE. The height of a drop-down combo at creation
// includes its open list, hence listHeight in place of the cell's height. The width grows to the
// minimum: with listMinWidth 120, a rectangle from 50 to 110 is widened to end at 170.
CComboBox* CUIXGridItem::CreateComboBox(CWnd* pWndParent, CRect rect)
{
    rect.right = std::max<int>(rect.right, rect.left + listMinWidth);
    rect.bottom = rect.top + listHeight;
    CComboBox* pCombo = new CComboBox;
    if (!pCombo->Create(WS_CHILD | WS_VSCROLL | CBS_NOINTEGRALHEIGHT | CBS_DROPDOWNLIST, rect, pWndParent,
                        kEditorId)) {
        delete pCombo;
        return NULL;
    }
    return pCombo;
}

// Needs inPlaceEdit to exist already, since the style has no automatic buddy and the edit is named
// explicitly. As buddy, the edit receives the number at a click on the arrows, and the up and down
// keys work from it.
CUIXSpinButtonCtrl* CUIXGridItem::CreateSpinControl(CRect rectSpin)
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    CUIXSpinButtonCtrl* pSpin = new CUIXSpinButtonCtrl;
    if (pGrid == NULL || !pSpin->Create(kSpinStyle, rectSpin, pGrid, kEditorId)) {
        delete pSpin;
        return NULL;
    }
    pSpin->SendMessage(UDM_SETBUDDY, (WPARAM)inPlaceEdit->GetSafeHwnd());
    // A 0..0 range means none was given: the control keeps its own.
    if (spinMin != 0 || spinMax != 0)
        pSpin->SendMessage(UDM_SETRANGE32, spinMin, spinMax);
    return pSpin;
}

// Works inwards from the cell: clip to the list area, then leave room for the image, the text
// margins, the button and last the spin control. The order matters, as each part is cut from what
// the earlier ones left.
void CUIXGridItem::AdjustInPlaceEditRect(CRect& rectEdit, CRect& rectSpin)
{
    SyncPlacement();
    CUIXGridCtrl* pGrid = GetOwnerList();
    const CRect& rectRows = pGrid->GetListArea();
    rectEdit = cellRect;
    // A merged cell can reach above or below the visible rows, so it is clipped vertically too; a
    // single cell is clipped at the sides alone.
    if (mergedCells != NULL) {
        rectEdit = GetMergedRect();
        rectEdit.top = std::max(rectEdit.top, rectRows.top);
        rectEdit.bottom = std::min(rectEdit.bottom, rectRows.bottom);
    }
    rectEdit.left = std::max(rectEdit.left, rectRows.left);
    rectEdit.right = std::min(rectEdit.right, rectRows.right);
    rectEdit.DeflateRect(0, 2);

    if (image >= 0 && pGrid->itemImageList != NULL && pGrid->itemImageList->GetSafeHandle() != NULL) {
        int cx = 0, cy = 0;
        ::ImageList_GetIconSize(pGrid->itemImageList->GetSafeHandle(), &cx, &cy);
        rectEdit.left += cx;
    }
    // Text starts 3 pixels in, counting the margin the edit keeps itself: with editLeftMargin 1
    // the window moves by 2 and the edit adds the third.
    rectEdit.left += 3 - pGrid->editLeftMargin;

    // A single-line edit draws at its top, so vertical alignment is done by lowering that edge.
    // With editTopOffset 2, bottom alignment moves it by 4, top by 0 and anything else by 2.
    if ((flags & GridItemFlag_MultiLine) == 0) {
        const DWORD dwAlign = flags & GridItemFlag_AlignMask;
        if (dwAlign == GridItemFlag_AlignBottom)
            rectEdit.top += 2 * pGrid->editTopOffset;
        else if (dwAlign != GridItemFlag_AlignTop)
            rectEdit.top += pGrid->editTopOffset;
    }

    if (HasButton()) {
        // Refreshes buttonRect before it is used. With a cell ending at 200 and a button width of
        // 17, the button starts at 186 and the edit ends at 185.
        AdjustButtonRect();
        rectEdit.right = buttonRect.left - 1;
    } else {
        rectEdit.right += pGrid->editRightMargin - 3;
    }

    rectSpin.SetRectEmpty();
    if ((flags & GridItemFlag_Spin) != 0) {
        // Takes the spin control out of the edit's right end, so the two touch without
        // overlapping. Vertically it follows the cell: from 100 to 118 it becomes 102 to 117, one
        // pixel by the increment and one at either end by the deflation.
        rectSpin = cellRect;
        rectSpin.right = rectEdit.right;
        rectSpin.left = rectSpin.right - pGrid->GetButtonWidth();
        rectSpin.top++;
        rectSpin.DeflateRect(0, 1);
        rectEdit.right = rectSpin.left;
    }
}

void CUIXGridItem::SetEditFont()
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (inPlaceEdit != NULL && inPlaceEdit->GetSafeHwnd() != NULL && pGrid != NULL)
        inPlaceEdit->SendMessage(WM_SETFONT, pGrid->SendMessage(WM_GETFONT), TRUE);
}

void CUIXGridItem::SetComboFont()
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (inPlaceCombo != NULL && inPlaceCombo->GetSafeHwnd() != NULL && pGrid != NULL)
        inPlaceCombo->SendMessage(WM_SETFONT, pGrid->SendMessage(WM_GETFONT), TRUE);
}

// Closes the editor without reading its text. A caller that wants the typed value kept has to
// store it first, as TakeListEntry does through OnUpdateValue.
BOOL CUIXGridItem::OnEndEdit()
{
    inPlaceEditing = FALSE;
    DestroyInPlaceEdit();
    NotifyEndEdit();
    return TRUE;
}

void CUIXGridItem::DestroyInPlaceEdit()
{
    DestroyEditor(inPlaceCombo);
    DestroyEditor(inPlaceEdit);
    DestroyEditor(inPlaceSpin);
    // Only the two texts the editor appended go: entries the application put in the list stay.
    if (boolTextsAdded) {
        // Cleared at once, so a second call removes nothing more. A list holding one entry of the
        // application grows to three during the edit and is back to that one here.
        boolTextsAdded = FALSE;
        for (int i = 0; i < 2 && !valueList.IsEmpty(); i++)
            valueList.RemoveTail();
    }
}

void CUIXGridItem::NotifyBeginEdit()
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (pGrid != NULL)
        pGrid->OnBeginInplaceEdit(this);
}

void CUIXGridItem::NotifyEndEdit()
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (pGrid != NULL && pGrid->GetSafeHwnd() != NULL)
        pGrid->OnEndInplaceEdit(this);
}

BOOL CUIXGridItem::HasButton() const
{
    return (flags & (GridItemFlag_List | GridItemFlag_Button)) != 0;
}

void CUIXGridItem::AdjustButtonRect()
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL || !pGrid->IsEditable()) {
        buttonRect.SetRectEmpty();
        return;
    }
    SyncPlacement();
    buttonRect = cellRect;
    buttonRect.left = buttonRect.right - pGrid->GetButtonWidth() + 3;
    buttonRect.top++;
}

// Compares the formatted text before and after the click, so a change that leaves the shown text
// the same is not reported.
void CUIXGridItem::DoClickButton(CPoint point)
{
    const CString strBefore = FormatValue();
    CWaitCursor wait;
    OnClickButton(point);
    if (FormatValue() != strBefore)
        NotifyValueChanged();
}

void CUIXGridItem::OnClickButton(CPoint /*point*/)
{
    CComboBox* pCombo = (CComboBox*)inPlaceCombo;
    if (pCombo == NULL || pCombo->GetSafeHwnd() == NULL)
        return;
    buttonDown = TRUE;
    Redraw();
    CString strText;
    if (inPlaceEdit != NULL)
        inPlaceEdit->GetWindowText(strText);
    // Preselects the entry equal to the edit's text, ignoring case. Without a match the search
    // gives -1, which clears the list's selection.
    pCombo->SetCurSel(pCombo->FindStringExact(-1, strText));
    pCombo->SetFocus();
    pCombo->ShowDropDown(TRUE);
}

// Passes a click on the grid to the editor window under it, the spin control if the point lies
// there and the edit otherwise, so the click that opens a cell can also place the caret.
BOOL CUIXGridItem::OnClickValue(UINT uiMsg, CPoint point)
{
    if (inPlaceEdit == NULL || inPlaceEdit->GetSafeHwnd() == NULL)
        return FALSE;
    CWnd* pTarget = inPlaceEdit;
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (inPlaceSpin != NULL && inPlaceSpin->GetSafeHwnd() != NULL) {
        CRect rectSpin;
        inPlaceSpin->GetWindowRect(rectSpin);
        pGrid->ScreenToClient(rectSpin);
        if (rectSpin.PtInRect(point))
            pTarget = (CWnd*)inPlaceSpin;
    }
    // Mouse messages carry coordinates relative to the window that receives them, so the grid's
    // point is converted first.
    pGrid->MapWindowPoints(pTarget, &point, 1);
    pTarget->SendMessage(uiMsg, 0, MAKELPARAM(point.x, point.y));
    return TRUE;
}

// Callers must have checked that inPlaceEdit exists. The text goes into the edit before the value
// is updated.
void CUIXGridItem::TakeListEntry(const CString& strEntry)
{
    inPlaceEdit->SetWindowText(strEntry);
    OnUpdateValue();
}

// Steps to the entry after the current text and wraps at the end: with A, B, C, a text of C gives
// A. A text that isn't in the list returns FALSE.
BOOL CUIXGridItem::OnDblClick(CPoint /*point*/)
{
    if (inPlaceEdit == NULL || inPlaceEdit->GetSafeHwnd() == NULL)
        return FALSE;
    // With one entry or none there is nothing to step through, so a cell with the list flag opens
    // its list instead.
    if (valueList.GetCount() <= 1) {
        if ((flags & GridItemFlag_List) == 0)
            return FALSE;
        const CString strBefore = FormatValue();
        CWaitCursor wait;
        OnClickButton(CPoint(-1, -1));
        if (FormatValue() != strBefore)
            NotifyValueChanged();
        return TRUE;
    }
    CString strText;
    inPlaceEdit->GetWindowText(strText);
    POSITION pos = valueList.Find(strText);
    if (pos == NULL)
        return FALSE;
    valueList.GetNext(pos);
    TakeListEntry(pos != NULL ? valueList.GetAt(pos) : valueList.GetHead());
    return TRUE;
}

void CUIXGridItem::OnSelectCombo()
{
    CComboBox* pCombo = (CComboBox*)inPlaceCombo;
    if (pCombo == NULL || inPlaceEdit == NULL)
        return;
    const int nSel = pCombo->GetCurSel();
    if (nSel < 0)
        return;
    CString strEntry;
    pCombo->GetLBText(nSel, strEntry);
    TakeListEntry(strEntry);
}

// Undoes what OnClickButton did: the button comes up and the focus returns from the list to the
// edit.
void CUIXGridItem::OnCloseCombo()
{
    buttonDown = FALSE;
    Redraw();
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (inPlaceEdit == NULL || inPlaceEdit->GetSafeHwnd() == NULL || pGrid == NULL)
        return;
    inPlaceEdit->SetFocus();
    pGrid->SetEditSelection(pGrid->GetEditSelectionMode(this, kReasonListTaken));
}

BOOL CUIXGridItem::OnSetCursor() const
{
    if (inPlaceEditing)
        return FALSE;
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL || !pGrid->IsEditable() || !allowEdit)
        return FALSE;
    if (pGrid->GetCurrentItem() != this && !pGrid->editCursorOnAnyCell)
        return FALSE;
    if (!IsTextLike())
        return FALSE;
    ::SetCursor(::LoadCursor(NULL, IDC_IBEAM));
    return TRUE;
}

// TRUE means the open edit handled the character. In all other cases with a grid the edit is ended
// and FALSE returned, even after a list entry was taken.
BOOL CUIXGridItem::OnKeyChar(UINT nChar)
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL)
        return FALSE;
    if (IsTextLike() && enabled && allowEdit && !readOnly) {
        if (inPlaceEdit != NULL && inPlaceEdit->GetSafeHwnd() != NULL) {
            if (nChar == VK_RETURN && !pGrid->enterReplacesText) {
                pGrid->SetEditSelection(pGrid->GetEditSelectionMode(this, kReasonEnter));
                return TRUE;
            }
            // The typed character replaces the old text.
            inPlaceEdit->SetWindowText(_T(""));
            inPlaceEdit->SendMessage(WM_CHAR, nChar);
            return TRUE;
        }
    } else if (!allowEdit || readOnly) {
        if (nChar == _T(' ')) {
            OnDblClick(CPoint(-1, -1));
        } else if (!valueList.IsEmpty() && inPlaceEdit != NULL) {
            // Type-ahead on the first letter, case ignored, from the entry after the current one round.
            CString strText;
            inPlaceEdit->GetWindowText(strText);
            // CharUpper treats its argument as a single character when the high part is zero; the
            // cast to TCHAR first makes sure of that.
            const TCHAR chTyped = (TCHAR)(UINT_PTR)::CharUpper((LPTSTR)(UINT_PTR)(TCHAR)nChar);
            // A single entry is not treated as current, or the loop would stop before testing it.
            POSITION posCurrent = valueList.GetCount() > 1 ? valueList.Find(strText) : NULL;
            POSITION pos = posCurrent;
            if (pos != NULL)
                valueList.GetNext(pos);
            else
                pos = valueList.GetHeadPosition();
            for (INT_PTR n = 0; n < valueList.GetCount(); n++) {
                if (pos == NULL) {
                    // With no current entry the search began at the head, so reaching the end
                    // means the whole list was seen. Otherwise it wraps: in Ann, Bob, Al with Al
                    // current, typing a goes round to Ann.
                    if (posCurrent == NULL)
                        break;
                    pos = valueList.GetHeadPosition();
                }
                if (pos == posCurrent)
                    break;
                const CString& strEntry = valueList.GetNext(pos);
                if (!strEntry.IsEmpty() &&
                    (TCHAR)(UINT_PTR)::CharUpper((LPTSTR)(UINT_PTR)strEntry[0]) == chTyped) {
                    TakeListEntry(strEntry);
                    break;
                }
            }
        }
    }
    OnEndEdit();
    if (pGrid->GetSafeHwnd() != NULL && CWnd::GetCapture() == pGrid)
        ::ReleaseCapture();
    return FALSE;
}

BOOL CUIXGridItem::OnClickItem(CPoint /*point*/, UINT /*uiMsg*/)
{
    return FALSE;
}

BOOL CUIXGridItem::OnKillFocus(CWnd* /*pWndNew*/)
{
    return TRUE;
}

BOOL CUIXGridItem::OnEditKillFocus()
{
    return TRUE;
}

// Only a cell whose text is cut off has a tooltip; the others return an empty string.
CString CUIXGridItem::GetTooltipText()
{
    return textTruncated ? FormatValue() : CString();
}

CWnd* CUIXGridItem::GetInPlaceSpinWnd() const
{
    return (CWnd*)inPlaceSpin;
}
