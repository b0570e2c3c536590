// The ten looks the guide's programs offer, in the order of their View commands, and the switch to one of them.
//   Look, kLooks, kLookCount, SetLookStyle, SetLook
#pragma once

#include "UIXDockManager.h"
#include "UIXVisualManager.h"
#include "UIXVisualManager2003.h"
#include "UIXVisualManager2007.h"
#include "UIXVisualManager2010.h"
#include "UIXVisualManagerXP.h"

struct Look
{
    LPCTSTR name;
    CRuntimeClass* managerClass;
    int style; // the 2007 or 2010 style; -1 for the other looks
};
inline const Look kLooks[] = {
    {_T("windows"), RUNTIME_CLASS(CUIXVisualManager), -1},
    {_T("xp"), RUNTIME_CLASS(CUIXVisualManagerXP), -1},
    {_T("2003"), RUNTIME_CLASS(CUIXVisualManager2003), -1},
    {_T("2007_blue"), RUNTIME_CLASS(CUIXVisualManager2007), CUIXVisualManager2007::VS2007_Blue},
    {_T("2007_black"), RUNTIME_CLASS(CUIXVisualManager2007), CUIXVisualManager2007::VS2007_Black},
    {_T("2007_aqua"), RUNTIME_CLASS(CUIXVisualManager2007), CUIXVisualManager2007::VS2007_Aqua},
    {_T("2007_silver"), RUNTIME_CLASS(CUIXVisualManager2007), CUIXVisualManager2007::VS2007_Silver},
    {_T("2010_blue"), RUNTIME_CLASS(CUIXVisualManager2010), CUIXVisualManager2010::VS2010_Blue},
    {_T("2010_silver"), RUNTIME_CLASS(CUIXVisualManager2010), CUIXVisualManager2010::VS2010_Silver},
    {_T("2010_black"), RUNTIME_CLASS(CUIXVisualManager2010), CUIXVisualManager2010::VS2010_Black},
};
inline constexpr int kLookCount = (int)(sizeof(kLooks) / sizeof(kLooks[0]));

// Chooses a 2007 or 2010 look's style, which its manager class reads when it is made; nothing for the others.
inline void SetLookStyle(const Look& look)
{
    if (look.managerClass == RUNTIME_CLASS(CUIXVisualManager2007))
        CUIXVisualManager2007::SetStyle((CUIXVisualManager2007::Style)look.style);
    else if (look.managerClass == RUNTIME_CLASS(CUIXVisualManager2010))
        CUIXVisualManager2010::SetStyle((CUIXVisualManager2010::Style)look.style);
}

// Makes the look the program's: a 2007 or 2010 style is chosen before the manager class that reads it. A switch
// of the look puts the docking mode back to standard: smart docking is set again after it.
inline void SetLook(const Look& look)
{
    SetLookStyle(look);
    CUIXVisualManager::SetManagerClass(look.managerClass);
    CUIXDockManager::SetDockingMode(UIX_DOCKMODE_SMART);
}
