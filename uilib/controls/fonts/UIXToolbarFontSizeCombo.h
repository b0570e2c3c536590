// The toolbar combo of font sizes beside a font combo: here it only provides its combo window.
//   CUIXToolbarFontSizeCombo
#pragma once
#include "UIXToolbarComboBoxButton.h"

class CUIXToolbarFontSizeCombo : public CUIXToolbarComboBoxButton
{
    DECLARE_SERIAL(CUIXToolbarFontSizeCombo)
public:
    CUIXToolbarFontSizeCombo() : logPixelsY(0), twipsLast(0) {}
    CUIXToolbarFontSizeCombo(UINT uiID, int iImage, DWORD dwStyle = CBS_DROPDOWN, int iWidth = 0)
        : CUIXToolbarComboBoxButton(uiID, iImage, dwStyle, iWidth), logPixelsY(0), twipsLast(0)
    {
    }
    virtual ~CUIXToolbarFontSizeCombo() {}

    virtual CUIXComboBox* CreateCombo(CWnd* pWndParent, const CRect& rect) override;

    int logPixelsY;
    int twipsLast;
};
