// The library's tree control. This first cut carries the visual-manager look switch that a library property
// sheet sets on its navigation tree; the platform tree draws it.
//   CUIXTreeCtrl
#pragma once
#include <afxcmn.h>

class CUIXTreeCtrl : public CTreeCtrl
{
    DECLARE_DYNAMIC(CUIXTreeCtrl)
public:
    CUIXTreeCtrl() : visualManagerStyle(FALSE) {}

    BOOL visualManagerStyle;
};
