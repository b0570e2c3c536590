// The taskbar tab of a library MDI document.
#include "UIXMDITabProxyWnd.h"

#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXPopupMenu.h"
#include "UIXRegisteredMessages.h"
#include "UIXVisualManager.h"

#include <afxhtml.h>
#include <afxrich.h>
#include <afxview_.h>

#include <algorithm>

// Answers the desktop window manager's picture requests for one document and passes what happens
// on its taskbar tab to that document or its frame. A request first goes to the document for a
// picture of its own; without one, GetChildWindowBitmap draws the view at full size into a cached
// bitmap and scales it into a new one. The drawing falls from the view's own answer to a message,
// through DrawViewToDC, to WM_PRINT. The cached bitmaps are shared by the proxies and stay here,
// while each finished picture is deleted once it is handed over.
IMPLEMENT_DYNCREATE(CUIXMDITabProxyWnd, CWnd)

namespace {

// A 32-bit DIB section kept between pictures: the taskbar asks for the same document's pictures again and again,
// and the first writes into fresh memory of a large bitmap cost more than drawing into it. One window thread draws
// one picture at a time, so one bitmap of each use serves every proxy.
class CScratchDib
{
public:
    CScratchDib() = default;
    ~CScratchDib() { Release(); }
    CScratchDib(const CScratchDib&) = delete;
    CScratchDib& operator=(const CScratchDib&) = delete;
    // A bitmap of exactly the size (its bits in ppBits), made again only when the size changes.
    HBITMAP Get(CSize size, LPBYTE* ppBits)
    {
        // The caller borrows the bitmap: it must neither delete it nor leave it selected in a DC,
        // since a later call with another size deletes it. A failed creation leaves NULL, so the
        // next call tries again.
        if (hBitmap == NULL || size != sizeBitmap) {
            Release();
            hBitmap = CUIXDrawManager::CreateDibSection32(size, &pBits);
            sizeBitmap = hBitmap != NULL ? size : CSize(0, 0);
        }
        if (ppBits != NULL)
            *ppBits = pBits;
        return hBitmap;
    }

private:
    void Release()
    {
        if (hBitmap != NULL)
            ::DeleteObject(hBitmap);
        hBitmap = NULL;
        pBits = NULL;
    }
    HBITMAP hBitmap = NULL;
    LPBYTE pBits = NULL;
    CSize sizeBitmap = CSize(0, 0);
};

// The view's picture at its own size, and the copy a scroll view draws into.
CScratchDib& SourceDib()
{
    static CScratchDib dib;
    return dib;
}

// Separate from SourceDib because the scroll view is drawn while the source bitmap is still
// selected in its own DC, and a bitmap can be selected into only one DC at a time.
CScratchDib& ScrollViewDib()
{
    static CScratchDib dib;
    return dib;
}

// Alpha 255 in every pixel of a 32-bit DIB section of the size.
void SetOpaque(LPBYTE pBits, CSize size)
{
    const size_t nPixels = (size_t)size.cx * (size_t)size.cy;
    // A pixel is four bytes with alpha last, and 32-bit rows have no padding, so one run covers
    // the bitmap: pixel 2 has its alpha at byte 11.
    for (size_t i = 0; i < nPixels; i++)
        pBits[i * 4 + 3] = 0xFF;
}

} // namespace

BEGIN_MESSAGE_MAP(CUIXMDITabProxyWnd, CWnd)
    ON_MESSAGE(WM_DWMSENDICONICTHUMBNAIL, &CUIXMDITabProxyWnd::OnSendIconicThumbnail)
    ON_MESSAGE(WM_DWMSENDICONICLIVEPREVIEWBITMAP, &CUIXMDITabProxyWnd::OnSendIconicLivePreviewBitmap)
    ON_WM_ACTIVATE()
    ON_WM_MOUSEACTIVATE()
    ON_WM_SYSCOMMAND()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CUIXMDITabProxyWnd::CUIXMDITabProxyWnd() : m_pRelatedMDIChildFrame(NULL)
{
}

CUIXMDITabProxyWnd::~CUIXMDITabProxyWnd()
{
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

BOOL CUIXMDITabProxyWnd::IsMDIChildActive()
{
    if (m_pRelatedMDIChildFrame == NULL)
        return FALSE;
    CUIXMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, m_pRelatedMDIChildFrame->GetTopLevelFrame());
    if (pFrame == NULL || pFrame->IsIconic())
        return FALSE;
    return pFrame->MDIGetActive() == m_pRelatedMDIChildFrame;
}

double CUIXMDITabProxyWnd::ScaleToFit(CSize sizeSource, CSize& sizeBound)
{
    // An empty source leaves the bound as it was, which also avoids dividing by zero.
    if (sizeSource.cx <= 0 || sizeSource.cy <= 0)
        return 1.0;
    // The smaller factor wins so that both sides fit: 800x600 into 200x200 gives min(0.333, 0.25)
    // = 0.25, hence 200x150.
    const double dblScale = std::min((double)sizeBound.cy / (double)sizeSource.cy,
                                     (double)sizeBound.cx / (double)sizeSource.cx);
    sizeBound.cx = (int)(sizeSource.cx * dblScale);
    sizeBound.cy = (int)(dblScale * sizeSource.cy);
    return dblScale;
}

//////////////////////////////////////////////////////////////////////////////
// Drawing the document

BOOL CUIXMDITabProxyWnd::DrawScrollViewToDC(CDC* pDC, CScrollView* pView)
{
    if (pDC == NULL || pView == NULL)
        return FALSE;
    CRect rectClient;
    pView->GetClientRect(rectClient);
    // A browser view is a form view too: it draws its document itself.
    if (CHtmlView* pHtml = DYNAMIC_DOWNCAST(CHtmlView, pView)) {
        LPDISPATCH pDocument = pHtml->GetHtmlDocument();
        if (pDocument != NULL) {
            ::OleDraw(pDocument, DVASPECT_CONTENT, pDC->GetSafeHdc(), rectClient);
            // GetHtmlDocument hands over a reference, which must be given back here.
            pDocument->Release();
        }
        // TRUE even when no document is loaded: the picture then keeps its background and WM_PRINT
        // is not tried.
        return TRUE;
    }
    // A form view consists of child controls that OnDraw does not paint; FALSE leads the caller to
    // WM_PRINT, which includes children.
    if (pView->IsKindOf(RUNTIME_CLASS(CFormView)))
        return FALSE;

    CDC dcMem;
    if (!dcMem.CreateCompatibleDC(pDC))
        return FALSE;
    const CSize size(std::max(1, rectClient.Width()), std::max(1, rectClient.Height()));
    HBITMAP hBitmap = ScrollViewDib().Get(size, NULL);
    if (hBitmap == NULL)
        return FALSE;
    HGDIOBJ hOld = ::SelectObject(dcMem.GetSafeHdc(), hBitmap);
    // OnDraw need not cover every pixel and the cached bitmap may hold an earlier picture, so the
    // background already in the target is copied in first.
    dcMem.BitBlt(0, 0, size.cx, size.cy, pDC, 0, 0, SRCCOPY);
    dcMem.SetViewportOrg(0, 0);
    dcMem.SetWindowOrg(0, 0);
    dcMem.SetMapMode(MM_TEXT);
    // Sets the mapping mode and moves the origin by the scroll position, so that OnDraw puts the
    // visible part at the bitmap's top left.
    pView->OnPrepareDC(&dcMem, NULL);
    pView->OnDraw(&dcMem);
    // BitBlt reads its source in logical coordinates: with the scrolled origin still set, (0, 0)
    // would not be the bitmap's first pixel.
    dcMem.SetViewportOrg(0, 0);
    dcMem.SetWindowOrg(0, 0);
    dcMem.SetMapMode(MM_TEXT);
    pDC->BitBlt(0, 0, size.cx, size.cy, &dcMem, 0, 0, SRCCOPY);
    ::SelectObject(dcMem.GetSafeHdc(), hOld);
    return TRUE;
}

BOOL CUIXMDITabProxyWnd::DrawViewToDC(CDC* pDC, CWnd* pWnd)
{
    CView* pView = DYNAMIC_DOWNCAST(CView, pWnd);
    if (pView == NULL)
        return FALSE;
    if (CScrollView* pScrollView = DYNAMIC_DOWNCAST(CScrollView, pView))
        return DrawScrollViewToDC(pDC, pScrollView);
    // Must come before the CCtrlView test below, because a rich edit view is a control view too
    // and would be turned away there.
    if (pView->IsKindOf(RUNTIME_CLASS(CRichEditView))) {
        // Printed from the first visible line to the end into the edit's formatting rectangle.
        const int nFirstLine = (int)pView->SendMessage(EM_GETFIRSTVISIBLELINE);
        const int nFirstChar = (int)pView->SendMessage(EM_LINEINDEX, nFirstLine);
        CRect rectFormat;
        pView->SendMessage(EM_GETRECT, 0, (LPARAM)(LPRECT)rectFormat);
        const int nDpiX = pDC->GetDeviceCaps(LOGPIXELSX), nDpiY = pDC->GetDeviceCaps(LOGPIXELSY);
        FORMATRANGE range = {};
        range.hdc = pDC->GetSafeHdc();
        range.hdcTarget = pDC->GetSafeHdc();
        // EM_FORMATRANGE measures in twips, 1440 to the inch: at 96 dpi a left edge of 10 pixels
        // becomes 150.
        range.rc.left = ::MulDiv(rectFormat.left, 1440, nDpiX);
        range.rc.top = ::MulDiv(rectFormat.top, 1440, nDpiY);
        range.rc.right = ::MulDiv(rectFormat.right, 1440, nDpiX);
        range.rc.bottom = ::MulDiv(rectFormat.bottom, 1440, nDpiY);
        range.rcPage = range.rc;
        range.chrg.cpMin = nFirstChar;
        // -1 means to the end of the text; the drawing still stops at what fits the rectangle.
        range.chrg.cpMax = -1;
        pView->SendMessage(EM_FORMATRANGE, TRUE, (LPARAM)&range);
        // Frees the formatting data that the control caches for the device during the call above.
        pView->SendMessage(EM_FORMATRANGE, FALSE, 0);
        return TRUE;
    }
    // OnDraw would miss what a control paints itself and anything shown in child windows, so these
    // are left to WM_PRINT.
    if (pView->IsKindOf(RUNTIME_CLASS(CCtrlView)) || pView->GetWindow(GW_CHILD) != NULL)
        return FALSE;
    pView->OnPrepareDC(pDC, NULL);
    pView->OnDraw(pDC);
    return TRUE;
}

HBITMAP CUIXMDITabProxyWnd::GetChildWindowBitmap(int nWidth, int nHeight, BOOL bThumbnail)
{
    if (m_pRelatedMDIChildFrame == NULL)
        return NULL;
    CWnd* pWnd = m_pRelatedMDIChildFrame->GetTaskbarPreviewWnd();
    if (pWnd->GetSafeHwnd() == NULL)
        return NULL;
    nWidth = std::max(nWidth, (int)minPreviewSize);
    nHeight = std::max(nHeight, (int)minPreviewSize);

    CRect rectSource;
    pWnd->GetWindowRect(rectSource);
    // The whole window counts, borders and scroll bars included, moved to the origin of the source
    // bitmap.
    rectSource.OffsetRect(-rectSource.left, -rectSource.top);
    rectSource.right = std::max(rectSource.right, (LONG)minPreviewSize);
    rectSource.bottom = std::max(rectSource.bottom, (LONG)minPreviewSize);
    CSize sizeTarget(nWidth, nHeight);
    ScaleToFit(rectSource.Size(), sizeTarget);
    // ScaleToFit cuts fractions off, so a very flat or narrow view can come out with a side of 0:
    // 1000x5 into 100x100 gives 100x0, made 100x1 here.
    sizeTarget.cx = std::max(sizeTarget.cx, 1L);
    sizeTarget.cy = std::max(sizeTarget.cy, 1L);

    CClientDC dcScreen(NULL);
    CDC dcTarget, dcSource;
    if (!dcTarget.CreateCompatibleDC(&dcScreen) || !dcSource.CreateCompatibleDC(&dcTarget))
        return NULL;
    LPBYTE pTargetBits = NULL;
    HBITMAP hTarget = CUIXDrawManager::CreateDibSection32(sizeTarget, &pTargetBits);
    LPBYTE pSourceBits = NULL;
    HBITMAP hSource = SourceDib().Get(rectSource.Size(), &pSourceBits);
    if (hTarget == NULL || hSource == NULL || pSourceBits == NULL || pTargetBits == NULL) {
        // Only the target is freed: the source bitmap belongs to the cache.
        if (hTarget != NULL)
            ::DeleteObject(hTarget);
        return NULL;
    }
    HGDIOBJ hOldTarget = ::SelectObject(dcTarget.GetSafeHdc(), hTarget);
    // A cached bitmap of unchanged size still shows the previous picture, possibly of another
    // document, so it is filled before anything is drawn.
    HGDIOBJ hOldSource = ::SelectObject(dcSource.GetSafeHdc(), hSource);
    ::FillRect(dcSource.GetSafeHdc(), rectSource, (HBRUSH)g_uixGlobalData.brushWindow.GetSafeHandle());

    // The view gets copies of the sizes. Of what it changes in here, only bAlreadySized is read
    // afterwards.
    UIX_TASKBAR_PREVIEW_INFO info = {};
    info.bThumbnail = bThumbnail;
    info.rectWindow = rectSource;
    info.bAlreadySized = FALSE;
    info.sizeTarget = sizeTarget;
    // The order matters: a view that answers the message with non-zero has drawn itself, and
    // DrawViewToDC is then not called over its picture.
    const BOOL bDrawn = pWnd->SendMessage(UIXM_ON_PREPARE_TASKBAR_PREVIEW, (WPARAM)dcSource.GetSafeHdc(),
                                          (LPARAM)&info) != 0 ||
                        DrawViewToDC(&dcSource, pWnd);
    if (!bDrawn)
        pWnd->SendMessage(WM_PRINT, (WPARAM)dcSource.GetSafeHdc(),
                          PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
    ::GdiFlush();

    // The desktop window manager shows the picture with its alpha: every pixel is opaque.
    SetOpaque(pSourceBits, rectSource.Size());

    // An already sized picture lies at the source's top left and is copied pixel for pixel;
    // scaling it would shrink it a second time.
    if (info.bAlreadySized) {
        dcTarget.BitBlt(0, 0, sizeTarget.cx, sizeTarget.cy, &dcSource, rectSource.left, rectSource.top, SRCCOPY);
    } else {
        // Halftoning averages the source pixels and keeps text legible when shrinking; it is used
        // only if both sides get smaller.
        if (sizeTarget.cx < rectSource.Width() && sizeTarget.cy < rectSource.Height())
            dcTarget.SetStretchBltMode(HALFTONE);
        dcTarget.StretchBlt(0, 0, sizeTarget.cx, sizeTarget.cy, &dcSource, 0, 0, rectSource.Width(),
                            rectSource.Height(), SRCCOPY);
    }
    // A stretching blit may leave the alpha out (it does with halftoning on some systems).
    ::GdiFlush();
    // GDI may batch its calls, so the flush has to come before the bits are written directly; a
    // late blit could otherwise overwrite the alpha.
    SetOpaque(pTargetBits, sizeTarget);
    ::SelectObject(dcSource.GetSafeHdc(), hOldSource);
    ::SelectObject(dcTarget.GetSafeHdc(), hOldTarget);
    return hTarget;
}

//////////////////////////////////////////////////////////////////////////////
// Messages

LRESULT CUIXMDITabProxyWnd::OnSendIconicThumbnail(WPARAM, LPARAM lParam)
{
    if (m_pRelatedMDIChildFrame != NULL) {
        // The request carries the largest allowed size, width in the high word and height in the
        // low word.
        const int nWidth = HIWORD(lParam), nHeight = LOWORD(lParam);
        // The document's own picture comes first. It is deleted below just like a drawn one, so
        // the document must hand over a bitmap it does not keep.
        HBITMAP hBitmap = m_pRelatedMDIChildFrame->OnGetIconicThumbnail(nWidth, nHeight);
        if (hBitmap == NULL)
            hBitmap = GetChildWindowBitmap(nWidth, nHeight, TRUE);
        if (hBitmap != NULL) {
            g_uixGlobalData.CallDwmSetIconicThumbnail(m_hWnd, hBitmap, 0);
            ::DeleteObject(hBitmap);
        }
    }
    return Default();
}

LRESULT CUIXMDITabProxyWnd::OnSendIconicLivePreviewBitmap(WPARAM, LPARAM)
{
    if (m_pRelatedMDIChildFrame == NULL)
        return Default();
    CPoint ptLocation(0, 0);
    HBITMAP hBitmap = m_pRelatedMDIChildFrame->OnGetIconicLivePreviewBitmap(IsMDIChildActive(), ptLocation);
    if (hBitmap == NULL) {
        CWnd* pWnd = m_pRelatedMDIChildFrame->GetTaskbarPreviewWnd();
        CFrameWnd* pFrame = m_pRelatedMDIChildFrame->GetTopLevelFrame();
        if (pWnd->GetSafeHwnd() != NULL && pFrame != NULL) {
            CRect rect;
            pWnd->GetWindowRect(rect);
            // The preview is placed by an offset within the frame, so the view's position is taken
            // relative to the frame's client area.
            pFrame->ScreenToClient(rect);
            ptLocation = rect.TopLeft();
            if (pFrame->GetMenu() != NULL)
                ptLocation.y += ::GetSystemMetrics(SM_CYMENU);
            // Without composition the offset also counts the frame's border and, unless the frame
            // has a ribbon, its caption. A view at (4, 60) with a 20 pixel menu, an (8, 8) border
            // and a 23 pixel caption ends at (12, 111).
            if (!CUIXVisualManager::GetInstance()->IsDwmCompositionUsed()) {
                const CSize sizeFrame = CUIXGlobalUtils::GetWindowFrameSize(pFrame->GetSafeHwnd());
                ptLocation += sizeFrame;
                CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pFrame);
                if (pMDIFrame == NULL || pMDIFrame->GetFrameImpl().ribbonBar == NULL)
                    ptLocation.y += ::GetSystemMetrics(SM_CYCAPTION);
            }
            // Asking for the view's own size makes the scale 1, so the preview lies exactly over
            // the real view.
            hBitmap = GetChildWindowBitmap(rect.Width(), rect.Height(), FALSE);
        }
    }
    if (hBitmap == NULL)
        return 1;
    g_uixGlobalData.CallDwmSetIconicLivePreviewBitmap(m_hWnd, hBitmap, &ptLocation, 0);
    ::DeleteObject(hBitmap);
    if (CUIXPopupMenu* pMenu = CUIXPopupMenu::GetActivePopupMenu())
        pMenu->SendMessage(WM_CLOSE);
    return 0;
}

void CUIXMDITabProxyWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    // The message does not go on to the default handling, which would give this invisible window
    // the keyboard focus.
    if (m_pRelatedMDIChildFrame != NULL)
        m_pRelatedMDIChildFrame->OnTaskbarTabActivate(nState, pWndOther, bMinimized);
}

int CUIXMDITabProxyWnd::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    if (m_pRelatedMDIChildFrame == NULL)
        return 0;
    return m_pRelatedMDIChildFrame->OnTaskbarTabMouseActivate(pDesktopWnd, nHitTest, message);
}

void CUIXMDITabProxyWnd::OnSysCommand(UINT nID, LPARAM lParam)
{
    if (m_pRelatedMDIChildFrame == NULL)
        return;
    // The system uses the low four bits of the command itself, so they are masked off: 0xF063
    // still counts as SC_CLOSE (0xF060). The default handling turns it into WM_CLOSE for this
    // window, so OnClose closes the document and not the frame.
    if ((nID & 0xFFF0) == SC_CLOSE) {
        Default();
        return;
    }
    // Other commands, such as restoring or maximizing, act on the frame and bring it forward
    // first; minimizing must not activate it.
    if ((nID & 0xFFF0) != SC_MINIMIZE)
        m_pRelatedMDIChildFrame->ActivateTopLevelFrame();
    if (CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, m_pRelatedMDIChildFrame->GetTopLevelFrame()))
        pFrame->SendMessage(WM_SYSCOMMAND, nID, lParam);
}

void CUIXMDITabProxyWnd::OnClose()
{
    // The default handling, which would destroy this window, is not called: what happens next is
    // left to the document.
    if (m_pRelatedMDIChildFrame != NULL)
        m_pRelatedMDIChildFrame->OnTaskbarTabClose();
}
