#include "UIXReportCtrl.h"

IMPLEMENT_DYNCREATE(CUIXReportCtrl, CUIXGridCtrl)

CUIXReportCtrl::CUIXReportCtrl()
{
    m_bWholeRowSel = TRUE;
    m_bVariableRowHeight = TRUE;
    m_bGridLines = FALSE;
}

CUIXReportCtrl::~CUIXReportCtrl() = default;
