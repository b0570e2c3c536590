// The common base of the library's toolbars (a mini frame holding one draws its caption active).
//   CUIXBaseToolBar
#pragma once
#include "UIXControlBar.h"

class CUIXBaseToolBar : public CUIXControlBar
{
    DECLARE_DYNAMIC(CUIXBaseToolBar)
public:
    // 40 x 16 horizontally, 16 x 40 vertically.
    virtual void GetMinSize(CSize& size) const;
};
