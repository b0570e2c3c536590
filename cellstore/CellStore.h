// CellStore.h - the lowest layer of the recovery code: decoded cells, their types, and the files they are kept in.
// The database file engine (engine/) and the export (export/) both stand on it; it includes neither.
//
// Interfaces (each in its own header, all included here):
//   Cell.h              ITEM, one decoded cell: its bytes (followed by two zero bytes), their length, the in-file
//                       flag (the bytes are an off-row pointer or a spill file's UTF-16 path), the engine flag (the
//                       engine put a text or a NULL of its own there) and the NULL flag. SQL NULL is carried by the
//                       flag beside the bytes, never as a text in them: IsNullItem reads the flag, SetItemNull sets
//                       it; SetItemBytes, SetItemText and SetItemEmptyValue clear it. ROWS, one decoded row: the
//                       ITEMs in column order, owned by the row.
//   SqlTypes.h          ESqlTypeId, the one list of SQL Server type ids (kSqlTypeInt = 56 ...).
//   CollationCodePage.h SelectCodePageForCollation (catalog collation id -> Windows code page) and g_textCodePage,
//                       the code page of the non-Unicode cells of the database being read.
//   File64.h            CFile64, a Windows file handle with 64-bit offsets (the database file, spill files).
//   RecordStore.h       ST_RecordStore, the append-only ".Dat" store of cells with its in-memory row index:
//                       BeginRow, AppendItem (ITEM, or header and bytes), EndRow to write; ReadItem / TakeItem to
//                       read an item back with its ST_StoreItemHeader (length, in-file, engine and NULL flags).
//   LogManager.h        CLogManager::AppendLine, one line to the single-byte error log; FormatTimestamp.
#pragma once
#include "Cell.h"
#include "CollationCodePage.h"
#include "File64.h"
#include "LogManager.h"
#include "RecordStore.h"
#include "SqlTypes.h"
