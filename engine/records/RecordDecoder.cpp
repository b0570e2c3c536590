// Record decoding: one record of a data page into one cell per column of a table definition.
#include "RecordDecoder.h"

#include "ColumnInfoLayout.h"
#include "PageLayout.h"

#include <algorithm>
#include <utility>

const TCHAR kComputedCellText[] = _T("Formula based data");
const int kComputedCellTextLength = (int)(sizeof(kComputedCellText) / sizeof(TCHAR)) - 1;

namespace {

const UINT kBitsPerByte = 8;

// The value types whose off-row values are collected even while previewing: their text is shown.
bool IsTextType(UINT nType)
{
    return nType == kSqlTypeText || nType == kSqlTypeNText || nType == kSqlTypeVarChar || nType == kSqlTypeNVarChar;
}

// Where the columns would lie if the catalog gave no placement: fixed columns one after the other from
// offset 4, bit columns eight to a byte (the byte taken where the first bit of each group of eight falls),
// variable columns numbered in order.
class CCountedPlacement
{
public:
    CCountedPlacement() : m_nNextFixed(kRecordFixedDataOffset), m_nNextVariable(1), m_nBitsSeen(0), m_nBitByte(0) {}

    // Takes the next place for a column of type nType and length nLength. Fixed columns get an offset and a bit
    // position, variable columns the negative number of their place in the variable-column array.
    void Take(UINT nType, UINT nLength, short& nOffset, BYTE& nBitPosition)
    {
        nBitPosition = 0;
        if (nType == kSqlTypeBit) {
            if (m_nBitsSeen % kBitsPerByte == 0)
                m_nBitByte = m_nNextFixed++;
            nOffset = (short)m_nBitByte;
            nBitPosition = (BYTE)(m_nBitsSeen % kBitsPerByte);
            m_nBitsSeen++;
        } else if (IsFixedLengthType(nType)) {
            nOffset = (short)m_nNextFixed;
            m_nNextFixed += nLength;
        } else {
            nOffset = (short)-(int)m_nNextVariable;
            m_nNextVariable++;
        }
    }

private:
    UINT m_nNextFixed;
    UINT m_nNextVariable;
    UINT m_nBitsSeen;
    UINT m_nBitByte;
};

// A fixed-length column at record offset nOffset. It must lie inside the record's fixed part: a record written
// before the column was added ends its fixed part earlier, and what follows there is the column count.
void DecodeFixedColumn(const BYTE* pPage, const ST_RecordLayout& layout, UINT nType, UINT nLength, UINT nOffset,
                       BYTE nBitPosition, ROWS& row)
{
    // Written so that no sum can wrap: the length comes from the catalog and may be anything. ParseDataRecord has
    // checked that the whole fixed part lies inside the page.
    UINT nSize = (nType == kSqlTypeBit) ? 1 : nLength;
    if (nSize == 0 || nOffset < kRecordFixedDataOffset || nOffset > layout.nFixedEnd ||
        nSize > layout.nFixedEnd - nOffset) {
        row.AddNullCell(0);
        return;
    }
    const BYTE* pValue = pPage + layout.nRecordOffset + nOffset;
    if (nType == kSqlTypeBit && nLength == 1) {
        if (nBitPosition >= kBitsPerByte) {
            row.AddNullCell(0);
            return;
        }
        BYTE nBit = (BYTE)(*pValue & (1 << nBitPosition));
        row.AddBytesCell(&nBit, 1, 0);
        return;
    }
    row.AddBytesCell(pValue, nSize, 0);
}

// The bytes the record's values take at most: its fixed part and its variable columns' data. The cells of a row
// hold no more than these, beside the engine's own texts.
size_t RecordValueBytes(const BYTE* pPage, const ST_RecordLayout& layout)
{
    UINT nPageOffset = 0, nLength = 0;
    bool bComplex = false;
    if (layout.nVariableCount != 0 && GetVariableColumn(pPage, layout, layout.nVariableCount, nPageOffset, nLength, bComplex))
        return (size_t)(nPageOffset + nLength - layout.nRecordOffset);
    return layout.nFixedEnd;
}

void ReportLostValue(const ST_RecordDecodeContext& context, size_t nColumn, EDamageReason eReason)
{
    if (context.pDamage != nullptr)
        context.pDamage->OnValueDamaged(nColumn, eReason);
}

}  // namespace

EDamageReason DamageOfLargeValue(ELargeValueResult eResult, bool bKept)
{
    switch (eResult) {
    case kLargeValueComplete:
        return bKept ? kDamageReasonCount : kDamageValueNotKept;
    case kLargeValuePartial:
        return kDamageValuePartial;
    case kLargeValueLoop:
        return kDamageValueLoop;
    case kLargeValueTooDeep:
        return kDamageValueTooDeep;
    case kLargeValueTooLarge:
        return kDamageValueTooLarge;
    case kLargeValueSinkFailed:
        return kDamageValueNotKept;
    default:
        return kDamageValueNotFound;
    }
}

ITEM* DecodeVariableColumn(const BYTE* pPage, const ST_RecordLayout& layout, UINT k, UINT nType, size_t nColumn,
                           const ST_RecordDecodeContext& context, ROWS& row)
{
    // The server leaves trailing variable columns that are NULL or empty out of the array; the null bitmap
    // (already consulted: this column's flag is clear) tells an empty value from NULL.
    if (k > layout.nVariableCount)
        return layout.bHasNullBitmap ? row.AddEmptyCell() : row.AddNullCell(0);
    UINT nPageOffset = 0, nLength = 0;
    bool bComplex = false;
    if (!GetVariableColumn(pPage, layout, k, nPageOffset, nLength, bComplex)) {
        ReportLostValue(context, nColumn, kDamageValueBounds);
        return row.AddNullCell(1);
    }
    const BYTE* pValue = pPage + nPageOffset;
    // The values of text, ntext and image columns lie outside the row, which holds a pointer to them marked complex:
    // bytes without the mark are a damaged entry, not the value.
    bool bLargeType = nType == kSqlTypeText || nType == kSqlTypeNText || nType == kSqlTypeImage;
    if (bLargeType && !bComplex && nLength != 0) {
        ReportLostValue(context, nColumn, kDamageValueBounds);
        return row.AddNullCell(1);
    }
    if (!bComplex || nLength == 0)
        return row.AddBytesCell(pValue, nLength, 0);

    // A column set's sparse vector is complex too, but holds its values in the record.
    bool bSparseVector = nLength >= 2 && PageWord(pValue, 0) == kComplexIdSparseVector &&
                         nType != kSqlTypeImage && nType != kSqlTypeText && nType != kSqlTypeNText;
    bool bSpill = context.pSpiller != nullptr && !bSparseVector &&
                  (context.bSpillEveryComplexValue || IsTextType(nType));
    if (!bSpill)
        return row.AddBytesCell(pValue, nLength, 1);

    // A value whose chain is broken is lost: NULL, never an empty value in its place. A value with unreadable
    // pieces keeps the pieces that were read. Both are reported.
    ELargeValueResult eResult = kLargeValueNotFound;
    CString strPath = context.pSpiller->SpillComplexValue(pValue, nLength, nType, eResult);
    EDamageReason eDamage = DamageOfLargeValue(eResult, !strPath.IsEmpty());
    if (eDamage != kDamageReasonCount)
        ReportLostValue(context, nColumn, eDamage);
    if (strPath.IsEmpty())
        return row.AddNullCell(1);
    ITEM* pItem = row.AddTextCell(strPath, strPath.GetLength(), 0);
    pItem->nInFile = 1;
    return pItem;
}

namespace {

// A list of the class library copied into a vector, for lookups by position.
template <class TYPE>
std::vector<TYPE> ListToVector(const CList<TYPE, TYPE>& list)
{
    std::vector<TYPE> values;
    values.reserve((size_t)list.GetCount());
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        values.push_back(list.GetNext(pos));
    return values;
}

// The entry at pos of a list walked in step with the column list; a list that ran short reads as zero.
template <class TYPE>
TYPE NextOrZero(const CList<TYPE, TYPE>& list, POSITION& pos)
{
    return pos != nullptr ? list.GetNext(pos) : TYPE();
}

// The positions of a list's values, ordered by value and, for equal values, by position: the first position of a
// value is found by a binary search.
class CFirstPositionIndex
{
public:
    explicit CFirstPositionIndex(const std::vector<UINT>& values)
    {
        m_Entries.reserve(values.size());
        for (size_t i = 0; i < values.size(); i++)
            m_Entries.push_back(std::make_pair(values[i], i));
        std::sort(m_Entries.begin(), m_Entries.end());
    }

    // The first position of nValue; false when the list does not hold it.
    bool Find(UINT nValue, size_t& nPosition) const
    {
        auto found = std::lower_bound(m_Entries.begin(), m_Entries.end(), std::make_pair(nValue, (size_t)0));
        if (found == m_Entries.end() || found->first != nValue)
            return false;
        nPosition = found->second;
        return true;
    }

private:
    std::vector<std::pair<UINT, size_t>> m_Entries;
};

}  // namespace

void ResolveColumnPlacements(const ST_TableDefinition& table, int nSqlVersion,
                             std::vector<ST_ColumnPlacement>& placements)
{
    const ST_ColumnBlock& columns = table.m_Columns;
    std::vector<UINT> columnIds = ListToVector(columns.m_ColumnIds);
    std::vector<short> physicalIds = ListToVector(columns.m_PhysicalIds);

    // Placement entries by physical id; the first entry of an id is the one the lookups find. Lists that run
    // short read as zero, as in the definition's own lookups.
    std::vector<UINT> placementIds = ListToVector(table.m_PlacementIds);
    std::vector<short> offsets = ListToVector(table.m_PlacementOffsets);
    std::vector<BYTE> bitPositions = ListToVector(table.m_PlacementBitPositions);
    CFirstPositionIndex placementOf(placementIds);
    // SQL Server 2000: the physical id paired with the first matching column id (pairs as far as both lists go).
    // Later versions: entry "column id" of the physical-id list.
    CFirstPositionIndex columnOf(nSqlVersion == 0 ? columnIds : std::vector<UINT>());

    placements.clear();
    placements.reserve((size_t)columns.m_Types.GetCount());
    POSITION posLength = columns.m_Lengths.GetHeadPosition();
    POSITION posWanted = columns.m_Wanted.GetHeadPosition();
    size_t i = 0;
    for (POSITION posType = columns.m_Types.GetHeadPosition(); posType != nullptr; i++) {
        ST_ColumnPlacement column = ST_ColumnPlacement();
        column.nType = columns.m_Types.GetNext(posType);
        column.nLength = NextOrZero(columns.m_Lengths, posLength);
        column.nWanted = NextOrZero(columns.m_Wanted, posWanted);
        UINT nColumnId = i < columnIds.size() ? columnIds[i] : 0;

        short nPhysicalId = 0;
        size_t nAt = 0;
        if (nSqlVersion == 0) {
            if (columnOf.Find(nColumnId, nAt) && nAt < physicalIds.size())
                nPhysicalId = physicalIds[nAt];
        } else if (i < columnIds.size() && nColumnId >= 1 && nColumnId <= physicalIds.size()) {
            nPhysicalId = physicalIds[nColumnId - 1];
        }
        column.nPhysicalId = nPhysicalId;
        if (nPhysicalId == 0) {
            column.bFound = true;
        } else if (nPhysicalId != -1) {
            if (placementOf.Find((UINT)(WORD)nPhysicalId, nAt)) {
                column.bFound = true;
                column.nOffset = nAt < offsets.size() ? offsets[nAt] : 0;
                column.nBitPosition = nAt < bitPositions.size() ? bitPositions[nAt] : 0;
            } else {
                // Later versions take a physical column the layout does not name as placed by counting.
                column.bFound = nSqlVersion != 0;
            }
        }
        placements.push_back(column);
    }
}

ERecordParse DecodeRecordRow(const BYTE* pPage, UINT nRecordOffset, const std::vector<ST_ColumnPlacement>& columns,
                             const ST_RecordDecodeContext& context, ROWS& row)
{
    ST_RecordLayout layout;
    ERecordParse parse = ParseDataRecord(pPage, nRecordOffset, layout);
    if (parse != kRecordRow)
        return parse;

    row.Reserve((UINT)columns.size(), RecordValueBytes(pPage, layout));
    ST_NullBitmap nulls = ReadNullBitmap(pPage, layout);
    CCountedPlacement counted;
    for (size_t nIndex = 0; nIndex < columns.size(); nIndex++) {
        const ST_ColumnPlacement& column = columns[nIndex];
        if (!column.bFound) {
            row.AddNullCell(1);
            continue;
        }
        if (column.nPhysicalId == 0) {
            row.AddTextCell(kComputedCellText, kComputedCellTextLength, 1);
            continue;
        }

        // Every stored column takes its counted place, wanted or not, so that the columns after it are
        // counted right.
        short nCountedOffset = 0;
        BYTE nCountedBit = 0;
        counted.Take(column.nType, column.nLength, nCountedOffset, nCountedBit);
        if (column.nWanted == 0) {
            row.AddNullCell(1);
            continue;
        }
        // An offset of 0 means the catalog placed nothing: the counted place stands in. A catalog placement
        // keeps its own bit position, 0 included (the first bit of the ninth, seventeenth ... bit column).
        short nOffset = column.nOffset;
        BYTE nBitPosition = column.nBitPosition;
        if (nOffset == 0) {
            nOffset = nCountedOffset;
            nBitPosition = nCountedBit;
        }

        // The column's null flag and presence: physical column p is counted by the record's column count and
        // has null bit p - 1.
        UINT nColumn = column.nPhysicalId > 0 ? (UINT)column.nPhysicalId : (UINT)nIndex + 1;
        bool bNull = column.nWanted != kColumnWantedWithoutNullFlag && nulls.IsNull(nColumn);
        if (nColumn > layout.nColumnCount || bNull) {
            row.AddNullCell(0);
            continue;
        }

        if (nOffset > 0)
            DecodeFixedColumn(pPage, layout, column.nType, column.nLength, (UINT)nOffset, nBitPosition, row);
        else
            DecodeVariableColumn(pPage, layout, (UINT)(-(int)nOffset), column.nType, nIndex, context, row);
    }
    return kRecordRow;
}

ERecordParse DecodeRecordRow(const BYTE* pPage, UINT nRecordOffset, const ST_TableDefinition& table,
                             const ST_RecordDecodeContext& context, ROWS& row)
{
    std::vector<ST_ColumnPlacement> columns;
    ResolveColumnPlacements(table, context.nSqlVersion, columns);
    return DecodeRecordRow(pPage, nRecordOffset, columns, context, row);
}


namespace {

const int kLeastDateTimeDays = -53690;          // 1753-01-01, days from 1900-01-01
const int kMostDateTimeDays = 2958463;          // 9999-12-31
const UINT kDateTimeTicksPerDay = 25920000;     // three hundredths of a second
const UINT kMinutesPerDay = 1440;
const UINT kMostDateDays = 3652058;             // 9999-12-31, days from 0001-01-01
const int kMostOffsetMinutes = 840;             // a time zone offset of 14 hours either way
const UINT kMostInRowLength = 8000;             // the longest value a column of declared length may hold in a row

UINT ThreeByteValue(const BYTE* p)
{
    return (UINT)p[0] | ((UINT)p[1] << 8) | ((UINT)p[2] << 16);
}

// Whether a fixed-length value of nSize bytes is one its type can hold.
bool IsValidFixedValue(UINT nType, const BYTE* pValue, UINT nSize)
{
    switch (nType) {
    case kSqlTypeDateTime:
        return nSize == 8 && PageDword(pValue, 0) < kDateTimeTicksPerDay &&
               (int)PageDword(pValue, 4) >= kLeastDateTimeDays && (int)PageDword(pValue, 4) <= kMostDateTimeDays;
    case kSqlTypeSmallDateTime:
        return nSize == 4 && PageWord(pValue, 0) < kMinutesPerDay;
    case kSqlTypeDate:
        return nSize == 3 && ThreeByteValue(pValue) <= kMostDateDays;
    case kSqlTypeDateTime2:
        return nSize >= 6 && ThreeByteValue(pValue + nSize - 3) <= kMostDateDays;
    case kSqlTypeDateTimeOffset: {
        if (nSize < 8)
            return false;
        int nOffset = (short)PageWord(pValue, nSize - 2);
        return ThreeByteValue(pValue + nSize - 5) <= kMostDateDays && nOffset >= -kMostOffsetMinutes &&
               nOffset <= kMostOffsetMinutes;
    }
    case kSqlTypeDecimal:
    case kSqlTypeNumeric:
        return nSize >= 1 && pValue[0] <= 1;
    case kSqlTypeReal:
        // The server stores no NaN and no infinity.
        return nSize == 4 && (PageDword(pValue, 0) & 0x7F800000u) != 0x7F800000u;
    case kSqlTypeFloat:
        return nSize == 8 && (PageDword(pValue, 4) & 0x7FF00000u) != 0x7FF00000u;
    default:
        return true;
    }
}

// Whether a variable-length value of nLength bytes (bComplex: held outside the row, or a row-overflow or large-value
// pointer) is one a column of the type and declared length can hold.
bool IsValidVariableValue(UINT nType, UINT nDeclaredLength, UINT nLength, bool bComplex)
{
    bool bLargeType = nType == kSqlTypeText || nType == kSqlTypeNText || nType == kSqlTypeImage;
    if (bComplex)
        return nLength != 0;
    // Values of text, ntext and image columns lie outside the row: the row holds their pointer.
    if (bLargeType)
        return nLength == 0;
    if ((nType == kSqlTypeNVarChar || nType == kSqlTypeSysName) && nLength % 2 != 0)
        return false;
    return nDeclaredLength == 0 || nDeclaredLength > kMostInRowLength || nLength <= nDeclaredLength;
}

}  // namespace

bool RecordCountAgreesWithLayout(const BYTE* pPage, UINT nRecordOffset, const std::vector<ST_ColumnPlacement>& columns)
{
    ST_RecordLayout layout;
    if (ParseDataRecord(pPage, nRecordOffset, layout) != kRecordRow)
        return false;
    for (const ST_ColumnPlacement& column : columns) {
        // Only a place the catalog gives tells; a counted one follows the record's own count.
        if (!column.bFound || column.nPhysicalId <= 0 || column.nOffset == 0)
            continue;
        bool bCounted = (UINT)column.nPhysicalId <= layout.nColumnCount;
        if (column.nOffset < 0) {
            // Variable column k: a record holds its entry only when it counts the column.
            if ((UINT)(-(int)column.nOffset) <= layout.nVariableCount && !bCounted)
                return false;
            continue;
        }
        if (!IsFixedLengthType(column.nType))
            continue;
        UINT nSize = column.nType == kSqlTypeBit ? 1 : column.nLength;
        bool bInside = (UINT)column.nOffset + nSize <= layout.nFixedEnd;
        if (bInside != bCounted)
            return false;
    }
    return true;
}

bool RecordHoldsRowOf(const BYTE* pPage, UINT nRecordOffset, const std::vector<ST_ColumnPlacement>& columns)
{
    ST_RecordLayout layout;
    if (ParseDataRecord(pPage, nRecordOffset, layout) != kRecordRow)
        return false;
    ST_NullBitmap nulls = ReadNullBitmap(pPage, layout);
    CCountedPlacement counted;
    UINT nStored = 0, nFixedEnd = kRecordFixedDataOffset, nVariable = 0;
    for (const ST_ColumnPlacement& column : columns) {
        if (!column.bFound || column.nPhysicalId < 0)
            return false;
        if (column.nPhysicalId == 0)
            continue;
        nStored++;
        short nOffset = column.nOffset;
        BYTE nBitPosition = column.nBitPosition;
        short nCountedOffset = 0;
        BYTE nCountedBit = 0;
        counted.Take(column.nType, column.nLength, nCountedOffset, nCountedBit);
        if (nOffset == 0) {
            nOffset = nCountedOffset;
            nBitPosition = nCountedBit;
        }
        UINT nColumn = (UINT)column.nPhysicalId;
        bool bNull = nulls.IsNull(nColumn);
        if (nOffset > 0) {
            UINT nSize = column.nType == kSqlTypeBit ? 1 : column.nLength;
            if (nSize == 0 || (column.nType == kSqlTypeBit && nBitPosition >= kBitsPerByte))
                return false;
            nFixedEnd = std::max(nFixedEnd, (UINT)nOffset + nSize);
            if (nColumn > layout.nColumnCount || (UINT)nOffset + nSize > layout.nFixedEnd)
                return false;
            if (!bNull && !IsValidFixedValue(column.nType, pPage + layout.nRecordOffset + nOffset, nSize))
                return false;
            continue;
        }
        UINT k = (UINT)(-(int)nOffset);
        nVariable = std::max(nVariable, k);
        if (k > layout.nVariableCount)
            continue;
        UINT nPageOffset = 0, nLength = 0;
        bool bComplex = false;
        if (!GetVariableColumn(pPage, layout, k, nPageOffset, nLength, bComplex))
            return false;
        // A NULL takes no bytes.
        if (bNull ? nLength != 0 : !IsValidVariableValue(column.nType, column.nLength, nLength, bComplex))
            return false;
    }
    return nStored != 0 && layout.nColumnCount == nStored && layout.nFixedEnd == nFixedEnd &&
           layout.nVariableCount <= nVariable;
}
