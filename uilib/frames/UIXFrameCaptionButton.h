// A button of an owner-drawn frame or dialog caption (close, maximize, minimize, help), identified by its
// library hit code; the frame or dialog lays out its rectangle.
//   CUIXFrameCaptionButton
#pragma once
#include "UIXCaptionButton.h"

class CUIXFrameCaptionButton : public CUIXCaptionButton
{
public:
    explicit CUIXFrameCaptionButton(UINT nHit) : rect(0, 0, 0, 0) { hitCode = nHit; }

    virtual CRect GetRect() const override { return rect; }

    CRect rect;
};
