/*
 * Draws a dividing line in the middle of whatever rectangle layout gave the element. OnDraw picks
 * the shape from the element's state: a quick-access copy comes first and ignores the orientation
 * flag, then that flag decides. OnAddToMenu changes the flag and CopyFrom carries it to copies.
 * Outside the quick access toolbar the line is drawn through a control bar, and without one
 * nothing appears.
 */
#include "UIXRibbonSeparator.h"

#include "UIXLocalResource.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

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

int CUIXRibbonSeparator::AddToListBox(CListBox* pListBox, BOOL /*bDeep*/)
{
    CString strLabel;
    {
        // The inner block ends the resource scope as soon as the string is loaded, before the list
        // box is called.
        CUIXLocalResource scope;
        strLabel.LoadString(IDS_UIX_RIBBON_SEPARATOR);
    }
    const int nIndex = pListBox->AddString(_T(" ") + strLabel);
    // A negative index is a list box error, so there is no item to tag. The item holds a plain
    // pointer to this element, which must outlive it.
    if (nIndex >= 0)
        pListBox->SetItemData(nIndex, (DWORD_PTR)this);
    return nIndex;
}

void CUIXRibbonSeparator::OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect,
                                       BOOL /*bIsSelected*/, BOOL /*bHighlighted*/)
{
    const BOOL bDisabledSaved = disabled;
    disabled = FALSE;
    CRect rectText = rect;
    rectText.DeflateRect(3, 0);
    rectText.left += nTextOffset;
    pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    disabled = bDisabledSaved;
}

void CUIXRibbonSeparator::OnDraw(CDC* pDC)
{
    if (rect.IsRectEmpty())
        return;
    CRect rectLine = rect;
    if (quickAccessCopy) {
        // Two pixels wide around the centre: a rectangle from 10 to 20 gives a line from 14 to 16.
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
    // Inside a drop-down the menu bar is the drawing target; otherwise it is the parent window.
    CUIXBaseControlBar* pBar = parentMenuBar != NULL ? (CUIXBaseControlBar*)parentMenuBar
                                                     : (CUIXBaseControlBar*)GetParentWnd();
    if (pBar == NULL)
        return;
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    // Only an element in a drop-down with noLargeMode set goes on to the indented line below.
    if (parentMenuBar == NULL || !noLargeMode) {
        pManager->OnDrawSeparator(pDC, pBar, rectLine, !horizontal);
        return;
    }
    // A drop-down item's line starts after the image column, drawn as if the bar had an image gutter.
    rectLine.left += 2 + 2 * pManager->GetMenuImageMargin();
    // The flag belongs to the whole menu bar, so it is changed for this one call and put back for
    // the other items.
    const BOOL bNoGutterSaved = parentMenuBar->NoImageGutter;
    parentMenuBar->NoImageGutter = FALSE;
    pManager->OnDrawSeparator(pDC, pBar, rectLine, !horizontal);
    parentMenuBar->NoImageGutter = bNoGutterSaved;
}

void CUIXRibbonSeparator::OnAddToMenu(CUIXRibbonButton* /*pButton*/)
{
    horizontal = TRUE;
}
