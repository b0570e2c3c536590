/*
 * Extends the 2005 set by one definition, SysRSCols, and decides which table a page belongs to.
 * The new table has no table number and is reached by its object id; the other fourteen go through
 * the inherited lookup.
 */
#include "CorvaneSysTables2008.h"

#include "PageLayout.h"

namespace {

const int kWanted2008 = 1;

// 13 is the highest object id among the tables kept under index id 0; the inherited tables above
// it use index id 1.
const UINT kHighestObjectIdAnyIndex = 13;
const WORD kClusteredIndexId = 1;

const ST_SysColumnLayout kSysRSCols[] = {
    {_T("rsid"), kSqlTypeBigInt, 8, 4, kWanted2008},
    {_T("rscolid"), kSqlTypeInt, 4, 12, kWanted2008},
    {_T("hbcolid"), kSqlTypeInt, 4, 16, kWanted2008},
    {_T("rcmodified"), kSqlTypeBigInt, 8, 20, kWanted2008},
    {_T("ti"), kSqlTypeInt, 4, 28, kWanted2008},
    {_T("cid"), kSqlTypeInt, 4, 32, kWanted2008},
    {_T("ordkey"), kSqlTypeSmallInt, 2, 36, kWanted2008},
    {_T("maxinrowlen"), kSqlTypeSmallInt, 2, 38, kWanted2008},
    {_T("status"), kSqlTypeInt, 4, 40, kWanted2008},
    {_T("offset"), kSqlTypeInt, 4, 44, kWanted2008},
    {_T("nullbit"), kSqlTypeInt, 4, 48, kWanted2008},
    {_T("bitpos"), kSqlTypeSmallInt, 2, 52, kWanted2008},
    {_T("colguid"), kSqlTypeVarBinary, 16, -1, kWanted2008},
    // Present in the records of 2008 and 2008 R2 only; from 2012 on the fixed part ends at 54.
    {_T("dbfragid"), kSqlTypeInt, 4, 54, kWanted2008},
};

const ST_SysTableLayout kRSColsTable = {_T("SysRSCols"), CCorvaneSysTables2008::kRSColsObjectId, kSysRSCols,
                                      (int)(sizeof(kSysRSCols) / sizeof(kSysRSCols[0]))};

}  // namespace

CCorvaneSysTables2008::CCorvaneSysTables2008()
{
    DefaultLists defaults;
    DefineSystemTable(m_SysRSCols, kRSColsTable, defaults);
}

CCorvaneSysTables2008::~CCorvaneSysTables2008()
{
}

const ST_SysTableLayout* CCorvaneSysTables2008::GetRSColsLayout()
{
    return &kRSColsTable;
}

bool CCorvaneSysTables2008::IsComplete() const
{
    if (!m_SysRSCols.m_bComplete)
        return false;
    // The qualified call tests the fourteen inherited tables; unqualified, it would call this
    // method again without end.
    return CCorvaneSysTables2005::IsComplete();
}

ST_TableDefinition* CCorvaneSysTables2008::TableOfPage(BYTE nPageType, UINT nObjectId, WORD nIndexId)
{
    // Object id 34 with index id 2 stops here, while object id 5 with index id 0 passes and
    // becomes table 4.
    if (nObjectId > kHighestObjectIdAnyIndex && nIndexId != kClusteredIndexId)
        return nullptr;
    if (nPageType == kPageTypeData && nObjectId == kRSColsObjectId)
        return &m_SysRSCols;
    int nTable = TableNumberFromObjectId(nObjectId, nPageType);
    if (nTable == -1)
        return nullptr;
    // The inherited GetTable counts from 1, so the number goes in unchanged.
    return GetTable(nTable);
}
