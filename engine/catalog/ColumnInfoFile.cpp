/*
 * Turns a table definition's column lists into one byte image and back, and moves that image to
 * and from disk. Saving builds the image in memory as a run of sections, each a 4-byte byte count
 * and its data, then writes it in one call. Loading reads the file whole, lets ParseColumnInfo
 * check it, and only then replaces the lists in the definition. Sections carry no tag, so their
 * order here and in ParseColumnInfo must stay the same.
 */
#include "ColumnInfoFile.h"

#include <cstring>
#include <new>
#include <vector>

namespace {

// Writes the low size bytes of value, lowest first: 0x1234 with size 2 becomes 34 12. Higher bytes
// are dropped, so a negative value widened by the caller keeps its two's complement form.
void PutLittleEndian(BYTE* p, unsigned long long value, size_t size)
{
    for (size_t i = 0; i < size; ++i)
        p[i] = static_cast<BYTE>(value >> (8 * i));
}

void AppendSection(std::vector<BYTE>& image, const BYTE* pBytes, size_t nCount)
{
    BYTE count[4];
    PutLittleEndian(count, nCount, 4);
    image.insert(image.end(), count, count + 4);
    image.insert(image.end(), pBytes, pBytes + nCount);
}

// The section's count is in bytes, not elements: three 4-byte values give a count of 12. An empty
// list still writes its count of 0, which keeps the later sections in their places.
template <class TYPE>
void AppendList(std::vector<BYTE>& image, const CList<TYPE, TYPE>& list)
{
    std::vector<BYTE> bytes(static_cast<size_t>(list.GetCount()) * sizeof(TYPE));
    size_t at = 0;
    POSITION pos = list.GetHeadPosition();
    while (pos != nullptr) {
        PutLittleEndian(&bytes[at], static_cast<unsigned long long>(list.GetNext(pos)), sizeof(TYPE));
        at += sizeof(TYPE);
    }
    AppendSection(image, bytes.data(), bytes.size());
}

template <class TYPE>
void AppendAll(const std::vector<TYPE>& values, CList<TYPE, TYPE>& list)
{
    for (const TYPE& value : values)
        list.AddTail(value);
}

// Each name takes a slot of fixed size, so the reader finds name i by position alone. A name
// longer than kColumnNameMaxChars is cut; the zero fill of the slot ends a shorter one.
void AppendNameSlots(std::vector<BYTE>& image, const CStringArray& names)
{
    std::vector<BYTE> bytes(static_cast<size_t>(names.GetSize()) * kColumnNameSlotBytes, 0);
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        const CString& name = names.GetAt(i);
        int chars = name.GetLength() < kColumnNameMaxChars ? name.GetLength() : kColumnNameMaxChars;
        BYTE* pSlot = &bytes[static_cast<size_t>(i) * kColumnNameSlotBytes];
        for (int c = 0; c < chars; ++c)
            PutLittleEndian(pSlot + 2 * c, static_cast<WCHAR>(name[c]), 2);
    }
    AppendSection(image, bytes.data(), bytes.size());
}

void AppendColumnInfoBlock(std::vector<BYTE>& image, const ST_ColumnBlock& block)
{
    // The column block's member order, except that the names come last.
    AppendList(image, block.m_Types);
    AppendList(image, block.m_Lengths);
    AppendList(image, block.m_ColumnIds);
    AppendList(image, block.m_PhysicalIds);
    AppendList(image, block.m_Precisions);
    AppendList(image, block.m_Scales);
    AppendList(image, block.m_Wanted);
    AppendNameSlots(image, block.m_Names);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// ST_TableDefinition: save and load

void ST_TableDefinition::BuildColumnInfoImage(std::vector<BYTE>& image) const
{
    image.clear();
    AppendColumnInfoBlock(image, m_Columns);
    AppendList(image, m_PlacementOffsets);
    AppendList(image, m_PlacementBitPositions);
    AppendList(image, m_PlacementIds);
    AppendList(image, m_IdentitySeeds);
    AppendList(image, m_IdentityIncrements);
    AppendList(image, m_CollationIds);
    // The allocation unit id closes the image as 8 bare bytes without a count. With every list
    // empty the image is fourteen 4-byte counts plus these 8 bytes, 64 in all.
    BYTE allocUnit[8];
    PutLittleEndian(allocUnit, m_nAllocUnitId, 8);
    image.insert(image.end(), allocUnit, allocUnit + 8);
}

bool WriteColumnInfoImage(const CString& strPath, const std::vector<BYTE>& image, CString& strError)
{
    CFile file;
    if (!file.Open(strPath, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return false;
    bool written = false;
    try {
        file.Write(image.data(), static_cast<UINT>(image.size()));
        // Closing can still fail and throw, so it belongs inside the try, and success is recorded
        // only after it.
        file.Close();
        written = true;
    } catch (CFileException* pException) {
        TCHAR message[512] = {};
        pException->GetErrorMessage(message, 512);
        strError = message;
        pException->Delete();
    }
    // Abort closes the file without throwing, so the failure already caught is the one reported.
    if (!written)
        file.Abort();
    return written;
}

bool ST_TableDefinition::SaveColumnInfo(CString& strError, CString strPath)
{
    // The whole file is put together first and written at once.
    std::vector<BYTE> image;
    BuildColumnInfoImage(image);
    return WriteColumnInfoImage(strPath, image, strError);
}

// Loading appends to these lists, so without this a second load would add its entries behind those
// of the first.
void ST_TableDefinition::ResetLoadedColumnInfo()
{
    m_Columns.RemoveAll();
    m_PlacementOffsets.RemoveAll();
    m_PlacementBitPositions.RemoveAll();
    m_PlacementIds.RemoveAll();
    m_IdentitySeeds.RemoveAll();
    m_IdentityIncrements.RemoveAll();
    m_CollationIds.RemoveAll();
    m_nAllocUnitId = 0;
}

bool ST_TableDefinition::LoadColumnInfo(CString strPath)
{
    CFile file;
    if (!file.Open(strPath, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return false;

    std::vector<BYTE> bytes;
    bool bRead = false;
    try {
        ULONGLONG nLength = file.GetLength();
        // The size is tested before the buffer is allocated, so an oversized file costs no memory.
        // A read that returns fewer bytes than the file's length counts as failed.
        if (nLength <= kMaxColumnInfoBytes) {
            bytes.resize(static_cast<size_t>(nLength));
            bRead = bytes.empty() || file.Read(bytes.data(), static_cast<UINT>(bytes.size())) == bytes.size();
        }
    } catch (CException* pException) {
        // Covers MFC's file and memory exceptions, which are thrown as pointers and must be
        // deleted; bRead stays false.
        pException->Delete();
    } catch (const std::bad_alloc&) {
    }
    file.Abort();

    ST_ColumnInfoImage image;
    if (!bRead || ParseColumnInfo(bytes.data(), bytes.size(), image) != kColumnInfoOk)
        return false;

    // Nothing in the definition has changed up to here, so a file that fails to read or parse
    // leaves the earlier column info in place.
    ResetLoadedColumnInfo();
    // ParseColumnInfo has made sure that the lists indexed here are as long as types. The 0 passed
    // after the column id only fills the physical id's place; the real ids replace that list after
    // the loop.
    for (size_t i = 0; i < image.types.size(); i++) {
        const std::u16string& name = image.names[i];
        m_Columns.AddColumnRecord(image.types[i], CString(reinterpret_cast<const wchar_t*>(name.c_str()),
                                                          static_cast<int>(name.size())),
                                  image.lengths[i], image.columnIds[i], 0, image.precisions[i], image.scales[i],
                                  image.wanted[i]);
    }
    // The column block holds at least one physical id per column, often more (DefineColumns appends the rest).
    m_Columns.m_PhysicalIds.RemoveAll();
    AppendAll(image.physicalIds, m_Columns.m_PhysicalIds);
    AppendAll(image.placementOffsets, m_PlacementOffsets);
    AppendAll(image.placementBitPositions, m_PlacementBitPositions);
    AppendAll(image.placementIds, m_PlacementIds);
    AppendAll(image.identitySeeds, m_IdentitySeeds);
    AppendAll(image.identityIncrements, m_IdentityIncrements);
    AppendAll(image.collationIds, m_CollationIds);
    m_nAllocUnitId = image.nAllocUnitId;
    return true;
}
