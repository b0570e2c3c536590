// A colour bar cell: its kinds, drawing and tooltip.
#include "UIXToolBarColorButton.h"

#include "UIXColorBar.h"
#include "UIXGlobalData.h"
#include "UIXVisualManager.h"

// Draws one cell of a colour bar: a plain colour, the automatic or other button, or a text label.
// The constructors fix the kind through flags, and OnDraw branches on them, leaving text to
// DrawTextCell and painting plain colours itself. Joining a colour bar sets ParentBar, whose
// palette OnDraw selects for the whole drawing and puts back at the end.
IMPLEMENT_SERIAL(CUIXToolBarColorButton, CUIXToolbarButton, 1)

namespace {

// Highlight over shadow, then shadow over highlight one pixel down and right.
void DrawEtchedFrame(CDC* pDC, const CRect& rect)
{
    CRect rectLight = rect;
    rectLight.OffsetRect(1, 1);
    // The light frame goes first, so the shadow frame wins where the two cross.
    pDC->Draw3dRect(rectLight, g_uixGlobalData.colorButtonHighlight, g_uixGlobalData.colorButtonHighlight);
    pDC->Draw3dRect(rect, g_uixGlobalData.colorButtonShadow, g_uixGlobalData.colorButtonShadow);
}

} // namespace

CUIXToolBarColorButton::CUIXToolBarColorButton(COLORREF color, BOOL bAutomatic, BOOL bOther, LPCTSTR lpszText,
                                               BOOL bHighlighted, BOOL bDocument, BOOL bLastColor)
    : Color(color), IsHighlighted(bHighlighted), IsAutomatic(bAutomatic), IsOther(bOther), IsLabel(FALSE),
      IsDocument(bDocument), IsLastColor(bLastColor), ParentBar(NULL)
{
    Text = lpszText != NULL ? lpszText : _T("");
    Locked = TRUE;
}

CUIXToolBarColorButton::CUIXToolBarColorButton(LPCTSTR lpszLabel, BOOL bDocument)
    : CUIXToolBarColorButton((COLORREF)-1, FALSE, FALSE, lpszLabel, FALSE, bDocument)
{
    // A delegating constructor can have no other initializers, so the flag is set after the shared
    // constructor has cleared it.
    IsLabel = TRUE;
}

void CUIXToolBarColorButton::OnChangeParentWnd(CWnd* pWndParent)
{
    CUIXToolbarButton::OnChangeParentWnd(pWndParent);
    // Under a parent that is not a colour bar this becomes NULL, and OnDraw then works without a
    // palette.
    ParentBar = DYNAMIC_DOWNCAST(CUIXColorBar, pWndParent);
}

CString CUIXToolBarColorButton::GetTipText() const
{
    CString strText = Text;
    // A colour found in ColorNames replaces the text with its name. Otherwise the parts are shown
    // in hex: RGB(255, 128, 0) gives Hex={FF,80,00}.
    if (IsColorCell() && !ColorNames.Lookup(Color, strText))
        strText.Format(_T("Hex={%02X,%02X,%02X}"), GetRValue(Color), GetGValue(Color), GetBValue(Color));
    return strText;
}

BOOL CUIXToolBarColorButton::OnToolHitTest(const CWnd* /*pWnd*/, TOOLINFO* pTI)
{
    if ((Style & TBBS_DISABLED) || !CUIXToolBar::ShowTooltips || pTI == NULL)
        return FALSE;
    // GetTipText returns a temporary string, so the tooltip needs a copy that outlives this call.
    pTI->lpszText = _tcsdup(GetTipText());
    return TRUE;
}

void CUIXToolBarColorButton::DrawTextCell(CDC* pDC, const CRect& rect, const CRect& rectBox, BOOL bHorz,
                                          BOOL bDisabled)
{
    CRect rectText = rect;
    if (IsAutomatic && Color != (COLORREF)-1) {
        CRect rectSwatch = rectBox;
        rectSwatch.DeflateRect(1, 1);
        // The swatch is a square as wide as it is high. A box from (2, 2) to (98, 18) shrinks to
        // (3, 3)-(97, 17), its height of 14 puts the right edge at 17, and the text is centred in
        // what remains.
        rectSwatch.right = rectSwatch.left + rectSwatch.Height();
        if (bDisabled) {
            DrawEtchedFrame(pDC, rectSwatch);
        } else {
            pDC->FillSolidRect(rectSwatch, CUIXColorBar::PaletteRelative(Color));
            pDC->Draw3dRect(rectSwatch, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarShadow);
        }
        rectText.left = rectSwatch.right;
    }
    const int nState = IsHighlighted && !IsLabel ? 1 : 0;
    // Labels keep the normal text colour even when disabled, and stay left-aligned, since
    // DT_CENTER is added for the other kinds.
    const COLORREF clrText = bDisabled && !IsLabel
                                 ? g_uixGlobalData.colorGrayText
                                 : CUIXVisualManager::GetInstance()->GetToolbarButtonTextColor(this, nState);
    UINT uiFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
    if (!IsLabel)
        uiFormat |= DT_CENTER;
    // A horizontal bar draws with the font already in the device context; NULL then also tells the
    // end of the method that there is nothing to restore.
    CFont* pOldFont = bHorz ? NULL : pDC->SelectObject(&g_uixGlobalData.fontRegular);
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(Text, rectText, uiFormat);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(clrOld);
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
}

void CUIXToolBarColorButton::OnDraw(CDC* pDC, const CRect& rectButton, CUIXToolBarImages* /*pImages*/, BOOL bHorz,
                                    BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder,
                                    BOOL /*bGrayDisabledButtons*/)
{
    CPalette* pOldPalette = ParentBar != NULL ? ParentBar->SelectBarPalette(pDC) : NULL;
    const UINT nSavedStyle = Style;
    // The highlighted cell counts as checked for this drawing alone. Style is restored at the end,
    // so the flag does not stay on the button.
    if (IsHighlighted)
        Style |= TBBS_CHECKED;
    CRect rect = rectButton;
    if (IsOther)
        rect.DeflateRect(0, 1);
    FillInterior(pDC, rect, bHighlight && !IsLabel);

    const BOOL bDisabled = (Style & TBBS_DISABLED) != 0;
    if (!bDisabled && !IsLabel && HasButtonBorder() && bDrawBorder && !bCustomizeMode) {
        // Checked or pressed wins over the mouse highlight, so a cell gets one border at most.
        if (Style & (TBBS_CHECKED | TBBS_PRESSED))
            CUIXVisualManager::GetInstance()->OnDrawButtonBorder(pDC, this, rect, 1);
        else if (bHighlight && !(Style & (TBBS_CHECKED | TBBS_INDETERMINATE)))
            CUIXVisualManager::GetInstance()->OnDrawButtonBorder(pDC, this, rect, 2);
    }

    CRect rectBox = rect;
    rectBox.DeflateRect(2 * ::GetSystemMetrics(SM_CXBORDER), 2 * ::GetSystemMetrics(SM_CYBORDER));
    if (IsAutomatic || IsOther || IsLabel) {
        DrawTextCell(pDC, rect, rectBox, bHorz, bDisabled);
    } else if (!bDisabled) {
        CRect rectColor = rectBox;
        // The fill stops one pixel short on the right and bottom, and the frame around rectBox is
        // drawn over its edge afterwards.
        rectColor.right--;
        rectColor.bottom--;
        CBrush brush(CUIXColorBar::PaletteRelative(Color));
        CBrush* pOldBrush = pDC->SelectObject(&brush);
        CPen* pOldPen = pDC->SelectObject(&g_uixGlobalData.penBarShadow);
        pDC->Rectangle(rectColor);
        pDC->SelectObject(pOldPen);
        pDC->SelectObject(pOldBrush);
    }
    // The automatic button is framed like a colour cell, around its swatch and text together. A
    // disabled colour cell shows this etched frame and no colour.
    if (!IsOther && !IsLabel) {
        if (bDisabled)
            DrawEtchedFrame(pDC, rectBox);
        else
            pDC->Draw3dRect(rectBox, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarShadow);
    }
    Style = nSavedStyle;
    if (pOldPalette != NULL)
        pDC->SelectPalette(pOldPalette, FALSE);
}
