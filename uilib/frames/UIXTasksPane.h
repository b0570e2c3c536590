// The tasks pane: a docking pane of task groups, each a caption over a list of tasks (commands and labels).
// This first cut holds the layout values and wrap switches the visual manager reads when it draws groups and
// tasks; -1 in a layout value takes the current visual manager's default.
//   CUIXTasksPane
#pragma once
#include "UIXDockingControlBar.h"

class CUIXTasksPane : public CUIXDockingControlBar
{
    DECLARE_DYNAMIC(CUIXTasksPane)
public:
    CUIXTasksPane();
    virtual ~CUIXTasksPane();

    int groupCaptionHorzOffset; // text inset of a group caption
    int groupCaptionVertOffset;
    int tasksIconHorzOffset;    // gap between a task's icon and its text
    BOOL wrapLabels;            // labels (tasks without a command) break into lines
    BOOL wrapTasks;             // command tasks break into lines
};
