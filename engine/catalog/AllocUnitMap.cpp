#include "AllocUnitMap.h"

#include "CatalogRowWalker.h"

namespace {

// "SysRowSets"."idminor" of a heap (0) or a clustered index (1): the rowsets that hold a table's rows, one per
// partition. "SysAllocUnits"."type" 1: in-row data.
const UINT kHighestDataRowsetIndexId = 1;
const BYTE kInRowDataAllocUnitType = 1;

const ULONGLONG kIndexIdOneInAllocUnit = 1ULL << 48;

}  // namespace

void CAllocUnitMap::Build(ST_TableDefinition& rowsets, ST_TableDefinition& allocUnits, int nScanMode,
                          const std::function<bool()>& shouldStop)
{
    m_Objects.RemoveAll();
    // Every rowset of a heap or clustered index, one per partition: rowset id -> object id.
    CMap<ULONGLONG, ULONGLONG, UINT, UINT> rowsetObjects;
    CCatalogRowWalker rowsetRows(rowsets, nScanMode);
    while (rowsetRows.Next() && !shouldStop()) {
        ROWS* pRow = rowsetRows.GetRow();
        if ((UINT)rowsets.GetInt(pRow, _T("idminor")) > kHighestDataRowsetIndexId)
            continue;
        ULONGLONG nRowsetId = (ULONGLONG)rowsets.GetInt64(pRow, _T("rowsetid"));
        rowsetObjects.SetAt(nRowsetId, (UINT)rowsets.GetInt(pRow, _T("idmajor")));
    }

    // The in-row allocation unit of each of those rowsets.
    CCatalogRowWalker unitRows(allocUnits, nScanMode);
    while (unitRows.Next() && !shouldStop()) {
        ROWS* pRow = unitRows.GetRow();
        if (allocUnits.GetByte(pRow, _T("type")) != kInRowDataAllocUnitType)
            continue;
        UINT nObjectId = 0;
        if (!rowsetObjects.Lookup((ULONGLONG)allocUnits.GetInt64(pRow, _T("ownerid")), nObjectId))
            continue;
        ULONGLONG nAllocUnit = (ULONGLONG)allocUnits.GetInt64(pRow, _T("auid"));
        if (nAllocUnit != 0 && nObjectId != 0)
            m_Objects.SetAt(nAllocUnit, nObjectId);
    }
}

UINT CAllocUnitMap::ObjectOf(ULONGLONG nAllocUnit) const
{
    UINT nObjectId = 0;
    if (nAllocUnit != 0 && m_Objects.Lookup(nAllocUnit, nObjectId))
        return nObjectId;
    return 0;
}

bool CAllocUnitMap::IsPageOfObject(UINT nHeaderObjectId, ULONGLONG nPageAllocUnit, UINT nObjectId,
                                   ULONGLONG nAllocUnit) const
{
    if (nObjectId != 0 && nHeaderObjectId == nObjectId)
        return true;
    if (nAllocUnit == 0)
        return false;
    if (nPageAllocUnit == nAllocUnit)
        return true;
    // Pages written with index id 0 belong to the allocation unit computed with index id 1.
    bool bIndexIdZero = (nPageAllocUnit >> 48) == 0;
    if (bIndexIdZero && (nPageAllocUnit | kIndexIdOneInAllocUnit) == nAllocUnit)
        return true;

    UINT nOwner = nObjectId != 0 ? nObjectId : ObjectOf(nAllocUnit);
    if (nOwner == 0)
        return false;
    UINT nPageOwner = ObjectOf(nPageAllocUnit);
    if (nPageOwner == 0 && bIndexIdZero)
        nPageOwner = ObjectOf(nPageAllocUnit | kIndexIdOneInAllocUnit);
    return nPageOwner == nOwner;
}
