// The global operator new and delete of a program that traps uses of freed memory (see planner_freed_memory.h).
#include "planner_freed_memory.h"

#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

const SIZE_T kPage = 4096;
// Reserved once and never reused, so that no later allocation lands on a deleted object's pages.
const SIZE_T kRegionBytes = sizeof(void*) == 8 ? (SIZE_T)1 << 30 : (SIZE_T)128 << 20;

std::atomic<long> g_nTraps{0};
std::atomic<long> g_nTrapped{0};
BYTE* g_pRegion = NULL;
std::atomic<SIZE_T> g_nUsed{0};

bool InRegion(const void* p)
{
    return g_pRegion != NULL && (const BYTE*)p >= g_pRegion && (const BYTE*)p < g_pRegion + kRegionBytes;
}

// Pages of their own for the block, the last byte of the block near the end of its last page; NULL when the
// region is used up.
void* TrappedAlloc(size_t nBytes)
{
    const SIZE_T nPages = (nBytes + kPage - 1) / kPage + (nBytes == 0);
    const SIZE_T nSpan = (nPages + 1) * kPage;
    const SIZE_T nEnd = g_nUsed.fetch_add(nSpan) + nSpan;
    if (nEnd > kRegionBytes)
        return NULL;
    BYTE* pBase = g_pRegion + nEnd - nSpan;
    if (::VirtualAlloc(pBase, nPages * kPage, MEM_COMMIT, PAGE_READWRITE) == NULL)
        return NULL;
    g_nTrapped++;
    // 16-byte aligned, as the heap's blocks are.
    const SIZE_T nOffset = (nPages * kPage - nBytes) & ~(SIZE_T)15;
    return pBase + nOffset;
}

void* Allocate(size_t nBytes)
{
    if (g_nTraps > 0 && g_pRegion != NULL) {
        if (void* p = TrappedAlloc(nBytes))
            return p;
    }
    return std::malloc(nBytes != 0 ? nBytes : 1);
}

void Release(void* p)
{
    if (p == NULL)
        return;
    if (!InRegion(p)) {
        std::free(p);
        return;
    }
    MEMORY_BASIC_INFORMATION info = {};
    ::VirtualQuery(p, &info, sizeof(info));
    // A second delete finds the pages already gone: it faults as a use would.
    if (info.State != MEM_COMMIT)
        ::RaiseException(EXCEPTION_ACCESS_VIOLATION, 0, 0, NULL);
    ::VirtualFree(info.BaseAddress, info.RegionSize, MEM_DECOMMIT);
}

void* AllocateOrThrow(size_t nBytes)
{
    if (void* p = Allocate(nBytes))
        return p;
    throw std::bad_alloc();
}

} // namespace

FreedMemoryTrap::FreedMemoryTrap()
{
    if (g_pRegion == NULL)
        g_pRegion = (BYTE*)::VirtualAlloc(NULL, kRegionBytes, MEM_RESERVE, PAGE_NOACCESS);
    g_nTraps++;
}

FreedMemoryTrap::~FreedMemoryTrap()
{
    g_nTraps--;
}

long FreedMemoryTrap::TrappedCount()
{
    return g_nTrapped;
}

void* operator new(size_t nBytes) { return AllocateOrThrow(nBytes); }
void* operator new[](size_t nBytes) { return AllocateOrThrow(nBytes); }
void* operator new(size_t nBytes, const std::nothrow_t&) noexcept { return Allocate(nBytes); }
void* operator new[](size_t nBytes, const std::nothrow_t&) noexcept { return Allocate(nBytes); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
