// Collation id to Windows code page; the field layout is described in CollationCodePage.h.
#include "CollationCodePage.h"

int g_textCodePage = 0;

namespace {

const unsigned int kIndexMask = 0x7FF;        // bits 0-10
const unsigned int kStyleMask = 0x1F800;      // bits 11-16
const unsigned int kVersionMask = 0xFE0000;   // bits 17-23
const int kSortIdShift = 24;                  // bits 24-31

const unsigned int kStyleBinary = 0x800;      // stands alone
const unsigned int kStyleBinary2 = 0x10000;   // stands alone
const unsigned int kStyleFlags = 0xF000;      // 0x1000, 0x2000, 0x4000, 0x8000 in any combination
const unsigned int kVersion90 = 0x20000;      // the families 48 to 64 came with a newer collation version
const unsigned int kFirstVersion90Index = 48;

const int kNotInTable = -1;

// Code page of each Windows collation family (index 0 to 64); kNotInTable marks the indexes that no known
// collation uses. The families 53, 59 and 60 are known but Unicode-only: they have no code page.
const int kIndexCodePages[65] = {
    kNotInTable,                                            //  0
    1256, kNotInTable, 950, 1250, 1252,                     //  1- 5
    kNotInTable, 1253, 1252, 1252, 1252,                    //  6-10
    1252, 1255, 1250, 1252, kNotInTable,                    // 11-15
    932, 949, kNotInTable, 1250, 1250,                      // 16-20
    1251, 1250, 1250, 1250, 874,                            // 21-25
    1254, 1251, 1250, 1257, 1257,                           // 26-30
    1257, 1258, kNotInTable, kNotInTable, kNotInTable,      // 31-35
    936, kNotInTable, kNotInTable, kNotInTable, 1252,       // 36-40
    1252, 1250, 932, kNotInTable, 1252,                     // 41-45
    936, 950, 932, 936, 936,                                // 46-50
    950, 950, 0, 1254, 1251,                                // 51-55
    1254, 1251, 1251, 0, 0,                                 // 56-60
    1251, 950, kNotInTable, 949,                            // 61-64
};

struct SqlCollationCodePage {
    unsigned int nSortId;
    unsigned int nLowBits;   // the fixed index and style of the sort order
    int nCodePage;
};

// The SQL collations (sort id non-zero). Their code page follows the sort id, not the index in the low bits.
const SqlCollationCodePage kSqlCollations[] = {
    {30, 0x808, 437},    {30, 0x10008, 437},  {31, 0xC008, 437},   {32, 0xD008, 437},
    {33, 0xD008, 437},   {34, 0xF008, 437},
    {40, 0x808, 850},    {40, 0x10008, 850},  {41, 0xC008, 850},   {42, 0xD008, 850},
    {43, 0xD008, 850},   {44, 0xF008, 850},   {49, 0xD008, 850},   {55, 0xC008, 850},
    {56, 0xD008, 850},   {57, 0xF008, 850},   {58, 0xD00A, 850},   {59, 0xC00A, 850},
    {60, 0xD00A, 850},   {61, 0xD008, 850},
    {81, 0xC008, 1250},  {82, 0xD008, 1250},  {83, 0xC004, 1250},  {84, 0xD004, 1250},
    {85, 0xC00D, 1250},  {86, 0xD00D, 1250},  {87, 0xC013, 1250},  {88, 0xD013, 1250},
    {89, 0xC014, 1250},  {90, 0xD014, 1250},  {91, 0xC016, 1250},  {92, 0xD016, 1250},
    {93, 0xC017, 1250},  {94, 0xD017, 1250},  {95, 0xC01C, 1250},  {96, 0xD01C, 1250},
    {105, 0xC008, 1251}, {106, 0xD008, 1251}, {107, 0xC01B, 1251}, {108, 0xD01B, 1251},
    {51, 0xC008, 1252},  {52, 0xD008, 1252},  {53, 0xD008, 1252},  {54, 0xF008, 1252},
    {183, 0xD005, 1252}, {184, 0xD00A, 1252}, {185, 0xD00A, 1252}, {186, 0xD00E, 1252},
    {210, 0xC008, 1252}, {211, 0xC029, 1252}, {212, 0xC005, 1252}, {213, 0xC00A, 1252},
    {214, 0xC008, 1252}, {215, 0xC028, 1252}, {216, 0xC008, 1252}, {217, 0xC00B, 1252},
    {113, 0xC008, 1253}, {114, 0xD008, 1253}, {120, 0xC008, 1253}, {122, 0xC008, 1253},
    {124, 0xF008, 1253},
    {129, 0xC01A, 1254}, {130, 0xD01A, 1254},
    {137, 0xC008, 1255}, {138, 0xD008, 1255},
    {145, 0xC008, 1256}, {146, 0xD008, 1256},
    {153, 0xC008, 1257}, {154, 0xD008, 1257}, {155, 0xC01D, 1257}, {156, 0xD01D, 1257},
    {157, 0xC01E, 1257}, {158, 0xD01E, 1257}, {159, 0xC01F, 1257}, {160, 0xD01F, 1257},
};

bool IsKnownStyle(unsigned int nStyle)
{
    return nStyle == kStyleBinary || nStyle == kStyleBinary2 || (nStyle & ~kStyleFlags) == 0;
}

int WindowsCollationCodePage(unsigned int nId)
{
    const unsigned int nIndex = nId & kIndexMask;
    const unsigned int nVersion = nId & kVersionMask;
    if (nIndex >= sizeof(kIndexCodePages) / sizeof(kIndexCodePages[0]))
        return 0;
    const int nCodePage = kIndexCodePages[nIndex];
    if (nCodePage == kNotInTable || !IsKnownStyle(nId & kStyleMask))
        return 0;
    const unsigned int nExpectedVersion = nIndex >= kFirstVersion90Index ? kVersion90 : 0;
    return nVersion == nExpectedVersion ? nCodePage : 0;
}

int SqlCollationCodePageOf(unsigned int nId)
{
    const unsigned int nSortId = nId >> kSortIdShift;
    const unsigned int nLowBits = nId & 0xFFFFFF;
    for (const SqlCollationCodePage& entry : kSqlCollations) {
        if (entry.nSortId == nSortId && entry.nLowBits == nLowBits)
            return entry.nCodePage;
    }
    return 0;
}

}  // namespace

int SelectCodePageForCollation(int nCollationId)
{
    const unsigned int nId = static_cast<unsigned int>(nCollationId);
    if ((nId >> kSortIdShift) == 0)
        return WindowsCollationCodePage(nId);
    return SqlCollationCodePageOf(nId);
}
