// The customize sheet. This first cut holds its catalogue of every command with its display name, built from the
// frame's default menu, which is what the frames ask of a sheet they create without showing it: the name of a
// command whose toolbar button has no text.
//   CUIXToolbarCustomize
#pragma once
#include <afxdlgs.h>

#include <utility>
#include <vector>

class CUIXToolbarCustomize : public CPropertySheet
{
    DECLARE_DYNAMIC(CUIXToolbarCustomize)
public:
    // bAutoSetFromMenus: the catalogue is built from the frame's menus at once.
    CUIXToolbarCustomize(CFrameWnd* pWndParentFrame, BOOL bAutoSetFromMenus = FALSE, UINT uiFlags = 0);
    virtual ~CUIXToolbarCustomize();

    // The display text of the first command with the id; NULL when the catalogue holds none.
    LPCTSTR GetCommandName(UINT uiCmd) const;
    // Adds the commands of a menu and its submenus, named by their item texts without the ampersands.
    void AddCommandsFromMenu(HMENU hMenu);

    CFrameWnd* parentFrame;
    BOOL autoSetFromMenus;
    UINT flags;

private:
    std::vector<std::pair<UINT, CString>> allCommands;
};
