/*
 * Swallows the paints of a disabled tree during a preview and makes up for them with one full
 * repaint when the tree is enabled.
 */
#include "TreeCtrlCustom.h"

#include "ProcessState.h"

IMPLEMENT_DYNCREATE(CTreeCtrlCustom, CTreeCtrl)

BEGIN_MESSAGE_MAP(CTreeCtrlCustom, CTreeCtrl)
    ON_WM_PAINT()
    ON_WM_ENABLE()
END_MESSAGE_MAP()

CTreeCtrlCustom::CTreeCtrlCustom() : m_bRepaintDue(false)
{
}

void CTreeCtrlCustom::OnPaint()
{
    if (g_processState.bPreviewing && !IsWindowEnabled()) {
        // Validated without the erase, which would wipe the pixels kept.
        ValidateRect(NULL);
        m_bRepaintDue = true;
        return;
    }
    // Default hands the current message to the control's own painting.
    Default();
}

void CTreeCtrlCustom::OnEnable(BOOL bEnable)
{
    CTreeCtrl::OnEnable(bEnable);
    if (bEnable && m_bRepaintDue) {
        m_bRepaintDue = false;
        Invalidate();
    }
}
