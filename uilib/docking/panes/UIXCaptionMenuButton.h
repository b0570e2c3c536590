// A caption button that drops a popup menu down from its lower right corner and keeps the command the user
// picked there (0 when the menu was dismissed). Mini frames use it for their menu button, the tasks pane for its
// list of other pages.
//   CUIXCaptionMenuButton
#pragma once
#include "UIXCaptionButton.h"

class CUIXCaptionMenuButton : public CUIXCaptionButton
{
public:
    CUIXCaptionMenuButton();
    CUIXCaptionMenuButton(UINT nHit, BOOL bLeftAlign = FALSE);

    // Shows the menu for the button drawn in the owner's caption and returns when it closes; the pick goes into
    // m_uiChosenCommand. The button looks pushed while the menu is open.
    void DropDownMenu(HMENU hMenu, CWnd* pWndOwner);
    // Unlike the plain button, the horizontal flag reaches the look and the button's own enabled state does not.
    virtual void OnDraw(CDC* pDC, BOOL bActive, BOOL bHorz = TRUE, BOOL bMaximized = TRUE,
                        BOOL bDisabled = FALSE) override;

    UINT m_uiChosenCommand;
    // FALSE: the library's context-menu manager tracks the menu when there is one.
    BOOL m_bUseSystemTracking;
    BOOL m_bMenuShown;

private:
    void RepaintIn(CWnd* pWndOwner);
};
