/*
 * Holds the columns, record placement and rows of one table and hands out single cells by column
 * name. The setters fill lists whose entries at the same position belong together, so the code
 * walks them in lock step. The placement lookups lead from a catalog column id to a physical id
 * and on to an offset and bit position in the record. The getters share one path: name to column
 * index, index to a cell in m_Rows or in the spool, cell to bytes, number or text. Spooled cells
 * share one buffer, which the next getter call may overwrite.
 */
#include "TableDefinition.h"

#include <algorithm>

#include <cstring>

namespace {

// The entry at `pos` of a list walked in lock step with another; a list that ran out reads as zero.
template <class TYPE>
bool NextEntry(const CList<TYPE, TYPE>& list, POSITION& pos, TYPE& value)
{
    // GetNext leaves pos null after the tail, so null means the list is used up. The value is set
    // even then, and callers store it without testing the result: with lists of 3 and 2 entries,
    // the third step reads 0 from the shorter one.
    if (pos == nullptr) {
        value = TYPE();
        return false;
    }
    value = list.GetNext(pos);
    return true;
}

template <class TYPE>
void CopyList(const CList<TYPE, TYPE>& source, CList<TYPE, TYPE>& target)
{
    POSITION pos = source.GetHeadPosition();
    while (pos != nullptr)
        target.AddTail(source.GetNext(pos));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// ST_ColumnBlock

ST_ColumnBlock::ST_ColumnBlock()
    : m_Types(10), m_Lengths(10), m_ColumnIds(10), m_PhysicalIds(10), m_Precisions(10), m_Scales(10), m_Wanted(10)
{
}

ST_ColumnBlock::~ST_ColumnBlock()
{
    RemoveAll();
}

// Position i of all eight lists describes column i, so a new per-column list must be filled here
// and emptied in RemoveAll too.
void ST_ColumnBlock::AddColumnRecord(UINT nType, const CString& strName, UINT nLength, UINT nColumnId,
                                     short nPhysicalId, BYTE nPrecision, BYTE nScale, int nWanted)
{
    m_Types.AddTail(nType);
    m_Lengths.AddTail(nLength);
    m_Names.Add(strName);
    m_ColumnIds.AddTail(nColumnId);
    m_PhysicalIds.AddTail(nPhysicalId);
    m_Precisions.AddTail(nPrecision);
    m_Scales.AddTail(nScale);
    m_Wanted.AddTail(nWanted);
}

void ST_ColumnBlock::RemoveAll()
{
    m_Types.RemoveAll();
    m_Lengths.RemoveAll();
    m_ColumnIds.RemoveAll();
    m_PhysicalIds.RemoveAll();
    m_Precisions.RemoveAll();
    m_Scales.RemoveAll();
    m_Wanted.RemoveAll();
    m_Names.SetSize(0);
}

// Offsets and bit positions are staged for SetPlacement, the other lists for DefineColumns.
// Physical ids, precisions and scales have no staging list; the caller supplies them separately.
void ST_ColumnBlock::AddColumn(ST_ColumnStaging& staging, UINT nType, LPCTSTR pszName, UINT nLength, UINT nColumnId,
                               short nOffset, BYTE nBitPosition, int nWanted)
{
    staging.m_Types.AddTail(nType);
    staging.m_Names.Add(pszName);
    staging.m_Lengths.AddTail(nLength);
    staging.m_ColumnIds.AddTail(nColumnId);
    staging.m_Offsets.AddTail(nOffset);
    staging.m_BitPositions.AddTail(nBitPosition);
    staging.m_Wanted.AddTail(nWanted);
}

// ---------------------------------------------------------------------------------------------
// ST_TableDefinition: construction and the lists

ST_TableDefinition::ST_TableDefinition()
    : m_nRowOffset(0), m_nRowLength(0), m_nRowItems(0), m_nRowSource(0), m_PagesRead(10), m_Rows(10), m_nRowsHeld(0),
      m_bComplete(0), m_nAllocUnitId(0), m_PlacementOffsets(10), m_PlacementBitPositions(10), m_PlacementIds(10),
      m_IdentitySeeds(10), m_IdentityIncrements(10), m_CollationIds(10),
      m_nRowsFromAllocatedPages(-1)
{
}

ST_TableDefinition::~ST_TableDefinition()
{
    Clear();
}

// GetItem fills m_SpoolCell from m_SpoolBytes, which the next spool read overwrites, so the
// getters empty the item before looking up another cell.
void ST_TableDefinition::ReleaseSpoolCell()
{
    ClearItem(&m_SpoolCell);
}

// RemoveAll frees the list's nodes but not the rows they point to, so those are deleted first.
// Items a getter returned from these rows end with them.
void ST_TableDefinition::DeleteRows()
{
    POSITION pos = m_Rows.GetHeadPosition();
    while (pos != nullptr)
        delete m_Rows.GetNext(pos);
    m_Rows.RemoveAll();
}

// m_bComplete, the collation ids and m_nRowsFromAllocatedPages also keep their values, so a reused
// definition carries the old ones until they are set again. The name cache goes because its
// entries are positions in the removed columns.
void ST_TableDefinition::Clear()
{
    m_nRowsHeld = 0;
    m_PagesRead.RemoveAll();
    m_Columns.RemoveAll();
    m_NameIndexCache.clear();
    DeleteRows();
}

// Columns are appended while the name is replaced, so a filled definition needs Clear first. The
// type list sets the column count: 5 types with physical ids 1 to 49 give 5 columns, and the other
// 44 ids follow in m_PhysicalIds alone. Columns appended after those would not stand at the
// position of their physical ids.
void ST_TableDefinition::DefineColumns(const ST_UIntList& types, const CStringArray& names, const ST_UIntList& lengths,
                                       CString strName, const ST_UIntList& columnIds, const ST_ShortList& physicalIds,
                                       const ST_ByteList& precisions, const ST_ByteList& scales,
                                       const ST_IntList& wanted)
{
    m_strName = strName;
    m_NameIndexCache.clear();

    POSITION posType = types.GetHeadPosition();
    POSITION posLength = lengths.GetHeadPosition();
    POSITION posColumnId = columnIds.GetHeadPosition();
    POSITION posPhysicalId = physicalIds.GetHeadPosition();
    POSITION posPrecision = precisions.GetHeadPosition();
    POSITION posScale = scales.GetHeadPosition();
    POSITION posWanted = wanted.GetHeadPosition();

    for (INT_PTR i = 0; posType != nullptr; ++i) {
        UINT type = types.GetNext(posType);
        if (i >= names.GetSize())
            AfxThrowInvalidArgException();
        // The callers pass at least one entry per type in every list; a short list reads as zeros.
        UINT length, columnId;
        short physicalId;
        BYTE precision, scale;
        int wantedFlag;
        NextEntry(lengths, posLength, length);
        NextEntry(columnIds, posColumnId, columnId);
        NextEntry(physicalIds, posPhysicalId, physicalId);
        NextEntry(precisions, posPrecision, precision);
        NextEntry(scales, posScale, scale);
        NextEntry(wanted, posWanted, wantedFlag);
        m_Columns.AddColumnRecord(type, names.GetAt(i), length, columnId, physicalId, precision, scale, wantedFlag);
    }

    // Surplus physical ids: a system table always carries 1..49 whatever its column count.
    while (posPhysicalId != nullptr)
        m_Columns.m_PhysicalIds.AddTail(physicalIds.GetNext(posPhysicalId));
}

// Bit positions and ids beyond the offsets are ignored: 5 offsets with ids 1 to 49 store ids 1 to
// 5. An offset without an id gets id 0, which neither lookup searches for, as both return early on
// physical id 0.
void ST_TableDefinition::SetPlacement(const ST_ShortList& offsets, const ST_ByteList& bitPositions,
                                      const ST_UIntList& physicalIds)
{
    m_PlacementOffsets.RemoveAll();
    m_PlacementBitPositions.RemoveAll();
    m_PlacementIds.RemoveAll();

    POSITION posOffset = offsets.GetHeadPosition();
    POSITION posBit = bitPositions.GetHeadPosition();
    POSITION posId = physicalIds.GetHeadPosition();
    while (posOffset != nullptr) {
        BYTE bit;
        UINT id;
        NextEntry(bitPositions, posBit, bit);
        NextEntry(physicalIds, posId, id);
        m_PlacementOffsets.AddTail(offsets.GetNext(posOffset));
        m_PlacementBitPositions.AddTail(bit);
        m_PlacementIds.AddTail(id);
    }
}

void ST_TableDefinition::SetIdentity(const ST_Int64List& seeds, const ST_Int64List& increments)
{
    m_IdentitySeeds.RemoveAll();
    m_IdentityIncrements.RemoveAll();

    POSITION posSeed = seeds.GetHeadPosition();
    POSITION posIncrement = increments.GetHeadPosition();
    while (posSeed != nullptr) {
        LONGLONG increment;
        NextEntry(increments, posIncrement, increment);
        m_IdentitySeeds.AddTail(seeds.GetNext(posSeed));
        m_IdentityIncrements.AddTail(increment);
    }
}

void ST_TableDefinition::SetCollations(const ST_UIntList& collations)
{
    m_CollationIds.RemoveAll();
    for (POSITION pos = collations.GetHeadPosition(); pos != nullptr;)
        m_CollationIds.AddTail(collations.GetNext(pos));
}

UINT ST_TableDefinition::GetCollationId(INT_PTR nColumn) const
{
    if (nColumn < 0 || nColumn >= m_CollationIds.GetCount())
        return 0;
    return m_CollationIds.GetAt(m_CollationIds.FindIndex(nColumn));
}

bool ST_TableDefinition::IsIdentityColumn(INT_PTR nColumn, LONGLONG* pSeed, LONGLONG* pIncrement) const
{
    // Both outputs are written whatever the result. A stored seed of 5 with increment 0 comes back
    // as 0, 0 and false; seed 0 with increment -1 comes back unchanged and true.
    LONGLONG seed = 0, increment = 0;
    if (nColumn >= 0 && nColumn < m_IdentityIncrements.GetCount() && nColumn < m_IdentitySeeds.GetCount()) {
        seed = m_IdentitySeeds.GetAt(m_IdentitySeeds.FindIndex(nColumn));
        increment = m_IdentityIncrements.GetAt(m_IdentityIncrements.FindIndex(nColumn));
    }
    if (increment == 0)
        seed = 0;
    if (pSeed != nullptr)
        *pSeed = seed;
    if (pIncrement != nullptr)
        *pIncrement = increment;
    return increment != 0;
}

bool ST_TableDefinition::HasIdentityColumn() const
{
    POSITION pos = m_IdentityIncrements.GetHeadPosition();
    while (pos != nullptr) {
        if (m_IdentityIncrements.GetNext(pos) != 0)
            return true;
    }
    return false;
}

// The row must come from new and be added only once, because DeleteRows calls delete on each
// pointer in the list.
void ST_TableDefinition::AddRow(ROWS* pRow)
{
    m_Rows.AddTail(pRow);
    ++m_nRowsHeld;
}

// ---------------------------------------------------------------------------------------------
// Placement lookup

bool ST_TableDefinition::FindPlacementOfPhysicalId(short nPhysicalId, bool bMissingIsFound, short& nOffset,
                                                   BYTE& nBitPosition) const
{
    POSITION posId = m_PlacementIds.GetHeadPosition();
    POSITION posOffset = m_PlacementOffsets.GetHeadPosition();
    POSITION posBit = m_PlacementBitPositions.GetHeadPosition();
    while (posId != nullptr) {
        UINT id = m_PlacementIds.GetNext(posId);
        short offset;
        BYTE bit;
        NextEntry(m_PlacementOffsets, posOffset, offset);
        NextEntry(m_PlacementBitPositions, posBit, bit);
        // The signed short is widened without its sign to match the 32-bit placement ids. Physical
        // id 40000 arrives as -25536 and becomes 40000 again through unsigned short; a direct cast
        // to UINT would give 4294941760 and miss the entry.
        if (id == static_cast<UINT>(static_cast<unsigned short>(nPhysicalId))) {
            nOffset = offset;
            nBitPosition = bit;
            return true;
        }
    }
    if (bMissingIsFound) {
        nOffset = 0;
        nBitPosition = 0;
        return true;
    }
    return false;
}

// Takes the physical id at the position of the first matching column id. Physical id 0, also the
// result for an unknown column id, returns true but leaves offset and bit position unset, so look
// at nPhysicalId before using them. An id of -1, or one without a placement, returns false.
bool ST_TableDefinition::FindPlacement2000(UINT nColumnId, short& nPhysicalId, short& nOffset,
                                           BYTE& nBitPosition) const
{
    nPhysicalId = 0;
    POSITION posColumnId = m_Columns.m_ColumnIds.GetHeadPosition();
    POSITION posPhysicalId = m_Columns.m_PhysicalIds.GetHeadPosition();
    while (posColumnId != nullptr && posPhysicalId != nullptr) {
        UINT columnId = m_Columns.m_ColumnIds.GetNext(posColumnId);
        short physicalId = m_Columns.m_PhysicalIds.GetNext(posPhysicalId);
        if (columnId == nColumnId) {
            nPhysicalId = physicalId;
            break;
        }
    }
    if (nPhysicalId == 0)
        return true;
    if (nPhysicalId == -1)
        return false;
    return FindPlacementOfPhysicalId(nPhysicalId, false, nOffset, nBitPosition);
}

// Here the column id itself is the position in m_PhysicalIds. With column ids 1 and 3 and physical
// ids 1 to 49, column 3 reads index 2 and gets 3, where pairing by position would give 2; this is
// why the surplus ids matter. Unlike in FindPlacement2000, an id without a placement succeeds with
// offset 0 and bit 0.
bool ST_TableDefinition::FindPlacement2005(UINT nColumnId, short& nPhysicalId, short& nOffset,
                                           BYTE& nBitPosition) const
{
    nPhysicalId = 0;
    if (m_Columns.m_ColumnIds.Find(nColumnId) != nullptr && nColumnId >= 1 &&
        nColumnId <= static_cast<UINT>(m_Columns.m_PhysicalIds.GetCount())) {
        POSITION pos = m_Columns.m_PhysicalIds.FindIndex(static_cast<INT_PTR>(nColumnId) - 1);
        if (pos != nullptr)
            nPhysicalId = m_Columns.m_PhysicalIds.GetAt(pos);
    }
    if (nPhysicalId == 0)
        return true;
    if (nPhysicalId == -1)
        return false;
    return FindPlacementOfPhysicalId(nPhysicalId, true, nOffset, nBitPosition);
}

// ---------------------------------------------------------------------------------------------
// Cell lookup and the typed getters

bool ST_TableDefinition::ReadSpoolCell(INT_PTR nItemIndex, CellRef& cell)
{
    const BYTE* pRow = nullptr;
    UINT nGot = 0;
    if (!m_Store.ReadRowBytes(m_strSpoolPath, m_nRowOffset, m_nRowLength, pRow, nGot))
        return false;
    // An item is reached by passing all those before it: index 2 takes three FindItem calls, and
    // the last leaves pData and header at the wanted cell.
    DWORD running = 0;
    ST_StoreItemHeader header;
    const BYTE* pData = nullptr;
    for (INT_PTR i = 0; i <= nItemIndex; ++i) {
        pData = m_Store.FindItem(pRow, nGot, running, m_nRowLength, header);
        if (pData == nullptr)
            return false;
    }
    // A NULL keeps no bytes, whatever length a damaged header claims.
    cell.bNull = header.bNull != 0 ? 1 : 0;
    if (cell.bNull == 0) {
        // The definition's own buffer: the value's bytes and two zero bytes, until the next getter call.
        m_SpoolBytes.assign(pData, pData + header.nLength);
        m_SpoolBytes.push_back(0);
        m_SpoolBytes.push_back(0);
        // Taken after both zero bytes are in, because push_back can move the buffer. A 3-byte
        // value makes a 5-byte buffer with nLength 3. An empty value still gets a pointer, while a
        // NULL leaves it null.
        cell.pSpoolBytes = m_SpoolBytes.data();
        cell.nLength = header.nLength;
    }
    cell.nInFile = header.nInFile;
    cell.bEngineFlag = header.bEngineFlag;
    return true;
}

INT_PTR ST_TableDefinition::ColumnIndexOf(LPCTSTR pszName)
{
    // A column has a type and a name at the same position.
    INT_PTR nColumns = std::min<INT_PTR>(m_Columns.m_Types.GetCount(), m_Columns.m_Names.GetSize());
    for (const auto& known : m_NameIndexCache) {
        // The first test compares addresses, the last compares text: a caller's buffer may hold
        // another name at an address seen before. The range test keeps GetAt inside the columns.
        if (known.first == pszName && known.second < nColumns && m_Columns.m_Names.GetAt(known.second) == pszName)
            return known.second;
    }
    for (INT_PTR i = 0; i < nColumns; ++i) {
        if (m_Columns.m_Names.GetAt(i) != pszName)
            continue;
        if (m_NameIndexCache.size() >= kNameIndexCacheSize)
            m_NameIndexCache.clear();
        m_NameIndexCache.emplace_back(pszName, i);
        return i;
    }
    return -1;
}

bool ST_TableDefinition::FindCell(ROWS* pRow, LPCTSTR pszName, CellRef& cell)
{
    // The first column of the name decides.
    INT_PTR i = ColumnIndexOf(pszName);
    if (i < 0)
        return false;
    if (m_nRowSource == 1) {
        // Whether or not its spooled cell can be read.
        if (ReadSpoolCell(i, cell))
            return true;
        cell.bSpoolUnreadable = true;
        return false;
    }
    // A row with fewer items than the table has columns is accepted; a cell past its end counts as
    // not found.
    if (m_nRowSource == 0 && pRow != nullptr && pRow->GetCount() > i) {
        POSITION pos = pRow->FindIndex(i);
        ITEM* pItem = pos != nullptr ? pRow->GetAt(pos) : nullptr;
        if (pItem != nullptr) {
            cell.pRowItem = pItem;
            cell.nLength = pItem->nLength;
            cell.nInFile = pItem->nInFile;
            cell.bEngineFlag = pItem->bEngineFlag;
            cell.bNull = pItem->bNull;
            return true;
        }
    }
    return false;
}

const BYTE* ST_TableDefinition::GetCellBytes(ROWS* pRow, LPCTSTR pszName, UINT& nLength)
{
    // Cleared first, so the length is 0 whenever null is returned. A spooled empty value gives a
    // non-null pointer with length 0, so callers have to test the length too.
    nLength = 0;
    ReleaseSpoolCell();
    CellRef cell;
    if (!FindCell(pRow, pszName, cell))
        return nullptr;
    if (cell.pSpoolBytes != nullptr) {
        nLength = cell.nLength;
        return cell.pSpoolBytes;
    }
    // A NULL has no bytes, wherever the row is.
    if (cell.pRowItem == nullptr || cell.pRowItem->pData == nullptr)
        return nullptr;
    nLength = cell.nLength;
    return cell.pRowItem->pData;
}

namespace {

// The first sizeof(TYPE) bytes of a cell as a little-endian integer; 0 when the cell is shorter.
template <class TYPE>
TYPE LittleEndianValue(const BYTE* pBytes, UINT nLength)
{
    if (pBytes == nullptr || nLength < sizeof(TYPE))
        return TYPE();
    unsigned long long value = 0;
    // Works from the highest byte down. Bytes 01 02 00 00 as int give 0, 0, 2, then 2 * 256 + 1 =
    // 513. The final cast brings in the sign: FF FF is 65535 here and -1 as a short.
    for (size_t i = sizeof(TYPE); i-- > 0;)
        value = (value << 8) | pBytes[i];
    return static_cast<TYPE>(value);
}

// A named cell of a row as a little-endian integer; 0 when the row has no such cell or it is shorter.
template <class TYPE>
TYPE CellValue(ST_TableDefinition& table, ROWS* pRow, LPCTSTR pszName)
{
    UINT length = 0;
    const BYTE* pBytes = table.GetCellBytes(pRow, pszName, length);
    return LittleEndianValue<TYPE>(pBytes, length);
}

} // namespace

// The numeric getters return 0 alike for a missing column, a NULL, a cell that is too short and a
// stored 0; GetItem tells more.
int ST_TableDefinition::GetInt(ROWS* pRow, LPCTSTR pszName)
{
    return CellValue<int>(*this, pRow, pszName);
}

LONGLONG ST_TableDefinition::GetInt64(ROWS* pRow, LPCTSTR pszName)
{
    return CellValue<LONGLONG>(*this, pRow, pszName);
}

short ST_TableDefinition::GetShort(ROWS* pRow, LPCTSTR pszName)
{
    return CellValue<short>(*this, pRow, pszName);
}

BYTE ST_TableDefinition::GetByte(ROWS* pRow, LPCTSTR pszName)
{
    return CellValue<BYTE>(*this, pRow, pszName);
}

CString ST_TableDefinition::GetText(ROWS* pRow, LPCTSTR pszName, BOOL bUnicode)
{
    UINT length = 0;
    const BYTE* pBytes = GetCellBytes(pRow, pszName, length);
    CString text;
    if (pBytes != nullptr && length > 0) {
        if (bUnicode) {
            // Whole UTF-16 code units only, up to the first zero character.
            UINT units = length / 2;
            const WCHAR* pChars = reinterpret_cast<const WCHAR*>(pBytes);
            UINT count = 0;
            while (count < units && pChars[count] != 0)
                ++count;
            text = CString(pChars, static_cast<int>(count));
        } else {
            UINT count = 0;
            while (count < length && pBytes[count] != 0)
                ++count;
            // The first call asks for the size in characters, the second converts. Empty text
            // gives 0 and leaves the result empty. With an explicit byte count no terminating zero
            // is written, so ReleaseBuffer is told the length.
            int wide = MultiByteToWideChar(CP_ACP, 0, reinterpret_cast<LPCSTR>(pBytes), static_cast<int>(count),
                                           nullptr, 0);
            if (wide > 0) {
                LPWSTR pOut = text.GetBuffer(wide);
                MultiByteToWideChar(CP_ACP, 0, reinterpret_cast<LPCSTR>(pBytes), static_cast<int>(count), pOut, wide);
                text.ReleaseBuffer(wide);
            }
        }
    }
    return text;
}

const ITEM* ST_TableDefinition::GetItem(ROWS* pRow, LPCTSTR pszName)
{
    ReleaseSpoolCell();
    CellRef cell;
    // An unreadable spool gives the item just emptied, not null, so a caller can tell it from a
    // column that does not exist.
    if (!FindCell(pRow, pszName, cell))
        return cell.bSpoolUnreadable ? &m_SpoolCell : nullptr;
    if (cell.pRowItem != nullptr)
        return cell.pRowItem;

    // The spooled bytes are followed by two zero bytes already; an empty value keeps no data.
    if (cell.nLength > 0)
        SetItemBorrowedBytes(&m_SpoolCell, cell.pSpoolBytes, cell.nLength);
    // Set for NULL and empty values too; both have length 0, and bNull tells them apart.
    m_SpoolCell.nInFile = cell.nInFile;
    m_SpoolCell.bEngineFlag = cell.bEngineFlag;
    m_SpoolCell.bNull = cell.bNull;
    return &m_SpoolCell;
}
