// The backstage view's panel: the first page, page changes (plain or animated), keys and the scroll bars.
#include "UIXRibbonBackstageViewPanel.h"

#include "UIXDialog.h"
#include "UIXGlobalData.h"
#include "UIXRibbonBackstageViewItemForm.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonBarDC.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CUIXRibbonBackstageViewPanel, CUIXRibbonMainPanel)

namespace {
// The form window of a backstage page; NULL when the page is no form page or its form has no window.
CWnd* FormWindowOf(CUIXBaseRibbonElement* pPage)
{
    CUIXRibbonBackstageViewItemForm* pForm = DYNAMIC_DOWNCAST(CUIXRibbonBackstageViewItemForm, pPage);
    CWnd* pWnd = pForm != NULL ? (CWnd*)pForm->GetForm() : NULL;
    return pWnd != NULL && pWnd->GetSafeHwnd() != NULL ? pWnd : NULL;
}
} // namespace

CUIXRibbonBackstageViewPanel::CUIXRibbonBackstageViewPanel()
    : selectedElement(NULL), pendingElement(NULL), pageRect(0, 0, 0, 0), pageSize(0, 0), adjusting(FALSE),
      animateNextSelection(FALSE)
{
    // Defaults only: SelectElement replaces both with the ribbon bar's settings when it leaves a
    // page.
    effect = effectNone;
    duration = 300;
}

CUIXRibbonBackstageViewPanel::~CUIXRibbonBackstageViewPanel()
{
    StopPageTransition();
}

CUIXRibbonButton* CUIXRibbonBackstageViewPanel::AppendCommand(CUIXRibbonButton* pButton)
{
    // The order of these calls is the order of the commands, and SelectFirstPage counts pages in
    // that order.
    pButton->backstageMode = TRUE;
    pButton->SetParentCategory(parentCategory);
    elements.Add(pButton);
    return pButton;
}

CUIXRibbonButton* CUIXRibbonBackstageViewPanel::AddCommand(UINT uiCommandID, LPCTSTR lpszLabel, int nImageIndex)
{
    return AppendCommand(new CUIXRibbonButton(uiCommandID, lpszLabel, nImageIndex));
}

CUIXRibbonButton* CUIXRibbonBackstageViewPanel::AddView(UINT uiCommandID, LPCTSTR lpszLabel,
                                                        CUIXRibbonBackstageViewItemForm* pPage, int nImageIndex)
{
    // Without a page the command gets an element with no dialog class; its CreateForm returns
    // NULL, so no form window appears.
    CUIXRibbonButton* pButton = new CUIXRibbonButton(uiCommandID, lpszLabel, nImageIndex);
    // The page is the command's one sub-item.
    pButton->AddSubItem(pPage != NULL ? pPage : new CUIXRibbonBackstageViewItemForm);
    return AppendCommand(pButton);
}

CUIXRibbonBar* CUIXRibbonBackstageViewPanel::GetButtonRibbonBar() const
{
    return mainButton != NULL ? mainButton->GetRibbonBar() : NULL;
}

//////////////////////////////////////////////////////////////////////////////
// Layout

void CUIXRibbonBackstageViewPanel::SelectFirstPage()
{
    // The commands' enabled states are brought up to date first, because both searches below pass
    // over disabled commands.
    CUIXRibbonPanelMenuBar* pHost = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenuBar, GetOwnerWnd());
    if (pHost != NULL && pHost->GetSafeHwnd() != NULL) {
        CFrameWnd* pTarget = DYNAMIC_DOWNCAST(CFrameWnd, pHost->GetCommandTarget());
        if (pTarget == NULL)
            pTarget = DYNAMIC_DOWNCAST(CFrameWnd, FindParentFrameAcrossMiniFrames(pHost));
        if (pTarget != NULL)
            pHost->OnUpdateCmdUI(pTarget, TRUE);
    }
    if (CUIXRibbonBar* pBar = GetButtonRibbonBar()) {
        // The index counts from zero and only over commands that have a page. With Save (no page),
        // Recent and Print, index 1 means Print. If the command found is disabled the search stops
        // there, and the loop below takes the first enabled command with a page instead.
        const int nPage = pBar->backstageFirstPage != -1 ? pBar->backstageFirstPage : pBar->backstageSecondPage;
        if (nPage >= 0) {
            int nWithPage = 0;
            for (int i = 0; i < GetCount(); i++) {
                CUIXBaseRibbonElement* pElement = elements[i];
                if (pElement->GetBackstageViewItem() == NULL)
                    continue;
                if (nWithPage++ == nPage) {
                    if (!pElement->IsDisabled()) {
                        selectedElement = pElement;
                        pElement->checked = TRUE;
                    }
                    break;
                }
            }
        }
    }
    // Does nothing when the ribbon's choice was taken. If no command qualifies, selectedElement
    // stays NULL and the next real layout tries again.
    for (int i = 0; i < GetCount() && selectedElement == NULL; i++) {
        CUIXBaseRibbonElement* pElement = elements[i];
        if (!pElement->IsDisabled() && pElement->GetBackstageViewItem() != NULL) {
            selectedElement = pElement;
            pElement->checked = TRUE;
        }
    }
    // Keys start from the selected command unless another one is highlighted already.
    if (highlightedElement == NULL)
        highlightedElement = selectedElement;
}

// How far the application button reaches down into the panel, 0 when it ends at or above the
// panel's top. The button's rectangle is in the ribbon's client coordinates, so it goes through
// screen coordinates to the view's. A bottom edge at 50 over a panel that starts at 0 gives 50.
int CUIXRibbonBackstageViewPanel::GetMainButtonBottom(const CRect& rectPanel) const
{
    CUIXRibbonBar* pBar = GetButtonRibbonBar();
    CWnd* pHost = parentMenuBar;
    // pBar is not NULL only if mainButton is not, so mainButton->rect can be read here without a
    // test of its own.
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL || pHost == NULL || pHost->GetSafeHwnd() == NULL ||
        mainButton->rect.IsRectEmpty())
        return 0;
    CRect rectButton = mainButton->rect;
    pBar->ClientToScreen(rectButton);
    pHost->ScreenToClient(rectButton);
    if (rectButton.bottom <= rectPanel.top)
        return 0;
    return rectButton.bottom - rectPanel.top;
}

void CUIXRibbonBackstageViewPanel::Reposition(CDC* pDC, const CRect& rectPanel)
{
    // The application button (the 2010 look's File tab) is drawn over the view where it stands on the ribbon:
    // the commands start that far below it.
    const int nTopMargin = topMargin;
    // Raised for the base layout only and put back after it; otherwise each layout would push the
    // commands further down. With a margin of 4 and a button reaching 50, the commands start at 54
    // and the margin is 4 again afterwards.
    topMargin += GetMainButtonBottom(rectPanel);
    CUIXRibbonMainPanel::Reposition(pDC, rectPanel);
    topMargin = nTopMargin;
    if (selectedElement == NULL && !measuring)
        SelectFirstPage();
    // The page takes what is right of the commands. Only its top moves with the scroll position:
    // scrolled by 40, it starts 40 above the panel and still ends at the panel's bottom, so it is
    // 40 taller.
    pageRect = rectPanel;
    pageRect.left = commandsFrame.right;
    pageRect.top -= vertScrollPos;
    if (!measuring) {
        // The page is measured before the scroll bars are fitted to it: a first page larger than the view shows
        // its scroll bars at once, not only after the next layout.
        RepositionPage();
        AdjustScrollBars();
        // Once more, since AdjustScrollBars may have taken the width or height of a bar off
        // pageRect.
        RepositionPage();
    }
}

void CUIXRibbonBackstageViewPanel::RepositionPage()
{
    // During an animated change the incoming page is the one to lay out, while selectedElement
    // still names the old one.
    CUIXBaseRibbonElement* pElement = pendingElement != NULL ? pendingElement : selectedElement;
    CUIXBaseRibbonElement* pPage = pElement != NULL ? pElement->GetBackstageViewItem() : NULL;
    CUIXRibbonBar* pBar = GetButtonRibbonBar();
    if (pPage == NULL || pBar == NULL || pBar->GetSafeHwnd() == NULL)
        return;
    pPage->rect = pageRect;
    {
        // The size is asked for after OnAfterChangeRect, because a page laid out for the first
        // time makes its form there and has no size before.
        CUIXRibbonBarDC dc(pBar);
        pPage->OnAfterChangeRect(dc);
        pageSize = pPage->GetSize(dc);
    }
    if (pendingElement != NULL)
        RedrawElement(pPage);
}

void CUIXRibbonBackstageViewPanel::AdjustScrollBars()
{
    // Reposition, called further down when a scroll position changes, comes back here; the flag
    // ends that inner call at once.
    if (adjusting)
        return;
    adjusting = TRUE;
    const int nOldVert = vertScrollPos;
    const int nOldHorz = horzScrollPos;
    cornerRect.SetRectEmpty();
    // Back to the panel's full extent, so that room taken for a bar by an earlier call is not
    // taken twice or kept after the bar has gone.
    pageRect.right = rect.right;
    pageRect.bottom = rect.bottom;

    const int cx = ::GetSystemMetrics(SM_CXVSCROLL);
    const int cy = ::GetSystemMetrics(SM_CYHSCROLL);
    // Commands and page scroll sideways together: 200 for the commands and 700 for the page need a
    // bar in a panel 800 wide. The need is worked out before the vertical bar is placed, which has
    // to stop short of the horizontal one.
    const int nContentWidth = commandsFrame.Width() + pageSize.cx;
    const BOOL bHorzNeeded = horzScrollBar != NULL && horzScrollBar->GetSafeHwnd() != NULL &&
                             nContentWidth > rect.Width();

    BOOL bVertShown = FALSE;
    if (vertScrollBar == NULL || vertScrollBar->GetSafeHwnd() == NULL) {
        vertScrollPos = 0;
    } else {
        // The taller of page and commands decides, so a long list of commands can be scrolled
        // beside a short page.
        const int nContentHeight = std::max((int)pageSize.cy, contentHeight);
        if (rect.Height() < nContentHeight) {
            vertScrollBar->SetWindowPos(NULL, rect.right - cx, rect.top, cx, rect.Height() - (bHorzNeeded ? cy : 0),
                                        SWP_NOZORDER | SWP_NOACTIVATE);
            // The position is not among the values set. With a content height of 900 and a panel
            // height of 600, Windows lets the thumb go as far as 900 - 600 + 1 = 301.
            SCROLLINFO si = {sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, nContentHeight, (UINT)rect.Height()};
            vertScrollBar->SetScrollInfo(&si, TRUE);
            vertScrollBar->ShowWindow(SW_SHOWNOACTIVATE);
            vertScrollBar->RedrawWindow();
            pageRect.right -= cx;
            bVertShown = TRUE;
            if (vertScrollPos > nContentHeight)
                vertScrollPos = nContentHeight;
        } else {
            // Everything fits, so a position left over from a taller page goes back to 0; the
            // comparison below then notices the change.
            vertScrollBar->ShowWindow(SW_HIDE);
            vertScrollPos = 0;
        }
    }

    BOOL bHorzShown = FALSE;
    if (horzScrollBar == NULL || horzScrollBar->GetSafeHwnd() == NULL) {
        horzScrollPos = 0;
    } else if (rect.Width() < nContentWidth) {
        // Stops short of the vertical bar when that one is shown, which leaves the corner free.
        horzScrollBar->SetWindowPos(NULL, rect.left, rect.bottom - cy, rect.Width() - (bVertShown ? cx : 0), cy,
                                    SWP_NOZORDER | SWP_NOACTIVATE);
        SCROLLINFO si = {sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, nContentWidth, (UINT)rect.Width()};
        horzScrollBar->SetScrollInfo(&si, TRUE);
        horzScrollBar->ShowWindow(SW_SHOWNOACTIVATE);
        horzScrollBar->RedrawWindow();
        pageRect.bottom -= cy;
        bHorzShown = TRUE;
        if (horzScrollPos > nContentWidth)
            horzScrollPos = nContentWidth;
    } else {
        horzScrollBar->ShowWindow(SW_HIDE);
        horzScrollPos = 0;
    }

    // The square where the two bars meet, belonging to neither; it stays empty unless both are
    // shown.
    if (bVertShown && bHorzShown)
        cornerRect.SetRect(rect.right - cx - 1, rect.bottom - cy - 1, rect.right, rect.bottom);

    CUIXRibbonBar* pBar = GetButtonRibbonBar();
    // pageRect.top was worked out from the old position, so a change needs the whole layout again.
    // If the last page was scrolled by 120 and the new one fits, the position is now 0 and
    // Reposition brings the page's top back down to the panel's.
    if (nOldVert != vertScrollPos || (nOldHorz != horzScrollPos && mainButton != NULL)) {
        if (pBar != NULL && pBar->GetSafeHwnd() != NULL) {
            CUIXRibbonBarDC dc(pBar);
            Reposition(dc, rect);
        }
        if (CWnd* pHost = GetOwnerWnd())
            if (pHost->GetSafeHwnd() != NULL)
                pHost->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        if (pBar != NULL)
            pBar->SetBackstageHorzOffset(horzScrollPos);
    }
    adjusting = FALSE;
}

//////////////////////////////////////////////////////////////////////////////
// Selection

void CUIXRibbonBackstageViewPanel::SelectElement(CUIXBaseRibbonElement* pElement)
{
    // Forgets a change still pending, even when the call then returns early. A caller that
    // interrupts a transition has to complete it with OnPageTransitionFinished first, as
    // MouseButtonDown does.
    pendingElement = NULL;
    if (pElement == NULL || pElement->IsDisabled() || pElement == selectedElement ||
        pElement->GetBackstageViewItem() == NULL)
        return;

    if (CUIXBaseRibbonElement* pOld = selectedElement) {
        if (CUIXRibbonBar* pBar = GetButtonRibbonBar()) {
            effect = pBar->backstagePageTransition;
            duration = pBar->backstagePageTransitionTime;
        }
        CWnd* pHost = GetOwnerWnd();
        // A change is animated only if a mouse press has asked for it, the ribbon has an effect
        // set and no high contrast scheme is on. The request is used up here, whether or not the
        // transition then starts.
        if (animateNextSelection && effect != effectNone && !g_uixGlobalData.isHighContrastBlack &&
            !g_uixGlobalData.isHighContrastWhite && pHost != NULL && pHost->GetSafeHwnd() != NULL) {
            animateNextSelection = FALSE;
            CWnd* pOldForm = FormWindowOf(pOld->GetBackstageViewItem());
            BOOL bRedrawOff = FALSE;
            if (pOldForm != NULL) {
                // Keeps the host from painting while the forms are made, placed and hidden.
                pHost->SendMessage(WM_SETREDRAW, FALSE);
                bRedrawOff = TRUE;
                auto* pNewPage = DYNAMIC_DOWNCAST(CUIXRibbonBackstageViewItemForm, pElement->GetBackstageViewItem());
                // Made now because the transition needs both windows, and a page that was never
                // laid out has none yet.
                if (pNewPage != NULL && pNewPage->GetForm() == NULL)
                    pNewPage->form = pNewPage->CreateForm();
            }
            CWnd* pNewForm = FormWindowOf(pElement->GetBackstageViewItem());
            BOOL bStarted = FALSE;
            if (pOldForm != NULL && pNewForm != NULL) {
                // Makes RepositionPage lay out the new page, so its form has its final size before
                // the transition starts. Both forms are then hidden, and DoPaint draws the
                // transition in their place.
                pendingElement = pElement;
                RepositionPage();
                pOldForm->ShowWindow(SW_HIDE);
                pNewForm->ShowWindow(SW_HIDE);
                background = CUIXVisualManager::GetInstance()->IsWhiteBackstageBackground()
                                 ? RGB(255, 255, 255)
                                 : g_uixGlobalData.colorButtonFace;
                // The check mark moves at once, but selectedElement stays on the old command until
                // OnPageTransitionFinished.
                pElement->checked = TRUE;
                pOld->checked = FALSE;
                // The direction follows the order on screen: going from a command at 120 to one at
                // 40 runs in reverse.
                const BOOL bReverse = pElement->rect.top < pOld->rect.top;
                bStarted = StartPageTransition2(pHost->GetSafeHwnd(), pOldForm->GetSafeHwnd(),
                                                pNewForm->GetSafeHwnd(), bReverse, CSize(0, 0),
                                                CSize(rect.Width(), 0));
                // Puts everything back as it was, so that the plain change below starts from the
                // old page.
                if (!bStarted) {
                    pendingElement = NULL;
                    pElement->checked = FALSE;
                    pOld->checked = TRUE;
                }
            }
            // Painting is turned on again here only if no transition started; a started one leaves
            // with it still off.
            if (bRedrawOff && !bStarted)
                pHost->SendMessage(WM_SETREDRAW, TRUE);
            if (bStarted) {
                RedrawElement(pOld);
                return;
            }
        }
        // The plain change: the old page hides.
        if (CUIXBaseRibbonElement* pOldPage = pOld->GetBackstageViewItem()) {
            // A form page answers an empty rectangle by hiding its window before it does any
            // placing. The form itself is kept for the next visit.
            pOldPage->rect.SetRectEmpty();
            pOldPage->OnAfterChangeRect(NULL);
        }
        pOld->checked = FALSE;
        RedrawElement(pOld);
    }

    // The first placing makes the form if needed and finds the page's size, the scroll bars are
    // fitted to that size, and the second placing fits the page to the room they leave.
    selectedElement = pElement;
    pElement->checked = TRUE;
    RepositionPage();
    AdjustScrollBars();
    RepositionPage();
    RedrawElement(pElement);
}

void CUIXRibbonBackstageViewPanel::OnPageTransitionFinished()
{
    // Without a pending change there is nothing to complete, so a second call for the same
    // transition does no harm.
    if (pendingElement == NULL)
        return;
    if (selectedElement != NULL) {
        if (CUIXBaseRibbonElement* pOldPage = selectedElement->GetBackstageViewItem()) {
            pOldPage->rect.SetRectEmpty();
            pOldPage->OnAfterChangeRect(NULL);
        }
        selectedElement->checked = FALSE;
        RedrawElement(selectedElement);
    }
    selectedElement = pendingElement;
    RepositionPage();
    AdjustScrollBars();
    RepositionPage();
    RedrawElement(selectedElement);
    // Cleared last: while it is set, RepositionPage also redraws the page it has placed.
    pendingElement = NULL;
}

//////////////////////////////////////////////////////////////////////////////
// Mouse, keys and painting

CUIXBaseRibbonElement* CUIXRibbonBackstageViewPanel::MouseButtonDown(CPoint point)
{
    CUIXBaseRibbonElement* pElement = CUIXRibbonMainPanel::MouseButtonDown(point);
    if (pElement == NULL || pElement->IsDisabled())
        return NULL;
    if (!IsTransitionRunning()) {
        // Asks SelectElement for an animated change.
        animateNextSelection = TRUE;
    } else {
        // A click during a transition completes that one at once. Its layout may scroll the
        // commands to another place, so the point is tested again before the click counts. The
        // request to animate is not set on this path, so the new page comes up without an effect.
        StopPageTransition();
        OnPageTransitionFinished();
        if (!pElement->rect.PtInRect(point))
            return NULL;
    }
    SelectElement(pElement);
    // Still the old command when a transition has just started or the pressed command has no page.
    return selectedElement;
}

BOOL CUIXRibbonBackstageViewPanel::OnKey(UINT nChar)
{
    // Keys are swallowed until the transition is over, so the selection cannot change under it.
    if (IsTransitionRunning())
        return TRUE;
    // Right and Tab move the focus from the commands into the highlighted command's form, if it
    // has a window. The key is still reported as not handled.
    if ((nChar == VK_RIGHT || nChar == VK_TAB) && highlightedElement != NULL) {
        if (CWnd* pForm = FormWindowOf(highlightedElement->GetBackstageViewItem())) {
            pForm->SetFocus();
            return FALSE;
        }
    }
    if (!CUIXRibbonMainPanel::OnKey(nChar))
        return FALSE;
    // Home, Up and Down only move the highlight; another key that the base class handled also
    // opens the highlighted command's page, if it has one.
    if (nChar != VK_HOME && nChar != VK_UP && nChar != VK_DOWN)
        SelectElement(highlightedElement);
    // The focus goes back to the view's window, so that the next key reaches the commands and not
    // a control on the page.
    if (CWnd* pHost = GetOwnerWnd())
        if (pHost->GetSafeHwnd() != NULL)
            pHost->SetFocus();
    return TRUE;
}

void CUIXRibbonBackstageViewPanel::DoPaint(CDC* pDC)
{
    CUIXRibbonMainPanel::DoPaint(pDC);
    if (IsTransitionRunning()) {
        // The background has to come first, or it would cover the transition's picture. Both come
        // after the base class has painted the commands.
        CUIXVisualManager::GetInstance()->OnFillBackstageBackground(pDC, NULL, rectangle);
        DrawTransition(pDC, FALSE);
    }
}
