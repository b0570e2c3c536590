// RecordDecoder.h - the cells of one record of a table: the decoder behind CCorvaneSQLParser::DecodeRecord.
// Contents: kComputedCellText, IComplexValueSpiller, IRecordDamageSink, ST_RecordDecodeContext, ST_ColumnPlacement,
//           ResolveColumnPlacements, DecodeRecordRow, DecodeVariableColumn, DamageOfLargeValue,
//           RecordCountAgreesWithLayout, RecordHoldsRowOf.
//
// What a cell holds after decoding (the record layout is RecordLayout.h; the cell is CellStore.h's ITEM):
//   column not wanted, or not locatable             NULL, engine flag 1
//   column without storage (computed)               "Formula based data", engine flag 1
//   NULL: its null bit is set, the record holds fewer columns than the column's physical id (the column
//   was added later), a fixed column beyond the record's fixed part, a variable column beyond the record's
//   array in a record without null bitmap, or bytes that do not lie inside the page
//                                                   NULL, engine flag 0
//   variable column beyond the record's array, null bit clear (the server leaves trailing empty values out)
//                                                   an empty value
//   fixed-length value                              its bytes
//   bit column                                      one byte: the record byte ANDed with 1 << bit position
//   variable-length value                           its bytes (a zero-length value is an empty value: data of
//                                                   two zero bytes, length 0), in-file flag = its complex bit
//   complex value spilled (Large values)            the UTF-16 path of the spill file, in-file flag 1; a value
//                                                   with unreadable pieces keeps the pieces read (reported)
//   complex value whose chain is broken, or a variable column whose bounds are damaged
//                                                   NULL, engine flag 1 (reported)
#pragma once
#include <afx.h>
#include <vector>
#include "DamageReport.h"
#include "LargeValueLayout.h"
#include "RecordLayout.h"
#include "TableDefinition.h"

// The text the decoder puts in place of a computed column's bytes.
extern const TCHAR kComputedCellText[];     // "Formula based data"

// Collects a complex value into a spill file.
class IComplexValueSpiller
{
public:
    virtual ~IComplexValueSpiller() {}
    // The in-row bytes of a complex column of SQL Server type nType; returns the spill file's path, empty when the
    // value was lost (eResult says why) or no file could be made.
    virtual CString SpillComplexValue(const BYTE* pValue, UINT nLength, UINT nType, ELargeValueResult& eResult) = 0;
};

// Hears of every value the decoder could not read whole: nColumn is its position in the definition.
class IRecordDamageSink
{
public:
    virtual ~IRecordDamageSink() {}
    virtual void OnValueDamaged(size_t nColumn, EDamageReason eReason) = 0;
};

// What the decoder needs beyond the page and the table.
struct ST_RecordDecodeContext
{
    int nSqlVersion;                    // 0 (SQL Server 2000) locates columns by FindPlacement2000
    bool bSpillEveryComplexValue;       // exporting: every complex value goes to a spill file; otherwise only
                                        // text, ntext, varchar and nvarchar values do
    IComplexValueSpiller* pSpiller;     // null: complex values keep their in-row pointer bytes
    IRecordDamageSink* pDamage = nullptr;   // null: damaged values are not reported
};

// One column of a definition with the outcome of its placement lookup.
struct ST_ColumnPlacement
{
    UINT nType;
    UINT nLength;
    int nWanted;
    bool bFound;            // false: the column cannot be located
    short nPhysicalId;      // 0: no storage (computed)
    short nOffset;          // fixed offset, -k for the k-th variable column, 0 when the catalog placed nothing
    BYTE nBitPosition;
};

// The lookups ST_TableDefinition::FindPlacement2000 (nSqlVersion 0) or FindPlacement2005 (any other version) for
// every column of the definition, in column order, done in one pass over the lists: a run of records of one
// table resolves them once instead of walking the lists for every column of every record.
void ResolveColumnPlacements(const ST_TableDefinition& table, int nSqlVersion,
                             std::vector<ST_ColumnPlacement>& placements);

// Decodes the record at nRecordOffset (96 ... 8189) of a kPageSize-byte page into one cell per column, appended
// to row in column order; the row makes the cells in its own storage (Cell.h). A record that holds no row (a
// forwarding stub, a ghost) or whose header is damaged appends nothing; the result tells which.
ERecordParse DecodeRecordRow(const BYTE* pPage, UINT nRecordOffset, const std::vector<ST_ColumnPlacement>& columns,
                             const ST_RecordDecodeContext& context, ROWS& row);
// The same with the placements resolved from the table first (context.nSqlVersion chooses the lookup).
ERecordParse DecodeRecordRow(const BYTE* pPage, UINT nRecordOffset, const ST_TableDefinition& table,
                             const ST_RecordDecodeContext& context, ROWS& row);

// The cell of variable column k (1-based) of the record, column nColumn of the definition, of SQL Server type nType:
// made by the row (in its storage), appended to it and returned.
ITEM* DecodeVariableColumn(const BYTE* pPage, const ST_RecordLayout& layout, UINT k, UINT nType, size_t nColumn,
                           const ST_RecordDecodeContext& context, ROWS& row);

// The damage a large value's walk met (bKept: its bytes were kept), or kDamageReasonCount when it was read whole and
// kept.
EDamageReason DamageOfLargeValue(ELargeValueResult eResult, bool bKept);

// Whether the column count of the record at nRecordOffset (a row: ParseDataRecord read it) agrees with the end of its
// fixed-length part and its variable-length columns under the table's placements: every fixed-length column the catalog
// places that the record counts lies inside that part, and every one it does not count (added to the table after the
// record was written) lies beyond it; and every variable-length column whose entry the record holds is one it counts.
// False for a record whose column count, fixed-part end or variable count is damaged.
bool RecordCountAgreesWithLayout(const BYTE* pPage, UINT nRecordOffset, const std::vector<ST_ColumnPlacement>& columns);

// Whether the record at nRecordOffset holds a row of a table whose every stored column the placements place: it is a
// row, counts exactly those columns, ends its fixed-length part where the last fixed column ends, holds no more
// variable-length columns than are placed, each ending after the one before and inside the record, and every value
// its null bit does not clear is one its type can hold (a date within the calendar, a decimal's sign, whole UTF-16
// units, a complex value only in a column that may hold one). Computed columns (no storage) take no place; a
// placement not found fails. Used where no catalog row ties records to their table and their layout has to.
bool RecordHoldsRowOf(const BYTE* pPage, UINT nRecordOffset, const std::vector<ST_ColumnPlacement>& columns);
