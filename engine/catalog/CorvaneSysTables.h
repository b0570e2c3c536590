// CorvaneSysTables.h - the base of the system-table sets and the column descriptions they are built from.
// Classes: ST_SysColumnLayout, ST_SysTableLayout, CCorvaneSysTables.
//
// A system-table set (CCorvaneSysTables2000, CCorvaneSysTables2005, CCorvaneSysTables2008) holds one
// ST_TableDefinition per catalog table of its SQL Server version. Each definition is built from a
// static description: per column its name, SQL Server type id, length, record offset and wanted flag.
//
// Record offset of a system-table column:
//   > 0   fixed-length column: byte offset from the start of the record (the first fixed column is at 4)
//   -k    variable-length column: its place k in the record's variable-column array (stored as 16 bits,
//         -1 = 0xFFFF the first, -2 = 0xFFFE the second ...)
// The bit position of every system-table column is 0; its column id is its ordinal 1 ... n.
#pragma once
#include "TableDefinition.h"

// One column of a system table.
struct ST_SysColumnLayout
{
    LPCTSTR pszName;
    UINT nType;         // SQL Server type id
    UINT nLength;       // bytes; the maximum for a variable-length column
    short nOffset;      // record offset (fixed) or -k (k-th variable column)
    int nWanted;        // 0: not decoded, the cell holds a NULL with the engine flag
};

// One system table: its name (also the name of its spool file), the object id its data pages carry,
// and its columns in column-id order.
struct ST_SysTableLayout
{
    LPCTSTR pszName;
    UINT nObjectId;
    const ST_SysColumnLayout* pColumns;
    int nColumnCount;
};

// The page type whose pages hold a system table's rows.
const BYTE kSysTablePageType = 1;

// Length of the default column-id and physical-id lists: the most columns a system table may have.
const int kSysTableMaxColumns = 49;

class CCorvaneSysTables
{
public:
    CCorvaneSysTables() {}
    virtual ~CCorvaneSysTables() {}

    CCorvaneSysTables(const CCorvaneSysTables&) = delete;
    CCorvaneSysTables& operator=(const CCorvaneSysTables&) = delete;

protected:
    // The four default lists every table definition of a set is given: column ids 1 ... 49 (32-bit),
    // physical ids 1 ... 49 (16-bit), and 49 zero precisions and scales.
    struct DefaultLists
    {
        DefaultLists();
        ST_UIntList m_ColumnIds;
        ST_ShortList m_PhysicalIds;
        ST_ByteList m_Precisions;
        ST_ByteList m_Scales;
    };

    // Stages the described columns, defines them on `table` with the default lists and sets the
    // placement (offsets, bit positions 0, column ids as physical ids).
    static void DefineSystemTable(ST_TableDefinition& table, const ST_SysTableLayout& layout, const DefaultLists& defaults);

    // The number (1-based position in `layouts`) of the table whose pages carry nObjectId; -1 when no
    // table has it or the page is not a data page.
    static int FindTableNumber(const ST_SysTableLayout* pLayouts, int nLayoutCount, UINT nObjectId, BYTE nPageType);
};
