// RecordRowSink.h - where the record pass hands the rows of a shown or exported table.
// Classes: IRecordRowSink.
//
// The record pass (CCorvaneSQLParser::ProcessPage) keeps catalog rows itself; a table's rows in preview mode (a
// record list is given) and in export mode (m_bExportMode set) go to the sink installed in the engine object
// (m_pRowSink). The show and export driver, a layer above the engine, implements it.
#pragma once
#include <afx.h>

#include "Cell.h"

class CListCtrl;
class ST_TableDefinition;

class IRecordRowSink
{
public:
    virtual ~IRecordRowSink() = default;

    // Preview mode: the row of slot nSlot of the page being read, decoded by pTable's columns, for the record
    // list pList (bFillList false: the row is read but not listed). The sink owns the row from now on. False:
    // the rest of the page is given up (the list page is full).
    virtual bool TakePreviewRow(CListCtrl* pList, bool bFillList, ST_TableDefinition* pTable, ROWS* pRow,
                                UINT nSlot) = 0;

    // Export mode: the row, decoded by pTable's columns with every large value collected into a spill file. The
    // sink owns the row from now on. False: the rest of the page is given up.
    virtual bool TakeExportRow(ST_TableDefinition* pTable, ROWS* pRow) = 0;
};
