// Helpers shared by the tests of decoded cells (ITEM) and their texts:
//   Hex(digits)          - bytes from hexadecimal digits; blanks between byte pairs are skipped
//   MakeItem(bytes, ...) - a cell holding a copy of the bytes, with its in-file and engine flags
//   CodePageScope        - sets the database code page for one test and puts back the previous one
#pragma once
#include "DataConversion.h"

#include <memory>
#include <vector>

inline std::vector<BYTE> Hex(const char* digits)
{
    std::vector<BYTE> bytes;
    auto nibble = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    for (const char* p = digits; p[0] != 0 && p[1] != 0; p += 2) {
        while (*p == ' ')
            ++p;
        bytes.push_back(static_cast<BYTE>(nibble(p[0]) << 4 | nibble(p[1])));
    }
    return bytes;
}

inline std::unique_ptr<ITEM> MakeItem(const std::vector<BYTE>& bytes, UINT nInFile = 0, BYTE bEngineFlag = 0)
{
    std::unique_ptr<ITEM> item(new ITEM);
    SetItemBytes(item.get(), bytes.data(), static_cast<DWORD>(bytes.size()), nInFile);
    item->bEngineFlag = bEngineFlag;
    return item;
}

class CodePageScope {
public:
    explicit CodePageScope(int nCodePage) : m_nSaved(g_textCodePage) { g_textCodePage = nCodePage; }
    ~CodePageScope() { g_textCodePage = m_nSaved; }
    CodePageScope(const CodePageScope&) = delete;
    CodePageScope& operator=(const CodePageScope&) = delete;

private:
    int m_nSaved;
};
