// The colour cell: its text, the typed hex text, the editor, the swatch and the archive.
#include "UIXGridColorItem.h"

#include "UIXGridCtrl.h"
#include "UIXGridRow.h"
#include "UIXMaskEdit.h"

#include <algorithm>

#include <cstdio>

// Keeps one colour in two places, colorValue and the base's variant, and SetColor changes both
// together and refreshes an open editor. Typed text passes from the mask editor through
// ParseColorText to SetColor, and a popup's choice reaches SetColor by way of the grid. The value
// -1 means automatic: it has no text of its own, except while AutomaticTextScope is active around
// a draw or print, and its swatch borrows automaticColor.
IMPLEMENT_SERIAL(CUIXGridColorItem, CUIXGridItem, VERSIONABLE_SCHEMA | 1)

namespace {
const UINT kColorEditorId = 1;
const int kSwatchGap = 3; // between the swatch and the editor
} // namespace

CUIXGridColorItem::CUIXGridColorItem() : CUIXGridColorItem((COLORREF)-1) {}

// The cast to long keeps -1 as -1 in the variant, so both copies of the colour agree on automatic.
CUIXGridColorItem::CUIXGridColorItem(COLORREF color, DWORD dwData)
    : CUIXGridItem(_variant_t((long)color), dwData), colorValue(color), automaticColor(0),
      standardDialog(FALSE), popup(NULL), columns(5), drawingAutomatic(FALSE)
{
    flags = GridItemFlag_List | GridItemFlag_AlignMiddle;
}

void CUIXGridColorItem::EnableAutomaticButton(LPCTSTR lpszLabel, COLORREF colorAutomatic, BOOL bEnable)
{
    // Disabling, or passing no label, empties the text but still stores the colour, which the
    // swatch uses for an automatic value.
    automaticText = bEnable && lpszLabel != NULL ? lpszLabel : _T("");
    automaticColor = colorAutomatic;
}

void CUIXGridColorItem::EnableOtherButton(LPCTSTR lpszLabel, BOOL bAltColorDlg, BOOL bEnable)
{
    otherText = bEnable && lpszLabel != NULL ? lpszLabel : _T("");
    // The field holds the opposite of the argument: the default TRUE for the alternative dialog
    // leaves standardDialog FALSE.
    standardDialog = !bAltColorDlg;
}

void CUIXGridColorItem::SetColor(COLORREF color)
{
    colorValue = color;
    value = _variant_t((long)color);
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (pGrid != NULL && pGrid->GetSafeHwnd() != NULL) {
        CRect rect = cellRect;
        rect.DeflateRect(0, 1);
        pGrid->InvalidateRect(rect);
        pGrid->UpdateWindow();
    }
    textStale = TRUE;
    if (inPlaceEditing && inPlaceEdit != NULL && inPlaceEdit->GetSafeHwnd() != NULL)
        inPlaceEdit->SetWindowText(FormatValue());
}

CString CUIXGridColorItem::FormatValue()
{
    if (colorValue == (COLORREF)-1)
        return drawingAutomatic ? automaticText : CString();
    CString strText;
    // A COLORREF holds red in its lowest byte, so printing it as one number would reverse the
    // order; RGB(255, 128, 0) gives "ff8000".
    strText.Format(_T("%02x%02x%02x"), GetRValue(colorValue), GetGValue(colorValue), GetBValue(colorValue));
    return strText;
}

COLORREF CUIXGridColorItem::ParseColorText(const CString& strText)
{
    unsigned int r = 0, g = 0, b = 0;
    // Each field takes at most two hex digits: "ff8000" reads 255, 128 and 0, while "ff80" reads
    // two numbers and an empty text none, so both become automatic.
    if (_stscanf(strText, _T("%2x%2x%2x"), &r, &g, &b) < 3)
        return (COLORREF)-1;
    return RGB((BYTE)r, (BYTE)g, (BYTE)b);
}

BOOL CUIXGridColorItem::OnUpdateValue()
{
    if (inPlaceEdit == NULL || inPlaceEdit->GetSafeHwnd() == NULL)
        return TRUE;
    CString strText;
    inPlaceEdit->GetWindowText(strText);
    const COLORREF color = ParseColorText(strText);
    if (CanUpdateValue()) {
        const COLORREF colorOld = colorValue;
        SetColor(color);
        // The old colour was saved before SetColor so that retyping the same colour sends no
        // notification.
        if (colorOld != color)
            NotifyValueChanged();
    }
    return TRUE;
}

// The editor opens without the grid's permission check or begin notification: a colour is always typed.
BOOL CUIXGridColorItem::OnEdit(LPPOINT /*lpPoint*/)
{
    SyncPlacement();
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL)
        return FALSE;
    CUIXMaskEdit* pEdit = new CUIXMaskEdit;
    pEdit->SetMask(_T("AAAAAA"), _T("______"), _T(' '));
    pEdit->SetValidChars(_T("01234567890ABCDEFabcdef"));
    pEdit->SetPrompt(automaticText);
    CRect rectEdit, rectSpin;
    AdjustInPlaceEditRect(rectEdit, rectSpin);
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | (enabled ? 0 : ES_READONLY);
    if (!pEdit->Create(dwStyle, rectEdit, pGrid, kColorEditorId)) {
        delete pEdit;
        return FALSE;
    }
    // The pointer is stored only once the window exists; a failed Create deletes the control and
    // leaves the item without a new editor.
    inPlaceEdit = pEdit;
    pEdit->SetWindowText(FormatValue());
    SetEditFont();
    pEdit->SetFocus();
    inPlaceEditing = TRUE;
    return TRUE;
}

void CUIXGridColorItem::AdjustInPlaceEditRect(CRect& rectEdit, CRect& rectSpin)
{
    SyncPlacement();
    rectSpin.SetRectEmpty();
    CUIXGridCtrl* pGrid = GetOwnerList();
    rectEdit = cellRect;
    if (pGrid != NULL)
        rectEdit.right = std::min<int>(rectEdit.right, pGrid->GetListArea().right);
    rectEdit.DeflateRect(0, 2);
    // The editor starts past the square swatch: a cell at 100 with height 20 and a left margin of
    // 2 puts the edge at 100 + 20 + 3 - 2 = 121.
    rectEdit.left += cellRect.Height() + kSwatchGap - (pGrid != NULL ? pGrid->editLeftMargin : 0);
    if (pGrid != NULL)
        rectEdit.top += pGrid->editTopOffset;
    AdjustButtonRect();
    if (!buttonRect.IsRectEmpty())
        rectEdit.right = buttonRect.left - 1;
}

CRect CUIXGridColorItem::GetRect()
{
    CRect rect = CUIXGridItem::GetRect();
    rect.left += rect.Height();
    return rect;
}

// The popup opens under the cell; it tells the grid the chosen colour and its closing, which lets the button up.
void CUIXGridColorItem::OnClickButton(CPoint /*point*/)
{
    buttonDown = TRUE;
    Redraw();
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (pGrid != NULL && pGrid->GetSafeHwnd() != NULL && popupFactory != NULL) {
        CPoint ptScreen(cellRect.left + 1, buttonRect.bottom + 1);
        pGrid->ClientToScreen(&ptScreen);
        popup = popupFactory(this, pGrid, ptScreen);
    }
    if (popup == NULL) {
        buttonDown = FALSE;
        Redraw();
    }
}

// While an automatic colour is drawn or printed its cell shows the automatic text.
class CUIXGridColorItem::AutomaticTextScope
{
public:
    explicit AutomaticTextScope(CUIXGridColorItem& item) : m_item(item), m_bAutomatic(item.colorValue == (COLORREF)-1)
    {
        Set(TRUE);
    }
    ~AutomaticTextScope() { Set(FALSE); }

private:
    void Set(BOOL bDrawing)
    {
        if (!m_bAutomatic)
            return;
        // The text depends on this flag, so each switch also marks the text stale; otherwise the
        // automatic text would linger after drawing, or fail to appear.
        m_item.drawingAutomatic = bDrawing;
        m_item.textStale = TRUE;
    }
    CUIXGridColorItem& m_item;
    const BOOL m_bAutomatic;
};

void CUIXGridColorItem::OnDrawValue(CDC* pDC, CRect rect)
{
    // The scope lives to the end of the method, so the base drawing below formats the cell with
    // the automatic text.
    AutomaticTextScope automatic(*this);
    CRect rectText = rect;
    rectText.left += rect.Height();
    CUIXGridItem::OnDrawValue(pDC, rectText);

    CRect rectSwatch(rect.left, rect.top, rect.left + rect.Height(), rect.bottom);
    rectSwatch.DeflateRect(1, 1);
    // After the extra pixel at the top and left, a square of 20 at (100, 40) is filled from (102,
    // 42) to (119, 59).
    rectSwatch.top++;
    rectSwatch.left++;
    pDC->FillSolidRect(rectSwatch, SwatchColor());
    pDC->Draw3dRect(rectSwatch, 0, 0);
}

void CUIXGridColorItem::OnPrintValue(CDC* pDC, CRect rect)
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL)
        return;
    AutomaticTextScope automatic(*this);
    CRect rectText = rect;
    rectText.left += rect.Height();
    CUIXGridItem::OnPrintValue(pDC, rectText);

    const int nMargin = CUIXGridCtrl::ScreenToPrinterX(pDC, 3);
    CRect rectSwatch(rect.left, rect.top, rect.left + rect.Height(), rect.bottom);
    rectSwatch.DeflateRect(nMargin, nMargin);
    rectSwatch.OffsetRect(nMargin, nMargin);
    rectSwatch.NormalizeRect();
    CRect rectPart;
    // The outline follows the part inside the print area, so a swatch cut by the area's edge gets
    // a closed frame around what remains.
    if (rectPart.IntersectRect(rectSwatch, pGrid->printArea)) {
        pDC->FillSolidRect(rectPart, SwatchColor());
        CPen* pOldPen = pDC->SelectObject(&pGrid->vertLinePen);
        pDC->MoveTo(rectPart.left, rectPart.top);
        pDC->LineTo(rectPart.right, rectPart.top);
        pDC->LineTo(rectPart.right, rectPart.bottom);
        pDC->LineTo(rectPart.left, rectPart.bottom);
        pDC->LineTo(rectPart.left, rectPart.top);
        pDC->SelectObject(pOldPen);
    }
}

void CUIXGridColorItem::WriteValue(CArchive& ar)
{
    CUIXGridItem::WriteValue(ar);
    // ReadValue takes these fields back in this same order and with the same types; -1 survives
    // the DWORD cast as 0xFFFFFFFF.
    ar << (DWORD)colorValue << (DWORD)automaticColor << automaticText << (LONG)standardDialog << otherText
       << (LONG)columns;
}

BOOL CUIXGridColorItem::ReadValue(CArchive& ar, BOOL bSkip)
{
    CUIXGridItem::ReadValue(ar, bSkip);
    DWORD dwColor = 0, dwAutomatic = 0;
    LONG lStandard = 0, lColumns = 0;
    CString strAutomatic, strOther;
    ar >> dwColor >> dwAutomatic >> strAutomatic >> lStandard >> strOther >> lColumns;
    // The fields are read even when skipping, which moves the archive past this item's data.
    if (bSkip)
        return TRUE;
    colorValue = dwColor;
    automaticColor = dwAutomatic;
    automaticText = strAutomatic;
    standardDialog = lStandard;
    otherText = strOther;
    columns = lColumns;
    return TRUE;
}
