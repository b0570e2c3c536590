// ColumnInfoLayout.h - the ColumnInfo file's layout, and its bytes parsed and checked without the class library
// (the writers are in ColumnInfoFile.h), so that the parsing can be fuzzed natively.
// Contents: layout constants, kMaxColumnInfoBytes, ST_ColumnInfoImage, EColumnInfoParse, ParseColumnInfo.
//
// A private temporary format ("ColumnInfo_%d_Temp" in the COLUMNINFO folder), little-endian, no
// header, padding or terminator. Every list section is a 32-bit byte count followed by exactly
// that many bytes of elements:
//
//   #   SECTION                          ELEMENT
//   1   column type ids                  4 bytes, unsigned
//   2   column lengths                   4 bytes, unsigned
//   3   column ids                       4 bytes, unsigned
//   4   physical ids of the columns      2 bytes, signed (may hold more entries than columns)
//   5   precisions                       1 byte
//   6   scales                           1 byte
//   7   wanted flags                     4 bytes, signed
//   8   column names                     256-byte slot: up to 128 UTF-16 units, zero-filled
//   9   placement offsets                2 bytes, signed
//   10  placement bit positions          1 byte
//   11  placement physical ids           4 bytes, unsigned
//   12  identity seeds                   8 bytes, signed (bigint identities keep all 64 bits)
//   13  identity increments              8 bytes, signed (nonzero exactly for an identity column)
//   14  collation ids                    4 bytes, unsigned (0 for a column without one); none at all, or one
//                                        per column
//   15  allocation unit id               8 bytes, unsigned, no byte count
//
// n columns, p physical ids, m placement entries, k identity entries and c collation ids give
// 56 + 16n + 2p + 2n + 256n + 7m + 16k + 4c + 8 bytes.
//
// Besides the sections' byte counts (each within what is left of the file) and the agreement of the parallel
// lists, the values are checked against what the column-information pass can write: type ids, lengths and column
// ids come from 16-bit catalog fields, and a wanted flag is 0, 1 or 2. A file that breaks any of this is damaged as a
// whole: a half-believed definition would mislead the record decoder.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

const UINT kColumnInfoCountSize = 4;        // the byte count in front of every list section
// The wanted flags: 0 not decoded, 1 decoded, 2 decoded whatever the record's null bitmap says (a column read as
// bytes, which no catalog gives a null flag).
const int kColumnNotWanted = 0;
const int kColumnWanted = 1;
const int kColumnWantedWithoutNullFlag = 2;
const UINT kColumnNameSlotBytes = 256;
const int kColumnNameMaxChars = 128;

// No table's column information comes near this; a larger file is not read.
const unsigned long long kMaxColumnInfoBytes = 64ULL * 1024 * 1024;

// The sections of a ColumnInfo file, in file order.
struct ST_ColumnInfoImage
{
    std::vector<UINT> types;
    std::vector<UINT> lengths;
    std::vector<UINT> columnIds;
    std::vector<short> physicalIds;
    std::vector<BYTE> precisions;
    std::vector<BYTE> scales;
    std::vector<int> wanted;
    std::vector<std::u16string> names;
    std::vector<short> placementOffsets;
    std::vector<BYTE> placementBitPositions;
    std::vector<UINT> placementIds;
    std::vector<LONGLONG> identitySeeds;
    std::vector<LONGLONG> identityIncrements;
    std::vector<UINT> collationIds;
    ULONGLONG nAllocUnitId = 0;
};

enum EColumnInfoParse
{
    kColumnInfoOk,
    kColumnInfoCut,             // a byte count runs past the end of the file, or the file ends early
    kColumnInfoListsDisagree,   // the parallel lists have different lengths
    kColumnInfoBadValue,        // a value the column-information pass cannot have written
};

EColumnInfoParse ParseColumnInfo(const BYTE* pBytes, size_t nLength, ST_ColumnInfoImage& image);
