// A key of the calculator keypad: a digit key, or a command key (standard, function or custom) with the
// keyboard keys that press it.
//   CCalculatorButton
#pragma once
#include "UIXToolbarButton.h"

class CUIXCalculator;

class CCalculatorButton : public CUIXToolbarButton
{
    DECLARE_SERIAL(CCalculatorButton)
public:
    CCalculatorButton();
    // A digit key 0..9, pressed by its character.
    explicit CCalculatorButton(int nDigit);
    // A command key; an empty caption takes the command's caption from the caption table. The key codes are
    // virtual keys (matched against WM_KEYDOWN) or characters (matched against WM_CHAR); 0 is none.
    CCalculatorButton(LPCTSTR lpszCaption, UINT uiCommandId, UINT uiFirstKey, UINT uiSecondKey = 0,
                      BOOL bVirtualKey = FALSE, BOOL bCtrl = FALSE, BOOL bCustom = FALSE);

    virtual void OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz = TRUE,
                        BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                        BOOL bGrayDisabledButtons = TRUE) override;
    virtual void OnChangeParentWnd(CWnd* pWndParent) override;

    // Whether the key answers a key message: the code, its kind and the Ctrl state must match.
    BOOL MatchesKey(UINT uiKey, BOOL bKeyDown) const;

    // The digit 0..9, -1 for a command key.
    int digit;
    // 0 for digit keys; 1..16 standard keys, 50..59 function keys, 100 and up custom keys.
    int commandId;
    UINT firstKey;
    UINT secondKey;
    CUIXCalculator* owner;
    BOOL virtualKey;
    BOOL ctrlKey;
    BOOL customKey;
    // Position in the keypad's glyph strip, -1 for none.
    int imageIndex;

private:
    void SetKeyDefaults();
};
