// The list box a customization dialog fills with ribbon commands (CUIXBaseRibbonElement::AddToListBox): each
// item's data is its element. With the duplicate check on, a command already listed is never listed again.
//   CUIXRibbonCommandsListBox
#pragma once
#include <afxwin.h>

class CUIXRibbonCommandsListBox : public CListBox
{
public:
    CUIXRibbonCommandsListBox() : checkDuplicates(FALSE) {}

    BOOL checkDuplicates;
};
