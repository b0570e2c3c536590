// The library's group box. This first cut holds the on-glass flag its visual-manager drawing reads.
//   CUIXGroup
#pragma once
#include <afxwin.h>

class CUIXGroup : public CButton
{
    DECLARE_DYNAMIC(CUIXGroup)
public:
    CUIXGroup() : onGlass(FALSE) {}

    // Set by "UIXM_ONSETCONTROLAERO": the caption is drawn as text on glass.
    BOOL onGlass;
};
