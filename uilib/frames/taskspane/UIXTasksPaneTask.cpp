#include "UIXTasksPaneTask.h"

CUIXTasksPaneTask::CUIXTasksPaneTask(CUIXTasksPaneGroup* pGroup, LPCTSTR lpszName, int nImage, UINT uiCommandID,
                                     DWORD_PTR dwUserData, HWND hwndTask, BOOL bAutoDestroy, int nWindowHeight)
    : group(pGroup), name(lpszName), imageIndex(nImage), commandId(uiCommandID), userData(dwUserData),
      window(hwndTask), autoDestroy(bAutoDestroy), rect(0, 0, 0, 0), visible(TRUE), enabled(TRUE),
      windowHeight(nWindowHeight), windowWidth(0), windowAlign(0), isSeparator(FALSE), isBold(FALSE),
      textColor((COLORREF)-1), hotTextColor((COLORREF)-1)
{
}

CUIXTasksPaneTask::~CUIXTasksPaneTask() = default;
