// A pane that docks, floats and tabs with others. This first cut holds the switch the visual manager sets
// (whether docking panes draw their captions in their non-client area) and what an MDI frame needs to show the
// pane as a tabbed document and give it back.
//   CUIXDockingControlBar
#pragma once
#include "UIXControlBar.h"

class CUIXDockingControlBar : public CUIXControlBar
{
    DECLARE_DYNCREATE(CUIXDockingControlBar)
public:
    CUIXDockingControlBar();

    // Panes may be combined into tabbed bars.
    virtual BOOL CanBeAttached() const override { return TRUE; }

    // The pane is shown as an MDI tabbed document.
    BOOL IsMDITabbed() const { return mdiTabbed; }
    void SetMDITabbed(BOOL bTabbed) { mdiTabbed = bTabbed; }
    // Docks the pane back in its dock site's dock manager and shows it.
    void DockToRecentContainer();

    BOOL mdiTabbed;

    // Cleared by every visual manager that becomes current.
    static BOOL drawNonClientCaption;
};
