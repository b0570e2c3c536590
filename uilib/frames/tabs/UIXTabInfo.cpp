// A tab record of the tab windows.
#include "UIXTabInfo.h"

// Fills a tab's record and manages its two icon handles, which SetIcon replaces and the destructor
// releases through SetIcon(NULL).
CUIXTabInfo::CUIXTabInfo(const CString& strLabel, UINT uiIcon, CWnd* pWnd, int iTabID, BOOL bDetachable)
    : label(strLabel), icon(uiIcon), hIcon(NULL), hGrayIcon(NULL), visible(TRUE), wnd(pWnd), isListView(FALSE),
      fullWidth(0), tabID(iTabID), textColor((COLORREF)-1), bkColor((COLORREF)-1), iconOnly(FALSE),
      alwaysShowToolTip(FALSE), detachable(bDetachable), newTabPseudoTab(FALSE), closeHighlighted(FALSE),
      closePressed(FALSE), textWidth(0), textFont(NULL)
{
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) {
        TCHAR szClass[32] = {0};
        ::GetClassName(pWnd->GetSafeHwnd(), szClass, 32);
        // The class name must match exactly, so a list view under another window class does not
        // count.
        isListView = _tcscmp(szClass, _T("SysListView32")) == 0;
    }
}

CUIXTabInfo::~CUIXTabInfo()
{
    SetIcon(NULL);
}

void CUIXTabInfo::SetIcon(HICON hNewIcon)
{
    if (hIcon != NULL)
        ::DestroyIcon(hIcon);
    if (hGrayIcon != NULL)
        ::DestroyIcon(hGrayIcon);
    // Cleared because the handle is gone: a later SetIcon would otherwise destroy it twice.
    hGrayIcon = NULL;
    hIcon = hNewIcon != NULL ? ::CopyIcon(hNewIcon) : NULL;
}
