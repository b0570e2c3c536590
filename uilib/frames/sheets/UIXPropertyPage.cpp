// The library property page.
#include "UIXPropertyPage.h"

#include "UIXControlsLayout.h"
#include "UIXMemDC.h"
#include "UIXPropertySheet.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolBarImages.h"
#include "UIXVisualManager.h"

IMPLEMENT_DYNCREATE(CUIXPropertyPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CUIXPropertyPage, CPropertyPage)
    ON_WM_CREATE()
    ON_WM_ACTIVATE()
    ON_WM_NCACTIVATE()
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR()
    ON_WM_NCPAINT()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_DESTROY()
    ON_MESSAGE(msgRedrawHeader, OnRedrawHeader)
    ON_REGISTERED_MESSAGE(UIXM_CHANGEVISUALMANAGER, OnChangeVisualManager)
END_MESSAGE_MAP()

CUIXPropertyPage::CUIXPropertyPage() : dlgImpl(*this)
{
    CommonInit();
}

CUIXPropertyPage::CUIXPropertyPage(UINT nIDTemplate, UINT nIDCaption)
    : CPropertyPage(nIDTemplate, nIDCaption), dlgImpl(*this)
{
    CommonInit();
}

CUIXPropertyPage::~CUIXPropertyPage() {}

void CUIXPropertyPage::CommonInit()
{
    category = NULL;
    image = selectedImage = -1;
    treeItem = NULL;
    glassBand = FALSE;
    picture = NULL;
}

void CUIXPropertyPage::EnableVisualManagerStyle(BOOL bEnable, const CList<UINT, UINT>* pExcludedIds)
{
    dlgImpl.SubclassChildControls(bEnable, FALSE, pExcludedIds);
}

void CUIXPropertyPage::SetCategory(CUIXPropSheetCategory* pCategory, int nImage, int nSelectedImage)
{
    category = pCategory;
    image = nImage;
    selectedImage = nSelectedImage;
}

void CUIXPropertyPage::SetPicture(const CRect& rect, CUIXToolBarImages* pImages)
{
    pictureRect = rect;
    picture = pImages;
}

// Writes bLook only when it returns TRUE; for a window that is no library page the caller's value
// stays as it was.
BOOL CUIXPropertyPage::QueryVisualManagerLook(CWnd* pWnd, BOOL& bLook)
{
    CUIXPropertyPage* pPage = DYNAMIC_DOWNCAST(CUIXPropertyPage, pWnd);
    if (pPage == NULL)
        return FALSE;
    bLook = pPage->IsVisualManagerStyle();
    return TRUE;
}

// The sheet is found through the window's parent, so the page needs its window first. The result
// is NULL in a plain platform sheet, and the callers here test for that.
CUIXPropertySheet* CUIXPropertyPage::GetLibrarySheet() const
{
    return DYNAMIC_DOWNCAST(CUIXPropertySheet, GetParent());
}

BOOL CUIXPropertyPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (dlgImpl.OnCommand(wParam, lParam))
        return TRUE;
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CUIXPropertyPage::PreTranslateMessage(MSG* pMsg)
{
    if (dlgImpl.PreTranslateMessage(pMsg))
        return TRUE;
    return CPropertyPage::PreTranslateMessage(pMsg);
}

BOOL CUIXPropertyPage::OnInitDialog()
{
    const BOOL bResult = CPropertyPage::OnInitDialog();
    // The child controls exist only after the base call. A look asked for earlier, as the sheet's
    // AddPage does before the page has a window, reaches them here.
    if (IsVisualManagerStyle())
        dlgImpl.SubclassChildControls(TRUE, FALSE, NULL);
    if (dlgImpl.backstageMode)
        dlgImpl.EnableBackstageMode();

    CUIXPropertySheet* pSheet = GetLibrarySheet();
    if (pSheet == NULL)
        return bResult;
    const BOOL bHighContrast = CUIXVisualManager::IsHighContrastMode();
    // Read once here and kept: OnEraseBkgnd and OnCtlColor go by this flag later, so the sheet's
    // band height must be settled before the page is created.
    glassBand = pSheet->GetCaptionBandHeight() > 0;
    if (glassBand && bHighContrast && !IsVisualManagerStyle())
        dlgImpl.SubclassChildControls(TRUE, FALSE, NULL);
    dlgImpl.whiteBackground = glassBand && !bHighContrast;

    // A header on the caption band takes no room in the page, so nothing has to move down for it.
    const int nHeader = glassBand && pSheet->IsHeaderOnBand() ? 0 : pSheet->GetHeaderHeight();
    if (dlgImpl.layout != NULL) {
        CRect rectClient;
        GetClientRect(rectClient);
        // The header's strip is not part of the room for the controls: a client area 300 high with
        // a header of 40 gives a minimum height of 260. The tabs look keeps the full height.
        if (pSheet->GetLook() != CUIXPropertySheet::SheetLookTabs)
            rectClient.top += nHeader;
        dlgImpl.layout->SetMinSize(rectClient.Size());
    }
    // The children move down by the header's height: with 40, a control at top 12 goes to 52. A
    // height of 1 moves nothing; the sheet sets that value for a plain wizard without a header.
    if (nHeader > 1) {
        for (CWnd* pChild = GetWindow(GW_CHILD); pChild != NULL; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
            CRect rect;
            pChild->GetWindowRect(rect);
            ScreenToClient(rect);
            pChild->SetWindowPos(NULL, rect.left, rect.top + nHeader, 0, 0,
                                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    return bResult;
}

BOOL CUIXPropertyPage::OnSetActive()
{
    // The sheet goes first because it may move and resize the page; the controls are then laid out
    // for the final size.
    if (CUIXPropertySheet* pSheet = GetLibrarySheet())
        pSheet->OnActivatePage(this);
    AdjustControlsLayout();
    return CPropertyPage::OnSetActive();
}

BOOL CUIXPropertyPage::OnApply()
{
    const BOOL bResult = CPropertyPage::OnApply();
    if (CUIXPropertySheet* pSheet = GetLibrarySheet())
        pSheet->PostRestyleButtons();
    return bResult;
}

int CUIXPropertyPage::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CPropertyPage::OnCreate(lpCreateStruct) == -1)
        return -1;
    CUIXPropertySheet* pSheet = GetLibrarySheet();
    if (pSheet == NULL || pSheet->dlgImpl.layout == NULL)
        return 0;
    // The page gets a layout of the same class as the sheet's, and has it before the dialog
    // implementation's own OnCreate runs.
    dlgImpl.EnableLayout(TRUE, pSheet->dlgImpl.layout->GetRuntimeClass(), FALSE);
    return dlgImpl.OnCreate();
}

void CUIXPropertyPage::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    dlgImpl.OnActivate(nState, pWndOther);
    CPropertyPage::OnActivate(nState, pWndOther, bMinimized);
}

BOOL CUIXPropertyPage::OnNcActivate(BOOL bActive)
{
    dlgImpl.OnNcActivate(bActive);
    return (BOOL)DefWindowProc(WM_NCACTIVATE, bActive, 0);
}

BOOL CUIXPropertyPage::OnEraseBkgnd(CDC* pDC)
{
    BOOL bResult = TRUE;
    CRect rectClient;
    GetClientRect(rectClient);
    const BOOL bHighContrast = CUIXVisualManager::IsHighContrastMode();
    if (!IsVisualManagerStyle()) {
        // White matches the whiteBackground flag that OnInitDialog gives the dialog implementation
        // under the same condition.
        if (glassBand && !bHighContrast)
            pDC->FillSolidRect(rectClient, RGB(255, 255, 255));
        else
            bResult = CPropertyPage::OnEraseBkgnd(pDC);
    } else if (!dlgImpl.backstageMode) {
        if (!CUIXVisualManager::GetInstance()->OnFillDialog(pDC, this, rectClient))
            bResult = CPropertyPage::OnEraseBkgnd(pDC);
    } else {
        CUIXMemDC memDC(*pDC, this);
        CDC& dc = memDC.GetDC();
        CUIXVisualManager::GetInstance()->OnFillBackstageBackground(&dc, this, rectClient);
        // The picture is drawn in backstage mode only, and not in high contrast; its rectangle is
        // in the page's client coordinates.
        if (!pictureRect.IsRectEmpty() && picture != NULL && !bHighContrast)
            picture->DrawInRect(&dc, pictureRect, 0, 0, 0, CRect(0, 0, 0, 0), 255);
    }
    CUIXPropertySheet* pSheet = GetLibrarySheet();
    // The header goes on last, over whichever background was painted. A height of 1 only reserves
    // the line and draws nothing.
    if (!headerRect.IsRectEmpty() && headerRect.Height() > 1 && pSheet != NULL)
        pSheet->OnDrawPageHeader(pDC, pSheet->GetPageIndex(this), headerRect);
    return bResult;
}

HBRUSH CUIXPropertyPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (IsVisualManagerStyle() || glassBand) {
        // A NULL brush means the dialog implementation has no colour for this control, and the
        // platform's choice applies.
        if (HBRUSH hBrush = dlgImpl.OnCtlColor(pDC, pWnd, nCtlColor))
            return hBrush;
    }
    return CPropertyPage::OnCtlColor(pDC, pWnd, nCtlColor);
}

// With the visual-manager look the page draws no frame of its own.
void CUIXPropertyPage::OnNcPaint()
{
    if (!IsVisualManagerStyle())
        Default();
}

void CUIXPropertyPage::OnSize(UINT nType, int cx, int cy)
{
    CPropertyPage::OnSize(nType, cx, cy);
    CUIXPropertySheet* pSheet = GetLibrarySheet();
    // While a library sheet is still setting itself up its sizes are not final, so the layout
    // waits; OnSetActive runs it anyway. The header rectangle is updated in both cases.
    if (pSheet == NULL || pSheet->IsInitialised())
        AdjustControlsLayout();
    UpdateHeaderRect();
}

// Works out the strip at the page's top that OnEraseBkgnd hands to the sheet for drawing. It stays
// empty when the sheet has no header or draws it on the caption band.
void CUIXPropertyPage::UpdateHeaderRect()
{
    const CRect rectOld = headerRect;
    headerRect.SetRectEmpty();
    CUIXPropertySheet* pSheet = GetLibrarySheet();
    if (pSheet != NULL && pSheet->GetHeaderHeight() > 0 && !pSheet->IsHeaderOnBand()) {
        GetClientRect(headerRect);
        headerRect.bottom = headerRect.top + pSheet->GetHeaderHeight();
        const CUIXPropertySheet::SheetLook look = pSheet->GetLook();
        if (look == CUIXPropertySheet::SheetLookPane || look == CUIXPropertySheet::SheetLookTree ||
            look == CUIXPropertySheet::SheetLookList) {
            // Beside a navigation control the header runs on to the sheet's inner right edge, not
            // just the page's. With the sheet's right edge at 600 in page coordinates and a frame
            // of 8, it ends at 592.
            CRect rectSheet;
            pSheet->GetWindowRect(rectSheet);
            ScreenToClient(rectSheet);
            const int nFrame = ::GetSystemMetrics(pSheet->dlgImpl.layout != NULL ? SM_CXFRAME : SM_CXDLGFRAME);
            headerRect.right = rectSheet.right - nFrame;
        }
    }
    // Posted, so the redraw comes after the current size change is done; an unchanged rectangle
    // asks for none.
    if (!headerRect.IsRectEmpty() && headerRect != rectOld)
        PostMessage(msgRedrawHeader);
}

// A press on the empty client area drags the sheet when the sheet allows it.
void CUIXPropertyPage::OnLButtonDown(UINT nFlags, CPoint point)
{
    CUIXPropertySheet* pSheet = GetLibrarySheet();
    if (pSheet != NULL && pSheet->dlgImpl.dragByClientArea) {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        // A caption press makes the system move the window. The message carries screen
        // coordinates, hence the conversion above.
        pSheet->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(ptScreen.x, ptScreen.y));
        return;
    }
    CPropertyPage::OnLButtonDown(nFlags, point);
}

void CUIXPropertyPage::OnDestroy()
{
    dlgImpl.OnDestroy();
    CPropertyPage::OnDestroy();
}

LRESULT CUIXPropertyPage::OnRedrawHeader(WPARAM, LPARAM)
{
    // The background must be erased as well, because the header is drawn in OnEraseBkgnd.
    InvalidateRect(headerRect, TRUE);
    UpdateWindow();
    return 0;
}

LRESULT CUIXPropertyPage::OnChangeVisualManager(WPARAM, LPARAM)
{
    if (IsVisualManagerStyle())
        dlgImpl.ApplyNonClientLook();
    return 0;
}
