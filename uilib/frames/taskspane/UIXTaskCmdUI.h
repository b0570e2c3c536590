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
};
