// Text of decoded cells: for each SQL Server type, the bytes of a value as SQL Server stores it, the text the
// record list shows (display form) and the text an INSERT statement carries (script form).
#include <gtest/gtest.h>

#include "afx_testing.h"
#include "cell_testing.h"
#include "SqlLiteral.h"
#include "SqlTypeText.h"
#include "testing_support.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Writes each character as two bytes, low byte first, the order in which nvarchar data is stored:
// "Z" (U+005A) becomes 5a 00. No terminator is added, so the result holds twice as many bytes as
// the text has characters. The tests use it for Unicode cell values and also for the path that a
// cell holds when its value lies in a file.
std::vector<BYTE> Utf16Bytes(const std::wstring& text)
{
    std::vector<BYTE> bytes;
    for (wchar_t c : text) {
        bytes.push_back(static_cast<BYTE>(c & 0xFF));
        bytes.push_back(static_cast<BYTE>(c >> 8));
    }
    return bytes;
}

// Keeps the text and the NULL flag side by side because the text alone cannot tell them apart: a
// varchar that stores the word NULL and a cell that is NULL both give "NULL", and just the flag
// differs.
struct TextResult {
    std::wstring text;
    bool bNull;
};

// Runs one conversion through ValueToText, which hands back the text and reports NULL through its
// last argument. The pointer is passed on as it is, null included, and one test relies on that.
TextResult Convert(const ITEM* pItem, int nType, BYTE nScale, bool bDisplay)
{
    // Starts as true, so a conversion that gives a text but forgets to set the flag fails the
    // tests that expect a value. The call has a statement of its own, so the flag is read after it
    // has been set.
    bool bNull = true;
    const CString text = ValueToText(pItem, nType, nScale, bDisplay, bNull);
    return {Wide(text), bNull};
}

// The display and script texts of one cell, neither of them NULL.
void ExpectTexts(const ITEM* pItem, int nType, BYTE nScale, const wchar_t* display, const wchar_t* script)
{
    // Both forms are taken from the same cell, one after the other, so the first conversion must
    // leave the cell's bytes as they were for the second to match.
    const TextResult displayResult = Convert(pItem, nType, nScale, true);
    const TextResult scriptResult = Convert(pItem, nType, nScale, false);
    EXPECT_EQ(display, displayResult.text);
    EXPECT_EQ(script, scriptResult.text);
    EXPECT_FALSE(displayResult.bNull);
    EXPECT_FALSE(scriptResult.bNull);
}

// SQL NULL in both forms, with the text "NULL".
void ExpectNull(const ITEM* pItem, int nType, BYTE nScale)
{
    // Checks the text as well as the flag. A cell whose value file is missing reads NULL with an
    // empty text instead, so it cannot be checked with this helper.
    for (bool bDisplay : {true, false}) {
        const TextResult result = Convert(pItem, nType, nScale, bDisplay);
        EXPECT_EQ(L"NULL", result.text);
        EXPECT_TRUE(result.bNull);
    }
}

// One row of a table that CheckCases runs. The expected texts are plain C strings, which end at
// their first zero, so a value with a zero inside cannot be described here; the ValueTextZeros
// test builds its expectations by hand for that reason.
struct ValueCase {
    const char* what;
    int nType;
    // The scale of the column, which decides where the decimal point stands and how many fraction
    // digits a time has. The sql_variant rows leave it 0, because such a value brings its scale in
    // its own leading bytes.
    BYTE nScale;
    // Blanks may separate the groups, as in "01 39300000" for the sign and the magnitude of a
    // decimal.
    const char* bytes;         // as SQL Server stores the value, hexadecimal
    const wchar_t* display;
    const wchar_t* script;
};

// Takes the array by reference so that its length is deduced and a table can grow without a count
// to maintain. Each row is converted in both forms and must not be NULL in either.
template <size_t N>
void CheckCases(const ValueCase (&cases)[N])
{
    // Character rows are decoded with the code page in force, so it is fixed here for the whole
    // table. A test that needs another page sets its own and calls ExpectTexts directly.
    CodePageScope codePage(1252);
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The temporary cell lives until the end of this full statement, so the raw pointer stays
        // valid for both conversions. Storing the result of get() in a variable first would leave
        // it dangling.
        ExpectTexts(MakeItem(Hex(c.bytes)).get(), c.nType, c.nScale, c.display, c.script);
    }
}

// Values that SQL Server cannot hold in the type: NULL, in both forms.
struct InvalidCase {
    // Unlike ValueCase this has no expected texts: ExpectNull demands the same text and flag for
    // both forms of each row.
    const char* what;
    int nType;
    BYTE nScale;
    const char* bytes;
};

// Sets no code page, unlike CheckCases, so a row added to such a table must not depend on one.
template <size_t N>
void CheckInvalid(const InvalidCase (&cases)[N])
{
    for (const InvalidCase& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectNull(MakeItem(Hex(c.bytes)).get(), c.nType, c.nScale);
    }
}

// The bytes are little-endian two's complement: "0080" is 0x8000, which is -32768 as a smallint,
// and "40420f00..." is 0x0F4240, which is 1000000. The tinyint is the exception in sign: ff is
// 255, not -1. The minimum of each signed width is included because its magnitude does not fit the
// same signed type, so a conversion that simply negates it would overflow.
TEST(ValueTextIntegers, LimitsOfEachWidth)
{
    static const ValueCase cases[] = {
        {"tinyint 0", kSqlTypeTinyInt, 0, "00", L"0", L"0"},
        {"tinyint 255 is unsigned", kSqlTypeTinyInt, 0, "ff", L"255", L"255"},
        {"smallint -32768", kSqlTypeSmallInt, 0, "0080", L"-32768", L"-32768"},
        {"smallint 32767", kSqlTypeSmallInt, 0, "ff7f", L"32767", L"32767"},
        {"int -2147483648", kSqlTypeInt, 0, "00000080", L"-2147483648", L"-2147483648"},
        {"int 2147483647", kSqlTypeInt, 0, "ffffff7f", L"2147483647", L"2147483647"},
        {"int -1", kSqlTypeInt, 0, "ffffffff", L"-1", L"-1"},
        {"bigint min", kSqlTypeBigInt, 0, "0000000000000080", L"-9223372036854775808", L"-9223372036854775808"},
        {"bigint max", kSqlTypeBigInt, 0, "ffffffffffffff7f", L"9223372036854775807", L"9223372036854775807"},
        {"bigint 1000000", kSqlTypeBigInt, 0, "40420f0000000000", L"1000000", L"1000000"},
    };
    CheckCases(cases);
}

// Money is a signed count of ten-thousandths, in eight bytes, or four for smallmoney. For 4.95 the
// bytes 5c c1 give 0xC15C = 49500, which divided by 10000 prints as 4.9500, always with four
// decimals. In -0.0001 the whole part is 0 and carries no sign, so the minus has to be written
// separately.
TEST(ValueTextMoney, LimitsAndFourDecimals)
{
    static const ValueCase cases[] = {
        {"money max", kSqlTypeMoney, 0, "ffffffffffffff7f", L"922337203685477.5807", L"922337203685477.5807"},
        {"money min", kSqlTypeMoney, 0, "0000000000000080", L"-922337203685477.5808", L"-922337203685477.5808"},
        {"money -0.0001", kSqlTypeMoney, 0, "ffffffffffffffff", L"-0.0001", L"-0.0001"},
        {"money 0", kSqlTypeMoney, 0, "0000000000000000", L"0.0000", L"0.0000"},
        {"money 4.95", kSqlTypeMoney, 0, "5cc1000000000000", L"4.9500", L"4.9500"},
        {"money 12.3456", kSqlTypeMoney, 0, "40e2010000000000", L"12.3456", L"12.3456"},
        {"smallmoney max", kSqlTypeSmallMoney, 0, "ffffff7f", L"214748.3647", L"214748.3647"},
        {"smallmoney min", kSqlTypeSmallMoney, 0, "00000080", L"-214748.3648", L"-214748.3648"},
        {"smallmoney 0", kSqlTypeSmallMoney, 0, "00000000", L"0.0000", L"0.0000"},
        {"smallmoney -1.5", kSqlTypeSmallMoney, 0, "68c5ffff", L"-1.5000", L"-1.5000"},
    };
    CheckCases(cases);
}

// One stored magnitude is read at all 39 scales. The scale belongs to the column and not to the
// bytes, so it moves the decimal point and must change none of the 38 digits.
TEST(ValueTextDecimal, ThirtyEightDigitsAtEveryScale)
{
    // 12345678901234567890123456789012345678 in the 16-byte magnitude of precision 29 to 38.
    const char* bytes = "01 4ef338de509049c4133302f0f6b04909";
    // Indexed by scale: entry n has n digits after the point, so entry 0 has no point at all. At
    // scale 38 all digits are fraction, and the last entry therefore begins with an added "0"
    // before the point. An entry inserted or dropped would shift all those behind it.
    static const wchar_t* const expected[39] = {
        L"12345678901234567890123456789012345678", L"1234567890123456789012345678901234567.8",
        L"123456789012345678901234567890123456.78", L"12345678901234567890123456789012345.678",
        L"1234567890123456789012345678901234.5678", L"123456789012345678901234567890123.45678",
        L"12345678901234567890123456789012.345678", L"1234567890123456789012345678901.2345678",
        L"123456789012345678901234567890.12345678", L"12345678901234567890123456789.012345678",
        L"1234567890123456789012345678.9012345678", L"123456789012345678901234567.89012345678",
        L"12345678901234567890123456.789012345678", L"1234567890123456789012345.6789012345678",
        L"123456789012345678901234.56789012345678", L"12345678901234567890123.456789012345678",
        L"1234567890123456789012.3456789012345678", L"123456789012345678901.23456789012345678",
        L"12345678901234567890.123456789012345678", L"1234567890123456789.0123456789012345678",
        L"123456789012345678.90123456789012345678", L"12345678901234567.890123456789012345678",
        L"1234567890123456.7890123456789012345678", L"123456789012345.67890123456789012345678",
        L"12345678901234.567890123456789012345678", L"1234567890123.4567890123456789012345678",
        L"123456789012.34567890123456789012345678", L"12345678901.234567890123456789012345678",
        L"1234567890.1234567890123456789012345678", L"123456789.01234567890123456789012345678",
        L"12345678.901234567890123456789012345678", L"1234567.8901234567890123456789012345678",
        L"123456.78901234567890123456789012345678", L"12345.678901234567890123456789012345678",
        L"1234.5678901234567890123456789012345678", L"123.45678901234567890123456789012345678",
        L"12.345678901234567890123456789012345678", L"1.2345678901234567890123456789012345678",
        L"0.12345678901234567890123456789012345678",
    };
    const std::unique_ptr<ITEM> item = MakeItem(Hex(bytes));
    for (int nScale = 0; nScale <= 38; ++nScale) {
        SCOPED_TRACE(nScale);
        // This line takes decimal in display form and the next takes numeric in script form. Both
        // must match the same entry, so the two types and the two forms have to agree.
        EXPECT_EQ(expected[nScale], Convert(item.get(), kSqlTypeDecimal, static_cast<BYTE>(nScale), true).text);
        EXPECT_EQ(expected[nScale], Convert(item.get(), kSqlTypeNumeric, static_cast<BYTE>(nScale), false).text);
    }
    std::vector<BYTE> negative = Hex(bytes);
    // The first byte is the sign, 1 for positive and 0 for negative, and the magnitude behind it
    // stays the same. At scale 10, 28 of the 38 digits stand before the point, and the minus
    // precedes them.
    negative[0] = 0;
    const std::unique_ptr<ITEM> negativeItem = MakeItem(negative);
    EXPECT_EQ(L"-1234567890123456789012345678.9012345678", Convert(negativeItem.get(), kSqlTypeDecimal, 10, false).text);
}

// After the sign byte the magnitude takes 4, 8, 12 or 16 bytes, lowest byte first, so a cell is 5,
// 9, 13 or 17 bytes long. For 123.45 the bytes 39 30 are 0x3039 = 12345, and scale 2 places the
// point. When there are fewer digits than the scale asks for, zeros are filled in: 7 at scale 4
// becomes 0.0007, and a zero at scale 2 becomes 0.00.
TEST(ValueTextDecimal, EachStorageWidth)
{
    static const ValueCase cases[] = {
        {"precision 9, largest", kSqlTypeDecimal, 0, "01 ffc99a3b", L"999999999", L"999999999"},
        {"precision 19, largest", kSqlTypeDecimal, 0, "01 ffffe7890423c78a", L"9999999999999999999", L"9999999999999999999"},
        {"precision 28, largest", kSqlTypeDecimal, 0, "01 ffffff0f6102253e5ece4f20", L"9999999999999999999999999999",
         L"9999999999999999999999999999"},
        {"precision 38, largest", kSqlTypeDecimal, 0, "01 ffffffff3f228a097ac4865aa84c3b4b",
         L"99999999999999999999999999999999999999", L"99999999999999999999999999999999999999"},
        {"precision 38, smallest", kSqlTypeDecimal, 0, "00 ffffffff3f228a097ac4865aa84c3b4b",
         L"-99999999999999999999999999999999999999", L"-99999999999999999999999999999999999999"},
        {"2^96 carries into the fourth word", kSqlTypeDecimal, 0, "01 00000000000000000000000001000000",
         L"79228162514264337593543950336", L"79228162514264337593543950336"},
        {"123.45", kSqlTypeDecimal, 2, "01 39300000", L"123.45", L"123.45"},
        {"0.0007", kSqlTypeDecimal, 4, "01 07000000", L"0.0007", L"0.0007"},
        {"-0.0007", kSqlTypeDecimal, 4, "00 07000000", L"-0.0007", L"-0.0007"},
        {"-0.005", kSqlTypeNumeric, 3, "00 05000000", L"-0.005", L"-0.005"},
        {"zero at scale 2", kSqlTypeDecimal, 2, "01 00000000", L"0.00", L"0.00"},
        {"zero at scale 0", kSqlTypeNumeric, 0, "01 00000000", L"0", L"0"},
        {"10.50 as numeric(4, 2)", kSqlTypeNumeric, 2, "01 1a040000", L"10.50", L"10.50"},
    };
    CheckCases(cases);
}

// Display form: the shortest text of the value. Script form: a float constant (an exponent always, so that -0
// stays negative and no decimal arithmetic is involved) that the server reads back to the same bits; a real that
// its shortest text would not give back through a double (the largest real: 3.4028235e+38 is a double above it,
// which the server refuses to store) is written as the double that holds it exactly.
TEST(ValueTextFloat, ShortestTextThatReadsBackTheSameValue)
{
    // The script text is the display text with "e0" added where it has no exponent yet: 0.1
    // becomes 0.1e0, while 1e+16 stays. The display form is whichever notation is shorter: 1e+16
    // beats seventeen digits, but 123456789012345680 has 18 characters against 22 for
    // 1.2345678901234568e+17. The largest real and its negative are the two rows whose script
    // digits differ from the display digits.
    static const ValueCase cases[] = {
        {"float 0.1", kSqlTypeFloat, 0, "9a9999999999b93f", L"0.1", L"0.1e0"},
        {"float 1/3 keeps 16 digits", kSqlTypeFloat, 0, "555555555555d53f", L"0.3333333333333333", L"0.3333333333333333e0"},
        {"float largest", kSqlTypeFloat, 0, "ffffffffffffef7f", L"1.7976931348623157e+308", L"1.7976931348623157e+308"},
        {"float most negative", kSqlTypeFloat, 0, "ffffffffffffefff", L"-1.7976931348623157e+308",
         L"-1.7976931348623157e+308"},
        {"float smallest normal", kSqlTypeFloat, 0, "0000000000001000", L"2.2250738585072014e-308",
         L"2.2250738585072014e-308"},
        {"float smallest denormal", kSqlTypeFloat, 0, "0100000000000000", L"5e-324", L"5e-324"},
        {"float negative zero", kSqlTypeFloat, 0, "0000000000000080", L"-0", L"-0e0"},
        {"float zero", kSqlTypeFloat, 0, "0000000000000000", L"0", L"0e0"},
        {"float 1e16", kSqlTypeFloat, 0, "0080e03779c34143", L"1e+16", L"1e+16"},
        {"float 123456789012345680", kSqlTypeFloat, 0, "350f63bab4697b43", L"123456789012345680", L"123456789012345680e0"},
        {"float 100", kSqlTypeFloat, 0, "0000000000005940", L"100", L"100e0"},
        {"float -2.5", kSqlTypeFloat, 0, "00000000000004c0", L"-2.5", L"-2.5e0"},
        {"float 1e-7 is not rounded away", kSqlTypeFloat, 0, "48afbc9af2d77a3e", L"1e-07", L"1e-07"},
        {"real 0.1", kSqlTypeReal, 0, "cdcccc3d", L"0.1", L"0.1e0"},
        {"real 1/3", kSqlTypeReal, 0, "abaaaa3e", L"0.33333334", L"0.33333334e0"},
        {"real largest", kSqlTypeReal, 0, "ffff7f7f", L"3.4028235e+38", L"3.4028234663852886e+38"},
        {"real most negative", kSqlTypeReal, 0, "ffff7fff", L"-3.4028235e+38", L"-3.4028234663852886e+38"},
        {"real smallest normal", kSqlTypeReal, 0, "00008000", L"1.1754944e-38", L"1.1754944e-38"},
        {"real smallest denormal", kSqlTypeReal, 0, "01000000", L"1e-45", L"1e-45"},
        {"real negative zero", kSqlTypeReal, 0, "00000080", L"-0", L"-0e0"},
        {"real 16777216", kSqlTypeReal, 0, "0000804b", L"16777216", L"16777216e0"},
        {"real 1e10", kSqlTypeReal, 0, "f9021550", L"1e+10", L"1e+10"},
    };
    CheckCases(cases);
}

// The first four bytes count ticks of 1/300 second since midnight and the next four are a signed
// count of days from 1900-01-01. One, two and three ticks are 3.33, 6.67 and 10 ms, hence .003,
// .007 and .010. The last tick of a day is 0x018B81FF = 25919999, shown as .997. The earliest day
// is 0xFFFF2E46 = -53690, which is 1753-01-01. Day 59 (31 + 28) is March 1, because 1900 was not a
// leap year.
TEST(ValueTextDateTime, DatetimeKeepsItsTicksAndItsRange)
{
    // The smalldatetime rows hold two unsigned 16-bit numbers, minutes and then days: 0x005A = 90
    // gives 01:30, and 0x059F = 1439 with day 0xFFFF = 65535 gives the latest value. Read as
    // signed, that day would fall before 1900. Their texts have seconds but no fraction.
    static const ValueCase cases[] = {
        {"1900-01-01 midnight", kSqlTypeDateTime, 0, "00000000 00000000", L"01/01/1900  00:00:00.000", L"1900-01-01T00:00:00.000"},
        {"one tick", kSqlTypeDateTime, 0, "01000000 00000000", L"01/01/1900  00:00:00.003", L"1900-01-01T00:00:00.003"},
        {"two ticks", kSqlTypeDateTime, 0, "02000000 00000000", L"01/01/1900  00:00:00.007", L"1900-01-01T00:00:00.007"},
        {"three ticks", kSqlTypeDateTime, 0, "03000000 00000000", L"01/01/1900  00:00:00.010", L"1900-01-01T00:00:00.010"},
        {"earliest: 1753-01-01", kSqlTypeDateTime, 0, "00000000 462effff", L"01/01/1753  00:00:00.000",
         L"1753-01-01T00:00:00.000"},
        {"latest: 9999-12-31 23:59:59.997", kSqlTypeDateTime, 0, "ff818b01 7f242d00", L"12/31/9999  23:59:59.997",
         L"9999-12-31T23:59:59.997"},
        {"leap day 2020-02-29 12:00", kSqlTypeDateTime, 0, "00c1c500 70ab0000", L"02/29/2020  12:00:00.000",
         L"2020-02-29T12:00:00.000"},
        {"1900-03-01 follows 1900-02-28", kSqlTypeDateTime, 0, "00000000 3b000000", L"03/01/1900  00:00:00.000",
         L"1900-03-01T00:00:00.000"},
        {"smalldatetime 1900-01-01", kSqlTypeSmallDateTime, 0, "0000 0000", L"01/01/1900  00:00:00", L"1900-01-01T00:00:00"},
        {"smalldatetime 90 minutes", kSqlTypeSmallDateTime, 0, "5a00 0000", L"01/01/1900  01:30:00", L"1900-01-01T01:30:00"},
        {"smalldatetime latest: 2079-06-06 23:59", kSqlTypeSmallDateTime, 0, "9f05 ffff", L"06/06/2079  23:59:00",
         L"2079-06-06T23:59:00"},
    };
    CheckCases(cases);
}

// Many of these rows lie one step past a limit that is still a value in the other tests. Ticks
// 0x018B8200 = 25920000 are exactly 24 hours, and day 0x2D2480 is one more than that of
// 9999-12-31. The time(0) bytes 80 51 01 are 86400 seconds, and the offset 0x034D is 845 minutes
// where 840 is the limit. The other group has a byte count that does not belong to the type, such
// as a decimal of 6 bytes.
TEST(ValueTextDateTime, ValuesOutsideTheTypeReadNull)
{
    static const InvalidCase cases[] = {
        {"datetime ticks of 24:00", kSqlTypeDateTime, 0, "00828b01 00000000"},
        {"datetime negative ticks", kSqlTypeDateTime, 0, "ffffffff 00000000"},
        {"datetime after 9999-12-31", kSqlTypeDateTime, 0, "00000000 80242d00"},
        {"datetime 1752-12-31, a day before its first", kSqlTypeDateTime, 0, "00000000 452effff"},
        {"datetime far before 0001-01-01", kSqlTypeDateTime, 0, "00000000 00000080"},
        {"datetime of 6 bytes", kSqlTypeDateTime, 0, "000000000000"},
        {"smalldatetime minute 1440", kSqlTypeSmallDateTime, 0, "a005 0000"},
        {"date after 9999-12-31", kSqlTypeDate, 0, "dbb937"},
        {"date of 2 bytes", kSqlTypeDate, 0, "0000"},
        {"time of 24:00:00", kSqlTypeTime, 0, "805101"},
        {"time of 6 bytes", kSqlTypeTime, 7, "000000000000"},
        {"datetime2 of 3 bytes", kSqlTypeDateTime2, 0, "000000"},
        {"datetimeoffset offset beyond 14 hours", kSqlTypeDateTimeOffset, 0, "000000 000000 4d03"},
        {"float NaN", kSqlTypeFloat, 0, "000000000000f87f"},
        {"float infinity", kSqlTypeFloat, 0, "000000000000f07f"},
        {"real infinity", kSqlTypeReal, 0, "0000807f"},
        {"float of 4 bytes", kSqlTypeFloat, 0, "00000000"},
        {"int of 3 bytes", kSqlTypeInt, 0, "000000"},
        {"money of 5 bytes", kSqlTypeMoney, 0, "0000000000"},
        {"decimal of 6 bytes", kSqlTypeDecimal, 0, "010000000000"},
        {"decimal scale 39", kSqlTypeDecimal, 39, "0101000000"},
        {"uniqueidentifier of 15 bytes", kSqlTypeUniqueIdentifier, 0, "000000000000000000000000000000"},
    };
    CheckInvalid(cases);
}

// A stored value that is no value of its type says why it reads NULL, so that a save can name it; a NULL cell and a
// value say nothing.
TEST(ValueTextDateTime, AValueOutsideItsTypeSaysWhy)
{
    // Scale and precision stand last so that rows which need neither can leave them out; C++ then
    // sets them to 0. The scale comes before the precision, so a time row gives just one number,
    // while a decimal row has to give both.
    static const struct
    {
        int nType;
        const char* bytes;
        // An empty text marks a row that is a proper value. The loop derives the expected NULL
        // state from it, so text and state cannot disagree within a row. Several rows come as
        // pairs around a limit: offset 0x0349 = 841 minutes is damage and 0x0348 = 840 is not.
        const wchar_t* damage;
        BYTE nScale;
        // The precision counts all digits, those after the point included: in decimal(5, 2) the
        // magnitude 99999, which is 999.99, still fits, while 1000000000 with its ten digits does
        // not. The sql_variant row leaves this 0 because its own bytes state precision 3.
        BYTE nPrecision;
    } cases[] = {
        {kSqlTypeDateTime, "00000000 452effff", L"its day 1752-12-31 lies before 1753-01-01, the first day of datetime"},
        {kSqlTypeDateTime, "00828b01 00000000", L"its time of day is 25920000 ticks of 1/300 s, outside one day"},
        {kSqlTypeDateTime, "00000000 80242d00",
         L"its day lies 2958464 days from 1900-01-01, outside 0001-01-01 to 9999-12-31"},
        {kSqlTypeSmallDateTime, "a005 0000", L"its time of day is 1440 minutes, a whole day or more"},
        {kSqlTypeDate, "dbb937", L"its day lies after 9999-12-31, the last day of date"},
        {kSqlTypeInt, "000000", L"its stored bytes are no value of the column's type"},
        {kSqlTypeDateTime, "00000000 462effff", L""},
        // decimal(5, 2) holding 10^9: ten digits
        {kSqlTypeDecimal, "01 00ca9a3b", L"its value has 10 digits, more than the precision of its type (5)", 2, 5},
        {kSqlTypeNumeric, "00 9f860100", L"", 2, 5},
        // 10^38 in a column of the largest precision
        {kSqlTypeDecimal, "01 00000000 40228a09 7ac4865a a84c3b4b",
         L"its value has 39 digits, more than the precision of its type (38)", 0, 38},
        {kSqlTypeDecimal, "01 ffffffff 3f228a09 7ac4865a a84c3b4b", L"", 0, 38},
        {kSqlTypeFloat, "000000000000f87f", L"it is not a number (NaN), which no column of its type holds"},
        {kSqlTypeFloat, "000000000000f0ff", L"it is infinite, which no column of its type holds"},
        {kSqlTypeReal, "0000c07f", L"it is not a number (NaN), which no column of its type holds"},
        {kSqlTypeReal, "0000807f", L"it is infinite, which no column of its type holds"},
        // time(7) of 86,400 seconds; datetime2(7) after 9999-12-31; datetimeoffset(0) 14:01 ahead
        {kSqlTypeTime, "00c0692ac9", L"its time of day is 86400 seconds, a whole day or more", 7},
        {kSqlTypeDateTime2, "0000000000 dbb937", L"its day lies after 9999-12-31, the last day of datetime2", 7},
        {kSqlTypeDateTime2, "00c0692ac9 0a0000", L"its time of day is 86400 seconds, a whole day or more", 7},
        {kSqlTypeDateTimeOffset, "000000 0a0000 4903", L"its offset is 841 minutes, outside -14:00 to +14:00"},
        {kSqlTypeDateTimeOffset, "000000 0a0000 4803", L""},
        // a sql_variant decimal(3, 0) holding 12345
        {kSqlTypeSqlVariant, "6a01 0300 01 39300000",
         L"its value has 5 digits, more than the precision of its type (3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        // The reason must be the same in both forms; it describes the stored value and not the
        // text made from it.
        for (bool bDisplay : {true, false}) {
            // Uses the converter class itself, since ValueToText does not return the reason. The
            // code page is given here, so this test needs no CodePageScope. A new object for each
            // form keeps a reason left by one conversion from showing up in the next.
            CDataConversion conversion(bDisplay, 1252);
            // Has to come before Convert, which judges the number of digits against this
            // precision.
            conversion.SetPrecision(c.nPrecision);
            conversion.Convert(MakeItem(Hex(c.bytes)).get(), c.nType, c.nScale);
            // NULL and a reason go together for these rows: a row with a damage text must read
            // NULL, and a row without one must give a value.
            EXPECT_EQ(*c.damage != 0, conversion.IsNull());
            EXPECT_EQ(std::wstring(c.damage), std::wstring(conversion.GetDamage().GetString()));
        }
    }
    // The counterpart to the table: this cell is also NULL, but nothing is wrong with its bytes,
    // so it must leave the reason empty. A save that reported each NULL as damage would break
    // here.
    std::unique_ptr<ITEM> nullCell(new ITEM);
    SetItemNull(nullCell.get(), 1);
    CDataConversion conversion(false, 1252);
    conversion.Convert(nullCell.get(), kSqlTypeDateTime, 0);
    EXPECT_TRUE(conversion.IsNull());
    EXPECT_TRUE(conversion.GetDamage().IsEmpty());
}

// A date is three bytes, lowest first, counting days from 0001-01-01 as day 0: 0x37B9DA = 3652058
// is 9999-12-31. The Gregorian leap year rules hold for the whole range, so 1582-10-15 is day
// 0x08D0C7 = 577735, with no days skipped before it. The display form ends in a blank, which is
// part of the expected text; the script form has none.
TEST(ValueTextDateTime, DateAtItsEnds)
{
    static const ValueCase cases[] = {
        {"0001-01-01", kSqlTypeDate, 0, "000000", L"01/01/0001 ", L"0001-01-01"},
        {"9999-12-31", kSqlTypeDate, 0, "dab937", L"12/31/9999 ", L"9999-12-31"},
        {"2020-02-29", kSqlTypeDate, 0, "cb400b", L"02/29/2020 ", L"2020-02-29"},
        {"2000-03-01", kSqlTypeDate, 0, "43240b", L"03/01/2000 ", L"2000-03-01"},
        {"1582-10-15, proleptic Gregorian", kSqlTypeDate, 0, "c7d008", L"10/15/1582 ", L"1582-10-15"},
    };
    CheckCases(cases);
}

// The stored integer counts units of one second divided by ten to the power of the scale. At scale
// 0 the bytes f0 b0 00 are 45296 = 12*3600 + 34*60 + 56, and at scale 1 the number is 452961. It
// takes 3 bytes up to scale 2, 4 bytes for scales 3 and 4, and 5 bytes from scale 5 on. The
// fraction keeps all its digits, so midnight at scale 7 ends in seven zeros.
TEST(ValueTextDateTime, TimeAtEveryScale)
{
    // 12:34:56 and a fraction of as many digits as the scale, then the last unit of the day.
    static const ValueCase cases[] = {
        {"time(0)", kSqlTypeTime, 0, "f0b000", L"12:34:56", L"12:34:56"},
        {"time(1)", kSqlTypeTime, 1, "61e906", L"12:34:56.1", L"12:34:56.1"},
        {"time(2)", kSqlTypeTime, 2, "cc1d45", L"12:34:56.12", L"12:34:56.12"},
        {"time(3)", kSqlTypeTime, 3, "fb29b302", L"12:34:56.123", L"12:34:56.123"},
        {"time(4)", kSqlTypeTime, 4, "d2a3ff1a", L"12:34:56.1234", L"12:34:56.1234"},
        {"time(5)", kSqlTypeTime, 5, "3966fc0d01", L"12:34:56.12345", L"12:34:56.12345"},
        {"time(6)", kSqlTypeTime, 6, "40fedb8b0a", L"12:34:56.123456", L"12:34:56.123456"},
        {"time(7)", kSqlTypeTime, 7, "87ee977669", L"12:34:56.1234567", L"12:34:56.1234567"},
        {"time(0) last second", kSqlTypeTime, 0, "7f5101", L"23:59:59", L"23:59:59"},
        {"time(3) last unit", kSqlTypeTime, 3, "ff5b2605", L"23:59:59.999", L"23:59:59.999"},
        {"time(7) last unit", kSqlTypeTime, 7, "ffbf692a c9", L"23:59:59.9999999", L"23:59:59.9999999"},
        {"time(7) midnight", kSqlTypeTime, 7, "0000000000", L"00:00:00.0000000", L"00:00:00.0000000"},
    };
    CheckCases(cases);
}

// The time comes first, in as many bytes as its scale needs, and the last three bytes are the day,
// so the day has to be located from the scale or from the end. The display form puts two blanks
// between date and time; the script form puts a "T" there.
TEST(ValueTextDateTime, Datetime2AtEveryScale)
{
    // 2020-02-29 (day 737483 = 0x0B40CB) with the times of the time cases.
    static const ValueCase cases[] = {
        {"datetime2(0)", kSqlTypeDateTime2, 0, "f0b000 cb400b", L"02/29/2020  12:34:56", L"2020-02-29T12:34:56"},
        {"datetime2(1)", kSqlTypeDateTime2, 1, "61e906 cb400b", L"02/29/2020  12:34:56.1", L"2020-02-29T12:34:56.1"},
        {"datetime2(2)", kSqlTypeDateTime2, 2, "cc1d45 cb400b", L"02/29/2020  12:34:56.12", L"2020-02-29T12:34:56.12"},
        {"datetime2(3)", kSqlTypeDateTime2, 3, "fb29b302 cb400b", L"02/29/2020  12:34:56.123", L"2020-02-29T12:34:56.123"},
        {"datetime2(4)", kSqlTypeDateTime2, 4, "d2a3ff1a cb400b", L"02/29/2020  12:34:56.1234", L"2020-02-29T12:34:56.1234"},
        {"datetime2(5)", kSqlTypeDateTime2, 5, "3966fc0d01 cb400b", L"02/29/2020  12:34:56.12345", L"2020-02-29T12:34:56.12345"},
        {"datetime2(6)", kSqlTypeDateTime2, 6, "40fedb8b0a cb400b", L"02/29/2020  12:34:56.123456",
         L"2020-02-29T12:34:56.123456"},
        {"datetime2(7)", kSqlTypeDateTime2, 7, "87ee977669 cb400b", L"02/29/2020  12:34:56.1234567",
         L"2020-02-29T12:34:56.1234567"},
        {"datetime2 earliest", kSqlTypeDateTime2, 7, "0000000000 000000", L"01/01/0001  00:00:00.0000000",
         L"0001-01-01T00:00:00.0000000"},
        {"datetime2 latest", kSqlTypeDateTime2, 7, "ffbf692ac9 dab937", L"12/31/9999  23:59:59.9999999",
         L"9999-12-31T23:59:59.9999999"},
    };
    CheckCases(cases);
}

// The last two bytes are the offset in minutes, signed: c4 ff is -60 and e2 ff is -30. The offset
// is added to the stored UTC time before the date is worked out, since the sum can fall on the day
// before or after. At -30 minutes the hour part is 0, so the sign has to be written apart from the
// hours, or -00:30 would become +00:30.
TEST(ValueTextDateTime, DatetimeoffsetShowsLocalTimeAndOffsetAtEveryScale)
{
    // Stored: 2020-02-29 12:34:56(.fraction) UTC; offset +05:30 (330 = 0x014A): local 18:04:56.
    static const ValueCase cases[] = {
        {"datetimeoffset(0)", kSqlTypeDateTimeOffset, 0, "f0b000 cb400b 4a01", L"02/29/2020  18:04:56 +05:30",
         L"2020-02-29T18:04:56+05:30"},
        {"datetimeoffset(1)", kSqlTypeDateTimeOffset, 1, "61e906 cb400b 4a01", L"02/29/2020  18:04:56.1 +05:30",
         L"2020-02-29T18:04:56.1+05:30"},
        {"datetimeoffset(2)", kSqlTypeDateTimeOffset, 2, "cc1d45 cb400b 4a01", L"02/29/2020  18:04:56.12 +05:30",
         L"2020-02-29T18:04:56.12+05:30"},
        {"datetimeoffset(3)", kSqlTypeDateTimeOffset, 3, "fb29b302 cb400b 4a01", L"02/29/2020  18:04:56.123 +05:30",
         L"2020-02-29T18:04:56.123+05:30"},
        {"datetimeoffset(4)", kSqlTypeDateTimeOffset, 4, "d2a3ff1a cb400b 4a01", L"02/29/2020  18:04:56.1234 +05:30",
         L"2020-02-29T18:04:56.1234+05:30"},
        {"datetimeoffset(5)", kSqlTypeDateTimeOffset, 5, "3966fc0d01 cb400b 4a01", L"02/29/2020  18:04:56.12345 +05:30",
         L"2020-02-29T18:04:56.12345+05:30"},
        {"datetimeoffset(6)", kSqlTypeDateTimeOffset, 6, "40fedb8b0a cb400b 4a01", L"02/29/2020  18:04:56.123456 +05:30",
         L"2020-02-29T18:04:56.123456+05:30"},
        {"datetimeoffset(7)", kSqlTypeDateTimeOffset, 7, "87ee977669 cb400b 4a01", L"02/29/2020  18:04:56.1234567 +05:30",
         L"2020-02-29T18:04:56.1234567+05:30"},
        // 00:30 UTC on 2020-03-01 with offset -01:00 is 23:30 on the leap day.
        {"back over midnight", kSqlTypeDateTimeOffset, 0, "080700 cc400b c4ff", L"02/29/2020  23:30:00 -01:00",
         L"2020-02-29T23:30:00-01:00"},
        // 23:00 UTC on 2020-02-28 with +14:00 is 13:00 on the leap day.
        {"forward over midnight", kSqlTypeDateTimeOffset, 0, "704301 ca400b 4803", L"02/29/2020  13:00:00 +14:00",
         L"2020-02-29T13:00:00+14:00"},
        {"half an hour west keeps its sign", kSqlTypeDateTimeOffset, 0, "f0b000 cb400b e2ff", L"02/29/2020  12:04:56 -00:30",
         L"2020-02-29T12:04:56-00:30"},
        {"UTC", kSqlTypeDateTimeOffset, 0, "f0b000 cb400b 0000", L"02/29/2020  12:34:56 +00:00", L"2020-02-29T12:34:56+00:00"},
    };
    CheckCases(cases);
}

// Covers the differences between the binary types. The script form of image, varbinary and binary
// is bare hexadecimal, while timestamp, hierarchyid and geography carry their 0x in both forms.
// The display form replaces image and varbinary with a fixed text but shows binary in full. A bit
// is true for any byte but zero. Character texts come without quotes and with their quote marks
// undoubled, and trailing blanks are kept.
TEST(ValueTextOther, GuidBitBinaryAndText)
{
    static const ValueCase cases[] = {
        {"uniqueidentifier: first three groups little-endian", kSqlTypeUniqueIdentifier, 0, "ff19966f868b11d0b42d00c04fc964ff",
         L"6F9619FF-8B86-D011-B42D-00C04FC964FF", L"6F9619FF-8B86-D011-B42D-00C04FC964FF"},
        {"uniqueidentifier with small bytes", kSqlTypeUniqueIdentifier, 0, "0100000002000300040506070809 0a0b",
         L"00000001-0002-0003-0405-060708090A0B", L"00000001-0002-0003-0405-060708090A0B"},
        {"bit 1", kSqlTypeBit, 0, "01", L"True", L"1"},
        {"bit 0", kSqlTypeBit, 0, "00", L"False", L"0"},
        {"bit as the decoder leaves it (bit 2 of its byte)", kSqlTypeBit, 0, "04", L"True", L"1"},
        {"image", kSqlTypeImage, 0, "47494638", L"<Binary data>", L"47494638"},
        {"varbinary", kSqlTypeVarBinary, 0, "00ff10", L"<Binary data>", L"00FF10"},
        {"binary", kSqlTypeBinary, 0, "00ff10", L"00FF10", L"00FF10"},
        {"timestamp", kSqlTypeTimestamp, 0, "00000000000007d1", L"0x00000000000007D1", L"0x00000000000007D1"},
        {"hierarchyid", kSqlTypeHierarchyId, 0, "58", L"0x58", L"0x58"},
        {"geography", kSqlTypeGeography, 0, "e6100000", L"0xE6100000", L"0xE6100000"},
        {"char keeps its padding", kSqlTypeChar, 0, "6162632020", L"abc  ", L"abc  "},
        {"varchar with a quote", kSqlTypeVarChar, 0, "6974277320", L"it's ", L"it's "},
        {"varchar holding the word NULL", kSqlTypeVarChar, 0, "4e554c4c", L"NULL", L"NULL"},
        {"varchar in code page 1252", kSqlTypeVarChar, 0, "6361 66e9 2080", L"caf\u00e9 \u20ac", L"caf\u00e9 \u20ac"},
        {"nvarchar", kSqlTypeNVarChar, 0, "5a006f00eb00", L"Zo\u00eb", L"Zo\u00eb"},
        {"nvarchar outside the BMP", kSqlTypeNVarChar, 0, "3dd800de", L"\U0001F600", L"\U0001F600"},
        {"nchar", kSqlTypeNChar, 0, "41002000", L"A ", L"A "},
        {"ntext", kSqlTypeNText, 0, "e5652c679e8a", L"\u65e5\u672c\u8a9e", L"\u65e5\u672c\u8a9e"},
        {"text", kSqlTypeText, 0, "48656c6c6f", L"Hello", L"Hello"},
    };
    CheckCases(cases);
}

TEST(ValueTextOther, LongBinaryValueKeepsAllItsBytes)
{
    // One byte more than 100 * 1024. Each byte gives two hexadecimal digits, so 204802 characters
    // are expected; a conversion that stopped at 102400 bytes would give 204800.
    std::vector<BYTE> bytes(102401, 0xAB);
    const std::unique_ptr<ITEM> item = MakeItem(bytes);
    const TextResult result = Convert(item.get(), kSqlTypeBinary, 0, false);
    // Compares the length and then both ends, so a failure does not print two texts of 200,000
    // characters. The characters in between are not compared.
    EXPECT_EQ(std::wstring(204802, L'A').size(), result.text.size());
    EXPECT_EQ(std::wstring(L"ABAB"), result.text.substr(0, 4));
    EXPECT_EQ(std::wstring(L"ABAB"), result.text.substr(result.text.size() - 4));
}

// A variant starts with the type of its value and a byte 01, then the properties of that type,
// then the value. Integers, money, floats and the older date types have no properties; time types
// have a scale, decimals a precision and a scale, binaries a two-byte maximum length, and
// character types that length and four bytes of collation. In "6a01 0502 01 39300000" the type is
// 0x6A = 106, decimal(5, 2), and the value 12345 reads 123.45.
TEST(ValueTextVariant, EachInnerType)
{
    // The Cyrillic row is decoded with the code page of its own collation, although CheckCases has
    // set 1252 for the table. The maximum length counts bytes, so 0a 00 stands for nvarchar(5). In
    // the last row nothing follows the collation, which is an empty string and not NULL.
    static const ValueCase cases[] = {
        {"tinyint", kSqlTypeSqlVariant, 0, "3001 ff", L"255", L"255"},
        {"smallint", kSqlTypeSqlVariant, 0, "3401 0080", L"-32768", L"-32768"},
        {"int", kSqlTypeSqlVariant, 0, "3801 05000000", L"5", L"5"},
        {"bigint", kSqlTypeSqlVariant, 0, "7f01 ffffffffffffff7f", L"9223372036854775807", L"9223372036854775807"},
        {"bit", kSqlTypeSqlVariant, 0, "6801 01", L"True", L"1"},
        {"real", kSqlTypeSqlVariant, 0, "3b01 cdcccc3d", L"0.1", L"0.1e0"},
        {"float", kSqlTypeSqlVariant, 0, "3e01 9a9999999999b93f", L"0.1", L"0.1e0"},
        {"money", kSqlTypeSqlVariant, 0, "3c01 5cc1000000000000", L"4.9500", L"4.9500"},
        {"smallmoney", kSqlTypeSqlVariant, 0, "7a01 00000080", L"-214748.3648", L"-214748.3648"},
        {"decimal(5, 2)", kSqlTypeSqlVariant, 0, "6a01 0502 0139300000", L"123.45", L"123.45"},
        {"numeric(38, 38)", kSqlTypeSqlVariant, 0, "6c01 2626 014ef338de509049c4133302f0f6b04909",
         L"0.12345678901234567890123456789012345678", L"0.12345678901234567890123456789012345678"},
        {"datetime", kSqlTypeSqlVariant, 0, "3d01 eff8590104a90000", L"06/19/2018  20:59:38.823", L"2018-06-19T20:59:38.823"},
        {"smalldatetime", kSqlTypeSqlVariant, 0, "3a01 5a000000", L"01/01/1900  01:30:00", L"1900-01-01T01:30:00"},
        {"date", kSqlTypeSqlVariant, 0, "2801 cb400b", L"02/29/2020 ", L"2020-02-29"},
        {"time(3)", kSqlTypeSqlVariant, 0, "2901 03 fb29b302", L"12:34:56.123", L"12:34:56.123"},
        {"datetime2(7)", kSqlTypeSqlVariant, 0, "2a01 07 87ee977669cb400b", L"02/29/2020  12:34:56.1234567",
         L"2020-02-29T12:34:56.1234567"},
        {"datetimeoffset(0)", kSqlTypeSqlVariant, 0, "2b01 00 f0b000cb400b4a01", L"02/29/2020  18:04:56 +05:30",
         L"2020-02-29T18:04:56+05:30"},
        {"uniqueidentifier", kSqlTypeSqlVariant, 0, "2401 ff19966f868b11d0b42d00c04fc964ff", L"6F9619FF-8B86-D011-B42D-00C04FC964FF",
         L"6F9619FF-8B86-D011-B42D-00C04FC964FF"},
        {"varbinary(10)", kSqlTypeSqlVariant, 0, "a501 0a00 010203", L"<Binary data>", L"010203"},
        {"binary(3)", kSqlTypeSqlVariant, 0, "ad01 0300 010203", L"010203", L"010203"},
        {"varchar(10), SQL_Latin1_General_CP1_CI_AS", kSqlTypeSqlVariant, 0, "a701 0a00 08d00034 616263", L"abc", L"abc"},
        {"char(5)", kSqlTypeSqlVariant, 0, "af01 0500 08d00034 6162632020", L"abc  ", L"abc  "},
        {"varchar(10), a Cyrillic collation (1251)", kSqlTypeSqlVariant, 0, "a701 0a00 15d00000 cff0e8e2e5f2",
         L"\u041f\u0440\u0438\u0432\u0435\u0442", L"\u041f\u0440\u0438\u0432\u0435\u0442"},
        {"nvarchar(5)", kSqlTypeSqlVariant, 0, "e701 0a00 08d00034 5a006f00eb00", L"Zo\u00eb", L"Zo\u00eb"},
        {"nchar(2)", kSqlTypeSqlVariant, 0, "ef01 0400 08d00034 41002000", L"A ", L"A "},
        {"empty varchar", kSqlTypeSqlVariant, 0, "a701 0a00 08d00034", L"", L""},
    };
    CheckCases(cases);
}

// Each row stops at a different stage: no room for the two leading bytes, one of the two decimal
// properties absent, two of the four collation bytes absent, a base type (0x22 = 34, image) that a
// variant cannot hold, and a value too short for its int. The header must therefore be checked
// against the cell's length before anything behind it is read.
TEST(ValueTextVariant, DamagedVariantsReadNull)
{
    static const InvalidCase cases[] = {
        {"one byte", kSqlTypeSqlVariant, 0, "38"},
        {"decimal without its properties", kSqlTypeSqlVariant, 0, "6a01 05"},
        {"varchar without its collation", kSqlTypeSqlVariant, 0, "a701 0a00 08d0"},
        {"image is no variant type", kSqlTypeSqlVariant, 0, "2201 0102"},
        {"int of 3 bytes", kSqlTypeSqlVariant, 0, "3801 050000"},
    };
    CheckInvalid(cases);
}

// Being NULL is a property of the cell, so the type passed along must make no difference, not even
// for types that otherwise show a fixed text, such as image.
TEST(ValueTextNull, NullCellIsNullForEveryType)
{
    std::unique_ptr<ITEM> nullCell(new ITEM);
    SetItemNull(nullCell.get());
    const int types[] = {kSqlTypeImage, kSqlTypeText, kSqlTypeUniqueIdentifier, kSqlTypeDate, kSqlTypeTime,
                         kSqlTypeDateTime2, kSqlTypeDateTimeOffset, kSqlTypeTinyInt, kSqlTypeSmallInt, kSqlTypeInt,
                         kSqlTypeSmallDateTime, kSqlTypeReal, kSqlTypeMoney, kSqlTypeDateTime, kSqlTypeFloat,
                         kSqlTypeSqlVariant, kSqlTypeNText, kSqlTypeBit, kSqlTypeDecimal, kSqlTypeNumeric,
                         kSqlTypeSmallMoney, kSqlTypeBigInt, kSqlTypeHierarchyId, kSqlTypeVarBinary, kSqlTypeVarChar,
                         kSqlTypeBinary, kSqlTypeChar, kSqlTypeTimestamp, kSqlTypeNVarChar, kSqlTypeNChar, kSqlTypeXml};
    for (int nType : types) {
        SCOPED_TRACE(nType);
        ExpectNull(nullCell.get(), nType, 0);
    }
    // A NULL the engine put in place of a column it did not decode is NULL all the same.
    std::unique_ptr<ITEM> notDecoded(new ITEM);
    // The second argument sets this NULL apart from a stored one, but Convert must report both
    // alike.
    SetItemNull(notDecoded.get(), 1);
    EXPECT_TRUE(Convert(notDecoded.get(), kSqlTypeInt, 0, false).bNull);
    // A missing cell reads as NULL too, so ValueToText has to test the pointer before it looks at
    // the cell.
    EXPECT_TRUE(Convert(nullptr, kSqlTypeInt, 0, false).bNull);
}

// A stored value "<NULL>" is a value: the text of NULL is never read as NULL, whatever the type.
TEST(ValueTextNull, StoredNullTextIsAValue)
{
    CodePageScope codePage(1252);
    const std::unique_ptr<ITEM> unicode = MakeItem(Utf16Bytes(L"<NULL>"));
    // The NULL test goes by the state of the cell and not by its characters; a test on the text
    // would lose this value.
    EXPECT_FALSE(IsNullItem(unicode.get()));
    for (int nType : {kSqlTypeNVarChar, kSqlTypeNChar}) {
        SCOPED_TRACE(nType);
        const TextResult script = Convert(unicode.get(), nType, 0, false);
        EXPECT_FALSE(script.bNull);
        EXPECT_EQ(L"<NULL>", script.text);
        // The literal adds what the script text leaves out, the N prefix and the quotes. The
        // unquoted NULL that a server would take for a missing value therefore cannot arise from
        // this text.
        EXPECT_EQ(L"N'<NULL>'", Wide(ItemToSqlLiteral(unicode.get(), nType, 0)));
    }
    // The same cell read as varbinary: the type argument alone decides how the bytes are taken.
    // They appear in stored order, so "<" is 3C00, and the literal supplies the 0x that the script
    // text of a varbinary lacks.
    EXPECT_EQ(L"0x3C004E0055004C004C003E00", Wide(ItemToSqlLiteral(unicode.get(), kSqlTypeVarBinary, 0)));
}

TEST(ValueTextNull, EmptyValuesAreNotNull)
{
    CodePageScope codePage(1252);
    const std::unique_ptr<ITEM> empty = MakeItem(std::vector<BYTE>());
    // An empty value has no buffer at all here, so a null pData must not be taken as the sign of
    // NULL.
    EXPECT_EQ(nullptr, empty->pData);
    struct EmptyCase {
        int nType;
        const wchar_t* display;
        const wchar_t* script;
    };
    // An empty varbinary or image still shows the fixed text in the list, while an empty binary
    // shows nothing, the same split as for filled values. In script form all of them are empty
    // texts.
    static const EmptyCase cases[] = {
        {kSqlTypeVarChar, L"", L""},  {kSqlTypeChar, L"", L""},  {kSqlTypeNVarChar, L"", L""},
        {kSqlTypeNChar, L"", L""},    {kSqlTypeText, L"", L""},  {kSqlTypeNText, L"", L""},
        {kSqlTypeVarBinary, L"<Binary data>", L""}, {kSqlTypeImage, L"<Binary data>", L""}, {kSqlTypeBinary, L"", L""},
    };
    for (const EmptyCase& c : cases) {
        SCOPED_TRACE(c.nType);
        ExpectTexts(empty.get(), c.nType, 0, c.display, c.script);
    }
    // A number without bytes has no value.
    EXPECT_TRUE(Convert(empty.get(), kSqlTypeInt, 0, false).bNull);

    // The record decoder's empty value keeps a buffer of two zero bytes with length 0.
    std::unique_ptr<ITEM> decoded(new ITEM);
    // The second shape of an empty value: a buffer exists, but its two zero bytes are not part of
    // the value. A conversion that measured the buffer by its contents could turn them into
    // characters, so the length of 0 has to decide. Both varchar (167) and nvarchar (231) are
    // tried.
    decoded->pData = new BYTE[2]();
    for (int nType : {167, 231}) {
        const TextResult result = Convert(decoded.get(), nType, 0, false);
        EXPECT_EQ(L"", result.text);
        EXPECT_FALSE(result.bNull);
    }
}

// The twelve characters at the end take 12 bytes, exactly as many as "<NULL>" in UTF-16. A check
// that recognised a NULL mark by its length, or read the bytes as Unicode, would go wrong there.
TEST(ValueTextNull, TextsThatOnlyLookLikeNull)
{
    CodePageScope codePage(1252);
    // Non-Unicode "<NULL>" is text like any other.
    const std::unique_ptr<ITEM> ansi = MakeItem(Hex("3c4e554c4c3e"));
    EXPECT_FALSE(IsNullItem(ansi.get()));
    EXPECT_EQ(L"<NULL>", Convert(ansi.get(), kSqlTypeVarChar, 0, false).text);
    EXPECT_FALSE(Convert(ansi.get(), kSqlTypeVarChar, 0, false).bNull);
    // Twelve ANSI characters stay twelve characters.
    const std::unique_ptr<ITEM> twelve = MakeItem(Hex("3c4e554c4c3e3c4e554c4c3e"));
    EXPECT_EQ(L"<NULL><NULL>", Convert(twelve.get(), kSqlTypeChar, 0, true).text);
}

// The last argument of MakeItem marks a cell whose bytes are a message from the engine, in UTF-16,
// and no value of the column. It is shown as it stands for int, char, datetime and decimal alike.
// Without the mark these 36 bytes would have the wrong length for an int and would be decoded byte
// by byte as a char.
TEST(ValueTextEngineTexts, EngineTextsAreShownAsTheyStand)
{
    const std::unique_ptr<ITEM> formula = MakeItem(Utf16Bytes(L"Formula based data"), 0, 1);
    for (int nType : {56, 175, 61, 106}) {
        SCOPED_TRACE(nType);
        const TextResult result = Convert(formula.get(), nType, 2, true);
        EXPECT_EQ(L"Formula based data", result.text);
        EXPECT_FALSE(result.bNull);
    }
}

// A zero inside a value is one of its characters: the value keeps its length in the script form, and the record
// list, which cannot show a zero, shows the symbol for NUL in its place.
TEST(ValueTextZeros, KeepTheValueWhole)
{
    CodePageScope codePage(1252);
    struct Case {
        int nType;
        const char* bytes;
    };
    const Case cases[] = {
        {kSqlTypeVarChar, "610062"}, {kSqlTypeChar, "61006220"}, {kSqlTypeText, "610062"},
        {kSqlTypeNVarChar, "610000006200"}, {kSqlTypeNChar, "6100000062002000"}, {kSqlTypeNText, "610000006200"},
    };
    // The char and nchar rows carry a padding blank, so three characters are compared for the
    // texts and the full sizes for the lengths. The equal sizes show that the symbol replaces the
    // zero one for one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nType);
        const std::unique_ptr<ITEM> item = MakeItem(Hex(c.bytes));
        const std::wstring script = Convert(item.get(), c.nType, 0, false).text;
        const std::wstring display = Convert(item.get(), c.nType, 0, true).text;
        // The length is given explicitly, because a string built from the bare literal would end
        // at the zero and hold just "a".
        EXPECT_EQ(std::wstring(L"a\0b", 3), script.substr(0, 3));
        // The literal is split in two because "b" is a hexadecimal digit: written together, the
        // escape would run on and take it in.
        EXPECT_EQ(L"a\x2400" L"b", display.substr(0, 3));
        EXPECT_EQ(script.size(), display.size());
    }
}

// The bytes cf f0 e8 e2 e5 f2 are a Russian word in page 1251 and accented Latin letters in 1252,
// so the cell alone does not settle the text. In the double-byte pages the number of characters
// differs from the number of bytes: eight bytes in page 936 give four characters. Both forms must
// give the same text.
TEST(ValueTextCodePage, NonUnicodeTextFollowsTheDatabaseCodePage)
{
    struct CodePageCase {
        const char* what;
        int nCodePage;
        int nType;
        const char* bytes;
        const wchar_t* text;
    };
    static const CodePageCase cases[] = {
        {"Cyrillic varchar", 1251, kSqlTypeVarChar, "cff0e8e2e5f2", L"\u041f\u0440\u0438\u0432\u0435\u0442"},
        {"Cyrillic text", 1251, kSqlTypeText, "cff0e8e2e5f2", L"\u041f\u0440\u0438\u0432\u0435\u0442"},
        {"Cyrillic char", 1251, kSqlTypeChar, "cff0e8e2e5f220", L"\u041f\u0440\u0438\u0432\u0435\u0442 "},
        {"Chinese varchar, double-byte", 936, kSqlTypeVarChar, "b4f3d1a7cafdbedd", L"\u5927\u5b66\u6570\u636e"},
        {"Chinese text", 936, kSqlTypeText, "b4f3d1a7cafdbedd", L"\u5927\u5b66\u6570\u636e"},
        {"Japanese varchar", 932, kSqlTypeVarChar, "93fa967b8cea", L"\u65e5\u672c\u8a9e"},
        {"Greek varchar", 1253, kSqlTypeVarChar, "e1e2e3", L"\u03b1\u03b2\u03b3"},
        {"Western text", 1252, kSqlTypeText, "80", L"\u20ac"},
    };
    for (const CodePageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop, so each row has its own page in force while its cell is
        // converted.
        CodePageScope codePage(c.nCodePage);
        ExpectTexts(MakeItem(Hex(c.bytes)).get(), c.nType, 0, c.text, c.text);
    }
}

// Cells whose value is too large to keep in memory and lies in a file. Each test gets its own
// fixture object and with it its own directory, which lasts until that test ends, so the files are
// there when the conversions read them.
class ValueTextSpillFile : public ::testing::Test {
protected:
    // Writes the contents and returns a cell that holds the file's path in UTF-16 instead of the
    // value; the second argument of MakeItem marks it as such. The file is read when the cell is
    // converted, not here.
    std::unique_ptr<ITEM> SpilledItem(const wchar_t* name, const std::vector<BYTE>& contents)
    {
        const std::wstring path = m_dir.File(name);
        WriteWholeFile(path, contents);
        return MakeItem(Utf16Bytes(path), 1);
    }

    ScratchDir m_dir;
};

// The same file is read once under the old large type and once under its variable-length
// counterpart, text and varchar or ntext and nvarchar, and the column type decides how the
// contents are decoded. The path itself is UTF-16 in each case, even when the contents are in code
// page 1252.
TEST_F(ValueTextSpillFile, LargeValuesAreReadFromTheirFile)
{
    CodePageScope codePage(1252);
    const std::unique_ptr<ITEM> text = SpilledItem(L"text", Hex("636166e92080"));
    EXPECT_EQ(L"caf\u00e9 \u20ac", Convert(text.get(), kSqlTypeText, 0, false).text);
    EXPECT_EQ(L"caf\u00e9 \u20ac", Convert(text.get(), kSqlTypeVarChar, 0, true).text);

    const std::unique_ptr<ITEM> ntext = SpilledItem(L"ntext", Hex("5a006f00eb00"));
    EXPECT_EQ(L"Zo\u00eb", Convert(ntext.get(), kSqlTypeNText, 0, false).text);
    EXPECT_EQ(L"Zo\u00eb", Convert(ntext.get(), kSqlTypeNVarChar, 0, true).text);

    // A file of odd length still gives its whole characters.
    const std::unique_ptr<ITEM> odd = SpilledItem(L"odd", Hex("41004200 43"));
    // Five bytes make two characters and one byte left over, which is dropped and does not become
    // half a character.
    EXPECT_EQ(L"AB", Convert(odd.get(), kSqlTypeNText, 0, false).text);

    const std::unique_ptr<ITEM> image = SpilledItem(L"image", Hex("474946383961"));
    EXPECT_EQ(L"474946383961", Convert(image.get(), kSqlTypeImage, 0, false).text);
    // The list shows the fixed text for an image whether its bytes lie in the cell or in a file.
    EXPECT_EQ(L"<Binary data>", Convert(image.get(), kSqlTypeImage, 0, true).text);

    // An empty large value is an empty string.
    const std::unique_ptr<ITEM> empty = SpilledItem(L"empty", std::vector<BYTE>());
    // A file of zero bytes must be told apart from a file that cannot be opened: both give an
    // empty text, but the missing file also reads NULL.
    const TextResult emptyResult = Convert(empty.get(), kSqlTypeText, 0, false);
    EXPECT_EQ(L"", emptyResult.text);
    EXPECT_FALSE(emptyResult.bNull);
}

// The contents of the file follow the database's code page as the bytes in a cell do. Read as
// 1252, these six bytes would give other letters without any error.
TEST_F(ValueTextSpillFile, TextInAnotherCodePage)
{
    CodePageScope codePage(1251);
    const std::unique_ptr<ITEM> text = SpilledItem(L"text1251", Hex("cff0e8e2e5f2"));
    EXPECT_EQ(L"\u041f\u0440\u0438\u0432\u0435\u0442", Convert(text.get(), kSqlTypeText, 0, false).text);
}

// Tries text, ntext, varchar, nvarchar and image by their type numbers. The text is empty here and
// not "NULL" as for other NULL cells, so a caller must go by the flag.
TEST_F(ValueTextSpillFile, MissingFileLosesTheValueAsNull)
{
    const std::unique_ptr<ITEM> gone = MakeItem(Utf16Bytes(m_dir.File(L"not-there")), 1);
    for (int nType : {35, 99, 167, 231, 34}) {
        SCOPED_TRACE(nType);
        const TextResult result = Convert(gone.get(), nType, 0, false);
        EXPECT_EQ(L"", result.text);
        EXPECT_TRUE(result.bNull);
    }
    // The decoder could not spill the value: the cell has the in-file flag but no path.
    std::unique_ptr<ITEM> noPath(new ITEM);
    // Without a path there is nothing to open, so the conversion has to check for one before it
    // uses the cell's data as a file name.
    noPath->nInFile = 1;
    EXPECT_TRUE(Convert(noPath.get(), kSqlTypeText, 0, false).bNull);
}

// The last four numbers of the list fit no column type the other tests use, so the path for an
// unknown type is taken as well.
TEST(ValueTextDamage, RandomBytesOfEveryTypeGiveAText)
{
    // Cells cut from damaged pages: any length, any bytes. Each gives a text or NULL, never a crash.
    const int types[] = {34, 35, 36, 40, 41, 42, 43, 48, 52, 56, 58, 59, 60, 61, 62, 98, 99, 104, 106, 108,
                         122, 127, 128, 165, 167, 173, 175, 189, 231, 239, 241, 256, 257, 0, -1};
    // The seed is fixed, so each run makes the same cells and a failure can be repeated.
    SeededRandom random(20240229);
    // In this double-byte page a random cell can end after the first half of a character, a case
    // that a single-byte page cannot produce.
    CodePageScope codePage(936);
    for (int i = 0; i < 20000; ++i) {
        // Lengths run from 0 to 39 bytes, which covers empty cells, cells too short for their type
        // and cells too long for it.
        std::vector<BYTE> bytes(random.Next() % 40);
        for (BYTE& b : bytes)
            b = static_cast<BYTE>(random.Next());
        // A purely random first byte would seldom name a base type, and most variants would be
        // turned away at once. The index stays below 31 to leave out the last four entries (256,
        // 257, 0 and -1), so it has to be adjusted when the list changes.
        if (!bytes.empty() && random.Next() % 2 == 0)
            bytes[0] = static_cast<BYTE>(types[random.Next() % 31]);   // a plausible sql_variant base type
        const int nType = types[random.Next() % (sizeof(types) / sizeof(types[0]))];
        // Scales go up to 11, beyond the 7 that time types allow, so a scale that does not fit
        // must be handled too.
        const BYTE nScale = static_cast<BYTE>(random.Next() % 12);
        const std::unique_ptr<ITEM> item = MakeItem(bytes);
        const TextResult result = Convert(item.get(), nType, nScale, random.Next() % 2 == 0);
        // The longest plain result is 39 bytes in hexadecimal, 78 characters and perhaps a 0x. A
        // text of 200 or more would mean that the conversion read past the cell or misjudged its
        // length.
        EXPECT_LT(result.text.size(), 200u);
    }
}

// Values read from real database files; known-rows.tsv holds what an independent reader found there.
class ValueTextKnownRows : public ::testing::Test {
protected:
    // Cuts a cell's bytes out of a database file by their position from the start of the file. For
    // example, 778385 is 95 * 8192 + 145, so that value begins 145 bytes into page 95. The file is
    // read anew for each call.
    static std::unique_ptr<ITEM> BytesAt(const wchar_t* file, size_t nOffset, size_t nLength)
    {
        const std::vector<BYTE> contents = ReadWholeFile(TestMdfPath(file));
        EXPECT_LE(nOffset + nLength, contents.size());
        // The expectation above records the failure but does not stop the function, which returns
        // a value and so cannot use an assertion that returns early. This second test keeps the
        // iterators within the contents; the empty cell then fails the caller's comparison as
        // well.
        if (nOffset + nLength > contents.size())
            return MakeItem(std::vector<BYTE>());
        return MakeItem(std::vector<BYTE>(contents.begin() + nOffset, contents.begin() + nOffset + nLength));
    }
};

// Checks the layouts assumed by the tables above against bytes that a server wrote. The offsets
// belong to these exact files: if a file is replaced, each offset has to be found again. The
// lengths are those of the types, 8 for datetime and money and 5 for decimal(4, 2), a sign byte
// and four bytes of magnitude.
TEST_F(ValueTextKnownRows, ValuesOfRealFiles)
{
    const wchar_t* const examination = L"2016_db_Examination_upgraded_from2000.mdf";
    // tb_Administrator row 2, JoinTime 2018-06-19 20:59:38.823.
    const std::unique_ptr<ITEM> joinTime = BytesAt(examination, 778385, 8);
    EXPECT_EQ(L"2018-06-19T20:59:38.823", Convert(joinTime.get(), kSqlTypeDateTime, 0, false).text);
    EXPECT_EQ(L"06/19/2018  20:59:38.823", Convert(joinTime.get(), kSqlTypeDateTime, 0, true).text);
    // tb_Lesson row 1, JoinTime 2008-01-03 11:39:21.747, and its Name in code page 936.
    const std::unique_ptr<ITEM> lessonTime = BytesAt(examination, 893044, 8);
    EXPECT_EQ(L"2008-01-03T11:39:21.747", Convert(lessonTime.get(), kSqlTypeDateTime, 0, false).text);
    {
        // The page is set for this name alone, in a block of its own; dates, money and decimals do
        // not depend on it. The eight bytes are four double-byte characters.
        CodePageScope codePage(936);
        const std::unique_ptr<ITEM> lessonName = BytesAt(examination, 893059, 8);
        EXPECT_EQ(L"\u5927\u5b66\u6570\u636e", Convert(lessonName.get(), kSqlTypeVarChar, 0, true).text);
    }
    // 2008R2_Bookshop Book row 1, Price 4.95 (money).
    const std::unique_ptr<ITEM> price = BytesAt(L"2008R2_Bookshop.mdf", 729196, 8);
    EXPECT_EQ(L"4.9500", Convert(price.get(), kSqlTypeMoney, 0, true).text);
    // 2014_pubs discounts row 1, discount 10.50 (decimal(4, 2)).
    const std::unique_ptr<ITEM> discount = BytesAt(L"2014_pubs.mdf", 2736236, 5);
    EXPECT_EQ(L"10.50", Convert(discount.get(), kSqlTypeDecimal, 2, false).text);
}

}  // namespace
