// The scroll buttons a docking pane shows at its edges while its content is larger than the pane: a caption
// button with a rectangle of its own, which the pane lays out.
//   CUIXDockingBarScrollButton
#pragma once
#include "UIXCaptionButton.h"

// Hit codes of the four scroll buttons, in the order the pane keeps them.
enum UIXScrollButtonHitCode : UINT
{
    UIX_HTSCROLLUP = 29,
    UIX_HTSCROLLDOWN = 30,
    UIX_HTSCROLLLEFT = 31,
    UIX_HTSCROLLRIGHT = 32
};

class CUIXDockingBarScrollButton : public CUIXCaptionButton
{
public:
    explicit CUIXDockingBarScrollButton(UINT nHit);

    virtual CRect GetRect() const override { return rect; }
    virtual int GetIconID(BOOL bHorz, BOOL bMaximized) const override;
    void OnDraw(CDC* pDC);

    CRect rect;
};
