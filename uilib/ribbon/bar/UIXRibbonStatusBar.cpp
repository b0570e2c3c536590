// The ribbon status bar's run-time class and its extended elements.
#include "UIXRibbonStatusBar.h"

#include "UIXBaseRibbonElement.h"

IMPLEMENT_DYNCREATE(CUIXRibbonStatusBar, CUIXRibbonBar)

BOOL CUIXRibbonStatusBar::IsExtendedElement(const CUIXBaseRibbonElement* pElement) const
{
    for (int i = 0; i < extendedElements.GetSize(); i++) {
        if (extendedElements[i] == pElement)
            return TRUE;
    }
    return FALSE;
}
