// The few Windows integer types the page-layout parsers use, for their native (Linux) sanitizer build. The
// parsers are plain byte arithmetic: they include <windows.h> for these names alone.
#pragma once
#include <cstddef>
#include <cstdint>

typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef unsigned int UINT;
typedef uint64_t ULONGLONG;
typedef int64_t LONGLONG;
