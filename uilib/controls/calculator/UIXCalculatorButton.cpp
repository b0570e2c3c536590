// The calculator key: its key codes, glyph index and drawing.
#include "UIXCalculatorButton.h"

#include "UIXCalculator.h"
#include "UIXGlobalData.h"
#include "UIXToolBar.h"
#include "UIXVisualManager.h"

IMPLEMENT_SERIAL(CCalculatorButton, CUIXToolbarButton, 1)

namespace {

// Glyph strip positions: the digits first, then the standard keys by id, then the function keys.
int GlyphIndexOf(int nDigit, int nCommand)
{
    // With the ids listed in the header, digits take positions 0..9, standard ids 1..16 take
    // 10..25 and function ids 50..59 take 26..35, so the strip has no gaps.
    if (nDigit >= 0)
        return nDigit;
    if (nCommand >= CUIXCalculator::cmdClearEntry && nCommand <= CUIXCalculator::cmdBackspace)
        return nCommand + 9;
    if (nCommand >= CUIXCalculator::cmdSin && nCommand <= CUIXCalculator::cmdPi)
        return nCommand - 24;
    // Custom ids land here, so a custom key shows its caption unless imageIndex is set after
    // construction.
    return -1;
}

// The visual manager's key states.
enum KeyState { keyNormal = 0, keyPressed = 1, keyHighlighted = 2 };

} // namespace

CCalculatorButton::CCalculatorButton()
{
    SetKeyDefaults();
}

CCalculatorButton::CCalculatorButton(int nDigit)
{
    SetKeyDefaults();
    digit = nDigit;
    Text.Format(_T("%d"), nDigit);
    // The key is a character, 7 giving '7', and virtualKey stays FALSE, so digits answer WM_CHAR
    // and not WM_KEYDOWN.
    firstKey = _T('0') + nDigit;
    imageIndex = GlyphIndexOf(digit, commandId);
}

CCalculatorButton::CCalculatorButton(LPCTSTR lpszCaption, UINT uiCommandId, UINT uiFirstKey, UINT uiSecondKey,
                                     BOOL bVirtualKey, BOOL bCtrl, BOOL bCustom)
{
    SetKeyDefaults();
    Text = lpszCaption;
    if (Text.IsEmpty())
        Text = CUIXCalculator::GetCaption(uiCommandId);
    commandId = (int)uiCommandId;
    firstKey = uiFirstKey;
    secondKey = uiSecondKey;
    virtualKey = bVirtualKey;
    ctrlKey = bCtrl;
    customKey = bCustom;
    imageIndex = GlyphIndexOf(digit, commandId);
}

// Must run first in each constructor, because it overwrites every key field. The digit starts at
// -1 since 0 is a real digit.
void CCalculatorButton::SetKeyDefaults()
{
    // Keys show their captions, not toolbar images.
    ShowText = TRUE;
    ShowImage = FALSE;
    digit = -1;
    commandId = 0;
    firstKey = secondKey = 0;
    owner = NULL;
    virtualKey = ctrlKey = customKey = FALSE;
    imageIndex = -1;
}

BOOL CCalculatorButton::MatchesKey(UINT uiKey, BOOL bKeyDown) const
{
    // The kind must match because codes overlap: VK_DELETE and '.' are both 0x2E. Code 0 is
    // refused, or it would match the unused secondKey of a one-key button.
    if (virtualKey != bKeyDown || (firstKey != uiKey && secondKey != uiKey) || uiKey == 0)
        return FALSE;
    // A key without ctrlKey matches whether Ctrl is down or not.
    return !ctrlKey || (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
}

void CCalculatorButton::OnChangeParentWnd(CWnd* pWndParent)
{
    CUIXToolbarButton::OnChangeParentWnd(pWndParent);
    // The cast gives NULL under any other kind of parent, and OnDraw then paints nothing.
    owner = DYNAMIC_DOWNCAST(CUIXCalculator, pWndParent);
}

void CCalculatorButton::OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages*, BOOL, BOOL bCustomizeMode,
                               BOOL bHighlight, BOOL, BOOL)
{
    if (owner == NULL)
        return;
    int nState = keyNormal;
    if (!bCustomizeMode) {
        // Pressed or checked wins over highlighted; in customize mode the key stays normal.
        if (Style & (TBBS_CHECKED | TBBS_PRESSED))
            nState = keyPressed;
        else if (bHighlight)
            nState = keyHighlighted;
    }
    // The visual manager paints the key's face first; FALSE from it means no glyph or caption
    // follows.
    if (!owner->DrawKey(pDC, rect, this, nState, commandId))
        return;

    BOOL bGlyphs = imageIndex >= 0 && owner->glyphImages.GetCount() > 0 && g_uixGlobalData.bitsPerPixel > 8 &&
                   !CUIXVisualManager::IsHighContrastMode();
    if (bGlyphs) {
        // The three lists are recoloured copies of one strip, so imageIndex fits each of them. The
        // decimal point takes the digits' colour although it is a command key.
        CUIXToolBarImages& images = customKey ? owner->customImages
                                    : (digit >= 0 || commandId == CUIXCalculator::cmdPoint) ? owner->digitImages
                                                                                            : owner->operatorImages;
        CRect rectGlyph = rect;
        // An odd height loses its bottom row, 31 becoming 30, so the glyph rectangle is always of
        // even height.
        if (rectGlyph.Height() % 2 != 0)
            rectGlyph.bottom--;
        images.DrawInRect(pDC, rectGlyph, imageIndex, 1, 1, CRect(0, 0, 0, 0), 255);
        return;
    }
    // A colour of -1 means the visual manager has no preference, and the bar's text colour is
    // used.
    COLORREF clrText = CUIXVisualManager::GetInstance()->GetCalculatorButtonTextColor(customKey, commandId);
    COLORREF clrOld = pDC->SetTextColor(clrText != (COLORREF)-1 ? clrText : g_uixGlobalData.colorBarText);
    CRect rectText = rect;
    pDC->DrawText(Text, rectText, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    pDC->SetTextColor(clrOld);
}
