#include "UIXRibbonSeparator.h"

#include "UIXRibbonBar.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXVisualManager.h"

IMPLEMENT_DYNCREATE(CUIXRibbonSeparator, CUIXBaseRibbonElement)

CUIXRibbonSeparator::CUIXRibbonSeparator(BOOL bIsHorz) : horizontal(bIsHorz)
{
}

CUIXRibbonSeparator::~CUIXRibbonSeparator() = default;

CSize CUIXRibbonSeparator::GetRegularSize(CDC* /*pDC*/)
{
    return CSize(4, 4);
}

void CUIXRibbonSeparator::CopyFrom(const CUIXBaseRibbonElement& src)
{
    CUIXBaseRibbonElement::CopyFrom(src);
    if (const CUIXRibbonSeparator* pSrc = DYNAMIC_DOWNCAST(CUIXRibbonSeparator, (CObject*)&src))
        horizontal = pSrc->horizontal;
}

CUIXGridRow* CUIXRibbonSeparator::AddToGrid(CUIXGridCtrl* /*pGrid*/, CUIXGridRow* /*pParentRow*/)
{
    return NULL;
}

void CUIXRibbonSeparator::OnDraw(CDC* pDC)
{
    if (rect.IsRectEmpty())
        return;
    CRect rectLine = rect;
    if (quickAccessCopy) {
        rectLine.left = rect.CenterPoint().x - 1;
        rectLine.right = rectLine.left + 2;
        rectLine.DeflateRect(0, 3);
        CUIXVisualManager::GetInstance()->OnDrawRibbonSeparator(pDC, this, rectLine);
        return;
    }
    if (horizontal) {
        rectLine.top = rect.CenterPoint().y;
        rectLine.bottom = rectLine.top + 1;
    } else {
        rectLine.left = rect.CenterPoint().x;
        rectLine.right = rectLine.left + 1;
        rectLine.DeflateRect(0, 5);
    }
    CUIXBaseControlBar* pBar = parentMenuBar != NULL ? (CUIXBaseControlBar*)parentMenuBar
                                                     : (CUIXBaseControlBar*)GetParentWnd();
    if (pBar == NULL)
        return;
    CUIXVisualManager::GetInstance()->OnDrawSeparator(pDC, pBar, rectLine, !horizontal);
}

void CUIXRibbonSeparator::OnAddToMenu(CUIXRibbonButton* /*pButton*/)
{
    horizontal = TRUE;
}
