// The preview and export sinks of the record pass (CorvaneSQLParser_RecordPass.cpp).
//
// They belong to the show and export driver, which is not built yet: the preview sink is to turn a row into a line
// of the record list (at most 1000 lines a list page, the paging state in the engine object), the export sink into
// an INSERT statement for a data script or the live target. Until then a row that reaches either is refused: the
// sink gives up the page with a last error, so no caller can take a page of dropped rows for a page shown or saved.
#include "CorvaneSQLParser.h"

namespace {

const TCHAR kPreviewNotBuiltText[] = _T("Showing the records of a table is not available in this version");
const TCHAR kExportNotBuiltText[] = _T("Saving the records of a table is not available in this version");

}  // namespace

bool CCorvaneSQLParser::HandPreviewRow(CListCtrl* /*pList*/, bool /*bFillList*/, ST_TableDefinition* /*pTable*/,
                                       ROWS* pRow, UINT /*nSlot*/)
{
    delete pRow;
    SetLastErrorText(kPreviewNotBuiltText);
    return false;
}

bool CCorvaneSQLParser::HandExportRow(ST_TableDefinition* /*pTable*/, ROWS* pRow)
{
    delete pRow;
    SetLastErrorText(kExportNotBuiltText);
    return false;
}
