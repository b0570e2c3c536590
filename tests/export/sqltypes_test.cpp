// Type names of generated CREATE TABLE and user-type statements, and the literals of INSERT statements.
#include <gtest/gtest.h>

#include "SqlLiteral.h"
#include "StatementText.h"
#include "SqlTypeText.h"
#include "afx_testing.h"
#include "cell_testing.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// One catalog entry and the two texts made from it. Both texts end with a space, so the next word
// of a statement can follow directly. The last row of kTypes shows that type number 0 is declared
// as int.
struct TypeCase {
    int nType;
    BYTE nPrecision;
    BYTE nScale;
    // Bytes, not characters: an nvarchar of 40 becomes nvarchar(20). Both -1 and 0xFFFF, the same
    // value read as an unsigned 16-bit number, mean max.
    int nLength;            // the catalog's byte length
    // The name stands in brackets and char and varchar turn into nchar and nvarchar with the same
    // count. Those end at 4000 characters, so a varchar of 4001 becomes [nvarchar](max), and so
    // does a char of 4001.
    const wchar_t* column;  // SqlColumnTypeText
    // The type keeps its own name here, without brackets, so a varchar of 4001 stays varchar(4001)
    // and text stays text.
    const wchar_t* base;    // SqlBaseTypeText
};

// Every type, with the lengths at the edges of each sized type. Character columns are declared Unicode.
const TypeCase kTypes[] = {
    {kSqlTypeImage, 0, 0, 16, L"[image] ", L"image "},
    {kSqlTypeText, 0, 0, 16, L"[nvarchar](max) ", L"text "},
    {kSqlTypeUniqueIdentifier, 0, 0, 16, L"[uniqueidentifier] ", L"uniqueidentifier "},
    {kSqlTypeDate, 10, 0, 3, L"[date] ", L"date "},
    {kSqlTypeTime, 16, 7, 5, L"[time](7) ", L"time(7) "},
    {kSqlTypeTime, 8, 0, 3, L"[time](0) ", L"time(0) "},
    {kSqlTypeDateTime2, 27, 7, 8, L"[datetime2](7) ", L"datetime2(7) "},
    {kSqlTypeDateTime2, 23, 3, 7, L"[datetime2](3) ", L"datetime2(3) "},
    {kSqlTypeDateTimeOffset, 34, 7, 10, L"[datetimeoffset](7) ", L"datetimeoffset(7) "},
    {kSqlTypeDateTimeOffset, 26, 0, 8, L"[datetimeoffset](0) ", L"datetimeoffset(0) "},
    {kSqlTypeTinyInt, 3, 0, 1, L"[tinyint] ", L"tinyint "},
    {kSqlTypeSmallInt, 5, 0, 2, L"[smallint] ", L"smallint "},
    {kSqlTypeInt, 10, 0, 4, L"[int] ", L"int "},
    {kSqlTypeSmallDateTime, 16, 0, 4, L"[smalldatetime] ", L"smalldatetime "},
    {kSqlTypeReal, 24, 0, 4, L"[real] ", L"real "},
    {kSqlTypeMoney, 19, 4, 8, L"[money] ", L"money "},
    {kSqlTypeDateTime, 23, 3, 8, L"[datetime] ", L"datetime "},
    {kSqlTypeFloat, 53, 0, 8, L"[float] ", L"float "},
    {kSqlTypeSqlVariant, 0, 0, 8016, L"[sql_variant] ", L"sql_variant "},
    {kSqlTypeNText, 0, 0, 16, L"[nvarchar](max) ", L"ntext "},
    {kSqlTypeBit, 1, 0, 1, L"[bit] ", L"bit "},
    {kSqlTypeDecimal, 18, 2, 9, L"[decimal](18, 2) ", L"decimal(18, 2) "},
    {kSqlTypeDecimal, 38, 38, 17, L"[decimal](38, 38) ", L"decimal(38, 38) "},
    {kSqlTypeDecimal, 1, 0, 5, L"[decimal](1, 0) ", L"decimal(1, 0) "},
    {kSqlTypeNumeric, 9, 4, 5, L"[numeric](9, 4) ", L"numeric(9, 4) "},
    {kSqlTypeSmallMoney, 10, 4, 4, L"[smallmoney] ", L"smallmoney "},
    {kSqlTypeBigInt, 19, 0, 8, L"[bigint] ", L"bigint "},
    {kSqlTypeHierarchyId, 0, 0, 892, L"[hierarchyid] ", L"hierarchyid "},
    {kSqlTypeGeometry, 0, 0, -1, L"[geometry] ", L"geometry "},
    {kSqlTypeGeography, 0, 0, -1, L"[geography] ", L"geography "},
    {kSqlTypeVarBinary, 0, 0, 1, L"[varbinary](1) ", L"varbinary(1) "},
    {kSqlTypeVarBinary, 0, 0, 4000, L"[varbinary](4000) ", L"varbinary(4000) "},
    {kSqlTypeVarBinary, 0, 0, 4001, L"[varbinary](4001) ", L"varbinary(4001) "},
    {kSqlTypeVarBinary, 0, 0, 8000, L"[varbinary](8000) ", L"varbinary(8000) "},
    {kSqlTypeVarBinary, 0, 0, -1, L"[varbinary](max) ", L"varbinary(max) "},
    {kSqlTypeVarBinary, 0, 0, 0xFFFF, L"[varbinary](max) ", L"varbinary(max) "},
    {kSqlTypeVarChar, 0, 0, 1, L"[nvarchar](1) ", L"varchar(1) "},
    {kSqlTypeVarChar, 0, 0, 5, L"[nvarchar](5) ", L"varchar(5) "},
    {kSqlTypeVarChar, 0, 0, 50, L"[nvarchar](50) ", L"varchar(50) "},
    {kSqlTypeVarChar, 0, 0, 4000, L"[nvarchar](4000) ", L"varchar(4000) "},
    {kSqlTypeVarChar, 0, 0, 4001, L"[nvarchar](max) ", L"varchar(4001) "},
    {kSqlTypeVarChar, 0, 0, 8000, L"[nvarchar](max) ", L"varchar(8000) "},
    {kSqlTypeVarChar, 0, 0, -1, L"[nvarchar](max) ", L"varchar(max) "},
    {kSqlTypeVarChar, 0, 0, 0xFFFF, L"[nvarchar](max) ", L"varchar(max) "},
    {kSqlTypeBinary, 0, 0, 1, L"[binary](1) ", L"binary(1) "},
    {kSqlTypeBinary, 0, 0, 8000, L"[binary](8000) ", L"binary(8000) "},
    {kSqlTypeChar, 0, 0, 1, L"[nchar](1) ", L"char(1) "},
    {kSqlTypeChar, 0, 0, 10, L"[nchar](10) ", L"char(10) "},
    {kSqlTypeChar, 0, 0, 4000, L"[nchar](4000) ", L"char(4000) "},
    {kSqlTypeChar, 0, 0, 4001, L"[nvarchar](max) ", L"char(4001) "},
    {kSqlTypeChar, 0, 0, 8000, L"[nvarchar](max) ", L"char(8000) "},
    {kSqlTypeTimestamp, 0, 0, 8, L"[timestamp] ", L"timestamp "},
    {kSqlTypeNVarChar, 0, 0, 2, L"[nvarchar](1) ", L"nvarchar(1) "},
    {kSqlTypeNVarChar, 0, 0, 40, L"[nvarchar](20) ", L"nvarchar(20) "},
    {kSqlTypeNVarChar, 0, 0, 8000, L"[nvarchar](4000) ", L"nvarchar(4000) "},
    {kSqlTypeNVarChar, 0, 0, -1, L"[nvarchar](max) ", L"nvarchar(max) "},
    {kSqlTypeNVarChar, 0, 0, 0xFFFF, L"[nvarchar](max) ", L"nvarchar(max) "},
    {kSqlTypeNChar, 0, 0, 2, L"[nchar](1) ", L"nchar(1) "},
    {kSqlTypeNChar, 0, 0, 20, L"[nchar](10) ", L"nchar(10) "},
    {kSqlTypeNChar, 0, 0, 8000, L"[nchar](4000) ", L"nchar(4000) "},
    {kSqlTypeXml, 0, 0, -1, L"[xml] ", L"xml "},
    {0, 0, 0, 4, L"[int] ", L"int "},
};

TEST(SqlTypeText, EveryTypeAndLength)
{
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(testing::Message() << "type " << c.nType << " length " << c.nLength);
        EXPECT_EQ(c.column, Wide(SqlColumnTypeText(c.nType, c.nPrecision, c.nScale, c.nLength)));
        // The length comes second here but last in SqlColumnTypeText. The numeric arguments
        // convert to one another silently, so a swapped order would compile.
        EXPECT_EQ(c.base, Wide(SqlBaseTypeText(c.nType, c.nLength, c.nPrecision, c.nScale)));
    }
}

// Out-of-range numbers are brought to the nearest declaration the server accepts. Precision 0 with
// scale 40 gives decimal(38, 38), a scale of 12 over precision 10 drops to 10, and a time scale of
// 9 drops to 7. A length that fits no sized form becomes max.
TEST(SqlTypeText, DamagedCatalogValuesStillGiveAValidDeclaration)
{
    EXPECT_EQ(L"[decimal](38, 38) ", Wide(SqlColumnTypeText(kSqlTypeDecimal, 0, 40, 17)));
    EXPECT_EQ(L"[numeric](10, 10) ", Wide(SqlColumnTypeText(kSqlTypeNumeric, 10, 12, 9)));
    EXPECT_EQ(L"[time](7) ", Wide(SqlColumnTypeText(kSqlTypeTime, 0, 9, 5)));
    EXPECT_EQ(L"[nvarchar](max) ", Wide(SqlColumnTypeText(kSqlTypeVarChar, 0, 0, 0)));
    // One byte is less than one nchar character, so no sized form fits. As nchar has no max form,
    // the type changes to nvarchar as well.
    EXPECT_EQ(L"[nvarchar](max) ", Wide(SqlColumnTypeText(kSqlTypeNChar, 0, 0, 1)));
    EXPECT_EQ(L"[varbinary](max) ", Wide(SqlColumnTypeText(kSqlTypeVarBinary, 0, 0, 9000)));
}

struct LiteralCase {
    // The quotes in these inputs are single; SqlLiteralTokens doubles them, as "it's" giving
    // N'it''s' shows.
    const wchar_t* text;   // script form, quotes doubled
    int nType;
    // This flag alone makes a character value NULL. The text "NULL" without it is the ordinary
    // string N'NULL', and an empty text with it is NULL rather than N''.
    bool bNull;
    const wchar_t* literal;
};

TEST(SqlLiteral, LiteralsByType)
{
    // Character, date and GUID values are quoted with N, binary digits get 0x, and numbers stand
    // as they are. Empty text depends on the type: N'' for characters, 0x for binary and NULL for
    // int, which has no empty value. The hierarchyid text already carries its 0x and gets no
    // second one.
    static const LiteralCase cases[] = {
        {L"NULL", kSqlTypeInt, true, L"NULL"},
        {L"NULL", kSqlTypeVarChar, true, L"NULL"},
        {L"", kSqlTypeVarChar, true, L"NULL"},
        {L"NULL", kSqlTypeVarChar, false, L"N'NULL'"},
        {L"", kSqlTypeVarChar, false, L"N''"},
        {L"", kSqlTypeNVarChar, false, L"N''"},
        {L"", kSqlTypeChar, false, L"N''"},
        {L"", kSqlTypeVarBinary, false, L"0x"},
        {L"", kSqlTypeBinary, false, L"0x"},
        {L"", kSqlTypeImage, false, L"0x"},
        {L"<Binary data>", kSqlTypeImage, false, L"NULL"},
        {L"474946", kSqlTypeImage, false, L"0x474946"},
        {L"00FF", kSqlTypeBinary, false, L"0x00FF"},
        {L"it's", kSqlTypeVarChar, false, L"N'it''s'"},
        {L"2018-06-19T20:59:38.823", kSqlTypeDateTime, false, L"N'2018-06-19T20:59:38.823'"},
        {L"1900-01-01T01:30:00", kSqlTypeSmallDateTime, false, L"N'1900-01-01T01:30:00'"},
        {L"2020-02-29", kSqlTypeDate, false, L"N'2020-02-29'"},
        {L"12:34:56.1234567", kSqlTypeTime, false, L"N'12:34:56.1234567'"},
        {L"2020-02-29T12:34:56.1234567", kSqlTypeDateTime2, false, L"N'2020-02-29T12:34:56.1234567'"},
        {L"2020-02-29T18:04:56+05:30", kSqlTypeDateTimeOffset, false, L"N'2020-02-29T18:04:56+05:30'"},
        {L"6F9619FF-8B86-D011-B42D-00C04FC964FF", kSqlTypeUniqueIdentifier, false, L"N'6F9619FF-8B86-D011-B42D-00C04FC964FF'"},
        {L"abc", kSqlTypeSqlVariant, false, L"N'abc'"},
        {L"Zo\u00eb", kSqlTypeNChar, false, L"N'Zo\u00eb'"},
        {L"Hello", kSqlTypeText, false, L"N'Hello'"},
        {L"Hello", kSqlTypeNText, false, L"N'Hello'"},
        // sqlcmd reads "$(" as a variable, inside a literal too: the "$" ends a piece, the "(" starts the next.
        {L"$(x)", kSqlTypeNVarChar, false, L"N'$' + N'(x)'"},
        {L"cost $(", kSqlTypeVarChar, false, L"N'cost $' + N'('"},
        {L"$$((", kSqlTypeNText, false, L"N'$$' + N'(('"},
        {L"it's $(a)$(b)", kSqlTypeChar, false, L"N'it''s $' + N'(a)$' + N'(b)'"},
        {L"($) $ (", kSqlTypeNVarChar, false, L"N'($) $ ('"},
        {L"a$\r(", kSqlTypeNVarChar, false, L"N'a$' + NCHAR(13) + N'('"},
        {L"42", kSqlTypeInt, false, L"42"},
        {L"-9223372036854775808", kSqlTypeBigInt, false, L"-9223372036854775808"},
        {L"4.9500", kSqlTypeMoney, false, L"4.9500"},
        {L"1e-07", kSqlTypeFloat, false, L"1e-07"},
        {L"1", kSqlTypeBit, false, L"1"},
        {L"10.50", kSqlTypeDecimal, false, L"10.50"},
        {L"0x58", kSqlTypeHierarchyId, false, L"0x58"},
        {L"", kSqlTypeInt, false, L"NULL"},
    };
    for (const LiteralCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.nType);
        CSqlTokens tokens;
        SqlLiteralTokens(CString(c.text), c.nType, c.bNull, tokens);
        EXPECT_EQ(c.literal, Wide(JoinTokens(tokens)));
    }
}

struct ItemLiteralCase {
    const char* what;
    int nType;
    BYTE nScale;
    // The cell's raw bytes in hex, with the low byte of a number first: "2a000000" is 42. Spaces
    // part the fields of a value for the reader.
    const char* bytes;
    const wchar_t* literal;
};

TEST(SqlLiteral, CellsToLiterals)
{
    // The text <NULL> and the text NULL are ordinary values here, since only the cell's flag makes
    // a NULL. Money counts ten-thousandths: c15c is 49500, so 4.9500. A variant's literal is
    // wrapped in a CAST, as the bare literal would give the server another base type. The same
    // length 0a00, 10 bytes, becomes varchar(10) but nvarchar(5). Negative zero is written -0e0,
    // because -0 would be an integer and lose its sign. Damaged xml or variant bytes give NULL.
    static const ItemLiteralCase cases[] = {
        {"nvarchar holding <NULL>", kSqlTypeNVarChar, 0, "3c004e0055004c004c003e00", L"N'<NULL>'"},
        {"nchar holding <NULL>", kSqlTypeNChar, 0, "3c004e0055004c004c003e00", L"N'<NULL>'"},
        {"varbinary holding <NULL>", kSqlTypeVarBinary, 0, "3c004e0055004c004c003e00", L"0x3C004E0055004C004C003E00"},
        {"empty varchar", kSqlTypeVarChar, 0, "", L"N''"},
        {"empty nvarchar", kSqlTypeNVarChar, 0, "", L"N''"},
        {"empty varbinary", kSqlTypeVarBinary, 0, "", L"0x"},
        {"empty binary", kSqlTypeBinary, 0, "", L"0x"},
        {"varchar holding NULL", kSqlTypeVarChar, 0, "4e554c4c", L"N'NULL'"},
        {"nvarchar holding NULL", kSqlTypeNVarChar, 0, "4e0055004c004c00", L"N'NULL'"},
        {"quote doubled", kSqlTypeVarChar, 0, "6974277320", L"N'it''s '"},
        {"nvarchar quotes", kSqlTypeNVarChar, 0, "27002700", L"N''''''"},
        {"int", kSqlTypeInt, 0, "2a000000", L"42"},
        {"bit", kSqlTypeBit, 0, "01", L"1"},
        {"money", kSqlTypeMoney, 0, "5cc1000000000000", L"4.9500"},
        {"float", kSqlTypeFloat, 0, "48afbc9af2d77a3e", L"1e-07"},
        {"float negative zero", kSqlTypeFloat, 0, "0000000000000080", L"-0e0"},
        {"real largest", kSqlTypeReal, 0, "ffff7f7f", L"3.4028234663852886e+38"},
        {"variant real largest", kSqlTypeSqlVariant, 0, "3b01 ffff7f7f", L"CAST(3.4028234663852886e+38 AS real)"},
        {"variant float negative zero", kSqlTypeSqlVariant, 0, "3e01 0000000000000080", L"CAST(-0e0 AS float)"},
        {"datetime", kSqlTypeDateTime, 0, "eff8590104a90000", L"N'2018-06-19T20:59:38.823'"},
        {"smalldatetime", kSqlTypeSmallDateTime, 0, "5a000000", L"N'1900-01-01T01:30:00'"},
        {"image", kSqlTypeImage, 0, "474946", L"0x474946"},
        {"uniqueidentifier", kSqlTypeUniqueIdentifier, 0, "ff19966f868b11d0b42d00c04fc964ff", L"N'6F9619FF-8B86-D011-B42D-00C04FC964FF'"},
        {"xml, an empty document", kSqlTypeXml, 0, "dfff01b004", L"N''"},
        {"xml", kSqlTypeXml, 0, "dfff01b004 f0016100 ef000001 f801 11017800 f7", L"N'<a>x</a>'"},
        {"xml, damaged", kSqlTypeXml, 0, "dfff01b004 f801", L"NULL"},
        {"variant int", kSqlTypeSqlVariant, 0, "3801 05000000", L"CAST(5 AS int)"},
        {"variant bit", kSqlTypeSqlVariant, 0, "6801 01", L"CAST(1 AS bit)"},
        {"variant decimal", kSqlTypeSqlVariant, 0, "6a01 0502 0139300000", L"CAST(123.45 AS decimal(5, 2))"},
        {"variant datetime", kSqlTypeSqlVariant, 0, "3d01 eff8590104a90000", L"CAST(N'2018-06-19T20:59:38.823' AS datetime)"},
        {"variant datetime2", kSqlTypeSqlVariant, 0, "2a01 07 87ee977669cb400b",
         L"CAST(N'2020-02-29T12:34:56.1234567' AS datetime2(7))"},
        {"variant varbinary", kSqlTypeSqlVariant, 0, "a501 0a00 010203", L"CAST(0x010203 AS varbinary(10))"},
        {"variant varchar", kSqlTypeSqlVariant, 0, "a701 0a00 08d00034 6974277320", L"CAST(N'it''s ' AS varchar(10))"},
        {"variant nvarchar", kSqlTypeSqlVariant, 0, "e701 0a00 08d00034 5a006f00eb00", L"CAST(N'Zo\u00eb' AS nvarchar(5))"},
        {"variant uniqueidentifier", kSqlTypeSqlVariant, 0, "2401 ff19966f868b11d0b42d00c04fc964ff",
         L"CAST(N'6F9619FF-8B86-D011-B42D-00C04FC964FF' AS uniqueidentifier)"},
        {"damaged variant", kSqlTypeSqlVariant, 0, "38", L"NULL"},
    };
    CodePageScope codePage(1252);
    for (const ItemLiteralCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The pointer owns the cell for one pass of the loop; ItemToSqlLiteral is lent the raw
        // address.
        const std::unique_ptr<ITEM> item = MakeItem(Hex(c.bytes));
        EXPECT_EQ(c.literal, Wide(ItemToSqlLiteral(item.get(), c.nType, c.nScale)));
    }
    // NULL is the cell's flag, whatever the type.
    ITEM nullCell;
    SetItemNull(&nullCell);
    for (int nType : {kSqlTypeInt, kSqlTypeNVarChar, kSqlTypeVarBinary, kSqlTypeSqlVariant})
        EXPECT_EQ(L"NULL", Wide(ItemToSqlLiteral(&nullCell, nType, 0))) << nType;
}

// A value's line breaks, zeros and other control characters never stand inside a literal: each is NCHAR(n),
// joined with "+" to the text around it; a tab stays.
TEST(SqlLiteral, BreaksAndZerosAreCodesBetweenLiterals)
{
    struct Case {
        const wchar_t* text;
        // The length is given apart because a text may hold a zero: "a\0b" has 3 characters, and a
        // CString made from the pointer alone would stop after "a".
        size_t nLength;
        const wchar_t* literal;
    };
    // A "GO" on a line of its own would end the batch in the server's command-line tools, even
    // inside a literal. A backslash right before a line break inside a literal is a continuation
    // that the server removes, so in "x\\\r\ny" the break must stand outside for the backslash to
    // survive.
    static const Case cases[] = {
        {L"a\r\nGO\r\nb", 8, L"N'a' + NCHAR(13) + NCHAR(10) + N'GO' + NCHAR(13) + NCHAR(10) + N'b'"},
        {L"a\0b", 3, L"N'a' + NCHAR(0) + N'b'"},
        {L"\r\n", 2, L"NCHAR(13) + NCHAR(10)"},
        {L"ends\\", 5, L"N'ends\\'"},
        {L"x\\\r\ny", 5, L"N'x\\' + NCHAR(13) + NCHAR(10) + N'y'"},
        {L"tab\there", 8, L"N'tab\there'"},
        {L"it's\x1a", 5, L"N'it''s' + NCHAR(26)"},
    };
    for (const Case& c : cases) {
        CSqlTokens tokens;
        SqlLiteralTokens(CString(c.text, static_cast<int>(c.nLength)), kSqlTypeNVarChar, false, tokens);
        EXPECT_EQ(c.literal, Wide(JoinTokens(tokens)));
    }
}

// A short pattern of characters that cannot stand in a literal, repeated four times or more, is written once and
// repeated by the server (cast to nvarchar(max) when the result is longer than 4000 characters); the literal of a
// value made of line breaks or zeros is then a few tokens whatever the value's length, and reads back as the value.
TEST(SqlLiteral, RepeatedBreaksAndZerosAreReplicated)
{
    struct Case {
        std::wstring text;
        const wchar_t* literal;
    };
    // Three line breaks are still written out; the fourth brings in REPLICATE. For 5000 zeros the
    // cast is inside, since REPLICATE cuts its result at 8000 bytes unless its argument is a max
    // type. For 4000 zeros and an "x" the repeat itself fits, but the sum of 4001 characters does
    // not, so the cast goes around the repeat. In the row of 1, 2, 3 the two characters left after
    // four rounds follow singly.
    const Case cases[] = {
        {L"a\r\n\r\n\r\n\r\nb", L"N'a' + REPLICATE(NCHAR(13) + NCHAR(10), 4) + N'b'"},
        {L"\r\n\r\n\r\n", L"NCHAR(13) + NCHAR(10) + NCHAR(13) + NCHAR(10) + NCHAR(13) + NCHAR(10)"},
        {std::wstring(5000, L'\0'), L"REPLICATE(CAST(NCHAR(0) AS nvarchar(max)), 5000)"},
        {std::wstring(4000, L'\0') + L"x", L"CAST(REPLICATE(NCHAR(0), 4000) AS nvarchar(max)) + N'x'"},
        {L"\x01\x02\x03\x01\x02\x03\x01\x02\x03\x01\x02\x03\x01\x02",
         L"REPLICATE(NCHAR(1) + NCHAR(2) + NCHAR(3), 4) + NCHAR(1) + NCHAR(2)"},
        {L"\n\n\n\n\n\r\n\r\n\r\n\r\n", L"REPLICATE(NCHAR(10), 5) + REPLICATE(NCHAR(13) + NCHAR(10), 4)"},
    };
    for (const Case& c : cases) {
        CSqlTokens tokens;
        SqlLiteralTokens(CString(c.text.c_str(), static_cast<int>(c.text.size())), kSqlTypeNVarChar, false, tokens);
        EXPECT_EQ(c.literal, Wide(JoinTokens(tokens)));
    }
}

// The size of a literal is known before it is built: never less than what its tokens take in a statement, and not
// much more.
TEST(SqlLiteral, LengthBoundHoldsTheLiteral)
{
    std::wstring soup, mixed, quotes;
    unsigned nSeed = 7;
    for (int i = 0; i < 200000; i++) {
        nSeed = nSeed * 1103515245 + 12345;
        // Control characters 0 to 31 in a repeatable pseudo-random order. The higher bits are
        // taken because the low bits of such a generator repeat after a short cycle; unsigned
        // overflow is defined and simply wraps.
        soup += static_cast<wchar_t>((nSeed >> 16) % 32);
        // Lines of 81 characters: 79 letters, then a carriage return at remainder 79 and a line
        // feed at 80.
        mixed += i % 81 == 80 ? L'\n' : i % 81 == 79 ? L'\r' : static_cast<wchar_t>(L'a' + i % 26);
        // Two kinds of growth at once: quotes that double, and "$(" pairs that force a split. At i
        // = 10 comes "$" and at 11 "(", while the "$" at 5 is followed by a quote.
        quotes += i % 3 == 0 ? L'\'' : i % 5 == 0 ? L'$' : L'(';
    }
    struct Case {
        std::wstring text;
        int nType;
    };
    const Case cases[] = {
        {soup, kSqlTypeNVarChar}, {mixed, kSqlTypeText}, {quotes, kSqlTypeNText},
        {std::wstring(100000, L'\0'), kSqlTypeNVarChar}, {L"", kSqlTypeNVarChar}, {L"x", kSqlTypeXml},
        {std::wstring(100000, L'A'), kSqlTypeImage}, {L"12345", kSqlTypeInt},
    };
    for (const Case& c : cases) {
        const CString strText(c.text.c_str(), static_cast<int>(c.text.size()));
        CSqlTokens tokens;
        SqlLiteralTokens(strText, c.nType, false, tokens);
        const size_t nLength = CStatementText::LongestText(tokens);
        const size_t nBound = SqlLiteralLengthBound(strText, c.nType);
        EXPECT_LE(nLength, nBound) << c.nType;
        // A tenth above the real length is allowed. The fixed 1000 covers short values, such as
        // the empty one, where a tenth amounts to almost nothing.
        EXPECT_LE(nBound, nLength + nLength / 10 + 1000) << c.nType;
    }
}

// A literal's operands are counted before it is built: a piece of text or digits, a code, a repeated pattern of
// codes each. A value with a zero after every character has an operand per character, and its literal would take
// many times the value's own memory.
TEST(SqlLiteral, SizeCountsTheOperands)
{
    std::wstring scattered;
    // The zero is added as a character, because a literal L"a\0" turned into a string would end
    // before it.
    for (int i = 0; i < 1000; i++)
        scattered += std::wstring(L"a") + L'\0';
    struct Case {
        std::wstring text;
        int nType;
        size_t nOperands;
    };
    // A run of text or digits is cut into pieces: 1800 digits fill two pieces of 900, and two
    // digits more start a third. The four line breaks between "a" and "b" count as a single
    // operand, since one REPLICATE holds them. The scattered value has 1000 letters and 1000
    // zeros, and the letters between keep the zeros from being gathered.
    const Case cases[] = {
        {L"short", kSqlTypeNVarChar, 1},
        {std::wstring(L"a\0b", 3), kSqlTypeNVarChar, 3},
        {std::wstring(2000, L'x'), kSqlTypeNText, 3},
        {L"a\r\n\r\n\r\n\r\nb", kSqlTypeNVarChar, 3},
        {scattered, kSqlTypeNText, 2000},
        {std::wstring(1800, L'A'), kSqlTypeImage, 2},
        {std::wstring(1802, L'A'), kSqlTypeImage, 3},
        {L"12345", kSqlTypeInt, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.nOperands, SqlLiteralSize(CString(c.text.c_str(), static_cast<int>(c.text.size())), c.nType).nOperands)
            << c.text.size();
    const ST_SqlLiteralSize size = SqlLiteralSize(CString(scattered.c_str(), static_cast<int>(scattered.size())),
                                                  kSqlTypeNText);
    // The value takes 4000 bytes with a 2-byte wchar_t, so its tokens must be counted at more than
    // 60000.
    EXPECT_GT(size.nTokenBytes, 15 * scattered.size() * sizeof(wchar_t));
}

// The piece tokens of a literal: none longer than a script line however many quotes double, a surrogate pair never
// split, and the pieces joined in groups of parentheses whose first operand is cast to (max) once the value is longer
// than a concatenation of shorter types keeps.
TEST(SqlLiteral, LongValuesArePiecesInShallowGroups)
{
    std::wstring text;
    // Every seventh character is a quote, to make pieces grow by doubling. The emoji is a
    // surrogate pair that first starts at index 899, so a cut after 900 units would fall between
    // its halves.
    for (int i = 0; i < 60000; i++)
        text += (i % 7 == 0) ? L"'" : (i % 1000 == 899) ? L"\U0001F600" : L"x";
    CSqlTokens tokens;
    SqlLiteralTokens(CString(text.c_str(), static_cast<int>(text.size())), kSqlTypeNText, false, tokens);
    std::wstring value;
    int nDepth = 0, nDeepest = 0, nCasts = 0;
    for (const CString& token : tokens) {
        std::wstring t = Wide(token);
        EXPECT_LE(t.size(), 960u);
        // "CAST(" opens a level like a plain parenthesis, and the token "AS nvarchar(max))" closes
        // it, as it carries the closing parenthesis itself. A depth of 0 at the end therefore
        // shows that the groups are balanced.
        if (t == L"(" || t == L"CAST(")
            nDeepest = std::max(nDeepest, ++nDepth);
        else if (t == L")" || t == L"AS nvarchar(max))")
            nDepth--;
        nCasts += t == L"CAST(" ? 1 : 0;
        // N'' is the shortest literal, so the size check keeps size() - 3 below from wrapping
        // around. The three characters taken off are the N and the two outer quotes.
        if (t.size() >= 3 && t.compare(0, 2, L"N'") == 0) {
            std::wstring body = t.substr(2, t.size() - 3);
            // Removes one quote of each pair and searches on behind the one that is kept, so four
            // quotes become two. Starting again at the same place would pair the kept quote with
            // the next and lose characters.
            for (size_t at = body.find(L"''"); at != std::wstring::npos; at = body.find(L"''", at + 1))
                body.erase(at, 1);
            // A piece that ends in a high surrogate, D800 to DBFF, would have left the other half
            // of the pair to the next piece.
            EXPECT_FALSE(body.back() >= 0xD800 && body.back() <= 0xDBFF);
            value += body;
        }
    }
    // The pieces alone give back the whole value, as this text holds no control character that
    // would stand outside them as NCHAR.
    EXPECT_EQ(text, value);
    EXPECT_EQ(0, nDepth);
    EXPECT_LE(nDeepest, 6);
    EXPECT_GT(nCasts, 0);

    // Binary: pieces of an even number of digits, cast to varbinary(max) once past 8000 bytes.
    CString strDigits;
    // 9000 bytes as 18000 digits, past the 8000 bytes that varbinary holds without max.
    for (int i = 0; i < 9000; i++)
        strDigits += L"A5";
    CSqlTokens binary;
    SqlLiteralTokens(strDigits, kSqlTypeImage, false, binary);
    std::wstring digits;
    for (const CString& token : binary) {
        std::wstring t = Wide(token);
        if (t.compare(0, 2, L"0x") == 0) {
            // The 0x is two characters itself, so an even token means whole bytes. The server
            // would fill an odd count with a leading zero and shift the digits of that piece.
            EXPECT_EQ(0u, t.size() % 2);
            digits += t.substr(2);
        }
    }
    EXPECT_EQ(Wide(strDigits), digits);
    // The cast has to be on the first operand, token 1 between these two, because a sum is worked
    // out from the left and takes its type from the operands so far. A cast further on would come
    // after the first pieces had already been cut to the shorter type.
    EXPECT_EQ(L"CAST(", Wide(binary[0]));
    EXPECT_EQ(L"AS varbinary(max))", Wide(binary[2]));

    // Short values stay one literal.
    CSqlTokens shortText;
    SqlLiteralTokens(L"short", kSqlTypeNVarChar, false, shortText);
    EXPECT_EQ((CSqlTokens{L"N'short'"}), shortText);
}

}  // namespace
