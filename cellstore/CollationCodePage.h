// Collation id to Windows code page, and the code page of the database's non-Unicode text.
//   SelectCodePageForCollation - the code page of a catalog collation id, 0 when the id is unknown
//   g_textCodePage             - the code page of the char, varchar and text cells of the database being read
//
// A collation id, as the type and column catalogs store it, is read as four fields (bit 0 least significant):
//   bits  0-10  index    the Windows collation (a language family), 1 to 64
//   bits 11-16  style    comparison style: 0x800 alone, 0x10000 alone, or any combination of
//                        0x1000, 0x2000, 0x4000 and 0x8000 (including none)
//   bits 17-23  version  0 for the indexes 1 to 47, 0x20000 for the indexes 48 to 64
//   bits 24-31  sort id  0 for a Windows collation; non-zero for a SQL collation, whose low 24 bits then
//                        hold one fixed index and style
// Example: 53256 (0xD008) is index 8 with style 0xD000 (Latin1_General_CI_AS, code page 1252);
// 872468488 (0x3400D008) is sort id 52 (SQL_Latin1_General_CP1_CI_AS, code page 1252).
#pragma once

// Returns the Windows code page that stores the non-Unicode text of the collation, or 0 when the id is not
// one of the collations known here (or the collation has no code page: the Unicode-only families).
int SelectCodePageForCollation(int nCollationId);

// The Windows code page of the varchar type's collation, 0 while it is unknown (the system's ANSI code page is
// used then). The engine sets it from the type catalog with SelectCodePageForCollation after every scan.
extern int g_textCodePage;
