// The column-information pass: one "ColumnInfo_%d_Temp" file per object id of the column catalog, the last
// step of every scan.
//
// SQL Server 2000 keeps everything in SysColumns, one row per column:
//   CATALOG COLUMN   WORKING LIST                     STORED AS
//   name             names                            UTF-16 text
//   length           lengths                          16 bits zero-extended (-1 becomes 65535)
//   colid            column ids and placement ids     16 bits zero-extended
//   xtype            types                            8 bits zero-extended
//   xprec, xscale    precisions, scales               the byte
//   xoffset          placement offsets                16 bits (-k: the k-th variable column)
//   bitpos           placement bit positions          the byte
//   colorder         physical ids                     16 bits
//   autoval          identity seed and increment      see ParseIdentityValue
//
// SQL Server 2005 and later keep the logical columns in SysColPars (name, xtype - for 2008 and later the
// utype of a CLR type, xtype 240 -, length, colid, prec, scale, idtval) and their physical layout per rowset:
//   SysRowSets        idmajor -> rowsetid      (the heap or clustered index: idminor 0 or 1)
//   SysAllocUnits     ownerid -> auid          (type 1: the in-row data)
//   SysRowSetcolumns  rowsetid -> rowsetcolid, hobtcolid                    (2005)
//   SysHobtcolumns    hobtid -> hobtcolumnid, offsetleaf, bitposleaf        (2005; the hobt id is the rowset id)
//   SysRSCols         rsid -> rscolid, hbcolid, offset, bitpos              (2008 and later)
// An object's physical-id list holds one entry per column id (entry c - 1 for column id c): the physical
// column of the rowset column c, -1 when no rowset column names it.
//
// The catalog keeps the rows of one object together, but a damaged page chain can deliver them in several
// runs with other objects' rows in between, and the same page content twice. The pass therefore gathers
// the rows per object id over the whole catalog (and the layout rows per rowset id the same way), keeps
// the first row of each column id, and puts the columns of an object that came in several runs back into
// column-id order.
//
// Creating a file costs far more than what goes into it (under Wine each creation is a round trip to the server),
// and most objects are never shown or saved. The pass at the end of the scan therefore only gathers: the engine keeps
// what it gathered, and an object's file is written the first time a table is shown, saved or read
// (GetColumnInfoFile), or every file at once when asked (WriteColumnInfoFiles). Each file is the same, byte for byte,
// whenever it is written.
#include "CorvaneSQLParser.h"

#include <algorithm>
#include <map>
#include <new>
#include <set>
#include <utility>
#include <vector>

#include "CatalogRowWalker.h"
#include "ColumnInfoFile.h"
#include "ColumnInfoLayout.h"
#include "CorvaneMessages.h"
#include "FileManager.h"
#include "ParallelFileWriter.h"
#include "RecordDecoder.h"
#include "RecordLayout.h"

namespace {

// ---- Identity values ----------------------------------------------------------------------------------

// The identity cell ("autoval" of SysColumns, "idtval" of SysColPars) holds three values in the column's
// own storage format, followed by one flag byte:
//   OFFSET  SIZE  DESCRIPTION
//   0       w     current identity value
//   w       w     increment
//   2w      w     seed
//   3w      1     flags
// w is the column's byte length: 1 tinyint (unsigned), 2 smallint, 4 int, 8 bigint (signed, little-endian);
// decimal and numeric (scale 0): 5, 9, 13 or 17 bytes, a sign byte (1 positive, 0 negative) and the
// magnitude as a little-endian unsigned integer.
const UINT kIdentityValueCount = 3;
const UINT kIdentityFlagBytes = 1;

// One value of width w at p; false when it does not fit 64 bits.
bool ReadIdentityNumber(const BYTE* p, UINT nWidth, UINT nType, LONGLONG& nValue)
{
    if (nType == kSqlTypeDecimal || nType == kSqlTypeNumeric) {
        const BYTE* pMagnitude = p + 1;
        UINT nBytes = nWidth - 1;
        unsigned long long magnitude = 0;
        for (UINT i = nBytes; i-- > 0;) {
            if (i >= 8 && pMagnitude[i] != 0)
                return false;
            if (i < 8)
                magnitude = (magnitude << 8) | pMagnitude[i];
        }
        bool bPositive = p[0] != 0;
        if (bPositive) {
            if (magnitude > 0x7FFFFFFFFFFFFFFFULL)
                return false;
            nValue = static_cast<LONGLONG>(magnitude);
        } else {
            if (magnitude > 0x8000000000000000ULL)
                return false;
            nValue = magnitude == 0x8000000000000000ULL ? static_cast<LONGLONG>(0x8000000000000000ULL)
                                                        : -static_cast<LONGLONG>(magnitude);
        }
        return true;
    }
    unsigned long long bits = 0;
    for (UINT i = nWidth; i-- > 0;)
        bits = (bits << 8) | p[i];
    if (nType == kSqlTypeTinyInt) {
        nValue = static_cast<LONGLONG>(bits);
        return true;
    }
    // Sign-extend a signed integer of nWidth bytes.
    if (nWidth < 8 && (bits & (1ULL << (8 * nWidth - 1))) != 0)
        bits |= ~0ULL << (8 * nWidth);
    nValue = static_cast<LONGLONG>(bits);
    return true;
}

// The seed and increment of an identity column, from its identity cell; false (both 0) for a column that is
// no identity column: a missing cell, a type that cannot be an identity, a cell whose size does not match
// three values of the column's width and the flag byte, or an increment of 0.
bool ParseIdentityValue(const BYTE* pCell, UINT nCellLength, UINT nType, UINT nColumnLength, LONGLONG& nSeed,
                        LONGLONG& nIncrement)
{
    nSeed = 0;
    nIncrement = 0;
    UINT nWidth = 0;
    switch (nType) {
    case kSqlTypeTinyInt:
        nWidth = 1;
        break;
    case kSqlTypeSmallInt:
        nWidth = 2;
        break;
    case kSqlTypeInt:
        nWidth = 4;
        break;
    case kSqlTypeBigInt:
        nWidth = 8;
        break;
    case kSqlTypeDecimal:
    case kSqlTypeNumeric:
        if (nColumnLength == 5 || nColumnLength == 9 || nColumnLength == 13 || nColumnLength == 17)
            nWidth = nColumnLength;
        break;
    default:
        break;
    }
    if (pCell == nullptr || nWidth == 0 || nCellLength != kIdentityValueCount * nWidth + kIdentityFlagBytes)
        return false;
    LONGLONG nReadIncrement = 0, nReadSeed = 0;
    if (!ReadIdentityNumber(pCell + nWidth, nWidth, nType, nReadIncrement) ||
        !ReadIdentityNumber(pCell + 2 * nWidth, nWidth, nType, nReadSeed) || nReadIncrement == 0)
        return false;
    nSeed = nReadSeed;
    nIncrement = nReadIncrement;
    return true;
}

// ---- Gathering the columns of each object ---------------------------------------------------------------

// One column as the catalog row gives it.
struct ColumnEntry
{
    UINT nType = 0;
    CString strName;
    UINT nLength = 0;
    UINT nColumnId = 0;
    short nNumber = 0;              // procedure group number (SQL Server 2005 and later); part of the row's key
    short nPhysicalId = 0;          // SQL Server 2000: colorder
    BYTE nPrecision = 0;
    BYTE nScale = 0;
    short nPlacementOffset = 0;     // SQL Server 2000: xoffset
    BYTE nPlacementBit = 0;         // SQL Server 2000: bitpos
    LONGLONG nSeed = 0;
    LONGLONG nIncrement = 0;
    bool bComputed = false;         // a computed column (SysColumns colstat bit 4, SysColPars status bit 0x10)
    bool bNullFlagUnknown = false;  // a column read as bytes: no null bit of the record is its own
    UINT nCollationId = 0;          // the column's collation; 0 for a column without one
};

// The columns of one object, in the order their rows were read.
struct ObjectColumns
{
    UINT nObjectId = 0;
    std::vector<ColumnEntry> columns;
    std::set<std::pair<short, UINT>> keys;  // (number, column id) of the rows taken
    bool bSeveralRuns = false;              // rows of other objects came in between
    bool bLive = false;                     // a row came from an allocated page
};

// Gathers catalog rows per object id, in the order the objects first appear.
class CObjectColumnsCollector
{
public:
    // bFromFreedPage: the row is a stale copy (CCatalogRowWalker::IsFromFreedPage); such rows come after every live
    // row and are taken only for objects no live row describes, so that a dropped or altered object never wins.
    void Add(UINT nObjectId, const ColumnEntry& column, bool bFromFreedPage)
    {
        auto found = m_Index.find(nObjectId);
        ObjectColumns* pObject;
        if (found == m_Index.end()) {
            m_Index[nObjectId] = m_Objects.size();
            m_Objects.emplace_back();
            pObject = &m_Objects.back();
            pObject->nObjectId = nObjectId;
        } else {
            pObject = &m_Objects[found->second];
            if (nObjectId != m_nLastObjectId)
                pObject->bSeveralRuns = true;
        }
        m_nLastObjectId = nObjectId;
        if (bFromFreedPage && pObject->bLive)
            return;
        pObject->bLive = pObject->bLive || !bFromFreedPage;
        // A row read twice (a page met again through a damaged chain) adds nothing.
        if (!pObject->keys.insert(std::make_pair(column.nNumber, column.nColumnId)).second)
            return;
        pObject->columns.push_back(column);
    }

    // An object no row of the column catalog names, with the columns found elsewhere (2005 and later: none here, the
    // rowset's added by AddUnknownColumns).
    void AddWithoutCatalogRows(UINT nObjectId, const std::vector<ColumnEntry>& columns = std::vector<ColumnEntry>())
    {
        if (m_Index.count(nObjectId) != 0)
            return;
        m_Index[nObjectId] = m_Objects.size();
        m_Objects.emplace_back();
        m_Objects.back().nObjectId = nObjectId;
        m_Objects.back().columns = columns;
    }

    std::vector<ObjectColumns>& Objects() { return m_Objects; }
    const std::vector<ObjectColumns>& Objects() const { return m_Objects; }
    // The object's columns; null when no row named it.
    const ObjectColumns* Find(UINT nObjectId) const
    {
        auto found = m_Index.find(nObjectId);
        return found != m_Index.end() ? &m_Objects[found->second] : nullptr;
    }

private:
    std::vector<ObjectColumns> m_Objects;
    std::map<UINT, size_t> m_Index;
    UINT m_nLastObjectId = 0;
};

// Columns that came in several runs go back into catalog order (number, then column id); the order of the
// rows of one run is kept as the catalog gave it.
void RestoreColumnOrder(ObjectColumns& object)
{
    if (!object.bSeveralRuns)
        return;
    std::stable_sort(object.columns.begin(), object.columns.end(), [](const ColumnEntry& a, const ColumnEntry& b) {
        if (a.nNumber != b.nNumber)
            return a.nNumber < b.nNumber;
        return a.nColumnId < b.nColumnId;
    });
}

// ---- The rowset layout of SQL Server 2005 and later -----------------------------------------------------

// The catalog attributes gathered per rowset id (2005: also per heap/B-tree id, the same number).
struct RowsetLayout
{
    std::map<UINT, ULONGLONG> objectRowsets;        // object id -> rowset id (heap or clustered index)
    std::map<ULONGLONG, ULONGLONG> allocUnits;      // rowset id -> allocation unit of its in-row data
    std::map<ULONGLONG, std::vector<ST_RowsetColAttributes>> rowsetColumns;    // 2005
    std::map<ULONGLONG, std::vector<ST_HobtColAttributes>> hobtColumns;        // 2005
    std::map<ULONGLONG, std::vector<ST_RSColAttributes>> rsColumns;            // 2008 and later
    std::map<UINT, std::map<UINT, UINT>> clusteredKeys;     // object id -> key ordinal -> column id (SysIsCols)
};

// Appends a layout row to its rowset's group unless the group already holds a row for the same column
// (the rows of one rowset gathered wherever they lie; key 0 is no rowset).
template <class RECORD, class KEYOF>
void AddToGroup(std::map<ULONGLONG, std::vector<RECORD>>& groups, ULONGLONG nKey, const RECORD& record, KEYOF keyOf)
{
    if (nKey == 0)
        return;
    std::vector<RECORD>& group = groups[nKey];
    for (const RECORD& existing : group) {
        if (keyOf(existing) == keyOf(record))
            return;
    }
    group.push_back(record);
}

const INT_PTR kMaxPhysicalIds = 0x10000;     // column ids are taken as 16 bits
const UINT kTextPointerLength = 16;          // the catalog length of a text, ntext or image column

// SysColPars status bit of a computed column. A computed column that is not persisted has no rowset column:
// its physical id becomes 0 (no storage), which the decoder shows as "Formula based data", instead of -1 (not
// locatable), which would read as a NULL of the engine's. A persisted one keeps the rowset column it has.
const int kColumnStatusComputed = 0x10;
// SysColumns colstat bit of a computed column (SQL Server 2000). Such a column is never stored: it gets the
// physical id 0 (no storage) in place of its colorder, so that the decoder neither reads nor counts it.
const short kColumnStatComputed2000 = 4;

// ---- The pass -----------------------------------------------------------------------------------------

enum ECatalogVersion
{
    kCatalog2000,
    kCatalog2005,
    kCatalog2008,
};

// The name of an object's file in the ColumnInfo folder.
CString ColumnInfoFileName(UINT nObjectId)
{
    CString strName;
    strName.Format(_T("ColumnInfo_%u_Temp"), nObjectId);
    return strName;
}

ECatalogVersion CatalogVersionOf(int nSqlVersion)
{
    if (nSqlVersion == kSqlVersion2000)
        return kCatalog2000;
    return nSqlVersion == kSqlVersion2008 ? kCatalog2008 : kCatalog2005;
}

}  // namespace

// The column information of every object of the column catalog, gathered at the end of the scan and kept by the
// engine; an object's file is built from it when it is asked for. Gathering reads the catalog rows; building a file
// touches nothing of the engine's, so files can be built and written on any thread.
// The class is named in the parser's header, so it cannot move into the unnamed namespace with the types it holds;
// it is defined once, here, so the linkage warning a unity batch raises for it says nothing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsubobject-linkage"
class CColumnInfoPass
{
    struct StoredColumn;

public:
    CColumnInfoPass(CCorvaneSQLParser& parser, int nScanMode, ECatalogVersion version)
        : m_Parser(parser), m_nScanMode(nScanMode), m_Version(version)
    {
    }

    // Reads the rowset layout and the column rows of every object. The pump is polled before every row and the
    // progress messages are sent; an abort keeps what was gathered so far. bColumnCatalogIntact: the column catalog's
    // pages were all read; when they were not, a user table none of whose column rows is left is read without them
    // (AddTablesWithoutColumnRows): a listed one, or one of unlistedTables (SQL Server 2000: objects the object
    // catalog does not list that the allocation catalog or their data pages show).
    void Gather(bool bColumnCatalogIntact, const std::vector<UINT>& unlistedTables)
    {
        m_bColumnCatalogIntact = bColumnCatalogIntact;
        if (m_Version != kCatalog2000)
            ReadRowsetLayout();
        ST_TableDefinition& catalog =
            m_Version == kCatalog2000 ? *m_Parser.m_SysTables2000.GetTable(1) : *m_Parser.m_SysTables2008.GetTable(2);
        CCatalogRowWalker rows(catalog, m_nScanMode);
        m_Parser.SendProgressMessage(UWM_PROGRESS_RANGE, 0, static_cast<LPARAM>(rows.GetCount() + 1));
        while (rows.Next()) {
            if (Aborted())
                break;  // the objects gathered so far keep their columns
            m_Parser.SendProgressMessage(UWM_PROGRESS_STEP, 0, 0);
            ROWS* pRow = rows.GetRow();
            UINT nObjectId = static_cast<UINT>(catalog.GetInt(pRow, _T("id")));
            m_Collector.Add(nObjectId,
                            m_Version == kCatalog2000 ? ReadColumn2000(catalog, pRow) : ReadColumn2005(catalog, pRow),
                            rows.IsFromFreedPage());
        }
        for (ObjectColumns& object : m_Collector.Objects())
            RestoreColumnOrder(object);
        if (m_Version == kCatalog2008 && !m_bAborted)
            MatchRowsetsByColumns();
        if (m_Version != kCatalog2000 && !m_Parser.m_bLayoutCatalogIntact && !m_bAborted)
            PlaceColumnsOfLostLayout();
        if (!bColumnCatalogIntact && !m_bAborted)
            AddTablesWithoutColumnRows(unlistedTables);
    }

    // Whether the object has a heap or clustered index (SQL Server 2005 and later).
    bool HasRowset(UINT nObjectId) const
    {
        return m_Layout.objectRowsets.count(nObjectId) != 0 || m_UnitsWithoutRowset.count(nObjectId) != 0;
    }

    // The objects whose rowset was found by its columns (MatchRowsetsByColumns).
    const std::set<UINT>& MatchedObjects() const { return m_MatchedObjects; }
    // The objects read as bytes (ColumnsOfRecordShape).
    const std::set<UINT>& ReadAsBytes() const { return m_ReadAsBytes; }
    // The objects whose columns were placed by their declared order (PlaceColumnsOfLostLayout).
    const std::set<UINT>& PlacedByDeclaredOrder() const { return m_PlacedByDeclaredOrder; }

    // Whether the catalog gave columns of the object (id 0 is no object: a row whose id cell is missing).
    bool Has(UINT nObjectId) const { return nObjectId != 0 && m_Collector.Find(nObjectId) != nullptr; }

    // The allocation unit of the object's in-row data (SQL Server 2005 and later); 0 when the catalog names none.
    ULONGLONG AllocUnitOf(UINT nObjectId) const
    {
        auto rowset = m_Layout.objectRowsets.find(nObjectId);
        if (rowset == m_Layout.objectRowsets.end()) {
            auto unit = m_UnitsWithoutRowset.find(nObjectId);
            return unit != m_UnitsWithoutRowset.end() ? unit->second : 0;
        }
        auto unit = m_Layout.allocUnits.find(rowset->second);
        return unit != m_Layout.allocUnits.end() ? unit->second : 0;
    }

    // Whether the column catalog gave only part of the object's columns: its column ids have gaps, or its rowset
    // stores columns the catalog does not name (2005 and later).
    bool IsPartial(UINT nObjectId) const
    {
        const ObjectColumns* pObject = Has(nObjectId) ? m_Collector.Find(nObjectId) : nullptr;
        if (pObject == nullptr)
            return false;
        if (m_LayoutLost.count(nObjectId) != 0)
            return true;
        std::set<UINT> ids;
        for (const ColumnEntry& column : pObject->columns) {
            if (column.nNumber == 0)
                ids.insert(column.nColumnId);
        }
        // Dropping a column leaves a gap in the column ids of an intact catalog: a gap says something is lost only
        // when a page of the column catalog could not be read.
        if (!m_bColumnCatalogIntact && !ids.empty() && (*ids.begin() != 1 || *ids.rbegin() != ids.size()))
            return true;
        ObjectColumns complete = *pObject;
        return AddUnknownColumns(complete);
    }

    // The shape of the records of the object's rowset (2005 and later): the columns each counts and the end of its
    // fixed-length part; false when the catalog does not tell them. bFromLostLayout: the rowset catalog lost the
    // layout of some of its columns, and the shape is the one their declared order gives (PlaceColumnsOfLostLayout).
    bool RecordShape(UINT nObjectId, UINT& nColumns, UINT& nFixedEnd, bool& bFromLostLayout,
                     UINT* pVariableColumns = nullptr) const
    {
        const ObjectColumns* pObject = Has(nObjectId) ? m_Collector.Find(nObjectId) : nullptr;
        auto rowset = m_Layout.objectRowsets.find(nObjectId);
        bFromLostLayout = false;
        if (pObject == nullptr || rowset == m_Layout.objectRowsets.end() || m_ReadAsBytes.count(nObjectId) != 0)
            return false;
        // Columns placed by their declared order carry their places; the layout rows left name none beside them.
        bFromLostLayout = m_PlacedByDeclaredOrder.count(nObjectId) != 0;
        std::vector<StoredColumn> stored = bFromLostLayout ? OwnPlacementOf(*pObject) : StoredColumnsOf(rowset->second);
        if (stored.empty())
            return false;
        ObjectColumns object = *pObject;
        if (!bFromLostLayout)
            AddUnknownColumns(object);
        nColumns = static_cast<UINT>(stored.size());
        nFixedEnd = kRecordFixedDataOffset;
        if (pVariableColumns != nullptr)
            *pVariableColumns = static_cast<UINT>(std::count_if(
                stored.begin(), stored.end(), [](const StoredColumn& place) { return place.nOffset < 0; }));
        for (const StoredColumn& place : stored) {
            if (place.nOffset <= 0)
                continue;
            auto column = std::find_if(object.columns.begin(), object.columns.end(), [&](const ColumnEntry& c) {
                return c.nNumber == 0 && c.nColumnId == place.nColumnId;
            });
            // A column the column catalog lost has its length in its layout row's type information (2008 on).
            UINT nLength = column == object.columns.end() ? FixedLengthOfTypeInfo(place.nTypeInfo)
                           : column->nType == kSqlTypeBit ? 1
                                                          : column->nLength;
            if (nLength == 0)
                return false;
            nFixedEnd = std::max(nFixedEnd, static_cast<UINT>(place.nOffset) + nLength);
        }
        return true;
    }

    // What is known of the shape of the object's records (CCorvaneSQLParser::ST_TableShape).
    CCorvaneSQLParser::ST_TableShape TableShape(UINT nObjectId) const
    {
        typedef CCorvaneSQLParser::ST_TableShape Shape;
        Shape shape;
        const ObjectColumns* pObject = Has(nObjectId) ? m_Collector.Find(nObjectId) : nullptr;
        if (m_ReadAsBytes.count(nObjectId) != 0)
            return shape;
        if (pObject == nullptr)
            return ShapeOfRowsetLayout(nObjectId);
        // The declared columns: a record counts each stored one; bit columns share bytes, eight to one.
        std::set<UINT> ids;
        UINT nStored = 0, nComputed = 0, nBits = 0, nVariable = 0, nFixedEnd = kRecordFixedDataOffset;
        for (const ColumnEntry& column : pObject->columns) {
            if (column.nNumber != 0)
                continue;
            ids.insert(column.nColumnId);
            if (column.bComputed) {
                nComputed++;
                continue;
            }
            nStored++;
            if (column.nType == kSqlTypeBit)
                nBits++;
            else if (IsFixedLengthType(column.nType))
                nFixedEnd += column.nLength;
            else
                nVariable++;
        }
        nFixedEnd += (nBits + 7) / 8;
        if (nStored == 0)
            return shape;
        // A gap in the column ids is a dropped column a record may still hold; where the column catalog lost pages, a
        // column may be missing from the list without a gap. A computed column may be stored or not.
        bool bGap = *ids.begin() != 1 || *ids.rbegin() != ids.size();
        shape.nLeastColumns = nStored;
        shape.nMostColumns = bGap || !m_bColumnCatalogIntact ? UINT_MAX : nStored + nComputed;
        UINT nColumns = 0, nLayoutFixedEnd = 0, nLayoutVariable = 0;
        bool bFromLostLayout = false;
        if (RecordShape(nObjectId, nColumns, nLayoutFixedEnd, bFromLostLayout, &nLayoutVariable)) {
            shape.eKind = bFromLostLayout ? Shape::kShapeDerived : Shape::kShapeOfCatalog;
            shape.nColumns = nColumns;
            shape.nFixedEnd = nLayoutFixedEnd;
            shape.nVariableColumns = nLayoutVariable;
        } else {
            shape.eKind = Shape::kShapeDeclared;
            shape.nColumns = nStored;
            shape.nFixedEnd = nFixedEnd;
            shape.nVariableColumns = nVariable;
        }
        return shape;
    }

    // Whether the rowset catalog ties the unit to one of the server's own objects (2005 and later).
    bool IsServersUnit(ULONGLONG nUnit) const { return m_ServersUnits.count(nUnit) != 0; }

    // The shapes of the records of the server's heaps and clustered indexes whose unit the allocation catalog does
    // not give, as their layout rows give them (2008 and later): a unit of such a shape may be theirs.
    std::vector<CCorvaneSQLParser::ST_TableShape> ServersShapesWithoutUnit() const
    {
        std::vector<CCorvaneSQLParser::ST_TableShape> shapes;
        for (ULONGLONG nRowset : m_ServersRowsets) {
            if (m_Layout.allocUnits.count(nRowset) != 0)
                continue;
            CCorvaneSQLParser::ST_TableShape shape = ShapeOfStoredColumns(StoredColumnsOf(nRowset));
            if (shape.eKind != CCorvaneSQLParser::ST_TableShape::kShapeUnknown)
                shapes.push_back(shape);
        }
        return shapes;
    }

    // The shape of the records of a table the column catalog gave no column of, as its rowset's layout rows give it
    // (2008 and later: they carry each column's type and length): every stored column counted, the fixed-length part
    // ending after the last fixed column. Unknown where the rowset or a fixed column's length is not known.
    CCorvaneSQLParser::ST_TableShape ShapeOfRowsetLayout(UINT nObjectId) const
    {
        auto rowset = m_Layout.objectRowsets.find(nObjectId);
        if (rowset == m_Layout.objectRowsets.end())
            return CCorvaneSQLParser::ST_TableShape();
        return ShapeOfStoredColumns(StoredColumnsOf(rowset->second));
    }

    // The shape the layout rows of a rowset give its records (ShapeOfRowsetLayout).
    CCorvaneSQLParser::ST_TableShape ShapeOfStoredColumns(const std::vector<StoredColumn>& stored) const
    {
        typedef CCorvaneSQLParser::ST_TableShape Shape;
        Shape shape;
        if (m_Version != kCatalog2008)
            return shape;
        UINT nFixedEnd = kRecordFixedDataOffset, nVariable = 0;
        for (const StoredColumn& place : stored) {
            if (place.nOffset < 0) {
                nVariable++;
                continue;
            }
            UINT nLength = FixedLengthOfTypeInfo(place.nTypeInfo);
            if (place.nOffset == 0 || nLength == 0)
                return shape;
            nFixedEnd = std::max(nFixedEnd, static_cast<UINT>(place.nOffset) + nLength);
        }
        if (stored.empty())
            return shape;
        shape.eKind = Shape::kShapeDeclared;
        shape.nColumns = shape.nLeastColumns = shape.nMostColumns = static_cast<UINT>(stored.size());
        shape.nFixedEnd = nFixedEnd;
        shape.nVariableColumns = nVariable;
        return shape;
    }

    // Drops the rowset MatchRowsetsByColumns gave the object.
    void ForgetRowsetMatch(UINT nObjectId)
    {
        if (m_MatchedObjects.erase(nObjectId) != 0)
            m_Layout.objectRowsets.erase(nObjectId);
    }

    // Whether the layout PlaceColumnsOfLostLayout derived for the object from its declared columns is the one the
    // records of a unit of the shape hold, so that the unit may be taken as the table's. The server lays a table out
    // by its declared columns only while none was dropped (a gap in the column ids) and none is computed (a persisted
    // one is stored, a plain one is not: the catalog row does not say which); every record of the unit must then
    // count the derived stored columns, end its fixed-length part where the derived layout does and hold no more
    // variable-length columns than it places.
    bool IsDerivedLayoutOf(UINT nObjectId, const CCorvaneSQLParser::ST_SharedRecordShape& shape) const
    {
        const ObjectColumns* pObject = Has(nObjectId) ? m_Collector.Find(nObjectId) : nullptr;
        if (pObject == nullptr || m_PlacedByDeclaredOrder.count(nObjectId) == 0)
            return false;
        std::set<UINT> ids;
        UINT nStored = 0, nVariable = 0, nFixedEnd = kRecordFixedDataOffset;
        for (const ColumnEntry& column : pObject->columns) {
            if (column.nNumber != 0)
                continue;
            if (column.bComputed || !ids.insert(column.nColumnId).second)
                return false;
            nStored++;
            if (column.nPlacementOffset < 0)
                nVariable++;
            else
                nFixedEnd = std::max(nFixedEnd, static_cast<UINT>(column.nPlacementOffset) +
                                                    (column.nType == kSqlTypeBit ? 1 : column.nLength));
        }
        return !ids.empty() && *ids.begin() == 1 && *ids.rbegin() == ids.size() && shape.nColumns == nStored &&
               shape.nFixedEnd == nFixedEnd && shape.nVariableColumns <= nVariable;
    }

    // A unit of data pages that no catalog row ties to a table: the object nObjectId whose records are read as bytes
    // by their shape. No catalog row gives its rowset either (a unit's id may be another table's rowset id).
    void AddUnitReadAsBytes(UINT nObjectId, ULONGLONG nUnit, const CCorvaneSQLParser::ST_SharedRecordShape& shape)
    {
        if (m_Collector.Find(nObjectId) != nullptr || m_Layout.objectRowsets.count(nObjectId) != 0)
            return;
        AddReadAsBytes(nObjectId, shape);
        m_UnitsWithoutRowset[nObjectId] = nUnit;
    }

    // Places the object's rows in an allocation unit the catalog does not give it.
    void SetAllocUnit(UINT nObjectId, ULONGLONG nAllocUnit)
    {
        auto rowset = m_Layout.objectRowsets.find(nObjectId);
        if (rowset != m_Layout.objectRowsets.end())
            m_Layout.allocUnits[rowset->second] = nAllocUnit;
    }

    // The bytes of the object's file; false when the catalog gave no column of it.
    bool BuildImage(UINT nObjectId, std::vector<BYTE>& image) const
    {
        const ObjectColumns* pObject = Has(nObjectId) ? m_Collector.Find(nObjectId) : nullptr;
        if (pObject == nullptr)
            return false;
        ST_TableDefinition definition;
        DefineObject(*pObject, definition);
        definition.BuildColumnInfoImage(image);
        return true;
    }

    // The object's table definition as its file would give it; false when the catalog gave no column of it.
    bool Define(UINT nObjectId, ST_TableDefinition& definition) const
    {
        const ObjectColumns* pObject = Has(nObjectId) ? m_Collector.Find(nObjectId) : nullptr;
        if (pObject == nullptr)
            return false;
        DefineObject(*pObject, definition);
        return true;
    }

    // Builds the file of every object gathered and hands it to the writer, until the writer refuses (a file
    // failed). strFolder is the ColumnInfo folder; without one the paths stay empty, so that the files cannot be
    // created and the writer says so.
    void QueueFiles(const CString& strFolder, CParallelFileWriter& writer) const
    {
        for (const ObjectColumns& object : m_Collector.Objects()) {
            std::vector<BYTE> image;
            if (!BuildImage(object.nObjectId, image))
                continue;
            if (!writer.Add(strFolder.IsEmpty() ? CString() : strFolder + ColumnInfoFileName(object.nObjectId),
                            std::move(image)))
                break;
        }
    }

    // The ids of the objects gathered, in catalog order.
    std::vector<UINT> ObjectIds() const
    {
        std::vector<UINT> ids;
        for (const ObjectColumns& object : m_Collector.Objects()) {
            if (Has(object.nObjectId))
                ids.push_back(object.nObjectId);
        }
        return ids;
    }

private:
    // Polls the pump; true once the user aborted.
    bool Aborted()
    {
        if (!m_bAborted && m_Parser.PollPump())
            m_bAborted = true;
        return m_bAborted;
    }

    ColumnEntry ReadColumn2000(ST_TableDefinition& catalog, ROWS* pRow)
    {
        ColumnEntry column;
        column.strName = catalog.GetText(pRow, _T("name"), TRUE);
        column.nLength = static_cast<WORD>(catalog.GetShort(pRow, _T("length")));
        column.nColumnId = static_cast<WORD>(catalog.GetShort(pRow, _T("colid")));
        column.nType = catalog.GetByte(pRow, _T("xtype"));
        column.nPrecision = catalog.GetByte(pRow, _T("xprec"));
        column.nScale = catalog.GetByte(pRow, _T("xscale"));
        column.nPlacementOffset = catalog.GetShort(pRow, _T("xoffset"));
        column.nPlacementBit = catalog.GetByte(pRow, _T("bitpos"));
        column.nPhysicalId = catalog.GetShort(pRow, _T("colorder"));
        column.bComputed = (catalog.GetShort(pRow, _T("colstat")) & kColumnStatComputed2000) != 0;
        if (column.bComputed)
            column.nPhysicalId = 0;
        column.nCollationId = static_cast<UINT>(catalog.GetInt(pRow, _T("collationid")));
        UINT nCellLength = 0;
        const BYTE* pCell = catalog.GetCellBytes(pRow, _T("autoval"), nCellLength);
        ParseIdentityValue(pCell, nCellLength, column.nType, column.nLength, column.nSeed, column.nIncrement);
        return column;
    }

    ColumnEntry ReadColumn2005(ST_TableDefinition& catalog, ROWS* pRow)
    {
        ColumnEntry column;
        column.strName = catalog.GetText(pRow, _T("name"), TRUE);
        column.nLength = static_cast<WORD>(catalog.GetShort(pRow, _T("length")));
        column.nColumnId = static_cast<WORD>(catalog.GetInt(pRow, _T("colid")));
        column.nNumber = catalog.GetShort(pRow, _T("number"));
        column.nType = catalog.GetByte(pRow, _T("xtype"));
        if (m_Version == kCatalog2008 && column.nType == kSqlTypeClr)
            column.nType = static_cast<WORD>(catalog.GetInt(pRow, _T("utype")));
        column.nPrecision = catalog.GetByte(pRow, _T("prec"));
        column.nScale = catalog.GetByte(pRow, _T("scale"));
        column.bComputed = (catalog.GetInt(pRow, _T("status")) & kColumnStatusComputed) != 0;
        column.nCollationId = static_cast<UINT>(catalog.GetInt(pRow, _T("collationid")));
        UINT nCellLength = 0;
        const BYTE* pCell = catalog.GetCellBytes(pRow, _T("idtval"), nCellLength);
        ParseIdentityValue(pCell, nCellLength, column.nType, column.nLength, column.nSeed, column.nIncrement);
        return column;
    }

    // Reads the rowset tables into m_Layout. The pump is polled before every row; on abort the table being
    // read ends and the next begins (each then ends at once).
    void ReadRowsetLayout()
    {
        CCorvaneSysTables2008& tables = m_Parser.m_SysTables2008;
        ST_TableDefinition& rowsets = *tables.GetTable(4);
        for (CCatalogRowWalker rows(rowsets, m_nScanMode); rows.Next() && !Aborted();) {
            ROWS* pRow = rows.GetRow();
            UINT nIndexId = static_cast<UINT>(rowsets.GetInt(pRow, _T("idminor")));
            UINT nObjectId = static_cast<UINT>(rowsets.GetInt(pRow, _T("idmajor")));
            // The heap (0) or the clustered index (1) holds the table's rows; a later partition replaces an
            // earlier one.
            // A stale row never replaces a live one.
            if ((nIndexId == 0 || nIndexId == 1) &&
                !(rows.IsFromFreedPage() && m_Layout.objectRowsets.count(nObjectId) != 0))
                m_Layout.objectRowsets[nObjectId] = static_cast<ULONGLONG>(rowsets.GetInt64(pRow, _T("rowsetid")));
            // The rowsets of the server's own objects: the system tables, and the internal tables and others the
            // object catalog lists as no user table.
            if (!rows.IsFromFreedPage() && (nIndexId == 0 || nIndexId == 1) &&
                (nObjectId < kFirstUserObjectId ||
                 (m_Parser.m_CatalogObjectIds.count(nObjectId) != 0 && !m_Parser.IsUserTable(nObjectId))))
                m_ServersRowsets.insert(static_cast<ULONGLONG>(rowsets.GetInt64(pRow, _T("rowsetid"))));
        }

        // The catalog of the indexes names the rowset of every heap and clustered index too: where the rowset catalog
        // lost rows, it gives the rowsets no row of it gives (a live row of either never yields to the other).
        if (!m_Parser.m_bRowsetCatalogIntact)
            ReadRowsetsOfIndexes();

        const BYTE kInRowData = 1;
        ST_TableDefinition& allocUnits = *tables.GetTable(7);
        for (CCatalogRowWalker rows(allocUnits, m_nScanMode); rows.Next() && !Aborted();) {
            ROWS* pRow = rows.GetRow();
            if (allocUnits.GetByte(pRow, _T("type")) == kInRowData) {
                ULONGLONG nOwner = static_cast<ULONGLONG>(allocUnits.GetInt64(pRow, _T("ownerid")));
                if (!(rows.IsFromFreedPage() && m_Layout.allocUnits.count(nOwner) != 0))
                    m_Layout.allocUnits[nOwner] = static_cast<ULONGLONG>(allocUnits.GetInt64(pRow, _T("auid")));
            }
        }
        // A rowset's in-row unit carries the rowset's own id (the unit and the rowset are numbered together); where
        // the allocation catalog still gives a unit of the server's rowsets, that unit too.
        m_ServersUnits = m_ServersRowsets;
        for (ULONGLONG nRowset : m_ServersRowsets) {
            auto unit = m_Layout.allocUnits.find(nRowset);
            if (unit != m_Layout.allocUnits.end())
                m_ServersUnits.insert(unit->second);
        }

        // The key columns of each clustered index (index id 1), by key ordinal.
        ST_TableDefinition& indexColumns = *tables.GetTable(8);
        for (CCatalogRowWalker rows(indexColumns, m_nScanMode); rows.Next() && !Aborted();) {
            ROWS* pRow = rows.GetRow();
            if (rows.IsFromFreedPage() || indexColumns.GetInt(pRow, _T("idminor")) != 1)
                continue;
            UINT nObjectId = static_cast<UINT>(indexColumns.GetInt(pRow, _T("idmajor")));
            m_Layout.clusteredKeys[nObjectId].emplace(static_cast<UINT>(indexColumns.GetInt(pRow, _T("subid"))),
                                                      static_cast<UINT>(indexColumns.GetInt(pRow, _T("intprop"))));
        }

        if (m_Version == kCatalog2005) {
            ST_TableDefinition& rowsetColumns = *tables.GetTable(5);
            for (CCatalogRowWalker rows(rowsetColumns, m_nScanMode); rows.Next() && !Aborted();) {
                ROWS* pRow = rows.GetRow();
                ST_RowsetColAttributes record;
                ULONGLONG nRowset = static_cast<ULONGLONG>(rowsetColumns.GetInt64(pRow, _T("rowsetid")));
                record.nRowsetColId = static_cast<UINT>(rowsetColumns.GetInt(pRow, _T("rowsetcolid")));
                record.nHobtColId = static_cast<UINT>(rowsetColumns.GetInt(pRow, _T("hobtcolid")));
                AddToGroup(m_Layout.rowsetColumns, nRowset, record,
                           [](const ST_RowsetColAttributes& r) { return r.nRowsetColId; });
            }
            ST_TableDefinition& hobtColumns = *tables.GetTable(6);
            for (CCatalogRowWalker rows(hobtColumns, m_nScanMode); rows.Next() && !Aborted();) {
                ROWS* pRow = rows.GetRow();
                ST_HobtColAttributes record;
                ULONGLONG nHobt = static_cast<ULONGLONG>(hobtColumns.GetInt64(pRow, _T("hobtid")));
                record.nBitPosLeaf = hobtColumns.GetByte(pRow, _T("bitposleaf"));
                record.nOffsetLeaf = hobtColumns.GetShort(pRow, _T("offsetleaf"));
                record.nHobtColumnId = static_cast<UINT>(hobtColumns.GetInt(pRow, _T("hobtcolumnid")));
                AddToGroup(m_Layout.hobtColumns, nHobt, record,
                           [](const ST_HobtColAttributes& r) { return r.nHobtColumnId; });
            }
        } else {
            ST_TableDefinition& rsColumns = tables.m_SysRSCols;
            for (CCatalogRowWalker rows(rsColumns, m_nScanMode); rows.Next() && !Aborted();) {
                ROWS* pRow = rows.GetRow();
                ST_RSColAttributes record;
                ULONGLONG nRowset = static_cast<ULONGLONG>(rsColumns.GetInt64(pRow, _T("rsid")));
                record.nRsColId = static_cast<UINT>(rsColumns.GetInt(pRow, _T("rscolid")));
                record.nHbColId = static_cast<UINT>(rsColumns.GetInt(pRow, _T("hbcolid")));
                // The leaf bit position and offset are the low byte and the low 16 bits of their cells.
                record.nBitPos = rsColumns.GetByte(pRow, _T("bitpos"));
                record.nOffset = rsColumns.GetShort(pRow, _T("offset"));
                record.nTypeInfo = static_cast<UINT>(rsColumns.GetInt(pRow, _T("ti")));
                AddToGroup(m_Layout.rsColumns, nRowset, record, [](const ST_RSColAttributes& r) { return r.nRsColId; });
            }
        }
    }

    // ReadRowsetLayout's second source of the tables' rowsets: the index rows (index id 0 or 1) of the objects no row
    // of the rowset catalog gives a rowset, for rowsets no such row gives an object.
    void ReadRowsetsOfIndexes()
    {
        std::set<ULONGLONG> owned;
        for (const auto& rowset : m_Layout.objectRowsets)
            owned.insert(rowset.second);
        const int kSysIdxStatsTable = 3;
        ST_TableDefinition& indexes = *m_Parser.m_SysTables2008.GetTable(kSysIdxStatsTable);
        for (CCatalogRowWalker rows(indexes, m_nScanMode); rows.Next() && !Aborted();) {
            ROWS* pRow = rows.GetRow();
            UINT nIndexId = static_cast<UINT>(indexes.GetInt(pRow, _T("indid")));
            UINT nObjectId = static_cast<UINT>(indexes.GetInt(pRow, _T("id")));
            ULONGLONG nRowset = static_cast<ULONGLONG>(indexes.GetInt64(pRow, _T("rowset")));
            if (rows.IsFromFreedPage() || nIndexId > 1 || nObjectId == 0 || nRowset == 0 ||
                m_Layout.objectRowsets.count(nObjectId) != 0 || !owned.insert(nRowset).second)
                continue;
            m_Layout.objectRowsets[nObjectId] = nRowset;
            if (nObjectId < kFirstUserObjectId ||
                (m_Parser.m_CatalogObjectIds.count(nObjectId) != 0 && !m_Parser.IsUserTable(nObjectId)))
                m_ServersRowsets.insert(nRowset);
        }
    }

    // A column a rowset stores: its column id, its place (offset, or -k for the k-th variable column) and its type
    // information (2008 and later; 0 before).
    struct StoredColumn
    {
        UINT nColumnId;
        short nOffset;
        UINT nTypeInfo;
    };

    std::vector<StoredColumn> StoredColumnsOf(ULONGLONG nRowset) const
    {
        std::vector<StoredColumn> stored;
        if (m_Version == kCatalog2008) {
            auto columns = m_Layout.rsColumns.find(nRowset);
            if (columns != m_Layout.rsColumns.end()) {
                for (const ST_RSColAttributes& record : columns->second)
                    stored.push_back({record.nRsColId, record.nOffset, record.nTypeInfo});
            }
        } else if (m_Version == kCatalog2005) {
            auto columns = m_Layout.rowsetColumns.find(nRowset);
            auto hobt = m_Layout.hobtColumns.find(nRowset);
            if (columns != m_Layout.rowsetColumns.end() && hobt != m_Layout.hobtColumns.end()) {
                for (const ST_RowsetColAttributes& record : columns->second) {
                    for (const ST_HobtColAttributes& place : hobt->second) {
                        if (place.nHobtColumnId == record.nHobtColId)
                            stored.push_back({record.nRowsetColId, place.nOffsetLeaf, 0});
                    }
                }
            }
        }
        return stored;
    }

    // The places of the stored columns of an object whose columns the pass placed itself (PlaceByDeclaredOrder).
    static std::vector<StoredColumn> OwnPlacementOf(const ObjectColumns& object)
    {
        std::vector<StoredColumn> stored;
        for (const ColumnEntry& column : object.columns) {
            if (column.nNumber == 0 && column.nPhysicalId > 0)
                stored.push_back({column.nColumnId, column.nPlacementOffset, 0});
        }
        return stored;
    }

    // The byte length of a fixed-length column by its rowset column's type information; 0 when it does not say.
    static UINT FixedLengthOfTypeInfo(UINT nTypeInfo)
    {
        UINT nType = nTypeInfo & 0xFF, nSize = (nTypeInfo >> 8) & 0xFFFF;
        switch (nType) {
        case kSqlTypeBinary:
        case kSqlTypeChar:
        case kSqlTypeNChar:
            return nSize;
        case kSqlTypeTinyInt:
        case kSqlTypeBit:
            return 1;
        case kSqlTypeSmallInt:
            return 2;
        case kSqlTypeDate:
            return 3;
        case kSqlTypeInt:
        case kSqlTypeReal:
        case kSqlTypeSmallMoney:
        case kSqlTypeSmallDateTime:
            return 4;
        case kSqlTypeBigInt:
        case kSqlTypeFloat:
        case kSqlTypeMoney:
        case kSqlTypeDateTime:
        case kSqlTypeTimestamp:
            return 8;
        case kSqlTypeUniqueIdentifier:
            return 16;
        default:
            return 0;
        }
    }

    // SQL Server 2005 and later: the columns the object's rowset stores that no row of the column catalog names
    // (their rows were lost with a damaged page) are added as "column_<id>" holding the bytes the record gives them:
    // binary of the bytes up to the next fixed-length column (the last one: its type's length) for a fixed place,
    // varbinary(max) for a variable one (image for a text, ntext or image value, whose record holds a pointer). The columns are then put in column-id order. True when any was added.
    bool AddUnknownColumns(ObjectColumns& object) const
    {
        auto rowset = m_Layout.objectRowsets.find(object.nObjectId);
        if (m_Version == kCatalog2000 || rowset == m_Layout.objectRowsets.end() || rowset->second == 0)
            return false;
        std::vector<StoredColumn> stored = StoredColumnsOf(rowset->second);
        std::set<UINT> known;
        for (const ColumnEntry& column : object.columns) {
            if (column.nNumber == 0)
                known.insert(column.nColumnId);
        }
        std::set<short> fixedOffsets;
        for (const StoredColumn& column : stored) {
            if (column.nOffset > 0)
                fixedOffsets.insert(column.nOffset);
        }
        bool bAdded = false;
        for (const StoredColumn& column : stored) {
            if (column.nColumnId == 0 || column.nColumnId > static_cast<UINT>(kMaxPhysicalIds) ||
                !known.insert(column.nColumnId).second)
                continue;
            ColumnEntry entry;
            entry.nColumnId = column.nColumnId;
            entry.strName.Format(_T("column_%u"), column.nColumnId);
            if (column.nOffset < 0) {
                // A text, ntext or image value is a pointer to its large-value records: it is followed as image.
                UINT nStoredType = column.nTypeInfo & 0xFF;
                bool bLarge = nStoredType == kSqlTypeText || nStoredType == kSqlTypeNText || nStoredType == kSqlTypeImage;
                entry.nType = bLarge ? kSqlTypeImage : kSqlTypeVarBinary;
                entry.nLength = bLarge ? kTextPointerLength : 0xFFFF;
            } else if (column.nOffset > 0) {
                auto next = fixedOffsets.upper_bound(column.nOffset);
                entry.nType = kSqlTypeBinary;
                entry.nLength = next != fixedOffsets.end() ? static_cast<UINT>(*next - column.nOffset)
                                                           : FixedLengthOfTypeInfo(column.nTypeInfo);
            }
            if (entry.nLength == 0)
                continue;
            object.columns.push_back(entry);
            bAdded = true;
        }
        if (bAdded) {
            std::stable_sort(object.columns.begin(), object.columns.end(),
                             [](const ColumnEntry& a, const ColumnEntry& b) {
                                 if (a.nNumber != b.nNumber)
                                     return a.nNumber < b.nNumber;
                                 return a.nColumnId < b.nColumnId;
                             });
        }
        return bAdded;
    }

    // The user tables the column catalog lost every row of. 2005 and later: a table whose rowset the layout catalog
    // still describes is gathered without columns, so that its file holds the stored ones as "column_<id>"; one whose
    // layout is lost too is read as bytes by the shape of its unit's records; an object the object catalog does not
    // list whose heap or clustered index remains is such a table. SQL Server 2000 keeps no other description of a
    // table's columns: a table whose records share one shape is read as bytes (ColumnsOfRecordShape).
    void AddTablesWithoutColumnRows(const std::vector<UINT>& unlistedTables)
    {
        std::vector<UINT> tables;
        POSITION pos = m_Parser.m_ObjectIds.GetHeadPosition();
        for (INT_PTR i = 0; pos != nullptr && i < m_Parser.m_ObjectTypes.GetSize(); i++) {
            UINT nObjectId = m_Parser.m_ObjectIds.GetNext(pos);
            if (m_Parser.m_ObjectTypes[i] == kUserTableObjectType)
                tables.push_back(nObjectId);
        }
        tables.insert(tables.end(), unlistedTables.begin(), unlistedTables.end());
        tables.erase(std::remove_if(tables.begin(), tables.end(),
                                    [this](UINT nObjectId) { return m_Collector.Find(nObjectId) != nullptr; }),
                     tables.end());
        if (m_Version == kCatalog2000) {
            std::map<UINT, CCorvaneSQLParser::ST_SharedRecordShape> shapes =
                m_Parser.SharedRecordShapes(std::set<UINT>(tables.begin(), tables.end()));
            for (UINT nObjectId : tables) {
                auto shape = shapes.find(nObjectId);
                if (shape != shapes.end())
                    AddReadAsBytes(nObjectId, shape->second);
            }
            return;
        }
        // An object the object catalog does not list at all whose heap or clustered index the rowset catalog still
        // gives is a table too (RecoverUnlistedTables lists it).
        for (const auto& rowset : m_Layout.objectRowsets) {
            if (rowset.first >= kFirstUserObjectId && m_Parser.m_CatalogObjectIds.count(rowset.first) == 0 &&
                m_Collector.Find(rowset.first) == nullptr)
                tables.push_back(rowset.first);
        }
        // A table whose rowset still describes its stored columns gets them as "column_<id>"; one whose rowset
        // columns are lost too is read as bytes by the shape of its unit's records.
        std::set<ULONGLONG> units;
        std::vector<UINT> withoutLayout;
        for (UINT nObjectId : tables) {
            auto rowset = m_Layout.objectRowsets.find(nObjectId);
            if (rowset == m_Layout.objectRowsets.end())
                continue;
            if (!StoredColumnsOf(rowset->second).empty()) {
                m_Collector.AddWithoutCatalogRows(nObjectId);
            } else if (AllocUnitOf(nObjectId) != 0) {
                withoutLayout.push_back(nObjectId);
                units.insert(AllocUnitOf(nObjectId));
            }
        }
        if (withoutLayout.empty())
            return;
        std::map<ULONGLONG, CCorvaneSQLParser::ST_SharedRecordShape> shapes = m_Parser.SharedRecordShapesOfUnits(units);
        for (UINT nObjectId : withoutLayout) {
            auto shape = shapes.find(AllocUnitOf(nObjectId));
            if (shape != shapes.end())
                AddReadAsBytes(nObjectId, shape->second);
        }
    }

    // Gathers the object, which no catalog row gives columns, with the columns that read its records as bytes (once).
    void AddReadAsBytes(UINT nObjectId, const CCorvaneSQLParser::ST_SharedRecordShape& shape)
    {
        if (m_ReadAsBytes.insert(nObjectId).second)
            m_Collector.AddWithoutCatalogRows(nObjectId, ColumnsOfRecordShape(shape));
    }

    // The columns that read records of the shape as bytes where no catalog describes them (SQL Server 2000: no column
    // rows; 2005 and later: no rowset layout that agrees with the records): "fixed_part", binary of the fixed-length
    // part (when there is one), then "variable_<n>", varbinary of variable-length column n. Which null bit is whose
    // is not known, so none is read: a NULL variable-length value reads as empty. Each takes the physical id of its
    // column id, within the record's column count (there are no more of them than the record has columns).
    static std::vector<ColumnEntry> ColumnsOfRecordShape(const CCorvaneSQLParser::ST_SharedRecordShape& shape)
    {
        const UINT kLongestVariableValue = 8000;
        std::vector<ColumnEntry> columns;
        auto add = [&columns](const CString& strName, UINT nType, UINT nLength, short nPlacement) {
            ColumnEntry column;
            column.strName = strName;
            column.nType = nType;
            column.nLength = nLength;
            column.nColumnId = static_cast<UINT>(columns.size()) + 1;
            column.nPhysicalId = static_cast<short>(column.nColumnId);
            column.nPlacementOffset = nPlacement;
            column.bNullFlagUnknown = true;
            columns.push_back(column);
        };
        if (shape.nFixedEnd > kRecordFixedDataOffset)
            add(_T("fixed_part"), kSqlTypeBinary, shape.nFixedEnd - kRecordFixedDataOffset,
                static_cast<short>(kRecordFixedDataOffset));
        for (UINT n = 1; n <= shape.nVariableColumns; n++) {
            CString strName;
            strName.Format(_T("variable_%u"), n);
            add(strName, kSqlTypeVarBinary, kLongestVariableValue, static_cast<short>(-static_cast<int>(n)));
        }
        return columns;
    }

    // SQL Server 2005 and later: a table whose rowset keeps no layout row for some of its stored columns (the layout
    // catalog's page is damaged) would read those columns as NULL. The server lays a table's record out by its
    // declared columns as long as none was dropped or moved: fixed-length ones one after the other from offset 4 (bit
    // columns eight to a byte), variable-length ones numbered in order, physical column n the n-th stored column. That
    // layout is taken when it agrees with what remains: the layout rows left, and the records of the table's
    // allocation unit (their column count and the end of their fixed part, the most variable columns one holds).
    // Where it does not agree, the records are read as bytes (ColumnsOfRecordShape); both are named as damage.
    void PlaceColumnsOfLostLayout()
    {
        const std::set<UINT> notTables = ListedObjectsNotTables();
        std::vector<ObjectColumns*> lost;
        std::set<ULONGLONG> units;
        for (ObjectColumns& object : m_Collector.Objects()) {
            auto rowset = m_Layout.objectRowsets.find(object.nObjectId);
            if (notTables.count(object.nObjectId) != 0 || rowset == m_Layout.objectRowsets.end() || rowset->second == 0)
                continue;
            std::set<UINT> stored;
            for (const StoredColumn& column : StoredColumnsOf(rowset->second))
                stored.insert(column.nColumnId);
            bool bLost = false;
            for (const ColumnEntry& column : object.columns)
                bLost = bLost || (column.nNumber == 0 && !column.bComputed && stored.count(column.nColumnId) == 0);
            if (!bLost)
                continue;
            lost.push_back(&object);
            auto unit = m_Layout.allocUnits.find(rowset->second);
            if (unit != m_Layout.allocUnits.end())
                units.insert(unit->second);
        }
        if (lost.empty())
            return;
        std::map<ULONGLONG, CCorvaneSQLParser::ST_SharedRecordShape> shapes = m_Parser.SharedRecordShapesOfUnits(units);
        for (ObjectColumns* pObject : lost) {
            ULONGLONG nRowset = m_Layout.objectRowsets[pObject->nObjectId];
            auto unit = m_Layout.allocUnits.find(nRowset);
            auto shape = unit != m_Layout.allocUnits.end() ? shapes.find(unit->second) : shapes.end();
            ObjectColumns placed = *pObject;
            std::vector<UINT> keys;
            const bool bKeysKnown = ClusteredKeysOf(pObject->nObjectId, keys);
            const bool bPlaced = PlaceByDeclaredOrder(placed, keys, StoredColumnsOf(nRowset),
                                                      shape != shapes.end() ? &shape->second : nullptr);
            // Without the keys' catalog, the records of the table's unit must bear the declared order out.
            const ULONGLONG nUnit = unit != m_Layout.allocUnits.end() ? unit->second : 0;
            if (bPlaced && (bKeysKnown || IsDeclaredOrderHeldByUnit(placed, nUnit))) {
                *pObject = placed;
                m_PlacedByDeclaredOrder.insert(pObject->nObjectId);
            } else if (shape != shapes.end()) {
                pObject->columns = ColumnsOfRecordShape(shape->second);
                m_ReadAsBytes.insert(pObject->nObjectId);
            } else {
                // No record to read as bytes: the columns the layout names keep their places, and the table is
                // named as read in part.
                m_LayoutLost.insert(pObject->nObjectId);
            }
        }
    }

    // Where the catalog of index keys is damaged, the declared order (placed: the columns placed by it, agreeing
    // with the layout rows left) cannot be checked against the clustered index's keys: it is taken when the table was
    // never altered in a way the catalog shows, and every record of its unit holds a row of the table laid out so,
    // decoded column by column (RecordHoldsRowOf).
    bool IsDeclaredOrderHeldByUnit(const ObjectColumns& placed, ULONGLONG nUnit)
    {
        if (nUnit == 0)
            return false;
        std::set<UINT> ids;
        for (const ColumnEntry& column : placed.columns) {
            if (column.nNumber == 0 && (column.bComputed || !ids.insert(column.nColumnId).second))
                return false;
        }
        if (ids.empty() || *ids.begin() != 1 || *ids.rbegin() != ids.size())
            return false;
        // Defined with the places given, as the table will be once they are taken.
        ST_TableDefinition definition;
        bool bNew = m_PlacedByDeclaredOrder.insert(placed.nObjectId).second;
        DefineObject(placed, definition);
        if (bNew)
            m_PlacedByDeclaredOrder.erase(placed.nObjectId);
        std::vector<ST_ColumnPlacement> placements;
        ResolveColumnPlacements(definition, m_Parser.m_nSqlVersion, placements);
        std::map<UINT, std::vector<ST_ColumnPlacement>> layouts;
        layouts[placed.nObjectId] = placements;
        std::map<ULONGLONG, std::set<UINT>> holders =
            m_Parser.TablesHoldingEveryRecord(std::set<ULONGLONG>{nUnit}, layouts);
        auto unit = holders.find(nUnit);
        return unit != holders.end() && unit->second.count(placed.nObjectId) != 0;
    }

    // The column ids of the table's clustered index keys in key order (none for a heap); false when the catalog of
    // index keys is damaged, so that a table's keys cannot be known.
    bool ClusteredKeysOf(UINT nObjectId, std::vector<UINT>& keys) const
    {
        keys.clear();
        if (!m_Parser.m_bIndexKeyCatalogIntact)
            return false;
        auto found = m_Layout.clusteredKeys.find(nObjectId);
        if (found != m_Layout.clusteredKeys.end()) {
            for (const auto& key : found->second)
                keys.push_back(key.second);
        }
        return true;
    }

    // Places the object's columns by their declared order (PlaceColumnsOfLostLayout); false when that layout
    // disagrees with a layout row left or with the shape its records share (null: no record tells).
    static bool PlaceByDeclaredOrder(ObjectColumns& object, const std::vector<UINT>& keys,
                                     const std::vector<StoredColumn>& stored,
                                     const CCorvaneSQLParser::ST_SharedRecordShape* pShape)
    {
        std::vector<ColumnEntry*> declared;
        for (ColumnEntry& column : object.columns) {
            if (column.nNumber == 0)
                declared.push_back(&column);
        }
        // The server stores a clustered index's key columns first, in key order: the declared order gives the
        // layout only where the keys are the first declared columns in their order (a file upgraded from an earlier
        // format keeps that format's layout, which follows neither order for such a table).
        for (size_t nKey = 0; nKey < keys.size(); nKey++) {
            if (keys[nKey] != nKey + 1)
                return false;
        }
        std::stable_sort(declared.begin(), declared.end(),
                         [](const ColumnEntry* a, const ColumnEntry* b) { return a->nColumnId < b->nColumnId; });
        UINT nNextFixed = kRecordFixedDataOffset, nBits = 0, nBitByte = 0, nVariable = 0;
        short nPhysical = 0;
        for (ColumnEntry* pColumn : declared) {
            pColumn->nPlacementBit = 0;
            if (pColumn->bComputed) {
                pColumn->nPhysicalId = 0;
                pColumn->nPlacementOffset = 0;
                continue;
            }
            pColumn->nPhysicalId = ++nPhysical;
            if (pColumn->nType == kSqlTypeBit) {
                if (nBits % 8 == 0)
                    nBitByte = nNextFixed++;
                pColumn->nPlacementOffset = static_cast<short>(nBitByte);
                pColumn->nPlacementBit = static_cast<BYTE>(nBits++ % 8);
            } else if (IsFixedLengthType(pColumn->nType)) {
                pColumn->nPlacementOffset = static_cast<short>(nNextFixed);
                nNextFixed += pColumn->nLength;
            } else {
                pColumn->nPlacementOffset = static_cast<short>(-static_cast<int>(++nVariable));
            }
            if (nNextFixed > kPageSize)
                return false;
        }
        for (const StoredColumn& place : stored) {
            auto column = std::find_if(declared.begin(), declared.end(),
                                       [&](const ColumnEntry* c) { return c->nColumnId == place.nColumnId; });
            if (column == declared.end() || (*column)->nPhysicalId == 0 ||
                (*column)->nPlacementOffset != place.nOffset)
                return false;
        }
        return pShape == nullptr ||
               (pShape->nColumns == static_cast<UINT>(nPhysical) && pShape->nFixedEnd == nNextFixed &&
                pShape->nVariableColumns <= nVariable);
    }

    // The objects the object catalog lists as anything but a user table (a view, function or procedure has columns
    // but never a rowset).
    std::set<UINT> ListedObjectsNotTables() const
    {
        std::set<UINT> notTables;
        POSITION pos = m_Parser.m_ObjectIds.GetHeadPosition();
        for (INT_PTR i = 0; pos != nullptr && i < m_Parser.m_ObjectTypes.GetSize(); i++) {
            UINT nObjectId = m_Parser.m_ObjectIds.GetNext(pos);
            if (m_Parser.m_ObjectTypes[i] != kUserTableObjectType)
                notTables.insert(nObjectId);
        }
        return notTables;
    }

    // SQL Server 2008 and later: an object the rowset catalog gives no heap or clustered index (its page damaged)
    // takes the one rowset no object owns whose columns are the object's stored columns, by column id and type, when
    // no other such object has the same columns.
    void MatchRowsetsByColumns()
    {
        std::set<ULONGLONG> owned;
        for (const auto& rowset : m_Layout.objectRowsets)
            owned.insert(rowset.second);
        // The stored columns of a rowset or an object, as (column id, type) in column-id order.
        typedef std::vector<std::pair<UINT, UINT>> Signature;
        std::map<Signature, std::vector<ULONGLONG>> rowsetsBySignature;
        for (const auto& rowset : m_Layout.rsColumns) {
            if (owned.count(rowset.first) != 0)
                continue;
            Signature signature;
            for (const ST_RSColAttributes& record : rowset.second)
                signature.push_back(std::make_pair(record.nRsColId, record.nTypeInfo & 0xFF));
            std::sort(signature.begin(), signature.end());
            rowsetsBySignature[signature].push_back(rowset.first);
        }
        // A view, function or procedure has columns but never a rowset: only what is listed as a table, or not listed
        // at all, may take one.
        const std::set<UINT> notTables = ListedObjectsNotTables();
        std::map<Signature, std::vector<UINT>> objectsBySignature;
        for (const ObjectColumns& object : m_Collector.Objects()) {
            if (m_Layout.objectRowsets.count(object.nObjectId) != 0 || notTables.count(object.nObjectId) != 0)
                continue;
            Signature signature;
            for (const ColumnEntry& column : object.columns) {
                if (column.nNumber == 0 && !column.bComputed)
                    signature.push_back(std::make_pair(column.nColumnId, column.nType & 0xFF));
            }
            std::sort(signature.begin(), signature.end());
            if (!signature.empty())
                objectsBySignature[signature].push_back(object.nObjectId);
        }
        for (const auto& objects : objectsBySignature) {
            auto rowsets = rowsetsBySignature.find(objects.first);
            if (objects.second.size() != 1 || rowsets == rowsetsBySignature.end() || rowsets->second.size() != 1)
                continue;
            m_Layout.objectRowsets[objects.second.front()] = rowsets->second.front();
            m_MatchedObjects.insert(objects.second.front());
        }
    }

    // SQL Server 2005 and later: the object's physical ids, placement and allocation unit from its rowset.
    void PlaceObject(const ObjectColumns& object, ST_ShortList& physicalIds, ST_ShortList& offsets,
                     ST_ByteList& bits, ST_UIntList& placementIds, ULONGLONG& nAllocUnit) const
    {
        UINT nHighestColumnId = 0;
        for (const ColumnEntry& column : object.columns)
            nHighestColumnId = std::max(nHighestColumnId, column.nColumnId);
        INT_PTR n = std::max<INT_PTR>(static_cast<INT_PTR>(nHighestColumnId), static_cast<INT_PTR>(object.columns.size()));
        n = std::min(n, kMaxPhysicalIds);
        std::vector<short> physical(static_cast<size_t>(n), -1);
        auto place = [&physical, n](UINT nRowsetColumn, UINT nPhysicalColumn) {
            if (nRowsetColumn >= 1 && static_cast<INT_PTR>(nRowsetColumn) <= n)
                physical[nRowsetColumn - 1] = static_cast<short>(static_cast<WORD>(nPhysicalColumn));
        };

        nAllocUnit = 0;
        auto rowset = m_Layout.objectRowsets.find(object.nObjectId);
        if (rowset != m_Layout.objectRowsets.end() && rowset->second != 0) {
            ULONGLONG nRowset = rowset->second;
            auto unit = m_Layout.allocUnits.find(nRowset);
            if (unit != m_Layout.allocUnits.end())
                nAllocUnit = unit->second;
            if (m_Version == kCatalog2005) {
                auto hobt = m_Layout.hobtColumns.find(nRowset);
                if (hobt != m_Layout.hobtColumns.end()) {
                    for (const ST_HobtColAttributes& record : hobt->second) {
                        offsets.AddTail(record.nOffsetLeaf);
                        bits.AddTail(record.nBitPosLeaf);
                        placementIds.AddTail(record.nHobtColumnId);
                    }
                }
                auto columns = m_Layout.rowsetColumns.find(nRowset);
                if (columns != m_Layout.rowsetColumns.end()) {
                    for (const ST_RowsetColAttributes& record : columns->second)
                        place(record.nRowsetColId, record.nHobtColId);
                }
            } else {
                auto columns = m_Layout.rsColumns.find(nRowset);
                if (columns != m_Layout.rsColumns.end()) {
                    for (const ST_RSColAttributes& record : columns->second) {
                        offsets.AddTail(record.nOffset);
                        bits.AddTail(record.nBitPos);
                        placementIds.AddTail(record.nHbColId);
                        place(record.nRsColId, record.nHbColId);
                    }
                }
            }
        }
        for (const ColumnEntry& column : object.columns) {
            if (column.bComputed && column.nColumnId >= 1 && static_cast<INT_PTR>(column.nColumnId) <= n &&
                physical[column.nColumnId - 1] == -1)
                physical[column.nColumnId - 1] = 0;
        }
        for (short id : physical)
            physicalIds.AddTail(id);
    }

    // SQL Server 2005 and later, an object whose columns the pass placed itself: the physical-id list by column id
    // (-1 for an id no column has), the placement of each stored column, and the allocation unit of its rowset.
    void PlaceObjectByItsColumns(const ObjectColumns& object, ST_ShortList& physicalIds, ST_ShortList& offsets,
                                 ST_ByteList& bits, ST_UIntList& placementIds, ULONGLONG& nAllocUnit) const
    {
        UINT nHighestColumnId = 0;
        for (const ColumnEntry& column : object.columns) {
            if (column.nNumber == 0)
                nHighestColumnId = std::max(nHighestColumnId, column.nColumnId);
        }
        std::vector<short> physical(std::min<size_t>(nHighestColumnId, static_cast<size_t>(kMaxPhysicalIds)), -1);
        for (const ColumnEntry& column : object.columns) {
            if (column.nNumber != 0 || column.nColumnId == 0 || column.nColumnId > physical.size())
                continue;
            physical[column.nColumnId - 1] = column.nPhysicalId;
            if (column.nPhysicalId > 0) {
                offsets.AddTail(column.nPlacementOffset);
                bits.AddTail(column.nPlacementBit);
                placementIds.AddTail(static_cast<UINT>(column.nPhysicalId));
            }
        }
        for (short id : physical)
            physicalIds.AddTail(id);
        nAllocUnit = AllocUnitOf(object.nObjectId);
    }

    // The definition the object's column-information file carries.
    void DefineObject(const ObjectColumns& known, ST_TableDefinition& definition) const
    {
        ObjectColumns object = known;
        // Columns the pass placed itself carry their placement as SQL Server 2000's do.
        bool bOwnPlacement = m_Version == kCatalog2000 || m_PlacedByDeclaredOrder.count(object.nObjectId) != 0 ||
                             m_ReadAsBytes.count(object.nObjectId) != 0;
        if (!bOwnPlacement)
            AddUnknownColumns(object);
        ST_UIntList types, lengths, columnIds, placementIds, collations;
        CStringArray names;
        ST_ShortList physicalIds, offsets;
        ST_ByteList precisions, scales, bits;
        ST_IntList wanted;
        ST_Int64List seeds, increments;
        for (const ColumnEntry& column : object.columns) {
            types.AddTail(column.nType);
            names.Add(column.strName);
            lengths.AddTail(column.nLength);
            columnIds.AddTail(column.nColumnId);
            precisions.AddTail(column.nPrecision);
            scales.AddTail(column.nScale);
            wanted.AddTail(column.bNullFlagUnknown ? kColumnWantedWithoutNullFlag : kColumnWanted);
            seeds.AddTail(column.nSeed);
            increments.AddTail(column.nIncrement);
            collations.AddTail(column.nCollationId);
            if (m_Version == kCatalog2000) {
                physicalIds.AddTail(column.nPhysicalId);
                offsets.AddTail(column.nPlacementOffset);
                bits.AddTail(column.nPlacementBit);
                placementIds.AddTail(column.nColumnId);
            }
        }
        ULONGLONG nAllocUnit = 0;
        if (m_Version != kCatalog2000 && bOwnPlacement)
            PlaceObjectByItsColumns(object, physicalIds, offsets, bits, placementIds, nAllocUnit);
        else if (m_Version != kCatalog2000)
            PlaceObject(object, physicalIds, offsets, bits, placementIds, nAllocUnit);

        definition.DefineColumns(types, names, lengths, _T("usertable"), columnIds, physicalIds, precisions, scales,
                                 wanted);
        definition.SetPlacement(offsets, bits, placementIds);
        definition.SetIdentity(seeds, increments);
        definition.SetCollations(collations);
        definition.m_nAllocUnitId = nAllocUnit;
    }

    CCorvaneSQLParser& m_Parser;
    int m_nScanMode;
    ECatalogVersion m_Version;
    RowsetLayout m_Layout;
    CObjectColumnsCollector m_Collector;
    std::set<UINT> m_MatchedObjects;
    std::set<UINT> m_ReadAsBytes;
    std::map<UINT, ULONGLONG> m_UnitsWithoutRowset;  // object id -> unit, for units no catalog row places
    std::set<ULONGLONG> m_ServersRowsets;               // the rowsets of the server's own objects
    std::set<ULONGLONG> m_ServersUnits;                 // their in-row units (IsServersUnit)
    std::set<UINT> m_PlacedByDeclaredOrder;
    std::set<UINT> m_LayoutLost;        // a layout lost that no declared order or record could replace
    bool m_bColumnCatalogIntact = true;
    bool m_bAborted = false;  // the pump said abort while gathering
};
#pragma GCC diagnostic pop

// ---- The column information the engine keeps ----------------------------------------------------------

namespace {

bool ColumnInfoFileExists(const CString& strPath)
{
    return GetFileAttributesW(strPath) != INVALID_FILE_ATTRIBUTES;
}

// The reason a file could not be written; a file that cannot even be created comes back without one.
CString FileFailureText(const CString& strPath, const CString& strError)
{
    return strError.IsEmpty() ? _T("Unable to create the column information file ") + strPath : strError;
}

}  // namespace

bool CCorvaneSQLParser::KeepColumnInfo(int nScanMode)
{
    ForgetColumnInfo();
    m_pColumnInfo = new CColumnInfoPass(*this, nScanMode, CatalogVersionOf(m_nSqlVersion));
    std::set<UINT> unlistedTables;
    if (m_nSqlVersion == kSqlVersion2000 && !m_bColumnCatalogIntact)
        unlistedTables = UnlistedTablesWithRows2000();
    m_pColumnInfo->Gather(m_bColumnCatalogIntact, std::vector<UINT>(unlistedTables.begin(), unlistedTables.end()));
    return true;
}

std::set<UINT> CCorvaneSQLParser::UnlistedTablesWithRows2000() const
{
    std::set<UINT> tables;
    for (const auto& unit : m_FirstIamPages) {
        if (unit.first >= kFirstUserObjectId && m_CatalogObjectIds.count((UINT)unit.first) == 0)
            tables.insert((UINT)unit.first);
    }
    size_t nEntries = std::min(m_PageMapPages.size(), m_PageMapTypes.size());
    for (size_t nEntry = 0; nEntry < nEntries; nEntry++) {
        UINT nObjectId = m_PageMapObjectIds[nEntry];
        if (m_PageMapTypes[nEntry] == kPageTypeData && nObjectId >= kFirstUserObjectId &&
            m_CatalogObjectIds.count(nObjectId) == 0 && tables.count(nObjectId) == 0 &&
            !m_Allocation.IsPageFree(m_PageMapPages[nEntry]))
            tables.insert(nObjectId);
    }
    return tables;
}

void CCorvaneSQLParser::ForgetColumnInfo()
{
    delete m_pColumnInfo;
    m_pColumnInfo = nullptr;
    m_ColumnInfoFilesWritten.clear();
}

bool CCorvaneSQLParser::HasColumnInfo(UINT nObjectId) const
{
    return m_pColumnInfo != nullptr && m_pColumnInfo->Has(nObjectId);
}

bool CCorvaneSQLParser::ColumnInfoRecordShape(UINT nObjectId, UINT& nColumns, UINT& nFixedEnd,
                                              bool& bFromLostLayout) const
{
    bFromLostLayout = false;
    return m_pColumnInfo != nullptr && m_pColumnInfo->RecordShape(nObjectId, nColumns, nFixedEnd, bFromLostLayout);
}

std::vector<UINT> CCorvaneSQLParser::ColumnInfoObjectIds() const
{
    return m_pColumnInfo != nullptr ? m_pColumnInfo->ObjectIds() : std::vector<UINT>();
}

bool CCorvaneSQLParser::HasColumnInfoRowset(UINT nObjectId) const
{
    return m_pColumnInfo != nullptr && m_pColumnInfo->HasRowset(nObjectId);
}

bool CCorvaneSQLParser::IsColumnInfoRowsetMatched(UINT nObjectId) const
{
    return m_pColumnInfo != nullptr && m_pColumnInfo->MatchedObjects().count(nObjectId) != 0;
}

CCorvaneSQLParser::ST_TableShape CCorvaneSQLParser::ColumnInfoTableShape(UINT nObjectId) const
{
    return m_pColumnInfo != nullptr ? m_pColumnInfo->TableShape(nObjectId) : ST_TableShape();
}

void CCorvaneSQLParser::ForgetColumnInfoRowsetMatch(UINT nObjectId)
{
    if (m_pColumnInfo != nullptr)
        m_pColumnInfo->ForgetRowsetMatch(nObjectId);
}

bool CCorvaneSQLParser::IsColumnInfoPlacedByOrder(UINT nObjectId) const
{
    return m_pColumnInfo != nullptr && m_pColumnInfo->PlacedByDeclaredOrder().count(nObjectId) != 0;
}

bool CCorvaneSQLParser::IsColumnInfoLayoutDerivedFor(UINT nObjectId, const ST_SharedRecordShape& shape) const
{
    return m_pColumnInfo != nullptr && m_pColumnInfo->IsDerivedLayoutOf(nObjectId, shape);
}

bool CCorvaneSQLParser::ColumnInfoPlacements(UINT nObjectId, std::vector<ST_ColumnPlacement>& placements) const
{
    placements.clear();
    ST_TableDefinition definition;
    if (m_pColumnInfo == nullptr || !m_pColumnInfo->Define(nObjectId, definition))
        return false;
    ResolveColumnPlacements(definition, m_nSqlVersion, placements);
    return !placements.empty();
}

bool CCorvaneSQLParser::IsColumnInfoServersUnit(ULONGLONG nUnit) const
{
    return m_pColumnInfo != nullptr && m_pColumnInfo->IsServersUnit(nUnit);
}

std::vector<CCorvaneSQLParser::ST_TableShape> CCorvaneSQLParser::ColumnInfoServersShapesWithoutUnit() const
{
    return m_pColumnInfo != nullptr ? m_pColumnInfo->ServersShapesWithoutUnit()
                                    : std::vector<CCorvaneSQLParser::ST_TableShape>();
}

bool CCorvaneSQLParser::IsColumnInfoReadAsBytes(UINT nObjectId) const
{
    return m_pColumnInfo != nullptr && m_pColumnInfo->ReadAsBytes().count(nObjectId) != 0;
}

void CCorvaneSQLParser::AddColumnInfoUnitReadAsBytes(UINT nObjectId, ULONGLONG nUnit, const ST_SharedRecordShape& shape)
{
    if (m_pColumnInfo != nullptr)
        m_pColumnInfo->AddUnitReadAsBytes(nObjectId, nUnit, shape);
}

void CCorvaneSQLParser::SetColumnInfoAllocUnit(UINT nObjectId, ULONGLONG nAllocUnit)
{
    if (m_pColumnInfo != nullptr)
        m_pColumnInfo->SetAllocUnit(nObjectId, nAllocUnit);
}

bool CCorvaneSQLParser::HasPartialColumnList(UINT nObjectId) const
{
    return m_pColumnInfo != nullptr && m_pColumnInfo->IsPartial(nObjectId);
}

ULONGLONG CCorvaneSQLParser::ColumnInfoAllocUnitOf(UINT nObjectId) const
{
    return m_pColumnInfo != nullptr ? m_pColumnInfo->AllocUnitOf(nObjectId) : 0;
}

CString CCorvaneSQLParser::GetColumnInfoFile(UINT nObjectId)
{
    if (m_pColumnInfo == nullptr) {
        // An engine that has not scanned (its object lists were given to it) reads the files the folder holds.
        CString strPath = CFileManager().GetColumnInfoPath(ColumnInfoFileName(nObjectId));
        return !strPath.IsEmpty() && ColumnInfoFileExists(strPath) ? strPath : CString();
    }
    CString strPath = CFileManager().GetColumnInfoPath(ColumnInfoFileName(nObjectId));
    // Written in this scan and still there (a file of an earlier scan may hold another catalog's columns).
    if (m_ColumnInfoFilesWritten.count(nObjectId) != 0 && ColumnInfoFileExists(strPath))
        return strPath;
    std::vector<BYTE> image;
    if (!m_pColumnInfo->BuildImage(nObjectId, image))
        return CString();
    CString strError;
    if (strPath.IsEmpty() || !WriteColumnInfoImage(strPath, image, strError)) {
        if (strPath.IsEmpty())
            SetLastFailure(kFailureNoTempFolder);
        else
            SetLastFailure(kFailureFileWrite, FileFailureText(strPath, strError));
        return CString();
    }
    m_ColumnInfoFilesWritten.insert(nObjectId);
    return strPath;
}

bool CCorvaneSQLParser::WriteColumnInfoFiles()
{
    if (m_pColumnInfo == nullptr)
        return true;
    // Files are written by a few threads while the next ones are built: creating them is most of the work.
    CParallelFileWriter writer(&WriteColumnInfoImage);
    m_pColumnInfo->QueueFiles(CFileManager().GetColumnInfoPath(CString()), writer);
    CString strFailedPath, strError;
    if (!writer.Finish(strFailedPath, strError)) {
        SetLastFailure(kFailureFileWrite, FileFailureText(strFailedPath, strError));
        return false;
    }
    for (UINT nObjectId : m_pColumnInfo->ObjectIds())
        m_ColumnInfoFilesWritten.insert(nObjectId);
    return true;
}

// ---- The six members: one per scan mode and catalog version ---------------------------------------------

bool CCorvaneSQLParser::ParseUserTableColumnInfo()
{
    if (m_nSqlVersion != kSqlVersion2000)
        return ParseUserTableColumnInfo2005Standard();
    return KeepColumnInfo(kScanModeStandard);
}

bool CCorvaneSQLParser::ParseUserTableColumnInfo2005Standard()
{
    if (m_nSqlVersion == kSqlVersion2008)
        return ParseUserTableColumnInfo2008Standard();
    return KeepColumnInfo(kScanModeStandard);
}

bool CCorvaneSQLParser::ParseUserTableColumnInfo2008Standard()
{
    return KeepColumnInfo(kScanModeStandard);
}

bool CCorvaneSQLParser::ParseUserTableColumnInfoAdvanced()
{
    if (m_nSqlVersion != kSqlVersion2000)
        return ParseUserTableColumnInfo2005();
    return KeepColumnInfo(kScanModeAdvanced);
}

bool CCorvaneSQLParser::ParseUserTableColumnInfo2005()
{
    if (m_nSqlVersion == kSqlVersion2008)
        return ParseUserTableColumnInfo2008();
    return KeepColumnInfo(kScanModeAdvanced);
}

bool CCorvaneSQLParser::ParseUserTableColumnInfo2008()
{
    return KeepColumnInfo(kScanModeAdvanced);
}
