// A small notification window that pops up near the task bar, with a caption, caption buttons and links. This
// first cut carries the caption state the visual manager reads when it paints the caption, and whether the
// library frame keeps its activation while the window is active.
//   CUIXPopupWindow
#pragma once
#include "UIXWnd.h"

class CUIXPopupWindow : public CUIXWnd
{
    DECLARE_DYNCREATE(CUIXPopupWindow)
public:
    CUIXPopupWindow();
    virtual ~CUIXPopupWindow();

    // The window shows the small caption, a strip in the client colour, unless it is switched to the regular one.
    BOOL HasSmallCaption() const { return smallCaption && !regularCaption; }

    BOOL smallCaption;
    BOOL regularCaption; // wins over smallCaption
    // The window's activation must not deactivate the library frame below it.
    BOOL keepActivation;
};
