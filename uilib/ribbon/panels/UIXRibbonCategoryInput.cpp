// The category's input and accessibility: the host window hands its mouse and keys to the category, which picks
// the scroll button or panel for each and moves the keyboard focus between its elements; accessibility clients
// see the panels as the category's children.
#include "UIXRibbonCategory.h"

#include "UIXBaseRibbonElement.h"
#include "UIXGlobalData.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonChildNavigation.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXRibbonTab.h"

//////////////////////////////////////////////////////////////////////////////
// Hit testing and the mouse

CUIXRibbonCategoryScroll* CUIXRibbonCategory::HitTestScrollButtons(CPoint point)
{
    // PtInRect is FALSE for an empty rectangle, so a scroll button that is not shown is never hit.
    // The left button wins if both hold the point.
    if (leftScroll.rect.PtInRect(point))
        return &leftScroll;
    if (rightScroll.rect.PtInRect(point))
        return &rightScroll;
    return NULL;
}

// The first panel in array order that holds the point wins; a point between panels or beside the
// row gives NULL.
CUIXRibbonPanel* CUIXRibbonCategory::GetPanelFromPoint(CPoint point) const
{
    for (int i = 0; i < panels.GetSize(); i++) {
        if (panels[i]->rect.PtInRect(point))
            return panels[i];
    }
    return NULL;
}

CUIXBaseRibbonElement* CUIXRibbonCategory::HitTest(CPoint point, BOOL bCheckPanelCaption)
{
    // The scroll buttons are asked before the panels, because a scrolled row can have a panel's
    // rectangle under a button and the button must win there.
    if (CUIXRibbonCategoryScroll* pScroll = HitTestScrollButtons(point))
        return pScroll;
    CUIXRibbonPanel* pPanel = GetPanelFromPoint(point);
    return pPanel != NULL ? pPanel->HitTest(point, bCheckPanelCaption) : NULL;
}

void CUIXRibbonCategory::OnMouseMove(CPoint point)
{
    // Both buttons get the move before their highlight is read below, so the test reflects this
    // point and not the previous one.
    leftScroll.OnMouseMove(point);
    rightScroll.OnMouseMove(point);
    // Over a scroll button the panels keep their hot look as it was.
    if (!leftScroll.IsHighlighted() && !rightScroll.IsHighlighted())
        HighlightPanel(GetPanelFromPoint(point), point);
}

// The panels' own mouseInside flags tell which one was hot; the category keeps no pointer to it.
// When the mouse stays in one panel, that same panel is the answer. With NULL, each flagged panel
// is told that the mouse has left.
CUIXRibbonPanel* CUIXRibbonCategory::HighlightPanel(CUIXRibbonPanel* pPanel, CPoint point)
{
    CUIXRibbonPanel* pPrevious = NULL;
    for (int i = 0; i < panels.GetSize(); i++) {
        if (!panels[i]->mouseInside)
            continue;
        pPrevious = panels[i];
        // The panel that stays hot is not told that the mouse left, but it still gets the move
        // below, so it can follow the point among its elements.
        if (panels[i] != pPanel)
            panels[i]->MouseMove(FALSE, point);
    }
    if (pPanel != NULL)
        pPanel->MouseMove(TRUE, point);
    // A category shown in a popup is painted by the popup's window, not by the bar. UpdateWindow
    // paints what is already invalid at once instead of waiting for the next WM_PAINT.
    CWnd* pHost = parentMenuBar != NULL ? (CWnd*)parentMenuBar : (CWnd*)ribbonBar;
    if (pHost != NULL && pHost->GetSafeHwnd() != NULL)
        pHost->UpdateWindow();
    return pPrevious;
}

CUIXBaseRibbonElement* CUIXRibbonCategory::OnLButtonDown(CPoint point)
{
    if (CUIXRibbonCategoryScroll* pScroll = HitTestScrollButtons(point)) {
        // The press itself makes the first scroll step, through the same call as an auto-repeat.
        pScroll->OnAutoRepeat();
        // The step may have scrolled the row to its end and hidden the button: nothing is held then.
        return pScroll->rect.PtInRect(point) ? pScroll : NULL;
    }
    CUIXRibbonPanel* pPanel = GetPanelFromPoint(point);
    if (pPanel == NULL)
        return NULL;
    // Set only for a press on a panel; a press on a scroll button returned above and leaves the
    // flag alone.
    mouseDown = TRUE;
    return pPanel->MouseButtonDown(point);
}

void CUIXRibbonCategory::OnLButtonUp(CPoint point)
{
    leftScroll.highlighted = FALSE;
    rightScroll.highlighted = FALSE;
    if (CUIXRibbonPanel* pPanel = GetPanelFromPoint(point)) {
        mouseDown = FALSE;
        pPanel->MouseButtonUp(point);
    }
}

void CUIXRibbonCategory::OnCancelMode()
{
    mouseDown = FALSE;
    // Every panel is told, since mouseDown records that a panel was pressed but not which one.
    for (int i = 0; i < panels.GetSize(); i++)
        panels[i]->CancelMouseTracking();
}

//////////////////////////////////////////////////////////////////////////////
// Keyboard

CUIXBaseRibbonElement* CUIXRibbonCategory::GetFirstVisibleElement()
{
    if (panels.GetSize() == 0)
        return NULL;
    // The whole offset is undone in one step: at 120 the row goes back by 120. The test also keeps
    // 0 from being passed, which Scroll would take as its default of 50 pixels.
    if (scrollOffset > 0)
        Scroll(TRUE, scrollOffset);
    CUIXRibbonPanel* pPanel = panels[0];
    // A collapsed panel is represented in the row by its default button, so that button is the
    // answer, not an element inside the panel.
    if (pPanel->IsCollapsed())
        return &pPanel->GetDefaultButton();
    return pPanel->GetCount() > 0 ? pPanel->GetElement(0) : NULL;
}

CUIXBaseRibbonElement* CUIXRibbonCategory::GetLastVisibleElement()
{
    if (panels.GetSize() == 0)
        return NULL;
    // Steps right by the default distance until the right button is gone. The loop also ends when
    // Scroll answers FALSE, as a row that no longer moves would otherwise keep it running forever.
    while (!rightScroll.rect.IsRectEmpty() && Scroll(FALSE, 0)) {
    }
    CUIXRibbonPanel* pPanel = panels[panels.GetSize() - 1];
    if (pPanel->IsCollapsed())
        return &pPanel->GetDefaultButton();
    return pPanel->GetCount() > 0 ? pPanel->GetElement(pPanel->GetCount() - 1) : NULL;
}

BOOL CUIXRibbonCategory::OnKey(UINT nChar)
{
    CUIXBaseRibbonElement* pFocused = GetFocused();
    switch (nChar) {
    case VK_RETURN:
    case VK_SPACE:
        if (pFocused == NULL)
            return FALSE;
        pFocused->OnKeyTip(FALSE);
        return TRUE;
    case VK_TAB:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        break;
    default:
        return FALSE;
    }

    CUIXRibbonElementArray visible;
    GetVisibleElements(visible);
    if (visible.GetSize() == 0)
        return FALSE;
    CUIXBaseRibbonElement* pNew = NULL;
    // Without a focused element the direction of the key does not matter: Tab and all four arrows
    // go to the first tab stop that has a non-empty rectangle.
    if (pFocused == NULL) {
        for (int i = 0; i < visible.GetSize() && pNew == NULL; i++) {
            if (visible[i]->IsTabStop() && !visible[i]->rect.IsRectEmpty())
                pNew = visible[i];
        }
    } else {
        // FindNextFocusedElement reports through nScroll how the row must move. 2 and -2 jump to
        // the end or start and replace the element it found. Any other non-zero value keeps that
        // element and scrolls one default step, so -1 goes left and 1 goes right.
        int nScroll = 0;
        pNew = CUIXRibbonBar::FindNextFocusedElement(nChar, visible, rect, pFocused,
                                                     !leftScroll.rect.IsRectEmpty(),
                                                     !rightScroll.rect.IsRectEmpty(), nScroll);
        if (nScroll == 2)
            pNew = GetLastVisibleElement();
        else if (nScroll == -2)
            pNew = GetFirstVisibleElement();
        else if (nScroll != 0)
            Scroll(nScroll < 0, 0);
    }
    if (pNew == pFocused)
        return TRUE;
    // Reached only when an element has the focus and no next one was found: that element keeps the
    // focus.
    if (pNew == NULL)
        return FALSE;

    if (ribbonBar != NULL)
        ribbonBar->CancelKeyboardMode(FALSE);
    // The old element's flags are cleared before it is notified and redrawn, and before the new
    // one is marked, so two elements are never marked focused here at once.
    if (pFocused != NULL) {
        pFocused->focused = FALSE;
        pFocused->highlighted = FALSE;
        pFocused->OnSetFocus(FALSE);
        pFocused->Redraw();
    }
    pNew->focused = TRUE;
    pNew->OnSetFocus(TRUE);
    pNew->Redraw();

    // The event is raised only for a popup. The list is gathered again because scrolling above may
    // have changed what is visible. Child ids start at 1, so the element at index 2 is reported as
    // child 3.
    if (g_uixGlobalData.accessibilityOn && parentMenuBar != NULL && parentMenuBar->GetSafeHwnd() != NULL) {
        visible.RemoveAll();
        GetVisibleElements(visible);
        for (int i = 0; i < visible.GetSize(); i++) {
            if (visible[i] == pNew) {
                g_uixGlobalData.CallNotifyWinEvent(EVENT_OBJECT_FOCUS, parentMenuBar->GetSafeHwnd(), OBJID_CLIENT,
                                                   i + 1);
                break;
            }
        }
    }
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Accessibility

namespace {

// The rectangle in screen coordinates of the bar's window, when it has one.
CRect RibbonCategoryScreenRect(CUIXRibbonBar* pBar, CRect rect)
{
    if (pBar != NULL && pBar->GetSafeHwnd() != NULL)
        pBar->ClientToScreen(&rect);
    return rect;
}

} // namespace

HRESULT CUIXRibbonCategory::get_accParent(IDispatch** ppdispParent)
{
    if (ppdispParent == NULL)
        return E_INVALIDARG;
    *ppdispParent = NULL;
    if (ribbonBar == NULL || ribbonBar->GetSafeHwnd() == NULL)
        return S_FALSE;
    *ppdispParent = ribbonBar->GetStdAccObject();
    return S_OK;
}

HRESULT CUIXRibbonCategory::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == NULL)
        return E_INVALIDARG;
    *pcountChildren = (long)panels.GetSize();
    return S_OK;
}

// Ids are 1-based: with three panels, 1 to 3 give panels[0] to panels[2], while CHILDID_SELF (0)
// and 4 give S_FALSE and a null pointer.
HRESULT CUIXRibbonCategory::get_accChild(VARIANT varChild, IDispatch** ppdispChild)
{
    if (ppdispChild == NULL)
        return E_INVALIDARG;
    *ppdispChild = NULL;
    // A child beyond the panels names no panel: nothing is answered for it.
    if (varChild.vt != VT_I4 || varChild.lVal < 1 || varChild.lVal > panels.GetSize())
        return S_FALSE;
    *ppdispChild = panels[varChild.lVal - 1]->GetIDispatch(TRUE);
    return *ppdispChild != NULL ? S_OK : S_FALSE;
}

HRESULT CUIXRibbonCategory::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                                        VARIANT varChild)
{
    return UIXLocateRibbonChild(*this, ribbonBar, rect, pxLeft, pyTop, pcxWidth, pcyHeight, varChild);
}

HRESULT CUIXRibbonCategory::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt)
{
    if (pvarEndUpAt == NULL)
        return E_INVALIDARG;
    // Initialised before the remaining checks, so each later failure leaves the caller an empty
    // VARIANT.
    VariantInit(pvarEndUpAt);
    if (varStart.vt != VT_I4)
        return E_INVALIDARG;
    HRESULT hr = S_FALSE;
    // TRUE means the helper has settled the move and hr holds the result; otherwise the move leads
    // out of the panels and is handled below.
    if (UIXNavigateRibbonChildren(navDir, varStart.lVal, (long)panels.GetSize(), pvarEndUpAt, hr))
        return hr;
    // Only left and previous have a neighbour outside the page; other directions end in S_FALSE.
    const BOOL bBack = navDir == NAVDIR_LEFT || navDir == NAVDIR_PREVIOUS;
    if (bBack && ribbonBar != NULL && ribbonBar->GetSafeHwnd() != NULL) {
        // Left of the page: the quick access toolbar's last button, else the row of tabs.
        CUIXRibbonElementArray quickAccess;
        ribbonBar->quickAccessToolbar.GetVisibleElements(quickAccess);
        CUIXBaseRibbonElement* pNeighbour = quickAccess.GetSize() > 0 ? quickAccess[quickAccess.GetSize() - 1]
                                                                      : &ribbonBar->tabsGroup;
        IDispatch* pDispatch = pNeighbour != NULL ? pNeighbour->GetIDispatch(TRUE) : NULL;
        if (pDispatch == NULL)
            return S_FALSE;
        pvarEndUpAt->vt = VT_DISPATCH;
        pvarEndUpAt->pdispVal = pDispatch;
        return S_OK;
    }
    return S_FALSE;
}

HRESULT CUIXRibbonCategory::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == NULL)
        return E_INVALIDARG;
    if (ribbonBar == NULL || ribbonBar->GetSafeHwnd() == NULL)
        return S_FALSE;
    // Preset to the category itself, which is what the caller finds beside S_FALSE when no panel
    // is hit.
    pvarChild->vt = VT_I4;
    pvarChild->lVal = CHILDID_SELF;
    CPoint point(xLeft, yTop);
    // The point arrives in screen coordinates, while the panels' rectangles are in the bar's
    // client coordinates.
    ribbonBar->ScreenToClient(&point);
    for (int i = 0; i < panels.GetSize(); i++) {
        if (!panels[i]->rect.PtInRect(point))
            continue;
        IDispatch* pDispatch = panels[i]->GetIDispatch(TRUE);
        if (pDispatch == NULL)
            continue;
        // The category's accData now describes the panel that was hit, replacing whatever
        // FillChildAccData last stored there.
        panels[i]->FillAccData(ribbonBar, &accData);
        pvarChild->vt = VT_DISPATCH;
        pvarChild->pdispVal = pDispatch;
        return S_OK;
    }
    return S_FALSE;
}

void CUIXRibbonCategory::FillChildAccData(int nChildId)
{
    // Cleared before the range check, so an id without a panel, 0 included, leaves empty data and
    // not that of the last child.
    accData.Clear();
    if (nChildId < 1 || nChildId > panels.GetSize())
        return;
    panels[nChildId - 1]->FillAccData(ribbonBar, &accData);
}

void CUIXRibbonCategory::FillAccData(CWnd* /*pOwner*/, UIX_ACCESSIBILITY_DATA* pData)
{
    if (pData == NULL)
        return;
    // The stored name, not a label the user gave the tab.
    pData->name = name;
    pData->value = _T("Group");
    pData->role = ROLE_SYSTEM_TOOLBAR;
    pData->state = 0;
    pData->location = RibbonCategoryScreenRect(ribbonBar, rect);
}
