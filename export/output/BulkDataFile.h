// BulkDataFile.h - large values of a script export as native bulk files, and the statements that load them.
// Functions: BulkFileNameOf, WriteBulkDataFile, WriteBulkDataBytes, BulkTableName, BulkColumnTypeWord,
//            BulkLoadStatements, BulkDropStatement.
//
// A value too large to be written into its INSERT statement (TableRowExport.h) is copied into a bulk file beside
// the scripts, loaded into a one-row table with BULK INSERT, and the INSERT selects it from there. The server reads
// the bulk file by the path the scripts name: it must be able to read the output folder. Native bulk file, one
// value per file:
//   OFFSET  SIZE    DESCRIPTION
//   0       4       the value's byte length, unsigned, little-endian (the length prefix of text, ntext and
//                   image fields in native format)
//   4       length  the value's bytes, unchanged
#pragma once
#include <afx.h>
#include <afxcoll.h>

// The bulk file's name for a spill file: the spill file's name (a GUID) followed by "_Bulk".
CString BulkFileNameOf(const CString& strSpillPath);

// Copies the spill file into a new bulk file at strBulkPath (replacing an older one) through one 1 MiB buffer.
// False with the reason in strError when the spill file cannot be read or the bulk file cannot be written
// whole; a half-written bulk file is removed. Values of 4 GiB and more do not fit the length prefix and are
// refused.
bool WriteBulkDataFile(const CString& strSpillPath, const CString& strBulkPath, CString& strError);

// The same for a value held in memory (a text as UTF-16).
bool WriteBulkDataBytes(const BYTE* pBytes, ULONGLONG nLength, const CString& strBulkPath, CString& strError);

// "_" + column name + "_BulkTemp": the one-column table a value of that column is loaded into (schema dbo).
CString BulkTableName(const CString& strColumnName);

// The type of the bulk table's BulkData column: "ntext" for the character types and xml (their bulk files hold
// UTF-16), "image" for every other type.
CString BulkColumnTypeWord(UINT nType);

// The statements that create and fill the bulk table, for a data script: CREATE TABLE [dbo].[<table>] with
// the one column BulkData, then BULK INSERT from the bulk file in native format, then a check that fails the
// batch loudly when the table does not hold exactly one row (a bulk file that could not be read must not turn
// into a row without its value).
CString BulkLoadStatements(UINT nType, const CString& strTableName, const CString& strBulkPath);

// "DROP TABLE [dbo].[a], [dbo].[b]" for the bulk tables of one row.
CString BulkDropStatement(const CStringArray& tableNames);
