// Helpers of the export tests:
//   W, Utf16FileText    - texts for comparisons (a CString, a UTF-16 script file without its first four bytes)
//   LogText             - the text of an error log, as the completion window reads it
//   ColumnSpec, MakeUserTable - a user-table definition from a list of columns
//   ListFiles           - the names of the files in a folder, sorted
#pragma once
#include <afx.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "LogManager.h"
#include "TableDefinition.h"
#include "testing_support.h"

inline std::wstring W(const CString& text)
{
    return std::wstring(static_cast<LPCWSTR>(text), static_cast<size_t>(text.GetLength()));
}

// The text of a script file after its FF FE 20 00 start; the whole file as UTF-16 when it lacks that start.
inline std::wstring Utf16FileText(const std::wstring& path, bool* pHasStart = nullptr)
{
    std::vector<unsigned char> bytes = ReadWholeFile(path);
    bool bStart = bytes.size() >= 4 && bytes[0] == 0xFF && bytes[1] == 0xFE && bytes[2] == 0x20 && bytes[3] == 0;
    if (pHasStart != nullptr)
        *pHasStart = bStart;
    size_t nFrom = bStart ? 4 : 0;
    std::wstring text;
    for (size_t i = nFrom; i + 1 < bytes.size(); i += 2)
        text.push_back(static_cast<wchar_t>(bytes[i] | (bytes[i + 1] << 8)));
    return text;
}

inline std::wstring LogText(const std::wstring& path)
{
    return W(ReadLogText(path.c_str()));
}

inline std::string Narrow(const std::wstring& text)
{
    std::string narrow;
    for (wchar_t c : text)
        narrow.push_back(c < 128 ? static_cast<char>(c) : '?');
    return narrow;
}

// One column of a user table as its column information gives it.
struct ColumnSpec
{
    const wchar_t* pszName;
    UINT nType;
    UINT nLength;
    BYTE nPrecision = 0;
    BYTE nScale = 0;
    LONGLONG nSeed = 0;
    LONGLONG nIncrement = 0;
};

inline std::unique_ptr<ST_TableDefinition> MakeUserTable(const std::vector<ColumnSpec>& columns)
{
    std::unique_ptr<ST_TableDefinition> table(new ST_TableDefinition);
    ST_UIntList types, lengths, columnIds;
    CStringArray names;
    ST_ShortList physicalIds;
    ST_ByteList precisions, scales;
    ST_IntList wanted;
    ST_Int64List seeds, increments;
    UINT nColumnId = 0;
    for (const ColumnSpec& column : columns) {
        nColumnId++;
        types.AddTail(column.nType);
        names.Add(column.pszName);
        lengths.AddTail(column.nLength);
        columnIds.AddTail(nColumnId);
        physicalIds.AddTail(static_cast<short>(nColumnId));
        precisions.AddTail(column.nPrecision);
        scales.AddTail(column.nScale);
        wanted.AddTail(1);
        seeds.AddTail(column.nSeed);
        increments.AddTail(column.nIncrement);
    }
    table->DefineColumns(types, names, lengths, _T("usertable"), columnIds, physicalIds, precisions, scales, wanted);
    table->SetIdentity(seeds, increments);
    return table;
}

inline std::vector<std::wstring> ListFiles(const std::wstring& folder)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW((folder + L"\\*").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE)
        return names;
    do {
        std::wstring name = fd.cFileName;
        if (name != L"." && name != L"..")
            names.push_back(name);
    } while (FindNextFileW(h, &fd));
    FindClose(h);
    std::sort(names.begin(), names.end());
    return names;
}
