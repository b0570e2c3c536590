// The library's run-time class registrations: every library class that an archive can name and that can be
// recreated by its name. Listing a class here also keeps its registration in every program that links the
// library (a class nobody else references would otherwise be left out by the linker, and an archive naming
// it could not be read).
#pragma once
#include <afx.h>

// The table, in registration order; each later family adds its classes at their place.
CRuntimeClass* const* UIXGetLibraryRuntimeClasses(int& count);
