// Core names no family class. Where core must reach the families at run time (the global data's font and colour
// refresh, the visual manager's switch and redraw, the window base's look of its parent), it calls the functions
// the families added to a hook list; the library's statics file adds them at start-up, each at its family's place
// in the construction order. A list nobody filled does nothing.
//   CUIXHookList
#pragma once
#include <afx.h>

// A short list of functions, called in the order they were added. A plain aggregate on purpose: a static one is
// zero before any static constructor runs, so that the statics file may add to it from one.
template <typename Fn, int Capacity = 4>
struct CUIXHookList
{
    Fn hooks[Capacity];
    int count;

    void Add(Fn pfn)
    {
        ASSERT(pfn != NULL && count < Capacity);
        if (pfn != NULL && count < Capacity)
            hooks[count++] = pfn;
    }

    template <typename... Args>
    void CallAll(Args&&... args) const
    {
        for (int i = 0; i < count; i++)
            hooks[i](args...);
    }
};
