// The scroll buttons a docking pane shows at its edges while its content is larger than the pane: a caption
// button with a rectangle of its own, which the pane lays out.
//   CUIXDockingBarScrollButton
#pragma once
#include "UIXCaptionButton.h"

// Its hit code is one of UIX_HTSCROLLUP to UIX_HTSCROLLRIGHT; its rectangle is in the pane's window coordinates.
class CUIXDockingBarScrollButton : public CUIXCaptionButton
{
public:
    explicit CUIXDockingBarScrollButton(UINT nHit);

    virtual CRect GetRect() const override { return rect; }
    virtual int GetIconID(BOOL bHorz, BOOL bMaximized) const override;

    CRect rect;
};
