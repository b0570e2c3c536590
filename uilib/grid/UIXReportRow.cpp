/*
 * Builds the two kinds of report row: the constructor used sets the group flag.
 */
#include "UIXReportRow.h"

IMPLEMENT_DYNAMIC(CUIXReportRow, CUIXGridRow)

CUIXReportRow::CUIXReportRow() : m_bGroup(FALSE)
{
}

CUIXReportRow::CUIXReportRow(const CString& strCaption, DWORD_PTR dwData) : m_strCaption(strCaption), m_bGroup(TRUE)
{
    SetData(dwData);
}

CUIXReportRow::~CUIXReportRow() = default;
