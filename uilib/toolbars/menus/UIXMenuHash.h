// The process-wide store of the button sets of menus: the archive image of the bar that showed a menu, in a
// temporary file of its own per menu handle, which the system deletes when the file is closed. While a bar is
// stored or loaded, the buttons write and read the archive fields of later data versions whatever the
// workspace says.
//   CUIXMenuHash
#pragma once
#include <afxtempl.h>

class CUIXToolBar;

class CUIXMenuHash
{
public:
    CUIXMenuHash() : MenuFiles(10), InProgress(FALSE) {}
    virtual ~CUIXMenuHash() {}

    static CUIXMenuHash* GetInstance() { return &theMenuHash; }

    // Stores the bar's buttons for the menu, replacing an earlier set; FALSE for a bar without buttons (an
    // earlier set stays) and when the file cannot be made or written (the menu then has no set).
    BOOL SaveMenuBar(HMENU hMenu, CUIXToolBar* pBar);
    // Loads the stored set into the bar; FALSE when the menu has none or it cannot be read.
    BOOL LoadMenuBar(HMENU hMenu, CUIXToolBar* pBar);
    // Deletes the menu's file; FALSE when it had none.
    BOOL RemoveMenu(HMENU hMenu);

    // The open, delete-on-close temporary file of each stored menu.
    CMap<HMENU, HMENU, HANDLE, HANDLE> MenuFiles;
    // Set while a bar is written to or read from its file.
    BOOL InProgress;

private:
    static HANDLE CreateTempFile();
    static CUIXMenuHash theMenuHash;
};
