/*
 * Turns the static column descriptions of a catalog version into table definitions, and maps a
 * page's object id back to a table number. The default lists hold 49 entries whatever the table,
 * so only the staged lists follow the table's own column count.
 */
#include "CorvaneSysTables.h"

CCorvaneSysTables::DefaultLists::DefaultLists()
    : m_ColumnIds(10), m_PhysicalIds(10), m_Precisions(10), m_Scales(10)
{
    for (int i = 1; i <= kSysTableMaxColumns; i++) {
        m_ColumnIds.AddTail((UINT)i);
        m_PhysicalIds.AddTail((short)i);
        m_Precisions.AddTail((BYTE)0);
        m_Scales.AddTail((BYTE)0);
    }
}

void CCorvaneSysTables::DefineSystemTable(ST_TableDefinition& table, const ST_SysTableLayout& layout,
                                          const DefaultLists& defaults)
{
    ST_ColumnStaging staging;
    for (int i = 0; i < layout.nColumnCount; i++) {
        const ST_SysColumnLayout& column = layout.pColumns[i];
        ST_ColumnBlock::AddColumn(staging, column.nType, column.pszName, column.nLength, (UINT)(i + 1), column.nOffset,
                                  0, column.nWanted);
    }
    table.DefineColumns(staging.m_Types, staging.m_Names, staging.m_Lengths, layout.pszName, defaults.m_ColumnIds,
                        defaults.m_PhysicalIds, defaults.m_Precisions, defaults.m_Scales, staging.m_Wanted);
    // The placement takes the staged ids, which end at this table's last column, instead of the 49
    // default ids.
    table.SetPlacement(staging.m_Offsets, staging.m_BitPositions, staging.m_ColumnIds);
}

int CCorvaneSysTables::FindTableNumber(const ST_SysTableLayout* pLayouts, int nLayoutCount, UINT nObjectId, BYTE nPageType)
{
    if (nPageType != kSysTablePageType)
        return -1;
    // No object id occurs twice within a set's layouts, so the first match decides.
    for (int i = 0; i < nLayoutCount; i++) {
        if (pLayouts[i].nObjectId == nObjectId)
            return i + 1;
    }
    return -1;
}
