// The library's edit control. This first cut holds the on-glass flag the visual manager reads when it draws the
// edit's browse button.
//   CUIXEdit
#pragma once
#include <afxwin.h>

class CUIXEdit : public CEdit
{
    DECLARE_DYNAMIC(CUIXEdit)
public:
    CUIXEdit() : onGlass(FALSE) {}

    // Set by "UIXM_ONSETCONTROLAERO": the edit's buttons are drawn keeping alpha intact.
    BOOL onGlass;
};
