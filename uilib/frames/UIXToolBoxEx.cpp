// The tool box's run-time class.
#include "UIXToolBoxEx.h"

IMPLEMENT_DYNAMIC(CUIXToolBoxEx, CUIXTasksPane)
