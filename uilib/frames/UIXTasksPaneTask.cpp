// A tasks pane task's data.
#include "UIXTasksPaneTask.h"

// A new task starts as an enabled, plain item. The default command id 0 makes it a label, which is
// drawn without regard to enabled.
CUIXTasksPaneTask::CUIXTasksPaneTask(CUIXTasksPaneGroup* pGroup, LPCTSTR lpszName, int nImage, UINT uiCommandID)
    : group(pGroup), rect(0, 0, 0, 0), name(lpszName), imageIndex(nImage), commandId(uiCommandID), enabled(TRUE),
      isSeparator(FALSE), isBold(FALSE), textColor((COLORREF)-1), hotTextColor((COLORREF)-1)
{
}

CUIXTasksPaneTask::~CUIXTasksPaneTask() = default;
