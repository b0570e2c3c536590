// The tooltip factory: every kind gets a plain CToolTipCtrl.
#include "UIXToolTipFactory.h"
#include "UIXGlobalData.h"
#include <afxtooltipmanager.h>

// Maps single-bit tooltip kinds to indexes, creates and replaces the caller's tooltip control, and
// serves it afterwards: owner, hit-test text and relayed input. Creation and text filling both
// pass the kind through KindIndex first, so 0x0040 gives 6 while 0 or 0x0003 matches no single bit
// and is refused. The caller's pointer is the only state carried between calls, apart from the
// width limit read from the global data.
int CUIXToolTipFactory::KindIndex(UINT nKind)
{
    for (int i = 0; i < kKindCount; i++) {
        if (nKind == (1u << i))
            return i;
    }
    return -1;
}

BOOL CUIXToolTipFactory::CreateToolTip(CToolTipCtrl*& pToolTip, CWnd* pParent, UINT nKind)
{
    if (KindIndex(nKind) < 0)
        return FALSE;
    // Runs only after the kind is accepted, so a refused call leaves the caller's existing control
    // untouched.
    DeleteToolTip(pToolTip);
    pToolTip = new CToolTipCtrl;
    if (!pToolTip->Create(pParent, TTS_ALWAYSTIP | TTS_NOPREFIX))
        return FALSE;
    if (pParent != NULL && pParent->GetSafeHwnd() != NULL && (pParent->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        pToolTip->ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    pToolTip->Activate(TRUE);
    // -1 means no limit: the control's own width setting is then left as it is.
    if (g_uixGlobalData.maxToolTipWidth != -1)
        pToolTip->SetMaxTipWidth(g_uixGlobalData.maxToolTipWidth);
    return TRUE;
}

void CUIXToolTipFactory::DeleteToolTip(CToolTipCtrl*& pToolTip)
{
    CTooltipManager::DeleteToolTip(pToolTip);
}

void CUIXToolTipFactory::OwnByRootWindow(CToolTipCtrl* pToolTip, CWnd* pParent)
{
    if (pToolTip == NULL || pToolTip->GetSafeHwnd() == NULL || pParent == NULL || pParent->GetSafeHwnd() == NULL)
        return;
    HWND hRoot = ::GetAncestor(pParent->GetSafeHwnd(), GA_ROOT);
    // GA_ROOT follows parents but not owners, so each owner found is raised to its own root until
    // a root without an owner is reached.
    for (HWND hOwner = ::GetWindow(hRoot, GW_OWNER); hOwner != NULL; hOwner = ::GetWindow(hRoot, GW_OWNER))
        hRoot = ::GetAncestor(hOwner, GA_ROOT);
    // For a top-level window GWLP_HWNDPARENT changes the owner, not the parent.
    if (hRoot != NULL && ::GetWindow(pToolTip->GetSafeHwnd(), GW_OWNER) != hRoot)
        ::SetWindowLongPtr(pToolTip->GetSafeHwnd(), GWLP_HWNDPARENT, (LONG_PTR)hRoot);
}

void CUIXToolTipFactory::SetToolTipText(TOOLINFO* pInfo, CToolTipCtrl* pToolTip, UINT nKind, CString strLabel,
                                        LPCTSTR lpszDescription)
{
    if (KindIndex(nKind) < 0 || pInfo == NULL)
        return;
    // The extra character is the terminating null, copied along with the text.
    size_t nChars = (size_t)strLabel.GetLength() + 1;
    pInfo->lpszText = (LPTSTR)calloc(nChars, sizeof(TCHAR));
    if (pInfo->lpszText != NULL)
        memcpy(pInfo->lpszText, strLabel.GetString(), nChars * sizeof(TCHAR));
}

void CUIXToolTipFactory::RelayInputEvent(CToolTipCtrl* pToolTip, MSG* pMsg)
{
    if (pToolTip == NULL || pToolTip->GetSafeHwnd() == NULL)
        return;
    switch (pMsg->message) {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        pToolTip->RelayEvent(pMsg);
        break;
    default:
        break;
    }
}
