// The preview and export sinks of the record pass (CorvaneSQLParser_RecordPass.cpp): the rows go to the sink the
// show and export driver installed (m_pRowSink). Without one a row cannot be shown or exported: the page is given
// up and the reason is the last error, never a silent success.
#include "CorvaneSQLParser.h"

void CCorvaneSQLParser::ResetRecordPaging()
{
    m_nCursorPage = 0;
    m_nCursorSlot = 0;
    m_nListPage = 1;
    m_bMorePages = false;
    m_PageHistory.RemoveAll();
    m_posPageHistory = nullptr;
}

void CCorvaneSQLParser::BeginRecordListPage()
{
    m_bMorePages = false;
}

bool CCorvaneSQLParser::EnterRecordPage(UINT nPage)
{
    if (nPage < m_nCursorPage)
        return false;
    if (nPage > m_nCursorPage) {
        m_nCursorPage = nPage;
        m_nCursorSlot = 0;
    }
    if (m_PageHistory.IsEmpty()) {
        ST_ListCtrlPageInfo first = {m_nCursorPage, m_nCursorSlot};
        m_posPageHistory = m_PageHistory.AddTail(first);
    }
    return true;
}

void CCorvaneSQLParser::NoteRecordListPageFull(UINT nSlot)
{
    m_nCursorSlot = nSlot;
    m_bMorePages = true;
    if (m_PageHistory.GetCount() == m_nListPage) {
        ST_ListCtrlPageInfo next = {m_nCursorPage, nSlot};
        m_PageHistory.AddTail(next);
    }
}

bool CCorvaneSQLParser::StepRecordListPage(int nStep)
{
    POSITION pos = m_posPageHistory;
    if (pos == nullptr)
        return false;
    if (nStep > 0)
        m_PageHistory.GetNext(pos);
    else if (nStep < 0)
        m_PageHistory.GetPrev(pos);
    if (pos == nullptr)
        return false;
    const ST_ListCtrlPageInfo& entry = m_PageHistory.GetAt(pos);
    m_posPageHistory = pos;
    m_nListPage += nStep;
    m_nCursorPage = entry.nPage;
    m_nCursorSlot = entry.nSlot;
    return true;
}

bool CCorvaneSQLParser::HandPreviewRow(CListCtrl* pList, bool bFillList, ST_TableDefinition* pTable, ROWS* pRow,
                                       UINT nSlot)
{
    if (m_pRowSink == nullptr) {
        delete pRow;
        SetLastFailure(kFailureNoRowSink);
        return false;
    }
    return m_pRowSink->TakePreviewRow(pList, bFillList, pTable, pRow, nSlot);
}

bool CCorvaneSQLParser::HandExportRow(ST_TableDefinition* pTable, ROWS* pRow)
{
    if (m_pRowSink == nullptr) {
        delete pRow;
        SetLastFailure(kFailureNoRowSink);
        return false;
    }
    return m_pRowSink->TakeExportRow(pTable, pRow);
}
