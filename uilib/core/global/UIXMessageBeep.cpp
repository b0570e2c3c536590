// The replaceable warning sound.
#include "UIXMessageBeep.h"

namespace {

// NULL: the system's sound.
UIX_MESSAGEBEEP_PROC g_pfnMessageBeep = NULL;

} // namespace

BOOL UIXMessageBeep(UINT uType)
{
    return g_pfnMessageBeep != NULL ? g_pfnMessageBeep(uType) : ::MessageBeep(uType);
}

UIX_MESSAGEBEEP_PROC UIXSetMessageBeepProc(UIX_MESSAGEBEEP_PROC pfnBeep)
{
    UIX_MESSAGEBEEP_PROC pfnOld = g_pfnMessageBeep;
    g_pfnMessageBeep = pfnBeep;
    return pfnOld;
}
