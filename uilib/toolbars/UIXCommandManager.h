// The process-wide record of command images: the standard image of a command in the toolbars' shared strips,
// a user-defined image, which commands show no image in menus and the user image a menu shows for a command.
// Buttons register their images here and take them back when they are built without one.
//   CUIXCommandManager
#pragma once
#include <afxcoll.h>
#include <afxtempl.h>

class CUIXCommandManager
{
public:
    CUIXCommandManager();
    virtual ~CUIXCommandManager();

    static CUIXCommandManager* GetInstance() { return &theManager; }

    // Ids 0 and -1 are ignored. A command has at most one of the two images: a user image is recorded only
    // while the command has no standard image, and the other way round.
    void SetCmdImage(UINT uiCmd, int iImage, BOOL bUserImage);
    // -1 when the command has no image of that kind.
    int GetCmdImage(UINT uiCmd, BOOL bUserImage) const;
    void ClearUserCmdImage(UINT uiCmd);
    void ClearAllCmdImages();
    // Shows or hides the command's image in menus; iUserImage (0 or more) is the user image menus then show.
    void EnableMenuItemImage(UINT uiCmd, BOOL bEnable = TRUE, int iUserImage = -1);

    CMap<UINT, UINT, int, int> StandardImages;
    CMap<UINT, UINT, int, int> UserImages;
    CList<UINT, UINT> NoMenuImageCommands;
    CMap<UINT, UINT, int, int> MenuUserImages;

private:
    static CUIXCommandManager theManager;
};

// The command's image from the command manager.
int GetCommandImage(UINT uiCmd, BOOL bUserImage = FALSE);
