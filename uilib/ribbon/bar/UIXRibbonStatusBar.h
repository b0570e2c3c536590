// The status bar of a ribbon frame: a ribbon bar along the bottom of the frame whose elements are status panes,
// with a group of extended elements at its right-hand end. It is never the frame's ribbon. It also carries what
// the frames read and set: whether it draws the frame's bottom border, and whether the backstage view is hiding
// it.
//   CUIXRibbonStatusBar
#pragma once
#include "UIXBaseRibbonElement.h"
#include "UIXRibbonBar.h"

class CUIXRibbonStatusBar : public CUIXRibbonBar
{
    DECLARE_DYNCREATE(CUIXRibbonStatusBar)
public:
    CUIXRibbonStatusBar() : bottomFrame(FALSE), hidingForBackstage(FALSE) {}

    virtual BOOL IsMainRibbonBar() const override { return FALSE; }
    // The element is one of the extended elements at the right-hand end.
    BOOL IsExtendedElement(const CUIXBaseRibbonElement* pElement) const;

    // The bar draws the bottom border of an owner-drawn frame below itself.
    BOOL IsBottomFrame() const { return bottomFrame; }
    void SetBottomFrame(BOOL bBottomFrame) { bottomFrame = bBottomFrame; }
    // The area at the bar's right end drawn apart from the rest (client coordinates); FALSE when the bar has none.
    virtual BOOL GetExtendedArea(CRect& rect) const
    {
        rect.SetRectEmpty();
        return FALSE;
    }

    BOOL bottomFrame;
    // Set while the backstage view hides the bar.
    BOOL hidingForBackstage;
    // Not owned.
    CUIXRibbonElementArray extendedElements;
};
