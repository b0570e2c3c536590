// Type names of generated CREATE TABLE and user-type statements, and the literals of INSERT statements.
#include <gtest/gtest.h>

#include "SqlTypeText.h"
#include "afx_testing.h"
#include "cell_testing.h"

#include <memory>
#include <string>
#include <vector>

namespace {

struct TypeCase {
    int nType;
    BYTE nPrecision;
    BYTE nScale;
    int nLength;            // the catalog's byte length
    const wchar_t* column;  // SqlColumnTypeText
    const wchar_t* base;    // SqlBaseTypeText
};

// Every type, with the lengths at the edges of each sized type. Character columns are declared Unicode.
const TypeCase kTypes[] = {
    {34, 0, 0, 16, L"[image] ", L"image "},
    {35, 0, 0, 16, L"[nvarchar](max) ", L"text "},
    {36, 0, 0, 16, L"[uniqueidentifier] ", L"uniqueidentifier "},
    {40, 10, 0, 3, L"[date] ", L"date "},
    {41, 16, 7, 5, L"[time](7) ", L"time(7) "},
    {41, 8, 0, 3, L"[time](0) ", L"time(0) "},
    {42, 27, 7, 8, L"[datetime2](7) ", L"datetime2(7) "},
    {42, 23, 3, 7, L"[datetime2](3) ", L"datetime2(3) "},
    {43, 34, 7, 10, L"[datetimeoffset](7) ", L"datetimeoffset(7) "},
    {43, 26, 0, 8, L"[datetimeoffset](0) ", L"datetimeoffset(0) "},
    {48, 3, 0, 1, L"[tinyint] ", L"tinyint "},
    {52, 5, 0, 2, L"[smallint] ", L"smallint "},
    {56, 10, 0, 4, L"[int] ", L"int "},
    {58, 16, 0, 4, L"[smalldatetime] ", L"smalldatetime "},
    {59, 24, 0, 4, L"[real] ", L"real "},
    {60, 19, 4, 8, L"[money] ", L"money "},
    {61, 23, 3, 8, L"[datetime] ", L"datetime "},
    {62, 53, 0, 8, L"[float] ", L"float "},
    {98, 0, 0, 8016, L"[sql_variant] ", L"sql_variant "},
    {99, 0, 0, 16, L"[nvarchar](max) ", L"ntext "},
    {104, 1, 0, 1, L"[bit] ", L"bit "},
    {106, 18, 2, 9, L"[decimal](18, 2) ", L"decimal(18, 2) "},
    {106, 38, 38, 17, L"[decimal](38, 38) ", L"decimal(38, 38) "},
    {106, 1, 0, 5, L"[decimal](1, 0) ", L"decimal(1, 0) "},
    {108, 9, 4, 5, L"[numeric](9, 4) ", L"numeric(9, 4) "},
    {122, 10, 4, 4, L"[smallmoney] ", L"smallmoney "},
    {127, 19, 0, 8, L"[bigint] ", L"bigint "},
    {128, 0, 0, 892, L"[hierarchyid] ", L"hierarchyid "},
    {129, 0, 0, -1, L"[geometry] ", L"geometry "},
    {130, 0, 0, -1, L"[geography] ", L"geography "},
    {165, 0, 0, 1, L"[varbinary](1) ", L"varbinary(1) "},
    {165, 0, 0, 4000, L"[varbinary](4000) ", L"varbinary(4000) "},
    {165, 0, 0, 4001, L"[varbinary](4001) ", L"varbinary(4001) "},
    {165, 0, 0, 8000, L"[varbinary](8000) ", L"varbinary(8000) "},
    {165, 0, 0, -1, L"[varbinary](max) ", L"varbinary(max) "},
    {165, 0, 0, 0xFFFF, L"[varbinary](max) ", L"varbinary(max) "},
    {167, 0, 0, 1, L"[nvarchar](1) ", L"varchar(1) "},
    {167, 0, 0, 5, L"[nvarchar](5) ", L"varchar(5) "},
    {167, 0, 0, 50, L"[nvarchar](50) ", L"varchar(50) "},
    {167, 0, 0, 4000, L"[nvarchar](4000) ", L"varchar(4000) "},
    {167, 0, 0, 4001, L"[nvarchar](max) ", L"varchar(4001) "},
    {167, 0, 0, 8000, L"[nvarchar](max) ", L"varchar(8000) "},
    {167, 0, 0, -1, L"[nvarchar](max) ", L"varchar(max) "},
    {167, 0, 0, 0xFFFF, L"[nvarchar](max) ", L"varchar(max) "},
    {173, 0, 0, 1, L"[binary](1) ", L"binary(1) "},
    {173, 0, 0, 8000, L"[binary](8000) ", L"binary(8000) "},
    {175, 0, 0, 1, L"[nchar](1) ", L"char(1) "},
    {175, 0, 0, 10, L"[nchar](10) ", L"char(10) "},
    {175, 0, 0, 4000, L"[nchar](4000) ", L"char(4000) "},
    {175, 0, 0, 4001, L"[nvarchar](max) ", L"char(4001) "},
    {175, 0, 0, 8000, L"[nvarchar](max) ", L"char(8000) "},
    {189, 0, 0, 8, L"[timestamp] ", L"timestamp "},
    {231, 0, 0, 2, L"[nvarchar](1) ", L"nvarchar(1) "},
    {231, 0, 0, 40, L"[nvarchar](20) ", L"nvarchar(20) "},
    {231, 0, 0, 8000, L"[nvarchar](4000) ", L"nvarchar(4000) "},
    {231, 0, 0, -1, L"[nvarchar](max) ", L"nvarchar(max) "},
    {231, 0, 0, 0xFFFF, L"[nvarchar](max) ", L"nvarchar(max) "},
    {239, 0, 0, 2, L"[nchar](1) ", L"nchar(1) "},
    {239, 0, 0, 20, L"[nchar](10) ", L"nchar(10) "},
    {239, 0, 0, 8000, L"[nchar](4000) ", L"nchar(4000) "},
    {241, 0, 0, -1, L"[xml] ", L"xml "},
    {0, 0, 0, 4, L"[int] ", L"int "},
};

TEST(SqlTypeText, EveryTypeAndLength)
{
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(testing::Message() << "type " << c.nType << " length " << c.nLength);
        EXPECT_EQ(c.column, Wide(SqlColumnTypeText(c.nType, c.nPrecision, c.nScale, c.nLength)));
        EXPECT_EQ(c.base, Wide(SqlBaseTypeText(c.nType, c.nLength, c.nPrecision, c.nScale)));
    }
}

TEST(SqlTypeText, DamagedCatalogValuesStillGiveAValidDeclaration)
{
    EXPECT_EQ(L"[decimal](38, 38) ", Wide(SqlColumnTypeText(106, 0, 40, 17)));
    EXPECT_EQ(L"[numeric](10, 10) ", Wide(SqlColumnTypeText(108, 10, 12, 9)));
    EXPECT_EQ(L"[time](7) ", Wide(SqlColumnTypeText(41, 0, 9, 5)));
    EXPECT_EQ(L"[nvarchar](max) ", Wide(SqlColumnTypeText(167, 0, 0, 0)));
    EXPECT_EQ(L"[nvarchar](max) ", Wide(SqlColumnTypeText(239, 0, 0, 1)));
    EXPECT_EQ(L"[varbinary](max) ", Wide(SqlColumnTypeText(165, 0, 0, 9000)));
}

struct LiteralCase {
    const wchar_t* text;   // script form, quotes doubled
    int nType;
    bool bNull;
    const wchar_t* literal;
};

TEST(SqlLiteral, FormatSqlLiteralByType)
{
    static const LiteralCase cases[] = {
        {L"NULL", 56, true, L"NULL"},
        {L"NULL", 167, true, L"NULL"},
        {L"", 167, true, L"NULL"},
        {L"NULL", 167, false, L"N'NULL'"},
        {L"", 167, false, L"N''"},
        {L"", 231, false, L"N''"},
        {L"", 175, false, L"N''"},
        {L"", 165, false, L"0x"},
        {L"", 173, false, L"0x"},
        {L"", 34, false, L"0x"},
        {L"<Binary data>", 34, false, L"NULL"},
        {L"474946", 34, false, L"0x474946"},
        {L"00FF", 173, false, L"0x00FF"},
        {L"it''s", 167, false, L"N'it''s'"},
        {L"2018-06-19T20:59:38.823", 61, false, L"N'2018-06-19T20:59:38.823'"},
        {L"1900-01-01T01:30:00", 58, false, L"N'1900-01-01T01:30:00'"},
        {L"2020-02-29", 40, false, L"N'2020-02-29'"},
        {L"12:34:56.1234567", 41, false, L"N'12:34:56.1234567'"},
        {L"2020-02-29T12:34:56.1234567", 42, false, L"N'2020-02-29T12:34:56.1234567'"},
        {L"2020-02-29T18:04:56+05:30", 43, false, L"N'2020-02-29T18:04:56+05:30'"},
        {L"6F9619FF-8B86-D011-B42D-00C04FC964FF", 36, false, L"N'6F9619FF-8B86-D011-B42D-00C04FC964FF'"},
        {L"abc", 98, false, L"N'abc'"},
        {L"Zo\u00eb", 239, false, L"N'Zo\u00eb'"},
        {L"Hello", 35, false, L"N'Hello'"},
        {L"Hello", 99, false, L"N'Hello'"},
        {L"42", 56, false, L"42"},
        {L"-9223372036854775808", 127, false, L"-9223372036854775808"},
        {L"4.9500", 60, false, L"4.9500"},
        {L"1e-07", 62, false, L"1e-07"},
        {L"1", 104, false, L"1"},
        {L"10.50", 106, false, L"10.50"},
        {L"0x58", 128, false, L"0x58"},
        {L"", 56, false, L"NULL"},
    };
    for (const LiteralCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.nType);
        EXPECT_EQ(c.literal, Wide(FormatSqlLiteral(CString(c.text), c.nType, c.bNull)));
    }
}

struct ItemLiteralCase {
    const char* what;
    int nType;
    BYTE nScale;
    const char* bytes;
    const wchar_t* literal;
};

TEST(SqlLiteral, CellsToLiterals)
{
    static const ItemLiteralCase cases[] = {
        {"NULL marker", 167, 0, "3c004e0055004c004c003e00", L"NULL"},
        {"NULL marker of an int", 56, 0, "3c004e0055004c004c003e00", L"NULL"},
        {"empty varchar", 167, 0, "", L"N''"},
        {"empty nvarchar", 231, 0, "", L"N''"},
        {"empty varbinary", 165, 0, "", L"0x"},
        {"empty binary", 173, 0, "", L"0x"},
        {"varchar holding NULL", 167, 0, "4e554c4c", L"N'NULL'"},
        {"nvarchar holding NULL", 231, 0, "4e0055004c004c00", L"N'NULL'"},
        {"quote doubled", 167, 0, "6974277320", L"N'it''s '"},
        {"nvarchar quotes", 231, 0, "27002700", L"N''''''"},
        {"int", 56, 0, "2a000000", L"42"},
        {"bit", 104, 0, "01", L"1"},
        {"money", 60, 0, "5cc1000000000000", L"4.9500"},
        {"float", 62, 0, "48afbc9af2d77a3e", L"1e-07"},
        {"datetime", 61, 0, "eff8590104a90000", L"N'2018-06-19T20:59:38.823'"},
        {"smalldatetime", 58, 0, "5a000000", L"N'1900-01-01T01:30:00'"},
        {"image", 34, 0, "474946", L"0x474946"},
        {"uniqueidentifier", 36, 0, "ff19966f868b11d0b42d00c04fc964ff", L"N'6F9619FF-8B86-D011-B42D-00C04FC964FF'"},
        {"xml cannot be written", 241, 0, "dfff01b004", L"NULL"},
        {"variant int", 98, 0, "3801 05000000", L"CAST(5 AS int)"},
        {"variant bit", 98, 0, "6801 01", L"CAST(1 AS bit)"},
        {"variant decimal", 98, 0, "6a01 0502 0139300000", L"CAST(123.45 AS decimal(5, 2))"},
        {"variant datetime", 98, 0, "3d01 eff8590104a90000", L"CAST(N'2018-06-19T20:59:38.823' AS datetime)"},
        {"variant datetime2", 98, 0, "2a01 07 87ee977669cb400b",
         L"CAST(N'2020-02-29T12:34:56.1234567' AS datetime2(7))"},
        {"variant varbinary", 98, 0, "a501 0a00 010203", L"CAST(0x010203 AS varbinary(10))"},
        {"variant varchar", 98, 0, "a701 0a00 08d00034 6974277320", L"CAST(N'it''s ' AS varchar(10))"},
        {"variant nvarchar", 98, 0, "e701 0a00 08d00034 5a006f00eb00", L"CAST(N'Zo\u00eb' AS nvarchar(5))"},
        {"variant uniqueidentifier", 98, 0, "2401 ff19966f868b11d0b42d00c04fc964ff",
         L"CAST(N'6F9619FF-8B86-D011-B42D-00C04FC964FF' AS uniqueidentifier)"},
        {"damaged variant", 98, 0, "38", L"NULL"},
    };
    CodePageScope codePage(1252);
    for (const ItemLiteralCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<ITEM> item = MakeItem(Hex(c.bytes));
        EXPECT_EQ(c.literal, Wide(ItemToSqlLiteral(item.get(), c.nType, c.nScale)));
    }
}

}  // namespace
