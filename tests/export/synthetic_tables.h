// User tables made up for a test, in a small database file of SQL Server 2000 pages that an engine object reads
// as if a scan had found them:
//   SyntheticColumn, SyntheticTable - a table's columns (fixed-length types only) and rows, a NULL value being
//                                     an empty optional
//   SyntheticDatabase              - writes the tables' data pages (nRowsPerPage rows each) into a file, opens it
//                                     in an engine object and gives the engine what the scan would have: the page
//                                     map, the object lists and a ColumnInfo file per table
//   Int32Value, CharValue          - cell bytes
#pragma once
#include <afx.h>

#include <optional>
#include <string>
#include <vector>

#include "CorvaneSQLParser.h"
#include "FileManager.h"
#include "PageLayout.h"
#include "export_test_support.h"

struct SyntheticColumn
{
    const wchar_t* pszName;
    UINT nType;             // a fixed-length type: int, bigint, char(n), datetime ...
    UINT nLength;
    LONGLONG nSeed = 0;
    LONGLONG nIncrement = 0;
};

typedef std::optional<std::vector<BYTE>> SyntheticValue;

struct SyntheticTable
{
    UINT nObjectId;
    UINT nSchemaId;
    std::wstring strName;
    std::vector<SyntheticColumn> columns;
    std::vector<std::vector<SyntheticValue>> rows;
    UINT nRowsPerPage = 400;
};

inline SyntheticValue Int32Value(int nValue)
{
    std::vector<BYTE> bytes(4);
    memcpy(bytes.data(), &nValue, 4);
    return bytes;
}

inline SyntheticValue CharValue(const char* pszText, size_t nLength)
{
    std::vector<BYTE> bytes(nLength, ' ');
    for (size_t i = 0; i < nLength && pszText[i] != 0; i++)
        bytes[i] = static_cast<BYTE>(pszText[i]);
    return bytes;
}

class SyntheticDatabase
{
public:
    SyntheticDatabase() : m_Dir(L"syn")
    {
        std::wstring root = m_Dir.Path() + L"\\CorvaneTempData\\";
        CreateDirectoryW(root.c_str(), nullptr);
        CFileManager::SetTempRoot(CString(root.c_str()));
    }
    ~SyntheticDatabase() { CFileManager::SetTempRoot(CString()); }

    void AddSchema(UINT nSchemaId, const wchar_t* pszName) { m_Schemas.push_back({nSchemaId, pszName}); }
    void AddTable(const SyntheticTable& table) { m_Tables.push_back(table); }
    std::wstring Dir() const { return m_Dir.Path(); }

    // Writes the file and hands the tables to the engine; false when the file cannot be opened.
    bool Open(CCorvaneSQLParser& engine)
    {
        const UINT kFirstDataPage = 16;     // the pages before are left empty, as the file's own pages would be
        std::vector<BYTE> file(static_cast<size_t>(kFirstDataPage) * kPageSize, 0);
        engine.m_nSqlVersion = kSqlVersion2000;
        for (const auto& schema : m_Schemas)
            engine.m_SchemaNames.SetAt(schema.first, CString(schema.second.c_str()));
        for (const SyntheticTable& table : m_Tables) {
            engine.m_ObjectNames.Add(table.strName.c_str());
            engine.m_ObjectTypes.Add(L"U ");
            engine.m_ObjectIds.AddTail(table.nObjectId);
            engine.m_ObjectSchemaIds.AddTail(table.nSchemaId);
            engine.m_ObjectParentIds.AddTail(0u);
            engine.m_RowCounts.SetAt(table.nObjectId, table.rows.size());
            WriteColumnInfo(table);
            for (size_t nFirst = 0; nFirst < table.rows.size() || nFirst == 0; nFirst += table.nRowsPerPage) {
                UINT nPage = static_cast<UINT>(file.size() / kPageSize);
                file.resize(file.size() + kPageSize, 0);
                WritePage(table, nFirst, nPage, file.data() + static_cast<size_t>(nPage) * kPageSize);
                engine.m_PageMapPages.AddTail(nPage);
                engine.m_PageMapObjectIds.AddTail(table.nObjectId);
                if (table.rows.empty())
                    break;
            }
        }
        std::wstring path = m_Dir.File(L"synthetic.mdf");
        WriteWholeFile(path, file);
        return engine.m_File.OpenReadOnly(CString(path.c_str()));
    }

private:
    static UINT FixedSize(const SyntheticTable& table)
    {
        UINT nSize = 0;
        for (const SyntheticColumn& column : table.columns)
            nSize += column.nLength;
        return nSize;
    }

    // The column information the column pass would write: the user table's columns, each fixed column placed
    // after the one before it from offset 4.
    void WriteColumnInfo(const SyntheticTable& table)
    {
        std::vector<ColumnSpec> specs;
        ST_ShortList offsets;
        ST_ByteList bits;
        ST_UIntList placementIds;
        UINT nOffset = 4;
        for (const SyntheticColumn& column : table.columns) {
            specs.push_back({column.pszName, column.nType, column.nLength, 0, 0, column.nSeed, column.nIncrement});
            offsets.AddTail(static_cast<short>(nOffset));
            bits.AddTail(static_cast<BYTE>(0));
            placementIds.AddTail(static_cast<UINT>(specs.size()));
            nOffset += column.nLength;
        }
        std::unique_ptr<ST_TableDefinition> definition = MakeUserTable(specs);
        definition->SetPlacement(offsets, bits, placementIds);
        CString strName, strError;
        strName.Format(L"ColumnInfo_%u_Temp", table.nObjectId);
        EXPECT_TRUE(definition->SaveColumnInfo(strError, CFileManager().GetColumnInfoPath(strName)));
    }

    // Records: status A (null bitmap), status B, the offset of the column count, the fixed columns, the column
    // count and the null bitmap.
    void WritePage(const SyntheticTable& table, size_t nFirst, UINT nPage, BYTE* pPage)
    {
        const size_t nEnd = std::min(table.rows.size(), nFirst + table.nRowsPerPage);
        const WORD nSlots = static_cast<WORD>(nEnd - nFirst);
        pPage[kHeaderVersionOffset] = kPageHeaderVersion;
        pPage[kPageTypeOffset] = kPageTypeData;
        memcpy(pPage + kSlotCountOffset, &nSlots, 2);
        memcpy(pPage + kObjectIdOffset, &table.nObjectId, 4);
        memcpy(pPage + kPageIdOffset, &nPage, 4);
        const UINT nFixedEnd = 4 + FixedSize(table);
        const UINT nColumns = static_cast<UINT>(table.columns.size());
        UINT nAt = kPageHeaderSize;
        for (size_t r = nFirst; r < nEnd; r++) {
            BYTE* pRecord = pPage + nAt;
            pRecord[0] = 0x10;
            pRecord[1] = 0;
            WORD nFixed = static_cast<WORD>(nFixedEnd);
            memcpy(pRecord + 2, &nFixed, 2);
            UINT nOffset = 4;
            for (UINT c = 0; c < nColumns; c++) {
                const SyntheticValue& value = table.rows[r][c];
                if (value)
                    memcpy(pRecord + nOffset, value->data(), std::min<size_t>(value->size(), table.columns[c].nLength));
                else
                    pRecord[nFixedEnd + 2 + c / 8] |= static_cast<BYTE>(1 << (c % 8));
                nOffset += table.columns[c].nLength;
            }
            WORD nCount = static_cast<WORD>(nColumns);
            memcpy(pRecord + nFixedEnd, &nCount, 2);
            WORD nSlotOffset = static_cast<WORD>(nAt);
            memcpy(pPage + kPageSize - 2 * (r - nFirst + 1), &nSlotOffset, 2);
            nAt += nFixedEnd + 2 + (nColumns + 7) / 8;
            if (nAt + 2 * nSlots > kPageSize)
                break;
        }
        EXPECT_LE(nAt + 2 * nSlots, kPageSize) << "nRowsPerPage is too large for the rows of " << Narrow(table.strName);
        WORD nFree = static_cast<WORD>(nAt);
        memcpy(pPage + kFreeDataOffset, &nFree, 2);
    }

    ScratchDir m_Dir;
    std::vector<std::pair<UINT, std::wstring>> m_Schemas;
    std::vector<SyntheticTable> m_Tables;
};
