/*
 * A new scroll button counts as the right one until isLeft is set.
 */
#include "UIXRibbonCategoryScroll.h"

IMPLEMENT_DYNCREATE(CUIXRibbonCategoryScroll, CUIXRibbonButton)

CUIXRibbonCategoryScroll::CUIXRibbonCategoryScroll() : isLeft(FALSE)
{
}

CUIXRibbonCategoryScroll::~CUIXRibbonCategoryScroll() = default;
