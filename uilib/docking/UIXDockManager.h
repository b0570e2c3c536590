// The docking manager of a frame. This first cut holds the library-wide docking mode that a visual manager
// switch selects.
//   CUIXDockManager
#pragma once
#include <afx.h>

class CUIXDockManager : public CObject
{
public:
    static int GetDockingMode() { return dockingMode; }
    static void SetDockingMode(int nMode) { dockingMode = nMode; }

private:
    static int dockingMode;
};
