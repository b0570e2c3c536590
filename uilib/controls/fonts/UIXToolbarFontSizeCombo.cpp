/*
 * Creates the library's font combo as the button's window; a failed creation deletes the object
 * and gives NULL.
 */
#include "UIXToolbarFontSizeCombo.h"

#include "UIXFontComboBox.h"

IMPLEMENT_SERIAL(CUIXToolbarFontSizeCombo, CUIXToolbarComboBoxButton, 1)

CUIXComboBox* CUIXToolbarFontSizeCombo::CreateCombo(CWnd* pWndParent, const CRect& rect)
{
    CUIXFontComboBox* pCombo = new CUIXFontComboBox;
    if (!pCombo->Create(ComboStyle, rect, pWndParent, CommandId)) {
        delete pCombo;
        return NULL;
    }
    return pCombo;
}
