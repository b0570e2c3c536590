// Collation id to code page: the ids of the type catalog and the Windows code page of their non-Unicode text.
#include <gtest/gtest.h>

#include "CollationCodePage.h"

namespace {

// The sort id goes into the top 8 bits; version, style and index share the low 24. Id(52, 0xD008)
// is 52 * 16777216 + 53256 = 872468488, the plain number in the first row of the SQL table.
int Id(unsigned int nSortId, unsigned int nLowBits)
{
    // The shift is done on unsigned values because sort ids from 128 up reach the sign bit:
    // Id(217, 0xC00B) comes out as a negative int and must still be read as a bit pattern.
    return static_cast<int>(nSortId << 24 | nLowBits);
}

struct CollationCase {
    const char* what;
    int nId;
    int nCodePage;
};

// The table is taken by reference so that N, its length, comes from the array itself and a new row
// needs no count. A failed row is reported under its text, and the rows after it still run.
template <size_t N>
void CheckCases(const CollationCase (&cases)[N])
{
    for (const CollationCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.nCodePage, SelectCodePageForCollation(c.nId));
    }
}

TEST(CollationCodePage, WindowsCollationOfEachFamily)
{
    // Each id is style 0xD000 plus the family index in the low bits, as 53256 = 0xD000 + 8. The
    // rows from index 48 on also carry 0x20000: 0x2D030 is 0x20000 + 0xD000 + 48.
    static const CollationCase cases[] = {
        {"Latin1_General_CI_AS (index 8, style 0xD000)", 53256, 1252},
        {"index 1", 0xD001, 1256},
        {"index 3", 0xD003, 950},
        {"index 4", 0xD004, 1250},
        {"index 7", 0xD007, 1253},
        {"index 12", 0xD00C, 1255},
        {"index 16", 0xD010, 932},
        {"index 17", 0xD011, 949},
        {"index 21", 0xD015, 1251},
        {"index 25", 0xD019, 874},
        {"index 26", 0xD01A, 1254},
        {"index 29", 0xD01D, 1257},
        {"index 32", 0xD020, 1258},
        {"index 36", 0xD024, 936},
        {"index 45", 0xD02D, 1252},
        {"index 47", 0xD02F, 950},
        {"index 48 with its version", 0x2D030, 932},
        {"index 49 with its version", 0x2D031, 936},
        {"index 55 with its version", 0x2D037, 1251},
        {"index 56 with its version", 0x2D038, 1254},
        {"index 62 with its version", 0x2D03E, 950},
        {"index 64 with its version", 0x2D040, 949},
    };
    CheckCases(cases);
}

TEST(CollationCodePage, SqlCollationOfEachCodePage)
{
    static const CollationCase cases[] = {
        {"SQL_Latin1_General_CP1_CI_AS (sort id 52)", 872468488, 1252},
        {"sort id 30", Id(30, 0x808), 437},
        {"sort id 40", Id(40, 0x10008), 850},
        {"sort id 61", Id(61, 0xD008), 850},
        {"sort id 81", Id(81, 0xC008), 1250},
        {"sort id 96", Id(96, 0xD01C), 1250},
        {"sort id 105", Id(105, 0xC008), 1251},
        {"sort id 108", Id(108, 0xD01B), 1251},
        {"sort id 113", Id(113, 0xC008), 1253},
        {"sort id 124", Id(124, 0xF008), 1253},
        {"sort id 129", Id(129, 0xC01A), 1254},
        {"sort id 138", Id(138, 0xD008), 1255},
        {"sort id 145", Id(145, 0xC008), 1256},
        {"sort id 160", Id(160, 0xD01F), 1257},
        {"sort id 183", Id(183, 0xD005), 1252},
        {"sort id 217, the last", Id(217, 0xC00B), 1252},
        // The code page follows the sort id: index 8 would be 1252 as a Windows collation.
        {"sort id 30 over index 8", Id(30, 0x10008), 437},
    };
    CheckCases(cases);
}

TEST(CollationCodePage, IdsThatAreNotCollations)
{
    // An id that is no collation gives 0, not a default code page. 503369736 is Id(30, 0xD008):
    // its low bits alone are the valid 53256, yet sort id 30 goes with 0x808 or 0x10008 and
    // refuses this style.
    static const CollationCase cases[] = {
        {"id 0", 0, 0},
        {"sort id 30 with a style it does not have", 503369736, 0},
        {"sort id 52 with another index", Id(52, 0xD009), 0},
        {"sort id 1, unused", Id(1, 0xD008), 0},
        {"sort id 255, unused", Id(255, 0xD008), 0},
        {"index 24 with 0x800 and 0x1000 together", 0x1818, 0},
        {"index 48 without its version", 0x30, 0},
        {"index 8 with the version of the newer families", 0x20008, 0},
        {"index 2, not in use", 0xD002, 0},
        {"index 63, not in use", 0x2D03F, 0},
        {"index 65 and above", 0x2D041, 0},
        {"index 53 is Unicode-only", 0x2D035, 0},
        {"index 59 is Unicode-only", 0x2D03B, 0},
        {"index 60 is Unicode-only", 0x2D03C, 0},
        {"a version bit of its own", 0x40000 | 0xD008, 0},
        {"negative id", -1, 0},
    };
    CheckCases(cases);
}

TEST(CollationCodePage, EveryStyleOfAFamily)
{
    // The 18 comparison styles: binary, the newer binary, and the sixteen combinations of the case, accent,
    // kana and width flags.
    const unsigned int styles[] = {0x800,  0x10000, 0x0,    0x1000, 0x2000, 0x3000, 0x4000, 0x5000, 0x6000,
                                   0x7000, 0x8000,  0x9000, 0xA000, 0xB000, 0xC000, 0xD000, 0xE000, 0xF000};
    // The style is ORed onto one family without a version and one with it: 0x2000 | 24 = 0x2018
    // must give 1250, and 0x20000 | 0x2000 | 48 = 0x22030 must give 932.
    for (unsigned int nStyle : styles) {
        SCOPED_TRACE(nStyle);
        EXPECT_EQ(1250, SelectCodePageForCollation(static_cast<int>(nStyle | 24)));
        EXPECT_EQ(932, SelectCodePageForCollation(static_cast<int>(0x20000 | nStyle | 48)));
    }
    EXPECT_EQ(1250, SelectCodePageForCollation(0x10018));
    EXPECT_EQ(1250, SelectCodePageForCollation(0x818));
}

TEST(CollationCodePage, CountOfCollationsWithACodePage)
{
    // Windows collations: every index, style and version; 49 families with a code page times 18 styles.
    int nWindows = 0;
    // With sort id 0, the loops cover the low 24 bits without overlap: index in bits 0 to 10,
    // style in 11 to 16, version from 17 up. That makes 128 * 64 * 2048 = 16777216 ids.
    for (unsigned int nVersion = 0; nVersion < 128; ++nVersion) {
        for (unsigned int nStyle = 0; nStyle < 64; ++nStyle) {
            for (unsigned int nIndex = 0; nIndex < 2048; ++nIndex) {
                if (SelectCodePageForCollation(static_cast<int>(nVersion << 17 | nStyle << 11 | nIndex)) != 0)
                    ++nWindows;
            }
        }
    }
    EXPECT_EQ(882, nWindows);

    // SQL collations: the 75 sort orders, each with its own index and style.
    int nSql = 0;
    // Sort id 0 is left out, since those ids are counted above.
    for (unsigned int nSortId = 1; nSortId < 256; ++nSortId) {
        for (unsigned int nVersion = 0; nVersion < 2; ++nVersion) {
            for (unsigned int nStyle = 0; nStyle < 64; ++nStyle) {
                for (unsigned int nIndex = 0; nIndex < 65; ++nIndex) {
                    if (SelectCodePageForCollation(Id(nSortId, nVersion << 17 | nStyle << 11 | nIndex)) != 0)
                        ++nSql;
                }
            }
        }
    }
    // Whole ids are counted, not distinct sort ids: sort id 30 alone adds two, one with 0x808 and
    // one with 0x10008.
    EXPECT_EQ(75, nSql);
}

}  // namespace
