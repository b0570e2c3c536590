// While an object of this class lives, popup menus open without animation; the setting comes back when it goes.
// Menus opened from a key tip use it: the menu is wanted at once.
//   CUIXDisableMenuAnimation
#pragma once
#include <afxwin.h>

class CUIXDisableMenuAnimation
{
public:
    CUIXDisableMenuAnimation();
    virtual ~CUIXDisableMenuAnimation();

    CUIXDisableMenuAnimation(const CUIXDisableMenuAnimation&) = delete;
    CUIXDisableMenuAnimation& operator=(const CUIXDisableMenuAnimation&) = delete;

    int savedAnimationType;
};
