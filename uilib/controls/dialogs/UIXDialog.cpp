// The themed dialog.
#include "UIXDialog.h"

#include "UIXClosePopupDialogImpl.h"
#include "UIXGlobalData.h"
#include "UIXLocalResource.h"
#include "UIXMemDC.h"
#include "UIXRegisteredMessages.h"
#include "UIXShadowManager.h"
#include "UIXToolBarImages.h"
#include "UIXVisualManager.h"

// QueryVisualManagerLook relies on this run-time class information to recognise the dialog.
IMPLEMENT_DYNAMIC(CUIXDialog, CDialog)

BEGIN_MESSAGE_MAP(CUIXDialog, CDialog)
    ON_WM_ACTIVATE()
    ON_WM_NCACTIVATE()
    ON_WM_ENABLE()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
    ON_WM_CTLCOLOR()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_SETTINGCHANGE()
    ON_WM_SIZE()
    ON_WM_NCPAINT()
    ON_WM_NCMOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDOWN()
    ON_WM_NCHITTEST()
    ON_WM_NCCALCSIZE()
    ON_WM_MOUSEMOVE()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_GETMINMAXINFO()
    ON_WM_CREATE()
    ON_WM_SHOWWINDOW()
    ON_WM_SYSCOMMAND()
    ON_MESSAGE(WM_DWMCOMPOSITIONCHANGED, OnDwmCompositionChanged)
    ON_REGISTERED_MESSAGE(UIXM_CHANGEVISUALMANAGER, OnChangeVisualManager)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_POWERBROADCAST, OnPowerBroadcast)
END_MESSAGE_MAP()

CUIXDialog::CUIXDialog()
    : backgroundBitmap(NULL), backgroundBitmapSize(0, 0), backgroundLocation(-1), ownsBitmap(FALSE),
      wasMaximized(FALSE), dlgImpl(*this), libraryResources(FALSE), resourceScope(NULL),
      backstageImageRect(0, 0, 0, 0), backstageImages(NULL), popupHost(NULL)
{
}

CUIXDialog::CUIXDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd), backgroundBitmap(NULL), backgroundBitmapSize(0, 0), backgroundLocation(-1),
      ownsBitmap(FALSE), wasMaximized(FALSE), dlgImpl(*this), libraryResources(FALSE), resourceScope(NULL),
      backstageImageRect(0, 0, 0, 0), backstageImages(NULL), popupHost(NULL)
{
}

CUIXDialog::~CUIXDialog()
{
    ReleaseOwnedObjects();
    // Still set only when the dialog never got as far as PreInitDialog, for example after a failed
    // creation.
    delete resourceScope;
}

// Runs when the window is destroyed and again from the destructor. The pointers are cleared after
// each deletion, so the second run finds nothing to free. A bitmap the dialog does not own is left
// to the caller.
void CUIXDialog::ReleaseOwnedObjects()
{
    delete popupHost;
    popupHost = NULL;
    if (ownsBitmap && backgroundBitmap != NULL) {
        ::DeleteObject(backgroundBitmap);
        backgroundBitmap = NULL;
    }
}

//////////////////////////////////////////////////////////////////////////////
// Set-up

void CUIXDialog::SetVisualManagerLook(BOOL bEnable, BOOL bNonClientArea, const CList<UINT, UINT>* pExcludedIds)
{
    // Subclassing applies the non-client look as well.
    dlgImpl.SubclassChildControls(bEnable, bEnable && bNonClientArea, pExcludedIds);
}

void CUIXDialog::SetWhiteBackground(BOOL bWhite)
{
    // High contrast is tested at this call, and a request for white made in that mode is stored as
    // off.
    dlgImpl.whiteBackground = bWhite && !CUIXVisualManager::IsHighContrastMode();
}

// The colour -1 removes the brush, and the background falls back to the visual manager's look or
// the default erase. The old brush has to go first, because a CBrush that still holds a handle
// cannot take a new one.
void CUIXDialog::SetBackgroundColor(COLORREF color)
{
    backgroundBrush.DeleteObject();
    if (color != (COLORREF)-1)
        backgroundBrush.CreateSolidBrush(color);
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

// With bAutoDestroy the dialog takes over the bitmap and deletes it when another replaces it or
// the window goes. Setting the same handle again, for instance with another location, keeps it
// alive. NULL removes the image.
void CUIXDialog::SetBackgroundImage(HBITMAP hBitmap, int nLocation, BOOL bAutoDestroy)
{
    if (ownsBitmap && backgroundBitmap != NULL && backgroundBitmap != hBitmap)
        ::DeleteObject(backgroundBitmap);
    backgroundBitmap = hBitmap;
    backgroundLocation = nLocation;
    ownsBitmap = bAutoDestroy;
    backgroundBitmapSize = CSize(0, 0);
    BITMAP bitmap = {};
    // A handle that cannot be read as a bitmap leaves the size at 0 by 0.
    if (hBitmap != NULL && ::GetObject(hBitmap, sizeof(bitmap), &bitmap) != 0)
        backgroundBitmapSize = CSize(bitmap.bmWidth, abs(bitmap.bmHeight));
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

// The images stay the caller's: the dialog only keeps the pointer and never deletes it, so they
// must live as long as the dialog can paint. An empty rectangle means no image.
void CUIXDialog::SetBackstageImage(const CRect& rectImage, CUIXToolBarImages* pImages)
{
    backstageImageRect = rectImage;
    backstageImages = pImages;
}

// Takes ownership: the host must come from new and is deleted when it is replaced, when the window
// is destroyed or with the dialog.
void CUIXDialog::SetPopupHost(CUIXClosePopupDialogImpl* pHost)
{
    delete popupHost;
    popupHost = pHost;
}

//////////////////////////////////////////////////////////////////////////////
// Creation and the standard buttons

void CUIXDialog::OpenResourceScope()
{
    // Opened before the base class looks for the template and kept open until PreInitDialog, so
    // the lookup runs inside the scope. The test for NULL keeps a second call from leaking the
    // first scope.
    if (libraryResources && resourceScope == NULL)
        resourceScope = new CUIXLocalResource;
}

BOOL CUIXDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    // Goes through the overload taking a name, so the resource scope is opened for numeric
    // templates as well.
    return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd);
}

BOOL CUIXDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    OpenResourceScope();
    return CDialog::Create(lpszTemplateName, pParentWnd);
}

INT_PTR CUIXDialog::DoModal()
{
    OpenResourceScope();
    return CDialog::DoModal();
}

// MFC calls this once the template's controls exist but before OnInitDialog, so overrides of
// OnInitDialog run with the resource scope already closed.
void CUIXDialog::PreInitDialog()
{
    delete resourceScope;
    resourceScope = NULL;
}

// The answer says whether pWnd is a dialog of this class; when it is FALSE, bLook keeps the
// caller's value.
BOOL CUIXDialog::QueryVisualManagerLook(CWnd* pWnd, BOOL& bLook)
{
    CUIXDialog* pDialog = DYNAMIC_DOWNCAST(CUIXDialog, pWnd);
    if (pDialog == NULL)
        return FALSE;
    bLook = pDialog->dlgImpl.visualManagerLook;
    return TRUE;
}

BOOL CUIXDialog::IsMainWindow() const
{
    return AfxGetMainWnd() == this;
}

BOOL CUIXDialog::OnInitDialog()
{
    // The main window's direction becomes the setting for the whole program. It is stored before
    // the base class initialises the controls, so code run from there already finds it.
    if (IsMainWindow()) {
        g_uixGlobalData.isRightToLeft = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
        CUIXToolBarImages::SetRightToLeft(g_uixGlobalData.isRightToLeft);
    }
    CDialog::OnInitDialog();

    dlgImpl.hadBorder = (GetStyle() & WS_BORDER) != 0;
    // WS_CAPTION is two bits, one of them WS_BORDER, so a plain non-zero test would take a dialog
    // with only a border for one with a caption.
    dlgImpl.hadCaption = (GetStyle() & WS_CAPTION) == WS_CAPTION;
    // The look, the glass margins and backstage mode can be chosen before the window exists. They
    // are applied here, where there are a window and child controls to work on.
    if (dlgImpl.visualManagerLook)
        dlgImpl.SubclassChildControls(TRUE, dlgImpl.nonClientLook, NULL);
    if (dlgImpl.HasGlassMargins())
        dlgImpl.SetGlassMargins(dlgImpl.glassMargins);
    if (dlgImpl.backstageMode)
        dlgImpl.EnableBackstageMode();
    // Makes Windows ask for the non-client size again, as the frame was first laid out from a
    // template without a full border and caption. The flag also lets OnWindowPosChanged pass the
    // change to the implementation.
    if (dlgImpl.IsOwnerDrawCaption() && (!dlgImpl.hadBorder || !dlgImpl.hadCaption))
        SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
    return TRUE;
}

// A popup host comes before backstage mode, and neither path reaches CDialog::OnOK, so there is no
// data exchange and no EndDialog. An override that needs the controls' values must fetch them
// itself.
void CUIXDialog::OnOK()
{
    if (popupHost != NULL) {
        popupHost->ClosePopupDialog(NULL, TRUE, 0);
        return;
    }
    // In backstage the page stays: OK has nothing to end.
    if (dlgImpl.backstageMode)
        return;
    CDialog::OnOK();
}

void CUIXDialog::OnCancel()
{
    if (popupHost != NULL) {
        popupHost->ClosePopupDialog(NULL, FALSE, 0);
        return;
    }
    // In backstage Cancel closes the view that holds the page.
    if (dlgImpl.backstageMode) {
        // Without a parent, Cancel is simply swallowed.
        if (CWnd* pParent = GetParent())
            pParent->SendMessage(WM_CLOSE);
        return;
    }
    CDialog::OnCancel();
}

BOOL CUIXDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The implementation sees each command first, and a non-zero answer keeps it from the message
    // map and the controls.
    if (dlgImpl.OnCommand(wParam, lParam))
        return TRUE;
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CUIXDialog::PreTranslateMessage(MSG* pMsg)
{
    if (dlgImpl.PreTranslateMessage(pMsg))
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

//////////////////////////////////////////////////////////////////////////////
// Background and colours

void CUIXDialog::FillBackstage(CDC* pDC, const CRect& rectClient)
{
    // Only what the DC lets through is buffered: a control that paints its parent's background under itself asks
    // for the fill of its own small rectangle, not a buffer of the whole form. The fill itself still spans the
    // client area, so a gradient or an image lies where it lies in a full erase.
    CRect rectBuffer = rectClient;
    CRect rectClip;
    // In a client area of 600 by 400, a clip box from (20, 20) to (100, 40) leaves a buffer of 80
    // by 20. An empty clip box means there is nothing to draw, and if the box cannot be read the
    // whole client area is buffered.
    if (pDC->GetClipBox(rectClip) != ERROR && !rectBuffer.IntersectRect(rectBuffer, rectClip))
        return;
    CUIXMemDC memDC(*pDC, rectBuffer, 0, 1.0);
    CDC& dc = memDC.GetDC();
    CUIXVisualManager::GetInstance()->OnFillBackstageBackground(&dc, this, rectClient);
    if (backstageImageRect.IsRectEmpty() || CUIXVisualManager::IsHighContrastMode())
        return;
    if (backstageImages != NULL)
        backstageImages->DrawInRect(&dc, backstageImageRect, 0, 0, 0, CRect(0, 0, 0, 0), 255);
    else
        DrawBackstageImage(&dc, backstageImageRect);
}

// The first background that applies wins: the dialog's own brush, even without the visual
// manager's look, then backstage, white and last the visual manager. FALSE means nothing was
// filled, and OnEraseBkgnd then falls back to the default erase.
BOOL CUIXDialog::FillBackground(CDC* pDC, const CRect& rectClient)
{
    if (backgroundBrush.GetSafeHandle() != NULL) {
        pDC->FillRect(rectClient, &backgroundBrush);
        return TRUE;
    }
    if (!dlgImpl.visualManagerLook)
        return FALSE;
    if (dlgImpl.backstageMode) {
        FillBackstage(pDC, rectClient);
        return TRUE;
    }
    if (dlgImpl.UseWhiteBackground()) {
        pDC->FillSolidRect(rectClient, RGB(255, 255, 255));
        return TRUE;
    }
    return CUIXVisualManager::GetInstance()->OnFillDialog(pDC, this, rectClient);
}

void CUIXDialog::DrawBackgroundBitmap(CDC* pDC, const CRect& rectClient)
{
    const CSize size = backgroundBitmapSize;
    // A location that names no other corner, such as the initial -1, puts the bitmap at the top
    // left. For a right corner, a client width of 400 and a bitmap 100 wide give x = 300.
    if (backgroundLocation != BACKGR_TILE) {
        int x = rectClient.left, y = rectClient.top;
        if (backgroundLocation == BACKGR_TOPRIGHT || backgroundLocation == BACKGR_BOTTOMRIGHT)
            x = rectClient.right - size.cx;
        if (backgroundLocation == BACKGR_BOTTOMLEFT || backgroundLocation == BACKGR_BOTTOMRIGHT)
            y = rectClient.bottom - size.cy;
        pDC->DrawState(CPoint(x, y), size, backgroundBitmap, DST_BITMAP);
        return;
    }
    // The stored size would loop forever at 0: tiles step by the bitmap's own size, and an empty one draws none.
    BITMAP bitmap = {};
    if (::GetObject(backgroundBitmap, sizeof(bitmap), &bitmap) == 0 || bitmap.bmWidth <= 0 || bitmap.bmHeight == 0)
        return;
    const CSize tile(bitmap.bmWidth, abs(bitmap.bmHeight));
    // Width and height serve as the end because a client rectangle starts at 0, 0. A width of 250
    // with tiles of 100 draws at 0, 100 and 200, the last one cut off by the window.
    for (int x = rectClient.left; x < rectClient.Width(); x += tile.cx)
        for (int y = rectClient.top; y < rectClient.Height(); y += tile.cy)
            pDC->DrawState(CPoint(x, y), tile, backgroundBitmap, DST_BITMAP);
}

// Paints from the bottom up: the fill, the bitmap over it, then the size grip and the glass
// margins, which a later fill would cover. With no brush, bitmap or visual look set, the default
// erase does the first step alone.
BOOL CUIXDialog::OnEraseBkgnd(CDC* pDC)
{
    BOOL bResult = TRUE;
    if (backgroundBrush.GetSafeHandle() == NULL && backgroundBitmap == NULL && !dlgImpl.visualManagerLook)
        bResult = CDialog::OnEraseBkgnd(pDC);
    else {
        CRect rectClient;
        GetClientRect(rectClient);
        // A tiled bitmap covers everything: nothing to fill under it.
        if ((backgroundBitmap == NULL || backgroundLocation != BACKGR_TILE) && !FillBackground(pDC, rectClient))
            bResult = CDialog::OnEraseBkgnd(pDC);
        if (backgroundBitmap != NULL)
            DrawBackgroundBitmap(pDC, rectClient);
    }
    dlgImpl.DrawSizeGrip(pDC);
    dlgImpl.FillGlassMargins(pDC);
    return bResult;
}

HBRUSH CUIXDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (backgroundBrush.GetSafeHandle() != NULL || backgroundBitmap != NULL || dlgImpl.visualManagerLook) {
        // A NULL brush means the implementation has no colour for this control, and the default
        // one is used.
        HBRUSH hBrush = dlgImpl.OnCtlColor(pDC, pWnd, nCtlColor);
        if (hBrush != NULL)
            return hBrush;
    }
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

//////////////////////////////////////////////////////////////////////////////
// Messages handed to the implementation

void CUIXDialog::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CDialog::OnActivate(nState, pWndOther, bMinimized);
    dlgImpl.OnActivate(nState, pWndOther);
}

BOOL CUIXDialog::OnNcActivate(BOOL bActive)
{
    // Goes straight to the default procedure; the implementation is told only if that accepts the
    // change.
    BOOL bResult = (BOOL)DefWindowProc(WM_NCACTIVATE, bActive, 0);
    if (bResult)
        dlgImpl.OnNcActivate(bActive);
    return bResult;
}

void CUIXDialog::OnEnable(BOOL bEnable)
{
    CDialog::OnEnable(bEnable);
    // For the non-client area, being disabled counts as losing the activation and being enabled as
    // gaining it.
    dlgImpl.OnNcActivate(bEnable);
}

// The popup host and an owned bitmap go with the window, not with the C++ object, so a dialog
// object that is shown a second time needs them set again.
void CUIXDialog::OnDestroy()
{
    ReleaseOwnedObjects();
    dlgImpl.OnDestroy();
    CWnd::OnDestroy();
}

// Any dialog in a window of its own is told of system changes, main window or not (a child dialog is not).
void CUIXDialog::OnSysColorChange()
{
    CWnd::OnSysColorChange();
    if ((GetStyle() & WS_CHILD) == 0)
        g_uixGlobalData.OnSystemChange(this, WM_SYSCOLORCHANGE);
}

void CUIXDialog::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CWnd::OnSettingChange(uFlags, lpszSection);
    if ((GetStyle() & WS_CHILD) == 0)
        g_uixGlobalData.OnSystemChange(this, WM_SETTINGCHANGE, uFlags);
}

void CUIXDialog::OnSize(UINT nType, int cx, int cy)
{
    // With an owner-drawn caption, a resize is handed on as a frame change. The position is made
    // up for that purpose: only the window handle, the outer size and the flag are filled in, and
    // x and y stay 0.
    if (dlgImpl.IsOwnerDrawCaption()) {
        CRect rectWindow;
        GetWindowRect(rectWindow);
        WINDOWPOS pos = {};
        pos.hwnd = GetSafeHwnd();
        pos.cx = rectWindow.Width();
        pos.cy = rectWindow.Height();
        pos.flags = SWP_FRAMECHANGED;
        dlgImpl.OnWindowPosChanged(&pos);
    }
    dlgImpl.UpdateCaptionButtons();
    // Plain resizing skips the base handler. Maximising runs it and sets wasMaximized, so the
    // restore that follows runs it too and clears the flag; the next drag of the border goes
    // directly to the layout.
    if (nType == SIZE_MINIMIZED || nType == SIZE_MAXIMIZED || wasMaximized) {
        CDialog::OnSize(nType, cx, cy);
        wasMaximized = nType == SIZE_MAXIMIZED;
    }
    AdjustControlsLayout();
}

void CUIXDialog::OnNcPaint()
{
    if (!dlgImpl.OnNcPaint())
        Default();
}

void CUIXDialog::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    dlgImpl.OnNcMouseMove(nHitTest, point);
    CDialog::OnNcMouseMove(nHitTest, point);
}

void CUIXDialog::OnLButtonUp(UINT nFlags, CPoint point)
{
    dlgImpl.OnLButtonUp(point);
    CDialog::OnLButtonUp(nFlags, point);
}

void CUIXDialog::OnLButtonDown(UINT nFlags, CPoint point)
{
    dlgImpl.OnLButtonDown(point);
    CDialog::OnLButtonDown(nFlags, point);
}

LRESULT CUIXDialog::OnNcHitTest(CPoint point)
{
    UINT nHit = dlgImpl.HitTestNonClient(point);
    // 0 is HTNOWHERE, here meaning that the implementation leaves the point to the default hit
    // test.
    if (nHit != 0)
        return nHit;
    return CDialog::OnNcHitTest(point);
}

void CUIXDialog::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    if (!dlgImpl.OnNcCalcSize(bCalcValidRects, lpncsp))
        CDialog::OnNcCalcSize(bCalcValidRects, lpncsp);
}

void CUIXDialog::OnMouseMove(UINT nFlags, CPoint point)
{
    dlgImpl.OnMouseMove(point);
    CDialog::OnMouseMove(nFlags, point);
}

void CUIXDialog::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    if (lpwndpos->flags & SWP_FRAMECHANGED)
        dlgImpl.OnWindowPosChanged(lpwndpos);
    // The default handling sends WM_SIZE and WM_MOVE, so OnSize runs inside this call. The shadow
    // follows afterwards, when the window has its final place and layout.
    CDialog::OnWindowPosChanged(lpwndpos);
    if (dlgImpl.shadowManager != NULL)
        dlgImpl.shadowManager->Reposition();
}

void CUIXDialog::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    dlgImpl.OnGetMinMaxInfo(lpMMI);
    CDialog::OnGetMinMaxInfo(lpMMI);
}

int CUIXDialog::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDialog::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The implementation's answer becomes that of WM_CREATE, so -1 from it stops the window from
    // being created.
    return dlgImpl.OnCreate();
}

void CUIXDialog::OnShowWindow(BOOL bShow, UINT nStatus)
{
    // Reached each time the window is shown or hidden, so LoadPlacement has to bear repeated
    // calls.
    dlgImpl.LoadPlacement(NULL);
    CDialog::OnShowWindow(bShow, nStatus);
}

void CUIXDialog::OnSysCommand(UINT nID, LPARAM lParam)
{
    dlgImpl.OnSysCommand(nID, lParam);
    CDialog::OnSysCommand(nID, lParam);
}

LRESULT CUIXDialog::OnDwmCompositionChanged(WPARAM, LPARAM)
{
    dlgImpl.OnDwmCompositionChanged();
    return 0;
}

LRESULT CUIXDialog::OnChangeVisualManager(WPARAM, LPARAM)
{
    dlgImpl.ApplyNonClientLook();
    return 0;
}

LRESULT CUIXDialog::OnSetText(WPARAM, LPARAM)
{
    // The default handling must store the new text first; a caption drawn by the visual manager is
    // then repainted at once, since RDW_FRAME includes the non-client area.
    LRESULT lResult = Default();
    if (lResult && dlgImpl.visualManagerLook && dlgImpl.nonClientLook)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
    return lResult;
}

LRESULT CUIXDialog::OnPowerBroadcast(WPARAM wParam, LPARAM)
{
    LRESULT lResult = Default();
    // Only the main window reacts, so several open dialogs do not each reload the global data
    // after one resume.
    if (wParam == PBT_APMRESUMESUSPEND && IsMainWindow())
        g_uixGlobalData.ReloadAfterResume();
    return lResult;
}
