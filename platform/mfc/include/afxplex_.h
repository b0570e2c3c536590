// afxplex_.h - the block allocator behind the list and map collections.
// Classes: CPlex.
//
// A plex is one heap block holding a link to the previous block and room for nMax elements of cbElement bytes.
// Lists and maps carve their nodes out of such blocks and free them all at once, so adding and removing elements
// does not go to the heap each time.
#pragma once

#include <windows.h>

struct CPlex
{
    CPlex* pNext;
#if !defined(_WIN64)
    // Keeps the element area 8-byte aligned in 32-bit builds, where a pointer is only 4 bytes.
    DWORD dwReserved[1];
#endif

    void* data() { return this + 1; }

    // Allocates a block for nMax elements and puts it at the head of the chain; throws CMemoryException when
    // the size overflows or the heap is exhausted.
    static CPlex* PASCAL Create(CPlex*& head, UINT_PTR nMax, UINT_PTR cbElement);
    // Frees this block and every block after it in the chain.
    void FreeDataChain();
};
