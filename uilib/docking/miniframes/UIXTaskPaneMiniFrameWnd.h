// The floating frame of a tasks pane that floats alone. Its caption carries the pane's navigation beside the
// frame's own buttons: back and forward on the left, the list of the pane's other pages on the right; pressing one
// asks the pane to navigate. The navigation shows only while the pane has two pages or more and no navigation
// toolbar of its own; the caption buttons keep the inactive look and the borders are 3 pixels wide.
//   CUIXTaskPaneMiniFrameWnd
#pragma once
#include "UIXMiniFrameWnd.h"

class CUIXTasksPane;

class CUIXTaskPaneMiniFrameWnd : public CUIXMiniFrameWnd
{
    DECLARE_SERIAL(CUIXTaskPaneMiniFrameWnd)
public:
    // The caption button flags of the navigation, always added to the frame's own.
    static constexpr DWORD navigationButtons = 0x70;

    CUIXTaskPaneMiniFrameWnd() = default;

    // The frame's buttons, then back (23), forward (24) and the pages menu (25).
    void SetCaptionButtons(DWORD dwButtons) override;
    void AddButton(UINT nHit) override;
    void CalcBorderSize(CRect& rectBorderSize) const override;
    void DrawCaptionButtons(CDC* pDC) override;
    void OnPressButtons(UINT nHit) override;
    // While the pages menu started from the caption is open, its button keeps its pressed look.
    void TrackCaptionButtons(CPoint point) override;
    void StopCaptionButtonsTracking() override;
    // The navigation as the pane's pages and history are now, repainted.
    void UpdateNavigationButtons();

    // The held bar when it is a tasks pane.
    CUIXTasksPane* GetTasksPane() const;
    BOOL IsMenuOpen() const { return menuOpen; }

protected:
    afx_msg void OnNcPaint();
    DECLARE_MESSAGE_MAP()

    // Back and forward are enabled as the pane's history allows; the navigation hides with fewer than two pages
    // or a navigation toolbar the pane shows itself. TRUE when a button changed.
    BOOL ApplyNavigationState();

    BOOL menuOpen = FALSE;
};
