// xml values stored as SQL Server's binary XML read back as XML text: in the record list and as N'' literals of
// INSERT statements, held in the cell or spilled to a file; damaged values are NULL, never garbage.
#include "export_test_support.h"

#include "BinaryXml.h"
#include "DataConversion.h"
#include "FileManager.h"
#include "SqlLiteral.h"
#include "SqlTypeText.h"
#include "SqlTypes.h"

namespace {

// Binary XML written token by token.
class BinaryXmlWriter
{
public:
    BinaryXmlWriter() { bytes = {0xDF, 0xFF, 0x01, 0xB0, 0x04}; }

    BinaryXmlWriter& Number(unsigned long long value)
    {
        do {
            BYTE b = static_cast<BYTE>(value & 0x7F);
            value >>= 7;
            bytes.push_back(value != 0 ? static_cast<BYTE>(b | 0x80) : b);
        } while (value != 0);
        return *this;
    }
    BinaryXmlWriter& Text(const std::wstring& text)
    {
        Number(text.size());
        for (wchar_t c : text) {
            bytes.push_back(static_cast<BYTE>(c & 0xFF));
            bytes.push_back(static_cast<BYTE>(c >> 8));
        }
        return *this;
    }
    BinaryXmlWriter& Token(BYTE token)
    {
        bytes.push_back(token);
        return *this;
    }
    // A name and a qualified name without prefix; their indexes are the caller's count.
    BinaryXmlWriter& DefineName(const std::wstring& name, unsigned nNameIndex)
    {
        return Token(0xF0).Text(name).Token(0xEF).Number(0).Number(0).Number(nNameIndex);
    }

    std::vector<BYTE> bytes;
};

std::wstring Decoded(const std::vector<BYTE>& bytes, bool* pOk = nullptr)
{
    CString text;
    bool bOk = BinaryXmlToText(bytes.data(), bytes.size(), text);
    if (pOk != nullptr)
        *pOk = bOk;
    return W(text);
}

std::vector<BYTE> AElementHoldingX()
{
    return {0xDF, 0xFF, 0x01, 0xB0, 0x04, 0xF0, 0x01, 0x61, 0x00, 0xEF, 0x00, 0x00, 0x01,
            0xF8, 0x01, 0x11, 0x01, 0x78, 0x00, 0xF7};
}

}  // namespace

TEST(BinaryXml, AnElementWithText)
{
    EXPECT_EQ(L"<a>x</a>", Decoded(AElementHoldingX()));
}

TEST(BinaryXml, AttributesNestingEmptyElementsAndEscapes)
{
    BinaryXmlWriter xml;
    xml.DefineName(L"root", 1).DefineName(L"id", 2).DefineName(L"b", 3);
    xml.Token(0xF8).Number(1).Token(0xF6).Number(2).Token(0x11).Text(L"1&\"2\"").Token(0xF5);
    xml.Token(0xF8).Number(3).Token(0xF7);
    xml.Token(0x11).Text(L"a<b it's");
    xml.Token(0xFB).Text(L" note ");
    xml.Token(0x02).Number(0);   // an int: four bytes follow
    xml.bytes.pop_back();
    for (BYTE b : {0x2A, 0x00, 0x00, 0x00})
        xml.bytes.push_back(b);
    xml.Token(0xF7);
    EXPECT_EQ(L"<root id=\"1&amp;&quot;2&quot;\"><b/>a&lt;b it's<!-- note -->42</root>", Decoded(xml.bytes));
}

TEST(BinaryXml, LongTextsAndPrefixedNames)
{
    std::wstring longText(300, L'\x00e9');
    BinaryXmlWriter xml;
    xml.Token(0xF0).Text(L"p").Token(0xF0).Text(L"doc").Token(0xF0).Text(L"urn:x");
    xml.Token(0xEF).Number(3).Number(1).Number(2);   // p:doc
    xml.Token(0xF8).Number(1).Token(0x11).Text(longText).Token(0xF7);
    EXPECT_EQ(L"<p:doc>" + longText + L"</p:doc>", Decoded(xml.bytes));
}

TEST(BinaryXml, DamagedValuesAreRefused)
{
    // A value cut anywhere is refused, or (cut between the definitions) an empty document: never part of one.
    std::vector<BYTE> value = AElementHoldingX();
    bool bOk = true;
    for (size_t n = 0; n < value.size(); n++) {
        std::wstring text = Decoded(std::vector<BYTE>(value.begin(), value.begin() + n), &bOk);
        EXPECT_TRUE(!bOk || text.empty()) << n;
    }
    Decoded(std::vector<BYTE>(value.begin(), value.begin() + 2), &bOk);
    EXPECT_FALSE(bOk);
    std::vector<BYTE> unknownName = value;
    unknownName[14] = 0x05;   // an element of qualified name 5, never defined
    Decoded(unknownName, &bOk);
    EXPECT_FALSE(bOk);
    Decoded({'<', 0, 'a', 0, '>', 0}, &bOk);
    EXPECT_FALSE(bOk);
}

TEST(BinaryXml, IsTheTextOfXmlCellsInBothFormsAndTheirLiteral)
{
    ITEM cell;
    std::vector<BYTE> value = AElementHoldingX();
    SetItemBytes(&cell, value.data(), static_cast<DWORD>(value.size()), 0);
    EXPECT_EQ(L"<a>x</a>", W(ValueToText(&cell, kSqlTypeXml, 0, true)));
    EXPECT_EQ(L"<a>x</a>", W(ValueToText(&cell, kSqlTypeXml, 0, false)));

    BinaryXmlWriter quoted;
    quoted.DefineName(L"q", 1).Token(0xF8).Number(1).Token(0x11).Text(L"it's").Token(0xF7);
    SetItemBytes(&cell, quoted.bytes.data(), static_cast<DWORD>(quoted.bytes.size()), 0);
    EXPECT_EQ(L"N'<q>it''s</q>'", W(ItemToSqlLiteral(&cell, kSqlTypeXml, 0)));

    std::vector<BYTE> damaged = {0xDF, 0xFF, 0x01, 0x42};
    SetItemBytes(&cell, damaged.data(), static_cast<DWORD>(damaged.size()), 0);
    EXPECT_EQ(L"NULL", W(ItemToSqlLiteral(&cell, kSqlTypeXml, 0)));
}

TEST(BinaryXml, IsReadFromItsSpillFile)
{
    ScratchDir dir;
    std::wstring path = dir.File(L"0A1B2C3D-0004-0E05-0F06-0708090A0B0C");
    WriteWholeFile(path, AElementHoldingX());
    ITEM cell;
    SetItemText(&cell, path.c_str());
    cell.nInFile = 1;
    EXPECT_EQ(L"N'<a>x</a>'", W(ItemToSqlLiteral(&cell, kSqlTypeXml, 0)));
    DeleteFileW(path.c_str());
    EXPECT_EQ(L"NULL", W(ItemToSqlLiteral(&cell, kSqlTypeXml, 0)));
}
