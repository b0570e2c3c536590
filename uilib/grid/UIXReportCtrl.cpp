/*
 * Switches the inherited grid options to the report look during construction.
 */
#include "UIXReportCtrl.h"

IMPLEMENT_DYNCREATE(CUIXReportCtrl, CUIXGridCtrl)

CUIXReportCtrl::CUIXReportCtrl()
{
    wholeRowSelection = TRUE;
    variableRowHeights = TRUE;
    gridLines = FALSE;
}

CUIXReportCtrl::~CUIXReportCtrl() = default;
