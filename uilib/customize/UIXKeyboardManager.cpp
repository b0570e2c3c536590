// Accelerator lookups of the keyboard manager.
#include "UIXKeyboardManager.h"

#include <vector>

BOOL CUIXKeyboardManager::IsKeyHandled(WORD nKey, BYTE fVirt, CFrameWnd* pWndFrame, BOOL bIsDefaultFrame)
{
    if (pWndFrame->GetSafeHwnd() == NULL)
        return FALSE;
    HACCEL hAccel = bIsDefaultFrame ? pWndFrame->m_hAccelTable : pWndFrame->GetDefaultAccelerator();
    int nCount = hAccel != NULL ? ::CopyAcceleratorTable(hAccel, NULL, 0) : 0;
    if (nCount <= 0)
        return FALSE;
    std::vector<ACCEL> entries((size_t)nCount);
    ::CopyAcceleratorTable(hAccel, entries.data(), nCount);
    for (const ACCEL& entry : entries)
        if (entry.key == nKey && (entry.fVirt & ~FNOINVERT) == fVirt)
            return TRUE;
    return FALSE;
}
