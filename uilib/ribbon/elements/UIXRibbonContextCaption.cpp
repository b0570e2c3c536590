/*
 * Ties a caption to its categories by context id alone, so a caption without a bar finds and
 * activates nothing. Painting is split: the visual manager draws the band and answers the text
 * colour, then the name goes on top. The accessible default action takes the same path as a mouse
 * press.
 */
#include "UIXRibbonContextCaption.h"

#include "UIXRibbonBar.h"
#include "UIXRibbonCategory.h"
#include "UIXVisualManager.h"

IMPLEMENT_DYNCREATE(CUIXRibbonContextCaption, CUIXRibbonButton)

CUIXRibbonContextCaption::CUIXRibbonContextCaption() : contextId(0), color(0), frameRight(0)
{
}

CUIXRibbonContextCaption::CUIXRibbonContextCaption(LPCTSTR lpszName, UINT uiContextID, int nColor)
    : contextId(uiContextID), color(nColor), frameRight(0)
{
    text = lpszName != NULL ? lpszName : _T("");
}

CUIXRibbonContextCaption::~CUIXRibbonContextCaption() = default;

CUIXRibbonCategory* CUIXRibbonContextCaption::GetFirstShownCategory() const
{
    if (ribbonBar == NULL)
        return NULL;
    for (int i = 0; i < ribbonBar->GetCategoryCount(); i++) {
        CUIXRibbonCategory* pCategory = ribbonBar->GetCategory(i);
        // A category has to be flagged visible and not be hidden by customization; the bar's order
        // decides which one comes first.
        if (pCategory->contextId == contextId && pCategory->visible &&
            !ribbonBar->customizationState.IsCategoryHidden(pCategory))
            return pCategory;
    }
    return NULL;
}

void CUIXRibbonContextCaption::OnDraw(CDC* pDC)
{
    if (rect.IsRectEmpty())
        return;
    const COLORREF clrText = CUIXVisualManager::GetInstance()->OnDrawRibbonContextCaption(pDC, this);
    CString strText = text;
    // DT_NOPREFIX would draw the mnemonic mark literally, so it is removed first: "&Table" is
    // drawn as "Table".
    strText.Remove(_T('&'));
    if (strText.IsEmpty())
        return;
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CRect rectText = rect;
    rectText.DeflateRect(4, 0);
    pDC->DrawText(strText, rectText, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(clrOld);
}

void CUIXRibbonContextCaption::OnLButtonDown(CPoint /*point*/)
{
    if (ribbonBar != NULL)
        ribbonBar->ActivateContextCategory(contextId);
}

void CUIXRibbonContextCaption::OnLButtonDblClk(CPoint point)
{
    // The first click activated the context's category: its tab decides, as for a double click on the tab.
    CUIXRibbonCategory* pActive = ribbonBar != NULL ? ribbonBar->GetActiveCategory() : NULL;
    // While a category of another context is active, the double click does nothing.
    if (pActive != NULL && pActive->contextId == contextId)
        pActive->tab.OnLButtonDblClk(point);
}

void CUIXRibbonContextCaption::OnAccDefaultAction()
{
    OnLButtonDown(rect.CenterPoint());
}

void CUIXRibbonContextCaption::FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData)
{
    // The base fills the whole record first; the name, role and action set below replace its
    // values, so this call has to stay ahead of them.
    CUIXRibbonButton::FillAccData(pOwner, pData);
    CString strName = text;
    strName.Remove(_T('&'));
    pData->name = strName;
    pData->role = ROLE_SYSTEM_GROUPING;
    pData->defaultAction = _T("Switch");
}
