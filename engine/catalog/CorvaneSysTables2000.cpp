/*
 * Describes the eight SQL Server 2000 catalog tables as constant column lists and builds one
 * definition from each. The position in kTables2000 plus one is the table number, and m_Tables
 * runs parallel to it, so both must keep the same order. A page is resolved in two steps: object
 * id and page type give the number, and the number gives the definition. Within a list the
 * position plus one is the column id, so an unwanted column keeps its entry; removing it would
 * renumber all columns after it.
 */
#include "CorvaneSysTables2000.h"

namespace {

// Record offsets as the SQL Server 2000 catalog lays its rows out. In SysObjects the record bytes 10 and
// 11 belong to no column defined here.
const ST_SysColumnLayout kSysObjects[] = {
    {_T("name"), kSqlTypeNVarChar, 256, -1, 1},
    {_T("id"), kSqlTypeInt, 4, 4, 1},
    {_T("xtype"), kSqlTypeChar, 2, 8, 1},
    {_T("uid"), kSqlTypeSmallInt, 2, 12, 1},
    {_T("info"), kSqlTypeSmallInt, 2, 14, 0},
    {_T("status"), kSqlTypeInt, 4, 16, 1},
    {_T("base_schema_ver"), kSqlTypeInt, 4, 20, 0},
    {_T("replinfo"), kSqlTypeInt, 4, 24, 0},
    {_T("parent_obj"), kSqlTypeInt, 4, 28, 1},
    {_T("crdate"), kSqlTypeDateTime, 8, 32, 0},
    {_T("ftcatid"), kSqlTypeSmallInt, 2, 40, 0},
};

// The entries follow column ids, not record order: `autoval` is column 18 and the second variable
// column, while its neighbours `colorder` and `offset` lie side by side in the record, at 34 and
// 36. `name` comes first here although its bytes follow the fixed part.
const ST_SysColumnLayout kSysColumns[] = {
    {_T("name"), kSqlTypeNVarChar, 256, -1, 1},
    {_T("id"), kSqlTypeInt, 4, 4, 1},
    {_T("xtype"), kSqlTypeTinyInt, 1, 8, 1},
    {_T("typestat"), kSqlTypeTinyInt, 1, 9, 0},
    {_T("xusertype"), kSqlTypeSmallInt, 2, 10, 1},
    {_T("length"), kSqlTypeSmallInt, 2, 12, 1},
    {_T("xprec"), kSqlTypeTinyInt, 1, 14, 1},
    {_T("xscale"), kSqlTypeTinyInt, 1, 15, 1},
    {_T("colid"), kSqlTypeSmallInt, 2, 16, 1},
    {_T("xoffset"), kSqlTypeSmallInt, 2, 18, 1},
    {_T("bitpos"), kSqlTypeTinyInt, 1, 20, 1},
    {_T("reserved"), kSqlTypeTinyInt, 1, 21, 0},
    {_T("colstat"), kSqlTypeSmallInt, 2, 22, 1},
    {_T("cdefault"), kSqlTypeInt, 4, 24, 1},
    {_T("domain"), kSqlTypeInt, 4, 28, 1},
    {_T("number"), kSqlTypeSmallInt, 2, 32, 0},
    {_T("colorder"), kSqlTypeSmallInt, 2, 34, 1},
    {_T("autoval"), kSqlTypeVarBinary, 8000, -2, 1},
    {_T("offset"), kSqlTypeSmallInt, 2, 36, 0},
    {_T("collationid"), kSqlTypeInt, 4, 38, 1},
    {_T("language"), kSqlTypeInt, 4, 42, 0},
    // The records' fixed part ends at 46: these four bytes are the column count and the null bitmap.
    {_T("status"), kSqlTypeInt, 4, 46, 1},
};

// The fixed columns leave no gap: each offset is the previous one plus the previous length, from
// `id` at 4 to `pgmodctr` at 78, whose 4 bytes end the fixed part at 82. A wrong length or offset
// shows up as a break in that chain.
const ST_SysColumnLayout kSysIndexes[] = {
    {_T("id"), kSqlTypeInt, 4, 4, 1},
    {_T("status"), kSqlTypeInt, 4, 8, 0},
    {_T("first"), kSqlTypeBinary, 6, 12, 1},
    {_T("indid"), kSqlTypeSmallInt, 2, 18, 1},
    {_T("root"), kSqlTypeBinary, 6, 20, 0},
    {_T("minlen"), kSqlTypeSmallInt, 2, 26, 0},
    {_T("keycnt"), kSqlTypeSmallInt, 2, 28, 1},
    {_T("groupid"), kSqlTypeSmallInt, 2, 30, 0},
    {_T("dpages"), kSqlTypeInt, 4, 32, 1},
    {_T("reserved"), kSqlTypeInt, 4, 36, 0},
    {_T("used"), kSqlTypeInt, 4, 40, 0},
    {_T("rowcnt"), kSqlTypeBigInt, 8, 44, 1},
    {_T("rowmodctr"), kSqlTypeInt, 4, 52, 0},
    {_T("reserved3"), kSqlTypeTinyInt, 1, 56, 0},
    {_T("reserved4"), kSqlTypeTinyInt, 1, 57, 0},
    {_T("xmaxlen"), kSqlTypeSmallInt, 2, 58, 0},
    {_T("maxirow"), kSqlTypeSmallInt, 2, 60, 0},
    {_T("OrigFillFactor"), kSqlTypeTinyInt, 1, 62, 1},
    {_T("StatVersion"), kSqlTypeTinyInt, 1, 63, 0},
    {_T("reserved2"), kSqlTypeInt, 4, 64, 0},
    {_T("FirstIAM"), kSqlTypeBinary, 6, 68, 1},
    {_T("impid"), kSqlTypeSmallInt, 2, 74, 0},
    {_T("lockflags"), kSqlTypeSmallInt, 2, 76, 0},
    {_T("pgmodctr"), kSqlTypeInt, 4, 78, 0},
    {_T("keys"), kSqlTypeVarBinary, 1088, -1, 1},
    {_T("name"), kSqlTypeNVarChar, 256, -2, 1},
    {_T("statblob"), kSqlTypeImage, 16, -3, 0},
};

// `name` is variable and takes no room in the fixed part, so `xtype`, the second column, starts at
// 4. The last column, 4 bytes at 24, ends the fixed part at 28.
const ST_SysColumnLayout kSysTypes[] = {
    {_T("name"), kSqlTypeNVarChar, 256, -1, 1},
    {_T("xtype"), kSqlTypeTinyInt, 1, 4, 1},
    {_T("status"), kSqlTypeTinyInt, 1, 5, 1},
    {_T("xusertype"), kSqlTypeSmallInt, 2, 6, 1},
    {_T("length"), kSqlTypeSmallInt, 2, 8, 1},
    {_T("xprec"), kSqlTypeTinyInt, 1, 10, 1},
    {_T("xscale"), kSqlTypeTinyInt, 1, 11, 1},
    {_T("tdefault"), kSqlTypeInt, 4, 12, 1},
    {_T("domain"), kSqlTypeInt, 4, 16, 1},
    {_T("uid"), kSqlTypeSmallInt, 2, 20, 1},
    {_T("reserved"), kSqlTypeSmallInt, 2, 22, 0},
    {_T("collationid"), kSqlTypeInt, 4, 24, 0},
};

const ST_SysColumnLayout kSysProperties[] = {
    {_T("id"), kSqlTypeInt, 4, 4, 1},
    {_T("smallid"), kSqlTypeSmallInt, 2, 8, 1},
    {_T("type"), kSqlTypeTinyInt, 1, 10, 0},
    {_T("name"), kSqlTypeNVarChar, 256, -1, 1},
    {_T("value"), kSqlTypeSqlVariant, 8016, -2, 1},
};

// The variable columns take places 1 to 4 in the order `name`, `sid`, `roles`, `password`. The
// last three are not decoded, but they stay listed with their own places. The fixed columns
// continue around them: `status` ends at 8, where `createdate` begins.
const ST_SysColumnLayout kSysUsers[] = {
    {_T("uid"), kSqlTypeSmallInt, 2, 4, 1},
    {_T("status"), kSqlTypeSmallInt, 2, 6, 0},
    {_T("name"), kSqlTypeNVarChar, 256, -1, 1},
    {_T("sid"), kSqlTypeVarBinary, 85, -2, 0},
    {_T("roles"), kSqlTypeVarBinary, 2048, -3, 0},
    {_T("createdate"), kSqlTypeDateTime, 8, 8, 0},
    {_T("updatedate"), kSqlTypeDateTime, 8, 16, 0},
    {_T("altuid"), kSqlTypeSmallInt, 2, 24, 0},
    {_T("password"), kSqlTypeVarBinary, 256, -4, 0},
};

const ST_SysColumnLayout kSysComments[] = {
    {_T("id"), kSqlTypeInt, 4, 4, 1},
    {_T("number"), kSqlTypeSmallInt, 2, 8, 1},
    {_T("colid"), kSqlTypeSmallInt, 2, 10, 1},
    {_T("status"), kSqlTypeSmallInt, 2, 12, 1},
    {_T("ctext"), kSqlTypeVarBinary, 8000, -1, 1},
};

// Both key columns are variable, at places 1 and 2; the fixed part ends at 20, after the 2 bytes
// of `keycnt` at 18.
const ST_SysColumnLayout kSysReferences[] = {
    {_T("constid"), kSqlTypeInt, 4, 4, 1},
    {_T("fkeyid"), kSqlTypeInt, 4, 8, 1},
    {_T("rkeyid"), kSqlTypeInt, 4, 12, 1},
    {_T("rkeyindid"), kSqlTypeSmallInt, 2, 16, 0},
    {_T("keycnt"), kSqlTypeSmallInt, 2, 18, 1},
    {_T("forkeys"), kSqlTypeVarBinary, 32, -1, 1},
    {_T("refkeys"), kSqlTypeVarBinary, 32, -2, 1},
};

// The column count comes from sizeof, so `columns` must be the array itself; a pointer would give
// a wrong count. For kSysObjects it yields 11.
#define SYS_TABLE(name, objectId, columns) {_T(name), objectId, columns, (int)(sizeof(columns) / sizeof(columns[0]))}

// In table-number order.
const ST_SysTableLayout kTables2000[] = {
    SYS_TABLE("SysObjects", 1, kSysObjects),
    SYS_TABLE("SysColumns", 3, kSysColumns),
    SYS_TABLE("SysIndexes", 2, kSysIndexes),
    SYS_TABLE("SysTypes", 4, kSysTypes),
    SYS_TABLE("SysProperties", 11, kSysProperties),
    SYS_TABLE("SysUsers", 10, kSysUsers),
    SYS_TABLE("SysComments", 6, kSysComments),
    SYS_TABLE("SysReferences", 14, kSysReferences),
};

#undef SYS_TABLE

// The constructor and the lookups run to kTableCount, so a shorter array would be read past its
// end. The check covers the count only, not the order of the entries.
static_assert(sizeof(kTables2000) / sizeof(kTables2000[0]) == CCorvaneSysTables2000::kTableCount,
              "one description per SQL Server 2000 table");

// The tables that must have yielded rows before the catalog of a 2000 file counts as complete.
const int kTablesNeededForCompleteness = 4;

}  // namespace

CCorvaneSysTables2000::CCorvaneSysTables2000()
{
    DefaultLists defaults;
    // Definition i is built from description i; this pairing lets one table number address both
    // arrays.
    for (int i = 0; i < kTableCount; i++)
        DefineSystemTable(m_Tables[i], kTables2000[i], defaults);
}

CCorvaneSysTables2000::~CCorvaneSysTables2000()
{
}

// Object id 3 on a page of type 1 gives 2, because SysColumns stands second; the table numbers do
// not follow the object ids.
int CCorvaneSysTables2000::TableNumberFromObjectId(UINT nObjectId, BYTE nPageType)
{
    return FindTableNumber(kTables2000, kTableCount, nObjectId, nPageType);
}

// The reverse of the lookup above: table 5 gives 11. No table listed here has object id 0, so 0
// can only mean a number out of range.
UINT CCorvaneSysTables2000::ObjectIdOfTable(int nTable)
{
    const ST_SysTableLayout* pLayout = GetTableLayout(nTable);
    return pLayout != nullptr ? pLayout->nObjectId : 0;
}

const ST_SysTableLayout* CCorvaneSysTables2000::GetTableLayout(int nTable)
{
    if (nTable < 1 || nTable > kTableCount)
        return nullptr;
    return &kTables2000[nTable - 1];
}

// Takes an index from 0, unlike GetTableLayout, which takes a table number from 1: SysIndexes is
// GetTable(2) but GetTableLayout(3). The pointer leads into this set and is valid only while the
// set lives.
ST_TableDefinition* CCorvaneSysTables2000::GetTable(int nIndex)
{
    if (nIndex < 0 || nIndex >= kTableCount)
        return nullptr;
    return &m_Tables[nIndex];
}

bool CCorvaneSysTables2000::IsComplete() const
{
    // Tests the first four definitions, so it depends on SysObjects, SysColumns, SysIndexes and
    // SysTypes staying at the head of kTables2000. The other four may remain unmarked without
    // holding the result back.
    for (int i = 0; i < kTablesNeededForCompleteness; i++) {
        if (!m_Tables[i].m_bComplete)
            return false;
    }
    return true;
}

ST_TableDefinition* CCorvaneSysTables2000::TableOfPage(BYTE nPageType, UINT nObjectId)
{
    int nTable = TableNumberFromObjectId(nObjectId, nPageType);
    // The -1 for an unknown page ends here; a valid number is lowered by one because GetTable
    // counts from 0.
    if (nTable < 1 || nTable > kTableCount)
        return nullptr;
    return GetTable(nTable - 1);
}
