// The maximized MDI child's icon at the start of a menu bar: it opens the child's system menu, with the states
// of the real menu, so that the chosen commands reach the child, and a double click closes the child unless its
// Close command is greyed. It never goes into archives.
//   CUIXToolbarSystemMenuButton
#pragma once
#include "UIXToolbarMenuButton.h"

class CUIXToolbarSystemMenuButton : public CUIXToolbarMenuButton
{
    DECLARE_SERIAL(CUIXToolbarSystemMenuButton)
public:
    CUIXToolbarSystemMenuButton();
    // The items come from the system menu; without an icon the application's default icon is shown.
    CUIXToolbarSystemMenuButton(HMENU hSystemMenu, HICON hIcon);

    // Writes and reads nothing.
    virtual void Serialize(CArchive& ar) override;
    virtual void CopyFrom(const CUIXToolbarButton& src) override;
    // The small icon centred vertically; without any icon the rectangle is filled pure red.
    virtual void OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz = TRUE,
                        BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                        BOOL bGrayDisabledButtons = TRUE) override;
    virtual CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    // Closes the frame's active child, unless its Close command is greyed.
    virtual void OnDblClk(CWnd* pWnd) override;
    virtual BOOL CanBeStored() const override { return FALSE; }
    virtual void OnCancelMode() override;
    // Keeps the handle only: the items were built from it when the button was made.
    virtual BOOL CreateFromMenu(HMENU hMenu) override;
    // The items' menu with the checked, disabled and greyed states of the real system menu.
    virtual HMENU CreateMenuHandle() override;
    // The popup's commands go to the MDI frame's active child.
    virtual void OnAfterCreatePopupMenu() override;
    virtual BOOL AllowsAttachedBorder() const override { return FALSE; }

    // FALSE when the menu's SC_CLOSE entry is greyed; bMissingEnabled answers for a failed query.
    static BOOL IsCloseEnabled(HMENU hSystemMenu, BOOL bMissingEnabled);

    HICON Icon;
    // The child's real system menu.
    HMENU SystemMenu;
};
