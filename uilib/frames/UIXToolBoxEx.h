// The tool box: a tasks pane whose groups are drawn as tool-box sections (dark caption, expand box at the left).
// This first cut is told apart by run-time class only.
//   CUIXToolBoxEx
#pragma once
#include "UIXTasksPane.h"

class CUIXToolBoxEx : public CUIXTasksPane
{
    DECLARE_DYNAMIC(CUIXToolBoxEx)
};
