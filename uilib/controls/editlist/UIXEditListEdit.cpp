/*
 * Passes the browse click of the in-place edit on to the owning list box, and filters window
 * messages so that the edit keeps its size while lockSize is set.
 */
#include "UIXEditListEdit.h"

#include "UIXEditListBox.h"

void CUIXEditListEdit::RunBrowseAction()
{
    CUIXEditListBox* pOwner = owner;
    if (pOwner == NULL)
        return;
    // Taken before OnBrowse, so that the window can be tested afterwards without asking pOwner.
    const HWND hOwner = pOwner->GetSafeHwnd();
    pOwner->OnBrowse();
    // The focus going back to the control ends the label editing.
    if (::IsWindow(hOwner))
        pOwner->SetFocus();
}

LRESULT CUIXEditListEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_WINDOWPOSCHANGING:
        if (lockSize)
            ((WINDOWPOS*)lParam)->flags |= SWP_NOSIZE;
        break;
    case WM_NCCALCSIZE:
        if (lockSize)
            return 0;
        break;
    // These go straight to the control's own window procedure, past the handlers of CUIXEdit.
    case WM_NCLBUTTONDOWN:
    case WM_WINDOWPOSCHANGED:
        return DefWindowProc(message, wParam, lParam);
    default:
        break;
    }
    return CUIXEdit::WindowProc(message, wParam, lParam);
}
