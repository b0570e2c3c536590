/*
 * Saves a table definition to a binary file and loads it back. The file is a run of untagged
 * sections, a 4-byte count followed by that many bytes, and ends with an 8-byte number.
 * SaveColumnInfo and LoadColumnInfo must go through the sections in the same order, since nothing
 * in the file says which list a section belongs to. The typed list functions pass through
 * WriteList or ReadList, which convert between elements and little-endian bytes. Write errors
 * travel as CFile exceptions, while a file that ends early makes the readers return false.
 */
#include "ColumnInfoFile.h"

#include <cstring>
#include <new>
#include <vector>

namespace {

void PutLittleEndian(BYTE* p, unsigned long long value, size_t size)
{
    for (size_t i = 0; i < size; ++i)
        p[i] = static_cast<BYTE>(value >> (8 * i));
}

// Goes from the last byte to the first, so bytes 34 12 give 0x12 and then 0x1234. Testing i before
// the decrement lets the unsigned index stop at 0 without wrapping.
unsigned long long GetLittleEndian(const BYTE* p, size_t size)
{
    unsigned long long value = 0;
    for (size_t i = size; i-- > 0;)
        value = (value << 8) | p[i];
    return value;
}

// The count is in bytes, not elements: three 4-byte elements give 0C 00 00 00 and then 12 bytes.
// An empty list still writes its four zero bytes, which keeps the following sections in place.
void WriteSection(CFile& file, const std::vector<BYTE>& bytes)
{
    BYTE count[4];
    PutLittleEndian(count, bytes.size(), 4);
    file.Write(count, 4);
    if (!bytes.empty())
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

// sizeof(TYPE) is the element's width in the file, so changing a list's element type changes the
// format. Negative values survive: a signed 4-byte -2 is stored as FE FF FF FF and cast back by
// ReadList. The result is true whenever the call returns, because CFile::Write throws on failure.
template <class TYPE>
bool WriteList(CFile& file, const CList<TYPE, TYPE>& list)
{
    std::vector<BYTE> bytes(static_cast<size_t>(list.GetCount()) * sizeof(TYPE));
    size_t at = 0;
    POSITION pos = list.GetHeadPosition();
    while (pos != nullptr) {
        PutLittleEndian(&bytes[at], static_cast<unsigned long long>(list.GetNext(pos)), sizeof(TYPE));
        at += sizeof(TYPE);
    }
    WriteSection(file, bytes);
    return true;
}

// Reads exactly `size` bytes; false when the file ends first.
bool ReadExactly(CFile& file, void* pBuffer, UINT size)
{
    return size == 0 || file.Read(pBuffer, size) == size;
}

// One section: the byte count, checked against what is left of the file, then the bytes.
bool ReadSection(CFile& file, std::vector<BYTE>& bytes)
{
    BYTE countBytes[4];
    if (!ReadExactly(file, countBytes, 4))
        return false;
    ULONGLONG count = GetLittleEndian(countBytes, 4);
    ULONGLONG position = file.GetPosition();
    ULONGLONG length = file.GetLength();
    // Checked before the memory is taken, so a damaged count cannot ask for more than the file
    // holds: at position 4 of 100 bytes, 96 passes and 97 is refused. The first test keeps the
    // subtraction from wrapping.
    if (position > length || count > length - position)
        return false;
    bytes.assign(static_cast<size_t>(count), 0);
    return ReadExactly(file, bytes.data(), static_cast<UINT>(count));
}

template <class TYPE>
bool ReadList(CFile& file, CList<TYPE, TYPE>& list)
{
    std::vector<BYTE> bytes;
    if (!ReadSection(file, bytes))
        return false;
    // A remainder of the division by the element size is ignored.
    for (size_t at = 0; at + sizeof(TYPE) <= bytes.size(); at += sizeof(TYPE))
        list.AddTail(static_cast<TYPE>(GetLittleEndian(&bytes[at], sizeof(TYPE))));
    return true;
}

template <class TYPE>
INT_PTR CountOf(const CList<TYPE, TYPE>& list)
{
    return list.GetCount();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Section writers

bool WriteDwordList(CFile& file, const ST_UIntList& list)
{
    return WriteList(file, list);
}

bool WriteDwordList(CFile& file, const ST_IntList& list)
{
    return WriteList(file, list);
}

bool WriteQwordList(CFile& file, const ST_Int64List& list)
{
    return WriteList(file, list);
}

bool WriteShortList(CFile& file, const ST_ShortList& list)
{
    return WriteList(file, list);
}

bool WriteByteList(CFile& file, const ST_ByteList& list)
{
    return WriteList(file, list);
}

// A slot has a fixed size and starts out zeroed, so a short name is followed by zeros; a longer
// one is cut at kColumnNameMaxChars. kColumnNameSlotBytes has to be at least twice that number, or
// a long name would run past its slot.
bool WriteNameSlots(CFile& file, const CStringArray& names)
{
    std::vector<BYTE> bytes(static_cast<size_t>(names.GetSize()) * kColumnNameSlotBytes, 0);
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        const CString& name = names.GetAt(i);
        int chars = name.GetLength() < kColumnNameMaxChars ? name.GetLength() : kColumnNameMaxChars;
        BYTE* pSlot = &bytes[static_cast<size_t>(i) * kColumnNameSlotBytes];
        for (int c = 0; c < chars; ++c)
            PutLittleEndian(pSlot + 2 * c, static_cast<WCHAR>(name[c]), 2);
    }
    WriteSection(file, bytes);
    return true;
}

bool WriteColumnInfoBlock(CFile& file, const ST_ColumnBlock& block)
{
    // The column block's member order, except that the names come last.
    return WriteDwordList(file, block.m_Types) && WriteDwordList(file, block.m_Lengths) &&
           WriteDwordList(file, block.m_ColumnIds) && WriteShortList(file, block.m_PhysicalIds) &&
           WriteByteList(file, block.m_Precisions) && WriteByteList(file, block.m_Scales) &&
           WriteDwordList(file, block.m_Wanted) && WriteNameSlots(file, block.m_Names);
}

// ---------------------------------------------------------------------------------------------
// Section readers

bool ReadDwordList(CFile& file, ST_UIntList& list)
{
    return ReadList(file, list);
}

bool ReadDwordList(CFile& file, ST_IntList& list)
{
    return ReadList(file, list);
}

bool ReadQwordList(CFile& file, ST_Int64List& list)
{
    return ReadList(file, list);
}

bool ReadShortList(CFile& file, ST_ShortList& list)
{
    return ReadList(file, list);
}

bool ReadByteList(CFile& file, ST_ByteList& list)
{
    return ReadList(file, list);
}

bool ReadNameSlots(CFile& file, CStringArray& names)
{
    std::vector<BYTE> bytes;
    if (!ReadSection(file, bytes))
        return false;
    for (size_t at = 0; at + kColumnNameSlotBytes <= bytes.size(); at += kColumnNameSlotBytes) {
        WCHAR chars[kColumnNameMaxChars];
        int count = 0;
        // Ends at the first zero or at the full length, so a name that fills kColumnNameMaxChars
        // needs no closing zero.
        while (count < kColumnNameMaxChars) {
            WCHAR c = static_cast<WCHAR>(GetLittleEndian(&bytes[at + 2 * count], 2));
            if (c == 0)
                break;
            chars[count++] = c;
        }
        names.Add(CString(chars, count));
    }
    return true;
}

bool ReadColumnInfoBlock(CFile& file, ST_ColumnBlock& block)
{
    // Same order as WriteColumnInfoBlock. The && chain stops at the first section that fails and
    // leaves the earlier lists filled; LoadColumnInfo clears them.
    return ReadDwordList(file, block.m_Types) && ReadDwordList(file, block.m_Lengths) &&
           ReadDwordList(file, block.m_ColumnIds) && ReadShortList(file, block.m_PhysicalIds) &&
           ReadByteList(file, block.m_Precisions) && ReadByteList(file, block.m_Scales) &&
           ReadDwordList(file, block.m_Wanted) && ReadNameSlots(file, block.m_Names);
}

// ---------------------------------------------------------------------------------------------
// ST_TableDefinition: save and load

bool ST_TableDefinition::SaveColumnInfo(CString& strError, CString strPath)
{
    // modeCreate empties an existing file, so a save that fails later has already lost the old
    // content. A failed open returns false with strError unchanged; the text is set when a write
    // or the closing throws.
    CFile file;
    if (!file.Open(strPath, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return false;

    bool written = false;
    try {
        WriteColumnInfoBlock(file, m_Columns);
        WriteShortList(file, m_PlacementOffsets);
        WriteByteList(file, m_PlacementBitPositions);
        WriteDwordList(file, m_PlacementIds);
        WriteQwordList(file, m_IdentitySeeds);
        WriteQwordList(file, m_IdentityIncrements);
        BYTE allocUnit[8];
        PutLittleEndian(allocUnit, m_nAllocUnitId, 8);
        file.Write(allocUnit, 8);
        // Closed inside the try because closing can fail too; `written` is set after it for that
        // reason.
        file.Close();
        written = true;
    } catch (CFileException* pException) {
        TCHAR message[512] = {};
        pException->GetErrorMessage(message, 512);
        strError = message;
        pException->Delete();
    }
    if (!written)
        file.Abort();
    return written;
}

void ST_TableDefinition::ResetLoadedColumnInfo()
{
    m_Columns.RemoveAll();
    m_PlacementOffsets.RemoveAll();
    m_PlacementBitPositions.RemoveAll();
    m_PlacementIds.RemoveAll();
    m_IdentitySeeds.RemoveAll();
    m_IdentityIncrements.RemoveAll();
    m_nAllocUnitId = 0;
}

// A file that cannot be opened leaves the definition as it was; one that cannot be read to the
// end, or whose counts disagree, clears it through ResetLoadedColumnInfo. The readers append, so
// the lists have to be empty at the call.
bool ST_TableDefinition::LoadColumnInfo(CString strPath)
{
    CFile file;
    if (!file.Open(strPath, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return false;

    bool complete = false;
    try {
        BYTE allocUnit[8];
        complete = ReadColumnInfoBlock(file, m_Columns) && ReadShortList(file, m_PlacementOffsets) &&
                   ReadByteList(file, m_PlacementBitPositions) && ReadDwordList(file, m_PlacementIds) &&
                   ReadQwordList(file, m_IdentitySeeds) && ReadQwordList(file, m_IdentityIncrements) &&
                   ReadExactly(file, allocUnit, 8);
        if (complete)
            m_nAllocUnitId = GetLittleEndian(allocUnit, 8);
    } catch (CException* pException) {
        // MFC exceptions, among them a failed read, arrive as pointers that the catcher must
        // delete; the vectors throw std::bad_alloc instead.
        pException->Delete();
        complete = false;
    } catch (const std::bad_alloc&) {
        complete = false;
    }
    file.Abort();

    // The writer keeps the parallel lists in step; a file whose lists disagree is damaged, and a
    // half-loaded definition would mislead the record decoder.
    const INT_PTR columns = CountOf(m_Columns.m_Types);
    // Columns, placement and identity are compared as separate groups: 5 types with 4 names drop
    // the whole definition, while 3 placement entries beside 5 columns are accepted when the
    // placement lists agree among themselves.
    if (complete) {
        complete = CountOf(m_Columns.m_Lengths) == columns && CountOf(m_Columns.m_ColumnIds) == columns &&
                   CountOf(m_Columns.m_Precisions) == columns && CountOf(m_Columns.m_Scales) == columns &&
                   CountOf(m_Columns.m_Wanted) == columns && m_Columns.m_Names.GetSize() == columns &&
                   CountOf(m_PlacementBitPositions) == CountOf(m_PlacementOffsets) &&
                   CountOf(m_PlacementIds) == CountOf(m_PlacementOffsets) &&
                   CountOf(m_IdentityIncrements) == CountOf(m_IdentitySeeds);
    }
    if (!complete)
        ResetLoadedColumnInfo();
    return complete;
}
