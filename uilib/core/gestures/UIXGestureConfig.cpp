// UIXGestureConfig.cpp - the five gesture entries of a window's configuration.
#include "UIXGestureConfig.h"

namespace {

// Keeps one want/block pair per gesture in the array that SetGestureConfig hands to the system.
// The constructor fills in the five ids first, since the setters look entries up by id. Pan is set
// as a whole by EnablePan, while the other gestures go through SetGestureFlags, which merges bits
// into what is there.
const DWORD kAllPanBits =
    kPanSingleFingerVertically | kPanSingleFingerHorizontally | kPanWithGutter | kPanWithInertia;

} // namespace

CUIXGestureConfig::CUIXGestureConfig() : count(kGestureCount)
{
    const DWORD ids[kGestureCount] = {GID_ZOOM, GID_PAN, GID_ROTATE, GID_TWOFINGERTAP, GID_PRESSANDTAP};
    for (int i = 0; i < kGestureCount; i++) {
        configs[i].dwID = ids[i];
        configs[i].dwWant = ids[i] == GID_PAN ? 0 : GC_ALLGESTURES;
        configs[i].dwBlock = 0;
    }
    EnableRotate(FALSE);
    EnablePan(TRUE, kPanSingleFingerVertically | kPanWithGutter | kPanWithInertia);
}

GESTURECONFIG* CUIXGestureConfig::Find(DWORD dwID)
{
    for (GESTURECONFIG& config : configs)
        if (config.dwID == dwID)
            return &config;
    return NULL;
}

const GESTURECONFIG* CUIXGestureConfig::Find(DWORD dwID) const
{
    return const_cast<CUIXGestureConfig*>(this)->Find(dwID);
}

BOOL CUIXGestureConfig::SetGestureFlags(DWORD dwID, DWORD dwWant, DWORD dwBlock)
{
    GESTURECONFIG* pConfig = Find(dwID);
    if (pConfig == NULL)
        return FALSE;
    pConfig->dwWant |= dwWant;
    pConfig->dwBlock |= dwBlock;
    // Each removal uses the bits passed in, not the merged ones, so a bit given both as wanted and
    // as blocked ends up in neither.
    pConfig->dwWant &= ~dwBlock;
    pConfig->dwBlock &= ~dwWant;
    return TRUE;
}

BOOL CUIXGestureConfig::GetGestureFlags(DWORD dwID, DWORD& dwWant, DWORD& dwBlock) const
{
    const GESTURECONFIG* pConfig = Find(dwID);
    if (pConfig == NULL)
        return FALSE;
    dwWant = pConfig->dwWant;
    dwBlock = pConfig->dwBlock;
    return TRUE;
}

void CUIXGestureConfig::EnableGesture(DWORD dwID, BOOL bEnable)
{
    if (bEnable)
        SetGestureFlags(dwID, GC_ALLGESTURES, 0);
    else
        SetGestureFlags(dwID, 0, GC_ALLGESTURES);
}

void CUIXGestureConfig::EnablePan(BOOL bEnable, DWORD dwFlags)
{
    // The constructor always enters GID_PAN, so the lookup can't fail here.
    GESTURECONFIG* pConfig = Find(GID_PAN);
    if (!bEnable) {
        pConfig->dwWant = 0;
        pConfig->dwBlock = kAllPanBits;
        return;
    }
    DWORD dwWant = (dwFlags & kPanAll) ? kAllPanBits : (dwFlags & kAllPanBits);
    pConfig->dwWant = dwWant;
    // Wanting 0x1A (vertical, gutter, inertia) out of 0x1E blocks 0x04, horizontal panning.
    pConfig->dwBlock = kAllPanBits & ~dwWant;
}
