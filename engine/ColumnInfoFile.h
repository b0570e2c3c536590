// ColumnInfoFile.h - the ColumnInfo file: one table's columns, placement, identity and allocation unit.
// Functions: the section writers used by ST_TableDefinition::SaveColumnInfo (ST_TableDefinition::LoadColumnInfo
//            reads the file through ParseColumnInfo).
//
// The file's layout and its parsing are in ColumnInfoLayout.h.
#pragma once
#include "ColumnInfoLayout.h"
#include "TableDefinition.h"

bool WriteDwordList(CFile& file, const ST_UIntList& list);
bool WriteDwordList(CFile& file, const ST_IntList& list);
bool WriteQwordList(CFile& file, const ST_Int64List& list);
bool WriteShortList(CFile& file, const ST_ShortList& list);
bool WriteByteList(CFile& file, const ST_ByteList& list);
bool WriteNameSlots(CFile& file, const CStringArray& names);
bool WriteColumnInfoBlock(CFile& file, const ST_ColumnBlock& block);
