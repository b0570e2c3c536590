// ColumnInfoFile.h - the ColumnInfo file: one table's columns, placement, identity and allocation unit.
// Functions: the section writers used by ST_TableDefinition::BuildColumnInfoImage, each appending its section to the
//            file's image, and the writer of a whole image (ST_TableDefinition::LoadColumnInfo reads the file through
//            ParseColumnInfo).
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

// Creates (or truncates) strPath and writes image into it; false when it cannot, with the reason in strError when
// the system gave one (a file that cannot be created at all leaves strError empty).
bool WriteColumnInfoImage(const CString& strPath, const std::vector<BYTE>& image, CString& strError);
