/*
 * Prepares a catalog table's definition for one pass over its rows, taken from the list in memory
 * or from the spool. The constructor fixes the source and starts the spool's reading, each Next()
 * moves on and, for a spooled row, writes its cursor into the definition, and the destructor ends
 * the reading. Since that cursor lives in the definition, two overlapping walks of one spooled
 * table would overwrite each other's current row.
 */
#include "CatalogRowWalker.h"

#include "CorvaneSQLParser.h"
#include "FileManager.h"

namespace {
// Values of ST_TableDefinition::m_nRowSource.
const int kRowSourceMemory = 0;
const int kRowSourceSpool = 1;
}  // namespace

CCatalogRowWalker::CCatalogRowWalker(ST_TableDefinition& table, int nScanMode)
    : m_Table(table),
      m_bSpooled(nScanMode == kScanModeAdvanced),
      m_nCount(0),
      m_bStarted(false),
      m_posRow(nullptr),
      m_posOffset(nullptr),
      m_posLength(nullptr),
      m_posItems(nullptr),
      m_pRow(nullptr),
      m_nIndex(0)
{
    if (m_bSpooled) {
        m_Table.m_nRowSource = kRowSourceSpool;
        m_Table.m_strSpoolPath = GetCatalogSpoolPath(m_Table.m_strName);
        // The three index lists grow together; a row is only visited while all three have an entry.
        const ST_RecordStore& store = m_Table.m_Store;
        // The shortest list decides: 5 offsets, 5 lengths and 4 item counts give 4 rows, which is
        // also where Next() stops.
        m_nCount = store.m_RowOffsets.GetCount();
        if (store.m_RowLengths.GetCount() < m_nCount)
            m_nCount = store.m_RowLengths.GetCount();
        if (store.m_RowItemCounts.GetCount() < m_nCount)
            m_nCount = store.m_RowItemCounts.GetCount();
        m_Table.m_Store.BeginReading();
    } else {
        m_Table.m_nRowSource = kRowSourceMemory;
        m_nCount = m_Table.m_Rows.GetCount();
    }
}

CCatalogRowWalker::~CCatalogRowWalker()
{
    if (m_bSpooled)
        m_Table.m_Store.EndReading();
}

bool CCatalogRowWalker::Next()
{
    // Once the walk has started, a null position means its end, so further calls keep returning
    // false instead of starting again.
    if (!m_bStarted) {
        m_bStarted = true;
        if (m_bSpooled) {
            m_posOffset = m_Table.m_Store.m_RowOffsets.GetHeadPosition();
            m_posLength = m_Table.m_Store.m_RowLengths.GetHeadPosition();
            m_posItems = m_Table.m_Store.m_RowItemCounts.GetHeadPosition();
        } else {
            m_posRow = m_Table.m_Rows.GetHeadPosition();
        }
    }

    m_pRow = nullptr;
    // IsFromFreedPage() compares this number: with m_nRowsFromAllocatedPages at 10, row 11 is the
    // first from a freed page.
    m_nIndex++;
    if (m_bSpooled) {
        if (m_posOffset == nullptr || m_posLength == nullptr || m_posItems == nullptr)
            return false;
        m_Table.m_nRowOffset = m_Table.m_Store.m_RowOffsets.GetNext(m_posOffset);
        m_Table.m_nRowLength = static_cast<UINT>(m_Table.m_Store.m_RowLengths.GetNext(m_posLength));
        m_Table.m_nRowItems = static_cast<UINT>(m_Table.m_Store.m_RowItemCounts.GetNext(m_posItems));
        return true;
    }
    if (m_posRow == nullptr)
        return false;
    m_pRow = m_Table.m_Rows.GetNext(m_posRow);
    return true;
}
