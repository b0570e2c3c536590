// The process-wide store of the button sets of menus, one temporary file per menu handle. This first cut
// carries the flag that buttons read while a bar is stored or loaded: the archive fields of later data versions
// are then written and read whatever the workspace says.
//   CUIXMenuHash
#pragma once
#include <afxtempl.h>

class CUIXMenuHash
{
public:
    CUIXMenuHash() : MenuFiles(10), InProgress(FALSE) {}
    virtual ~CUIXMenuHash() {}

    static CUIXMenuHash* GetInstance() { return &theMenuHash; }

    // The open, delete-on-close temporary file of each stored menu.
    CMap<HMENU, HMENU, HANDLE, HANDLE> MenuFiles;
    // Set while a bar is written to or read from its file.
    BOOL InProgress;

private:
    static CUIXMenuHash theMenuHash;
};
