// The ribbon bar's keyboard mode: Alt and F10 give the bar the focus, key tips label the elements and the keys typed
// into them run an element or open the next level; the geometric search picks the element an arrow or Tab key
// moves the focus to, for the bar and its categories.
#include "UIXRibbonBar.h"

#include "UIXBaseRibbonElement.h"
#include "UIXDisableMenuAnimation.h"
#include "UIXGlobalData.h"
#include "UIXPopupMenu.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonKeyTip.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXRibbonTab.h"
#include "UIXToolTipCtrl.h"
#include "UIXToolTipFactory.h"

namespace {

// The popup menus' animation type that follows the system's settings.
const int kSystemMenuAnimation = 999;
// Alt held this long shows the top-level key tips.
const UINT kKeyTipsDelay = 200;

// The probes of the arrow search move this far per step.
const int kNavigationStep = 5;

int IndexOfRibbonElement(const CUIXRibbonElementArray& arElements, const CUIXBaseRibbonElement* pElement)
{
    for (int i = 0; i < arElements.GetSize(); i++) {
        if (arElements[i] == pElement)
            return i;
    }
    return -1;
}

// Past the end of the row going forward (right), or its start going back: with a scroll button shown the caller
// is asked to scroll a step or to go to the row's other end; FALSE: the search wraps round.
BOOL AskScrollAtRowEnd(BOOL bForward, BOOL bLeftScroll, BOOL bRightScroll, int& nScroll)
{
    if (bForward)
        nScroll = bRightScroll ? 1 : bLeftScroll ? -2 : 0;
    else
        nScroll = bLeftScroll ? -1 : bRightScroll ? 2 : 0;
    return nScroll != 0;
}

CUIXBaseRibbonElement* FindNextTabStop(const CUIXRibbonElementArray& arElements, int nFocused,
                                       BOOL bLeftScroll, BOOL bRightScroll, int& nScroll)
{
    const BOOL bBack = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    const int nCount = (int)arElements.GetSize();
    const BOOL bFromTab = arElements[nFocused]->IsKindOf(RUNTIME_CLASS(CUIXRibbonTab));
    int i = nFocused;
    for (;;) {
        i += bBack ? -1 : 1;
        if (i >= nCount || i < 0) {
            if (AskScrollAtRowEnd(i >= nCount, bLeftScroll, bRightScroll, nScroll))
                return NULL;
            i = i < 0 ? nCount - 1 : 0;
        }
        if (i == nFocused)
            return NULL;
        CUIXBaseRibbonElement* pCandidate = arElements[i];
        if (bFromTab && pCandidate->IsKindOf(RUNTIME_CLASS(CUIXRibbonTab)))
            continue;
        if (pCandidate->IsTabStop() && !pCandidate->rect.IsRectEmpty())
            return pCandidate;
    }
}

// A strip probes sideways from the focused element, wrapping at the area's edges unless a scroll button is shown.
CUIXBaseRibbonElement* FindNextSideways(const CUIXRibbonElementArray& arElements, CRect rectArea,
                                        CUIXBaseRibbonElement* pFocused, BOOL bRight, BOOL bLeftScroll,
                                        BOOL bRightScroll, int& nScroll)
{
    const CRect rectFocused = pFocused->rect;
    int nTop = rectFocused.top;
    int nBottom = rectFocused.bottom;
    const BOOL bRegularSize = !pFocused->IsCompactMode() && !pFocused->IsIntermediateMode();
    if (bRegularSize || pFocused->IsStretchedInPanel()) {
        const int nThird = rectFocused.Height() / 3;
        nTop += nThird;
        nBottom -= nThird;
    }
    CRect rectProbe(0, nTop, kNavigationStep, nBottom);
    rectProbe.OffsetRect(bRight ? rectFocused.right + 1 : rectFocused.left - 6, 0);
    BOOL bWrapped = FALSE;
    for (;;) {
        for (int i = 0; i < arElements.GetSize(); i++) {
            CUIXBaseRibbonElement* pCandidate = arElements[i];
            CRect rectCommon;
            if (pCandidate != pFocused && pCandidate->IsTabStop() &&
                rectCommon.IntersectRect(pCandidate->rect, rectProbe))
                return pCandidate;
        }
        rectProbe.OffsetRect(bRight ? kNavigationStep : -kNavigationStep, 0);
        if (bRight ? rectProbe.left > rectArea.right : rectProbe.right < rectArea.left) {
            if (AskScrollAtRowEnd(bRight, bLeftScroll, bRightScroll, nScroll) || bWrapped)
                return NULL;
            bWrapped = TRUE;
            rectProbe.OffsetRect(bRight ? rectArea.left - rectProbe.left : rectArea.right - rectProbe.right, 0);
        }
        // Back over the focused element: the band holds nothing else.
        if (bWrapped && rectProbe.right > rectFocused.left && rectProbe.left < rectFocused.right)
            return NULL;
    }
}

// Columns at growing distances either side of the focused element's centre are scanned up or down.
CUIXBaseRibbonElement* FindNextVertically(const CUIXRibbonElementArray& arElements, CRect rectArea,
                                          CUIXBaseRibbonElement* pFocused, BOOL bDown)
{
    const CRect rectFocused = pFocused->rect;
    const int xCentre = rectFocused.CenterPoint().x;
    for (int d = 0;; d += kNavigationStep) {
        const int xLeft = xCentre - d;
        const int xRight = xCentre + d;
        if (xLeft < rectArea.left && xRight > rectArea.right)
            return NULL;
        for (int y = bDown ? rectFocused.bottom + 1 : rectFocused.top - 1;
             bDown ? y < rectArea.bottom : y >= rectArea.top; y += bDown ? kNavigationStep : -kNavigationStep) {
            for (int x : {xLeft, xRight}) {
                if (x < rectArea.left || x > rectArea.right)
                    continue;
                CUIXBaseRibbonElement* pHit = CUIXRibbonBar::FindElementAtPoint(x, y, arElements);
                if (pHit != NULL && pHit != pFocused && pHit->IsTabStop())
                    return pHit;
            }
        }
    }
}

// Puts the open popup menus back over every other window, the outermost first so that each submenu ends over its
// parent.
void KeepPopupsOnTop()
{
    CArray<CUIXPopupMenu*, CUIXPopupMenu*> chain;
    for (CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu(); pPopup != NULL && chain.GetSize() < 16;
         pPopup = pPopup->GetParentPopupMenu())
        chain.Add(pPopup);
    for (INT_PTR i = chain.GetSize() - 1; i >= 0; i--) {
        if (chain[i]->GetSafeHwnd() != NULL && chain[i]->IsWindowVisible())
            chain[i]->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

} // namespace

CUIXBaseRibbonElement* CUIXRibbonBar::FindNextFocusedElement(UINT nChar, const CUIXRibbonElementArray& arElements,
                                                             CRect rectArea, CUIXBaseRibbonElement* pFocused,
                                                             BOOL bLeftScroll, BOOL bRightScroll, int& nScroll)
{
    nScroll = 0;
    const int nFocused = IndexOfRibbonElement(arElements, pFocused);
    if (nFocused < 0)
        return NULL;
    if (nChar == VK_TAB)
        return FindNextTabStop(arElements, nFocused, bLeftScroll, bRightScroll, nScroll);
    if (nChar != VK_LEFT && nChar != VK_RIGHT && nChar != VK_UP && nChar != VK_DOWN)
        return NULL;
    // An element being edited keeps the arrows for its text.
    if (pFocused->IsEditing())
        return NULL;
    if (nChar == VK_LEFT || nChar == VK_RIGHT)
        return FindNextSideways(arElements, rectArea, pFocused, nChar == VK_RIGHT, bLeftScroll, bRightScroll,
                                nScroll);
    return FindNextVertically(arElements, rectArea, pFocused, nChar == VK_DOWN);
}

CUIXBaseRibbonElement* CUIXRibbonBar::FindElementAtPoint(int x, int y, const CUIXRibbonElementArray& arElements)
{
    const CPoint point(x, y);
    for (int i = 0; i < arElements.GetSize(); i++) {
        if (arElements[i]->rect.PtInRect(point))
            return arElements[i];
    }
    return NULL;
}

//////////////////////////////////////////////////////////////////////////////
// Menus opened from key tips

CUIXDisableMenuAnimation::CUIXDisableMenuAnimation() : savedAnimationType(CUIXPopupMenu::AnimationType)
{
    // "Follow the system" comes back as what the system asks for now.
    if (savedAnimationType == kSystemMenuAnimation) {
        if (!g_uixGlobalData.menuAnimation)
            savedAnimationType = 0;
        else
            savedAnimationType = g_uixGlobalData.menuFade ? 3 : 2;
    }
    CUIXPopupMenu::AnimationType = 0;
}

CUIXDisableMenuAnimation::~CUIXDisableMenuAnimation()
{
    CUIXPopupMenu::AnimationType = savedAnimationType;
}

//////////////////////////////////////////////////////////////////////////////
// Key tips

BOOL CUIXRibbonBar::IsFocusInFrame()
{
    CWnd* pFrame = GetParentFrame();
    const HWND hFocus = ::GetFocus();
    if (pFrame == NULL || hFocus == NULL)
        return FALSE;
    return hFocus == pFrame->GetSafeHwnd() || ::IsChild(pFrame->GetSafeHwnd(), hFocus);
}

void CUIXRibbonBar::ShowKeyTips(CUIXBaseAccessibleObject* pTarget, BOOL bSetFocus)
{
    if (!keyTipsEnabled || (hideFlags & hideAll) != 0)
        return;
    if (bSetFocus)
        SetFocus();
    RemoveAllKeyTips();
    keyTipPrefix = 0;
    keyTipBackTarget = NULL;
    keyTipTarget = pTarget;
    if (!IsFocusInFrame())
        return;

    if (pTarget == NULL) {
        if (applicationButton != NULL && applicationButton->GetDroppedDown() != NULL)
            return;
        if (applicationButton != NULL)
            keyTips.Add(new CUIXRibbonKeyTip(applicationButton, FALSE));
        keyTipLevel = 0;
        CArray<CUIXRibbonTab*, CUIXRibbonTab*> tabs;
        GetShownTabs(tabs);
        for (int i = 0; i < tabs.GetSize(); i++)
            keyTips.Add(new CUIXRibbonKeyTip(tabs[i], FALSE));
        if (!quickAccessToolbar.rect.IsRectEmpty())
            quickAccessToolbar.AddToKeyTips(keyTips);
        tabRowGroup.AddToKeyTips(keyTips);
        for (POSITION pos = elements.GetHeadPosition(); pos != NULL;) {
            CUIXBaseRibbonElement* pElement = (CUIXBaseRibbonElement*)elements.GetNext(pos);
            if (pElement != applicationButton && !pElement->rect.IsRectEmpty())
                keyTips.Add(new CUIXRibbonKeyTip(pElement, FALSE));
        }
        CUIXBaseRibbonElement* pMark = activeCategory != NULL && hideFlags == 0
                                           ? (CUIXBaseRibbonElement*)&activeCategory->tab
                                           : applicationButton;
        if (pMark != NULL) {
            pMark->focused = TRUE;
            pMark->OnSetFocus(TRUE);
        }
    } else {
        CUIXRibbonElementArray targetElements;
        if (CUIXRibbonCategory* pCategory = DYNAMIC_DOWNCAST(CUIXRibbonCategory, pTarget)) {
            if (hideFlags == 0 || pCategory->parentMenuBar != NULL)
                pCategory->GetElements(targetElements);
        } else if (CUIXRibbonPanel* pPanel = DYNAMIC_DOWNCAST(CUIXRibbonPanel, pTarget)) {
            pPanel->GetElements(targetElements);
            if (!pPanel->IsMainPanel())
                keyTipBackTarget = GetKeyTipBackTarget(pPanel);
        }
        for (int i = 0; i < targetElements.GetSize(); i++)
            targetElements[i]->AddToKeyTips(keyTips);
        keyTipLevel = 1;
    }
    UpdateKeyTips(FALSE);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Escape from a panel's tips goes back to where the panel was reached from: the tips of its page, or, for a panel
// in a popup, those of what the popup dropped from: the page of the element that opened it, or the panel (or the
// page copy) of the ribbon popup that element sits in. NULL (the top level) when that is not in sight.
CUIXBaseAccessibleObject* CUIXRibbonBar::GetKeyTipBackTarget(CUIXRibbonPanel* pPanel)
{
    CUIXBaseAccessibleObject* pBack = pPanel->parentCategory;
    CRect rectBack = pPanel->parentCategory != NULL ? pPanel->parentCategory->rect : CRect();
    if (CUIXBaseRibbonElement* pOwner = pPanel->GetPopupOwnerButton()) {
        CUIXRibbonPanelMenuBar* pOwnerBar = pOwner->parentMenuBar;
        if (pOwnerBar != NULL && pOwnerBar->category != NULL) {
            pBack = pOwnerBar->category;
            rectBack = pOwnerBar->category->rect;
        } else if (pOwnerBar != NULL && pOwnerBar->panel != NULL) {
            pBack = pOwnerBar->panel;
            rectBack = pOwnerBar->panel->rect;
        } else {
            pBack = pOwner->parentCategory;
            rectBack = pOwner->parentCategory != NULL ? pOwner->parentCategory->rect : CRect();
        }
    }
    return rectBack.IsRectEmpty() ? NULL : pBack;
}

CString CUIXRibbonBar::GetKeyTipKeys(const CUIXRibbonKeyTip* pKeyTip)
{
    CString strKeys = pKeyTip->IsMenuKey() ? pKeyTip->element->GetMenuKeys() : pKeyTip->element->GetKeys();
    strKeys.MakeUpper();
    return strKeys;
}

void CUIXRibbonBar::UpdateKeyTips(BOOL bRepos)
{
    for (int i = 0; i < keyTips.GetSize(); i++) {
        CUIXRibbonKeyTip* pKeyTip = keyTips[i];
        const CString strKeys = GetKeyTipKeys(pKeyTip);
        if (keyTipPrefix == 0 || (strKeys.GetLength() >= 2 && strKeys[0] == keyTipPrefix))
            pKeyTip->ShowTip(bRepos);
        else
            pKeyTip->HideTip();
    }
    if (toolTip != NULL && toolTip->GetSafeHwnd() != NULL && toolTip->IsWindowVisible())
        toolTip->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
}

void CUIXRibbonBar::HideKeyTips()
{
    for (int i = 0; i < keyTips.GetSize(); i++)
        keyTips[i]->HideTip();
}

void CUIXRibbonBar::RemoveAllKeyTips()
{
    for (int i = 0; i < keyTips.GetSize(); i++) {
        if (keyTips[i]->GetSafeHwnd() != NULL)
            keyTips[i]->DestroyWindow();
        delete keyTips[i];
    }
    keyTips.RemoveAll();
}

CUIXBaseRibbonElement* CUIXRibbonBar::GetFocused()
{
    for (POSITION pos = elements.GetHeadPosition(); pos != NULL;) {
        if (CUIXBaseRibbonElement* pFocused = ((CUIXBaseRibbonElement*)elements.GetNext(pos))->GetFocused())
            return pFocused;
    }
    if (CUIXBaseRibbonElement* pFocused = quickAccessToolbar.GetFocused())
        return pFocused;
    if (CUIXBaseRibbonElement* pFocused = tabRowGroup.GetFocused())
        return pFocused;
    for (int i = 0; i < categories.GetSize(); i++) {
        if (categories[i]->tab.IsFocused())
            return &categories[i]->tab;
    }
    return activeCategory != NULL ? activeCategory->GetFocused() : NULL;
}

void CUIXRibbonBar::CancelKeyboardMode(BOOL bGiveFocusToFrame)
{
    RemoveAllKeyTips();
    keyTipPrefix = 0;
    keyboardMode = FALSE;
    if (CUIXBaseRibbonElement* pFocused = GetFocused()) {
        pFocused->focused = FALSE;
        pFocused->OnSetFocus(FALSE);
        pFocused->Redraw();
    }
    if (keyTipLevel < 0)
        return;
    keyTipLevel = -1;
    keyTipTarget = NULL;
    keyTipBackTarget = NULL;
    if (GetSafeHwnd() == NULL)
        return;
    if (bGiveFocusToFrame) {
        if (CWnd* pFrame = GetParentFrame()) {
            pFrame->SetFocus();
            // A drop-down the key tip opened stays over the frame that took the focus (some window systems put
            // the frame above it when it does).
            KeepPopupsOnTop();
        }
    }
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}


BOOL CUIXRibbonBar::TranslateKeyTip(UINT nChar)
{
    if (nChar == VK_DOWN || nChar == VK_HOME)
        return FALSE;
    TCHAR szChar[2] = {(TCHAR)nChar, 0};
    ::CharUpper(szChar);
    const TCHAR cKey = szChar[0];

    CUIXRibbonKeyTip* pChosen = NULL;
    for (int i = 0; i < keyTips.GetSize() && pChosen == NULL; i++) {
        const CString strKeys = GetKeyTipKeys(keyTips[i]);
        if (strKeys.IsEmpty())
            continue;
        if (keyTipPrefix == 0) {
            if (strKeys[0] != cKey)
                continue;
            if (strKeys.GetLength() > 1) {
                keyTipPrefix = cKey;
                UpdateKeyTips(FALSE);
                return TRUE;
            }
            pChosen = keyTips[i];
        } else if (strKeys.GetLength() >= 2 && strKeys[0] == keyTipPrefix && strKeys[1] == cKey) {
            pChosen = keyTips[i];
        }
    }
    if (pChosen == NULL)
        return FALSE;

    if (GetSafeHwnd() != NULL && ::GetFocus() != GetSafeHwnd())
        SetFocus();
    const HWND hWnd = GetSafeHwnd();
    CUIXDisableMenuAnimation noAnimation;
    if (pChosen->element->OnKeyTip(pChosen->IsMenuKey()) && ::IsWindow(hWnd))
        CancelKeyboardMode(TRUE);
    return TRUE;
}

BOOL CUIXRibbonBar::TranslateChar(UINT nChar)
{
    // Alt and a letter: the top-level tips are made, the letter typed into them, and kept only when it hit.
    if (keyTipLevel >= 0)
        return TranslateKeyTip(nChar);
    if (!keyTipsEnabled || GetSafeHwnd() == NULL)
        return FALSE;
    ShowKeyTips(NULL, FALSE);
    if (keyTipLevel >= 0 && TranslateKeyTip(nChar))
        return TRUE;
    CancelKeyboardMode(FALSE);
    return FALSE;
}

BOOL CUIXRibbonBar::ProcessSysKey(CWnd* /*pFrame*/, UINT nVirtKey, LPARAM lKeyData)
{
    if (GetSafeHwnd() == NULL || (GetStyle() & WS_VISIBLE) == 0)
        return FALSE;
    const BOOL bMenuKey = nVirtKey == VK_MENU || nVirtKey == VK_F10;
    // Any other key pressed with Alt makes its release that of a shortcut, not of Alt alone.
    if (nVirtKey != VK_MENU)
        altPressedAlone = FALSE;
    if (backstageMode || blocking || !keyTipsEnabled)
        return bMenuKey;
    if (!bMenuKey) {
        KillTimer(timerShowKeyTips);
        return FALSE;
    }
    const BOOL bControl = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    const BOOL bShift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    // Shift+F10 while the bar has the focus: the focused element's context menu. The press and its release are the
    // bar's: the window system would follow the release with its own keyboard menu.
    if (nVirtKey == VK_F10 && bShift && !bControl && ::GetFocus() == GetSafeHwnd()) {
        altPressedAlone = FALSE;
        if ((lKeyData & (1 << 30)) == 0)
            SendMessage(WM_CONTEXTMENU, (WPARAM)GetSafeHwnd(), MAKELPARAM(-1, -1));
        return TRUE;
    }
    const BOOL bModified = bControl || bShift;
    if (CUIXPopupMenu::GetActivePopupMenu() != NULL || (hideFlags & hideAll) != 0 ||
        (nVirtKey == VK_F10 && bModified)) {
        altPressedAlone = FALSE;
        return FALSE;
    }
    if (nVirtKey == VK_F10) {
        const BOOL bRepeated = (lKeyData & (1 << 30)) != 0;
        if (::GetFocus() == GetSafeHwnd() && !bRepeated) {
            if (CWnd* pFrame = GetParentFrame())
                pFrame->SetFocus();
        } else {
            SetFocus();
            keyboardMode = TRUE;
        }
    } else {
        // The first press, not its auto-repeats.
        if ((lKeyData & (1 << 30)) == 0)
            altPressedAlone = TRUE;
        if (keyTipLevel < 0)
            SetTimer(timerShowKeyTips, kKeyTipsDelay, NULL);
    }
    return TRUE;
}

BOOL CUIXRibbonBar::ProcessSysKeyUp(CWnd* /*pFrame*/, UINT nVirtKey, LPARAM /*lKeyData*/)
{
    if (GetSafeHwnd() == NULL || (GetStyle() & WS_VISIBLE) == 0)
        return FALSE;
    const BOOL bMenuKey = nVirtKey == VK_MENU || nVirtKey == VK_F10;
    if (backstageMode || blocking || !keyTipsEnabled)
        return bMenuKey;
    KillTimer(timerShowKeyTips);
    // The release of the F10 the bar took (Shift+F10 for its context menu) is the bar's too.
    if (nVirtKey == VK_F10 && ::GetFocus() == GetSafeHwnd())
        return TRUE;
    if (nVirtKey != VK_MENU)
        return FALSE;
    // Released after a key typed with it (Alt and a tip's letter), Alt leaves the mode as that key left it.
    const BOOL bAlone = altPressedAlone;
    altPressedAlone = FALSE;
    if (!bAlone)
        return TRUE;
    if (::GetFocus() != GetSafeHwnd()) {
        // Keyboard mode starts, with the top-level tips (already up when Alt was held long enough); they stay
        // until Escape, a click or a command run by their keys.
        if (keyTipLevel < 0)
            ShowKeyTips(NULL, TRUE);
        else
            SetFocus();
        keyboardMode = TRUE;
    } else if (CUIXPopupMenu::GetActivePopupMenu() == NULL) {
        const BOOL bTips = keyTipLevel >= 0;
        CancelKeyboardMode(TRUE);
        // Without tips (the bar took the focus through F10) the frame takes it back here.
        if (!bTips && GetSafeHwnd() != NULL && ::GetFocus() == GetSafeHwnd()) {
            if (CWnd* pFrame = GetParentFrame())
                pFrame->SetFocus();
        }
    }
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return TRUE;
}

// Left and Right on a tab with the focus mark move the mark along the row of tabs (wrapping), and the page of the
// tab it lands on comes up unless the ribbon is minimised; FALSE when no tab has the mark.
BOOL CUIXRibbonBar::MoveTabFocus(BOOL bNext)
{
    CUIXRibbonTab* pTab = DYNAMIC_DOWNCAST(CUIXRibbonTab, GetFocused());
    const int nTabs = tabsGroup.GetCount();
    const int nIndex = pTab != NULL ? tabsGroup.GetButtonIndex(pTab) : -1;
    if (nIndex < 0)
        return FALSE;
    CUIXRibbonTab* pNext = NULL;
    for (int nStep = 1; nStep < nTabs && pNext == NULL; nStep++) {
        CUIXRibbonTab* pCandidate =
            DYNAMIC_DOWNCAST(CUIXRibbonTab, tabsGroup.GetButton((nIndex + (bNext ? nStep : nTabs - nStep)) % nTabs));
        if (pCandidate != NULL && !pCandidate->rect.IsRectEmpty() && !pCandidate->IsDisabled())
            pNext = pCandidate;
    }
    if (pNext == NULL)
        return TRUE;
    pTab->focused = FALSE;
    pTab->OnSetFocus(FALSE);
    pNext->focused = TRUE;
    pNext->OnSetFocus(TRUE);
    if (hideFlags == 0 && pNext->parentCategory != NULL && pNext->parentCategory != activeCategory)
        SetActiveCategory(pNext->parentCategory);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return TRUE;
}

BOOL CUIXRibbonBar::ProcessKeyboardModeKey(UINT nChar)
{
    switch (nChar) {
    case VK_ESCAPE:
        // One level back: a panel's tips to its page's, a page's to the top level, the top level out.
        if (keyTipLevel > 0)
            ShowKeyTips(keyTipBackTarget, FALSE);
        else
            CancelKeyboardMode(TRUE);
        return TRUE;
    case VK_TAB:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_RETURN:
    case VK_SPACE:
        if ((nChar == VK_LEFT || nChar == VK_RIGHT) && MoveTabFocus(nChar == VK_RIGHT))
            return TRUE;
        if (hideFlags == hideElements && nChar != VK_TAB && nChar != VK_LEFT && nChar != VK_RIGHT &&
            nChar != VK_UP) {
            // Minimised: the focused tab drops its page down.
            CUIXRibbonTab* pTab = DYNAMIC_DOWNCAST(CUIXRibbonTab, GetFocused());
            return pTab != NULL && pTab->parentCategory != NULL && SetActiveCategory(pTab->parentCategory);
        }
        return activeCategory != NULL && hideFlags == 0 && activeCategory->OnKey(nChar);
    default:
        return TranslateKeyTip(nChar);
    }
}

BOOL CUIXRibbonBar::PreTranslateMessage(MSG* pMsg)
{
    // In keyboard mode the bar's keys are its own, before the frame's accelerators and dialog keys see them;
    // while one of its popups is up (a drop-down opened by a key tip) the frame hands them to the popup, whose
    // items show the key tips then.
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == GetSafeHwnd() && (keyTipLevel >= 0 || keyboardMode) &&
        CUIXPopupMenu::GetActivePopupMenu() == NULL && ProcessKeyboardModeKey((UINT)pMsg->wParam))
        return TRUE;
    // The tooltip follows the mouse over the bar itself.
    if (toolTip != NULL && toolTip->GetSafeHwnd() != NULL && pMsg->hwnd == GetSafeHwnd())
        CUIXToolTipFactory::RelayInputEvent(toolTip, pMsg);
    return CUIXControlBar::PreTranslateMessage(pMsg);
}

void CUIXRibbonBar::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!ProcessKeyboardModeKey(nChar))
        CUIXControlBar::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CUIXRibbonBar::OnKillFocus(CWnd* pNewWnd)
{
    CUIXControlBar::OnKillFocus(pNewWnd);
    // The focus went to one of the bar's popups (a menu opened from a key tip): the tips stay for it.
    if (CUIXPopupMenu::GetActivePopupMenu() == NULL)
        CancelKeyboardMode(FALSE);
}
