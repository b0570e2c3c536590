// SqlVersion.h - the SQL Server version of a database file, from the version value its boot page records.
// Contents: the version numbers of the engine (kSqlVersion...), kBootVersionOffset, HoldsBootVersion,
//           ReadBootVersionValue, SqlVersionOfBootValue, kBootCollationOffset, ReadBootCollation.
//
// The boot page (page 9) records the database version as a signed 16-bit value at byte 100. SQL Server 2000
// writes 539 (7.0 wrote 515); the pre-release builds of 2005 wrote values from the 540s up to 610 (607 in the
// sample files) with the 2005 catalog, the release 611 and 612; everything above is 2008 and later. Both scan
// modes accept 500 ... 896 (the scan mode changes where the catalog rows are kept, not which versions can be read);
// a file with a value outside is opened with the version chosen by hand.
#pragma once
#include "PageFile.h"

// The SQL Server versions of the engine (CCorvaneSQLParser::m_nSqlVersion).
const int kSqlVersionAutoDetect = -1;
const int kSqlVersion2000 = 0;
const int kSqlVersion2005 = 1;
const int kSqlVersion2008 = 2;      // 2008 and later

// The boot page (page type 13), and its version value at byte 100.
const UINT kBootPage = 9;
const ULONGLONG kBootVersionOffset = (ULONGLONG)kBootPage * kPageSize + 100;

// A file of this size holds the version value; a shorter one is scanned without detection.
inline bool HoldsBootVersion(ULONGLONG nFileSize)
{
    return nFileSize >= kBootVersionOffset + 3;
}

// The version value of an open file; 0 when it cannot be read.
short ReadBootVersionValue(CPageFile& file);

// The database's collation id (its default for every character column, as the type and column catalogs carry
// collation ids): page 9, byte 488, a 32-bit value. Every sample file, from SQL Server 2000 to 2019, keeps it there.
const ULONGLONG kBootCollationOffset = 9ULL * kPageSize + 488;

// The collation id of an open file; 0 when it cannot be read.
DWORD ReadBootCollation(CPageFile& file);

// The version a version value selects, and whether the scans accept it: false (nVersion then
// kSqlVersionAutoDetect, for no version was found) when the value lies outside the accepted range.
bool SqlVersionOfBootValue(short nValue, int& nVersion);

// Whether a server could have written the version value: from the accepted range's lowest (7.0 wrote 515) up to far
// beyond the newest release (2019 writes 904), so that a newer version than the scans accept is told apart from a
// boot page whose value is damaged (0xFFFF reads as -1).
bool IsServerVersionValue(short nValue);
