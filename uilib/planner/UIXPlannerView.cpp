#include "UIXPlannerView.h"

IMPLEMENT_DYNAMIC(CUIXPlannerView, CObject)

CUIXPlannerView::CUIXPlannerView() : m_pControl(NULL), m_bActive(FALSE)
{
}

CUIXPlannerView::~CUIXPlannerView() = default;

void CUIXPlannerView::OnActivate(CUIXPlannerManagerCtrl* pControl, const CUIXPlannerView* /*pOldView*/)
{
    if (m_bActive)
        return;
    m_pControl = pControl;
    m_bActive = TRUE;
}

void CUIXPlannerView::OnDeactivate(CUIXPlannerView* /*pNewView*/)
{
    if (!m_bActive)
        return;
    m_bActive = FALSE;
    m_pControl = NULL;
}
