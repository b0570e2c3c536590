// The known first rows of the sample files' user tables (known-rows.tsv beside the sample files): one block per
// table, a line "## file<TAB>schema.table<TAB>row count", the column names, then the rows, tab-separated.
// Values are as an independent reader printed them: datetime as yyyy-mm-dd hh:mi:ss.mmm, money and decimals
// without trailing zeros, NULL for null, binary as 0x hex, a long value cut and followed by "...(N bytes)" or
// "...(N chars)"; in text, a line break is written \r\n.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "testing_support.h"

namespace known_rows {

struct KnownTable
{
    std::wstring strFile;
    std::wstring strTable;      // schema.table
    long long nRowCount = 0;
    std::vector<std::wstring> columns;
    std::vector<std::vector<std::wstring>> rows;
};

inline std::wstring FromUtf8(const std::string& text)
{
    if (text.empty())
        return std::wstring();
    int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), (int)text.size(), nullptr, 0);
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), (int)text.size(), &wide[0], n);
    return wide;
}

inline std::vector<std::wstring> SplitTabs(const std::wstring& line)
{
    std::vector<std::wstring> fields;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find(L'\t', start);
        fields.push_back(line.substr(start, tab == std::wstring::npos ? std::wstring::npos : tab - start));
        if (tab == std::wstring::npos)
            return fields;
        start = tab + 1;
    }
}

// Every block of the file, in file order.
inline const std::vector<KnownTable>& KnownTables()
{
    static std::vector<KnownTable> tables;
    if (!tables.empty())
        return tables;
    std::vector<unsigned char> bytes = ReadWholeFile(TestMdfDir() + L"\\known-rows.tsv");
    std::wstring text = FromUtf8(std::string(bytes.begin(), bytes.end()));
    size_t start = 0;
    KnownTable* pTable = nullptr;
    while (start < text.size()) {
        size_t end = text.find(L'\n', start);
        std::wstring line = text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        start = end == std::wstring::npos ? text.size() : end + 1;
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        if (line.compare(0, 3, L"## ") == 0) {
            std::vector<std::wstring> fields = SplitTabs(line.substr(3));
            tables.emplace_back();
            pTable = &tables.back();
            pTable->strFile = fields.size() > 0 ? fields[0] : L"";
            pTable->strTable = fields.size() > 1 ? fields[1] : L"";
            pTable->nRowCount = fields.size() > 2 ? _wtoi64(fields[2].c_str()) : -1;
        } else if (line.empty() || line[0] == L'#' || pTable == nullptr) {
            continue;
        } else if (pTable->columns.empty()) {
            pTable->columns = SplitTabs(line);
        } else {
            pTable->rows.push_back(SplitTabs(line));
        }
    }
    return tables;
}

inline const KnownTable* FindKnownTable(const std::wstring& strFile, const std::wstring& strTable)
{
    for (const KnownTable& table : KnownTables()) {
        if (table.strFile == strFile && table.strTable == strTable)
            return &table;
    }
    return nullptr;
}

}  // namespace known_rows
