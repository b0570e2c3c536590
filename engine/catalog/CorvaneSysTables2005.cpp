/*
 * Describes fourteen SQL Server 2005 catalog tables as constant column lists and builds one
 * definition from each. Table numbers run from 1 and are positions in kTables2005; m_Tables
 * follows the same order, so moving an entry changes what a number means to callers. A page's
 * object id is turned into a number by a static lookup, and the number then selects the
 * description or the definition. The 2008 set inherits all of this and adds one more table, so a
 * change here reaches both.
 */
#include "CorvaneSysTables2005.h"

namespace {

const int kWanted = 1;

// The records are packed without alignment: the single byte of `nsclass` at 12 puts the 4-byte
// `status` at 13. Each fixed offset is the previous fixed column's offset plus its length, up to
// `modified`, 8 bytes at 36, which ends at 44. What a later version appends from 44 on is not
// described.
const ST_SysColumnLayout kSysSchObjs[] = {
    {_T("id"), kSqlTypeInt, 4, 4, kWanted},
    {_T("name"), kSqlTypeNVarChar, 255, -1, kWanted},
    {_T("nsid"), kSqlTypeInt, 4, 8, kWanted},
    {_T("nsclass"), kSqlTypeTinyInt, 1, 12, kWanted},
    {_T("status"), kSqlTypeInt, 4, 13, kWanted},
    {_T("type"), kSqlTypeChar, 2, 17, kWanted},
    {_T("pid"), kSqlTypeInt, 4, 19, kWanted},
    {_T("pclass"), kSqlTypeTinyInt, 1, 23, kWanted},
    {_T("intprop"), kSqlTypeInt, 4, 24, kWanted},
    {_T("created"), kSqlTypeDateTime, 8, 28, kWanted},
    {_T("modified"), kSqlTypeDateTime, 8, 36, kWanted},
};

// `name` is column 4 but the first variable column, so the fixed chain passes over it: `colid`
// ends at 14, where `xtype` starts. `idtval` is the second variable column, and the fixed part
// ends at 45 after `chk`.
const ST_SysColumnLayout kSysColPars[] = {
    {_T("id"), kSqlTypeInt, 4, 4, kWanted},
    {_T("number"), kSqlTypeSmallInt, 2, 8, kWanted},
    {_T("colid"), kSqlTypeInt, 4, 10, kWanted},
    {_T("name"), kSqlTypeNVarChar, 255, -1, kWanted},
    {_T("xtype"), kSqlTypeTinyInt, 1, 14, kWanted},
    {_T("utype"), kSqlTypeInt, 4, 15, kWanted},
    {_T("length"), kSqlTypeSmallInt, 2, 19, kWanted},
    {_T("prec"), kSqlTypeTinyInt, 1, 21, kWanted},
    {_T("scale"), kSqlTypeTinyInt, 1, 22, kWanted},
    {_T("collationid"), kSqlTypeInt, 4, 23, kWanted},
    {_T("status"), kSqlTypeInt, 4, 27, kWanted},
    {_T("maxinrow"), kSqlTypeSmallInt, 2, 31, kWanted},
    {_T("xmlns"), kSqlTypeInt, 4, 33, kWanted},
    {_T("dflt"), kSqlTypeInt, 4, 37, kWanted},
    {_T("chk"), kSqlTypeInt, 4, 41, kWanted},
    {_T("idtval"), kSqlTypeVarBinary, 255, -2, kWanted},
};

// Three single bytes at 20, 21 and 22 put `dataspace` at 23, and the 8-byte `rowset` ends the
// fixed part at 39.
const ST_SysColumnLayout kSysIdxStats[] = {
    {_T("id"), kSqlTypeInt, 4, 4, kWanted},
    {_T("indid"), kSqlTypeInt, 4, 8, kWanted},
    {_T("name"), kSqlTypeNVarChar, 255, -1, kWanted},
    {_T("status"), kSqlTypeInt, 4, 12, kWanted},
    {_T("intprop"), kSqlTypeInt, 4, 16, kWanted},
    {_T("fillfact"), kSqlTypeTinyInt, 1, 20, kWanted},
    {_T("type"), kSqlTypeTinyInt, 1, 21, kWanted},
    {_T("tinyprop"), kSqlTypeTinyInt, 1, 22, kWanted},
    {_T("dataspace"), kSqlTypeInt, 4, 23, kWanted},
    {_T("lobds"), kSqlTypeInt, 4, 27, kWanted},
    {_T("rowset"), kSqlTypeBigInt, 8, 31, kWanted},
};

// There is no variable column here. The list ends at 39, after `rcrows`; the longer records of
// 2008 on, with a fixed part up to 57, keep these offsets and carry 18 more bytes that stay
// unread.
const ST_SysColumnLayout kSysRowSets[] = {
    {_T("rowsetid"), kSqlTypeBigInt, 8, 4, kWanted},
    {_T("ownertype"), kSqlTypeTinyInt, 1, 12, kWanted},
    {_T("idmajor"), kSqlTypeInt, 4, 13, kWanted},
    {_T("idminor"), kSqlTypeInt, 4, 17, kWanted},
    {_T("numpart"), kSqlTypeInt, 4, 21, kWanted},
    {_T("status"), kSqlTypeInt, 4, 25, kWanted},
    {_T("fgidfs"), kSqlTypeSmallInt, 2, 29, kWanted},
    {_T("rcrows"), kSqlTypeBigInt, 8, 31, kWanted},
};

// All columns are fixed and end at 34, after the 2 bytes of `maxinrowlen`.
const ST_SysColumnLayout kSysRowSetColumns[] = {
    {_T("rowsetid"), kSqlTypeBigInt, 8, 4, kWanted},
    {_T("rowsetcolid"), kSqlTypeInt, 4, 12, kWanted},
    {_T("hobtcolid"), kSqlTypeInt, 4, 16, kWanted},
    {_T("status"), kSqlTypeInt, 4, 20, kWanted},
    {_T("rcmodified"), kSqlTypeBigInt, 8, 24, kWanted},
    {_T("maxinrowlen"), kSqlTypeSmallInt, 2, 32, kWanted},
};

// Leaf and intermediate values come in pairs, `offsetleaf` at 31 with `offsetint` at 33 and so on
// up to `nullbitint`, which ends at 41. Swapping two entries of a pair would still give a gapless
// chain, so the names need checking as well as the offsets.
const ST_SysColumnLayout kSysHobtColumns[] = {
    {_T("hobtid"), kSqlTypeBigInt, 8, 4, kWanted},
    {_T("hobtcolumnid"), kSqlTypeInt, 4, 12, kWanted},
    {_T("status"), kSqlTypeInt, 4, 16, kWanted},
    {_T("ordkey"), kSqlTypeSmallInt, 2, 20, kWanted},
    {_T("xtype"), kSqlTypeTinyInt, 1, 22, kWanted},
    {_T("length"), kSqlTypeSmallInt, 2, 23, kWanted},
    {_T("prec"), kSqlTypeTinyInt, 1, 25, kWanted},
    {_T("scale"), kSqlTypeTinyInt, 1, 26, kWanted},
    {_T("collationid"), kSqlTypeInt, 4, 27, kWanted},
    {_T("offsetleaf"), kSqlTypeSmallInt, 2, 31, kWanted},
    {_T("offsetint"), kSqlTypeSmallInt, 2, 33, kWanted},
    {_T("bitposleaf"), kSqlTypeTinyInt, 1, 35, kWanted},
    {_T("bitposint"), kSqlTypeTinyInt, 1, 36, kWanted},
    {_T("nullbitleaf"), kSqlTypeSmallInt, 2, 37, kWanted},
    {_T("nullbitint"), kSqlTypeSmallInt, 2, 39, kWanted},
};

// The three 6-byte binary columns lie back to back at 27, 33 and 39, followed by three 8-byte
// counters from 45. The last of them ends at 69.
const ST_SysColumnLayout kSysAllocUnits[] = {
    {_T("auid"), kSqlTypeBigInt, 8, 4, kWanted},
    {_T("type"), kSqlTypeTinyInt, 1, 12, kWanted},
    {_T("ownerid"), kSqlTypeBigInt, 8, 13, kWanted},
    {_T("status"), kSqlTypeInt, 4, 21, kWanted},
    {_T("fgid"), kSqlTypeSmallInt, 2, 25, kWanted},
    {_T("pgfirst"), kSqlTypeBinary, 6, 27, kWanted},
    {_T("pgroot"), kSqlTypeBinary, 6, 33, kWanted},
    {_T("pgfirstiam"), kSqlTypeBinary, 6, 39, kWanted},
    {_T("pcused"), kSqlTypeBigInt, 8, 45, kWanted},
    {_T("pcdata"), kSqlTypeBigInt, 8, 53, kWanted},
    {_T("pcreserved"), kSqlTypeBigInt, 8, 61, kWanted},
};

// The two single bytes at 24 and 25 close the 2005 record's fixed part at 26; the byte or two that
// later versions add lie behind it.
const ST_SysColumnLayout kSysIsCols[] = {
    {_T("idmajor"), kSqlTypeInt, 4, 4, kWanted},
    {_T("idminor"), kSqlTypeInt, 4, 8, kWanted},
    {_T("subid"), kSqlTypeInt, 4, 12, kWanted},
    {_T("status"), kSqlTypeInt, 4, 16, kWanted},
    {_T("intprop"), kSqlTypeInt, 4, 20, kWanted},
    {_T("tinyprop1"), kSqlTypeTinyInt, 1, 24, kWanted},
    {_T("tinyprop2"), kSqlTypeTinyInt, 1, 25, kWanted},
};

// `name` is column 3 and variable, so `schid` ends at 12 and `xtype` starts there. The 2-byte
// `length` then begins at 13, and `chk` ends the fixed part at 49.
const ST_SysColumnLayout kSysScalarTypes[] = {
    {_T("id"), kSqlTypeInt, 4, 4, kWanted},
    {_T("schid"), kSqlTypeInt, 4, 8, kWanted},
    {_T("name"), kSqlTypeNVarChar, 255, -1, kWanted},
    {_T("xtype"), kSqlTypeTinyInt, 1, 12, kWanted},
    {_T("length"), kSqlTypeSmallInt, 2, 13, kWanted},
    {_T("prec"), kSqlTypeTinyInt, 1, 15, kWanted},
    {_T("scale"), kSqlTypeTinyInt, 1, 16, kWanted},
    {_T("collationid"), kSqlTypeInt, 4, 17, kWanted},
    {_T("status"), kSqlTypeInt, 4, 21, kWanted},
    {_T("created"), kSqlTypeDateTime, 8, 25, kWanted},
    {_T("modified"), kSqlTypeDateTime, 8, 33, kWanted},
    {_T("dflt"), kSqlTypeInt, 4, 41, kWanted},
    {_T("chk"), kSqlTypeInt, 4, 45, kWanted},
};

// The leading one-byte `class` moves both 4-byte ids to odd offsets, 5 and 9; the fixed part ends
// at 13.
const ST_SysColumnLayout kSysXprops[] = {
    {_T("class"), kSqlTypeTinyInt, 1, 4, kWanted},
    {_T("id"), kSqlTypeInt, 4, 5, kWanted},
    {_T("subid"), kSqlTypeInt, 4, 9, kWanted},
    {_T("name"), kSqlTypeNVarChar, 255, -1, kWanted},
    {_T("value"), kSqlTypeSqlVariant, 255, -2, kWanted},
};

// Both payload columns are variable: `value` has place 1 and `imageval` place 2. Here place 1 does
// not belong to a name column, as it does in the other lists that have one.
const ST_SysColumnLayout kSysObjValues[] = {
    {_T("valclass"), kSqlTypeTinyInt, 1, 4, kWanted},
    {_T("objid"), kSqlTypeInt, 4, 5, kWanted},
    {_T("subobjid"), kSqlTypeInt, 4, 9, kWanted},
    {_T("valnum"), kSqlTypeInt, 4, 13, kWanted},
    {_T("value"), kSqlTypeSqlVariant, 255, -1, kWanted},
    {_T("imageval"), kSqlTypeVarBinary, 255, -2, kWanted},
};

// One byte and five 4-byte columns, all fixed: 4 + 1 + 5 * 4 = 25, the end of the fixed part.
const ST_SysColumnLayout kSysSingleObjRefs[] = {
    {_T("class"), kSqlTypeTinyInt, 1, 4, kWanted},
    {_T("depid"), kSqlTypeInt, 4, 5, kWanted},
    {_T("depsubid"), kSqlTypeInt, 4, 9, kWanted},
    {_T("indepid"), kSqlTypeInt, 4, 13, kWanted},
    {_T("indepsubid"), kSqlTypeInt, 4, 17, kWanted},
    {_T("status"), kSqlTypeInt, 4, 21, kWanted},
};

// The four variable columns stand together as columns 2, 4, 5 and 6, with `type` between the first
// two. The fixed chain goes from `type`, one byte at 8, straight to `status` at 9.
const ST_SysColumnLayout kSysOwners[] = {
    {_T("id"), kSqlTypeInt, 4, 4, kWanted},
    {_T("name"), kSqlTypeNVarChar, 255, -1, kWanted},
    {_T("type"), kSqlTypeChar, 1, 8, kWanted},
    {_T("sid"), kSqlTypeVarBinary, 255, -2, kWanted},
    {_T("password"), kSqlTypeVarBinary, 255, -3, kWanted},
    {_T("dfltsch"), kSqlTypeNVarChar, 255, -4, kWanted},
    {_T("status"), kSqlTypeInt, 4, 9, kWanted},
    {_T("created"), kSqlTypeDateTime, 8, 13, kWanted},
    {_T("modified"), kSqlTypeDateTime, 8, 21, kWanted},
};

// `intprop` is typed varbinary although it is a 4-byte fixed column; `name` is declared 256 long.
const ST_SysColumnLayout kSysClsObjs[] = {
    {_T("class"), kSqlTypeTinyInt, 1, 4, kWanted},
    {_T("id"), kSqlTypeInt, 4, 5, kWanted},
    {_T("name"), kSqlTypeNVarChar, 256, -1, kWanted},
    {_T("status"), kSqlTypeInt, 4, 9, kWanted},
    {_T("type"), kSqlTypeChar, 2, 13, kWanted},
    {_T("intprop"), kSqlTypeVarBinary, 4, 15, kWanted},
    {_T("created"), kSqlTypeDateTime, 8, 19, kWanted},
    {_T("modified"), kSqlTypeDateTime, 8, 27, kWanted},
};

#define SYS_TABLE(name, objectId, columns) {_T(name), objectId, columns, (int)(sizeof(columns) / sizeof(columns[0]))}

// In table-number order.
const ST_SysTableLayout kTables2005[] = {
    SYS_TABLE("SysSchObjs", 34, kSysSchObjs),
    SYS_TABLE("SysColPars", 41, kSysColPars),
    SYS_TABLE("SysIdxStats", 54, kSysIdxStats),
    SYS_TABLE("SysRowSets", 5, kSysRowSets),
    SYS_TABLE("SysRowSetcolumns", 4, kSysRowSetColumns),
    SYS_TABLE("SysHobtcolumns", 13, kSysHobtColumns),
    SYS_TABLE("SysAllocUnits", 7, kSysAllocUnits),
    SYS_TABLE("SysIsCols", 55, kSysIsCols),
    SYS_TABLE("SysScalarTypes", 50, kSysScalarTypes),
    SYS_TABLE("SysXprops", 49, kSysXprops),
    SYS_TABLE("SysObjValues", 60, kSysObjValues),
    SYS_TABLE("SysSingleObjRefs", 74, kSysSingleObjRefs),
    SYS_TABLE("SysOwners", 27, kSysOwners),
    SYS_TABLE("SysClsObjs", 64, kSysClsObjs),
};

#undef SYS_TABLE

// Guards the loops and range checks that run to kTableCount: with a description too few they would
// read past the array. Two entries in the wrong order still pass.
static_assert(sizeof(kTables2005) / sizeof(kTables2005[0]) == CCorvaneSysTables2005::kTableCount,
              "one description per SQL Server 2005 table");

}  // namespace

// Also runs as the base part of a 2008 set, before that set defines its own table.
CCorvaneSysTables2005::CCorvaneSysTables2005()
{
    DefaultLists defaults;
    for (int i = 0; i < kTableCount; i++)
        DefineSystemTable(m_Tables[i], kTables2005[i], defaults);
}

CCorvaneSysTables2005::~CCorvaneSysTables2005()
{
}

// Object id 13 on a page of type 1 gives 6, the position of SysHobtcolumns; the same id on a page
// of another type gives -1.
int CCorvaneSysTables2005::TableNumberFromObjectId(UINT nObjectId, BYTE nPageType)
{
    return FindTableNumber(kTables2005, kTableCount, nObjectId, nPageType);
}

UINT CCorvaneSysTables2005::ObjectIdOfTable(int nTable)
{
    const ST_SysTableLayout* pLayout = GetTableLayout(nTable);
    return pLayout != nullptr ? pLayout->nObjectId : 0;
}

// The description is static data, so the pointer stays valid without a set.
const ST_SysTableLayout* CCorvaneSysTables2005::GetTableLayout(int nTable)
{
    if (nTable < 1 || nTable > kTableCount)
        return nullptr;
    return &kTables2005[nTable - 1];
}

// Takes the table number itself, from 1: GetTable(7) is SysAllocUnits, kept in m_Tables[6]. The
// 2000 set's GetTable counts from 0, so an index meant for one set picks a neighbouring table in
// the other.
ST_TableDefinition* CCorvaneSysTables2005::GetTable(int nTable)
{
    if (nTable < 1 || nTable > kTableCount)
        return nullptr;
    return &m_Tables[nTable - 1];
}

bool CCorvaneSysTables2005::IsComplete() const
{
    // One unmarked definition is enough for false. A table that has no rows in a file must
    // therefore be marked too before the set can count as complete.
    for (int i = 0; i < kTableCount; i++) {
        if (!m_Tables[i].m_bComplete)
            return false;
    }
    return true;
}
