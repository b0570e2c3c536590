// The category tab: painting the name, activation, minimising by double click, key tip and accessibility.
#include "UIXRibbonTab.h"

#include "UIXRibbonBar.h"
#include "UIXRibbonCategory.h"
#include "UIXVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CUIXRibbonTab, CUIXBaseRibbonElement)

clock_t (*CUIXRibbonTab::ClockProc)() = clock;

namespace {

// The name keeps at least this margin on both sides.
const int kMinTextMargin = 4;
// Redrawing the tab takes this much round it (the look draws its shadow there).
const int kRedrawMargin = 10;

} // namespace

CUIXRibbonTab::CUIXRibbonTab() : truncated(FALSE), contextColor(0), reserved(0)
{
}

CUIXRibbonTab::~CUIXRibbonTab() = default;

CString CUIXRibbonTab::GetToolTipText() const
{
    if (!truncated || parentCategory == NULL)
        return CString();
    CString strName = parentCategory->GetDisplayName();
    // Every ampersand goes, so a name held as "&Home" is shown as "Home".
    strName.Remove(_T('&'));
    return strName;
}

void CUIXRibbonTab::CopyFrom(const CUIXBaseRibbonElement& src)
{
    // The base part is copied from any element; the tab's own fields only from another tab. The
    // truncated flag is not taken over, as it depends on the width the tab row gives this tab.
    CUIXBaseRibbonElement::CopyFrom(src);
    if (const CUIXRibbonTab* pTab = DYNAMIC_DOWNCAST(CUIXRibbonTab, (CObject*)&src)) {
        contextColor = pTab->contextColor;
        reserved = pTab->reserved;
    }
}

CRect CUIXRibbonTab::MeasureText(CDC* pDC, const CString& strText) const
{
    // One line: vertical centring would move the measured rectangle, not change its size.
    CRect rectCalc = rect;
    // DT_CALCRECT only adjusts the rectangle and draws nothing. The result keeps the tab's left
    // and top, and depends on the font selected into pDC, so callers must pass the DC the name is
    // drawn with.
    pDC->DrawText(strText, rectCalc, DT_CALCRECT | DT_SINGLELINE);
    return rectCalc;
}

CRect CUIXRibbonTab::GetTextRect(CDC* pDC, CString& strText) const
{
    // The name goes back to the caller through strText, so OnDraw and GetKeyTipRect can test it
    // for empty rather than test the rectangle.
    strText = parentCategory != NULL ? parentCategory->GetDisplayName(TRUE) : CString();
    if (strText.IsEmpty())
        return CRect(0, 0, 0, 0);
    const CRect rectCalc = MeasureText(pDC, strText);
    // The spare width is split evenly: a tab 100 wide with a name of 60 gets margins of 20. When
    // the name hardly fits, the minimum wins: a name of 98 would leave 1, so 4 is used and the
    // name has 92 to be drawn in.
    const int nMargin = std::max(kMinTextMargin, (rect.Width() - rectCalc.Width()) / 2);
    CRect rectText = rect;
    rectText.DeflateRect(nMargin, 0);
    rectText.top += CUIXVisualManager::GetInstance()->GetRibbonTabsIndent();
    // The measured height stays with the rectangle the key tip is placed by.
    rectText.bottom = std::max(rectText.bottom, rectText.top + rectCalc.Height());
    return rectText;
}

void CUIXRibbonTab::OnDraw(CDC* pDC)
{
    if (rect.IsRectEmpty() || parentCategory == NULL)
        return;
    CUIXRibbonBar* pBar = parentCategory->GetParentRibbonBar();
    // A tab also counts as selected while its page is dropped down from a minimised ribbon. While
    // the backstage view is open no tab does, even that of the active category.
    const BOOL bSelected = (parentCategory->IsActive() || GetDroppedDown() != NULL) &&
                           (pBar == NULL || !pBar->IsBackstageViewActive());
    // The look paints the tab first and returns the colour for the name, so this call has to come
    // before the text is drawn.
    const COLORREF clrText = CUIXVisualManager::GetInstance()->OnDrawRibbonCategoryTab(pDC, this, bSelected);
    CString strText;
    const CRect rectText = GetTextRect(pDC, strText);
    if (strText.IsEmpty())
        return;
    CRect rectDraw = rectText;
    // GetTextRect may push the bottom below the tab to hold the measured height. Drawing goes back
    // to the tab's own bottom, so that the name is centred within the tab.
    rectDraw.bottom = rect.bottom;
    DoDrawText(pDC, strText, rectDraw, DT_SINGLELINE | DT_VCENTER, clrText);
}

void CUIXRibbonTab::Redraw()
{
    CUIXRibbonBar* pBar = parentCategory != NULL ? parentCategory->GetParentRibbonBar() : NULL;
    if (rect.IsRectEmpty() || pBar == NULL || pBar->GetSafeHwnd() == NULL)
        return;
    CRect rectRedraw = rect;
    rectRedraw.InflateRect(kRedrawMargin, kRedrawMargin);
    // RDW_UPDATENOW has the area painted before the call returns, not with the next paint message.
    pBar->RedrawWindow(rectRedraw, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

CRect CUIXRibbonTab::GetKeyTipRect(CDC* pDC, BOOL /*bIsMenu*/)
{
    const CSize sizeKeyTip = GetKeyTipSize(pDC);
    if (sizeKeyTip == CSize(0, 0) || rect.IsRectEmpty())
        return CRect(0, 0, 0, 0);
    CString strText;
    CRect rectText = GetTextRect(pDC, strText);
    // A tab without a name has an empty text rectangle, so the tip is centred on the whole tab
    // instead.
    if (strText.IsEmpty())
        rectText = rect;
    const CRect rectCalc = MeasureText(pDC, strText);
    // With the name's rectangle from 20 to 80 and a tip 16 wide, the left edge is 50 - 8 = 42.
    // With its top at 5 and a text height of 13, the tip starts at 5 + 13 - 2 = 16.
    const int nLeft = (rectText.left + rectText.right) / 2 - sizeKeyTip.cx / 2;
    const int nTop = rectText.top + rectCalc.Height() - 2;
    return CRect(CPoint(nLeft, nTop), sizeKeyTip);
}

BOOL CUIXRibbonTab::OnKeyTip(BOOL /*bIsMenuKey*/)
{
    if (IsDisabled() || parentCategory == NULL)
        return FALSE;
    // A category shown in a menu bar is not activated again; the caller just gets TRUE.
    if (parentCategory->parentMenuBar != NULL)
        return TRUE;
    CUIXRibbonBar* pBar = parentCategory->GetParentRibbonBar();
    if (pBar == NULL)
        return FALSE;
    // Activation comes first, so that the key tips shown next are those of the page now in view.
    pBar->SetActiveCategory(parentCategory);
    // The page's own elements take the key tips next.
    if (pBar->hideFlags == 0 && !pBar->noPageMark)
        pBar->ShowKeyTips(parentCategory, TRUE);
    return FALSE;
}

void CUIXRibbonTab::OnLButtonDown(CPoint /*point*/)
{
    if (parentCategory != NULL && parentCategory->GetParentRibbonBar() != NULL)
        parentCategory->GetParentRibbonBar()->SetActiveCategory(parentCategory);
}

void CUIXRibbonTab::OnLButtonDblClk(CPoint /*point*/)
{
    // The first press of a double click has already been through OnLButtonDown, so an inactive
    // category here means that activation did not take place.
    if (parentCategory == NULL || !parentCategory->IsActive())
        return;
    // The time since activation is turned into milliseconds and compared with the system's
    // double-click time. With a limit of 500, a category activated 200 ms ago leaves the ribbon
    // alone, and one activated 700 ms ago lets it be minimised or restored. An activation time of
    // -1 skips the test.
    if (parentCategory->activationTime != (clock_t)-1 &&
        (ClockProc() - parentCategory->activationTime) * 1000 / CLOCKS_PER_SEC < (clock_t)::GetDoubleClickTime()) {
        return;
    }
    CUIXRibbonBar* pBar = parentCategory->GetParentRibbonBar();
    // Only the hideElements bit counts as minimised; other hide flags do not, and a missing bar is
    // treated as not minimised.
    const BOOL bMinimized = pBar != NULL && (pBar->hideFlags & CUIXRibbonBar::hideElements) != 0;
    if (!bMinimized) {
        parentCategory->ShowElements(FALSE);
    } else {
        // The dropped-down page is closed before the same elements are shown in the ribbon itself.
        if (IsDroppedDown())
            ClosePopupMenu();
        parentCategory->ShowElements(TRUE);
    }
    // The frame lays out its windows again before the bar is redrawn, so the bar is painted at its
    // new size.
    if (pBar != NULL && pBar->GetSafeHwnd() != NULL) {
        if (CFrameWnd* pFrame = pBar->GetParentFrame())
            pFrame->RecalcLayout(TRUE);
        pBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

void CUIXRibbonTab::OnAccDefaultAction()
{
    CUIXRibbonBar* pBar = parentCategory != NULL ? parentCategory->GetParentRibbonBar() : NULL;
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL)
        return;
    // In status bar mode, or with the ribbon not minimised, there is no page to drop down and the
    // category is simply made active.
    if ((pBar->hideFlags & CUIXRibbonBar::hideElements) != 0 && !pBar->IsStatusBarMode()) {
        // A click as the mouse would give it: the page drops down (or goes up again).
        pBar->OnLButtonDown(0, rect.TopLeft());
        pBar->OnLButtonUp(0, rect.TopLeft());
        return;
    }
    pBar->SetActiveCategory(parentCategory);
}

//////////////////////////////////////////////////////////////////////////////
// Accessibility

void CUIXRibbonTab::FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData)
{
    // The base fills everything first and the lines below replace parts of it. A tab without a bar
    // keeps the base's values.
    CUIXBaseRibbonElement::FillAccData(pOwner, pData);
    CUIXRibbonBar* pBar = parentCategory != NULL ? parentCategory->GetParentRibbonBar() : NULL;
    if (pBar == NULL)
        return;
    // This assignment drops the base's state flags; the ones that apply to a tab are added from
    // here on.
    pData->state = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
    if ((pBar->hideFlags & CUIXRibbonBar::hideElements) == 0) {
        if (parentCategory->IsActive())
            pData->state |= STATE_SYSTEM_SELECTED;
        pData->defaultAction = _T("Switch");
    } else {
        // In a minimised ribbon the tab acts as a drop-down button, so "selected" follows the open
        // page and not the active category.
        pData->state |= STATE_SYSTEM_HASPOPUP;
        if (IsDroppedDown()) {
            pData->state |= STATE_SYSTEM_PRESSED | STATE_SYSTEM_SELECTED;
            pData->defaultAction = _T("Close");
        } else {
            pData->defaultAction = _T("Open");
        }
    }
    if (IsFocused())
        pData->state |= STATE_SYSTEM_FOCUSED;
    pData->name = parentCategory->GetDisplayName();
    pData->role = ROLE_SYSTEM_PAGETAB;
    // With the keys "H" the shortcut reads "Alt, H": the keys are pressed one after the other.
    pData->keyboardShortcut = _T("Alt, ") + keys;
}

// The string is allocated with SysAllocString, so the caller frees it.
HRESULT CUIXRibbonTab::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction)
{
    if (pszDefaultAction == NULL)
        return E_INVALIDARG;
    if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF)
        return S_FALSE;
    *pszDefaultAction = ::SysAllocString(L"Switch");
    return S_OK;
}

// The tab has no child elements, so it answers with itself for any point and does not look at the
// coordinates.
HRESULT CUIXRibbonTab::accHitTest(long /*xLeft*/, long /*yTop*/, VARIANT* pvarChild)
{
    if (pvarChild == NULL)
        return E_INVALIDARG;
    pvarChild->vt = VT_I4;
    pvarChild->lVal = CHILDID_SELF;
    return S_OK;
}

HRESULT CUIXRibbonTab::get_accParent(IDispatch** ppdispParent)
{
    if (ppdispParent == NULL)
        return E_INVALIDARG;
    // The accessible parent is the group of tabs, the same group accNavigate walks, and not the
    // bar directly.
    CUIXRibbonBar* pBar = parentCategory != NULL ? parentCategory->GetParentRibbonBar() : NULL;
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL)
        return E_INVALIDARG;
    *ppdispParent = pBar->tabsGroup.GetIDispatch(TRUE);
    return *ppdispParent != NULL ? S_OK : S_FALSE;
}

HRESULT CUIXRibbonTab::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild)
{
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL)
        return E_INVALIDARG;
    CUIXRibbonBar* pBar = parentCategory != NULL ? parentCategory->GetParentRibbonBar() : NULL;
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL)
        return S_FALSE;
    if (varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF) {
        CRect rectScreen = rect;
        // The tab's rectangle is in the bar's client coordinates, while accessibility clients
        // expect screen coordinates.
        pBar->ClientToScreen(&rectScreen);
        *pxLeft = rectScreen.left;
        *pyTop = rectScreen.top;
        *pcxWidth = rectScreen.Width();
        *pcyHeight = rectScreen.Height();
    }
    return S_OK;
}

HRESULT CUIXRibbonTab::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt)
{
    if (pvarEndUpAt == NULL)
        return E_INVALIDARG;
    // The result is made empty before any other test, so each early return below leaves the caller
    // a valid VARIANT.
    VariantInit(pvarEndUpAt);
    if (varStart.vt != VT_I4)
        return E_INVALIDARG;
    CUIXRibbonBar* pBar = parentCategory != NULL ? parentCategory->GetParentRibbonBar() : NULL;
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL || varStart.lVal != CHILDID_SELF)
        return S_FALSE;
    int nStep = 0;
    if (navDir == NAVDIR_LEFT || navDir == NAVDIR_PREVIOUS)
        nStep = -1;
    else if (navDir == NAVDIR_RIGHT || navDir == NAVDIR_NEXT)
        nStep = 1;
    // The neighbours in the row, context tabs included, as the group of tabs lists them.
    const CUIXRibbonButtonsGroup& group = pBar->tabsGroup;
    const int nIndex = group.GetButtonIndex(this);
    // A direction other than the four above leaves the step at 0 and finds nothing, as does a tab
    // missing from the group. The row does not wrap: with three tabs, going right from index 2
    // gives 3 and returns S_FALSE.
    if (nStep == 0 || nIndex < 0 || nIndex + nStep < 0 || nIndex + nStep >= group.GetCount())
        return S_FALSE;
    pvarEndUpAt->vt = VT_DISPATCH;
    pvarEndUpAt->pdispVal = group.GetButton(nIndex + nStep)->GetIDispatch(TRUE);
    return S_OK;
}
