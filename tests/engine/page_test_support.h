// Helpers of the page and catalog tests: the sample files by version, page walks through the page file the
// engine reads with, and a small record reader that cuts catalog records by a system-table definition.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "CorvaneSQLParser.h"
#include "PageFile.h"
#include "sample_files.h"
#include "testing_support.h"

inline std::string Narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

// Opens a sample file for reading page by page.
inline void OpenSample(CPageFile& file, const std::wstring& fileName)
{
    ASSERT_TRUE(file.OpenReadOnly(TestMdfPath(fileName.c_str()).c_str())) << Narrow(fileName);
}

inline UINT PageCountOf(const CPageFile& file)
{
    return (UINT)(file.GetLength() / kPageSize);
}

// A page written by the server: header version 1 and its own number as page id. (Never-written pages
// are all zeros; a few sample files carry stretches of foreign bytes instead of pages.)
inline bool IsFormattedPage(const BYTE* pPage, UINT nPage)
{
    return pPage[kHeaderVersionOffset] == kPageHeaderVersion && PageIdMatches(pPage, nPage);
}

// Calls `visit` for every primary record of every formatted data page of the given object (and index id,
// unless nIndexId is -1), after torn-bit repair. `visit` gets the page and the record's offset; the
// record's fixed-part end F lies inside the page.
inline void ForEachCatalogRecord(CPageFile& file, UINT nObjectId, int nIndexId,
                                 const std::function<void(UINT nPage, const BYTE* pPage, UINT nRecord)>& visit)
{
    std::vector<BYTE> page(kPageSize);
    for (UINT nPage = 0; nPage < PageCountOf(file); nPage++) {
        if (!file.ReadPage(nPage, page.data()))
            continue;
        if (!IsFormattedPage(page.data(), nPage))
            continue;
        ST_PageHeader header = ReadPageHeader(page.data());
        if (header.nType != kPageTypeData || header.nObjectId != nObjectId)
            continue;
        if (nIndexId >= 0 && header.nIndexId != (WORD)nIndexId)
            continue;
        CPageFile::RepairTornPageIfFlagged(page.data());
        for (UINT nSlot = 0; nSlot < header.nSlotCount; nSlot++) {
            UINT nRecord = 0;
            if (!GetSlotRecordOffset(page.data(), nSlot, nRecord))
                continue;
            // Bits 1 to 3 of the first status byte give the record kind; 0 is a primary record (ghosts,
            // forwarding stubs and index records are not catalog rows).
            if ((page[nRecord] & 0x0E) != 0)
                continue;
            UINT nFixedEnd = PageWord(page.data(), nRecord + 2);
            if (nRecord + nFixedEnd + 2 > kPageSize)
                continue;
            visit(nPage, page.data(), nRecord);
        }
    }
}

// Position of a column in a table definition by exact name; -1 when absent.
inline int ColumnIndex(ST_TableDefinition& table, const wchar_t* pszName)
{
    for (INT_PTR i = 0; i < table.m_Columns.m_Names.GetSize(); i++) {
        if (table.m_Columns.m_Names[i] == pszName)
            return (int)i;
    }
    return -1;
}

template <class LIST>
typename LIST::BASE_TYPE ListAt(const LIST& list, INT_PTR nIndex)
{
    POSITION pos = list.FindIndex(nIndex);
    return pos != nullptr ? list.GetAt(pos) : typename LIST::BASE_TYPE();
}

// Bytes of a column of a catalog record, cut by the table definition: a fixed column by its record
// offset and length (empty when it runs past the fixed part), a variable column by its place in the
// variable-column array (empty when the record has no such value).
inline std::vector<BYTE> CatalogCell(ST_TableDefinition& table, const BYTE* pPage, UINT nRecord, const wchar_t* pszName)
{
    std::vector<BYTE> cell;
    int nColumn = ColumnIndex(table, pszName);
    if (nColumn < 0)
        return cell;
    short nOffset = ListAt(table.m_PlacementOffsets, nColumn);
    UINT nLength = ListAt(table.m_Columns.m_Lengths, nColumn);
    UINT nFixedEnd = PageWord(pPage, nRecord + 2);
    if (nOffset > 0) {
        if ((UINT)nOffset + nLength > nFixedEnd)
            return cell;
        cell.assign(pPage + nRecord + nOffset, pPage + nRecord + nOffset + nLength);
        return cell;
    }
    BYTE nStatus = pPage[nRecord];
    if ((nStatus & 0x20) == 0)
        return cell;
    UINT nColumns = PageWord(pPage, nRecord + nFixedEnd);
    UINT nBitmapBytes = (nStatus & 0x10) ? (nColumns + 7) / 8 : 0;
    UINT nCountAt = nRecord + nFixedEnd + 2 + nBitmapBytes;
    if (nCountAt + 2 > kPageSize)
        return cell;
    UINT nVarCount = PageWord(pPage, nCountAt);
    UINT k = (UINT)(-nOffset);
    if (k == 0 || k > nVarCount || nCountAt + 2 + 2 * nVarCount > kPageSize)
        return cell;
    UINT nStart = (k == 1) ? nCountAt + 2 + 2 * nVarCount - nRecord : (PageWord(pPage, nCountAt + 2 * (k - 1)) & 0x1FFF);
    UINT nEnd = PageWord(pPage, nCountAt + 2 * k) & 0x1FFF;
    if (nStart > nEnd || nRecord + nEnd > kPageSize)
        return cell;
    cell.assign(pPage + nRecord + nStart, pPage + nRecord + nEnd);
    return cell;
}

inline LONGLONG CellInteger(const std::vector<BYTE>& cell)
{
    LONGLONG value = 0;
    for (size_t i = cell.size(); i-- > 0;)
        value = (value << 8) | cell[i];
    // Sign-extend values narrower than 64 bits.
    if (!cell.empty() && cell.size() < 8 && (cell.back() & 0x80))
        value -= (LONGLONG)1 << (8 * cell.size());
    return value;
}

inline std::wstring CellUnicode(const std::vector<BYTE>& cell)
{
    std::wstring text;
    for (size_t i = 0; i + 1 < cell.size(); i += 2)
        text.push_back((wchar_t)(cell[i] | (cell[i + 1] << 8)));
    return text;
}

inline std::string CellAnsi(const std::vector<BYTE>& cell)
{
    return std::string(cell.begin(), cell.end());
}
