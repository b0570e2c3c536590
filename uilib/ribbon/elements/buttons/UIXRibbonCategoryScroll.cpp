// The category's scroll buttons: a step of the row per click or repetition, drawn by the look.
#include "UIXRibbonCategoryScroll.h"

#include "UIXRibbonBar.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXVisualManager.h"

IMPLEMENT_DYNCREATE(CUIXRibbonCategoryScroll, CUIXRibbonButton)

CUIXRibbonCategoryScroll::CUIXRibbonCategoryScroll() : isLeft(FALSE)
{
}

CUIXRibbonCategoryScroll::~CUIXRibbonCategoryScroll() = default;

BOOL CUIXRibbonCategoryScroll::OnAutoRepeat()
{
    if (rect.IsRectEmpty() || parentCategory == NULL)
        return FALSE;
    return parentCategory->Scroll(isLeft, 0);
}

void CUIXRibbonCategoryScroll::OnClick(CPoint /*point*/)
{
    OnAutoRepeat();
}

void CUIXRibbonCategoryScroll::CopyFrom(const CUIXBaseRibbonElement& src)
{
    CUIXRibbonButton::CopyFrom(src);
    if (const CUIXRibbonCategoryScroll* pScroll = DYNAMIC_DOWNCAST(CUIXRibbonCategoryScroll, (CObject*)&src))
        isLeft = pScroll->isLeft;
}

void CUIXRibbonCategoryScroll::OnDraw(CDC* pDC)
{
    if (!rect.IsRectEmpty())
        CUIXVisualManager::GetInstance()->OnDrawRibbonCategoryScroll(pDC, this);
}

void CUIXRibbonCategoryScroll::OnMouseMove(CPoint point)
{
    if (rect.IsRectEmpty()) {
        highlighted = FALSE;
        return;
    }
    const BOOL bHighlighted = rect.PtInRect(point);
    if (bHighlighted == highlighted)
        return;
    highlighted = bHighlighted;
    // The tooltip of the window the button shows in goes: the popup's for a page dropped down in one.
    if (parentCategory != NULL && parentCategory->parentMenuBar != NULL)
        parentCategory->parentMenuBar->PopTooltip();
    else if (parentCategory != NULL && parentCategory->GetParentRibbonBar() != NULL)
        parentCategory->GetParentRibbonBar()->PopTooltip();
    Redraw();
}
