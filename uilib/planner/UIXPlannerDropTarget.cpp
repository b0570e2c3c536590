/*
 * Passes a window's OLE drag calls on to the planner or calendar registered with it, the planner
 * taking precedence if both are set. Enter, over and drop calls answer DROPEFFECT_NONE unless the
 * data carries the planner's clipboard format. Edge scrolling runs for a planner alone; it keeps
 * its last scroll code, tick and current wait in inherited members, so each OnDragScroll call
 * continues from the one before.
 */
#include "UIXPlannerDropTarget.h"

#include "UIXCalendar.h"
#include "UIXPlannerManagerCtrl.h"

namespace {

// No scroll in either direction: the low byte is the horizontal code, the high byte the vertical one.
const UINT kNoScroll = 0xFFFF;

} // namespace

CUIXPlannerDropTarget::CUIXPlannerDropTarget() : m_pPlanner(NULL), m_pCalendar(NULL) {}

BOOL CUIXPlannerDropTarget::Register(CUIXCalendar* pCalendar)
{
    m_pCalendar = pCalendar;
    return COleDropTarget::Register(pCalendar);
}

BOOL CUIXPlannerDropTarget::Register(CUIXPlannerManagerCtrl* pPlanner)
{
    m_pPlanner = pPlanner;
    return COleDropTarget::Register(pPlanner);
}

BOOL CUIXPlannerDropTarget::IsPlannerData(COleDataObject* pDataObject) const
{
    const UINT nFormat = CUIXPlannerManagerCtrl::GetClipboardFormat();
    return pDataObject != NULL && nFormat != 0 && pDataObject->IsDataAvailable((CLIPFORMAT)nFormat);
}

DROPEFFECT CUIXPlannerDropTarget::OnDragEnter(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (!IsPlannerData(pDataObject))
        return DROPEFFECT_NONE;
    if (m_pPlanner != NULL)
        return m_pPlanner->OnDragEnter(pDataObject, dwKeyState, point);
    return m_pCalendar != NULL ? m_pCalendar->OnDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CUIXPlannerDropTarget::OnDragOver(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (!IsPlannerData(pDataObject))
        return DROPEFFECT_NONE;
    if (m_pPlanner != NULL)
        return m_pPlanner->OnDragOver(pDataObject, dwKeyState, point);
    return m_pCalendar != NULL ? m_pCalendar->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CUIXPlannerDropTarget::OnDropEx(CWnd*, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                                           DROPEFFECT /*dropList*/, CPoint point)
{
    if (!IsPlannerData(pDataObject))
        return DROPEFFECT_NONE;
    BOOL bDropped = FALSE;
    if (m_pPlanner != NULL)
        bDropped = m_pPlanner->OnDrop(pDataObject, dropDefault, point);
    else if (m_pCalendar != NULL)
        bDropped = m_pCalendar->OnDrop(pDataObject, dropDefault, point);
    // MFC takes any result but -1 as a finished drop, so even a refusal here keeps it from calling
    // OnDrop as well.
    return bDropped ? dropDefault : DROPEFFECT_NONE;
}

void CUIXPlannerDropTarget::OnDragLeave(CWnd*)
{
    if (m_pPlanner != NULL)
        m_pPlanner->OnDragLeave();
    else if (m_pCalendar != NULL)
        m_pCalendar->OnDragLeave();
}

// Near the edges of the planner's view rectangle the planner scrolls itself, after the drag-scroll delay and
// then at the drag-scroll interval; Ctrl makes the drag a copy meanwhile.
DROPEFFECT CUIXPlannerDropTarget::OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point)
{
    if (m_pPlanner == NULL)
        return DROPEFFECT_NONE;
    // Edge scrolling below runs only if the planner answers exactly DROPEFFECT_SCROLL; any other
    // effect is final.
    const DROPEFFECT effect = m_pPlanner->OnDragScroll(dwKeyState, point);
    if (effect != DROPEFFECT_SCROLL)
        return effect;
    const CRect rect = m_pPlanner->GetViewRect();
    CRect rectInner = rect;
    rectInner.InflateRect(-nScrollInset, -nScrollInset);
    UINT nCode = kNoScroll;
    if (rect.PtInRect(point) && !rectInner.PtInRect(point)) {
        // SB_LINEUP is 0, so the top left corner gives 0x0000, a real scroll code, and the left
        // edge alone gives 0xFF00. That is why "no scroll" has to be 0xFFFF and not zero.
        const BYTE nHorz = point.x < rectInner.left ? SB_LINEUP : point.x >= rectInner.right ? SB_LINEDOWN : 0xFF;
        const BYTE nVert = point.y < rectInner.top ? SB_LINEUP : point.y >= rectInner.bottom ? SB_LINEDOWN : 0xFF;
        nCode = MAKEWORD(nHorz, nVert);
        // With FALSE the planner is only asked; a refusal turns the code back into no scroll.
        if (!m_pPlanner->OnScroll(nCode, 0, FALSE))
            nCode = kNoScroll;
    }
    if (m_nTimerID == kNoScroll && nCode != kNoScroll && m_lpDataObject != NULL) {
        COleDataObject dataObject;
        // FALSE leaves the interface pointer with the base class: the temporary wrapper does not
        // release it.
        dataObject.Attach(m_lpDataObject, FALSE);
        OnDragEnter(pWnd, &dataObject, dwKeyState, point);
    }
    if (nCode == kNoScroll) {
        m_nTimerID = kNoScroll;
        return DROPEFFECT_NONE;
    }
    const DWORD dwNow = ::GetTickCount();
    // A new direction, such as sliding from an edge into a corner, restarts the clock with the
    // initial delay.
    if (nCode != m_nTimerID) {
        m_dwLastTick = dwNow;
        m_nScrollDelay = nScrollDelay;
    }
    // Unsigned subtraction keeps the elapsed time right when the tick count wraps to zero.
    if (dwNow - m_dwLastTick > m_nScrollDelay) {
        m_pPlanner->OnScroll(nCode, 0, TRUE);
        m_dwLastTick = dwNow;
        m_nScrollDelay = nScrollInterval;
    }
    // Stored last, because the tests above need the previous call's code.
    m_nTimerID = nCode;
    return DROPEFFECT_SCROLL | ((dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE);
}
