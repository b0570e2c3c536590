// Helpers of the record-decoding and large-value tests:
//   SampleEngine      - an engine object on a sample file (or a patched copy), temporary root in a scratch folder
//   TableBuilder      - a user-table definition with the catalog placement given column by column
//   RowCells          - a decoded row as a vector of cells
//   CellText, IsNullCell, IsEmptyValue, CellBytes, SpilledBytes - what a cell holds
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CorvaneSQLParser.h"
#include "FileManager.h"
#include "RecordDecoder.h"
#include "testing_support.h"

// An engine object on a database file, reading pages as the record pass does.
class SampleEngine
{
public:
    // fileName: a sample file name, or a full path when bFullPath is set.
    SampleEngine(const wchar_t* fileName, int nSqlVersion, bool bFullPath = false) : m_temp(L"rec")
    {
        std::wstring root = m_temp.Path() + L"\\CorvaneTempData\\";
        CreateDirectoryW(root.c_str(), nullptr);
        CFileManager::SetTempRoot(CString(root.c_str()));
        m_engine.m_nSqlVersion = nSqlVersion;
        std::wstring path = bFullPath ? std::wstring(fileName) : TestMdfPath(fileName);
        m_bOpen = m_engine.m_File.OpenReadOnly(CString(path.c_str()));
    }

    ~SampleEngine()
    {
        m_engine.m_File.Close();
        CFileManager::SetTempRoot(CString());
    }

    bool IsOpen() const { return m_bOpen; }
    CCorvaneSQLParser& Engine() { return m_engine; }

    // Page nPage read for decoding, torn bits repaired; empty when it cannot be read.
    std::vector<BYTE> Page(UINT nPage)
    {
        std::vector<BYTE> page(kPageSize);
        if (!m_engine.m_File.ReadPage(nPage, page.data()))
            return std::vector<BYTE>();
        CPageFile::RepairTornPageIfFlagged(page.data());
        return page;
    }

    // Record offset of a slot; 0 when the slot is not used.
    static UINT SlotOffset(const std::vector<BYTE>& page, UINT nSlot)
    {
        UINT nOffset = 0;
        if (page.size() != kPageSize || !GetSlotRecordOffset(page.data(), nSlot, nOffset))
            return 0;
        return nOffset;
    }

private:
    ScratchDir m_temp;
    CCorvaneSQLParser m_engine;
    bool m_bOpen = false;
};

// A user-table definition (SQL Server 2005 and later lookup: column id i has physical id entry i).
struct ColumnLayout
{
    UINT nType;
    UINT nLength;
    short nPhysicalId;      // 0: computed; -1: no rowset column names it
    short nOffset;          // catalog placement: fixed offset, -k for the k-th variable column, 0 for none
    BYTE nBitPosition;
    int nWanted;
};

inline std::unique_ptr<ST_TableDefinition> MakeTable(const std::vector<ColumnLayout>& columns)
{
    std::unique_ptr<ST_TableDefinition> table(new ST_TableDefinition);
    ST_UIntList types, lengths, columnIds, placementIds;
    CStringArray names;
    ST_ShortList physicalIds, offsets;
    ST_ByteList precisions, scales, bitPositions;
    ST_IntList wanted;
    UINT nColumnId = 0;
    for (const ColumnLayout& column : columns) {
        nColumnId++;
        CString name;
        name.Format(_T("c%u"), nColumnId);
        types.AddTail(column.nType);
        names.Add(name);
        lengths.AddTail(column.nLength);
        columnIds.AddTail(nColumnId);
        physicalIds.AddTail(column.nPhysicalId);
        precisions.AddTail((BYTE)0);
        scales.AddTail((BYTE)0);
        wanted.AddTail(column.nWanted);
        if (column.nPhysicalId > 0 && column.nOffset != 0) {
            offsets.AddTail(column.nOffset);
            bitPositions.AddTail(column.nBitPosition);
            placementIds.AddTail((UINT)column.nPhysicalId);
        }
    }
    table->DefineColumns(types, names, lengths, _T("usertable"), columnIds, physicalIds, precisions, scales, wanted);
    table->SetPlacement(offsets, bitPositions, placementIds);
    return table;
}

// A decoded row, owning its cells.
class RowCells
{
public:
    ROWS& Row() { return m_row; }
    size_t Count() const { return (size_t)m_row.GetCount(); }
    const ITEM* operator[](size_t i) const
    {
        POSITION pos = m_row.FindIndex((INT_PTR)i);
        return pos != nullptr ? m_row.GetAt(pos) : nullptr;
    }

private:
    ROWS m_row;
};

inline std::wstring CellText(const ITEM* pItem)
{
    if (pItem == nullptr || pItem->pData == nullptr)
        return std::wstring();
    std::wstring text;
    for (UINT i = 0; i + 2 <= pItem->nLength; i += 2)
        text += (wchar_t)(pItem->pData[i] | (pItem->pData[i + 1] << 8));
    return text;
}

// A NULL of the record (not one the engine put in place of a column it did not read).
inline bool IsNullCell(const ITEM* pItem)
{
    return IsNullItem(pItem) && pItem->bEngineFlag == 0 && pItem->pData == nullptr && pItem->nLength == 0;
}

inline bool IsEmptyValue(const ITEM* pItem)
{
    return pItem != nullptr && pItem->pData != nullptr && pItem->nLength == 0 && pItem->nInFile == 0 &&
           pItem->bEngineFlag == 0;
}

inline std::vector<BYTE> CellBytes(const ITEM* pItem)
{
    if (pItem == nullptr || pItem->pData == nullptr)
        return std::vector<BYTE>();
    return std::vector<BYTE>(pItem->pData, pItem->pData + pItem->nLength);
}

inline std::wstring Utf16(const std::vector<BYTE>& bytes)
{
    std::wstring text;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        text += (wchar_t)(bytes[i] | (bytes[i + 1] << 8));
    return text;
}

inline std::string Ansi(const std::vector<BYTE>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

inline std::vector<BYTE> HexBytes(const char* pszHex)
{
    std::vector<BYTE> bytes;
    for (const char* p = pszHex; p[0] != 0 && p[1] != 0; p += 2)
        bytes.push_back((BYTE)std::stoi(std::string(p, 2), nullptr, 16));
    return bytes;
}

// The contents of the spill file a cell names (in-file flag set).
inline std::vector<BYTE> SpilledBytes(const ITEM* pItem)
{
    EXPECT_TRUE(pItem != nullptr && pItem->nInFile == 1);
    std::wstring path = CellText(pItem);
    if (path.empty())
        return std::vector<BYTE>();
    return ReadWholeFile(path);
}

inline bool StartsWith(const std::vector<BYTE>& bytes, const std::vector<BYTE>& prefix)
{
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

inline bool EndsWith(const std::vector<BYTE>& bytes, const std::vector<BYTE>& suffix)
{
    return bytes.size() >= suffix.size() && std::equal(suffix.begin(), suffix.end(), bytes.end() - suffix.size());
}
