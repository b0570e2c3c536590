#include "UIXPlannerDropTarget.h"

#include "UIXCalendar.h"
#include "UIXPlannerManagerCtrl.h"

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

DROPEFFECT CUIXPlannerDropTarget::OnDragEnter(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return m_pCalendar != NULL ? m_pCalendar->OnDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CUIXPlannerDropTarget::OnDragOver(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return m_pCalendar != NULL ? m_pCalendar->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CUIXPlannerDropTarget::OnDropEx(CWnd*, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                                           DROPEFFECT /*dropList*/, CPoint point)
{
    if (m_pCalendar == NULL)
        return DROPEFFECT_NONE;
    return m_pCalendar->OnDrop(pDataObject, dropDefault, point) ? dropDefault : DROPEFFECT_NONE;
}

void CUIXPlannerDropTarget::OnDragLeave(CWnd*)
{
    if (m_pCalendar != NULL)
        m_pCalendar->OnDragLeave();
}

DROPEFFECT CUIXPlannerDropTarget::OnDragScroll(CWnd*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}
