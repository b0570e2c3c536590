/*
 * Sizes and draws the item that expands a shortened menu, and answers its clicks and tooltip
 * requests. The visual manager supplies the height and the look. OnClick works only inside a
 * CUIXPopupMenuBar, and OpenPopupMenu ends in the same method with bDelay FALSE, so opening this
 * item expands the holding popup instead of creating another.
 */
#include "UIXShowAllButton.h"

#include "UIXKeyHelper.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXVisualManager.h"

#include "uilib_res.h"

IMPLEMENT_SERIAL(CUIXShowAllButton, CUIXToolbarMenuButton, VERSIONABLE_SCHEMA | 1)

BOOL CUIXShowAllButton::ShowAllMenusAfterDelay = TRUE;

namespace {

const int kShowAllWidth = 50;

} // namespace

CSize CUIXShowAllButton::OnCalculateSize(CDC* pDC, const CSize&, BOOL)
{
    return CSize(kShowAllWidth,
                 CUIXVisualManager::GetInstance()->GetShowAllMenuItemsHeight(pDC, CUIXToolBar::LargeIcons));
}

void CUIXShowAllButton::OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages*, BOOL, BOOL, BOOL bHighlight, BOOL,
                               BOOL)
{
    FillInterior(pDC, rect, bHighlight);
    BOOL bPressed = (Style & (TBBS_CHECKED | TBBS_PRESSED)) != 0;
    // An item both highlighted and pressed gets state 2 here but border style 1 below, where the
    // pressed test comes first.
    int nState = bHighlight ? 2 : bPressed ? 1 : 0;
    CRect rectInner = rect;
    rectInner.DeflateRect(1, 1);
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    pManager->OnDrawShowAllMenuItems(pDC, rectInner, nState);
    if (bPressed)
        pManager->OnDrawButtonBorder(pDC, this, rectInner, 1);
    else if (bHighlight)
        pManager->OnDrawButtonBorder(pDC, this, rectInner, 2);
}

BOOL CUIXShowAllButton::OnClick(CWnd* pWnd, BOOL bDelay)
{
    CUIXPopupMenuBar* pBar = DYNAMIC_DOWNCAST(CUIXPopupMenuBar, pWnd);
    if (pBar == NULL)
        return FALSE;
    if (bDelay) {
        // With the delay switched off a hover still returns TRUE: it counts as handled, and
        // nothing expands.
        if (ShowAllMenusAfterDelay)
            pBar->StartDelayedSubMenu(this, 2);
        return TRUE;
    }
    CUIXPopupMenu* pPopup = pBar->GetParentPopupMenu();
    if (pPopup == NULL)
        return FALSE;
    pPopup->ShowAllCommands();
    return TRUE;
}

BOOL CUIXShowAllButton::OnToolHitTest(const CWnd*, TOOLINFO* pTI)
{
    if (pTI == NULL)
        return FALSE;
    // The ACCEL only feeds the key helper, which turns it into text; no shortcut is registered
    // here.
    ACCEL accel = {FVIRTKEY | FCONTROL, VK_DOWN, 0};
    CString strKey;
    CUIXKeyHelper(&accel).Format(strKey);
    CString strFormat;
    strFormat.LoadString(IDS_UIX_SHOW_ALL_TOOLTIP);
    CString strTip;
    strTip.Format(strFormat, (LPCTSTR)strKey);
    // The tooltip control frees the text with free().
    size_t nChars = strTip.GetLength() + 1;
    pTI->lpszText = (LPTSTR)malloc(nChars * sizeof(TCHAR));
    if (pTI->lpszText != NULL)
        _tcscpy_s(pTI->lpszText, nChars, strTip);
    pTI->uId = 0;
    return TRUE;
}
