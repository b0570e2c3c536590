/*
 * Applies one command's update state to the matching tasks of a pane's group. Enable and SetText
 * pass a function to ForEachTask, which finds the group through m_pOther and m_nIndex and repaints
 * only tasks that the function reports as changed. Those two members and m_nID must be set before
 * DoUpdate runs.
 */
#include "UIXTaskCmdUI.h"

#include "UIXTasksPane.h"
#include "UIXTasksPaneGroup.h"
#include "UIXTasksPaneTask.h"

CUIXTaskCmdUI::CUIXTaskCmdUI() {}

template <class Fn>
void CUIXTaskCmdUI::ForEachTask(Fn fn)
{
    CUIXTasksPane* pPane = (CUIXTasksPane*)m_pOther;
    CUIXTasksPaneGroup* pGroup = pPane != NULL ? pPane->GetGroup((int)m_nIndex) : NULL;
    if (pGroup == NULL)
        return;
    for (POSITION pos = pGroup->tasks.GetHeadPosition(); pos != NULL;) {
        CUIXTasksPaneTask* pTask = (CUIXTasksPaneTask*)pGroup->tasks.GetNext(pos);
        if (pTask->commandId == m_nID && fn(pTask) && pPane->GetSafeHwnd() != NULL)
            pPane->InvalidateRect(pTask->rect);
    }
}

void CUIXTaskCmdUI::Enable(BOOL bOn)
{
    // CCmdUI::DoUpdate reads this flag: once set, it skips its own enabling or disabling by
    // handler.
    m_bEnableChanged = TRUE;
    ForEachTask([bOn](CUIXTasksPaneTask* pTask) {
        if (pTask->enabled == bOn)
            return false;
        pTask->enabled = bOn;
        if (pTask->window != NULL)
            ::EnableWindow(pTask->window, bOn);
        return true;
    });
}

void CUIXTaskCmdUI::SetText(LPCTSTR lpszText)
{
    CString strText(lpszText);
    const int nTab = strText.Find(_T('\t'));
    if (nTab >= 0)
        strText = strText.Left(nTab);
    ForEachTask([&strText](CUIXTasksPaneTask* pTask) {
        if (pTask->name == strText)
            return false;
        pTask->name = strText;
        return true;
    });
}
