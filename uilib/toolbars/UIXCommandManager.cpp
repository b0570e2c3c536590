// The command manager.
#include "UIXCommandManager.h"

// The tens are the block sizes by which the collections allocate, not limits on their entries.
CUIXCommandManager::CUIXCommandManager()
    : StandardImages(10), UserImages(10), NoMenuImageCommands(10), MenuUserImages(10)
{
}

CUIXCommandManager::~CUIXCommandManager() = default;

void CUIXCommandManager::SetCmdImage(UINT uiCmd, int iImage, BOOL bUserImage)
{
    if (uiCmd == 0 || uiCmd == (UINT)-1)
        return;
    // Only receives the lookup's result. A command with standard image 5 that is offered user
    // image 3 keeps 5, and the call changes nothing.
    int iOther = -1;
    if (bUserImage) {
        if (!StandardImages.Lookup(uiCmd, iOther))
            UserImages.SetAt(uiCmd, iImage);
    } else if (!UserImages.Lookup(uiCmd, iOther)) {
        StandardImages.SetAt(uiCmd, iImage);
    }
}

int CUIXCommandManager::GetCmdImage(UINT uiCmd, BOOL bUserImage) const
{
    int iImage = -1;
    if (!(bUserImage ? UserImages : StandardImages).Lookup(uiCmd, iImage))
        return -1;
    return iImage;
}

// Once the user image is gone, SetCmdImage accepts a standard image for the command again.
void CUIXCommandManager::ClearUserCmdImage(UINT uiCmd)
{
    UserImages.RemoveKey(uiCmd);
}

void CUIXCommandManager::ClearAllCmdImages()
{
    StandardImages.RemoveAll();
    UserImages.RemoveAll();
    NoMenuImageCommands.RemoveAll();
    MenuUserImages.RemoveAll();
}

void CUIXCommandManager::EnableMenuItemImage(UINT uiCmd, BOOL bEnable, int iUserImage)
{
    // Looked up once for both branches: enabling removes the entry found, and hiding adds one only
    // if none was found, so an id is listed at most once.
    POSITION pos = NoMenuImageCommands.Find(uiCmd);
    if (bEnable) {
        if (pos != NULL)
            NoMenuImageCommands.RemoveAt(pos);
        // Enabling without an image number also drops a user image set earlier.
        if (iUserImage >= 0)
            MenuUserImages.SetAt(uiCmd, iUserImage);
        else
            MenuUserImages.RemoveKey(uiCmd);
        return;
    }
    MenuUserImages.RemoveKey(uiCmd);
    if (pos == NULL)
        NoMenuImageCommands.AddTail(uiCmd);
}

int GetCommandImage(UINT uiCmd, BOOL bUserImage)
{
    return CUIXCommandManager::GetInstance()->GetCmdImage(uiCmd, bUserImage);
}
