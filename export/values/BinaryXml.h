// BinaryXml.h - xml values as SQL Server stores them (its binary XML) turned back into XML text.
// Functions: BinaryXmlToText.
//
// A stored value is a header and a stream of one-byte tokens, each followed by its data:
//   DF FF, version (1 or 2), then optionally the code page, 2 bytes little-endian (B0 04: 1200, UTF-16)
//   F0 name-definition    mb32 length, then that many UTF-16 code units; names are numbered 1, 2, ...
//   EF qname-definition   mb32 namespace-name index, mb32 prefix-name index, mb32 local-name index (0: none);
//                         qualified names are numbered 1, 2, ...
//   F8 element            mb32 qname index; attributes may follow
//   F6 attribute          mb32 qname index, then the value's atomic tokens
//   F5 end of attributes
//   F7 end of element
//   FB comment            text
//   FC processing instr.  mb32 name index, text
//   F1 CDATA section      text
//   E9 flush names        the name and qname definitions start again from 1
//   atomic values         11 nvarchar, 0E nchar, 18 ntext: text; 02 int, 01 smallint, 07 tinyint, 08 bigint,
//                         06 bit, 86 xsd boolean: little-endian integers; 04 float, 03 real: IEEE numbers
// where mb32 is an unsigned number in 7-bit groups, least significant first, the high bit of each byte set
// when another byte follows, and a text is an mb32 count of UTF-16 code units followed by them.
#pragma once
#include <afx.h>

// The XML text of a binary XML value; false when the bytes are not binary XML this decoder knows (a token it
// does not know, data that runs past the end).
bool BinaryXmlToText(const BYTE* pBytes, size_t nLength, CString& strText);
