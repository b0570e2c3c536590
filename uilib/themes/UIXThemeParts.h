// What the looks' button, menu and bar drawing files share: which items are menu items, which bars keep the
// base look and which bars draw menu lines between their items.
#pragma once
#include "UIXBaseControlBar.h"
#include "UIXPopupMenuBar.h"
#include "UIXToolbarMenuButton.h"

namespace uixtheme {

// A bar on a dialog that does not follow the visual manager keeps the base look.
inline BOOL IsBarInDialogLook(const CUIXBaseControlBar* pBar)
{
    return pBar != NULL && pBar->IsDialogControl() && !pBar->IsVisualManagerMode();
}

// An item of a popup menu: a menu button placed on a popup-menu bar.
inline BOOL IsPopupMenuItem(const CUIXToolbarButton* pButton)
{
    return pButton != NULL && pButton->IsKindOf(RUNTIME_CLASS(CUIXToolbarMenuButton)) &&
           pButton->ParentWnd != NULL && pButton->ParentWnd->IsKindOf(RUNTIME_CLASS(CUIXPopupMenuBar));
}

// Popup-menu bars whose separators are menu lines: not the colour, calculator and calendar bars, and a ribbon
// panel's bar only while it shows a menu.
BOOL HasMenuLines(CUIXBaseControlBar* pBar);

} // namespace uixtheme
