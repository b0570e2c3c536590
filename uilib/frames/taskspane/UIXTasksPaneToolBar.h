// The navigation toolbar at the top of a tasks pane: back, forward and home, a wide button that names the page
// shown, and a close button that stays hidden.
//   CUIXTasksPaneToolBar
#pragma once
#include "UIXToolBar.h"

class CUIXTasksPaneToolBar : public CUIXToolBar
{
    DECLARE_SERIAL(CUIXTasksPaneToolBar)
public:
    CUIXTasksPaneToolBar() : reservedA(0), reservedB(0) {}

    void RecalcLayout() override;
    void AdjustLocations() override;
    BOOL AllowsExtraButtonSize() const override { return FALSE; }
    // Every pages-menu button takes the text (the active page's name).
    void SetMenuButtonsText(LPCTSTR lpszText);
    // Every history button rebuilds its drop-down from the pane's history.
    void UpdateHistoryButtons();
    BOOL AppearsInControlBarsMenu() const override { return FALSE; }

    int reservedA;
    int reservedB;

protected:
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
