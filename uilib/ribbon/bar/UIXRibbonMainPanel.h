// The panel of the application menu and of the backstage view: a column of commands with, beside it, a side
// element (the recent-files list). The looks fill the commands column and frame the side element.
//   CUIXRibbonMainPanel
#pragma once
#include "UIXRibbonPanel.h"

class CUIXRibbonMainPanel : public CUIXRibbonPanel
{
    DECLARE_DYNCREATE(CUIXRibbonMainPanel)
public:
    CUIXRibbonMainPanel() = default;
    virtual ~CUIXRibbonMainPanel() = default;

    virtual BOOL IsMainPanel() const override { return TRUE; }

    // The commands column, widened to the right edge of the side element while that element has a rectangle.
    CRect GetCommandsFrame() const;

    CRect commandsRect = CRect(0, 0, 0, 0);     // the column of commands
    CUIXBaseRibbonElement* sideElement = NULL;  // the recent-files list beside the commands; not owned
};
