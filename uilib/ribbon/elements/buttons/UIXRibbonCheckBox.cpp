// The check box and radio button: measuring, drawing the glyph and the label, list entries and accessibility.
#include "UIXRibbonCheckBox.h"

#include "UIXDrawManager.h"
#include "UIXVisualManager.h"

#include <algorithm>

// Measures and draws a check box as a glyph with its label to the right, and derives the radio
// button from it. OnDraw and OnDrawOnList compute the layout and leave the glyph to the virtual
// OnDrawCheckBox and OnDrawCheckBoxOnList, so the radio button overrides just those and its
// accessibility role. GetCompactSize and OnDraw share the same margins and have to be changed
// together.
IMPLEMENT_DYNCREATE(CUIXRibbonCheckBox, CUIXRibbonButton)
IMPLEMENT_DYNCREATE(CUIXRibbonRadioButton, CUIXRibbonCheckBox)

namespace {

// The margins round the glyph and the label.
const CSize kMargin(2, 3);
// The gap between the glyph and the label.
const int kTextGap = 4;
// The dotted focus frame drawn on glass.
const COLORREF kGlassFocusColor = RGB(127, 127, 127);

} // namespace

CUIXRibbonCheckBox::CUIXRibbonCheckBox() = default;

CUIXRibbonCheckBox::CUIXRibbonCheckBox(UINT nID, LPCTSTR lpszText) : CUIXRibbonButton(nID, lpszText)
{
}

CUIXRibbonCheckBox::~CUIXRibbonCheckBox() = default;

void CUIXRibbonCheckBox::FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData)
{
    // The base fills the whole record first; role and default action are then overwritten, so the
    // order cannot be swapped.
    CUIXRibbonButton::FillAccData(pOwner, pData);
    pData->role = ROLE_SYSTEM_CHECKBUTTON;
    pData->defaultAction = IsChecked() ? _T("Uncheck") : _T("Check");
}

CSize CUIXRibbonCheckBox::GetCompactSize(CDC* /*pDC*/)
{
    SetMargin(kMargin);
    const CSize sizeGlyph = CUIXVisualManager::GetInstance()->GetCheckRadioDefaultSize();
    // The text size must have been calculated before. With a 13 x 13 glyph, a 50 x 13 label and no
    // padding this gives 75 x 19: OnDraw puts the glyph at 3 to 16 and the label at 20 to 70,
    // leaving 5 pixels at the right.
    return CSize(sizeGlyph.cx + textSizeOneLine.cx + 10 + kMargin.cx + padding.cx,
                 std::max(textSizeOneLine.cy, sizeGlyph.cy) + 2 * kMargin.cy + padding.cy);
}

void CUIXRibbonCheckBox::OnDraw(CDC* pDC)
{
    if (rect.IsRectEmpty())
        return;
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    const CSize sizeGlyph = pManager->GetCheckRadioDefaultSize();
    CRect rectInner = rect;
    rectInner.DeflateRect(kMargin);
    const int yMiddle = rectInner.CenterPoint().y;
    // In a rectangle 22 high the middle is 11, so a 13 x 13 glyph runs from 5 to 18.
    const CRect rectCheck(CPoint(rectInner.left + 1, yMiddle - sizeGlyph.cx / 2), sizeGlyph);
    OnDrawCheckBox(pDC, rectCheck);

    // The value -1 means that no colour was changed and there is nothing to restore at the end.
    COLORREF clrSaved = (COLORREF)-1;
    if (disabled) {
        const COLORREF clrText = quickAccessCopy ? pManager->GetRibbonButtonTextColor(TRUE)
                                                 : pManager->GetRibbonMenuButtonTextColor(TRUE);
        if (clrText != (COLORREF)-1)
            clrSaved = pDC->SetTextColor(clrText);
    }
    CRect rectText = rect;
    rectText.left = rectCheck.right + kTextGap;
    COLORREF clrGlass = (COLORREF)-1;
    // On glass the disabled colour is also handed to DoDrawText directly; in other cases it
    // receives -1.
    if (disabled && CUIXVisualManager::drawingOnGlass) {
        clrGlass = quickAccessCopy ? pManager->GetRibbonButtonTextColor(TRUE)
                                   : pManager->GetToolbarDisabledTextColor();
    }
    DoDrawText(pDC, text, rectText, DT_SINGLELINE | DT_VCENTER, clrGlass);
    if (clrSaved != (COLORREF)-1)
        pDC->SetTextColor(clrSaved);

    if (focused) {
        CRect rectFocus = rectText;
        // Shifting the frame left by 2 puts its edge halfway into the gap of 4 between glyph and
        // label.
        rectFocus.OffsetRect(-2, 0);
        rectFocus.DeflateRect(0, 2);
        if (CUIXVisualManager::drawingOnGlass) {
            CUIXDrawManager dm(*pDC);
            dm.DrawDottedFrame(rectFocus, kGlassFocusColor);
        } else {
            pDC->DrawFocusRect(rectFocus);
        }
    }
}

void CUIXRibbonCheckBox::OnDrawCheckBox(CDC* pDC, CRect rectCheck)
{
    // Indeterminate is tested first because it is non-zero too and would otherwise pass as
    // checked. A pressed glyph shows as checked before the click is complete.
    int nState = checked == indeterminate ? indeterminate : (checked || IsGlyphPressed()) ? checkedState : unchecked;
    CUIXVisualManager::GetInstance()->OnDrawCheckBoxEx(pDC, rectCheck, nState, IsGlyphHighlighted(),
                                                      IsGlyphPressed(), !disabled);
}

void CUIXRibbonCheckBox::OnDrawCheckBoxOnList(CDC* pDC, CRect rectCheck, BOOL bIsSelected, BOOL bHighlighted)
{
    CUIXVisualManager::GetInstance()->OnDrawRibbonMenuCheckBox(pDC, this, rectCheck, bIsSelected, bHighlighted);
}

void CUIXRibbonCheckBox::OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rectList,
                                      BOOL bIsSelected, BOOL bHighlighted)
{
    const BOOL bDisabledSaved = disabled;
    // The entry is drawn as enabled even if the command is disabled at the moment; the saved flag
    // is put back at the end.
    disabled = FALSE;
    // The glyph: a square as large as the area allows, centred in the text offset's column.
    CRect rectCheck(rectList.left, rectList.top, rectList.left + nTextOffset, rectList.bottom);
    // With a text offset of 24 and a row 18 high, the spare 6 is halved and the square runs from 3
    // to 21. A column narrower than the row is centred vertically instead.
    if (rectCheck.Width() > rectCheck.Height()) {
        rectCheck.left += (rectCheck.Width() - rectCheck.Height()) / 2;
        rectCheck.right = rectCheck.left + rectCheck.Height();
    } else {
        rectCheck.top += (rectCheck.Height() - rectCheck.Width()) / 2;
        rectCheck.bottom = rectCheck.top + rectCheck.Width();
    }
    OnDrawCheckBoxOnList(pDC, rectCheck, bIsSelected, bHighlighted);
    CRect rectText = rectList;
    rectText.left += nTextOffset;
    rectText.DeflateRect(3, 0);
    pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    disabled = bDisabledSaved;
}

CUIXRibbonRadioButton::CUIXRibbonRadioButton() = default;

CUIXRibbonRadioButton::CUIXRibbonRadioButton(UINT nID, LPCTSTR lpszText) : CUIXRibbonCheckBox(nID, lpszText)
{
}

CUIXRibbonRadioButton::~CUIXRibbonRadioButton() = default;

void CUIXRibbonRadioButton::FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData)
{
    // The check box's default action is kept, and only the role differs.
    CUIXRibbonCheckBox::FillAccData(pOwner, pData);
    pData->role = ROLE_SYSTEM_RADIOBUTTON;
}

void CUIXRibbonRadioButton::OnDrawCheckBox(CDC* pDC, CRect rectCheck)
{
    // A radio button passes on or off only, with no indeterminate state.
    CUIXVisualManager::GetInstance()->OnDrawRadioButton(pDC, rectCheck, checked || IsGlyphPressed(),
                                                       IsGlyphHighlighted(), IsGlyphPressed(), !disabled);
}

void CUIXRibbonRadioButton::OnDrawCheckBoxOnList(CDC* pDC, CRect rectCheck, BOOL bIsSelected, BOOL bHighlighted)
{
    CUIXVisualManager::GetInstance()->OnDrawRibbonMenuRadioButton(pDC, this, rectCheck, bIsSelected,
                                                                 bHighlighted);
}
