#include "UIXPlannerManagerCtrl.h"

IMPLEMENT_DYNCREATE(CUIXPlannerManagerCtrl, CUIXWnd)

CUIXPlannerManagerCtrl::CUIXPlannerManagerCtrl() : m_clrBackground(CLR_DEFAULT), m_nFillStyle(0)
{
}

CUIXPlannerManagerCtrl::~CUIXPlannerManagerCtrl() = default;
