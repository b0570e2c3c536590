// ColumnInfoFile.h - the ColumnInfo file: one table's columns, placement, identity and allocation unit.
// Functions: the section writers and readers used by ST_TableDefinition::SaveColumnInfo and
//            ST_TableDefinition::LoadColumnInfo.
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
//   14  allocation unit id               8 bytes, unsigned, no byte count
//
// n columns, p physical ids, m placement entries and k identity entries give
// 52 + 16n + 2p + 2n + 256n + 7m + 16k + 8 bytes.
//
// Writers raise the class library's file exception on a failed write. Readers return false when a
// byte count runs past the end of the file or a read comes back short, so a damaged file never
// makes them allocate more than the file holds.
#pragma once
#include "TableDefinition.h"

const UINT kColumnNameSlotBytes = 256;
const int kColumnNameMaxChars = 128;

bool WriteDwordList(CFile& file, const ST_UIntList& list);
bool WriteDwordList(CFile& file, const ST_IntList& list);
bool WriteQwordList(CFile& file, const ST_Int64List& list);
bool WriteShortList(CFile& file, const ST_ShortList& list);
bool WriteByteList(CFile& file, const ST_ByteList& list);
bool WriteNameSlots(CFile& file, const CStringArray& names);
bool WriteColumnInfoBlock(CFile& file, const ST_ColumnBlock& block);

bool ReadDwordList(CFile& file, ST_UIntList& list);
bool ReadDwordList(CFile& file, ST_IntList& list);
bool ReadQwordList(CFile& file, ST_Int64List& list);
bool ReadShortList(CFile& file, ST_ShortList& list);
bool ReadByteList(CFile& file, ST_ByteList& list);
bool ReadNameSlots(CFile& file, CStringArray& names);
bool ReadColumnInfoBlock(CFile& file, ST_ColumnBlock& block);
