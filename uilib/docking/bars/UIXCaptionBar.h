// The message or caption strip docked at the top of a frame. This first cut holds what the visual manager
// reads: the background colour and the message-bar mode.
//   CUIXCaptionBar
#pragma once
#include "UIXControlBar.h"

class CUIXCaptionBar : public CUIXControlBar
{
    DECLARE_DYNAMIC(CUIXCaptionBar)
public:
    CUIXCaptionBar() : backgroundColor((COLORREF)-1), messageBarMode(FALSE) {}

    BOOL IsMessageBarMode() const { return messageBarMode; }

    COLORREF backgroundColor; // -1: the look's default
    BOOL messageBarMode;
};
