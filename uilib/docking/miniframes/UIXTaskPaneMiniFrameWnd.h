// The floating frame of a tasks pane that floats alone. Its caption carries the pane's navigation beside the
// frame's own buttons: back and forward on the left, the list of the pane's pages on the right; pressing one
// asks the pane to navigate.
//   CUIXTaskPaneMiniFrameWnd
#pragma once
#include "UIXMiniFrameWnd.h"

class CUIXTasksPane;

class CUIXTaskPaneMiniFrameWnd : public CUIXMiniFrameWnd
{
    DECLARE_SERIAL(CUIXTaskPaneMiniFrameWnd)
public:
    CUIXTaskPaneMiniFrameWnd() = default;

    // The frame's buttons, then back (23), forward (24) and the pages menu (25) while a tasks pane is held.
    void SetCaptionButtons(DWORD dwButtons) override;
    void OnPressButtons(UINT nHit) override;
    // Back and forward are enabled as the pane's history allows.
    void UpdateNavigationButtons();

    // The held bar when it is a tasks pane.
    CUIXTasksPane* GetTasksPane() const;
};
