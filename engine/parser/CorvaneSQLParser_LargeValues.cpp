// Large values: following a complex column's pointer through the text pages of the file into a spill file.
#include "CorvaneSQLParser.h"
#include "FileManager.h"
#include "LargeValueLayout.h"
#include "RecordDecoder.h"

namespace {

// Pages of the engine's file for the walk, torn bits repaired (files of SQL Server 2000 set them on text
// pages too: without the repair the slot array and the data carry flipped bits).
class CEnginePageSource : public ILargeValuePageSource
{
public:
    explicit CEnginePageSource(CPageFile& file) : m_File(file) {}

    bool ReadPage(UINT nPage, BYTE* pPage) override
    {
        if (!m_File.ReadPage(nPage, pPage))
            return false;
        CPageFile::RepairTornPageIfFlagged(pPage);
        return true;
    }

private:
    CPageFile& m_File;
};

// Appends a value's pieces to an open spill file, one record at a time.
class CFileSink : public ILargeValueSink
{
public:
    explicit CFileSink(CFile64& file) : m_File(file) {}

    bool Append(const BYTE* pBytes, UINT nLength) override
    {
        return m_File.Write(pBytes, nLength) == nLength;
    }

private:
    CFile64& m_File;
};

bool FileExists(const CString& strPath)
{
    return !strPath.IsEmpty() && GetFileAttributesW(strPath) != INVALID_FILE_ATTRIBUTES;
}

// Collects the value the in-row bytes point to into a new spill file. Returns the file's path, empty when the value
// is lost: the pointer leads nowhere, the chain is damaged (half a value cut off at a loop is no value), or no spill
// file could be made. A value with unreadable pieces keeps the pieces that were read, in order.
CString SpillLargeValue(CCorvaneSQLParser& engine, const BYTE* pValue, UINT nLength, ELargeValueResult& result)
{
    result = kLargeValueSinkFailed;
    CFileManager files;
    CString strPath = files.GetSpillFilePath(CString());
    if (strPath.IsEmpty())
        return CString();

    CFile64 file;
    if (file.Open(strPath, CFile64::modeWriteAppend) && file.SeekToEnd()) {
        CEnginePageSource source(engine.m_File);
        CFileSink sink(file);
        CLargeValueReader reader(source, sink);
        result = reader.ReadInRowValue(pValue, nLength);
    }
    file.Close();
    if (!LargeValueUsable(result) || !FileExists(strPath)) {
        DeleteFileW(strPath);
        return CString();
    }
    return strPath;
}

// Replaces *pBuffer by a new buffer of the bytes and two zero bytes.
void ReplaceBuffer(BYTE*& pBuffer, const BYTE* pBytes, UINT nLength)
{
    BYTE* pNew = new BYTE[nLength + 2];
    memcpy(pNew, pBytes, nLength);
    pNew[nLength] = 0;
    pNew[nLength + 1] = 0;
    delete[] pBuffer;
    pBuffer = pNew;
}

}  // namespace

WORD CCorvaneSQLParser::ReadLobValue(BYTE*& pBuffer, UINT nLength, const CString& strColumn)
{
    if (pBuffer == nullptr)
        return 0;
    // A pointer that leads to no value, a damaged chain and a value that cannot be kept are lost values, counted
    // with their column as the record pass counts them.
    auto lost = [&](EDamageReason eReason) {
        ActiveDamage().AddValue(eReason, strColumn);
        return (WORD)0;
    };
    if (nLength < kTextPointerSize)
        return lost(kDamageValueNotFound);

    // A text pointer to a single record (a small root, or data): its bytes come back in the buffer.
    ST_LobPointer root;
    if (ParseTextPointer(pBuffer, nLength, root)) {
        CEnginePageSource source(m_File);
        BYTE page[kPageSize];
        ST_LargeValueRecord record;
        if (!source.ReadPage(root.nPage, page) ||
            ParseLargeValueRecord(page, root.nSlot, record) != kLobRecordOk)
            return lost(kDamageValueNotFound);
        if (record.nKind == kLobKindSmallRoot || record.nKind == kLobKindData) {
            if (record.nDataLength == 0 || record.nDataLength >= kLobValueSpilled)
                return lost(kDamageValueNotFound);
            ReplaceBuffer(pBuffer, page + record.nDataOffset, record.nDataLength);
            return (WORD)record.nDataLength;
        }
    }

    // A tree, or an in-row root: through a spill file.
    ELargeValueResult result = kLargeValueNotFound;
    CString strPath = SpillLargeValue(*this, pBuffer, nLength, result);
    UINT nPathBytes = (UINT)strPath.GetLength() * sizeof(WCHAR);
    if (!strPath.IsEmpty() && nPathBytes >= kLobValueSpilled) {
        DeleteFileW(strPath);
        strPath.Empty();
    }
    EDamageReason eDamage = DamageOfLargeValue(result, !strPath.IsEmpty());
    if (eDamage != kDamageReasonCount)
        ActiveDamage().AddValue(eDamage, strColumn);
    if (strPath.IsEmpty())
        return 0;
    ReplaceBuffer(pBuffer, (const BYTE*)(LPCWSTR)strPath, nPathBytes);
    return (WORD)(nPathBytes | kLobValueSpilled);
}

CString CCorvaneSQLParser::SpoolRowOverflowValue(const BYTE* pValue, UINT nLength, ELargeValueResult* pResult)
{
    ELargeValueResult result = kLargeValueNotFound;
    CString strPath = SpillLargeValue(*this, pValue, nLength, result);
    if (pResult != nullptr)
        *pResult = result;
    return strPath;
}

CString CCorvaneSQLParser::SpoolLobChain(const BYTE* pValue, UINT nLength, ELargeValueResult* pResult)
{
    return SpoolRowOverflowValue(pValue, nLength, pResult);
}
