// TableDefinition.h - the definition of one table of the engine (its cells and rows are CellStore.h's).
// Classes: ST_ColumnStaging, ST_ColumnBlock, ST_TableDefinition,
//          ST_RowsetColAttributes, ST_HobtColAttributes, ST_RSColAttributes, ST_ListCtrlPageInfo.
//
// Per-column data is kept as parallel lists of the class library (entries at the same position
// belong together); every list grows in blocks of 10 nodes.
#pragma once
#include <afx.h>
#include <afxtempl.h>
#include <afxcoll.h>
#include <vector>
#include "CellStore.h"

// List types shared by the engine's per-column data.
typedef CList<UINT, UINT> ST_UIntList;          // 32-bit unsigned entries
typedef CList<int, int> ST_IntList;             // 32-bit signed entries
typedef CList<short, short> ST_ShortList;       // 16-bit signed entries
typedef CList<BYTE, BYTE> ST_ByteList;          // 8-bit entries
typedef CList<LONGLONG, LONGLONG> ST_Int64List; // 64-bit signed entries

// Staging lists of the system-table constructors, filled column by column with
// ST_ColumnBlock::AddColumn and then handed to DefineColumns and SetPlacement.
struct ST_ColumnStaging
{
    ST_UIntList m_Types;
    CStringArray m_Names;
    ST_UIntList m_Lengths;
    ST_UIntList m_ColumnIds;
    ST_ShortList m_Offsets;         // record offset, or -k for the k-th variable column
    ST_ByteList m_BitPositions;
    ST_IntList m_Wanted;
};

// The column definitions of one table as eight parallel lists.
class ST_ColumnBlock
{
public:
    ST_ColumnBlock();
    ~ST_ColumnBlock();

    ST_ColumnBlock(const ST_ColumnBlock&) = delete;
    ST_ColumnBlock& operator=(const ST_ColumnBlock&) = delete;

    // Appends one entry to each of the eight lists.
    void AddColumnRecord(UINT nType, const CString& strName, UINT nLength, UINT nColumnId, short nPhysicalId,
                         BYTE nPrecision, BYTE nScale, int nWanted);

    void RemoveAll();

    // Stages one system-table column (see ST_ColumnStaging).
    static void AddColumn(ST_ColumnStaging& staging, UINT nType, LPCTSTR pszName, UINT nLength, UINT nColumnId,
                          short nOffset, BYTE nBitPosition, int nWanted);

    INT_PTR GetColumnCount() const { return m_Types.GetCount(); }

public:
    ST_UIntList m_Types;            // SQL Server type id (xtype)
    ST_UIntList m_Lengths;          // maximum byte length
    CStringArray m_Names;           // column name
    ST_UIntList m_ColumnIds;        // catalog column id
    ST_ShortList m_PhysicalIds;     // physical column holding the value; 0 = no storage, -1 = not locatable
    ST_ByteList m_Precisions;
    ST_ByteList m_Scales;
    ST_IntList m_Wanted;            // 0: the decoder puts a NULL with the engine flag in place; 2: the null bitmap is
                                    // not read for the column (ColumnInfoLayout.h)
};

// One system or user table of the engine.
class ST_TableDefinition
{
public:
    ST_TableDefinition();
    ~ST_TableDefinition();

    ST_TableDefinition(const ST_TableDefinition&) = delete;
    ST_TableDefinition& operator=(const ST_TableDefinition&) = delete;

    // Empties the rows, the pages read and the column block. Name, placement, identity lists,
    // allocation unit id and spool fields stay.
    void Clear();

    // Appends one column per type; surplus physical ids are appended after the per-column ones.
    // A name array shorter than the type list raises the class library's invalid-argument exception.
    void DefineColumns(const ST_UIntList& types, const CStringArray& names, const ST_UIntList& lengths, CString strName,
                       const ST_UIntList& columnIds, const ST_ShortList& physicalIds, const ST_ByteList& precisions,
                       const ST_ByteList& scales, const ST_IntList& wanted);

    // Replaces the three placement lists; driven by the offset list.
    void SetPlacement(const ST_ShortList& offsets, const ST_ByteList& bitPositions, const ST_UIntList& physicalIds);

    // Replaces the identity lists; driven by the seed list.
    void SetIdentity(const ST_Int64List& seeds, const ST_Int64List& increments);

    // Column nColumn (0-based) is an identity column. The server refuses an increment of 0, while a
    // seed may be 0 or negative, so the increment alone tells: nonzero means IDENTITY(seed, increment).
    bool IsIdentityColumn(INT_PTR nColumn, LONGLONG* pSeed = nullptr, LONGLONG* pIncrement = nullptr) const;
    // Some column of the table is an identity column.
    bool HasIdentityColumn() const;

    // Replaces the collation ids, one per column (0 for a column without a collation).
    void SetCollations(const ST_UIntList& collations);
    // The collation id of column nColumn (0-based); 0 when the column has none or none is known.
    UINT GetCollationId(INT_PTR nColumn) const;

    // Appends a decoded row to m_Rows (the table owns it from then on) and counts it.
    void AddRow(ROWS* pRow);

    // Placement lookup of the record decoder. nPhysicalId receives the physical id found (0 otherwise).
    // SQL Server 2000: the physical id paired with the column id in the column block.
    bool FindPlacement2000(UINT nColumnId, short& nPhysicalId, short& nOffset, BYTE& nBitPosition) const;
    // SQL Server 2005 and later: entry number nColumnId (1-based) of m_PhysicalIds.
    bool FindPlacement2005(UINT nColumnId, short& nPhysicalId, short& nOffset, BYTE& nBitPosition) const;

    // The ColumnInfo file (ColumnInfoFile.cpp): its bytes, and the file written whole.
    void BuildColumnInfoImage(std::vector<BYTE>& image) const;
    bool SaveColumnInfo(CString& strError, CString strPath);
    bool LoadColumnInfo(CString strPath);

    // Typed getters by exact, case-sensitive column name. pRow is used only when the rows are in
    // memory (m_nRowSource 0); for spooled rows (m_nRowSource 1) the cursor m_strSpoolPath /
    // m_nRowOffset / m_nRowLength is read. Missing column, cell or spool: null, 0 or empty.
    //
    // One ownership rule for both row sources: what GetCellBytes and GetItem return belongs to the
    // definition and is never released by the caller. It stays valid until the next getter call on
    // this definition (rows in memory: the row's own ITEM, which lives as long as the row; spooled
    // rows: the definition's read buffer, replaced by the next getter call). A caller that keeps a
    // value across getter calls copies it.
    const BYTE* GetCellBytes(ROWS* pRow, LPCTSTR pszName, UINT& nLength);
    int GetInt(ROWS* pRow, LPCTSTR pszName);
    LONGLONG GetInt64(ROWS* pRow, LPCTSTR pszName);
    short GetShort(ROWS* pRow, LPCTSTR pszName);
    BYTE GetByte(ROWS* pRow, LPCTSTR pszName);
    CString GetText(ROWS* pRow, LPCTSTR pszName, BOOL bUnicode);
    // Rows in memory: the row's own ITEM. Spooled rows: the definition's ITEM holding the stored bytes,
    // length and in-file flag (empty when the spool cannot be read). Null when not found.
    const ITEM* GetItem(ROWS* pRow, LPCTSTR pszName);

    INT_PTR GetColumnCount() const { return m_Columns.GetColumnCount(); }

public:
    ST_RecordStore m_Store;             // the table's ".Dat" spool
    CString m_strSpoolPath;             // full path of the spool; the getters open it by this path
    ULONGLONG m_nRowOffset;             // spool cursor: byte offset of the current row
    UINT m_nRowLength;                  // spool cursor: byte length of the current row
    UINT m_nRowItems;                   // spool cursor: items of the current row
    int m_nRowSource;                   // 0: rows in m_Rows; 1: rows in the spool; other: no rows
    ST_UIntList m_PagesRead;            // pages already processed for this table
    ST_ColumnBlock m_Columns;
    CList<ROWS*, ROWS*> m_Rows;         // rows in memory, owned
    CString m_strName;                  // "SysObjects" and the like, or "usertable"
    UINT m_nRowsHeld;                   // rows appended to m_Rows
    BYTE m_bComplete;                   // a page chain of this table has been processed
    ULONGLONG m_nAllocUnitId;           // allocation unit of the in-row data (2005 and later user tables)
    ST_ShortList m_PlacementOffsets;    // fixed column: record offset; variable column: -k
    ST_ByteList m_PlacementBitPositions;
    ST_UIntList m_PlacementIds;         // physical column id of each placement entry
    ST_Int64List m_IdentitySeeds;       // per user-table column; 0 when not an identity column
    ST_Int64List m_IdentityIncrements;  // per user-table column; nonzero exactly for an identity column
    ST_UIntList m_CollationIds;         // per user-table column: its collation id, 0 for none (may be empty)
    // Catalog tables: the rows before this position come from allocated pages, the rows from it on from pages the
    // file's allocation pages mark free (stale copies, decoded last so that they lose to live rows); -1 when no row
    // comes from a free page.
    INT_PTR m_nRowsFromAllocatedPages;

private:
    // Cell lookup shared by the getters: the row's own ITEM (rows in memory) or the bytes read from the
    // spool into m_SpoolBytes (spooled rows). False when nothing was found.
    struct CellRef
    {
        ITEM* pRowItem = nullptr;       // rows in memory
        BYTE* pSpoolBytes = nullptr;    // spooled rows: in m_SpoolBytes, null for a NULL
        UINT nLength = 0;
        UINT nInFile = 0;
        BYTE bEngineFlag = 0;
        BYTE bNull = 0;
        bool bSpoolUnreadable = false;  // the name matched but the spool could not be read
    };
    bool FindCell(ROWS* pRow, LPCTSTR pszName, CellRef& cell);
    // The position of the first column of the name; -1 when none. The getters are called with the same few names over
    // and over, each the same text at the same address: the positions found are kept by the address given, and a
    // position kept is used only while the column there still has the name, and none is kept across a change of the
    // columns (Clear, DefineColumns).
    INT_PTR ColumnIndexOf(LPCTSTR pszName);
    static const size_t kNameIndexCacheSize = 64;
    std::vector<std::pair<LPCTSTR, INT_PTR>> m_NameIndexCache;
    bool ReadSpoolCell(INT_PTR nItemIndex, CellRef& cell);
    bool FindPlacementOfPhysicalId(short nPhysicalId, bool bMissingIsFound, short& nOffset, BYTE& nBitPosition) const;
    void DeleteRows();
    void ResetLoadedColumnInfo();
    // Drops what the previous getter call handed out from the spool.
    void ReleaseSpoolCell();

    // The spooled cell the last getter call read: its bytes (and two zero bytes, in m_SpoolBytes), length and flags.
    ITEM m_SpoolCell;
    std::vector<BYTE> m_SpoolBytes;
};

// Catalog attribute records of the SQL Server 2005 and later column-information passes.
struct ST_RowsetColAttributes
{
    UINT nRowsetColId;      // rowsetcolid
    UINT nHobtColId;        // hobtcolid
};

struct ST_HobtColAttributes
{
    BYTE nBitPosLeaf;       // bitposleaf
    short nOffsetLeaf;      // offsetleaf
    UINT nHobtColumnId;     // hobtcolumnid
};

struct ST_RSColAttributes
{
    UINT nRsColId;          // rscolid
    UINT nHbColId;          // hbcolid
    BYTE nBitPos;           // bitpos
    short nOffset;          // offset
    UINT nTypeInfo;         // ti: the type id in the low byte, the byte length of a sized type in bits 8 ... 23
};

// Where a page of the record list (1000 records) begins.
struct ST_ListCtrlPageInfo
{
    UINT nPage;
    UINT nSlot;
};
