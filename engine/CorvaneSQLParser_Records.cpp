// Record decoding: one record of a data page into one cell per column of a table definition.
#include "CorvaneSQLParser.h"
#include "RecordDecoder.h"

const TCHAR kNullCellText[] = _T("<NULL>");
const TCHAR kComputedCellText[] = _T("Formula based data");

namespace {

const UINT kTypeBit = 104;
const UINT kTypeText = 35;
const UINT kTypeNText = 99;
const UINT kTypeVarChar = 167;
const UINT kTypeNVarChar = 231;
const UINT kBitsPerByte = 8;

// The value types whose off-row values are collected even while previewing: their text is shown.
bool IsTextType(UINT nType)
{
    return nType == kTypeText || nType == kTypeNText || nType == kTypeVarChar || nType == kTypeNVarChar;
}

ITEM* NewTextCell(LPCTSTR pszText, BYTE bEngineFlag)
{
    ITEM* pItem = new ITEM;
    SetItemText(pItem, pszText);
    pItem->bEngineFlag = bEngineFlag;
    return pItem;
}

ITEM* NewNullCell()
{
    return NewTextCell(kNullCellText, 0);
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
        if (nType == kTypeBit) {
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
    UINT nSize = (nType == kTypeBit) ? 1 : nLength;
    if (nSize == 0 || nOffset < kRecordFixedDataOffset || nOffset + nSize > layout.nFixedEnd ||
        layout.nRecordOffset + nOffset + nSize > kPageSize)
        return NewNullCell();
    const BYTE* pValue = pPage + layout.nRecordOffset + nOffset;
    if (nType == kTypeBit && nLength == 1) {
        if (nBitPosition >= kBitsPerByte)
            return NewNullCell();
        BYTE nBit = (BYTE)(*pValue & (1 << nBitPosition));
        return NewBytesCell(&nBit, 1, 0);
    }
    return NewBytesCell(pValue, nSize, 0);
}

// Variable column k of the record. A complex value is a pointer to data outside the record; it is collected
// into a spill file when the context asks for it, otherwise the cell keeps the pointer bytes.
ITEM* DecodeVariableColumn(const BYTE* pPage, const ST_RecordLayout& layout, UINT k, UINT nType,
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
    if (!GetVariableColumn(pPage, layout, k, nPageOffset, nLength, bComplex))
        return NewNullCell();
    const BYTE* pValue = pPage + nPageOffset;
    if (!bComplex || nLength == 0)
        return NewBytesCell(pValue, nLength, 0);

    // A column set's sparse vector is complex too, but holds its values in the record.
    bool bSparseVector = nLength >= 2 && (WORD)(pValue[0] | (pValue[1] << 8)) == kComplexIdSparseVector &&
                         nType != 34 && nType != kTypeText && nType != kTypeNText;
    bool bSpill = context.pSpiller != nullptr && !bSparseVector &&
                  (context.bSpillEveryComplexValue || IsTextType(nType));
    if (!bSpill)
        return NewBytesCell(pValue, nLength, 1);

    ITEM* pItem = new ITEM;
    // Without a spill file the cell stays without data: a large value that could not be kept, not an empty one.
    CString strPath = context.pSpiller->SpillComplexValue(pValue, nLength, nType);
    if (!strPath.IsEmpty())
        SetItemText(pItem, strPath);
    pItem->nInFile = 1;
    return pItem;
}

// The columns of a definition, walked in lock step.
class CColumnWalk
{
public:
    explicit CColumnWalk(const ST_ColumnBlock& columns)
        : m_Columns(columns),
          m_posType(columns.m_Types.GetHeadPosition()),
          m_posLength(columns.m_Lengths.GetHeadPosition()),
          m_posColumnId(columns.m_ColumnIds.GetHeadPosition()),
          m_posWanted(columns.m_Wanted.GetHeadPosition())
    {
    }

    bool Next(UINT& nType, UINT& nLength, UINT& nColumnId, int& nWanted)
    {
        if (m_posType == nullptr)
            return false;
        nType = m_Columns.m_Types.GetNext(m_posType);
        nLength = m_posLength != nullptr ? m_Columns.m_Lengths.GetNext(m_posLength) : 0;
        nColumnId = m_posColumnId != nullptr ? m_Columns.m_ColumnIds.GetNext(m_posColumnId) : 0;
        nWanted = m_posWanted != nullptr ? m_Columns.m_Wanted.GetNext(m_posWanted) : 0;
        return true;
    }

private:
    const ST_ColumnBlock& m_Columns;
    POSITION m_posType;
    POSITION m_posLength;
    POSITION m_posColumnId;
    POSITION m_posWanted;
};

}  // namespace

void SetItemText(ITEM* pItem, const CString& strText)
{
    if (pItem == nullptr)
        return;
    int nChars = strText.GetLength();
    BYTE* pData = new BYTE[(size_t)nChars * 2 + 2];
    LPCTSTR pszText = strText;
    for (int i = 0; i < nChars; i++) {
        WORD ch = (WORD)pszText[i];
        pData[2 * i] = (BYTE)(ch & 0xFF);
        pData[2 * i + 1] = (BYTE)(ch >> 8);
    }
    pData[2 * nChars] = 0;
    pData[2 * nChars + 1] = 0;
    delete[] pItem->pData;
    pItem->pData = pData;
    pItem->nLength = (UINT)nChars * 2;
}

void SetItemEmptyValue(ITEM* pItem)
{
    if (pItem == nullptr)
        return;
    delete[] pItem->pData;
    pItem->pData = new BYTE[2];
    pItem->pData[0] = 0;
    pItem->pData[1] = 0;
    pItem->nLength = 0;
    pItem->nInFile = 0;
    pItem->bEngineFlag = 0;
}

ERecordParse DecodeRecordRow(const BYTE* pPage, UINT nRecordOffset, const ST_TableDefinition& table,
                             const ST_RecordDecodeContext& context, ROWS& row)
{
    ST_RecordLayout layout;
    ERecordParse parse = ParseDataRecord(pPage, nRecordOffset, layout);
    if (parse != kRecordRow)
        return parse;

    CCountedPlacement counted;
    CColumnWalk walk(table.m_Columns);
    UINT nType = 0, nLength = 0, nColumnId = 0;
    int nWanted = 0;
    UINT nIndex = 0;
    for (; walk.Next(nType, nLength, nColumnId, nWanted); nIndex++) {
        short nPhysicalId = 0, nOffset = 0;
        BYTE nBitPosition = 0;
        bool bFound = context.nSqlVersion == 0
                          ? table.FindPlacement2000(nColumnId, nPhysicalId, nOffset, nBitPosition)
                          : table.FindPlacement2005(nColumnId, nPhysicalId, nOffset, nBitPosition);
        if (!bFound) {
            row.AddTail(NewTextCell(kNullCellText, 1));
            continue;
        }
        if (nPhysicalId == 0) {
            row.AddTail(NewTextCell(kComputedCellText, 1));
            continue;
        }

        // Every stored column takes its counted place, wanted or not, so that the columns after it are
        // counted right.
        short nCountedOffset = 0;
        BYTE nCountedBit = 0;
        counted.Take(nType, nLength, nCountedOffset, nCountedBit);
        if (nWanted == 0) {
            row.AddTail(NewTextCell(kNullCellText, 1));
            continue;
        }
        // An offset of 0 means the catalog placed nothing: the counted place stands in. A catalog placement
        // keeps its own bit position, 0 included (the first bit of the ninth, seventeenth ... bit column).
        if (nOffset == 0) {
            nOffset = nCountedOffset;
            nBitPosition = nCountedBit;
        }

        // The column's null flag and presence: physical column p is counted by the record's column count and
        // has null bit p - 1.
        UINT nColumn = nPhysicalId > 0 ? (UINT)nPhysicalId : nIndex + 1;
        if (nColumn > layout.nColumnCount) {
            row.AddTail(NewNullCell());
            continue;
        }
        bool bNull = false;
        if (GetRecordNullFlag(pPage, layout, nColumn, bNull) && bNull) {
            row.AddTail(NewNullCell());
            continue;
        }

        if (nOffset > 0)
            row.AddTail(DecodeFixedColumn(pPage, layout, nType, nLength, (UINT)nOffset, nBitPosition));
        else
            row.AddTail(DecodeVariableColumn(pPage, layout, (UINT)(-(int)nOffset), nType, context));
    }
    return kRecordRow;
}

namespace {

// Hands complex values to the engine's large-value readers: varbinary to the row-overflow reader, every other
// type to the chain reader (both read either pointer form).
class CEngineSpiller : public IComplexValueSpiller
{
public:
    explicit CEngineSpiller(CCorvaneSQLParser& engine) : m_Engine(engine) {}

    CString SpillComplexValue(const BYTE* pValue, UINT nLength, UINT nType) override
    {
        if (nType == kSqlTypeVarBinary)
            return m_Engine.SpoolRowOverflowValue(pValue, nLength);
        return m_Engine.SpoolLobChain(pValue, nLength);
    }

private:
    CCorvaneSQLParser& m_Engine;
};

}  // namespace

void CCorvaneSQLParser::DecodeRecord(UINT nRecordOffset, const BYTE* pPage, ST_TableDefinition* pTable, ROWS& row)
{
    if (pPage == nullptr || pTable == nullptr)
        return;
    CEngineSpiller spiller(*this);
    ST_RecordDecodeContext context;
    context.nSqlVersion = m_nSqlVersion;
    context.bSpillEveryComplexValue = m_bExportMode;
    context.pSpiller = &spiller;
    DecodeRecordRow(pPage, nRecordOffset, *pTable, context, row);
}
