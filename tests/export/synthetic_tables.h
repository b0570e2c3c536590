// User tables made up for a test, in a small database file of SQL Server 2000 pages that an engine object reads
// as if a scan had found them:
//   SyntheticColumn, SyntheticTable - a table's columns and rows, a NULL value being an empty optional. Columns of
//                                     fixed length stand in the record's fixed part; varchar, nvarchar and
//                                     varbinary values among its variable columns; text, ntext and image values on
//                                     text pages of their own, the record holding their text pointers
//   SyntheticDatabase              - writes the tables' data pages (nRowsPerPage rows each) and text pages into a
//                                     file, opens it in an engine object and gives the engine what the scan would
//                                     have: the page map, the object lists and a ColumnInfo file per table
//   Int32Value, CharValue, BytesValue, AnsiValue, UnicodeValue - cell bytes
#pragma once
#include <afx.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CorvaneSQLParser.h"
#include "FileManager.h"
#include "LargeValueLayout.h"
#include "PageLayout.h"
#include "export_test_support.h"

struct SyntheticColumn
{
    const wchar_t* pszName;
    UINT nType;             // int, char(n), datetime ... varchar, nvarchar, varbinary, text, ntext, image
    UINT nLength;           // the declared byte length (16 for text, ntext and image)
    LONGLONG nSeed = 0;
    LONGLONG nIncrement = 0;
    UINT nCollationId = 0;  // the column's collation id (0: none)
    BYTE nPrecision = 0;    // decimal and numeric
    BYTE nScale = 0;        // decimal, numeric, time, datetime2, datetimeoffset
};

// Where a column's values stand in a record of SQL Server 2000.
inline bool IsSyntheticLargeValueType(UINT nType)
{
    return nType == 34 || nType == 35 || nType == 99;
}

inline bool IsSyntheticVariableType(UINT nType)
{
    return nType == 165 || nType == 167 || nType == 231 || IsSyntheticLargeValueType(nType);
}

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

inline SyntheticValue BytesValue(const std::vector<BYTE>& bytes)
{
    return bytes;
}

// Single-byte text (its characters below 256 taken as bytes), zero bytes included.
inline SyntheticValue AnsiValue(const std::string& text)
{
    return std::vector<BYTE>(text.begin(), text.end());
}

// UTF-16LE text, zero characters included.
inline SyntheticValue UnicodeValue(const std::wstring& text)
{
    std::vector<BYTE> bytes;
    for (wchar_t c : text) {
        bytes.push_back(static_cast<BYTE>(c & 0xFF));
        bytes.push_back(static_cast<BYTE>(c >> 8));
    }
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
    // Runs on the whole file before it is written, to damage it as a test needs.
    std::function<void(std::vector<BYTE>& file)> damage;

    // Writes the file and hands the tables to the engine; false when the file cannot be opened.
    bool Open(CCorvaneSQLParser& engine)
    {
        const UINT kFirstDataPage = 16;     // the pages before are left empty, as the file's own pages would be
        std::vector<BYTE> file(static_cast<size_t>(kFirstDataPage) * kPageSize, 0);
        engine.m_nSqlVersion = kSqlVersion2000;
        for (const auto& schema : m_Schemas)
            engine.m_SchemaNames.SetAt(schema.first, CString(schema.second.c_str()));
        for (const SyntheticTable& table : m_Tables) {
            engine.m_ObjectNames.Add(CString(table.strName.c_str(), static_cast<int>(table.strName.size())));
            engine.m_ObjectTypes.Add(L"U ");
            engine.m_ObjectIds.AddTail(table.nObjectId);
            engine.m_ObjectSchemaIds.AddTail(table.nSchemaId);
            engine.m_ObjectParentIds.AddTail(0u);
            engine.m_RowCounts.SetAt(table.nObjectId, table.rows.size());
            WriteColumnInfo(table);
            for (size_t nFirst = 0; nFirst < table.rows.size() || nFirst == 0; nFirst += table.nRowsPerPage) {
                // The data page's place first; the text pages its rows point to come after it.
                UINT nPage = static_cast<UINT>(file.size() / kPageSize);
                file.resize(file.size() + kPageSize, 0);
                std::vector<BYTE> page(kPageSize, 0);
                WritePage(table, nFirst, nPage, page.data(), file);
                std::copy(page.begin(), page.end(), file.begin() + static_cast<size_t>(nPage) * kPageSize);
                engine.m_PageMapPages.push_back(nPage);
                engine.m_PageMapObjectIds.push_back(table.nObjectId);
                if (table.rows.empty())
                    break;
            }
        }
        if (damage)
            damage(file);
        std::wstring path = m_Dir.File(L"synthetic.mdf");
        WriteWholeFile(path, file);
        return engine.m_File.OpenReadOnly(CString(path.c_str()));
    }

private:
    static UINT FixedSize(const SyntheticTable& table)
    {
        UINT nSize = 0;
        for (const SyntheticColumn& column : table.columns) {
            if (!IsSyntheticVariableType(column.nType))
                nSize += column.nLength;
        }
        return nSize;
    }

    static UINT VariableCount(const SyntheticTable& table)
    {
        UINT nCount = 0;
        for (const SyntheticColumn& column : table.columns)
            nCount += IsSyntheticVariableType(column.nType) ? 1 : 0;
        return nCount;
    }

    // The column information the column pass would write: the user table's columns, each fixed column placed
    // after the one before it from offset 4, the variable columns numbered -1, -2 ... in their order.
    void WriteColumnInfo(const SyntheticTable& table)
    {
        std::vector<ColumnSpec> specs;
        ST_ShortList offsets;
        ST_ByteList bits;
        ST_UIntList placementIds, collations;
        UINT nOffset = 4;
        short nVariable = 0;
        for (const SyntheticColumn& column : table.columns) {
            specs.push_back({column.pszName, column.nType, column.nLength, column.nPrecision, column.nScale,
                             column.nSeed, column.nIncrement});
            if (IsSyntheticVariableType(column.nType)) {
                offsets.AddTail(--nVariable);
            } else {
                offsets.AddTail(static_cast<short>(nOffset));
                nOffset += column.nLength;
            }
            bits.AddTail(static_cast<BYTE>(0));
            placementIds.AddTail(static_cast<UINT>(specs.size()));
            collations.AddTail(column.nCollationId);
        }
        std::unique_ptr<ST_TableDefinition> definition = MakeUserTable(specs);
        definition->SetPlacement(offsets, bits, placementIds);
        definition->SetCollations(collations);
        CString strName, strError;
        strName.Format(L"ColumnInfo_%u_Temp", table.nObjectId);
        EXPECT_TRUE(definition->SaveColumnInfo(strError, CFileManager().GetColumnInfoPath(strName)));
    }

    // A large value on text pages appended to the file: up to 8000 bytes in a small root, more in data records of
    // 8000 bytes named by a large root (one record a page). The 16-byte text pointer to its root.
    static std::vector<BYTE> WriteLargeValue(const std::vector<BYTE>& value, UINT nObjectId, std::vector<BYTE>& file)
    {
        const UINT kPieceSize = 8000;
        auto newTextPage = [&](const std::vector<BYTE>& record) {
            UINT nPage = static_cast<UINT>(file.size() / kPageSize);
            file.resize(file.size() + kPageSize, 0);
            BYTE* pPage = file.data() + static_cast<size_t>(nPage) * kPageSize;
            pPage[kHeaderVersionOffset] = kPageHeaderVersion;
            pPage[kPageTypeOffset] = kPageTypeTextMix;
            const WORD nSlots = 1;
            memcpy(pPage + kSlotCountOffset, &nSlots, 2);
            memcpy(pPage + kObjectIdOffset, &nObjectId, 4);
            memcpy(pPage + kPageIdOffset, &nPage, 4);
            memcpy(pPage + kPageHeaderSize, record.data(), record.size());
            const WORD nRecordOffset = static_cast<WORD>(kPageHeaderSize);
            memcpy(pPage + kPageSize - 2, &nRecordOffset, 2);
            const WORD nFree = static_cast<WORD>(kPageHeaderSize + record.size());
            memcpy(pPage + kFreeDataOffset, &nFree, 2);
            return nPage;
        };
        auto put = [](std::vector<BYTE>& bytes, unsigned long long value, int nSize) {
            for (int i = 0; i < nSize; i++)
                bytes.push_back(static_cast<BYTE>(value >> (8 * i)));
        };
        // Record head: status, length, value id, kind.
        auto record = [&](WORD nKind, const std::vector<BYTE>& body) {
            std::vector<BYTE> bytes;
            put(bytes, 0x0008, 2);
            put(bytes, 14 + body.size(), 2);
            put(bytes, 0, 8);
            put(bytes, nKind, 2);
            bytes.insert(bytes.end(), body.begin(), body.end());
            return bytes;
        };
        UINT nRoot;
        if (value.size() <= kPieceSize) {
            std::vector<BYTE> body;
            put(body, value.size(), 2);
            put(body, 0, 4);
            body.insert(body.end(), value.begin(), value.end());
            nRoot = newTextPage(record(kLobKindSmallRoot, body));
        } else {
            std::vector<std::pair<UINT, UINT>> links;     // (end offset, page)
            for (size_t nAt = 0; nAt < value.size(); nAt += kPieceSize) {
                const size_t nEnd = std::min(value.size(), nAt + kPieceSize);
                UINT nPage = newTextPage(record(kLobKindData, std::vector<BYTE>(value.begin() + nAt, value.begin() + nEnd)));
                links.push_back({static_cast<UINT>(nEnd), nPage});
            }
            std::vector<BYTE> body;
            put(body, links.size(), 2);     // capacity
            put(body, links.size(), 2);     // count
            put(body, 0, 2);                // level
            put(body, 0, 4);
            for (const auto& link : links) {
                put(body, link.first, 4);
                put(body, link.second, 4);
                put(body, 1, 2);
                put(body, 0, 2);
            }
            nRoot = newTextPage(record(kLobKindLargeRoot2000, body));
        }
        std::vector<BYTE> pointer;
        put(pointer, 0, 8);
        put(pointer, nRoot, 4);
        put(pointer, 1, 2);
        put(pointer, 0, 2);
        return pointer;
    }

    // Records: status A (null bitmap, variable columns), status B, the offset of the column count, the fixed
    // columns, the column count, the null bitmap, the variable columns' count, end offsets (a text pointer's with
    // the complex bit) and values.
    void WritePage(const SyntheticTable& table, size_t nFirst, UINT nPage, BYTE* pPage, std::vector<BYTE>& file)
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
        const UINT nVariables = VariableCount(table);
        UINT nAt = kPageHeaderSize;
        for (size_t r = nFirst; r < nEnd; r++) {
            std::vector<BYTE> record(nFixedEnd + 2 + (nColumns + 7) / 8, 0);
            record[0] = nVariables != 0 ? 0x30 : 0x10;
            WORD nFixed = static_cast<WORD>(nFixedEnd);
            memcpy(&record[2], &nFixed, 2);
            WORD nCount = static_cast<WORD>(nColumns);
            memcpy(&record[nFixedEnd], &nCount, 2);
            std::vector<std::pair<std::vector<BYTE>, bool>> variables;     // (bytes, a text pointer)
            UINT nOffset = 4;
            for (UINT c = 0; c < nColumns; c++) {
                const SyntheticColumn& column = table.columns[c];
                const SyntheticValue& value = table.rows[r][c];
                if (!value)
                    record[nFixedEnd + 2 + c / 8] |= static_cast<BYTE>(1 << (c % 8));
                if (IsSyntheticVariableType(column.nType)) {
                    if (value && IsSyntheticLargeValueType(column.nType))
                        variables.push_back({WriteLargeValue(*value, table.nObjectId, file), true});
                    else
                        variables.push_back({value ? *value : std::vector<BYTE>(), false});
                    continue;
                }
                if (value)
                    memcpy(&record[nOffset], value->data(), std::min<size_t>(value->size(), column.nLength));
                nOffset += column.nLength;
            }
            if (nVariables != 0) {
                WORD nCountOfVariables = static_cast<WORD>(nVariables);
                record.push_back(static_cast<BYTE>(nCountOfVariables & 0xFF));
                record.push_back(static_cast<BYTE>(nCountOfVariables >> 8));
                UINT nValueAt = static_cast<UINT>(record.size()) + 2 * nVariables;
                for (const auto& variable : variables) {
                    nValueAt += static_cast<UINT>(variable.first.size());
                    WORD nEndOffset = static_cast<WORD>(nValueAt | (variable.second ? 0x8000 : 0));
                    record.push_back(static_cast<BYTE>(nEndOffset & 0xFF));
                    record.push_back(static_cast<BYTE>(nEndOffset >> 8));
                }
                for (const auto& variable : variables)
                    record.insert(record.end(), variable.first.begin(), variable.first.end());
            }
            if (nAt + record.size() + 2 * nSlots > kPageSize) {
                ADD_FAILURE() << "nRowsPerPage is too large for the rows of " << Narrow(table.strName);
                break;
            }
            memcpy(pPage + nAt, record.data(), record.size());
            WORD nSlotOffset = static_cast<WORD>(nAt);
            memcpy(pPage + kPageSize - 2 * (r - nFirst + 1), &nSlotOffset, 2);
            nAt += static_cast<UINT>(record.size());
        }
        WORD nFree = static_cast<WORD>(nAt);
        memcpy(pPage + kFreeDataOffset, &nFree, 2);
        // The bytes neither records nor slots take, as the server counts them: the engine checks the page by them.
        WORD nFreeCount = static_cast<WORD>(kPageSize - nAt - 2 * nSlots);
        memcpy(pPage + kFreeCountOffset, &nFreeCount, 2);
    }

    ScratchDir m_Dir;
    std::vector<std::pair<UINT, std::wstring>> m_Schemas;
    std::vector<SyntheticTable> m_Tables;
};
