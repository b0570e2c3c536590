// The docking manager of a frame. This first cut holds the library-wide docking mode that a visual manager
// switch selects and resets the docking look when a visual manager becomes current.
//   CUIXDockManager
#pragma once
#include <afx.h>

class CUIXDockManager : public CObject
{
public:
    static int GetDockingMode() { return dockingMode; }
    static void SetDockingMode(int nMode) { dockingMode = nMode; }

    // Every visual manager that becomes current resets the docking look: the mini frames rebuild their colours,
    // the panes draw no non-client captions, the auto-hide buttons draw their borders.
    static void ResetLook();
    // A switch of look selects the smart docking mode.
    static void OnChangeVisualManager();

private:
    static int dockingMode;
};
