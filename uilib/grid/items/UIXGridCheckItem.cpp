// The check box cell: drawing, printing, toggling by Space and click, its accessibility answers and archive.
#include "UIXGridCheckItem.h"

#include "UIXGlobalData.h"
#include "UIXGridCtrl.h"
#include "UIXGridRow.h"
#include "UIXMenuGlyphs.h"
#include "UIXVisualManager.h"

#include <algorithm>
#include <oleacc.h>

IMPLEMENT_SERIAL(CUIXGridCheckItem, CUIXGridItem, VERSIONABLE_SCHEMA | 1)

namespace {
const int kLabelGap = 4; // between the box and the label, before DPI scaling
const int kBoxInset = 2; // above and below the box
const int kCheckGlyph = 2;

// The box answers as child 1. Other ids, among them 0 for the cell itself, are left to the base
// class.
BOOL IsChildOne(const VARIANT& varChild)
{
    return varChild.vt == VT_I4 && varChild.lVal == 1;
}
} // namespace

// IMPLEMENT_SERIAL needs a constructor without arguments to create the object when reading an
// archive.
CUIXGridCheckItem::CUIXGridCheckItem() : CUIXGridCheckItem(false) {}

CUIXGridCheckItem::CUIXGridCheckItem(bool bChecked, DWORD dwData, LPCTSTR lpszLabel)
    : CUIXGridItem(_variant_t(bChecked), dwData), label(lpszLabel != NULL ? lpszLabel : _T(""))
{
    // There is no text to type here: the value changes through Toggle.
    allowEdit = FALSE;
    flags = GridItemFlag_AlignMiddle;
}

BOOL CUIXGridCheckItem::IsChecked() const
{
    _variant_t var;
    // The value may be of another type: a number 5 counts as checked, 0 as not. What cannot be
    // converted, such as VT_NULL, counts as unchecked. The result goes to a separate variant, so
    // the value itself is not altered.
    if (FAILED(::VariantChangeType(&var, const_cast<_variant_t*>(&value), 0, VT_BOOL)))
        return FALSE;
    return V_BOOL(&var) != VARIANT_FALSE;
}

CString CUIXGridCheckItem::FormatValue()
{
    // The box shows the state, so no text is given for it.
    return CString();
}

void CUIXGridCheckItem::OnDrawValue(CDC* pDC, CRect rect)
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    const COLORREF clrText = OnFillBackground(pDC, rect);
    const int nSize = pGrid != NULL ? pGrid->GetButtonWidth() : rect.Height();
    CRect rectAvail = rect;
    rectAvail.DeflateRect(0, kBoxInset);
    CRect rectBox = rectAvail;
    // Without a label the box is centred: in a cell from 0 to 100 a size of 16 gives 42 to 58.
    // With one it starts at the left edge.
    rectBox.left = label.IsEmpty() ? rect.CenterPoint().x - nSize / 2 : rect.left;
    rectBox.right = rectBox.left + nSize;
    // In a low row the box shrinks but stays square: a cell 16 high leaves 12 after the insets, so
    // a box of 16 becomes 12 around the same centre.
    if (rectAvail.Height() < nSize) {
        const CPoint ptCenter = rectBox.CenterPoint();
        const int nSide = rectAvail.Height();
        rectBox = CRect(ptCenter.x - nSide / 2, rectAvail.top, ptCenter.x - nSide / 2 + nSide, rectAvail.bottom);
    } else {
        const DWORD dwAlign = flags & GridItemFlag_AlignMask;
        if (dwAlign == GridItemFlag_AlignTop)
            rectBox.bottom = rectBox.top + nSize;
        else if (dwAlign == GridItemFlag_AlignBottom)
            rectBox.top = rectBox.bottom - nSize;
        else
            rectBox.top = rectAvail.top + (rectAvail.Height() - nSize) / 2, rectBox.bottom = rectBox.top + nSize;
    }
    CUIXVisualManager::GetInstance()->OnDrawCheckBox(pDC, rectBox, FALSE, IsChecked(), enabled);
    if (label.IsEmpty())
        return;

    // A colour of -1 means none was given, so the DC keeps its own and nothing is restored at the
    // end.
    const COLORREF clrOld = clrText != (COLORREF)-1 ? pDC->SetTextColor(clrText) : (COLORREF)-1;
    int nGap = kLabelGap;
    // Adding 0.5 rounds to the nearest pixel: at a scale of 1.4 the gap is 5.6 and becomes 6.
    if (g_uixGlobalData.dpiScale != 1.0)
        nGap = (int)(kLabelGap * g_uixGlobalData.dpiScale + 0.5);
    CRect rectLabel(rectBox.right + nGap, rectBox.top, rect.right, rectBox.bottom);
    const UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    // GetTooltipText relies on this result and shows the label only when it was cut off.
    if (pGrid != NULL)
        textTruncated = pGrid->DrawHeaderText(pDC, label, rectLabel, nFormat, NULL, TRUE);
    else
        pDC->DrawText(label, rectLabel, nFormat);
    if (clrOld != (COLORREF)-1)
        pDC->SetTextColor(clrOld);
}

// Only a tick, and only for a checked cell.
void CUIXGridCheckItem::OnPrintValue(CDC* pDC, CRect rect)
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL || !IsChecked())
        return;
    const int nMargin = CUIXGridCtrl::ScreenToPrinterX(pDC, 3);
    const int nHeight = pGrid->printRowHeight > 0 ? pGrid->printRowHeight : rect.Height();
    CRect rectBox(rect.left, rect.top, rect.left + nHeight, rect.bottom);
    rectBox.DeflateRect(nMargin, nMargin);
    // With the deflation before it, this leaves the right and bottom edges in place and moves the
    // other two by twice the margin: 0 to 100 with a margin of 10 becomes 20 to 100.
    rectBox.OffsetRect(nMargin, nMargin);
    // In a very small row the margins can turn the rectangle inside out, and this puts its edges
    // back in order.
    rectBox.NormalizeRect();
    CRect rectPart;
    // Outside the print area nothing is drawn. A partly visible box gets its tick centred in the
    // visible part.
    if (rectPart.IntersectRect(rectBox, pGrid->printArea))
        CUIXMenuGlyphs::DrawCentered(pDC, kCheckGlyph, rectPart);
}

void CUIXGridCheckItem::Toggle()
{
    // The negation yields a C++ bool, so the new variant is VT_BOOL whatever type the value had.
    // The notice follows the change, so its receivers find the new state.
    SetValue(_variant_t(!IsChecked()), TRUE);
    NotifyValueChanged();
}

BOOL CUIXGridCheckItem::OnKeyChar(UINT nChar)
{
    // FALSE tells the caller that the key was not used.
    if (nChar != _T(' ') || !enabled || readOnly)
        return FALSE;
    Toggle();
    return TRUE;
}

BOOL CUIXGridCheckItem::OnClickValue(UINT uiMsg, CPoint point)
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    const BOOL bPress = uiMsg == WM_LBUTTONDOWN || uiMsg == WM_RBUTTONDOWN;
    // Just the press toggles. Reacting to the release as well would switch the box straight back.
    if (!bPress || inPlaceEdit != NULL || pGrid == NULL || !pGrid->IsEditable() || readOnly)
        return CUIXGridItem::OnClickValue(uiMsg, point);
    // Brings the placement up to date before cellRect is read below.
    SyncPlacement();
    // With a label, only the box's width counts: from 100 with a width of 16, x = 115 toggles and
    // 116 goes to the base class. Without a label the whole cell toggles.
    if (!label.IsEmpty() && point.x >= cellRect.left + pGrid->GetButtonWidth())
        return CUIXGridItem::OnClickValue(uiMsg, point);
    Toggle();
    return TRUE;
}

CString CUIXGridCheckItem::GetTooltipText()
{
    return textTruncated ? label : CString();
}

CRect CUIXGridCheckItem::GetRect()
{
    CRect rect = CUIXGridItem::GetRect();
    CUIXGridCtrl* pGrid = GetOwnerList();
    // Leaves the box out for a labelled cell. OnClickValue therefore measures from cellRect and
    // not from this rectangle.
    if (!label.IsEmpty() && pGrid != NULL)
        rect.left += pGrid->GetButtonWidth();
    return rect;
}

HRESULT CUIXGridCheckItem::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (IsChildOne(varChild) && !label.IsEmpty() && pszName != NULL) {
        *pszName = label.AllocSysString();
        return S_OK;
    }
    return CUIXGridItem::get_accName(varChild, pszName);
}

HRESULT CUIXGridCheckItem::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (IsChildOne(varChild) && pvarRole != NULL) {
        ::VariantInit(pvarRole);
        pvarRole->vt = VT_I4;
        pvarRole->lVal = ROLE_SYSTEM_CHECKBUTTON;
        return S_OK;
    }
    return CUIXGridItem::get_accRole(varChild, pvarRole);
}

HRESULT CUIXGridCheckItem::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    const HRESULT hr = CUIXGridItem::get_accState(varChild, pvarState);
    // The base class fills in the state first and the checked bit is added to it. The type is
    // tested because lVal is valid only for VT_I4.
    if (SUCCEEDED(hr) && IsChildOne(varChild) && pvarState != NULL && pvarState->vt == VT_I4 && IsChecked())
        pvarState->lVal |= STATE_SYSTEM_CHECKED;
    return hr;
}

void CUIXGridCheckItem::WriteValue(CArchive& ar)
{
    // ReadValue takes the parts in this same order, the base value and then the label, so both
    // must change together.
    CUIXGridItem::WriteValue(ar);
    ar << label;
}

BOOL CUIXGridCheckItem::ReadValue(CArchive& ar, BOOL bSkip)
{
    CUIXGridItem::ReadValue(ar, bSkip);
    CString strLabel;
    ar >> strLabel;
    // When skipping, the label has still been read, or the archive would stand in the wrong place
    // for the next item.
    if (!bSkip)
        label = strLabel;
    return TRUE;
}
