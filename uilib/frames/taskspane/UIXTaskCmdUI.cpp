#include "UIXTaskCmdUI.h"

#include "UIXTasksPane.h"
#include "UIXTasksPaneGroup.h"
#include "UIXTasksPaneTask.h"

CUIXTaskCmdUI::CUIXTaskCmdUI() {}

void CUIXTaskCmdUI::Enable(BOOL bOn)
{
    m_bEnableChanged = TRUE;
    CUIXTasksPane* pPane = (CUIXTasksPane*)m_pOther;
    CUIXTasksPaneGroup* pGroup = pPane != NULL ? pPane->GetGroup((int)m_nIndex) : NULL;
    if (pGroup == NULL)
        return;
    for (POSITION pos = pGroup->tasks.GetHeadPosition(); pos != NULL;) {
        CUIXTasksPaneTask* pTask = (CUIXTasksPaneTask*)pGroup->tasks.GetNext(pos);
        if (pTask->commandId != m_nID || pTask->enabled == bOn)
            continue;
        pTask->enabled = bOn;
        if (pPane->GetSafeHwnd() != NULL)
            pPane->InvalidateRect(pTask->rect);
        if (pTask->window != NULL)
            ::EnableWindow(pTask->window, bOn);
    }
}

void CUIXTaskCmdUI::SetText(LPCTSTR lpszText)
{
    CString strText(lpszText);
    const int nTab = strText.Find(_T('\t'));
    if (nTab >= 0)
        strText = strText.Left(nTab);
    CUIXTasksPane* pPane = (CUIXTasksPane*)m_pOther;
    CUIXTasksPaneGroup* pGroup = pPane != NULL ? pPane->GetGroup((int)m_nIndex) : NULL;
    if (pGroup == NULL)
        return;
    for (POSITION pos = pGroup->tasks.GetHeadPosition(); pos != NULL;) {
        CUIXTasksPaneTask* pTask = (CUIXTasksPaneTask*)pGroup->tasks.GetNext(pos);
        if (pTask->commandId != m_nID || pTask->name == strText)
            continue;
        pTask->name = strText;
        if (pPane->GetSafeHwnd() != NULL)
            pPane->InvalidateRect(pTask->rect);
    }
}
