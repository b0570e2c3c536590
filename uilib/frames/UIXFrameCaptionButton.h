// A button of an owner-drawn frame or dialog caption (close, maximise, minimise, help), identified by its
// library hit code; the frame or dialog lays out its rectangle.
//   CUIXFrameCaptionButton
#pragma once
#include "UIXCaptionButton.h"

class CUIXFrameCaptionButton : public CUIXCaptionButton
{
public:
    explicit CUIXFrameCaptionButton(UINT nHit) : hitCode(nHit), enabled(TRUE) {}

    UINT GetHitCode() const { return hitCode; }

    UINT hitCode;
    BOOL enabled;
};
