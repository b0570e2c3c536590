// The GDI objects the program makes and frees itself, counted as it makes and frees them. The system's own count of
// a process's objects (GetGuiResources) is not kept here (it answers 0), so the walk counts the calls instead: the
// program's calls into the system's libraries go through its import table, and the entries that make or free an
// object (pens, brushes, fonts, bitmaps, regions, palettes, memory and window DCs) are pointed at counting ones that
// call the system's. What the system's own libraries make for themselves is not counted; an object the program
// hands to the system for good (a window's region, the clipboard's bitmap) leaves the count when it is handed over.
//   GdiCount::Start, GdiCount::Live, GdiCount::LiveByKind
#pragma once

#include <map>
#include <string>

namespace walk {

class GdiCount
{
public:
    // Points the program's import entries at the counting ones (once for the process; later calls do nothing).
    // False when the program's import table could not be read or changed.
    static bool Start();
    // The objects made and not yet freed since Start.
    static int Live();
    // The same by kind ("pen", "brush", "font", "bitmap", "region", "palette", "memory DC", "window DC", ...).
    static std::map<std::string, int> LiveByKind();
};

} // namespace walk
