// The preview and export sinks of the record pass (CorvaneSQLParser_RecordPass.cpp): the rows go to the sink the
// show and export driver installed (m_pRowSink). Without one a row cannot be shown or exported: the page is given
// up and the reason is the last error, never a silent success.
#include "CorvaneSQLParser.h"

namespace {

const TCHAR kNoRowSinkText[] = _T("No record list or export is attached to the record pass");

}  // namespace

bool CCorvaneSQLParser::HandPreviewRow(CListCtrl* pList, bool bFillList, ST_TableDefinition* pTable, ROWS* pRow,
                                       UINT nSlot)
{
    if (m_pRowSink == nullptr) {
        delete pRow;
        SetLastErrorText(kNoRowSinkText);
        return false;
    }
    return m_pRowSink->TakePreviewRow(pList, bFillList, pTable, pRow, nSlot);
}

bool CCorvaneSQLParser::HandExportRow(ST_TableDefinition* pTable, ROWS* pRow)
{
    if (m_pRowSink == nullptr) {
        delete pRow;
        SetLastErrorText(kNoRowSinkText);
        return false;
    }
    return m_pRowSink->TakeExportRow(pTable, pRow);
}
