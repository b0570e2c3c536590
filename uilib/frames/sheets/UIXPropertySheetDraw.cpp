// The library property sheet: its buttons, the wizard looks' bands, painting and resizing.
#include "UIXPropertySheet.h"

#include "UIXGlobalData.h"
#include "UIXMemDC.h"
#include "UIXPropertyPage.h"
#include "UIXRegisteredMessages.h"
#include "UIXShadowManager.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include <algorithm>

// Handles the sheet's creation, painting and sizing messages and lays out its buttons. A size
// change runs through OnSize to AdjustLayout, which places the buttons and then gives the growth
// since the last layout to the navigation control and the page host, or resizes the wizard page.
// OnEraseBkgnd fills the background and draws the separator and caption band over it, while
// OnPaint does its own drawing just while a page transition holds a non-empty rectangle. The
// caption band height decides where the back button goes, what drags the window and where the
// separator falls.
BEGIN_MESSAGE_MAP(CUIXPropertySheet, CPropertySheet)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_SETTINGCHANGE()
    ON_MESSAGE(msgSyncNavigation, OnSyncNavigation)
    ON_MESSAGE(msgRestyleButtons, OnRestyleButtons)
    ON_MESSAGE(msgResizeWizardPage, OnResizeWizardPage)
    ON_MESSAGE(WM_DWMCOMPOSITIONCHANGED, OnDwmCompositionChanged)
    ON_WM_NCPAINT()
    ON_WM_NCCALCSIZE()
    ON_WM_NCHITTEST()
    ON_WM_NCMOUSEMOVE()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_GETMINMAXINFO()
    ON_WM_CTLCOLOR()
    ON_WM_ACTIVATE()
    ON_WM_NCACTIVATE()
    ON_WM_ENABLE()
    ON_WM_SYSCOMMAND()
    ON_WM_SHOWWINDOW()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_REGISTERED_MESSAGE(UIXM_CHANGEVISUALMANAGER, OnChangeVisualManager)
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROBACKSTAGEMMODE, OnSetBackstageMode)
END_MESSAGE_MAP()

namespace {
// The buttons the sheet lays out, in layout order.
const UINT kLayoutButtons[] = {IDOK, ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDCANCEL, ID_APPLY_NOW, IDHELP};
// The buttons a restyle turns back into owner-drawn ones.
const UINT kRestyleButtons[] = {ID_APPLY_NOW, ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDOK, IDCANCEL, IDHELP};
// Pixels kept free between the buttons and the bottom and right edges of the client area.
const int kButtonMargin = 5;
} // namespace

int CUIXPropertySheet::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The dialog implementation starts only on a window the base class has accepted; its own
    // result is returned, so it too can stop the creation with -1.
    if (CPropertySheet::OnCreate(lpCreateStruct) == -1)
        return -1;
    return dlgImpl.OnCreate();
}

void CUIXPropertySheet::OnDestroy()
{
    // The transition is stopped while the window still exists, ahead of the dialog implementation
    // and the base class.
    StopPageTransition();
    dlgImpl.OnDestroy();
    CPropertySheet::OnDestroy();
}

// A sheet in a window of its own is told of system changes (a page is not).
void CUIXPropertySheet::OnSysColorChange()
{
    CPropertySheet::OnSysColorChange();
    if ((GetStyle() & WS_CHILD) == 0)
        g_uixGlobalData.OnSystemChange(this, WM_SYSCOLORCHANGE);
}

void CUIXPropertySheet::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CPropertySheet::OnSettingChange(uFlags, lpszSection);
    // A child sheet stays silent here too, as for a colour change.
    if ((GetStyle() & WS_CHILD) == 0)
        g_uixGlobalData.OnSystemChange(this, WM_SETTINGCHANGE, uFlags);
}

LRESULT CUIXPropertySheet::OnDwmCompositionChanged(WPARAM, LPARAM)
{
    dlgImpl.OnDwmCompositionChanged();
    return 0;
}

// A press in the caption band drags the window.
void CUIXPropertySheet::OnLButtonDown(UINT nFlags, CPoint point)
{
    // With no band the height is 0 and the press takes the normal path. With a band of 32 pixels,
    // rows 0 to 31 drag the window.
    if (captionBandHeight > 0 && point.y >= 0 && point.y < captionBandHeight) {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        // Windows runs its own move loop for a press on HTCAPTION and expects screen coordinates.
        // The press is used up by the drag, so it must not reach the handlers below.
        SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(ptScreen.x, ptScreen.y));
        return;
    }
    dlgImpl.OnLButtonDown(point);
    CPropertySheet::OnLButtonDown(nFlags, point);
}

//////////////////////////////////////////////////////////////////////////////
// Buttons

int CUIXPropertySheet::RepositionButtons(BOOL bRedraw)
{
    CRect rectClient;
    GetClientRect(rectClient);
    CArray<CWnd*, CWnd*> buttons;
    for (UINT nID : kLayoutButtons) {
        // A button the sheet's flags rule out is left aside, so that its position cannot count
        // towards the right edge of the row.
        if (nID == IDHELP && !(m_psh.dwFlags & PSH_HASHELP))
            continue;
        if (nID == ID_APPLY_NOW && (m_psh.dwFlags & PSH_NOAPPLYNOW))
            continue;
        if (CWnd* pButton = GetDlgItem(nID))
            buttons.Add(pButton);
    }

    int nRight = 0, nHeight = 0;
    CWnd* pBack = GetDlgItem(ID_WIZBACK);
    const BOOL bBand = captionBandHeight > 0;
    // Two passes, because the shift to the right needs the right edge of the whole row, known only
    // once each button has been measured. In a client area of 400 by 300, a row ending at x 350, y
    // 250 moves down by 300 - 5 - 250 = 45 and then right by 400 - 350 - 5 = 45, ending at 395,
    // 295. One common shift keeps the gaps between the buttons.
    for (INT_PTR pass = 0; pass < 2; pass++) {
        for (INT_PTR i = 0; i < buttons.GetSize(); i++) {
            CWnd* pButton = buttons[i];
            // With a caption band the back button lives in the band, so it neither joins the row
            // nor counts in its width and height.
            if (bBand && pButton == pBack)
                continue;
            CRect rect;
            pButton->GetWindowRect(rect);
            ScreenToClient(rect);
            if (pass == 0) {
                rect.OffsetRect(0, rectClient.bottom - kButtonMargin - rect.bottom);
                nRight = std::max(nRight, (int)rect.right);
                nHeight = std::max(nHeight, rect.Height());
            } else {
                rect.OffsetRect(rectClient.right - nRight - kButtonMargin, 0);
            }
            pButton->SetWindowPos(NULL, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    if (bBand && pBack != NULL)
        PlaceBackButton(pBack);
    if (bRedraw) {
        for (INT_PTR i = 0; i < buttons.GetSize(); i++)
            buttons[i]->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    // The height of the tallest button in the row, or 0 when there was none.
    return nHeight;
}

void CUIXPropertySheet::PlaceBackButton(CWnd* pBack)
{
    // Subclassing happens once, at the first placing; later calls only move the button. The text
    // is cleared because the arrow stands for it, and the tooltip names the action instead.
    if (backButton.GetSafeHwnd() == NULL) {
        backButton.SubclassWindow(pBack->GetSafeHwnd());
        CString strTip;
        strTip.LoadString(IDS_UIX_BACK);
        backButton.SetTooltipText(strTip);
        backButton.SetWindowText(_T(""));
    }
    backButton.onGlass = glassOn;
    const CSize sizeArrow = backArrows.GetImageSize();
    // Centred vertically in the band, a quarter of its width from the left: a 28 by 28 arrow in a
    // band of 40 goes to x 7, y 6.
    backButton.SetWindowPos(NULL, sizeArrow.cx / 4, (captionBandHeight - sizeArrow.cy) / 2, sizeArrow.cx,
                            sizeArrow.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    // Default-button handling in a dialog can replace the button type and so drop the owner-drawn
    // one; it is put back at each placing.
    backButton.ModifyStyle(BS_DEFPUSHBUTTON, BS_OWNERDRAW);
}

void CUIXPropertySheet::PostRestyleButtons()
{
    // Posted, not called, so that the restyle runs after the message now being handled has
    // finished changing the buttons.
    if (GetSafeHwnd() != NULL && (IsVisualManagerStyle() || headerOnBand))
        PostMessage(msgRestyleButtons, 0);
}

LRESULT CUIXPropertySheet::OnRestyleButtons(WPARAM wParam, LPARAM)
{
    // A wParam of 1 asks for a repaint of the back button alone; PostRestyleButtons sends 0 for
    // the full restyle.
    if (wParam == 1) {
        if (backButton.GetSafeHwnd() != NULL)
            backButton.RedrawWindow();
        return 0;
    }
    RestyleButtons();
    return 0;
}

void CUIXPropertySheet::RestyleButtons()
{
    for (UINT nID : kRestyleButtons) {
        // The permanent map yields a CUIXButton only for a button already subclassed as one.
        // Others are skipped, since nothing would draw them once they were owner-drawn.
        CUIXButton* pButton = DYNAMIC_DOWNCAST(CUIXButton, CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, nID)));
        if (pButton == NULL || pButton->GetSafeHwnd() == NULL)
            continue;
        pButton->ModifyStyle(BS_DEFPUSHBUTTON, BS_OWNERDRAW);
        pButton->RedrawWindow();
    }
    // With the header on the band, just that strip of the client area is invalidated and erased
    // again.
    if (headerOnBand) {
        CRect rectBand;
        GetClientRect(rectBand);
        rectBand.bottom = rectBand.top + headerHeight;
        RedrawWindow(rectBand, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
    } else {
        RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_FRAME);
    }
}

//////////////////////////////////////////////////////////////////////////////
// Painting

BOOL CUIXPropertySheet::OnEraseBkgnd(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    // The test also paints: OnFillDialog fills the background and reports whether it did. If it
    // declines, or the look is off, the base class erases and the bands go on top. Backstage mode
    // skips the test and fills below.
    if (!backstage && !(IsVisualManagerStyle() && pManager->OnFillDialog(pDC, this, rectClient))) {
        const BOOL bResult = CPropertySheet::OnEraseBkgnd(pDC);
        DrawWizardSeparator(pDC);
        DrawCaptionBand(pDC);
        return bResult;
    }
    if (backstage) {
        pManager->OnFillBackstageBackground(pDC, this, rectClient);
        DrawActivePagePicture(pDC, this);
    }
    CPropertyPage* pPage = GetActivePage();
    if (pageSeparator && pPage != NULL && pPage->GetSafeHwnd() != NULL) {
        CRect rectPage;
        pPage->GetWindowRect(rectPage);
        ScreenToClient(rectPage);
        // The line lies just under the page and spans the whole client width, not only the page.
        pDC->FillSolidRect(rectClient.left, rectPage.bottom + 1, rectClient.Width(), 1,
                           g_uixGlobalData.colorBarShadow);
        if (tree.GetSafeHwnd() != NULL) {
            CRect rectTree;
            tree.GetWindowRect(rectTree);
            ScreenToClient(rectTree);
            // Grown by one pixel so that the frame surrounds the tree's window and is not hidden
            // beneath it.
            rectTree.InflateRect(1, 1);
            pDC->Draw3dRect(rectTree, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarShadow);
        }
    }
    // Drawn last, as the background fill would cover them.
    DrawWizardSeparator(pDC);
    DrawCaptionBand(pDC);
    return TRUE;
}

void CUIXPropertySheet::DrawWizardSeparator(CDC* pDC)
{
    CPropertyPage* pPage = GetActivePage();
    if (!(m_psh.dwFlags & PSH_WIZARD) || headerHeight + captionBandHeight <= 0 || pPage == NULL ||
        pPage->GetSafeHwnd() == NULL)
        return;
    CRect rectPage;
    pPage->GetWindowRect(rectPage);
    ScreenToClient(rectPage);
    CRect rectClient;
    GetClientRect(rectClient);
    // The gap above the page is repeated below it: with a band of 30, a page from 40 to 300 has 10
    // pixels above it, so the line goes to 300 + 40 - 30 = 310.
    const int y = rectPage.bottom + rectPage.top - captionBandHeight;
    const BOOL bLook = IsVisualManagerStyle();
    int xLeft = rectPage.left, xRight = rectPage.right;
    // Without the visual manager the area down to the line is painted white and the line runs edge
    // to edge. High contrast is left out, as fixed white would override the user's colours.
    if (!bLook && !CUIXVisualManager::IsHighContrastMode() && captionBandHeight > 0) {
        pDC->FillSolidRect(rectClient.left, rectClient.top, rectClient.Width(), y - rectClient.top, RGB(255, 255, 255));
        xLeft = rectClient.left;
        xRight = rectClient.right;
    }
    const COLORREF colorShadow = bLook ? g_uixGlobalData.colorBarShadow : g_uixGlobalData.colorButtonShadow;
    const COLORREF colorLight = bLook ? g_uixGlobalData.colorBarHighlight : g_uixGlobalData.colorButtonHighlight;
    // A dark row over a light one gives the etched line.
    pDC->FillSolidRect(xLeft, y, xRight - xLeft, 1, colorShadow);
    pDC->FillSolidRect(xLeft, y + 1, xRight - xLeft, 1, colorLight);
}

void CUIXPropertySheet::DrawCaptionBand(CDC* pDC)
{
    if (captionBandHeight < 1)
        return;
    CRect rectBand;
    GetClientRect(rectBand);
    rectBand.bottom = rectBand.top + captionBandHeight;
    if (glassOn) {
        // Black is transparent on glass.
        pDC->FillSolidRect(rectBand, RGB(0, 0, 0));
    } else {
        BOOL bLine = TRUE;
        if (IsVisualManagerStyle())
            CUIXVisualManager::GetInstance()->OnFillPropertySheetBackground(pDC, this, rectBand, 0);
        else
            pDC->FillRect(rectBand, &g_uixGlobalData.brushButtonFace);
        if (bLine) {
            const BOOL bLook = IsVisualManagerStyle();
            // The bottom of a rectangle is exclusive, so both rows fall just outside the band: for
            // a height of 32 the band fills rows 0 to 31 and the line takes 32 and 33.
            pDC->FillSolidRect(rectBand.left, rectBand.bottom, rectBand.Width(), 1,
                               bLook ? g_uixGlobalData.colorBarShadow : g_uixGlobalData.colorButtonShadow);
            pDC->FillSolidRect(rectBand.left, rectBand.bottom + 1, rectBand.Width(), 1,
                               bLook ? g_uixGlobalData.colorBarHighlight : g_uixGlobalData.colorButtonHighlight);
        }
    }
    // The header starts to the right of the back button, so it is drawn only once PlaceBackButton
    // has subclassed that button. OnDrawPageHeader draws nothing here unless a derived sheet
    // overrides it.
    if (headerHeight > 1 && headerOnBand && backButton.GetSafeHwnd() != NULL) {
        CRect rectButton;
        backButton.GetWindowRect(rectButton);
        ScreenToClient(rectButton);
        CRect rectHeader = rectBand;
        rectHeader.left = rectButton.right + 4 + ((GetExStyle() & WS_EX_LAYOUTRTL) ? rectButton.Width() : 0);
        OnDrawPageHeader(pDC, GetActiveIndex(), rectHeader);
    }
}

void CUIXPropertySheet::OnPaint()
{
    // An empty rectangle means no transition is running. Default must come before any CPaintDC,
    // whose BeginPaint would validate the region and leave Windows nothing to paint.
    if (rectangle.IsRectEmpty()) {
        Default();
        return;
    }
    CPaintDC dc(this);
    // The classic wizard look shows no tabs, so a tab control that has become visible is hidden
    // again.
    if (look == SheetLookWizard) {
        CTabCtrl* pTab = GetTabControl();
        if (pTab != NULL && pTab->IsWindowVisible())
            pTab->ShowWindow(SW_HIDE);
    }
    CUIXMemDC memDC(dc, rectangle);
    CDC& dcMem = memDC.GetDC();
    const CRect rectFill(CPoint(0, 0), rectangle.Size());
    // The buffer's origin is the transition rectangle's corner.
    const CRect rectTarget = memDC.IsMemDC() ? rectFill : rectangle;
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    if (backstage)
        pManager->OnFillBackstageBackground(&dcMem, this, rectTarget);
    else if (!IsVisualManagerStyle() || !pManager->OnFillDialog(&dcMem, this, rectTarget))
        dcMem.FillRect(rectTarget, &g_uixGlobalData.brushBarFace);
    DrawTransition(&dcMem, memDC.IsMemDC());
}

//////////////////////////////////////////////////////////////////////////////
// Resizing

void CUIXPropertySheet::OnSize(UINT nType, int cx, int cy)
{
    // The running transition was set up for the old size; it is ended and its final step carried
    // out before anything is laid out.
    if (!rectangle.IsRectEmpty()) {
        StopPageTransition();
        OnPageTransitionFinished();
    }
    if (dlgImpl.IsOwnerDrawCaption()) {
        CRect rectWindow;
        GetWindowRect(rectWindow);
        // The implementation expects a position record, so one is built from the window's present
        // rectangle and marked as a frame change.
        WINDOWPOS pos = {};
        pos.hwnd = m_hWnd;
        pos.x = rectWindow.left;
        pos.y = rectWindow.top;
        pos.cx = rectWindow.Width();
        pos.cy = rectWindow.Height();
        pos.flags = SWP_FRAMECHANGED;
        dlgImpl.OnWindowPosChanged(&pos);
    }
    dlgImpl.UpdateCaptionButtons();
    // The base class sees only minimising, maximising and the first size after a maximised state.
    // The flag is set anew here, so ordinary resizing after that goes straight to AdjustLayout.
    if (nType == SIZE_MINIMIZED || nType == SIZE_MAXIMIZED || wasMaximised) {
        CPropertySheet::OnSize(nType, cx, cy);
        wasMaximised = nType == SIZE_MAXIMIZED;
    }
    AdjustLayout();
}

void CUIXPropertySheet::AdjustLayout()
{
    // Sizes arriving before the sheet is initialised, or when there is no layout, are ignored.
    if (dlgImpl.layout == NULL || !initialised)
        return;
    adjusting = TRUE;
    dlgImpl.AdjustControlsLayout();
    RepositionButtons(TRUE);
    CRect rectClient;
    GetClientRect(rectClient);
    // Growth since the last layout, not since creation: from 400 by 300 to 450 by 320 the
    // navigation control gets 20 more in height and the page host 50 in width and 20 in height.
    // This holds only if currentClientSize is updated at the end of each run.
    const int dx = rectClient.Width() - currentClientSize.cx;
    const int dy = rectClient.Height() - currentClientSize.cy;

    if (CWnd* pNavigation = GetNavigationWnd()) {
        CRect rect;
        pNavigation->GetWindowRect(rect);
        pNavigation->SetWindowPos(NULL, 0, 0, rect.Width(), rect.Height() + dy,
                                  SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    CWnd* pHost = tabWindow.GetSafeHwnd() != NULL && tabWindow.IsWindowVisible() ? (CWnd*)&tabWindow
                                                                                    : (CWnd*)GetTabControl();
    // Only one window at a time can be locked, so the call may fail; the unlock below must not
    // release a lock taken elsewhere.
    const BOOL bLocked = LockWindowUpdate();
    // While a child sheet is being laid out the flag is off, so a nested AdjustLayout returns at
    // its first test.
    if (childSheet)
        initialised = FALSE;
    CPropertyPage* pPage = GetActivePage();
    if ((m_psh.dwFlags & PSH_WIZARD) && dlgImpl.layout != NULL) {
        ResizeWizardPage();
    } else {
        if (pHost != NULL) {
            CRect rect;
            pHost->GetWindowRect(rect);
            pHost->SetWindowPos(NULL, 0, 0, rect.Width() + dx, rect.Height() + dy,
                                SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        if (tabWindow.GetSafeHwnd() != NULL)
            tabWindow.SetActiveTab(GetActiveIndex());
        else if (pPage != NULL)
            OnActivatePage(pPage);
    }
    if (bLocked)
        UnlockWindowUpdate();
    initialised = TRUE;
    currentClientSize = rectClient.Size();
    if (pageSeparator && pPage != NULL && pPage->GetSafeHwnd() != NULL) {
        CRect rectPage;
        pPage->GetWindowRect(rectPage);
        ScreenToClient(rectPage);
        const UINT nFlags = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ERASENOW;
        // The strip starts at the page's bottom before the growth, where the old separator was:
        // with the page now ending at 280 after growing by 20, it starts at 260.
        CRect rectStrip(rectClient.left, rectPage.bottom - dy, rectClient.right, rectClient.bottom);
        RedrawWindow(rectStrip, NULL, nFlags);
        rectPage.InflateRect(5, 5);
        RedrawWindow(rectPage, NULL, nFlags);
    }
    adjusting = FALSE;
}

void CUIXPropertySheet::ResizeWizardPage()
{
    CPropertyPage* pPage = GetActivePage();
    if (pPage == NULL || pPage->GetSafeHwnd() == NULL)
        return;
    CRect rectClient, rectPage;
    GetClientRect(rectClient);
    pPage->GetWindowRect(rectPage);
    // The page grows from the size it had when first shown: taken from its size now, a page resized before would
    // grow again by the whole growth at every resize.
    CSize sizePage;
    if (!wizardPageSizes.Lookup(pPage->GetSafeHwnd(), sizePage)) {
        sizePage = rectPage.Size();
        wizardPageSizes.SetAt(pPage->GetSafeHwnd(), sizePage);
    }
    // The growth is measured from the initial client size: a page first 300 by 200 in a client
    // area of 400 by 300 becomes 400 by 250 at 500 by 350, however often this runs.
    pPage->SetWindowPos(NULL, 0, 0, rectClient.Width() + sizePage.cx - initialClientSize.cx,
                        sizePage.cy + rectClient.Height() - initialClientSize.cy,
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

LRESULT CUIXPropertySheet::OnResizeWizardPage(WPARAM, LPARAM)
{
    // The message can arrive for a sheet that is no wizard; its pages are sized by their host
    // instead.
    if (m_psh.dwFlags & PSH_WIZARD)
        ResizeWizardPage();
    return 0;
}
