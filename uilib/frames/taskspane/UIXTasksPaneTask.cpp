/*
 * Sets up one task of a group and describes it to accessibility clients, where its command ID
 * decides between link and plain text.
 */
#include "UIXTasksPaneTask.h"

#include "UIXAccessibilityData.h"
#include "UIXTasksPane.h"

#include <oleacc.h>

CUIXTasksPaneTask::CUIXTasksPaneTask(CUIXTasksPaneGroup* pGroup, LPCTSTR lpszName, int nImage, UINT uiCommandID,
                                     DWORD_PTR dwUserData, HWND hwndTask, BOOL bAutoDestroy, int nWindowHeight)
    : group(pGroup), name(lpszName), imageIndex(nImage), commandId(uiCommandID), userData(dwUserData),
      window(hwndTask), autoDestroy(bAutoDestroy), rect(0, 0, 0, 0), visible(TRUE), enabled(TRUE),
      windowHeight(nWindowHeight), windowWidth(0), windowAlign(0), isSeparator(FALSE), isBold(FALSE),
      textColor((COLORREF)-1), hotTextColor((COLORREF)-1)
{
}

CUIXTasksPaneTask::~CUIXTasksPaneTask() = default;

void CUIXTasksPaneTask::FillAccData(CUIXTasksPane* pPane, UIX_ACCESSIBILITY_DATA& data) const
{
    data.name = name;
    data.role = commandId != 0 ? ROLE_SYSTEM_LINK : ROLE_SYSTEM_STATICTEXT;
    data.state = enabled ? STATE_SYSTEM_FOCUSABLE : STATE_SYSTEM_UNAVAILABLE;
    // Only a task with a command can be clicked, so static text gets no default action set here.
    if (commandId != 0)
        data.defaultAction = _T("Click");
    // A copy, because ClientToScreen converts in place and the task's own rectangle must stay in
    // client coordinates.
    CRect rect = this->rect;
    pPane->ClientToScreen(rect);
    data.location = rect;
}
