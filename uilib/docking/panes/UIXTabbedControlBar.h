// The tabbed pane made when one pane joins another as a tab: a base tabbed bar whose client area is a plain tab
// window with its tabs at the bottom.
//   CUIXTabbedControlBar
#pragma once
#include "UIXBaseTabbedBar.h"

class CUIXTabWnd;

class CUIXTabbedControlBar : public CUIXBaseTabbedBar
{
    DECLARE_SERIAL(CUIXTabbedControlBar)
public:
    CUIXTabbedControlBar();
    virtual ~CUIXTabbedControlBar();

protected:
    CUIXTabWnd* ownTabWnd;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()
};
