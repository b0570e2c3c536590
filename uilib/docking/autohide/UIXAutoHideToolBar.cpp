// The auto-hide toolbar: its buttons, their painting, the hover delay and the click that slide a pane out.
#include "UIXAutoHideToolBar.h"

#include "UIXAutoHideButton.h"
#include "UIXDockBar.h"
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXGlobalUtils.h"
#include "UIXRegisteredMessages.h"
#include "UIXTrackMouse.h"
#include "UIXVisualManager.h"

// Owns a list of buttons, each tied to a pane, and turns mouse input over them into panes sliding
// out. Moving onto the button of a hidden pane highlights it and starts a timer, and OnTimer shows
// the pane of the button then under the cursor; when the dock manager asks for clicks, no timer
// starts and OnLButtonDown toggles the pane instead. The window must exist before buttons are
// added, since adding the first one resizes it. Removing the last button undocks the toolbar and
// destroys its window, upon which OnNcDestroy deletes the object.
IMPLEMENT_DYNCREATE(CUIXAutoHideToolBar, CUIXControlBar)

int CUIXAutoHideToolBar::showDelay = 400;
// A replacement must be CUIXAutoHideButton or derive from it and support dynamic creation, or
// AddAutoHideWindow adds nothing.
CRuntimeClass* CUIXAutoHideToolBar::buttonClass = RUNTIME_CLASS(CUIXAutoHideButton);

BEGIN_MESSAGE_MAP(CUIXAutoHideToolBar, CUIXControlBar)
    ON_WM_CREATE()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, &CUIXAutoHideToolBar::OnMouseLeave)
    ON_WM_TIMER()
    ON_WM_LBUTTONDOWN()
    ON_WM_NCDESTROY()
    ON_REGISTERED_MESSAGE(UIXM_CHANGEVISUALMANAGER, &CUIXAutoHideToolBar::OnChangeVisualManager)
END_MESSAGE_MAP()

CUIXAutoHideToolBar::CUIXAutoHideToolBar()
    : buttons(10), highlightedButton(NULL), showPending(FALSE), showTimer(0), recalcSize(FALSE),
      mouseTracked(FALSE)
{
}

// The buttons belong to the toolbar. The window is normally gone by now, which is why
// KillShowTimer checks the handle.
CUIXAutoHideToolBar::~CUIXAutoHideToolBar()
{
    KillShowTimer();
    while (!buttons.IsEmpty())
        delete (CUIXAutoHideButton*)buttons.RemoveHead();
}

// The id is forgotten even without a window, as the system drops a window's timers with it.
// showPending is left alone: callers that cancel a show clear it themselves.
void CUIXAutoHideToolBar::KillShowTimer()
{
    if (showTimer != 0 && GetSafeHwnd() != NULL)
        KillTimer(showTimer);
    showTimer = 0;
}

CUIXDockBar* CUIXAutoHideToolBar::GetStrip() const
{
    return DYNAMIC_DOWNCAST(CUIXDockBar, GetParentDockBar());
}

// Without a dock manager the answer is FALSE, so panes slide out on hover.
BOOL CUIXAutoHideToolBar::ShowOnClick() const
{
    CUIXDockManager* pManager = CUIXGlobalUtils::FindDockManager(GetDockSiteFrameWnd());
    return pManager != NULL && pManager->m_bShowAutoHideOnClick;
}

//////////////////////////////////////////////////////////////////////////////
// Layout and painting

CSize CUIXAutoHideToolBar::StretchBar(int /*nLength*/, BOOL /*bVert*/)
{
    CSize size(0, 0);
    for (POSITION pos = buttons.GetHeadPosition(); pos != NULL;)
        size = ((CUIXAutoHideButton*)buttons.GetNext(pos))->GetSize(recalcSize);
    // The old rectangle is read before SetWindowPos, or the comparison below would find no change.
    CRect rectWindow;
    GetWindowRect(rectWindow);
    SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The buttons' edges lie along the toolbar's: a new length is painted whole, not only its new part (a group
    // pinned again, or a button that no longer shows its text, kept the old picture of its last button's end).
    if (rectWindow.Size() != size)
        Invalidate();
    // Set by OnChangeVisualManager, the flag holds for one pass over the buttons.
    recalcSize = FALSE;
    return size;
}

// Reports the window's present size instead of working one out. AddAutoHideWindow and StretchBar
// set that size, so the strip measures a new toolbar usefully only once it has a button.
CSize CUIXAutoHideToolBar::CalcFixedLayout(BOOL /*bStretch*/, BOOL /*bHorz*/)
{
    CRect rect;
    GetWindowRect(rect);
    return rect.Size();
}

void CUIXAutoHideToolBar::DoPaint(CDC* pDC)
{
    // The base paints first, so that the buttons are drawn over its background.
    CUIXControlBar::DoPaint(pDC);
    for (POSITION pos = buttons.GetHeadPosition(); pos != NULL;) {
        CUIXAutoHideButton* pButton = (CUIXAutoHideButton*)buttons.GetNext(pos);
        if (pButton->IsVisible())
            pButton->OnDraw(pDC);
    }
}

// Making one toolbar active makes the rest of its group inactive: with A, B and C in a group,
// activating B clears A and C. Deactivating changes this toolbar alone and does not line the strip
// up.
void CUIXAutoHideToolBar::SetActiveInGroup(BOOL bActive)
{
    CUIXControlBar::SetActiveInGroup(bActive);
    CUIXDockBarRow* pRow = GetDockBarRow();
    if (!bActive || pRow == NULL)
        return;
    CObList lstGroup;
    pRow->GetGroupBars(this, lstGroup);
    for (POSITION pos = lstGroup.GetHeadPosition(); pos != NULL;) {
        CUIXControlBar* pMember = (CUIXControlBar*)lstGroup.GetNext(pos);
        // The qualified call bypasses this override, so each member only changes its state and the
        // strip is lined up once, after the loop.
        if (pMember != this)
            pMember->CUIXControlBar::SetActiveInGroup(FALSE);
    }
    if (CUIXDockBar* pStrip = GetStrip()) {
        CRect rectEmpty(0, 0, 0, 0);
        pStrip->RepositionBars(rectEmpty);
    }
}

//////////////////////////////////////////////////////////////////////////////
// Buttons

CUIXAutoHideButton* CUIXAutoHideToolBar::AddAutoHideWindow(CUIXDockingControlBar* pAutoHideWnd, DWORD dwAlignment)
{
    if (pAutoHideWnd == NULL || !pAutoHideWnd->IsKindOf(RUNTIME_CLASS(CUIXDockingControlBar)))
        return NULL;
    CObject* pObject = buttonClass != NULL ? buttonClass->CreateObject() : NULL;
    CUIXAutoHideButton* pButton = DYNAMIC_DOWNCAST(CUIXAutoHideButton, pObject);
    // The cast gives NULL both when no object was made and when it is of another class; deleting
    // pObject covers both, as deleting NULL does nothing.
    if (pButton == NULL) {
        delete pObject;
        return NULL;
    }
    // The button enters the list only after Create succeeds, so the failure path can delete it
    // without leaving a stale entry.
    if (!pButton->Create(this, pAutoHideWnd, dwAlignment)) {
        delete pButton;
        return NULL;
    }
    // The first button gives the window its size: an empty 0 x 0 window and a button of 80 x 22
    // make it 80 x 22.
    if (buttons.IsEmpty()) {
        CRect rect;
        GetWindowRect(rect);
        const CSize size = pButton->GetSize(FALSE);
        SetWindowPos(NULL, 0, 0, rect.Width() + size.cx, rect.Height() + size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    buttons.AddTail(pButton);
    return pButton;
}

BOOL CUIXAutoHideToolBar::RemoveAutoHideWindow(CUIXDockingControlBar* pAutoHideWnd)
{
    // A waiting hover is cancelled even when the pane turns out to have no button here.
    KillShowTimer();
    showPending = FALSE;
    CUIXAutoHideButton* pButton = FindButton(pAutoHideWnd);
    if (pButton == NULL)
        return FALSE;
    buttons.RemoveAt(buttons.Find(pButton));
    // Cleared before the button is deleted, or the next highlight change would call into freed
    // memory.
    if (highlightedButton == pButton)
        highlightedButton = NULL;
    delete pButton;
    if (!buttons.IsEmpty()) {
        // Other panes keep their buttons here: only the strip is lined up again.
        if (CUIXDockBar* pStrip = GetStrip()) {
            CRect rectClient;
            pStrip->GetClientRect(rectClient);
            pStrip->RepositionBars(rectClient);
        }
        Invalidate();
        return TRUE;
    }
    if (CUIXDockBar* pStrip = GetStrip()) {
        // The strip lets go of the toolbar before the window is destroyed, so its layout below no
        // longer counts it.
        pStrip->RemoveControlBar(this);
        CRect rectClient;
        pStrip->GetClientRect(rectClient);
        pStrip->RepositionBars(rectClient);
    }
    // This runs OnNcDestroy, which deletes the object: no member may be touched from here on.
    DestroyWindow();
    return TRUE;
}

BOOL CUIXAutoHideToolBar::ShowAutoHideWindow(CUIXDockingControlBar* pAutoHideWnd, BOOL bShow)
{
    CUIXAutoHideButton* pButton = FindButton(pAutoHideWnd);
    if (pButton == NULL)
        return FALSE;
    pButton->ShowButton(bShow);
    UpdateVisibleState();
    return TRUE;
}

void CUIXAutoHideToolBar::UpdateVisibleState()
{
    int nVisible = 0;
    for (POSITION pos = buttons.GetHeadPosition(); pos != NULL;) {
        if (((CUIXAutoHideButton*)buttons.GetNext(pos))->IsVisible())
            nVisible++;
    }
    CUIXDockBar* pStrip = GetStrip();
    if (pStrip == NULL)
        return;
    // Both changes go through the strip rather than ShowWindow. IsWindowVisible is also FALSE
    // while a parent is hidden, so a toolbar on a hidden strip may be asked to show again.
    if (nVisible == 0)
        pStrip->ShowControlBar(this, FALSE, FALSE, FALSE);
    else if (!IsWindowVisible())
        pStrip->ShowControlBar(this, TRUE, FALSE, FALSE);
}

void CUIXAutoHideToolBar::UnSetAutoHideMode(CUIXDockingControlBar* pFirstBarInGroup)
{
    // A pane that leaves takes its button (and, with the last one, this toolbar) away: the list is copied.
    CObList lstButtons;
    lstButtons.AddTail(&buttons);
    // The handle is kept in a local because the object itself may be deleted in the loop, and
    // m_hWnd could then not be read.
    const HWND hWnd = m_hWnd;
    for (POSITION pos = lstButtons.GetHeadPosition(); pos != NULL;) {
        ((CUIXAutoHideButton*)lstButtons.GetNext(pos))->UnSetAutoHideMode(pFirstBarInGroup);
        if (!::IsWindow(hWnd))
            return;
    }
}

// Buttons are appended, so this is the pane whose button has been here longest.
CUIXDockingControlBar* CUIXAutoHideToolBar::GetFirstPane() const
{
    return buttons.IsEmpty() ? NULL : ((CUIXAutoHideButton*)buttons.GetHead())->GetAttachedBar();
}

CUIXAutoHideButton* CUIXAutoHideToolBar::FindButton(CUIXDockingControlBar* pPane) const
{
    for (POSITION pos = buttons.GetHeadPosition(); pos != NULL;) {
        CUIXAutoHideButton* pButton = (CUIXAutoHideButton*)buttons.GetNext(pos);
        if (pButton->GetAttachedBar() == pPane)
            return pButton;
    }
    return NULL;
}

CUIXAutoHideButton* CUIXAutoHideToolBar::ButtonFromPoint(CPoint pt) const
{
    for (POSITION pos = buttons.GetHeadPosition(); pos != NULL;) {
        CUIXAutoHideButton* pButton = (CUIXAutoHideButton*)buttons.GetNext(pos);
        if (pButton->IsVisible() && pButton->GetRect().PtInRect(pt))
            return pButton;
    }
    return NULL;
}

//////////////////////////////////////////////////////////////////////////////
// Messages

BOOL CUIXAutoHideToolBar::Create(LPCTSTR lpszClassName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                                 DWORD dwControlBarStyle, CCreateContext* pContext)
{
    // While this is TRUE, OnNcDestroy does not delete the object. Otherwise a creation that fails
    // would delete it there and the caller would delete it a second time.
    creating = TRUE;
    const BOOL bCreated = CUIXControlBar::Create(lpszClassName, dwStyle, rect, pParentWnd, nID, dwControlBarStyle,
                                                 pContext);
    // A window left by a failed creation goes while the object is still the caller's, who deletes it.
    if (!bCreated && GetSafeHwnd() != NULL)
        DestroyWindow();
    creating = FALSE;
    return bCreated;
}

int CUIXAutoHideToolBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CUIXControlBar::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

void CUIXAutoHideToolBar::SetHighlighted(CUIXAutoHideButton* pButton)
{
    // The old button loses its highlight before the new one gains it; NULL only clears.
    if (highlightedButton != NULL)
        highlightedButton->HighlightButton(FALSE);
    highlightedButton = pButton;
    if (pButton != NULL)
        pButton->HighlightButton(TRUE);
    UpdateWindow();
    InvalidateRect(NULL, TRUE);
}

void CUIXAutoHideToolBar::OnMouseMove(UINT nFlags, CPoint point)
{
    CUIXControlBar::OnMouseMove(nFlags, point);
    CUIXAutoHideButton* pButton = ButtonFromPoint(point);
    // Leave tracking ends once WM_MOUSELEAVE is delivered, so it is requested once per visit and
    // OnMouseLeave resets the flag.
    if (!mouseTracked) {
        mouseTracked = TRUE;
        TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
        TrackMouseLeave(&track);
    }
    // Moves during a pending show neither restart the delay nor shift the highlight: with a delay
    // of 400 ms, entering at 0 and moving again at 300 still fires at about 400.
    if (pButton == NULL || showPending)
        return;
    CUIXDockingControlBar* pPane = pButton->GetAttachedBar();
    // The button of a pane that is already out is only highlighted.
    if (pPane != NULL && !pPane->IsWindowVisible()) {
        KillShowTimer();
        if (!ShowOnClick()) {
            showPending = TRUE;
            showTimer = SetTimer(SHOW_TIMER, (UINT)showDelay, NULL);
        }
    }
    if (pButton != highlightedButton)
        SetHighlighted(pButton);
}

LRESULT CUIXAutoHideToolBar::OnMouseLeave(WPARAM, LPARAM)
{
    if (highlightedButton != NULL)
        SetHighlighted(NULL);
    // A pending show keeps running: when it fires, OnTimer finds no button under a cursor that has
    // left.
    mouseTracked = FALSE;
    return 0;
}

void CUIXAutoHideToolBar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == SHOW_TIMER) {
        CPoint pt;
        ::GetCursorPos(&pt);
        // The cursor's position now decides, not the one that started the timer: entering button A
        // and resting on B when the delay ends shows B's pane.
        ScreenToClient(&pt);
        CUIXAutoHideButton* pButton = ButtonFromPoint(pt);
        // A window timer repeats until it is killed, so it is stopped on its first tick.
        KillShowTimer();
        // Only the button the cursor rests on when the delay ends shows its pane.
        const BOOL bPending = showPending;
        // Cleared before the pane is shown, so that a later move can start a new delay.
        showPending = FALSE;
        if (pButton != NULL && bPending) {
            CUIXDockingControlBar* pPane = pButton->GetAttachedBar();
            if (pPane != NULL && !pPane->IsWindowVisible())
                pButton->ShowAttachedWindow(TRUE);
        }
    }
    CUIXControlBar::OnTimer(nIDEvent);
}

void CUIXAutoHideToolBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    CUIXAutoHideButton* pButton = ButtonFromPoint(point);
    CUIXDockingControlBar* pPane = pButton != NULL ? pButton->GetAttachedBar() : NULL;
    if (pPane != NULL) {
        // In hover mode a press only gives the pane the focus; in click mode it also slides a
        // hidden pane out or a visible one back.
        if (ShowOnClick())
            pButton->ShowAttachedWindow(!pPane->IsWindowVisible());
        pPane->SetFocus();
    }
    CUIXControlBar::OnLButtonDown(nFlags, point);
}

void CUIXAutoHideToolBar::OnNcDestroy()
{
    KillShowTimer();
    // The panes still pinned here go after the toolbar when their frame closes: none keeps a pointer to it or to
    // its buttons, which go with it.
    for (POSITION pos = buttons.GetHeadPosition(); pos != NULL;) {
        // A pane that already names another toolbar keeps it: only links to this one are cut.
        CUIXDockingControlBar* pPane = ((CUIXAutoHideButton*)buttons.GetNext(pos))->GetAttachedBar();
        if (pPane != NULL && pPane->GetAutoHideToolBar() == this)
            pPane->SetAutoHideParents(NULL, NULL);
    }
    // The base must finish with the handle before the object goes, so the deletion comes last.
    CUIXControlBar::OnNcDestroy();
    if (!creating)
        delete this;
}

LRESULT CUIXAutoHideToolBar::OnChangeVisualManager(WPARAM, LPARAM)
{
    // Nothing is measured here; the flag takes effect in the next StretchBar.
    recalcSize = TRUE;
    return 0;
}
