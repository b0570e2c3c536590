// The tasks pane's layout values.
#include "UIXTasksPane.h"

// Supports IsKindOf tests, but not creation by run-time class.
IMPLEMENT_DYNAMIC(CUIXTasksPane, CUIXDockingControlBar)

CUIXTasksPane::CUIXTasksPane()
    : groupCaptionHorzOffset(-1), groupCaptionVertOffset(-1), tasksIconHorzOffset(-1), wrapLabels(FALSE),
      wrapTasks(FALSE)
{
}

// The fields are plain values that need no release.
CUIXTasksPane::~CUIXTasksPane() = default;
