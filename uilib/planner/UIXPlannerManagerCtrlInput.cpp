// The planner's input: the mouse, wheel, keyboard, timer and scroll messages go to the current view; around
// them the planner keeps and releases the mouse, notifies its owner, switches to the day view from a caption,
// moves the selection with Tab, forwards the context menu to its host view and keeps the tooltip's tools.
#include "UIXPlannerManagerCtrl.h"

#include "UIXPlannerDates.h"
#include "UIXPlannerManagerView.h"
#include "UIXPlannerViewDay.h"
#include "UIXPlannerViewMonth.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolTipFactory.h"

namespace {

// In pixels. Giving the tooltip a maximum width also lets longer text wrap onto several lines.
const int kToolTipMaxWidth = 150;

} // namespace

BOOL CUIXPlannerManagerCtrl::IsWeekOrMonth() const
{
    return m_Type == UIX_PLANNER_TYPE_WEEK || m_Type == UIX_PLANNER_TYPE_MONTH;
}

// Callers read the date, let the view handle the input, then pass the earlier date here. The view
// is tested again because handling the input came in between.
void CUIXPlannerManagerCtrl::NotifyIfDateChanged(const COleDateTime& dtBefore)
{
    if (m_pCurrentView != NULL && m_pCurrentView->GetDate() != dtBefore)
        OnDateChanged();
}

/////////////////////////////////////////////////////////////////////////////
// Buttons

void CUIXPlannerManagerCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A click takes the focus (from an in-place edit too, which then ends) before the view has it.
    SetFocus();
    if (m_pCurrentView == NULL) {
        CUIXWnd::OnLButtonDown(nFlags, point);
        return;
    }
    // Codes 7 to 10 are the caption hits that OnCaptionClick sorts out. When it handles one, the
    // view never sees the click and no mouse capture begins.
    const int nHit = m_pCurrentView->HitTest(point);
    if (nHit >= 7 && nHit <= 10 && OnCaptionClick(nHit, point))
        return;
    const COleDateTime dtBefore = m_pCurrentView->GetDate();
    if (m_pCurrentView->OnLButtonDown(nFlags, point))
        StartMouseCapture();
    else
        CUIXWnd::OnLButtonDown(nFlags, point);
    NotifyIfDateChanged(dtBefore);
}

// A day caption, a week box or an up/down icon: the owner hears first and may end the handling; the week and
// month views then switch to the week or day shown. TRUE when the click is handled.
BOOL CUIXPlannerManagerCtrl::OnCaptionClick(int nHit, const CPoint& point)
{
    if (m_bNotifyParent) {
        LRESULT lAnswer = 0;
        if (nHit == 7)
            lAnswer = NotifyOwner(UIX_PLANNER_DAYCAPTION_CLICK, 0, 0);
        else if (nHit == 8)
            lAnswer = NotifyOwner(UIX_PLANNER_WEEKCAPTION_CLICK, 0, 0);
        else
            lAnswer = NotifyOwner(UIX_PLANNER_ICONUPDOWN_CLICK, nHit, 0);
        // A nonzero answer means the owner has dealt with the click, so the planner keeps its type
        // and date.
        if (lAnswer != 0)
            return TRUE;
    }
    // FALSE sends the click on to the view as an ordinary button press.
    if (!IsWeekOrMonth())
        return FALSE;
    // Holds back painting so that the steps between the old and the new view don't show. Each path
    // below has to reach the SetRedraw(TRUE).
    SetRedraw(FALSE);
    if (nHit == 8 && m_Type == UIX_PLANNER_TYPE_MONTH) {
        const int nWeek = m_pCurrentView->GetWeekFromPoint(point);
        // With -1 there is no week at the point: nothing switches, yet the click still counts as
        // handled.
        if (nWeek != -1) {
            // Week rows count from 0. If the view starts on 1 March, row 2 gives 1 + 14, the 15th,
            // and the interval runs to the 21st.
            const COleDateTime dtStart = UIXAddDays(m_pCurrentView->GetDateStart(), 7 * nWeek);
            SetDateInterval(dtStart, UIXAddDays(dtStart, 6), TRUE);
        }
    } else {
        // The date is read before SetType, while the layout that was clicked is still the current
        // one.
        const COleDateTime date = m_pCurrentView->GetDateFromPoint(point);
        const BOOL bSame = date == m_pCurrentView->GetDate();
        // SetType gets TRUE only when the date stays the same. Otherwise the SetDate that follows
        // gets it.
        SetType(UIX_PLANNER_TYPE_DAY, bSame);
        if (!bSame)
            SetDate(date, TRUE);
    }
    SetRedraw(TRUE);
    // What was drawn while drawing was off never reached the screen.
    Invalidate(FALSE);
    UpdateWindow();
    return TRUE;
}

void CUIXPlannerManagerCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_pCurrentView == NULL) {
        CUIXWnd::OnLButtonUp(nFlags, point);
        return;
    }
    // The flag and both dates are saved first: StopMouseCapture clears the flag and ends the
    // view's capture before the view handles the button.
    const BOOL bPending = m_bCaptured;
    COleDateTime dtFrom = m_pCurrentView->m_dtCaptureStart;
    COleDateTime dtTo = m_pCurrentView->m_dtCaptureCurrent;
    StopDragDrop();
    StopMouseCapture();
    if (!m_pCurrentView->OnLButtonUp(nFlags, point))
        CUIXWnd::OnLButtonUp(nFlags, point);
    // Only a drag across empty time reports an interval. A plain click leaves both dates equal,
    // and selected appointments mean the gesture was about them.
    if (!bPending || dtFrom == dtTo || !m_lsSelectedApps.IsEmpty())
        return;
    // The mouse may have been dragged backwards, so the earlier date goes first.
    if (dtFrom > dtTo)
        std::swap(dtFrom, dtTo);
    // The dates are the starts of their slots, so the last slot has to be added. With a step of 30
    // minutes, dragging from 10:00 back to 9:00 gives 9:00 to 10:30. The other types hand over the
    // last date as it is.
    if (IsDayType(m_Type))
        dtTo += m_pCurrentView->GetDragStep();
    OnSelectTimeInterval(dtFrom, dtTo);
}

void CUIXPlannerManagerCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (m_pCurrentView == NULL || !m_pCurrentView->OnLButtonDblClk(nFlags, point))
        CUIXWnd::OnLButtonDblClk(nFlags, point);
    // The owner is told whether or not the view took the double click; x is in the low word and y
    // in the high word.
    if (m_bNotifyParent)
        NotifyOwner(UIX_PLANNER_LBUTTONDBLCLK, nFlags, MAKELPARAM(point.x, point.y));
}

void CUIXPlannerManagerCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    if (m_pCurrentView == NULL || !m_pCurrentView->OnRButtonDown(nFlags, point))
        CUIXWnd::OnRButtonDown(nFlags, point);
}

/////////////////////////////////////////////////////////////////////////////
// Mouse moves, the cursor, the wheel, the scroll bar, timers

void CUIXPlannerManagerCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    // The threshold test compares this point with the capture's start, so it has to be current
    // first. With a drag width of 4 and a start at x = 100, the rectangle covers 98 to 101, and x
    // = 102 begins the drag.
    if (m_bCaptured)
        m_ptCaptureCurrent = point;
    // StartDragDrop returns only when the whole drag is over, having released the mouse capture on
    // the way. The view is therefore tested again below.
    if (m_bCaptured && (nFlags & MK_LBUTTON) && IsDragThresholdPassed())
        StartDragDrop();
    if (m_pCurrentView == NULL || !m_pCurrentView->OnMouseMove(nFlags, point))
        CUIXWnd::OnMouseMove(nFlags, point);
}

BOOL CUIXPlannerManagerCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (m_pCurrentView != NULL && m_pCurrentView->OnSetCursor(pWnd, nHitTest, message))
        return TRUE;
    return CUIXWnd::OnSetCursor(pWnd, nHitTest, message);
}

BOOL CUIXPlannerManagerCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint point)
{
    // The wheel's point is in screen coordinates, unlike the client points of the button and move
    // messages, and the view gets it unconverted.
    if (m_pCurrentView == NULL)
        return CUIXWnd::OnMouseWheel(nFlags, zDelta, point);
    m_pCurrentView->StopEditAppointment();
    const COleDateTime dtBefore = m_pCurrentView->GetDate();
    const BOOL bHandled = m_pCurrentView->OnMouseWheel(nFlags, zDelta, point);
    // Only the week and month views report a date change after scrolling; the day types scroll
    // without telling the owner.
    if (bHandled && IsWeekOrMonth())
        NotifyIfDateChanged(dtBefore);
    return bHandled;
}

void CUIXPlannerManagerCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (m_pCurrentView == NULL)
        return;
    const COleDateTime dtBefore = m_pCurrentView->GetDate();
    m_pCurrentView->OnVScroll(nSBCode, nPos, pScrollBar);
    if (IsWeekOrMonth())
        NotifyIfDateChanged(dtBefore);
}

// The views keep their timers on this window (the click-to-edit delay, the current-time tick).
void CUIXPlannerManagerCtrl::OnTimer(UINT_PTR nIDEvent)
{
    if (m_pCurrentView == NULL || !m_pCurrentView->OnTimer(nIDEvent))
        CUIXWnd::OnTimer(nIDEvent);
}

// A changed system clock runs the day view's current-time tick at once instead of waiting for the
// timer.
void CUIXPlannerManagerCtrl::OnTimeChange()
{
    if (m_pCurrentView != NULL && IsDayType(m_Type))
        m_pCurrentView->OnTimer(CUIXPlannerViewDay::kCurrentTimeTimerID);
}

void CUIXPlannerManagerCtrl::OnCancelMode()
{
    StopDragDrop();
    StopMouseCapture();
    CUIXWnd::OnCancelMode();
}

/////////////////////////////////////////////////////////////////////////////
// Keys

void CUIXPlannerManagerCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const COleDateTime dtBefore = m_pCurrentView != NULL ? m_pCurrentView->GetDate() : COleDateTime();
    // The view has first claim on every key, so Tab moves the selection only when the view leaves
    // it alone. SelectNextAppointment reads the first query entry, hence the test for an empty
    // query.
    if (m_pCurrentView == NULL || !m_pCurrentView->OnKeyDown(nChar, nRepCnt, nFlags)) {
        if (nChar == VK_TAB && !m_arQueryApps.IsEmpty())
            SelectNextAppointment();
        CUIXWnd::OnKeyDown(nChar, nRepCnt, nFlags);
    }
    if (m_pCurrentView != NULL)
        NotifyIfDateChanged(dtBefore);
    // Sent after the key has taken effect, handled or not, with the repeat count in the low word
    // and the flags in the high word.
    if (m_bNotifyParent)
        NotifyOwner(UIX_PLANNER_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
}

// Tab: the appointment after the selected one in the query; none after the last, the first when none is
// selected.
void CUIXPlannerManagerCtrl::SelectNextAppointment()
{
    CUIXAppointment* pNext = NULL;
    const INT_PTR nSelected = m_lsSelectedApps.GetCount();
    if (nSelected >= 2) {
        // Several selected appointments shrink to the last of them. It is fetched before clearing,
        // which empties the list.
        pNext = m_lsSelectedApps.GetTail();
        ClearAppointmentSelection(FALSE);
    } else if (nSelected == 1) {
        CUIXAppointment* pSelected = m_lsSelectedApps.GetHead();
        // Stops one short of the end, so the last appointment finds no successor. With A, B and C,
        // Tab goes from A to B to C, then to none, then to A again. A selected appointment that
        // isn't in the query also ends with none.
        for (INT_PTR i = 0; i + 1 < m_arQueryApps.GetSize(); i++) {
            if (m_arQueryApps[i] == pSelected) {
                pNext = m_arQueryApps[i + 1];
                break;
            }
        }
        if (pNext == pSelected)
            return;
        // TRUE is passed only when nothing is selected afterwards; otherwise SelectAppointment
        // below completes the change.
        ClearAppointmentSelection(pNext == NULL);
    } else {
        pNext = m_arQueryApps[0];
    }
    if (pNext == NULL)
        return;
    SelectAppointment(pNext, TRUE, TRUE);
    EnsureVisible(pNext, TRUE);
}

/////////////////////////////////////////////////////////////////////////////
// Holding the mouse

void CUIXPlannerManagerCtrl::StartMouseCapture()
{
    if (m_bCaptured || m_pCurrentView == NULL)
        return;
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    // Both points start out equal, so the drag threshold is measured from where the cursor is now.
    m_ptCaptureStart = m_ptCaptureCurrent = point;
    m_pCurrentView->StartCapture();
    // The window that held the mouse before is remembered, and StopMouseCapture gives the mouse
    // back to it.
    m_pWndPrevCapture = SetCapture();
    m_bCaptured = TRUE;
}

void CUIXPlannerManagerCtrl::StopMouseCapture()
{
    if (!m_bCaptured)
        return;
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once: a call that comes back
    // here then finds the capture already ended.
    m_bCaptured = FALSE;
    ::ReleaseCapture();
    if (m_pWndPrevCapture != NULL) {
        // The earlier holder may have been destroyed in the meantime.
        if (::IsWindow(m_pWndPrevCapture->GetSafeHwnd()))
            m_pWndPrevCapture->SetCapture();
        m_pWndPrevCapture = NULL;
    }
    if (m_pCurrentView != NULL)
        m_pCurrentView->StopCapture();
    m_ptCaptureStart = m_ptCaptureCurrent = CPoint(0, 0);
}

LRESULT CUIXPlannerManagerCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_bCaptured) {
        if (message == WM_KEYDOWN && (wParam == VK_CANCEL || wParam == VK_ESCAPE)) {
            // Escape puts the view's capture back before OnCancelMode ends it. During the
            // planner's own drag this is skipped.
            if (!m_bDragDrop && m_pCurrentView != NULL)
                m_pCurrentView->RestoreCapture();
            OnCancelMode();
        } else if (message >= WM_LBUTTONDBLCLK && message <= WM_MOUSEHWHEEL) {
            OnCancelMode();
        }
    }
    return CUIXWnd::WindowProc(message, wParam, lParam);
}

BOOL CUIXPlannerManagerCtrl::PreTranslateMessage(MSG* pMsg)
{
    // The tooltip learns of the mouse only through the messages relayed here.
    if (m_nToolTipCount > 0 && m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL)
        m_pToolTip->RelayEvent(pMsg);
    return CUIXWnd::PreTranslateMessage(pMsg);
}

/////////////////////////////////////////////////////////////////////////////
// The context menu: the host view shows it

void CUIXPlannerManagerCtrl::OnContextMenu(CWnd* pWnd, CPoint point)
{
    CWnd* pParent = GetParent();
    if (pParent == NULL || !pParent->IsKindOf(RUNTIME_CLASS(CUIXPlannerManagerView)))
        return;
    // The point (-1, -1) means the menu was asked for by keyboard, so a place is found in the
    // planner.
    if (point == CPoint(-1, -1) && m_pCurrentView != NULL) {
        const CRect rect = GetKeyboardMenuRect();
        if (rect != CRect(0, 0, 0, 0)) {
            point = rect.TopLeft();
            ClientToScreen(&point);
        }
    }
    pParent->SendMessage(WM_CONTEXTMENU, (WPARAM)pWnd->GetSafeHwnd(),
                         MAKELPARAM((short)point.x, (short)point.y));
}

// The first selected appointment's shown rectangle, else the cell of the selection's earlier end.
CRect CUIXPlannerManagerCtrl::GetKeyboardMenuRect() const
{
    // The caller has made sure that there is a view.
    const CRect rectView = m_pCurrentView->GetRect();
    CRect rect(0, 0, 0, 0);
    if (CUIXAppointment* pApp = GetFirstSelectedAppointment()) {
        const CRect rectApp = pApp->GetVisibleRect(TRUE);
        // IntersectRect empties the result when the two don't overlap; an appointment outside the
        // view then gives its own rectangle.
        if (!rect.IntersectRect(rectApp, rectView))
            rect = rectApp;
    }
    if (rect.IsRectEmpty()) {
        COleDateTime dtEarlier = m_pCurrentView->GetSelectionStart();
        const COleDateTime& dtOther = m_pCurrentView->GetSelectionEnd();
        if (dtOther < dtEarlier)
            dtEarlier = dtOther;
        const CRect rectCell = m_pCurrentView->GetRectFromDate(dtEarlier);
        // A cell scrolled out of sight keeps its columns but takes the view's height. With a view
        // from y 0 to 400 and a cell at x 100 to 200 above it, the menu opens at (100, 0).
        if (!rect.IntersectRect(rectCell, rectView))
            rect = CRect(rectCell.left, rectView.top, rectCell.right, rectView.bottom);
    }
    return rect;
}

/////////////////////////////////////////////////////////////////////////////
// Tooltips: one tool per shown appointment text, rebuilt after each layout

void CUIXPlannerManagerCtrl::UpdateToolTips()
{
    // The old tools go even when tooltips are now switched off.
    ClearToolTips();
    if (!m_bShowToolTip || m_pCurrentView == NULL)
        return;
    m_pCurrentView->AddToolTipRects();
    for (INT_PTR i = 0; i < m_arQueryApps.GetSize(); i++)
        if (m_arQueryApps[i] != NULL)
            AddAppointmentToolTips(m_arQueryApps[i]);
}

void CUIXPlannerManagerCtrl::AddAppointmentToolTips(CUIXAppointment* pApp)
{
    if (pApp == NULL)
        return;
    const BOOL bDayType = IsDayType(m_Type);
    const CUIXAppointmentDSExMap& parts = pApp->GetDrawParts();
    // Without draw parts the appointment has a single text rectangle of its own; otherwise each
    // visible part gets its own tool.
    if (parts.IsEmpty()) {
        if (pApp->IsDrawVisible() && (m_bToolTipAlways || pApp->IsTextTruncated())) {
            CRect rect = pApp->GetTextRect();
            pApp->AdjustToolTipRect(rect, bDayType);
            AddToolTipRect(rect);
        }
        return;
    }
    for (INT_PTR i = 0; i < parts.GetCount(); i++) {
        const CUIXAppointmentDrawStructEx* pPart = parts.GetPart(i);
        if (pPart == NULL || !pPart->IsVisible() || !(m_bToolTipAlways || pPart->IsTextTruncated()))
            continue;
        CRect rect = pPart->GetTextRect();
        pApp->AdjustToolTipRect(rect, bDayType);
        AddToolTipRect(rect);
    }
}

void CUIXPlannerManagerCtrl::AddToolTipRect(const CRect& rect)
{
    if (m_pToolTip == NULL || m_pToolTip->GetSafeHwnd() == NULL || rect.IsRectEmpty())
        return;
    m_nToolTipCount++;
    // IDs run from 1 without gaps, which ClearToolTips relies on to remove them by count. The text
    // is asked for only when the tip shows, through OnNeedToolTipText.
    m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, rect, m_nToolTipCount);
}

void CUIXPlannerManagerCtrl::ClearToolTips()
{
    if (m_nToolTipCount > 0 && m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL)
        for (int nID = 1; nID <= m_nToolTipCount; nID++)
            m_pToolTip->DelTool(this, nID);
    m_nToolTipCount = 0;
}

BOOL CUIXPlannerManagerCtrl::OnNeedToolTipText(UINT /*nID*/, NMHDR* pNMHDR, LRESULT* pResult)
{
    // The text must outlive the notification that hands it over; all planners share it.
    static CString strToolTip;
    // FALSE leaves requests from other tooltip windows to other handlers.
    if (!m_bShowToolTip || m_nToolTipCount == 0 || m_pToolTip == NULL || m_pToolTip->GetSafeHwnd() == NULL ||
        pNMHDR->hwndFrom != m_pToolTip->GetSafeHwnd() || m_pCurrentView == NULL)
        return FALSE;
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    // The text depends on where the cursor is, not on the tool's ID.
    strToolTip = m_pCurrentView->GetToolTipText(point);
    if (strToolTip.IsEmpty())
        return FALSE;
    ((NMTTDISPINFOW*)pNMHDR)->lpszText = (LPWSTR)(LPCWSTR)strToolTip;
    m_pToolTip->SendMessage(WM_SETFONT, SendMessage(WM_GETFONT), FALSE);
    if (pResult != NULL)
        *pResult = 0;
    return TRUE;
}

LRESULT CUIXPlannerManagerCtrl::OnUpdateToolTips(WPARAM wParam, LPARAM /*lParam*/)
{
    if (m_pToolTip == NULL || (wParam & kToolTipKind) == 0)
        return 0;
    // The tools are removed while the pointer still refers to the control they were added to,
    // since CreateToolTip is handed that pointer to set.
    ClearToolTips();
    if (CUIXToolTipFactory::CreateToolTip(m_pToolTip, this, kToolTipKind) && m_pToolTip != NULL &&
        m_pToolTip->GetSafeHwnd() != NULL) {
        SetUpToolTip();
        UpdateToolTips();
    }
    return 0;
}

void CUIXPlannerManagerCtrl::SetUpToolTip()
{
    m_pToolTip->Activate(TRUE);
    m_pToolTip->SetMaxTipWidth(kToolTipMaxWidth);
    // Puts the tip above other windows without moving, sizing or activating it.
    m_pToolTip->SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
