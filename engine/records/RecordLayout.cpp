// Parsing of data records: header, null bitmap, variable-column array, forwarding stubs, sparse vectors.
#include "RecordLayout.h"
#include "PageLayout.h"
#include "SqlTypes.h"

namespace {

// End offset k (1-based) of the variable-column array; the caller has checked k <= the array's length.
inline WORD VariableEntry(const BYTE* pPage, const ST_RecordLayout& layout, UINT k)
{
    // The entry comes back raw, complex bit included, so a caller masks it with kVariableEndMask
    // before using it as an offset.
    return PageWord(pPage, layout.nVariableArrayOffset + (k - 1) * kVariableEntrySize);
}

// Where entry k (1-based) of the variable-column array lies, among the first nEntries entries.
bool VariableEntrySpan(const BYTE* pPage, const ST_RecordLayout& layout, UINT k, UINT nEntries, UINT& nPageOffset,
                       UINT& nLength, bool& bComplex)
{
    nPageOffset = 0;
    nLength = 0;
    bComplex = false;
    // ParseDataRecord checked that the whole array lies inside the page.
    if (k < 1 || k > nEntries)
        return false;

    WORD nEntry = VariableEntry(pPage, layout, k);
    // The entry before is masked too, since its own complex bit would otherwise push the start far
    // past the page. With data starting at 16 and entries 0x0014 and 0x801E, column 2 runs from 20
    // to 30: 10 bytes, complex.
    UINT nStart = (k == 1) ? layout.nVariableDataStart : (VariableEntry(pPage, layout, k - 1) & kVariableEndMask);
    UINT nEnd = nEntry & kVariableEndMask;
    // An end before the start would wrap the unsigned length below to a huge number, and a start
    // before the data would hand out array or header bytes. Only the two entries that bound column
    // k are tested, so damage elsewhere in the array does not cost this column.
    if (nStart < layout.nVariableDataStart || nEnd < nStart || layout.nRecordOffset + nEnd > kPageSize)
        return false;

    nPageOffset = layout.nRecordOffset + nStart;
    nLength = nEnd - nStart;
    bComplex = (nEntry & kVariableComplexFlag) != 0;
    return true;
}

}  // namespace

ERecordParse ParseDataRecord(const BYTE* pPage, UINT nRecordOffset, ST_RecordLayout& layout)
{
    layout = ST_RecordLayout();
    if (nRecordOffset < kMinRecordOffset || nRecordOffset > kMaxRecordOffset)
        return kRecordDamaged;
    layout.nRecordOffset = nRecordOffset;
    layout.nStatusA = PageByte(pPage, nRecordOffset + kRecordStatusAOffset);
    layout.nStatusB = PageByte(pPage, nRecordOffset + kRecordStatusBOffset);
    layout.nRecordType = (BYTE)((layout.nStatusA & kRecordTypeMask) >> kRecordTypeShift);

    // A stub's bytes after status A are a row id, not a record header: it must not be read as one.
    if (layout.nRecordType != kRecordTypePrimary && layout.nRecordType != kRecordTypeForwarded)
        return kRecordNoRow;
    // A status A of 0 would mean a primary record with neither null bitmap nor variable columns;
    // it is refused, as a run of zero bytes would read the same way.
    if (layout.nStatusA == 0 || layout.nStatusB != 0)
        return kRecordDamaged;

    // The 4-byte head (status A, B and F) of a record starting at 8189 would end one byte past the page.
    if (nRecordOffset + kRecordFixedDataOffset > kPageSize)
        return kRecordDamaged;
    layout.nFixedEnd = PageWord(pPage, nRecordOffset + kRecordFixedEndOffset);
    if (layout.nFixedEnd < kRecordFixedDataOffset)
        return kRecordDamaged;
    UINT nCountOffset = nRecordOffset + layout.nFixedEnd;
    if (nCountOffset + kRecordColumnCountSize > kPageSize)
        return kRecordDamaged;
    layout.nColumnCount = PageWord(pPage, nCountOffset);
    if (layout.nColumnCount < 1 || layout.nColumnCount > kMaxRecordColumns)
        return kRecordDamaged;

    UINT nNext = nCountOffset + kRecordColumnCountSize;
    layout.bHasNullBitmap = (layout.nStatusA & kRecordHasNullBitmap) != 0;
    if (layout.bHasNullBitmap) {
        // Rounded up to whole bytes: 8 columns take 1 byte, 9 take 2.
        layout.nNullBitmapSize = (layout.nColumnCount + 7) / 8;
        layout.nNullBitmapOffset = nNext;
        if (nNext + layout.nNullBitmapSize > kPageSize)
            return kRecordDamaged;
        nNext += layout.nNullBitmapSize;
    }

    if (layout.nStatusA & kRecordHasVariableColumns) {
        if (nNext + kRecordVariableCountSize > kPageSize)
            return kRecordDamaged;
        UINT nEntries = PageWord(pPage, nNext);
        nNext += kRecordVariableCountSize;
        if (nNext + nEntries * kVariableEntrySize > kPageSize)
            return kRecordDamaged;
        // Stored only after the bounds check above, because VariableEntrySpan reads entries on the
        // strength of this count without testing the array against the page again.
        layout.nVariableCount = nEntries;
        layout.nVariableArrayOffset = nNext;
        nNext += nEntries * kVariableEntrySize;
    }
    // Turned back into an offset from the record's start, the base the entries use. Without a
    // variable-column array it marks the end of the null bitmap or of the column count.
    layout.nVariableDataStart = nNext - nRecordOffset;

    // A forwarded record ends with the back pointer to its stub, stored as one more variable column.
    if (layout.nRecordType == kRecordTypeForwarded && layout.nVariableCount > 0) {
        UINT nPageOffset = 0, nLength = 0;
        bool bComplex = false;
        // The complex id is read only once the span is known to lie in the page and to be 10 bytes
        // long. When a test fails, the last entry stays an ordinary variable column and
        // bHasBackPointer stays false.
        if (VariableEntrySpan(pPage, layout, layout.nVariableCount, layout.nVariableCount, nPageOffset, nLength,
                              bComplex) &&
            nLength == kBackPointerSize && bComplex && PageWord(pPage, nPageOffset) == kComplexIdBackPointer) {
            layout.nVariableCount--;
            layout.bHasBackPointer = true;
        }
    }
    return kRecordRow;
}

bool MeasureRecord(const BYTE* pPage, UINT nRecordOffset, UINT nAreaEnd, UINT& nLength)
{
    nLength = 0;
    // These tests stand before the subtraction and the first read: nRoom cannot wrap, and status
    // byte A lies inside the page.
    if (nAreaEnd > kPageSize || nRecordOffset < kMinRecordOffset || nRecordOffset >= nAreaEnd)
        return false;
    const UINT nRoom = nAreaEnd - nRecordOffset;
    const BYTE nStatusA = PageByte(pPage, nRecordOffset + kRecordStatusAOffset);
    if (RecordTypeOf(pPage, nRecordOffset) == kRecordTypeForwardingStub) {
        nLength = kForwardingStubSize;
        return nLength <= nRoom;
    }
    if (kRecordFixedDataOffset > nRoom)
        return false;
    // From here on nEnd is the record's length so far. With F = 20, 5 columns, a null bitmap and 2
    // variable entries it goes 20, 22, 23, then 23 + 2 + 4 = 29; a last entry of 45 makes it 45,
    // and a versioning tag 59.
    UINT nEnd = PageWord(pPage, nRecordOffset + kRecordFixedEndOffset);
    if (nEnd < kRecordFixedDataOffset || nEnd + kRecordColumnCountSize > nRoom)
        return false;
    // The column count has no upper limit here, unlike in ParseDataRecord; a bitmap too long for
    // the area is caught by the next comparison with nRoom.
    UINT nColumns = PageWord(pPage, nRecordOffset + nEnd);
    nEnd += kRecordColumnCountSize;
    if (nStatusA & kRecordHasNullBitmap)
        nEnd += (nColumns + 7) / 8;
    if (nStatusA & kRecordHasVariableColumns) {
        if (nEnd + kRecordVariableCountSize > nRoom)
            return false;
        UINT nEntries = PageWord(pPage, nRecordOffset + nEnd);
        nEnd += kRecordVariableCountSize + nEntries * kVariableEntrySize;
        if (nEnd > nRoom)
            return false;
        // The record ends where its last variable column does; the bounds of the others are the decoder's to check.
        if (nEntries != 0) {
            // nEnd stands just behind the array at this point, so the last entry lies one entry
            // size back. A record that ends before its own array contradicts its header.
            UINT nLastEnd = PageWord(pPage, nRecordOffset + nEnd - kVariableEntrySize) & kVariableEndMask;
            if (nLastEnd < nEnd)
                return false;
            nEnd = nLastEnd;
        }
    }
    // The tag lies behind the last variable column's data, so it is added only after nEnd has
    // moved there.
    if (nStatusA & kRecordHasVersionTag)
        nEnd += kVersionTagSize;
    if (nEnd > nRoom)
        return false;
    nLength = nEnd;
    return true;
}

ST_NullBitmap ReadNullBitmap(const BYTE* pPage, const ST_RecordLayout& layout)
{
    ST_NullBitmap bitmap = ST_NullBitmap();
    // Without a bitmap pBits stays null and IsNull answers false for every column. Otherwise the
    // result borrows the page's bytes and is valid only as long as the page buffer is.
    if (!layout.bHasNullBitmap)
        return bitmap;
    bitmap.pBits = pPage + layout.nNullBitmapOffset;
    bitmap.nColumns = layout.nColumnCount;
    bitmap.nBytes = layout.nNullBitmapSize;
    return bitmap;
}

bool GetVariableColumn(const BYTE* pPage, const ST_RecordLayout& layout, UINT k, UINT& nPageOffset, UINT& nLength,
                       bool& bComplex)
{
    // A forwarded record's back pointer keeps its entry after the values' entries, but is no column.
    return VariableEntrySpan(pPage, layout, k, layout.nVariableCount, nPageOffset, nLength, bComplex);
}

bool ReadBackPointer(const BYTE* pPage, const ST_RecordLayout& layout, UINT& nPage, WORD& nFile, WORD& nSlot)
{
    nPage = 0;
    nFile = 0;
    nSlot = 0;
    UINT nPageOffset = 0, nLength = 0;
    bool bComplex = false;
    // The back pointer keeps the entry after the values' entries (ParseDataRecord set it aside).
    if (!layout.bHasBackPointer || !VariableEntrySpan(pPage, layout, layout.nVariableCount + 1,
                                                      layout.nVariableCount + 1, nPageOffset, nLength, bComplex))
        return false;
    // Steps over the 2-byte complex id. ParseDataRecord sets bHasBackPointer only for a 10-byte
    // value, so the 8 bytes of the row id lie inside the page.
    UINT nRowId = nPageOffset + 2;
    nPage = PageDword(pPage, nRowId + kRowIdPageOffset);
    nFile = PageWord(pPage, nRowId + kRowIdFileOffset);
    nSlot = PageWord(pPage, nRowId + kRowIdSlotOffset);
    return true;
}

bool ReadForwardingStub(const BYTE* pPage, UINT nRecordOffset, UINT& nPage, WORD& nFile, WORD& nSlot)
{
    nPage = 0;
    nFile = 0;
    nSlot = 0;
    if (nRecordOffset < kMinRecordOffset || nRecordOffset > kPageSize - kForwardingStubSize)
        return false;
    BYTE nType = (BYTE)((PageByte(pPage, nRecordOffset) & kRecordTypeMask) >> kRecordTypeShift);
    if (nType != kRecordTypeForwardingStub)
        return false;
    UINT nRowId = nRecordOffset + kForwardingStubRowIdOffset;
    nPage = PageDword(pPage, nRowId + kRowIdPageOffset);
    nFile = PageWord(pPage, nRowId + kRowIdFileOffset);
    nSlot = PageWord(pPage, nRowId + kRowIdSlotOffset);
    return true;
}

bool FindSparseColumn(const BYTE* pVector, UINT nLength, WORD nColumnId, UINT& nStart, UINT& nValueLength)
{
    nStart = 0;
    nValueLength = 0;
    if (pVector == nullptr || nLength < kSparseHeaderSize || PageWord(pVector, 0) != kComplexIdSparseVector)
        return false;
    UINT nCount = PageWord(pVector, kSparseCountOffset);
    UINT nIdsOffset = kSparseHeaderSize;
    UINT nEndsOffset = nIdsOffset + nCount * kSparseColumnIdSize;
    // With 3 columns the ids start at 4, the end offsets at 10 and the values at 16.
    UINT nDataStart = nEndsOffset + nCount * kSparseEndOffsetSize;
    if (nDataStart > nLength)
        return false;

    UINT nPreviousEnd = nDataStart;
    // The search takes the columns as stored and does not rely on ascending ids. Ends are checked
    // on the way, so damage behind the wanted column does not fail the lookup. After a data start
    // of 16, ends of 20, 24 and 24 make the second value 4 bytes at 20 and the third an empty one.
    for (UINT i = 0; i < nCount; i++) {
        UINT nEnd = PageWord(pVector, nEndsOffset + i * kSparseEndOffsetSize);
        if (nEnd < nPreviousEnd || nEnd > nLength)
            return false;
        if (PageWord(pVector, nIdsOffset + i * kSparseColumnIdSize) == nColumnId) {
            nStart = nPreviousEnd;
            nValueLength = nEnd - nPreviousEnd;
            return true;
        }
        nPreviousEnd = nEnd;
    }
    return false;
}

bool IsFixedLengthType(UINT nType)
{
    switch (nType) {
    case kSqlTypeUniqueIdentifier:
    case kSqlTypeDate:
    case kSqlTypeTime:
    case kSqlTypeDateTime2:
    case kSqlTypeDateTimeOffset:
    case kSqlTypeTinyInt:
    case kSqlTypeSmallInt:
    case kSqlTypeInt:
    case kSqlTypeSmallDateTime:
    case kSqlTypeReal:
    case kSqlTypeMoney:
    case kSqlTypeDateTime:
    case kSqlTypeFloat:
    case kSqlTypeBit:
    case kSqlTypeDecimal:
    case kSqlTypeNumeric:
    case kSqlTypeSmallMoney:
    case kSqlTypeBigInt:
    case kSqlTypeBinary:
    case kSqlTypeChar:
    case kSqlTypeTimestamp:
    case kSqlTypeNChar:
        return true;
    default:
        return false;
    }
}
