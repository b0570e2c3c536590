/*
 * The layout is done in one place, AdjustControlsLayout, which runs at creation, on a resize, when
 * a tab is chosen, and once more from the message the sheet then posts to itself. It stretches
 * either the plain tab control or, when that has a window, tabWindow, and after it the pages. The
 * key and caption handlers take what concerns them and leave the rest to the base class.
 */
#include "UIXPropertySheetCtrl.h"

IMPLEMENT_DYNAMIC(CUIXPropertySheetCtrl, CUIXPropertySheet)

BEGIN_MESSAGE_MAP(CUIXPropertySheetCtrl, CUIXPropertySheet)
    ON_WM_SIZE()
    ON_WM_NCLBUTTONDOWN()
    ON_MESSAGE(msgRelayout, &CUIXPropertySheetCtrl::OnRelayout)
END_MESSAGE_MAP()

CUIXPropertySheetCtrl::CUIXPropertySheetCtrl(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CUIXPropertySheet(pszCaption, pParentWnd, iSelectPage), deleteOnDestroy(TRUE), accelerators(NULL)
{
}

CUIXPropertySheetCtrl::CUIXPropertySheetCtrl(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CUIXPropertySheet(nIDCaption, pParentWnd, iSelectPage), deleteOnDestroy(TRUE), accelerators(NULL)
{
}

CUIXPropertySheetCtrl::~CUIXPropertySheetCtrl() {}

BOOL CUIXPropertySheetCtrl::OnInitDialog()
{
    BOOL bResult = CUIXPropertySheet::OnInitDialog();
    // The parent dialog's Tab key walks on into the pages.
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    pageSeparator = FALSE;
    // Runs after the base class has created the tabs and the first page, as there would be nothing
    // to place before that.
    AdjustControlsLayout();
    return bResult;
}

void CUIXPropertySheetCtrl::AdjustControlsLayout()
{
    CWnd* pContainer = CWnd::FromHandle((HWND)SendMessage(PSM_GETTABCONTROL));
    if (tabWindow.GetSafeHwnd() != NULL) {
        tabWindow.SetAutoSizeWindows(FALSE);
        tabWindow.RecalcLayout();
        pContainer = &tabWindow;
    }
    if (pContainer == NULL || pContainer->GetSafeHwnd() == NULL)
        return;

    CRect rectClient;
    GetClientRect(rectClient);
    pContainer->SetWindowPos(NULL, 0, 0, rectClient.Width(), rectClient.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    for (int i = 0; i < GetPageCount(); i++) {
        CPropertyPage* pPage = GetPage(i);
        // A property sheet creates a page's window when the page is first shown, so pages not yet
        // visited are skipped and get their size once they are chosen.
        if (pPage == NULL || pPage->GetSafeHwnd() == NULL)
            continue;
        CRect rectPage;
        pPage->GetWindowRect(rectPage);
        pContainer->ScreenToClient(rectPage);
        // The page keeps its top left corner, measured in the container that now starts at the
        // sheet's origin. With a client height of 300 and a page top of 24, the page becomes 276
        // high.
        pPage->SetWindowPos(NULL, rectPage.left, rectPage.top, rectClient.Width(),
                            rectClient.Height() - rectPage.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

BOOL CUIXPropertySheetCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* pHeader = (const NMHDR*)lParam;
    const BOOL bTabChosen = pHeader != NULL && pHeader->code == TCN_SELCHANGE;
    if (bTabChosen)
        AdjustControlsLayout();
    // The sheet places a page it shows after this, by the tab control's own rule: the layout runs again then.
    if (bTabChosen)
        PostMessage(msgRelayout);
    return CUIXPropertySheet::OnNotify(wParam, lParam, pResult);
}

BOOL CUIXPropertySheetCtrl::PreTranslateMessage(MSG* pMsg)
{
    // The table is tried before the base class sees the key, so an accelerator wins over dialog
    // navigation. The sheet does not destroy the table.
    if (accelerators != NULL && ::TranslateAccelerator(m_hWnd, accelerators, pMsg))
        return TRUE;
    return CUIXPropertySheet::PreTranslateMessage(pMsg);
}

void CUIXPropertySheetCtrl::PostNcDestroy()
{
    // Decided before the base class cleans up; the delete comes last because no member may be
    // touched after it.
    const BOOL bDelete = IsModeless() && deleteOnDestroy;
    CUIXPropertySheet::PostNcDestroy();
    if (bDelete)
        delete this;
}

LRESULT CUIXPropertySheetCtrl::OnRelayout(WPARAM, LPARAM)
{
    AdjustControlsLayout();
    return 0;
}

void CUIXPropertySheetCtrl::OnSize(UINT nType, int cx, int cy)
{
    // Redrawing is off while tabs and pages move, which hides the steps in between. Turning it on
    // again paints nothing by itself, hence the full RedrawWindow at the end.
    SetRedraw(FALSE);
    CUIXPropertySheet::OnSize(nType, cx, cy);
    AdjustControlsLayout();
    if (tabWindow.GetSafeHwnd() != NULL)
        SetActivePage(GetActiveIndex());
    SetRedraw(TRUE);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CUIXPropertySheetCtrl::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (dlgImpl.dragByClientArea && nHitTest == HTCAPTION && GetParent() != NULL) {
        GetParent()->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
        return;
    }
    CUIXPropertySheet::OnNcLButtonDown(nHitTest, point);
}
