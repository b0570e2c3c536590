#include "UIXRibbonBar.h"

#include "UIXVisualManager.h"

IMPLEMENT_DYNCREATE(CUIXRibbonBar, CUIXControlBar)

CUIXRibbonBar::CUIXRibbonBar()
    : hideFlags(0), captionOnGlass(FALSE), captionIconOffset(0), tabSqueeze(0), has2010Override(FALSE),
      own2010Look(FALSE)
{
}

CUIXRibbonBar::~CUIXRibbonBar() = default;

BOOL CUIXRibbonBar::Is2010Look() const
{
    return has2010Override ? own2010Look : CUIXVisualManager::GetInstance()->IsRibbon2010Look();
}
