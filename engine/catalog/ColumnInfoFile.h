// ColumnInfoFile.h - the ColumnInfo file: one table's columns, placement, identity and allocation unit.
// Functions: the writer of a whole image (ST_TableDefinition::BuildColumnInfoImage makes the image;
//            ST_TableDefinition::LoadColumnInfo reads the file through ParseColumnInfo).
//
// The file's layout and its parsing are in ColumnInfoLayout.h.
#pragma once
#include <vector>
#include "ColumnInfoLayout.h"
#include "TableDefinition.h"

// Creates (or truncates) strPath and writes image into it; false when it cannot, with the reason in strError when
// the system gave one (a file that cannot be created at all leaves strError empty).
bool WriteColumnInfoImage(const CString& strPath, const std::vector<BYTE>& image, CString& strError);
