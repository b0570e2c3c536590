// What the base view does with the planner's mouse, wheel, scroll and timer traffic: selecting dates and
// appointments, the click-to-edit delay, resizing an appointment by an edge while the planner holds the mouse,
// the cursor over appointments; and the pieces the month and week views share (whole-day selection, scrolling by
// weeks, resizing by the left and right ends, a down icon in a cell's corner).
#include "UIXPlannerView.h"

#include "UIXAppointmentOrder.h"
#include "UIXAppointmentProperty.h"
#include "UIXAppointmentStorage.h"
#include "UIXPlannerDates.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXPopupMenu.h"

#include <algorithm>
#include <cstdlib>

namespace {

const UINT_PTR kEditTimerID = 2005;
// The in-place edit's child id on the planner.
const UINT kEditWindowID = 2;
const int kWheelLine = 120;
// The ids under which a captured appointment's interval is saved.
const DWORD kSavedStart = 0;
const DWORD kSavedFinish = 1;

BOOL IsCellArea(int nHit)
{
    return nHit == 1 || nHit == 6 || nHit == 7;
}

COleDateTime WithoutSeconds(const COleDateTime& date)
{
    return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), date.GetHour(), date.GetMinute(), 0);
}

BOOL SameDate(const COleDateTime& date1, const COleDateTime& date2)
{
    if (date1.GetStatus() != date2.GetStatus())
        return FALSE;
    return date1.GetStatus() != COleDateTime::valid || date1 == date2;
}

} // namespace

CPoint CUIXPlannerView::GetCursorClientPos() const
{
    CPoint point;
    ::GetCursorPos(&point);
    if (CWnd* pWnd = GetPlannerWnd())
        pWnd->ScreenToClient(&point);
    return point;
}

/////////////////////////////////////////////////////////////////////////////
// Buttons

BOOL CUIXPlannerView::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_pControl == NULL)
        return FALSE;
    const int nHit = HitTest(point);
    if (!IsCellArea(nHit) && nHit < 11)
        return TRUE;
    BOOL bRedraw = FALSE;
    if (!(nFlags & (MK_CONTROL | MK_SHIFT))) {
        bRedraw = m_pControl->GetSelectedAppointmentsCount() > 0;
        ClearAppointmentSelection(FALSE);
    }
    if (nHit >= 11) {
        CUIXAppointment* pApp = GetAppointmentFromPoint(point);
        if (pApp != NULL)
            SelectAppointment(pApp, !pApp->IsSelected(), FALSE);
        bRedraw = TRUE;
    }
    const COleDateTime date = GetDateFromPoint(point);
    const COleDateTime day = UIXDateOnly(date);
    const UINT nResource = GetResourceFromPoint(point);
    if (day != COleDateTime() && (day != m_dtDate || date != m_dtSelStart || date != m_dtSelEnd ||
                                  GetCurrentResourceID() != nResource)) {
        m_dtDate = day;
        SetCurrentResourceID(nResource, FALSE, TRUE);
        if ((nFlags & MK_SHIFT) && nHit < 11)
            SetSelection(m_dtSelStart, date, TRUE);
        else
            SetSelection(date, date, TRUE);
        return TRUE;
    }
    if (bRedraw)
        RedrawPlanner();
    return TRUE;
}

BOOL CUIXPlannerView::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (HitTest(point) < 11 || nFlags != 0 || IsReadOnly())
        return TRUE;
    CUIXAppointment* pApp = GetAppointmentFromPoint(point);
    if (pApp != NULL && pApp->IsSelected() && pApp->PtInTextRect(point)) {
        pApp->UpdateEditRect(point);
        StartEditTimer();
    }
    return TRUE;
}

BOOL CUIXPlannerView::OnLButtonDblClk(UINT /*nFlags*/, CPoint /*point*/)
{
    StopEditTimer();
    return FALSE;
}

BOOL CUIXPlannerView::OnRButtonDown(UINT /*nFlags*/, CPoint point)
{
    if (m_pControl == NULL)
        return FALSE;
    int nHit = HitTest(point);
    BOOL bRedraw = FALSE;
    if (nHit >= 11) {
        CUIXAppointment* pApp = GetAppointmentFromPoint(point);
        if (pApp != NULL && !pApp->IsSelected()) {
            ClearAppointmentSelection(FALSE);
            SelectAppointment(pApp, TRUE, FALSE);
            bRedraw = TRUE;
        }
        nHit = 6;
    }
    if (nHit == 6 || nHit == 1) {
        const COleDateTime date = GetDateFromPoint(point);
        const COleDateTime day = UIXDateOnly(date);
        UINT nResource = GetResourceFromPoint(point);
        if (nResource == m_pControl->GetCurrentResourceID())
            nResource = 0;
        if (day != COleDateTime() &&
            (day != m_dtDate || date != m_dtSelStart || date != m_dtSelEnd || nResource != 0)) {
            m_dtDate = day;
            if (nResource != 0)
                SetCurrentResourceID(nResource, FALSE, TRUE);
            SetSelection(date, date, FALSE);
            bRedraw = TRUE;
        }
    }
    if (bRedraw)
        RedrawPlanner();
    return TRUE;
}

/////////////////////////////////////////////////////////////////////////////
// Click to edit

void CUIXPlannerView::StartEditTimer()
{
    CWnd* pWnd = GetPlannerWnd();
    if (pWnd != NULL && m_nEditTimer == 0)
        m_nEditTimer = pWnd->SetTimer(kEditTimerID, ::GetDoubleClickTime() / 3, NULL);
}

void CUIXPlannerView::StopEditTimer()
{
    CWnd* pWnd = GetPlannerWnd();
    if (pWnd != NULL && m_nEditTimer != 0) {
        pWnd->KillTimer(kEditTimerID);
        m_nEditTimer = 0;
    }
}

BOOL CUIXPlannerView::OnTimer(UINT_PTR nIDEvent)
{
    if (GetPlannerWnd() == NULL || nIDEvent != kEditTimerID || m_nEditTimer == 0)
        return FALSE;
    StopEditTimer();
    if (m_pControl->GetSelectedAppointmentsCount() == 1) {
        CUIXAppointment* pApp = m_pControl->GetFirstSelectedAppointment();
        if (pApp != NULL && pApp->IsSelected())
            StartEditAppointment(pApp);
    }
    return TRUE;
}

BOOL CUIXPlannerView::PrepareEdit(CUIXAppointment* pApp)
{
    if (pApp == NULL || GetPlannerWnd() == NULL || pApp->GetEdit() != NULL)
        return FALSE;
    // A program may start the edit of an appointment the user has not selected: it becomes the one selected, as a
    // click on it would make it.
    if (!pApp->IsSelected() && m_pControl != NULL) {
        m_pControl->ClearAppointmentSelection(FALSE);
        m_pControl->SelectAppointment(pApp, TRUE, FALSE);
    }
    // The edit stands where the appointment was last painted: a host may start it right after a change or a
    // scroll (EnsureVisible), before any layout or paint, so both run first.
    AdjustLayout(FALSE);
    RedrawPlanner();
    // An appointment drawn in parts (over days, weeks or the all-day band) keeps the edit rectangle of the part
    // last clicked: none when the edit is started by code, a stale one after a scroll. It then takes the first
    // part shown.
    const CRect rectEdit = pApp->GetEditRect();
    const CRect rectShown = pApp->GetVisibleRect(TRUE);
    if (!rectShown.IsRectEmpty() && (rectEdit.IsRectEmpty() || !pApp->PtInDrawRect(rectEdit.CenterPoint())))
        pApp->UpdateEditRect(rectShown.CenterPoint());
    return TRUE;
}

void CUIXPlannerView::StartEditAppointment(CUIXAppointment* pApp)
{
    if (!PrepareEdit(pApp))
        return;
    // An edit that would begin above the cells is not opened.
    if (pApp->GetEditRect().top < m_rectView.top)
        return;
    pApp->StartEdit(m_pControl);
}

void CUIXPlannerView::StopEditAppointment()
{
    CWnd* pWnd = GetPlannerWnd();
    if (pWnd == NULL || pWnd->GetDlgItem(kEditWindowID) == NULL)
        return;
    const XUIXAppointmentArray* pApps = GetQueriedAppointments();
    for (INT_PTR i = 0; pApps != NULL && i < pApps->GetSize(); i++) {
        CUIXAppointment* pApp = pApps->GetAt(i);
        if (pApp != NULL && pApp->GetEdit() != NULL)
            pApp->StopEdit(FALSE);
    }
}

/////////////////////////////////////////////////////////////////////////////
// Mouse moves, the cursor, the wheel and the scroll bar

BOOL CUIXPlannerView::OnMouseMove(UINT /*nFlags*/, CPoint point)
{
    if (!IsMouseCaptured())
        return TRUE;
    const int nArea = HitTestArea(point);
    if (nArea == 0 || nArea == 3)
        return TRUE;
    const COleDateTime date = GetDateFromPoint(point);
    m_nCaptureArea = nArea;
    if (date == COleDateTime() || date == m_dtCaptureCurrent)
        return TRUE;
    m_dtCaptureCurrent = date;
    if (!IsDragDrop() && m_nCaptureHit == 0) {
        SetSelection(m_dtSelStart, date, TRUE);
        return TRUE;
    }
    if (m_pCaptured != NULL)
        ResizeCaptured(date, point);
    return TRUE;
}

// Moves the captured appointment's edge to the date under the mouse.
void CUIXPlannerView::ResizeCaptured(COleDateTime date, const CPoint& point)
{
    CUIXAppointment* pApp = m_pCaptured;
    if (m_nCaptureHit == 15 || m_nCaptureHit == 16)
        date = UIXDateOnly(date);
    COleDateTime dtStart = pApp->GetStart();
    COleDateTime dtFinish = pApp->GetFinish();
    if (m_nCaptureHit == 13 || m_nCaptureHit == 15) {
        if (date != dtStart) {
            dtStart = WithoutSeconds(date);
            if (dtFinish < dtStart)
                dtStart = dtFinish;
        }
    } else if (m_nCaptureHit == 14 || m_nCaptureHit == 16) {
        COleDateTime dtNew = date;
        if (m_nCaptureHit == 16 && !pApp->IsAllDay())
            dtNew += COleDateTimeSpan(1, 0, 0, 0);
        else if (m_nCaptureHit == 14)
            dtNew += GetDragStep();
        if (dtNew != dtFinish) {
            dtFinish = WithoutSeconds(dtNew);
            if (dtFinish < dtStart)
                dtFinish = dtStart;
        }
    }
    if (dtStart == pApp->GetStart() && dtFinish == pApp->GetFinish())
        return;
    m_bCaptureChanged = TRUE;
    const BOOL bWasMultiDay = pApp->IsMultiDay();
    pApp->SetInterval(dtStart, dtFinish);
    if (XUIXAppointmentArray* pApps = GetQueriedAppointments())
        SortAppointments(*pApps);
    if (pApp->IsMultiDay() || bWasMultiDay) {
        m_pControl->AdjustLayout(FALSE);
        const COleDateTime dtNow = GetDateFromPoint(point);
        if (dtNow != COleDateTime())
            m_dtCaptureCurrent = dtNow;
    } else {
        AdjustAppointments();
    }
    RedrawPlanner();
}

BOOL CUIXPlannerView::OnSetCursor(CWnd* /*pWnd*/, UINT /*nHitTest*/, UINT /*message*/)
{
    if (IsReadOnly() || GetPlannerWnd() == NULL)
        return FALSE;
    const int nHit = HitTest(GetCursorClientPos());
    if (nHit <= 10)
        return FALSE;
    // The system's cursor, loaded once for the process.
    static const HCURSOR hcurSizeAll = ::LoadCursor(NULL, IDC_SIZEALL);
    HCURSOR hCursor = NULL;
    if (nHit == 12)
        hCursor = hcurSizeAll;
    else if ((nHit == 13 || nHit == 14) && CanResizeAppointment(nHit))
        hCursor = m_hcurSizeNS;
    else if ((nHit == 15 || nHit == 16) && CanResizeAppointment(nHit))
        hCursor = m_hcurSizeWE;
    if (hCursor == NULL)
        return FALSE;
    ::SetCursor(hCursor);
    return TRUE;
}

BOOL CUIXPlannerView::OnMouseWheel(UINT /*nFlags*/, short zDelta, CPoint /*point*/)
{
    if (m_pCaptured != NULL || CUIXPopupMenu::GetActivePopupMenu() != NULL)
        return FALSE;
    if (m_nScrollMax <= 0)
        return TRUE;
    const int nLines = std::abs((int)zDelta) / kWheelLine;
    for (int i = 0; i < nLines; i++)
        OnVScroll(zDelta < 0 ? SB_LINEDOWN : SB_LINEUP, 0, NULL);
    return TRUE;
}

// The derived views have moved their scroll position; the bar and the layout follow it.
BOOL CUIXPlannerView::OnVScroll(UINT /*nSBCode*/, UINT /*nPos*/, CScrollBar* pScrollBar)
{
    if (GetPlannerWnd() == NULL)
        return FALSE;
    StopEditAppointment();
    CScrollBar* pHeaderBar = m_pControl->GetHeaderScrollBarCtrl(SB_VERT);
    if (pScrollBar != NULL && pScrollBar == pHeaderBar)
        pHeaderBar->SetScrollPos(m_nHeaderScrollPos, TRUE);
    else if (CScrollBar* pBar = m_pControl->GetScrollBarCtrl(SB_VERT))
        pBar->SetScrollPos(m_nScrollPos, TRUE);
    if (!m_arDragAppointments.IsEmpty()) {
        // A drag is over the view while it scrolls: the copies follow the date under the cursor.
        const COleDateTime dtOld = m_dtCaptureCurrent;
        m_dtCaptureCurrent = GetDateFromPoint(GetCursorClientPos());
        const BOOL bForward = m_dtCaptureCurrent > dtOld;
        CUIXPlannerManagerCtrl::MoveAppointments(m_arDragAppointments,
                                                 bForward ? m_dtCaptureCurrent - dtOld : dtOld - m_dtCaptureCurrent,
                                                 bForward);
    }
    AdjustLayout(TRUE);
    return TRUE;
}

BOOL CUIXPlannerView::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll)
{
    const UINT nVertical = HIBYTE(nScrollCode);
    if (nVertical == 0xFF)
        return FALSE;
    if (!bDoScroll)
        return m_nScrollMax != 0;
    OnVScroll(nVertical, nPos, NULL);
    return TRUE;
}

/////////////////////////////////////////////////////////////////////////////
// The capture: a selection drag, or a resize by an appointment's edge

BOOL CUIXPlannerView::IsDragMove() const
{
    const int nHit = m_pCaptured != NULL ? m_nCaptureHit : HitTestAppointment(GetCursorClientPos());
    return nHit >= 11 && !CanResizeAppointment(nHit);
}

BOOL CUIXPlannerView::CanResizeAppointment(int nHit) const
{
    return !IsReadOnly() && nHit >= 13 && nHit <= 16;
}

void CUIXPlannerView::StartCapture()
{
    const CPoint point = GetCursorClientPos();
    m_dtCaptureStart = m_dtCaptureCurrent = GetDateFromPoint(point);
    m_bDragChanged = FALSE;
    m_pCaptured = NULL;
    m_bCaptureChanged = FALSE;
    const int nHit = HitTest(point);
    if (CanResizeAppointment(nHit)) {
        m_nCaptureHit = nHit;
        m_pCaptured = GetAppointmentFromPoint(point);
        if (m_pCaptured != NULL) {
            m_CaptureSaved.RemoveAll();
            m_CaptureSaved.Add(kSavedStart, new CUIXAppointmentProperty(m_pCaptured->GetStart()));
            m_CaptureSaved.Add(kSavedFinish, new CUIXAppointmentProperty(m_pCaptured->GetFinish()));
            m_dtCaptureOrigStart = m_pCaptured->GetStart();
        }
    }
    m_nCaptureAreaStart = m_nCaptureArea = HitTestArea(point);
    m_nCaptureResourceStart = m_nCaptureResource = GetResourceFromPoint(point);
}

COleDateTime CUIXPlannerView::GetCaptureSaved(DWORD dwID) const
{
    const CUIXAppointmentProperty* pSaved = DYNAMIC_DOWNCAST(CUIXAppointmentProperty, m_CaptureSaved.Get(dwID));
    return pSaved != NULL ? pSaved->AsDateTime() : COleDateTime();
}

void CUIXPlannerView::StopCapture()
{
    m_dtCaptureStart = m_dtCaptureCurrent = COleDateTime();
    m_bDragChanged = FALSE;
    m_nCaptureAreaStart = m_nCaptureArea = 0;
    m_nCaptureResourceStart = m_nCaptureResource = 0;
    if (m_pCaptured != NULL && m_bCaptureChanged && m_pControl != NULL)
        CommitCaptured();
    m_pCaptured = NULL;
    m_nCaptureHit = 0;
    m_dtCaptureOrigStart = COleDateTime();
    m_bCaptureChanged = FALSE;
}

// Hands the resized appointment to the planner; a refusal gives it its interval back.
void CUIXPlannerView::CommitCaptured()
{
    CUIXAppointment* pApp = m_pCaptured;
    const COleDateTime dtStart0 = GetCaptureSaved(kSavedStart);
    const COleDateTime dtFinish0 = GetCaptureSaved(kSavedFinish);
    if (pApp->GetStart() != dtStart0 || pApp->GetFinish() != dtFinish0) {
        const BOOL bException = pApp->IsException();
        if (pApp->IsOccurrence())
            pApp->SetException(TRUE);
        if (!m_pControl->UpdateAppointment(pApp, m_dtCaptureOrigStart, FALSE, FALSE)) {
            if (pApp->IsOccurrence())
                pApp->SetException(bException);
            RestoreCapture();
        }
    }
    m_CaptureSaved.RemoveAll();
    const COleDateTime dtStart = pApp->GetStart();
    COleDateTime dtFinish = pApp->GetFinish();
    if (dtStart == dtFinish)
        dtFinish += GetDragStep();
    dtFinish -= COleDateTimeSpan(0, 0, 0, 1);
    SetSelection(dtStart, dtFinish, FALSE);
    AdjustAppointments();
    RedrawPlanner();
    m_pControl->UpdateCalendarMarks();
}

void CUIXPlannerView::RestoreCapture()
{
    if (m_pCaptured != NULL && m_bCaptureChanged)
        m_pCaptured->SetInterval(GetCaptureSaved(kSavedStart), GetCaptureSaved(kSavedFinish));
}

BOOL CUIXPlannerView::IsCaptureUnchanged() const
{
    return SameDate(m_dtCaptureCurrent, m_dtCaptureStart) && m_nCaptureArea == m_nCaptureAreaStart &&
           m_nCaptureResource == m_nCaptureResourceStart;
}

DROPEFFECT CUIXPlannerView::GetDropEffectAtPoint(DWORD dwKeyState, const CPoint& point)
{
    if (HitTestArea(point) == 0)
        return DROPEFFECT_NONE;
    return GetDropEffect(dwKeyState, point);
}

DROPEFFECT CUIXPlannerView::GetDropEffect(DWORD dwKeyState, const CPoint& /*point*/)
{
    return (dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

// The dragged data is read again whenever the date under the mouse or the drop effect changes; the planner
// reads m_bDragChanged to know whether to lay the copies out again.
DROPEFFECT CUIXPlannerView::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (m_pControl == NULL || pDataObject == NULL)
        return DROPEFFECT_NONE;
    DROPEFFECT effect = GetDropEffectAtPoint(dwKeyState, point);
    BOOL bPosChanged = FALSE;
    const BOOL bEffectChanged = effect != GetDragEffect();
    const BOOL bUnchangedBefore = IsCaptureUnchanged();
    m_bDragChanged = FALSE;
    if (effect != DROPEFFECT_NONE) {
        const COleDateTime date = GetDateFromPoint(point);
        if (date != COleDateTime() && date != m_dtCaptureCurrent) {
            m_dtCaptureCurrent = date;
            bPosChanged = TRUE;
        }
    }
    if (bEffectChanged || bPosChanged) {
        if (m_pDragStorage != NULL)
            ClearDragAppointments();
        else
            m_pDragStorage = DYNAMIC_DOWNCAST(CUIXAppointmentStorage,
                                              RUNTIME_CLASS(CUIXAppointmentStorage)->CreateObject());
        if (effect == DROPEFFECT_NONE) {
            m_bDragChanged = TRUE;
            return DROPEFFECT_NONE;
        }
        effect = ReadDraggedAppointments(pDataObject, dwKeyState, point, effect);
        if (effect == DROPEFFECT_NONE)
            return DROPEFFECT_NONE;
    }
    if (!bEffectChanged && !bPosChanged && IsCaptureUnchanged() == bUnchangedBefore)
        return effect;
    m_bDragChanged = TRUE;
    return effect;
}

// Reads the planner data of the drag into the drag storage and takes the copies of the shown interval; the
// answer is the drop effect, DROPEFFECT_NONE when nothing could be read.
DROPEFFECT CUIXPlannerView::ReadDraggedAppointments(COleDataObject* pDataObject, DWORD dwKeyState,
                                                    const CPoint& point, DROPEFFECT effect)
{
    XUIXAppointmentArray arRead;
    if (!ReadDragData(pDataObject, arRead))
        return DROPEFFECT_NONE;
    FileDragCopies(arRead);
    const DROPEFFECT effectNow = GetDropEffect(dwKeyState, point);
    if (effectNow == DROPEFFECT_NONE) {
        ClearDragAppointments();
        m_bDragChanged = TRUE;
    }
    return effectNow != effect ? effectNow : effect;
}

// The dragged appointments: placed at the date under the mouse when they come from elsewhere, moved by the
// distance the mouse went when they are this planner's own.
BOOL CUIXPlannerView::ReadDragData(COleDataObject* pDataObject, XUIXAppointmentArray& arRead)
{
    CFile* pFile = pDataObject->GetFileData((CLIPFORMAT)CUIXPlannerManagerCtrl::GetClipboardFormat());
    if (pFile == NULL || m_pDragStorage == NULL) {
        delete pFile;
        return FALSE;
    }
    const BOOL bOwnDrag = IsDragDrop();
    // Data that fails to read shows no feedback: the drop tells the user of it.
    BOOL bRead = FALSE;
    CUIXPlannerManagerCtrl::CallCatchingAll([&] {
        bRead = CUIXPlannerManagerCtrl::ReadAppointmentsFromFile(pFile, arRead, m_pControl->GetType(),
                                                                 bOwnDrag ? COleDateTime() : m_dtCaptureCurrent);
    });
    delete pFile;
    if (!bRead)
        return FALSE;
    if (bOwnDrag) {
        const BOOL bForward = m_dtCaptureCurrent > m_dtCaptureStart;
        CUIXPlannerManagerCtrl::MoveAppointments(arRead, bForward ? m_dtCaptureCurrent - m_dtCaptureStart
                                                                  : m_dtCaptureStart - m_dtCaptureCurrent, bForward);
    }
    return TRUE;
}

void CUIXPlannerView::FileDragCopies(XUIXAppointmentArray& arRead)
{
    for (INT_PTR i = 0; i < arRead.GetSize(); i++) {
        arRead[i]->SetSelected(TRUE);
        if (!m_pDragStorage->Add(arRead[i]))
            delete arRead[i];
    }
    m_pDragStorage->Query(m_arDragAppointments, m_dtFirst, m_dtLast);
}

BOOL CUIXPlannerView::CancelCaptureByKey()
{
    if (m_pCaptured == NULL)
        return FALSE;
    if (CWnd* pWnd = GetPlannerWnd())
        pWnd->SendMessage(WM_CANCELMODE);
    return TRUE;
}

/////////////////////////////////////////////////////////////////////////////
// What the month and week views share

void CUIXPlannerView::WidenToWholeDays(COleDateTime& dtFirst, COleDateTime& dtSecond)
{
    const BOOL bForward = dtFirst < dtSecond || UIXDateOnly(dtFirst) == UIXDateOnly(dtSecond);
    COleDateTime& dtEarlier = bForward ? dtFirst : dtSecond;
    COleDateTime& dtLater = bForward ? dtSecond : dtFirst;
    dtEarlier = UIXDateOnly(dtEarlier);
    dtLater = UIXDateOnly(dtLater) + UIXEndOfDaySpan();
}

BOOL CUIXPlannerView::ScrollByWeeks(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    int nNew = m_nScrollPos;
    switch (nSBCode) {
    case SB_LINEUP: nNew--; break;
    case SB_LINEDOWN: nNew++; break;
    case SB_PAGEUP: nNew -= m_nScrollPage; break;
    case SB_PAGEDOWN: nNew += m_nScrollPage; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: nNew = (int)nPos; break;
    case SB_TOP: nNew = 0; break;
    case SB_BOTTOM: nNew = m_nScrollMax; break;
    default: return FALSE;
    }
    if (nNew == m_nScrollPos)
        return FALSE;
    // The position is not held within the range: the interval moves on while the thumb stays at an end.
    const COleDateTimeSpan span(7 * (nNew - m_nScrollPos), 0, 0, 0);
    m_nScrollPos = nNew;
    m_dtDate += span;
    m_dtFirst += span;
    m_dtLast += span;
    SetSelection(m_dtSelStart + span, m_dtSelEnd + span, TRUE);
    QueryAppointments();
    return CUIXPlannerView::OnVScroll(nSBCode, nPos, pScrollBar);
}

BOOL CUIXPlannerView::IsInDayCaption(const CPoint& point) const
{
    for (INT_PTR i = 0; i < m_arDayRects.GetSize(); i++) {
        CRect rect = m_arDayRects[i];
        rect.right++;
        rect.bottom++;
        if (rect.PtInRect(point))
            return point.y < rect.top + std::min((int)rect.Height(), m_nRowHeight);
    }
    return FALSE;
}

BOOL CUIXPlannerView::OnWeekPageKey(UINT nChar, BOOL bShift, const COleDateTime& dtWeek)
{
    switch (nChar) {
    case VK_PRIOR:
    case VK_NEXT:
        OnVScroll(nChar == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN, 0, NULL);
        SetSelection(m_dtDate, m_dtDate, TRUE);
        return TRUE;
    case VK_HOME:
    case VK_END: {
        COleDateTime dtOther = nChar == VK_END ? UIXAddDays(dtWeek, 6) : dtWeek;
        if (!bShift)
            m_dtDate = dtOther;
        else if (nChar == VK_HOME)
            std::swap(m_dtDate, dtOther);
        else
            m_dtDate = m_dtSelEnd;
        SetSelection(m_dtDate, dtOther, TRUE);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

void CUIXPlannerView::MoveSelectionEndTo(const COleDateTime& date, BOOL bShift)
{
    const BOOL bScrolled = date < m_dtFirst || date >= UIXAddDays(m_dtFirst, GetViewDuration());
    if (bScrolled)
        OnVScroll(date < m_dtFirst ? SB_LINEUP : SB_LINEDOWN, 0, NULL);
    if (!bShift || bScrolled) {
        m_dtDate = UIXDateOnly(date);
        SetSelection(date, date, TRUE);
        return;
    }
    SetSelection(m_dtSelStart, date, TRUE);
    if (date <= m_dtDate)
        m_dtDate = UIXDateOnly(date);
}

BOOL CUIXPlannerView::CanResizeEnds(int nHit) const
{
    return !IsReadOnly() && (nHit == 15 || nHit == 16);
}

void CUIXPlannerView::AddCornerDownIcon(BYTE nFlags, const CRect& rectCell)
{
    if (nFlags == 0 || m_pControl == NULL)
        return;
    const CSize size = m_pControl->GetUpDownImageSize();
    CRect rect(rectCell.right - size.cx, rectCell.bottom - size.cy, rectCell.right, rectCell.bottom);
    m_arDownIcons.Add(rect);
}
