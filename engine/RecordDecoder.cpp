// Record decoding: one record of a data page into one cell per column of a table definition.
#include "RecordDecoder.h"

#include "PageLayout.h"

#include <unordered_map>
#include <unordered_set>

const TCHAR kComputedCellText[] = _T("Formula based data");

namespace {

const UINT kBitsPerByte = 8;

// The value types whose off-row values are collected even while previewing: their text is shown.
bool IsTextType(UINT nType)
{
    return nType == kSqlTypeText || nType == kSqlTypeNText || nType == kSqlTypeVarChar || nType == kSqlTypeNVarChar;
}

ITEM* NewTextCell(LPCTSTR pszText, BYTE bEngineFlag)
{
    ITEM* pItem = new ITEM;
    SetItemText(pItem, pszText);
    pItem->bEngineFlag = bEngineFlag;
    return pItem;
}

// A NULL: of the record (engine flag 0), or put in place by the engine (engine flag 1).
ITEM* NewNullCell(BYTE bEngineFlag = 0)
{
    ITEM* pItem = new ITEM;
    SetItemNull(pItem, bEngineFlag);
    return pItem;
}

ITEM* NewBytesCell(const BYTE* pBytes, UINT nLength, UINT nInFile)
{
    ITEM* pItem = new ITEM;
    if (nLength == 0) {
        SetItemEmptyValue(pItem);
    } else {
        pItem->pData = new BYTE[nLength + 2];
        memcpy(pItem->pData, pBytes, nLength);
        pItem->pData[nLength] = 0;
        pItem->pData[nLength + 1] = 0;
        pItem->nLength = nLength;
    }
    pItem->nInFile = nInFile;
    return pItem;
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
ITEM* DecodeFixedColumn(const BYTE* pPage, const ST_RecordLayout& layout, UINT nType, UINT nLength, UINT nOffset,
                        BYTE nBitPosition)
{
    // Written so that no sum can wrap: the length comes from the catalog and may be anything. ParseDataRecord has
    // checked that the whole fixed part lies inside the page.
    UINT nSize = (nType == kSqlTypeBit) ? 1 : nLength;
    if (nSize == 0 || nOffset < kRecordFixedDataOffset || nOffset > layout.nFixedEnd ||
        nSize > layout.nFixedEnd - nOffset)
        return NewNullCell();
    const BYTE* pValue = pPage + layout.nRecordOffset + nOffset;
    if (nType == kSqlTypeBit && nLength == 1) {
        if (nBitPosition >= kBitsPerByte)
            return NewNullCell();
        BYTE nBit = (BYTE)(*pValue & (1 << nBitPosition));
        return NewBytesCell(&nBit, 1, 0);
    }
    return NewBytesCell(pValue, nSize, 0);
}

// The damage a large value's walk met, or kDamageReasonCount when it was read whole.
EDamageReason DamageOfLargeValue(ELargeValueResult eResult)
{
    switch (eResult) {
    case kLargeValueComplete:
        return kDamageReasonCount;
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

void ReportLostValue(const ST_RecordDecodeContext& context, size_t nColumn, EDamageReason eReason)
{
    if (context.pDamage != nullptr)
        context.pDamage->OnValueDamaged(nColumn, eReason);
}

}  // namespace

ITEM* DecodeVariableColumn(const BYTE* pPage, const ST_RecordLayout& layout, UINT k, UINT nType, size_t nColumn,
                           const ST_RecordDecodeContext& context)
{
    // The server leaves trailing variable columns that are NULL or empty out of the array; the null bitmap
    // (already consulted: this column's flag is clear) tells an empty value from NULL.
    if (k > layout.nVariableCount) {
        if (!layout.bHasNullBitmap)
            return NewNullCell();
        ITEM* pItem = new ITEM;
        SetItemEmptyValue(pItem);
        return pItem;
    }
    UINT nPageOffset = 0, nLength = 0;
    bool bComplex = false;
    if (!GetVariableColumn(pPage, layout, k, nPageOffset, nLength, bComplex)) {
        ReportLostValue(context, nColumn, kDamageValueBounds);
        return NewNullCell(1);
    }
    const BYTE* pValue = pPage + nPageOffset;
    if (!bComplex || nLength == 0)
        return NewBytesCell(pValue, nLength, 0);

    // A column set's sparse vector is complex too, but holds its values in the record.
    bool bSparseVector = nLength >= 2 && PageWord(pValue, 0) == kComplexIdSparseVector &&
                         nType != kSqlTypeImage && nType != kSqlTypeText && nType != kSqlTypeNText;
    bool bSpill = context.pSpiller != nullptr && !bSparseVector &&
                  (context.bSpillEveryComplexValue || IsTextType(nType));
    if (!bSpill)
        return NewBytesCell(pValue, nLength, 1);

    // A value whose chain is broken is lost: NULL, never an empty value in its place. A value with unreadable
    // pieces keeps the pieces that were read. Both are reported.
    ELargeValueResult eResult = kLargeValueNotFound;
    CString strPath = context.pSpiller->SpillComplexValue(pValue, nLength, nType, eResult);
    EDamageReason eDamage = DamageOfLargeValue(eResult);
    if (strPath.IsEmpty() && eDamage == kDamageReasonCount)
        eDamage = kDamageValueNotKept;
    if (eDamage != kDamageReasonCount)
        ReportLostValue(context, nColumn, eDamage);
    if (strPath.IsEmpty())
        return NewNullCell(1);
    ITEM* pItem = new ITEM;
    SetItemText(pItem, strPath);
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

}  // namespace

void ResolveColumnPlacements(const ST_TableDefinition& table, int nSqlVersion,
                             std::vector<ST_ColumnPlacement>& placements)
{
    const ST_ColumnBlock& columns = table.m_Columns;
    std::vector<UINT> types = ListToVector(columns.m_Types);
    std::vector<UINT> lengths = ListToVector(columns.m_Lengths);
    std::vector<UINT> columnIds = ListToVector(columns.m_ColumnIds);
    std::vector<short> physicalIds = ListToVector(columns.m_PhysicalIds);
    std::vector<int> wanted = ListToVector(columns.m_Wanted);

    // Placement entries by physical id; the first entry of an id is the one the lookups find. Lists that run
    // short read as zero, as in the definition's own lookups.
    std::unordered_map<UINT, std::pair<short, BYTE>> placementOf;
    std::vector<UINT> placementIds = ListToVector(table.m_PlacementIds);
    std::vector<short> offsets = ListToVector(table.m_PlacementOffsets);
    std::vector<BYTE> bitPositions = ListToVector(table.m_PlacementBitPositions);
    for (size_t i = 0; i < placementIds.size(); i++) {
        short nOffset = i < offsets.size() ? offsets[i] : 0;
        BYTE nBit = i < bitPositions.size() ? bitPositions[i] : 0;
        placementOf.emplace(placementIds[i], std::make_pair(nOffset, nBit));
    }

    // SQL Server 2000: the physical id paired with the first matching column id. Later versions: entry
    // "column id" of the physical-id list, for a column id the definition holds.
    std::unordered_map<UINT, short> physicalOfColumn;
    std::unordered_set<UINT> columnIdSet(columnIds.begin(), columnIds.end());
    for (size_t i = 0; i < columnIds.size() && i < physicalIds.size(); i++)
        physicalOfColumn.emplace(columnIds[i], physicalIds[i]);

    placements.clear();
    placements.reserve(types.size());
    for (size_t i = 0; i < types.size(); i++) {
        ST_ColumnPlacement column = ST_ColumnPlacement();
        column.nType = types[i];
        column.nLength = i < lengths.size() ? lengths[i] : 0;
        column.nWanted = i < wanted.size() ? wanted[i] : 0;
        UINT nColumnId = i < columnIds.size() ? columnIds[i] : 0;

        short nPhysicalId = 0;
        if (nSqlVersion == 0) {
            auto it = physicalOfColumn.find(nColumnId);
            if (it != physicalOfColumn.end())
                nPhysicalId = it->second;
        } else if (columnIdSet.count(nColumnId) != 0 && nColumnId >= 1 && nColumnId <= physicalIds.size()) {
            nPhysicalId = physicalIds[nColumnId - 1];
        }
        column.nPhysicalId = nPhysicalId;
        if (nPhysicalId == 0) {
            column.bFound = true;
        } else if (nPhysicalId != -1) {
            auto it = placementOf.find((UINT)(WORD)nPhysicalId);
            if (it != placementOf.end()) {
                column.bFound = true;
                column.nOffset = it->second.first;
                column.nBitPosition = it->second.second;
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

    ST_NullBitmap nulls = ReadNullBitmap(pPage, layout);
    CCountedPlacement counted;
    for (size_t nIndex = 0; nIndex < columns.size(); nIndex++) {
        const ST_ColumnPlacement& column = columns[nIndex];
        if (!column.bFound) {
            row.AddTail(NewNullCell(1));
            continue;
        }
        if (column.nPhysicalId == 0) {
            row.AddTail(NewTextCell(kComputedCellText, 1));
            continue;
        }

        // Every stored column takes its counted place, wanted or not, so that the columns after it are
        // counted right.
        short nCountedOffset = 0;
        BYTE nCountedBit = 0;
        counted.Take(column.nType, column.nLength, nCountedOffset, nCountedBit);
        if (column.nWanted == 0) {
            row.AddTail(NewNullCell(1));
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
        if (nColumn > layout.nColumnCount) {
            row.AddTail(NewNullCell());
            continue;
        }
        if (nulls.IsNull(nColumn)) {
            row.AddTail(NewNullCell());
            continue;
        }

        if (nOffset > 0)
            row.AddTail(DecodeFixedColumn(pPage, layout, column.nType, column.nLength, (UINT)nOffset, nBitPosition));
        else
            row.AddTail(DecodeVariableColumn(pPage, layout, (UINT)(-(int)nOffset), column.nType, nIndex, context));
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

