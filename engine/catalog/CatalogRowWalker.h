// CatalogRowWalker.h - walks the rows a scan kept for one catalog table, in either scan mode.
// Classes: CCatalogRowWalker.
//
// The Standard scan keeps a system table's rows in the definition's m_Rows; the Advanced scan appends them
// to the table's ".Dat" spool (GetCatalogSpoolPath of the table's name) and keeps only the spool's row
// index (offsets, lengths, item counts) in the definition's record store. The walker hides the
// difference: after each Next() the definition's typed getters read the current row when given GetRow()
// (null for spooled rows, whose cursor the walker has set in the definition).
#pragma once
#include "TableDefinition.h"

class CCatalogRowWalker
{
public:
    // nScanMode: kScanModeStandard (rows in memory) or kScanModeAdvanced (rows in the spool). The walker
    // sets the definition's row source to match, and for spooled rows its spool path; it keeps the spool open
    // while it lives, so the getters read its rows a window at a time.
    CCatalogRowWalker(ST_TableDefinition& table, int nScanMode);
    ~CCatalogRowWalker();

    CCatalogRowWalker(const CCatalogRowWalker&) = delete;
    CCatalogRowWalker& operator=(const CCatalogRowWalker&) = delete;

    // Number of rows the walk visits.
    INT_PTR GetCount() const { return m_nCount; }

    // Moves to the next row (the first on the first call); false after the last row.
    bool Next();

    // The current row for the getters: the row in memory, or null for a spooled row.
    ROWS* GetRow() const { return m_pRow; }

    // The current row comes from a page the file's allocation pages mark free: a stale copy, which must lose to the
    // rows of allocated pages (every such row comes after them).
    bool IsFromFreedPage() const
    {
        return m_Table.m_nRowsFromAllocatedPages >= 0 && m_nIndex > m_Table.m_nRowsFromAllocatedPages;
    }

private:
    ST_TableDefinition& m_Table;
    bool m_bSpooled;
    INT_PTR m_nCount;
    bool m_bStarted;
    POSITION m_posRow;          // rows in memory
    POSITION m_posOffset;       // spooled rows: the three lists of the spool's row index, in step
    POSITION m_posLength;
    POSITION m_posItems;
    ROWS* m_pRow;
    INT_PTR m_nIndex;           // 1-based number of the current row
};
