// What the edit windows of the toolbar's combo and edit box buttons share: the keys they keep from the
// frame's accelerators, the hot state that follows the mouse, and the context menu of the button.
#pragma once
#include <afxwin.h>

namespace UIXToolbarEditing {

// Tab moves to the next tab stop of the parent, Escape gives the focus to the top-level frame. TRUE when the
// key was one of them and was handled.
BOOL HandleTabOrEscape(CWnd* pEdit, const MSG* pMsg);
// Asks once for the leave notification of the mouse; bTracked remembers the request.
void TrackMouseLeave(CWnd* pEdit, BOOL& bTracked);
// The first submenu of the menu resource at the screen point, owned by the clicked window's parent: through
// the context-menu manager when one is installed, else a plain popup. FALSE when the id, the resource or the
// submenu is missing, so the default handling applies.
BOOL ShowContextMenu(CWnd* pClicked, UINT uiMenuResId, CPoint point);

} // namespace UIXToolbarEditing
