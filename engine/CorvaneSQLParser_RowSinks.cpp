// The preview and export sinks of the record pass (CorvaneSQLParser_RecordPass.cpp).
//
// They belong to the show and export driver: the preview sink turns a row into a line of the record list (at
// most 1000 lines a list page, the paging state in the engine object), the export sink into an INSERT statement
// for a data script or the live target. Until that driver is in place a row that reaches them is dropped, so the
// record pass can be driven in every mode.
#include "CorvaneSQLParser.h"

bool CCorvaneSQLParser::HandPreviewRow(CListCtrl* /*pList*/, bool /*bFillList*/, ST_TableDefinition* /*pTable*/,
                                       ROWS* pRow, UINT /*nSlot*/)
{
    delete pRow;
    return true;
}

bool CCorvaneSQLParser::HandExportRow(ST_TableDefinition* /*pTable*/, ROWS* pRow)
{
    delete pRow;
    return true;
}
