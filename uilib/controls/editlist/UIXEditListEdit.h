// The in-place editor of an edit list box: the list view's label edit, taken over for the editing. While its
// size is locked the list view cannot resize it as text is typed; its browse button ("...") asks the owner.
//   CUIXEditListEdit
#pragma once
#include "UIXEdit.h"

class CUIXEditListBox;

class CUIXEditListEdit : public CUIXEdit
{
public:
    CUIXEditListEdit() : lockSize(FALSE), owner(NULL) {}

    virtual void RunBrowseAction() override;

    BOOL lockSize;
    CUIXEditListBox* owner;

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
