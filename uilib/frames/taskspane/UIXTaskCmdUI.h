// The command update of a tasks pane's tasks: enables, disables and renames every task of one group that
// carries the command.
//   CUIXTaskCmdUI
#pragma once
#include <afxwin.h>

class CUIXTaskCmdUI : public CCmdUI
{
public:
    CUIXTaskCmdUI();

    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int /*nCheck*/ = 1) override {}
    void SetRadio(BOOL /*bOn*/ = TRUE) override {}
    // Cut at the first tab: what follows it is a shortcut's text.
    void SetText(LPCTSTR lpszText) override;

private:
    // Runs fn on every task of the group at the index that carries the command; fn answers whether the task
    // changed (its rectangle is then repainted).
    template <class Fn>
    void ForEachTask(Fn fn);
};
