// Parsing of a ColumnInfo file's bytes (the layout is in ColumnInfoFile.h).
#include "ColumnInfoLayout.h"

namespace {

// The catalog fields behind types, lengths and column ids are 16 bits wide.
const UINT kLargestSixteenBitValue = 0xFFFF;

// Starts at the highest byte and shifts it up: 34 12 gives 0x12 first, then 0x1234. It undoes
// PutLittleEndian of the writer.
unsigned long long GetLittleEndian(const BYTE* p, size_t nSize)
{
    unsigned long long value = 0;
    for (size_t i = nSize; i-- > 0;)
        value = (value << 8) | p[i];
    return value;
}

// Reads sections one after the other; every read is checked against what is left.
class CSectionCursor
{
public:
    CSectionCursor(const BYTE* pBytes, size_t nLength) : m_pBytes(pBytes), m_nLength(nLength), m_nAt(0) {}

    // A list section: the byte count, then that many bytes; a remainder of the division is ignored.
    template <class TYPE>
    bool List(std::vector<TYPE>& values)
    {
        const BYTE* pSection = nullptr;
        size_t nBytes = 0;
        if (!Section(pSection, nBytes))
            return false;
        values.clear();
        values.reserve(nBytes / sizeof(TYPE));
        // With 4-byte elements a section of 10 bytes yields two values; the cursor has already
        // moved past all 10, so the next section is still found.
        for (size_t at = 0; at + sizeof(TYPE) <= nBytes; at += sizeof(TYPE))
            values.push_back(static_cast<TYPE>(GetLittleEndian(pSection + at, sizeof(TYPE))));
        return true;
    }

    bool Names(std::vector<std::u16string>& names)
    {
        const BYTE* pSection = nullptr;
        size_t nBytes = 0;
        if (!Section(pSection, nBytes))
            return false;
        names.clear();
        for (size_t at = 0; at + kColumnNameSlotBytes <= nBytes; at += kColumnNameSlotBytes) {
            std::u16string name;
            for (int c = 0; c < kColumnNameMaxChars; c++) {
                char16_t unit = static_cast<char16_t>(GetLittleEndian(pSection + at + 2 * c, 2));
                // A zero unit ends the name early; a name that fills all kColumnNameMaxChars units
                // has no terminator and ends with the loop.
                if (unit == 0)
                    break;
                name += unit;
            }
            names.push_back(name);
        }
        return true;
    }

    bool Qword(ULONGLONG& value)
    {
        if (m_nLength - m_nAt < 8)
            return false;
        value = GetLittleEndian(m_pBytes + m_nAt, 8);
        m_nAt += 8;
        return true;
    }

private:
    // Hands out a pointer into the caller's buffer without copying, so the buffer must outlive the
    // cursor. A false return may leave the cursor behind the count, so reading cannot go on after
    // it.
    bool Section(const BYTE*& pSection, size_t& nBytes)
    {
        if (m_nLength - m_nAt < kColumnInfoCountSize)
            return false;
        unsigned long long nCount = GetLittleEndian(m_pBytes + m_nAt, kColumnInfoCountSize);
        m_nAt += kColumnInfoCountSize;
        // Comparing with what is left, rather than adding the count to m_nAt, cannot overflow.
        // With 6 bytes left a count of 6 is accepted and 7 is refused.
        if (nCount > m_nLength - m_nAt)
            return false;
        pSection = m_pBytes + m_nAt;
        nBytes = static_cast<size_t>(nCount);
        m_nAt += nBytes;
        return true;
    }

    const BYTE* m_pBytes;
    size_t m_nLength;
    // Never exceeds m_nLength, which keeps the unsigned subtractions above from wrapping around.
    size_t m_nAt;
};

bool AllAtMost(const std::vector<UINT>& values, UINT nLargest)
{
    for (UINT value : values) {
        if (value > nLargest)
            return false;
    }
    return true;
}

}  // namespace

// Checks in three stages: the sections must be complete, the list lengths must agree, and the
// values must be in range. The image is filled before the later checks, so its content counts only
// when the result is kColumnInfoOk.
EColumnInfoParse ParseColumnInfo(const BYTE* pBytes, size_t nLength, ST_ColumnInfoImage& image)
{
    image = ST_ColumnInfoImage();
    // A null pointer is accepted with length 0, as an empty vector may supply it; the first
    // section then finds no count and the result is kColumnInfoCut as well.
    if (pBytes == nullptr && nLength != 0)
        return kColumnInfoCut;
    CSectionCursor cursor(pBytes, nLength);
    // The order is the writer's, and the chain stops at the first section that does not fit. Two
    // sections swapped here could still parse, but would put values into the wrong lists.
    bool bRead = cursor.List(image.types) && cursor.List(image.lengths) && cursor.List(image.columnIds) &&
                 cursor.List(image.physicalIds) && cursor.List(image.precisions) && cursor.List(image.scales) &&
                 cursor.List(image.wanted) && cursor.Names(image.names) && cursor.List(image.placementOffsets) &&
                 cursor.List(image.placementBitPositions) && cursor.List(image.placementIds) &&
                 cursor.List(image.identitySeeds) && cursor.List(image.identityIncrements) &&
                 cursor.List(image.collationIds) && cursor.Qword(image.nAllocUnitId);
    if (!bRead)
        return kColumnInfoCut;

    // The types set the number of columns: 3 types with 2 names are refused. Placement and
    // identity lists need only match among themselves, collation ids may be missing altogether,
    // and the number of physical ids is left unchecked because it may exceed the number of
    // columns.
    const size_t nColumns = image.types.size();
    if (image.lengths.size() != nColumns || image.columnIds.size() != nColumns ||
        image.precisions.size() != nColumns || image.scales.size() != nColumns || image.wanted.size() != nColumns ||
        image.names.size() != nColumns || image.placementBitPositions.size() != image.placementOffsets.size() ||
        image.placementIds.size() != image.placementOffsets.size() ||
        image.identityIncrements.size() != image.identitySeeds.size() ||
        (!image.collationIds.empty() && image.collationIds.size() != nColumns))
        return kColumnInfoListsDisagree;

    // These values are read into UINTs, so the file can hold more than the catalog field can:
    // 65535 passes and 65536 is refused.
    if (!AllAtMost(image.types, kLargestSixteenBitValue) || !AllAtMost(image.lengths, kLargestSixteenBitValue) ||
        !AllAtMost(image.columnIds, kLargestSixteenBitValue))
        return kColumnInfoBadValue;
    for (int nWanted : image.wanted) {
        if (nWanted != kColumnNotWanted && nWanted != kColumnWanted && nWanted != kColumnWantedWithoutNullFlag)
            return kColumnInfoBadValue;
    }
    return kColumnInfoOk;
}
