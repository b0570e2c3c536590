// The item at the bottom of a shortened (recently used) menu that expands it to all its commands.
//   CUIXShowAllButton
#pragma once
#include "UIXToolbarMenuButton.h"

class CUIXShowAllButton : public CUIXToolbarMenuButton
{
    DECLARE_SERIAL(CUIXShowAllButton)
public:
    CUIXShowAllButton() {}
    virtual ~CUIXShowAllButton() {}

    virtual void OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz = TRUE,
                        BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                        BOOL bGrayDisabledButtons = TRUE) override;
    virtual CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    // A direct click shows all the commands of the popup that holds the item; resting the pointer on it starts
    // the delayed expansion.
    virtual BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE) override;
    // The tooltip "Expand (Ctrl+Down)", in a buffer the tooltip control frees.
    virtual BOOL OnToolHitTest(const CWnd* pWnd, TOOLINFO* pTI) override;
    virtual BOOL OpenPopupMenu(CWnd* pWnd = NULL) override { return OnClick(pWnd, FALSE); }

    // Resting the pointer on the item expands the menu after twice the menu delay.
    static BOOL ShowAllMenusAfterDelay;
};
