// ColumnInfoFile.h - the ColumnInfo file: one table's columns, placement, identity and allocation unit.
// Functions: the section writers used by ST_TableDefinition::SaveColumnInfo, each appending its section to the
//            file's image (ST_TableDefinition::LoadColumnInfo reads the file through ParseColumnInfo).
//
// The file's layout and its parsing are in ColumnInfoLayout.h.
#pragma once
#include <vector>
#include "ColumnInfoLayout.h"
#include "TableDefinition.h"

void AppendDwordList(std::vector<BYTE>& image, const ST_UIntList& list);
void AppendDwordList(std::vector<BYTE>& image, const ST_IntList& list);
void AppendQwordList(std::vector<BYTE>& image, const ST_Int64List& list);
void AppendShortList(std::vector<BYTE>& image, const ST_ShortList& list);
void AppendByteList(std::vector<BYTE>& image, const ST_ByteList& list);
void AppendNameSlots(std::vector<BYTE>& image, const CStringArray& names);
void AppendColumnInfoBlock(std::vector<BYTE>& image, const ST_ColumnBlock& block);
