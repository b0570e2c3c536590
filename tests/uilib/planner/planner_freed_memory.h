// FreedMemoryTrap: while it lives, every operator new of the program takes committed pages of its own, with an
// uncommitted page after them, and operator delete decommits them for good. A later read or write of a deleted
// object then faults (an access violation that FaultWatch counts) instead of finding what the heap left there:
// a read of a plain field after the delete is caught as surely as a call through a stale vtable. The program
// that includes it links planner_freed_memory.cpp, which replaces the global operator new and delete; outside
// a trap they are the heap's as before.
#pragma once

class FreedMemoryTrap
{
public:
    FreedMemoryTrap();
    ~FreedMemoryTrap();
    FreedMemoryTrap(const FreedMemoryTrap&) = delete;
    FreedMemoryTrap& operator=(const FreedMemoryTrap&) = delete;

    // The allocations that got pages of their own (the region is bounded: past it the heap serves again).
    static long TrappedCount();
};
