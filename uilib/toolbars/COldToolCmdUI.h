// The command-UI object of one toolbar button: the command route enables, checks and captions the button
// through it.
//   COldToolCmdUI
#pragma once
#include <afxwin.h>

class COldToolCmdUI : public CCmdUI
{
public:
    virtual void Enable(BOOL bOn = TRUE) override;
    // States above 2 count as 1 (checked); 2 is indeterminate. The button becomes a check box either way.
    virtual void SetCheck(int nCheck = 1) override;
    virtual void SetRadio(BOOL bOn = TRUE) override;
    // The text is taken up to its first tab; a change replaces the caption and lays the bar out again.
    virtual void SetText(LPCTSTR lpszText) override;
};
